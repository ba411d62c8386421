/*
 * Runs the stone of a catapult stage. Launch takes the power from the HUD, spends a stone, places
 * the ball at the launch point and applies a force of (power, −power). DoMove counts the arming
 * ticks; while the ball flies, it also spawns trail sparks and ends shots that cannot score.
 * DoCollision passes armed contacts with active boxes to Touch, which scores, collects, releases
 * or knocks out the box according to its sprite type and contact code. EndShot parks the ball and
 * resets the catapult; with no stones or no targets left, it gives the all-items reward and opens
 * the statistics. All shared state (score, lives won, stone balance) lives on the scene sprite,
 * which is looked up by name on each use.
 */
#include "bonus/VNBall.h"

#include "bonus/VNBonusBox.h"
#include "bonus/VNBonusHud.h"
#include "bonus/VNBonusLevelFile.h"
#include "bonus/VNBonusStatistics.h"
#include "bonus/VNCatapult.h"
#include "bonus/VNGameBonus.h"
#include "engine/VNGameCommands.h"
#include "engine/VNLanguage.h"
#include "engine/VNUtils.h"
#include "game/VNComboPraise.h"
#include "particles/VNParticleEffects.h"
#include "particles/VNParticleSystem.h"
#include "platform/FontStore.h"
#include "sound/VNSoundEngine.h"

#include <cmath>
#include <string>

namespace
{

// Off-screen spot, used for both X and Y, where EndShot leaves the ball between shots.
constexpr float kParked = -100;
// A blocker's body is put out of the way once the ball has knocked it over.
constexpr float kKnockedOut = -500;
// Every fourth scoring contact counted by CountCombo earns a praise and kComboBonus points.
constexpr int kCombo = 4;
constexpr int32_t kComboBonus = 10;
// Screen points that gain labels fly to; the HUD draws its score, lives and stones counters at
// these same x values (400, 127, 207).
constexpr TPoint2 kScoreCounter{400, 40};
constexpr TPoint2 kLivesCounter{127, 40};
constexpr TPoint2 kStonesCounter{207, 40};

// Does nothing when there is no engine or no sound engine, so sounds are simply lost in that case.
void PlayBallEffect(const char* sound)
{
    if (::Engine != nullptr && ::Engine->SoundEngine != nullptr)
        ::Engine->SoundEngine->PlayEffect(sound);
}

float GameFadeSpeed()
{
    return static_cast<float>(::Engine->FadeSpeed);
}

// Points won from a pocket or an item, by its contact code.
int32_t PocketPoints(int32_t collideType)
{
    // Any code that is not a pocket gives 0, and Touch reads 0 as "not a point pocket".
    switch (collideType) {
    case kCollidePocket10:
        return 10;
    case kCollidePocket20:
        return 20;
    case kCollidePocket50:
        return 50;
    case kCollidePocket100:
        return 100;
    default:
        return 0;
    }
}

// Returns 0 for any other code; Touch then goes on to test for lives, stones and loose boxes.
int32_t ItemPoints(int32_t collideType)
{
    switch (collideType) {
    case kCollidePoints10:
        return 10;
    case kCollidePoints20:
        return 20;
    case kCollidePoints50:
        return 50;
    case kCollidePoints100:
        return 100;
    default:
        return 0;
    }
}

// Only these sprite types are treated as collectable items in Touch.
bool IsItemBox(uint32_t spriteType)
{
    return spriteType == kSpritePhysics || spriteType == kSpriteAnimatedPhysics ||
           spriteType == kSpriteMarker;
}

// Links a special item's contact code to the translation key and number passed to
// SpecialItemEffect.
struct TSpecialItem {
    int32_t CollideType;
    const char* NameKey;
    int Number;
};

constexpr TSpecialItem kSpecialItems[] = {
    {kCollideSpecial1, "Gameplay special item 1", 1},
    {kCollideSpecial2, "Gameplay special item 2", 2},
    {kCollideSpecial3, "Gameplay special item 3", 3},
};

// Linear search over the three entries; returns nullptr for any code that is not special.
const TSpecialItem* SpecialItem(int32_t collideType)
{
    for (const TSpecialItem& item : kSpecialItems) {
        if (item.CollideType == collideType)
            return &item;
    }
    return nullptr;
}

// The keys are translated at use; CountCombo picks one with Random(4).
constexpr const char* kPraises[] = {"GamePlay EXCELLENT!", "Gameplay GREAT!", "Gameplay MAGNIFICIENT!",
                                    "Gameplay SUPER!"};

// The reward for clearing every target: a life more often than not, else points, each announced
// in colours of its own.
struct TAllItemsReward {
    // The highest draw that still selects this reward.
    int LastDraw;
    int32_t Lives;
    int32_t Points;
    TColorPair Colors;
    const char* Sound;
};

constexpr TColorPair kLifeRewardColors{0xFFC0FFFF, 0xFFBAC9C9};
// The first entry whose LastDraw is at least the draw wins. For example, a draw of 5 skips the
// life (5 > 4) and gives 100 points.
constexpr TAllItemsReward kAllItemsRewards[] = {
    {4, 1, 0, kLifeRewardColors, "player_life.wav"},
    {7, 0, 100, kProgressLabelGold, "player_item.wav"},
    {8, 0, 50, kProgressLabelGold, "player_item.wav"},
};
// Passed to Random in AllItemsReward.
constexpr int kAllItemsDraws = 9;

} // namespace

