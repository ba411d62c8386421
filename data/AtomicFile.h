#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// Reads a whole file, opened read-only. Throws EDataError when it cannot be opened or read.
std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path);

// Replaces `path` with `bytes` so that the old file survives every failure: the bytes go to a
// new file in the same folder, which is flushed to disk and then renamed over the target.
// Throws EDataError (and removes the new file) when any step fails; the target is then
// exactly as it was.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Removes the new files that saves of `path` left behind when their process died before the
// rename (killed, or the machine lost power). A file whose process still runs, another copy of
// the game in the middle of its own save, is left alone. Nothing else in the folder is touched.
void RemoveAbandonedNewFiles(const std::filesystem::path& path);
