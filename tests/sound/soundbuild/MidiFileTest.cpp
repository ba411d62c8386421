/*
 * Builds standard MIDI files in memory and reads them back with ReadMidi. TTrack adds delta-timed
 * events, and File wraps tracks in an MThd header and MTrk chunks, each closed by an end-of-track
 * meta event. The tests check that tracks are merged in time order, ticks become seconds on the
 * tempo map, note-offs come before note-ons at the same instant, and the loop runs to the bar's
 * end. Damaged or foreign input must throw.
 */
#include "tools/soundbuild/MidiFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using TBytes = std::vector<uint8_t>;

void AppendVariable(TBytes& out, uint32_t value)
{
    uint8_t groups[4];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value);
    while (count-- > 0)
        out.push_back(groups[count] | (count ? 0x80 : 0));
}

struct TTrack {
    TBytes Bytes;
    // Appends one event after its delta time and returns the track, so calls can chain.
    TTrack& At(uint32_t delta, TBytes event)
    {
        AppendVariable(Bytes, delta);
        Bytes.insert(Bytes.end(), event.begin(), event.end());
        return *this;
    }
};

TBytes File(std::initializer_list<TTrack> tracks, uint16_t division = 480)
{
    // Header length 6, format 1, then the track count as its low byte only, then the division
    // big-endian.
    TBytes out = {'M',
                  'T',
                  'h',
                  'd',
                  0,
                  0,
                  0,
                  6,
                  0,
                  1,
                  0,
                  static_cast<uint8_t>(tracks.size()),
                  static_cast<uint8_t>(division >> 8),
                  static_cast<uint8_t>(division)};
    for (const auto& track : tracks) {
        TBytes body = track.Bytes;
        // Each track is closed with a zero-delta end-of-track meta event before its length is
        // taken.
        body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
        const auto size = static_cast<uint32_t>(body.size());
        out.insert(out.end(),
                   {'M', 'T', 'r', 'k', static_cast<uint8_t>(size >> 24), static_cast<uint8_t>(size >> 16),
                    static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)});
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

TEST(ReadMidi, MergesTracksOnTheTempoMapInPlayingOrder)
{
    // 3/4 at 120 bpm, then 60 bpm from the second beat.
    TTrack conductor;
    // Time signature 3/4, since the denominator is a power of two: 2 gives a quarter. Tempo
    // 0x07A120 = 500000 µs per quarter, which is 120 bpm. At tick 480 it becomes 0x0F4240 =
    // 1000000 µs, which is 60 bpm.
    conductor.At(0, {0xFF, 0x58, 4, 3, 2, 24, 8})
        .At(0, {0xFF, 0x51, 3, 0x07, 0xA1, 0x20})
        .At(480, {0xFF, 0x51, 3, 0x0F, 0x42, 0x40});
    TTrack melody;
    melody.At(0, {0xC0, 73})
        .At(0, {0x90, 60, 100})
        .At(480, {0x90, 60, 0}) // note-on at zero loudness ends the note
        .At(0, {64, 90})        // running status: the next note starts at once
        .At(480, {0x80, 64, 0});
    const TMidiSong song = ReadMidi(File({conductor, melody}));

    // Meta events are not listed. The melody gives a program change, two note-ons and two
    // note-offs. Timing: 480 ticks is 0.5 s, then the next 480 ticks take 1.0 s, so the last event
    // falls at 1.5 s. The 3/4 bar is 0.5 + 1 + 1 = 2.5 s.
    ASSERT_EQ(song.Events.size(), 5u);
    EXPECT_EQ(song.Events[0].Type(), 0xC0);
    EXPECT_TRUE(song.Events[1].IsNoteOn());
    EXPECT_DOUBLE_EQ(song.Events[1].Seconds, 0.0);
    EXPECT_TRUE(song.Events[2].IsNoteOff()) << "at one instant the old note ends before the new starts";
    EXPECT_DOUBLE_EQ(song.Events[2].Seconds, 0.5);
    EXPECT_TRUE(song.Events[3].IsNoteOn());
    EXPECT_EQ(song.Events[3].Data1, 64);
    EXPECT_DOUBLE_EQ(song.Events[3].Seconds, 0.5);
    EXPECT_DOUBLE_EQ(song.Events[4].Seconds, 1.5) << "the second beat lasts a second at 60 bpm";
    // The last note ends on beat 2 of the 3/4 bar: the loop runs to the end of that bar.
    EXPECT_DOUBLE_EQ(song.LoopSeconds, 2.5);
}

TEST(ReadMidi, AWholeBarNeedsNoRounding)
{
    TTrack track;
    track.At(0, {0x90, 60, 100}).At(4 * 480, {0x80, 60, 0});
    // With no tempo or time signature, the defaults apply: four beats at 0.5 s each make 2.0 s.
    EXPECT_DOUBLE_EQ(ReadMidi(File({track})).LoopSeconds, 2.0) << "4/4 at 120 bpm by default";
}

TEST(ReadMidi, RejectsDamagedOrForeignFiles)
{
    TTrack track;
    track.At(0, {0x90, 60, 100}).At(480, {0x80, 60, 0});
    const TBytes good = File({track});
    // Each bad input breaks a different part: the last track is cut short, the magic tag is wrong,
    // the division has its top bit set (timecode timing), a data byte comes with no status before
    // it, and the input is empty.
    TBytes truncated(good.begin(), good.end() - 6);
    TBytes notMidi = good;
    notMidi[0] = 'X';
    const TBytes timecode = File({track}, 0xE728);
    TTrack orphan;
    orphan.At(0, {60, 100});
    for (const TBytes& bad : {truncated, notMidi, timecode, File({orphan}), TBytes{}})
        EXPECT_THROW(ReadMidi(bad), std::runtime_error);
}

} // namespace
