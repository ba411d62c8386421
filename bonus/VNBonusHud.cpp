/*
 * Draws and updates the catapult stage's HUD. The constructor creates the four gauge sprites and
 * the aim guide as siblings under the same parent, and places the two gauges. Each tick, DoMove
 * copies the scene's alpha onto every piece and scales the gauges from the power and the stones
 * left. DoDraw draws the counting score, level, lives, stones and the gauge labels. Pieces are
 * found again by name on each use, so Release must kill them by name.
 */
#include "bonus/VNBonusHud.h"

#include "bonus/VNAimGuide.h"
#include "bonus/VNBonusText.h"
#include "bonus/VNGameBonus.h"
#include "data/VNProfiles.h"
#include "engine/VNLanguage.h"
#include "game/VNStatisticsDisplay.h"
#include "platform/Canvas.h"
#include "platform/FontStore.h"
#include "platform/ImageStore.h"

#include <algorithm>
#include <string>

namespace VNGameBonus
{

namespace
{

// One gauge sprite: its lookup name, picture and z-order (frame 51, fillings 52, glass 53, HUD
// 54).
struct THudPiece {
    const char* Name;
    const char* Picture;
    int Z;
};

// The gauges' frame below, their fillings, and the frame's glass above.
constexpr THudPiece kHudPieces[] = {
    {THud::kEnergyDownName, "hud_down.hud", 51},
    {THud::kEnergyName, "hud_energy.hud", 52},
    {THud::kRoadName, "hud_road.hud", 52},
    {THud::kEnergyUpName, "hud_up.hud", 53},
};

// The energy gauge sits at the left edge; the road gauge is right-aligned to 790.
constexpr float kEnergyGaugeX = 10;
constexpr float kRoadGaugeRight = 790;
constexpr float kGaugeTop = 74;

// The gauges' labels stand beside the tubes' tops, clear of their glass.
constexpr float kLabelTop = 80;
// The power label grows rightward from x 50; the stones label grows leftward to end at x 750.
constexpr float kPowerLabelLeft = 50;
constexpr float kStonesLabelRight = 750;
constexpr float kIconSize = 18;
constexpr float kIconGap = 6;
constexpr const char* kStoneIcon = "catapult_stone.player";
// The power icon: four bars rising from green to red, as the bonus tutorial draws the power.
constexpr uint32_t kPowerBarColors[] = {0xFF6CCB3A, 0xFFB8D83A, 0xFFF0B030, 0xFFE8452C};

// Draws four bars, each kIconSize / 4 (4.5) wide less a 1-pixel gap. Their heights are 4.5, 9,
// 13.5 and 18, all resting on one baseline. Alpha goes into the top byte as given.
void DrawPowerIcon(float left, float top, int alpha)
{
    if (::Engine->Canvas == nullptr)
        return;
    constexpr float kBar = kIconSize / 4;
    for (int bar = 0; bar < 4; ++bar) {
        const float height = kIconSize * static_cast<float>(bar + 1) / 4;
        const uint32_t color = (static_cast<uint32_t>(alpha) << 24) | (kPowerBarColors[bar] & 0x00FFFFFF);
        ::Engine->Canvas->FillRect(left + kBar * static_cast<float>(bar), top + kIconSize - height, kBar - 1,
                                   height, color);
    }
}

// Skipped when the image or canvas is missing; otherwise draws an 18×18 quad tinted white at the
// given alpha.
void DrawStoneIcon(float left, float top, int alpha)
{
    const TImage* stone = ::Engine->Images != nullptr ? ::Engine->Images->Find(kStoneIcon) : nullptr;
    if (stone == nullptr || ::Engine->Canvas == nullptr)
        return;
    const TQuad quad{TPoint2{left, top}, TPoint2{left + kIconSize, top}, TPoint2{left + kIconSize, top + kIconSize},
                     TPoint2{left, top + kIconSize}};
    ::Engine->Canvas->DrawPattern(*stone, 0, quad, UniformColors((static_cast<uint32_t>(alpha) << 24) | 0xFFFFFF),
                                  kDrawAlphaBlend);
}

// Reads one field of the current bonus profile through a member pointer, or returns the fallback
// when there is no profile.
int32_t ProfileValue(int32_t TProfile::*field, int32_t fallback)
{
    const TProfile* profile = CurrentBonusProfile();
    return profile != nullptr ? profile->*field : fallback;
}

} // namespace

// ShownScore starts at the saved points, so the count-up begins from the profile total. The pieces
// are children of the parent, not of the HUD.
THud::THud(TSprite* parent) : TSpriteEx(parent)
{
    StonesAtStart = ProfileValue(&TProfile::BonusAddons, 0);
    ShownScore = ProfileValue(&TProfile::Points, 0);
    X = 0;
    Y = 0;
    Alpha = 0;
    SetZ(54);
    for (const THudPiece& piece : kHudPieces) {
        auto* sprite = new TSpriteEx(parent);
        sprite->SetName(piece.Name);
        sprite->SetImageName(piece.Picture);
        sprite->Alpha = 0;
        sprite->X = 0;
        sprite->Y = 0;
        sprite->SetZ(piece.Z);
    }
    new TVNAimGuide(parent);
    if (auto* energy = FindBonusSprite<TSpriteEx>(kEnergyName)) {
        energy->X = kEnergyGaugeX;
        energy->Y = kGaugeTop;
    }
    if (auto* road = FindBonusSprite<TSpriteEx>(kRoadName)) {
        // Right-aligns the road gauge: a 60-pixel-wide picture lands at x = 730.
        road->X = kRoadGaugeRight - static_cast<float>(road->PatternWidth());
        road->Y = kGaugeTop;
    }
}

// Gives 0 when MaxPower is not positive; Power 30 with MaxPower 60 gives 0.5.
float THud::PowerScale() const
{
    return MaxPower > 0 ? std::clamp(Power / static_cast<float>(MaxPower), 0.0f, 1.0f) : 0.0f;
}

// For example, StonesAtStart 4 with 1 left gives 0.75.
float THud::StonesScale(int32_t stonesLeft) const
{
    // The free stone counts among those the stage started with, so there is always one; a
    // stone won in the stage can leave more than that, which shows as an empty gauge.
    const float start = static_cast<float>(std::max(StonesAtStart, 1));
    return std::clamp(1.0f - static_cast<float>(stonesLeft) / start, 0.0f, 1.0f);
}

// Shrinks the gauge vertically while keeping its bottom at kGaugeBottom. A 100-pixel picture at
// scale 0.25 gets Y = kGaugeBottom − 25.
void THud::PlaceGauge(const char* name, float scale) const
{
    auto* gauge = FindBonusSprite<TSpriteEx>(name);
    if (gauge == nullptr)
        return;
    gauge->ScaleY = scale;
    gauge->Y = kGaugeBottom - static_cast<float>(gauge->PatternHeight()) * scale;
}

// The whole HUD follows the scene's fade each tick.
void THud::DoMove(float moveCount)
{
    TSpriteEx::DoMove(moveCount);
    const auto* scene = FindBonusSprite<TVNGameBonus>(TVNGameBonus::kName);
    if (scene == nullptr)
        return;
    Alpha = scene->Alpha;
    for (const THudPiece& piece : kHudPieces) {
        if (auto* sprite = FindBonusSprite<TSpriteEx>(piece.Name))
            sprite->Alpha = scene->Alpha;
    }
    if (auto* guide = FindBonusSprite<TVNAimGuide>(TVNAimGuide::kName))
        guide->Alpha = scene->Alpha;
    PlaceGauge(kRoadName, StonesScale(scene->StonesLeft()));
    PlaceGauge(kEnergyName, PowerScale());
}

void THud::DoDraw()
{
    TSpriteEx::DoDraw();
    const auto* scene = FindBonusSprite<TVNGameBonus>(TVNGameBonus::kName);
    if (scene == nullptr)
        return;
    // Steps the shown score toward the saved points plus this stage's score.
    ShownScore = NextShownScore(ShownScore, ProfileValue(&TProfile::Points, 0) + scene->Score,
                                TVNGameBonus::kStatisticsName);
    const int big = ::Engine->BigFont;
    const int small = ::Engine->SmallFont;
    DrawBonusText(big, ScoreCaption + " " + std::to_string(ShownScore), 400, 24, Alpha);
    DrawBonusText(small, std::to_string(ProfileValue(&TProfile::Level, 1)), 594, 29, Alpha);
    DrawBonusText(small, std::to_string(ProfileValue(&TProfile::Lifes, 0) + scene->LivesWon), 127, 29, Alpha);
    DrawBonusText(small, std::to_string(scene->StonesLeft()), 207, 29, Alpha);
    DrawGaugeLabels();
}

// Each label box is as tall as the larger of text and icon, and as wide as icon plus gap plus
// text. With text 60 wide, the power box is 84 wide. The boxes are kept in PowerLabel and
// StonesLabel.
void THud::DrawGaugeLabels()
{
    if (::Engine->Fonts == nullptr)
        return;
    const int small = ::Engine->SmallFont;
    const std::string power = Translate("GameCatapult Power");
    const std::string stones = Translate("GameCatapult Stones thrown");
    const float textHeight = ::Engine->Fonts->TextHeight(small, power);
    const float height = std::max(textHeight, kIconSize);
    const float powerWidth = kIconSize + kIconGap + ::Engine->Fonts->TextWidth(small, power);
    const float stonesWidth = kIconSize + kIconGap + ::Engine->Fonts->TextWidth(small, stones);
    PowerLabel = {kPowerLabelLeft, kLabelTop, powerWidth, height};
    StonesLabel = {kStonesLabelRight - stonesWidth, kLabelTop, stonesWidth, height};
    DrawTextBacking(PowerLabel, Alpha);
    DrawTextBacking(StonesLabel, Alpha);
    // The power's icon before its name; the stone after its name, toward its tube.
    DrawPowerIcon(PowerLabel.Left, kLabelTop + (height - kIconSize) / 2, Alpha);
    // The x given is the middle of the text's span after the icon and gap.
    DrawBonusText(small, power, PowerLabel.Left + powerWidth - (powerWidth - kIconSize - kIconGap) / 2,
                  kLabelTop + (height - textHeight) / 2, Alpha);
    const float stonesTextWidth = stonesWidth - kIconSize - kIconGap;
    DrawBonusText(small, stones, StonesLabel.Left + stonesTextWidth / 2, kLabelTop + (height - textHeight) / 2,
                  Alpha);
    DrawStoneIcon(kStonesLabelRight - kIconSize, kLabelTop + (height - kIconSize) / 2, Alpha);
}

// The pieces and the guide are siblings, so dying with the HUD would not remove them; each is
// killed by name first.
void THud::Release()
{
    for (const THudPiece& piece : kHudPieces) {
        if (auto* sprite = FindBonusSprite<TSprite>(piece.Name))
            sprite->Dead();
    }
    if (auto* guide = FindBonusSprite<TSprite>(TVNAimGuide::kName))
        guide->Dead();
    Dead();
}

} // namespace VNGameBonus
