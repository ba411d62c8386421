// Start-up and shut-down: the first command, the configuration reaching the engine, the game
// folder, the pictures loaded with the device, and the failures that end start-up.
#include "data/ContainerKey.h"
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNUtils.h"
#include "flow/VNGameFlow.h"
#include "platform/FrameTimer.h"
#include "platform/ImageStore.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

// Each test gets a fresh temporary folder. Data writes the game's data files into it, and the
// fonts are added for every test that uses this Data.
class StartUpTest : public ::testing::Test
{
protected:
    StartUpTest() : Data(Folder.Path()) { Data.AddGameFonts(); }

    // Data is written again on each call, so SetConfig calls made before Start take effect, and a
    // later Start sees the same data and whatever the earlier game left in the home folder.
    std::unique_ptr<THeadlessGame> Start()
    {
        Data.Write();
        return std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Home()});
    }
    // The fixture never creates this folder; tests that need it to exist before start-up create it
    // themselves.
    std::string Home() const { return Folder.File("home"); }

    // Runs start-up alone and returns its error (empty when it succeeded).
    std::string StartUpError(TEngineOptions options)
    {
        // StartUp is called directly, without a headless game around it, so a failure reaches this
        // catch as an exception whose message becomes the result.
        Engine = CreateGameEngine(options);
        std::string error;
        try {
            Engine->StartUp();
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        // The global engine is released whether or not StartUp threw, so no half-started engine is
        // left behind.
        Engine.reset();
        return error;
    }

    TTempDir Folder;
    TTestData Data;
};

// A null SplashCount leaves the key out of the configuration, which is a different case from
// writing "0".
struct TFirstCommandCase {
    const char* SplashCount;
    int Command;
};

class FirstCommandTest : public StartUpTest, public ::testing::WithParamInterface<TFirstCommandCase>
{
};

TEST_P(FirstCommandTest, StartsWithTheSplashesOnlyWhenThereAreAny)
{
    if (GetParam().SplashCount != nullptr) {
        Data.SetConfig("SPLASHES", "Count", GetParam().SplashCount);
    }
    auto game = Start();
    ASSERT_TRUE(game->Started());
    // Start-up issues exactly one command: 69 when the count is missing or "0", and 68 for a count
    // of "3".
    EXPECT_EQ(game->Commands(), std::vector<int>{GetParam().Command});
    EXPECT_EQ(Engine->Command, GetParam().Command);
    EXPECT_FALSE(Engine->CommandDone);
    EXPECT_EQ(Engine->CommandStep, 0);
    // The trace line must match exactly, and its tick of 0 shows that the command is issued during
    // start-up, before any tick runs.
    EXPECT_EQ(game->TraceOf("command").front(),
              "{\"tick\":0,\"event\":\"command\",\"command\":" + std::to_string(GetParam().Command) + "}");
}

INSTANTIATE_TEST_SUITE_P(StartUp, FirstCommandTest,
                         ::testing::Values(TFirstCommandCase{nullptr, 69}, TFirstCommandCase{"0", 69},
                                           TFirstCommandCase{"3", 68}),
                         [](const testing::TestParamInfo<TFirstCommandCase>& info) {
                             // Test names may only hold letters, digits and underscores, so the
                             // null case gets a name of its own.
                             const char* count = info.param.SplashCount;
                             return count == nullptr ? std::string("NoSplashCount")
                                                     : "SplashCount" + std::string(count);
                         });

TEST_F(StartUpTest, TheRestartMarkerStartsWithTheLoadingScreenAndIsClearedAtTheNextSave)
{
    std::filesystem::create_directories(Home());
    {
        // The profile file is saved with the same key and flags (encrypted, not compressed) that
        // the game uses to read it, and Options is set to true in it before the save.
        THKStreams streams;
        streams.Key = ResolveContainerKey(Folder.File("data"));
        streams.Encrypted = true;
        streams.Compressed = false;
        TVNProfiles profiles(streams, Home() + "/profiles.sav", TProfileDefaults{});
        profiles.Options = true;
        ASSERT_TRUE(profiles.Save(TProfileSaveInputs{}));
    }
    Data.SetConfig("SPLASHES", "Count", "2");
    {
        auto game = Start();
        ASSERT_TRUE(game->Started());
        // The saved file makes the first start issue 70, although two splashes are configured.
        EXPECT_EQ(game->Commands(), std::vector<int>{70});
    }
    // The first game has ended by this point; the second start finds the marker gone and falls
    // back to the splashes, command 68.
    auto again = Start();
    EXPECT_EQ(again->Commands(), std::vector<int>{68});
}

