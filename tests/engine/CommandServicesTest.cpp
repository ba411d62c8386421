// What the commands' requests do in the running game.
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "flow/VNCommands.h"
#include "flow/VNEngineCommandServices.h"
#include "particles/VNParticleSystem.h"
#include "platform/FontStore.h"
#include "platform/SpriteEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace
{

// Runs the real services against a headless game started on a temporary folder that holds the
// game's fonts.
class CommandServicesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The fonts are written before the game is built on this folder.
        TTestData data(Folder.Path());
        ASSERT_TRUE(data.AddGameFonts());
        data.Write();
        Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home")});
        ASSERT_TRUE(Game->Started());
        // The start-up scenes are not under test here.
        Engine->CommandDone = true;
        // The services act on the engine that the headless game started.
        Services = std::make_unique<TVNEngineCommandServices>(*Engine);
    }

    // Collects every sprite of type T in the scene graph, in item order, found by dynamic_cast.
    template <typename T> std::vector<T*> SpritesOf() const
    {
        std::vector<T*> found;
        for (int i = 0; i < Engine->SpriteEngine->Count(); ++i) {
            if (auto* sprite = dynamic_cast<T*>(Engine->SpriteEngine->Items(i))) {
                found.push_back(sprite);
            }
        }
        return found;
    }

    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;
    std::unique_ptr<TVNEngineCommandServices> Services;
};

TEST_F(CommandServicesTest, TheLoadingLabelIsWhiteCentredAtTheBottomAndAboveAll)
{
    Services->ShowLoadingLabel();
    const std::vector<TVNParticleLabel*> labels = SpritesOf<TVNParticleLabel>();
    ASSERT_EQ(labels.size(), 1u);
    const TVNParticleLabel& label = *labels.front();
    EXPECT_EQ(label.Text, Translate("Loading..."));
    EXPECT_EQ(label.Font, Engine->BigFont);
    EXPECT_EQ(label.Colors.Top, 0xFFFFFFFFu);
    EXPECT_EQ(label.Colors.Bottom, 0xFFFFFFFFu);
    // The label holds for 150 ticks, fades in steps of 10 and does not move.
    EXPECT_EQ(label.HoldTicks, 150);
    EXPECT_EQ(label.FadeStep, 10);
    EXPECT_EQ(label.Speed, 0);
    EXPECT_EQ(label.Z(), 205);
    const float width = Engine->Fonts->TextWidth(Engine->BigFont, label.Text);
    const float height = Engine->Fonts->TextHeight(Engine->BigFont, label.Text);
    EXPECT_GT(width, 0);
    // X and Y are the text's top-left corner, so adding half the size puts the centre at x 400 and
    // y 575.
    EXPECT_FLOAT_EQ(label.X + width / 2, 400);
    EXPECT_FLOAT_EQ(label.Y + height / 2, 575);
}

TEST_F(CommandServicesTest, TheEffectsOfANewProfileAndATrophyAddParticles)
{
    // Only growth is checked, not how many particles each effect adds.
    const int before = Engine->SpriteEngine->Count();
    Services->MagicCircleEffect();
    const int afterCircle = Engine->SpriteEngine->Count();
    EXPECT_GT(afterCircle, before);
    Services->TrophyFireworks();
    EXPECT_GT(Engine->SpriteEngine->Count(), afterCircle);
}

TEST_F(CommandServicesTest, SavingWritesTheProfileFile)
{
    Engine->Profiles->CreateProfile("Ada");
    Services->SaveProfiles();
    // The file lands in the home folder given to the game, not in the data folder.
    EXPECT_TRUE(std::filesystem::exists(Folder.File("home") + "/profiles.sav"));
    EXPECT_EQ(Services->Profiles(), Engine->Profiles.get());
}

TEST_F(CommandServicesTest, EndingAndRestartingCloseTheWindow)
{
    Services->Terminate();
    EXPECT_TRUE(Engine->Terminated());
    // Terminate alone leaves the restart flag off, and Restart sets it.
    EXPECT_FALSE(Engine->RestartAfterShutDown);
    Services->Restart();
    EXPECT_TRUE(Engine->RestartAfterShutDown);
}

} // namespace
