#pragma once

#include <cstdint>
#include <span>
#include <vector>

// One channel message of a standard MIDI file, at its time in seconds.
struct TMidiEvent {
    double Seconds = 0;
    uint8_t Status = 0; // message type in the high nibble, channel in the low one
    uint8_t Data1 = 0;
    uint8_t Data2 = 0;

    int Type() const { return Status & 0xF0; }
    int Channel() const { return Status & 0x0F; }
    bool IsNoteOn() const { return Type() == 0x90 && Data2 > 0; }
    bool IsNoteOff() const { return Type() == 0x80 || (Type() == 0x90 && Data2 == 0); }
};

struct TMidiSong {
    // Every channel message of every track in playing order; at one instant, settings come
    // before note-offs and note-offs before note-ons.
    std::vector<TMidiEvent> Events;
    // End of the last bar that holds a note: where a looping tune starts over.
    double LoopSeconds = 0;
};

// Reads a format 0 or 1 file with ticks per quarter note; throws std::runtime_error when
// the file is damaged or of another kind.
TMidiSong ReadMidi(std::span<const uint8_t> bytes);
