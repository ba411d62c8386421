/*
 * Builds and drives the screen-wide sprites without keeping pointers to them. The constructor adds
 * the border and the veil to the engine's scene graph, and CreateCurtains adds whichever curtain
 * pieces are missing. Every other method finds its pieces by name through Find, which passes over
 * any piece that has released itself. The curtain methods call Close and Open or Show and Hide on
 * the pieces and add dust, and the veil methods pass on to TVNFadeScreen at twice the scenes' fade
 * speed.
 */
#include "flow/VNGameScreen.h"

#include "engine/VNEngine.h"
#include "flow/VNFadeScreen.h"
#include "flow/VNGameCenterCurtain.h"
#include "flow/VNGameCurtain.h"
#include "particles/VNParticleEffects.h"
#include "platform/Device.h"
#include "platform/SpriteEngine.h"
#include "sound/VNSoundEngine.h"

namespace
{

// Draw order: the veil under the border, both under the drapes, and the centre piece above the
// drapes it joins.
constexpr int kFaderZ = 49;
constexpr int kBorderZ = 50;
constexpr int kDrapeZ = 200;
constexpr int kCentreZ = 201;
// The veil's picture is small; stretched it covers the whole screen.
constexpr float kFaderScale = 10.5f;

} // namespace

TVNGameScreen::TVNGameScreen(TVNEngine& engine) : Game(engine)
{
    TSpriteEngine* sprites = Sprites();
    if (sprites == nullptr) {
        // Without a scene graph no piece is made, and every later call finds nothing and does
        // nothing.
        return;
    }
    // The scene graph is the sprite's parent; the sprite is found again by kBorder, since no
    // pointer is kept.
    auto* border = new TFaderSprite(sprites);
    border->SetName(kBorder);
    border->SetImageName("screen_border.engine");
    border->X = 0;
    border->Y = 0;
    border->SetZ(kBorderZ);
    border->SetColor(0, 0, 0, 0);
    border->Visible = false;

    auto* fader = new TVNFadeScreen(sprites);
    fader->SetName(kFader);
    fader->SetImageName("screen_fader.engine");
    fader->X = 0;
    fader->Y = 0;
    fader->SetZ(kFaderZ);
    fader->ScaleX = kFaderScale;
    fader->ScaleY = kFaderScale;
}

TVNGameScreen::~TVNGameScreen()
{
    // At shut-down the scene graph may already be gone, and its sprites with it.
    if (TSprite* border = Find<TSprite>(kBorder)) {
        border->Dead();
    }
    if (TVNFadeScreen* fader = Fader()) {
        fader->Release();
    }
}

TSpriteEngine* TVNGameScreen::Sprites() const
{
    return Game.SpriteEngine.get();
}

template <typename TPiece> TPiece* TVNGameScreen::Find(const char* name) const
{
    TSpriteEngine* sprites = Sprites();
    // A sprite of another class under the same name also gives nullptr through dynamic_cast, so it
    // counts as missing.
    TSprite* sprite = sprites != nullptr ? sprites->FindSprite(name) : nullptr;
    // A piece that has released itself is as good as gone, even before the dead pass frees it.
    return sprite != nullptr && !sprite->Deaded() ? dynamic_cast<TPiece*>(sprite) : nullptr;
}

TVNFadeScreen* TVNGameScreen::Fader() const
{
    return Find<TVNFadeScreen>(kFader);
}

float TVNGameScreen::FaderSpeed() const
{
    // For example, a fade speed of 3 gives the veil 6.
    return 2.0f * static_cast<float>(Game.FadeSpeed);
}

void TVNGameScreen::CreateCurtains()
{
    TSpriteEngine* sprites = Sprites();
    if (sprites == nullptr) {
        return;
    }
    // Only the missing pieces: a piece still on its way out keeps its name to itself.
    if (Find<TVNGameCurtain>(kCurtainLeft) == nullptr) {
        auto* left = new TVNGameCurtain(sprites);
        left->SetName(kCurtainLeft);
        left->SetImageName("screen_curtainl.engine");
        // The left drape starts just off the left edge and the right one at x = screen width, so
        // Close slides them in from outside.
        left->X = static_cast<float>(-left->PatternWidth());
        left->Y = 0;
        left->SetZ(kDrapeZ);
        left->SetColor(0, 0, 0, 0);
        left->Side = TVNGameCurtain::kLeftSide;
    }
    if (Find<TVNGameCurtain>(kCurtainRight) == nullptr) {
        auto* right = new TVNGameCurtain(sprites);
        right->SetName(kCurtainRight);
        right->SetImageName("screen_curtainr.engine");
        right->X = static_cast<float>(TDevice::kWidth);
        right->Y = 0;
        right->SetZ(kDrapeZ);
        right->SetColor(0, 0, 0, 0);
        right->Side = TVNGameCurtain::kRightSide;
    }
    if (Find<TVNGameCenterCurtain>(kCurtainCentre) == nullptr) {
        auto* centre = new TVNGameCenterCurtain(sprites);
        centre->SetName(kCurtainCentre);
        centre->SetImageName("screen_curtainc.engine");
        // The centre piece sits at the middle of the screen.
        centre->X = static_cast<float>(TDevice::kWidth / 2);
        centre->Y = static_cast<float>(TDevice::kHeight / 2);
        centre->SetZ(kCentreZ);
        centre->SetDrawType(kDrawTypeRotated);
        centre->SetColor(0, 0, 0, 0);
    }
}

