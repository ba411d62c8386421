// The campaign's first eight stages played in one go from a fresh home: the first profile
// made at the prompt, the opening story, then for every stage the world map, its tutorial, the
// ready window, the stage's stored solution and the end panel's reward, which leads back to the
// map and on to the next stage. On the way: the tutorials, the catapult stages 2, 4 and 6 and the
// first falling-items stage, 7.
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNLevelTables.h"
#include "flow/VNCommands.h"
#include "tests/flows/FlowScreens.h"
#include "tests/replays/StageRun.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace
{

namespace fs = std::filesystem;
using namespace FlowScreens;

constexpr int kLastChainedStage = 8;
constexpr int kSceneLimit = 600;
constexpr int kStageLimit = 9000;
// The end panel counts its lines before its button takes the reward.
constexpr int kPanelClickSpacing = 20;
constexpr int kPanelClicks = 30;

// A solution's events by tick, once its ticks have been moved to the game's.
std::multimap<int, std::string> EventsByTick(const std::string& lines)
{
    std::multimap<int, std::string> events;
    std::istringstream input(lines);
    std::string line;
    while (std::getline(input, line)) {
        events.emplace(std::atoi(line.c_str()), line + "\n");
    }
    return events;
}

// The keys a solution leaves held when it ends: a solution stops at the win, still running
// right, and the player lifts his fingers before the next stage.
std::set<std::string> KeysLeftDown(const std::multimap<int, std::string>& events)
{
    std::set<std::string> held;
    for (const auto& [tick, line] : events) {
        std::istringstream words(line);
        std::string at;
        std::string kind;
        std::string key;
        words >> at >> kind;
        std::getline(words >> std::ws, key);
        if (kind == "keydown") {
            held.insert(key);
        } else if (kind == "keyup") {
            held.erase(key);
        }
    }
    return held;
}

class CampaignChainTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const fs::path built = fs::path(LH_BUILD_DIR);
        fs::create_directories(Folder.File("data"));
        for (const fs::directory_entry& entry : fs::directory_iterator(built / "data")) {
            fs::create_symlink(entry.path(), Folder.File("data/" + entry.path().filename().string()));
        }
        if (fs::exists(built / "locale")) {
            fs::create_directory_symlink(built / "locale", Folder.File("locale"));
        }
        // Drawn only for the picture at the end: the eight stages go several times faster.
        Game = std::make_unique<THeadlessGame>(
            THeadlessGame::TSetup{.DataDir = Folder.Path(),
                                  .HomeDir = Folder.File("home"),
                                  .Seed = TStageRun::kSeed,
                                  .Drawing = THeadlessGame::TDrawing::Nothing});
        ASSERT_TRUE(Game->Started());
    }

    // Clicks at `spot` once `scene` is shown and its windows have popped in.
    void ClickWhenShown(const char* scene, TSpot spot)
    {
        ASSERT_TRUE(RunUntilShown(*Game, scene, kSceneLimit)) << scene << " was not shown";
        Game->Run(kWindowShown);
        Game->Click(Game->Tick() + 1, spot.X, spot.Y);
        Game->Run(2);
    }

    // Runs until one of `commands` has been issued once more than before; which one, or -1.
    int RunUntilNext(std::initializer_list<int> commands, int limit)
    {
        std::map<int, int> before;
        for (int command : commands) {
            before[command] = TimesIssued(*Game, command);
        }
        for (int tick = 0; tick <= limit; ++tick) {
            for (int command : commands) {
                if (TimesIssued(*Game, command) > before[command]) {
                    return command;
                }
            }
            Game->Run(1);
        }
        return -1;
    }

    // The stored solution fed to the game tick by tick from the answer of the ready window,
    // until the stage ends; true when it was won.
    bool PlaySolution(int stage, int answeredAt)
    {
        std::string lines;
        std::string error;
        EXPECT_TRUE(ShiftInputTicks(StoredSolution(stage), answeredAt, lines, error)) << error;
        const std::multimap<int, std::string> events = EventsByTick(lines);
        const int wins = TimesIssued(*Game, cmdWin);
        const int losses = TimesIssued(*Game, cmdLose);
        for (int tick = 0; tick < kStageLimit; ++tick) {
            if (TimesIssued(*Game, cmdWin) > wins || TimesIssued(*Game, cmdLose) > losses) {
                break;
            }
            const auto [first, last] = events.equal_range(Game->Tick() + 1);
            for (auto event = first; event != last; ++event) {
                Game->Script(event->second);
            }
            Game->Run(1);
        }
        for (const std::string& key : KeysLeftDown(events)) {
            Game->Script(std::to_string(Game->Tick() + 1) + " keyup " + key + "\n");
        }
        return TimesIssued(*Game, cmdWin) > wins;
    }

    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;
};

