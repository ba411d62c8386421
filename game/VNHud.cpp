/*
 * Draws the level's head-up display and keeps its gauge, frame and horseshoe pictures in step with
 * the gameplay scene and the hero. The constructor makes five pictures under Engine, all
 * transparent at first. Each DoMove looks up the scene and the hero by name, copies the scene's
 * alpha to the HUD and its pictures, then sets the horseshoe's visibility and rescales the energy
 * and road gauges. DoDraw eases the shown score and writes the texts, and Release kills the
 * pictures and the HUD once.
 */
#include "game/VNHud.h"

#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "game/VNGameplay.h"
#include "game/VNMyPlayer.h"
#include "game/VNStatistics.h"
#include "game/VNStatisticsDisplay.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cmath>

namespace
{

// Energy at which the energy gauge stands full: EnergyShown divides by it, so 50 energy scales the
// gauge to 0.5.
constexpr float kFullEnergy = 100;
constexpr float kEnergyX = 10;
// The road gauge's right edge: the constructor shifts the road picture left by its own width so it
// ends here.
constexpr float kRoadRight = 790;
constexpr float kHorseshoeX = 50;
constexpr float kHorseshoeY = 90;
// Where the gauges stand before their first tick places them.
constexpr float kGaugeTop = 74;
// Layering from the bottom: the lower frame at 51, the gauges and horseshoe at 52, the upper frame
// at 53, and the HUD with its texts at 54.
constexpr int kDownZ = 51;
constexpr int kGaugeZ = 52;
constexpr int kUpZ = 53;
constexpr int kHudZ = 54;
constexpr uint32_t kCountdownColor = 0xFFFFFF00;

// Where a counter's text goes: its horizontal centre and top, drawn centred on CentreX.
struct TCounterText {
    float CentreX;
    float Top;
};

constexpr TCounterText kCountdown{75, 103};
constexpr TCounterText kScore{400, 24};
constexpr TCounterText kLevel{594, 29};
constexpr TCounterText kLives{127, 29};
constexpr TCounterText kStones{207, 29};

// The current profile, or null when the engine or its profile list is missing, in which case the
// constructor leaves ShownScore at 0.
const TProfile* ShownProfile()
{
    return ::Engine != nullptr && ::Engine->Profiles != nullptr ? ::Engine->Profiles->Current() : nullptr;
}

// -1 when there is no engine.
int Font(bool big)
{
    if (::Engine == nullptr)
        return -1;
    return big ? ::Engine->BigFont : ::Engine->SmallFont;
}

} // namespace

THud::THud(TSprite* parent) : TSpriteEx(parent)
{
    SetName(kName);
    SetImageName("nil.engine");
    SetX(0);
    SetY(0);
    SetZ(kHudZ);
    ScoreCaption = Translate("GamePlay SCORE:");
    if (const TProfile* profile = ShownProfile())
        ShownScore = profile->Points;
    MakePiece(kEnergyDownName, "hud_down.hud", 0, 0, kDownZ);
    MakePiece(kEnergyName, "hud_energy.hud", kEnergyX, kGaugeTop, kGaugeZ);
    MakePiece(kRoadName, "hud_road.hud", 0, kGaugeTop, kGaugeZ);
    MakePiece(kHorseshoeName, "horseshoe.level", kHorseshoeX, kHorseshoeY, kGaugeZ);
    MakePiece(kEnergyUpName, "hud_up.hud", 0, 0, kUpZ);
    // Placed after the picture exists because its width comes from its pattern: a 200-wide road
    // stands at x 590.
    if (TSprite* road = Engine->FindSprite(kRoadName))
        road->SetX(kRoadRight - static_cast<float>(road->PatternWidth()));
}

// The piece is not kept; later code finds it by name. Alpha 0 hides it until the first DoMove
// copies the scene's alpha.
void THud::MakePiece(const char* name, const std::string& picture, float x, float y, int z) const
{
    auto* piece = new TSpriteEx(Engine);
    piece->SetName(name);
    piece->SetImageName(picture);
    piece->SetX(x);
    piece->SetY(y);
    piece->SetZ(z);
    piece->Alpha = 0;
}

TVNMyPlayer* THud::Hero() const
{
    return dynamic_cast<TVNMyPlayer*>(Engine->FindSprite(TVNMyPlayer::kSpriteName));
}

void THud::DoMove(float moveCount)
{
    TSpriteEx::DoMove(moveCount);
    const auto* scene = dynamic_cast<const TSpriteEx*>(Engine->FindSprite(TVNGameplay::kName));
    TVNMyPlayer* hero = Hero();
    // Without the scene or the hero nothing updates, and the pictures keep their last alpha, scale
    // and place.
    if (scene == nullptr || hero == nullptr)
        return;
    FollowSceneAlpha(scene->Alpha);
    ShowHorseshoe(*hero);
    MoveEnergyGauge(*hero);
    MoveRoadGauge(*hero);
}

void THud::FollowSceneAlpha(int alpha)
{
    Alpha = alpha;
    // Release walks the same five names, so a new picture must be added to both lists.
    for (const char* name : {kEnergyDownName, kEnergyName, kRoadName, kHorseshoeName, kEnergyUpName}) {
        if (auto* piece = dynamic_cast<TSpriteEx*>(Engine->FindSprite(name)))
            piece->Alpha = alpha;
    }
}

