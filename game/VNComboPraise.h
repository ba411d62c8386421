#pragma once

#include <cstdint>
#include <string>

// What a gain reads as on the screen: "+" and the amount, then the unit's message id in the
// player's language ("+15 points").
std::string GainText(int32_t amount, const char* unitKey);

// The praise for a run of hits (two enemies on one lance, four scoring hits of one stone):
// `title` in the middle of the screen and the bonus's points under it, each gathering and flying
// apart again. Without a running game it shows nothing.
void ComboPraise(const std::string& title, int32_t points);
