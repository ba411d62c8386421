// The running engine's own services as the game commands reach them: the curtains, the fader,
// the game's pointer and the display mode, created at start-up and acting at once.
#include "data/VNProfiles.h"
#include "engine/VNCursor.h"
#include "engine/VNEngine.h"
#include "engine/VNFullScreen.h"
#include "flow/VNEngineCommandServices.h"
#include "flow/VNFadeScreen.h"
#include "flow/VNGameScreen.h"
#include "particles/VNParticleStardust.h"
#include "particles/VNParticleSystem.h"
#include "platform/Device.h"
#include "platform/SpriteEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The curtains' dust stands just above the curtains.
constexpr int kCurtainDustZ = 205;

// Each test gets a fresh temporary data folder and a headless game started over it; the command
// services are built only after that start has succeeded, over the same engine.
class EngineServicesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        TTestData data(Folder.Path());
        data.AddGameFonts();
        // The border, fader, curtain, pointer and dust pictures are each written as a 40 by 40
        // solid picture, so the pointer's PictureWidth of 40 checked below comes from this size.
        for (const char* name : {"screen_border.engine", "screen_fader.engine", "screen_curtainl.engine",
                                 "screen_curtainr.engine", "screen_curtainc.engine", "cursor_up.engine",
                                 "cursor_down.engine", "dust.particle"}) {
            data.AddSolidPicture(name, 40, 40, 0xFF808080);
        }
        // The files are written before the game is made, so they are in the folder when it starts.
        data.Write();
        Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home")});
        // A fatal failure in SetUp keeps the test body from running, so no test reaches Services
        // over a game that did not start.
        ASSERT_TRUE(Game->Started());
        Services = std::make_unique<TVNEngineCommandServices>(*Engine);
    }

    // The dust emitters of the curtains alive now.
    std::vector<const TVNParticleStardust*> DustEmitters() const
    {
        std::vector<const TVNParticleStardust*> emitters;
        // Keeps stardust emitters that are not marked dead and stand at the curtains' Z; the Z
        // test leaves out any other stardust in the scene.
        for (int i = 0; i < Engine->SpriteEngine->Count(); ++i) {
            auto* dust = dynamic_cast<const TVNParticleStardust*>(Engine->SpriteEngine->Items(i));
            if (dust != nullptr && !dust->Deaded() && dust->Z() == kCurtainDustZ) {
                emitters.push_back(dust);
            }
        }
        return emitters;
    }

    // Where the curtains' dust emitters stand.
    std::multiset<std::pair<int, int>> DustPlaces() const
    {
        std::multiset<std::pair<int, int>> places;
        for (const TVNParticleStardust* dust : DustEmitters()) {
            // Positions are cut to whole pixels and kept in a multiset, so the comparison ignores
            // the order of the sprite list and still counts two emitters at one place twice.
            places.emplace(static_cast<int>(dust->X), static_cast<int>(dust->Y));
        }
        return places;
    }

    // Emitters that have let dust out so far.
    int EmittingDust() const
    {
        int emitting = 0;
        for (const TVNParticleStardust* dust : DustEmitters()) {
            // Counts emitters with Emitted above zero, not the specks they let out: three emitters
            // that have each let out many specks give 3.
            emitting += dust->Emitted > 0 ? 1 : 0;
        }
        return emitting;
    }

    // The single specks of the ring round the middle.
    std::vector<const TVNParticleSimple*> RingDust() const
    {
        std::vector<const TVNParticleSimple*> ring;
        for (int i = 0; i < Engine->SpriteEngine->Count(); ++i) {
            auto* particle = dynamic_cast<const TVNParticleSimple*>(Engine->SpriteEngine->Items(i));
            if (particle != nullptr && !particle->Deaded() && particle->Z() == kCurtainDustZ) {
                ring.push_back(particle);
            }
        }
        return ring;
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
    // DrawOwn stays off until ApplyCursorOption(true) turns it on, as the next test shows.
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
    // Mode and Z are stored on the fader sprite as given; StopFaderEffect sets the mode back to 0,
    // and the Z is not checked after it.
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

// Closing, the curtains raise dust down both edges of the screen; opening, also at the top and
// the bottom of the line where they meet, and in a ring round the middle.
TEST_F(EngineServicesTest, TheCurtainsRaiseDustAsTheyCloseAndOpen)
{
    // Closing makes eight emitters: x 10 and 790, each 10 pixels in from the sides of the 800-wide
    // screen, at y 0, 150, 300 and 450, 150 apart.
    const std::multiset<std::pair<int, int>> edges = {{10, 0},  {10, 150},  {10, 300},  {10, 450},
                                                      {790, 0}, {790, 150}, {790, 300}, {790, 450}};
    Services->CloseCurtains();
    EXPECT_EQ(DustPlaces(), edges);
    EXPECT_TRUE(RingDust().empty());
    Game->Run(20);
    EXPECT_GT(EmittingDust(), 0) << "the dust trickles out as the curtains close";
    // Runs up to 300 more ticks until every closing emitter has died; closing dust left over would
    // spoil the match with the opening's places below.
    for (int tick = 0; tick < 300 && !DustEmitters().empty(); ++tick) {
        Game->Run(1);
    }
    ASSERT_TRUE(DustEmitters().empty()) << "the closing's dust settles";

    Services->OpenCurtains();
    std::multiset<std::pair<int, int>> opening = edges;
    // Opening adds two emitters on the middle line x 400: one at the top, y 0, and one at y 505.
    opening.insert({{400, 0}, {400, 505}});
    EXPECT_EQ(DustPlaces(), opening);
    const std::vector<const TVNParticleSimple*> ring = RingDust();
    ASSERT_EQ(ring.size(), 30u);
    for (const TVNParticleSimple* particle : ring) {
        EXPECT_EQ(particle->PictureName, "dust.particle");
        // Each of the 30 specks lies 205 pixels from (400, 300) within 0.01; a speck at (605, 300)
        // would give hypot(205, 0) = 205.
        EXPECT_NEAR(std::hypot(particle->X - 400, particle->Y - 300), 205, 0.01);
    }
    Game->Run(20);
    EXPECT_GT(EmittingDust(), 0) << "the dust trickles out as the curtains open";
    // Any error line in the trace that mentions dust fails the test, even when the emitters
    // appeared.
    for (const std::string& error : Game->TraceOf("error")) {
        EXPECT_EQ(error.find("dust"), std::string::npos) << error;
    }
}

TEST_F(EngineServicesTest, TheDisplayOptionsApplyLive)
{
    EXPECT_FALSE(Services->FullScreenActive());
    // Both profile flags are set first and applied together by ApplyDisplayMode; the device and
    // the services are checked only after that call.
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
    // Back in a window with widescreen off, the client area is 800 by 600 and the panel spans all
    // 800 pixels.
    EXPECT_EQ(Engine->Device->ClientWidth(), 800);
    EXPECT_EQ(Engine->Device->ClientHeight(), 600);
    EXPECT_EQ(Engine->Device->PanelRect().Width, 800);
    // The game still ticks after the two switches: two runs give Tick 2.
    Game->Run(2);
    EXPECT_EQ(Game->Tick(), 2);
}

} // namespace