TEST_F(CampaignChainTest, AFreshPlayerWinsTheFirstEightStagesOneAfterAnother)
{
    TVNEngine& engine = Game->Game();
    // The first-profile prompt; its offered name is taken as it stands.
    Game->Run(kFirstPromptClickable);
    Game->Click(Game->Tick() + 1, kNamePromptOk.X, kNamePromptOk.Y);
    ASSERT_EQ(RunUntilNext({cmdStartProfileOK}, kWindowShown), cmdStartProfileOK);
    ASSERT_EQ(engine.Profiles->ProfilesCount(), 1);
    // The solutions steer with the keyboard: the profile's keyboard steering, a setting of the
    // profile file that no window changes.
    engine.Profiles->Current()->UnKey = true;

    ASSERT_EQ(RunUntilNext({cmdMainMenuStart}, kSceneLimit), cmdMainMenuStart);
    ClickWhenShown("GameMenu", kMenuPlay);
    Game->Run(kWindowShown);
    Game->Click(Game->Tick() + 1, kPlayNewGame.X, kPlayNewGame.Y);
    ClickWhenShown("GameStory", kStoryNext);

    for (int stage = 1; stage <= kLastChainedStage; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ASSERT_EQ(engine.Profiles->Current()->Progress, stage);
        ClickWhenShown("GameProgress", kBarMiddle);
        const int next = RunUntilNext({cmdTutorial, cmdTutorialBonus, cmdLevel, cmdBonusLevel}, kSceneLimit);
        if (next == cmdTutorial || next == cmdTutorialBonus) {
            ClickWhenShown(next == cmdTutorial ? "GameTutorial" : "GameTutorialBonus", kTutorialOk);
        }
        const int answeredAt = AnswerReadyWindow(*Game, LevelKind(stage));
        ASSERT_GE(answeredAt, 0) << "the ready window was not answered";
        ASSERT_TRUE(PlaySolution(stage, answeredAt)) << "the stage was not won";

        // The end panel: the first press finishes its count, the next takes the reward.
        const int maps = TimesIssued(*Game, cmdProgressMap);
        for (int click = 0; click < kPanelClicks && engine.Profiles->Current()->Progress == stage; ++click) {
            Game->Click(Game->Tick() + 1, kEndPanelButton.X, kEndPanelButton.Y);
            Game->Run(kPanelClickSpacing);
        }
        ASSERT_EQ(engine.Profiles->Current()->Progress, stage + 1) << "the reward was not taken";
        for (int tick = 0; tick < kSceneLimit && TimesIssued(*Game, cmdProgressMap) == maps; ++tick) {
            Game->Run(1);
        }
        ASSERT_GT(TimesIssued(*Game, cmdProgressMap), maps) << "the world map did not follow the reward";
    }

    EXPECT_EQ(engine.Profiles->Current()->Progress, kLastChainedStage + 1);
    EXPECT_EQ(TimesIssued(*Game, cmdLose), 0);
    EXPECT_EQ(TimesIssued(*Game, cmdWin), kLastChainedStage);
    const std::vector<std::string> errors = Game->TraceOf("error");
    EXPECT_TRUE(errors.empty()) << errors.front();
    Game->SetDrawing(THeadlessGame::TDrawing::LastTickOfEachRun);
    ASSERT_TRUE(RunUntilShown(*Game, "GameProgress", kSceneLimit));
    Game->SaveScreenshot("campaign-chain-map-after-stage-8.png");
}

} // namespace
