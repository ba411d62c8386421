/*
 * Builds a throwaway data folder of symbolic links to the built game data plus the one level file,
 * loads that level separately for Level(), then starts a headless game over the folder, puts a
 * fresh profile on the stage, runs the loading screen, opens the stage and clicks Go. Open must
 * succeed before Now, Feed, Run, RunUntilEnd, Won, Lost or Hero are called, since they all go
 * through Headless. The tick at which the ready window answered is kept in AnsweredAt, and every
 * fed input line is shifted by it. Won, Lost and Issued only count entries of the game's command
 * log.
 */
#include "tests/replays/StageRun.h"

#include "bonus/VNGameBonus.h"
#include "data/ContainerKey.h"
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNLevelTables.h"
#include "flow/VNCommands.h"
#include "game/VNMyPlayer.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

namespace fs = std::filesystem;

// Go of the ready window, and how long a window takes to pop in before it takes clicks.
constexpr int kReadyGoX = 400;
constexpr int kReadyGoY = 400;
// Used twice: as the wait before Go is clicked, and as the most ticks the click may take to raise
// the ready command.
constexpr int kReadyWindowShown = 30;
constexpr int kLoadingLimit = 400;
constexpr int kStageSceneLimit = 400;

// Relative to the data folder, so it serves both as the link's name and as the file loaded; stage
// 12 gives "maps/level1-12.vnc".
std::string LevelName(int stage)
{
    return "maps/level1-" + std::to_string(stage) + ".vnc";
}

} // namespace

std::string StoredSolution(int stage)
{
    // When the file is missing nothing gets read and the result is empty, which callers treat as
    // no stored solution.
    std::ifstream file(std::string(LH_SOURCE_DIR) + "/assets/levels/solutions/stage-" +
                       std::to_string(stage) + ".txt");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool ShiftInputTicks(const std::string& lines, int offset, std::string& shifted, std::string& error)
{
    std::istringstream input(lines);
    std::string line;
    shifted.clear();
    for (int number = 1; std::getline(input, line); ++number) {
        // Lines that are blank after spaces, tabs and carriage returns, or whose first other
        // character is '#', are dropped and produce no output.
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        char* end = nullptr;
        // A line with no digits at its start leaves end where parsing began, which is the failure
        // case; the line number counts every line read, the dropped ones included.
        const long tick = std::strtol(line.c_str() + first, &end, 10);
        if (end == line.c_str() + first) {
            error = "line " + std::to_string(number) + " does not start with a tick: " + line;
            return false;
        }
        // Everything after the number is kept verbatim, including a trailing '\r'; with offset 7,
        // "  5 move 200 450" becomes "12 move 200 450\n".
        shifted += std::to_string(tick + offset) + std::string(end) + "\n";
    }
    return true;
}

TStageRun::TStageRun(int stage, const std::string& buildDir, bool pixels)
    : StageNumber(stage), BuildDir(buildDir), Pixels(pixels)
{
}

TStageRun::~TStageRun() = default;

int TStageRun::Kind() const
{
    return LevelKind(StageNumber);
}

bool TStageRun::Open()
{
    // Absolute, so the links' targets hold however the build directory was given.
    const fs::path built = fs::absolute(BuildDir) / "data";
    const std::string level = LevelName(StageNumber);
    std::error_code failed;
    // The error of this call is not checked by itself; the error code is reused by the first link,
    // so a missing folder shows up as that link's failure.
    fs::create_directories(Folder.File("data/maps"), failed);
    for (const std::string& file :
         {std::string("images.vndb"), std::string("fx.vndb"), std::string("music.vndb"),
          std::string("config.dat"), std::string("player.plm"), std::string("player2.plm"), level}) {
        // The level name carries its "maps/" prefix, so its link lands in data/maps made above.
        fs::create_symlink(built / file, Folder.File("data/" + file), failed);
        if (failed) {
            Problem = (built / file).string() + ": " + failed.message();
            return false;
        }
    }
    try {
        THKStreams streams;
        // The level is read straight from the built file with the key found for the built folder,
        // independently of the game started below.
        streams.Key = ResolveContainerKey(built);
        LevelData = LoadLevelFile(streams, built / level);
    } catch (const std::exception& error) {
        Problem = error.what();
        return false;
    }

    // Drawing nothing makes a run that looks at the game's state only several times faster.
    Headless = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{
        .DataDir = Folder.Path(),
        .HomeDir = Folder.File("home"),
        .Seed = kSeed,
        .Drawing = Pixels ? THeadlessGame::TDrawing::EveryTick : THeadlessGame::TDrawing::Nothing});
    if (!Headless->Started()) {
        Problem = "the game did not start: " + Headless->StartUpError();
        return false;
    }
    TVNEngine& engine = Headless->Game();
    engine.Profiles->CreateProfile("Tester");
    engine.Profiles->GameType = 1; // as the main menu's Play sets it
    TProfile& profile = *engine.Profiles->Current();
    profile.Progress = StageNumber;
    profile.UnKey = true;
    profile.BonusAddons = kProfileStones;

    // The loading screen puts the stages' pictures into the store.
    engine.IssueCommand(cmdLoading);
    // Runs at most kLoadingLimit ticks, stopping at the first one after the loading screen issues
    // its end command.
    for (int tick = 0; tick < kLoadingLimit && !Issued(cmdAfterLoading); ++tick) {
        Headless->Run(1);
    }
    if (!Issued(cmdAfterLoading)) {
        Problem = "the loading screen did not finish";
        return false;
    }
    // Catapult stages open through the bonus-level command, every other kind through the ordinary
    // level command.
    engine.IssueCommand(Kind() == kLevelCatapult ? cmdBonusLevel : cmdLevel);

    AnsweredAt = AnswerReadyWindow(*Headless, Kind());
    if (AnsweredAt < 0) {
        Problem = "the stage's ready window was not answered";
        return false;
    }
    return true;
}

