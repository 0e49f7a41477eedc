// The music of the game: one track of an "audio CD" at a time, played once to
// its end. The host stands in for the CD device and keeps its open and closed
// states: a track asked for while the device is closed stays silent.
#pragma once

#include <cstdint>

// The remembered track (1..99); 0 before the first PlayCdTrack.
extern int32_t CdTrack;

// Opens the device and plays `track` once. Whatever happens, the frame clock
// then runs at the rate of 60 from a fresh tick.
void PlayCdTrack(int32_t track);
// Restarts the remembered track when the device is open but not playing.
void KeepCdPlaying();
// Stops and closes the device; the frame clock drops to the rate of 1 until a
// loop sets its own.
void StopCdAudio();
