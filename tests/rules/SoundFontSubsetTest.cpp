/*
 * Tests the SoundFont cutter and the MIDI preset scan against files built byte by byte in this
 * file. TestFont holds a font as record lists, and write() lays them out as RIFF chunks, so a case
 * can damage any record before the file exists. ReadBack parses the result again without the code
 * under test: it collects chunks by id and reads 16-bit fields from fixed-size records.
 * threePresetFont supplies the shared font whose presets, instruments and samples the tests keep,
 * renumber or break. midiFile wraps raw track bytes into a Standard MIDI File for
 * presetsUsedByMidi.
 */
#include <gtest/gtest.h>

#include "audio/engine/rules/SoundFontSubset.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

using namespace sv;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian, low byte first, as every multi-byte field in these files is written.
void put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Names fill a fixed 20-byte field and are cut to 19 bytes, so at least one zero byte always ends
// them.
void putName(Bytes& b, const std::string& name) {
    char field[20] = {};
    std::memcpy(field, name.data(), std::min<std::size_t>(name.size(), 19));
    b.insert(b.end(), field, field + 20);
}
// Reads little-endian; at() throws on an index past the end instead of reading beyond the buffer.
unsigned get16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
std::uint32_t get32(const Bytes& b, std::size_t at) { return get16(b, at) | get16(b, at + 2) << 16; }

// A chunk is a four-character id, a 32-bit body size, the body, and then one pad byte when the
// size is odd; the size counts only the body, never the pad.
void putChunk(Bytes& out, const std::string& id, const Bytes& body) {
    out.insert(out.end(), id.begin(), id.end());
    put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);
}
// A LIST body is its four-character type followed by its sub-chunks; the caller wraps it with
// putChunk.
Bytes list(const std::string& type, const std::vector<std::pair<std::string, Bytes>>& chunks) {
    Bytes body(type.begin(), type.end());
    for (const auto& [id, b] : chunks) putChunk(body, id, b);
    return body;
}

// bag is the index of the record's first bag; program and bank are written for presets only.
struct Head { std::string name; unsigned program, bank, bag; };
struct Bag { unsigned gen, mod; };
struct Gen { unsigned oper, amount; };
struct Sample { std::string name; std::uint32_t start, end, loopStart, loopEnd; unsigned link, type; };

// A SoundFont as record lists, terminal records included, so that a test can
// damage any of them before writing the file.
struct TestFont {
    std::vector<Head> presets, instruments;
    std::vector<Bag> pbags, ibags;
    std::vector<Gen> pgens, igens;
    // Each modulator record is written as 10 zero bytes, so a count of 1 gives only the terminal
    // record and a count of 0 removes even that.
    std::size_t pmods = 1, imods = 1;  // modulator records (all zero), terminal included
    std::vector<Sample> samples;
    std::vector<std::int16_t> points;
    std::map<std::string, Bytes> extraChunks;  // added to sdta
    std::map<std::string, std::size_t> trailing;  // bytes added to a pdta chunk

