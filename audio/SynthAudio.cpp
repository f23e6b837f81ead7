#include "audio/SynthAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fluidsynth.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#include "audio/MediaCommand.h"
#include "audio/MidiFile.h"

namespace sv {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBlockFrames = 1024;        // about 23 ms per audio block
constexpr int kEffectChannels = 16;
constexpr double kMusicGain = 0.3;        // FluidSynth's gain: the loudest track peaks near -1.5 dBFS
constexpr std::uintmax_t kLargestMidi = 4 << 20;

// While the audio libraries probe for a device they may write to stderr (ALSA
// does when there is no sound card). The game reports nothing, so their output
// goes to /dev/null for the duration.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

void discardLog(int, const char*, void*) {}

// FluidSynth logs every problem (a broken file, a missing SoundFont) to
// stderr by default; the game keeps quiet.
void silenceFluidSynth() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, discardLog, nullptr);
    });
}

std::vector<std::uint8_t> readSmallFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size == 0 || size > kLargestMidi) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return {};
    return bytes;
}

}  // namespace

struct SynthAudio::Engine {
    std::string soundFont;
    bool started = false;
    bool audioOpen = false;

    // Guards the synthesizer and its players: the audio callback renders them
    // while the UI thread opens, starts, pauses and closes tracks.
    std::mutex lock;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    bool sequencerOpen = false;  // under lock

    std::map<std::string, Mix_Chunk*> chunks;  // loaded effects by host path
    std::map<std::string, int> channels;       // each effect's own mixer channel
    std::atomic<float> peak{0};

    // Opens the audio device and loads the SoundFont, once. False when there
    // is no audio device.
    bool start();
    void shutdown();
    void loadSynth();
    static void SDLCALL render(void* self, Uint8* stream, int len);
};

namespace {

// A MIDI file held by the synthesizer's player.
class FluidSequencer final : public SequencerDevice {
public:
    FluidSequencer(std::mutex& lock, fluid_synth_t* synth, bool& inUse, std::vector<std::uint8_t> midi,
                   long lastEventTick)
        : lock_(lock), synth_(synth), inUse_(inUse), midi_(std::move(midi)), lastEventTick_(lastEventTick) {
        inUse_ = true;
    }

    ~FluidSequencer() override {
        std::lock_guard<std::mutex> guard(lock_);
        dropPlayer();
        inUse_ = false;
    }

    void play() override {
        std::lock_guard<std::mutex> guard(lock_);
        if (mode_ == Mode::Paused && player_) {
            fluid_player_play(player_);
            mode_ = Mode::Playing;
            return;
        }
        if (mode_ == Mode::Playing && !ended()) return;
        dropPlayer();
        player_ = new_fluid_player(synth_);
        if (!player_) return;
        if (fluid_player_add_mem(player_, midi_.data(), midi_.size()) != FLUID_OK ||
            fluid_player_play(player_) != FLUID_OK) {
            dropPlayer();
            return;
        }
        mode_ = Mode::Playing;
    }

    void pause() override {
        std::lock_guard<std::mutex> guard(lock_);
        if (mode_ != Mode::Playing || ended()) return;
        fluid_player_stop(player_);  // keeps its place
        mode_ = Mode::Paused;
    }

    void stop() override {
        std::lock_guard<std::mutex> guard(lock_);
        dropPlayer();
        mode_ = Mode::Stopped;
    }

    Mode mode() override {
        std::lock_guard<std::mutex> guard(lock_);
        if (mode_ == Mode::Playing && ended()) mode_ = Mode::Stopped;  // the tail may still ring
        return mode_;
    }

private:
    // Whether the player has passed the last event of the file. The player's
    // own "done" comes only after a grace time for the release of the last
    // notes; the position in ticks tells at once.
    bool ended() const {
        if (!player_ || fluid_player_get_status(player_) == FLUID_PLAYER_DONE) return true;
        long total = fluid_player_get_total_ticks(player_);
        if (total <= 0) total = lastEventTick_;  // not yet loaded by the audio thread
        return fluid_player_get_current_tick(player_) >= total;
    }

    void dropPlayer() {
        if (!player_) return;
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
        fluid_synth_all_sounds_off(synth_, -1);
        fluid_synth_system_reset(synth_);
    }

