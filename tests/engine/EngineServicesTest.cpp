// The running engine's own services as the game commands reach them: the curtains, the fader,
// the game's pointer and the display mode, created at start-up and acting at once.
#include "data/VNProfiles.h"
#include "engine/VNCursor.h"
#include "engine/VNEngine.h"
#include "engine/VNFullScreen.h"
#include "flow/VNEngineCommandServices.h"
#include "flow/VNFadeScreen.h"
#include "flow/VNGameScreen.h"
#include "platform/Device.h"
#include "platform/SpriteEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class EngineServicesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        TTestData data(Folder.Path());
        data.AddGameFonts();
        for (const char* name :
             {"screen_border.engine", "screen_fader.engine", "screen_curtainl.engine",
              "screen_curtainr.engine", "screen_curtainc.engine", "cursor_up.engine", "cursor_down.engine"}) {
            data.AddSolidPicture(name, 40, 40, 0xFF808080);
        }
        data.Write();
        Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home")});
        ASSERT_TRUE(Game->Started());
        Services = std::make_unique<TVNEngineCommandServices>(*Engine);
    }

    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;
    std::unique_ptr<TVNEngineCommandServices> Services;
};

TEST_F(EngineServicesTest, StartUpMakesTheBorderTheFaderAndAPointerThatDoesNotDrawYet)
{
    ASSERT_NE(Engine->GameScreen, nullptr);
    ASSERT_NE(Engine->Cursor, nullptr);
    ASSERT_NE(Engine->FullScreen, nullptr);
    EXPECT_NE(Engine->SpriteEngine->FindSprite(TVNGameScreen::kBorder), nullptr);
    EXPECT_NE(Engine->SpriteEngine->FindSprite(TVNGameScreen::kFader), nullptr);
    EXPECT_FALSE(Engine->Cursor->DrawOwn);
    EXPECT_EQ(Engine->Cursor->PictureWidth, 40);
}

TEST_F(EngineServicesTest, TheCommandsCurtainsFaderAndPointerOptionAct)
{
    Services->CloseCurtains();
    for (const char* piece :
         {TVNGameScreen::kCurtainLeft, TVNGameScreen::kCurtainRight, TVNGameScreen::kCurtainCentre}) {
        EXPECT_NE(Engine->SpriteEngine->FindSprite(piece), nullptr) << piece;
    }
    Services->SetFaderEffect(2, 202);
    auto* fader = dynamic_cast<TVNFadeScreen*>(Engine->SpriteEngine->FindSprite(TVNGameScreen::kFader));
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->EffectMode, 2);
    EXPECT_EQ(fader->EffectZ, 202);
    Services->StopFaderEffect();
    EXPECT_EQ(fader->EffectMode, 0);

    Services->ApplyCursorOption(true);
    EXPECT_TRUE(Engine->Cursor->DrawOwn);
    Services->ApplyCursorOption(false);
    EXPECT_FALSE(Engine->Cursor->DrawOwn);
}

TEST_F(EngineServicesTest, TheDisplayOptionsApplyLive)
{
    EXPECT_FALSE(Services->FullScreenActive());
    Engine->Profiles->Fullscreen = true;
    Engine->Profiles->Widescreen = true;
    Services->ApplyDisplayMode();
    EXPECT_TRUE(Services->FullScreenActive());
    EXPECT_TRUE(Engine->Device->Fullscreen());
    EXPECT_TRUE(Services->WidescreenInForce());

    Engine->Profiles->Fullscreen = false;
    Engine->Profiles->Widescreen = false;
    Services->ApplyDisplayMode();
    EXPECT_FALSE(Services->FullScreenActive());
    EXPECT_FALSE(Services->WidescreenInForce());
    EXPECT_EQ(Engine->Device->ClientWidth(), 800);
    EXPECT_EQ(Engine->Device->ClientHeight(), 600);
    EXPECT_EQ(Engine->Device->PanelRect().Width, 800);
    Game->Run(2);
    EXPECT_EQ(Game->Tick(), 2);
}

} // namespace