    // The RIFF sfbk form holds three LISTs in order, INFO, sdta and pdta, and pdta's nine chunks
    // follow the order of the vector below.
    Bytes write() const {
        // A preset record is 20 name bytes, then program, bank and bag, then 12 zero bytes, 38
        // bytes in all; an instrument record is the name and bag only, 22 bytes.
        auto heads = [](const std::vector<Head>& hs, bool preset) {
            Bytes b;
            for (const Head& h : hs) {
                putName(b, h.name);
                if (preset) {
                    put16(b, h.program);
                    put16(b, h.bank);
                }
                put16(b, h.bag);
                if (preset) b.resize(b.size() + 12, 0);
            }
            return b;
        };
        // Bags and generators: two 16-bit fields a record.
        auto pairs = [](const auto& records, auto first, auto second) {
            Bytes b;
            for (const auto& r : records) {
                put16(b, r.*first);
                put16(b, r.*second);
            }
            return b;
        };
        Bytes shdr;
        // Each sample record is 46 bytes: a 20-byte name, five 32-bit values ending in a fixed
        // 22050, two single bytes, then link and type. ReadBack finds start at 20, end at 24, the
        // loop at 28 and 32, link at 42 and type at 44.
        for (const Sample& s : samples) {
            putName(shdr, s.name);
            for (std::uint32_t v : {s.start, s.end, s.loopStart, s.loopEnd, 22050u}) put32(shdr, v);
            shdr.push_back(60);
            shdr.push_back(0);
            put16(shdr, s.link);
            put16(shdr, s.type);
        }
        Bytes smpl;
        // Points go out as 16-bit two's complement, so negative values survive the unsigned cast.
        for (std::int16_t p : points) put16(smpl, static_cast<std::uint16_t>(p));
        std::vector<std::pair<std::string, Bytes>> sdta{{"smpl", smpl}};
        for (const auto& extra : extraChunks) sdta.push_back(extra);
        std::vector<std::pair<std::string, Bytes>> pdta{
            {"phdr", heads(presets, true)},
            {"pbag", pairs(pbags, &Bag::gen, &Bag::mod)},
            {"pmod", Bytes(10 * pmods, 0)},
            {"pgen", pairs(pgens, &Gen::oper, &Gen::amount)},
            {"inst", heads(instruments, false)},
            {"ibag", pairs(ibags, &Bag::gen, &Bag::mod)},
            {"imod", Bytes(10 * imods, 0)},
            {"igen", pairs(igens, &Gen::oper, &Gen::amount)},
            {"shdr", shdr}};
        // trailing pads a chunk with zeros after its records, so its size stops being a multiple
        // of the record size.
        for (auto& [id, body] : pdta)
            if (trailing.count(id)) body.resize(body.size() + trailing.at(id), 0);
        Bytes riff{'s', 'f', 'b', 'k'};
        putChunk(riff, "LIST", list("INFO", {{"ifil", {2, 0, 1, 0}}, {"INAM", {'T', 'e', 's', 't', 0}}}));
        putChunk(riff, "LIST", list("sdta", sdta));
        putChunk(riff, "LIST", list("pdta", pdta));
        Bytes file;
        putChunk(file, "RIFF", riff);
        return file;
    }
};

// These are the generator operators written into pgen and igen; the amount of kInstrument is an
// index into inst, and the amount of kSampleId is an index into shdr.
constexpr unsigned kPan = 17, kInstrument = 41, kSampleId = 53;
// These zero points follow each sample, and every expected offset below counts them.
constexpr std::size_t kGap = 46;

// Sample k's points are 1000 * (k + 1) + i, followed by the 46 zero points.
std::vector<std::int16_t> samplePoints(const std::vector<std::size_t>& lengths) {
    std::vector<std::int16_t> points;
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        // Sample 1's points run 2000, 2001 and so on, so any point read back shows which sample
        // and which position it came from.
        for (std::size_t i = 0; i < lengths[k]; ++i) points.push_back(static_cast<std::int16_t>(1000 * (k + 1) + i));
        points.resize(points.size() + kGap, 0);
    }
    return points;
}

