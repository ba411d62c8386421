#include "bonus/VNCatapult.h"

#include "bonus/VNBall.h"
#include "bonus/VNBonusHud.h"
#include "bonus/VNGameBonus.h"
#include "data/VNProfiles.h"
#include "engine/VNCursor.h"
#include "engine/VNLanguage.h"
#include "platform/Keyboard.h"
#include "sound/VNSoundEngine.h"

#include <algorithm>
#include <array>
#include <optional>

namespace
{

constexpr float kRollStep = 2;
constexpr float kWheelTurn = 0.08f;
constexpr float kPowerStep = 0.1f;
// The catapult stops rolling within this many pixels of the pressed point.
constexpr float kTargetSlack = 5;
constexpr int32_t kFirstRidingStage = 6;

// The catapult's keys: the walking keys roll it, Up or W and the crouch keys set the power
// while held; the jump and strike keys and Enter fire. Later rows win when several are held.
struct TCatapultKey {
    TCatapultCommand Command;
    std::array<std::optional<TKeyAction>, 2> Actions;
    std::array<int, 2> Keys; // 0: no further key
};

constexpr TCatapultKey kCatapultKeys[] = {
    {kCatapultMoveLeft, {TKeyAction::Left}, {}},
    {kCatapultMoveRight, {TKeyAction::Right}, {}},
    {kCatapultPowerUp, {}, {kKeyUp, kKeyW}},
    {kCatapultPowerDown, {TKeyAction::Crouch}, {}},
    {kCatapultFire, {TKeyAction::Jump, TKeyAction::Strike}, {kKeyEnter}},
};

// Whether any key of the row passes `test`. Up and W raise the power and never fire, even
// while they are jump keys too.
template <typename Test> bool AnyKeyOf(const TCatapultKey& row, const TKeyBindings& bindings, Test test)
{
    const auto passes = [&](int code) {
        const bool raisesPower = row.Command == kCatapultFire && (code == kKeyUp || code == kKeyW);
        return code != 0 && !raisesPower && test(code);
    };
    for (const std::optional<TKeyAction>& action : row.Actions) {
        if (action && std::ranges::any_of(bindings.Keys(*action), passes))
            return true;
    }
    return std::ranges::any_of(row.Keys, passes);
}

struct TZone {
    TCatapultCommand Command;
    const char* Sound;
    const char* HintKey;
};

constexpr TZone kZones[] = {
    {kCatapultIdle, nullptr, nullptr},
    {kCatapultPowerUp, "catapult_changepower.wav", "MouseSteering POWER UP"},
    {kCatapultPowerDown, "catapult_changepower.wav", "MouseSteering POWER DOWN"},
    {kCatapultFire, nullptr, "MouseSteering FIRE"},
    {kCatapultMoveLeft, "catapult_move.wav", "MouseSteering MOVE"},
    {kCatapultMoveRight, "catapult_move.wav", "MouseSteering MOVE"},
};

void PlayEffect(const char* sound)
{
    if (sound != nullptr && ::Engine != nullptr && ::Engine->SoundEngine != nullptr)
        ::Engine->SoundEngine->PlayEffect(sound);
}

int32_t Progress()
{
    const TProfile* profile = CurrentBonusProfile();
    return profile != nullptr ? profile->Progress : 1;
}

template <typename TSpriteClass>
TSpriteClass* MakeCompanion(TSprite* parent, const char* name, const char* picture, int z)
{
    auto* sprite = new TSpriteClass(parent);
    sprite->SetName(name);
    sprite->SetImageName(picture);
    sprite->Alpha = 0;
    sprite->X = 0;
    sprite->Y = 0;
    sprite->SetZ(z);
    sprite->SetDrawType(kDrawTypeRotated);
    return sprite;
}

// Plays the whole of `count` patterns of the sprite's picture once, from its first.
void PlayOnce(TAnimatedSprite& sprite, int count, float speed)
{
    sprite.PatternIndex = 0;
    sprite.AnimPos = 0;
    sprite.SetAnim(sprite.ImageName(), 0, count, speed, false, true, kAnimForward);
}

} // namespace

