#include "audio/engine/GameMixer.h"

#include <glib.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

#include "audio/engine/AudioLibraries.h"
#include "audio/engine/rules/SmallFile.h"
#include "audio/engine/rules/SoundFontSubset.h"

namespace sv {

namespace {

// The synthesizer's output level. With it the six tracks measure -20 LUFS
// (within 1.5 LU) with true peaks below -1 dBFS, as tests/audio checks.
constexpr double kMusicGain = 0.5;

// The limiter lets go over about 0.1 s after a peak.
const float kRelease = 1.0f - std::exp(-1.0f / (0.1f * GameMixer::kSampleRate));

void discardFluidLog(int, const char*, void*) {}

// Linear interpolation of the samples: a sixth less work than FluidSynth's
// default fourth order, and no difference a listener would pick out in these
// instruments at 32 kHz.
void setInterpolation(fluid_synth_t* synth) { audioLib().fluid_synth_set_interp_method(synth, -1, FLUID_INTERP_LINEAR); }

void discardGlibLog(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// FluidSynth logs every problem (a broken file, a missing SoundFont) to
// stderr by default; the game keeps quiet.
void silenceFluidSynth() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            audioLib().fluid_set_log_function(level, discardFluidLog, nullptr);
    });
}

// While a SoundFont loads, the DLS reader behind FluidSynth (libinstpatch)
// reports a file it cannot read through GLib's log, which prints it. Its
// messages come without a log domain; they are dropped for the duration.
class QuietGlib {
public:
    QuietGlib()
        : id_(g_log_set_handler(nullptr,
                                static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
                                discardGlibLog, nullptr)) {}
    ~QuietGlib() { g_log_remove_handler(nullptr, id_); }
    QuietGlib(const QuietGlib&) = delete;
    QuietGlib& operator=(const QuietGlib&) = delete;

private:
    guint id_;
};

// The SoundFont file cut to the instruments the tracks choose, open for the
// synthesizer to read: the cut's own bytes from memory, the samples it keeps
// straight from the file (never mapped, so none of its pages stay with the
// program, and no copy of the whole cut is made).
class CutFont {
public:
    // Null when no track reads or the SoundFont cannot be cut down.
    static std::unique_ptr<CutFont> open(const std::string& path, const std::vector<std::string>& tracks) {
        std::set<PresetId> presets;
        for (const std::string& track : tracks) {
            const std::vector<std::uint8_t> midi = readSmallFile(track, kLargestMidi);
            const std::set<PresetId> used = presetsUsedByMidi(midi.data(), midi.size());
            presets.insert(used.begin(), used.end());
        }
        if (presets.empty()) return nullptr;
        auto font = std::unique_ptr<CutFont>(new CutFont(::open(path.c_str(), O_RDONLY | O_CLOEXEC)));
        if (font->fd_ < 0) return nullptr;
        // Mapped only to find the instruments: the sample data's pages are
        // not touched through the map.
        struct stat st {};
        void* map = MAP_FAILED;
        if (::fstat(font->fd_, &st) == 0 && st.st_size > 0)
            map = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, font->fd_, 0);
        if (map == MAP_FAILED) return nullptr;
        font->cut_ = cutSoundFont(static_cast<const std::uint8_t*>(map), static_cast<std::size_t>(st.st_size), presets);
        ::munmap(map, static_cast<std::size_t>(st.st_size));
        if (!font->cut_) return nullptr;
        font->size_ = font->cut_->size();
        return font;
    }
    ~CutFont() {
        if (fd_ >= 0) ::close(fd_);
    }
    CutFont(const CutFont&) = delete;
    CutFont& operator=(const CutFont&) = delete;

    std::size_t size() const { return size_; }
    bool read(std::size_t at, std::size_t count, std::uint8_t* out) const {
        return cut_->read(at, count, out, [this](std::size_t from, std::size_t bytes, std::uint8_t* to) {
            while (bytes > 0) {
                const ssize_t n = ::pread(fd_, to, bytes, static_cast<off_t>(from));
                if (n <= 0) return false;
                to += n;
                from += static_cast<std::size_t>(n);
                bytes -= static_cast<std::size_t>(n);
            }
            return true;
        });
    }

