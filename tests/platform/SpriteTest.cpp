/*
 * Unit tests for the sprite engine: draw order by Z and by parent, culling against the visible
 * area, the deferred dead pass and ownership, name and index lookups, picture binding, collision
 * modes and move order. Each test builds a TSpriteTestScene and creates sprites with new under its
 * engine or under another sprite; the engine frees them, so no test deletes anything. Results are
 * read from a shared log that TLoggingSprite fills on draw, move and hit, or from the scene's
 * collected Errors. The parameterized suites keep their cases in plain structs, and a PrintTo lets
 * gtest show a case's title when it fails.
 */
#include "SpriteTestScene.h"

#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>
#include <utility>

namespace
{

// Clears the log first so the result holds only what this one Draw logged; it returns a copy, so
// later calls can reuse the same log.
std::vector<std::string> DrawOrder(TSpriteEngine& engine, std::vector<std::string>& log)
{
    log.clear();
    engine.Draw();
    return log;
}

// --- Z order --------------------------------------------------------------------------------

struct TZCase {
    const char* Title;
    std::vector<std::pair<std::string, int>> Created; // name and Z given right after creation
    std::vector<std::pair<std::string, int>> Moved;   // SetZ calls afterwards
    // The names in the order Draw logs them, so the first one is the first drawn.
    std::vector<std::string> Drawn;
};

// Lets gtest print the case's title instead of the struct's raw bytes when a case fails.
void PrintTo(const TZCase& c, std::ostream* out)
{
    *out << c.Title;
}

class SpriteZOrder : public testing::TestWithParam<TZCase>
{
};

// Equal Z draws newest first, so in the mixed case a and c at 0 draw as c, a, then d and b at 1.
// Setting the same Z again keeps a sprite's slot. A real change puts the sprite first among the
// sprites of its new Z, so a raised to 1 and then put back to 0 draws before c and b.
TEST_P(SpriteZOrder, DrawsInZOrderWithTheLastPlacedBeneathItsEquals)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    // No pointers are kept because the engine owns the sprites; the Moved pass finds them again by
    // name, and the names are unique in every case.
    for (const auto& [name, z] : GetParam().Created) {
        auto* sprite = new TLoggingSprite(&scene.Engine, name, log);
        sprite->SetZ(z);
    }
    for (const auto& [name, z] : GetParam().Moved) {
        scene.Engine.FindSprite(name)->SetZ(z);
    }
    EXPECT_EQ(DrawOrder(scene.Engine, log), GetParam().Drawn);
}

// Case names are built from the index because gtest test names cannot contain the spaces in Title.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteZOrder,
    testing::Values(TZCase{"equal Z: newest first", {{"a", 0}, {"b", 0}, {"c", 0}}, {}, {"c", "b", "a"}},
                    TZCase{"higher Z on top", {{"a", 5}, {"b", 1}, {"c", 3}}, {}, {"b", "c", "a"}},
                    TZCase{"negative Z beneath", {{"a", 0}, {"b", -2}, {"c", 1}}, {}, {"b", "a", "c"}},
                    TZCase{"mixed", {{"a", 0}, {"b", 1}, {"c", 0}, {"d", 1}}, {}, {"c", "a", "d", "b"}},
                    TZCase{"same Z again keeps the place", {{"a", 0}, {"b", 0}}, {{"a", 0}}, {"b", "a"}},
                    TZCase{"raised and lowered goes to the bottom of its Z",
                           {{"a", 0}, {"b", 0}, {"c", 0}},
                           {{"a", 1}, {"a", 0}},
                           {"a", "c", "b"}},
                    TZCase{"raised above all", {{"a", 0}, {"b", 0}, {"c", 0}}, {{"b", 9}}, {"c", "a", "b"}}),
    [](const testing::TestParamInfo<TZCase>& info) { return "Case" + std::to_string(info.index); });

