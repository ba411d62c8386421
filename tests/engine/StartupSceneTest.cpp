// The scenes before the main menu, in the running game: the splashes, the logo and the loading
// screen with its progress bar.
#include "engine/VNEngine.h"
#include "engine/VNLoading.h"
#include "engine/VNLogo.h"
#include "engine/VNSplash.h"
#include "flow/VNCommands.h"
#include "platform/ImageStore.h"
#include "platform/Screenshot.h"
#include "platform/SpriteEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr uint32_t kSplashRed = 0xFFE02020;
constexpr uint32_t kGreen = 0xFF20C040;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// The first top-level sprite of class T, or nullptr.
template <typename T> T* FindScene()
{
    for (int i = 0; i < Engine->SpriteEngine->Count(); ++i) {
        if (auto* scene = dynamic_cast<T*>(Engine->SpriteEngine->Items(i))) {
            return scene;
        }
    }
    return nullptr;
}

// The tick in which `command` was first issued, from the trace; 0 when it never was.
int TickOfCommand(const THeadlessGame& game, int command)
{
    const std::string marker = "\"command\":" + std::to_string(command) + "}";
    for (const std::string& line : game.TraceOf("command")) {
        if (line.find(marker) != std::string::npos) {
            return std::atoi(line.c_str() + line.find("\"tick\":") + 7);
        }
    }
    return 0;
}

void SaveForPeople(const TPixels& frame, const std::string& name)
{
    const std::string folder = std::string(LH_BUILD_DIR) + "/test-screenshots";
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(SavePng(frame, folder + "/" + name, error)) << error;
}

class StartupSceneTest : public testing::Test
{
protected:
    StartupSceneTest() : Data(Folder.Path()) {}

    void Start()
    {
        Data.Write();
        Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home")});
        ASSERT_TRUE(Game->Started());
    }

    void Splashes(int count, int fadeSpeed)
    {
        Data.SetConfig("SPLASHES", "Count", std::to_string(count));
        Data.SetConfig("SPLASHES", "FadeSpeed", std::to_string(fadeSpeed));
    }

    void Splash(int index, const std::string& picture, int time, bool center = false, int left = 0,
                int top = 0)
    {
        const std::string n = std::to_string(index);
        Data.SetConfig("SPLASHES", "FileName" + n, picture);
        Data.SetConfig("SPLASHES", "Time" + n, std::to_string(time));
        Data.SetConfig("SPLASHES", "Center" + n, center ? "1" : "0");
        Data.SetConfig("SPLASHES", "Left" + n, std::to_string(left));
        Data.SetConfig("SPLASHES", "Top" + n, std::to_string(top));
    }

    // Runs ticks until the splash has drawn its first frame (it is created on tick 1 and
    // shows itself on tick 2) and gives it.
    TVNSplash& FirstSplashFrame()
    {
        Game->Run(3);
        TVNSplash* splash = FindScene<TVNSplash>();
        EXPECT_NE(splash, nullptr);
        return *splash;
    }

    TTempDir Folder;
    TTestData Data;
    std::unique_ptr<THeadlessGame> Game;
};