TVNCatapult::TVNCatapult(TSprite* parent) : TFaderSprite(parent)
{
    SetDrawType(kDrawTypeRotated);
    Alive = 1;
    // Every press on the screen is the catapult's to judge: its zones reach the screen's edges.
    MouseRect = {0, 0, 800, 600};
    MakeCompanion<TSpriteEx>(parent, kLeftWheelName, "catapult_wheel.player", 10);
    MakeCompanion<TSpriteEx>(parent, kRightWheelName, "catapult_wheel.player", 10)->Angle = 3.14f;
    MakeCompanion<TAnimatedSprite>(parent, kPlayerName, "zovadezud_longstand.player", 8);
    if (Progress() >= kFirstRidingStage)
        MakeCompanion<TAnimatedSprite>(parent, kHorseName, "horse.player", 7);
    auto* ball = new TVNBall(parent);
    ball->SetName(kBallName);
    ball->SetImageName("catapult_stone.player");
    ball->X = -100;
    ball->Y = -100;
    ball->SetZ(12);
    ball->Alpha = 0;
    ball->CreateBodySized(ball->PatternWidth() - 2, ball->PatternHeight() - 2, 1, 1, 1);
    ball->Bound = false;
    ball->FadeIn(255, 255, 255, static_cast<float>(::Engine->FadeSpeed));
}

TVNBall* TVNCatapult::Ball() const
{
    return FindBonusSprite<TVNBall>(kBallName);
}

bool TVNCatapult::HasHorse() const
{
    return Progress() >= kFirstRidingStage;
}

void TVNCatapult::DoMove(float moveCount)
{
    TFaderSprite::DoMove(moveCount);
    TVNBall* ball = Ball();
    if (ball == nullptr)
        return;
    PlaceCompanions();
    Steer(*ball);
    ShowHintOnCursor();
}

void TVNCatapult::Steer(TVNBall& ball)
{
    const bool paused = ::Engine->Paused;
    if (!paused && ball.Finished != 0)
        return;
    if (!paused)
        SteerByKeys();
    const uint8_t held = MouseCommand;
    if (TappedCommand != kCatapultIdle)
        MouseCommand = TappedCommand;
    Roll();
    ChangePower();
    if (MouseCommand == kCatapultFire && ball.Ready != 0)
        Fire(ball);
    if (TappedCommand != kCatapultIdle)
        MouseCommand = held;
    TappedCommand = kCatapultIdle;
    PressSeen = true;
    UpdateHint();
    if (!KeysLead)
        ApproachTarget();
}

void TVNCatapult::PlaceCompanions()
{
    auto* left = FindBonusSprite<TSpriteEx>(kLeftWheelName);
    auto* right = FindBonusSprite<TSpriteEx>(kRightWheelName);
    auto* player = FindBonusSprite<TSpriteEx>(kPlayerName);
    if (left != nullptr) {
        left->Alpha = Alpha;
        left->X = X - 44;
        left->Y = Y + 60;
    }
    if (right != nullptr) {
        right->Alpha = Alpha;
        right->X = X + 44;
        right->Y = Y + 60;
    }
    // The knight (and his horse) wait beside the catapult's base; when it rolls right past the
    // base they step aside with it, so it never stands in front of them. When the end panel
    // draws the catapult to the middle of the screen they stay at the end of its travel, clear
    // of the panel's lines.
    const float besideX = std::clamp(X, HomeX, HomeX + kTravel);
    if (player != nullptr) {
        player->Alpha = Alpha;
        player->X = besideX + 60;
        player->Y = Y - 5;
    }
    if (!HasHorse())
        return;
    if (auto* horse = FindBonusSprite<TSpriteEx>(kHorseName)) {
        horse->Alpha = Alpha;
        horse->X = besideX + 80;
        horse->Y = Y - 10;
    }
}

void TVNCatapult::SteerByKeys()
{
    const TKeyboard* keyboard = ::Engine->Keyboard.get();
    if (keyboard == nullptr)
        return;
    static const TKeyBindings kDefaultKeys;
    const TKeyBindings& bindings = ::Engine->Profiles != nullptr ? ::Engine->Profiles->Keys : kDefaultKeys;
    const auto any = [keyboard, &bindings](const TCatapultKey& key, bool (TKeyboard::*test)(int) const) {
        return AnyKeyOf(key, bindings, [&](int code) { return (keyboard->*test)(code); });
    };
    // A key pressed takes the catapult over from the mouse; a press of the mouse takes it back.
    for (const TCatapultKey& key : kCatapultKeys) {
        if (any(key, &TKeyboard::KeyPressed)) {
            KeysLead = true;
            PlayEffect(kZones[key.Command].Sound);
        }
    }
    if (!KeysLead)
        return;
    MouseCommand = kCatapultIdle;
    for (const TCatapultKey& key : kCatapultKeys) {
        if (any(key, &TKeyboard::Key))
            MouseCommand = key.Command;
    }
}

void TVNCatapult::Roll()
{
    float step = 0;
    if (MouseCommand == kCatapultMoveLeft && X > HomeX - kTravel)
        step = -kRollStep;
    else if (MouseCommand == kCatapultMoveRight && X < HomeX + kTravel)
        step = kRollStep;
    if (step == 0)
        return;
    X += step;
    const float turn = step < 0 ? -kWheelTurn : kWheelTurn;
    for (const char* wheel : {kLeftWheelName, kRightWheelName}) {
        if (auto* sprite = FindBonusSprite<TSpriteEx>(wheel))
            sprite->Angle += turn;
    }
}

