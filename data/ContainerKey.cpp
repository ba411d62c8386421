/*
 * Chooses the container key from the environment, then a key file, then the built-in default, and
 * rejects any chosen key outside 1 to 255 bytes.
 */
#include "data/ContainerKey.h"

#include "data/AtomicFile.h"
#include "data/DataErrors.h"

#include <cstdlib>

namespace
{

constexpr size_t kMaxContainerKeyLength = 255;

std::string CheckedKey(std::string key, const std::string& source)
{
    if (key.empty() || key.size() > kMaxContainerKeyLength) {
        throw EDataError("The container key from " + source + " must be 1 to 255 bytes long.");
    }
    return key;
}

} // namespace

std::string ReadContainerKeyFile(const std::filesystem::path& keyFile)
{
    const std::vector<uint8_t> bytes = ReadWholeFile(keyFile);
    std::string key(bytes.begin(), bytes.end());
    // Only one final line break is dropped, LF or CR LF: a file holding "ab" followed by two LFs
    // keeps "ab" plus one LF as the key.
    if (!key.empty() && key.back() == '\n') {
        key.pop_back();
        if (!key.empty() && key.back() == '\r') {
            key.pop_back();
        }
    }
    return CheckedKey(std::move(key), keyFile.string());
}

std::string ResolveContainerKey(const std::filesystem::path& dataFolder)
{
    // A variable that is set but empty throws instead of falling back to the file.
    if (const char* fromEnvironment = std::getenv(kContainerKeyVariable)) {
        return CheckedKey(fromEnvironment, kContainerKeyVariable);
    }
    const std::filesystem::path keyFile = dataFolder / kContainerKeyFileName;
    std::error_code error;
    // A file whose existence cannot be checked counts as absent, so the default key is used.
    if (std::filesystem::exists(keyFile, error)) {
        return ReadContainerKeyFile(keyFile);
    }
    return std::string(kDefaultContainerKey);
}
