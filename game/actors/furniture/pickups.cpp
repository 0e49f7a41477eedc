/*
 * Gives each pickup its files, a 32 by 32 box and a zeroed tick count, then runs one of two
 * updates. Star items, fruit, power items and extra lives first pass TimedPickupLives, then
 * TimedPickupMoves; coins, gems and skates use WaitingPickupUpdate. Either way a touching hero
 * gets one event, with the fruit's kind or the skate's facing as its argument, and the update
 * returns false so the pickup leaves.
 */
#include "game/actors/furniture/pickups.h"

#include <new>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"

static const RegisterActor<CItem> kRegItem("item");
static const RegisterActor<CFruit> kRegFruit("fruit");
static const RegisterActor<CPower> kRegPower("power");
static const RegisterActor<C1up> kReg1up("1up");
static const RegisterActor<CCoin> kRegCoin("coin");
static const RegisterActor<CGem> kRegGem("gem");
static const RegisterActor<CSkate> kRegSkate("skate");

namespace {

constexpr int64_t kReach = 600;  // pixels from the hero beyond which pickups stop

struct Timing {
  int32_t blinkTick;
  int32_t lifetime;
};
// Each pickup blinks for the last 50 ticks of its life: star items from tick 200 to 250, the
// others from 250 to 300.
constexpr Timing kItemTiming{200, 250};
constexpr Timing kOtherTiming{250, 300};

void InitPickup(CGameActor* self, const char* spr, const char* act) {
  self->CGameActor::Init();
  LoadActorFiles(self, spr, act);
  self->width = 32.0f;
  self->height = 32.0f;
  self->stateTicks = 0;
}

// Steps 1 to 4 of a timed pickup: false when it leaves before moving.
bool TimedPickupLives(CGameActor* self, int32_t& blink, const Timing& timing) {
  if (self->stateTicks == timing.blinkTick) blink = 50;
  TickBlink(self, blink);
  // Tested after the blink step: a star item leaves in the update whose tick count is 251.
  if (self->stateTicks > timing.lifetime) return false;
  // Unlike coins and gems, a timed pickup far from the hero is gone, not waiting.
  return HeroDistance(self) < kReach;
}

// Steps 6 and 7: collected by a touching hero, or one more tick of falling.
bool TimedPickupMoves(CGameActor* self, int32_t event, int32_t a) {
  // The touch is tested before moving, so a pickup is taken where it stood at the start of the
  // update.
  if (C2dActor* hero = TouchingHero(self)) {
    hero->OnEvent(self, event, a, 0, 0);
    return false;
  }
  self->Animate();
  ApplyGravity(self);
  MoveHorizontal(self);
  return true;
}

// One update of a pickup without a lifetime: idle far away, collected when
// touched (coins and gems sparkle), else one animation step; a skate falls.
bool WaitingPickupUpdate(CGameActor* self, int32_t event, int32_t a, bool sparkle, bool falls) {
  if (HeroDistance(self) >= kReach) return true;
  if (C2dActor* hero = TouchingHero(self)) {
    hero->OnEvent(self, event, a, 0, 0);
    if (sparkle) SpawnPart(self, 28, PART_ONCE_B, 0, 0);
    return false;
  }
  self->Animate();
  if (falls) ApplyGravity(self);
  return true;
}

}  // namespace

void DropStarItems(const C2dActor* at, int count) {
  // All items start at the same point; each one's own drift spreads them.
  if (!at) return;
  for (int i = 0; i < count; ++i) SpawnPlaced("item", TruncToInt(at->x), TruncToInt(at->y), 0, 0, 0);
}

CObject* CItem::CreateObject() const { return new (std::nothrow) CItem; }

void CItem::Init() {
  const int r = Random();
  // For a non-negative draw, r % 41 - 20 lies in -20..20, so drift is -2.5..2.5 pixels an update;
  // r = 45 gives 4 - 20 = -16, times 0.125 = -2.
  drift = static_cast<float>(r % 41 - 20) * 0.125f;
  InitPickup(this, "staritem.spr", "staritem.act");
  blink = 0;
  SetAction(0, 3, PM_LOOP, 0);
}

bool CItem::Update() {
  if (!TimedPickupLives(this, blink, kItemTiming)) return false;
  // It hops again each time it lands.
  if (!airborne) {
    // Set here together with the upward speed, so the hop isn't started again before the item has
    // left the ground.
    airborne = true;
    vy = -6.0f;
  }
  // Reset every update, so the sideways speed is the drift whatever changed vx before.
  vx = drift;
  return TimedPickupMoves(this, EV_STAR, 0);
}

CObject* CFruit::CreateObject() const { return new (std::nothrow) CFruit; }

void CFruit::Init() {
  InitPickup(this, "static.spr", "static.act");
  blink = 0;
  kind = 0;
}

void CFruit::Setup(float px, float py, int32_t newKind, int32_t, int32_t) {
  x = px;
  y = py;
  kind = newKind;
  // The kind is the frame index within still action 15, one picture per kind.
  SetStillFrame(15, kind);
}

bool CFruit::Update() {
  if (!TimedPickupLives(this, blink, kOtherTiming)) return false;
  return TimedPickupMoves(this, EV_FRUIT, kind);
}

CObject* CPower::CreateObject() const { return new (std::nothrow) CPower; }

void CPower::Init() {
  InitPickup(this, "static.spr", "static.act");
  blink = 0;
  SetAction(16, 4, PM_LOOP, 0);
}

bool CPower::Update() {
  if (!TimedPickupLives(this, blink, kOtherTiming)) return false;
  return TimedPickupMoves(this, EV_POWER, 0);
}

CObject* C1up::CreateObject() const { return new (std::nothrow) C1up; }

void C1up::Init() {
  InitPickup(this, "static.spr", "static.act");
  blink = 0;
  SetAction(17, 4, PM_LOOP, 0);
}

bool C1up::Update() {
  if (!TimedPickupLives(this, blink, kOtherTiming)) return false;
  return TimedPickupMoves(this, EV_ONE_UP, 0);
}

CObject* CCoin::CreateObject() const { return new (std::nothrow) CCoin; }

void CCoin::Init() {
  InitPickup(this, "coin.spr", "coin.act");
  SetAction(0, 4, PM_LOOP, 0);
}

bool CCoin::Update() { return WaitingPickupUpdate(this, EV_COIN, 0, true, false); }

CObject* CGem::CreateObject() const { return new (std::nothrow) CGem; }

void CGem::Init() {
  InitPickup(this, "static.spr", "static.act");
  SetAction(18, 4, PM_LOOP, 0);
}

bool CGem::Update() { return WaitingPickupUpdate(this, EV_GEM, 0, true, false); }

CObject* CSkate::CreateObject() const { return new (std::nothrow) CSkate; }

void CSkate::Init() {
  InitPickup(this, "static.spr", "static.act");
  SetStillFrame(19, 0);
}

void CSkate::Place(int32_t px, int32_t py, int32_t pfacing, int32_t p4, int32_t p5) {
  C2dActor::Place(px, py, pfacing, p4, p5);
  mirrored = pfacing;
}

bool CSkate::Update() { return WaitingPickupUpdate(this, EV_SKATE, facing, false, true); }
