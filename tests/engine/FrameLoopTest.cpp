// The frame: what runs in which order, and what stops while the window is in the background.
#include "engine/VNEngine.h"
#include "engine/VNGameCommands.h"
#include "physics/HGEPhysics.h"
#include "platform/Device.h"
#include "platform/Keyboard.h"
#include "platform/SpriteEngine.h"
#include "platform/SpriteEx.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// Logs "draw" and "move" as the frame reaches it; dies in its move on the tick it is told to.
class TProbe final : public TSpriteEx
{
public:
    // Named Probe so tests can find it by name; the log is the fixture's vector, held by
    // reference, and every override appends one entry to it.
    TProbe(TSprite* parent, std::vector<std::string>& log) : TSpriteEx(parent), Log(log) { SetName("Probe"); }

    void DoDraw() override { Log.push_back("draw"); }
    void DoMove(float) override
    {
        Log.push_back("move");
        // Moves counts from 1, so DieOnMove 2 kills the probe in its second move, while the
        // default 0 is not reached here and the probe lives on.
        if (++Moves == DieOnMove) {
            Dead();
        }
    }
    void OnMouseDown(int x, int y) override
    {
        // Entries read like "down 300,200", which the mouse tests count.
        Log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    }

    int DieOnMove = 0;

private:
    std::vector<std::string>& Log;
    int Moves = 0;
};

class FrameLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTestData data(Folder.Path());
        data.AddGameFonts();
        data.Write();
        Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home")});
        ASSERT_TRUE(Game->Started());
        // The start-up scenes lock the input while they fade: the frame is tested on its own.
        Engine->CommandDone = true;
        // Created after start-up so it joins the running sprite engine; once it dies the sprite
        // engine removes it, so the fixture never deletes it.
        Probe = new TProbe(Engine->SpriteEngine.get(), Log);
    }

    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;
    std::vector<std::string> Log;
    TProbe* Probe = nullptr;
};

TEST_F(FrameLoopTest, EachTickDrawsTheSceneBeforeMovingIt)
{
    Game->Run(2);
    EXPECT_EQ(Log, (std::vector<std::string>{"draw", "move", "draw", "move"}));
    EXPECT_EQ(Game->Tick(), 2);
}

TEST_F(FrameLoopTest, ASpriteThatDiesInItsMoveIsFreedInTheSameFrame)
{
    // With DieOnMove 2 the probe dies in the second tick's move and is already gone when Run(2)
    // returns; the extra tick adds no entry, so the log keeps its four.
    Probe->DieOnMove = 2;
    Game->Run(2);
    EXPECT_EQ(Engine->SpriteEngine->FindSprite("Probe"), nullptr);
    Game->Run(1);
    EXPECT_EQ(Log, (std::vector<std::string>{"draw", "move", "draw", "move"}));
}

// One row: whether the window is active, whether a scene is changing, and whether the probe is
// expected to move.
struct TBackgroundCase {
    bool Active;
    bool SceneChanging;
    bool Moves;
};

class BackgroundTest : public FrameLoopTest, public ::testing::WithParamInterface<TBackgroundCase>
{
};

// In the background the scene is still drawn, but only a scene that is fading in goes on moving.
TEST_P(BackgroundTest, OnlyAFadingSceneMovesWhileTheWindowIsInactive)
{
    const TBackgroundCase& c = GetParam();
    Engine->Device->SetActive(c.Active);
    Engine->SceneChanging = c.SceneChanging;
    Game->Run(3);
    const std::vector<std::string> moving{"draw", "move", "draw", "move", "draw", "move"};
    const std::vector<std::string> still{"draw", "draw", "draw"};
    EXPECT_EQ(Log, c.Moves ? moving : still);
}