// Starts ready on the catapult, unbound, with ArmTicks at 0 so no contact counts yet.
TVNBall::TVNBall(TSprite* parent) : TVNBoxPhysics(parent)
{
    Alive = 1;
    Ready = 1;
    Bound = false;
    ArmTicks = 0;
    Finished = 0;
}

// AimPath also starts here, so the guide's dots begin exactly where the stone leaves.
TPoint2 TVNBall::LaunchPoint(const TVNCatapult& catapult)
{
    return {catapult.X - 45, catapult.Y - 10};
}

void TVNBall::Launch()
{
    auto* scene = FindBonusSprite<TVNGameBonus>(TVNGameBonus::kName);
    auto* catapult = FindBonusSprite<TVNCatapult>(TVNCatapult::kName);
    auto* hud = FindBonusSprite<VNGameBonus::THud>(TVNGameBonus::kHudName);
    // If any of the three sprites is missing, nothing happens and no stone is spent.
    if (scene == nullptr || catapult == nullptr || hud == nullptr)
        return;
    scene->StoneBalance -= 1;
    Ready = 0;
    const TPoint2 start = LaunchPoint(*catapult);
    SetX(start.X);
    SetY(start.Y);
    Bound = true;
    // Velocity is zeroed before the force is set, so motion left from the last shot adds nothing.
    // This keeps the throw matching AimPath's prediction.
    if (Body() != nullptr) {
        Body()->SetVelocity({0, 0});
        Body()->SetPosition({X, Y});
        Body()->SetForce({hud->Power, -hud->Power});
    }
    FadeIn(255, 255, 255, GameFadeSpeed());
    PlayBallEffect("catapult_fire.wav");
    // These counters restart with each shot, so a combo never spans two throws.
    ComboCount = 0;
    RestingTicks = 0;
    FlightTicks = 0;
}

// Steps physics first, then raises ArmTicks until it stops at kArmedTicks. EndShot sets it back to
// 0.
void TVNBall::DoMove(float moveCount)
{
    TVNBoxPhysics::DoMove(moveCount);
    ArmTicks = std::min(ArmTicks + 1, kArmedTicks);
    if (!InFlight())
        return;
    // Trail and lost-shot checks run only between Launch and EndShot.
    DrawTrail();
    EndLostShot();
}

