/*
 * Exercises TVNProfiles, the store that keeps player profiles, settings, high scores and chosen
 * keys as one ini text inside an enciphered stream container on disk. The fixture gives each test
 * a temporary folder, default settings, and a container with a shared key that the store is built
 * on. WriteIni and ReadIni bypass the store, either to plant hand-made files or to inspect what
 * Save wrote. Tests follow the call order the store needs: Load first, which falls back to
 * defaults or moves a damaged file aside, then edits, then Save with the sound engine's volumes
 * and an optional level-kind function.
 */
#include "data/VNProfiles.h"
#include "data/HKStreamCol.h"
#include "data/IniText.h"
#include "tests/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace DataTest;

namespace
{

// The one key used by the store's container and by the test's own writer and reader, so each can
// decipher files the other wrote.
constexpr const char* kKey = "quillmarsh";

// Every seventh stage is a falling-items stage, every fourth a catapult stage.
int TestLevelKind(int32_t level)
{
    // Multiples of 7 are tested first, so 28 gives 2 and not 1; 8 gives 1 and 9 gives 0.
    return level % 7 == 0 ? 2 : (level % 4 == 0 ? 1 : 0);
}

// Every store is built from the same Streams and Defaults, so a test that changes them before
// MakeStore changes what that store sees.
class Profiles : public testing::Test
{
protected:
    Profiles()
    {
        Streams.Key = kKey;
        Streams.Encrypted = true;
        Streams.Compressed = false;
        Defaults.Fullscreen = false;
        Defaults.VSync = true;
        Defaults.Widescreen = false;
        Defaults.CustomCursors = true;
        Defaults.MusicVol = 60;
        // These volumes differ from the ones passed to Save in later tests, which shows which
        // source ends up in the file.
        Defaults.FxVol = 3500;
    }

    std::filesystem::path FilePath() const { return Folder / "profiles.sav"; }
    // The store works on the fixture's Streams container: after a damaged load, the test finds
    // that container emptied.
    TVNProfiles MakeStore() { return TVNProfiles(Streams, FilePath(), Defaults); }

    // Writes a container holding only profiles.ini with the given text, so tests can feed the
    // store files it never wrote, such as ones with out-of-range or missing keys.
    void WriteIni(const std::string& ini)
    {
        THKStreams writer;
        writer.Key = kKey;
        writer.Encrypted = true;
        writer.Compressed = false;
        writer.AddText("profiles.ini", ini);
        writer.SaveToFile(FilePath());
    }

    // A failed lookup flags the test but still returns an ini built from empty text, so later
    // reads get their fallbacks.
    TIniText ReadIni()
    {
        THKStreams reader;
        reader.Key = kKey;
        reader.LoadFromFile(FilePath());
        std::string text;
        EXPECT_TRUE(reader.GetText("profiles.ini", text));
        return TIniText(text);
    }

