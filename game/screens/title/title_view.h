// The title's view: the background slides right and back, one pixel a tick.
#pragma once

#include "engine/2d/view_2d.h"

class CTitleView : public C2dView {
 public:
  CObject* CreateObject() const override;
  void UpdateCamera() override;
};

// Set while the title background slides back to the left; kept for the whole
// run, across visits of the title.
extern int TitleScrollBack;
// How far the background slides.
constexpr int kTitleSlide = 300;