// Three presets over three instruments over four samples:
//   preset 0 (0, 0)     -> instrument 0 "Piano" -> sample 0 (mono)
//   preset 1 (0, 48)    -> a global zone (pan), then instrument 1 "Strings"
//   preset 2 (128, 0)   -> instrument 2 "Kit" -> sample 3 (mono)
// "Strings" has a global zone (pan, a modulator) and one zone on sample 2, the
// right half of the stereo pair 1 + 2.
TestFont threePresetFont() {
    TestFont f;
    f.points = samplePoints({10, 8, 8, 6});
    // Each start is the previous start plus its length plus kGap: 0 + 10 + 46 = 56, 56 + 8 + 46 =
    // 110, 110 + 8 + 46 = 164.
    constexpr std::uint32_t at[] = {0, 56, 110, 164};  // where each sample starts
    f.samples = {{"Piano", at[0], at[0] + 10, at[0] + 2, at[0] + 9, 0, 1},
                 {"Strings L", at[1], at[1] + 8, at[1] + 1, at[1] + 7, 2, 4},
                 {"Strings R", at[2], at[2] + 8, at[2] + 3, at[2] + 6, 1, 2},
                 {"Kit", at[3], at[3] + 6, 0, 0, 0, 1},  // no loop: zeros, outside the sample
                 {"EOS", 0, 0, 0, 0, 0, 0}};
    f.instruments = {{"Piano", 0, 0, 0}, {"Strings", 0, 0, 1}, {"Kit", 0, 0, 3}, {"EOI", 0, 0, 4}};
    // A bag owns the generators from its gen index up to the next bag's. Strings' bag 1 owns
    // generators 1 and 2 (both pans) and modulator 0, bag 2 owns the sample generator 3, and the
    // terminal bag points at the terminal generator 5.
    f.ibags = {{0, 0}, {1, 0}, {3, 1}, {4, 1}, {5, 1}};
    f.igens = {{kSampleId, 0}, {kPan, 100}, {kPan, 200}, {kSampleId, 2}, {kSampleId, 3}, {0, 0}};
    // One modulator for the Strings global zone, plus the terminal record.
    f.imods = 2;
    f.presets = {{"Piano", 0, 0, 0}, {"Strings", 48, 0, 1}, {"Kit", 0, 128, 3}, {"EOP", 0, 0, 4}};
    // Preset bag 1 holds only the pan at generator 1, so it is a zone with no instrument; bag 2
    // carries instrument 1.
    f.pbags = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    f.pgens = {{kInstrument, 0}, {kPan, 50}, {kInstrument, 1}, {kInstrument, 2}, {0, 0}};
    return f;
}

// What a test needs of a written SoundFont, read with no help from the code under test.
struct ReadBack {
    // LIST chunks are entered rather than stored, so the sub-chunks of INFO, sdta and pdta all
    // appear side by side under their ids.
    std::map<std::string, Bytes> chunks;  // sdta and pdta chunks by id

    explicit ReadBack(const Bytes& file) {
        EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
        // The RIFF size leaves out the 8-byte header, so it must equal the file size minus 8.
        EXPECT_EQ(get32(file, 4) + 8, file.size());
        // Starting at 12 skips the RIFF id, the size and the form type.
        walk(file, 12, file.size());
    }
    void walk(const Bytes& b, std::size_t at, std::size_t end) {
        while (at < end) {
            const std::string id(b.begin() + at, b.begin() + at + 4);
            const std::uint32_t size = get32(b, at + 4);
            if (id == "LIST") walk(b, at + 12, at + 8 + size);
            else chunks[id] = Bytes(b.begin() + at + 8, b.begin() + at + 8 + size);
            // Steps over the pad byte of an odd-sized chunk; a walk that ends anywhere other than
            // end fails the check below.
            at += 8 + size + size % 2;
        }
        EXPECT_EQ(at, end);
    }
    // Stops before the last 38-byte record, so the terminal preset is never listed: four records
    // make 152 bytes, and at 114 the test 152 < 152 fails. Each entry is built bank first (offset
    // 22), then program (offset 20).
    std::vector<PresetId> presets() const {
        std::vector<PresetId> out;
        const Bytes& p = chunks.at("phdr");
        for (std::size_t at = 0; at + 38 < p.size(); at += 38)
            out.push_back({static_cast<int>(get16(p, at + 22)), static_cast<int>(get16(p, at + 20))});
        return out;
    }
    // Field `offset` (16 bits) of every record of a chunk.
    std::vector<unsigned> field(const std::string& id, std::size_t record, std::size_t offset) const {
        std::vector<unsigned> out;
        const Bytes& c = chunks.at(id);
        for (std::size_t at = 0; at < c.size(); at += record) out.push_back(get16(c, at + offset));
        return out;
    }
    std::string name(const std::string& id, std::size_t record, std::size_t i) const {
        // Reads the name up to its first zero byte, which putName always leaves inside the 20-byte
        // field.
        return std::string(reinterpret_cast<const char*>(chunks.at(id).data() + i * record));
    }
    std::int16_t point(std::size_t i) const { return static_cast<std::int16_t>(get16(chunks.at("smpl"), 2 * i)); }
};

// subsetSoundFont returns nothing when it refuses a file, and the tests check that with
// EXPECT_FALSE.
std::optional<Bytes> subset(const Bytes& file, const std::set<PresetId>& keep) {
    return subsetSoundFont(file.data(), file.size(), keep);
}

}  // namespace

