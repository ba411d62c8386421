/*
 * Declares the standard initial P-array words and S-boxes that key scheduling starts from.
 */
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kBlowfishInitialPWords = 18;

extern const std::array<uint32_t, kBlowfishInitialPWords> kBlowfishInitialP;
extern const std::array<std::array<uint32_t, 256>, 4> kBlowfishInitialS;
