// Open windows built again where they stand, as when the player picks another language: the new
// texts at once, the state and the keys' focus kept, the pointer left where it is.
#include "engine/VNEngine.h"
#include "gui/VNBasicGUIButton.h"
#include "gui/VNBasicGUIFrame.h"
#include "tests/gui/GuiTestGame.h"

#include <string>
#include <string_view>

namespace
{

class RebuildWindowsTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        AddCaptionWindow("GuiMenu", 300, 39);
        AddCaptionWindow("GuiExit", 200, 101);
    }

    // A window of one button showing the caption of the moment, the pointer put on it.
    void AddCaptionWindow(const std::string& name, float y, int z)
    {
        AddWindow(name, [this, y, z](TVNBasicGUI& gui, TVNBasicGuiFrame& frame) {
            TVNButton& button = gui.AddControl<TVNButton>(frame, "Button");
            button.Caption = Caption;
            button.X = 400;
            button.Y = y;
            button.SetZ(z);
            gui.PlacePointerOn(button);
        });
    }

    // Live sprites of that exact name.
    int Copies(std::string_view name) const
    {
        int copies = 0;
        for (int i = 0; i < Engine->SpriteEngine->Count(); ++i) {
            const TSprite* sprite = Engine->SpriteEngine->Items(i);
            copies += sprite->Name == name && !sprite->Deaded() ? 1 : 0;
        }
        return copies;
    }

    std::string Caption = "Play";
};

TEST_F(RebuildWindowsTest, OpenWindowsShowTheirNewTextsAtOnceAndKeepTheirState)
{
    Open("GuiMenu");
    Open("GuiExit");
    Gui->SetWindowEnabled("GuiMenu", false);
    RunUntilOpen();
    Gui->FindWindow("GuiExit")->Focus = "Button";
    MoveTo(100, 100);

    Caption = "Spielen";
    Gui->RebuildOpenWindows();
    Run(1);
    const auto* menu = Find<TVNButton>("GuiMenu_Button");
    const auto* exit = Find<TVNButton>("GuiExit_Button");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(menu->Caption, "Spielen");
    EXPECT_EQ(exit->Caption, "Spielen");
    EXPECT_EQ(exit->Alpha, 255) << "no second fade-in";
    EXPECT_FALSE(menu->Enabled) << "the window under the dialog stays disabled";
    EXPECT_FALSE(Gui->FindWindow("GuiMenu")->Enabled);
    EXPECT_TRUE(exit->Enabled);
    EXPECT_EQ(Gui->FindWindow("GuiExit")->Focus, "Button");
    EXPECT_TRUE(exit->Focused);
    EXPECT_EQ(MouseX, 100) << "the pointer stays where the player left it";
    EXPECT_EQ(MouseY, 100);
    EXPECT_EQ(Copies("GuiExit_Button"), 1);

    // A window on its way out is left to go.
    Gui->CloseWindow("GuiExit");
    Gui->RebuildOpenWindows();
    Run(30);
    EXPECT_EQ(Gui->FindWindow("GuiExit"), nullptr);
    EXPECT_NE(Gui->FindWindow("GuiMenu"), nullptr);
}

} // namespace