TEST(SoundFontSubset, KeepingEveryPresetGivesTheFileBackUnchanged) {
    TestFont f = threePresetFont();
    // Kit's zero loop lies outside its sample, and the cut moves such a loop to the sample's start
    // (Kit comes back as 108, 108 in the next test); moving it there first leaves nothing to
    // rewrite, so the output can match the input byte for byte. {5, 5} is not in the font and is
    // simply not found.
    f.samples[3].loopStart = f.samples[3].loopEnd = f.samples[3].start;  // the one loop outside its sample
    const Bytes file = f.write();
    const auto all = subset(file, {{0, 0}, {0, 48}, {128, 0}, {5, 5}});
    ASSERT_TRUE(all);
    EXPECT_EQ(*all, file);
}

TEST(SoundFontSubset, KeepsThePresetsZonesInstrumentsAndSamplesRenumbered) {
    const auto out = subset(threePresetFont().write(), {{0, 48}, {128, 0}});
    ASSERT_TRUE(out);
    const ReadBack r(*out);
    EXPECT_EQ(r.presets(), (std::vector<PresetId>{{0, 48}, {128, 0}}));
    // Strings keeps its global zone, so its bags are 0 and 1, Kit's bag starts at 2, and the
    // terminal preset points at bag 3.
    EXPECT_EQ(r.field("phdr", 38, 24), (std::vector<unsigned>{0, 2, 3}));
    EXPECT_EQ(r.field("pbag", 4, 0), (std::vector<unsigned>{0, 1, 2, 3}));
    EXPECT_EQ(r.field("pgen", 4, 0), (std::vector<unsigned>{kPan, kInstrument, kInstrument, 0}));
    // Instrument amounts are renumbered once Piano is gone: Strings drops from 1 to 0 and Kit from
    // 2 to 1.
    EXPECT_EQ(r.field("pgen", 4, 2), (std::vector<unsigned>{50, 0, 1, 0}));

    EXPECT_EQ(r.name("inst", 22, 0), "Strings");
    EXPECT_EQ(r.name("inst", 22, 1), "Kit");
    EXPECT_EQ(r.name("inst", 22, 2), "EOI");
    EXPECT_EQ(r.field("inst", 22, 20), (std::vector<unsigned>{0, 2, 3}));
    // Strings' global zone covers generators 0 and 1 and its sample zone covers generator 2; Kit's
    // zone covers generator 3 and the terminal bag points at 4.
    EXPECT_EQ(r.field("ibag", 4, 0), (std::vector<unsigned>{0, 2, 3, 4}));
    EXPECT_EQ(r.field("ibag", 4, 2), (std::vector<unsigned>{0, 1, 1, 1}));  // the global zone's modulator
    EXPECT_EQ(r.chunks.at("imod").size(), 20u);
    EXPECT_EQ(r.field("igen", 4, 0), (std::vector<unsigned>{kPan, kPan, kSampleId, kSampleId, 0}));
    // Samples renumber to Strings L 0, Strings R 1 and Kit 2, so the old sample 2 becomes 1 and
    // the old sample 3 becomes 2.
    EXPECT_EQ(r.field("igen", 4, 2), (std::vector<unsigned>{100, 200, 1, 2, 0}));

    // The right half brings its left partner; the pair link each other anew.
    EXPECT_EQ(r.name("shdr", 46, 0), "Strings L");
    EXPECT_EQ(r.name("shdr", 46, 1), "Strings R");
    EXPECT_EQ(r.name("shdr", 46, 2), "Kit");
    EXPECT_EQ(r.name("shdr", 46, 3), "EOS");
    // The link at offset 42 now names 1 for the left half and 0 for the right, where before they
    // named 2 and 1; the types at offset 44 are unchanged.
    EXPECT_EQ(r.field("shdr", 46, 42), (std::vector<unsigned>{1, 0, 0, 0}));
    EXPECT_EQ(r.field("shdr", 46, 44), (std::vector<unsigned>{4, 2, 1, 0}));

    struct Points { std::uint32_t start, end, loopStart, loopEnd; std::int16_t first; };
    const Bytes& shdr = r.chunks.at("shdr");
    // Kept samples are packed with their gaps: Strings L at 0, Strings R at 8 + 46 = 54, Kit at 62
    // + 46 = 108. Loops keep their distance from the start, so 54 + 3 = 57, and the first points
    // 2000, 3000 and 4000 show which source sample each came from.
    const Points want[] = {{0, 8, 1, 7, 2000}, {54, 62, 57, 60, 3000}, {108, 114, 108, 108, 4000}};
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const Points& w = want[i];
        EXPECT_EQ(get32(shdr, 46 * i + 20), w.start) << i;
        EXPECT_EQ(get32(shdr, 46 * i + 24), w.end) << i;
        EXPECT_EQ(get32(shdr, 46 * i + 28), w.loopStart) << i;
        EXPECT_EQ(get32(shdr, 46 * i + 32), w.loopEnd) << i;
        for (std::uint32_t p = w.start; p < w.end; ++p)
            EXPECT_EQ(r.point(p), w.first + static_cast<int>(p - w.start)) << i << " point " << p;
        for (std::uint32_t p = w.end; p < w.end + kGap; ++p) EXPECT_EQ(r.point(p), 0) << i << " point " << p;
    }
    // 114 points reach Kit's end, plus its trailing gap, at two bytes each.
    EXPECT_EQ(r.chunks.at("smpl").size(), 2 * (114 + kGap));
    // The INFO chunks are carried over unchanged.
    EXPECT_EQ(r.chunks.at("INAM"), (Bytes{'T', 'e', 's', 't', 0}));
}

