/*
 * Registers the "themepoint" actor, which takes its pictures from the current frame's theme
 * resources and only plays its animation each tick.
 */
#include "game/screens/theme_point.h"

#include <new>

#include "engine/core/frame.h"
#include "engine/res/act.h"
#include "engine/res/spr.h"

static const RegisterActor<CThemePoint> kRegThemePoint("themepoint");

// Each pointer stays null when no frame is current or the resource is missing or of another type.
void UseThemePictures(C2dActor* actor) {
  actor->spr = CurrentFrame ? dynamic_cast<CSpr*>(CurrentFrame->GetRes("theme.spr")) : nullptr;
  actor->act = CurrentFrame ? dynamic_cast<CAct*>(CurrentFrame->GetRes("theme.act")) : nullptr;
}

CObject* CThemePoint::CreateObject() const { return new (std::nothrow) CThemePoint; }

void CThemePoint::Init() {
  C2dActor::Init();
  UseThemePictures(this);
  translucent = 0;
}

bool CThemePoint::Update() {
  Animate();
  return true;
}
