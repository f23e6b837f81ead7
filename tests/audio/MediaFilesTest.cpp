// Reading the command strings, and checking MIDI files before they are played.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/engine/rules/MidiFile.h"
#include "audio/rules/MediaCommand.h"

using namespace sv;
using sv::test::Bytes;

TEST(MediaCommands, SplitsTheGameCommands) {
    using Verb = MediaCommand::Verb;
    // Each case gives the expected fields. An empty string means the parser leaves that field
    // empty. Aliases are expected in lower case whatever the input, so "Music" comes back as
    // "music".
    struct Case { const char* text; Verb verb; const char* file; const char* alias; const char* item; };
    // A command that fails still keeps what was read before it failed. The open without an alias
    // keeps its file, and "play Music from 0" keeps its alias while the extra words turn the verb
    // Unknown. A status command needs its item word.
    const Case cases[] = {
        {R"(open C:\Games\Star vault\Music\Dynamic.mid type sequencer alias Music)", Verb::Open,
         R"(C:\Games\Star vault\Music\Dynamic.mid)", "music", ""},
        // blanks, and the word "type" inside the folder: the last " type " ends the file
        {R"(open /srv/my type of game/x y\Music\Fear.mid type sequencer alias backplay)", Verb::Open,
         R"(/srv/my type of game/x y\Music\Fear.mid)", "backplay", ""},
        {R"(OPEN "C:\A B\Music\Fear.mid" TYPE Sequencer ALIAS BackPlay)", Verb::Open, R"(C:\A B\Music\Fear.mid)",
         "backplay", ""},
        {"open /tmp/x.mid alias tune", Verb::Open, "/tmp/x.mid", "tune", ""},
        {"play Music", Verb::Play, "", "music", ""},
        {"status backplay mode", Verb::Status, "", "backplay", "mode"},
        {"close all", Verb::Close, "", "all", ""},
        {"pause backplay", Verb::Pause, "", "backplay", ""},
        {"resume backplay", Verb::Resume, "", "backplay", ""},
        {"stop Music", Verb::Stop, "", "music", ""},
        {"open", Verb::Unknown, "", "", ""},
        {"open /tmp/x.mid type sequencer", Verb::Unknown, "/tmp/x.mid", "", ""},  // no alias
        {"play Music from 0", Verb::Unknown, "", "music", ""},
        {"status backplay", Verb::Unknown, "", "backplay", ""},
        {"seek Music to start", Verb::Unknown, "", "music", ""},
        {"", Verb::Unknown, "", "", ""},
    };
    for (const Case& c : cases) {
        const MediaCommand cmd = parseMediaCommand(c.text);
        EXPECT_EQ(cmd.verb, c.verb) << c.text;
        EXPECT_EQ(cmd.file, c.file) << c.text;
        EXPECT_EQ(cmd.alias, c.alias) << c.text;
        EXPECT_EQ(cmd.item, c.item) << c.text;
    }
    // The word after " type " goes into its own field, not into the file.
    EXPECT_EQ(parseMediaCommand(cases[0].text).type, "sequencer");
    // Backslashes become forward slashes, and the blanks stay.
    EXPECT_EQ(hostPath(R"(/home/a b\Music\Dynamic.mid)"), "/home/a b/Music/Dynamic.mid");
}

TEST(MidiFiles, ReadsLengthAndTempoOfAGoodFile) {
    // 1440 ticks at 480 a quarter is three quarters, and 1.5 s over three quarters means 0.5 s a
    // quarter.
    const Bytes one = test::chordMidi(1.5);
    const auto s = summarizeMidi(one.data(), one.size());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->format, 0);
    EXPECT_EQ(s->tracks, 1);
    EXPECT_EQ(s->division, 480);
    EXPECT_EQ(s->lastEventTick, 1440);
    EXPECT_DOUBLE_EQ(s->seconds, 1.5);

    // Format 1: a tempo track that doubles the speed half way, a longer note
    // track, and a chunk of an unknown kind that is skipped.
    Bytes tempo;
    test::putVlq(tempo, 0); tempo.insert(tempo.end(), {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});    // 0.5 s a quarter
    test::putVlq(tempo, 960); tempo.insert(tempo.end(), {0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90});  // 0.25 s a quarter
    test::putVlq(tempo, 0); tempo.insert(tempo.end(), {0xFF, 0x2F, 0x00});
    Bytes notes;
    test::putVlq(notes, 0); notes.insert(notes.end(), {0x91, 50, 90});
    // Ticks 0 to 960 are two quarters at 0.5 s and ticks 960 to 1920 are two quarters at 0.25 s,
    // which gives the 1.0 s plus 0.5 s checked below.
    test::putVlq(notes, 1920); notes.insert(notes.end(), {0x81, 50, 0});
    test::putVlq(notes, 0); notes.insert(notes.end(), {0xF0, 0x02, 0x7E, 0xF7});  // sysex cancels running status
    test::putVlq(notes, 0); notes.insert(notes.end(), {0xFF, 0x2F, 0x00});
    Bytes header;
    // The header holds three big-endian 2-byte fields: format 1, two tracks and 480 ticks a
    // quarter. It names two tracks though three chunks follow, because the unknown chunk is not
    // counted.
    test::putBE(header, 1, 2); test::putBE(header, 2, 2); test::putBE(header, 480, 2);
    Bytes file = test::chunk("MThd", header);
    for (const Bytes& c : {test::chunk("MTrk", tempo), test::chunk("XFIH", {1, 2, 3}), test::chunk("MTrk", notes)})
        file.insert(file.end(), c.begin(), c.end());
    const auto two = summarizeMidi(file.data(), file.size());
    ASSERT_TRUE(two);
    EXPECT_EQ(two->tracks, 2);
    // The last tick comes from the notes track, which ends at 1920 while the tempo track ends at
    // 960.
    EXPECT_EQ(two->lastEventTick, 1920);
    EXPECT_DOUBLE_EQ(two->seconds, 1.0 + 0.5);
}

TEST(MidiFiles, RefusesBrokenFiles) {
    const Bytes good = test::chordMidi(1.0);
    // Each broken case is a copy of the good file with one byte overwritten.
    auto with = [&](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    // 14 is the header's 4-byte tag, 4-byte length and 6-byte body.
    const std::size_t firstEvent = 14 + 8;  // header chunk, then the track's tag and length
    struct Case { const char* what; Bytes bytes; };
    // Offsets 9, 11 and 12 are the low byte of the format, the low byte of the track count and the
    // high byte of the division, where a set top bit selects SMPTE time.
    const Case cases[] = {
        {"empty", {}},
        {"not a MIDI file", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"cut inside the header", Bytes(good.begin(), good.begin() + 10)},
        {"cut inside the track", Bytes(good.begin(), good.end() - 5)},
        {"declares two tracks", with(11, 2)},
        {"SMPTE time", with(12, 0xE7)},
        {"format 3", with(9, 3)},
        {"data byte where a status must be", with(firstEvent + 1, 0x30)},
        {"system message in a track", with(firstEvent + 1, 0xF8)},
        {"data byte with its top bit set", with(firstEvent + 12, 0xC4)},
    };
    // Each case must give an empty result, and its name appears in the failure message.
    for (const Case& c : cases)
        EXPECT_FALSE(summarizeMidi(c.bytes.data(), c.bytes.size())) << c.what;
}
