#include "bonus/VNAimGuide.h"

#include "bonus/VNBall.h"
#include "bonus/VNBonusHud.h"
#include "bonus/VNCatapult.h"
#include "bonus/VNGameBonus.h"
#include "engine/VNCursor.h"
#include "physics/HGEWorld.h"

#include <algorithm>

namespace
{

// The gauge: a bar under the catapult's wheels, on a dark frame that reads on any ground.
constexpr float kGaugeWidth = 80;
constexpr float kGaugeHeight = 10;
constexpr float kGaugeDrop = 86;
constexpr float kGaugeFrame = 3;
constexpr uint32_t kFrameColor = 0xE8201610;
constexpr uint32_t kEmptyColor = 0x4A3A2A;
// The filling's quarters go from green to red, as the tube's power icon does.
constexpr uint32_t kQuarterColors[] = {0x6CCB3A, 0xC8DC3A, 0xF5B030, 0xEE4A2C};
// Dots: a dark ring round a light centre, fading along the line.
constexpr float kDotOuter = 8;
constexpr float kDotInner = 4;
constexpr uint32_t kDotRing = 0x201610;
constexpr uint32_t kDotCentre = 0xFFF4D0;

uint32_t WithAlpha(uint32_t rgb, int alpha)
{
    return static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24 | (rgb & 0x00FFFFFF);
}

void Square(TCanvas& canvas, TPoint2 centre, float size, uint32_t argb)
{
    canvas.FillRect(centre.X - size / 2, centre.Y - size / 2, size, size, argb);
}

} // namespace

std::vector<TPoint2> AimPath(TPoint2 start, float power, TPoint2 gravity, int ticks)
{
    std::vector<TPoint2> path;
    path.reserve(static_cast<size_t>(std::max(ticks, 0)));
    TPoint2 at = start;
    TPoint2 velocity{power, -power};
    for (int tick = 0; tick < ticks; ++tick) {
        velocity.X += gravity.X;
        velocity.Y += gravity.Y;
        at.X += velocity.X;
        at.Y += velocity.Y;
        path.push_back(at);
    }
    return path;
}

TVNAimGuide::TVNAimGuide(TSprite* parent) : TSpriteEx(parent)
{
    SetName(kName);
    SetImageName("nil.engine");
    Alpha = 0;
    X = 0;
    Y = 0;
    // Over the catapult and its wheels, under the stone.
    SetZ(11);
}

void TVNAimGuide::DoMove(float moveCount)
{
    TSpriteEx::DoMove(moveCount);
    Shown.clear();
    Gauge = {};
    const auto* catapult = FindBonusSprite<TVNCatapult>(TVNCatapult::kName);
    const auto* ball = FindBonusSprite<TVNBall>(TVNCatapult::kBallName);
    const auto* hud = FindBonusSprite<VNGameBonus::THud>(TVNGameBonus::kHudName);
    if (catapult == nullptr || ball == nullptr || hud == nullptr || ball->Ready == 0 || ball->Finished != 0)
        return;
    const THGEVector gravity = ::Engine->World != nullptr ? ::Engine->World->GetGravity() : THGEVector{0, 0};
    const std::vector<TPoint2> path = AimPath(TVNBall::LaunchPoint(*catapult), hud->Power, {gravity.X, gravity.Y},
                                              kShownTicks);
    for (size_t tick = kDotTicks - 1; tick < path.size(); tick += kDotTicks)
        Shown.push_back(path[tick]);
    PowerShare = hud->PowerScale();
    const float left = catapult->X - kGaugeWidth / 2;
    const float top = catapult->Y + kGaugeDrop;
    Gauge = {TPoint2{left, top}, TPoint2{left + kGaugeWidth, top}, TPoint2{left + kGaugeWidth, top + kGaugeHeight},
             TPoint2{left, top + kGaugeHeight}};
    // The pointer's hint, under the pointer pressing below the catapult, must not hide it.
    if (::Engine->Cursor != nullptr)
        ::Engine->Cursor->KeepHintClearOf({left - kGaugeFrame, top - kGaugeFrame, kGaugeWidth + 2 * kGaugeFrame,
                                           kGaugeHeight + 2 * kGaugeFrame});
}

void TVNAimGuide::DoDraw()
{
    if (::Engine->Canvas == nullptr || Alpha <= 0 || Shown.empty())
        return;
    DrawDots(*::Engine->Canvas);
    DrawGauge(*::Engine->Canvas);
}

void TVNAimGuide::DrawDots(TCanvas& canvas) const
{
    const auto count = static_cast<int>(Shown.size());
    for (int i = 0; i < count; ++i) {
        // Bold near the catapult, thinning out toward the end of what is shown.
        const int alpha = Alpha * (count + 2 - i) / (count + 2);
        Square(canvas, Shown[static_cast<size_t>(i)], kDotOuter, WithAlpha(kDotRing, alpha * 7 / 8));
        Square(canvas, Shown[static_cast<size_t>(i)], kDotInner, WithAlpha(kDotCentre, alpha));
    }
}

void TVNAimGuide::DrawGauge(TCanvas& canvas) const
{
    const TPoint2 corner = Gauge[0];
    const uint32_t frame = WithAlpha(kFrameColor, static_cast<int>((kFrameColor >> 24) * Alpha / 255));
    canvas.FillRect(corner.X - kGaugeFrame, corner.Y - kGaugeFrame, kGaugeWidth + 2 * kGaugeFrame,
                    kGaugeHeight + 2 * kGaugeFrame, frame);
    canvas.FillRect(corner.X, corner.Y, kGaugeWidth, kGaugeHeight, WithAlpha(kEmptyColor, Alpha));
    // Filled up to the power, each quarter in its colour, a notch between them.
    constexpr float kQuarter = kGaugeWidth / 4;
    const float filled = kGaugeWidth * PowerShare;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float left = kQuarter * static_cast<float>(quarter);
        const float width = std::min(filled - left, kQuarter - 1);
        if (width > 0)
            canvas.FillRect(corner.X + left, corner.Y, width, kGaugeHeight, WithAlpha(kQuarterColors[quarter], Alpha));
    }
}
