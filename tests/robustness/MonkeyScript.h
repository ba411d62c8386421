#pragma once

#include <cstdint>
#include <string>

// A run of random input in the game's --input format: pointer moves, clicks and held
// buttons, taps and holds of keys and typed text, from tick 1 up to `ticks`, the same for the
// same seed. Clicks anywhere almost never get past the first profile prompt, so many of them
// go where the game's windows keep their buttons; the monkey then reaches the menus, the
// world map and the stages as a careless player would. It never confirms quitting the game,
// so a run lasts all its ticks.
std::string MonkeyScript(uint32_t seed, int ticks);
