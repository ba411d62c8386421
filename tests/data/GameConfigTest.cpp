/*
 * Tests loading the game configuration from an enciphered container. A fixture writes INI text
 * into config.dat as a stored, enciphered container under the default key. LoadConfig then reads
 * that file through a shared THKStreams into a TGameConfig. The cases cover defaults, every
 * setting read, clamping and checking of values, and the result when the INI stream is missing.
 * They also check that the shared container is left empty whether the load succeeds or fails.
 */
#include "data/GameConfig.h"
#include "data/ContainerKey.h"
#include "data/DataErrors.h"
#include "data/HKStreamCol.h"
#include "tests/data/DataTestSupport.h"

#include <gtest/gtest.h>

using namespace DataTest;

namespace
{

// The game's own key, the one its shipped containers are sealed with.
const std::string kConfigKey{kDefaultContainerKey};

class GameConfig : public testing::Test
{
protected:
    GameConfig()
    {
        // The shared container uses the same key as the writer, so loads can decipher the file
        // unless a test changes it.
        Streams.Key = kConfigKey;
        Streams.Encrypted = true;
        Streams.Compressed = false;
    }

    // Writes ini as the stream streamName into a new container and saves it to config.dat,
    // replacing any earlier file, so one test can reload several times.
    std::filesystem::path WriteConfig(const std::string& ini, const std::string& streamName = "config.ini")
    {
        THKStreams writer;
        writer.Key = kConfigKey;
        writer.Encrypted = true;
        writer.Compressed = false;
        writer.AddText(streamName, ini);
        const auto path = Folder / "config.dat";
        writer.SaveToFile(path);
        return path;
    }

