// The window manager: opening, closing, disabling and enabling windows by name, dialogs over
// windows, and the keyboard routed into the profile-name edits.
#include "engine/VNEngine.h"
#include "game/VNMyPlayer.h"
#include "gui/VNBasicGUIButton.h"
#include "gui/VNBasicGUIEdit.h"
#include "gui/VNBasicGUIForm.h"
#include "gui/VNBasicGUIFrame.h"
#include "platform/Keyboard.h"
#include "tests/gui/GuiTestGame.h"

#include <memory>
#include <ostream>
#include <string>

namespace
{

// Numbers no game command uses, so a click is only recorded and starts nothing.
constexpr uint8_t kMenuCommand = 3;
// The dialog button's command, distinct from the menu's so a test can tell which button took a
// click.
constexpr uint8_t kDialogCommand = 30;

// Both windows have a button at (400, 300): GuiMenu's at Z 39 and GuiExit's at Z 101, so the
// dialog's button lies over the menu's.
class ManagerWindowTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        AddButtonWindow("GuiMenu", 39, kMenuCommand);
        AddButtonWindow("GuiExit", 101, kDialogCommand);
    }

    // A window of a panel and one button over it at (400, 300).
    void AddButtonWindow(const std::string& name, int z, uint8_t command)
    {
        // The panel sits one Z below its button. Its 520 x 220 picture covers x 140 to 660 and y
        // 190 to 410 around (400, 300).
        AddWindow(name, [z, command](TVNBasicGUI& gui, TVNBasicGuiFrame& frame) {
            TVNForm& panel = gui.AddControl<TVNForm>(frame, "Panel");
            panel.SetPicture("GUI_panel.engine");
            panel.X = 400;
            panel.Y = 300;
            panel.SetZ(z - 1);
            TVNButton& button = gui.AddControl<TVNButton>(frame, "Button");
            button.X = 400;
            button.Y = 300;
            button.SetZ(z);
            button.Command = command;
        });
    }

    // Live sprites of that exact name.
    int Copies(std::string_view name) const
    {
        // Walks the engine's whole sprite list and skips dead sprites, so a duplicate that a
        // single name lookup would hide still counts.
        int copies = 0;
        for (int i = 0; i < Engine->SpriteEngine->Count(); ++i) {
            const TSprite* sprite = Engine->SpriteEngine->Items(i);
            copies += sprite->Name == name && !sprite->Deaded() ? 1 : 0;
        }
        return copies;
    }

    // Controls are found as "<window>_Button".
    TVNButton* Button(const std::string& window) const { return Find<TVNButton>(window + "_Button"); }
};

TEST_F(ManagerWindowTest, WindowIsAFrameNamingItsControls)
{
    TVNBasicGuiFrame* frame = Open("GuiMenu");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Name, "GuiMenu");
    EXPECT_EQ(Gui->FindWindow("GuiMenu"), frame);
    ASSERT_EQ(frame->ChildCount(), 2);
    // Each child is named with the window's name, an underscore and its own name, in the order it
    // was added.
    EXPECT_EQ(*frame->Child(0), "GuiMenu_Panel");
    EXPECT_EQ(*frame->Child(1), "GuiMenu_Button");
    EXPECT_EQ(frame->Child(2), nullptr);
    EXPECT_EQ(frame->Child(-1), nullptr);
    EXPECT_NE(Button("GuiMenu"), nullptr);
    // An unregistered name builds nothing and gives null.
    EXPECT_EQ(Gui->BuildWindow("GuiNoSuchWindow"), nullptr);
}

TEST_F(ManagerWindowTest, ClosedWindowFadesAndGoesWindowDelayTicksLater)
{
    Open("GuiMenu");
    RunUntilOpen();
    Gui->CloseHandler("GuiMenu");
    int previousAlpha = 255;
    // For ticks 1 to 23 the button is still there, fades a little every tick, and has a zero-width
    // mouse area.
    for (int tick = 1; tick < Gui->WindowDelay; ++tick) {
        Run(1);
        const TVNButton* button = Button("GuiMenu");
        ASSERT_NE(button, nullptr) << "tick " << tick;
        EXPECT_LT(button->Alpha, previousAlpha) << "tick " << tick;
        EXPECT_EQ(button->MouseRect.Right, button->MouseRect.Left) << "tick " << tick;
        previousAlpha = button->Alpha;
    }
    EXPECT_GT(previousAlpha, 0); // removed before it has faded away
    // The 24th tick removes the frame and all its controls, leaving no added sprites.
    Run(1);
    EXPECT_EQ(Gui->FindWindow("GuiMenu"), nullptr);
    EXPECT_EQ(Button("GuiMenu"), nullptr);
    EXPECT_EQ(Engine->SpriteEngine->FindSprite("GuiMenu_Panel"), nullptr);
    EXPECT_EQ(AddedSprites(), 0);
}

