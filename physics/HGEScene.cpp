/*
 * Builds scenes as plain lists of box specs and of joint specs that name their boxes by index
 * within the scene. AddTo turns them into bodies and joints of a world. The named scenes place
 * boxes in pixels with y growing downwards, so negative y lies above a ground whose top is y 0.
 * Boxes given only a size and centre take the spec's defaults for every other value.
 */
#include "physics/HGEScene.h"

#include "physics/HGEWorld.h"

#include <utility>

namespace
{

constexpr float kBoxSize = 30.0f;
constexpr float kBoxMass = 10.0f;

THGEScene WithGround(float width)
{
    THGEScene scene;
    // A width × 40 box centred at y 20, so its top edge is at y 0.
    scene.AddBox({{width, 40.0f}, {0.0f, 20.0f}});
    return scene;
}

// Hangs `links` boxes of `linkSize` below the point `top`, a small gap between them, each
// pinned to the one above (the first to `anchorBox`) in the middle of the gap above it. At the
// game's four iterations a long chain of perfectly stiff pins rings; a touch of softness, as
// level chains are given, lets it hang still.
void AddChain(THGEScene& scene, int anchorBox, THGEVector top, int links, THGEVector linkSize, float linkMass)
{
    constexpr float kGap = 4.0f;
    constexpr float kChainSoftness = 0.02f;
    const float pitch = linkSize.Y + kGap;
    int above = anchorBox;
    for (int i = 0; i < links; ++i) {
        // Link i's pin sits i pitches below top and its centre half a pitch below that pin. With
        // linkSize.Y 30 the pitch is 34, and link 0 is centred at +17, spanning +2 to +32. The
        // next pin at +34 is then in the middle of the 4 px gap.
        const THGEVector pin{top.X, top.Y + static_cast<float>(i) * pitch};
        const THGEVector centre{pin.X, pin.Y + 0.5f * pitch};
        const int link = scene.AddBox({linkSize, centre, 0.0f, linkMass, 0.2f});
        // Each link is pinned to the box before it, the anchor block for link 0.
        scene.Joints.push_back({above, link, pin, 0.2f, kChainSoftness});
        above = link;
    }
}

} // namespace

int THGEScene::AddBox(const THGEBoxSpec& box)
{
    Boxes.push_back(box);
    return static_cast<int>(Boxes.size()) - 1;
}

void THGEScene::AddTo(THGEWorld& world) const
{
    // Scene indices are offset by the world's body count before these boxes go in, so the joints
    // still find their boxes in a world that already has bodies.
    const int first = world.GetBodies().GetCount();
    for (const THGEBoxSpec& box : Boxes)
        world.AddBody(BuildBox(box));
    for (const THGESceneJoint& spec : Joints) {
        // Get gives nullptr for an index outside the body list, and a null joint from BuildJoint
        // is not added.
        if (IHGEJoint joint =
                BuildJoint(world.GetBodies().Get(first + spec.Box1), world.GetBodies().Get(first + spec.Box2),
                           spec.Anchor, spec.BiasFactor, spec.Softness))
            world.AddJoint(std::move(joint));
    }
}

THGEScene THGEScene::Pyramid(int rows)
{
    constexpr float kSpacing = 32.0f;
    THGEScene scene = WithGround(static_cast<float>(rows) * kSpacing + 200.0f);
    for (int row = 0; row < rows; ++row) {
        const int count = rows - row;
        for (int i = 0; i < count; ++i) {
            // Boxes are centred on x 0, 32 apart, leaving 2 px between 30 px boxes. With rows 3,
            // row 0 is at x -32, 0 and 32, and row 1 at -16 and 16.
            const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * kSpacing;
            // Row 0 is centred at y -15, resting on the ground's top, and each row sits 30 px
            // higher.
            const float y = -0.5f * kBoxSize - static_cast<float>(row) * kBoxSize;
            scene.AddBox({{kBoxSize, kBoxSize}, {x, y}, 0.0f, kBoxMass});
        }
    }
    return scene;
}

