// The built sound archives hold every sample the game plays by name, each in the archive
// that gives it the right kind, each decodable, each of a length that suits its use.
#include "platform/Archive.h"
#include "sound/VNSoundEngine.h"
#include "tests/sound/SoundFixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

// The archives are read from the build tree, so the data must be built before these tests run.
const std::string kDataFolder = std::string(LH_BUILD_DIR) + "/data/";

// Every effect the game plays by name; the .ogg ones must load as plain sounds and the rest as
// positional ones.
const std::vector<std::string> kEffects = {"gui_button.wav",
                                           "gui_soundtest.wav",
                                           "curtain_close.wav",
                                           "curtain_open.wav",
                                           "curtain_center.wav",
                                           "engine_edit.wav",
                                           "counter.wav",
                                           "progress.wav",
                                           "firework.wav",
                                           "magic.ogg",
                                           "start.ogg",
                                           "trophy.ogg",
                                           "player_horseshoe.ogg",
                                           "player_move.wav",
                                           "playerhorse_move.wav",
                                           "player_crouch.wav",
                                           "player_jump.wav",
                                           "player_longstand.wav",
                                           "player_attack.wav",
                                           "player_attackcrouch.wav",
                                           "player_attackhang.wav",
                                           "player_attackwalk.wav",
                                           "player_ascend.wav",
                                           "player_stamp.wav",
                                           "player_trampoline.wav",
                                           "player_hanging.wav",
                                           "player_climbing.wav",
                                           "player_hit.wav",
                                           "player_die.wav",
                                           "player_item.wav",
                                           "player_energy.wav",
                                           "player_bonusaddons.wav",
                                           "player_specialitem.wav",
                                           "player_poison.wav",
                                           "player_life.wav",
                                           "player_win.wav",
                                           "player_hitenemy.wav",
                                           "player_hitblocker.wav",
                                           "player_button.wav",
                                           "catapult_fire.wav",
                                           "catapult_changepower.wav",
                                           "catapult_move.wav",
                                           "catapult_winpocket.wav",
                                           "catapult_losepocket.wav"};

// Every music track, each of which must sit in music.vndb.
const std::vector<std::string> kMusic = {
    "MainTheme.ogg", "GameStart.ogg", "GameTutorial.ogg", "GameOver.ogg", "GameEnd.ogg",      "GamePlay1.ogg",
    "GamePlay2.ogg", "GamePlay3.ogg", "GamePlay4.ogg",    "Bonus.ogg",    "CatapultStage.ogg"};

// Lists an archive's record names; EXPECT is used rather than ASSERT because gtest's ASSERT macros
// can only return from a function returning void.
std::set<std::string> RecordNames(const std::string& path)
{
    TArchive archive;
    EXPECT_TRUE(archive.Open(path)) << archive.LastError();
    std::set<std::string> names;
    for (int index = 0; index < archive.RecordCount(); ++index)
        names.insert(archive.Record(index).Name);
    return names;
}

TEST(SoundArchives, HoldEveryNamedSampleInItsOwnArchive)
{
    // The counts pin the lists themselves, so a name dropped from a list cannot go unseen.
    EXPECT_EQ(kEffects.size(), 44u);
    EXPECT_EQ(kMusic.size(), 11u);
    // Set equality checks both directions: a sample missing from the archive fails, and so does an
    // extra record.
    EXPECT_EQ(RecordNames(kDataFolder + "fx.vndb"), std::set<std::string>(kEffects.begin(), kEffects.end()));
    EXPECT_EQ(RecordNames(kDataFolder + "music.vndb"), std::set<std::string>(kMusic.begin(), kMusic.end()));
}

class SoundArchivesLoaded : public testing::Test
{
protected:
    // These ASSERTs stop a test before its body if the device fails to open or either archive does
    // not load.
    void SetUp() override
    {
        ASSERT_FALSE(Engine.IsSilent());
        ASSERT_TRUE(Engine.LoadEffects(kDataFolder + "fx.vndb"));
        ASSERT_TRUE(Engine.LoadMusic(kDataFolder + "music.vndb"));
    }

    // Returns the found sound or, after recording a failure, a shared empty TSound, so a loop over
    // names moves on to the next one instead of dereferencing null.
    const TSound& Loaded(const std::string& name)
    {
        const TSound* sound = Engine.FindSound(name);
        static const TSound kNone;
        if (!sound) {
            ADD_FAILURE() << name << " is not in the bank";
            return kNone;
        }
        EXPECT_TRUE(sound->Loaded) << name << " does not decode";
        return *sound;
    }

    TDummyAudio Audio;
    TVNSoundEngine Engine;
};

TEST_F(SoundArchivesLoaded, EffectsDecodeAsShortEffectsOfTheirKind)
{
    // 55 is the 44 effects plus the 11 tracks, so the bank holds nothing beyond the named samples.
    EXPECT_EQ(Engine.SoundCount(), 55);
    for (const std::string& name : kEffects) {
        const TSound& sound = Loaded(name);
        // The kind follows the file name within the effects archive: .ogg gives plain and anything
        // else positional.
        EXPECT_EQ(sound.Kind, name.ends_with(".ogg") ? kSoundPlain : kSoundPositional) << name;
        const double seconds = Engine.SoundSeconds(&sound);
        EXPECT_GT(seconds, 0.005) << name;
        EXPECT_LT(seconds, 3.0) << name;
    }
}

TEST_F(SoundArchivesLoaded, TheCounterTickIsOverWithinOneTick)
{
    const double seconds = Engine.SoundSeconds(&Loaded("counter.wav"));
    EXPECT_GT(seconds, 0.0);
    EXPECT_LT(seconds, 0.030);
}

TEST_F(SoundArchivesLoaded, MusicDecodesAsLongLoopingTracks)
{
    for (const std::string& name : kMusic) {
        const TSound& sound = Loaded(name);
        // Every record of music.vndb loads as music, whatever its name.
        EXPECT_EQ(sound.Kind, kSoundMusic) << name;
        const double seconds = Engine.SoundSeconds(&sound);
        EXPECT_GE(seconds, 60.0) << name;
        EXPECT_LE(seconds, 120.0) << name;
    }
}

TEST_F(SoundArchivesLoaded, EveryTrackPlaysAndFades)
{
    // Two levels per update, so the sixty updates below take the level down by up to 120 before
    // each status check.
    Engine.FadeInterval = 2;
    for (const std::string& name : kMusic) {
        Engine.PlayMusic(name);
        TSound* track = Engine.FindSound(name);
        // Status 1 means playing and 0 stopped, as the two checks in this loop use them.
        EXPECT_EQ(Engine.SoundStatus(track), 1) << name;
        Engine.FadeMusicOut();
        for (int tick = 0; tick < 60; ++tick)
            Engine.Update();
        EXPECT_EQ(Engine.SoundStatus(track), 0) << name;
    }
}

} // namespace