// Only an inactive window with a settled scene stops the moves; the names read, for example,
// Inactive_SceneSettled.
INSTANTIATE_TEST_SUITE_P(FrameLoop, BackgroundTest,
                         ::testing::Values(TBackgroundCase{true, false, true},
                                           TBackgroundCase{true, true, true},
                                           TBackgroundCase{false, true, true},
                                           TBackgroundCase{false, false, false}),
                         [](const testing::TestParamInfo<TBackgroundCase>& info) {
                             return std::string(info.param.Active ? "Active" : "Inactive") +
                                    (info.param.SceneChanging ? "_SceneChanging" : "_SceneSettled");
                         });

// Pausing the game stops the physics world and nothing else: sprites go on moving (the in-game
// windows fade) and commands go on running.
TEST_F(FrameLoopTest, PausedStopsOnlyThePhysicsStep)
{
    auto box = std::make_shared<THGEBody>(THGEVector{10, 10}, 1.0f);
    box->SetPosition({100, 100});
    Engine->World->AddBody(box);
    // Pausing and issuing a command together lets the same five ticks show the body still while
    // the probe moves five times and the command runs its steps.
    Engine->SetPaused(true);
    Engine->IssueCommand(cmdLogo);
    Game->Run(5);
    EXPECT_EQ(box->GetPosition().Y, 100.0f);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "move"), 5);
    // The command ran its steps: the logo scene it creates is there.
    EXPECT_EQ(Engine->Command, 69);
    EXPECT_GT(Engine->CommandStep, 0);
    EXPECT_TRUE(Engine->CommandDone);

    Engine->SetPaused(false);
    Game->Run(5);
    // Unpaused, the world moves the body to a larger Y, and five more moves make ten in the log.
    EXPECT_GT(box->GetPosition().Y, 100.0f);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "move"), 10);
}

TEST_F(FrameLoopTest, AnInactiveWindowStopsThePhysicsToo)
{
    auto box = std::make_shared<THGEBody>(THGEVector{10, 10}, 1.0f);
    box->SetPosition({100, 100});
    Engine->World->AddBody(box);
    // With no scene changing, an inactive window neither moves sprites nor steps the world; one
    // active tick is enough for the body to move.
    Engine->SceneChanging = false;
    Engine->Device->SetActive(false);
    Game->Run(5);
    EXPECT_EQ(box->GetPosition().Y, 100.0f);
    Engine->Device->SetActive(true);
    Game->Run(1);
    EXPECT_GT(box->GetPosition().Y, 100.0f);
}

TEST_F(FrameLoopTest, TheKeyboardIsPolledOnlyWhenNoSceneIsChanging)
{
    // A is held down from tick 1, but the two ticks with a scene changing leave the keyboard
    // unread.
    Game->Script("1 keydown A");
    Engine->SceneChanging = true;
    Game->Run(2);
    EXPECT_FALSE(Engine->Keyboard->Key(kKeyA));

    Engine->SceneChanging = false;
    Game->Run(1);
    EXPECT_TRUE(Engine->Keyboard->Key(kKeyA));
    // On the first tick the keyboard is read, A is down and newly pressed; on the next it is still
    // down but no longer new.
    EXPECT_TRUE(Engine->Keyboard->KeyPressed(kKeyA));
    Game->Run(1);
    EXPECT_TRUE(Engine->Keyboard->Key(kKeyA));
    EXPECT_FALSE(Engine->Keyboard->KeyPressed(kKeyA));
}

TEST_F(FrameLoopTest, AKeyTapIsHeldForOneTickThenReleased)
{
    Engine->SceneChanging = false;
    // A tap at tick 2 reads as pressed on that tick and as released on tick 3.
    Game->Script("2 key Left");
    Game->Run(2);
    EXPECT_TRUE(Engine->Keyboard->KeyPressed(kKeyLeft));
    Game->Run(1);
    EXPECT_TRUE(Engine->Keyboard->KeyReleased(kKeyLeft));
}