TEST_F(ManagerWindowTest, PointerOverAClosedWindowGetsTheArrowBack)
{
    Open("GuiMenu");
    RunUntilOpen();
    MoveTo(400, 300);
    ASSERT_EQ(Engine->PanelCursor, kCursorHand);
    Gui->CloseWindow("GuiMenu"); // faded out, never disabled
    Run(Gui->WindowDelay);
    EXPECT_EQ(Engine->PanelCursor, kCursorDefault);
}

TEST_F(ManagerWindowTest, ButtonOfAClosingWindowTakesNoClick)
{
    Open("GuiMenu");
    RunUntilOpen();
    Gui->CloseWindow("GuiMenu"); // the fade alone (no disable) already stops clicks
    Click(400, 300);
    EXPECT_TRUE(ClickCommands().empty());
}

// A disable takes effect at once. The enable waits WindowDelay ticks.
TEST_F(ManagerWindowTest, DisableActsAtOnceEnableAfterTheDelay)
{
    Open("GuiMenu");
    RunUntilOpen();
    Gui->EnableHandler("GuiMenu", false);
    EXPECT_FALSE(Button("GuiMenu")->Enabled);
    EXPECT_FALSE(Gui->FindWindow("GuiMenu")->Enabled);
    Gui->EnableHandler("GuiMenu", true);
    Run(Gui->WindowDelay - 4);
    // 20 ticks plus the click's three make 23, one short of the delay.
    Click(400, 300); // released on the delay's last tick but one
    EXPECT_TRUE(ClickCommands().empty());
    EXPECT_FALSE(Button("GuiMenu")->Enabled);
    // Tick 24 enables the button.
    Run(1);
    EXPECT_TRUE(Button("GuiMenu")->Enabled);
    Click(400, 300);
    EXPECT_EQ(ClickCommands(), std::vector<int>{kMenuCommand});
}

TEST_F(ManagerWindowTest, EnableExactlyAfterWindowDelayTicks)
{
    Open("GuiMenu");
    Gui->SetWindowEnabled("GuiMenu", false);
    Gui->SetWindowEnabled("GuiMenu", true);
    // After 23 ticks the enable is still pending. The 24th carries it out.
    Run(Gui->WindowDelay - 1);
    EXPECT_TRUE(Gui->FindWindow("GuiMenu")->EnablePending);
    EXPECT_FALSE(Button("GuiMenu")->Enabled);
    Run(1);
    EXPECT_FALSE(Gui->FindWindow("GuiMenu")->EnablePending);
    EXPECT_TRUE(Button("GuiMenu")->Enabled);
}

// The disable five ticks in takes effect at once, but the pending enable still fires at tick 24
// and wins.
TEST_F(ManagerWindowTest, DisableDuringAPendingEnableLeavesTheWindowEnabled)
{
    Open("GuiMenu");
    Gui->SetWindowEnabled("GuiMenu", false);
    Gui->SetWindowEnabled("GuiMenu", true);
    Run(5);
    Gui->SetWindowEnabled("GuiMenu", false);
    EXPECT_FALSE(Button("GuiMenu")->Enabled);
    Run(Gui->WindowDelay - 5);
    EXPECT_TRUE(Button("GuiMenu")->Enabled);
}

TEST_F(ManagerWindowTest, ClosingAgainRestartsTheFadeButNotTheCount)
{
    Open("GuiMenu");
    RunUntilOpen();
    Gui->CloseHandler("GuiMenu");
    Run(10);
    const int fadedAlpha = Button("GuiMenu")->Alpha;
    // Ten ticks into the fade a second close raises the alpha again. Removal still counts from the
    // first close: 10 + 1 + 12 = 23 ticks leave the window there, and the 24th removes it.
    Gui->CloseHandler("GuiMenu");
    Run(1);
    EXPECT_GT(Button("GuiMenu")->Alpha, fadedAlpha);
    Run(Gui->WindowDelay - 12);
    EXPECT_NE(Gui->FindWindow("GuiMenu"), nullptr);
    Run(1);
    EXPECT_EQ(Gui->FindWindow("GuiMenu"), nullptr);
}

TEST_F(ManagerWindowTest, MissingWindowsAreLeftAlone)
{
    // Nothing is open, so each handler finds no window and adds nothing.
    Gui->CloseHandler("GuiMenu");
    Gui->EnableHandler("GuiMenu", true);
    Gui->EnableHandler("GuiMenu", false);
    Run(Gui->WindowDelay + 1);
    EXPECT_EQ(AddedSprites(), 0);
}

