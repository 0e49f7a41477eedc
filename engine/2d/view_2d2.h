// The one-layer view with the context's actors drawn over it by depth.
#pragma once

#include "engine/2d/view_2d.h"

class C2dView2 : public C2dView {
 public:
  CObject* CreateObject() const override;
  void Draw() override;
};
