// Random abuse of the whole game: a monkey moves, clicks, drags, taps and holds keys and types,
// starting from a fresh home folder, in the real binary of the sanitizer build. The game must
// come through clean: no crash, no sanitizer report, no leak, every tick run, and a profile
// file that loads afterwards.
//
// Every seed gets 50 000 ticks; the default run plays one seed, the full run (LH_FULL_RUN=1)
// five. Frames are composed but not rasterised: the software rasteriser is SDL's, and drawing
// would make a tick several times dearer under the sanitizers.
#include "platform/InputScript.h"
#include "tests/robustness/GameRun.h"
#include "tests/robustness/MonkeyScript.h"
#include "tests/robustness/ProfileFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace
{

constexpr int kRunTicks = 50000;
constexpr uint32_t kDefaultSeed = 1;

bool FullRun()
{
    const char* full = std::getenv("LH_FULL_RUN");
    return full != nullptr && std::string(full) == "1";
}

std::string Joined(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : " ") + name;
    }
    return text;
}

class MonkeyTest : public testing::TestWithParam<uint32_t>
{
};

TEST_P(MonkeyTest, RandomInputFromAFreshHomeThroughEveryScreenItReaches)
{
    const uint32_t seed = GetParam();
    if (seed != kDefaultSeed && !FullRun()) {
        GTEST_SKIP() << "seed " << seed << " runs only in the full run (LH_FULL_RUN=1)";
    }
    TTempDir folder;
    const std::string home = folder.File("home");
    const std::string script = folder.File("monkey.txt");
    const std::string trace = folder.File("trace.jsonl");
    const std::string input = MonkeyScript(seed, kRunTicks);
    std::string error;
    ASSERT_TRUE(TInputScript().Parse(input, error)) << error;
    std::ofstream(script) << input;

    const TGameRunResult run =
        RunGame({"--no-draw", "--seed", std::to_string(seed), "--ticks", std::to_string(kRunTicks), "--home",
                 home, "--input", script, "--trace", trace},
                folder.Path());
    EXPECT_EQ(run.Signal, 0) << run.Stderr;
    EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
    EXPECT_EQ(run.SanitizerReport, "");

    const TTraceSummary summary = ReadTrace(trace);
    EXPECT_EQ(summary.LastTick, kRunTicks) << "the run ended early";
    EXPECT_EQ(summary.FailedProfileSaves, 0);
    EXPECT_TRUE(summary.Errors.empty()) << summary.Errors.front();
    std::printf("seed %u: %zu commands, %d profile saves\nscenes: %s\nwindows: %s\n", seed,
                summary.Commands.size(), summary.ProfileSaves, Joined(summary.Scenes).c_str(),
                Joined(summary.Windows).c_str());
    // The monkey got past the first profile prompt to the menu, the world map and a stage.
    EXPECT_TRUE(summary.Scenes.contains("TVNGameMenu"));
    EXPECT_TRUE(summary.Scenes.contains("TVNGameProgress"));
    EXPECT_TRUE(summary.Scenes.contains("TVNGameplay") || summary.Scenes.contains("TVNGameBonus"));

    TGameProfiles profiles(home + "/profiles.sav");
    EXPECT_TRUE(profiles->Load());
    EXPECT_FALSE(profiles->DamagedFileNotice());
    EXPECT_GE(profiles->ProfilesCount(), 1);
}

// Return answers a question with its default button, Yes on the quit question; the monkey may
// have opened that question with Escape or Return, so it presses Return again only once it has
// clicked No.
TEST(MonkeyScriptTest, ReturnIsNotPressedAfterEscapeOrReturnUntilNoIsClicked)
{
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        std::istringstream lines(MonkeyScript(seed, kRunTicks));
        bool mayBeOpen = false;
        int returns = 0;
        std::string line;
        std::string pointer;
        while (std::getline(lines, line)) {
            const std::string event = line.substr(line.find(' ') + 1);
            const bool isReturn = event == "key Return" || event == "keydown Return";
            if (isReturn) {
                ASSERT_FALSE(mayBeOpen) << "seed " << seed << ": " << line;
                ++returns;
            }
            if (isReturn || event == "key Escape" || event == "keydown Escape") {
                mayBeOpen = true;
            }
            if (event.starts_with("move ")) {
                pointer = event;
            }
            if (event == "down" && mayBeOpen) {
                int x = 0;
                int y = 0;
                std::sscanf(pointer.c_str(), "move %d %d", &x, &y);
                mayBeOpen = !(std::abs(x - 520) <= 20 && std::abs(y - 350) <= 5);
            }
        }
        EXPECT_GT(returns, 10) << "seed " << seed << ": Return is still pressed now and then";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(kDefaultSeed, 2u, 3u, 4u, 5u),
                         [](const testing::TestParamInfo<uint32_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

} // namespace
