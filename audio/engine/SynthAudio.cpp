#include "audio/engine/SynthAudio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "audio/engine/AudioLibraries.h"
#include "audio/engine/GameMixer.h"
#include "audio/engine/rules/MidiFile.h"
#include "audio/engine/rules/SmallFile.h"
#include "platform/system/Memory.h"
#include "platform/timing/NextFrame.h"

namespace sv {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBlockFrames = 2048;  // 64 ms per audio block

// While SDL probes for a device, the sound system's libraries may write to
// stderr (ALSA does when there is no sound card). The game reports nothing, so
// their output goes to /dev/null for the duration.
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

// A WAV file as the mixer's stereo float frames; nullptr when it does not read.
std::shared_ptr<const std::vector<float>> loadEffect(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readSmallFile(path, kLargestWav);
    if (bytes.empty()) return nullptr;
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* file = audioLib().SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!audioLib().SDL_LoadWAV_RW(file, 1, &wav, &buffer, &length)) return nullptr;
    SDL_AudioCVT cvt;
    std::shared_ptr<std::vector<float>> frames;
    if (audioLib().SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, 2,
                                     GameMixer::kSampleRate) >= 0) {
        std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(work.data(), buffer, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (cvt.needed == 0 || audioLib().SDL_ConvertAudio(&cvt) == 0) {
            const int bytesOut = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
            frames = std::make_shared<std::vector<float>>(static_cast<std::size_t>(bytesOut) / sizeof(float) / 2 * 2);
            std::memcpy(frames->data(), work.data(), frames->size() * sizeof(float));
        }
    }
    audioLib().SDL_FreeWAV(buffer);
    return frames;
}

}  // namespace

// How long an effect stays decoded after it last started.
constexpr std::chrono::seconds kKeepEffect{20};

struct SynthAudio::Engine {
    explicit Engine(Options o) : options(std::move(o)) {
        if (options.soundFont.empty()) options.soundFont = installedGameSoundFont();
    }

    Options options;
    GameMixer mixer;
    bool started = false;
    std::thread loader;

    SDL_AudioDeviceID device = 0;
    std::optional<Clock::time_point> failedAt;  // the latest failed try to open the device
    Clock::time_point lastSound;
    std::unique_ptr<QTimer> idleCheck;
    std::unique_ptr<QObject> context;  // for calls from the loader to the UI thread

    // Effects as decoded, by host path. One that has not started for a while
    // and is not sounding is dropped (a second of effect is 350 KB here, and
    // the intro's effects are not heard again on the map).
    struct Effect {
        std::shared_ptr<const std::vector<float>> frames;
        Clock::time_point lastStart;
    };
    std::map<std::string, Effect> effects;

    void dropUnusedEffects(Clock::time_point now, bool all = false);

    void begin(bool inBackground);
    bool openDevice();
    void closeDevice();
    void checkIdle();
    static void SDLCALL render(void* self, Uint8* stream, int len);
};

namespace {

// The one track under an alias, held by the mixer.
class MixerTrack final : public SequencerDevice {
public:
    explicit MixerTrack(SynthAudio::Engine& engine);
    ~MixerTrack() override;
    void play() override;
    void pause() override;
    void stop() override;
    Mode mode() override;

private:
    SynthAudio::Engine& engine_;
};

}  // namespace

void SynthAudio::Engine::begin(bool inBackground) {
    if (started) return;
    started = true;
    if (!inBackground) {
        openDevice();
        if (options.soundFont.empty()) mixer.noSoundFont();
        else mixer.loadSoundFont(options.soundFont, options.tracks);
        return;
    }
    // The libraries and the SoundFont load on a thread of their own; then the
    // UI thread opens the device for the track that waits.
    context = std::make_unique<QObject>();
    loader = std::thread([this, ui = context.get()] {
        loadAudioLibraries();  // the device needs them even without a SoundFont
        if (options.soundFont.empty() || !mixer.loadSoundFont(options.soundFont, options.tracks)) mixer.noSoundFont();
        // The start-up's passing buffers (pictures decoded, the SoundFont's
        // reading) go back to the system.
        returnFreedMemory();
        QMetaObject::invokeMethod(ui, [this] {
            if (!openDevice()) mixer.abandonWaiting();  // the poll moves on and tries again later
        }, Qt::QueuedConnection);
    });
}

