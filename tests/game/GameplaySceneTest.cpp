/*
 * Tests the level scene TVNGameplay on a bare engine. Each test writes a level container into the
 * test's own data folder, creates the scene with Start, advances it with Run, then checks sprites
 * found by name, the physics world, the current profile and the requests the recording services
 * noted. SetUp registers every picture the levels, hero, horse and items name, makes a profile at
 * stage 8 and writes both hero animation sets, so a test normally needs only WriteLevel before
 * Start. Tests that leave the level file out check what the scene does when loading fails. The
 * falling-items group moves to stage 14, turns the variant on after Start, and checks how its 41
 * items are made, started and chosen.
 */
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "game/VNBox.h"
#include "game/VNCamera.h"
#include "game/VNCameraSprite.h"
#include "game/VNFallingItems.h"
#include "game/VNGameplay.h"
#include "game/VNGameplayNotice.h"
#include "game/VNMyPlayer.h"
#include "physics/HGEWorld.h"
#include "platform/ImageStore.h"
#include "platform/Keyboard.h"
#include "platform/SpriteEngine.h"
#include "tests/engine/CommandTestServices.h"
#include "tests/support/BareEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A small level: ground, a crate jointed to a post, the start marker, the exit and a background
// wider and taller than the screen.
const std::string kLevel =
    "[Sky]\nImageName=dawn.sky\n[Background]\nImageName=hills.level\n"
    "[Camera]\nX=40\nY=20\n[Box]\nCount=5\n"
    "[Box0]\nName=ground\nImageName=crate.level\nSpriteType=2\nStaticX=400\nStaticY=500\n"
    "CollideType=0\nBodyWidth=800\nBodyHeight=40\n"
    "[Box1]\nName=start\nImageName=crate.level\nSpriteType=4\nStaticX=100\nStaticY=400\n"
    "[Box2]\nName=exit\nImageName=crate.level\nSpriteType=8\nStaticX=2000\nStaticY=440\n"
    "CollideType=20\n"
    "[Box3]\nName=post\nImageName=crate.level\nSpriteType=6\nStaticX=600\nStaticY=300\n"
    "BodyWidth=20\nBodyHeight=20\n"
    "[Box4]\nName=crate\nImageName=crate.level\nSpriteType=6\nStaticX=640\nStaticY=300\n"
    "Mass=2\nBodyWidth=40\nBodyHeight=40\n"
    "[Joints]\nCount=1\n[Joint0]\nBox1Name=post\nBox2Name=crate\n";

// Builds player.ini text with stand, fall, walk and jump sections, each showing the given picture
// as one frame at speed one, so a test can tell which set the hero got from the stand animation's
// picture alone.
std::string PlayerSet(const std::string& prefix)
{
    std::string text;
    for (const char* section : {"Player_Stand", "Player_Fall", "Player_Walk", "Player_Jump"})
        text += std::string("[") + section + "]\nImageName=" + prefix + "\nFrames=1\nSpeed=1\n";
    return text;
}

// The level scene on a bare engine: scene graph, camera, physics world, profiles, keyboard, and
// command services that write down what the scene asks of them. Levels and the hero's two
// animation sets are written as container files into the test's own data folder.
class GameplaySceneTest : public testing::Test
{
protected:
    // The background's 1200 by 700 size is what the scrolling test's 400 and 100 of overhang come
    // from, and the crate's 40 by 40 matches the crate box's body.
    void SetUp() override
    {
        for (const char* name : {"nil.engine", "nil.level", "dawn.sky", "horse.player", "ride.player",
                                 "foot.player", "moneta.level", "marchew.level", "kamien.level",
                                 "stone.level", "moneta2.level", "dust.particle"})
            Bare.AddPicture(name, 20, 20);
        Bare.AddPicture("crate.level", 40, 40);
        Bare.AddPicture("hills.level", 1200, 700);
        // The later Profile() calls dereference the current profile without a check, so they rely
        // on this creation succeeding.
        EXPECT_TRUE(Bare.AddProfiles(Folder.File("profiles.sav")).CreateProfile("Ada"));
        // Progress 8 makes the scene open level0-8, the file most tests write.
        Profile().Progress = 8;
        auto services = std::make_unique<TRecordingServices>(*Engine->Profiles);
        // The raw pointer is taken before the unique_ptr is moved into the flow, because
        // afterwards the local holds null; it stays valid as long as Engine->Flow owns the
        // services.
        Services = services.get();
        Engine->Flow = std::make_unique<TRecordedFlow>(std::move(services));
        // WriteLevel saves into this folder, so it is created once here.
        std::filesystem::create_directories(Folder.File("data/maps"));
        WriteContainer("data/player.plm", "player.ini", PlayerSet("ride.player"));
        WriteContainer("data/player2.plm", "player.ini", PlayerSet("foot.player"));
    }

