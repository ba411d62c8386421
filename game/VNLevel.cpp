/*
 * Turns a parsed level file into sprites. BuildLevel moves the camera, makes one box per level box
 * in file order, and records the start and exit points. At each start marker it places the hero
 * and sets up the horse for the profile's stage. Only after every box exists does it wire joints
 * and links, which find their boxes by name in the engine's top-level sprite list.
 */
#include "game/VNLevel.h"

#include "game/VNBox.h"
#include "game/VNCamera.h"
#include "game/VNCameraPlayer.h"
#include "game/VNCameraSprite.h"
#include "platform/SpriteEngine.h"

#include <cmath>

namespace
{

// On stage 5 the horse waits 200 pixels right of the start, and on every stage below 6 the hero
// walks.
constexpr float kHorseBesideStart = 200;
constexpr int32_t kFirstRidingStage = 6;
constexpr int32_t kHorseFoundStage = 5;

int32_t RoundToInt(float value)
{
    return static_cast<int32_t>(std::lround(value));
}

// Restarts the animation from pattern 0. Triggered kinds pass false for AnimatesFromStart and
// stand still until set off.
void Animate(TBox& box, const TLevelBox& data)
{
    box.Frames = data.Frames;
    box.AnimPos = 0;
    box.PatternIndex = 0;
    box.SetAnim(box.ImageName(), 0, data.Frames, data.AnimSpeed(), true, data.AnimatesFromStart(),
                kAnimForward);
}

// Friction and torque are stored in tenths, so Friction 5 gives 0.5. PhysicsType 1 leaves the box
// unbound, so it is drawn at its static place instead of following its body.
void GiveBody(TBox& box, const TLevelBox& data)
{
    box.SetX(data.StaticX);
    box.SetY(data.StaticY);
    box.CreateBodySized(data.BodyWidth, data.BodyHeight, static_cast<float>(data.Mass), data.Friction / 10.0f,
                        data.Torque / 10.0f);
    box.Bound = data.PhysicsType != 1;
}

// The box starts transparent and fades in at the scene's fade speed. Its name goes to BoxNames
// only when the scene gives a list.
TBox* MakeBox(const TLevelBox& data, TLevelScene& scene)
{
    auto* box = new TBox(scene.Sprites, scene.Camera);
    box->Active = 1;
    box->Alpha = 0;
    box->SetImageName(data.ImageName);
    box->SpriteType = data.SpriteType;
    box->SetName(data.Name);
    if (scene.BoxNames != nullptr)
        scene.BoxNames->AddBoxName(data.Name);
    box->StaticX = data.StaticX;
    box->StaticY = data.StaticY;
    box->SetZ(data.Z);
    box->Angle = data.Angle;
    box->MirrorX = data.MirrorX;
    box->CollideType = data.CollideType;
    box->Hover = scene.Hover;
    if (data.Animated())
        Animate(*box, data);
    if (data.HasCollisionSize()) {
        box->BodyWidth = data.BodyWidth;
        box->BodyHeight = data.BodyHeight;
        box->OutlineColor = data.OutlineColor();
        box->ShowOutline = scene.ShowOutlines;
    }
    // An enemy patrols around its static place, and MoveSpeed is in tenths: 15 moves 1.5 per tick.
    if (data.SpriteType == kSpriteEnemy) {
        box->MoveLength = static_cast<float>(data.MoveLength);
        box->MoveSpeed = data.MoveSpeed / 10.0f;
        box->MoveCentreX = data.StaticX;
        box->MoveCentreY = data.StaticY;
    }
    // The box keeps the raw file numbers, and GiveBody converts them when it makes the body.
    if (data.HasBody()) {
        box->PhysicsType = data.PhysicsType;
        box->Mass = data.Mass;
        box->Friction = data.Friction;
        box->Torque = data.Torque;
        GiveBody(*box, data);
    }
    box->FadeIn(255, 255, 255, static_cast<float>(scene.FadeSpeed));
    return box;
}

// The hero stands on the start marker; before the horse is found he walks, and on the stage
// where he finds it the horse waits beside him.
void PlaceHero(const TLevelBox& start, TLevelScene& scene)
{
    // Without a hero sprite nothing is placed, but the walking flag and the horse are still
    // handled.
    if (auto* hero = dynamic_cast<TVNCameraPlayer*>(scene.Sprites->FindSprite("GameplayPlayer"))) {
        hero->LevelX = start.StaticX;
        hero->LevelY = start.StaticY;
        hero->SetZ(start.Z);
        hero->Angle = start.Angle;
        hero->MirrorX = start.MirrorX;
    }
    if (scene.Progress >= kFirstRidingStage)
        return;
    if (scene.OnFoot != nullptr)
        *scene.OnFoot = true;
    // OnFoot is set first so that the reload picks the walking animation set.
    if (scene.ReloadPlayerAnimations)
        scene.ReloadPlayerAnimations();
    auto* horse = dynamic_cast<TVNCameraSprite*>(scene.Sprites->FindSprite("GameplayHorse"));
    if (horse == nullptr)
        return;
    if (scene.Progress == kHorseFoundStage) {
        horse->LevelX = start.StaticX + kHorseBesideStart;
        horse->LevelY = start.StaticY;
        horse->MirrorX = true;
        horse->Visible = true;
    } else {
        // Every other early stage parks the horse at kParkedHorse.
        horse->LevelX = kParkedHorse;
        horse->LevelY = kParkedHorse;
    }
}

TBox* BoxAt(const TSpriteEngine& sprites, int index)
{
    // A negative index, or a sprite that is not a box, gives null.
    return index < 0 ? nullptr : dynamic_cast<TBox*>(sprites.Items(index));
}

void BuildJoints(const TLevelFile& level, const TLevelScene& scene)
{
    for (const TLevelJoint& joint : level.Joints) {
        TBox* box1 = BoxAt(*scene.Sprites, FindBoxIndex(*scene.Sprites, joint.Box1Name));
        TBox* box2 = BoxAt(*scene.Sprites, FindBoxIndex(*scene.Sprites, joint.Box2Name));
        if (box1 == nullptr || box2 == nullptr || box1->Body() == nullptr || box2->Body() == nullptr)
            continue;
        // Pinned at the first box's static place, with bias and softness given in tenths.
        CreateJoint(box1, box2, THGEVector{box1->StaticX, box1->StaticY}, joint.BiasFactory / 10.0f,
                    joint.Softness / 10.0f);
    }
}

void BuildLinks(const TLevelFile& level, const TLevelScene& scene)
{
    for (const TLevelLink& link : level.Links) {
        // Only the button side must be a box. When several links name the same button, the last
        // one read wins.
        if (auto* button = dynamic_cast<TBox*>(scene.Sprites->FindSprite(link.Box1Name)))
            button->LinkName = link.Box2Name;
    }
}

} // namespace