    TTempFolder Folder;
    THKStreams Streams;
    TProfileDefaults Defaults;
};

TEST_F(Profiles, FirstRunWithoutAFile)
{
    TVNProfiles store = MakeStore();
    // Without a file, Load returns false yet leaves a usable store: no profiles, nothing selected,
    // settings from Defaults and no damage notice.
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(store.ProfilesCount(), 0);
    EXPECT_EQ(store.ActualProfile, -1);
    EXPECT_EQ(store.Current(), nullptr);
    EXPECT_FALSE(store.Fullscreen);
    EXPECT_TRUE(store.VSync);
    EXPECT_TRUE(store.CustomCursors);
    EXPECT_EQ(store.MusicVol, 60);
    EXPECT_EQ(store.FxVol, 3500);
    // DirectX9 is not set in Defaults, so its true value comes from the store itself.
    EXPECT_TRUE(store.DirectX9);
    EXPECT_FALSE(store.Options);
    EXPECT_FALSE(store.DamagedFileNotice());
    // The built-in high score table, best first.
    const int32_t points[] = {10000, 5000, 1000, 500, 100, 0};
    for (int k = 0; k < kHighScoreCount; ++k) {
        EXPECT_EQ(store.HighScores[k].Points, points[k]);
        // No catalogue is loaded here, so the translated name is the message id itself.
        EXPECT_EQ(store.HighScores[k].Name, "HIGHSCORE Game1 Name" + std::to_string(k));
    }
}

TEST_F(Profiles, SaveThenLoadRestoresEveryFieldButOnFoot)
{
    // Moves almost every profile field and setting away from its default, so that one round trip
    // through Save and Load shows any field that is lost.
    TVNProfiles store = MakeStore();
    store.Load();
    ASSERT_TRUE(store.CreateProfile("Anna"));
    ASSERT_TRUE(store.CreateProfile("Bartek"));
    TProfile& anna = store.Profile(0);
    anna.UnKey = true;
    anna.Points = 12345;
    anna.Lifes = 7;
    anna.Continue = true;
    anna.Tutorial = false;
    anna.TutorialBonus = false;
    anna.Progress = 23;
    anna.Level = 17;
    anna.OnFoot = true;
    anna.BonusAddons = 3;
    anna.Trophy[1] = true;
    anna.Trophy[8] = true;
    anna.HintSeen[1] = true;
    anna.HintSeen[6] = true;
    store.Fullscreen = true;
    store.VSync = false;
    store.Widescreen = true;
    store.CustomCursors = false;
    store.Options = true;
    store.HighScores[0] = {"Anna", 99999};
    store.ActualProfile = 0;
    // Save takes the music volume, the effects volume and a level-kind function; with nullptr the
    // profile's Level is saved as set, 17 here.
    ASSERT_TRUE(store.Save({40, 2000, nullptr}));

    TVNProfiles loaded = MakeStore();
    EXPECT_TRUE(loaded.Load());
    ASSERT_EQ(loaded.ProfilesCount(), 2);
    EXPECT_EQ(loaded.ActualProfile, 0);
    const TProfile& back = loaded.Profile(0);
    EXPECT_EQ(back.Name, "Anna");
    EXPECT_TRUE(back.UnKey);
    EXPECT_EQ(back.Points, 12345);
    EXPECT_EQ(back.Lifes, 7);
    EXPECT_TRUE(back.Continue);
    EXPECT_FALSE(back.Tutorial);
    EXPECT_FALSE(back.TutorialBonus);
    EXPECT_EQ(back.Progress, 23);
    EXPECT_EQ(back.Level, 17);
    // OnFoot was set to true before saving but loads false, so it is not kept in the file.
    EXPECT_FALSE(back.OnFoot);
    EXPECT_EQ(back.BonusAddons, 3);
    EXPECT_EQ(back.Trophy, anna.Trophy);
    EXPECT_EQ(back.HintSeen, anna.HintSeen);
    EXPECT_EQ(loaded.Profile(1).Name, "Bartek");
    // A profile that was never edited loads with the fresh-game value of 4 lives.
    EXPECT_EQ(loaded.Profile(1).Lifes, 4);
    EXPECT_TRUE(loaded.Fullscreen);
    EXPECT_FALSE(loaded.VSync);
    EXPECT_TRUE(loaded.Widescreen);
    EXPECT_FALSE(loaded.CustomCursors);
    EXPECT_TRUE(loaded.Options);
    // The volumes saved are the sound engine's, not the fields.
    EXPECT_EQ(loaded.MusicVol, 40);
    EXPECT_EQ(loaded.FxVol, 2000);
    EXPECT_EQ(loaded.HighScores[0].Name, "Anna");
    EXPECT_EQ(loaded.HighScores[0].Points, 99999);
    // Only the first entry was replaced; the others keep the built-in table down to 0 points.
    EXPECT_EQ(loaded.HighScores[5].Points, 0);
}

TEST_F(Profiles, FileListsSectionsAndKeysInOrder)
{
    TVNProfiles store = MakeStore();
    store.Load();
    store.CreateProfile("Anna");
    ASSERT_TRUE(store.Save({75, 4000, TestLevelKind}));
    const TIniText ini = ReadIni();
    // Sections come in a fixed order, followed by one Profile_N section per profile.
    EXPECT_EQ(ini.SectionNames(),
              (std::vector<std::string>{"PROFILES", "GENERAL", "HIGHSCORES GAME1", "CONTROLS", "Profile_0"}));
    EXPECT_EQ(ini.ReadInteger("PROFILES", "ProfilesCount", -1), 1);
    EXPECT_EQ(ini.ReadInteger("PROFILES", "ActualProfile", -9), 0);
    EXPECT_EQ(ini.ReadString("GENERAL", "Options", ""), "0");
    // Key names carry their index, and Trophy8 and HintSeen8 are written even when false.
    EXPECT_EQ(ini.ReadString("Profile_0", "Trophy8", ""), "0");
    EXPECT_EQ(ini.ReadString("Profile_0", "HintSeen8", ""), "0");
    // The file is written with the container's settings: enciphered, not compressed.
    const std::vector<uint8_t> file = ReadFile(FilePath());
    EXPECT_EQ(file[0], 0x20);
    EXPECT_EQ(file[1], 0x2A);
}

TEST_F(Profiles, EachProfileSavesTheLevelOfItsOwnProgress)
{
    TVNProfiles store = MakeStore();
    store.Load();
    store.CreateProfile("Early");
    store.CreateProfile("Later");
    // Only stages of kind 2 drop out of the count: stage 4, a catapult stage, still counts, and so
    // do stages 4, 8, 12, 16 and 20 for Progress 20.
    store.Profile(0).Progress = 7;  // levels 1..6 (7 is a falling-items stage)
    store.Profile(1).Progress = 20; // 20 less stages 7 and 14
    store.Profile(0).Level = 1;
    store.Profile(1).Level = 1;
    store.SelectProfile(1);
    // Save recomputes each profile's Level from that profile's own Progress, not from the selected
    // one, and overwrites the 1 set above.
    ASSERT_TRUE(store.Save({75, 4000, TestLevelKind}));
    const TIniText ini = ReadIni();
    EXPECT_EQ(ini.ReadInteger("Profile_0", "Level", 0), 6);
    EXPECT_EQ(ini.ReadInteger("Profile_1", "Level", 0), 18);
}

TEST_F(Profiles, NameClashIgnoresCase)
{
    TVNProfiles store = MakeStore();
    store.Load();
    ASSERT_TRUE(store.CreateProfile("Anna"));
    ASSERT_TRUE(store.CreateProfile("\xC3\x89va"));
    store.SelectProfile(0);
    // A clash fails without adding a profile or changing the selection, which stays on Anna.
    EXPECT_FALSE(store.CreateProfile("ANNA"));
    // The clash is found even though only the accented first letter differs in case, so the
    // comparison folds more than ASCII.
    EXPECT_FALSE(store.CreateProfile("\xC3\xA9VA"));
    EXPECT_EQ(store.ProfilesCount(), 2);
    EXPECT_EQ(store.ActualProfile, 0);
    EXPECT_TRUE(store.ProfileExists("anna"));
    // A prefix of an existing name is not a match.
    EXPECT_FALSE(store.ProfileExists("Ann"));
}

TEST_F(Profiles, CreatingAProfileSelectsAFreshGame)
{
    TVNProfiles store = MakeStore();
    store.Load();
    ASSERT_TRUE(store.CreateProfile("Anna"));
    // Creating a profile selects it at once, and Current then points at it.
    EXPECT_EQ(store.ActualProfile, 0);
    const TProfile* anna = store.Current();
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(anna->Name, "Anna");
    EXPECT_EQ(anna->Lifes, 4);
    EXPECT_EQ(anna->Progress, 1);
    EXPECT_TRUE(anna->Tutorial);
}

TEST_F(Profiles, ResetGameKeepsNameAndSteering)
{
    TVNProfiles store = MakeStore();
    store.Load();
    store.CreateProfile("Anna");
    TProfile& anna = store.Profile(0);
    anna.UnKey = true;
    anna.Points = 500;
    anna.Progress = 40;
    anna.Trophy[3] = true;
    anna.Tutorial = false;
    anna.HintSeen[4] = true;
    // With a profile selected, ResetGame returns true and starts that profile's game over, keeping
    // its name and UnKey.
    EXPECT_TRUE(store.ResetGame());
    EXPECT_EQ(anna.Name, "Anna");
    EXPECT_TRUE(anna.UnKey);
    EXPECT_EQ(anna.Points, 0);
    EXPECT_EQ(anna.Progress, 1);
    EXPECT_FALSE(anna.Trophy[3]);
    // The tutorials and hints are shown once per player, not once per game.
    EXPECT_FALSE(anna.Tutorial);
    EXPECT_TRUE(anna.TutorialBonus);
    EXPECT_TRUE(anna.HintSeen[4]);
    // An index past the last profile leaves nothing to reset, so ResetGame returns false.
    store.ActualProfile = 5;
    EXPECT_FALSE(store.ResetGame());
}

TEST(ProfileTutorials, ShowingThemAgainClearsEveryTutorialAndHintSeen)
{
    // Each case marks one kind of tutorial or hint as seen on a fresh profile; SeenAnyTutorial
    // must notice it and ShowTutorialsAgain must undo it.
    struct TCase {
        const char* Seen;
        void (*See)(TProfile&);
    };
    // HintSeen is indexed from 1 through kHintCount, so both ends are checked.
    const TCase cases[] = {
        {"the tutorial", [](TProfile& p) { p.Tutorial = false; }},
        {"the catapult's tutorial", [](TProfile& p) { p.TutorialBonus = false; }},
        {"the first hint", [](TProfile& p) { p.HintSeen[1] = true; }},
        {"the last hint", [](TProfile& p) { p.HintSeen[kHintCount] = true; }},
    };
    for (const TCase& seen : cases) {
        TProfile player;
        EXPECT_FALSE(player.SeenAnyTutorial());
        seen.See(player);
        EXPECT_TRUE(player.SeenAnyTutorial()) << seen.Seen;
        player.ShowTutorialsAgain();
        EXPECT_FALSE(player.SeenAnyTutorial()) << seen.Seen;
        // Showing the tutorials again sets both tutorial flags back to true, the fresh-profile
        // value.
        EXPECT_TRUE(player.Tutorial && player.TutorialBonus) << seen.Seen;
    }
}

TEST_F(Profiles, DeletingTheOnlyProfileLeavesNoneSelected)
{
    TVNProfiles store = MakeStore();
    store.Load();
    store.CreateProfile("Anna");
    // Indexes past the end and below zero are ignored.
    store.DeleteProfile(1);
    store.DeleteProfile(-1);
    EXPECT_EQ(store.ProfilesCount(), 1);
    store.DeleteProfile(0);
    EXPECT_EQ(store.ProfilesCount(), 0);
    // Deleting the only profile, which was selected, leaves ActualProfile at -1.
    EXPECT_EQ(store.ActualProfile, -1);
}

TEST_F(Profiles, DeletingMovesLaterProfilesDown)
{
    TVNProfiles store = MakeStore();
    store.Load();
    for (const char* name : {"A", "B", "C"}) {
        store.CreateProfile(name);
    }
    store.DeleteProfile(1);
    ASSERT_EQ(store.ProfilesCount(), 2);
    // Later profiles move down one index, so C is now at 1.
    EXPECT_EQ(store.Profile(1).Name, "C");
    // Index 2 is now past the end, so SelectProfile returns nullptr; the test expects
    // ActualProfile to read 2 afterwards.
    EXPECT_EQ(store.SelectProfile(2), nullptr);
    EXPECT_EQ(store.ActualProfile, 2);
}

TEST_F(Profiles, ValuesFromTheFileAreClamped)
{
    // The file claims 50 profiles but holds only two sections, and it selects profile 7.
    WriteIni("[PROFILES]\r\nProfilesCount=50\r\nActualProfile=7\r\n"
             "[Profile_0]\r\nName=A\r\nProgress=500\r\nLifes=1000000\r\n"
             "[Profile_1]\r\nName=B\r\nProgress=0\r\nLifes=-7\r\n");
    TVNProfiles store = MakeStore();
    EXPECT_TRUE(store.Load());
    ASSERT_EQ(store.ProfilesCount(), 2);
    // Load keeps only the profiles the file holds and lowers the selection to the last of them, 1.
    EXPECT_EQ(store.ActualProfile, 1);
    // Progress is held to 1..99 and Lifes to -1..999: 500 becomes 99, 0 becomes 1, 1000000 becomes
    // 999 and -7 becomes -1.
    EXPECT_EQ(store.Profile(0).Progress, 99);
    EXPECT_EQ(store.Profile(0).Lifes, 999);
    EXPECT_EQ(store.Profile(1).Progress, 1);
    EXPECT_EQ(store.Profile(1).Lifes, -1);

    WriteIni("[PROFILES]\r\nProfilesCount=-4\r\nActualProfile=-9\r\n[Profile_0]\r\nName=A\r\n");
    TVNProfiles negative = MakeStore();
    negative.Load();
    // A negative count loads no profiles, even though a Profile_0 section is present, and the
    // selection becomes -1.
    EXPECT_EQ(negative.ProfilesCount(), 0);
    EXPECT_EQ(negative.ActualProfile, -1);
}

TEST_F(Profiles, MissingKeysTakeTheirDefaults)
{
    WriteIni("[PROFILES]\r\nProfilesCount=1\r\n[Profile_0]\r\nName=A\r\n[GENERAL]\r\nVSync=0\r\n");
    TVNProfiles store = MakeStore();
    store.Load();
    // Without an ActualProfile key nothing is selected, even though one profile is loaded.
    EXPECT_EQ(store.ActualProfile, -1);
    EXPECT_FALSE(store.VSync);
    EXPECT_FALSE(store.Fullscreen);
    // GENERAL holds only VSync, so every other setting falls back to Defaults, here 60 for music.
    EXPECT_EQ(store.MusicVol, 60);
    EXPECT_EQ(store.HighScores[2].Points, 1000);
    EXPECT_EQ(store.Profile(0).Lifes, 4);
    EXPECT_TRUE(store.Profile(0).TutorialBonus);
    // A file from before the hints were kept: this player has seen none of them.
    EXPECT_FALSE(store.Profile(0).SeenAnyTutorial());
}

TEST_F(Profiles, TheChosenLanguageIsKeptAndAnOlderFileHasNone)
{
    {
        TVNProfiles store = MakeStore();
        store.Load();
        EXPECT_EQ(store.Language, "") << "a first run has chosen nothing yet";
        store.Language = "pt_BR";
        ASSERT_TRUE(store.Save({75, 4000, TestLevelKind}));
    }
    // The chosen language is written as it stands under GENERAL.
    EXPECT_EQ(ReadIni().ReadString("GENERAL", "Language", ""), "pt_BR");
    TVNProfiles loaded = MakeStore();
    loaded.Load();
    EXPECT_EQ(loaded.Language, "pt_BR");

    // A file from before the choice existed: every other setting as it was, no language.
    WriteIni("[PROFILES]\r\nProfilesCount=1\r\nActualProfile=0\r\n[GENERAL]\r\nMusicVol=30\r\n"
             "[Profile_0]\r\nName=Ann\r\nProgress=7\r\n");
    TVNProfiles older = MakeStore();
    EXPECT_TRUE(older.Load());
    EXPECT_EQ(older.Language, "");
    EXPECT_EQ(older.MusicVol, 30);
    EXPECT_EQ(older.Profile(0).Progress, 7);
    // ... and saving it again writes no language of its own.
    ASSERT_TRUE(older.Save({30, 4000, TestLevelKind}));
    // Reading with the fallback "none" tells an absent key apart from an empty value.
    EXPECT_EQ(ReadIni().ReadString("GENERAL", "Language", "none"), "none");
}

TEST_F(Profiles, TheChosenWindowSizeIsKeptAndAnOlderFileLeavesItToTheGame)
{
    // Each size in kWindowSizes is saved by one store and read back by another.
    for (const TWindowSize size : kWindowSizes) {
        {
            TVNProfiles store = MakeStore();
            store.Load();
            store.WindowSize = size;
            ASSERT_TRUE(store.Save({75, 4000, TestLevelKind}));
        }
        TVNProfiles loaded = MakeStore();
        loaded.Load();
        EXPECT_EQ(loaded.WindowSize, size) << WindowSizeName(size);
    }
    // The file comes from the loop's last pass, so this expects the last size in kWindowSizes to
    // be written as desktop.
    EXPECT_EQ(ReadIni().ReadString("GENERAL", "WindowSize", ""), "desktop");

    // A file from before the choice, or naming a size this game does not know: every other
    // setting as it was, and no size, so the game picks one for the desktop.
    for (const char* general : {"MusicVol=30\r\nFullscreen=1\r\n", "MusicVol=30\r\nFullscreen=1\r\nWindowSize=3x\r\n"}) {
        WriteIni(std::string("[PROFILES]\r\nProfilesCount=1\r\nActualProfile=0\r\n[GENERAL]\r\n") + general +
                 "[Profile_0]\r\nName=Ann\r\nProgress=7\r\n");
        TVNProfiles older = MakeStore();
        EXPECT_TRUE(older.Load());
        EXPECT_FALSE(older.WindowSize.has_value()) << general;
        EXPECT_EQ(older.MusicVol, 30);
        EXPECT_TRUE(older.Fullscreen);
        EXPECT_EQ(older.Profile(0).Progress, 7);
        // ... and saving it again writes no size of its own.
        ASSERT_TRUE(older.Save({30, 4000, TestLevelKind}));
        EXPECT_EQ(ReadIni().ReadString("GENERAL", "WindowSize", "none"), "none");
        // Saving the older file again keeps its Fullscreen setting.
        EXPECT_TRUE(ReadIni().ReadBool("GENERAL", "Fullscreen", false));
    }
}

TEST_F(Profiles, ChosenKeysAreSavedAndLoaded)
{
    TVNProfiles store = MakeStore();
    store.Load();
    // Assign returns true when the key is accepted for the action.
    ASSERT_TRUE(store.Keys.Assign(TKeyAction::Jump, 37));
    ASSERT_TRUE(store.Save({75, 4000, nullptr}));
    EXPECT_EQ(ReadIni().ReadString("CONTROLS", "Jump", ""), "37");
    // Actions that were not reassigned keep their defaults, and an action with several keys writes
    // them separated by spaces.
    EXPECT_EQ(ReadIni().ReadString("CONTROLS", "Left", ""), "203 30");

    TVNProfiles loaded = MakeStore();
    ASSERT_TRUE(loaded.Load());
    // The loaded key table equals the saved one as a whole.
    EXPECT_EQ(loaded.Keys, store.Keys);
    EXPECT_TRUE(loaded.Keys.Has(TKeyAction::Jump, 37));
    // After Assign, 57 is not among Jump's keys.
    EXPECT_FALSE(loaded.Keys.Has(TKeyAction::Jump, 57));
}

// A file from before keys could be chosen, and blocks of keys that cannot be trusted: every
// action keeps its default keys.
TEST_F(Profiles, OlderOrDamagedKeysLoadAsTheDefaults)
{
    const std::string head = "[PROFILES]\r\nProfilesCount=1\r\n[Profile_0]\r\nName=A\r\n";
    const std::string full = "Left=203\r\nRight=205\r\nStrike=29\r\nCrouch=208\r\nMenu=1\r\n";
    // The cases are no CONTROLS section, a section with only Jump, and full sections whose Jump
    // reuses Left's key 203, is not a number, is 999, is 28, or lists four keys; each one loads
    // all the defaults.
    for (const std::string& controls : std::vector<std::string>{
             "", "[CONTROLS]\r\nJump=37\r\n", "[CONTROLS]\r\nJump=203\r\n" + full,
             "[CONTROLS]\r\nJump=x\r\n" + full, "[CONTROLS]\r\nJump=999\r\n" + full,
             "[CONTROLS]\r\nJump=28\r\n" + full, "[CONTROLS]\r\nJump=1 2 3 4\r\n" + full}) {
        WriteIni(head + controls);
        TVNProfiles store = MakeStore();
        store.Load();
        EXPECT_TRUE(store.Keys.IsDefault()) << controls;
        EXPECT_EQ(store.Profile(0).Name, "A") << "the profiles load whatever the keys";
    }
    // Two keys for Jump, with every other action present, are accepted.
    WriteIni(head + "[CONTROLS]\r\nJump=37 44\r\n" + full);
    TVNProfiles store = MakeStore();
    store.Load();
    EXPECT_TRUE(store.Keys.Has(TKeyAction::Jump, 44)) << "a sound block is taken as it stands";
}

TEST_F(Profiles, DamagedFileIsMovedAsideAndTheGameStartsAfresh)
{
    // The file begins with the same two bytes as a saved one, followed by text the test expects
    // Load to reject.
    WriteFile(FilePath(), Bytes("\x20\x2A garbage that does not decipher"));
    // A stream left in the shared container checks that a failed load empties it.
    Streams.AddText("stale", "x");
    TVNProfiles store = MakeStore();
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(Streams.StreamCount(), 0u);
    EXPECT_TRUE(store.DamagedFileNotice());
    // The damaged file is renamed with a numbered suffix starting at 1, and its bytes are kept
    // unchanged.
    EXPECT_EQ(store.DamagedFileCopy(), Folder / "profiles.sav.damaged-1");
    EXPECT_EQ(ReadFile(Folder / "profiles.sav.damaged-1"), Bytes("\x20\x2A garbage that does not decipher"));
    EXPECT_EQ(store.ProfilesCount(), 0);
    EXPECT_EQ(store.HighScores[0].Points, 10000);
    // Dismissing clears the notice, and the later good load raises none.
    store.DismissDamagedFileNotice();
    EXPECT_FALSE(store.DamagedFileNotice());

    store.CreateProfile("Anna");
    ASSERT_TRUE(store.Save({75, 4000, nullptr}));
    TVNProfiles again = MakeStore();
    EXPECT_TRUE(again.Load());
    EXPECT_FALSE(again.DamagedFileNotice());

    // A second damaged file does not replace the first copy.
    WriteFile(FilePath(), Bytes("  short"));
    TVNProfiles third = MakeStore();
    EXPECT_FALSE(third.Load());
    // Since damaged-1 is taken, the next copy goes to damaged-2.
    EXPECT_EQ(third.DamagedFileCopy(), Folder / "profiles.sav.damaged-2");
}

// A container that loads but lacks profiles.ini also counts as damaged and is moved aside.
TEST_F(Profiles, ContainerWithoutTheProfileStreamIsDamaged)
{
    THKStreams writer;
    writer.Key = kKey;
    writer.AddText("other.ini", "[PROFILES]\r\nProfilesCount=1\r\n");
    writer.SaveToFile(FilePath());
    TVNProfiles store = MakeStore();
    EXPECT_FALSE(store.Load());
    EXPECT_TRUE(store.DamagedFileNotice());
    EXPECT_TRUE(std::filesystem::exists(Folder / "profiles.sav.damaged-1"));
}

TEST_F(Profiles, DamagedFileThatCannotBeMovedIsNeverOverwritten)
{
    const std::vector<uint8_t> damaged = Bytes("  damaged");
    WriteFile(FilePath(), damaged);
    // Every suffix from 1 to kMaxProfiles is taken, and the test expects the store to find no name
    // left to move to.
    for (int n = 1; n <= kMaxProfiles; ++n) {
        WriteFile(Folder / ("profiles.sav.damaged-" + std::to_string(n)), {});
    }
    TVNProfiles store = MakeStore();
    EXPECT_FALSE(store.Load());
    EXPECT_TRUE(store.DamagedFileNotice());
    // No copy was made, so the path is empty, yet the notice still shows.
    EXPECT_TRUE(store.DamagedFileCopy().empty());
    store.CreateProfile("Anna");
    // Save refuses rather than write over a damaged file that could not be moved, so its bytes
    // stay as they were.
    EXPECT_FALSE(store.Save({75, 4000, nullptr}));
    EXPECT_EQ(ReadFile(FilePath()), damaged);
}

TEST_F(Profiles, SaveStartsFromAnEmptyContainer)
{
    TVNProfiles store = MakeStore();
    store.Load();
    // A stream left over from a level must not end up in the profile file.
    Streams.AddText("map.ini", "left over from a level");
    ASSERT_TRUE(store.Save({75, 4000, nullptr}));
    // Save also leaves the shared container empty afterwards.
    EXPECT_EQ(Streams.StreamCount(), 0u);
    THKStreams reader;
    reader.Key = kKey;
    reader.LoadFromFile(FilePath());
    EXPECT_EQ(reader.StreamNames(), std::vector<std::string>{"profiles.ini"});
}

// Runs in the child process of EXPECT_EXIT, so the file-size limit does not touch the test
// process.
[[noreturn]] void SaveWithSmallFileLimit(TVNProfiles& store)
{
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process, so Save can report the failure.
    std::signal(SIGXFSZ, SIG_IGN);
    // 8 << 10 is 8192 bytes, used for both the soft and the hard limit.
    const rlimit limit{8 << 10, 8 << 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    // _Exit ends the child without running destructors; exit code 0 means Save reported failure.
    std::_Exit(store.Save({75, 4000, nullptr}) ? 1 : 0);
}

TEST_F(Profiles, SaveFailingHalfWayKeepsTheOldFile)
{
    TVNProfiles store = MakeStore();
    store.Load();
    store.CreateProfile("Anna");
    ASSERT_TRUE(store.Save({75, 4000, nullptr}));
    const std::vector<uint8_t> before = ReadFile(FilePath());
    // 200 more profiles make the file larger than 8192 bytes, so the save is cut off part way.
    for (int n = 0; n < 200; ++n) {
        store.CreateProfile("Player " + std::to_string(n));
    }
    EXPECT_EXIT(SaveWithSmallFileLimit(store), testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(FilePath()), before);
    // Only profiles.sav is left in the folder, so the failed save left no other file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()), {}), 1);
}

} // namespace