void TVNGameScreen::CloseCurtains()
{
    // New drapes need no fade of their own: closing fades them in as it slides them.
    CreateCurtains();
    // Each piece is looked up again, so without a scene graph nothing is touched.
    for (const char* name : {kCurtainLeft, kCurtainRight}) {
        if (TVNGameCurtain* drape = Find<TVNGameCurtain>(name)) {
            drape->Close();
        }
    }
    if (TVNGameCenterCurtain* centre = Find<TVNGameCenterCurtain>(kCurtainCentre)) {
        centre->Show();
    }
    CurtainEdgeDust();
}

void TVNGameScreen::OpenCurtains()
{
    // When no curtain is on screen this first lays down a closed one, so opening always has drapes
    // to slide away; when pieces are present it changes nothing.
    PlaceCurtainsClosed();
    for (const char* name : {kCurtainLeft, kCurtainRight}) {
        if (TVNGameCurtain* drape = Find<TVNGameCurtain>(name)) {
            drape->Open();
        }
    }
    if (TVNGameCenterCurtain* centre = Find<TVNGameCenterCurtain>(kCurtainCentre)) {
        centre->Hide();
    }
    CurtainCentreDust();
    CurtainRingDust();
    CurtainEdgeDust();
    // The settle sound rings here for the opening; the centre piece itself rings only after a
    // Show.
    if (Game.SoundEngine != nullptr) {
        Game.SoundEngine->PlayEffect(TVNGameCenterCurtain::kSettledSound);
    }
}

void TVNGameScreen::PlaceCurtainsClosed()
{
    // A live piece of any class under any of the three names means a curtain is already in hand,
    // and it is left as it is.
    if (Find<TSprite>(kCurtainLeft) != nullptr || Find<TSprite>(kCurtainRight) != nullptr ||
        Find<TSprite>(kCurtainCentre) != nullptr) {
        return;
    }
    CreateCurtains();
    const auto speed = static_cast<float>(Game.FadeSpeed);
    auto* left = Find<TVNGameCurtain>(kCurtainLeft);
    auto* right = Find<TVNGameCurtain>(kCurtainRight);
    auto* centre = Find<TVNGameCenterCurtain>(kCurtainCentre);
    // No name is taken when this point is reached, so CreateCurtains has made all three unless
    // there is no scene graph.
    if (left == nullptr || right == nullptr || centre == nullptr) {
        return;
    }
    // They fade in at the scenes' speed rather than the drapes' own close speed, and are put at
    // their closed ends at once; Moving stays false, so they do not slide.
    left->FadeIn(255, 255, 255, speed);
    right->FadeIn(255, 255, 255, speed);
    centre->FadeIn(255, 255, 255, speed);
    left->X = 0;
    right->X = static_cast<float>(TDevice::kWidth - right->PatternWidth());
}

void TVNGameScreen::ShowFader()
{
    // Fading from where it stands, the veil keeps a running pulse's fade as it is.
    if (TVNFadeScreen* fader = Fader()) {
        // Clearing Pulsing stops a running pulse's countdown from fading the veil out later.
        fader->Pulsing = false;
        fader->FadeTo(true, FaderSpeed());
    }
}

void TVNGameScreen::HideFader()
{
    if (TVNFadeScreen* fader = Fader()) {
        // Clearing Pulsing here keeps a pulse's end from starting the fade again at the pulse's
        // speed.
        fader->Pulsing = false;
        fader->FadeTo(false, FaderSpeed());
    }
}

void TVNGameScreen::PulseFader(int ticks)
{
    if (TVNFadeScreen* fader = Fader()) {
        // Pulse resets its count to zero, so a second pulse replaces one that is running.
        fader->Pulse(ticks, FaderSpeed());
    }
}

void TVNGameScreen::SetFaderEffect(int mode, int z)
{
    if (TVNFadeScreen* fader = Fader()) {
        // Modes 1 to 3 pick a shower; any other value makes the veil emit nothing, the same as
        // kFaderEffectNone.
        fader->EffectMode = mode;
        fader->EffectZ = z;
    }
}

void TVNGameScreen::StopFaderEffect()
{
    if (TVNFadeScreen* fader = Fader()) {
        // This only stops new batches; particles already emitted are separate sprites and are not
        // touched.
        fader->EffectMode = kFaderEffectNone;
    }
}
