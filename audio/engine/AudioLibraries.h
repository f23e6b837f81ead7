#pragma once
// The sound libraries (FluidSynth, SDL) are loaded when the audio starts, not
// with the program: together they bring some sixty shared libraries that
// would otherwise be mapped and relocated before the first window. Every
// call into them goes through this table.
#include <SDL.h>
#include <fluidsynth.h>

namespace sv {

struct AudioLibraries {
#define SV_AUDIO_FUNCTION(name) decltype(&::name) name = nullptr;
#include "audio/engine/AudioFunctions.inc"
#undef SV_AUDIO_FUNCTION
};

// Loads the libraries once (any thread; later callers wait for the first).
// False when they are not installed.
bool loadAudioLibraries();

// The table; only after loadAudioLibraries() returned true.
const AudioLibraries& audioLib();

}  // namespace sv