TEST_F(StartUpTest, TheConfigurationReachesTheEngine)
{
    Data.SetConfig("GENERAL", "Title", "Lanceheart test");
    Data.SetConfig("GENERAL", "gmUser", "0");
    Data.SetConfig("GENERAL", "OnlyFPS", "0");
    Data.SetConfig("GENERAL", "MaxFPS", "0");
    // 300 does not fit in a byte, so this is the value whose low 8 bits the check at the end of
    // the test looks for.
    Data.SetConfig("GENERAL", "R", "300");
    Data.SetConfig("GENERAL", "G", "16");
    Data.SetConfig("GENERAL", "B", "255");
    auto game = Start();
    ASSERT_TRUE(game->Started());
    EXPECT_EQ(Engine->Title, "Lanceheart test");
    EXPECT_FALSE(Engine->GmUser);
    EXPECT_FALSE(Engine->OnlyFPS);
    // The character set is not set in this test, so this value comes from the configuration that
    // TTestData writes.
    EXPECT_EQ(Engine->FontCharset, "EastEurope");
    // A cap of 0 counts as one frame a second.
    EXPECT_EQ(Engine->MaxFPS, 0);
    // With a cap of 0, the frame interval is 1000 / 1 = 1000 milliseconds.
    EXPECT_DOUBLE_EQ(Engine->Timer->Interval(), 1000.0);
    // The clear colour keeps the low 8 bits: 300 is 44.
    Engine->GmUser = true;
    game->Run(1);
    // The pixel reads alpha 0xFF, then red 0x2C (300 mod 256 = 44), green 0x10 (16) and blue 0xFF
    // (255).
    EXPECT_EQ(game->Screenshot().At(400, 590), 0xFF2C10FFu);
}

TEST_F(StartUpTest, TheDeviceLoadsTheFontsAndOnlyTheEngineAndParticlePictures)
{
    // Only the .engine and .PARTICLE pictures are expected to load, in the order they were added.
    // The others, and the record that is not a picture although its name holds ".engine", must be
    // left out.
    for (const char* name : {"cursor_up.engine", "Dust.PARTICLE", "hero.player", "sky1.sky", "engine.menu"}) {
        Data.AddSolidPicture(name, 4, 4, 0xFFFFFFFF);
    }
    Data.AddRecord("notes.engine.txt", {'x'});
    auto game = Start();
    ASSERT_TRUE(game->Started());
    EXPECT_GE(Engine->BigFont, 0);
    EXPECT_GE(Engine->SmallFont, 0);
    EXPECT_NE(Engine->BigFont, Engine->SmallFont);
    std::vector<std::string> names;
    for (int i = 0; i < Engine->Images->Count(); ++i) {
        names.push_back(Engine->Images->Item(i)->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"GUI_Big_EastEurope.font", "GUI_Small_EastEurope.font",
                                               "nil.engine", "cursor_up.engine", "Dust.PARTICLE"}));
}

TEST_F(StartUpTest, MissingFontsLeaveTheirIndexInvalidAndTheGameRuns)
{
    // This second data set has no fonts and replaces the fixture's files in the same folder. Its
    // character set "Nowhere" matches no font picture.
    TTestData bare(Folder.Path());
    bare.SetConfig("GENERAL", "Charset", "Nowhere");
    bare.Write();
    THeadlessGame game({Folder.Path(), Home()});
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(Engine->BigFont, -1);
    EXPECT_EQ(Engine->SmallFont, -1);
    // Each missing font must be reported exactly once as an error in the trace, which makes two
    // lines that mention "font picture".
    const std::vector<std::string> errors = game.TraceOf("error");
    EXPECT_EQ(
        std::count_if(errors.begin(), errors.end(),
                      [](const std::string& line) { return line.find("font picture") != std::string::npos; }),
        2);
    Engine->GmUser = false;
    game.Run(3);
    // Three ticks run after the missing fonts, which shows that start-up did not stop the game.
    EXPECT_EQ(game.Tick(), 3);
}

TEST_F(StartUpTest, ShutDownSavesTheProfilesIntoTheGameFolderItMade)
{
    // None of the three folders on this path exists yet, so start-up has to create the whole
    // chain.
    const std::string nested = Folder.File("a/b/Orvale");
    Data.Write();
    {
        THeadlessGame game({Folder.Path(), nested});
        ASSERT_TRUE(game.Started());
        EXPECT_TRUE(std::filesystem::is_directory(nested));
        EXPECT_EQ(Engine->ProfilesPath, nested + "/profiles.sav");
        // Start-up by itself writes no profile file.
        EXPECT_FALSE(std::filesystem::exists(Engine->ProfilesPath));
        game.Run(2);
        Engine->ShutDown();
        EXPECT_TRUE(std::filesystem::exists(nested + "/profiles.sav"));
        ASSERT_EQ(game.TraceOf("profile saved").size(), 1u);
        // The save happens on tick 2, after Run(2), and records 0 profiles because none was
        // created.
        EXPECT_EQ(game.TraceOf("profile saved")[0],
                  R"({"tick":2,"event":"profile saved","ok":1,"profiles":0})");
    }
}

