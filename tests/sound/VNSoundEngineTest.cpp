/*
 * Exercises TVNSoundEngine against SDL's dummy audio driver: the fixture writes an effects archive
 * and a music archive into a temporary folder, loads effects first and music second, and sets
 * FadeInterval to 2, so Sounds holds the four effects at indices 0 to 3 and the four tracks at 4
 * to 7. Tests advance time by calling Update once per tick and read the results through
 * SoundStatus, MusicLevel, MusicName and the fade flags. Further tests cover shared samples, a
 * missing archive, and a machine with no usable device, where the driver variable is swapped for
 * the length of each test.
 */
#include "sound/VNSoundEngine.h"

#include "tests/sound/SoundFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// An engine over the dummy audio device with a small bank: two effects, one compressed
// effect, three music tracks (two stored in their archive and read from it as they play, one
// deflated there and read whole) and a record the mixer cannot decode.
class SoundEngineTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Without the device nothing enters the bank, so every later test would only see the
        // silent path.
        ASSERT_FALSE(Engine.IsSilent()) << "the dummy audio driver should open";
        // Collects the engine's load and unload reports for the tests that look for them.
        Engine.OnMessage = [this](const std::string& text) { Messages.push_back(text); };
        // Player_Jump.WAV checks that names are kept in lower case; magic.ogg holds WAV bytes yet
        // loads as plain, so the kind follows the name, not the content; broken.wav holds text the
        // mixer cannot decode.
        const TRecordList effects = {{"gui_button.wav", QuietWav()},
                                     {"Player_Jump.WAV", QuietWav()},
                                     {"magic.ogg", QuietWav()},
                                     {"broken.wav", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'}}};
        // Scratched.ogg holds only the start of an Ogg header and fails to decode; Interlude.wav
        // counts as music only because of the archive it sits in.
        const TRecordList music = {{"MainTheme.ogg", QuietWav()},
                                   {"GameOver.ogg", QuietWav()},
                                   {"Scratched.ogg", {'O', 'g', 'g', 'S', 0}},
                                   {"Interlude.wav", QuietWav()}};
        ASSERT_TRUE(Engine.LoadEffects(WriteArchive(Folder, "fx.vndb", effects)));
        ASSERT_TRUE(Engine.LoadMusic(WriteArchive(Folder, "music.vndb", music)));
        // A step of 2 per tick gives the fade sequences the tests below count out.
        Engine.FadeInterval = 2;
    }

    // Records a failure when the name is missing but still returns null, so callers get the
    // pointer exactly as FindSound gave it.
    TSound* Sound(const char* name)
    {
        TSound* sound = Engine.FindSound(name);
        EXPECT_NE(sound, nullptr) << name;
        return sound;
    }

    // One Update per tick; fades advance only through these calls.
    void Ticks(int count)
    {
        for (int tick = 0; tick < count; ++tick)
            Engine.Update();
    }

    TDummyAudio Audio;
    TTempFolder Folder;
    std::vector<std::string> Messages; // outlives the engine, which still reports as it closes
    TVNSoundEngine Engine;
};

TEST_F(SoundEngineTest, LoadsEveryRecordInOrderWithTheKindItsArchiveAndNameGive)
{
    // Four effect records and four music records, loaded in archive order.
    ASSERT_EQ(Engine.SoundCount(), 8);
    const struct {
        const char* Name;
        uint8_t Kind;
        bool Loaded;
    } expected[] = {{"gui_button.wav", kSoundPositional, true}, {"player_jump.wav", kSoundPositional, true},
                    {"magic.ogg", kSoundPlain, true},           {"broken.wav", kSoundPositional, false},
                    {"maintheme.ogg", kSoundMusic, true},       {"gameover.ogg", kSoundMusic, true},
                    {"scratched.ogg", kSoundMusic, false},      {"interlude.wav", kSoundMusic, true}};
    for (int index = 0; index < 8; ++index) {
        const TSound& sound = *Engine.Sounds[index];
        EXPECT_EQ(sound.Name, expected[index].Name);
        EXPECT_EQ(sound.Kind, expected[index].Kind) << sound.Name;
        EXPECT_EQ(sound.Loaded, expected[index].Loaded) << sound.Name;
        // A sound counts as loaded exactly when its sample id is at least 1.
        EXPECT_EQ(sound.Loaded, sound.SampleId >= 1) << sound.Name;
        // Every sound starts at volume 80, whatever its kind.
        EXPECT_EQ(sound.Volume, 80);
    }
}