// Children draw right after their parent and are sorted by Z among themselves: back.low, whose Z
// is never set, comes before back.top at 3. The whole subtree of back then sorts against front at
// 1 by back's own Z.
TEST(SpriteDraw, ParentsBeforeChildrenAndChildrenInTheirOwnZOrder)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    auto* back = new TLoggingSprite(&scene.Engine, "back", log);
    auto* front = new TLoggingSprite(&scene.Engine, "front", log);
    front->SetZ(1);
    (new TLoggingSprite(back, "back.top", log))->SetZ(3);
    new TLoggingSprite(back, "back.low", log);
    EXPECT_EQ(DrawOrder(scene.Engine, log),
              (std::vector<std::string>{"back", "back.low", "back.top", "front"}));
    // DrawCount counts the sprites actually drawn in the last pass: four here.
    EXPECT_EQ(scene.Engine.DrawCount(), 4);

    // Hiding the parent also hides both children, so the count falls from 4 to 1.
    back->Visible = false;
    EXPECT_EQ(DrawOrder(scene.Engine, log), (std::vector<std::string>{"front"}));
    EXPECT_EQ(scene.Engine.DrawCount(), 1);
}

struct TCullCase {
    float X;
    float Y;
    bool Drawn;
};

class SpriteCulling : public testing::TestWithParam<TCullCase>
{
};

// The picture rectangle is tested against the 800 × 600 area with the pattern size on both sides.
TEST_P(SpriteCulling, DrawsOnlyWhenThePictureRectangleReachesTheVisibleArea)
{
    TSpriteTestScene scene;
    // A 64 × 32 picture cut into 32 × 32 patterns, so the sprite's rectangle is 32 pixels wide and
    // 32 high.
    scene.AddPicture("box.engine", 64, 32, 32, 32);
    std::vector<std::string> log;
    auto* sprite = new TLoggingSprite(&scene.Engine, "box", log);
    sprite->SetImageName("box.engine");
    sprite->X = GetParam().X;
    sprite->Y = GetParam().Y;
    // Only whether anything was logged matters, because the one sprite is either drawn or culled.
    EXPECT_EQ(!DrawOrder(scene.Engine, log).empty(), GetParam().Drawn);
}

// Each pair sits one pixel apart: X -31 and 831 draw while -32 and 832 are culled, and Y behaves
// the same with -31 and 631 against -32 and 632. Each pair therefore pins one edge of the test to
// the exact pixel.
INSTANTIATE_TEST_SUITE_P(Edges, SpriteCulling,
                         testing::Values(TCullCase{-31, 100, true}, TCullCase{-32, 100, false},
                                         TCullCase{831, 100, true}, TCullCase{832, 100, false},
                                         TCullCase{100, -31, true}, TCullCase{100, -32, false},
                                         TCullCase{100, 631, true}, TCullCase{100, 632, false}));

TEST(SpriteDraw, ACulledParentStillDrawsItsChildren)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    auto* parent = new TLoggingSprite(&scene.Engine, "parent", log);
    // A parent at X -500 is culled, yet its child is still drawn. Culling skips only the sprite's
    // own draw and does not prune its subtree, unlike Visible = false.
    parent->X = -500;
    new TLoggingSprite(parent, "child", log);
    EXPECT_EQ(DrawOrder(scene.Engine, log), (std::vector<std::string>{"child"}));
}

// --- Death and ownership ---------------------------------------------------------------------

// Counts its own destruction, to prove each sprite is freed exactly once.
class TCountedSprite final : public TSprite
{
public:
    // Freed is held by reference, so the counter must still exist whenever one of these sprites is
    // destroyed.
    TCountedSprite(TSprite* parent, int& freed) : TSprite(parent), Freed(freed) {}
    // The destructor bumps the caller's counter, so a test can tell how many sprites were actually
    // deleted rather than only marked.
    ~TCountedSprite() override { ++Freed; }

private:
    int& Freed;
};

