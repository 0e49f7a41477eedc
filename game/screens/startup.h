// The program's entry: bring the services up, run the frames, take them down.
#pragma once

// Returns the exit code, 0 on every path.
int GameMain();
// Makes the keyboard and joystick controllers with the game's key mapping;
// the keyboard becomes the active one.
void CreateControllers();
// The stage frames, in the order they are made.
constexpr int kStageFrameCount = 42;
extern const char* const kStageFrames[kStageFrameCount];
// Adds the frame types and named frames of the game to the frame manager.
void RegisterGameFrames();