THGEScene THGEScene::Stack(int count)
{
    THGEScene scene = WithGround(400.0f);
    // Touching boxes: box i is centred at y -15 - 30i.
    for (int i = 0; i < count; ++i)
        scene.AddBox({{kBoxSize, kBoxSize},
                      {0.0f, -0.5f * kBoxSize - static_cast<float>(i) * kBoxSize},
                      0.0f,
                      kBoxMass});
    return scene;
}

THGEScene THGEScene::Chain(int links)
{
    THGEScene scene;
    // The block spans y -22 to -2, so the first pin at (0, 0) is in the middle of the 4 px gap
    // above link 0.
    const int anchor = scene.AddBox({{20.0f, 20.0f}, {0.0f, -12.0f}});
    AddChain(scene, anchor, {0.0f, 0.0f}, links, {10.0f, 30.0f}, 1.0f);
    return scene;
}

THGEScene THGEScene::Level()
{
    THGEScene scene;
    constexpr float kGroundTop = 560.0f;
    // Forty 160 px tiles centred 160 apart cover x 0 to 6400 with their tops at y 560.
    for (int i = 0; i < 40; ++i)
        scene.AddBox({{160.0f, 40.0f}, {80.0f + 160.0f * static_cast<float>(i), kGroundTop + 20.0f}});

    for (int i = 0; i < 16; ++i) {
        const float x = 200.0f + 400.0f * static_cast<float>(i);
        // Platform tops cycle through 400, 340 and 280, and each 16 px platform is centred 8 below
        // its top.
        const float top = 400.0f - 60.0f * static_cast<float>(i % 3);
        scene.AddBox({{128.0f, 16.0f}, {x, top + 8.0f}});
        // Only the first eight platforms carry a 32 px crate resting on them.
        if (i < 8)
            scene.AddBox({{32.0f, 32.0f}, {x, top - 16.0f}, 0.0f, 4.0f, 0.5f});
    }

    for (int stack = 0; stack < 12; ++stack) {
        const float x = 300.0f + 500.0f * static_cast<float>(stack);
        // Stack heights cycle from 1 to 4 boxes, each 40 px box resting on the one below or on the
        // ground.
        for (int level = 0; level <= stack % 4; ++level)
            scene.AddBox({{40.0f, 40.0f},
                          {x, kGroundTop - 20.0f - 40.0f * static_cast<float>(level)},
                          0.0f,
                          5.0f,
                          0.5f});
    }

    for (int chain = 0; chain < 3; ++chain) {
        const float x = 1000.0f + 2000.0f * static_cast<float>(chain);
        // The block spans y 78 to 98, leaving a 2 px gap above the first pin at y 100.
        const int anchor = scene.AddBox({{20.0f, 20.0f}, {x, 88.0f}});
        AddChain(scene, anchor, {x, 100.0f}, 8, {8.0f, 24.0f}, 1.0f);
    }

    for (int bridge = 0; bridge < 2; ++bridge) {
        const float x = 2000.0f + 2000.0f * static_cast<float>(bridge);
        // A 20 × 100 post standing on the ground, spanning x - 10 to x + 10.
        const int post = scene.AddBox({{20.0f, 100.0f}, {x, kGroundTop - 50.0f}});
        const int plank =
            scene.AddBox({{200.0f, 12.0f}, {x + 110.0f, kGroundTop - 106.0f}, 0.0f, 8.0f, 0.6f});
        // The pin is at the plank's left end, beside the post's right edge and 6 px above its top.
        // It uses the default bias factor and no softness.
        scene.Joints.push_back({post, plank, {x + 10.0f, kGroundTop - 106.0f}});
    }

    // Rocks start above y 0, each 40 px higher and 520 px further right than the one before.
    for (int rock = 0; rock < 12; ++rock)
        scene.AddBox(
            {{24.0f, 24.0f},
             {450.0f + 520.0f * static_cast<float>(rock), -100.0f - 40.0f * static_cast<float>(rock)},
             0.3f * static_cast<float>(rock),
             2.0f,
             0.4f});
    return scene;
}
