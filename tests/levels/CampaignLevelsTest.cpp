#include "data/ContainerKey.h"
#include "data/HKStreamCol.h"
#include "data/IniText.h"
#include "engine/VNEngine.h"
#include "engine/VNLevelTables.h"
#include "game/VNBox.h"
#include "game/VNCamera.h"
#include "game/VNCameraPlayer.h"
#include "game/VNCameraSprite.h"
#include "game/VNLevel.h"
#include "game/VNLevelFile.h"
#include "physics/HGEWorld.h"
#include "platform/Archive.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"
#include "tests/support/BareEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Every stage of the campaign as the data build made it: present, readable, built from
// pictures the game has, laid out by the rules the game's scenes rely on, and winnable by
// walking and jumping from the start to the exit.

namespace
{

constexpr uint32_t kSpriteCatapultBox = 10;
constexpr int kCollideLosePocket = 27;
constexpr int kCollideBonusBlocker = 32;

struct TPictureInfo {
    int PatternWidth = 0;
    int PatternHeight = 0;
    int Width = 0;
    int Height = 0;
    int Patterns() const { return (Width / PatternWidth) * (Height / PatternHeight); }
};

// The picture sizes from the PNG headers of the game's images archive, read once.
const std::map<std::string, TPictureInfo>& Pictures()
{
    static const std::map<std::string, TPictureInfo> pictures = [] {
        std::map<std::string, TPictureInfo> found;
        TArchive archive;
        if (!archive.Open(std::string(LH_BUILD_DIR) + "/data/images.vndb")) {
            return found;
        }
        for (int i = 0; i < archive.RecordCount(); ++i) {
            const TArchiveRecord& record = archive.Record(i);
            std::vector<uint8_t> png;
            if (record.Type != TRecordType::Image || !archive.ReadRecord(record.Name, png) ||
                png.size() < 24) {
                continue;
            }
            auto word = [&](size_t at) {
                return int(png[at]) << 24 | int(png[at + 1]) << 16 | int(png[at + 2]) << 8 | int(png[at + 3]);
            };
            found[record.Name] = {record.PatternWidth, record.PatternHeight, word(16), word(20)};
        }
        return found;
    }();
    return pictures;
}

std::string LevelFileName(int stage)
{
    return *LevelPath(LH_BUILD_DIR, 1, stage);
}

// The level as the game reads it. The gameplay reader skips the keys of the catapult stages'
// own kind of box, which the catapult scene reads like those of an animated physics box, so
// they are read here the same way.
TLevelFile Load(int stage)
{
    THKStreams streams;
    streams.Key = ResolveContainerKey(std::string(LH_BUILD_DIR) + "/data");
    TLevelFile level = LoadLevelFile(streams, LevelFileName(stage));
    streams.LoadFromFile(LevelFileName(stage));
    std::vector<uint8_t> bytes;
    streams.GetStream("map.ini", bytes);
    streams.ClearStreams();
    const TIniText ini(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    for (size_t i = 0; i < level.Boxes.size(); ++i) {
        TLevelBox& box = level.Boxes[i];
        if (box.SpriteType != kSpriteCatapultBox) {
            continue;
        }
        const std::string section = "Box" + std::to_string(i);
        box.Frames = ini.ReadInteger(section, "Frames", box.Frames);
        box.Speed = ini.ReadInteger(section, "Speed", box.Speed);
        box.BodyWidth = ini.ReadInteger(section, "BodyWidth", box.BodyWidth);
        box.BodyHeight = ini.ReadInteger(section, "BodyHeight", box.BodyHeight);
        box.PhysicsType = ini.ReadInteger(section, "PhysicsType", box.PhysicsType);
        box.Mass = ini.ReadInteger(section, "Mass", box.Mass);
    }
    return level;
}

struct TRect {
    float Left, Top, Right, Bottom;
};

TRect BodyOf(const TLevelBox& box)
{
    return {box.StaticX - box.BodyWidth / 2.0f, box.StaticY - box.BodyHeight / 2.0f,
            box.StaticX + box.BodyWidth / 2.0f, box.StaticY + box.BodyHeight / 2.0f};
}

std::vector<const TLevelBox*> Select(const TLevelFile& level, auto&& wanted)
{
    std::vector<const TLevelBox*> boxes;
    for (const TLevelBox& box : level.Boxes) {
        if (wanted(box)) {
            boxes.push_back(&box);
        }
    }
    return boxes;
}

bool IsStaticBody(const TLevelBox& box)
{
    return (box.SpriteType == kSpritePhysics || box.SpriteType == kSpriteAnimatedPhysics ||
            box.SpriteType == kSpriteCatapultBox) &&
           box.Mass == 0;
}

// Ground the knight lands on: solid blocks of ground (and bridges once lowered).
bool IsWalkable(const TLevelBox& box)
{
    return box.SpriteType == kSpriteSolid &&
           (box.CollideType == kCollideGround || box.CollideType == kCollideDrawbridge);
}

class CampaignStage : public testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Pictures().empty()) << "the images archive is missing";
        ASSERT_NO_THROW(Level = Load(GetParam())) << LevelFileName(GetParam());
    }

    int Stage() const { return GetParam(); }
    int Kind() const { return LevelKind(Stage()); }

    TLevelFile Level;
};

