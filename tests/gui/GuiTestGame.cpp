/*
 * Builds the headless game every GUI test runs in, and drives it. SetUp writes the game's fonts
 * and one solid-colour picture per kPictures entry into the test's temporary folder, starts the
 * game from it, and makes the GUI manager the tests open windows through. Each input helper
 * scripts one mouse event for the next tick and runs that tick, so every helper call advances the
 * game. TearDown clears the sprites first, then drops the manager and the game.
 */
#include "tests/gui/GuiTestGame.h"

#include "engine/VNEngine.h"
#include "gui/VNBasicGUIFrame.h"
#include "tests/support/TestData.h"

namespace
{

// One picture: its file name, its size in pixels and the single colour that fills it.
struct TTestPicture {
    const char* Name;
    int Width;
    int Height;
    uint32_t Color;
};

// The GUI's pictures in the sizes the game's art has.
constexpr TTestPicture kPictures[] = {
    {"GUI_button.engine", 224, 54, kButtonColor},
    {"hover.engine", 224, 54, kHoverColor},
    {"pressed.engine", 224, 54, kPressedColor},
    {"disabled.engine", 224, 54, kDisabledColor},
    {"inactive.engine", 224, 54, kDisabledColor},
    {"GUI_buttonhover.engine", 224, 54, kHoverColor},
    {"GUI_buttonpressed.engine", 224, 54, kPressedColor},
    {"GUI_buttoninactive.engine", 224, 54, kDisabledColor},
    {"GUI_checkboxtrue.engine", 220, 32, 0xFF30A030},
    {"GUI_checkboxfalse.engine", 220, 32, 0xFFA03030},
    {"GUI_form.engine", 520, 440, 0xFF503820},
    {"GUI_panel.engine", 520, 220, 0xFF503820},
    {"GUI_smallpanel.engine", 256, 74, 0xFF503820},
    {"GUI_edit.engine", 300, 46, 0xFF202020},
    {"GUI_listboxbutton.engine", 20, 18, 0xFF909090},
    {"GUI_listboxtrackbutton.engine", 18, 14, 0xFFB0B0B0},
    {"GUI_trackbar.engine", 300, 16, 0xFF705030},
    {"GUI_trackbarbutton.engine", 22, 32, 0xFFD0C0A0},
};

} // namespace

void GuiTest::SetUp()
{
    // The data goes into the test's temporary folder. Without the game's fonts the test stops
    // here.
    TTestData data(Folder.Path());
    ASSERT_TRUE(data.AddGameFonts()) << "the data build has not made the game's fonts";
    for (const TTestPicture& picture : kPictures) {
        data.AddSolidPicture(picture.Name, picture.Width, picture.Height, picture.Color);
    }
    data.Write();
    // The game starts on that folder, with a "home" entry inside it.
    Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home")});
    ASSERT_TRUE(Game->Started());
    // The controls alone: no start-up command moves on, and no scene holds the mouse back.
    Engine->CommandDone = true;
    Engine->SceneChanging = false;
    Gui = std::make_unique<TVNBasicGUI>(nullptr);
    // A fade speed of 4 makes a pop-in last 25 ticks (kOpenTicks). A WindowDelay of 24 is the tick
    // count the close and enable tests measure.
    Gui->FadeSpeed = 4;
    Gui->WindowDelay = 24;
    // Sprites present now, such as the engine's own, are subtracted by AddedSprites.
    StartSprites = Engine->SpriteEngine->Count();
}

void GuiTest::TearDown()
{
    // Skipped when the game did not start.
    if (Game != nullptr && Game->Started()) {
        Engine->SpriteEngine->Clear(); // the controls go before the manager they read
    }
    // The manager goes before the game.
    Gui.reset();
    Game.reset();
}

void GuiTest::AddWindow(const std::string& name, TBuild build)
{
    // The registered builder ignores its int argument. It makes a frame named after the window and
    // hands it to the test's build. name and build are copied into the lambda.
    Gui->RegisterWindow(name, [name, build](TVNBasicGUI& gui, int) { build(gui, gui.CreateFrame(name)); });
}

TVNBasicGuiFrame* GuiTest::Open(const std::string& name)
{
    return Gui->BuildWindow(name);
}

void GuiTest::Run(int ticks)
{
    Game->Run(ticks);
}

void GuiTest::Script(const std::string& event)
{
    // Events are scheduled for the tick after the current one, which the caller's Run(1) then
    // plays. At tick 40, "move 400 300" becomes "41 move 400 300".
    Game->Script(std::to_string(Game->Tick() + 1) + " " + event);
}

void GuiTest::MoveTo(int x, int y)
{
    Script("move " + std::to_string(x) + " " + std::to_string(y));
    Run(1);
}

void GuiTest::Press()
{
    Script("down");
    Run(1);
}

void GuiTest::Release()
{
    Script("up");
    Run(1);
}

void GuiTest::Click(int x, int y)
{
    MoveTo(x, y);
    Press();
    // Three ticks in all, one for each step.
    Release();
}

void GuiTest::Wheel(int notches)
{
    Script("wheel " + std::to_string(notches));
    Run(1);
}

std::vector<int> GuiTest::Commands() const
{
    return Game->Commands();
}

std::vector<int> GuiTest::ClickCommands() const
{
    // Only the first entry is dropped, so what remains is what the test's own clicks issued.
    std::vector<int> commands = Game->Commands();
    if (!commands.empty()) {
        commands.erase(commands.begin()); // the start-up's first command
    }
    return commands;
}
