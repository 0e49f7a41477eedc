// The application window, its one-message pump and the error boxes.
#pragma once

// Creates the main window (full screen for the DirectDraw programs, a captioned
// 640x480 window for the GDI one). 0 after showing "Window Creation Failed".
int CreateAppWindow();
void DestroyAppWindow();
// Dispatches at most one pending window message.
void PumpMessage();
// A box titled "Error" over the game's picture.
void ErrorBox(const char* text);
void ErrorNumber(int number);
// A box titled "ERROR", shown without switching to the desktop first.
void SetupErrorBox(const char* text);
