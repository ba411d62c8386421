#include "platform/Paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string ExecutableFolder()
{
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return ".";
    }
    std::string folder = base;
    SDL_free(base);
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

std::string UserDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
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
    if (code || !std::filesystem::is_directory(path, code)) {
        error = "cannot create the folder " + path + (code ? ": " + code.message() : std::string());
        return false;
    }
    return true;
}

bool FileExists(const std::string& path)
{
    std::error_code code;
    return std::filesystem::is_regular_file(path, code);
}