TEST_F(SoundEngineTest, FindSoundIgnoresCase)
{
    TSound* theme = Engine.FindSound("MainTheme.ogg");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->Name, "maintheme.ogg");
    EXPECT_EQ(Engine.FindSound("MAINTHEME.OGG"), theme);
    EXPECT_EQ(Engine.FindSound("player_jump.wav"), Engine.Sounds[1].get());
}

TEST_F(SoundEngineTest, AMissingNameFindsNothingPlaysNothingAndIsReportedOnce)
{
    // Two lookups and one play all use the same missing name, yet stderr must carry a single line.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Engine.FindSound("Nothing.wav"), nullptr);
    EXPECT_EQ(Engine.FindSound("Nothing.wav"), nullptr);
    Engine.PlayEffect("Nothing.wav");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "File [Nothing.wav] not found!\n");

    // Every call that takes a sound accepts null: Play returns 0 and nothing else changes, the
    // sound count included.
    EXPECT_EQ(Engine.Play(nullptr, false), 0);
    Engine.StopSound(nullptr);
    Engine.SetSoundVolume(nullptr, 50);
    Engine.SetSoundFrequency(nullptr, 22050);
    EXPECT_EQ(Engine.SoundStatus(nullptr), 0);
    EXPECT_EQ(Engine.SoundCount(), 8);
}

TEST_F(SoundEngineTest, MusicPlaysWhetherItsArchiveStoresOrDeflatesIt)
{
    for (const char* name : {"MainTheme.ogg", "Interlude.wav"}) {
        TSound* track = Sound(name);
        EXPECT_NEAR(Engine.SoundSeconds(track), 20.0, 0.1) << name;
        Engine.PlayMusic(name);
        EXPECT_EQ(Engine.SoundStatus(track), 1) << name;
    }
}

TEST_F(SoundEngineTest, AMissingMusicLeavesTheRunningFadeAlone)
{
    testing::internal::CaptureStderr();
    // Sixty ticks first, so the fade-in is no longer what is running when the fade-out begins.
    Engine.PlayMusic("MainTheme.ogg");
    Ticks(60);
    Engine.FadeMusicOut();
    Engine.PlayMusic("NoSuchTune.ogg");
    // Discards the not-found report; only the fade state matters here.
    testing::internal::GetCapturedStderr();
    // The unknown name leaves the fade-out running and the old track recorded as current.
    EXPECT_TRUE(Engine.MusicFading);
    EXPECT_FALSE(Engine.MusicFadeIn);
    EXPECT_EQ(Engine.MusicName, "maintheme.ogg");
}

TEST_F(SoundEngineTest, TheSameEffectPlayedTwiceUsesTwoChannels)
{
    TSound* jump = Sound("player_jump.wav");
    // Playing a sound that is already playing takes another channel instead of cutting the first.
    const int first = Engine.Play(jump, false);
    const int second = Engine.Play(jump, false);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    // The sound remembers only its newest channel.
    EXPECT_EQ(jump->Channel, second);
    EXPECT_EQ(Engine.SoundStatus(jump), 1);

    Engine.StopSound(jump);
    EXPECT_EQ(jump->Channel, 0);
    // Both channels stopped: a new play finds them free and the old handles stay dead.
    EXPECT_EQ(Engine.SoundStatus(jump), 0);
    TSound* button = Sound("gui_button.wav");
    Engine.Play(button, false);
    EXPECT_EQ(Engine.SoundStatus(button), 1);
}