    TTempFolder Folder;
    THKStreams Streams;
    TGameConfig Config;
};

TEST_F(GameConfig, MissingFileNamesThePath)
{
    const auto path = Folder / "config.dat";
    try {
        LoadConfig(Streams, path, Config);
        FAIL() << "no error";
    } catch (const EDataError& error) {
        // The message is checked exactly: the path followed by fixed text.
        EXPECT_EQ(std::string(error.what()), path.string() + " is not exists!");
    }
}

TEST_F(GameConfig, NoGeneralSectionGivesEveryDefault)
{
    // Without a GENERAL section every field keeps its default, and the load still returns true.
    EXPECT_TRUE(LoadConfig(Streams, WriteConfig("[OTHER]\r\nTitle=x\r\n"), Config));
    EXPECT_EQ(Config.Title, "Game");
    EXPECT_EQ(Config.Charset, "EastEurope");
    EXPECT_EQ(Config.Language, "en");
    EXPECT_EQ(Config.MaxFPS, 30);
    EXPECT_EQ(Config.ClearR, 0);
    EXPECT_EQ(Config.ClearG, 0);
    EXPECT_EQ(Config.ClearB, 0);
    EXPECT_TRUE(Config.GmUser);
    EXPECT_TRUE(Config.OnlyFPS);
    EXPECT_TRUE(Config.DefFullscreen);
    EXPECT_TRUE(Config.DefVSync);
    EXPECT_TRUE(Config.DefWidescreen);
    EXPECT_FALSE(Config.DefCustomCursors);
    EXPECT_EQ(Config.DefMusicVol, 75);
    EXPECT_EQ(Config.DefSoundVol, 4000);
    EXPECT_EQ(Config.SplashCount, 0);
    EXPECT_TRUE(Config.Splashes.empty());
}

TEST_F(GameConfig, ReadsEverySetting)
{
    // The adjacent literals join into one INI with a GENERAL and a SPLASHES section.
    const std::string ini = "[GENERAL]\r\nTitle=Lanceheart\r\nCharset=Western\r\nLanguage=pl\r\ngmUser=0\r\n"
                            "OnlyFPS=0\r\nR=300\r\nG=-1\r\nB=16\r\nMaxFPS=60\r\nFullscreen=0\r\nVSync=0\r\n"
                            "CustomCursors=1\r\nMusicVol=50\r\nSoundVol=3000\r\n"
                            "[SPLASHES]\r\nCount=2\r\nFadeSpeed=3\r\nFileName0=studio.splash\r\nCenter0=1\r\n"
                            "Time0=120\r\nFileName1=engine.splash\r\nLeft1=10\r\nTop1=20\r\n";
    EXPECT_TRUE(LoadConfig(Streams, WriteConfig(ini), Config));
    EXPECT_EQ(Config.Title, "Lanceheart");
    EXPECT_EQ(Config.Charset, "Western");
    EXPECT_EQ(Config.Language, "pl");
    EXPECT_FALSE(Config.GmUser);
    EXPECT_FALSE(Config.OnlyFPS);
    // Colour components keep their low byte: 300 becomes 300 - 256 = 44, and -1 becomes 255.
    EXPECT_EQ(Config.ClearR, 44);
    EXPECT_EQ(Config.ClearG, 255);
    EXPECT_EQ(Config.ClearB, 16);
    EXPECT_EQ(Config.MaxFPS, 60);
    EXPECT_FALSE(Config.DefFullscreen);
    EXPECT_FALSE(Config.DefVSync);
    EXPECT_TRUE(Config.DefCustomCursors);
    EXPECT_EQ(Config.DefMusicVol, 50);
    EXPECT_EQ(Config.DefSoundVol, 3000);
    EXPECT_EQ(Config.SplashCount, 2);
    EXPECT_EQ(Config.SplashFadeSpeed, 3);
    ASSERT_EQ(Config.Splashes.size(), 2u);
    EXPECT_EQ(Config.Splashes[0].FileName, "studio.splash");
    EXPECT_TRUE(Config.Splashes[0].Center);
    EXPECT_EQ(Config.Splashes[0].Time, 120);
    EXPECT_EQ(Config.Splashes[1].FileName, "engine.splash");
    // Splash 1 has no Center key, so it reads as false.
    EXPECT_FALSE(Config.Splashes[1].Center);
    EXPECT_EQ(Config.Splashes[1].Left, 10);
    EXPECT_EQ(Config.Splashes[1].Top, 20);
}

TEST_F(GameConfig, SplashCountStaysWithinReason)
{
    // A negative Count is raised to 0.
    LoadConfig(Streams, WriteConfig("[SPLASHES]\r\nCount=-3\r\n"), Config);
    EXPECT_EQ(Config.SplashCount, 0);
    // A huge Count is capped at kMaxSplashCount, and the splash list is sized to match.
    LoadConfig(Streams, WriteConfig("[SPLASHES]\r\nCount=2000000000\r\n"), Config);
    EXPECT_EQ(Config.SplashCount, kMaxSplashCount);
    EXPECT_EQ(Config.Splashes.size(), static_cast<size_t>(kMaxSplashCount));
}

TEST_F(GameConfig, LanguageIsACodeNotAPath)
{
    // A value with path separators is replaced by the default "en".
    LoadConfig(Streams, WriteConfig("[GENERAL]\r\nLanguage=../../tmp\r\n"), Config);
    EXPECT_EQ(Config.Language, "en");
    LoadConfig(Streams, WriteConfig("[GENERAL]\r\nLanguage=sr@latin\r\n"), Config);
    // Other characters, such as @, are accepted.
    EXPECT_EQ(Config.Language, "sr@latin");
}

TEST_F(GameConfig, ContainerWithoutTheIniKeepsDefaultsAndSaysSo)
{
    // The preset title must not survive: when the INI stream is missing, the config is reset to
    // defaults and LoadConfig returns false.
    Config.Title = "set before";
    EXPECT_FALSE(LoadConfig(Streams, WriteConfig("[GENERAL]\r\nTitle=x\r\n", "other.ini"), Config));
    EXPECT_EQ(Config.Title, "Game");
}

TEST_F(GameConfig, SharedContainerIsEmptyAfterwardsEvenOnFailure)
{
    // Streams left by someone else must neither reach the load nor remain after it.
    Streams.AddText("stale", "left by someone else");
    LoadConfig(Streams, WriteConfig("[GENERAL]\r\nTitle=x\r\n"), Config);
    EXPECT_EQ(Streams.StreamCount(), 0u);

    // Bytes that are not a valid container make the load throw ECorruptFile, yet the container is
    // still emptied.
    WriteFile(Folder / "config.dat", Bytes("  not a container"));
    Streams.AddText("stale", "again");
    EXPECT_THROW(LoadConfig(Streams, Folder / "config.dat", Config), ECorruptFile);
    EXPECT_EQ(Streams.StreamCount(), 0u);
}

TEST_F(GameConfig, FileEncipheredWithAnotherKeyIsCorrupt)
{
    const auto path = WriteConfig("[GENERAL]\r\nTitle=x\r\n");
    // Deciphering under a different key is reported as ECorruptFile.
    Streams.Key = "not the key";
    EXPECT_THROW(LoadConfig(Streams, path, Config), ECorruptFile);
}

} // namespace
