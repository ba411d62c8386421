#pragma once

#include <cstdint>

class TVNBasicGUI;
class TVNProfiles;

// Registers the builder of every window of the game with the GUI manager (one builder per
// window name: "GuiMenu", "GuiOptions", "GuiHighScores", ...). The manager calls it once
// when it is created.
void RegisterWindowBuilders(TVNBasicGUI& gui);

// The best-scores window, whose OK button issues `okCommand`. Coming from a game (any command
// but the world map's 39) the current profile's points are entered first and their line is
// highlighted.
void ShowHighScores(TVNBasicGUI& gui, uint8_t okCommand);

// Enters the selected profile's points into the six best scores: below every entry that is at
// least as high, pushing the lowest out. A score that is already there under the same name is
// not entered again. Returns its line, or −1 when the score is too low or no profile is
// selected.
int RecordHighScore(TVNProfiles& profiles);