    TProfile& Profile() const { return *Engine->Profiles->Current(); }

    // Saves one named text stream as a container file, at a path relative to the test folder.
    void WriteContainer(const std::string& file, const std::string& stream, const std::string& text) const
    {
        THKStreams writer;
        writer.AddText(stream, text);
        writer.SaveToFile(Folder.File(file));
    }

    void WriteLevel(int progress, const std::string& text) const
    {
        // Progress 8 gives data/maps/level0-8.vnc, holding its text in the stream map.ini.
        WriteContainer("data/maps/level0-" + std::to_string(progress) + ".vnc", "map.ini", text);
    }

    // The scene as the level command makes it: created, then faded in.
    TVNGameplay* Start()
    {
        // The constructor already loads the level: tests read LoadError and find the hero and
        // boxes right after Start, before any tick.
        auto* scene = new TVNGameplay(Engine->SpriteEngine.get());
        // Next command 0 means the fade-in leads nowhere; fade-outs later set the command the
        // engine ends on.
        scene->StartTransition(kTransitionFadeIn, 0);
        return scene;
    }

    void Run(int ticks) { Bare.Tick(ticks); }

    // A missing name or a sprite of another type both give null, so the ASSERT_NE checks also
    // catch a wrong type.
    template <typename T = TSprite> T* Find(const std::string& name) const
    {
        return dynamic_cast<T*>(Engine->SpriteEngine->FindSprite(name));
    }

    int CountBoxes() const
    {
        int boxes = 0;
        for (int i = 0; i < Engine->SpriteEngine->Count(); ++i) {
            auto* box = dynamic_cast<TBox*>(Engine->SpriteEngine->Items(i));
            // Boxes marked dead but not yet removed from the sprite engine do not count, so the
            // count only reflects boxes still in play.
            boxes += box != nullptr && !box->Deaded() ? 1 : 0;
        }
        return boxes;
    }

    TTempDir Folder;
    // Bare is declared after Folder, so it is constructed with the path of a temporary folder that
    // already exists.
    TBareEngine Bare{Folder.Path()};
    TRecordingServices* Services = nullptr;
};

TEST_F(GameplaySceneTest, BuildsTheHeroHorseSkyAndBackgroundAroundTheLevel)
{
    WriteLevel(8, kLevel);
    TVNGameplay* scene = Start();
    EXPECT_TRUE(scene->LoadError().empty());
    EXPECT_EQ(scene->Name, "GamePlay");
    EXPECT_EQ(scene->ImageName(), "dawn.sky");
    EXPECT_EQ(scene->DrawType, kDrawTypeRotated);
    EXPECT_FLOAT_EQ(scene->X, 400);
    EXPECT_FLOAT_EQ(scene->Y, 300);
    EXPECT_EQ(scene->Z(), 0);
    EXPECT_FLOAT_EQ(scene->ScaleX, 10.5f);
    EXPECT_EQ(Engine->Camera->FollowMode, 1);
    EXPECT_EQ(Engine->Camera->Clamp, 1);

    auto* hero = Find<TVNMyPlayer>("GameplayPlayer");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->State, kPlayerFall);
    EXPECT_EQ(hero->VerticalMode, kVerticalFalling);
    EXPECT_EQ(hero->Energy, 100);
    EXPECT_FLOAT_EQ(hero->LevelX, 100);
    EXPECT_FLOAT_EQ(hero->LevelY, 400);
    EXPECT_EQ(hero->BoxNames, &scene->BoxNames());
    // Stage 8: he rides from the start.
    EXPECT_FALSE(Profile().OnFoot);
    EXPECT_EQ(hero->Animations().Sets[kAnimStand].ImageName, "ride.player");

    auto* horse = Find<TVNCameraSprite>("GameplayHorse");
    ASSERT_NE(horse, nullptr);
    EXPECT_FALSE(horse->Visible);
    EXPECT_EQ(horse->Z(), 11);
    EXPECT_EQ(horse->ImageName(), "horse.player");
    auto* background = Find<TSpriteEx>("GameplayBackground");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->ImageName(), "hills.level");
    EXPECT_EQ(background->Z(), 1);

    // The two null results at 5 and -1 show that BoxName returns null outside 0 to BoxCount()-1
    // instead of reading past the list.
    EXPECT_EQ(scene->BoxCount(), 5);
    ASSERT_NE(scene->BoxName(4), nullptr);
    EXPECT_EQ(*scene->BoxName(4), "crate");
    EXPECT_EQ(scene->BoxName(5), nullptr);
    EXPECT_EQ(scene->BoxName(-1), nullptr);
    EXPECT_EQ(scene->ExitPoint.X, 2000);
    EXPECT_EQ(scene->ExitPoint.Y, 440);
    EXPECT_EQ(scene->LevelLength, 1900); // hypot(1900, 40) = 1900.42
    // The crate is the file's last box and the engine's last sprite, so every other sprite was
    // made before it.
    EXPECT_EQ(scene->FindBoxIndex("crate"), Engine->SpriteEngine->Count() - 1);
    EXPECT_EQ(Engine->World->GetJoints().GetCount(), 1);
}