// The cut read piece by piece, as the synthesizer reads a file (small records,
// then the sample data at once), gives the same bytes as the whole copy; the
// samples come from the source only, and a source that fails fails the read.
TEST(SoundFontSubset, TheCutReadsInPiecesAsTheWholeCopy) {
    const Bytes file = threePresetFont().write();
    const std::set<PresetId> keep{{0, 48}, {128, 0}};
    const auto whole = subset(file, keep);
    // cutSoundFont describes the same output without copying the sample data; read fills a
    // requested range and fetches the point bytes through the source reader.
    const auto cut = cutSoundFont(file.data(), file.size(), keep);
    ASSERT_TRUE(whole && cut);
    ASSERT_EQ(cut->size(), whole->size());
    std::size_t fromSource = 0;
    const SoundFontCut::SourceReader source = [&](std::size_t from, std::size_t n, std::uint8_t* to) {
        if (from + n > file.size()) return false;
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(from), n, to);
        fromSource += n;
        return true;
    };
    // Steps of 1, 3 and 46 split records and sample points across reads; the last step reads
    // everything at once.
    for (const std::size_t step : {std::size_t{1}, std::size_t{3}, std::size_t{46}, whole->size()}) {
        Bytes read(whole->size());
        for (std::size_t at = 0; at < read.size(); at += step)
            ASSERT_TRUE(cut->read(at, std::min(step, read.size() - at), read.data() + at, source)) << step;
        EXPECT_EQ(read, *whole) << "in reads of " << step;
    }
    // Each pass fetches 22 points of 2 bytes each; the gaps, the headers and the dropped Piano
    // never come from the source.
    EXPECT_EQ(fromSource, 4 * 2 * (8 + 8 + 6)) << "the three samples' points, in each of the four passes";

    std::uint8_t byte = 0;
    // A read one byte past the end is refused, while the last byte can still be read.
    EXPECT_FALSE(cut->read(whole->size(), 1, &byte, source)) << "past the end";
    EXPECT_TRUE(cut->read(whole->size() - 1, 1, &byte, source));
    const SoundFontCut::SourceReader broken = [](std::size_t, std::size_t, std::uint8_t*) { return false; };
    Bytes all(whole->size());
    EXPECT_FALSE(cut->read(0, all.size(), all.data(), broken));
    // A range inside head is served from the cut itself, so a failing source does not matter
    // there.
    EXPECT_TRUE(cut->read(0, cut->head.size(), all.data(), broken)) << "the headers need no source";
}