TEST_F(SoundEngineTest, EffectsStartAtTheEffectsVolumeAtTheListener)
{
    // SetFxVolume before Play: Play resets the effect to that volume, moves it back to the
    // listener and clears Loop, whatever was set on it before.
    Engine.SetFxVolume(35);
    TSound* button = Sound("gui_button.wav");
    button->Position = {500, 0, 900};
    Engine.Play(button, false);
    EXPECT_EQ(button->Volume, 35);
    EXPECT_EQ(button->Position.X, 0);
    EXPECT_EQ(button->Position.Z, 0);
    EXPECT_FALSE(button->Loop);
    EXPECT_EQ(Sound("maintheme.ogg")->Volume, 80) << "music keeps its own volume";
}

TEST_F(SoundEngineTest, AnUndecodableSampleStaysUnloadedAndTheGameGoesOn)
{
    TSound* broken = Sound("broken.wav");
    EXPECT_FALSE(broken->Loaded);
    EXPECT_LT(broken->SampleId, 1);
    // The failed decode is reported through OnMessage, on a line starting with the sample's name.
    EXPECT_NE(
        std::find_if(Messages.begin(), Messages.end(),
                     [](const std::string& m) { return m.starts_with("Sound not loaded: broken.wav"); }),
        Messages.end());
    // Play on an unloaded sample returns 0 or less and nothing sounds, and other sounds still play
    // afterwards.
    EXPECT_LE(Engine.Play(broken, false), 0);
    EXPECT_EQ(Engine.SoundStatus(broken), 0);
    Engine.StopSound(broken);
    EXPECT_GT(Engine.Play(Sound("gui_button.wav"), false), 0);

    // A track that fails to decode never starts, even over sixty ticks, and does not keep a good
    // track from starting next.
    Engine.PlayMusic("Scratched.ogg");
    Ticks(60);
    EXPECT_EQ(Engine.SoundStatus(Sound("Scratched.ogg")), 0);
    Engine.PlayMusic("MainTheme.ogg");
    EXPECT_EQ(Engine.SoundStatus(Sound("MainTheme.ogg")), 1);
}

TEST_F(SoundEngineTest, MusicFadesInByTheIntervalUpToTheMusicVolume)
{
    // The target is set before the track starts, so the fade-in climbs toward 9.
    Engine.SetMusicVolume(9);
    Engine.PlayMusic("MainTheme.ogg");
    TSound* theme = Sound("MainTheme.ogg");
    EXPECT_EQ(theme->Volume, 0);
    EXPECT_TRUE(theme->Loop);
    EXPECT_EQ(Engine.SoundStatus(theme), 1);
    // Each Update adds the interval of 2 until the next step would pass the target: 2, 4, 6, 8,
    // then capped at 9 and held there.
    const int expected[] = {2, 4, 6, 8, 9, 9};
    for (int level : expected) {
        Engine.Update();
        EXPECT_EQ(Engine.MusicLevel, level);
    }
    EXPECT_FALSE(Engine.MusicFading);
    EXPECT_EQ(theme->Volume, 9) << "the level reaches the channel one tick later";
}

TEST_F(SoundEngineTest, MusicStartedWithoutAFadeRisesOneStepATick)
{
    Engine.SetMusicVolume(3);
    // A direct Play with true skips PlayMusic's fade, yet the level still climbs by one a tick up
    // to the target of 3.
    Engine.Play(Sound("GameOver.ogg"), true);
    const int expected[] = {1, 2, 3, 3};
    for (int level : expected) {
        Engine.Update();
        EXPECT_EQ(Engine.MusicLevel, level);
    }
}

TEST_F(SoundEngineTest, SetMusicVolumeDuringAFadeInEndsTheFadeAtThatVolume)
{
    Engine.PlayMusic("MainTheme.ogg");
    // Five ticks at 2 bring the level to 10 while the fade is still running.
    Ticks(5);
    ASSERT_TRUE(Engine.MusicFading);
    // Setting the volume mid-fade moves the level straight to 50, and the next Update ends the
    // fade there rather than carrying on.
    Engine.SetMusicVolume(50);
    Engine.Update();
    EXPECT_FALSE(Engine.MusicFading);
    EXPECT_EQ(Engine.MusicLevel, 50);
    Ticks(10);
    EXPECT_EQ(Engine.MusicLevel, 50);
    EXPECT_EQ(Sound("MainTheme.ogg")->Volume, 50);
}