// FadeSpeed 5 and Time0 200: opaque after 51 drawn frames, fading out from the splash's tick
// 200, gone 51 frames later; then the logo.
TEST_F(StartupSceneTest, ASplashFadesInHoldsAndFadesOutByItsSettings)
{
    Data.AddSolidPicture("first.splash", 200, 100, kSplashRed);
    Splashes(1, 5);
    Splash(0, "first.splash", 200, false, 30, 40);
    Start();
    EXPECT_EQ(Game->Commands(), std::vector<int>{cmdSplash});

    TVNSplash& splash = FirstSplashFrame();
    EXPECT_TRUE(splash.Visible);
    EXPECT_EQ(splash.ImageName(), "first.splash");
    EXPECT_EQ(splash.X, 30);
    EXPECT_EQ(splash.Y, 40);
    EXPECT_EQ(splash.Alpha, 5);
    for (int frame = 2; frame <= 51; ++frame) {
        Game->Run(1);
        EXPECT_EQ(splash.Alpha, std::min(5 * frame, 255)) << "frame " << frame;
    }
    EXPECT_EQ(splash.Phase, kSplashShown);

    // Its tick count started on the tick it showed itself; the fade-out starts in the move
    // that finds it at 200.
    while (splash.Ticks <= 200) {
        EXPECT_EQ(splash.Phase, kSplashShown);
        Game->Run(1);
    }
    EXPECT_EQ(splash.Phase, kSplashFadingOut);
    for (int frame = 1; frame <= 50; ++frame) {
        Game->Run(1);
        EXPECT_EQ(splash.Alpha, 255 - 5 * frame) << "frame " << frame;
    }
    EXPECT_EQ(Game->Commands(), std::vector<int>{cmdSplash});
    EXPECT_NE(Engine->Images->Find("first.splash"), nullptr);

    // The 51st frame finishes the fade; the move of the same tick releases the splash, with
    // its picture, and shows the logo.
    Game->Run(1);
    EXPECT_EQ(FindScene<TVNSplash>(), nullptr);
    EXPECT_EQ(Engine->Images->Find("first.splash"), nullptr);
    EXPECT_EQ(Game->Commands(), (std::vector<int>{cmdSplash, cmdLogo}));
}

TEST_F(StartupSceneTest, ACentredSplashIgnoresItsLeftAndTop)
{
    Data.AddSolidPicture("first.splash", 200, 100, kSplashRed);
    Splashes(1, 5);
    Splash(0, "first.splash", 100, true, 30, 40);
    Start();
    TVNSplash& splash = FirstSplashFrame();
    EXPECT_EQ(splash.X, 300);
    EXPECT_EQ(splash.Y, 250);
}

// A time shorter than the fade-in turns the fade round at once: the alpha jumps to 255 - a.
TEST_F(StartupSceneTest, AShortTimeFadesOutBeforeTheSplashIsOpaque)
{
    Data.AddSolidPicture("first.splash", 200, 100, kSplashRed);
    Splashes(1, 5);
    Splash(0, "first.splash", 10);
    Start();
    TVNSplash& splash = FirstSplashFrame();
    while (splash.Ticks <= 10) {
        Game->Run(1);
    }
    EXPECT_EQ(splash.Phase, kSplashFadingOut);
    Game->Run(1);
    EXPECT_EQ(splash.Alpha, 250);
}

TEST_F(StartupSceneTest, SplashesFollowEachOtherAndAMissingPictureKeepsThePreviousOne)
{
    Data.AddSolidPicture("first.splash", 200, 100, kSplashRed);
    Data.AddSolidPicture("third.splash", 100, 100, kGreen);
    Splashes(3, 51);
    Splash(0, "first.splash", 20, false, 10, 10);
    Splash(1, "missing.splash", 20, false, 50, 50);
    Splash(2, "third.splash", 20, false, 90, 90);
    Start();
    TVNSplash& splash = FirstSplashFrame();
    std::vector<std::pair<int, std::string>> shown{{splash.Index, splash.ImageName()}};
    for (int tick = 0; tick < 200 && TickOfCommand(*Game, cmdLogo) == 0; ++tick) {
        Game->Run(1);
        if (TickOfCommand(*Game, cmdLogo) == 0 && splash.Index != shown.back().first) {
            shown.emplace_back(splash.Index, splash.ImageName());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::string>>{
                         {0, "first.splash"}, {1, "first.splash"}, {2, "third.splash"}}));
    EXPECT_GT(TickOfCommand(*Game, cmdLogo), 0);
    // Each splash: 5 frames in, held to tick 20, 5 frames out, after the first frame of tick 3.
    EXPECT_LT(TickOfCommand(*Game, cmdLogo), 3 + 3 * 27);
}

// Mend: a first splash whose picture is missing still runs its time, so the game goes on.
TEST_F(StartupSceneTest, ASplashWithoutAnyPictureStillEnds)
{
    Splashes(1, 51);
    Splash(0, "missing.splash", 20);
    Start();
    Game->Run(40);
    EXPECT_EQ(Game->Commands(), (std::vector<int>{cmdSplash, cmdLogo}));
}