TEST_P(CampaignStage, NamesOnlyPicturesTheGameHasWithTheirPatternCounts)
{
    EXPECT_TRUE(Pictures().count(Level.SkyImage)) << Level.SkyImage;
    EXPECT_TRUE(Pictures().count(Level.BackgroundImage)) << Level.BackgroundImage;
    EXPECT_NE(Level.BackgroundImage, "nil.level");
    for (const TLevelBox& box : Level.Boxes) {
        auto picture = Pictures().find(box.ImageName);
        ASSERT_NE(picture, Pictures().end()) << box.Name << " names " << box.ImageName;
        if (box.Animated() || box.SpriteType == kSpriteCatapultBox) {
            EXPECT_EQ(box.Frames, picture->second.Patterns()) << box.Name << " " << box.ImageName;
        }
    }
}

TEST_P(CampaignStage, GivesEveryBoxItsOwnNameAndJoinsOnlyBoxesThatExist)
{
    std::set<std::string> names;
    for (const TLevelBox& box : Level.Boxes) {
        EXPECT_TRUE(names.insert(box.Name).second) << "two boxes are named " << box.Name;
    }
    for (const TLevelJoint& joint : Level.Joints) {
        EXPECT_TRUE(names.count(joint.Box1Name)) << joint.Box1Name;
        EXPECT_TRUE(names.count(joint.Box2Name)) << joint.Box2Name;
    }
    std::map<std::string, const TLevelBox*> byName;
    for (const TLevelBox& box : Level.Boxes) {
        byName[box.Name] = &box;
    }
    for (const TLevelLink& link : Level.Links) {
        ASSERT_TRUE(byName.count(link.Box1Name) && byName.count(link.Box2Name)) << link.Box1Name;
        EXPECT_EQ(byName[link.Box1Name]->CollideType, kCollideButton);
        EXPECT_EQ(byName[link.Box2Name]->CollideType, kCollideDrawbridge);
    }
}

TEST_P(CampaignStage, HasExactlyOneStartAndTheCameraTheSceneExpects)
{
    const auto starts =
        Select(Level, [](const TLevelBox& box) { return box.SpriteType == kSpritePlayerStart; });
    ASSERT_EQ(starts.size(), 1u);
    const TLevelBox& start = *starts.front();
    if (Kind() == kLevelOrdinary) {
        EXPECT_NEAR(Level.CameraX, std::clamp(start.StaticX - 400, 0.0f, 5600.0f), 50);
        EXPECT_NEAR(Level.CameraY, std::clamp(start.StaticY - 400, 0.0f, 4200.0f), 50);
    } else {
        EXPECT_EQ(Level.CameraX, 0);
        EXPECT_EQ(Level.CameraY, 0);
    }
    if (Kind() == kLevelCatapult) {
        EXPECT_EQ(start.StaticX, 200);
    }
}

