/*
 * Builds the shared fixture for the particle tests. SetUp copies the game's fonts and the chosen
 * particle, screen and level pictures from the built image archive into a temporary data folder.
 * It then starts a headless game on that folder, stops start-up from moving on to a scene, loads
 * the level pictures and records Baseline. The tick helpers run one frame at a time and return the
 * tick on which their condition first held. LitPixels counts non-clear pixels for the screenshot
 * checks.
 */
#include "tests/particles/ParticleTestGame.h"

#include "engine/VNEngine.h"
#include "platform/Archive.h"
#include "platform/ImageStore.h"
#include "tests/support/TestData.h"

#include <algorithm>
#include <filesystem>

namespace
{

// The effects' pictures, and the border, fader and curtains the engine makes at start-up.
bool IsParticleTestPicture(const std::string& name)
{
    // rfind(prefix, 0) == 0 tests for a prefix, while ".particle" may appear anywhere in the name.
    return name.find(".particle") != std::string::npos || name.rfind("screen_", 0) == 0 ||
           name.rfind("special_item", 0) == 0 || name == "horseshoe.level" || name == "stone.level";
}

bool IsLevelPicture(const std::string& name)
{
    return name.find(".level") != std::string::npos;
}

} // namespace

void ParticleTest::SetUp()
{
    TTestData data(Folder.Path());
    ASSERT_TRUE(data.AddGameFonts()) << "the data build has not made the game's fonts";
    TArchive game;
    ASSERT_TRUE(game.Open(std::string(LH_BUILD_DIR) + "/data/images.vndb")) << game.LastError();
    for (int i = 0; i < game.RecordCount(); ++i) {
        const TArchiveRecord& record = game.Record(i);
        if (record.Type != TRecordType::Image || !IsParticleTestPicture(record.Name)) {
            continue;
        }
        std::vector<uint8_t> png;
        TPixels pixels;
        // A failed read or decode stops SetUp at that record, and the record's name is the
        // message; AddPicture gets the decoded pixels with the record's pattern size.
        ASSERT_TRUE(game.ReadRecord(record.Name, png) && DecodePng(png, pixels)) << record.Name;
        data.AddPicture(record.Name, pixels, record.PatternWidth, record.PatternHeight);
    }
    // Written before the game is made, because the game is set up on Folder.
    data.Write();
    Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home"), 7});
    ASSERT_TRUE(Game->Started());
    // Effects alone: no start-up command moves on to a scene.
    Engine->CommandDone = true;
    Engine->SceneChanging = false;
    // Level pictures are not preloaded; the gameplay scene would load them.
    for (int i = 0; i < Engine->ImagesArchive->RecordCount(); ++i) {
        const std::string& name = Engine->ImagesArchive->Record(i).Name;
        if (IsLevelPicture(name)) {
            ASSERT_TRUE(Engine->Images->LoadFromArchive(*Engine->ImagesArchive, name)) << name;
        }
    }
    // Taken last, after the level pictures load, so Baseline counts any sprite that start-up left;
    // tests compare SpriteCount against it.
    Baseline = SpriteCount();
}

void ParticleTest::TearDown()
{
    Game.reset();
}

int ParticleTest::RunUntilCount(int count, int limit)
{
    // At least one tick always runs, even when the graph already holds count or fewer sprites;
    // reaching count on the third frame returns 3.
    for (int tick = 1; tick <= limit; ++tick) {
        Run(1);
        if (SpriteCount() <= count) {
            return tick;
        }
    }
    return 0;
}

int ParticleTest::RunUntilGone(std::string_view name, int limit)
{
    for (int tick = 1; tick <= limit; ++tick) {
        Run(1);
        if (Sprites().FindSprite(name) == nullptr) {
            return tick;
        }
    }
    return 0;
}

void ParticleTest::Save(const TPixels& frame, const std::string& name) const
{
    const std::string folder = std::string(LH_BUILD_DIR) + "/test-screenshots";
    // create_directories does nothing when the folder already exists.
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(SavePng(frame, folder + "/" + name, error)) << error;
}

int LitPixels(const TPixels& frame, int left, int top, int right, int bottom)
{
    int lit = 0;
    // The rectangle is clamped to the frame and its right and bottom edges are exclusive, so (-10,
    // -10, 5, 5) looks at 25 pixels, and an empty or off-frame rectangle gives 0.
    for (int y = std::max(top, 0); y < std::min(bottom, frame.Height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, frame.Width); ++x) {
            // The top byte is masked off, so only the three colour bytes decide whether a pixel is
            // lit.
            lit += (frame.At(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
        }
    }
    return lit;
}
