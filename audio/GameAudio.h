#pragma once
// The program's audio put together: the game's media commands answered by the
// synthesizer, which keeps only the instruments of the game's own tracks.

namespace sv {

// Makes a program-wide SynthAudio the backend of mediaControl(). main() calls
// it once after creating the application and setting the program folder; the
// device, the synthesizer and the SoundFont start after the first frame, and
// stop when the application quits.
void installRealAudio();

}  // namespace sv
