#pragma once
// The music's SoundFont cut down to what the tracks play: the synthesizer
// keeps parsed zones for every preset of the font it loads, and the General
// MIDI font has some 250 of them while the game's tracks use a dozen.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace sv {

struct PresetId {
    int bank = 0;     // 0..16383 melodic banks; 128 = percussion kits
    int program = 0;  // 0..127
    auto operator<=>(const PresetId&) const = default;
};

// The presets a Standard MIDI File selects, as FluidSynth picks them in its
// default ("gs") bank-select mode: each program change selects (bank, program)
// with the channel's current bank-select (CC 0) value, every channel starting
// at bank 0; channel 9 (the tenth) is percussion and always selects from bank
// 128. Always includes what a reset gives: (0, 0) and (128, 0). For a melodic
// bank other than 0 also (0, program) (FluidSynth falls back to it), for
// percussion also (128, 0). Empty set for a file that summarizeMidi refuses.
std::set<PresetId> presetsUsedByMidi(const std::uint8_t* data, std::size_t size);

// A copy of the SoundFont 2 file `sf2` that holds only the presets in `keep`
// (those of them the file has), the instruments their zones use and the
// samples those instruments use (with each stereo sample's linked partner),
// every index renumbered; sample data copied sample by sample, each followed
// by 46 zero sample points as the format asks, start/end/loop points moved
// with it. The INFO list is copied as it stands. nullopt when the file is not
// a SoundFont it reads cleanly: wrong RIFF/sfbk form, a chunk running past its
// parent, record sizes not a multiple of the record (phdr 38, pbag 4, pmod 10,
// pgen 4, inst 22, ibag 4, imod 10, igen 4, shdr 46 bytes), missing terminal
// records, bag/gen/mod/instrument/sample indices out of range or decreasing,
// sample points outside the smpl chunk; also nullopt when none of `keep` is in
// the file, or the file has an sm24 chunk (24-bit samples: not handled).
// A font with samples in ROM (sample type bit 0x8000) is refused as well.
std::optional<std::vector<std::uint8_t>> subsetSoundFont(const std::uint8_t* sf2, std::size_t size,
                                                         const std::set<PresetId>& keep);

// The same copy, held as its own bytes around the sample data it takes from
// the source file: the synthesizer reads it piece by piece, the samples
// straight from the file, and no copy of the whole is ever made.
struct SoundFontCut {
    // Reads `bytes` of the source file from offset `from` into `out`.
    using SourceReader = std::function<bool(std::size_t from, std::size_t bytes, std::uint8_t* out)>;
    struct Samples {
        std::size_t from = 0;   // offset in the source file
        std::size_t bytes = 0;  // followed in the copy by the 46 zero points
    };
    std::vector<std::uint8_t> head;  // up to the sample data
    std::vector<Samples> samples;
    std::vector<std::uint8_t> tail;  // after it

    std::size_t size() const;  // of the copy
    // `count` bytes of the copy from offset `at`, into `out`; false when the
    // source does not read or the range runs past the end.
    bool read(std::size_t at, std::size_t count, std::uint8_t* out, const SourceReader& source) const;
};
std::optional<SoundFontCut> cutSoundFont(const std::uint8_t* sf2, std::size_t size, const std::set<PresetId>& keep);

}  // namespace sv
