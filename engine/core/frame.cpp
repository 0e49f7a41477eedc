/*
 * Holds the base frame's life cycle and the two globals that the loops test. Init loads the ini
 * file before the view and context start, so their Init can find the frame's resources and
 * settings.
 */
#include "engine/core/frame.h"

#include <new>

#include "engine/core/frame_manager.h"

CFrame* CurrentFrame = nullptr;
int QuitRequested = 0;

static const RegisterClass<CFrame> kRegisterFrame;

CFrame::~CFrame() {
  delete view;
  delete context;
}

CObject* CFrame::CreateObject() const { return new (std::nothrow) CFrame; }

void CFrame::Init() {
  resources.LoadIni(name);
  if (view) view->Init();
  if (context) context->Init();
  running = 1;
}

void CFrame::Run() { TheFrameManager.QuitGame(); }

void CFrame::Exit() {
  resources.ClearResources();
  if (view) view->Exit();
  if (context) context->Clear();
}
