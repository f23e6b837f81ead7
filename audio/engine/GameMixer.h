#pragma once
// The game's mixer: the music synthesizer (FluidSynth with a General MIDI
// SoundFont) and the sound effects, summed in floating point, with a short
// fade whenever music is cut off and a limiter that keeps the sum below full
// scale however many effects sound together. It renders block by block, for
// the audio device or offline (checks, measurements): both hear the same.
//
// One music track at a time. Calls come from the UI thread, the SoundFont may
// be loaded on another thread, render() runs on the audio thread; one lock
// guards everything they share.
#include <fluidsynth.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sv {

// Where Debian keeps the SoundFonts (SF2) of General MIDI.
inline constexpr char kSoundFontFolder[] = "/usr/share/sounds/sf2";
// The SoundFont the package depends on, the one the music's levels are set
// with. The MuseScore General SoundFont would sound better, but as packaged
// (an Ogg-compressed .sf3) it takes seconds to load and over 120 MB of
// memory; TimGM6mb loads in a fifth of a second.
inline constexpr char kPackagedSoundFont[] = "TimGM6mb.sf2";
// The SoundFonts the game looks for in a folder, best first: the General MIDI
// SoundFont the user chose (Debian's alternative default-GM.sf2), then the
// packaged one.
std::vector<std::string> gameSoundFonts(const std::string& folder = kSoundFontFolder);
// The first of them that is installed (a link followed to its file); empty
// when none is.
std::string installedGameSoundFont(const std::string& folder = kSoundFontFolder);
// The packaged SoundFont, whatever the user chose: for measuring the music.
std::string packagedSoundFont();

// The synthesizer's settings for the game: sample rate, gain, reverb on with
// a small room, chorus off (it puts string pads out of phase between the
// speakers), and 32 voices.
void configureGameSynth(fluid_settings_t* settings);

class GameMixer {
public:
    static constexpr int kSampleRate = 32000;
    static constexpr int kFadeFrames = kSampleRate * 40 / 1000;  // music cut off fades in 40 ms
    static constexpr float kCeiling = 0.89f;                     // limiter: -1 dBFS

    GameMixer();
    ~GameMixer();
    GameMixer(const GameMixer&) = delete;
    GameMixer& operator=(const GameMixer&) = delete;

    // Loads the SoundFont into a new synthesizer; any thread, at most once.
    // False (and no synthesizer) when the file is missing or broken; nothing
    // is written to stderr either way. With `tracks` (paths of MIDI files),
    // the synthesizer holds only the instruments those tracks choose, which
    // sound exactly as from the whole SoundFont; the whole one is loaded when
    // none of the tracks reads or the SoundFont cannot be cut down. The whole
    // one's samples are read as instruments are chosen, unless `samples`
    // asks for all at once (as the cut one's always are; FluidSynth ends
    // some fading voices a block apart between the two ways).
    enum class Samples { OnDemand, AtOnce };
    bool loadSoundFont(const std::string& path, const std::vector<std::string>& tracks = {},
                       Samples samples = Samples::OnDemand);
    // Whether the synthesizer holds only the tracks' instruments (for checks).
    bool soundFontCut() const { return cut_; }
    // Gives up on a synthesizer: tracks waiting for it end as stopped.
    void noSoundFont();
    enum class Synth { Waiting, Ready, Failed };
    Synth synthState() const { return synth_.load(); }

    // --- music: one track at a time ----------------------------------------
    enum class Mode { Stopped, Playing, Paused };
    // Takes a checked MIDI file; false when a track is already open.
    bool openTrack(std::vector<std::uint8_t> midi, long lastEventTick);
    void closeTrack();  // fades out whatever still rings
    void play();        // from the start, or on after a pause; waits for the synthesizer if need be
    void pause();
    void stop();        // back to the start, fading out
    Mode mode();        // Stopped once the track has played to its last event
    void abandonWaiting();  // a track waiting to start ends as stopped (no audio device)

    // --- effects -------------------------------------------------------------
    // Each key has one voice: a new start restarts it, different keys sound
    // together. `frames` is interleaved stereo at kSampleRate.
    void startEffect(const std::string& key, std::shared_ptr<const std::vector<float>> frames);
    int effectsPlaying() const;

    // Writes `frames` stereo frames (interleaved) to `out`.
    void render(float* out, int frames);
    // Whether render() would write anything but silence now: music playing or
    // waiting to play, notes ringing, a fade or an effect under way.
    bool sounding() const;
    // Peak of the music in the latest block, before the effects, 0..1.
    float musicPeak() const { return musicPeak_.load(std::memory_order_relaxed); }

private:
    enum class TrackState { Stopped, Waiting, Playing, Paused };
    struct Track {
        std::vector<std::uint8_t> midi;
        long lastEventTick = 0;
        // The player's length in ticks, once it has read the track: FluidSynth
        // walks every event to tell it, and the poll asks several times a second.
        long totalTicks = 0;
        fluid_player_t* player = nullptr;
        TrackState state = TrackState::Stopped;
    };
    struct Voice {
        std::shared_ptr<const std::vector<float>> frames;
        std::size_t at = 0;  // next sample (not frame)
    };

    bool ended() const;          // the open track has passed its last event
    void dropPlayer();           // stops the player; what rings fades out
    bool startWaiting();         // starts a waiting track when the synthesizer can take it
    void limit(float* out, int frames);

    mutable std::mutex lock_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* fluid_ = nullptr;
    std::atomic<Synth> synth_{Synth::Waiting};
    bool cut_ = false;
    std::unique_ptr<Track> track_;
    int fadeLeft_ = 0;           // frames of the stop fade still to go
    // After a fade the reverb still holds the tail of what was cut off; it
    // is run out unheard, faster than real time, before the next track.
    bool draining_ = false;
    int drained_ = 0;            // frames run out so far
    std::vector<float> drain_;
    void drain(int frames);
    void resetSynth();           // notes, controllers, reverb: as new
    bool ringing_ = false;       // the synthesizer had voices in the latest block
    std::map<std::string, Voice> voices_;
    float gain_ = 1.0f;          // the limiter's gain
    std::atomic<float> musicPeak_{0};
};

}  // namespace sv