// Nothing waits at the sprite engine's default place for the first tick: the exit standing there
// would end the level before it began.
TEST_F(GameplaySceneTest, EverythingStandsInViewBeforeTheFirstTick)
{
    WriteLevel(8, kLevel);
    Start();
    const auto* hero = Find<TVNMyPlayer>("GameplayPlayer");
    // Screen place is level place less the [Camera] offset: hero 100-40=60 and 400-20=380, exit
    // 2000-40=1960 and 440-20=420.
    EXPECT_FLOAT_EQ(hero->X, 60);
    EXPECT_FLOAT_EQ(hero->Y, 380);
    const auto* exit = Find<TBox>("exit");
    EXPECT_FLOAT_EQ(exit->X, 1960);
    EXPECT_FLOAT_EQ(exit->Y, 420);
    Run(1);
    // Had the exit still stood at the default place, this first tick would have ended the level
    // instead of leaving the hero falling.
    EXPECT_EQ(hero->State, kPlayerFall);
}

// The hero's mount by stage: before stage 6 he walks, and on stage 5 his horse waits beside him.
struct TMountCase {
    int Progress;
    // What the scene must leave in the profile's OnFoot after loading.
    bool OnFoot;
    bool HorseVisible;
    // Picture that the hero's stand animation must show, which names the animation set he was
    // given.
    const char* StandPicture;
};

class GameplayMountTest : public GameplaySceneTest, public testing::WithParamInterface<TMountCase>
{
};

TEST_P(GameplayMountTest, TheStageDecidesWhetherTheHeroRides)
{
    const TMountCase& mount = GetParam();
    Profile().Progress = mount.Progress;
    // OnFoot is first set to the opposite of the expected value, so the check only passes if the
    // scene itself writes it.
    Profile().OnFoot = !mount.OnFoot;
    WriteLevel(mount.Progress, kLevel);
    Start();
    EXPECT_EQ(Profile().OnFoot, mount.OnFoot);
    EXPECT_EQ(Find<TVNMyPlayer>("GameplayPlayer")->Animations().Sets[kAnimStand].ImageName,
              mount.StandPicture);
    EXPECT_EQ(Find<TVNCameraSprite>("GameplayHorse")->Visible, mount.HorseVisible);
}

INSTANTIATE_TEST_SUITE_P(Stages, GameplayMountTest,
                         testing::Values(TMountCase{4, true, false, "foot.player"},
                                         TMountCase{5, true, true, "foot.player"},
                                         TMountCase{6, false, false, "ride.player"}),
                         [](const testing::TestParamInfo<TMountCase>& info) {
                             // Cases are named by stage, for example Stage5.
                             return "Stage" + std::to_string(info.param.Progress);
                         });

