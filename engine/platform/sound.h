// Sound effects and CD music.
#pragma once

int InitSound();
void ReleaseSound();
void StopCdAudio();
