#include "game/screens/title/staff_view.h"

#include <algorithm>
#include <new>

static const RegisterClass<CStaffView> kRegStaffView;

CObject* CStaffView::CreateObject() const { return new (std::nothrow) CStaffView; }

void CStaffView::Init() {
  C2dDView::Init();
  scrollX = scrollY = 0;
  frontX = frontY = 0;
  creditCount = 0;
}

void CStaffView::UpdateCamera() {
  const int32_t t = creditCount;
  frontY = std::min(t, kStaffTextEnd);
  scrollY = std::min((t / kStaffPageCalls) * kStaffPageHeight, kStaffLastPage);
  // Stops counting once both layers have reached their end, so it cannot overflow.
  if (creditCount < kStaffPageCalls * 5) ++creditCount;
}
