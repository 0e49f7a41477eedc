/*
 * Registers seven sea creature kinds under their script names and gives each its own Init,
 * SetState and AI on top of CSeaEnemy. Each Init goes through InitKind, which sets size and hit
 * points around the base Init. Each SetState runs the base's shared effects (all but CBam's),
 * picks an action, and ends with StoreState, which zeroes stateTicks. Each AI first measures the
 * offset to the nearest hero and does nothing while Far reports it out of range. The kind's own
 * states set vx and vy, other states fall to CSeaEnemy::AI, and the base Update applies the
 * speeds.
 */
#include "game/actors/monsters/sea/sea_creatures.h"

#include <new>

#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/stage_helpers.h"

static const RegisterActor<CPirate3> kRegPirate3("pirate3");
static const RegisterActor<CGHema> kRegGHema("ghema");
static const RegisterActor<CSHema> kRegSHema("shema");
static const RegisterActor<CPoisonfish> kRegPoisonfish("pfish");
static const RegisterActor<CMalmijal> kRegMalmijal("malmijal");
static const RegisterActor<COcto> kRegOcto("octo");
static const RegisterActor<CBam> kRegBam("bam");

namespace {

// Signed distances, creature minus nearest hero (0x7FFFFFFF without one).
struct HeroOffset {
  int32_t dx;
  int32_t dy;
};

// The offsets are creature minus hero, so a positive dx means the hero is to the left; Toward and
// the vertical rules below turn a positive offset into a negative speed.
HeroOffset OffsetToHero(const C2dActor* self) { return {HeroDx(self), HeroDy(self)}; }
// Strictly within 70 px.
bool Close(int32_t d) { return d > -70 && d < 70; }

// Toward the hero beyond the dead zone, else the speed stays.
float Toward(int32_t d, int32_t zone, float speed, float current) {
  // Example: d = 200 with zone 150 gives -speed, moving left toward the hero; d = 100 returns
  // current, so inside the zone the creature coasts at whatever speed it had.
  if (d > zone) return -speed;
  if (d < -zone) return speed;
  return current;
}

// The common Init of the kinds.
void InitKind(CSeaEnemy* self, const char* spr, const char* act, float w, float h, int32_t hp) {
  LoadActorFiles(self, spr, act);
  self->width = w;
  self->height = h;
  // The base Init calls SetState(SS_NORMAL) virtually, so the kind's own entry already runs here
  // with the size in place; hit points are set afterwards and the normal state is entered once
  // more, zeroing stateTicks again.
  self->CSeaEnemy::Init();
  self->hp = hp;
  self->SetState(SS_NORMAL);
}

}  // namespace

// ---- pirate3

CObject* CPirate3::CreateObject() const { return new (std::nothrow) CPirate3; }

void CPirate3::Init() { InitKind(this, "pirate3.spr", "pirate3.act", 65.0f, 30.0f, 1); }

void CPirate3::SetState(int32_t s) {
  CSeaEnemy::SetState(s);
  if (s == SS_NORMAL) SetAction(0, 4, PM_LOOP, 0);
  if (s == SS_KNOCKED || s == SS_DIE) SetAction(1, 4, PM_ONCE, 0);
  StoreState(s);
}

bool CPirate3::AI(int32_t s) {
  const HeroOffset o = OffsetToHero(this);
  if (Far(o.dx) || Far(o.dy)) return true;
  if (s != SS_NORMAL) return CSeaEnemy::AI(s);
  vx = Toward(o.dx, 150, 1.5f, vx);
  // The vertical speed is never zero: with dy > 0 (creature lower, as y grows downward) it rises,
  // otherwise it sinks, so it keeps bobbing across the hero's line.
  vy = o.dy > 0 ? -0.5f : 0.5f;
  return true;
}

// ---- ghema

CObject* CGHema::CreateObject() const { return new (std::nothrow) CGHema; }

void CGHema::Init() { InitKind(this, "ghema.spr", "ghema.act", 110.0f, 80.0f, 3); }

void CGHema::SetState(int32_t s) {
  CSeaEnemy::SetState(s);
  if (s == SS_NORMAL) {
    // Zeroing here also stops any knock-back drift when the base AI returns a knocked creature to
    // SS_NORMAL.
    vx = 0.0f;
    vy = 0.0f;
    SetAction(0, 3, PM_LOOP, 0);
  } else if (s == SS_SECOND) {
    // The dash's direction is chosen here, once.
    const HeroOffset o = OffsetToHero(this);
    // Within 50 px horizontally Toward keeps vx, which entering SS_NORMAL set to 0, so the dash is
    // purely vertical: dx = 30, dy = 10 gives vx 0, vy -3.
    vx = Toward(o.dx, 50, 3.0f, vx);
    vy = o.dy > 0 ? -3.0f : 3.0f;
    SetAction(0, 3, PM_LOOP, 0);
  } else if (s == SS_KNOCKED || s == SS_DIE) {
    SetAction(1, 4, PM_ONCE, 0);
  }
  StoreState(s);
}

bool CGHema::AI(int32_t s) {
  const HeroOffset o = OffsetToHero(this);
  if (Far(o.dx) || Far(o.dy)) return true;
  if (s == SS_NORMAL) {
    // stateTicks restarts with each SetState, so the rest and the dash each count from their own
    // entry.
    if (stateTicks > 150) SetState(SS_SECOND);
    return true;
  }
  if (s == SS_SECOND) {
    if (stateTicks > 30) SetState(SS_NORMAL);
    return true;
  }
  return CSeaEnemy::AI(s);
}

// ---- shema

CObject* CSHema::CreateObject() const { return new (std::nothrow) CSHema; }

void CSHema::Init() { InitKind(this, "shema.spr", "shema.act", 110.0f, 80.0f, 3); }

