#pragma once

#include <string>

// Folder of the running executable, without a trailing separator.
std::string ExecutableFolder();
// Where the game's data/ and locale/ are found for an executable in `executableFolder`: that
// folder itself when it holds the data (a build folder, or the game unpacked in one folder),
// else `../share/lanceheart` beside it when that does (an installed game); when neither does,
// the executable's folder, whose missing configuration start-up then reports.
std::string GameDataFolder(const std::string& executableFolder);
// The per-user data folder: $XDG_DATA_HOME when set to an absolute path, else
// $HOME/.local/share; empty when neither can be found.
std::string UserDataFolder();
// Creates the folder and any missing parents; false (and `error`) when that fails.
bool CreateFolders(const std::string& path, std::string& error);
bool FileExists(const std::string& path);