TEST(SoundFontSubset, APresetMissingFromTheFileIsLeftOutAndNoneAtAllIsRefused) {
    const Bytes file = threePresetFont().write();
    // {8, 0} and {0, 1} are not in the font, so only Piano is found; shdr then holds Piano's
    // sample and the terminal record, 2 × 46 bytes.
    const auto one = subset(file, {{0, 0}, {8, 0}, {0, 1}});
    ASSERT_TRUE(one);
    const ReadBack r(*one);
    EXPECT_EQ(r.presets(), (std::vector<PresetId>{{0, 0}}));
    EXPECT_EQ(r.name("shdr", 46, 0), "Piano");
    EXPECT_EQ(r.chunks.at("shdr").size(), 2 * 46u);

    // When none of the wanted presets exists, or none is asked for, no file comes back.
    EXPECT_FALSE(subset(file, {{0, 1}, {128, 48}}));
    EXPECT_FALSE(subset(file, {}));
}

TEST(SoundFontSubset, RefusesMalformedFiles) {
    struct Case { const char* what; std::function<void(TestFont&)> damage; };
    const Case cases[] = {
        {"pbag not a multiple of 4 bytes", [](TestFont& f) { f.trailing["pbag"] = 2; }},
        {"shdr not a multiple of 46 bytes", [](TestFont& f) { f.trailing["shdr"] = 45; }},
        {"no terminal modulator", [](TestFont& f) { f.pmods = 0; }},
        {"no terminal sample", [](TestFont& f) { f.samples.pop_back(); }},
        {"instrument index past the last instrument", [](TestFont& f) { f.pgens[2].amount = 3; }},
        {"sample index past the last sample", [](TestFont& f) { f.igens[3].amount = 4; }},
        {"stereo link past the last sample", [](TestFont& f) { f.samples[1].link = 9; }},
        {"preset bags decreasing", [](TestFont& f) { f.presets[2].bag = 0; }},
        {"terminal preset bag past the bags", [](TestFont& f) { f.presets[3].bag = 5; }},
        {"instrument generators decreasing", [](TestFont& f) { f.ibags[2].gen = 0; }},
        {"terminal bag past the generators", [](TestFont& f) { f.ibags[4].gen = 6; }},
        {"modulator index past the modulators", [](TestFont& f) { f.ibags[4].mod = 2; }},
        {"sample ends past the sample data", [](TestFont& f) { f.samples[3].end = 10000; }},
        {"sample ends before it starts", [](TestFont& f) { f.samples[0].end = 0, f.samples[0].start = 5; }},
        {"24-bit sample data", [](TestFont& f) { f.extraChunks["sm24"] = Bytes(4, 0); }},
        {"sample in ROM", [](TestFont& f) { f.samples[3].type = 0x8001; }},
    };
    for (const Case& c : cases) {
        TestFont f = threePresetFont();
        c.damage(f);
        EXPECT_FALSE(subset(f.write(), {{0, 0}, {0, 48}, {128, 0}})) << c.what;
    }

    const Bytes good = threePresetFont().write();
    // Copies the good file with four bytes replaced at the given offset: offset 0 is the RIFF id
    // and offset 8 the form type.
    auto patched = [&](std::size_t at, const char* four) {
        Bytes b = good;
        std::memcpy(b.data() + at, four, 4);
        return b;
    };
    EXPECT_FALSE(subset(patched(8, "sfbx"), {{0, 0}})) << "form";
    EXPECT_FALSE(subset(patched(0, "RIFX"), {{0, 0}})) << "RIFF";
    Bytes grown = good;
    // Byte 4 is the low byte of the RIFF size, so adding 2 claims two bytes the file does not
    // have.
    grown[4] += 2;  // RIFF runs past the file
    EXPECT_FALSE(subset(grown, {{0, 0}})) << "RIFF size";
    // Every cut of the file is refused, and no byte of it makes the reader crash.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(subsetSoundFont(good.data(), n, {{0, 0}})) << "cut at " << n;
    // No expectation here: with any of the four values at any position, the call only has to
    // return without crashing, whether or not it refuses the file.
    for (std::size_t i = 0; i < good.size(); ++i)
        for (std::uint8_t v : {0x00, 0x01, 0x7F, 0xFF}) {
            Bytes b = good;
            b[i] = v;
            subset(b, {{0, 0}, {0, 48}, {128, 0}});
        }
}