TEST(SpriteDead, TheDeadPassFreesEachMarkedSpriteOnceAndMarkingTwiceIsHarmless)
{
    TSpriteTestScene scene;
    int freed = 0;
    auto* doomed = new TCountedSprite(&scene.Engine, freed);
    new TCountedSprite(&scene.Engine, freed);
    // Dead only marks the sprite. The second call must not queue it again, or the pass below would
    // delete it twice and freed would reach 2.
    doomed->Dead();
    doomed->Dead();
    EXPECT_TRUE(doomed->Deaded());
    EXPECT_EQ(scene.Engine.AllCount(), 2); // marked, not yet freed

    // The engine's Dead pass deletes what was marked, leaving one live sprite out of two.
    scene.Engine.Dead();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(scene.Engine.Count(), 1);
    EXPECT_EQ(scene.Engine.AllCount(), 1);

    // A second pass with nothing newly marked frees nothing, so freed sprites do not stay queued.
    scene.Engine.Dead();
    EXPECT_EQ(freed, 1);
}

TEST(SpriteDead, ADeadParentTakesItsDeadChildrenAlongOnce)
{
    TSpriteTestScene scene;
    int freed = 0;
    auto* parent = new TCountedSprite(&scene.Engine, freed);
    auto* child = new TCountedSprite(parent, freed);
    new TCountedSprite(parent, freed);
    child->Dead();
    // Both the child and its parent are marked. The pass frees the parent together with its two
    // children, 3 in all, and does not delete the already-marked child a second time.
    parent->Dead();
    EXPECT_EQ(scene.Engine.AllCount(), 3);
    scene.Engine.Dead();
    EXPECT_EQ(freed, 3);
    EXPECT_EQ(scene.Engine.AllCount(), 0);
}

TEST(SpriteDead, ADeadChildLeavesItsParent)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    auto* parent = new TLoggingSprite(&scene.Engine, "parent", log);
    auto* child = new TLoggingSprite(parent, "child", log);
    new TLoggingSprite(parent, "sibling", log);
    // A marked child is skipped by Draw at once, before any pass has run.
    child->Dead();
    EXPECT_EQ(DrawOrder(scene.Engine, log), (std::vector<std::string>{"parent", "sibling"}));
    scene.Engine.Dead();
    // After the pass the parent lists only the sibling, so the freed child was unlinked from its
    // parent's list.
    ASSERT_EQ(parent->Count(), 1);
    EXPECT_EQ(parent->Items(0)->Name, "sibling");
    EXPECT_EQ(DrawOrder(scene.Engine, log), (std::vector<std::string>{"parent", "sibling"}));
}

// A sprite whose destructor releases a partner, as scenes release what they made.
class TPartneredSprite final : public TSprite
{
public:
    TPartneredSprite(TSprite* parent, TSprite* partner) : TSprite(parent), Partner(partner) {}
    // Marks the partner from inside this destructor, which runs while the engine's Dead pass is
    // freeing this sprite.
    ~TPartneredSprite() override { Partner->Dead(); }

private:
    TSprite* Partner;
};

TEST(SpriteDead, SpritesMarkedWhileTheDeadPassRunsGoInTheSamePass)
{
    TSpriteTestScene scene;
    int freed = 0;
    auto* partner = new TCountedSprite(&scene.Engine, freed);
    auto* leader = new TPartneredSprite(&scene.Engine, partner);
    // Only the leader is marked, yet the partner it marks while being freed must go in the same
    // pass. freed counts only the partner, since the leader is not counted, and no top-level
    // sprite remains.
    leader->Dead();
    scene.Engine.Dead();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(scene.Engine.Count(), 0);
}

TEST(SpriteDead, TheEngineFreesLiveAndMarkedSpritesWhenItGoes)
{
    // Declared outside the block so it outlives the scene, whose destruction is what bumps it.
    int freed = 0;
    {
        TSpriteTestScene scene;
        auto* parent = new TCountedSprite(&scene.Engine, freed);
        new TCountedSprite(parent, freed);
        (new TCountedSprite(&scene.Engine, freed))->Dead();
    }
    // 3 = the parent, its child, and the marked top-level sprite that never went through a Dead
    // pass.
    EXPECT_EQ(freed, 3);
}

