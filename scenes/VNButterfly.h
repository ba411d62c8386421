#pragma once

#include "platform/PathSprite.h"

#include <cstdint>
#include <functional>
#include <string>

class TSprite;

// A butterfly that wanders over the screen along random paths inside its area, lights up
// under the pointer and, when clicked, flies off to an edge of the screen, fading out, then
// fades in again there and wanders on.
class TVNButterfly : public TPathSprite
{
public:
    explicit TVNButterfly(TSprite* parent);

    void DoMove(float moveCount) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseMove(int x, int y) override;
    void OnMouseDown(int x, int y) override;

    // Places the butterfly at random in the area (minX .. maxX, minY .. maxY) and gives it a
    // first path of `count` points, each at most `range` away from the one before.
    void Start(int count, int range, int maxY, int maxX, int minY, int minX);
    // A new path from the current position: it, then PointCount random points in the area.
    void NewPath();
    // Forgets the path and marks the butterfly dead, once.
    virtual void Release();

    int Jump = 100;
    float TurnSpeed = 5.0f;
    int PointCount = 5;
    uint8_t Regenerate = 1;
    uint8_t FaceAlong = 1;
    uint8_t Fleeing = 0;
    uint8_t Frozen = 0;
    uint8_t PathDone = 0;
    int MinX = 0;
    int MinY = 0;
    int MaxX = 800;
    int MaxY = 600;

private:
    // The point the current segment flies toward.
    TPoint2 NextPoint() const;
    // The path has run out: a new one, or (without regeneration) the end of the trip.
    void EndOfPath();
    void ClearPath();
    // One coordinate of a new point, at most Jump from `from` and inside low .. high.
    int RandomStep(int from, int low, int high) const;
    void Highlight(bool on);
};

// The three butterflies of the menu and of the ending, named prefix + "1" to prefix + "3":
// each built by `create`, set up with its picture, flight and area, and faded in.
void AddButterflies(const std::string& prefix, const std::function<TVNButterfly*()>& create);
// Runs `action` on each of the three that still exists.
void ForEachButterfly(const std::string& prefix, const std::function<void(TVNButterfly&)>& action);