TEST_F(FrameLoopTest, AFailureInsideATickEndsOnlyThatTick)
{
    class TThrowing final : public TSpriteEx
    {
    public:
        using TSpriteEx::TSpriteEx;
        void DoMove(float) override { throw std::runtime_error("broken sprite"); }
    };
    // The sprite engine takes it as a child; its move throws on every tick, yet all three ticks
    // complete and the trace holds one broken sprite error for each.
    new TThrowing(Engine->SpriteEngine.get());
    Game->Run(3);
    EXPECT_EQ(Game->Tick(), 3);
    const std::vector<std::string> errors = Game->TraceOf("error");
    EXPECT_EQ(std::count_if(
                  errors.begin(), errors.end(),
                  [](const std::string& line) { return line.find("broken sprite") != std::string::npos; }),
              3);
}

// Mouse input is in logical coordinates here; the panel mapping is the device's (DeviceTest).
TEST_F(FrameLoopTest, TheMouseIsIgnoredWhileASceneIsChanging)
{
    // Preset values that only a handled mouse event would change.
    MouseX = 11;
    MouseY = 22;
    Probe->MouseRect = {0, 0, 800, 600};
    Engine->SceneChanging = true;
    // A click at tick 1, while the scene is changing: neither the position nor the probe's log
    // changes.
    Game->Click(1, 300, 200);
    Game->Run(2);
    EXPECT_EQ(MouseX, 11);
    EXPECT_EQ(MouseY, 22);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "down 300,200"), 0);

    Engine->SceneChanging = false;
    // The click is set for tick 3, the one after the earlier Run(2), and reaches the probe once.
    Game->Click(3, 300, 200);
    Game->Run(2);
    EXPECT_EQ(MouseX, 300);
    EXPECT_EQ(MouseY, 200);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "down 300,200"), 1);
}

TEST_F(FrameLoopTest, APointerOutsideThePanelLeavesThatCoordinateUnchanged)
{
    Engine->SceneChanging = false;
    // x -1 at tick 2 keeps x at 100 and takes y 250; y -1 at tick 3 keeps y at 250 and takes x
    // 120, leaving (120, 250).
    Game->Script("1 move 100 200\n2 move -1 250\n3 move 120 -1");
    Game->Run(3);
    EXPECT_EQ(MouseX, 120);
    EXPECT_EQ(MouseY, 250);
}

TEST_F(FrameLoopTest, OnlyTheLeftButtonReachesTheSprites)
{
    Engine->SceneChanging = false;
    Probe->MouseRect = {0, 0, 800, 600};
    // Right and middle presses at ticks 1 to 4 reach no sprite; the plain down at tick 5 is the
    // only one logged at (50, 60).
    Game->Script("1 move 50 60\n1 down right\n2 up right\n3 down middle\n4 up middle\n5 down\n6 up");
    Game->Run(6);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "down 50,60"), 1);
}

struct TEscapeCase {
    bool GmUser;
    bool Closes;
};

class EscapeTest : public FrameLoopTest, public ::testing::WithParamInterface<TEscapeCase>
{
};

TEST_P(EscapeTest, EscapeClosesTheWindowOnlyWithTheDeveloperAids)
{
    // GmUser false is the developer build: Escape at tick 2 terminates and Run stops there, so
    // Tick stays 2; with GmUser true all five ticks run.
    Engine->GmUser = GetParam().GmUser;
    Game->Script("2 key Escape");
    Game->Run(5);
    EXPECT_EQ(Engine->Terminated(), GetParam().Closes);
    EXPECT_EQ(Game->Tick(), GetParam().Closes ? 2 : 5);
}

INSTANTIATE_TEST_SUITE_P(FrameLoop, EscapeTest,
                         ::testing::Values(TEscapeCase{false, true}, TEscapeCase{true, false}),
                         [](const testing::TestParamInfo<TEscapeCase>& info) {
                             return std::string(info.param.GmUser ? "PlayersBuild" : "DeveloperAids");
                         });

} // namespace