// Interval is the fade step, Level the music volume when the fade-out starts, and TicksToSilence
// how many Updates bring it to 0.
struct TFadeOutCase {
    int Interval;
    int Level;
    int TicksToSilence;
};

// Names a failing case by its step and starting level.
void PrintTo(const TFadeOutCase& fade, std::ostream* out)
{
    *out << "by " << fade.Interval << " from " << fade.Level;
}

class MusicFadeOutTest : public SoundEngineTest, public testing::WithParamInterface<TFadeOutCase>
{
};

TEST_P(MusicFadeOutTest, StopsTheTrackWhenTheLevelReachesZero)
{
    const TFadeOutCase fade = GetParam();
    Engine.PlayMusic("MainTheme.ogg");
    // SetMusicVolume right after PlayMusic moves the level itself, so the fade-out starts from
    // fade.Level rather than from 0.
    Engine.SetMusicVolume(fade.Level);
    Engine.FadeInterval = fade.Interval;
    Engine.FadeMusicOut();
    TSound* theme = Sound("MainTheme.ogg");
    // One tick short of silence the track must still be current, playing and above 0.
    Ticks(fade.TicksToSilence - 1);
    EXPECT_EQ(Engine.MusicName, "maintheme.ogg");
    EXPECT_EQ(Engine.SoundStatus(theme), 1);
    EXPECT_GT(Engine.MusicLevel, 0);
    // The last step reaches 0, clears MusicName, ends the fade and stops the track.
    Engine.Update();
    EXPECT_EQ(Engine.MusicLevel, 0);
    EXPECT_EQ(Engine.MusicName, "");
    EXPECT_FALSE(Engine.MusicFading);
    EXPECT_EQ(Engine.SoundStatus(theme), 0);
    Ticks(3);
    EXPECT_EQ(Engine.MusicLevel, 0) << "nothing rises again once the track is gone";
}

// Ticks to silence round up: 75 by 2 reaches 1 after 37 steps and 0 on the 38th; 76 by 2 also
// takes 38; 100 by 4 takes 25; 1 by 2 drops to 0 in a single step without going below.
INSTANTIATE_TEST_SUITE_P(Levels, MusicFadeOutTest,
                         testing::Values(TFadeOutCase{2, 75, 38}, TFadeOutCase{2, 76, 38},
                                         TFadeOutCase{4, 100, 25}, TFadeOutCase{2, 1, 1}));

TEST_F(SoundEngineTest, StartingAnotherMusicStopsTheFirstAtOnce)
{
    Engine.PlayMusic("MainTheme.ogg");
    Ticks(80);
    TSound* theme = Sound("MainTheme.ogg");
    TSound* over = Sound("GameOver.ogg");
    // The new track replaces the old one at once, with no crossfade, and starts its own fade-in
    // from level 0 at volume 0.
    Engine.PlayMusic("GameOver.ogg");
    EXPECT_EQ(Engine.SoundStatus(theme), 0);
    EXPECT_EQ(Engine.SoundStatus(over), 1);
    EXPECT_EQ(Engine.MusicName, "gameover.ogg");
    EXPECT_EQ(Engine.MusicLevel, 0);
    EXPECT_EQ(over->Volume, 0);
}

TEST_F(SoundEngineTest, PausingTwiceThenResumingOnceRestartsTheMusicOnce)
{
    TSound* theme = Sound("MainTheme.ogg");
    TSound* button = Sound("gui_button.wav");
    Engine.PlayMusic("MainTheme.ogg");
    Ticks(60);
    Engine.Play(button, false);

    // A second PauseAll while already paused changes nothing, so a single ResumeAll brings the
    // sound back.
    Engine.PauseAll();
    Engine.PauseAll();
    EXPECT_TRUE(Engine.Paused);
    EXPECT_EQ(Engine.SoundStatus(theme), 0);
    EXPECT_EQ(Engine.SoundStatus(button), 0);

    // Resume restarts the current track fading in from 0; its channel is kept so the second resume
    // can be checked against it.
    Engine.ResumeAll();
    const int restarted = theme->Channel;
    EXPECT_EQ(Engine.SoundStatus(theme), 1);
    EXPECT_EQ(Engine.SoundStatus(button), 0) << "effects are not resumed";
    EXPECT_EQ(Engine.MusicLevel, 0);
    EXPECT_TRUE(Engine.MusicFading && Engine.MusicFadeIn);

    Engine.ResumeAll();
    EXPECT_EQ(theme->Channel, restarted) << "a second resume must not restart the track again";
    EXPECT_FALSE(Engine.Paused);
}