namespace {

// The format field is 1 when there is more than one track and 0 otherwise, and the division is 96.
// Each track length is a single byte covering the body plus the 4-byte end-of-track event added
// here, so a track body must stay under 252 bytes.
Bytes midiFile(const std::vector<Bytes>& tracks) {
    Bytes b{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, static_cast<std::uint8_t>(tracks.size() > 1), 0,
            static_cast<std::uint8_t>(tracks.size()), 0, 96};
    for (const Bytes& t : tracks) {
        b.insert(b.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<std::uint8_t>(t.size() + 4)});
        b.insert(b.end(), t.begin(), t.end());
        b.insert(b.end(), {0, 0xFF, 0x2F, 0});
    }
    return b;
}

std::set<PresetId> presetsOf(const Bytes& midi) { return presetsUsedByMidi(midi.data(), midi.size()); }

}  // namespace

TEST(PresetsUsedByMidi, BankSelectsProgramChangesAndPercussion) {
    // Every event has a delta time of 0 except the one in running status, which waits 10 ticks.
    const Bytes midi = midiFile({{
        0, 0xB0, 0, 8, 0, 0xC0, 48,  // channel 1: bank 8, program 48 (falls back to bank 0)
        0, 0xC1, 60, 10, 61,         // channel 2: program 60, then 61 in running status
        0, 0xB9, 0, 5, 0, 0xC9, 16,  // percussion: the bank select does not count
        0, 0xB0, 0, 0, 0, 0xC0, 5,   // channel 1 back to bank 0
        0, 0xB3, 7, 100,             // a volume change is no bank select
        0, 0xC3, 2,
    }});
    // {0, 0} and {128, 0} come without any event, as the reset presets; {8, 48} is joined by its
    // bank-0 fallback {0, 48}, and percussion program 16 lands in bank 128.
    EXPECT_EQ(presetsOf(midi), (std::set<PresetId>{{0, 0}, {0, 2}, {0, 5}, {0, 48}, {0, 60}, {0, 61},
                                                   {8, 48}, {128, 0}, {128, 16}}));
}

TEST(PresetsUsedByMidi, TracksAreMergedByTime) {
    // Track 0 selects bank 3 on channel 1 at tick 10; track 1 changes its
    // program at ticks 0 (before the bank select) and 10 (after it, the later track).
    const Bytes midi = midiFile({{10, 0xB1, 0, 3}, {0, 0xC1, 20, 10, 0xC1, 21}});
    EXPECT_EQ(presetsOf(midi), (std::set<PresetId>{{0, 0}, {0, 20}, {0, 21}, {3, 21}, {128, 0}}));
}

TEST(PresetsUsedByMidi, AFileWithoutProgramChangesGetsTheResetPresetsAndARefusedFileNone) {
    EXPECT_EQ(presetsOf(midiFile({{0, 0x90, 60, 100}})), (std::set<PresetId>{{0, 0}, {128, 0}}));
    const Bytes whole = midiFile({{0, 0xB0, 0, 8, 0, 0xC0, 48}});
    // Dropping the last 6 bytes cuts into the end-of-track event, so the file is refused and no
    // preset is reported, not even the reset ones.
    const Bytes cut(whole.begin(), whole.end() - 6);
    EXPECT_TRUE(presetsOf(cut).empty());
    EXPECT_TRUE(presetsUsedByMidi(nullptr, 0).empty());
}

TEST(SoundFontSubset, GeneralMidiFontCutToThreePresets) {
    const std::filesystem::path path = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    // Runs only where a General MIDI font is installed at that path.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not installed";
    std::ifstream in(path, std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::set<PresetId> keep{{0, 48}, {0, 60}, {128, 0}};
    const auto out = subset(file, keep);
    ASSERT_TRUE(out);
    // Three presets must come to less than a quarter of the full font.
    EXPECT_LT(out->size(), file.size() / 4);
    const ReadBack r(*out);
    const std::vector<PresetId> presets = r.presets();
    EXPECT_EQ(std::set<PresetId>(presets.begin(), presets.end()), keep);
    EXPECT_EQ(presets.size(), 3u);
    // Read back by the same code, the cut font cuts to itself.
    EXPECT_EQ(subset(*out, keep), out);
}
