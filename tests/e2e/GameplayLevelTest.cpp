// Levels played through the whole game: the loading screen puts the level art into the image
// store, the level command builds the stage, the ready window (and the stage's hint, where it
// has one) is answered with the mouse, and the knight crosses the level under scripted keys,
// the hills of the background sliding behind him. On horseback he jumps a gap; on foot he jumps
// one, hangs from a beam, works along it hand over hand to a cliff and climbs onto it.
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "flow/VNCommands.h"
#include "game/VNCamera.h"
#include "game/VNGameplay.h"
#include "game/VNMyPlayer.h"
#include "platform/SpriteEngine.h"
#include "platform/SpriteEx.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace
{

const std::string kMeadow = "[Sky]\nImageName=meadow.sky\n[Background]\nImageName=meadow_back.image\n";

// Two stretches of meadow with a gap of 120 pixels between them.
const std::string kRidingLevel =
    kMeadow + "[Box]\nCount=5\n"
              "[Box0]\nName=start\nImageName=nil.level\nSpriteType=4\nStaticX=150\nStaticY=380\n"
              "[Box1]\nName=near\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=200\n"
              "StaticY=550\nCollideType=0\nBodyWidth=400\nBodyHeight=100\n"
              "[Box2]\nName=far\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=720\n"
              "StaticY=550\nCollideType=0\nBodyWidth=400\nBodyHeight=100\n"
              "[Box3]\nName=farther\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=1120\n"
              "StaticY=550\nCollideType=0\nBodyWidth=400\nBodyHeight=100\n"
              "[Box4]\nName=exit\nImageName=nil.level\nSpriteType=8\nStaticX=3000\nStaticY=400\n"
              "CollideType=20\n";

// An ordinary stage the knight rides on, without a hint window before it.
constexpr int kRidingStage = 8;
constexpr float kRidingGapLeft = 400;
constexpr float kRidingGapRight = 520;

// On foot: a gap of 70 pixels in the meadow (top 500), then a beam to hang from, its bottom 180
// pixels over the grass, whose right end meets the side of a cliff 160 pixels high.
constexpr float kGapLeft = 400;
constexpr float kGapRight = 470;
constexpr float kBeamLeft = 680;
constexpr float kBeamRight = 800;
constexpr int kCliffTop = 340;
constexpr float kCliffRight = 900;
const std::string kFootLevel =
    kMeadow + "[Box]\nCount=8\n"
              "[Box0]\nName=start\nImageName=nil.level\nSpriteType=4\nStaticX=150\nStaticY=420\n"
              "[Box1]\nName=near\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=200\n"
              "StaticY=550\nCollideType=0\nBodyWidth=400\nBodyHeight=100\nZ=4\n"
              "[Box2]\nName=far\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=670\n"
              "StaticY=550\nCollideType=0\nBodyWidth=400\nBodyHeight=100\nZ=4\n"
              "[Box3]\nName=farther\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=1070\n"
              "StaticY=550\nCollideType=0\nBodyWidth=400\nBodyHeight=100\nZ=4\n"
              "[Box4]\nName=beam\nImageName=meadow_ledge.level\nSpriteType=2\nStaticX=740\n"
              "StaticY=308\nCollideType=1\nBodyWidth=120\nBodyHeight=24\nZ=5\n"
              "[Box5]\nName=cliff\nImageName=meadow_block.level\nSpriteType=2\nStaticX=850\n"
              "StaticY=390\nCollideType=0\nBodyWidth=100\nBodyHeight=100\nZ=5\n"
              "[Box6]\nName=cliff foot\nImageName=meadow_block.level\nSpriteType=0\nStaticX=850\n"
              "StaticY=490\nZ=3\n"
              "[Box7]\nName=exit\nImageName=nil.level\nSpriteType=8\nStaticX=3000\nStaticY=400\n"
              "CollideType=20\n";

// An ordinary stage walked on foot, with its hint window before it.
constexpr int kFootStage = 5;
constexpr const char* kFootStageHintButton = "GuiHint3_GuiHint3Button";

// Standing, or idling there by himself (the long stand, looking up).
bool StandingStill(const TVNMyPlayer& hero)
{
    const int32_t state = hero.State;
    return hero.Grounded() && (state == kPlayerStand || state == kPlayerLongStand || state == kPlayerLookUp ||
                               state == kPlayerLookUpEnd);
}

class GameplayLevelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // With the catalogues, so the screenshots read as the player sees them.
        LinkBuiltGameData(Folder.Path());
    }

    // Runs until `done` or `limit` ticks have passed.
    template <typename TDone> bool RunUntil(TDone done, int limit)
    {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Game->Run(1);
        }
        return done();
    }

    TVNMyPlayer* Hero() const
    {
        return dynamic_cast<TVNMyPlayer*>(Game->Game().SpriteEngine->FindSprite("GameplayPlayer"));
    }

    // Clicks the button once its window has popped in: a control takes no click before.
    void ClickButton(const std::string& name)
    {
        const auto shown = [&] {
            const auto* button = dynamic_cast<const TSpriteEx*>(Game->Game().SpriteEngine->FindSprite(name));
            return button != nullptr && button->Alpha == 255;
        };
        ASSERT_TRUE(RunUntil(shown, 200)) << name << " does not show";
        const TSprite& button = *Game->Game().SpriteEngine->FindSprite(name);
        Game->Click(Game->Tick() + 1, static_cast<int>(button.X), static_cast<int>(button.Y));
        Game->Run(3);
    }

    // Stage `stage` is `level`; the level art is loaded, a profile stands on the stage, the level
    // has faded in and the player has clicked through the ready window and the stage's hint
    // (`hintButton`, when it has one) to the landed hero.
    void EnterLevel(const std::string& level, int stage, const char* hintButton = nullptr)
    {
        THKStreams file;
        file.AddText("map.ini", level);
        file.SaveToFile(Folder.File("data/maps/level0-" + std::to_string(stage) + ".vnc"));
        Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home")});
        TVNEngine& engine = Game->Game();
        ASSERT_TRUE(engine.Profiles->CreateProfile("Tester"));
        engine.Profiles->Current()->Progress = stage;
        // The keyboard steers only where the profile allows it.
        engine.Profiles->Current()->UnKey = true;
        engine.IssueCommand(cmdLoading);
        ASSERT_TRUE(RunUntil([&] { return engine.Command == cmdAfterLoading; }, 400));
        engine.IssueCommand(cmdLevel);
        ASSERT_TRUE(RunUntil(
            [&] {
                auto* scene = dynamic_cast<TVNGameplay*>(engine.SpriteEngine->FindSprite("GamePlay"));
                return scene != nullptr && scene->TransitionDone && engine.CommandDone;
            },
            200));
        ClickButton("GuiGameplayReady_GameplayReadyButton");
        if (hintButton != nullptr) {
            EXPECT_TRUE(engine.Paused) << "the hint holds the stage back";
            ClickButton(hintButton);
        }
        ASSERT_FALSE(engine.Paused);
        ASSERT_NE(Hero(), nullptr);
        ASSERT_TRUE(RunUntil([&] { return Hero()->Grounded(); }, 200));
    }

    // A key event ("keydown Right", "keyup Space") at the next tick.
    void Key(const std::string& event) { Game->Script(std::to_string(Game->Tick() + 1) + " " + event); }

    // The background stands off by its share of the camera's way through the level. The scene
    // moves before the hero moves the camera, so the hills may lag the camera by one step.
    void ExpectParallax() const
    {
        const TVNEngine& engine = Game->Game();
        const auto* background = engine.SpriteEngine->FindSprite("GameplayBackground");
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->ImageName(), "meadow_back.image");
        const TVNCamera& camera = *engine.Camera;
        const auto share =
            static_cast<float>(background->PatternWidth() - 800) / static_cast<float>(camera.LevelWidth);
        EXPECT_NEAR(background->X, -share * camera.X, share * camera.FollowSpeed);
    }

    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;
};

