/*
 * Builds a story page's tableau from separate engine sprites, which it later finds again by name,
 * and keeps them in step with the page. The constructor creates the sky, the animated hero and the
 * catapult parts, all fully transparent. Each DoMove copies the page's Alpha onto every part named
 * in kTableau and turns the wheels. DoDraw writes the title over the base drawing, and Release
 * kills the parts. The names in kTableau must match those given in AddTableau and kCatapult, or a
 * part is neither faded nor killed.
 */
#include "scenes/VNStoryScene.h"

#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "platform/SpriteEngine.h"
#include "scenes/VNSceneText.h"

namespace
{

// Subtracted from each wheel's Angle on every DoMove call, whatever moveCount is.
constexpr float kWheelTurn = 0.05f;
constexpr float kWalkSpeed = 0.5f;
constexpr float kHeroScale = 1.25f;
constexpr float kTitleTop = 30;

// The still parts of the tableau, in the order they are made after the hero.
struct TStillPart {
    const char* Name;
    const char* Picture;
    float X;
    float Y;
    int Z;
};

// clang-format off
constexpr TStillPart kCatapult[] = {
//   name                       picture                  position    Z
    {"game_catapult",           "catapult_body.player",  640, 330,   2},
    {"game_catapultwheelleft",  "catapult_wheel.player", 596, 390,   3},
    {"game_catapultwheelright", "catapult_wheel.player", 684, 390,   3},
};
// clang-format on

constexpr const char* kWheels[] = {"game_catapultwheelleft", "game_catapultwheelright"};

// Names and places one part of the tableau, transparent until the page fades in.
TSpriteEx* AddPart(TSpriteEx* part, const char* name, const char* picture, float x, float y, int z)
{
    part->SetName(name);
    part->SetImageName(picture);
    part->SetDrawType(kDrawTypeRotated);
    part->X = x;
    part->Y = y;
    part->SetZ(z);
    part->Alpha = 0;
    part->Alive = 1;
    return part;
}

} // namespace

TVNStoryScene::TVNStoryScene(TSprite* parent, TWalk walk) : TVNGameFrame(parent)
{
    StoryTitle = Translate("GameStory Title");
    AddTableau(walk);
}

void TVNStoryScene::AddTableau(TWalk walk)
{
    AddPart(new TSpriteEx(Engine), "game_storyback", "sky.sky", 400, 300, 0);

    auto* hero = new TAnimatedSprite(Engine);
    AddPart(hero, "game_player", walk.Picture, 600, 340, 4);
    hero->ScaleX = kHeroScale;
    hero->ScaleY = kHeroScale;
    hero->MirrorX = true;
    hero->SetPatternIndex(0);
    // Loops walk.Patterns patterns of walk.Picture starting at pattern 0. The sprite itself is
    // never moved, so the hero walks on the spot.
    hero->SetAnim(walk.Picture, 0, walk.Patterns, kWalkSpeed, true, true, kAnimForward);

    for (const TStillPart& part : kCatapult) {
        TSpriteEx* sprite = AddPart(new TSpriteEx(Engine), part.Name, part.Picture, part.X, part.Y, part.Z);
        sprite->SetPatternIndex(0);
        sprite->MirrorX = true;
    }
}

void TVNStoryScene::DoMove(float moveCount)
{
    TVNGameFrame::DoMove(moveCount);
    for (const char* name : kTableau) {
        // A part that is gone or is not a TSpriteEx is skipped, so one missing part does not stop
        // the fade of the others.
        if (auto* part = dynamic_cast<TSpriteEx*>(Engine->FindSprite(name))) {
            part->SetAlpha(Alpha);
        }
    }
    // The wheels roll backwards while the hero walks on the spot.
    for (const char* name : kWheels) {
        if (auto* wheel = dynamic_cast<TSpriteEx*>(Engine->FindSprite(name))) {
            wheel->Angle -= kWheelTurn;
        }
    }
}

void TVNStoryScene::DoDraw()
{
    TVNGameFrame::DoDraw();
    DrawSceneText(::Engine->BigFont, StoryTitle, TTextAnchor::TopCentre, 400, kTitleTop, Alpha, true);
}

void TVNStoryScene::Release()
{
    // Read before the base release runs, so the parts are killed only when the scene was live on
    // entry. A repeated Release leaves them alone.
    const bool releasing = Alive == 1;
    TVNGameFrame::Release();
    if (!releasing) {
        return;
    }
    for (const char* name : kTableau) {
        if (TSprite* part = Engine->FindSprite(name)) {
            part->Dead();
        }
    }
}
