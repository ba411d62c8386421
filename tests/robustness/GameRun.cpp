/*
 * Runs the built game binary headless as a child process and reports how it ended, then reads its
 * JSON-lines trace back into a summary. RunGame spawns it with stdout and stderr sent to files in
 * the log folder and with an environment that forces dummy SDL drivers and sends every sanitizer's
 * report to files in that same folder; after waiting it collects the exit code or signal, the
 * stderr text and all sanitizer logs. The log folder must already exist, since the output files
 * are opened and the folder is listed there. ReadTrace picks fields out of each line with a small
 * text search, not a full JSON parser.
 */
#include "tests/robustness/GameRun.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace
{

const std::string kGame = std::string(LH_BUILD_DIR) + "/lanceheart";
constexpr const char* kSanitizerLogPrefix = "sanitizer";

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The test's own environment with the headless drivers, and every sanitizer writing its
// report to a file of the log folder (one per process) instead of mixing it into stderr.
std::vector<std::string> GameEnvironment(const std::string& logFolder)
{
    const std::string logPath = "log_path=" + logFolder + "/" + kSanitizerLogPrefix;
    const std::vector<std::string> settings = {
        "SDL_VIDEODRIVER=dummy",
        "SDL_AUDIODRIVER=dummy",
        "SDL_RENDER_DRIVER=software",
        "ASAN_OPTIONS=" + logPath + ":detect_leaks=1",
        "UBSAN_OPTIONS=" + logPath + ":print_stacktrace=1:halt_on_error=1",
        "LSAN_OPTIONS=" + logPath,
    };
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        // The name keeps its '=', so "PATH=" does not match "PATHEXT=..."; an entry with no '='
        // yields an empty name, which every setting starts with, so such an entry is dropped.
        const std::string name = variable.substr(0, variable.find('=') + 1);
        const bool replaced =
            std::any_of(settings.begin(), settings.end(),
                        [&name](const std::string& setting) { return setting.starts_with(name); });
        if (!replaced) {
            environment.push_back(variable);
        }
    }
    environment.insert(environment.end(), settings.begin(), settings.end());
    return environment;
}

// The pointers point into the strings themselves, so `texts` must outlive them and stay unchanged;
// the trailing null ends the list as spawn expects.
std::vector<char*> PointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

std::string SanitizerReports(const std::string& logFolder)
{
    std::string reports;
    // Every file whose name starts with the prefix is appended; a log folder that does not exist
    // makes the iterator throw.
    for (const auto& entry : std::filesystem::directory_iterator(logFolder)) {
        if (entry.path().filename().string().starts_with(kSanitizerLogPrefix)) {
            reports += ReadText(entry.path());
        }
    }
    return reports;
}

// The text of a field of one trace line: a string without its quotes (escapes undone) or a
// number as written; empty when the line has no such field.
std::string FieldOf(const std::string& line, const std::string& key)
{
    const std::string label = "\"" + key + "\":";
    // Takes the first place the quoted key followed by a colon appears anywhere in the line.
    size_t at = line.find(label);
    if (at == std::string::npos) {
        return {};
    }
    at += label.size();
    std::string value;
    // An unquoted value runs up to the next comma or closing brace, so "tick":42, gives "42".
    if (line[at] != '"') {
        while (at < line.size() && line[at] != ',' && line[at] != '}') {
            value += line[at++];
        }
        return value;
    }
    for (++at; at < line.size() && line[at] != '"'; ++at) {
        // A backslash is dropped and the next character is taken as it stands, so \" gives a quote
        // and \n gives the letter n.
        if (line[at] == '\\' && at + 1 < line.size()) {
            ++at;
            if (line[at] == 'u') {
                // The four hex digits become one char holding their value's low byte; the loop's
                // own increment then steps past the last digit.
                value += static_cast<char>(std::strtol(line.substr(at + 1, 4).c_str(), nullptr, 16));
                at += 4;
                continue;
            }
        }
        value += line[at];
    }
    return value;
}

} // namespace

TGameRunResult RunGame(const std::vector<std::string>& arguments, const std::string& logFolder)
{
    std::vector<std::string> argv = {kGame, "--headless"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = GameEnvironment(logFolder);
    const std::string stdoutFile = logFolder + "/stdout.txt";
    const std::string stderrFile = logFolder + "/stderr.txt";

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Both files are truncated on every run, so Stderr only ever holds this run's text.
    posix_spawn_file_actions_addopen(&files, 1, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    TGameRunResult result;
    pid_t process = 0;
    // The pointer vectors are temporaries that live until the end of this statement, which covers
    // the spawn.
    const int failure = posix_spawn(&process, kGame.c_str(), &files, nullptr, PointersTo(argv).data(),
                                    PointersTo(environment).data());
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) {
        // On a failed spawn only Stderr is filled in; no wait happens and no sanitizer logs are
        // read.
        result.Stderr = "cannot start " + kGame;
        return result;
    }
    int status = 0;
    // Waiting is retried when a signal interrupts it.
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    // At most one of ExitCode and Signal is set, depending on whether the child exited or was
    // killed.
    if (WIFEXITED(status)) {
        result.ExitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.Signal = WTERMSIG(status);
    }
    result.Stderr = ReadText(stderrFile);
    result.SanitizerReport = SanitizerReports(logFolder);
    return result;
}

TTraceSummary ReadTrace(const std::string& traceFile)
{
    TTraceSummary summary;
    std::ifstream trace(traceFile);
    for (std::string line; std::getline(trace, line);) {
        // Overwritten on every line, so it ends as the last line's tick; a line without a tick
        // field sets it to 0.
        summary.LastTick = std::atoi(FieldOf(line, "tick").c_str());
        const std::string event = FieldOf(line, "event");
        if (event == "command") {
            summary.Commands.push_back(std::atoi(FieldOf(line, "command").c_str()));
        } else if (event == "scene" && FieldOf(line, "action") == "created") {
            summary.Scenes.insert(FieldOf(line, "class"));
        } else if (event == "window") {
            summary.Windows.insert(FieldOf(line, "open"));
        } else if (event == "profile saved") {
            ++summary.ProfileSaves;
            // A save counts as failed unless its ok field reads exactly "1".
            summary.FailedProfileSaves += FieldOf(line, "ok") == "1" ? 0 : 1;
        } else if (event == "notice") {
            summary.Notices.push_back(FieldOf(line, "message"));
        } else if (event == "error") {
            summary.Errors.push_back(FieldOf(line, "message"));
        }
    }
    return summary;
}
