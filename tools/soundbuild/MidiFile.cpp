/*
 * Turns a standard MIDI file into one time-ordered list of channel messages timed in seconds, plus
 * a loop length. ReadMidi checks the header and passes each track chunk to ReadTrack. ReadTrack
 * walks the chunk with a bounds-checked TReader and collects messages, tempo changes and time
 * signatures into one shared TTrackContents. All messages are then sorted together by tick, and
 * TTempoMap converts ticks to seconds. RoundUpToBar carries the last note-off on to the next bar
 * line.
 */
#include "tools/soundbuild/MidiFile.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

namespace
{

// The standard MIDI default tempo, 120 quarter notes per minute, in force until the first tempo
// change.
constexpr uint32_t kDefaultMicrosecondsPerQuarter = 500000;

// Sequence counts across all tracks, so messages equal in tick and rank keep their file order
// after sorting.
struct TTickEvent {
    uint64_t Tick = 0;
    int Order = 0; // settings 0, note-offs 1, note-ons 2
    size_t Sequence = 0;
    TMidiEvent Event;
};

struct TTimeSignature {
    uint64_t Tick = 0;
    int Numerator = 4;
    int Denominator = 4;
};

// Every read checks the remaining length first, so a cut-off file throws instead of reading past
// the end.
class TReader final
{
public:
    TReader(std::span<const uint8_t> bytes) : Bytes(bytes) {}

    bool AtEnd() const { return Position >= Bytes.size(); }
    size_t Offset() const { return Position; }

    uint8_t Byte()
    {
        Need(1);
        return Bytes[Position++];
    }
    uint8_t Peek()
    {
        Need(1);
        return Bytes[Position];
    }
    // Most significant byte first: 0x01 0xE0 gives 480.
    uint32_t Big(int count)
    {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | Byte();
        return value;
    }
    // Seven bits per byte, with a set top bit meaning more follows: 0x81 0x00 gives 128.
    uint32_t VariableLength()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const uint8_t byte = Byte();
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80))
                return value;
        }
        throw std::runtime_error("MIDI: a length runs over four bytes");
    }
    void Expect(const char* tag)
    {
        Need(4);
        if (std::memcmp(Bytes.data() + Position, tag, 4) != 0)
            throw std::runtime_error(std::string("MIDI: expected the chunk \"") + tag + "\"");
        Position += 4;
    }
    void Skip(size_t count)
    {
        Need(count);
        Position += count;
    }
    std::span<const uint8_t> Take(size_t count)
    {
        Need(count);
        const auto part = Bytes.subspan(Position, count);
        Position += count;
        return part;
    }

private:
    void Need(size_t count) const
    {
        if (count > Bytes.size() - Position)
            throw std::runtime_error("MIDI: the file ends too early");
    }

    std::span<const uint8_t> Bytes;
    size_t Position = 0;
};

// Program change and channel pressure carry one data byte; the other channel messages carry two.
int DataBytesOf(uint8_t status)
{
    const int type = status & 0xF0;
    return type == 0xC0 || type == 0xD0 ? 1 : 2;
}

struct TTrackContents {
    std::vector<TTickEvent> Events;
    std::map<uint64_t, uint32_t> Tempi;
    std::vector<TTimeSignature> Signatures;
};

void ReadTrack(std::span<const uint8_t> track, TTrackContents& into, size_t& sequence)
{
    TReader reader(track);
    uint64_t tick = 0;
    uint8_t running = 0;
    while (!reader.AtEnd()) {
        tick += reader.VariableLength();
        // A byte below 0x80 is already data, so running status reuses the last channel status and
        // leaves the byte for the data reads.
        uint8_t status = reader.Peek();
        if (status & 0x80)
            reader.Byte();
        else if (running)
            status = running;
        else
            throw std::runtime_error("MIDI: data byte without a status");

        // Meta events leave the running status untouched; only tempo, time signature and end of
        // track are used.
        if (status == 0xFF) {
            const uint8_t type = reader.Byte();
            const auto data = reader.Take(reader.VariableLength());
            // A second tempo at the same tick replaces the first. The denominator arrives as a
            // power of two, and the exponent is kept below 8.
            if (type == 0x51 && data.size() == 3)
                into.Tempi[tick] = uint32_t(data[0]) << 16 | uint32_t(data[1]) << 8 | data[2];
            else if (type == 0x58 && data.size() >= 2 && data[1] < 8)
                into.Signatures.push_back({tick, std::max<int>(1, data[0]), 1 << data[1]});
            else if (type == 0x2F)
                return;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            reader.Skip(reader.VariableLength());
            continue;
        }
        if (status >= 0xF0)
            throw std::runtime_error("MIDI: unexpected system message in a track");
        running = status;
        TMidiEvent event;
        event.Status = status;
        event.Data1 = reader.Byte() & 0x7F;
        if (DataBytesOf(status) == 2)
            event.Data2 = reader.Byte() & 0x7F;
        // At an equal tick a key is released before it is struck again.
        const int order = event.IsNoteOn() ? 2 : event.IsNoteOff() ? 1 : 0;
        into.Events.push_back({tick, order, sequence++, event});
    }
}

