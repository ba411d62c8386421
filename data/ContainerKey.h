#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The key the game's container files are enciphered with is a setting of the installation:
// the environment variable VN_CONTAINER_KEY when it is set, else the plain file
// "container.key" in the game's data folder (one line; a final line break is not part of
// the key), else "quillmarsh". It is never written to a log or shown.
inline constexpr std::string_view kDefaultContainerKey = "quillmarsh";
inline constexpr const char* kContainerKeyVariable = "VN_CONTAINER_KEY";
inline constexpr const char* kContainerKeyFileName = "container.key";

// Throws EDataError when the chosen setting is not 1 to 255 bytes long or the key file
// cannot be read; the message names the setting, never the key.
std::string ResolveContainerKey(const std::filesystem::path& dataFolder);

// The same rules for a key file named explicitly (the data build's tool).
std::string ReadContainerKeyFile(const std::filesystem::path& keyFile);
