/*
 * Finds the folders the game runs from and writes to, and wraps the few filesystem checks it
 * needs. Every std::filesystem call uses the error_code overloads, so failures show up as false or
 * an error text and never as exceptions.
 */
#include "platform/Paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string ExecutableFolder()
{
    char* base = SDL_GetBasePath();
    // SDL cannot tell the folder, so the current working folder is used.
    if (base == nullptr) {
        return ".";
    }
    std::string folder = base;
    SDL_free(base);
    // SDL's base path ends in a separator; the size check keeps the root folder "/" intact.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

namespace
{

// The one file every game data folder holds: start-up cannot go on without it.
bool HoldsGameData(const std::filesystem::path& folder)
{
    std::error_code code;
    // A folder that cannot be read counts as not holding the data.
    return std::filesystem::is_regular_file(folder / "data" / "config.dat", code);
}

} // namespace

std::string GameDataFolder(const std::string& executableFolder)
{
    const std::filesystem::path beside = executableFolder;
    if (HoldsGameData(beside)) {
        return executableFolder;
    }
    // lexically_normal folds the ".." away on text alone, so "/usr/bin" becomes
    // "/usr/share/lanceheart".
    const std::filesystem::path installed = (beside / ".." / "share" / "lanceheart").lexically_normal();
    if (HoldsGameData(installed)) {
        std::string folder = installed.string();
        while (folder.size() > 1 && folder.back() == '/') {
            folder.pop_back();
        }
        return folder;
    }
    return executableFolder;
}

std::string UserDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is ignored, as the XDG rule asks.
    if (xdg != nullptr && xdg[0] == '/') {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share";
    }
    return {};
}

bool CreateFolders(const std::string& path, std::string& error)
{
    std::error_code code;
    std::filesystem::create_directories(path, code);
    // create_directories reports no error for a folder that already exists, so the is_directory
    // test is what confirms that a folder stands at `path`.
    if (code || !std::filesystem::is_directory(path, code)) {
        error = "cannot create the folder " + path + (code ? ": " + code.message() : std::string());
        return false;
    }
    return true;
}

bool FileExists(const std::string& path)
{
    std::error_code code;
    // Directories, missing paths and unreadable paths all give false.
    return std::filesystem::is_regular_file(path, code);
}
