/*
 * These tests cover the sprite engine's mouse passes. MouseMovePass, MouseDownPass and MouseUpPass
 * hit-test each top-level sprite through the same MouseRect rule that MouseOver uses, and call its
 * hooks. TLoggingSprite records each hook as "name:event" in a shared log. The sprite's
 * MouseInside and MouseDown flags carry state from one pass to the next, so enter, leave, drag and
 * up depend on earlier calls. The tests also cover sprites that keep presses, dead and hookless
 * sprites, sprites created or killed during a pass, the world origin, and the stderr report of a
 * missing image.
 */
#include "SpriteTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// One hit-test case: a rectangle, a point and whether the point is inside.
struct TMouseRectCase {
    TRect Rect;
    int X;
    int Y;
    bool Inside;
};

class SpriteEngineMouseRect : public testing::TestWithParam<TMouseRectCase>
{
};

// Left and top are inside, right and bottom outside; an empty rectangle holds nothing.
TEST_P(SpriteEngineMouseRect, EveryPassUsesTheSameHitTest)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    auto* sprite = new TLoggingSprite(&scene.Engine, "s", log);
    sprite->MouseRect = GetParam().Rect;
    EXPECT_EQ(sprite->MouseOver(GetParam().X, GetParam().Y), GetParam().Inside);

    // A move onto the sprite, then a press and a release there, must give enter, down and up
    // exactly when MouseOver says the point is inside.
    scene.Engine.MouseMovePass(GetParam().X, GetParam().Y);
    scene.Engine.MouseDownPass(GetParam().X, GetParam().Y);
    scene.Engine.MouseUpPass(GetParam().X, GetParam().Y);
    const std::vector<std::string> expected = GetParam().Inside
                                                  ? std::vector<std::string>{"s:enter", "s:down", "s:up"}
                                                  : std::vector<std::string>{};
    EXPECT_EQ(log, expected);
}

// The rectangle reads left, top, right, bottom. With {10,20,30,40}, (29,39) is inside but x = 30
// and y = 40 are not, and {0,0,1,1} holds only (0,0).
INSTANTIATE_TEST_SUITE_P(Points, SpriteEngineMouseRect,
                         testing::Values(TMouseRectCase{{10, 20, 30, 40}, 10, 20, true},
                                         TMouseRectCase{{10, 20, 30, 40}, 29, 39, true},
                                         TMouseRectCase{{10, 20, 30, 40}, 30, 20, false},
                                         TMouseRectCase{{10, 20, 30, 40}, 10, 40, false},
                                         TMouseRectCase{{10, 20, 30, 40}, 9, 25, false},
                                         TMouseRectCase{{10, 20, 30, 40}, 15, 19, false},
                                         TMouseRectCase{{0, 0, 0, 0}, 0, 0, false},
                                         TMouseRectCase{{0, 0, 0, 0}, 1, 1, false},
                                         TMouseRectCase{{0, 0, 1, 1}, 0, 0, true}));

TEST(SpriteEngineMouse, EnterMoveDragAndLeaveFollowThePointer)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    auto* button = new TLoggingSprite(&scene.Engine, "b", log);
    button->MouseRect = {100, 100, 200, 150};

    // One pointer action, with the log, MouseInside and MouseDown expected right after it.
    struct TStep {
        char Kind; // m(ove), d(own), u(p)
        int X;
        int Y;
        std::vector<std::string> Events;
        bool Inside;
        bool Down;
    };
    // Entering logs only enter, not move. Moving while pressed adds drag after move. Reaching x =
    // 200, the excluded right edge, logs leave. A release outside clears MouseDown without calling
    // up.
    const TStep steps[] = {
        {'m', 50, 50, {}, false, false},
        {'m', 100, 100, {"b:enter"}, true, false},
        {'m', 150, 120, {"b:move"}, true, false},
        {'d', 150, 120, {"b:down"}, true, true},
        {'m', 160, 125, {"b:move", "b:drag"}, true, true},
        {'m', 200, 125, {"b:leave"}, false, true},
        {'u', 200, 125, {}, false, false}, // released outside: no up, but no longer pressed
        {'m', 199, 149, {"b:enter"}, true, false},
        {'m', 198, 149, {"b:move"}, true, false},
        {'d', 198, 149, {"b:down"}, true, true},
        {'u', 198, 149, {"b:up"}, true, false},
    };
    for (const TStep& step : steps) {
        // The log is cleared before each step, so each step's events are compared on their own.
        log.clear();
        switch (step.Kind) {
        case 'm':
            scene.Engine.MouseMovePass(step.X, step.Y);
            break;
        case 'd':
            scene.Engine.MouseDownPass(step.X, step.Y);
            break;
        default:
            scene.Engine.MouseUpPass(step.X, step.Y);
            break;
        }
        EXPECT_EQ(log, step.Events) << step.Kind << " at " << step.X << ", " << step.Y;
        EXPECT_EQ(button->MouseInside, step.Inside) << step.Kind << " at " << step.X << ", " << step.Y;
        EXPECT_EQ(button->MouseDown, step.Down) << step.Kind << " at " << step.X << ", " << step.Y;
    }
}

