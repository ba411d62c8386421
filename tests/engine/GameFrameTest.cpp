/*
 * Checks how a scene frame behaves from creation to release by driving the engine one tick at a
 * time and watching the engine's shared flags. Creating a frame sets SceneChanging, and
 * StartTransition gives it a mode and a command number. The engine's CommandDone flag turning
 * false marks the tick in which that command was issued. Scene events are read back from the
 * engine's run trace, whose lines begin with their tick. The last test repeats a wait through a
 * full headless game rather than the bare engine.
 */
#include "engine/VNEngine.h"
#include "engine/VNGameCommands.h"
#include "engine/VNGameFrame.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"
#include "tests/support/BareEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// Scenes on a bare engine: the scene graph over an image store holding the empty picture, and
// the command and trace of the engine.
class GameFrameTest : public testing::Test
{
protected:
    // The frame's default picture must be in the store before any frame is built; 1×1 is enough.
    void SetUp() override { Bare.AddPicture("nil.engine", 1, 1); }

    void Tick() { Bare.Tick(); }

    // Runs up to `limit` ticks and gives the number of the tick in which a game command was
    // issued, or 0 when none was.
    int TicksUntilCommand(int limit)
    {
        // Ticks are counted from 1, so a return of N means the command came in the Nth tick after
        // the call, which leaves 0 free to mean none.
        for (int tick = 1; tick <= limit; ++tick) {
            Tick();
            // Callers set CommandDone true first, so the scene clearing it is the sign that
            // Command now holds the scene's number.
            if (!Engine->CommandDone) {
                return tick;
            }
        }
        return 0;
    }