TEST_F(GameplaySceneTest, TheBackgroundFollowsTheCameraAcrossItsOverhangAlsoWhilePaused)
{
    WriteLevel(8, kLevel);
    Start();
    // The background is still expected to follow while the engine is paused.
    Engine->Paused = true;
    Run(60);
    auto* background = Find<TSpriteEx>("GameplayBackground");
    auto* scene = Find<TVNGameplay>("GamePlay");
    // The scene moves before the hero turns the camera, so it follows the camera of the tick before.
    const float cameraX = Engine->Camera->X;
    const float cameraY = Engine->Camera->Y;
    Run(1);
    // The background moves by its overhang in proportion to the camera: at camera 5600 and 4200
    // this gives -400*5600/6400=-350 and -100*4200/4800=-87.5.
    EXPECT_NEAR(background->X, -(400 * cameraX) / 6400, 1e-3);
    EXPECT_NEAR(background->Y, -(100 * cameraY) / 4800, 1e-3);
    // The background's alpha is two thirds of the scene's, rounded: a fully faded-in 255 gives
    // 170.
    EXPECT_EQ(background->Alpha, static_cast<int>(std::lround(scene->Alpha / 1.5)));
    Engine->Camera->X = 5600;
    Engine->Camera->Y = 4200;
    Run(1);
    EXPECT_NEAR(background->X, -350, 1e-3);
    EXPECT_NEAR(background->Y, -87.5, 1e-3);
    EXPECT_EQ(scene->Alpha, 255);
    EXPECT_EQ(background->Alpha, 170);
}

TEST_F(GameplaySceneTest, ALevelOf513BoxesGrowsTheNameListByWholeBlocks)
{
    // The boxes have no names, so the scene makes its own; 513 is one past 512 and the list ends
    // at 1024 entries.
    std::string text = "[Box]\nCount=513\n";
    for (int i = 0; i < 513; ++i)
        text += "[Box" + std::to_string(i) + "]\nImageName=crate.level\n";
    WriteLevel(8, text);
    TVNGameplay* scene = Start();
    EXPECT_EQ(scene->BoxCount(), 513);
    EXPECT_EQ(scene->BoxNames().Length(), 1024u);
    EXPECT_EQ(*scene->BoxName(512), "addbox512");
}

TEST_F(GameplaySceneTest, ReleaseLeavesNoBodyJointBoxOrPieceBehind)
{
    // Two boxes share a name: both must go.
    std::string text = kLevel;
    // "Count=5" is seven characters; raising it to 6 makes the loader read the added Box5, a
    // second box named crate.
    text.replace(text.find("Count=5"), 7, "Count=6");
    WriteLevel(8, text + "[Box5]\nName=crate\nImageName=crate.level\nSpriteType=6\nStaticX=700\nMass=1\n");
    TVNGameplay* scene = Start();
    scene->SetFallingItems(true);
    // The 41 falling items carry bodies of their own, which lifts the body count past 40.
    ASSERT_GT(Engine->World->GetBodies().GetCount(), 40);
    ASSERT_EQ(Engine->World->GetJoints().GetCount(), 1);
    ASSERT_EQ(CountBoxes(), 6 + TVNFallingItems::kCount);
    Engine->Paused = false;
    Run(20);
    // Fading out with cmdProgressMap must remove the scene and leave that command with the engine
    // once 100 ticks have passed.
    scene->StartTransition(kTransitionFadeOut, cmdProgressMap);
    Run(100);
    EXPECT_EQ(Find("GamePlay"), nullptr);
    EXPECT_EQ(Engine->Command, cmdProgressMap);
    EXPECT_EQ(CountBoxes(), 0);
    EXPECT_TRUE(Engine->World->GetBodies().GetCount() == 0);
    EXPECT_TRUE(Engine->World->GetJoints().GetCount() == 0);
    for (const char* name : {"GameplayPlayer", "GameplayHorse", "GameplayBackground"})
        EXPECT_EQ(Find(name), nullptr) << name;
}