TEST(SpriteDead, ClearFreesEveryChildAtOnce)
{
    TSpriteTestScene scene;
    int freed = 0;
    auto* parent = new TCountedSprite(&scene.Engine, freed);
    (new TCountedSprite(parent, freed))->Dead();
    new TCountedSprite(parent, freed);
    // Clear deletes both children at once, the marked one included, without waiting for a Dead
    // pass.
    parent->Clear();
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(parent->Count(), 0);
    scene.Engine.Dead(); // the dead child is no longer listed
    EXPECT_EQ(freed, 2);
}

class TFailingSprite final : public TSprite
{
public:
    // Throws from the constructor body, after the TSprite base has already been built with its
    // parent.
    explicit TFailingSprite(TSprite* parent) : TSprite(parent) { throw std::runtime_error("level broken"); }
};

TEST(SpriteOwnership, AConstructorThatThrowsLeavesTheGraphAsItWas)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    new TLoggingSprite(&scene.Engine, "kept", log);
    // The base is destroyed while the exception unwinds. The engine must keep no link to the
    // half-built sprite, so both counts stay at 1 and Draw sees only kept.
    EXPECT_THROW(new TFailingSprite(&scene.Engine), std::runtime_error);
    EXPECT_EQ(scene.Engine.Count(), 1);
    EXPECT_EQ(scene.Engine.AllCount(), 1);
    EXPECT_EQ(DrawOrder(scene.Engine, log), (std::vector<std::string>{"kept"}));
}

TEST(SpriteOwnership, ASpriteWithoutAParentIsRefused)
{
    // A null parent throws invalid_argument, so every sprite hangs off the engine or off another
    // sprite.
    EXPECT_THROW(new TSprite(nullptr), std::invalid_argument);
}

// --- Lookups -----------------------------------------------------------------------------------

TEST(SpriteFind, FindsTheFirstTopLevelSpriteOfThatExactName)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    auto* first = new TLoggingSprite(&scene.Engine, "twin", log);
    new TLoggingSprite(&scene.Engine, "twin", log);
    new TLoggingSprite(first, "child", log);
    // The lookup returns the first of two equal names, is case-sensitive, searches only the
    // engine's direct children, and matches nothing for an empty name here.
    EXPECT_EQ(scene.Engine.FindSprite("twin"), first);
    EXPECT_EQ(scene.Engine.FindSprite("Twin"), nullptr);
    EXPECT_EQ(scene.Engine.FindSprite("child"), nullptr);
    EXPECT_EQ(scene.Engine.FindSprite(""), nullptr);
}

struct TItemsCase {
    int Children;
    int Index;
    bool Found;
};

class SpriteItems : public testing::TestWithParam<TItemsCase>
{
};

