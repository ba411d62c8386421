#pragma once

#include "tools/soundbuild/EffectRecipe.h"
#include "tools/soundbuild/Signal.h"

// Longest effect the game takes; echoes are cut short before it.
inline constexpr double kMaxEffectSeconds = 2.9;

// Renders a synthesized effect as mono audio: its layers mixed, the echo added, peak-levelled
// to the recipe's level, starting and ending at silence.
TSignal SynthesizeEffect(const TEffectRecipe& recipe);
