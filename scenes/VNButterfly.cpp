/*
 * Drives each butterfly as a path sprite: Start places it and builds a random path, the inherited
 * path motion moves it, DoMove keeps its mouse rectangle and heading current, and EndOfPath
 * replaces a finished path. A click swaps the path for a two-point flight to a screen edge while
 * fading out; after it the butterfly fades back in and wanders on from there. The three are found
 * by name, prefix plus 1 to 3.
 */
#include "scenes/VNButterfly.h"

#include "engine/VNEngine.h"
#include "engine/VNUtils.h"
#include "platform/Canvas.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr const char* kPicture = "butterfly.level";
constexpr float kWingBeatSpeed = 0.5f;
constexpr int kButterflyZ = 2;
constexpr int kPathPoints = 5;
// Fleeing fades out, and the return to the wandering fades in, at this speed.
constexpr float kFleeFadeSpeed = 2;
// The first turn toward the path is made at once.
constexpr float kFullTurn = 255;

// How each of the three butterflies flies: the first quick and nervous, the last slow, wide
// and kept above the bottom of the screen.
struct TButterflyFlight {
    float PathSpeed;
    float TurnSpeed;
    int Range;
    int MaxX;
    int MaxY;
};

// clang-format off
constexpr TButterflyFlight kFlights[] = {
//   path speed  turn  range  area
    {0.05f,      4,    100,   800, 600},
    {0.025f,     5,    150,   800, 600},
    {0.01f,      6,    200,   800, 450},
};
// clang-format on

} // namespace

TVNButterfly::TVNButterfly(TSprite* parent) : TPathSprite(parent)
{
    SetDrawType(kDrawTypeRotated);
    Alpha = 0;
    Looped = false;
    PathSpeed = 0.05f;
    X = 0;
    Y = 0;
    SetZ(1);
    Alive = 1;
}

void TVNButterfly::Start(int count, int range, int maxY, int maxX, int minY, int minX)
{
    // The area runs from minX, minY to maxX, maxY; AddButterflies passes 0, 0 as its low corner.
    X = static_cast<float>(minX + Random(maxX - minX));
    Y = static_cast<float>(minY + Random(maxY - minY));
    PointCount = std::max(0, count);
    // Each coordinate moves at most Jump per point, so a diagonal step stays near range: range 100
    // gives Jump 71, and √(71² + 71²) ≈ 100.
    Jump = static_cast<int>(std::lround(range / std::sqrt(2.0)));
    MinX = minX;
    MinY = minY;
    MaxX = maxX;
    MaxY = maxY;
    NewPath();
    if (FaceAlong == 1) {
        TurnAndStep(NextPoint(), 1, kFullTurn);
    }
}

void TVNButterfly::NewPath()
{
    int x = static_cast<int>(std::lround(X));
    int y = static_cast<int>(std::lround(Y));
    // The path starts at the current position, so it continues from where the old one ended; it
    // holds PointCount + 1 points, so PointCount segments.
    AddPoint(x, y);
    for (int i = 0; i < PointCount; ++i) {
        x = RandomStep(x, MinX, MaxX);
        y = RandomStep(y, MinY, MaxY);
        AddPoint(x, y);
    }
}

int TVNButterfly::RandomStep(int from, int low, int high) const
{
    const int stepLow = std::max(low, from - Jump);
    const int stepHigh = std::min(high, from + Jump);
    // A range that is empty (the butterfly was carried past the edge) yields its low end,
    // which the push below brings back inside.
    int value = stepLow + Random(stepHigh - stepLow);
    // Example: Jump 71, high 800, from 760 gives 689 to 800; a value past either edge is pulled
    // back to at most Jump inside it.
    if (value < low) {
        value = low + Random(Jump);
    }
    if (value > high) {
        value = high - Random(Jump);
    }
    return value;
}

TPoint2 TVNButterfly::NextPoint() const
{
    if (Points.empty()) {
        return {X, Y};
    }
    // The modulo wraps the last segment back to the first point.
    const TPathPoint& next = Points[static_cast<size_t>(Segment + 1) % Points.size()];
    return {static_cast<float>(next.X), static_cast<float>(next.Y)};
}