TEST_F(GameplayLevelTest, TheKnightRidesJumpsTheGapAndLandsOnTheFarSide)
{
    EnterLevel(kRidingLevel, kRidingStage);
    TVNMyPlayer* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->OnFoot());
    const float startX = hero->LevelX;
    const float groundY = hero->LevelY;
    const int now = Game->Tick();
    // Ride right and jump just before the edge.
    const int ticksToEdge =
        static_cast<int>((kRidingGapLeft - 40 - startX) / std::max(hero->WalkSpeed, 0.1f));
    Game->Script(std::to_string(now + 1) + " keydown Right\n" + std::to_string(now + 1 + ticksToEdge) +
                 " keydown Space\n" + std::to_string(now + 40 + ticksToEdge) + " keyup Space\n" +
                 std::to_string(now + 140 + ticksToEdge) + " keyup Right");
    ASSERT_TRUE(RunUntil([&] { return hero->LevelX > startX + 20; }, 200)) << "he does not ride";
    ASSERT_TRUE(RunUntil([&] { return hero->LevelY < groundY - 40; }, ticksToEdge + 80))
        << "he does not jump";
    Game->SaveScreenshot("gameplay_mid_jump.png");
    ExpectParallax();

    Game->Run(160 + ticksToEdge - (Game->Tick() - now));
    EXPECT_GT(hero->LevelX, kRidingGapRight + 20) << "he did not cross the gap";
    EXPECT_TRUE(hero->Grounded());
    EXPECT_NEAR(hero->LevelY, groundY, 2) << "he did not land on the far side";
    EXPECT_FALSE(IsFinalState(hero->State));
    Game->SaveScreenshot("gameplay_far_side.png");
}

