#pragma once

#include "platform/Canvas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TImage;
class TSpriteEngine;

// A rectangle of whole pixels. Left and top lie inside it, right and bottom just outside, so
// (0, 0, 0, 0) holds no point at all.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
};

enum TCollideMode : uint8_t {
    kCollideCircle = 0,
    kCollideRect = 1,
    kCollideQuadrangle = 2,
    kCollidePolygon = 3, // sprites carry no polygon of their own: tested as the quadrangle
};

// One node of the scene graph. A sprite is created with `new T(parent, ...)`: from its
// constructor on it belongs to its parent's child list, which frees it in the engine's dead
// pass (after `Dead`) or when the parent is cleared. Never create one on the stack or hold it
// in a smart pointer of your own; everything else refers to sprites by name through
// `TSpriteEngine::FindSprite` or by plain pointer within one tick.
//
// Plain values are public fields; values whose change has to reach the engine (Z order,
// picture, dead mark) are read through accessors and changed through their setters.
class TSprite
{
public:
    explicit TSprite(TSprite* parent);
    virtual ~TSprite();
    TSprite(const TSprite&) = delete;
    TSprite& operator=(const TSprite&) = delete;

    // Draws this sprite when visible, alive and inside the visible area, then its children.
    virtual void Draw();
    // The sprite's own picture; game classes override it to draw something else.
    virtual void DoDraw();
    virtual void DoMove(float moveCount);
    virtual void DoCollision(TSprite* sprite);
    // Whether DoCollision does anything: a sprite that overrides it says so here too. Two
    // sprites that both do nothing on contact are not tested against each other.
    virtual bool ReactsToCollisions() const { return false; }
    virtual void SetName(const std::string& name);
    // A name the image store does not hold is reported once per name through the engine's
    // error hook and leaves the sprite without a picture.
    virtual void SetImageName(const std::string& name);
    virtual void SetPatternIndex(int index);
    virtual void SetX(float x);
    virtual void SetY(float y);
    // Re-inserts the sprite into its parent's draw list just before the first sprite whose Z is
    // not lower, so among equal Z the one placed last is drawn first.
    virtual void SetZ(int z);
    // Calls DoCollision on both sprites when they overlap in this sprite's CollideMode.
    virtual void Collision(TSprite* other);
    // Tests this sprite against every top-level sprite of the engine but itself.
    virtual void Collision();

    // Frees every child now.
    void Clear();
    // Marks the sprite dead; the engine frees it in its next dead pass. Marking twice is harmless.
    void Dead();
    // DoMove of this sprite and then of its children, unless it is dead or not Moved.
    void Move(float moveCount);
    int Count() const { return static_cast<int>(Children.size()); }
    // Child `index` in creation order; out of range it reports through the engine's error hook
    // and gives nullptr.
    TSprite* Items(int index) const;

    // The picture of ImageName, or nullptr when there is none (also when the image store has
    // dropped it since).
    TImage* Image() const;
    const std::string& ImageName() const { return PictureName; }
    int PatternWidth() const;
    int PatternHeight() const;
    int PatternCount() const;
    int Z() const { return DepthOrder; }
    bool Deaded() const { return DeadMark; }
    TSprite* Parent() const { return Owner; }
    // The most derived class of this sprite, as errors name it.
    std::string ClassName() const;

    TSpriteEngine* const Engine;
    int Width = 64;
    int Height = 64;
    std::string Name;
    float X = 200;
    float Y = 200;
    float OffsetX = 0;
    float OffsetY = 0;
    bool Visible = true;
    uint8_t DrawMode = kDrawAlphaBlend;
    bool Collisioned = false;
    int PatternIndex = 0;
    bool Moved = true;
    TPoint2 CollidePos;
    int CollideRadius = 0;
    TRect CollideRect;
    // Cleared by game code when it first releases the sprite, so that it releases only once.
    int Alive = 1;
    TQuad CollideQuadrangle{};
    uint8_t CollideMode = kCollideCircle;

protected:
    // The root of the graph, which is its own engine.
    struct TRootTag {
    };
    TSprite(TRootTag, TSpriteEngine* self);

    // Draws the children in Z order.
    void DrawChildren();
    // Top-level position of the sprite minus the world origin, truncated to whole pixels.
    TPoint2 ScreenPosition() const;

private:
    void Adopt(TSprite* child);
    void Free(TSprite* child);
    void Detach(TSprite* child);
    void InsertByZ(TSprite* child);
    bool InsideVisibleArea() const;

    TSprite* Owner;
    std::vector<std::unique_ptr<TSprite>> Children; // creation order; owns
    std::vector<TSprite*> DrawList;                 // ascending Z
    std::string PictureName;
    int DepthOrder = 0;
    bool DeadMark = false;
    // The picture found for PictureName and where it sat in the store; checked against the store
    // on every use, so a picture removed from the store is never touched again.
    mutable TImage* CachedImage = nullptr;
    mutable int CachedImageIndex = -1;

    friend class TSpriteEngine;
};