TEST_P(CampaignStage, RestsEveryMovingBodyOnABodyBeneathIt)
{
    std::set<std::string> swinging;
    for (const TLevelJoint& joint : Level.Joints) {
        swinging.insert(joint.Box2Name);
    }
    const auto bodies = Select(Level, [](const TLevelBox& box) { return box.HasBody(); });
    for (const TLevelBox* box : bodies) {
        if (box->Mass == 0 || swinging.count(box->Name)) {
            continue;
        }
        const TRect body = BodyOf(*box);
        const bool supported = std::any_of(bodies.begin(), bodies.end(), [&](const TLevelBox* other) {
            const TRect below = BodyOf(*other);
            return other != box && std::abs(below.Top - body.Bottom) <= 2 && below.Left < body.Right &&
                   body.Left < below.Right;
        });
        EXPECT_TRUE(supported) << box->Name << " would fall through the level";
    }
    for (const TLevelJoint& joint : Level.Joints) {
        auto hinge = std::find_if(Level.Boxes.begin(), Level.Boxes.end(),
                                  [&](const TLevelBox& box) { return box.Name == joint.Box1Name; });
        ASSERT_NE(hinge, Level.Boxes.end());
        EXPECT_TRUE(IsStaticBody(*hinge)) << "a joint hangs from " << hinge->Name << ", which is not pinned";
    }
}

INSTANTIATE_TEST_SUITE_P(AllStages, CampaignStage, testing::Range(1, LastLevel + 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Stage" + std::to_string(info.param);
                         });

// ---- Ordinary stages ------------------------------------------------------------------------

std::vector<int> StagesOfKind(int kind)
{
    std::vector<int> stages;
    for (int stage = 1; stage <= LastLevel; ++stage) {
        if (LevelKind(stage) == kind) {
            stages.push_back(stage);
        }
    }
    return stages;
}

class OrdinaryStage : public CampaignStage
{
};

// The ground the exit or the start stands on: a walkable top within 20 px below `feetY`.
const TLevelBox* GroundUnder(const TLevelFile& level, float x, float feetY)
{
    for (const TLevelBox& box : level.Boxes) {
        const TRect body = BodyOf(box);
        if (IsWalkable(box) && box.Angle == 0 && body.Left < x && x < body.Right && body.Top >= feetY - 1 &&
            body.Top <= feetY + 20) {
            return &box;
        }
    }
    return nullptr;
}

TEST_P(OrdinaryStage, HasOneExitAwayFromTheStartStandingOnGround)
{
    const auto exits = Select(Level, [](const TLevelBox& box) {
        return box.SpriteType == kSpriteMarker && box.CollideType == kCollideExit;
    });
    ASSERT_EQ(exits.size(), 1u);
    const auto starts =
        Select(Level, [](const TLevelBox& box) { return box.SpriteType == kSpritePlayerStart; });
    ASSERT_EQ(starts.size(), 1u);
    const TLevelBox& exit = *exits.front();
    const TLevelBox& start = *starts.front();
    EXPECT_GT(std::hypot(exit.StaticX - start.StaticX, exit.StaticY - start.StaticY), 1000);
    // The knight's feet are 80 px below his centre; he is set down just above the ground.
    EXPECT_NE(GroundUnder(Level, start.StaticX, start.StaticY + 80), nullptr)
        << "the knight starts in the air";
    EXPECT_NE(GroundUnder(Level, exit.StaticX, exit.StaticY + exit.BodyHeight / 2.0f), nullptr);
    // Inside the camera's world (8 × 8 screens), clear of its edges.
    for (const TLevelBox& box : Level.Boxes) {
        EXPECT_GE(box.StaticX, 0) << box.Name;
        EXPECT_LE(box.StaticX, 6400) << box.Name;
        EXPECT_LE(box.StaticY, 4800 + 600) << box.Name;
    }
}