    std::mutex& lock_;
    fluid_synth_t* synth_;
    bool& inUse_;
    std::vector<std::uint8_t> midi_;
    long lastEventTick_;
    fluid_player_t* player_ = nullptr;
    Mode mode_ = Mode::Stopped;
};

}  // namespace

bool SynthAudio::Engine::start() {
    if (started) return audioOpen;
    started = true;
    silenceFluidSynth();
    {
        QuietStderr quiet;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBlockFrames, nullptr, 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
    }
    audioOpen = true;
    Mix_AllocateChannels(kEffectChannels);
    loadSynth();
    Mix_HookMusic(&Engine::render, this);
    return true;
}

void SynthAudio::Engine::loadSynth() {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(soundFont, ec)) return;
    settings = new_fluid_settings();
    if (!settings) return;
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings, "synth.gain", kMusicGain);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    synth = new_fluid_synth(settings);
    if (synth && fluid_synth_sfload(synth, soundFont.c_str(), 1) != FLUID_FAILED) return;
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    synth = nullptr;
    settings = nullptr;
}

void SynthAudio::Engine::shutdown() {
    if (!audioOpen) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks) Mix_FreeChunk(chunk);
    chunks.clear();
    {
        QuietStderr quiet;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    audioOpen = false;
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
    synth = nullptr;
    settings = nullptr;
}

void SDLCALL SynthAudio::Engine::render(void* self, Uint8* stream, int len) {
    auto* engine = static_cast<Engine*>(self);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const int frames = len / (2 * static_cast<int>(sizeof(std::int16_t)));
    std::lock_guard<std::mutex> guard(engine->lock);
    // Nothing open and nothing ringing: leave the block silent and save the work.
    if (!engine->synth || (!engine->sequencerOpen && fluid_synth_get_active_voice_count(engine->synth) == 0)) {
        std::memset(stream, 0, static_cast<std::size_t>(len));
        engine->peak.store(0, std::memory_order_relaxed);
        return;
    }
    fluid_synth_write_s16(engine->synth, frames, out, 0, 2, out, 1, 2);
    int peak = 0;
    for (int i = 0; i < 2 * frames; ++i) peak = std::max(peak, std::abs(static_cast<int>(out[i])));
    engine->peak.store(static_cast<float>(peak) / 32768.0f, std::memory_order_relaxed);
}

SynthAudio::SynthAudio(std::string soundFont)
    : MediaInterpreter([this](const std::string& path) -> std::unique_ptr<SequencerDevice> {
          Engine& e = *engine_;
          if (!e.start() || !e.synth) return nullptr;
          std::vector<std::uint8_t> midi = readSmallFile(path);
          const std::optional<MidiSummary> summary = summarizeMidi(midi.data(), midi.size());
          if (!summary) return nullptr;
          std::lock_guard<std::mutex> guard(e.lock);
          if (e.sequencerOpen) return nullptr;  // the one sequencer is in use
          return std::make_unique<FluidSequencer>(e.lock, e.synth, e.sequencerOpen, std::move(midi),
                                                  summary->lastEventTick);
      }),
      engine_(std::make_unique<Engine>()) {
    engine_->soundFont = std::move(soundFont);
}

SynthAudio::~SynthAudio() {
    closeAll();
    engine_->shutdown();
}

void SynthAudio::playSound(const std::string& file) {
    Engine& e = *engine_;
    if (!e.start()) return;
    const std::string path = hostPath(file);
    auto found = e.chunks.find(path);
    if (found == e.chunks.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) return;  // missing or unreadable: silence, and another try next time
        found = e.chunks.emplace(path, chunk).first;
    }
    auto channel = e.channels.find(path);
    if (channel == e.channels.end())
        channel = e.channels.emplace(path, static_cast<int>(e.channels.size()) % kEffectChannels).first;
    Mix_PlayChannel(channel->second, found->second, 0);
}

bool SynthAudio::audioOpen() const { return engine_->audioOpen; }
bool SynthAudio::synthReady() const { return engine_->synth != nullptr; }
int SynthAudio::effectsPlaying() const { return engine_->audioOpen ? Mix_Playing(-1) : 0; }
float SynthAudio::musicPeak() const { return engine_->peak.load(std::memory_order_relaxed); }

void installRealAudio() {
    static SynthAudio audio;
    setMediaControl(&audio);
}

}  // namespace sv
