#include "audio/engine/rules/SoundFontSubset.h"

#include "audio/engine/rules/MidiFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string_view>

namespace sv {

namespace {

constexpr int kPercussionChannel = 9;
constexpr int kPercussionBank = 128;

}  // namespace

std::set<PresetId> presetsUsedByMidi(const std::uint8_t* data, std::size_t size) {
    std::vector<MidiPatchChange> changes;
    if (!summarizeMidi(data, size, nullptr, &changes)) return {};
    // The player sends the tracks' events by time; at the same tick the
    // earlier track goes first. Each track's events are already in time order.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const MidiPatchChange& a, const MidiPatchChange& b) { return a.tick < b.tick; });

    std::set<PresetId> used{{0, 0}, {kPercussionBank, 0}};
    std::array<int, 16> bank{};
    for (const MidiPatchChange& c : changes) {
        if (c.channel == kPercussionChannel) {
            // The percussion channel ignores bank selects; a kit it lacks falls back to kit 0.
            if (!c.bankSelect) used.insert({kPercussionBank, c.value});
        } else if (c.bankSelect) {
            bank[c.channel] = c.value;
        } else {
            used.insert({bank[c.channel], c.value});
            if (bank[c.channel] != 0) used.insert({0, c.value});  // what a missing bank falls back to
        }
    }
    return used;
}

namespace {

std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
void set16(std::uint8_t* p, std::size_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
void set32(std::uint8_t* p, std::size_t v) {
    set16(p, v);
    set16(p + 2, v >> 16);
}

struct Chunk {
    std::string_view id;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

// The chunks that fill [p, p + n), each padded to an even size (a missing pad
// byte at the very end is let pass); nullopt when one runs past the end.
std::optional<std::vector<Chunk>> chunksIn(const std::uint8_t* p, std::size_t n) {
    std::vector<Chunk> chunks;
    std::size_t at = 0;
    while (at < n) {
        if (n - at < 8) return std::nullopt;
        const std::uint32_t size = le32(p + at + 4);
        if (n - at - 8 < size) return std::nullopt;
        chunks.push_back({std::string_view(reinterpret_cast<const char*>(p + at), 4), p + at + 8, size});
        at += 8 + size;
        if (size % 2 && at < n) ++at;
    }
    return chunks;
}

// A chunk of fixed-size records; the last one is the terminal record.
struct Records {
    const std::uint8_t* data = nullptr;
    std::size_t bytes = 0;  // a record's size
    std::size_t count = 0;  // records, the terminal one included

    const std::uint8_t* at(std::size_t i) const { return data + i * bytes; }
    std::size_t items() const { return count - 1; }  // records before the terminal one
};

// The record lists of a preset or an instrument level: the headers (phdr or
// inst), their zones (bags), and the zones' generators and modulators.
struct Level {
    Records heads, bags, mods, gens;
    int bagField = 0;   // offset of the first-bag index in a header record
    int linkOper = 0;   // the generator that points into the level below
    std::size_t below = 0;  // records of the level below, the terminal one excluded

    std::size_t firstBag(std::size_t head) const { return le16(heads.at(head) + bagField); }
    std::size_t firstGen(std::size_t bag) const { return le16(bags.at(bag)); }
    std::size_t firstMod(std::size_t bag) const { return le16(bags.at(bag) + 2); }
};

constexpr int kInstrumentOper = 41;
constexpr int kSampleIdOper = 53;
constexpr std::size_t kSampleGap = 46;  // zero points after each sample
constexpr std::uint16_t kLinkedTypes = 2 | 4 | 8;  // right, left, linked
constexpr std::uint16_t kRomSample = 0x8000;

// Index `field` of every record of `owners` must not decrease and must stay
// within `items` (the last owner, the terminal, at most at items' terminal).
bool indicesAscend(const Records& owners, int field, const Records& items) {
    std::size_t previous = 0;
    for (std::size_t i = 0; i < owners.count; ++i) {
        const std::size_t index = le16(owners.at(i) + field);
        if (index < previous || index >= items.count) return false;
        previous = index;
    }
    return true;
}

bool levelReadsCleanly(const Level& l) {
    if (!indicesAscend(l.heads, l.bagField, l.bags) || !indicesAscend(l.bags, 0, l.gens) ||
        !indicesAscend(l.bags, 2, l.mods))
        return false;
    for (std::size_t g = 0; g < l.gens.items(); ++g)
        if (le16(l.gens.at(g)) == l.linkOper && le16(l.gens.at(g) + 2) >= l.below) return false;
    return true;
}

// Calls `f` with each generator record of the given headers' zones.
template <class F>
void forEachGen(const Level& l, const std::vector<std::size_t>& heads, F f) {
    for (std::size_t h : heads)
        for (std::size_t b = l.firstBag(h); b < l.firstBag(h + 1); ++b)
            for (std::size_t g = l.firstGen(b); g < l.firstGen(b + 1); ++g) f(l.gens.at(g));
}

// Which records of the level below the headers' zones point to.
std::vector<bool> usedBelow(const Level& l, const std::vector<std::size_t>& heads) {
    std::vector<bool> used(l.below, false);
    forEachGen(l, heads, [&](const std::uint8_t* gen) {
        if (le16(gen) == l.linkOper) used[le16(gen + 2)] = true;
    });
    return used;
}

// Old index to new for the marked records, kept in their order.
std::vector<std::size_t> kept(const std::vector<bool>& used) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < used.size(); ++i)
        if (used[i]) out.push_back(i);
    return out;
}

void append(std::vector<std::uint8_t>& out, const std::uint8_t* record, std::size_t bytes) {
    out.insert(out.end(), record, record + bytes);
}

struct LevelCopy {
    std::vector<std::uint8_t> heads, bags, mods, gens;
};

// The given headers with their zones, generators and modulators, indices
// renumbered; `renumber` maps the level below's old indices to new ones.
LevelCopy copyLevel(const Level& l, const std::vector<std::size_t>& heads,
                    const std::vector<std::size_t>& renumber) {
    LevelCopy out;
    auto bagRecord = [&](std::size_t bag) {
        append(out.bags, l.bags.at(bag), l.bags.bytes);
        std::uint8_t* copied = out.bags.data() + out.bags.size() - l.bags.bytes;
        set16(copied, out.gens.size() / l.gens.bytes);
        set16(copied + 2, out.mods.size() / l.mods.bytes);
    };
    auto headRecord = [&](std::size_t head) {
        append(out.heads, l.heads.at(head), l.heads.bytes);
        set16(out.heads.data() + out.heads.size() - l.heads.bytes + l.bagField, out.bags.size() / l.bags.bytes);
    };
    for (std::size_t h : heads) {
        headRecord(h);
        for (std::size_t b = l.firstBag(h); b < l.firstBag(h + 1); ++b) {
            bagRecord(b);
            for (std::size_t g = l.firstGen(b); g < l.firstGen(b + 1); ++g) {
                append(out.gens, l.gens.at(g), l.gens.bytes);
                if (le16(l.gens.at(g)) == l.linkOper)
                    set16(out.gens.data() + out.gens.size() - 2, renumber[le16(l.gens.at(g) + 2)]);
            }
            for (std::size_t m = l.firstMod(b); m < l.firstMod(b + 1); ++m)
                append(out.mods, l.mods.at(m), l.mods.bytes);
        }
    }
    headRecord(l.heads.items());
    bagRecord(l.bags.items());
    append(out.gens, l.gens.at(l.gens.items()), l.gens.bytes);
    append(out.mods, l.mods.at(l.mods.items()), l.mods.bytes);
    return out;
}

std::vector<std::size_t> renumbering(const std::vector<std::size_t>& keptIndices, std::size_t count) {
    std::vector<std::size_t> map(count, 0);
    for (std::size_t i = 0; i < keptIndices.size(); ++i) map[keptIndices[i]] = i;
    return map;
}

// Sample header fields.
struct SampleHeader {
    std::uint32_t start, end, loopStart, loopEnd;
    std::uint16_t link, type;
};
SampleHeader sampleAt(const Records& shdr, std::size_t i) {
    const std::uint8_t* p = shdr.at(i);
    return {le32(p + 20), le32(p + 24), le32(p + 28), le32(p + 32), le16(p + 42), le16(p + 44)};
}

bool samplesReadCleanly(const Records& shdr, std::size_t points) {
    for (std::size_t i = 0; i < shdr.items(); ++i) {
        const SampleHeader s = sampleAt(shdr, i);
        if (s.type & kRomSample) return false;
        if (s.start > s.end || s.end > points) return false;
        if (s.type & kLinkedTypes && s.link >= shdr.items()) return false;
    }
    return true;
}

// Writes a chunk around what `body` appends, with its size and pad byte.
template <class F>
void chunk(std::vector<std::uint8_t>& out, std::string_view id, F body) {
    out.insert(out.end(), id.begin(), id.end());
    const std::size_t sizeAt = out.size();
    out.resize(out.size() + 4);
    body();
    const std::size_t size = out.size() - sizeAt - 4;
    set32(out.data() + sizeAt, size);
    if (size % 2) out.push_back(0);
}

struct Font {
    Chunk info;  // the INFO list's contents after its type
    const std::uint8_t* smpl = nullptr;
    std::size_t points = 0;
    Level presets, instruments;
    Records shdr;
};

// The three lists of a SoundFont, each once.
std::optional<Font> readFont(const std::uint8_t* sf2, std::size_t size) {
    if (!sf2 || size < 12 || std::memcmp(sf2, "RIFF", 4) != 0 || std::memcmp(sf2 + 8, "sfbk", 4) != 0)
        return std::nullopt;
    const std::uint32_t riffSize = le32(sf2 + 4);
    if (riffSize < 4 || riffSize > size - 8) return std::nullopt;
    const auto top = chunksIn(sf2 + 12, riffSize - 4);
    if (!top) return std::nullopt;

    std::optional<std::vector<Chunk>> info, sdta, pdta;
    Font font;
    for (const Chunk& c : *top) {
        if (c.id != "LIST") continue;
        if (c.size < 4) return std::nullopt;
        const std::string_view type(reinterpret_cast<const char*>(c.data), 4);
        auto* list = type == "INFO" ? &info : type == "sdta" ? &sdta : type == "pdta" ? &pdta : nullptr;
        if (!list) continue;
        if (*list) return std::nullopt;  // twice
        *list = chunksIn(c.data + 4, c.size - 4);
        if (!*list) return std::nullopt;
        if (type == "INFO") font.info = {type, c.data + 4, c.size - 4};
    }
    if (!info || !sdta || !pdta) return std::nullopt;

    for (const Chunk& c : *sdta) {
        if (c.id == "sm24") return std::nullopt;
        if (c.id != "smpl") continue;
        if (font.smpl) return std::nullopt;
        font.smpl = c.data;
        font.points = c.size / 2;
    }
    if (!font.smpl) return std::nullopt;

    static constexpr std::array<std::pair<std::string_view, std::size_t>, 9> kRecords{{
        {"phdr", 38}, {"pbag", 4}, {"pmod", 10}, {"pgen", 4},
        {"inst", 22}, {"ibag", 4}, {"imod", 10}, {"igen", 4}, {"shdr", 46}}};
    if (pdta->size() != kRecords.size()) return std::nullopt;
    std::array<Records, 9> r;
    for (std::size_t i = 0; i < kRecords.size(); ++i) {
        const Chunk& c = (*pdta)[i];
        const auto [id, bytes] = kRecords[i];
        if (c.id != id || c.size == 0 || c.size % bytes != 0) return std::nullopt;
        r[i] = {c.data, bytes, c.size / bytes};
    }
    font.shdr = r[8];
    font.instruments = {r[4], r[5], r[6], r[7], 20, kSampleIdOper, font.shdr.items()};
    font.presets = {r[0], r[1], r[2], r[3], 24, kInstrumentOper, font.instruments.heads.items()};
    if (!levelReadsCleanly(font.presets) || !levelReadsCleanly(font.instruments) ||
        !samplesReadCleanly(font.shdr, font.points))
        return std::nullopt;
    return font;
}

}  // namespace

std::optional<SoundFontCut> cutSoundFont(const std::uint8_t* sf2, std::size_t size, const std::set<PresetId>& keep) {
    const std::optional<Font> font = readFont(sf2, size);
    if (!font) return std::nullopt;

    std::vector<std::size_t> presets;
    for (std::size_t p = 0; p < font->presets.heads.items(); ++p) {
        const std::uint8_t* head = font->presets.heads.at(p);
        if (keep.count({le16(head + 22), le16(head + 20)})) presets.push_back(p);
    }
    if (presets.empty()) return std::nullopt;

    const std::vector<std::size_t> instruments = kept(usedBelow(font->presets, presets));
    std::vector<bool> sampleUsed = usedBelow(font->instruments, instruments);
    // A stereo sample brings its partner, and the partner its own.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t s = 0; s < sampleUsed.size(); ++s) {
            const SampleHeader h = sampleAt(font->shdr, s);
            if (sampleUsed[s] && h.type & kLinkedTypes && !sampleUsed[h.link]) {
                sampleUsed[h.link] = true;
                grew = true;
            }
        }
    }
    const std::vector<std::size_t> samples = kept(sampleUsed);
    const std::vector<std::size_t> newSample = renumbering(samples, font->shdr.items());

    SoundFontCut cut;
    std::vector<std::uint8_t> shdr;
    std::size_t points = 0;  // of the cut's sample data
    const std::size_t smplOffset = static_cast<std::size_t>(font->smpl - sf2);
    for (std::size_t s : samples) {
        const SampleHeader h = sampleAt(font->shdr, s);
        const std::size_t at = points, length = h.end - h.start;
        cut.samples.push_back({smplOffset + 2 * std::size_t{h.start}, 2 * length});
        points += length + kSampleGap;
        if (2 * points > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        // A loop point outside its sample could only refer to data that is not
        // copied; it is held at the sample's nearer edge (which keeps an empty
        // loop empty), the others keep their offset from the sample's start.
        auto moved = [&](std::uint32_t point) { return at + (std::clamp(point, h.start, h.end) - h.start); };
        append(shdr, font->shdr.at(s), font->shdr.bytes);
        std::uint8_t* out = shdr.data() + shdr.size() - font->shdr.bytes;
        set32(out + 20, at);
        set32(out + 24, at + length);
        set32(out + 28, moved(h.loopStart));
        set32(out + 32, moved(h.loopEnd));
        set16(out + 42, h.type & kLinkedTypes ? newSample[h.link] : 0);
    }
    append(shdr, font->shdr.at(font->shdr.items()), font->shdr.bytes);

    const LevelCopy inst = copyLevel(font->instruments, instruments, newSample);
    const LevelCopy phdr =
        copyLevel(font->presets, presets, renumbering(instruments, font->instruments.heads.items()));

    // The file is written in two parts around the sample data: its size is
    // known, so the chunks around it are sized by hand.
    std::vector<std::uint8_t>& head = cut.head;
    std::vector<std::uint8_t>& tail = cut.tail;
    auto bytes = [](std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& v) {
        return [&to, &v] { to.insert(to.end(), v.begin(), v.end()); };
    };
    chunk(tail, "LIST", [&] {
        tail.insert(tail.end(), {'p', 'd', 't', 'a'});
        chunk(tail, "phdr", bytes(tail, phdr.heads));
        chunk(tail, "pbag", bytes(tail, phdr.bags));
        chunk(tail, "pmod", bytes(tail, phdr.mods));
        chunk(tail, "pgen", bytes(tail, phdr.gens));
        chunk(tail, "inst", bytes(tail, inst.heads));
        chunk(tail, "ibag", bytes(tail, inst.bags));
        chunk(tail, "imod", bytes(tail, inst.mods));
        chunk(tail, "igen", bytes(tail, inst.gens));
        chunk(tail, "shdr", bytes(tail, shdr));
    });
    const std::size_t smplBytes = 2 * points;
    head.insert(head.end(), {'R', 'I', 'F', 'F', 0, 0, 0, 0, 's', 'f', 'b', 'k'});
    chunk(head, "LIST", [&] {
        head.insert(head.end(), {'I', 'N', 'F', 'O'});
        head.insert(head.end(), font->info.data, font->info.data + font->info.size);
    });
    head.insert(head.end(), {'L', 'I', 'S', 'T', 0, 0, 0, 0, 's', 'd', 't', 'a', 's', 'm', 'p', 'l', 0, 0, 0, 0});
    const std::size_t total = head.size() + smplBytes + tail.size();
    if (total - 8 > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    set32(head.data() + 4, total - 8);
    set32(head.data() + head.size() - 16, 12 + smplBytes);
    set32(head.data() + head.size() - 4, smplBytes);
    return cut;
}

std::size_t SoundFontCut::size() const {
    std::size_t n = head.size() + tail.size();
    for (const Samples& s : samples) n += s.bytes + 2 * kSampleGap;
    return n;
}

bool SoundFontCut::read(std::size_t at, std::size_t count, std::uint8_t* out, const SourceReader& source) const {
    auto part = [&](std::size_t partSize, const auto& copy) {
        // The share of [at, at + count) that falls in the next `partSize` bytes.
        if (count == 0) return true;
        if (at >= partSize) {
            at -= partSize;
            return true;
        }
        const std::size_t n = std::min(count, partSize - at);
        if (!copy(at, n, out)) return false;
        out += n;
        count -= n;
        at = 0;
        return true;
    };
    auto fromVector = [](const std::vector<std::uint8_t>& v) {
        return [&v](std::size_t from, std::size_t n, std::uint8_t* to) {
            std::memcpy(to, v.data() + from, n);
            return true;
        };
    };
    if (!part(head.size(), fromVector(head))) return false;
    for (const Samples& s : samples) {
        if (count == 0) break;
        if (!part(s.bytes, [&](std::size_t from, std::size_t n, std::uint8_t* to) { return source(s.from + from, n, to); }))
            return false;
        if (!part(2 * kSampleGap, [](std::size_t, std::size_t n, std::uint8_t* to) {
                std::memset(to, 0, n);
                return true;
            }))
            return false;
    }
    if (!part(tail.size(), fromVector(tail))) return false;
    return count == 0;
}

std::optional<std::vector<std::uint8_t>> subsetSoundFont(const std::uint8_t* sf2, std::size_t size,
                                                         const std::set<PresetId>& keep) {
    const std::optional<SoundFontCut> cut = cutSoundFont(sf2, size, keep);
    if (!cut) return std::nullopt;
    std::vector<std::uint8_t> out(cut->size());
    cut->read(0, out.size(), out.data(), [sf2](std::size_t from, std::size_t n, std::uint8_t* to) {
        std::memcpy(to, sf2 + from, n);
        return true;
    });
    return out;
}

}  // namespace sv
