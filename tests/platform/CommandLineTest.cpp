// The developer options of the command line.
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Feeds argument vectors to TCommandLine::Parse and checks the fields it fills, or that it returns
// false with a non-empty error. Without arguments nothing is enabled, ticks stay 0, there is no
// seed, and the directories and screenshot list are empty. A screenshot value is split at its
// first colon into a tick and a path, so the path may itself contain colons.
TEST(CommandLineTest, NoOptionsMeansAPlayersRun)
{
    TCommandLine line;
    std::string error;
    ASSERT_TRUE(line.Parse({}, error));
    EXPECT_FALSE(line.Headless);
    EXPECT_FALSE(line.NoDraw);
    EXPECT_EQ(line.Ticks, 0);
    EXPECT_FALSE(line.Seed.has_value());
    EXPECT_TRUE(line.DataDir.empty());
    EXPECT_TRUE(line.HomeDir.empty());
    EXPECT_TRUE(line.Screenshots.empty());
}

TEST(CommandLineTest, EveryOptionTakesItsValue)
{
    TCommandLine line;
    std::string error;
    // 4294967295 is the largest 32-bit seed and is accepted; 4294967296 is among the refusals.
    ASSERT_TRUE(line.Parse({"--headless", "--ticks", "300", "--seed", "4294967295", "--data", "/d", "--home",
                            "/h", "--input", "in.txt", "--record", "rec.txt", "--screenshot", "10:a.png",
                            "--screenshot", "300:/tmp/b:c.png", "--trace", "t.jsonl"},
                           error))
        << error;
    EXPECT_TRUE(line.Headless);
    EXPECT_FALSE(line.NoDraw);
    EXPECT_EQ(line.Ticks, 300);
    EXPECT_EQ(line.Seed, 4294967295u);
    EXPECT_EQ(line.DataDir, "/d");
    EXPECT_EQ(line.HomeDir, "/h");
    EXPECT_EQ(line.InputFile, "in.txt");
    EXPECT_EQ(line.RecordFile, "rec.txt");
    EXPECT_EQ(line.TraceFile, "t.jsonl");
    ASSERT_EQ(line.Screenshots.size(), 2u);
    EXPECT_EQ(line.Screenshots[0].Tick, 10);
    EXPECT_EQ(line.Screenshots[0].Path, "a.png");
    EXPECT_EQ(line.Screenshots[1].Tick, 300);
    // The split stops at the first colon: "300:/tmp/b:c.png" gives tick 300 and path
    // "/tmp/b:c.png".
    EXPECT_EQ(line.Screenshots[1].Path, "/tmp/b:c.png");
}

TEST(CommandLineTest, AHeadlessRunMaySkipDrawing)
{
    TCommandLine line;
    std::string error;
    // --no-draw is accepted before --headless, so order does not matter; on its own it is refused.
    ASSERT_TRUE(line.Parse({"--no-draw", "--headless", "--ticks", "9"}, error)) << error;
    EXPECT_TRUE(line.NoDraw);
}

class BadCommandLineTest : public ::testing::TestWithParam<std::vector<std::string>>
{
};

TEST_P(BadCommandLineTest, IsRefusedWithAReason)
{
    TCommandLine line;
    std::string error;
    EXPECT_FALSE(line.Parse(GetParam(), error));
    EXPECT_FALSE(error.empty());
}

// Refused: an unknown option, --ticks without a value, zero, negative or trailing-character ticks,
// seeds outside 32 bits, an empty data path, screenshots without a tick, with tick 0 or with an
// empty path, a word without dashes, --no-draw without --headless, and a screenshot combined with
// --no-draw.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadCommandLineTest,
    ::testing::Values(std::vector<std::string>{"--fullscreen"}, std::vector<std::string>{"--ticks"},
                      std::vector<std::string>{"--ticks", "0"}, std::vector<std::string>{"--ticks", "-5"},
                      std::vector<std::string>{"--ticks", "12x"}, std::vector<std::string>{"--seed", "-1"},
                      std::vector<std::string>{"--seed", "4294967296"},
                      std::vector<std::string>{"--data", ""},
                      std::vector<std::string>{"--screenshot", "shot.png"},
                      std::vector<std::string>{"--screenshot", "0:shot.png"},
                      std::vector<std::string>{"--screenshot", "5:"}, std::vector<std::string>{"headless"},
                      std::vector<std::string>{"--no-draw"},
                      std::vector<std::string>{"--headless", "--no-draw", "--screenshot", "5:a.png"}));

} // namespace