private:
    explicit CutFont(int fd) : fd_(fd) {}
    int fd_ = -1;
    std::optional<SoundFontCut> cut_;
    std::size_t size_ = 0;  // the cut's, asked at every read
};

// FluidSynth reads a SoundFont through file callbacks; these serve the cut
// one being loaded on this thread, under a name of its own. (All its samples
// are read during the load, so nothing opens it later.)
constexpr char kMemoryFontName[] = "starvault:soundfont-cut";
thread_local const CutFont* memoryFont = nullptr;

struct MemoryFile {
    const CutFont* font = nullptr;
    fluid_long_long_t at = 0;
};

void* memoryOpen(const char* name) {
    if (!memoryFont || std::strcmp(name, kMemoryFontName) != 0) return nullptr;
    return new MemoryFile{memoryFont, 0};
}

int memoryRead(void* buffer, fluid_long_long_t count, void* handle) {
    auto* f = static_cast<MemoryFile*>(handle);
    const auto size = static_cast<fluid_long_long_t>(f->font->size());
    if (count < 0 || count > size - f->at) return FLUID_FAILED;
    if (!f->font->read(static_cast<std::size_t>(f->at), static_cast<std::size_t>(count), static_cast<std::uint8_t*>(buffer)))
        return FLUID_FAILED;
    f->at += count;
    return FLUID_OK;
}

int memorySeek(void* handle, fluid_long_long_t offset, int origin) {
    auto* f = static_cast<MemoryFile*>(handle);
    const auto size = static_cast<fluid_long_long_t>(f->font->size());
    const fluid_long_long_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? f->at : origin == SEEK_END ? size : -1;
    if (base < 0 || offset < -base || offset > size - base) return FLUID_FAILED;
    f->at = base + offset;
    return FLUID_OK;
}

fluid_long_long_t memoryTell(void* handle) { return static_cast<MemoryFile*>(handle)->at; }

int memoryClose(void* handle) {
    delete static_cast<MemoryFile*>(handle);
    return FLUID_OK;
}

// Reads a SoundFont file into the synthesizer, its samples either as the
// tracks choose instruments or all at once.
bool loadFile(fluid_synth_t* synth, fluid_settings_t* settings, const char* name, GameMixer::Samples samples) {
    audioLib().fluid_settings_setint(settings, "synth.dynamic-sample-loading", samples == GameMixer::Samples::OnDemand);
    return audioLib().fluid_synth_sfload(synth, name, 1) != FLUID_FAILED;
}

// Loads the cut `font` into the synthesizer, all its samples at once (it
// holds only what the tracks use).
bool loadCut(fluid_synth_t* synth, fluid_settings_t* settings, const CutFont& font) {
    fluid_sfloader_t* loader = audioLib().new_fluid_defsfloader(settings);
    if (!loader) return false;
    if (audioLib().fluid_sfloader_set_callbacks(loader, memoryOpen, memoryRead, memorySeek, memoryTell, memoryClose) !=
        FLUID_OK) {
        audioLib().delete_fluid_sfloader(loader);
        return false;
    }
    audioLib().fluid_synth_add_sfloader(synth, loader);  // the synthesizer owns it now
    memoryFont = &font;
    const bool loaded = loadFile(synth, settings, kMemoryFontName, GameMixer::Samples::AtOnce);
    memoryFont = nullptr;
    return loaded;
}

}  // namespace

std::vector<std::string> gameSoundFonts(const std::string& folder) {
    return {folder + "/default-GM.sf2", folder + "/" + kPackagedSoundFont};
}

std::string installedGameSoundFont(const std::string& folder) {
    std::error_code ec;
    for (const std::string& f : gameSoundFonts(folder))
        if (std::filesystem::is_regular_file(f, ec)) return f;
    return {};
}

std::string packagedSoundFont() { return std::string(kSoundFontFolder) + "/" + kPackagedSoundFont; }