void TBoxNameList::AddBoxName(const std::string& name)
{
    // Grows to the next multiple of 512: the 512th name (BoxCount 511) still fits, and the 513th
    // resizes the list to 1024.
    const size_t needed = static_cast<size_t>(BoxCount) + 1;
    if (Names.size() < needed)
        Names.resize((needed + kBlock - 1) / kBlock * kBlock);
    Names[static_cast<size_t>(BoxCount)] = name;
    ++BoxCount;
}

void TBoxNameList::Clear()
{
    Names.clear();
    BoxCount = 0;
}

int FindBoxIndex(const TSpriteEngine& sprites, const std::string& name)
{
    // Searches from the end, so of several sprites with the same name the last one made is found.
    for (int i = sprites.Count() - 1; i >= 0; --i) {
        if (sprites.Items(i)->Name == name)
            return i;
    }
    return -1;
}

TLevelPoints BuildLevel(const TLevelFile& level, TLevelScene& scene)
{
    if (scene.Camera != nullptr) {
        scene.Camera->X = static_cast<float>(level.CameraX);
        scene.Camera->Y = static_cast<float>(level.CameraY);
    }
    TLevelPoints points;
    for (const TLevelBox& data : level.Boxes) {
        MakeBox(data, scene);
        // When there are several exit or start markers the last one sets the points, but PlaceHero
        // runs for every start marker.
        if (data.SpriteType == kSpriteMarker && data.CollideType == kCollideExit) {
            points.ExitX = RoundToInt(data.StaticX);
            points.ExitY = RoundToInt(data.StaticY);
        }
        if (data.SpriteType == kSpritePlayerStart) {
            points.StartX = RoundToInt(data.StaticX);
            points.StartY = RoundToInt(data.StaticY);
            PlaceHero(data, scene);
        }
    }
    // Measured between the rounded points: a start at (0, 0) and an exit at (300, 400) give 500. A
    // level missing a marker measures from or to (0, 0).
    points.Length =
        RoundToInt(static_cast<float>(std::hypot(static_cast<double>(points.ExitX - points.StartX),
                                                 static_cast<double>(points.ExitY - points.StartY))));
    // Runs after every box is made, so joints and links can name boxes that come later in the
    // file.
    BuildJoints(level, scene);
    BuildLinks(level, scene);
    return points;
}
