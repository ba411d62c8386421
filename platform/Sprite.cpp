/*
 * Implements the sprite scene graph. A sprite joins its parent's owning child list and Z-sorted
 * draw list in its constructor. Its destructor frees its children first, leaves the engine's dead
 * list and count, and detaches from its parent. Free takes a child out of both lists before
 * destroying it, so that destructor's Detach finds nothing left. Draw walks draw lists, Move walks
 * child lists, and Collision tests against top-level sprites by circle, rectangle or
 * separating-axis quadrangle. Pictures are found by name in the engine's image store and cached
 * with their store index, which is rechecked on every use.
 */
#include "platform/Sprite.h"

#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <limits>
#include <stdexcept>
#include <typeinfo>

namespace
{

// Four-iterator std::equal gives false for strings of different length; passing each char as
// unsigned char keeps std::tolower defined for bytes above 127.
bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Vectors grow geometrically but only before anything is changed, so that adopting a child
// either succeeds completely or throws with the graph untouched.
template <typename T> void ReserveOneMore(std::vector<T>& list)
{
    // Capacity goes 0 to 8, then 8 to 16 and so on, and only when the vector is full.
    if (list.size() == list.capacity()) {
        list.reserve(std::max<size_t>(8, list.capacity() * 2));
    }
}

// Exactly touching circles do not hit: centres 5 apart with radii 2 and 3 give 5 < 5, which is
// false.
bool CirclesOverlap(const TSprite& a, const TSprite& b)
{
    const float dx = a.CollidePos.X - b.CollidePos.X;
    const float dy = a.CollidePos.Y - b.CollidePos.Y;
    return std::hypot(dx, dy) < static_cast<float>(a.CollideRadius + b.CollideRadius);
}

// Strict comparisons match TRect's half-open edges, so one rectangle with right 10 and another
// with left 10 do not overlap.
bool RectsOverlap(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Starts inverted, Min at the largest float and Max at the lowest, so the first projected point
// sets both.
struct TInterval {
    float Min = std::numeric_limits<float>::max();
    float Max = std::numeric_limits<float>::lowest();
};

TInterval Project(const TQuad& quad, float axisX, float axisY)
{
    TInterval range;
    for (const TPoint2& p : quad) {
        // The axis is not normalised; only projections onto the same axis are compared, so its
        // length does not change the outcome.
        const float d = p.X * axisX + p.Y * axisY;
        range.Min = std::min(range.Min, d);
        range.Max = std::max(range.Max, d);
    }
    return range;
}

// Separating axes: the edge normals of `edges` that keep `a` and `b` apart.
bool SeparatedByEdgesOf(const TQuad& edges, const TQuad& a, const TQuad& b)
{
    for (size_t i = 0; i < edges.size(); ++i) {
        const TPoint2& from = edges[i];
        // The modulo joins the last corner back to the first, so four corners give four edges.
        const TPoint2& to = edges[(i + 1) % edges.size()];
        // The edge direction turned by 90 degrees is a normal: edge (0,0) to (10,0) gives axis
        // (0,10).
        const float axisX = from.Y - to.Y;
        const float axisY = to.X - from.X;
        // Two equal consecutive corners form no edge and give no axis.
        if (axisX == 0 && axisY == 0) {
            continue;
        }
        const TInterval ra = Project(a, axisX, axisY);
        const TInterval rb = Project(b, axisX, axisY);
        // Intervals that only touch count as separated.
        if (ra.Max <= rb.Min || rb.Max <= ra.Min) {
            return true;
        }
    }
    return false;
}

// Convex quadrangles overlap unless an edge normal of either separates them; touching edges
// do not count, as with rectangles. A quadrangle shrunk to a point has no edges and never hits.
bool QuadranglesOverlap(const TQuad& a, const TQuad& b)
{
    // A quad has an edge when any corner differs from the first one.
    const auto hasEdge = [](const TQuad& q) {
        return std::any_of(q.begin(), q.end(),
                           [&](const TPoint2& p) { return p.X != q[0].X || p.Y != q[0].Y; });
    };
    if (!hasEdge(a) || !hasEdge(b)) {
        return false;
    }
    // Edges of both quads are tried as axes; it is a hit only when none of them separates.
    return !SeparatedByEdgesOf(a, a, b) && !SeparatedByEdgesOf(b, a, b);
}

} // namespace

// Engine is read from the parent in the initializer, before the null check can throw.
TSprite::TSprite(TSprite* parent) : Engine(parent != nullptr ? parent->Engine : nullptr), Owner(parent)
{
    if (parent == nullptr) {
        throw std::invalid_argument("A sprite needs a parent (the sprite engine or another sprite).");
    }
    // From here on, the parent's lists hold this sprite. If a derived constructor throws later,
    // ~TSprite runs, and Detach removes it without deleting it a second time.
    parent->Adopt(this);
    // The count rises only after Adopt has succeeded, matching the single decrement in the
    // destructor.
    ++Engine->SpriteCount;
}

// The root is its own Engine, has no owner, and is neither adopted nor counted.
TSprite::TSprite(TRootTag, TSpriteEngine* self) : Engine(self), Owner(nullptr) {}

TSprite::~TSprite()
{
    // Children go first, while this sprite's Engine pointer and lists are still intact.
    Clear();
    if (Owner == nullptr) {
        return; // the root: its engine's own members are already gone
    }
    // A sprite destroyed while marked dead must leave the dead list, or the dead pass would later
    // reach a freed pointer.
    std::erase(Engine->DeadList, this);
    --Engine->SpriteCount;
    // After Free, both entries are already gone and Detach finds nothing to remove.
    Owner->Detach(this);
}

void TSprite::Adopt(TSprite* child)
{
    ReserveOneMore(Children);
    ReserveOneMore(DrawList);
    // With room already reserved in both vectors, neither this emplace nor the insert in InsertByZ
    // reallocates, so the child never sits in one list without the other.
    Children.emplace_back(child);
    InsertByZ(child);
}

void TSprite::InsertByZ(TSprite* child)
{
    // With Zs 1, 3, 3, 5 and a new Z of 3, this finds index 1, so the new sprite goes ahead of
    // both existing 3s.
    const auto place = std::find_if(DrawList.begin(), DrawList.end(), [&](const TSprite* other) {
        return other->DepthOrder >= child->DepthOrder;
    });
    DrawList.insert(place, child);
}

void TSprite::Detach(TSprite* child)
{
    std::erase(DrawList, child);
    const auto owned =
        std::find_if(Children.begin(), Children.end(),
                     [&](const std::unique_ptr<TSprite>& entry) { return entry.get() == child; });
    if (owned != Children.end()) {
        // The child is being destroyed already (by its parent's Free or its own failed
        // constructor): give up ownership without destroying it a second time.
        (void)owned->release();
        Children.erase(owned);
    }
}

void TSprite::Free(TSprite* child)
{
    const auto owned =
        std::find_if(Children.begin(), Children.end(),
                     [&](const std::unique_ptr<TSprite>& entry) { return entry.get() == child; });
    if (owned == Children.end()) {
        return;
    }
    // Ownership moves out, and the sprite leaves both lists before its destructor runs, so neither
    // list holds it while it is being destroyed.
    std::unique_ptr<TSprite> doomed = std::move(*owned);
    Children.erase(owned);
    std::erase(DrawList, child);
    doomed.reset();
}

void TSprite::Clear()
{
    // Taking the last child each time means each erase shifts no other element.
    while (!Children.empty()) {
        Free(Children.back().get());
    }
}

void TSprite::Dead()
{
    // The root has no owner and is never marked, because the dead pass frees each sprite through
    // Parent().
    if (DeadMark || Owner == nullptr) {
        return;
    }
    DeadMark = true;
    Engine->DeadList.push_back(this);
}

void TSprite::Draw()
{
    // A dead sprite draws neither itself nor its children, even before the dead pass frees it.
    if (!Visible || DeadMark) {
        return;
    }
    // Children are still drawn when their parent lies outside the visible area.
    if (InsideVisibleArea()) {
        DoDraw();
        Engine->CountDrawn();
    }
    DrawChildren();
}

void TSprite::DrawChildren()
{
    // By index: a sprite may change its Z while being drawn.
    for (size_t i = 0; i < DrawList.size(); ++i) {
        DrawList[i]->Draw();
    }
}

bool TSprite::InsideVisibleArea() const
{
    // The pattern size is used as a margin on both sides, not Width/Height. With a pattern 32
    // wide, WorldX 0 and VisibleWidth 800, X passes strictly between -32 and 832. With no picture
    // the margin is 0.
    const float width = static_cast<float>(PatternWidth());
    const float height = static_cast<float>(PatternHeight());
    return X + width > Engine->WorldX && Y + height > Engine->WorldY &&
           X - width < Engine->WorldX + Engine->VisibleWidth &&
           Y - height < Engine->WorldY + Engine->VisibleHeight;
}

TPoint2 TSprite::ScreenPosition() const
{
    // std::trunc rounds toward zero, so -0.7 and 0.7 both land on pixel 0.
    return {std::trunc(X + OffsetX - Engine->WorldX), std::trunc(Y + OffsetY - Engine->WorldY)};
}

void TSprite::DoDraw()
{
    const TImage* image = Image();
    if (image == nullptr || Engine->Canvas == nullptr) {
        return;
    }
    // The unscaled pattern rectangle, with corners clockwise from top-left and opaque white in
    // every corner.
    const TPoint2 at = ScreenPosition();
    const float right = at.X + static_cast<float>(image->PatternWidth());
    const float bottom = at.Y + static_cast<float>(image->PatternHeight());
    Engine->Canvas->DrawPattern(*image, PatternIndex,
                                {at, TPoint2{right, at.Y}, TPoint2{right, bottom}, TPoint2{at.X, bottom}},
                                UniformColors(0xFFFFFFFF), DrawMode);
}

void TSprite::DoMove(float) {}

void TSprite::DoCollision(TSprite*) {}

void TSprite::Move(float moveCount)
{
    // A sprite that is not Moved, or is dead, skips its children as well.
    if (!Moved || DeadMark) {
        return;
    }
    DoMove(moveCount);
    // Sprites created during this pass wait for the next one.
    const size_t count = Children.size();
    // The second bound stops the loop if children freed during the pass shrink the list.
    for (size_t i = 0; i < count && i < Children.size(); ++i) {
        Children[i]->Move(moveCount);
    }
}

void TSprite::SetName(const std::string& name)
{
    Name = name;
}

void TSprite::SetImageName(const std::string& name)
{
    TImageStore* store = Engine->Images;
    TImage* found = store != nullptr ? store->Find(name) : nullptr;
    if (found == nullptr) {
        // The engine reports each name once, ignoring case, but the sprite loses its picture every
        // time.
        Engine->ReportMissingImage(name, "Image \"" + name + "\" not found [class: " + ClassName() +
                                             ", name: " + Name + "].");
        PictureName.clear();
        CachedImage = nullptr;
        CachedImageIndex = -1;
        return;
    }
    // A name that differs only in letter case keeps the spelling already stored.
    if (!SameNameIgnoringCase(name, PictureName)) {
        PictureName = name;
    }
    // Dropping the cache and calling Image() looks the picture up again at once and refills the
    // cache.
    CachedImage = nullptr;
    CachedImageIndex = -1;
    Image();
}

TImage* TSprite::Image() const
{
    const TImageStore* store = Engine->Images;
    if (store == nullptr || PictureName.empty()) {
        return nullptr;
    }
    // Only compare the cached pointer against what the store holds now; never dereference it.
    if (CachedImageIndex >= 0 && CachedImageIndex < store->Count() &&
        store->Item(CachedImageIndex) == CachedImage) {
        return CachedImage;
    }
    // The pointer comes from Find, and its index is searched for separately so later calls can
    // check it by position. If the picture sits at no index, the index stays -1 and every call
    // repeats the lookup.
    CachedImage = store->Find(PictureName);
    CachedImageIndex = -1;
    for (int i = 0; CachedImage != nullptr && i < store->Count(); ++i) {
        if (store->Item(i) == CachedImage) {
            CachedImageIndex = i;
            break;
        }
    }
    return CachedImage;
}

void TSprite::SetPatternIndex(int index)
{
    PatternIndex = index;
}

void TSprite::SetX(float x)
{
    X = x;
}

void TSprite::SetY(float y)
{
    Y = y;
}

void TSprite::SetZ(int z)
{
    // Re-inserting an unchanged Z would move the sprite ahead of its equal-Z siblings.
    if (z == DepthOrder) {
        return;
    }
    DepthOrder = z;
    if (Owner != nullptr) {
        // Removed first, so the sprite appears in the list only once after reinsertion.
        std::erase(Owner->DrawList, this);
        Owner->InsertByZ(this);
    }
}

void TSprite::Collision(TSprite* other)
{
    if (other == nullptr || !Collisioned || !other->Collisioned || DeadMark || other->DeadMark) {
        return;
    }
    bool hit = false;
    // Only this sprite's CollideMode picks the test; the other sprite's mode is ignored.
    switch (CollideMode) {
    case kCollideCircle:
        hit = CirclesOverlap(*this, *other);
        break;
    case kCollideRect:
        hit = RectsOverlap(CollideRect, other->CollideRect);
        break;
    case kCollideQuadrangle:
    case kCollidePolygon:
        hit = QuadranglesOverlap(CollideQuadrangle, other->CollideQuadrangle);
        break;
    default:
        break;
    }
    if (hit) {
        // A hit calls both handlers, so a pair tested once from each side reports twice.
        DoCollision(other);
        other->DoCollision(this);
    }
}

void TSprite::Collision()
{
    if (!Collisioned || DeadMark) {
        return;
    }
    const bool reacts = ReactsToCollisions();
    // A contact may create sprites; those join from the next test on.
    const size_t count = Engine->Children.size();
    for (size_t i = 0; i < count && i < Engine->Children.size(); ++i) {
        TSprite* other = Engine->Children[i].get();
        // Most sprites do nothing on contact: among the boxes of a course only a few pairs
        // could tell anyone anything.
        if (other != this && (reacts || other->ReactsToCollisions())) {
            Collision(other);
        }
    }
}

TSprite* TSprite::Items(int index) const
{
    if (index < 0 || index >= Count()) {
        Engine->ReportError("Index of the list exceeds the range. (" + std::to_string(index) + ")");
        return nullptr;
    }
    return Children[static_cast<size_t>(index)].get();
}

// These three pattern queries give 0 when there is no picture.
int TSprite::PatternWidth() const
{
    const TImage* image = Image();
    return image != nullptr ? image->PatternWidth() : 0;
}

int TSprite::PatternHeight() const
{
    const TImage* image = Image();
    return image != nullptr ? image->PatternHeight() : 0;
}

int TSprite::PatternCount() const
{
    const TImage* image = Image();
    return image != nullptr ? image->PatternCount() : 0;
}

std::string TSprite::ClassName() const
{
    // typeid on *this names the most derived type. __cxa_demangle returns malloc'd memory, hence
    // std::free, and a failed demangle falls back to the mangled name.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : mangled;
    std::free(readable);
    return name;
}