TEST_F(GameplayLevelTest, OnFootHeJumpsTheGapHangsFromTheBeamAndClimbsOntoTheCliff)
{
    EnterLevel(kFootLevel, kFootStage, kFootStageHintButton);
    TVNMyPlayer* hero = Hero();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->OnFoot());
    const float groundY = hero->LevelY;

    // Walk to the edge and jump the gap, still walking.
    Key("keydown Right");
    ASSERT_TRUE(RunUntil([&] { return hero->LevelX >= kGapLeft - 30; }, 300)) << "he does not walk";
    EXPECT_EQ(hero->State, kPlayerWalkRight);
    Key("keydown Space");
    ASSERT_TRUE(RunUntil([&] { return hero->LevelY < groundY - 60; }, 60)) << "he does not jump";
    EXPECT_EQ(hero->State, kPlayerJump);
    Game->SaveScreenshot("gameplay_on_foot_mid_jump.png");
    // Letting go of the key would cut the jump short.
    ASSERT_TRUE(RunUntil([&] { return hero->Grounded(); }, 120));
    Key("keyup Space");
    EXPECT_GT(hero->LevelX, kGapRight) << "he fell short of the far side";
    EXPECT_NEAR(hero->LevelY, groundY, 0.01f);

    // Under the beam he stops and jumps up to it.
    ASSERT_TRUE(RunUntil([&] { return hero->LevelX >= kBeamLeft + 40; }, 300));
    Key("keyup Right");
    ASSERT_TRUE(RunUntil([&] { return StandingStill(*hero); }, 60));
    Key("keydown Space");
    ASSERT_TRUE(RunUntil([&] { return hero->State == kPlayerHang; }, 120)) << "he does not catch the beam";
    Key("keyup Space");
    EXPECT_EQ(hero->VerticalMode, kVerticalHanging);
    EXPECT_EQ(hero->Ground.Bottom, 320);
    EXPECT_FLOAT_EQ(hero->LevelY, 320 + hero->PictureHeight() / 2.0f - 35);
    Game->Run(2);
    Game->SaveScreenshot("gameplay_on_foot_hanging.png");
    // The camera has come along: the hills have slid left behind him.
    EXPECT_GT(Game->Game().Camera->X, 100);
    ExpectParallax();
    EXPECT_LT(Game->Game().SpriteEngine->FindSprite("GameplayBackground")->X, -5);

    // Hand over hand to the cliff, where he pulls himself up.
    Key("keydown Right");
    ASSERT_TRUE(RunUntil([&] { return hero->State == kPlayerHangWalkRight; }, 5));
    ASSERT_TRUE(RunUntil([&] { return hero->State == kPlayerClimb; }, 200)) << "he does not climb";
    EXPECT_EQ(hero->Ground.Top, kCliffTop);
    Key("keyup Right");
    ASSERT_TRUE(RunUntil([&] { return StandingStill(*hero); }, 120)) << "he does not finish the climb";
    Game->Run(30);
    EXPECT_TRUE(StandingStill(*hero)) << "state " << int{hero->State};
    EXPECT_FLOAT_EQ(hero->LevelY, kCliffTop - hero->PictureHeight() / 2.0f + 10) << "he is not on top";
    EXPECT_GT(hero->LevelX, kBeamRight);
    EXPECT_LT(hero->LevelX, kCliffRight);
    EXPECT_EQ(hero->Energy, 100);
    Game->SaveScreenshot("gameplay_on_foot_on_the_cliff.png");
}

} // namespace