int TStageRun::Now() const
{
    return Headless->Tick() - AnsweredAt;
}

bool TStageRun::Feed(const std::string& lines, std::string& error)
{
    std::string shifted;
    // With the window answered at tick 250, "1 keydown Right" is scripted for tick 251.
    if (!ShiftInputTicks(lines, AnsweredAt, shifted, error)) {
        return false;
    }
    std::istringstream check(shifted);
    std::string line;
    while (std::getline(check, line)) {
        // The tick is read back from the start of each shifted line; if any line names the current
        // tick or an earlier one, nothing at all is scripted.
        if (std::atoi(line.c_str()) <= Headless->Tick()) {
            error = "the tick of this line has been played: " + line;
            return false;
        }
    }
    Headless->Script(shifted);
    return true;
}

void TStageRun::Run(int ticks)
{
    Headless->Run(ticks);
}

bool TStageRun::RunUntilEnd(int limit)
{
    // Runs one tick at a time, so it stops on the first tick in which the win or the lose command
    // appears.
    for (int tick = 0; tick < limit && !Won() && !Lost(); ++tick) {
        Headless->Run(1);
    }
    return Won() || Lost();
}

bool TStageRun::Won() const
{
    return Issued(cmdWin);
}

bool TStageRun::Lost() const
{
    return Issued(cmdLose);
}

TVNMyPlayer* TStageRun::Hero() const
{
    return dynamic_cast<TVNMyPlayer*>(Headless->Game().SpriteEngine->FindSprite("GameplayPlayer"));
}

bool TStageRun::Issued(int command) const
{
    return TimesIssued(*Headless, command) > 0;
}

int TimesIssued(const THeadlessGame& game, int command)
{
    const std::vector<int> commands = game.Commands();
    return static_cast<int>(std::count(commands.begin(), commands.end(), command));
}

int AnswerReadyWindow(THeadlessGame& game, int kind)
{
    // Ordinary and falling-items stages share the "GamePlay" scene.
    const char* scene = kind == kLevelCatapult ? TVNGameBonus::kName : "GamePlay";
    if (!RunUntilShown(game, scene, kStageSceneLimit)) {
        return -1;
    }
    game.Run(kReadyWindowShown);
    // Ready commands issued before the click are counted so that only a new one counts as the
    // answer.
    const int answers = TimesIssued(game, cmdGameplayReady);
    game.Click(game.Tick() + 1, kReadyGoX, kReadyGoY);
    for (int tick = 0; tick < kReadyWindowShown && TimesIssued(game, cmdGameplayReady) == answers; ++tick) {
        game.Run(1);
    }
    // The tick returned is the game's tick right after the command count rose, the tick that Now
    // and Feed count from.
    return TimesIssued(game, cmdGameplayReady) > answers ? game.Tick() : -1;
}
