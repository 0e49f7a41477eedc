// The program's entry: bring the services up, run the frames, take them down.
#pragma once

// Returns the exit code, 0 on every path.
int GameMain();
// Adds the frame types and named frames of the game to the frame manager.
void RegisterGameFrames();