bool SynthAudio::Engine::openDevice() {
    if (device) return true;
    const Clock::time_point now = Clock::now();
    if (failedAt && now - *failedAt < options.retryDevice) return false;
    if (!loadAudioLibraries()) {
        failedAt = now;
        return false;
    }
    {
        QuietStderr quiet;
        audioLib().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (audioLib().SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec want{};
            want.freq = GameMixer::kSampleRate;
            want.format = AUDIO_F32SYS;
            want.channels = 2;
            want.samples = kBlockFrames;
            want.callback = &Engine::render;
            want.userdata = this;
            device = audioLib().SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
            if (!device) audioLib().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!device) {
        failedAt = now;
        return false;
    }
    failedAt.reset();
    lastSound = now;
    audioLib().SDL_PauseAudioDevice(device, 0);
    if (QCoreApplication::instance()) {
        if (!idleCheck) {
            idleCheck = std::make_unique<QTimer>();
            idleCheck->setInterval(500);
            QObject::connect(idleCheck.get(), &QTimer::timeout, [this] { checkIdle(); });
        }
        idleCheck->start();
    }
    return true;
}

void SynthAudio::Engine::closeDevice() {
    if (idleCheck) idleCheck->stop();
    if (!device) return;
    // Nothing sounds now: every effect may go.
    dropUnusedEffects(Clock::now(), /*all=*/true);
    QuietStderr quiet;
    audioLib().SDL_CloseAudioDevice(device);
    audioLib().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = 0;
}

void SynthAudio::Engine::dropUnusedEffects(Clock::time_point now, bool all) {
    bool dropped = false;
    for (auto it = effects.begin(); it != effects.end();) {
        // The mixer holds the frames of an effect that sounds.
        if (it->second.frames.use_count() == 1 && (all || now - it->second.lastStart >= kKeepEffect)) {
            it = effects.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (dropped) returnFreedMemory();
}

void SynthAudio::Engine::checkIdle() {
    const Clock::time_point now = Clock::now();
    dropUnusedEffects(now);
    if (mixer.sounding()) lastSound = now;
    else if (now - lastSound >= options.closeIdle) closeDevice();
}

void SDLCALL SynthAudio::Engine::render(void* self, Uint8* stream, int len) {
    auto* engine = static_cast<Engine*>(self);
    engine->mixer.render(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

MixerTrack::MixerTrack(SynthAudio::Engine& engine) : engine_(engine) {}
MixerTrack::~MixerTrack() { engine_.mixer.closeTrack(); }

void MixerTrack::play() {
    if (engine_.started && !engine_.openDevice()) return;
    engine_.lastSound = Clock::now();
    engine_.mixer.play();
}
void MixerTrack::pause() { engine_.mixer.pause(); }
void MixerTrack::stop() { engine_.mixer.stop(); }

SequencerDevice::Mode MixerTrack::mode() {
    switch (engine_.mixer.mode()) {
        case GameMixer::Mode::Playing: return Mode::Playing;
        case GameMixer::Mode::Paused: return Mode::Paused;
        case GameMixer::Mode::Stopped: break;
    }
    return Mode::Stopped;
}

SynthAudio::SynthAudio() : SynthAudio(Options{}) {}

SynthAudio::SynthAudio(std::string soundFont) : SynthAudio([&] {
    Options o;
    o.soundFont = std::move(soundFont);
    return o;
}()) {}

SynthAudio::SynthAudio(Options options)
    : MediaInterpreter([this](const std::string& path) -> std::unique_ptr<SequencerDevice> {
          Engine& e = *engine_;
          if (!e.started && !e.options.deferStart) e.begin(false);
          if (e.started && !e.openDevice()) return nullptr;
          if (e.mixer.synthState() == GameMixer::Synth::Failed) return nullptr;
          std::vector<std::uint8_t> midi = readSmallFile(path, kLargestMidi);
          const std::optional<MidiSummary> summary = summarizeMidi(midi.data(), midi.size());
          if (!summary) return nullptr;
          if (!e.mixer.openTrack(std::move(midi), summary->lastEventTick)) return nullptr;  // one at a time
          return std::make_unique<MixerTrack>(e);
      }),
      engine_(std::make_unique<Engine>(std::move(options))) {}

SynthAudio::~SynthAudio() { shutdown(); }

void SynthAudio::start() { engine_->begin(engine_->options.deferStart); }

void SynthAudio::shutdown() {
    closeAll();
    if (engine_->loader.joinable()) engine_->loader.join();
    engine_->context.reset();  // drops a call the loader left behind
    engine_->closeDevice();
    engine_->idleCheck.reset();
}

void SynthAudio::playEffect(const std::string& path) {
    Engine& e = *engine_;
    if (!e.started) {
        if (e.options.deferStart) return;  // nothing sounds before the first frame
        e.begin(false);
    }
    if (!e.openDevice()) return;
    auto found = e.effects.find(path);
    if (found == e.effects.end()) {
        auto frames = loadEffect(path);
        if (!frames) return;  // missing or unreadable: silence, and another try next time
        found = e.effects.emplace(path, Engine::Effect{std::move(frames), {}}).first;
    }
    e.lastSound = Clock::now();
    found->second.lastStart = e.lastSound;
    e.mixer.startEffect(path, found->second.frames);
}

bool SynthAudio::audioOpen() const { return engine_->device != 0; }
bool SynthAudio::synthReady() const { return engine_->mixer.synthState() == GameMixer::Synth::Ready; }
bool SynthAudio::synthFailed() const { return engine_->mixer.synthState() == GameMixer::Synth::Failed; }
int SynthAudio::effectsPlaying() const { return engine_->mixer.effectsPlaying(); }
int SynthAudio::effectsDecoded() const { return static_cast<int>(engine_->effects.size()); }
float SynthAudio::musicPeak() const { return engine_->mixer.musicPeak(); }

void startAudioAfterFirstFrame(SynthAudio& audio) {
    afterNextFrame(QCoreApplication::instance(), [&audio] { audio.start(); });
}

}  // namespace sv