// Mend: a fade speed of 0 would never finish a fade; it counts as 1.
TEST_F(StartupSceneTest, AFadeSpeedOfZeroCountsAsOne)
{
    Data.AddSolidPicture("first.splash", 20, 20, kSplashRed);
    Splashes(1, 0);
    Splash(0, "first.splash", 300);
    Start();
    TVNSplash& splash = FirstSplashFrame();
    EXPECT_EQ(splash.SplashFadeSpeed, 1);
    Game->Run(254);
    EXPECT_EQ(splash.Alpha, 255);
    EXPECT_EQ(splash.Phase, kSplashShown);
}

TEST_F(StartupSceneTest, WithoutSplashesTheGameStartsWithTheLogo)
{
    Start();
    EXPECT_EQ(Game->Commands(), std::vector<int>{cmdLogo});
}

// The logo: 200 ticks from its creation, then a fade-out at the engine's speed and command 70.
TEST_F(StartupSceneTest, TheLogoHoldsFor200TicksThenHandsOverToTheLoadingScreen)
{
    Data.AddSolidPicture(TVNLogo::kPicture, 420, 320, kSplashRed);
    Start();
    Game->Run(1);
    TVNLogo* logo = FindScene<TVNLogo>();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->DrawType, kDrawTypeRotated);
    EXPECT_EQ(logo->X, 400);
    EXPECT_EQ(logo->Y, 300);
    EXPECT_TRUE(Engine->SceneChanging);

    // Faded in at speed 2 (50 ticks, then 3 more until the fade says done), input unlocked.
    Game->Run(53);
    EXPECT_EQ(logo->Alpha, 255);
    EXPECT_FALSE(Engine->SceneChanging);

    // Counted from its first move on tick 2, the 201st count on tick 202 starts the fade-out.
    Game->Run(147);
    EXPECT_EQ(logo->LogoTicks, 200);
    EXPECT_EQ(logo->Counting, 1);
    Game->Run(1);
    EXPECT_EQ(logo->Counting, 0);
    EXPECT_EQ(logo->TransitionMode, kTransitionFadeOut);
    EXPECT_EQ(logo->NextCommand, cmdLoading);

    // The fade-out's 53 ticks, then released and command 70 on the next tick.
    Game->Run(54);
    EXPECT_EQ(TickOfCommand(*Game, cmdLoading), 202 + 53 + 1);
    EXPECT_EQ(FindScene<TVNLogo>(), nullptr);
    EXPECT_EQ(Engine->Images->Find(TVNLogo::kPicture), nullptr);
}

// The loading screen's archive: a picture of each set it loads, two it leaves, and a record
// that is no picture.
class LoadingSceneTest : public StartupSceneTest
{
protected:
    void SetUp() override
    {
        Data.AddSolidPicture("screen_loading.engine", 800, 600, 0xFF303060);
        for (const char* name : kLoaded) {
            Data.AddSolidPicture(name, 8, 8, kGreen);
        }
        Data.AddSolidPicture("logo.image", 8, 8, kSplashRed);
        Data.AddSolidPicture("later.splash", 8, 8, kSplashRed);
        Data.AddRecord("notes.txt", {'h', 'i'});
        ASSERT_TRUE(Data.AddGameFonts());
        Start();
        // Straight to the loading screen, as after a restart.
        Engine->IssueCommand(cmdLoading);
    }

    static constexpr const char* kLoaded[] = {"hero.player",    "gauge.hud",    "clouds.sky", "board.menu",
                                              "path1.progress", "coin1.trophy", "rock.level"};
};

