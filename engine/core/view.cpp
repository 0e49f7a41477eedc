/*
 * Registers a CView prototype before main so it can be made by class type name.
 */
#include "engine/core/view.h"

#include <new>

static const RegisterClass<CView> kRegisterView;

CObject* CView::CreateObject() const { return new (std::nothrow) CView; }

void CView::Init() {
  cameraLocked = 0;
  viewParam = 0;
}

// Codes other than 0 and 1 change nothing.
void CView::OnEvent(CObject*, int32_t code, int32_t a, int32_t, int32_t) {
  if (code == 0) cameraLocked = a;
  else if (code == 1) viewParam = a;
}
