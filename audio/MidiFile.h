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
// added to it, track by track.
std::optional<MidiSummary> summarizeMidi(const std::uint8_t* data, std::size_t size,
                                         std::vector<MidiNote>* notes = nullptr);

}  // namespace sv