// Seconds at each tick, from the tempo changes.
class TTempoMap final
{
public:
    // Each change records the seconds reached when it starts, adding each stretch at the tempo in
    // force before it.
    TTempoMap(const std::map<uint64_t, uint32_t>& tempi, uint32_t ticksPerQuarter)
        : TicksPerQuarter(ticksPerQuarter)
    {
        uint64_t lastTick = 0;
        double lastSeconds = 0;
        uint32_t tempo = kDefaultMicrosecondsPerQuarter;
        for (const auto& [tick, microseconds] : tempi) {
            lastSeconds += SecondsFor(tick - lastTick, tempo);
            lastTick = tick;
            tempo = microseconds;
            Changes.push_back({tick, lastSeconds, tempo});
        }
        // Guarantees an entry at tick 0, so the decrement in Seconds always lands on a change.
        if (Changes.empty() || Changes.front().Tick != 0)
            Changes.insert(Changes.begin(), {0, 0.0, kDefaultMicrosecondsPerQuarter});
    }

    double Seconds(uint64_t tick) const
    {
        // For example, with 480 ticks per quarter and only the default tempo, tick 960 gives 960 *
        // 500000 / 1e6 / 480 = 1.0 s.
        auto change = std::upper_bound(Changes.begin(), Changes.end(), tick,
                                       [](uint64_t t, const TChange& c) { return t < c.Tick; });
        --change;
        return change->Seconds + SecondsFor(tick - change->Tick, change->Tempo);
    }

private:
    struct TChange {
        uint64_t Tick;
        double Seconds;
        uint32_t Tempo;
    };

    double SecondsFor(uint64_t ticks, uint32_t tempo) const
    {
        return double(ticks) * tempo / 1e6 / TicksPerQuarter;
    }

    uint32_t TicksPerQuarter;
    std::vector<TChange> Changes;
};

// Uses the last signature at or before tick (4/4 before any) and counts bars from its start. For
// example, 480 ticks per quarter in 3/4 gives 1440-tick bars, so tick 2000 becomes 2880 while 2880
// stays.
uint64_t RoundUpToBar(uint64_t tick, std::vector<TTimeSignature> signatures, uint32_t ticksPerQuarter)
{
    std::stable_sort(signatures.begin(), signatures.end(),
                     [](const TTimeSignature& a, const TTimeSignature& b) { return a.Tick < b.Tick; });
    TTimeSignature current;
    for (const auto& signature : signatures)
        if (signature.Tick <= tick)
            current = signature;
    const uint64_t bar = uint64_t(ticksPerQuarter) * 4 * current.Numerator / current.Denominator;
    // One tick per quarter in 1/128 gives 4 * 1 / 128 = 0 in integers.
    if (bar == 0)
        return tick;
    const uint64_t sinceChange = tick - current.Tick;
    return current.Tick + (sinceChange + bar - 1) / bar * bar;
}

} // namespace

TMidiSong ReadMidi(std::span<const uint8_t> bytes)
{
    TReader reader(bytes);
    reader.Expect("MThd");
    const uint32_t headerLength = reader.Big(4);
    // Format, track count and division fill six bytes; any extra header bytes are skipped.
    if (headerLength < 6)
        throw std::runtime_error("MIDI: the header is too short");
    const uint32_t format = reader.Big(2);
    const uint32_t trackCount = reader.Big(2);
    const uint32_t division = reader.Big(2);
    reader.Skip(headerLength - 6);
    if (format > 1)
        throw std::runtime_error("MIDI: only formats 0 and 1 are read");
    // A set top bit means SMPTE time code rather than ticks per quarter.
    if (division == 0 || (division & 0x8000))
        throw std::runtime_error("MIDI: only ticks per quarter note are read");

    TTrackContents contents;
    size_t sequence = 0;
    for (uint32_t track = 0; track < trackCount; ++track) {
        reader.Expect("MTrk");
        ReadTrack(reader.Take(reader.Big(4)), contents, sequence);
    }

    std::stable_sort(contents.Events.begin(), contents.Events.end(),
                     [](const TTickEvent& a, const TTickEvent& b) {
                         return a.Tick != b.Tick     ? a.Tick < b.Tick
                                : a.Order != b.Order ? a.Order < b.Order
                                                     : a.Sequence < b.Sequence;
                     });
    const TTempoMap tempo(contents.Tempi, division);
    TMidiSong song;
    uint64_t lastNoteEnd = 0;
    for (const auto& timed : contents.Events) {
        TMidiEvent event = timed.Event;
        event.Seconds = tempo.Seconds(timed.Tick);
        song.Events.push_back(event);
        // Note-ons of velocity 0 count too, so the loop covers the release of the last note.
        if (event.IsNoteOff())
            lastNoteEnd = std::max(lastNoteEnd, timed.Tick);
    }
    song.LoopSeconds = tempo.Seconds(RoundUpToBar(lastNoteEnd, contents.Signatures, division));
    return song;
}