TEST_F(GameplaySceneTest, AFadeOutTakesTheLevelAlongInTheHerosTintAndAWaitDoesNot)
{
    WriteLevel(8, kLevel);
    TVNGameplay* scene = Start();
    Run(60);
    auto* hero = Find<TVNMyPlayer>("GameplayPlayer");
    // The tint test needs a hero who has neither won nor died.
    ASSERT_FALSE(IsFinalState(hero->State));
    hero->TintR = hero->TintG = hero->TintB = 50;
    // A wait fades only the hero (target alpha 0) and leaves the ground at 255; a fade-out then
    // takes the ground down too, in the hero's tint of 50.
    scene->StartTransition(kTransitionWait, cmdLevel);
    EXPECT_EQ(Find<TBox>("ground")->TargetColor.A, 255);
    EXPECT_EQ(hero->TargetColor.A, 0);
    scene->StartTransition(kTransitionFadeOut, cmdLevel);
    const TFadeColor target = Find<TBox>("ground")->TargetColor;
    EXPECT_EQ(target.A, 0);
    EXPECT_EQ(target.R, 50);
    // The parked horse stays as it is.
    EXPECT_EQ(Find<TVNCameraSprite>("GameplayHorse")->TargetColor.A, 255);
}

// A level that cannot be played: nothing of it is built, the stage's windows go, the player
// reads why, and the scene takes him back to the world map with his profile as it was.
struct TBrokenLevelCase {
    const char* Name;
    // Stage that the profile is set to, which picks the file name the scene tries to open.
    int Progress;
    // When false no file is written at all; when true the raw Bytes are written, without any
    // container framing.
    bool Write;
    const char* Bytes;
};

class GameplayBrokenLevelTest : public GameplaySceneTest, public testing::WithParamInterface<TBrokenLevelCase>
{
};

