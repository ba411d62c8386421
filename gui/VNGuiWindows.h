#pragma once

class TVNBasicGUI;

// Registers the builder of every window of the game with the GUI manager (one builder per
// window name: "GuiMenu", "GuiOptions", "GuiHighScores", ...). The manager calls it once
// when it is created.
void RegisterWindowBuilders(TVNBasicGUI& gui);
