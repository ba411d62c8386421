/*
 * Makes level boxes and writes a level as the sectioned text the game reads. The static makers
 * build on one another: Picture sets the image, centre and drawing order. AnimatedPicture, Solid
 * and Marker start from a Picture, Obstacle, Enemy and CatapultBox from a Marker, and Physics from
 * a Solid, each replacing the sprite type and adding its own fields. Add names each box with a
 * running number kept per stem, and Join and Link refer to boxes by those returned names. ToText
 * writes sky, background, camera, optional rain, boxes, joints and links in that order, and
 * WriteBox emits only the keys that the box's kind uses.
 */
#include "tools/levelgen/LevelDraft.h"

#include "tools/levelgen/CourseLayers.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace
{

// A catapult box gets animation, body size and physics keys whatever the box's own predicates say;
// the two predicates below follow the same pattern.
bool ReadsAnimation(const TLevelBox& box)
{
    return box.Animated() || box.SpriteType == kSpriteCatapultBox;
}

bool ReadsBodySize(const TLevelBox& box)
{
    return box.HasCollisionSize() || box.SpriteType == kSpriteCatapultBox;
}

bool ReadsPhysics(const TLevelBox& box)
{
    return box.HasBody() || box.SpriteType == kSpriteCatapultBox;
}

std::string Decimal(float value)
{
    // Two decimals, so an angle of 1.5 is written as "1.50".
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

void WriteBox(std::ostringstream& out, const TLevelBox& box, size_t index)
{
    out << "[Box" << index << "]\n";
    out << "Name=" << box.Name << "\n";
    out << "ImageName=" << box.ImageName << "\n";
    out << "SpriteType=" << box.SpriteType << "\n";
    out << "CollideType=" << box.CollideType << "\n";
    // Positions are rounded to the nearest whole pixel: 12.5 becomes 13 and 12.4 becomes 12.
    out << "StaticX=" << std::lround(box.StaticX) << "\n";
    out << "StaticY=" << std::lround(box.StaticY) << "\n";
    out << "Z=" << box.Z << "\n";
    // Angle and MirrorX are left out at their defaults.
    if (box.Angle != 0) {
        out << "Angle=" << Decimal(box.Angle) << "\n";
    }
    if (box.MirrorX) {
        out << "MirrorX=1\n";
    }
    if (ReadsAnimation(box)) {
        out << "Frames=" << box.Frames << "\nSpeed=" << box.Speed << "\n";
    }
    if (ReadsBodySize(box)) {
        out << "BodyWidth=" << box.BodyWidth << "\nBodyHeight=" << box.BodyHeight << "\n";
    }
    // Only enemies carry a patrol length and speed.
    if (box.SpriteType == kSpriteEnemy) {
        out << "MoveLength=" << box.MoveLength << "\nMoveSpeed=" << box.MoveSpeed << "\n";
    }
    if (ReadsPhysics(box)) {
        out << "PhysicsType=" << box.PhysicsType << "\nMass=" << box.Mass << "\nFriction=" << box.Friction
            << "\nTorque=" << box.Torque << "\n";
    }
    out << "\n";
}

} // namespace

std::string TLevelDraft::Add(TLevelBox box, const std::string& stem)
{
    // Counters[stem] starts at 0 on first use, so successive names run exit0, then flag0 and flag1
    // for the next stem.
    box.Name = stem + std::to_string(Counters[stem]++);
    Level.Boxes.push_back(box);
    return box.Name;
}

void TLevelDraft::Join(const std::string& hinge, const std::string& swinging)
{
    // Every joint gets the same bias factor of 10 and softness of 1.
    Level.Joints.push_back({hinge, swinging, 10, 1});
}

void TLevelDraft::Link(const std::string& button, const std::string& bridge)
{
    Level.Links.push_back({button, bridge});
}

std::string TLevelDraft::ToText() const
{
    std::ostringstream out;
    out << "[Sky]\nImageName=" << Level.SkyImage << "\n\n";
    out << "[Background]\nImageName=" << Level.BackgroundImage << "\n\n";
    out << "[Camera]\nX=" << Level.CameraX << "\nY=" << Level.CameraY << "\n\n";
    // The rain section appears only when the rain differs from a default-constructed one.
    if (!(Level.Rain == TLevelRain{})) {
        out << "[Rain]\nChance=" << Level.Rain.Chance << "\nRocks=" << Level.Rain.Rocks << "\n\n";
    }
    // The count comes first, and entries are numbered from 0, so Count=3 is followed by Box0 to
    // Box2.
    out << "[Box]\nCount=" << Level.Boxes.size() << "\n\n";
    for (size_t i = 0; i < Level.Boxes.size(); ++i) {
        WriteBox(out, Level.Boxes[i], i);
    }
    out << "[Joints]\nCount=" << Level.Joints.size() << "\n\n";
    for (size_t i = 0; i < Level.Joints.size(); ++i) {
        const TLevelJoint& joint = Level.Joints[i];
        out << "[Joint" << i << "]\nBox1Name=" << joint.Box1Name << "\nBox2Name=" << joint.Box2Name
            << "\nBiasFactory=" << joint.BiasFactory << "\nSoftness=" << joint.Softness << "\n\n";
    }
    out << "[JointsEx]\nCount=" << Level.Links.size() << "\n\n";
    for (size_t i = 0; i < Level.Links.size(); ++i) {
        // Every link is written with JointType 0.
        out << "[JointEx" << i << "]\nJointType=0\nBox1Name=" << Level.Links[i].Box1Name
            << "\nBox2Name=" << Level.Links[i].Box2Name << "\n\n";
    }
    return out.str();
}

TLevelBox TLevelDraft::Picture(const TPiece& piece, int x, int y, int z)
{
    TLevelBox box;
    box.ImageName = piece.Picture;
    box.SpriteType = kSpritePicture;
    box.StaticX = static_cast<float>(x);
    box.StaticY = static_cast<float>(y);
    box.Z = z;
    return box;
}

TLevelBox TLevelDraft::AnimatedPicture(const TPiece& piece, int x, int y, int z, int speed)
{
    TLevelBox box = Picture(piece, x, y, z);
    box.SpriteType = kSpriteAnimatedPicture;
    box.Frames = piece.Frames;
    box.Speed = speed;
    return box;
}

TLevelBox TLevelDraft::Solid(const TPiece& piece, int x, int y, int width, int height, int collide, int z)
{
    TLevelBox box = Picture(piece, x, y, z);
    box.SpriteType = kSpriteSolid;
    box.CollideType = collide;
    box.BodyWidth = width;
    box.BodyHeight = height;
    return box;
}

void TLevelDraft::AddCourseExit(int x, int groundTop)
{
    // The sign is centred half its height above groundTop so that its bottom sits on the ground;
    // e.g. a 100 px sign on top 4300 is centred at y 4250.
    Add(Marker(Pieces::kExit, x, groundTop - Pieces::kExit.Height / 2, kCollideExit, kZMechanism, 2), "exit");
    for (int side : {-1, 1}) {
        // An exit drawn at the world's edge keeps only the flag inside it.
        const int flagX = x + side * 130;
        if (flagX >= 0 && flagX <= kWorldWidth) {
            Add(AnimatedPicture(Pieces::kFlag, flagX, groundTop - Pieces::kFlag.Height / 2, kZBehind, 2), "flag");
        }
    }
}

TLevelBox TLevelDraft::Marker(const TPiece& piece, int x, int y, int collide, int z, int speed)
{
    TLevelBox box = Picture(piece, x, y, z);
    box.SpriteType = kSpriteMarker;
    box.CollideType = collide;
    box.Frames = piece.Frames;
    box.Speed = speed;
    // A marker's body is the picture's own size.
    box.BodyWidth = piece.Width;
    box.BodyHeight = piece.Height;
    return box;
}

TLevelBox TLevelDraft::Obstacle(const TPiece& piece, int x, int y, int collide, int z, int speed)
{
    TLevelBox box = Marker(piece, x, y, collide, z, speed);
    box.SpriteType = kSpriteObstacle;
    return box;
}

TLevelBox TLevelDraft::Physics(const TPiece& piece, int x, int y, int width, int height, int collide,
                               int mass, int z)
{
    TLevelBox box = Solid(piece, x, y, width, height, collide, z);
    box.SpriteType = kSpritePhysics;
    box.Mass = mass;
    // Movable boxes get friction 5; immovable ones (mass 0) get none.
    box.Friction = mass > 0 ? 5 : 0;
    return box;
}

TLevelBox TLevelDraft::Enemy(const TPiece& piece, int x, int feetY, int collide, int span, int speed,
                             bool left, int z)
{
    // The centre is placed so the feet land on feetY: feetY + kCreatureFeet - height / 2. The body
    // comes from the creature constants rather than the picture, and the animation speed is fixed
    // at 3.
    TLevelBox box = Marker(piece, x, feetY + Pieces::kCreatureFeet - piece.Height / 2, collide, z, 3);
    box.SpriteType = kSpriteEnemy;
    box.BodyWidth = Pieces::kCreatureBodyWidth;
    box.BodyHeight = Pieces::kCreatureBodyHeight;
    box.MoveLength = span;
    box.MoveSpeed = speed;
    box.MirrorX = left;
    return box;
}

TLevelBox TLevelDraft::CatapultBox(const TPiece& piece, int x, int y, int width, int height, int collide,
                                   int z)
{
    // A marker at animation speed 2 whose body size is given explicitly rather than taken from the
    // picture.
    TLevelBox box = Marker(piece, x, y, collide, z, 2);
    box.SpriteType = kSpriteCatapultBox;
    box.BodyWidth = width;
    box.BodyHeight = height;
    return box;
}
