#include "data/HKStreamCol.h"
#include "data/IniText.h"
#include "platform/Archive.h"
#include "platform/Screenshot.h"
#include "tests/assets/BuiltPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace
{

const std::string kDataFolder = std::string(LH_BUILD_DIR) + "/data";

// The twenty sections of "player.ini", in the order the game reads them.
const char* const kSections[] = {
    "Player_Stand",      "Player_Crouch",  "Player_Jump",       "Player_Walk",         "Player_Die",
    "Player_Win",        "Player_Fall",    "Player_LookUp",     "Player_LongStand",    "Player_WalkToStand",
    "Player_Crouchwalk", "Player_Climb",   "Player_JumpToHang", "Player_Hang",         "Player_Hangwalk",
    "Player_Attack1",    "Player_Attack2", "Player_AttackHang", "Player_AttackCrouch", "Player_AttackJump",
};

struct TPlayerSet {
    const char* File;
    bool OnFoot;
    // How far a finished climb lifts him: the last climb frame must show him that much higher
    // than the stand he turns into.
    int ClimbRise;
};

void PrintTo(const TPlayerSet& set, std::ostream* out)
{
    *out << set.File;
}

const TPlayerSet kSets[] = {{"player2.plm", true, 55}, {"player.plm", false, 35}};

// The game lands the knight with his centre H/2 - 10 above the ground, and his collision
// shape ends 80 px below the centre: a frame 180 px high keeps both on the ground.
constexpr int kFrameHeight = 180;
constexpr int kGroundRow = kFrameHeight / 2 + 80;


// The lowest row with a solid pixel: where the figure touches the ground.
int LowestSolidRow(const TPixels& pixels)
{
    for (int y = pixels.Height - 1; y >= 0; --y) {
        for (int x = 0; x < pixels.Width; ++x) {
            if (Alpha(pixels.At(x, y)) > 128) {
                return y;
            }
        }
    }
    return -1;
}

class PlayerSetTest : public ::testing::TestWithParam<TPlayerSet>
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(Archive.Open(kDataFolder + "/images.vndb")) << Archive.LastError();
    }
    static void TearDownTestSuite() { Archive.Close(); }

    void SetUp() override
    {
        THKStreams streams;
        ASSERT_NO_THROW(streams.LoadFromFile(kDataFolder + "/" + GetParam().File));
        std::string text;
        ASSERT_TRUE(streams.GetText("player.ini", text)) << GetParam().File << " holds no player.ini";
        Ini = TIniText(text);
    }

    std::string Picture(const char* section) const
    {
        return Ini.ReadString(section, "ImageName", "nil.level");
    }

    static TPixels Pattern(const std::string& name, int index)
    {
        const TArchiveRecord* record = Archive.FindRecord(name);
        const TPixels& whole = Whole(name);
        if (record == nullptr || whole.Width == 0) {
            ADD_FAILURE() << "cannot read " << name;
            return {};
        }
        int columns = whole.Width / record->PatternWidth;
        TPixels pattern(record->PatternWidth, record->PatternHeight);
        for (int y = 0; y < pattern.Height; ++y) {
            for (int x = 0; x < pattern.Width; ++x) {
                pattern.At(x, y) = whole.At((index % columns) * record->PatternWidth + x,
                                            (index / columns) * record->PatternHeight + y);
            }
        }
        return pattern;
    }

    static int PatternCount(const std::string& name)
    {
        const TArchiveRecord* record = Archive.FindRecord(name);
        const TPixels& whole = Whole(name);
        if (record == nullptr || whole.Width == 0) {
            return 0;
        }
        return (whole.Width / record->PatternWidth) * (whole.Height / record->PatternHeight);
    }

    // A whole picture, decoded once for all the tests.
    static const TPixels& Whole(const std::string& name)
    {
        auto [entry, added] = Decoded.try_emplace(name);
        std::vector<uint8_t> png;
        if (added && (!Archive.ReadRecord(name, png) || !DecodePng(png, entry->second))) {
            entry->second = TPixels();
        }
        return entry->second;
    }

    TIniText Ini;
    static TArchive Archive;
    static std::map<std::string, TPixels> Decoded;
};

