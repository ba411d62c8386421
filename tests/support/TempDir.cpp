/*
 * Creates a uniquely named folder through mkdtemp and removes it recursively when destroyed,
 * ignoring errors.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <vector>

TTempDir::TTempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "lanceheart-test-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, null-terminated copy
    // of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder from " + pattern);
    }
    Folder = buffer.data();
}

TTempDir::~TTempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
}