// A stage drawn as a text map (assets/levels/courses) rather than generated from its row.
bool IsDrawn(int stage)
{
    return std::filesystem::exists(std::string(LH_SOURCE_DIR) + "/assets/levels/courses/stage-" +
                                   std::to_string(stage) + ".txt");
}

bool IsBeam(const TLevelBox& box)
{
    return box.SpriteType == kSpriteSolid && box.CollideType == kCollideHangLedge;
}

// The widest cleft the horse leaps: four cells of a drawn course.
constexpr float kHorseLeap = 160;

// The knight's moves between two stretches of ground or beams: on foot, and the horse's leap
// over a cleft, which a course may ask for to make him mount again.
bool Reaches(const TLevelBox& from, const TLevelBox& to)
{
    const TRect here = BodyOf(from);
    const TRect there = BodyOf(to);
    const float gap = there.Left - here.Right;
    const float rise = here.Top - there.Top;
    if (IsBeam(from)) {
        // Hand over hand off the beam's end, he climbs earth that starts there a little below.
        const float below = there.Top - here.Bottom;
        return !IsBeam(to) && std::abs(gap) < 1 && below > 65 && below < 105;
    }
    if (IsBeam(to)) {
        // Jumping from the edge, he catches a beam that starts there, well above his head.
        const float above = here.Top - there.Bottom;
        return std::abs(gap) < 1 && above >= 110 && above <= 230;
    }
    // Joined edge to edge: a step he walks up (40 to 110 px), a face he climbs by jumping at it
    // (up to 200 px) or a drop; or across a gap he clears; or walking off an edge onto ground
    // that reaches beneath it.
    const bool joined = std::abs(gap) < 1 && (rise <= 0 || (rise >= 40 && rise <= 200));
    const bool jumped = gap >= 1 && gap <= 100 && rise <= 80;
    // On horseback he leaps a cleft too wide to jump on foot, onto ground no higher.
    const bool leapt = gap > 100 && gap <= kHorseLeap && rise <= 0;
    const bool dropped = rise < 0 && there.Left < here.Right && here.Right < there.Right;
    return joined || jumped || leapt || dropped;
}

// Walking, jumping, climbing and hanging on foot, and leaping clefts on horseback, the exit's
// ground is reachable from the start's.
TEST_P(OrdinaryStage, CanBeTravelledFromTheStartToTheExit)
{
    const auto starts =
        Select(Level, [](const TLevelBox& box) { return box.SpriteType == kSpritePlayerStart; });
    const auto exits = Select(Level, [](const TLevelBox& box) { return box.CollideType == kCollideExit; });
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(exits.size(), 1u);
    const TLevelBox* from = GroundUnder(Level, starts.front()->StaticX, starts.front()->StaticY + 80);
    const TLevelBox* goal =
        GroundUnder(Level, exits.front()->StaticX, exits.front()->StaticY + exits.front()->BodyHeight / 2.0f);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(goal, nullptr);

    // Lowered bridges count as ground: the button beside each is within the lance's reach.
    auto walkable = Select(Level, [](const TLevelBox& box) {
        return (IsWalkable(box) && box.BodyHeight <= 100) || IsBeam(box);
    });
    std::set<const TLevelBox*> reached{from};
    std::vector<const TLevelBox*> open{from};
    while (!open.empty()) {
        const TLevelBox& here = *open.back();
        open.pop_back();
        for (const TLevelBox* next : walkable) {
            if (Reaches(here, *next) && reached.insert(next).second) {
                open.push_back(next);
            }
        }
    }
    EXPECT_TRUE(reached.count(goal)) << "the exit cannot be reached";
}