    std::vector<std::string> SceneTrace() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : Engine->RunTrace().Lines()) {
            // Only the lines whose JSON carries the scene event are kept, in the order written, so
            // created comes before released.
            if (line.find("\"event\":\"scene\"") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    TBareEngine Bare;
};

TEST_F(GameFrameTest, ASceneStartsTransparentAtTheOriginAndLocksInput)
{
    // Both values are set away from what the frame should produce, so each check shows that the
    // constructor wrote it.
    Engine->FadeSpeed = 5;
    Engine->SceneChanging = false;
    auto* scene = new TVNGameFrame(Engine->SpriteEngine.get());
    EXPECT_TRUE(Engine->SceneChanging);
    EXPECT_EQ(scene->Alpha, 0);
    EXPECT_EQ(scene->ImageName(), "nil.engine");
    EXPECT_EQ(scene->SceneFadeSpeed, 5);
    EXPECT_FLOAT_EQ(scene->X, 0);
    EXPECT_FLOAT_EQ(scene->Y, 0);
    EXPECT_EQ(scene->Z(), 0);
    EXPECT_EQ(scene->Alive, 1);
    EXPECT_EQ(scene->WaitLength, 0);
    EXPECT_EQ(scene->WaitCount, 0);
    EXPECT_TRUE(Bare.Errors.empty());
}

// One way of leaving a scene: the transition mode, the engine fade speed the frame copies, and
// when the command is expected.
struct TLeaveCase {
    const char* Title;
    uint8_t Mode;
    int FadeSpeed;
    int CommandTick; // the tick after StartTransition in which the next command is issued
};

void PrintTo(const TLeaveCase& c, std::ostream* out)
{
    *out << c.Title;
}

class GameFrameLeaving : public GameFrameTest, public testing::WithParamInterface<TLeaveCase>
{
};

// The transition ends in one tick and the scene is released, and its command issued, in the next.
TEST_P(GameFrameLeaving, IssuesTheNextCommandTheTickAfterTheTransitionEnds)
{
    // The frame reads the speed when it is built, so it must be set before the new.
    Engine->FadeSpeed = GetParam().FadeSpeed;
    auto* scene = new TVNGameFrame(Engine->SpriteEngine.get());
    scene->SetName("Leaving");
    scene->StartTransition(GetParam().Mode, 78);
    // Set beforehand so that only the scene can make it false during the ticks.
    Engine->CommandDone = true;
    const int expected = GetParam().CommandTick;

    // There must be expected - 1 silent ticks. For a wait at speed 2 that is 127 ticks with no
    // command, and the command must come in tick 128.
    EXPECT_EQ(TicksUntilCommand(expected - 1), 0);
    EXPECT_TRUE(scene->TransitionDone);
    // The transition is done, but the frame stays in the sprite engine until the next tick.
    EXPECT_EQ(Engine->SpriteEngine->FindSprite("Leaving"), scene);

    Tick();
    EXPECT_FALSE(Engine->CommandDone);
    EXPECT_EQ(Engine->Command, 78);
    EXPECT_EQ(Engine->SpriteEngine->FindSprite("Leaving"), nullptr); // freed in the same frame
}

// The titles give each wait as 255 divided by the speed, rounded down: 255/2 gives 127, 255/4
// gives 63 and 255/255 gives 1. A speed of 0 is taken as 1, giving 255. In every case the command
// follows one tick later.
INSTANTIATE_TEST_SUITE_P(Modes, GameFrameLeaving,
                         testing::Values(TLeaveCase{"wait at speed 2: 127 ticks", kTransitionWait, 2, 128},
                                         TLeaveCase{"wait at speed 4: 63 ticks", kTransitionWait, 4, 64},
                                         TLeaveCase{"wait at speed 255: 1 tick", kTransitionWait, 255, 2},
                                         TLeaveCase{"wait at speed 0 waits as at 1", kTransitionWait, 0, 256},
                                         TLeaveCase{"fade-out at speed 2: 50 ticks, done 3 later",
                                                    kTransitionFadeOut, 2, 54},
                                         TLeaveCase{"fade-out at speed 4", kTransitionFadeOut, 4, 29}));

TEST_F(GameFrameTest, AFadeInUnlocksInputWhenDoneAndNeverIssuesACommandNorReleases)
{
    auto* scene = new TVNGameFrame(Engine->SpriteEngine.get());
    scene->SetName("Shown");
    scene->StartTransition(kTransitionFadeIn, 36);
    // For 52 ticks the lock holds, even though alpha has reached 255 by the end; only the tick
    // after that lets input through.
    for (int tick = 1; tick <= 52; ++tick) {
        Tick();
        EXPECT_TRUE(Engine->SceneChanging) << "tick " << tick;
    }
    EXPECT_EQ(scene->Alpha, 255);
    Tick();
    EXPECT_FALSE(Engine->SceneChanging);
    EXPECT_TRUE(scene->TransitionDone);

    // A fade-in issues no command: 1000 more ticks pass, and the frame is still in the engine and
    // alive.
    EXPECT_EQ(TicksUntilCommand(1000), 0);
    EXPECT_EQ(Engine->SpriteEngine->FindSprite("Shown"), scene);
    EXPECT_EQ(scene->Alive, 1);
}

// A scene fully shown does not unlock input again once another scene has locked it.
TEST_F(GameFrameTest, AShownSceneLeavesTheNextScenesLockAlone)
{
    auto* shown = new TVNGameFrame(Engine->SpriteEngine.get());
    shown->StartTransition(kTransitionFadeIn, 0);
    // Sixty ticks is past the 53 that a fade-in took in the test above, so the first scene is
    // fully shown.
    for (int tick = 0; tick < 60; ++tick) {
        Tick();
    }
    ASSERT_FALSE(Engine->SceneChanging);
    auto* next = new TVNGameFrame(Engine->SpriteEngine.get());
    next->StartTransition(kTransitionFadeIn, 0);
    // This tick runs the finished scene again, and it must not clear the lock the new scene set.
    Tick();
    EXPECT_TRUE(Engine->SceneChanging);
}

TEST_F(GameFrameTest, ALeavingSceneCanBeTurnedBackBeforeItEnds)
{
    auto* scene = new TVNGameFrame(Engine->SpriteEngine.get());
    scene->StartTransition(kTransitionWait, 12);
    for (int tick = 0; tick < 100; ++tick) {
        Tick();
    }
    // A fade-in started during the wait replaces the leaving transition, so command 12 is never
    // issued.
    scene->StartTransition(kTransitionFadeIn, 0);
    EXPECT_EQ(TicksUntilCommand(500), 0);
    EXPECT_EQ(scene->Alive, 1);
}

// Scenes extend Release to free what they made; the base marks the scene dead only once.
class TSceneWithProps final : public TVNGameFrame
{
public:
    explicit TSceneWithProps(TSprite* parent) : TVNGameFrame(parent)
    {
        SetName("Props");
        Prop = new TSprite(parent);
        Prop->SetName("Props_prop");
    }

    void Release() override
    {
        // Alive is still 1 only on the first call, so the prop is marked dead once however often
        // Release runs. The base call comes after the check, since afterwards Alive reads 0.
        if (Alive == 1) {
            Prop->Dead();
        }
        TVNGameFrame::Release();
    }

private:
    // Made under the same parent, so the sprite engine frees it once it is dead; the scene keeps
    // the pointer only to mark it.
    TSprite* Prop;
};

TEST_F(GameFrameTest, ReleaseFreesTheSceneAndWhatItMadeOnce)
{
    auto* scene = new TSceneWithProps(Engine->SpriteEngine.get());
    scene->StartTransition(kTransitionWait, 9);
    // The second Release must change nothing: the prop is marked once, and the trace gets a single
    // released line.
    scene->Release();
    scene->Release();
    EXPECT_EQ(scene->Alive, 0);
    EXPECT_TRUE(scene->Deaded());
    EXPECT_EQ(TicksUntilCommand(300), 0); // released by hand: its wait no longer runs
    // A count of 0 means the dead pass freed both the scene and its prop.
    EXPECT_EQ(Engine->SpriteEngine->Count(), 0);

    const std::vector<std::string> trace = SceneTrace();
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_NE(trace[0].find("\"action\":\"created\""), std::string::npos) << trace[0];
    EXPECT_NE(trace[0].find("\"name\":\"Props\""), std::string::npos) << trace[0];
    EXPECT_NE(trace[1].find("\"action\":\"released\""), std::string::npos) << trace[1];
    // The released line names the dynamic class, so the subclass shows in the trace.
    EXPECT_NE(trace[1].find("TSceneWithProps"), std::string::npos) << trace[1];
}

TEST_F(GameFrameTest, TheTraceStampsCreationAndReleaseWithTheirTicks)
{
    // One tick first, so creation is stamped with tick 1 rather than 0.
    Tick();
    auto* scene = new TVNGameFrame(Engine->SpriteEngine.get());
    scene->SetName("Logo");
    scene->StartTransition(kTransitionWait, 68);
    ASSERT_EQ(TicksUntilCommand(200), 128);
    const std::vector<std::string> trace = SceneTrace();
    ASSERT_EQ(trace.size(), 2u);
    // rfind from position 0 is a starts-with test on the line's leading tick field.
    EXPECT_EQ(trace[0].rfind("{\"tick\":1,", 0), 0u) << trace[0];
    // Creation at tick 1 plus the 128 ticks until the command gives 129 for release, the same tick
    // in which the command was issued.
    EXPECT_EQ(trace[1].rfind("{\"tick\":129,", 0), 0u) << trace[1];
}

// The same through the game's own frame, as a player's run goes.
TEST(GameFrameInGame, AWaitAtSpeedTwoIssuesItsCommandOnThe128thTick)
{
    // A full game over freshly written test data in a temporary folder, so its own tick counter
    // and command trace are used.
    TTempDir folder;
    TTestData data(folder.Path());
    data.Write();
    THeadlessGame game({folder.Path(), folder.File("home")});
    ASSERT_TRUE(game.Started());
    // The expected stamp is built from the tick counter after this first tick, plus 128.
    game.Run(1);
    auto* scene = new TVNGameFrame(Engine->SpriteEngine.get());
    scene->SetName("Waiting");
    scene->StartTransition(kTransitionWait, 78);
    const std::string issuedAt = "{\"tick\":" + std::to_string(game.Tick() + 128) + ",";

    // Gives the first command-trace line for cmdProgressMap, or an empty string while none has
    // been traced.
    const auto issued = [&] {
        for (const std::string& line : game.TraceOf("command")) {
            if (line.find("\"command\":" + std::to_string(cmdProgressMap)) != std::string::npos) {
                return line;
            }
        }
        return std::string();
    };
    // After 127 ticks there is no command and the frame is still present; the 128th tick issues
    // the command and frees the frame.
    game.Run(127);
    EXPECT_EQ(issued(), "");
    EXPECT_EQ(Engine->SpriteEngine->FindSprite("Waiting"), scene);
    game.Run(1);
    EXPECT_EQ(issued().rfind(issuedAt, 0), 0u) << issued();
    EXPECT_EQ(Engine->SpriteEngine->FindSprite("Waiting"), nullptr);
}

} // namespace