void configureGameSynth(fluid_settings_t* s) {
    audioLib().fluid_settings_setnum(s, "synth.sample-rate", GameMixer::kSampleRate);
    audioLib().fluid_settings_setnum(s, "synth.gain", kMusicGain);
    audioLib().fluid_settings_setint(s, "synth.chorus.active", 0);
    audioLib().fluid_settings_setint(s, "synth.reverb.active", 1);
    audioLib().fluid_settings_setnum(s, "synth.reverb.room-size", 0.55);
    audioLib().fluid_settings_setnum(s, "synth.reverb.damp", 0.45);
    audioLib().fluid_settings_setnum(s, "synth.reverb.width", 0.8);
    audioLib().fluid_settings_setnum(s, "synth.reverb.level", 0.5);
    // Voices beyond 32 are the quietest release tails (the strings' repeated
    // chords in Dynamic would ring on in 90 voices at once): dropping them
    // leaves a difference 16 dB below the music from 48 voices (48 left out
    // more against no limit: 14 dB) and saves over a quarter of the time.
    audioLib().fluid_settings_setint(s, "synth.polyphony", 32);
    audioLib().fluid_settings_setint(s, "synth.cpu-cores", 1);
    audioLib().fluid_settings_setstr(s, "player.timing-source", "sample");
}

GameMixer::GameMixer() = default;

GameMixer::~GameMixer() {
    std::lock_guard<std::mutex> guard(lock_);
    if (track_ && track_->player) audioLib().delete_fluid_player(track_->player);
    track_.reset();
    if (fluid_) audioLib().delete_fluid_synth(fluid_);
    if (settings_) audioLib().delete_fluid_settings(settings_);
}

bool GameMixer::loadSoundFont(const std::string& path, const std::vector<std::string>& tracks, Samples samples) {
    if (!loadAudioLibraries()) {
        noSoundFont();
        return false;
    }
    silenceFluidSynth();
    std::error_code ec;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    bool fromCut = false;
    if (std::filesystem::is_regular_file(path, ec) && (settings = audioLib().new_fluid_settings())) {
        configureGameSynth(settings);
        synth = audioLib().new_fluid_synth(settings);
        if (synth) setInterpolation(synth);
        QuietGlib quiet;
        const std::unique_ptr<CutFont> cut = synth && !tracks.empty() ? CutFont::open(path, tracks) : nullptr;
        fromCut = cut && loadCut(synth, settings, *cut);
        if (synth && !fromCut && !loadFile(synth, settings, path.c_str(), samples)) {
            audioLib().delete_fluid_synth(synth);
            synth = nullptr;
        }
    }
    std::lock_guard<std::mutex> guard(lock_);
    if (!synth) {
        if (settings) audioLib().delete_fluid_settings(settings);
        synth_ = Synth::Failed;
        return false;
    }
    fluid_ = synth;
    settings_ = settings;
    cut_ = fromCut;
    synth_ = Synth::Ready;
    return true;
}

void GameMixer::abandonWaiting() {
    std::lock_guard<std::mutex> guard(lock_);
    if (track_ && track_->state == TrackState::Waiting) track_->state = TrackState::Stopped;
}

void GameMixer::noSoundFont() {
    std::lock_guard<std::mutex> guard(lock_);
    if (synth_ == Synth::Waiting) synth_ = Synth::Failed;
}

bool GameMixer::openTrack(std::vector<std::uint8_t> midi, long lastEventTick) {
    std::lock_guard<std::mutex> guard(lock_);
    if (track_ || synth_ == Synth::Failed) return false;
    track_ = std::make_unique<Track>();
    track_->midi = std::move(midi);
    track_->lastEventTick = lastEventTick;
    return true;
}

void GameMixer::closeTrack() {
    std::lock_guard<std::mutex> guard(lock_);
    dropPlayer();
    track_.reset();
}

void GameMixer::play() {
    std::lock_guard<std::mutex> guard(lock_);
    if (!track_) return;
    Track& t = *track_;
    if (t.state == TrackState::Paused && t.player) {
        audioLib().fluid_player_play(t.player);
        t.state = TrackState::Playing;
        return;
    }
    if (t.state == TrackState::Waiting || (t.state == TrackState::Playing && !ended())) return;
    dropPlayer();
    t.state = TrackState::Waiting;
    startWaiting();
}

