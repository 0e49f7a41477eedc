/*
 * Registers the world-map point actor as "themepoint". On Init it takes the map's sprite and
 * action files, and on each update it only steps its animation in place, never asking to be
 * removed.
 */
#include "game/actors/map/theme_point.h"

#include <new>

#include "game/actors/base/stage_helpers.h"
#include "game/actors/furniture/decorations.h"

static const RegisterActor<CThemePoint> kRegThemePoint("themepoint");

void UseThemePictures(C2dActor* actor) { LoadActorFiles(actor, "theme.spr", "theme.act"); }

CObject* CThemePoint::CreateObject() const { return new (std::nothrow) CThemePoint; }

void CThemePoint::Init() {
  C2dActor::Init();
  UseThemePictures(this);
  translucent = 0;
}

// The stage decorations' update: one animation step, never removed.
bool CThemePoint::Update() { return CStageEffect::AnimateOnly(this); }