void CSHema::SetState(int32_t s) {
  CSeaEnemy::SetState(s);
  if (s == SS_NORMAL) SetAction(0, 3, PM_LOOP, 0);
  if (s == SS_KNOCKED || s == SS_DIE) SetAction(1, 4, PM_ONCE, 0);
  StoreState(s);
}

bool CSHema::AI(int32_t s) {
  const HeroOffset o = OffsetToHero(this);
  // Only the horizontal offset is checked, so a hero far above or below still keeps it active.
  if (Far(o.dx)) return true;
  if (s == SS_NORMAL) return true;
  if (s == SS_THIRD) {
    // This kind's SetState picks no action for SS_THIRD, so the animation awaited here is the one
    // already running.
    return EnterWhenAnimEnds(this, SS_NORMAL);
  }
  return CSeaEnemy::AI(s);
}

// ---- pfish

CObject* CPoisonfish::CreateObject() const { return new (std::nothrow) CPoisonfish; }

void CPoisonfish::Init() { InitKind(this, "pfish.spr", "pfish.act", 57.0f, 43.0f, 3); }

void CPoisonfish::SetState(int32_t s) {
  CSeaEnemy::SetState(s);
  if (s == SS_NORMAL) SetAction(0, 3, PM_LOOP, 0);
  if (s == SS_THIRD) SetAction(1, 3, PM_ONCE, 0);
  StoreState(s);
}

bool CPoisonfish::AI(int32_t s) {
  const HeroOffset o = OffsetToHero(this);
  if (Far(o.dx) || Far(o.dy)) return true;
  if (s == SS_NORMAL) {
    // Entering the close state still moves by this state's dead zone this tick.
    if (Close(o.dx) && Close(o.dy)) SetState(SS_THIRD);
    vx = Toward(o.dx, 100, 1.0f, vx);
    vy = Toward(o.dy, 100, 1.0f, vy);
    return true;
  }
  if (s == SS_THIRD) {
    // The tighter 50 px dead zone keeps it closing in: dx = 60 gives vx -1, while dx = 40 keeps
    // the previous vx.
    vx = Toward(o.dx, 50, 1.0f, vx);
    vy = Toward(o.dy, 50, 1.0f, vy);
    // It leaves as soon as either offset reaches 70 px; entry and exit use the same test, so at
    // the edge it can switch state on successive ticks.
    if (!Close(o.dx) || !Close(o.dy)) SetState(SS_NORMAL);
    return true;
  }
  return CSeaEnemy::AI(s);
}

// ---- malmijal

CObject* CMalmijal::CreateObject() const { return new (std::nothrow) CMalmijal; }

void CMalmijal::Init() { InitKind(this, "malmijal.spr", "malmijal.act", 45.0f, 60.0f, 1); }

void CMalmijal::SetState(int32_t s) {
  CSeaEnemy::SetState(s);
  if (s == SS_NORMAL) {
    // Both states set the size, so leaving the tall state restores the 60 px height; the knock and
    // death entries leave the size as it is.
    width = 45.0f;
    height = 60.0f;
    SetAction(0, 3, PM_LOOP, 0);
  } else if (s == SS_THIRD) {
    width = 45.0f;
    height = 100.0f;
    SetAction(1, 3, PM_LOOP, 0);
  }
  StoreState(s);
}

bool CMalmijal::AI(int32_t s) {
  const HeroOffset o = OffsetToHero(this);
  if (Far(o.dx) || Far(o.dy)) return true;
  if (s == SS_NORMAL) {
    // Only the state and size change; this kind sets no speed of its own.
    if (Close(o.dx) && Close(o.dy)) SetState(SS_THIRD);
    return true;
  }
  if (s == SS_THIRD) {
    if (!Close(o.dx) || !Close(o.dy)) SetState(SS_NORMAL);
    return true;
  }
  return CSeaEnemy::AI(s);
}

// ---- octo

CObject* COcto::CreateObject() const { return new (std::nothrow) COcto; }

void COcto::Init() { InitKind(this, "octo.spr", "octo.act", 50.0f, 60.0f, 3); }

void COcto::SetState(int32_t s) {
  CSeaEnemy::SetState(s);
  if (s == SS_NORMAL) SetAction(0, 3, PM_LOOP, 0);
  StoreState(s);
}

bool COcto::AI(int32_t s) {
  const HeroOffset o = OffsetToHero(this);
  if (Far(o.dx) || Far(o.dy)) return true;
  if (s != SS_NORMAL) return CSeaEnemy::AI(s);
  vx = Toward(o.dx, 150, 1.5f, vx);
  vy = o.dy > 0 ? -1.5f : 1.5f;
  return true;
}

// ---- bam

CObject* CBam::CreateObject() const { return new (std::nothrow) CBam; }

void CBam::Init() { InitKind(this, "bam.spr", "bam.act", 210.0f, 40.0f, 5); }

void CBam::SetState(int32_t s) {
  // No shared effects: no splash, no death jump, no sound.
  if (s == SS_NORMAL) SetAction(0, 3, PM_LOOP, 0);
  // Skipping CSeaEnemy::SetState means SS_DIE keeps the current speeds, and the base AI's death
  // fall starts from them with its 0.3 per tick.
  StoreState(s);
}

bool CBam::AI(int32_t s) {
  const HeroOffset o = OffsetToHero(this);
  if (Far(o.dx) || Far(o.dy)) return true;
  if (s != SS_NORMAL) return CSeaEnemy::AI(s);
  // The 350 px dead zone lets it coast at its last speed until the hero is more than 350 px to
  // either side.
  vx = Toward(o.dx, 350, 3.0f, vx);
  vy = o.dy > 0 ? -0.5f : 0.5f;
  return true;
}