TEST(SpriteEngineMouse, EveryTopLevelSpriteUnderThePointerGetsTheEvent)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    auto* back = new TLoggingSprite(&scene.Engine, "back", log);
    auto* front = new TLoggingSprite(&scene.Engine, "front", log);
    auto* aside = new TLoggingSprite(&scene.Engine, "aside", log);
    auto* child = new TLoggingSprite(front, "child", log);
    front->SetZ(10);
    back->MouseRect = front->MouseRect = child->MouseRect = {0, 0, 100, 100};
    aside->MouseRect = {300, 300, 400, 400};
    scene.Engine.MouseDownPass(50, 50);
    // Only top-level sprites are tested: the child is skipped even though its rectangle covers the
    // point, and so is the sprite whose rectangle does not. The log lists back before front,
    // although front has Z 10.
    EXPECT_EQ(log, (std::vector<std::string>{"back:down", "front:down"}));
}

// A window's control: presses on it are kept from the sprites behind.
class TKeepingSprite final : public TLoggingSprite
{
public:
    using TLoggingSprite::TLoggingSprite;
    // Returning true marks a sprite whose presses are not passed on to non-keeping sprites under
    // the same point.
    bool KeepsPresses() const override { return true; }
};

TEST(SpriteEngineMouse, APressOnSpritesThatKeepPressesGoesToThemAlone)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    auto* scenery = new TLoggingSprite(&scene.Engine, "scenery", log);
    auto* panel = new TKeepingSprite(&scene.Engine, "panel", log);
    auto* button = new TKeepingSprite(&scene.Engine, "button", log);
    scenery->MouseRect = {0, 0, 800, 600};
    panel->MouseRect = {100, 100, 300, 200};
    button->MouseRect = {150, 120, 250, 180};

    // MouseDownPass returns true when a keeping sprite takes the press. At (200,150), panel and
    // button both get it and scenery does not. At (110,110) only panel gets it, because button's
    // rectangle starts at x = 150.
    EXPECT_TRUE(scene.Engine.MouseDownPass(200, 150));
    EXPECT_TRUE(scene.Engine.MouseDownPass(110, 110));
    EXPECT_EQ(log, (std::vector<std::string>{"panel:down", "button:down", "panel:down"}));
    EXPECT_FALSE(scenery->MouseDown);
    // The release still reaches every sprite under the pointer.
    scene.Engine.MouseUpPass(200, 150);
    EXPECT_EQ(log.back(), "button:up");
    // Scenery receives up exactly once, even though it never received the press.
    EXPECT_EQ(std::count(log.begin(), log.end(), "scenery:up"), 1);

    log.clear();
    // Away from every keeping sprite, the press reaches the plain scenery and the pass returns
    // false.
    EXPECT_FALSE(scene.Engine.MouseDownPass(500, 400));
    EXPECT_EQ(log, std::vector<std::string>{"scenery:down"});
}

TEST(SpriteEngineMouse, PlainAndDeadSpritesAreLeftOut)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    // A plain TSprite has no mouse hooks, and a sprite that has called Dead is skipped. So nothing
    // is logged, even though the dead sprite's rectangle covers the point.
    new TSprite(&scene.Engine); // no mouse hooks at all
    auto* dead = new TLoggingSprite(&scene.Engine, "dead", log);
    dead->MouseRect = {0, 0, 10, 10};
    dead->Dead();
    scene.Engine.MouseMovePass(5, 5);
    scene.Engine.MouseDownPass(5, 5);
    EXPECT_TRUE(log.empty());
}

// Closes itself when pressed and opens a new sprite under the pointer, as windows do.
class TClosingButton final : public TLoggingSprite
{
public:
    using TLoggingSprite::TLoggingSprite;
    void OnMouseDown(int x, int y) override
    {
        TLoggingSprite::OnMouseDown(x, y);
        // The button kills itself and creates "next" in the middle of the down pass, with the same
        // rectangle.
        Dead();
        auto* next = new TLoggingSprite(Engine, "next", Log);
        next->MouseRect = MouseRect;
    }
};

TEST(SpriteEngineMouse, SpritesMadeOrReleasedByAHandlerDoNotDisturbThePass)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    auto* closing = new TClosingButton(&scene.Engine, "closing", log);
    auto* other = new TLoggingSprite(&scene.Engine, "other", log);
    closing->MouseRect = other->MouseRect = {0, 0, 10, 10};
    scene.Engine.MouseDownPass(5, 5);
    // During that pass, "next" gets no press and "other" still gets its press after "closing".
    EXPECT_EQ(log, (std::vector<std::string>{"closing:down", "other:down"}));
    // After the engine's Dead call, the closed button no longer gets presses. "next", made last,
    // is reached after "other".
    scene.Engine.Dead();
    log.clear();
    scene.Engine.MouseDownPass(5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"other:down", "next:down"}));
}

TEST(SpriteEngineMouse, TheWorldOriginShiftsTheRectangles)
{
    TSpriteTestScene scene;
    std::vector<std::string> log;
    auto* sprite = new TLoggingSprite(&scene.Engine, "s", log);
    sprite->MouseRect = {100, 100, 110, 110};
    // With WorldX = 100, screen x 0 maps to world x 100, so (0,100) hits the rectangle that starts
    // at 100 and (100,100) misses it.
    scene.Engine.WorldX = 100;
    EXPECT_TRUE(sprite->MouseOver(0, 100));
    EXPECT_FALSE(sprite->MouseOver(100, 100));
}

TEST(SpriteEngineErrors, GoToStderrWithoutAHook)
{
    // With no canvas and no error hook, a missing image is reported on stderr with the sprite's
    // class and its empty name.
    TImageStore images(nullptr);
    TSpriteEngine engine(nullptr, &images);
    testing::internal::CaptureStderr();
    (new TSprite(&engine))->SetImageName("absent.engine");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Image \"absent.engine\" not found [class: TSprite, name: ].\n");
}

} // namespace
