#pragma once

#include <set>
#include <string>
#include <vector>

// How one run of the real game binary ended.
struct TGameRunResult {
    // The exit code, or -1 when a signal ended the run.
    int ExitCode = -1;
    int Signal = 0;
    std::string Stderr;
    // Everything AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer reported;
    // empty for a clean run.
    std::string SanitizerReport;
};

// Runs the game built beside the tests, headless, with `arguments` after "--headless". Its
// output and any sanitizer report go to files in `logFolder`, which must exist.
TGameRunResult RunGame(const std::vector<std::string>& arguments, const std::string& logFolder);

// What a --trace file says a run went through.
struct TTraceSummary {
    // The tick of the last line; the shut-down's save is the last thing a run writes.
    int LastTick = -1;
    int ProfileSaves = 0;
    int FailedProfileSaves = 0;
    std::vector<int> Commands;
    std::set<std::string> Scenes;
    std::set<std::string> Windows;
    std::vector<std::string> Notices;
    std::vector<std::string> Errors;
};

TTraceSummary ReadTrace(const std::string& traceFile);
