/*
 * Exercises TVNBoxPhysics, a sprite that can own a body in the engine's physics world. The tests
 * check its starting flags, the quadrangle it lays over itself, body creation and cleaning of bad
 * arguments, following the body while bound, collisions, release, joints between two boxes and
 * outline drawing. Each test makes boxes on a bare engine and then ticks it or calls Move and Step
 * directly. During a tick the sprite move runs before the world step, so a bound sprite copies the
 * body's position from the previous step, and tests that need an exact position call Move
 * themselves.
 */
#include "game/VNBoxPhysics.h"

#include "engine/VNEngine.h"
#include "physics/HGEWorld.h"
#include "platform/Canvas.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"
#include "tests/physics/PhysicsTestUtil.h"
#include "tests/support/BareEngine.h"
#include "tests/support/HeadlessDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>

namespace
{

using physics_test::PrintTo;

// Physics sprites on a bare engine: each tick moves the sprites, frees the dead and steps the
// game's world (gravity 0.1, four iterations), in the frame's order.
class VNBoxPhysicsTest : public testing::Test
{
protected:
    // Registers a 48 by 24 picture named crate.level, whose size CreateBody reads.
    void SetUp() override { Bare.AddStrip("crate.level", 48, 24, 2); }

    void Tick() { Bare.Tick(); }

    // Angles are in radians, as the quarter-turn case passes pi/2.
    TVNBoxPhysics* NewBox(float x, float y, float angle = 0)
    {
        auto* box = new TVNBoxPhysics(Engine->SpriteEngine.get());
        box->X = x;
        box->Y = y;
        box->Angle = angle;
        return box;
    }