TEST_P(GameplayBrokenLevelTest, ThePlayerIsToldAndGoesBackToTheMapWithTheProfileUnchanged)
{
    const TBrokenLevelCase& broken = GetParam();
    Profile().Progress = broken.Progress;
    Profile().OnFoot = true;
    // Non-default values, so any write to the profile by the failed load would show in the checks
    // below.
    Profile().Points = 1234;
    if (broken.Write) {
        std::ofstream file(Folder.File("data/maps/level0-" + std::to_string(broken.Progress) + ".vnc"),
                           std::ios::binary);
        file << broken.Bytes;
    }
    // A copy taken before Start, compared field by field once the scene has gone.
    const TProfile before = Profile();
    // The scene is expected to clear the pause, as checked below.
    Engine->Paused = true;
    TVNGameplay* scene = Start();
    EXPECT_EQ(scene->LoadError(), TVNGameplayNotice::kMessageId);
    EXPECT_EQ(Find("GameplayPlayer"), nullptr);
    EXPECT_EQ(Find("GameplayBackground"), nullptr);
    EXPECT_EQ(CountBoxes(), 0);
    // Take drains the log: the second Take below returns only what was asked for later.
    const std::vector<std::string> cleared = Services->Take();
    EXPECT_EQ(cleared, (std::vector<std::string>{"close GuiGameplayReady", "close GuiGameplay", "lighten"}));
    EXPECT_FALSE(Engine->Paused);

    // Three hundred ticks are enough for the message to show and the scene to fade back to the
    // map.
    Run(300);
    EXPECT_EQ(Find("GamePlay"), nullptr);
    EXPECT_EQ(Engine->Command, cmdProgressMap);
    EXPECT_EQ(Services->Take(), (std::vector<std::string>{"close curtains", "music out"}));
    EXPECT_EQ(Profile().Progress, before.Progress);
    EXPECT_EQ(Profile().OnFoot, before.OnFoot);
    EXPECT_EQ(Profile().Points, before.Points);
    EXPECT_EQ(Profile().Lifes, before.Lifes);
    EXPECT_TRUE(Engine->World->GetBodies().GetCount() == 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, GameplayBrokenLevelTest,
                         testing::Values(TBrokenLevelCase{"Missing", 8, false, ""},
                                         TBrokenLevelCase{"Damaged", 8, true, "not a container at all"},
                                         TBrokenLevelCase{"Empty", 8, true, ""},
                                         TBrokenLevelCase{"BeyondTheCampaign", 99, false, ""}),
                         [](const testing::TestParamInfo<TBrokenLevelCase>& info) {
                             return info.param.Name;
                         });

TEST_F(GameplaySceneTest, AKeyCutsTheMessageShort)
{
    // No level was written, so loading fails and the scene shows its message.
    TVNGameplay* scene = Start();
    ASSERT_FALSE(scene->LoadError().empty());
    Run(60);
    ASSERT_NE(Find("GamePlay"), nullptr);
    Engine->Keyboard->KeyEvent(kKeyEnter, true);
    // The key event only reaches the scene after Poll; the following tick then starts the fade-out
    // to the map.
    Engine->Keyboard->Poll();
    Run(1);
    EXPECT_EQ(scene->TransitionMode, kTransitionFadeOut);
    EXPECT_EQ(scene->NextCommand, cmdProgressMap);
}

// --- The falling-items variant ---

class GameplayFallingItemsTest : public GameplaySceneTest
{
protected:
    // Stage 14 with the optional [Rain] text appended to the level; items are turned on only after
    // the scene exists, as in ReleaseLeavesNoBodyJointBoxOrPieceBehind.
    TVNGameplay* StartItems(const std::string& rain = "")
    {
        Profile().Progress = 14;
        WriteLevel(14, kLevel + rain);
        TVNGameplay* scene = Start();
        scene->SetFallingItems(true);
        return scene;
    }

    TBox* Item(int n) const { return Find<TBox>(TVNFallingItems::ItemName(n)); }

    // An item counts as started once it is Bound; waiting items exist but are unbound.
    int StartedItems() const
    {
        int started = 0;
        for (int n = 0; n < TVNFallingItems::kCount; ++n)
            started += Item(n) != nullptr && Item(n)->Bound ? 1 : 0;
        return started;
    }
};

TEST_F(GameplayFallingItemsTest, FortyOneItemsWaitAboveTheLevelAndAreMadeOnce)
{
    TVNGameplay* scene = StartItems();
    const int sprites = Engine->SpriteEngine->Count();
    // A second call finds the items already made and adds no sprites.
    scene->SetFallingItems(true);
    EXPECT_EQ(Engine->SpriteEngine->Count(), sprites);
    EXPECT_TRUE(scene->FallingItemsOn());
    EXPECT_TRUE(Find<TVNMyPlayer>("GameplayPlayer")->FallingItems);
    EXPECT_EQ(Item(41), nullptr);
    struct TKind {
        int First;
        int Last;
        int32_t CollideType;
        const char* Picture;
    };
    // The five kinds cover items 0 to 40 in order, 5+5+5+15+11=41; item 41 does not exist.
    const TKind kinds[] = {{0, 4, 12, "moneta.level"},
                           {5, 9, 15, "marchew.level"},
                           {10, 14, 26, "kamien.level"},
                           {15, 29, 38, "stone.level"},
                           {30, 40, 11, "moneta2.level"}};
    for (const TKind& kind : kinds) {
        for (int n = kind.First; n <= kind.Last; ++n) {
            TBox* item = Item(n);
            ASSERT_NE(item, nullptr) << n;
            EXPECT_EQ(item->CollideType, kind.CollideType) << n;
            EXPECT_EQ(item->ImageName(), kind.Picture) << n;
            EXPECT_EQ(item->SpriteType, 6u);
            EXPECT_FALSE(item->Bound);
            EXPECT_EQ(item->Active, 1);
            EXPECT_EQ(item->Z(), 10);
            EXPECT_FLOAT_EQ(item->StaticX, -100);
            // Waiting items stack above the level, 50 apart: item 0 at -100, item 40 at -2100.
            EXPECT_FLOAT_EQ(item->StaticY, -50.0f * static_cast<float>(n) - 100);
            EXPECT_GE(item->Friction, 1);
            EXPECT_LE(item->Friction, 5);
            ASSERT_NE(item->Body(), nullptr);
            EXPECT_NEAR(item->Body()->GetMass(), 0.1f, 1e-6);
        }
    }
}

TEST_F(GameplayFallingItemsTest, AtMostOneItemStartsATickAndNoneWhilePaused)
{
    StartItems();
    Engine->Paused = true;
    const int sprites = Engine->SpriteEngine->Count();
    Run(300);
    EXPECT_EQ(StartedItems(), 0);
    // No dust either.
    EXPECT_EQ(Engine->SpriteEngine->Count(), sprites);

    Engine->Paused = false;
    int started = 0;
    for (int tick = 0; tick < 600; ++tick) {
        Run(1);
        const int now = StartedItems();
        // A jump of two or more started items within one tick would break the one-per-tick rule.
        EXPECT_LE(now - started, 1) << "tick " << tick;
        started = std::max(started, now);
    }
    EXPECT_GT(started, 0);
}

TEST_F(GameplayFallingItemsTest, AStartedItemDropsFromAboveTheScreenAtRest)
{
    StartItems();
    Run(30);
    // A second TVNFallingItems over the same sprite engine and camera acts on the scene's own
    // items: starting a stone binds item 10, the first of the stone kind.
    TVNFallingItems items(*Engine->SpriteEngine, Engine->Camera.get());
    ASSERT_TRUE(items.StartItem(kCollideStone));
    TBox* stone = Item(10);
    ASSERT_TRUE(stone->Bound);
    EXPECT_FLOAT_EQ(stone->StaticY, -100);
    // Started items drop in one of two 100-wide bands near either edge of the screen, from y -100,
    // with zero vertical speed and the body placed exactly at the sprite.
    const bool right = stone->StaticX >= 691 && stone->StaticX <= 790;
    const bool left = stone->StaticX >= 10 && stone->StaticX <= 109;
    EXPECT_TRUE(right || left) << stone->StaticX;
    EXPECT_FLOAT_EQ(stone->Body()->GetVelocity().Y, 0);
    EXPECT_FLOAT_EQ(stone->Body()->GetPosition().X, stone->StaticX);
    EXPECT_FLOAT_EQ(stone->Body()->GetPosition().Y, -100);
}

TEST_F(GameplayFallingItemsTest, EachItemFallsOnceAndACollectedOneIsNeverChosen)
{
    StartItems();
    TVNFallingItems items(*Engine->SpriteEngine, Engine->Camera.get());
    // The released item is still found by name until the next tick, but it is never chosen again:
    // item 1 starts in its place.
    Item(0)->Release();
    ASSERT_TRUE(items.StartItem(kCollidePoints20));
    EXPECT_TRUE(Item(1)->Bound);
    for (int n = 2; n <= 4; ++n)
        ASSERT_TRUE(items.StartItem(kCollidePoints20));
    // After items 1 to 4 the 20-point kind has nothing left waiting, so a fifth start fails.
    EXPECT_FALSE(items.StartItem(kCollidePoints20));
    Run(1);
    EXPECT_EQ(Item(0), nullptr);
    for (int n = 15; n <= 29; ++n)
        ASSERT_TRUE(items.StartItem(kCollideFallingStone));
    EXPECT_FALSE(items.StartItem(kCollideFallingStone));
}

// A stage's rain may come faster and hold more rocks, at the silver coins' expense.
TEST_F(GameplayFallingItemsTest, TheStagesRainSetsTheRateAndTheRocks)
{
    StartItems("\n[Rain]\nChance=1\nRocks=20\n");
    // Rocks=20 moves the falling stones to 15 to 34 and leaves only 35 to 40 as 10-point coins,
    // six instead of eleven, while item 14 stays a stone.
    EXPECT_EQ(Item(14)->CollideType, kCollideStone);
    for (int n = 15; n < TVNFallingItems::kCount; ++n) {
        EXPECT_EQ(Item(n)->CollideType, n < 35 ? kCollideFallingStone : kCollidePoints10) << n;
    }
    Engine->Paused = false;
    // With a chance of one in one, every tick starts an item while every kind has some waiting.
    Run(4);
    EXPECT_EQ(StartedItems(), 4);
}

TEST_F(GameplayFallingItemsTest, NothingMoreFallsOnceTheStatisticsShow)
{
    StartItems();
    // Any sprite named GameplayStatistics is enough to stop new items, even a plain TSpriteEx with
    // no picture.
    auto* statistics = new TSpriteEx(Engine->SpriteEngine.get());
    statistics->SetName("GameplayStatistics");
    Engine->Paused = false;
    Run(400);
    EXPECT_EQ(StartedItems(), 0);
}

TEST_F(GameplayFallingItemsTest, AnOrdinaryStageHasNoItems)
{
    // Stage 8 without SetFallingItems: after 100 unpaused ticks the variant stays off and no item
    // exists.
    WriteLevel(8, kLevel);
    TVNGameplay* scene = Start();
    Engine->Paused = false;
    Run(100);
    EXPECT_FALSE(scene->FallingItemsOn());
    EXPECT_EQ(Item(0), nullptr);
}

} // namespace
