/*
 * Renders a small hand-built song through TMusicRenderer and a General MIDI sound font. RenderLoop
 * must return a loop exactly as long as the song's LoopSeconds, below full scale and not silent.
 * RenderOnce must let the sound ring past the last note, end on exact zero and repeat identically.
 * The fixture skips every test when the font file named by LH_GM_SOUNDFONT is absent.
 */
#include "tools/soundbuild/MusicRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace
{

// Two notes of a 4/4 bar at 120 bpm (two seconds): the second rings on past the bar line.
TMidiSong TwoNotes()
{
    TMidiSong song;
    const auto event = [](double seconds, uint8_t status, uint8_t data1, uint8_t data2) {
        TMidiEvent e;
        e.Seconds = seconds;
        e.Status = status;
        e.Data1 = data1;
        e.Data2 = data2;
        return e;
    };
    // Program 48 on channel 0, then note 60 from 0 to 1 s and note 67 from 1 to 2 s.
    song.Events = {event(0, 0xC0, 48, 0), event(0, 0x90, 60, 100), event(1.0, 0x80, 60, 0),
                   event(1.0, 0x90, 67, 100), event(2.0, 0x80, 67, 0)};
    song.LoopSeconds = 2.0;
    return song;
}

class MusicRendererTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(LH_GM_SOUNDFONT))
            GTEST_SKIP() << "no General MIDI sound font at " << LH_GM_SOUNDFONT;
        Renderer = std::make_unique<TMusicRenderer>(LH_GM_SOUNDFONT);
    }
    std::unique_ptr<TMusicRenderer> Renderer;
};

TEST_F(MusicRendererTest, ALoopIsExactlyItsBarsLongAndLevelled)
{
    const TSignal loop = RenderLoop(*Renderer, TwoNotes());
    EXPECT_EQ(loop.Channels, 2);
    // Stereo frames for exactly 2.0 s, with no rounding to a block size.
    EXPECT_EQ(loop.Frames(), size_t(2 * kSampleRate));
    EXPECT_LE(Peak(loop), 0.9f) << "a ceiling below full scale";
    EXPECT_GT(Rms(loop), 0.01f);
    // The strings still sound at the loop point, so they sound at the start too.
    double start = 0;
    for (size_t i = 0; i < 200; ++i)
        start += std::fabs(loop.Samples[i]);
    EXPECT_GT(start, 0.01);
}

TEST_F(MusicRendererTest, AJingleEndsWhenItHasDiedAwayAndIsRepeatable)
{
    // 2.9 is the longest the rendering may run. Because it must run past 2.0 s, the tail after the
    // last note-off is kept.
    const TSignal once = RenderOnce(*Renderer, TwoNotes(), 2.9);
    EXPECT_GT(once.Seconds(), 2.0);
    EXPECT_LE(once.Seconds(), 2.9);
    EXPECT_EQ(once.Samples.back(), 0.0f);
    EXPECT_EQ(RenderOnce(*Renderer, TwoNotes(), 2.9).Samples, once.Samples);
}

TEST(MusicRenderer, AMissingSoundFontIsAnError)
{
    // A missing font must fail at construction, not at the first render.
    EXPECT_THROW(TMusicRenderer("/nonexistent/lanceheart.sf2"), std::runtime_error);
}

} // namespace