// Adds four particles each tick as children of the ball, one z step above it. Their hold, fade,
// speed and colour vary by Random; for example, a flame holds 5 plus Random(20) ticks.
void TVNBall::DrawTrail()
{
    struct TSpark {
        const char* Picture;
        uint8_t DrawMode;
        int HoldBase;
        int FadeBase;
        bool RandomSpin;
    };
    // One spark of the stone's dust and three flames.
    constexpr TSpark kSparks[] = {
        {"hitenemy.particle", kDrawAlphaBlend, 7, 7, false},
        {"fire.particle", kDrawAdditive2, 5, 10, true},
        {"fire.particle", kDrawAdditive2, 5, 10, true},
        {"fire.particle", kDrawAdditive2, 5, 10, true},
    };
    for (const TSpark& spark : kSparks) {
        auto* particle = new TVNParticleSimple(this);
        particle->SetPicture(spark.Picture);
        particle->DrawMode = spark.DrawMode;
        particle->HoldTicks = static_cast<uint8_t>(spark.HoldBase + Random(20));
        particle->FadeStep = static_cast<uint8_t>(spark.FadeBase + Random(10));
        particle->Speed = static_cast<float>(Random(10)) / 10 + 0.5f;
        particle->Direction = Random(255) + 63;
        particle->Spin = spark.RandomSpin ? static_cast<float>(Random(5)) / 10 + 0.01f : 0.005f;
        particle->Gravity = 0.05f;
        particle->Red = 255 - Random(55);
        particle->Green = 55 + Random(200);
        particle->Blue = Random(55);
        particle->X = X;
        particle->Y = Y;
        particle->SetZ(Z() + 1);
    }
}

// Counts only while the body is bound. RestingTicks resets as soon as the speed reaches
// kRestSpeed, so 150 slow ticks must come in a row. The playfield test uses an 800×600 area with
// no upper bound: a stone thrown high can still come down. For example, X = 905 is outside because
// it is beyond 800 + 100.
void TVNBall::EndLostShot()
{
    if (!Bound || Body() == nullptr)
        return;
    ++FlightTicks;
    const THGEVector velocity = Body()->GetVelocity();
    const float speed = std::hypot(velocity.X, velocity.Y);
    RestingTicks = speed < kRestSpeed ? RestingTicks + 1 : 0;
    const bool outside = X < -kPlayfieldMargin || X > 800 + kPlayfieldMargin || Y > 600 + kPlayfieldMargin;
    if (outside || RestingTicks >= kRestTicks || FlightTicks >= kLongestShot) {
        PlayBallEffect("catapult_losepocket.wav");
        EndShot();
    }
}

// Ignores contacts with non-TBox sprites, boxes without a contact code, inactive boxes, and any
// contact before the ball is armed.
void TVNBall::DoCollision(TSprite* other)
{
    auto* scene = FindBonusSprite<TVNGameBonus>(TVNGameBonus::kName);
    auto* box = dynamic_cast<VNGameBonus::TBox*>(other);
    if (scene == nullptr || box == nullptr || box->CollideType == kCollideNone || ArmTicks != kArmedTicks ||
        box->Active == 0)
        return;
    Touch(*scene, *box);
}

