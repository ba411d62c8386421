/*
 * Turns the game's argument list into the fields of TCommandLine, walking it from left to right. A
 * flag sets a boolean, and every other option takes the next argument as its value. The first
 * unknown option, missing value or malformed number stops the walk with a message in `error`,
 * leaving whatever was set before it in place. Two rules between options are checked after the
 * walk, and CommandLineUsage gives the matching help text.
 */
#include "platform/CommandLine.h"

#include <charconv>

namespace
{

// Succeeds only when from_chars reads the whole text as a T: "12" gives 12, but "12x", " 12", ""
// and a value out of T's range fail. For an unsigned T a leading minus fails too. "12x" still
// writes 12 into `value` before the false return.
template <typename T> bool ParseNumber(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    auto [stop, code] = std::from_chars(text.data(), end, value);
    return !text.empty() && code == std::errc() && stop == end;
}

} // namespace

bool TCommandLine::Parse(const std::vector<std::string>& arguments, std::string& error)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h") {
            Help = true;
            continue;
        }
        if (option == "--headless") {
            Headless = true;
            continue;
        }
        if (option == "--no-draw") {
            NoDraw = true;
            continue;
        }
        // Anything that is neither a flag nor one of these, including a value given without its
        // option, is reported as unknown.
        const bool takesValue = option == "--ticks" || option == "--seed" || option == "--data" ||
                                option == "--home" || option == "--input" || option == "--record" ||
                                option == "--screenshot" || option == "--trace";
        if (!takesValue) {
            error = "unknown option " + option;
            return false;
        }
        // An empty next argument counts as missing. An argument that looks like an option is still
        // taken as the value: "--data --headless" makes "--headless" the data folder.
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
            error = option + " needs a value";
            return false;
        }
        // The pre-increment consumes the value, so the loop resumes after it.
        const std::string& value = arguments[++i];
        if (option == "--ticks") {
            // Zero and negatives are refused, so Ticks stays 0 only when --ticks is absent.
            if (!ParseNumber(value, Ticks) || Ticks < 1) {
                error = "--ticks needs a whole number from 1, not " + value;
                return false;
            }
        } else if (option == "--seed") {
            // The number goes into a local, so Seed stays empty after a bad value. The whole
            // uint32 range is allowed, 0 included.
            uint32_t seed = 0;
            if (!ParseNumber(value, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not " + value;
                return false;
            }
            Seed = seed;
        } else if (option == "--data") {
            DataDir = value;
        } else if (option == "--home") {
            HomeDir = value;
        } else if (option == "--input") {
            InputFile = value;
        } else if (option == "--record") {
            RecordFile = value;
        } else if (option == "--trace") {
            TraceFile = value;
        } else {
            // The text is split at the first colon: "120:a.png" gives tick 120 and path "a.png",
            // while "5:a:b.png" gives path "a:b.png". A missing colon, a bad or zero tick, or
            // nothing after the colon fails.
            const size_t colon = value.find(':');
            TScreenshot shot;
            if (colon == std::string::npos || !ParseNumber(value.substr(0, colon), shot.Tick) ||
                shot.Tick < 1 || colon + 1 == value.size()) {
                error = "--screenshot needs TICK:FILE.png with a tick from 1, not " + value;
                return false;
            }
            shot.Path = value.substr(colon + 1);
            // Repeated --screenshot options pile up in command-line order, and duplicate ticks are
            // all kept.
            Screenshots.push_back(std::move(shot));
        }
    }
    // A window that is never drawn would look frozen, and a screenshot would be black.
    if (NoDraw && !Headless) {
        error = "--no-draw is for --headless runs";
        return false;
    }
    // This is checked after the walk, so the order of --no-draw and --screenshot on the line does
    // not matter.
    if (NoDraw && !Screenshots.empty()) {
        error = "--no-draw draws no frame for --screenshot";
        return false;
    }
    return true;
}

// The text is a string literal, so the pointer stays valid for the whole run.
const char* CommandLineUsage()
{
    return "Usage: lanceheart [options]\n"
           "  --headless              no window or sound card: dummy drivers, software renderer, no frame "
           "cap\n"
           "  --no-draw               with --headless: run every tick but rasterise no frame (long test "
           "runs)\n"
           "  --ticks N               run N ticks, then shut down normally\n"
           "  --seed N                seed the random generator with N instead of the clock\n"
           "  --data DIR              folder holding data/ and locale/ (default: the executable's folder,\n"
           "                          else ../share/lanceheart beside it)\n"
           "  --home DIR              game folder for the profile file (default: $XDG_DATA_HOME/Orvale)\n"
           "  --input FILE            apply the scripted input of FILE\n"
           "  --record FILE           write the mouse and key input of this run to FILE, for --input\n"
           "  --screenshot TICK:FILE  write the frame drawn at TICK as a PNG picture (repeatable)\n"
           "  --trace FILE            write the run's commands, scenes, saves and errors as JSON lines\n"
           "  --help                  show this text\n";
}
