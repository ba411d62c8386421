#pragma once

#include <string>

// Folder of the running executable, without a trailing separator.
std::string ExecutableFolder();
// The per-user data folder: $XDG_DATA_HOME when set to an absolute path, else
// $HOME/.local/share; empty when neither can be found.
std::string UserDataFolder();
// Creates the folder and any missing parents; false (and `error`) when that fails.
bool CreateFolders(const std::string& path, std::string& error);
bool FileExists(const std::string& path);
