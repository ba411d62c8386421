/*
 * Builds tick-stamped input scripts, runs the game binary headless on them and reads back what it
 * left behind. TFlowScript appends "tick event" lines to one string as its cursor advances, and
 * keeps screenshot requests apart as (tick, name) pairs. TFlowRun owns a temporary folder with the
 * home, the trace, the input file and the pictures. Before Run, a test may copy the data
 * (UseOwnDataCopy must come before WriteStage) and seed the profile file. After Run, it reads the
 * trace's JSON lines, the profiles through the shared streams, and the PNG screenshots.
 */
#include "tests/flows/FlowRun.h"

#include "data/ContainerKey.h"
#include "data/GameConfig.h"
#include "data/HKStreamCol.h"
#include "engine/VNLanguage.h"
#include "engine/VNLevelTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace
{

namespace fs = std::filesystem;

// The build folder, which holds the lanceheart binary, its data folder and its locale folder.
const fs::path kBuild = LH_BUILD_DIR;

// A drag moves the pointer this many ticks between the press and the release.
constexpr int kDragTicks = 6;

// The number after `"key":` in a JSON line, or -1.
int NumberField(const std::string& line, const std::string& key)
{
    // Example: key "tick" in {"event":"command","tick":612,"command":40} gives 612, because atoi
    // stops at the comma.
    const std::string marker = "\"" + key + "\":";
    const size_t at = line.find(marker);
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + marker.size());
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    // A missing file gives an empty vector, so TraceOf on a run that wrote no trace finds nothing.
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

// --- TFlowScript ---

void TFlowScript::Line(int tick, const std::string& event)
{
    Script += std::to_string(tick) + " " + event + "\n";
}

TFlowScript& TFlowScript::Wait(int ticks)
{
    Cursor += ticks;
    return *this;
}

TFlowScript& TFlowScript::Click(int x, int y)
{
    // From cursor 570: move and down at 570, up at 571, and the cursor ends on 572.
    Line(Cursor, "move " + std::to_string(x) + " " + std::to_string(y));
    Line(Cursor, "down");
    Line(Cursor + 1, "up");
    Cursor += 2;
    return *this;
}

TFlowScript& TFlowScript::Drag(std::pair<int, int> from, std::pair<int, int> to)
{
    // The pointer rests on the thumb a tick before the press, so the control knows it is over it.
    Line(Cursor, "move " + std::to_string(from.first) + " " + std::to_string(from.second));
    // From cursor c: down at c+1, moves at c+2 to c+7, nothing at c+8, up at c+9, and the cursor
    // ends on c+10.
    Line(Cursor + 1, "down");
    for (int step = 1; step <= kDragTicks; ++step) {
        // Integer steps ending exactly on `to`: from x 250 to 400 gives 275, 300, 325, 350, 375,
        // 400.
        const int x = from.first + (to.first - from.first) * step / kDragTicks;
        const int y = from.second + (to.second - from.second) * step / kDragTicks;
        Line(Cursor + 1 + step, "move " + std::to_string(x) + " " + std::to_string(y));
    }
    Line(Cursor + kDragTicks + 3, "up");
    Cursor += kDragTicks + 4;
    return *this;
}

TFlowScript& TFlowScript::Key(const std::string& name)
{
    // One "key" line only; the cursor still skips a tick.
    Line(Cursor, "key " + name);
    Cursor += 2;
    return *this;
}

TFlowScript& TFlowScript::Pad(const std::string& button)
{
    Line(Cursor, "pad down " + button);
    Line(Cursor + 1, "pad up " + button);
    Cursor += 2;
    return *this;
}

TFlowScript& TFlowScript::Stick(const std::string& axis, int value)
{
    // The cursor stays put, so two Stick calls need a Wait between them or they share a tick.
    Line(Cursor, "pad axis " + axis + " " + std::to_string(value));
    return *this;
}

TFlowScript& TFlowScript::Type(const std::string& text)
{
    Line(Cursor, "text " + text);
    Cursor += 1;
    return *this;
}

TFlowScript& TFlowScript::Screenshot(const std::string& name)
{
    // The cursor does not move, so the frame is taken on the tick of the next action.
    Shots.emplace_back(Cursor, name);
    return *this;
}

// --- TFlowRun ---

TFlowRun::TFlowRun()
    : HomeDir(Folder.File("home")), DataRoot(kBuild.string()), TraceFile(Folder.File("trace.jsonl")),
      Streams(std::make_shared<THKStreams>())
{
}

void TFlowRun::UseOwnDataCopy()
{
    DataRoot = Folder.File("game");
    fs::create_directories(DataRoot + "/data");
    for (const fs::directory_entry& entry : fs::directory_iterator(kBuild / "data")) {
        // The archives are large and only read: linked. The stages are copied, so one can be
        // replaced without touching the build's.
        const fs::path target = fs::path(DataRoot) / "data" / entry.path().filename();
        if (entry.is_directory()) {
            fs::copy(entry.path(), target, fs::copy_options::recursive);
        } else {
            // Top-level files are linked and directories, the maps among them, are copied.
            fs::create_symlink(entry.path(), target);
        }
    }
    fs::create_directory_symlink(kBuild / "locale", DataRoot + "/locale");
}

void TFlowRun::WriteStage(int stage, const std::string& ini) const
{
    THKStreams level;
    level.AddText("map.ini", ini);
    // A campaign begun from the menu plays the stages of game type 1.
    const fs::path file = fs::path(DataRoot) / "data" / "maps" / ("level1-" + std::to_string(stage) + ".vnc");
    // Without UseOwnDataCopy, DataRoot is the build folder and this would replace the build's own
    // stage.
    fs::remove(file);
    level.SaveToFile(file);
}

std::unique_ptr<TVNProfiles> TFlowRun::LoadProfiles() const
{
    // Read as the game reads it: the installation's key and the configuration's defaults.
    Streams->Key = ResolveContainerKey(fs::path(DataRoot) / "data");
    Streams->Encrypted = true;
    Streams->Compressed = false;
    TGameConfig config;
    LoadConfig(*Streams, fs::path(DataRoot) / "data" / "config.dat", config);
    // A new file's default best scores are named in the game's language, as the game names them.
    SelectLanguage(config.Language, DataRoot);
    auto profiles = std::make_unique<TVNProfiles>(*Streams, fs::path(HomeDir) / "profiles.sav",
                                                  ProfileDefaultsFrom(config));
    profiles->Load();
    return profiles;
}

void TFlowRun::SaveProfiles(TVNProfiles& profiles) const
{
    // Before any run the game has not made the home folder yet.
    fs::create_directories(HomeDir);
    TProfileSaveInputs inputs;
    inputs.MusicVol = profiles.MusicVol;
    inputs.FxVol = profiles.FxVol;
    inputs.LevelKind = [](int32_t level) { return LevelKind(level); };
    // On failure ASSERT_TRUE fails the test and leaves this function.
    ASSERT_TRUE(profiles.Save(inputs));
}

std::string TFlowRun::ShotPath(const std::string& name) const
{
    return Folder.File(name + ".png");
}

int TFlowRun::Run(const TFlowScript& script, int ticks, unsigned seed)
{
    const std::string input = Folder.File("input.txt");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the game starts.
    std::ofstream(input) << script.Lines();
    // Paths are wrapped in double quotes so that spaces in them survive the shell.
    LastCommand = Quoted((kBuild / "lanceheart").string()) + " --headless --seed " + std::to_string(seed) +
                  " --ticks " + std::to_string(ticks) + " --home " + Quoted(HomeDir) + " --data " +
                  Quoted(DataRoot) + " --input " + Quoted(input) + " --trace " + Quoted(TraceFile);
    for (const auto& [tick, name] : script.Screenshots()) {
        LastCommand += " --screenshot " + std::to_string(tick) + ":" + Quoted(ShotPath(name));
    }
    // std::system blocks until the game exits.
    const int status = std::system(LastCommand.c_str());
    // For people to look at after the run, beside the other suites' pictures.
    const fs::path gallery = kBuild / "test-screenshots";
    fs::create_directories(gallery);
    for (const auto& [tick, name] : script.Screenshots()) {
        // Missing pictures are skipped here; Screenshot reports them later.
        if (fs::exists(ShotPath(name))) {
            fs::copy_file(ShotPath(name), gallery / ("flow-" + name + ".png"),
                          fs::copy_options::overwrite_existing);
        }
    }
    // A run killed by a signal gives -1, so the tests' check for exit code 0 fails.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<TIssuedCommand> TFlowRun::Commands() const
{
    std::vector<TIssuedCommand> commands;
    // Each call reads the trace file again.
    for (const std::string& line : TraceOf("command")) {
        commands.push_back({NumberField(line, "tick"), NumberField(line, "command")});
    }
    return commands;
}

std::vector<int> TFlowRun::CommandNumbers() const
{
    std::vector<int> numbers;
    for (const TIssuedCommand& issued : Commands()) {
        numbers.push_back(issued.Command);
    }
    return numbers;
}

std::vector<std::string> TFlowRun::TraceOf(const std::string& event) const
{
    std::vector<std::string> lines = ReadLines(TraceFile);
    // Lines are matched by substring, so the event text must match exactly, quotes included.
    const std::string marker = "\"event\":\"" + event + "\"";
    std::erase_if(lines, [&](const std::string& line) { return line.find(marker) == std::string::npos; });
    return lines;
}

TPixels TFlowRun::Screenshot(const std::string& name) const
{
    std::ifstream file(ShotPath(name), std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    TPixels picture;
    // EXPECT rather than ASSERT lets the test go on with whatever picture DecodePng left.
    EXPECT_TRUE(DecodePng(png, picture)) << "no screenshot " << name;
    return picture;
}

bool InOrder(const std::vector<int>& commands, const std::vector<int>& wanted)
{
    auto next = commands.begin();
    for (int command : wanted) {
        // A greedy search that resumes past each match. With commands {5,7,5,9}, wanted {5,5,9}
        // matches at positions 0, 2 and 3; wanted {7,7} fails. A command listed twice therefore
        // needs two occurrences, as the in-game menu in the gamepad run does.
        next = std::find(next, commands.end(), command);
        if (next == commands.end()) {
            return false;
        }
        ++next;
    }
    return true;
}

int TickOf(const std::vector<TIssuedCommand>& commands, int command, int after)
{
    for (const TIssuedCommand& issued : commands) {
        // The first in trace order, not the smallest tick.
        if (issued.Command == command && issued.Tick >= after) {
            return issued.Tick;
        }
    }
    return -1;
}

double LitShare(const TPixels& picture, int left, int top, int right, int bottom)
{
    int lit = 0;
    int all = 0;
    // The rectangle is clipped to the picture, and an empty one gives 0. The top byte of each
    // pixel is ignored. Example: 50,000 black pixels out of 800 × 600 give 430,000 / 480,000 ≈
    // 0.896, which is under the tests' 0.9.
    for (int y = std::max(top, 0); y < std::min(bottom, picture.Height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, picture.Width); ++x) {
            ++all;
            lit += (picture.At(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
        }
    }
    return all == 0 ? 0 : static_cast<double>(lit) / all;
}