// Every gap in the ground has a deadly bottom, so a fall ends at once and not far below. (A
// drawn course has ground at many heights; the next test checks it.)
TEST_P(OrdinaryStage, EndsEveryPitInADeadlyBottom)
{
    if (IsDrawn(Stage())) {
        GTEST_SKIP() << "a drawn course";
    }
    auto ground = Select(Level, [](const TLevelBox& box) {
        return box.SpriteType == kSpriteSolid && box.CollideType == kCollideGround &&
               box.ImageName == "nil.level";
    });
    std::sort(ground.begin(), ground.end(), [](auto* a, auto* b) { return a->StaticX < b->StaticX; });
    const auto deadly = Select(Level, [](const TLevelBox& box) {
        return box.HasBody() && box.Mass == 0 && box.CollideType == kCollideDeadly && box.BodyHeight >= 60;
    });
    for (size_t i = 1; i < ground.size(); ++i) {
        const float left = BodyOf(*ground[i - 1]).Right;
        const float right = BodyOf(*ground[i]).Left;
        if (right - left < 1) {
            continue;
        }
        const bool covered = std::any_of(deadly.begin(), deadly.end(), [&](const TLevelBox* pit) {
            const TRect body = BodyOf(*pit);
            return body.Left <= left && body.Right >= right && body.Top > BodyOf(*ground[i]).Top;
        });
        EXPECT_TRUE(covered) << "the pit from x " << left << " to " << right << " has no deadly bottom";
    }
}

// From the course's left end to its right, whatever the knight falls from lands on ground or
// in a deadly bottom: no fall goes on out of the world.
TEST_P(OrdinaryStage, CatchesEveryFallOnGroundOrInADeadlyBottom)
{
    const auto ground = Select(Level, [](const TLevelBox& box) { return IsWalkable(box); });
    const auto deadly = Select(Level, [](const TLevelBox& box) {
        return box.HasBody() && box.Mass == 0 && box.CollideType == kCollideDeadly && box.BodyHeight >= 60;
    });
    ASSERT_FALSE(ground.empty());
    float left = BodyOf(*ground.front()).Left;
    float right = BodyOf(*ground.front()).Right;
    for (const TLevelBox* box : ground) {
        left = std::min(left, BodyOf(*box).Left);
        right = std::max(right, BodyOf(*box).Right);
    }
    auto spans = [](const std::vector<const TLevelBox*>& boxes, float x) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const TLevelBox* box) {
            return BodyOf(*box).Left <= x && x <= BodyOf(*box).Right;
        });
    };
    for (float x = left + 5; x < right; x += 10) {
        EXPECT_TRUE(spans(ground, x) || spans(deadly, x)) << "nothing ends a fall at x " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Ordinary, OrdinaryStage, testing::ValuesIn(StagesOfKind(kLevelOrdinary)),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Stage" + std::to_string(info.param);
                         });

// ---- Falling-items stages -------------------------------------------------------------------

class FallingItemsStage : public CampaignStage
{
};

TEST_P(FallingItemsStage, IsAOneScreenArenaWithGroundAcrossIt)
{
    const auto starts =
        Select(Level, [](const TLevelBox& box) { return box.SpriteType == kSpritePlayerStart; });
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_GT(starts.front()->StaticX, 0);
    EXPECT_LT(starts.front()->StaticX, 800);
    EXPECT_GT(starts.front()->StaticY, 0);
    EXPECT_LT(starts.front()->StaticY, 600);
    EXPECT_NE(GroundUnder(Level, starts.front()->StaticX, starts.front()->StaticY + 80), nullptr);
    // Ground under every x of the screen, within the screen.
    for (int x = 1; x < 800; x += 10) {
        const bool ground = std::any_of(Level.Boxes.begin(), Level.Boxes.end(), [&](const TLevelBox& box) {
            const TRect body = BodyOf(box);
            return IsWalkable(box) && body.Left < x && x < body.Right && body.Top > 300 && body.Top < 600;
        });
        EXPECT_TRUE(ground) << "no ground at x " << x;
    }
    for (const TLevelBox& box : Level.Boxes) {
        EXPECT_FALSE(box.CollideType == kCollideExit) << "falling-items stages end by time";
    }
}

INSTANTIATE_TEST_SUITE_P(FallingItems, FallingItemsStage, testing::ValuesIn(StagesOfKind(kLevelFallingItems)),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Stage" + std::to_string(info.param);
                         });

// ---- Catapult stages ------------------------------------------------------------------------

