#pragma once

#include <stdexcept>
#include <string>

// Errors raised where the game reads or writes its data files. Callers decide what a failure
// means (end start-up, start a fresh profile list, skip a level), so nothing here is fatal.
class EDataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A container, compressed stream or enciphered payload that does not hold what it claims.
class ECorruptFile final : public EDataError
{
public:
    using EDataError::EDataError;
};

inline constexpr const char* kCorruptFileMessage = "File is corrupt.";
inline constexpr const char* kCorruptCompressionMessage = "Compressed file is corrupt";
