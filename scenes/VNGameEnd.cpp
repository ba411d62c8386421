/*
 * Runs the ending scene over the game frame: the constructor loads the ending picture and adds
 * three butterflies, each move may set off a firework burst, drawing adds two lines of text, and a
 * fade-out transition fades the butterflies along with the frame. Release frees the picture and
 * the butterflies before the frame's own release.
 */
#include "scenes/VNGameEnd.h"

#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "engine/VNUtils.h"
#include "platform/SpriteEngine.h"
#include "scenes/VNButterfly.h"
#include "scenes/VNSceneEffects.h"
#include "scenes/VNScenePictures.h"
#include "scenes/VNSceneText.h"
#include "sound/VNSoundEngine.h"

namespace
{

constexpr const char* kEndPicture = "game_end.image";
// A burst on about one tick in thirty.
constexpr int kFireworksChance = 30;
constexpr int kFireworksZ = 200;

} // namespace

TVNGameEnd::TVNGameEnd(TSprite* parent) : TVNGameFrame(parent)
{
    BigText = Translate("GameEnd CONGRATULATIONS");
    SubText = Translate("GameEnd You can back to home!");
    LoadScenePicture(kEndPicture);
    SetImageName(kEndPicture);
    TSprite* sprites = Engine;
    // The butterflies are parented to Engine, not to this frame, so they are reached later by name
    // through ForEachButterfly.
    AddButterflies(kButterflyPrefix, [sprites] { return new TVNButterfly(sprites); });
}

void TVNGameEnd::DoMove(float moveCount)
{
    TVNGameFrame::DoMove(moveCount);
    // Bursts start only while the scene is alive.
    if (Alive == 1 && Random(kFireworksChance) == 1) {
        Fireworks();
    }
}

void TVNGameEnd::Fireworks()
{
    TSceneBurst burst;
    burst.Picture = "firework.particle";
    burst.DrawMode = 5;
    burst.ExactTrig = 1;
    const float x = static_cast<float>(100 + Random(600));
    const float y = static_cast<float>(100 + Random(400));
    burst.Count = 10 + Random(10);
    burst.Hold = 10;
    burst.HoldSpread = 4;
    burst.Fade = 10;
    burst.FadeSpread = 10;
    burst.Speed = 1.78f;
    burst.SpeedSpread = 0.71f;
    burst.Spin = 0;
    burst.SpinSpread = 0.2f;
    burst.Gravity = 0.01f;
    // Every burst in colours of its own.
    const int red = Random(255);
    const int green = Random(255);
    const int blue = Random(255);
    burst.Colour = {red, green, blue};
    const int redSpread = Random(255);
    const int greenSpread = Random(255);
    const int blueSpread = Random(255);
    burst.ColourSpread = {redSpread, greenSpread, blueSpread};
    SceneBurst(burst, x, y, kFireworksZ);
    // Without a sound engine the burst is silent.
    if (TVNSoundEngine* sound = ::Engine->SoundEngine.get()) {
        sound->PlayEffect("firework.wav");
    }
}

void TVNGameEnd::StartTransition(uint8_t mode, uint8_t nextCommand)
{
    TVNGameFrame::StartTransition(mode, nextCommand);
    // The butterflies fade out at the engine's fade speed, the same one AddButterflies fades them
    // in with.
    if (mode == kTransitionFadeOut) {
        const auto fadeSpeed = static_cast<float>(::Engine->FadeSpeed);
        ForEachButterfly(kButterflyPrefix, [fadeSpeed](TVNButterfly& butterfly) {
            butterfly.FadeOut(255, 255, 255, fadeSpeed);
        });
    }
}

void TVNGameEnd::DoDraw()
{
    TVNGameFrame::DoDraw();
    // The text takes the frame's Alpha, so it fades with the scene, and is drawn after the frame
    // so it lies over the picture.
    DrawSceneText(::Engine->BigFont, BigText, TTextAnchor::Centre, 400, 400, Alpha, true);
    DrawSceneText(::Engine->SmallFont, SubText, TTextAnchor::Centre, 400, 430, Alpha, true);
}

void TVNGameEnd::Release()
{
    // The Alive guard keeps a second Release from freeing the picture and the butterflies again.
    if (Alive != 1) {
        return;
    }
    ReleaseScenePicture(kEndPicture);
    ForEachButterfly(kButterflyPrefix, [](TVNButterfly& butterfly) { butterfly.Release(); });
    TVNGameFrame::Release();
}