void GameMixer::pause() {
    std::lock_guard<std::mutex> guard(lock_);
    if (!track_) return;
    Track& t = *track_;
    if (t.state == TrackState::Waiting) {
        t.state = TrackState::Paused;  // nothing heard yet: "play" starts it from the beginning
        return;
    }
    if (t.state != TrackState::Playing || ended()) return;
    audioLib().fluid_player_stop(t.player);  // keeps its place
    t.state = TrackState::Paused;
}

void GameMixer::stop() {
    std::lock_guard<std::mutex> guard(lock_);
    if (!track_) return;
    dropPlayer();
    track_->state = TrackState::Stopped;
}

GameMixer::Mode GameMixer::mode() {
    std::lock_guard<std::mutex> guard(lock_);
    if (!track_) return Mode::Stopped;
    Track& t = *track_;
    switch (t.state) {
        case TrackState::Waiting:
            if (synth_ == Synth::Failed) t.state = TrackState::Stopped;
            break;
        case TrackState::Playing:
            if (ended()) t.state = TrackState::Stopped;  // the tail may still ring
            break;
        default:
            break;
    }
    switch (t.state) {
        case TrackState::Waiting:
        case TrackState::Playing: return Mode::Playing;
        case TrackState::Paused: return Mode::Paused;
        case TrackState::Stopped: break;
    }
    return Mode::Stopped;
}

// The player's own "done" comes only after a grace time for the release of
// the last notes; the position in ticks tells at once.
bool GameMixer::ended() const {
    const fluid_player_t* p = track_ ? track_->player : nullptr;
    if (!p) return true;
    auto* player = const_cast<fluid_player_t*>(p);
    if (audioLib().fluid_player_get_status(player) == FLUID_PLAYER_DONE) return true;
    long& total = track_->totalTicks;
    if (total <= 0) total = audioLib().fluid_player_get_total_ticks(player);
    // Not yet read by the audio thread:
    if (total <= 0) return audioLib().fluid_player_get_current_tick(player) >= track_->lastEventTick;
    return audioLib().fluid_player_get_current_tick(player) >= total;
}

void GameMixer::dropPlayer() {
    bool hadPlayer = false;
    if (track_ && track_->player) {
        audioLib().fluid_player_stop(track_->player);
        audioLib().delete_fluid_player(track_->player);
        track_->player = nullptr;
        hadPlayer = true;
    }
    if (!fluid_ || (!hadPlayer && !ringing_)) return;
    // What still rings fades out in the next blocks; then the synthesizer is
    // reset (notes, controllers, reverb) for the next track.
    if (ringing_ || audioLib().fluid_synth_get_active_voice_count(fluid_) > 0) {
        if (fadeLeft_ == 0) fadeLeft_ = kFadeFrames;
    } else {
        resetSynth();
        draining_ = true;
        drained_ = 0;
    }
}

bool GameMixer::startWaiting() {
    if (!track_ || track_->state != TrackState::Waiting) return false;
    if (synth_ == Synth::Failed) {
        track_->state = TrackState::Stopped;
        return false;
    }
    if (synth_ != Synth::Ready || fadeLeft_ > 0 || draining_) return false;
    Track& t = *track_;
    t.player = audioLib().new_fluid_player(fluid_);
    if (t.player && audioLib().fluid_player_add_mem(t.player, t.midi.data(), t.midi.size()) == FLUID_OK &&
        audioLib().fluid_player_play(t.player) == FLUID_OK) {
        t.state = TrackState::Playing;
        return true;
    }
    if (t.player) audioLib().delete_fluid_player(t.player);
    t.player = nullptr;
    t.state = TrackState::Stopped;
    return false;
}

void GameMixer::startEffect(const std::string& key, std::shared_ptr<const std::vector<float>> frames) {
    if (!frames || frames->empty()) return;
    std::lock_guard<std::mutex> guard(lock_);
    voices_[key] = Voice{std::move(frames), 0};
}

int GameMixer::effectsPlaying() const {
    std::lock_guard<std::mutex> guard(lock_);
    return static_cast<int>(voices_.size());
}