TEST_F(SoundEngineTest, SoundsStartedInTheBackgroundStaySilentUntilTheWindowComesBack)
{
    // PlayMusic while paused still records the track as current but keeps it silent; the effect is
    // dropped rather than held for later.
    Engine.PauseAll();
    Engine.PlayMusic("GameOver.ogg");
    Engine.PlayEffect("gui_button.wav");
    TSound* over = Sound("GameOver.ogg");
    EXPECT_EQ(Engine.SoundStatus(over), 0);
    EXPECT_EQ(Engine.SoundStatus(Sound("gui_button.wav")), 0);
    EXPECT_EQ(Engine.MusicName, "gameover.ogg");

    Engine.ResumeAll();
    EXPECT_EQ(Engine.SoundStatus(over), 1) << "the track the game moved on to plays on return";
    EXPECT_EQ(Engine.SoundStatus(Sound("gui_button.wav")), 0);
}

// A track already fading out at PauseAll counts as finished: ResumeAll does not bring it back and
// MusicName is cleared.
TEST_F(SoundEngineTest, ATrackFadingOutWhenTheWindowWasLeftDoesNotComeBack)
{
    Engine.PlayMusic("MainTheme.ogg");
    Ticks(60);
    Engine.FadeMusicOut();
    Ticks(3);
    Engine.PauseAll();
    Engine.ResumeAll();
    EXPECT_EQ(Engine.MusicName, "");
    EXPECT_EQ(Engine.SoundStatus(Sound("MainTheme.ogg")), 0);
}

TEST_F(SoundEngineTest, VolumeSettersReachOnlyTheirKind)
{
    // SetFxVolume reaches every non-music sound and SetMusicVolume every music one; the music
    // setter also sets MusicLevel and MusicTarget directly.
    Engine.SetFxVolume(20);
    Engine.SetMusicVolume(60);
    for (const auto& sound : Engine.Sounds)
        EXPECT_EQ(sound->Volume, sound->Kind == kSoundMusic ? 60 : 20) << sound->Name;
    EXPECT_EQ(Engine.MusicLevel, 60);
    EXPECT_EQ(Engine.MusicTarget, 60);
    EXPECT_EQ(Engine.FxVolume, 20);
    EXPECT_EQ(Engine.MusicVolume, 60);
}

TEST_F(SoundEngineTest, FrequencyIsRecorded)
{
    TSound* jump = Sound("player_jump.wav");
    Engine.Play(jump, false);
    // The frequency is stored on the sound and does not interrupt its playback.
    Engine.SetSoundFrequency(jump, 30000);
    EXPECT_EQ(jump->Frequency, 30000);
    EXPECT_EQ(Engine.SoundStatus(jump), 1);
}

TEST_F(SoundEngineTest, StopAllSilencesEverything)
{
    TSound* theme = Sound("MainTheme.ogg");
    TSound* magic = Sound("magic.ogg");
    Engine.PlayMusic("MainTheme.ogg");
    Engine.Play(magic, false);
    // StopAll halts music and effects alike.
    Engine.StopAll();
    EXPECT_EQ(Engine.SoundStatus(theme), 0);
    EXPECT_EQ(Engine.SoundStatus(magic), 0);
}

