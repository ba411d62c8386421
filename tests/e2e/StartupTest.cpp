// The game as a player first starts it, from a fresh home folder: the splash, the logo, the
// loading screen and then the prompt for the first profile, behind the closed curtains.
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNLoading.h"
#include "flow/VNCommands.h"
#include "platform/Screenshot.h"
#include "platform/SpriteEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

// With the shipped configuration: the splash is created on tick 1, shows itself on tick 2,
// fades in over 51 frames (FadeSpeed 5), turns at its 120th tick (tick 122), is gone 51 frames
// later and issues the logo on tick 173. The logo counts 200 ticks from its first move (tick
// 174), fades out from tick 374 for 53 ticks and issues the loading screen on tick 428. That
// fades in for 53 ticks, loads on tick 481, fades out for 53 ticks and issues 71 on tick 534.
constexpr int kLogoTick = 173;
constexpr int kLoadingTick = 428;
constexpr int kAfterLoadingTick = 534;
constexpr int kLogoShownTick = 300;

const std::string kBuild = LH_BUILD_DIR;

struct TIssued {
    int Tick;
    int Command;
};

// The game commands of a --trace file, in order.
std::vector<TIssued> CommandsOf(const std::string& traceFile)
{
    std::vector<TIssued> issued;
    std::ifstream trace(traceFile);
    for (std::string line; std::getline(trace, line);) {
        if (line.find("\"event\":\"command\"") == std::string::npos) {
            continue;
        }
        const size_t tick = line.find("\"tick\":");
        const size_t command = line.find("\"command\":");
        issued.push_back({std::atoi(line.c_str() + tick + 7), std::atoi(line.c_str() + command + 10)});
    }
    return issued;
}

std::string ScreenshotPath(const std::string& name)
{
    const std::string folder = kBuild + "/test-screenshots";
    std::filesystem::create_directories(folder);
    return folder + "/" + name;
}

TEST(StartupTest, AFreshHomeRunsSplashLogoAndLoadingToTheFirstProfilePrompt)
{
    TTempDir folder;
    const std::string trace = folder.File("trace.jsonl");
    const std::string logo = ScreenshotPath("startup-logo.png");
    const std::string command = "\"" + kBuild + "/lanceheart\" --headless --seed 7 --home \"" +
                                folder.File("home") + "\" --ticks " + std::to_string(kAfterLoadingTick + 10) +
                                " --trace \"" + trace + "\" --screenshot " + std::to_string(kLogoShownTick) +
                                ":\"" + logo + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::vector<TIssued> issued = CommandsOf(trace);
    ASSERT_EQ(issued.size(), 4u);
    EXPECT_EQ(issued[0].Command, cmdSplash);
    EXPECT_EQ(issued[0].Tick, 0);
    EXPECT_EQ(issued[1].Command, cmdLogo);
    EXPECT_EQ(issued[1].Tick, kLogoTick);
    EXPECT_EQ(issued[2].Command, cmdLoading);
    EXPECT_EQ(issued[2].Tick, kLoadingTick);
    EXPECT_EQ(issued[3].Command, cmdAfterLoading);
    EXPECT_EQ(issued[3].Tick, kAfterLoadingTick);

    // The logo, opaque in the middle of a black screen.
    std::ifstream file(logo, std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    TPixels shown;
    ASSERT_TRUE(DecodePng(png, shown)) << logo;
    EXPECT_NE(shown.At(400, 300) & 0xFFFFFF, 0u);
    EXPECT_EQ(shown.At(20, 20) & 0xFFFFFF, 0u);

    // The profile file is written at shut-down, still without a profile.
    EXPECT_TRUE(std::filesystem::exists(folder.File("home") + "/profiles.sav"));
}

// The same start in the test harness, to look inside: the loading screen half-way through its
// load, and what the game shows once it asks for the first profile.
TEST(StartupTest, TheLoadingScreenHalfWayAndThePromptBehindTheCurtains)
{
    TTempDir folder;
    THeadlessGame game({kBuild, folder.File("home")});
    ASSERT_TRUE(game.Started());
    game.Run(kLoadingTick);
    auto* loading = dynamic_cast<TVNLoading*>(Engine->SpriteEngine->FindSprite("GameLoading"));
    ASSERT_NE(loading, nullptr);
    TPixels halfWay;
    loading->OnProgress = [&](int done, int total) {
        if (done == total / 2) {
            halfWay = game.Screenshot();
        }
    };
    game.SetDrawing(THeadlessGame::TDrawing::EveryTick);
    game.Run(kAfterLoadingTick - kLoadingTick + 2);
    ASSERT_EQ(halfWay.Width, 800);
    std::string error;
    EXPECT_TRUE(SavePng(halfWay, ScreenshotPath("startup-loading-half-way.png"), error)) << error;
    // Half the bar is white, the other half not yet.
    EXPECT_EQ(halfWay.At(60, 573), 0xFFFFFFFFu);
    EXPECT_NE(halfWay.At(740, 573), 0xFFFFFFFFu);

    EXPECT_EQ(game.Commands(), (std::vector<int>{cmdSplash, cmdLogo, cmdLoading, cmdAfterLoading}));
    EXPECT_EQ(Engine->Profiles->ProfilesCount(), 0);
    // The curtains stand closed over the screen.
    const TSprite* left = Engine->SpriteEngine->FindSprite("GameCurtainL");
    const TSprite* right = Engine->SpriteEngine->FindSprite("GameCurtainR");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->X, 0);
    EXPECT_EQ(right->X, 800 - right->PatternWidth());
    EXPECT_NE(Engine->SpriteEngine->FindSprite("GameCurtainC"), nullptr);
    SavePng(game.Screenshot(), ScreenshotPath("startup-first-profile-prompt.png"), error);
}

} // namespace
