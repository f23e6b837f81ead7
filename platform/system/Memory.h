#pragma once
// Gives the memory that the program has freed back to the system at once
// (the C library otherwise keeps freed pages for later allocations). For
// the ends of phases that allocate much and then let go of it: the intro,
// the SoundFont's reading.
namespace sv {

void returnFreedMemory();

}  // namespace sv