void TVNButterfly::DoMove(float moveCount)
{
    if (Frozen == 1 || !Visible) {
        return;
    }
    TPathSprite::DoMove(moveCount);
    const float halfWidth = static_cast<float>(PatternWidth()) / 2;
    const float halfHeight = static_cast<float>(PatternHeight()) / 2;
    // MouseRect is the pattern's box centred on (X, Y), where the rotated draw type puts the
    // sprite's centre.
    MouseRect = {static_cast<int>(std::lround(X - halfWidth)), static_cast<int>(std::lround(Y - halfHeight)),
                 static_cast<int>(std::lround(X + halfWidth)), static_cast<int>(std::lround(Y + halfHeight))};
    if (FaceAlong == 1) {
        TurnAndStep(NextPoint(), 1, TurnSpeed);
    }
    // A wandering path has PointCount segments, a flight path only one, so a flight ends once its
    // first segment is done.
    if (Segment >= PointCount || (Fleeing == 1 && Segment >= 1)) {
        EndOfPath();
    }
}

void TVNButterfly::EndOfPath()
{
    if (Regenerate == 1) {
        if (Fleeing == 1) {
            FadeIn(255, 255, 255, kFleeFadeSpeed);
            Fleeing = 0;
        }
        ClearPath();
        NewPath();
    } else if (!Looped && PathDone == 0) {
        // Without regeneration an unlooped path is pushed past its end and marked done just once.
        Segment = 2 * PointCount;
        PathDone = 1;
    }
}

void TVNButterfly::ClearPath()
{
    Points.clear();
    Segment = 0;
    SegmentPos = 0;
}

void TVNButterfly::Highlight(bool on)
{
    // A frozen butterfly keeps its draw mode.
    if (Frozen == 0) {
        DrawMode = on ? kDrawColorDouble : kDrawAlphaBlend;
    }
}

void TVNButterfly::OnMouseEnter()
{
    Highlight(true);
}

void TVNButterfly::OnMouseMove(int /*x*/, int /*y*/)
{
    Highlight(true);
}

void TVNButterfly::OnMouseLeave()
{
    Highlight(false);
}

void TVNButterfly::OnMouseDown(int /*x*/, int /*y*/)
{
    // Only a regenerating butterfly flees, since the end of the flight relies on EndOfPath
    // building a new path.
    if (Regenerate != 1 || Fleeing == 1 || Frozen == 1) {
        return;
    }
    Fleeing = 1;
    ClearPath();
    AddPoint(static_cast<int>(std::lround(X)), static_cast<int>(std::lround(Y)));
    // Off to any edge of the screen, anywhere along it.
    if (Random(2) == 0) {
        const int x = Random(2) == 0 ? 0 : MaxX;
        AddPoint(x, Random(MaxY));
    } else {
        const int y = Random(2) == 0 ? 0 : MaxY;
        AddPoint(Random(MaxX), y);
    }
    // Plain alpha blending drops the highlight for the flight.
    DrawMode = kDrawAlphaBlend;
    FadeOut(255, 255, 255, kFleeFadeSpeed);
}

void TVNButterfly::Release()
{
    Points.clear();
    // Alive guards Dead, so a second Release only clears the path.
    if (Alive == 1) {
        Alive = 0;
        Dead();
    }
}

void AddButterflies(const std::string& prefix, const std::function<TVNButterfly*()>& create)
{
    const auto fadeSpeed = static_cast<float>(::Engine->FadeSpeed);
    int number = 0;
    for (const TButterflyFlight& flight : kFlights) {
        TVNButterfly* butterfly = create();
        // Names are numbered 1 to 3 in kFlights order, which ForEachButterfly relies on.
        butterfly->SetName(prefix + std::to_string(++number));
        butterfly->SetImageName(kPicture);
        butterfly->SetAnim(kPicture, 0, butterfly->PatternCount(), kWingBeatSpeed, true, true, kAnimForward);
        butterfly->SetZ(kButterflyZ);
        butterfly->PathSpeed = flight.PathSpeed;
        butterfly->TurnSpeed = flight.TurnSpeed;
        butterfly->Start(kPathPoints, flight.Range, flight.MaxY, flight.MaxX, 0, 0);
        butterfly->FadeIn(255, 255, 255, fadeSpeed);
    }
}

void ForEachButterfly(const std::string& prefix, const std::function<void(TVNButterfly&)>& action)
{
    TSpriteEngine* sprites = ::Engine->SpriteEngine.get();
    if (sprites == nullptr) {
        return;
    }
    for (size_t number = 1; number <= std::size(kFlights); ++number) {
        // A missing name or a sprite of another type is skipped.
        if (auto* butterfly =
                dynamic_cast<TVNButterfly*>(sprites->FindSprite(prefix + std::to_string(number)))) {
            action(*butterfly);
        }
    }
}