TEST_P(SpriteItems, OutOfRangeReportsAndGivesNothing)
{
    TSpriteTestScene scene;
    int freed = 0;
    for (int i = 0; i < GetParam().Children; ++i) {
        new TCountedSprite(&scene.Engine, freed);
    }
    // A bad index does not throw. Items reports through OnError, which the scene collects, and
    // returns null. With two children, index 2 reports "(2)"; -1, and 0 on an empty list, fail the
    // same way.
    TSprite* item = scene.Engine.Items(GetParam().Index);
    EXPECT_EQ(item != nullptr, GetParam().Found);
    if (GetParam().Found) {
        EXPECT_TRUE(scene.Errors.empty());
    } else {
        EXPECT_EQ(scene.Errors, std::vector<std::string>{"Index of the list exceeds the range. (" +
                                                         std::to_string(GetParam().Index) + ")"});
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, SpriteItems,
                         testing::Values(TItemsCase{2, 0, true}, TItemsCase{2, 1, true},
                                         TItemsCase{2, 2, false}, TItemsCase{2, -1, false},
                                         TItemsCase{0, 0, false}));

// --- Pictures ----------------------------------------------------------------------------------

TEST(SpriteImage, AMissingPictureIsReportedOncePerNameAndLeavesTheSpriteWithoutOne)
{
    TSpriteTestScene scene;
    scene.AddPicture("hero.engine", 128, 64, 64, 64);
    auto* first = new TSpriteEx(&scene.Engine);
    first->SetName("first");
    first->SetImageName("hero.engine");
    // A 128 × 64 picture in 64 × 64 patterns gives 2 patterns.
    ASSERT_EQ(first->PatternCount(), 2);

    // An unknown name drops the picture the sprite had instead of keeping hero, and clears its
    // image name.
    first->SetImageName("ghost.engine");
    auto* second = new TSpriteEx(&scene.Engine);
    // Names match without regard to case, so GHOST.engine and ghost.engine are the name that
    // already failed. Neither call adds a message: only the first failure is reported, and it
    // names the first sprite.
    second->SetImageName("GHOST.engine");
    second->SetImageName("ghost.engine");

    EXPECT_EQ(scene.Errors,
              std::vector<std::string>{"Image \"ghost.engine\" not found [class: TSpriteEx, name: first]."});
    for (const TSprite* sprite : {static_cast<TSprite*>(first), static_cast<TSprite*>(second)}) {
        EXPECT_EQ(sprite->Image(), nullptr);
        EXPECT_EQ(sprite->ImageName(), "");
        EXPECT_EQ(sprite->PatternWidth(), 0);
        EXPECT_EQ(sprite->PatternHeight(), 0);
        EXPECT_EQ(sprite->PatternCount(), 0);
    }
    scene.Engine.Draw(); // nothing to draw, nothing to fail
    scene.Engine.Move(1);
}

TEST(SpriteImage, ErrorsNameTheMostDerivedClass)
{
    TSpriteTestScene scene;
    int freed = 0;
    auto* sprite = new TCountedSprite(&scene.Engine, freed);
    sprite->SetName("counted");
    sprite->SetImageName("nowhere.engine");
    ASSERT_EQ(scene.Errors.size(), 1u);
    // The class in the message is the sprite's most derived type, here with its
    // anonymous-namespace prefix, not TSprite or TSpriteEx.
    EXPECT_NE(scene.Errors[0].find("[class: (anonymous namespace)::TCountedSprite, name: counted]."),
              std::string::npos)
        << scene.Errors[0];
}

TEST(SpriteImage, NamesMatchWithoutRegardToCase)
{
    TSpriteTestScene scene;
    TImage* picture = scene.AddPicture("Hero.Engine", 64, 64, 32, 32);
    auto* owned = new TSprite(&scene.Engine);
    owned->SetImageName("hero.engine");
    EXPECT_EQ(owned->Image(), picture);
    // A 64 × 64 picture in 32 × 32 patterns gives 2 × 2 = 4 patterns.
    EXPECT_EQ(owned->PatternCount(), 4);
}

TEST(SpriteImage, APictureDroppedFromTheStoreIsNeverTouchedAgain)
{
    TSpriteTestScene scene;
    scene.AddPicture("first.engine", 32, 32, 32, 32);
    scene.AddPicture("title.menu", 64, 64, 64, 64);
    auto* sprite = new TSprite(&scene.Engine);
    sprite->SetImageName("title.menu");
    ASSERT_EQ(sprite->PatternWidth(), 64);

    // Once the picture is removed from the store, the sprite reports no picture and zero width.
    // Re-adding a picture under the same name is picked up with its new 48-wide patterns, with no
    // further SetImageName.
    scene.Images.Remove("title.menu");
    EXPECT_EQ(sprite->Image(), nullptr);
    EXPECT_EQ(sprite->PatternWidth(), 0);

    TImage* reloaded = scene.AddPicture("title.menu", 96, 48, 48, 48);
    EXPECT_EQ(sprite->Image(), reloaded);
    EXPECT_EQ(sprite->PatternWidth(), 48);
}

// --- Collision -----------------------------------------------------------------------------------

TQuad SquareAt(float left, float top, float size)
{
    // Corners run clockwise from the top-left: top-right, bottom-right, then bottom-left.
    return {TPoint2{left, top}, TPoint2{left + size, top}, TPoint2{left + size, top + size},
            TPoint2{left, top + size}};
}

TQuad Diamond(float cx, float cy, float r)
{
    // The top, right, bottom and left points, each r from the centre, so the bounding box is 2r
    // wide.
    return {TPoint2{cx, cy - r}, TPoint2{cx + r, cy}, TPoint2{cx, cy + r}, TPoint2{cx - r, cy}};
}

struct TCollisionCase {
    const char* Title;
    // Set on A only, because the test expects the calling sprite's mode to decide the check.
    uint8_t Mode;
    TPoint2 PosB; // mode 0: A at (0, 0) with radius 5, B here with radius 5
    TRect RectB;  // mode 1: A is (0, 0, 10, 10)
    TQuad QuadB;  // modes 2 and 3: A is the square (0, 0)–(10, 10)
    bool Hit;
};

void PrintTo(const TCollisionCase& c, std::ostream* out)
{
    *out << c.Title;
}

class SpriteCollision : public testing::TestWithParam<TCollisionCase>
{
};

TEST_P(SpriteCollision, OverlapInTheModeOfTheTestingSprite)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    auto* a = new TLoggingSprite(&scene.Engine, "a", log);
    auto* b = new TLoggingSprite(&scene.Engine, "b", log);
    for (TLoggingSprite* sprite : {a, b}) {
        sprite->Collisioned = true;
        sprite->CollideRadius = 5;
    }
    // B keeps whatever mode it was created with, so only A's mode can decide the outcome.
    a->CollideMode = GetParam().Mode;
    a->CollideRect = {0, 0, 10, 10};
    a->CollideQuadrangle = SquareAt(0, 0, 10);
    b->CollidePos = GetParam().PosB;
    b->CollideRect = GetParam().RectB;
    b->CollideQuadrangle = GetParam().QuadB;
    // One call logs a hit on both sides, A first and then B.
    a->Collision(b);
    if (GetParam().Hit) {
        EXPECT_EQ(log, (std::vector<std::string>{"a:hit:b", "b:hit:a"}));
    } else {
        EXPECT_TRUE(log.empty());
    }
}