class CatapultStage : public CampaignStage
{
};

// The stone flies under gravity from the catapult; walls left and right, a ceiling and a floor
// that ends every shot keep it in the field. Ledges, towers and walls inside it may hold the
// stone: a shot that comes to rest there ends by the ball's own rule (BallTest).
TEST_P(CatapultStage, EnclosesTheFieldSoEveryShotEnds)
{
    const auto statics = Select(Level, [](const TLevelBox& box) { return IsStaticBody(box); });
    auto covers = [&](auto&& test) {
        return std::any_of(statics.begin(), statics.end(),
                           [&](const TLevelBox* box) { return test(BodyOf(*box)); });
    };
    EXPECT_TRUE(covers([](const TRect& r) { return r.Right <= 0 && r.Top <= -100 && r.Bottom >= 600; }))
        << "no left wall";
    EXPECT_TRUE(covers([](const TRect& r) {
        return r.Left >= 600 && r.Left <= 800 && r.Top <= -100 && r.Bottom >= 600;
    })) << "no right wall";
    EXPECT_TRUE(covers([](const TRect& r) { return r.Bottom <= 0 && r.Left <= 0 && r.Right >= 800; }))
        << "no ceiling";

    // Across the whole floor, what the stone meets at the bottom of the field ends the shot: the
    // losing ground, a pocket or a barrel standing on it.
    constexpr float kFloor = 520;
    for (int x = 2; x < 740; x += 4) {
        const bool ends = std::any_of(statics.begin(), statics.end(), [&](const TLevelBox* box) {
            const TRect body = BodyOf(*box);
            return box->SpriteType == kSpriteCatapultBox && box->CollideType >= kCollideLosePocket &&
                   box->CollideType <= kCollideBonusBlocker && body.Left <= x && x <= body.Right &&
                   body.Top <= kFloor && body.Bottom >= kFloor;
        });
        EXPECT_TRUE(ends) << "nothing ends a shot on the floor at x " << x;
    }
}

TEST_P(CatapultStage, HoldsOnlyTargetsTheBallCanClear)
{
    int targets = 0;
    for (const TLevelBox& box : Level.Boxes) {
        if (box.SpriteType == kSpriteObstacle) {
            EXPECT_EQ(box.CollideType, kCollideLanceAnimated) << box.Name;
        }
        if (box.SpriteType == kSpriteCatapultBox) {
            EXPECT_GE(box.CollideType, kCollideLosePocket) << box.Name;
            EXPECT_LE(box.CollideType, kCollideBonusBlocker) << box.Name;
            EXPECT_EQ(box.Mass, 0) << box.Name;
        }
        targets += box.SpriteType == kSpriteEnemy || box.SpriteType == kSpriteMarker ? 1 : 0;
    }
    const auto winning = Select(Level, [](const TLevelBox& box) {
        return box.SpriteType == kSpriteCatapultBox && box.CollideType >= 28 && box.CollideType <= 31;
    });
    EXPECT_GE(winning.size(), 1u);
    EXPECT_GE(targets, 1);
}

INSTANTIATE_TEST_SUITE_P(Catapult, CatapultStage, testing::ValuesIn(StagesOfKind(kLevelCatapult)),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Stage" + std::to_string(info.param);
                         });

// ---- Built into a level scene ---------------------------------------------------------------

// Ordinary and falling-items stages built by the level builder over the game's real pictures
// (their sizes; nothing is drawn): every box a sprite with its picture, every physics box a
// body, every joint and link made, and the hero where the start puts him.
class BuiltStage : public CampaignStage
{
protected:
    void SetUp() override
    {
        CampaignStage::SetUp();
        for (const auto& [name, info] : Pictures()) {
            Game->Images->Add(std::make_unique<TImage>(name, info.Width, info.Height, info.PatternWidth,
                                                       info.PatternHeight));
        }
        Hero = new TVNCameraPlayer(Game->SpriteEngine.get(), &Camera);
        Hero->Name = "GameplayPlayer";
        Horse = new TVNCameraSprite(Game->SpriteEngine.get(), &Camera);
        Horse->Name = "GameplayHorse";
        Scene.Sprites = Game->SpriteEngine.get();
        Scene.Camera = &Camera;
        Scene.Hover = &Hover;
        Scene.BoxNames = &Names;
        Scene.OnFoot = &OnFoot;
        Scene.Progress = Stage();
    }

