/*
 * Runs the curtain's centre piece through DoMove on each tick. Show and Hide set Active and
 * Hiding, and DoMove then shrinks the scale toward 1 or toward 0 while the base class fades.
 * DoDraw lays the translated text over the piece at the piece's own Alpha. Release checks Alive,
 * so its work is done only once.
 */
#include "flow/VNGameCenterCurtain.h"

#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "platform/FontStore.h"
#include "sound/VNSoundEngine.h"

#include <algorithm>

namespace
{

constexpr float kShownScale = 1.5f;
constexpr float kScaleStep = 0.01f;
constexpr float kShowFadeSpeed = 2;
constexpr float kHideFadeSpeed = 4;
constexpr TColorPair kTextColors{0xFFFFFFFF, 0xFFFFFFFF};
// Centre of the text line, under the piece.
constexpr float kTextCentreX = 400;
constexpr float kTextCentreY = 575;

} // namespace

TVNGameCenterCurtain::TVNGameCenterCurtain(TSprite* parent) : TFaderSprite(parent)
{
    FadeOut(255, 255, 255, 255);
    // Alive at exactly 1 marks the piece live; Release and DoMove both test for this value.
    Alive = 1;
    Text = Translate("Loading...");
}

void TVNGameCenterCurtain::Show()
{
    // Starting at 1.5 and losing kScaleStep per tick, the piece settles at 1.0 after 50 ticks.
    SetScale(kShownScale);
    FadeIn(255, 255, 255, kShowFadeSpeed);
    // Cleared so that every Show rings once more when the piece settles.
    SoundPlayed = false;
    Active = true;
    Hiding = false;
}

void TVNGameCenterCurtain::Hide()
{
    // Shrinking restarts from 1.0, so a piece hidden mid-settle, say at 1.3, drops to 1.0 first;
    // from there it takes 100 ticks to reach 0.
    SetScale(1.0f);
    FadeOut(255, 255, 255, kHideFadeSpeed);
    Active = true;
    Hiding = true;
}

void TVNGameCenterCurtain::Release()
{
    if (Alive != 1) {
        return;
    }
    Alive = 0;
    Dead();
}

void TVNGameCenterCurtain::SetScale(float scale)
{
    ScaleX = scale;
    ScaleY = scale;
}

void TVNGameCenterCurtain::DoMove(float moveCount)
{
    TFaderSprite::DoMove(moveCount);
    // Nothing scales before the first Show or Hide, and a released piece stays still until the
    // dead pass frees it.
    if (!Active || Alive != 1) {
        return;
    }
    if (Hiding) {
        SetScale(std::max(ScaleX - kScaleStep, 0.0f));
        // Release waits for the fade, not the scale: a piece fully shrunk but still partly opaque
        // stays live.
        if (Alpha == 0) {
            Release();
        }
        return;
    }
    SetScale(std::max(ScaleX - kScaleStep, 1.0f));
    // The equality holds because std::max returns exactly 1.0f once the steps pass it, whatever
    // rounding they gathered.
    if (ScaleX == 1.0f && !SoundPlayed) {
        SoundPlayed = true;
        if (::Engine->SoundEngine != nullptr) {
            ::Engine->SoundEngine->PlayEffect(kSettledSound);
        }
    }
}

void TVNGameCenterCurtain::DoDraw()
{
    TFaderSprite::DoDraw();
    // The text belongs to the piece, so it is drawn with it in the scene's order and stays on
    // screen while the game waits in the background.
    const TFontStore* fonts = ::Engine->Fonts.get();
    // Text is drawn only after Show or Hide, and is skipped while the engine has no font store.
    if (!Active || fonts == nullptr) {
        return;
    }
    const int font = ::Engine->BigFont;
    const float x = kTextCentreX - fonts->TextWidth(font, Text) / 2;
    const float y = kTextCentreY - fonts->TextHeight(font, Text) / 2;
    // Passing the piece's Alpha makes the text fade in and out with it.
    fonts->TextOut(font, Text, x, y, 1.0f, kTextColors, Alpha);
}
