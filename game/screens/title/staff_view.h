// The credits' view: the names (front layer) scroll up one pixel a picture
// while the background (middle layer) turns a page every 500 pictures.
#pragma once

#include <cstdint>

#include "engine/2d/dview_2d.h"

class CStaffView : public C2dDView {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void UpdateCamera() override;

  int32_t creditCount = 0;  // camera moves since Init
};

constexpr int kStaffTextEnd = 2300;     // the front layer's last scroll
constexpr int kStaffPageCalls = 500;    // camera moves per background page
constexpr int kStaffPageHeight = 480;
constexpr int kStaffLastPage = 1920;    // the scroll of the fifth page