void THud::ShowHorseshoe(const TVNMyPlayer& hero) const
{
    // Shown only while the horseshoe is active and the hero rides.
    if (TSprite* icon = Engine->FindSprite(kHorseshoeName))
        icon->Visible = hero.HorseshoeActive != 0 && !hero.OnFoot();
}

float THud::EnergyShown(int32_t energy)
{
    // For example, 150 energy gives 1.5 and is cut to 1, and -20 gives 0.
    return std::clamp(static_cast<float>(energy) / kFullEnergy, 0.0f, 1.0f);
}

void THud::MoveEnergyGauge(const TVNMyPlayer& hero)
{
    // The gauge stands on ShownEnergy, passed through StepToward against the hero's energy each
    // tick, not on the raw energy.
    ShownEnergy = StepToward(ShownEnergy, hero.Energy);
    StandGauge(kEnergyName, EnergyShown(ShownEnergy));
}

// For example, with the exit at (1000, 0) and length 800, a hero at (400, 0) is 600 away and gets
// 1 - 0.75 = 0.25; a hero farther away than the length gets 0.
float THud::RoadShown(float x, float y, const TLevelPoint& exit, int32_t length)
{
    if (length <= 0)
        return 1;
    const float distance = std::hypot(x - static_cast<float>(exit.X), y - static_cast<float>(exit.Y));
    return std::clamp(1 - distance / static_cast<float>(length), 0.0f, 1.0f);
}

// The stage's clock stops with the level: once the hero has won or died it neither runs on nor
// ends the stage a second time.
void THud::MoveRoadGauge(TVNMyPlayer& hero)
{
    if (!hero.FallingItems) {
        const auto* scene = dynamic_cast<const TVNGameplay*>(Engine->FindSprite(TVNGameplay::kName));
        // Without a scene the exit is (0, 0) and the length 0, so the gauge reads full.
        const TLevelPoint exit = scene != nullptr ? scene->ExitPoint : TLevelPoint{};
        StandGauge(kRoadName,
                   RoadShown(hero.LevelX, hero.LevelY, exit, scene != nullptr ? scene->LevelLength : 0));
        return;
    }
    const bool paused = ::Engine != nullptr && ::Engine->Paused;
    // One tick per unpaused DoMove, and only until ItemsDuration: the tick that reaches it calls
    // Win, and none after it can call Win again. With 2000 ticks, 1000 ticks show half the gauge.
    if (!paused && !IsFinalState(hero.State) && ItemsTicks < ItemsDuration) {
        ++ItemsTicks;
        if (ItemsTicks == ItemsDuration)
            hero.Win();
    }
    const float shown =
        ItemsDuration > 0 ? static_cast<float>(ItemsTicks) / static_cast<float>(ItemsDuration) : 1;
    StandGauge(kRoadName, std::clamp(shown, 0.0f, 1.0f));
}

// Scales the picture and lifts its top by the scaled height so its foot stays on kGaugeBase: a
// 100-high pattern at 0.4 stands at 588 - 40 = 548.
void THud::StandGauge(const char* name, float scale) const
{
    auto* gauge = dynamic_cast<TSpriteEx*>(Engine->FindSprite(name));
    if (gauge == nullptr)
        return;
    gauge->ScaleY = scale;
    gauge->SetY(kGaugeBase - static_cast<float>(gauge->PatternHeight()) * scale);
}

void THud::DoDraw()
{
    TSpriteEx::DoDraw();
    const TVNMyPlayer* hero = Hero();
    if (hero == nullptr || Engine->FindSprite(TVNGameplay::kName) == nullptr)
        return;
    // The score eases toward the profile's points plus this level's score once per draw, through
    // NextShownScore.
    ShownScore = NextShownScore(ShownScore, hero->Profile->Points + hero->Score, TStatistics::kName);
    DrawTexts(*hero);
}

void THud::DrawTexts(const TVNMyPlayer& hero) const
{
    const TProfile& profile = *hero.Profile;
    if (hero.HorseshoeActive != 0) {
        // Time left on the horseshoe in tenths, rounded: 300 left shows 30.
        const auto left =
            static_cast<int>(std::lround((hero.HorseshoeDuration - hero.HorseshoeTimer) / 10.0));
        DrawPanelText(Font(false), std::to_string(left), kCountdown.CentreX, kCountdown.Top,
                      TTextAnchor::Centre, Alpha, {kCountdownColor, kCountdownColor});
    }
    DrawPanelText(Font(true), ScoreCaption + " " + std::to_string(ShownScore), kScore.CentreX, kScore.Top,
                  TTextAnchor::Centre, Alpha);
    DrawPanelText(Font(false), std::to_string(profile.Level), kLevel.CentreX, kLevel.Top, TTextAnchor::Centre,
                  Alpha);
    // Lives and stones show the profile's count plus what the hero has collected in this level.
    DrawPanelText(Font(false), std::to_string(profile.Lifes + hero.LivesCollected), kLives.CentreX,
                  kLives.Top, TTextAnchor::Centre, Alpha);
    DrawPanelText(Font(false), std::to_string(profile.BonusAddons + hero.StonesCollected), kStones.CentreX,
                  kStones.Top, TTextAnchor::Centre, Alpha);
}

void THud::Release()
{
    // Alive makes a second call do nothing, so the pictures are not killed twice.
    if (Alive == 0)
        return;
    Alive = 0;
    for (const char* name : {kEnergyDownName, kEnergyName, kRoadName, kHorseshoeName, kEnergyUpName}) {
        if (TSprite* piece = Engine->FindSprite(name))
            piece->Dead();
    }
    Dead();
}