TEST(SoundEngineBank, ASampleLoadedTwiceUnderOneNameAndKindIsSharedAndFreedOnce)
{
    TDummyAudio audio;
    TTempFolder folder;
    TArchive archive;
    ASSERT_TRUE(archive.Open(WriteArchive(folder, "fx.vndb", {{"Step.wav", QuietWav(1)}})));
    std::vector<std::string> messages;
    {
        TVNSoundEngine engine;
        engine.OnMessage = [&messages](const std::string& text) { messages.push_back(text); };
        // All three loads read record 0 of the same archive; only the kind differs for the third.
        TSound* first = engine.LoadSample("Step.wav", kSoundPositional, archive, 0);
        TSound* second = engine.LoadSample("step.wav", kSoundPositional, archive, 0);
        TSound* asMusic = engine.LoadSample("Step.wav", kSoundMusic, archive, 0);
        ASSERT_TRUE(first && second && asMusic);
        EXPECT_EQ(engine.SoundCount(), 3);
        // The same name in another case with the same kind reuses the first sample, so only the
        // first load and the music load report that a sound was loaded.
        EXPECT_EQ(second->SampleId, first->SampleId);
        EXPECT_TRUE(second->Loaded);
        EXPECT_EQ(second->Kind, kSoundPositional);
        EXPECT_NE(asMusic->SampleId, first->SampleId) << "another kind is another sample";
        EXPECT_GT(engine.Play(second, false), 0);
        EXPECT_EQ(std::count(messages.begin(), messages.end(), "Sound loaded: Step.wav"), 2);
    }
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Sound unloaded: step.wav"), 2)
        << "one unload for the shared sample, one for the music";
}

TEST(SoundEngineBank, AMissingArchiveIsReportedAndLoadsNothing)
{
    TDummyAudio audio;
    TVNSoundEngine engine;
    testing::internal::CaptureStderr();
    // LoadEffects returns false for an archive that will not open and names the path on stderr.
    EXPECT_FALSE(engine.LoadEffects("/nonexistent/lanceheart/fx.vndb"));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("/nonexistent/lanceheart/fx.vndb"), std::string::npos);
    EXPECT_EQ(engine.SoundCount(), 0);
}

// Runs a test body with an audio driver that cannot exist, as on a machine without sound.
class SilentSoundTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Keeps the current driver setting, or notes that there was none, so TearDown can put the
        // environment back as it was.
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        SavedDriver = driver ? driver : "";
        HadDriver = driver != nullptr;
        // Overwrites any value, unlike TDummyAudio, which leaves an existing setting alone, so the
        // engine made in the test cannot open a device.
        setenv("SDL_AUDIODRIVER", "lanceheart-no-such-driver", 1);
    }
    void TearDown() override
    {
        // Without this step the impossible driver would stay set for later tests in the same
        // process and silence them.
        if (HadDriver)
            setenv("SDL_AUDIODRIVER", SavedDriver.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

    std::string SavedDriver;
    bool HadDriver = false;
};

TEST_F(SilentSoundTest, WithoutADeviceEveryCallIsHarmlessAndNothingIsLoaded)
{
    TTempFolder folder;
    const std::string effects = WriteArchive(folder, "fx.vndb", {{"gui_button.wav", QuietWav(1)}});
    const std::string music = WriteArchive(folder, "music.vndb", {{"MainTheme.ogg", QuietWav(1)}});

    testing::internal::CaptureStderr();
    // The engine is made after capture starts, so the report of its failed device start lands in
    // the captured stderr.
    TVNSoundEngine engine;
    engine.SetFxVolume(70);
    engine.SetMusicVolume(40);
    engine.FadeInterval = 2;
    // Loading still returns true on a silent engine, yet nothing enters the bank.
    EXPECT_TRUE(engine.LoadEffects(effects));
    EXPECT_TRUE(engine.LoadMusic(music));
    EXPECT_EQ(engine.FindSound("gui_button.wav"), nullptr);
    engine.PlayEffect("gui_button.wav");
    engine.PlayMusic("MainTheme.ogg");
    engine.FadeMusicOut();
    engine.Update();
    engine.PauseAll();
    engine.ResumeAll();
    engine.StopAll();
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(engine.IsSilent());
    EXPECT_EQ(engine.SoundCount(), 0);
    EXPECT_EQ(engine.MusicName, "");
    // Volumes set on a silent engine are still remembered.
    EXPECT_EQ(engine.MusicVolume, 40);
    // The device failure is reported, and none of the later lookups is reported as not found.
    EXPECT_NE(errors.find("Unable init sound system"), std::string::npos);
    EXPECT_EQ(errors.find("not found"), std::string::npos) << "one report for the device is enough";
}

} // namespace