TEST_F(LoadingSceneTest, LoadsEveryPictureTheScenesNeedAndHandsOverTo71)
{
    Game->Run(1);
    TVNLoading* loading = FindScene<TVNLoading>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->Name, "GameLoading");
    EXPECT_EQ(loading->ImageName(), "screen_loading.engine");
    EXPECT_EQ(loading->BarWidth, 698);
    for (const char* name : kLoaded) {
        EXPECT_EQ(Engine->Images->Find(name), nullptr) << name;
    }

    std::vector<std::pair<int, int>> progress;
    loading->OnProgress = [&progress, loading](int done, int total) {
        progress.emplace_back(done, loading->BarFill);
        EXPECT_TRUE(loading->BarVisible);
        EXPECT_EQ(total, Engine->ImagesArchive->RecordCount());
    };
    Game->Run(60);
    for (const char* name : kLoaded) {
        EXPECT_NE(Engine->Images->Find(name), nullptr) << name;
    }
    EXPECT_EQ(Engine->Images->Find("logo.image"), nullptr);
    EXPECT_EQ(Engine->Images->Find("later.splash"), nullptr);

    // A frame after each record, the bar a step of ceil(698 / records) longer each time.
    const int total = Engine->ImagesArchive->RecordCount();
    ASSERT_EQ(static_cast<int>(progress.size()), total);
    const int step = (698 + total - 1) / total;
    for (const auto& [done, fill] : progress) {
        EXPECT_EQ(fill, std::min(done * step, 698)) << "record " << done;
    }
    EXPECT_EQ(progress.back().second, 698);
    EXPECT_FALSE(loading->BarVisible);

    Game->Run(60);
    EXPECT_EQ(FindScene<TVNLoading>(), nullptr);
    EXPECT_EQ(Game->Commands().back(), cmdAfterLoading);
    EXPECT_FALSE(Engine->SceneChanging);
}

// The frame rendered half-way through the load shows the bar half grown: white at y 572 from
// x 51, as far as the records so far have taken it, and the plank beyond.
TEST_F(LoadingSceneTest, TheBarIsSeenGrowingWhileThePicturesLoad)
{
    Game->Run(1);
    TVNLoading* loading = FindScene<TVNLoading>();
    ASSERT_NE(loading, nullptr);
    TPixels halfWay;
    int fill = 0;
    loading->OnProgress = [&](int done, int total) {
        if (done == total / 2) {
            halfWay = Game->Screenshot();
            fill = loading->BarFill;
        }
    };
    Game->SetDrawing(THeadlessGame::TDrawing::EveryTick);
    Game->Run(60);
    ASSERT_GT(fill, 0);
    ASSERT_LT(fill, 698);
    SaveForPeople(halfWay, "loading-half-way.png");
    for (int y = 572; y < 576; ++y) {
        EXPECT_EQ(halfWay.At(51, y), kWhite) << "y " << y;
        EXPECT_EQ(halfWay.At(51 + fill - 1, y), kWhite) << "y " << y;
        EXPECT_NE(halfWay.At(51 + fill + 1, y), kWhite) << "y " << y;
    }
    EXPECT_NE(halfWay.At(51, 571), kWhite);
    EXPECT_NE(halfWay.At(51, 576), kWhite);
}

// A damaged picture is reported and skipped; the pictures around it still load, and one the
// store holds already keeps its place.
TEST_F(LoadingSceneTest, ADamagedPictureIsReportedAndTheRestStillLoad)
{
    Data.AddBrokenPicture("cracked.level");
    Data.AddSolidPicture("after.level", 8, 8, kGreen);
    Game.reset();
    Start();
    const TImage* kept = Engine->Images->Add(std::make_unique<TImage>("Rock.level", 4, 4, 4, 4));
    Engine->IssueCommand(cmdLoading);
    Game->Run(61);

    for (const char* name : kLoaded) {
        EXPECT_NE(Engine->Images->Find(name), nullptr) << name;
    }
    EXPECT_NE(Engine->Images->Find("after.level"), nullptr);
    EXPECT_EQ(Engine->Images->Find("cracked.level"), nullptr);
    EXPECT_EQ(Engine->Images->Find("rock.level"), kept) << "the store keeps the first of a name";
    std::vector<std::string> pictureErrors;
    for (const std::string& error : Game->TraceOf("error")) {
        if (error.find("the picture cannot be loaded") != std::string::npos) {
            pictureErrors.push_back(error);
        }
    }
    ASSERT_EQ(pictureErrors.size(), 1u);
    EXPECT_NE(pictureErrors[0].find("cracked.level: the picture"), std::string::npos) << pictureErrors[0];
}

} // namespace
