#pragma once
// A check of Standard MIDI Files before they are handed to the synthesizer: a
// file that does not read cleanly from end to end is refused, as a sequencer
// device refuses to open it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace sv {

// A note as the file starts it.
struct MidiNote {
    long tick = 0;
    int channel = 0;   // 0..15; General MIDI percussion is channel 9 (the tenth)
    int key = 0;
    int velocity = 0;  // 1..127
};

// A bank select (controller 0) or a program change as the file sends it.
struct MidiPatchChange {
    long tick = 0;
    int track = 0;            // track chunk it stands in, from 0
    int channel = 0;          // 0..15
    bool bankSelect = false;  // controller 0; otherwise a program change
    int value = 0;            // 0..127: the bank or the program
};

struct MidiSummary {
    int format = 0;         // 0, 1 or 2
    int tracks = 0;         // track chunks read
    int division = 0;       // ticks per quarter note
    long lastEventTick = 0; // tick of the latest event of any track (its end of track)
    double seconds = 0;     // playing time up to that tick, after the file's tempo changes
};

// Reads the header and every track chunk. Refuses (nullopt) a file that is
// not a MIDI file, is cut short, has an event that runs past its chunk, uses
// running status with no status before it, holds fewer tracks than it
// declares, or counts time in SMPTE frames.
// When `notes` is given, every note-on of the file (velocity above 0) is
// added to it, track by track; likewise every bank select and program change
// to `patches` when it is given.
std::optional<MidiSummary> summarizeMidi(const std::uint8_t* data, std::size_t size,
                                         std::vector<MidiNote>* notes = nullptr,
                                         std::vector<MidiPatchChange>* patches = nullptr);

}  // namespace sv
