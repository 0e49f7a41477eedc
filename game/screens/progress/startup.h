// The program's entry: bring the services up, run the frames, take them down.
#pragma once

// Returns the exit code, 0 on every path.
int GameMain();
// The services in the order the game needs them: window, display, sound,
// controllers, fonts, "global.ini". False only when the window cannot be made.
bool StartUpGame();
// Frees the frames and the global resources, then takes the services down in
// the reverse order. Runs once per start-up: from GameMain, or from exit()
// when the program ends in the middle of a frame.
void ShutDownGame();
// Makes the keyboard and joystick controllers with the game's key mapping;
// the keyboard becomes the active one.
void CreateControllers();
// The stage frames, in the order they are made.
constexpr int kStageFrameCount = 42;
extern const char* const kStageFrames[kStageFrameCount];
// Adds the frame types and named frames of the game to the frame manager.
void RegisterGameFrames();