    TBareEngine Bare;
    TVNEngine* Game = Engine.get();
    TVNCamera& Camera = Bare.Camera();
    THoverBox Hover;
    TBoxNameList Names;
    bool OnFoot = false;
    TLevelScene Scene;
    TVNCameraPlayer* Hero = nullptr;
    TVNCameraSprite* Horse = nullptr;
};

TEST_P(BuiltStage, BuildsEveryBoxBodyJointAndLink)
{
    const TLevelPoints points = BuildLevel(Level, Scene);
    EXPECT_EQ(Names.Count(), static_cast<int32_t>(Level.Boxes.size()));
    int bodies = 0;
    for (const TLevelBox& data : Level.Boxes) {
        auto* box = dynamic_cast<TBox*>(Game->SpriteEngine->FindSprite(data.Name));
        ASSERT_NE(box, nullptr) << data.Name;
        EXPECT_NE(box->Image(), nullptr) << data.Name << " has no picture";
        if (data.HasBody()) {
            EXPECT_GE(box->BodyIndex, 0) << data.Name << " has no body";
            ++bodies;
        }
    }
    EXPECT_EQ(Game->World->GetJoints().GetCount(), static_cast<int>(Level.Joints.size()));
    for (const TLevelLink& link : Level.Links) {
        auto* button = dynamic_cast<TBox*>(Game->SpriteEngine->FindSprite(link.Box1Name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->LinkName, link.Box2Name);
    }
    EXPECT_FLOAT_EQ(Hero->LevelX, static_cast<float>(points.StartX));
    EXPECT_FLOAT_EQ(Camera.X, static_cast<float>(Level.CameraX));
    if (Kind() == kLevelOrdinary) {
        EXPECT_GT(points.Length, 0);
    }
    EXPECT_EQ(OnFoot, Stage() < 6);
    if (Stage() == 5) {
        EXPECT_TRUE(Horse->Visible);
    }
}

std::vector<int> StagesTheGameplaySceneBuilds()
{
    std::vector<int> stages = StagesOfKind(kLevelOrdinary);
    const std::vector<int> falling = StagesOfKind(kLevelFallingItems);
    stages.insert(stages.end(), falling.begin(), falling.end());
    std::sort(stages.begin(), stages.end());
    return stages;
}

INSTANTIATE_TEST_SUITE_P(Gameplay, BuiltStage, testing::ValuesIn(StagesTheGameplaySceneBuilds()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Stage" + std::to_string(info.param);
                         });

// ---- The hint stages introduce what their hints announce --------------------------------------

struct TIntroduction {
    int Stage;
    const char* Picture;
};

class HintStage : public testing::TestWithParam<TIntroduction>
{
};

TEST_P(HintStage, ShowsTheItemItsHintIntroduces)
{
    const TLevelFile level = Load(GetParam().Stage);
    const bool shown = std::any_of(level.Boxes.begin(), level.Boxes.end(),
                                   [&](const TLevelBox& box) { return box.ImageName == GetParam().Picture; });
    EXPECT_TRUE(shown) << "stage " << GetParam().Stage << " has no " << GetParam().Picture;
}

INSTANTIATE_TEST_SUITE_P(Introductions, HintStage,
                         testing::Values(TIntroduction{1, "kamien.level"}, TIntroduction{2, "kamien.level"},
                                         TIntroduction{10, "toadstool.level"},
                                         TIntroduction{17, "pitch.level"},
                                         TIntroduction{24, "horseshoe.level"}),
                         [](const testing::TestParamInfo<TIntroduction>& info) {
                             return "Stage" + std::to_string(info.param.Stage);
                         });

} // namespace
