#pragma once

#include <string>

// Writes the game's desktop icon, the crest of the start-up logo on a clear background, as a
// `size` × `size` PNG file. Throws std::runtime_error when the file cannot be written.
void WriteAppIcon(int size, const std::string& path);