    // Matches only trace lines that mark an error and also contain the text; quoted box names
    // appear with escaped quotes, as the skip cases show.
    bool Reported(const std::string& text) const
    {
        for (const std::string& line : Engine->RunTrace().Lines()) {
            if (line.find("\"error\"") != std::string::npos && line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    TBareEngine Bare;
};

TEST_F(VNBoxPhysicsTest, StartsAsAnUnboundQuadrangleCollider)
{
    // No body exists until one is created, so BodyIndex is -1 and Body() is null.
    const TVNBoxPhysics* box = NewBox(0, 0);
    EXPECT_EQ(box->DrawType, kDrawTypeRotated);
    EXPECT_TRUE(box->Collisioned);
    EXPECT_EQ(box->CollideMode, kCollideQuadrangle);
    EXPECT_EQ(box->Alive, 1);
    EXPECT_EQ(box->Alpha, 255);
    EXPECT_TRUE(box->FollowRotation);
    EXPECT_FALSE(box->Bound);
    EXPECT_FALSE(box->ShowOutline);
    EXPECT_EQ(box->OutlineColor, 0xFF00FF00u);
    EXPECT_EQ(box->BodyIndex, -1);
    EXPECT_EQ(box->Body(), nullptr);
}

struct TQuadCase {
    const char* Name;
    float Angle;
    TQuad Expected;
};

class VNBoxPhysicsQuad : public VNBoxPhysicsTest, public testing::WithParamInterface<TQuadCase>
{
};

TEST_P(VNBoxPhysicsQuad, LaysTheBodyRectangleOverTheSprite)
{
    TVNBoxPhysics* box = NewBox(100, 50, GetParam().Angle);
    // A 40 by 20 body centred at (100, 50) has half sizes 20 and 10, so at angle 0 its corners
    // span x 80 to 120 and y 40 to 60.
    box->BodyWidth = 40;
    box->BodyHeight = 20;
    Tick();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(box->CollideQuadrangle[i].X, GetParam().Expected[i].X, 1e-3f) << i;
        EXPECT_NEAR(box->CollideQuadrangle[i].Y, GetParam().Expected[i].Y, 1e-3f) << i;
    }
    // CollidePos is the sprite's centre itself.
    EXPECT_EQ(box->CollidePos.X, 100.0f);
    EXPECT_EQ(box->CollidePos.Y, 50.0f);
}

// Rotating the first corner's offset (-20, -10) by pi/2 gives (10, -20), which moves that corner
// to (110, 30).
INSTANTIATE_TEST_SUITE_P(Cases, VNBoxPhysicsQuad,
                         testing::Values(TQuadCase{"Level", 0, {{{80, 40}, {120, 40}, {120, 60}, {80, 60}}}},
                                         // A quarter turn clockwise on screen: the top-left corner
                                         // swings to the top right.
                                         TQuadCase{"QuarterTurn",
                                                   std::numbers::pi_v<float> / 2,
                                                   {{{110, 30}, {110, 70}, {90, 70}, {90, 30}}}}),
                         [](const testing::TestParamInfo<TQuadCase>& info) { return info.param.Name; });

TEST_F(VNBoxPhysicsTest, CreatesItsBodyWhereTheSpriteIs)
{
    // The other body takes index 0, so the box under test must get index 1 and become the engine's
    // Body.
    NewBox(-500, -500)->CreateBodySized(10, 10, 1, 0.2f, 0); // someone else's body first
    TVNBoxPhysics* box = NewBox(30, 40, 0.25f);
    box->CreateBodySized(20, 10, 2, 0.6f, 0);

    ASSERT_NE(box->Body(), nullptr);
    EXPECT_EQ(box->BodyIndex, 1);
    EXPECT_EQ(Engine->World->GetBodies().Get(1), box->Body());
    EXPECT_EQ(Engine->Body, box->Body());
    // The body starts at the sprite's position and angle with the requested size and friction, and
    // the sprite keeps that size in BodyWidth and BodyHeight.
    EXPECT_EQ(box->Body()->GetPosition(), (THGEVector{30, 40}));
    EXPECT_EQ(box->Body()->GetRotation(), 0.25f);
    EXPECT_EQ(box->Body()->GetWidth(), (THGEVector{20, 10}));
    EXPECT_FLOAT_EQ(box->Body()->GetFriction(), 0.6f);
    EXPECT_EQ(box->BodyWidth, 20);
    EXPECT_EQ(box->BodyHeight, 10);
}

TEST_F(VNBoxPhysicsTest, CreateBodyTakesThePictureSize)
{
    TVNBoxPhysics* box = NewBox(0, 0);
    box->SetImageName("crate.level");
    // CreateBody, given no sizes, takes the picture's 48 by 24.
    box->CreateBody(1, 0.2f, 0);
    EXPECT_EQ(box->BodyWidth, 48);
    EXPECT_EQ(box->BodyHeight, 24);
    EXPECT_EQ(box->Body()->GetWidth(), (THGEVector{48, 24}));
}

TEST_F(VNBoxPhysicsTest, TorqueSpinsTheBodyInTheFirstStepOnly)
{
    TVNBoxPhysics* box = NewBox(0, 0);
    box->CreateBodySized(20, 20, 3, 0.2f, 0.5f);
    // Torque 0.5 becomes an angular velocity of invI times 0.5 in the first step and is not
    // applied again, so the second step keeps the same spin.
    const float spin = box->Body()->GetInvI() * 0.5f;
    Tick();
    EXPECT_FLOAT_EQ(box->Body()->GetAngularVelocity(), spin);
    Tick();
    EXPECT_FLOAT_EQ(box->Body()->GetAngularVelocity(), spin);
}

TEST_F(VNBoxPhysicsTest, MassZeroMakesABodyGravityLeavesAlone)
{
    TVNBoxPhysics* box = NewBox(10, 20);
    // Mass 0 gives a body gravity does not move: after 10 ticks the bound sprite is still at (10,
    // 20).
    box->CreateBodySized(20, 20, 0, 0.2f, 0);
    box->Bound = true;
    for (int i = 0; i < 10; ++i)
        Tick();
    EXPECT_EQ(box->Body()->GetPosition(), (THGEVector{10, 20}));
    EXPECT_EQ(box->Y, 20.0f);
}

TEST_F(VNBoxPhysicsTest, BrokenSizesAndFrictionNeverReachTheSolver)
{
    TVNBoxPhysics* box = NewBox(0, 0);
    // A zero width and negative height become 1 by 1, and a NaN friction becomes 0, so stepping
    // keeps the position finite.
    box->CreateBodySized(0, -3, 1, std::numeric_limits<float>::quiet_NaN(), 0);
    EXPECT_EQ(box->Body()->GetWidth(), (THGEVector{1, 1}));
    EXPECT_EQ(box->Body()->GetFriction(), 0.0f);
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_TRUE(std::isfinite(box->Body()->GetPosition().Y));
}

TEST_F(VNBoxPhysicsTest, WithoutAWorldNoBodyIsMade)
{
    // With no world, the size is still recorded, but no body is made and the index stays -1; the
    // bound move then has nothing to follow.
    Engine->World.reset();
    TVNBoxPhysics* box = NewBox(0, 0);
    box->CreateBodySized(20, 20, 1, 0.2f, 0);
    box->Bound = true;
    Engine->SpriteEngine->Move(1);
    EXPECT_EQ(box->Body(), nullptr);
    EXPECT_EQ(box->BodyIndex, -1);
    EXPECT_EQ(box->BodyWidth, 20);
}

struct TBindCase {
    const char* Name;
    bool Bound;
    bool FollowRotation;
    bool FollowsPosition;
    bool FollowsAngle;
};

class VNBoxPhysicsBinding : public VNBoxPhysicsTest, public testing::WithParamInterface<TBindCase>
{
};

TEST_P(VNBoxPhysicsBinding, FollowsItsBodyOnlyWhenBound)
{
    const TBindCase& c = GetParam();
    TVNBoxPhysics* box = NewBox(100, 100, 0.1f);
    box->CreateBodySized(20, 20, 1, 0.2f, 0);
    box->Bound = c.Bound;
    box->FollowRotation = c.FollowRotation;
    // The spin makes the body's angle drift away from 0.1, and gravity takes its y past 104 in 10
    // ticks, so following and not following can be told apart.
    box->Body()->SetAngularVelocity(0.05f);
    for (int i = 0; i < 10; ++i)
        Tick();
    // The sprite shows where the body stood after the last step but one.
    Engine->SpriteEngine->Move(1);
    const THGEVector body = box->Body()->GetPosition();
    EXPECT_GT(body.Y, 104.0f);
    if (c.FollowsPosition) {
        // Exact equality holds because a following sprite copies the body's values unchanged.
        EXPECT_EQ(box->X, body.X);
        EXPECT_EQ(box->Y, body.Y);
    } else {
        EXPECT_EQ(box->X, 100.0f);
        EXPECT_EQ(box->Y, 100.0f);
    }
    EXPECT_EQ(box->Angle, c.FollowsAngle ? box->Body()->GetRotation() : 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Cases, VNBoxPhysicsBinding,
                         testing::Values(TBindCase{"Unbound", false, true, false, false},
                                         TBindCase{"Bound", true, true, true, true},
                                         TBindCase{"BoundKeepingItsAngle", true, false, true, false}),
                         [](const testing::TestParamInfo<TBindCase>& info) { return info.param.Name; });

TEST_F(VNBoxPhysicsTest, QuadrangleUsesThePositionFromBeforeTheBodyMoved)
{
    TVNBoxPhysics* box = NewBox(0, 0);
    box->CreateBodySized(20, 20, 1, 0.2f, 0);
    box->Bound = true;
    // One step with gravity 0.1 moves the body to y 0.1 and the move copies that to Y, yet the
    // first corner is at -10, half the 20-high box above 0, so the quadrangle was laid before the
    // copy.
    Engine->World->Step(1); // the body falls 0.1
    Engine->SpriteEngine->Move(1);
    EXPECT_FLOAT_EQ(box->Y, 0.1f);
    EXPECT_FLOAT_EQ(box->CollideQuadrangle[0].Y, -10.0f);
}

// Counts the collision calls it gets and the releases that act.
class TCountingBox final : public TVNBoxPhysics
{
public:
    using TVNBoxPhysics::TVNBoxPhysics;
    void DoCollision(TSprite* sprite) override
    {
        (void)sprite;
        ++Hits;
    }
    // Opting in to collision reactions lets the DoCollision calls reach the counter.
    bool ReactsToCollisions() const override { return true; }
    void Release() override
    {
        // Counts only a release that finds the box alive; the base release then clears Alive, so a
        // second call is not counted.
        if (Alive)
            ++Releases;
        TVNBoxPhysics::Release();
    }
    int Hits = 0;
    int Releases = 0;
};

TEST_F(VNBoxPhysicsTest, OverlappingQuadranglesCollideBothWays)
{
    auto* a = new TCountingBox(Engine->SpriteEngine.get());
    auto* b = new TCountingBox(Engine->SpriteEngine.get());
    auto* far = new TCountingBox(Engine->SpriteEngine.get());
    for (TCountingBox* box : {a, b, far}) {
        box->BodyWidth = 20;
        box->BodyHeight = 20;
    }
    // a at (100, 100) and b at (110, 105), both 20 by 20, overlap each other; far at (400, 400)
    // overlaps neither.
    a->X = a->Y = 100;
    b->X = 110;
    b->Y = 105;
    far->X = far->Y = 400;
    Engine->SpriteEngine->Move(1);
    // Each of the pair tests the other once, and each test reaches both partners.
    EXPECT_GE(a->Hits, 1);
    EXPECT_EQ(a->Hits, b->Hits);
    EXPECT_EQ(far->Hits, 0);
}

TEST_F(VNBoxPhysicsTest, ReleasingTwiceActsOnce)
{
    auto* box = new TCountingBox(Engine->SpriteEngine.get());
    box->CreateBodySized(20, 20, 1, 0.2f, 0);
    box->Bound = true;
    // Counted before the release, so the Dead sweep can be seen removing exactly one sprite.
    const int sprites = Engine->SpriteEngine->AllCount();
    box->Release();
    box->Release();
    EXPECT_EQ(box->Releases, 1);
    EXPECT_FALSE(box->Bound);
    EXPECT_EQ(box->Alive, 0);
    EXPECT_TRUE(box->Deaded());
    Engine->SpriteEngine->Dead();
    EXPECT_EQ(Engine->SpriteEngine->AllCount(), sprites - 1);
    // Its body stays in the world until the world is cleared.
    EXPECT_EQ(Engine->World->GetBodies().GetCount(), 1);
}

TEST_F(VNBoxPhysicsTest, SpriteOutlivingAClearedWorldKeepsItsOwnBody)
{
    TVNBoxPhysics* box = NewBox(50, 50);
    box->CreateBodySized(20, 20, 0, 0.2f, 0);
    box->Bound = true;
    // Clearing the world lets the next body take index 0 again; the old box must not follow that
    // new body at (300, 300), so it stays at (50, 50).
    Engine->World->Clear();
    NewBox(300, 300)->CreateBodySized(20, 20, 0, 0.2f,
                                      0); // the next scene's body 0
    Engine->SpriteEngine->Move(1);
    EXPECT_EQ(box->X, 50.0f);
    EXPECT_EQ(box->Y, 50.0f);
}

TEST_F(VNBoxPhysicsTest, JointPinsTheTwoBodies)
{
    TVNBoxPhysics* post = NewBox(0, 0);
    post->CreateBodySized(20, 20, 0, 0.2f, 0);
    TVNBoxPhysics* bob = NewBox(40, 0);
    bob->CreateBodySized(20, 20, 5, 0.2f, 0);
    // The post has mass 0 and cannot move; the mass-5 bob starts 40 to its right and is pinned at
    // the origin.
    ASSERT_TRUE(CreateJoint(post, bob, {0, 0}, 0.2f, 0.0f));
    ASSERT_EQ(Engine->World->GetJoints().GetCount(), 1);
    EXPECT_EQ(Engine->Joint, Engine->World->GetJoints().Get(0));
    EXPECT_EQ(Engine->Joint->GetBody1(), post->Body());
    EXPECT_EQ(Engine->Joint->GetBody2(), bob->Body());
    EXPECT_FLOAT_EQ(Engine->Joint->GetBiasFactor(), 0.2f);
    for (int i = 0; i < 200; ++i)
        Tick();
    // The bob's anchor in world space is its position plus its local anchor rotated by its angle;
    // after 200 ticks the joint must hold it within 0.5 of the origin.
    const THGEVector pin = bob->Body()->GetPosition() + THGEMatrix::Rotation(bob->Body()->GetRotation()) *
                                                            Engine->Joint->GetLocalAnchor2();
    EXPECT_LT(std::hypot(pin.X, pin.Y), 0.5f);
}

struct TSkipCase {
    const char* Name;
    bool FirstExists;
    bool FirstHasBody;
    bool SecondExists;
    bool SecondHasBody;
    THGEVector Anchor;
    const char* Report;
};

class VNBoxPhysicsJointSkip : public VNBoxPhysicsTest, public testing::WithParamInterface<TSkipCase>
{
};

TEST_P(VNBoxPhysicsJointSkip, IsSkippedWithAReportNeverAnIndexError)
{
    const TSkipCase& c = GetParam();
    // Returns null for a box that should not exist and gives a body only when asked, so each case
    // takes away one thing a joint needs.
    auto make = [this](bool exists, bool hasBody, const char* name) -> TVNBoxPhysics* {
        if (!exists)
            return nullptr;
        TVNBoxPhysics* box = NewBox(0, 0);
        box->Name = name;
        if (hasBody)
            box->CreateBodySized(20, 20, 1, 0.2f, 0);
        return box;
    };
    TVNBoxPhysics* first = make(c.FirstExists, c.FirstHasBody, "gate");
    TVNBoxPhysics* second = make(c.SecondExists, c.SecondHasBody, "plank");
    // Every such case returns false, adds no joint, leaves Engine->Joint null and writes an error
    // line to the run trace.
    EXPECT_FALSE(CreateJoint(first, second, c.Anchor, 0.2f, 0.0f));
    EXPECT_EQ(Engine->World->GetJoints().GetCount(), 0);
    EXPECT_EQ(Engine->Joint, nullptr);
    EXPECT_TRUE(Reported(c.Report)) << c.Report;
    Tick(); // and the world steps on
}

// Reports are matched as written in the trace, with box names in escaped quotes.
INSTANTIATE_TEST_SUITE_P(
    Cases, VNBoxPhysicsJointSkip,
    testing::Values(
        TSkipCase{"FirstMissing", false, false, true, true, {0, 0}, "a missing box"},
        TSkipCase{"SecondMissing", true, true, false, false, {0, 0}, "a missing box"},
        TSkipCase{
            "FirstWithoutBody", true, false, true, true, {0, 0}, "box \\\"gate\\\" has no physics body"},
        TSkipCase{
            "SecondWithoutBody", true, true, true, false, {0, 0}, "box \\\"plank\\\" has no physics body"},
        TSkipCase{"AnchorNotAPoint",
                  true,
                  true,
                  true,
                  true,
                  {std::numeric_limits<float>::quiet_NaN(), 0},
                  "is not a point"}),
    [](const testing::TestParamInfo<TSkipCase>& info) { return info.param.Name; });

TEST_F(VNBoxPhysicsTest, OutlineIsDrawnInItsColourDuringTheMove)
{
    // A headless device with its own canvas lets the move draw; the canvas is reset at the end of
    // the test.
    THeadlessDevice headless;
    Engine->Canvas = std::make_unique<TCanvas>(headless.Device.RendererHandle());
    headless.Device.SetCanvas(Engine->Canvas.get());
    TVNBoxPhysics* box = NewBox(400, 300);
    box->BodyWidth = 100;
    box->BodyHeight = 60;
    box->ShowOutline = true;
    box->OutlineColor = 0xFFFF00FF;
    // A 100 by 60 outline centred at (400, 300) spans x 350 to 450 and y 270 to 330, drawn over a
    // frame cleared to black.
    const TPixels frame = headless.Draw(0xFF000000, [] { Engine->SpriteEngine->Move(1); });
    // The top edge runs along y 270 from x 350 to 450; the middle stays dark.
    EXPECT_EQ(frame.At(400, 270), 0xFFFF00FFu);
    // x 350 is the left edge, checked halfway down.
    EXPECT_EQ(frame.At(350, 300), 0xFFFF00FFu);
    EXPECT_EQ(frame.At(400, 300), 0xFF000000u);
    Engine->Canvas.reset();
}

} // namespace
