#pragma once

#include "game/VNLevelFile.h"

#include <set>
#include <string>

// One ordinary stage measured: how far its walkable surfaces spread vertically, and what its
// stored solution asks of the player.
struct TStageFigures {
    int Stage = 0;
    int VerticalSpan = 0; // px between the highest and the lowest walkable top
    int Ticks = 0;        // from the ready window to the win, when the solution stores it
    bool TicksExact = false;
    int Actions = 0; // presses of jump, strike, crouch, climb, hang, mount or dismount
    std::set<std::string> Keys;
    std::set<std::string> Pieces; // set pieces on the course that ask for a move

    double Seconds() const;
    double ActionsPerMinute() const;

    static TStageFigures Measure(int stage, const TLevelFile& level, const std::string& solution);
};