// The circles have radii 5 and 5, so centres 9 apart hit, exactly 10 apart do not, and (6, 8.1) is
// about 10.08 apart. Diamond(15, 15, 7) has its lower-left edge on x + y = 23, beyond the square's
// corner (10, 10) at 20, so it misses although the bounding boxes overlap. Diamond(13, 13, 7) has
// that edge at 19, so the corner lies inside and it hits.
INSTANTIATE_TEST_SUITE_P(
    Modes, SpriteCollision,
    testing::Values(
        TCollisionCase{"circles closer than the radii", kCollideCircle, {9, 0}, {}, {}, true},
        TCollisionCase{"circles exactly touching", kCollideCircle, {10, 0}, {}, {}, false},
        TCollisionCase{"circles apart", kCollideCircle, {6, 8.1f}, {}, {}, false},
        TCollisionCase{"rectangles overlapping", kCollideRect, {}, {9, 9, 20, 20}, {}, true},
        TCollisionCase{"rectangles side by side", kCollideRect, {}, {10, 0, 20, 10}, {}, false},
        TCollisionCase{"rectangle inside", kCollideRect, {}, {2, 2, 4, 4}, {}, true},
        TCollisionCase{"quadrangles overlapping", kCollideQuadrangle, {}, {}, SquareAt(5, 5, 10), true},
        TCollisionCase{"quadrangles sharing an edge", kCollideQuadrangle, {}, {}, SquareAt(10, 0, 10), false},
        TCollisionCase{"diamond near the corner, boxes overlapping",
                       kCollideQuadrangle,
                       {},
                       {},
                       Diamond(15, 15, 7),
                       false},
        TCollisionCase{"diamond over the corner", kCollideQuadrangle, {}, {}, Diamond(13, 13, 7), true},
        TCollisionCase{"polygon as quadrangle", kCollidePolygon, {}, {}, Diamond(13, 13, 7), true},
        TCollisionCase{"polygon apart", kCollidePolygon, {}, {}, Diamond(15, 15, 7), false},
        TCollisionCase{"quadrangle shrunk to a point", kCollideQuadrangle, {}, {}, TQuad{}, false}),
    [](const testing::TestParamInfo<TCollisionCase>& info) { return "Case" + std::to_string(info.index); });

