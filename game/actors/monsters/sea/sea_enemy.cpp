/*
 * Implements the sea creatures' shared base. Each tick Update blinks, harms a touching hero unless
 * dying, and runs the kind's AI. It then sets facing and mirroring from vx, swims with wall
 * push-back and holds the creature below the water line. Screw hits in OnEvent lower the hit
 * points and lead either to SS_DIE or to a knock-back with blinking. The base SetState only adds
 * splash, sound and death jump, while the base AI moves knocked and dying creatures itself and
 * removes them by returning false.
 */
#include "game/actors/monsters/sea/sea_enemy.h"

#include <cmath>
#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"

static const RegisterActor<CSeaEnemy> kRegSeaEnemy("seaenemy");

namespace {

constexpr int kSolid = 2;
constexpr int kSplashPart = 26;
constexpr float kKnockSpeed = 8.0f;
// About 1/1.1: a knock at 8 px a tick decays to 7.27, then 6.61, and so on.
constexpr float kKnockDecay = 0.9090909f;

bool SolidAt(const C2dContext* context, double px, double py) {
  return context->AttrAt(TruncToInt(px), TruncToInt(py)) == kSolid;
}

}  // namespace

void SwimHorizontal(C2dActor* actor) {
  const C2dContext* context = Get2dContext();
  const float x0 = actor->x;
  actor->x += actor->vx;
  if (actor->x < 0.0f) actor->x = 0.0f;
  if (!context) return;
  const double half = static_cast<double>(actor->width) * 0.5;
  // The left edge is probed at the feet line; if it is in a wall the actor steps right one pixel
  // at a time until clear or past two pixels beyond the start, e.g. x0 = 100 and vx = -5 land at
  // 95 and are pushed back to at most 102.
  if (SolidAt(context, actor->x - half, actor->y)) {
    while (actor->x < x0 + 2.0f) {
      actor->x += 1.0f;
      if (!SolidAt(context, actor->x - half, actor->y)) break;
    }
  }
  // Tested after the left side, so a body wedged on both sides can be pushed both ways in one
  // tick.
  if (SolidAt(context, actor->x + half, actor->y)) {
    while (actor->x > x0 - 2.0f) {
      actor->x -= 1.0f;
      if (!SolidAt(context, actor->x + half, actor->y)) break;
    }
  }
}

void SwimVertical(C2dActor* actor) {
  const C2dContext* context = Get2dContext();
  const float y0 = actor->y;
  actor->y += actor->vy;
  if (actor->y < 0.0f) actor->y = 0.0f;
  if (!context) return;
  // Head at y - height, feet at y: y grows downward.
  if (SolidAt(context, actor->x, static_cast<double>(actor->y) - actor->height)) {
    while (actor->y < y0 + 2.0f) {
      actor->y += 1.0f;
      if (!SolidAt(context, actor->x, static_cast<double>(actor->y) - actor->height)) break;
    }
  }
  if (SolidAt(context, actor->x, actor->y)) {
    while (actor->y > y0 - 2.0f) {
      actor->y -= 1.0f;
      if (!SolidAt(context, actor->x, actor->y)) break;
    }
  }
}

void KnockBackFrom(C2dActor* actor, const CObject* sender, float speed) {
  const C2dActor* other = dynamic_cast<const C2dActor*>(sender);
  if (!other) return;
  const float ex = actor->x - other->x;
  const float ey = actor->y - other->y;
  const float length = std::sqrt(ex * ex + ey * ey);
  // Example: actor at (103, 104), sender at (100, 100): length 5, so speed 8 gives vx 4.8 and vy
  // 6.4.
  if (length > 0.0f) {
    actor->vx = ex / length * speed;
    actor->vy = ey / length * speed;
  }
}

void HarmTouchingHero(C2dActor* actor) {
  if (C2dActor* hero = TouchingHero(actor)) hero->OnEvent(actor, EV_HARM, 1, 0, 0);
}

int64_t SeaFloorLimit() {
  const int64_t level = CurrentFrame ? CurrentFrame->GetSettingInt("waterlevel") : 0;
  // Added in 64 bits so a setting near the int limit cannot overflow; with no frame the limit is
  // 50.
  return level + 50;
}

void KeepBelowWaterLine(C2dActor* actor) {
  const int64_t limit = SeaFloorLimit();
  // A smaller y is higher up, so this pushes a creature that rose above the line back down to it.
  if (static_cast<double>(actor->y) < static_cast<double>(limit)) actor->y = static_cast<float>(limit);
}

CObject* CSeaEnemy::CreateObject() const { return new (std::nothrow) CSeaEnemy; }

void CSeaEnemy::Init() {
  CGameActor::Init();
  blink = 0;
  facing = 0;
  depth = 1.0f;
  SetState(SS_NORMAL);
}

bool CSeaEnemy::Update() {
  TickBlink(this, blink);
  // Blinking does not keep it from harming.
  if (state != SS_DIE) HarmTouchingHero(this);
  if (!AI(state)) return false;
  Animate();
  // A vx of exactly 0 gives facing 1.
  facing = vx < 0.0f ? 0 : 1;
  mirrored = facing;
  // A dying creature skips walls and the water line; its AI moves it directly.
  if (state != SS_DIE) {
    SwimHorizontal(this);
    SwimVertical(this);
    KeepBelowWaterLine(this);
  }
  return true;
}

void CSeaEnemy::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  if (code != EV_SCREW_HIT || state == SS_DIE) return;
  // Saturated so a hit-point value at the int minimum cannot wrap round to a large positive one.
  hp = SaturateToInt32(static_cast<int64_t>(hp) - 1);
  if (hp <= 0) {
    SetState(SS_DIE);
    return;
  }
  // Pushed away from the hero; a hero standing exactly on the creature gives
  // no direction, and so no knock-back speed at all.
  vx = 0.0f;
  vy = 0.0f;
  KnockBackFrom(this, sender, kKnockSpeed);
  SetState(SS_KNOCKED);
  blink = 15;
}

void CSeaEnemy::SetState(int32_t s) {
  if (s == SS_KNOCKED) {
    SpawnPart(this, kSplashPart, PART_ONCE_B, 0, 0);
  } else if (s == SS_DIE) {
    vy = -5.0f;
    // An integer sideways speed from -2 to 2 for a non-negative draw.
    vx = static_cast<float>(Random() % 5 - 2);
    SpawnPart(this, kSplashPart, PART_ONCE_B, 0, 0);
    PlayWave("effect1.wav");
  }
}

bool CSeaEnemy::AI(int32_t s) {
  switch (s) {
    case SS_KNOCKED:
      // On top of the swim steps of the update: nearly twice the speed a tick.
      x += vx;
      y += vy;
      vx *= kKnockDecay;
      vy *= kKnockDecay;
      // SetState is virtual here, so the kind's own SS_NORMAL entry runs and resets stateTicks.
      if (stateTicks > 50) SetState(SS_NORMAL);
      return true;
    case SS_DIE:
      // No walls and no water line: it falls out of the picture.
      x += vx;
      y += vy;
      vy += 0.3f;
      // It falls for 150 ticks; the first tick past that returns false and removes it.
      return stateTicks <= 150;
    case SS_GONE:
      return false;
    default:
      return true;
  }
}