TEST_F(ManagerWindowTest, DialogOverAWindowTakesTheClicksUntilItCloses)
{
    Open("GuiMenu");
    RunUntilOpen();
    // As the command sequencer opens a dialog: the window under it is disabled at once.
    Gui->EnableHandler("GuiMenu", false);
    Open("GuiExit");
    RunUntilOpen();
    // Only the dialog's button, on top, takes the click.
    Click(400, 300);
    EXPECT_EQ(ClickCommands(), std::vector<int>{kDialogCommand});
    // The dialog closes and the window comes back once the dialog has faded.
    Gui->CloseHandler("GuiExit");
    Gui->EnableHandler("GuiMenu", true);
    // 20 ticks plus the click's three make 23. The closing dialog takes no click, and the menu is
    // not yet enabled.
    Run(Gui->WindowDelay - 4);
    Click(400, 300);
    EXPECT_EQ(ClickCommands(), std::vector<int>{kDialogCommand});
    // Tick 24 removes the dialog and enables the menu, whose button then takes the next click.
    Run(1);
    EXPECT_EQ(Gui->FindWindow("GuiExit"), nullptr);
    Click(400, 300);
    EXPECT_EQ(ClickCommands(), (std::vector<int>{kDialogCommand, kMenuCommand}));
}

TEST_F(ManagerWindowTest, OpenWindowIsNotBuiltASecondTime)
{
    TVNBasicGuiFrame* first = Open("GuiMenu");
    Run(3);
    // A second Open returns the same frame and builds no copies, even while the window is
    // disabled.
    EXPECT_EQ(Open("GuiMenu"), first);
    EXPECT_EQ(Copies("GuiMenu"), 1);
    EXPECT_EQ(Copies("GuiMenu_Button"), 1);
    Gui->EnableHandler("GuiMenu", false);
    EXPECT_EQ(Open("GuiMenu"), first);
    EXPECT_EQ(Copies("GuiMenu_Button"), 1);
}

TEST_F(ManagerWindowTest, WindowStillFadingOutIsReplacedAtOnce)
{
    Open("GuiMenu");
    RunUntilOpen();
    Gui->CloseHandler("GuiMenu");
    Run(5);
    // Opening during the fade-out swaps in a new frame at once.
    TVNBasicGuiFrame* fresh = Open("GuiMenu");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->Closing);
    EXPECT_EQ(Gui->FindWindow("GuiMenu"), fresh);
    EXPECT_EQ(Copies("GuiMenu_Button"), 1);
    // The lookups reach the new controls, fading in from nothing.
    EXPECT_EQ(Button("GuiMenu")->Alpha, 0);
    EXPECT_TRUE(Button("GuiMenu")->Enabled);
    // Long after the old window's delay the new one is still there and takes clicks.
    Run(Gui->WindowDelay + 5);
    ASSERT_EQ(Gui->FindWindow("GuiMenu"), fresh);
    Click(400, 300);
    EXPECT_EQ(ClickCommands(), std::vector<int>{kMenuCommand});
    // The new frame, its panel and its button. None of the old window's sprites remain.
    EXPECT_EQ(AddedSprites(), 3);
}

// Stands for the scene behind the windows: it takes presses anywhere on the screen.
class TFieldProbe final : public TSpriteEx
{
public:
    // Its mouse area covers the whole 800 x 600 screen.
    explicit TFieldProbe(TSprite* parent) : TSpriteEx(parent) { MouseRect = {0, 0, 800, 600}; }
    void OnMouseDown(int, int) override { ++Presses; }
    int Presses = 0;
};

// Stands for the mouse steering of a hero in a level.
class TSteeringProbe final : public IVNPlayerSteering
{
public:
    // Counts clicks into the caller's int, which must outlive the probe.
    explicit TSteeringProbe(int& clicks) : Clicks(clicks) {}
    void Click(TVNMyPlayer&) override { ++Clicks; }
    void Update(TVNMyPlayer&) override {}

private:
    int& Clicks;
};

// A press position, whether the window is disabled first, and whether the press should reach the
// field and the hero.
struct TPressCase {
    const char* Name;
    int X;
    int Y;
    bool WindowDisabled;
    bool ReachesTheScene;
};

void PrintTo(const TPressCase& c, std::ostream* out)
{
    *out << c.Name;
}

class ManagerWindowPressTest : public ManagerWindowTest, public testing::WithParamInterface<TPressCase>
{
};