TEST(SpriteCollision, NeedsBothCollisionedAndAlive)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    auto* a = new TLoggingSprite(&scene.Engine, "a", log);
    auto* b = new TLoggingSprite(&scene.Engine, "b", log);
    a->CollideRadius = b->CollideRadius = 5; // both at (0, 0)
    a->Collisioned = true;
    // Only a is collisioned, so this call must log nothing.
    a->Collision(b);
    b->Collisioned = true;
    // Once b is marked, neither direction logs a hit, even though both are collisioned and still
    // overlap.
    b->Dead();
    a->Collision(b);
    b->Collision(a);
    EXPECT_TRUE(log.empty());
}

TEST(SpriteCollision, AgainstEveryTopLevelSpriteButItself)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    auto* hero = new TLoggingSprite(&scene.Engine, "hero", log);
    for (const char* name : {"near", "far"}) {
        new TLoggingSprite(&scene.Engine, name, log);
    }
    for (int i = 0; i < scene.Engine.Count(); ++i) {
        TSprite* sprite = scene.Engine.Items(i);
        sprite->Collisioned = true;
        sprite->CollideRadius = 5;
    }
    scene.Engine.FindSprite("far")->CollidePos = {100, 0};
    // With no argument, the check runs against every top-level sprite except hero itself. far sits
    // 100 away, so only near is hit, and each side logs once.
    hero->Collision();
    EXPECT_EQ(log, (std::vector<std::string>{"hero:hit:near", "near:hit:hero"}));
}

// --- Moving -------------------------------------------------------------------------------------

// Makes a new sprite on its first move.
class TSpawningSprite final : public TLoggingSprite
{
public:
    using TLoggingSprite::TLoggingSprite;
    void DoMove(float moveCount) override
    {
        // Logs the tick before spawning, so the spawner's own tick comes first in the log.
        TLoggingSprite::DoMove(moveCount);
        if (!Spawned) {
            Spawned = true;
            // Created under Engine in the middle of the move pass; the test below checks that it
            // waits for the next move.
            new TLoggingSprite(Engine, "spawned", Log);
        }
    }

private:
    // Spawns only on the first move, so later moves add no more sprites.
    bool Spawned = false;
};

TEST(SpriteMove, InCreationOrderParentsFirstSkippingDeadAndUnmovedOnes)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    auto* a = new TLoggingSprite(&scene.Engine, "a", log);
    a->SetZ(5); // Z does not change the move order
    new TLoggingSprite(a, "a.child", log);
    auto* still = new TLoggingSprite(&scene.Engine, "still", log);
    // Moved = false skips this sprite and its child with it.
    still->Moved = false;
    new TLoggingSprite(still, "still.child", log);
    (new TLoggingSprite(&scene.Engine, "dead", log))->Dead();
    new TLoggingSprite(&scene.Engine, "b", log);
    scene.Engine.Move(1);
    // Creation order, with each parent's children right after it, regardless of a's Z of 5.
    EXPECT_EQ(log, (std::vector<std::string>{"a:tick", "a.child:tick", "b:tick"}));
}

TEST(SpriteMove, SpritesMadeDuringAMoveWaitForTheNextOne)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    new TSpawningSprite(&scene.Engine, "spawner", log);
    scene.Engine.Move(1);
    EXPECT_EQ(log, (std::vector<std::string>{"spawner:tick"}));
    // The sprite made during the first Move is already counted, but it is not moved until the
    // second Move.
    EXPECT_EQ(scene.Engine.Count(), 2);
    scene.Engine.Move(1);
    EXPECT_EQ(log, (std::vector<std::string>{"spawner:tick", "spawner:tick", "spawned:tick"}));
}

} // namespace
