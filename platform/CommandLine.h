#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The developer options of the game's command line. With none given the game runs as a
// player expects.
struct TCommandLine {
    bool Help = false;
    bool Headless = false;
    bool NoDraw = false;
    int Ticks = 0;
    std::optional<uint32_t> Seed;
    std::string DataDir;
    std::string HomeDir;
    std::string InputFile;
    std::string RecordFile;
    std::string TraceFile;
    struct TScreenshot {
        int Tick = 0;
        std::string Path;
    };
    std::vector<TScreenshot> Screenshots;

    // False (and `error`) for an unknown option, a missing or malformed value.
    bool Parse(const std::vector<std::string>& arguments, std::string& error);
};

// The options and what they do, for --help and for a mistyped command line.
const char* CommandLineUsage();