// A press on a window stops there: the scene behind it and the hero steered by the mouse never
// see it, whether it lands on a button or on the window's panel.
TEST_P(ManagerWindowPressTest, APressOnAWindowStopsThere)
{
    const TPressCase& c = GetParam();
    auto* field = new TFieldProbe(Engine->SpriteEngine.get());
    int steered = 0;
    auto* hero = new TVNMyPlayer(Engine->SpriteEngine.get(), Engine->Camera.get());
    hero->Moved = false;
    hero->Visible = false;
    hero->Steering = std::make_unique<TSteeringProbe>(steered);
    Open("GuiMenu");
    RunUntilOpen();
    if (c.WindowDisabled) {
        Gui->EnableHandler("GuiMenu", false);
    }
    Click(c.X, c.Y);
    EXPECT_EQ(field->Presses, c.ReachesTheScene ? 1 : 0);
    EXPECT_EQ(steered, c.ReachesTheScene ? 1 : 0);
}

// (200, 300) lies on the panel (x 140 to 660) but off the 224-wide button (x 288 to 512). (400,
// 500) lies below the panel's bottom at 410.
INSTANTIATE_TEST_SUITE_P(Places, ManagerWindowPressTest,
                         testing::Values(TPressCase{"OnTheButton", 400, 300, false, false},
                                         TPressCase{"OnThePanel", 200, 300, false, false},
                                         TPressCase{"OnADisabledWindow", 400, 300, true, false},
                                         TPressCase{"BesideTheWindow", 400, 500, false, true}),
                         [](const testing::TestParamInfo<TPressCase>& info) {
                             return std::string(info.param.Name);
                         });

class ManagerKeyboardTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // Each edit is named after its window without the leading "Gui", plus "Edit". So
        // "GuiStartProfileEdit" holds "GuiStartProfileEdit_StartProfileEditEdit", and the lookups
        // by kStartProfileEdit and kNewProfileEdit must match these names.
        for (const char* window : {"GuiStartProfileEdit", "GuiNewProfileEdit"}) {
            const std::string name = window;
            AddWindow(name, [name](TVNBasicGUI& gui, TVNBasicGuiFrame& frame) {
                gui.AddControl<TVNEdit>(frame, name.substr(3) + "Edit");
            });
        }
    }

    TVNEdit* Edit(std::string_view name) const { return Find<TVNEdit>(name); }
};

TEST_F(ManagerKeyboardTest, CharactersAndKeysReachBothProfileEdits)
{
    Open("GuiStartProfileEdit");
    Open("GuiNewProfileEdit");
    ASSERT_NE(Edit(TVNBasicGUI::kStartProfileEdit), nullptr);
    ASSERT_NE(Edit(TVNBasicGUI::kNewProfileEdit), nullptr);
    Gui->KeyPress(U'a');
    Gui->KeyPress(U'b');
    Gui->KeyDown(kVkLeft, {});
    Gui->KeyPress(U'c');
    // "a" and "b" are typed, Left puts the caret between them, and "c" goes in there, giving "acb"
    // in both edits.
    EXPECT_EQ(Edit(TVNBasicGUI::kStartProfileEdit)->Text(), "acb");
    EXPECT_EQ(Edit(TVNBasicGUI::kNewProfileEdit)->Text(), "acb");
}

TEST_F(ManagerKeyboardTest, KeysWithAltReachNoEdit)
{
    Open("GuiNewProfileEdit");
    Gui->KeyPress(U'a');
    // With the third flag set (Alt, as the test's name has it), Left leaves the caret at 1.
    // Without it, the caret moves to 0.
    Gui->KeyDown(kVkLeft, {false, false, true});
    EXPECT_EQ(Edit(TVNBasicGUI::kNewProfileEdit)->CaretPos, 1);
    Gui->KeyDown(kVkLeft, {});
    EXPECT_EQ(Edit(TVNBasicGUI::kNewProfileEdit)->CaretPos, 0);
}

TEST_F(ManagerKeyboardTest, DisabledOrClosingEditGetsNoKeys)
{
    Open("GuiStartProfileEdit");
    Open("GuiNewProfileEdit");
    Gui->CloseHandler("GuiStartProfileEdit");
    Gui->EnableHandler("GuiNewProfileEdit", false);
    Gui->KeyPress(U'a');
    // Neither the closing edit nor the disabled one takes the character.
    EXPECT_EQ(Edit(TVNBasicGUI::kStartProfileEdit)->Text(), "");
    EXPECT_EQ(Edit(TVNBasicGUI::kNewProfileEdit)->Text(), "");
}

TEST_F(ManagerKeyboardTest, NoEditNoHarm)
{
    // No edit is open, so the keys go nowhere and nothing is added.
    Gui->KeyPress(U'a');
    Gui->KeyDown(kVkDelete, {});
    EXPECT_EQ(AddedSprites(), 0);
}

} // namespace