TArchive PlayerSetTest::Archive;
std::map<std::string, TPixels> PlayerSetTest::Decoded;

TEST_P(PlayerSetTest, EverySectionNamesAPreloadedPictureWithItsFrameCount)
{
    for (const char* section : kSections) {
        ASSERT_TRUE(Ini.HasSection(section)) << GetParam().File << " lacks " << section;
        const std::string name = Picture(section);
        EXPECT_NE(name.find(".player"), std::string::npos)
            << section << ": " << name << " would not be preloaded";
        const TArchiveRecord* record = Archive.FindRecord(name);
        ASSERT_NE(record, nullptr) << section << ": " << name << " is not in the images archive";
        EXPECT_EQ(record->Type, TRecordType::Image) << name;
        EXPECT_EQ(Ini.ReadInteger(section, "Frames", -1), PatternCount(name)) << section << ": " << name;
        // Whole numbers read the same whatever decimal separator the reader expects.
        EXPECT_GT(Ini.ReadInteger(section, "Speed", -1), 0) << section;
    }
}

TEST_P(PlayerSetTest, AllAnimationsShareOnePatternSize)
{
    const TArchiveRecord* stand = Archive.FindRecord(Picture("Player_Stand"));
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->PatternHeight, kFrameHeight);
    // On foot the lance reaches the frame's edge: the mouse's attack reach is half the width.
    if (GetParam().OnFoot) {
        EXPECT_EQ(stand->PatternWidth, 170);
    } else {
        const TArchiveRecord* horse = Archive.FindRecord("horse.player");
        ASSERT_NE(horse, nullptr);
        EXPECT_EQ(stand->PatternWidth, horse->PatternWidth) << "he mounts the horse where it stands";
        EXPECT_EQ(stand->PatternHeight, horse->PatternHeight);
    }
    for (const char* section : kSections) {
        const TArchiveRecord* record = Archive.FindRecord(Picture(section));
        ASSERT_NE(record, nullptr) << section;
        EXPECT_EQ(record->PatternWidth, stand->PatternWidth) << section;
        EXPECT_EQ(record->PatternHeight, stand->PatternHeight) << section;
    }
}

// Standing and walking he keeps his feet (or the hooves) on the ground in every frame.
TEST_P(PlayerSetTest, FeetStayOnTheGround)
{
    for (const char* section : {"Player_Stand", "Player_Walk", "Player_WalkToStand", "Player_LongStand"}) {
        const std::string name = Picture(section);
        const int frames = PatternCount(name);
        ASSERT_GT(frames, 0) << name;
        for (int frame = 0; frame < frames; ++frame) {
            const int lowest = LowestSolidRow(Pattern(name, frame));
            EXPECT_GE(lowest, kGroundRow - 3) << name << " frame " << frame << " floats";
            EXPECT_LE(lowest, kGroundRow + 3) << name << " frame " << frame << " sinks";
        }
    }
}

TEST_P(PlayerSetTest, WalkingReallyMovesTheLegs)
{
    const std::string walk = Picture("Player_Walk");
    const int frames = PatternCount(walk);
    ASSERT_GT(frames, 1);
    for (int frame = 0; frame < frames; ++frame) {
        EXPECT_NE(Pattern(walk, frame).Argb, Pattern(walk, (frame + 1) % frames).Argb)
            << walk << " repeats frame " << frame;
    }
}

// The climb's last frame shows him on top of the block; the game then moves him up by the
// rise and plays the stand, which must continue from there without a jump.
TEST_P(PlayerSetTest, ClimbEndsWhereTheStandBegins)
{
    const std::string climb = Picture("Player_Climb");
    const int frames = PatternCount(climb);
    ASSERT_GT(frames, 1);
    const int end = LowestSolidRow(Pattern(climb, frames - 1));
    const int stand = LowestSolidRow(Pattern(Picture("Player_Stand"), 0));
    EXPECT_NEAR(end, stand - GetParam().ClimbRise, 3);
}

INSTANTIATE_TEST_SUITE_P(BothSets, PlayerSetTest, ::testing::ValuesIn(kSets),
                         [](const ::testing::TestParamInfo<TPlayerSet>& info) {
                             return std::string(info.param.OnFoot ? "OnFoot" : "Riding");
                         });

} // namespace
