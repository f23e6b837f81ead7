#pragma once
// Small fixtures for the audio tests: MIDI and WAV files written on the spot,
// a program folder with blanks in its path, and a capture of stderr.
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace sv::test {

using Bytes = std::vector<std::uint8_t>;

inline void putBE(Bytes& b, std::uint32_t v, int n) {
    for (int i = n - 1; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void putVlq(Bytes& b, std::uint32_t v) {
    Bytes tmp{static_cast<std::uint8_t>(v & 0x7F)};
    while (v >>= 7) tmp.insert(tmp.begin(), static_cast<std::uint8_t>(0x80 | (v & 0x7F)));
    b.insert(b.end(), tmp.begin(), tmp.end());
}

inline Bytes chunk(const char* tag, const Bytes& body) {
    Bytes b(tag, tag + 4);
    putBE(b, static_cast<std::uint32_t>(body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// A format-0 MIDI file at 480 ticks a quarter and 120 beats a minute (so 960
// ticks a second): a piano chord held for `seconds`, then the end of track.
// A bank other than 0 is selected before the program change; `program` is
// the General MIDI instrument (0 piano, 19 church organ).
inline Bytes chordMidi(double seconds, std::uint8_t bank = 0, std::uint8_t program = 0) {
    const auto ticks = static_cast<std::uint32_t>(std::lround(seconds * 960));
    Bytes track;
    putVlq(track, 0); track.insert(track.end(), {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});  // 500000 us a quarter
    if (bank) { putVlq(track, 0); track.insert(track.end(), {0xB0, 0x00, bank}); }
    putVlq(track, 0); track.insert(track.end(), {0xC0, program});
    putVlq(track, 0); track.insert(track.end(), {0x90, 60, 100});
    putVlq(track, 0); track.insert(track.end(), {64, 100});                              // running status
    putVlq(track, 0); track.insert(track.end(), {67, 100});
    putVlq(track, ticks); track.insert(track.end(), {0x80, 60, 0});
    putVlq(track, 0); track.insert(track.end(), {0x80, 64, 0});
    putVlq(track, 0); track.insert(track.end(), {0x80, 67, 0});
    putVlq(track, 0); track.insert(track.end(), {0xFF, 0x2F, 0x00});
    Bytes header;
    putBE(header, 0, 2); putBE(header, 1, 2); putBE(header, 480, 2);
    Bytes file = chunk("MThd", header);
    const Bytes t = chunk("MTrk", track);
    file.insert(file.end(), t.begin(), t.end());
    return file;
}

// A mono 16-bit WAV file: a sine tone of `seconds`.
inline Bytes toneWav(double seconds, double hz = 440) {
    const int rate = 22050;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    auto le = [](Bytes& b, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    Bytes b{'R', 'I', 'F', 'F'};
    le(b, 36 + frames * 2, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le(b, 16, 4); le(b, 1, 2); le(b, 1, 2); le(b, rate, 4); le(b, rate * 2, 4); le(b, 2, 2); le(b, 16, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    le(b, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto s = static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * hz * i / rate));
        le(b, static_cast<std::uint16_t>(s), 2);
    }
    return b;
}

inline void writeFile(const QString& path, const Bytes& bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A program folder whose path has blanks in it, with empty Music and Sounds
// folders; the game writes paths into it with '\' separators.
class ProgramFolder {
public:
    ProgramFolder() {
        QDir(dir_.path()).mkpath(QStringLiteral("Star vault/Music"));
        QDir(dir_.path()).mkpath(QStringLiteral("Star vault/Sounds"));
    }
    std::string path() const { return (dir_.path() + QStringLiteral("/Star vault")).toStdString(); }
    QString file(const QString& relative) const { return dir_.path() + QStringLiteral("/Star vault/") + relative; }
    void put(const QString& relative, const Bytes& bytes) const { writeFile(file(relative), bytes); }

private:
    QTemporaryDir dir_;
};

// Everything written to file descriptor 2 (by us or by any library) between
// construction and text().
class CaptureStderr {
public:
    CaptureStderr() {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~CaptureStderr() { restore(); if (file_) std::fclose(file_); }
    std::string text() {
        restore();
        std::string out;
        std::rewind(file_);
        char buf[512];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) out.append(buf, n);
        return out;
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

}  // namespace sv::test