void TVNBall::Touch(TVNGameBonus& scene, VNGameBonus::TBox& box)
{
    // The rounded position is where gain labels start; the truncated static position is where
    // effects play.
    const TPoint2 at{std::round(box.X), std::round(box.Y)};
    const auto staticX = static_cast<float>(std::trunc(box.StaticX));
    const auto staticY = static_cast<float>(std::trunc(box.StaticY));
    const int32_t collide = box.CollideType;
    // On pockets, a blocker acts only on its first trigger. Any pocket code not handled here
    // leaves the shot running.
    if (box.SpriteType == kSpriteBonusPocket) {
        if (collide == kCollideBonusBlocker && box.Untriggered()) {
            box.Trigger();
            // Moves the knocked-out blocker's body away so it cannot be hit again.
            box.Active = 0;
            box.Bound = false;
            if (box.Body() != nullptr)
                box.Body()->SetPosition({kKnockedOut, kKnockedOut});
            PlayBallEffect("player_hitblocker.wav");
            DustBurstEffect(staticX, staticY, nullptr);
            EndShot();
        } else if (collide == kCollideLosePocket) {
            PlayBallEffect("catapult_losepocket.wav");
            EndShot();
        } else if (const int32_t points = PocketPoints(collide); points > 0) {
            scene.Score += points;
            PointsFlight(at, kScoreCounter, nullptr, GainText(points, "GamePlay points"));
            PlayBallEffect("catapult_winpocket.wav");
            CountCombo();
            EndShot();
        }
        return;
    }
    // An enemy always gives 15 points and counts toward the combo, and the shot goes on.
    if (box.SpriteType == kSpriteEnemy) {
        scene.Score += 15;
        PointsFlight(at, kScoreCounter, nullptr, GainText(15, "GamePlay points"));
        ScreenHitEnemy(staticX, staticY);
        PlayBallEffect("player_hitenemy.wav");
        box.Release();
        CountCombo();
        return;
    }
    // A lance is triggered once and deactivated, with no points and no combo.
    if (box.SpriteType == kSpriteObstacle && collide == kCollideLanceAnimated && box.Untriggered()) {
        box.Trigger();
        box.Active = 0;
        return;
    }
    // Special items are checked first, then point items, lives and stones. Each of these is
    // released and counted toward the combo; any other code returns before the release.
    if (IsItemBox(box.SpriteType)) {
        if (const TSpecialItem* item = SpecialItem(collide)) {
            scene.Score += 50;
            PointsFlight(at, kScoreCounter, nullptr, GainText(50, "GamePlay points"));
            PlayBallEffect("player_specialitem.wav");
            SpecialItemEffect(Translate(item->NameKey), item->Number);
        } else if (const int32_t points = ItemPoints(collide); points > 0) {
            scene.Score += points;
            PointsFlight(at, kScoreCounter, nullptr, GainText(points, "GamePlay points"));
            PlayBallEffect("player_item.wav");
        } else if (collide == kCollideExtraLife) {
            scene.LivesWon += 1;
            ScreenLifeLabel(at, kLivesCounter, GainText(1, "GamePlay life"));
            PlayBallEffect("player_life.wav");
        } else if (collide == kCollideStone) {
            scene.StoneBalance += 1;
            ScreenStonesLabel(at, kStonesCounter, GainText(1, "GamePlay stone"));
            PlayBallEffect("player_bonusaddons.wav");
        } else {
            // Applies only to unbound, non-marker boxes, so a box already dropping is left alone.
            if (collide == kCollideLooseBox && box.SpriteType != kSpriteMarker && !box.Bound) {
                // A dormant box drops from where it was placed and is no longer a target.
                box.Active = 0;
                box.Bound = true;
                if (box.Body() != nullptr) {
                    // Puts the body at the placed pose before it falls, so it does not jump from
                    // wherever the body was.
                    box.Body()->SetRotation(box.Angle);
                    box.Body()->SetPosition({box.StaticX, box.StaticY});
                }
            }
            return;
        }
        box.Release();
        CountCombo();
    }
}

// Counts up from the per-shot reset. On the fourth count it adds kComboBonus (10) and starts
// again, so eight scoring contacts give two bonuses.
void TVNBall::CountCombo()
{
    ComboCount += 1;
    if (ComboCount != kCombo)
        return;
    ComboCount = 0;
    ComboPraise(Translate(kPraises[Random(4)]), kComboBonus);
    if (auto* scene = FindBonusSprite<TVNGameBonus>(TVNGameBonus::kName))
        scene->Score += kComboBonus;
}

