// The configuration the data build ships: the game's own title and language, fonts that exist
// for its character set, the player's build (no developer aids), the frame cap, sane volume
// defaults and splash pictures that are really in the pictures archive.
#include "data/ContainerKey.h"
#include "data/GameConfig.h"
#include "data/HKStreamCol.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Every test reads the files the data build wrote, in the data folder under the build directory
// that LH_BUILD_DIR names when this test is compiled.
const std::string kData = std::string(LH_BUILD_DIR) + "/data";

class ShippedConfigTest : public testing::Test
{
protected:
    // The container key comes from the data folder and must be set on the streams before
    // LoadConfig reads through them. A failed ASSERT here ends the test before its body runs, so
    // every test body can rely on Config and Pictures both being loaded.
    void SetUp() override
    {
        THKStreams streams;
        streams.Key = ResolveContainerKey(kData);
        ASSERT_TRUE(LoadConfig(streams, kData + "/config.dat", Config));
        ASSERT_TRUE(Pictures.Open(kData + "/images.vndb")) << Pictures.LastError();
    }

    // A name counts only when its record exists and has the image type, so a record of any other
    // type with the same name fails the check.
    bool IsPicture(const std::string& name) const
    {
        const TArchiveRecord* record = Pictures.FindRecord(name);
        return record != nullptr && record->Type == TRecordType::Image;
    }

    TGameConfig Config;
    TArchive Pictures;
};

TEST_F(ShippedConfigTest, NamesTheGameAndItsLanguage)
{
    EXPECT_EQ(Config.Title, "Lanceheart");
    EXPECT_EQ(Config.Language, "en");
}

TEST_F(ShippedConfigTest, ItsCharacterSetHasBothInterfaceFonts)
{
    // The names are built from the configured character set; for a set called X, the big font
    // needs both "GUI_Big_X.font", which must be a picture, and "GUI_Big_X.xml", which only has to
    // exist.
    for (const std::string prefix : {"GUI_Big_", "GUI_Small_"}) {
        EXPECT_TRUE(IsPicture(prefix + Config.Charset + ".font")) << prefix << Config.Charset;
        EXPECT_NE(Pictures.FindRecord(prefix + Config.Charset + ".xml"), nullptr) << prefix << Config.Charset;
    }
}

TEST_F(ShippedConfigTest, IsThePlayersBuildAtThirtyFramesASecond)
{
    EXPECT_TRUE(Config.GmUser);
    EXPECT_EQ(Config.MaxFPS, 30);
}

TEST_F(ShippedConfigTest, VolumesAreWithinTheSlidersRange)
{
    EXPECT_GE(Config.DefSoundVol, 0);
    EXPECT_LE(Config.DefSoundVol, 100);
    EXPECT_GE(Config.DefMusicVol, 0);
    EXPECT_LE(Config.DefMusicVol, 100);
}

TEST_F(ShippedConfigTest, ListsOneOrTwoSplashesThatAreInThePicturesArchive)
{
    EXPECT_GE(Config.SplashCount, 1);
    EXPECT_LE(Config.SplashCount, 2);
    // The list must have exactly SplashCount entries before the loop runs, so a short list stops
    // the test here instead of being checked only in part.
    ASSERT_EQ(Config.Splashes.size(), static_cast<size_t>(Config.SplashCount));
    for (const TSplashEntry& splash : Config.Splashes) {
        // This only asks for ".splash" somewhere in the name, not at its end.
        EXPECT_NE(splash.FileName.find(".splash"), std::string::npos) << splash.FileName;
        EXPECT_TRUE(IsPicture(splash.FileName)) << splash.FileName;
        EXPECT_GT(splash.Time, 0) << splash.FileName;
    }
}

} // namespace
