/*
 * Opens FluidSynth and SDL at run time and fills the function table by name, seeking each symbol
 * in FluidSynth first, then SDL. The load runs once; later calls return its remembered result.
 */
#include "audio/engine/AudioLibraries.h"

#include <dlfcn.h>

#include <mutex>

namespace sv {

namespace {

AudioLibraries table;
bool loaded = false;

bool load() {
    // The Debian 12 runtime packages: libfluidsynth3, libsdl2-2.0-0.
    void* fluid = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!fluid || !sdl) return false;
    bool all = true;
    auto find = [&](auto& slot, const char* name) {
        void* f = dlsym(fluid, name);
        if (!f) f = dlsym(sdl, name);
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(f);
        // A single missing symbol makes the load report false, though the slots found are still
        // filled.
        all = all && f;
    };
#define SV_AUDIO_FUNCTION(name) find(table.name, #name);
#include "audio/engine/AudioFunctions.inc"
#undef SV_AUDIO_FUNCTION
    return all;  // the libraries stay loaded until the program ends
}

}  // namespace

bool loadAudioLibraries() {
    static std::once_flag once;
    std::call_once(once, [] { loaded = load(); });
    return loaded;
}

const AudioLibraries& audioLib() { return table; }

}  // namespace sv