// A missing scene counts as cleared. Only active enemies, markers and obstacles are targets;
// pockets and physics item boxes are not.
bool TVNBall::AllTargetsCleared() const
{
    const auto* scene = FindBonusSprite<TVNGameBonus>(TVNGameBonus::kName);
    if (scene == nullptr)
        return true;
    for (int i = 0; i < scene->BoxCount(); ++i) {
        const VNGameBonus::TBox* box = scene->Box(*scene->BoxName(i));
        if (box == nullptr || box->Active == 0)
            continue;
        if (box->SpriteType == kSpriteEnemy || box->SpriteType == kSpriteMarker ||
            box->SpriteType == kSpriteObstacle)
            return false;
    }
    return true;
}

void TVNBall::EndShot()
{
    // The stage is over: a contact of the parked ball's body must not open a second panel.
    if (Finished != 0)
        return;
    // Returns the ball to the catapult: disarmed, unbound, parked and ready again.
    ArmTicks = 0;
    Bound = false;
    SetX(kParked);
    SetY(kParked);
    Ready = 1;
    FadeOut(255, 255, 255, GameFadeSpeed());
    // Puts the thrower back on its first frame and sets the catapult's animation to kAnimBackward.
    if (auto* player = FindBonusSprite<TAnimatedSprite>(TVNCatapult::kPlayerName)) {
        player->DoAnimate = false;
        player->AnimPos = 0;
        player->PatternIndex = 0;
    }
    if (auto* catapult = FindBonusSprite<TVNCatapult>(TVNCatapult::kName))
        catapult->SetAnim(catapult->ImageName(), 0, catapult->PatternCount(), 0.5f, false, true,
                          kAnimBackward);
    auto* scene = FindBonusSprite<TVNGameBonus>(TVNGameBonus::kName);
    if (scene == nullptr)
        return;
    // Computed once and used twice. Finished is set here and never cleared, so the early return
    // above stops the reward and statistics from repeating.
    const bool cleared = AllTargetsCleared();
    if (scene->StonesLeft() < 1 || cleared)
        Finished = 1;
    if (cleared)
        AllItemsReward(*scene);
    if (Finished != 0)
        FinishStage(*scene);
}

// Draws once and applies at most one reward; its text shows lives if it gives any, otherwise
// points.
void TVNBall::AllItemsReward(TVNGameBonus& scene)
{
    const int draw = Random(kAllItemsDraws);
    for (const TAllItemsReward& reward : kAllItemsRewards) {
        if (draw > reward.LastDraw)
            continue;
        scene.LivesWon += reward.Lives;
        scene.Score += reward.Points;
        const std::string text = reward.Lives > 0 ? GainText(reward.Lives, "GamePlay life")
                                                  : GainText(reward.Points, "GamePlay points");
        ProgressLabelEffect(Translate("GameCatapult ALL ITEMS COLLECTED!"), text, reward.Colors);
        PlayBallEffect(reward.Sound);
        return;
    }
}

// Ready 0 together with Finished set keeps the ball off the catapult and out of flight, which also
// hides the aim guide.
void TVNBall::FinishStage(TVNGameBonus& scene)
{
    Ready = 0;
    scene.FadeOutBoxes();
    scene.FadeOut(255, 255, 255, GameFadeSpeed());
    // The statistics sprite hangs from the sprite engine itself rather than the scene, so it stays
    // while the scene fades out.
    auto* statistics = new TBonusStatistics(::Engine->SpriteEngine.get(), scene.Score, scene.StonesLeft());
    statistics->SetName(TVNGameBonus::kStatisticsName);
    statistics->SetImageName("sky.sky");
    statistics->Alpha = 0;
    statistics->SetDrawType(kDrawTypeRotated);
    statistics->X = 400;
    statistics->Y = 300;
    statistics->SetZ(0);
    statistics->ScaleX = 1;
    statistics->ScaleY = 1;
    statistics->Alive = 1;
    statistics->FadeIn(255, 255, 255, GameFadeSpeed());
    PlayBallEffect("start.ogg");
    if (auto* catapult = FindBonusSprite<TVNCatapult>(TVNCatapult::kName))
        catapult->HintKey.clear();
    ::Engine->IssueCommand(cmdWin);
}
