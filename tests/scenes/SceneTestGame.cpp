/*
 * Sets up a headless game for each scene test, with a profile named Ada and the scene pictures
 * loaded, and provides the helpers the scene tests call. SetUp marks the start-up command as done
 * and ends any scene change, so only the scenes a test shows are run; TearDown destroys the game,
 * so each test starts afresh. MoveOnly steps the sprites and removes the dead ones without running
 * a whole frame, and the click and move helpers script input for the next tick. With fresh set,
 * Bursts and Sparks count only particles made in the last move, so a test can add them up tick by
 * tick without counting any twice.
 */
#include "tests/scenes/SceneTestGame.h"

#include "engine/VNGameFrame.h"
#include "particles/VNParticleFireworks.h"
#include "particles/VNParticleSystem.h"
#include "platform/Archive.h"
#include "platform/ImageStore.h"

#include <array>
#include <string_view>

namespace
{

// Whole sets of the scenes' pictures, and the few they borrow from the levels and the hero.
constexpr std::array<std::string_view, 4> kSceneSets = {".menu", ".progress", ".trophy", ".sky"};
// Borrowed pictures are matched by their whole name, unlike the sets above, which are matched by
// their ending.
constexpr std::array<std::string_view, 11> kBorrowed = {
    "butterfly.level",       "chwast1.level",         "chwast2.level",        "kwiatek19.level",
    "kwiatek20.level",       "zovadezud_walk.player", "donhorse_walk.player", "catapult_body.player",
    "catapult_wheel.player", "points.particle",       "progress.particle"};

// "europe.progress" matches by its ending, "chwast2.level" only as an exact borrowed name, and any
// other ".level" picture does not match.
bool IsScenePicture(std::string_view name)
{
    for (const std::string_view set : kSceneSets) {
        if (name.ends_with(set)) {
            return true;
        }
    }
    for (const std::string_view picture : kBorrowed) {
        if (name == picture) {
            return true;
        }
    }
    return false;
}

} // namespace

void SceneTest::SetUp()
{
    Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{LH_BUILD_DIR, Folder.File("home"), 11});
    ASSERT_TRUE(Game->Started());
    // Scenes alone: the start-up command never runs.
    Engine->CommandDone = true;
    Engine->SceneChanging = false;
    // The profile name "Ada" is the one the game-over score line expects.
    ASSERT_TRUE(Profiles().CreateProfile("Ada"));
    // Play, in the menu, chooses the game type the tutorials are drawn for.
    Profiles().GameType = 1;
    LoadScenePictures();
}

void SceneTest::TearDown()
{
    Game.reset();
}

void SceneTest::LoadScenePictures()
{
    // What the loading screen would have loaded of the pictures the scenes draw.
    TArchive& archive = *Engine->ImagesArchive;
    // A picture already in the store is skipped, so it is never loaded twice, and a failed load
    // stops SetUp with the picture's name.
    for (int i = 0; i < archive.RecordCount(); ++i) {
        const TArchiveRecord& record = archive.Record(i);
        if (record.Type == TRecordType::Image && IsScenePicture(record.Name) &&
            Engine->Images->Find(record.Name) == nullptr) {
            ASSERT_TRUE(Engine->Images->LoadFromArchive(archive, record.Name)) << record.Name;
        }
    }
}

void SceneTest::StartFadeIn(TVNGameFrame& scene)
{
    scene.StartTransition(kTransitionFadeIn, 0);
}

bool SceneTest::PictureLoaded(std::string_view name) const
{
    return Engine->Images->Find(name) != nullptr;
}

void SceneTest::MoveOnly(int ticks)
{
    for (int i = 0; i < ticks; ++i) {
        // Dead comes after each single move so that sprites that died on that tick are removed
        // before the next one, as they would be in a frame.
        Sprites().Move(1);
        Sprites().Dead();
    }
}

void SceneTest::ClickNext(int x, int y)
{
    // Input is scheduled for the tick after the current one, so it takes effect on the next Run.
    Game->Click(Game->Tick() + 1, x, y);
}

void SceneTest::MoveMouseNext(int x, int y)
{
    Game->Script(std::to_string(Game->Tick() + 1) + " move " + std::to_string(x) + " " + std::to_string(y));
}

int SceneTest::Bursts(std::string_view picture, bool fresh) const
{
    int count = 0;
    for (int i = 0; i < Sprites().Count(); ++i) {
        const auto* burst = dynamic_cast<const TVNParticleFireworks*>(Sprites().Items(i));
        if (burst != nullptr && !burst->Deaded() && burst->PictureName == picture) {
            // A burst counts its ticks from -1, the tick it was thrown.
            count += !fresh || burst->Ticks < 0 ? 1 : 0;
        }
    }
    return count;
}

int SceneTest::Sparks(std::string_view picture, bool fresh) const
{
    int count = 0;
    for (int i = 0; i < Sprites().Count(); ++i) {
        const auto* spark = dynamic_cast<const TVNParticleSimple*>(Sprites().Items(i));
        if (spark != nullptr && !spark->Deaded() && spark->PictureName == picture) {
            // A spark counts as fresh only when its Age is 0, that is, on the tick it was made.
            count += !fresh || spark->Age == 0 ? 1 : 0;
        }
    }
    return count;
}
