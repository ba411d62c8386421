#pragma once

#include <string>

// Folder of the executable, without a trailing separator. The game's data is read from the
// engine's DataDir(), which is this folder unless a run names another one.
std::string ExeDir();
// Folder of the executable with a trailing separator.
std::string ExePath();

enum class TSpecialFolder {
    // Where the game keeps files shared by everyone playing it on this account.
    CommonDocuments,
};
// The folder, or `fallback` when the system cannot name it.
std::string SpecialFolder(TSpecialFolder folder, const std::string& fallback);

// A uniform whole number from 0 to n − 1 (0 when n is 0 or below) from the engine's random
// generator, which start-up seeds.
int Random(int n);
