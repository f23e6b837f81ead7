/*
 * Checks a Standard MIDI File held in memory and sums it up: its format, tick division, number of
 * track chunks, the tick of the latest event over all tracks, and its length in seconds. It can
 * also collect note-ons and patch changes. Reader walks the bytes and makes every read fail rather
 * than pass the end. readTrack reads one track chunk and adds its tempo changes to a map shared by
 * all tracks. summarizeMidi then turns that map into time.
 */
#include "audio/engine/rules/MidiFile.h"

#include <algorithm>
#include <map>

namespace sv {

namespace {

class Reader {
public:
    Reader(const std::uint8_t* p, std::size_t n) : p_(p), end_(p + n) {}

    bool atEnd() const { return p_ >= end_; }
    std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }

    bool byte(std::uint8_t& out) {
        if (p_ >= end_) return false;
        out = *p_++;
        return true;
    }
    bool be(int bytes, std::uint32_t& out) {
        if (left() < static_cast<std::size_t>(bytes)) return false;
        out = 0;
        // Big-endian: the bytes 00 00 01 E0 give 480.
        for (int i = 0; i < bytes; ++i) out = out << 8 | *p_++;
        return true;
    }
    // Variable-length quantity: at most four bytes.
    bool vlq(std::uint32_t& out) {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b;
            if (!byte(b)) return false;
            // Seven bits per byte, high bit meaning more follows: 81 00 gives 1 << 7 | 0 = 128. A
            // fourth byte that still has its high bit set fails the read.
            out = out << 7 | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool skip(std::size_t n) {
        if (left() < n) return false;
        p_ += n;
        return true;
    }
    bool tag(const char* four) {
        if (left() < 4 || !std::equal(four, four + 4, p_)) return false;
        p_ += 4;
        return true;
    }
    const std::uint8_t* here() const { return p_; }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

// Data bytes after a channel message's status: one for program change and
// channel pressure, two for the others.
int dataBytesOf(std::uint8_t status) {
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Tempo changes by tick: microseconds per quarter note.
using TempoMap = std::map<long, std::uint32_t>;

// What a caller asked to be told of a track's events.
struct TrackEvents {
    int track = 0;
    std::vector<MidiNote>* notes = nullptr;
    std::vector<MidiPatchChange>* patches = nullptr;
};

// One track's events; returns the tick of its last event, or -1 when broken.
long readTrack(Reader r, TempoMap& tempi, const TrackEvents& out) {
    long tick = 0;
    std::uint8_t running = 0;
    auto channelMessage = [&](std::uint8_t status, std::uint8_t d0, std::uint8_t d1) {
        const int kind = status & 0xF0, channel = status & 0x0F;
        // A note-on with velocity 0 acts as a note-off, so it is not recorded.
        if (out.notes && kind == 0x90 && d1 > 0) out.notes->push_back({tick, channel, d0, d1});
        // Records a program change, or a bank select (controller 0) flagged as a bank with the
        // controller's value.
        if (out.patches && (kind == 0xC0 || (kind == 0xB0 && d0 == 0)))
            out.patches->push_back({tick, out.track, channel, kind == 0xB0, kind == 0xB0 ? d1 : d0});
    };
    while (!r.atEnd()) {
        std::uint32_t delta;
        if (!r.vlq(delta)) return -1;
        tick += delta;
        std::uint8_t status;
        if (!r.byte(status)) return -1;
        // Running status reuses the last channel status. The byte just read is its first data
        // byte, so a two-byte message reads only one more. Any sysex or meta event clears the
        // running status, so data after one of them is rejected.
        if (status < 0x80) {  // running status: this byte is the first data byte
            if (!running) return -1;
            std::uint8_t d = 0;
            if (dataBytesOf(running) == 2 && (!r.byte(d) || d & 0x80)) return -1;
            channelMessage(running, status, d);
            continue;
        }
        if (status < 0xF0) {
            running = status;
            std::uint8_t d[2] = {0, 0};
            for (int i = 0; i < dataBytesOf(status); ++i)
                if (!r.byte(d[i]) || d[i] & 0x80) return -1;
            channelMessage(status, d[0], d[1]);
        } else if (status == 0xF0 || status == 0xF7) {
            running = 0;
            std::uint32_t len;
            if (!r.vlq(len) || !r.skip(len)) return -1;
        } else if (status == 0xFF) {
            running = 0;
            std::uint8_t type;
            std::uint32_t len;
            if (!r.byte(type) || !r.vlq(len)) return -1;
            const std::uint8_t* data = r.here();
            if (!r.skip(len)) return -1;
            // The tempo is three bytes, big-endian, in microseconds per quarter note. A later
            // tempo at the same tick, from any track, replaces the earlier one.
            if (type == 0x51 && len == 3) tempi[tick] = data[0] << 16 | data[1] << 8 | data[2];
            if (type == 0x2F) return tick;  // end of track
        } else {
            return -1;  // system common and real-time messages do not belong in a file
        }
    }
    return tick;  // no end-of-track event: the track ends with its last event
}

}  // namespace

std::optional<MidiSummary> summarizeMidi(const std::uint8_t* data, std::size_t size, std::vector<MidiNote>* notes,
                                         std::vector<MidiPatchChange>* patches) {
    if (!data) return std::nullopt;
    Reader r(data, size);
    std::uint32_t headerLength, format, tracks, division;
    if (!r.tag("MThd") || !r.be(4, headerLength) || headerLength < 6) return std::nullopt;
    if (!r.be(2, format) || !r.be(2, tracks) || !r.be(2, division)) return std::nullopt;
    if (!r.skip(headerLength - 6)) return std::nullopt;
    // Only formats 0 to 2 are taken. A division with its high bit set is SMPTE timing and is
    // rejected, as is 0, which the time sum below divides by.
    if (format > 2 || tracks == 0 || division == 0 || division & 0x8000) return std::nullopt;

    MidiSummary summary;
    TempoMap tempi;
    summary.format = static_cast<int>(format);
    summary.division = static_cast<int>(division);
    // Only MTrk chunks count toward the header's number of tracks. Chunks of other types are
    // passed over by their length.
    while (summary.tracks < static_cast<int>(tracks)) {
        const bool isTrack = r.tag("MTrk");
        // The tag was not consumed for a chunk of another type, so its four-byte id is skipped
        // here.
        if (!isTrack && !r.skip(4)) return std::nullopt;  // another chunk type: skipped
        std::uint32_t length;
        if (!r.be(4, length) || r.left() < length) return std::nullopt;
        if (isTrack) {
            // The track gets its own Reader bounded by the chunk length, so a broken event cannot
            // read into the next chunk.
            const long last = readTrack(Reader(r.here(), length), tempi, {summary.tracks, notes, patches});
            if (last < 0) return std::nullopt;
            summary.lastEventTick = std::max(summary.lastEventTick, last);
            ++summary.tracks;
        }
        // This cannot fail, since the length was checked against what is left.
        r.skip(length);
    }

    double microseconds = 0;
    long at = 0;
    std::uint32_t perQuarter = 500000;  // 120 beats a minute until the file says otherwise
    // The time is summed segment by segment. With a division of 480, a tempo of 500000 until tick
    // 960, then 250000, and a last event at 1920: 960·500000/480 + 960·250000/480 = 1.5 s. Tempo
    // changes at or after the last event do not count.
    for (const auto& [tick, tempo] : tempi) {
        if (tick >= summary.lastEventTick) break;
        microseconds += static_cast<double>(tick - at) * perQuarter / summary.division;
        at = tick;
        perQuarter = tempo;
    }
    microseconds += static_cast<double>(summary.lastEventTick - at) * perQuarter / summary.division;
    summary.seconds = microseconds / 1e6;
    return summary;
}

}  // namespace sv