bool GameMixer::sounding() const {
    std::lock_guard<std::mutex> guard(lock_);
    if (!voices_.empty() || fadeLeft_ > 0 || draining_ || ringing_) return true;
    if (!track_) return false;
    if (track_->state == TrackState::Waiting) return synth_ != Synth::Failed;
    return track_->state == TrackState::Playing && !ended();
}

void GameMixer::render(float* out, int frames) {
    const std::size_t samples = static_cast<std::size_t>(frames) * 2;
    std::fill(out, out + samples, 0.0f);
    std::lock_guard<std::mutex> guard(lock_);

    float peak = 0;
    if (fluid_ && draining_) drain(16 * frames);
    if (fluid_ && !draining_) {
        startWaiting();
        const bool playing = track_ && track_->state == TrackState::Playing;
        if (playing || fadeLeft_ > 0 || ringing_ || audioLib().fluid_synth_get_active_voice_count(fluid_) > 0) {
            audioLib().fluid_synth_write_float(fluid_, frames, out, 0, 2, out, 1, 2);
            if (fadeLeft_ > 0) {
                for (int i = 0; i < frames; ++i) {
                    const float g = fadeLeft_ > 0 ? static_cast<float>(--fadeLeft_) / kFadeFrames : 0.0f;
                    out[2 * i] *= g;
                    out[2 * i + 1] *= g;
                }
                if (fadeLeft_ == 0) {
                    resetSynth();
                    draining_ = true;
                    drained_ = 0;
                }
            }
            for (std::size_t i = 0; i < samples; ++i) peak = std::max(peak, std::fabs(out[i]));
            ringing_ = audioLib().fluid_synth_get_active_voice_count(fluid_) > 0;
        }
    }
    musicPeak_.store(peak, std::memory_order_relaxed);

    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const std::size_t n = std::min(samples, v.frames->size() - v.at);
        const float* src = v.frames->data() + v.at;
        for (std::size_t i = 0; i < n; ++i) out[i] += src[i];
        v.at += n;
        it = v.at >= v.frames->size() ? voices_.erase(it) : std::next(it);
    }
    limit(out, frames);
}

void GameMixer::resetSynth() {
    audioLib().fluid_synth_system_reset(fluid_);
    setInterpolation(fluid_);  // a reset puts every channel back to FluidSynth's default
}

void GameMixer::drain(int frames) {
    constexpr int kStep = 1024;
    constexpr int kLongest = 6 * kSampleRate;  // a reverb tail is shorter
    drain_.resize(2 * kStep);
    for (int done = 0; done < frames && draining_; done += kStep) {
        std::fill(drain_.begin(), drain_.end(), 0.0f);
        audioLib().fluid_synth_write_float(fluid_, kStep, drain_.data(), 0, 2, drain_.data(), 1, 2);
        float p = 0;
        for (float v : drain_) p = std::max(p, std::fabs(v));
        drained_ += kStep;
        if (p < 1e-4f || drained_ >= kLongest) draining_ = false;  // below -80 dBFS
    }
    if (!draining_) ringing_ = false;
}

// Holds the sum below the ceiling: the gain drops at once to what the
// loudest sample allows and recovers smoothly.
void GameMixer::limit(float* out, int frames) {
    float blockPeak = 0;
    for (int i = 0; i < 2 * frames; ++i) blockPeak = std::max(blockPeak, std::fabs(out[i]));
    if (blockPeak <= kCeiling && gain_ >= 1.0f) return;
    for (int i = 0; i < frames; ++i) {
        const float p = std::max(std::fabs(out[2 * i]), std::fabs(out[2 * i + 1]));
        const float target = p > kCeiling ? kCeiling / p : 1.0f;
        gain_ = target < gain_ ? target : std::min(target, gain_ + (1.0f - gain_) * kRelease);
        if (gain_ > 0.9999f && target >= 1.0f) gain_ = 1.0f;
        out[2 * i] = std::clamp(out[2 * i] * gain_, -kCeiling, kCeiling);
        out[2 * i + 1] = std::clamp(out[2 * i + 1] * gain_, -kCeiling, kCeiling);
    }
}

}  // namespace sv