void TVNCatapult::ChangePower()
{
    auto* hud = FindBonusSprite<VNGameBonus::THud>(TVNGameBonus::kHudName);
    if (hud == nullptr)
        return;
    if (MouseCommand == kCatapultPowerUp)
        hud->Power = std::min(hud->Power + kPowerStep, static_cast<float>(hud->MaxPower));
    else if (MouseCommand == kCatapultPowerDown)
        hud->Power = std::max(hud->Power - kPowerStep, VNGameBonus::THud::kMinPower);
}

void TVNCatapult::Fire(TVNBall& ball)
{
    PlayOnce(*this, 9, 0.5f);
    if (auto* player = FindBonusSprite<TAnimatedSprite>(kPlayerName))
        PlayOnce(*player, 18, 0.5f);
    PlayOnce(ball, 1, 0.1f);
    ball.Launch();
}

TCatapultCommand TVNCatapult::ZoneCommand(int x, int y) const
{
    const float width = static_cast<float>(PatternWidth());
    const float height = static_cast<float>(PatternHeight());
    const auto cx = static_cast<float>(x);
    const auto cy = static_cast<float>(y);
    if (cy < Y - height / 3)
        return kCatapultPowerUp;
    if (cy > Y + height / 3)
        return kCatapultPowerDown;
    if (cx < X - width / 4)
        return kCatapultMoveLeft;
    if (cx > X + width / 4)
        return kCatapultMoveRight;
    return kCatapultFire;
}

void TVNCatapult::UpdateHint()
{
    // A player who chose the keyboard's hints is not shown the mouse's zones.
    const TProfile* profile = CurrentBonusProfile();
    if (MouseY > kTopStrip && (profile == nullptr || !profile->UnKey))
        HintKey = kZones[ZoneCommand(MouseX, MouseY)].HintKey;
    else
        HintKey.clear();
}

void TVNCatapult::ShowHintOnCursor() const
{
    TVNCursor* cursor = ::Engine->Cursor.get();
    if (cursor == nullptr)
        return;
    // A stage on its way out shows no hints, even while a paused menu still sets them.
    const auto* scene = FindBonusSprite<TVNGameBonus>(TVNGameBonus::kName);
    const bool leaving = scene != nullptr && scene->TransitionMode != kTransitionFadeIn;
    cursor->ShowHint = !leaving && !HintKey.empty();
    // A hint going away keeps its text while it fades.
    if (cursor->ShowHint)
        cursor->HintText = Translate(HintKey);
}

void TVNCatapult::ApproachTarget()
{
    if (MouseCommand != kCatapultMoveLeft && MouseCommand != kCatapultMoveRight)
        return;
    if (X - kTargetSlack > TargetX)
        MouseCommand = kCatapultMoveLeft;
    else if (TargetX <= X + kTargetSlack)
        MouseCommand = kCatapultIdle;
    else
        MouseCommand = kCatapultMoveRight;
}

void TVNCatapult::OnMouseDown(int x, int y)
{
    MousePress(x, y);
}

void TVNCatapult::OnMouseUp(int, int)
{
    MouseRelease();
}

void TVNCatapult::MousePress(int x, int y)
{
    const TVNBall* ball = Ball();
    if (::Engine->Paused || ball == nullptr || y < kTopStrip)
        return;
    KeysLead = false;
    TargetX = static_cast<float>(x);
    TargetY = static_cast<float>(y);
    if (ball->Finished != 0) {
        MouseCommand = kCatapultIdle;
        return;
    }
    const TZone& zone = kZones[ZoneCommand(x, y)];
    MouseCommand = zone.Command;
    PressSeen = false;
    PlayEffect(zone.Sound);
}

void TVNCatapult::MouseRelease()
{
    if (MouseCommand == kCatapultPowerUp || MouseCommand == kCatapultPowerDown ||
        MouseCommand == kCatapultFire) {
        if (!PressSeen)
            TappedCommand = MouseCommand;
        MouseCommand = kCatapultIdle;
    }
}

void TVNCatapult::Release()
{
    if (TVNBall* ball = Ball())
        ball->Release();
    for (const char* name : {kLeftWheelName, kRightWheelName, kPlayerName}) {
        if (auto* sprite = FindBonusSprite<TSprite>(name))
            sprite->Dead();
    }
    if (HasHorse()) {
        if (auto* horse = FindBonusSprite<TSprite>(kHorseName))
            horse->Dead();
    }
    if (Alive == 0)
        return;
    Alive = 0;
    Dead();
}
