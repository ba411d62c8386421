// The main menu with its greeting in each language the game ships, saved for people to look at.
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "gui/VNBasicGUI.h"
#include "gui/VNBasicGUIButton.h"
#include "gui/VNBasicGUIProfilePanel.h"
#include "platform/SpriteEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// One shipped language: its code, and the captions expected on the Play button and on the profiles
// panel title once the profile "Zoë" exists.
struct TMenuLanguage {
    const char* Code;
    const char* Play;
    const char* Greeting;
};

class MenuLanguageTest : public testing::TestWithParam<TMenuLanguage>
{
};

// The name generator makes each language code the case's name, e.g.
// Texts/MenuLanguageTest.MainMenuWithItsGreeting/pt_BR, so codes must stay valid test names.
INSTANTIATE_TEST_SUITE_P(Texts, MenuLanguageTest,
                         testing::Values(TMenuLanguage{"en", "Play", "Welcome, Zoë!"},
                                         TMenuLanguage{"pl", "Graj", "Witaj, Zoë!"},
                                         TMenuLanguage{"de", "Spielen", "Willkommen, Zoë!"},
                                         TMenuLanguage{"fr", "Jouer", "Bienvenue, Zoë!"},
                                         TMenuLanguage{"es", "Jugar", "¡Hola, Zoë!"},
                                         TMenuLanguage{"it", "Gioca", "Ciao, Zoë!"},
                                         TMenuLanguage{"pt_BR", "Jogar", "Olá, Zoë!"}),
                         [](const testing::TestParamInfo<TMenuLanguage>& info) { return info.param.Code; });

TEST_P(MenuLanguageTest, MainMenuWithItsGreeting)
{
    TTempDir folder;
    // A fresh temporary folder holds this run's home, so each case starts with no profile but the
    // one made below.
    THeadlessGame game({LH_BUILD_DIR, folder.File("home")});
    ASSERT_TRUE(game.Started());
    // The windows alone, over an empty screen: no start-up scene moves on.
    Engine->CommandDone = true;
    Engine->SceneChanging = false;
    ASSERT_TRUE(Engine->Profiles->CreateProfile("Zoë"));
    // SelectLanguage returns the code it settled on; requiring the one asked for catches a
    // catalogue that did not load.
    ASSERT_EQ(SelectLanguage(GetParam().Code, LH_BUILD_DIR), GetParam().Code);
    Engine->GUI->BuildWindow("GuiMenu");
    Engine->GUI->BuildWindow("GuiProfiles");
    // Runs 30 ticks so the built windows are laid out and drawn before their sprites are looked
    // up.
    game.Run(30);

    const auto* play = dynamic_cast<TVNButton*>(Engine->SpriteEngine->FindSprite("GuiMenu_MenuPlay"));
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->Caption, GetParam().Play);
    const auto* greeting =
        dynamic_cast<TVNProfilePanel*>(Engine->SpriteEngine->FindSprite("GuiProfiles_ProfilesPanel"));
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->Title, GetParam().Greeting);
    const TPixels shot = game.SaveScreenshot(std::string("texts-menu-") + GetParam().Code + ".png");
    // The greeting is drawn: light text in the middle of the dark screen.
    bool lit = false;
    // Scans row 240 from x 300 to 499, stopping at the first pixel whose low byte is above 128.
    for (int x = 300; x < 500 && !lit; ++x) {
        lit = (shot.At(x, 240) & 0xFF) > 128;
    }
    EXPECT_TRUE(lit);
    // Switches back to English so this case's language does not carry into later tests.
    SelectLanguage("en", LH_BUILD_DIR);
}

} // namespace