// A damaged profile file costs the player nothing more: it is kept aside, the game starts as on
// a first run and says so once; the next start finds the fresh file and says nothing.
TEST_F(StartUpTest, ADamagedProfileFileIsKeptAsideAndThePlayerIsToldOnce)
{
    std::filesystem::create_directories(Home());
    {
        // The file holds plain text, so it cannot be read as a profile file.
        std::ofstream damaged(Home() + "/profiles.sav", std::ios::binary);
        damaged << "not a profile file at all";
    }
    {
        auto game = Start();
        ASSERT_TRUE(game->Started());
        const std::vector<std::string> notices = game->TraceOf("notice");
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find("damaged"), std::string::npos) << notices[0];
        EXPECT_EQ(Engine->Profiles->ProfilesCount(), 0);
        // The notice flag is already false after start-up, and the trace holds exactly one notice.
        EXPECT_FALSE(Engine->Profiles->DamagedFileNotice());
        const std::filesystem::path copy = Engine->Profiles->DamagedFileCopy();
        ASSERT_FALSE(copy.empty());
        EXPECT_NE(notices[0].find(copy.filename().string()), std::string::npos) << notices[0];
        std::ifstream kept(copy, std::ios::binary);
        // The copy kept aside has the same bytes as the damaged file.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a profile file at all");
    }
    auto again = Start();
    // The second start creates a new game after the first has ended, and it gives no notice.
    EXPECT_TRUE(again->TraceOf("notice").empty());
}

TEST_F(StartUpTest, WithoutAHomeFolderTheGameFolderIsUnderTheUsersDataFolder)
{
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The old value is copied into a string because the pointer from getenv may not stay valid
    // after setenv.
    const std::string previous = saved != nullptr ? saved : "";
    setenv("XDG_DATA_HOME", Folder.File("xdg").c_str(), 1);
    Data.Write();
    // No HomeDir is set, so the game folder is placed at XDG_DATA_HOME/Orvale.
    TEngineOptions options;
    options.Headless = true;
    options.DataDir = Folder.Path();
    Engine = CreateGameEngine(options);
    Engine->StartUp();
    EXPECT_EQ(Engine->ProfilesPath, Folder.File("xdg/Orvale/profiles.sav"));
    EXPECT_TRUE(std::filesystem::is_directory(Folder.File("xdg/Orvale")));
    // The engine is shut down and released before the variable is restored.
    Engine->ShutDown();
    Engine.reset();
    if (saved != nullptr) {
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

TEST_F(StartUpTest, AMissingConfigurationEndsStartUpWithItsPathAndSavesNothing)
{
    Data.Write();
    // The file is deleted after Data writes it, so every other data file is still present.
    std::filesystem::remove(Folder.File("data/config.dat"));
    TEngineOptions options;
    options.Headless = true;
    options.DataDir = Folder.Path();
    options.HomeDir = Home();
    // The message gives the full path of the missing file, with exactly this wording.
    EXPECT_EQ(StartUpError(options), Folder.File("data/config.dat") + " is not exists!");
    EXPECT_FALSE(std::filesystem::exists(Home() + "/profiles.sav"));
}

TEST_F(StartUpTest, ADamagedConfigurationEndsStartUp)
{
    Data.Write();
    {
        std::FILE* file = std::fopen(Folder.File("data/config.dat").c_str(), "wb");
        // Text that cannot be read as a configuration.
        std::fputs("&*garbage", file);
        std::fclose(file);
    }
    TEngineOptions options;
    options.Headless = true;
    options.DataDir = Folder.Path();
    options.HomeDir = Home();
    EXPECT_EQ(StartUpError(options), "File is corrupt.");
}

TEST_F(StartUpTest, AMissingPicturesArchiveEndsStartUpWithItsReason)
{
    Data.Write();
    std::filesystem::remove(Folder.File("data/images.vndb"));
    TEngineOptions options;
    options.Headless = true;
    options.DataDir = Folder.Path();
    options.HomeDir = Home();
    const std::string error = StartUpError(options);
    // The message must give the reason and also the path of the missing archive.
    EXPECT_NE(error.find("Cannot open the game's pictures"), std::string::npos) << error;
    EXPECT_NE(error.find(Folder.File("data/images.vndb")), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(Home() + "/profiles.sav"));
}

TEST_F(StartUpTest, TheSameSeedGivesTheSameRandomNumbers)
{
    Data.Write();
    std::vector<int> first;
    std::vector<int> second;
    for (std::vector<int>* numbers : {&first, &second}) {
        // Each game is built and destroyed inside the loop with the same seed, so both runs draw
        // from the same starting state.
        THeadlessGame game({Folder.Path(), Home(), 12345});
        for (int i = 0; i < 20; ++i) {
            numbers->push_back(Random(1000));
        }
    }
    EXPECT_EQ(first, second);
    // The numbers must not all be equal, which a generator stuck on a single value would produce.
    EXPECT_NE(first, std::vector<int>(20, first.front()));
    // A bound of zero or below gives 0.
    for (int n : {-3, 0}) {
        THeadlessGame game({Folder.Path(), Home()});
        EXPECT_EQ(Random(n), 0);
    }
    // Random(1000) gives values from 0 to 999.
    for (int number : first) {
        EXPECT_GE(number, 0);
        EXPECT_LT(number, 1000);
    }
}

} // namespace
