/*
 * Implements the switch-started mummy and iron ball. CIronball inherits CMummy's Update, SwitchOn
 * and SinkOnHarmGround, replacing only Init, Place, SetState and AI. Update hurts a touching hero
 * by 5 unless the actor is dying, runs AI, animates, and applies gravity and motion in every state
 * but ES_IDLE. Each AI starts its actor once SwitchOn reports the placed switch; once walking or
 * rolling, each enters ES_DIE on harm ground, and AI returns false 100 ticks later.
 */
#include "game/actors/monsters/hazards/mummy_and_ironball.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/stage_helpers.h"
#include "game/screens/progress/progress.h"

static const RegisterActor<CMummy> kRegMummy("mummy");
static const RegisterActor<CIronball> kRegIronball("ironball");

namespace {

// Given to both as starting hit points; nothing in this file lowers hp.
constexpr int32_t kUnbeatable = 9999;
// The collision attribute AttrAt must report under the feet for SinkOnHarmGround to end the actor.
constexpr int kHarmGround = 3;

}  // namespace

// ---- mummy

CObject* CMummy::CreateObject() const { return new (std::nothrow) CMummy; }

void CMummy::Init() { SetUpEnemy(this, "mummy.spr", "mummy.act", 60.0f, 200.0f, kUnbeatable, ES_IDLE); }

void CMummy::Place(int32_t px, int32_t py, int32_t p3, int32_t p4, int32_t p5) {
  x = static_cast<float>(px);
  y = static_cast<float>(py);
  switchId = p3;
}

bool CMummy::SwitchOn() const { return GameState.SwitchSet(switchId); }

void CMummy::SinkOnHarmGround() {
  // Samples one pixel below the feet with both coordinates truncated: x 10.7, y 99.5 tests
  // AttrAt(10, 100). With no context the check is skipped.
  const C2dContext* context = Get2dContext();
  if (context && context->AttrAt(TruncToInt(x), TruncToInt(static_cast<double>(y) + 1.0)) == kHarmGround)
    SetState(ES_DIE);
}

void CMummy::SetState(int32_t s) {
  switch (s) {
    case ES_IDLE: SetStillFrame(0, 0); break;
    case ES_WALK: SetAction(1, 1, PM_LOOP, 0); break;
    case ES_DIE: PlayWave("bomb.wav"); break;  // no explosion, no items
    // Other states go to CEnemy::SetState, and the return keeps state and stateTicks from being
    // set a second time here.
    default: CEnemy::SetState(s); return;
  }
  state = s;
  stateTicks = 0;
}

bool CMummy::Update() {
  C2dActor* hero = TouchingHero(this);
  // Touch is tested before AI, so it hurts even while out of range or still waiting; a dying mummy
  // or ball no longer harms.
  if (hero && state != ES_DIE) hero->OnEvent(this, EV_DAMAGE, 5, 0, 0);
  if (!AI(state)) return false;
  Animate();
  // Waiting where it was placed, it does not even fall.
  if (state != ES_IDLE) {
    ApplyGravity(this);
    MoveHorizontal(this);
  }
  return true;
}

bool CMummy::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  switch (s) {
    case ES_IDLE:
      if (SwitchOn()) SetState(ES_WALK);
      break;
    case ES_WALK:
      FaceNearestPlayer(this, 100);
      // Speed 2 toward the nearest hero is set first; the frame test below then cancels it, so
      // frame 20 leaves vx at 0.
      SetVxByFacing(this, 2.0f);
      // The walk pauses twice a cycle.
      if ((frame >= 13 && frame <= 25) || (frame >= 67 && frame <= 79)) vx = 0.0f;
      SinkOnHarmGround();
      break;
    case ES_DIE:
      // The only path where AI returns false, ending Update; gravity keeps acting during these 100
      // ticks because the state is not ES_IDLE.
      if (stateTicks > 100) return false;
      break;
    default:
      break;  // a hurt mummy stands where it is
  }
  return true;
}

// ---- iron ball

CObject* CIronball::CreateObject() const { return new (std::nothrow) CIronball; }

void CIronball::Init() { SetUpEnemy(this, "ironball.spr", "ironball.act", 150.0f, 150.0f, kUnbeatable, ES_IDLE); }

void CIronball::Place(int32_t px, int32_t py, int32_t p3, int32_t p4, int32_t p5) {
  // Reuses the mummy's position and switch number, then takes facing from the fourth number.
  CMummy::Place(px, py, p3, p4, p5);
  facing = p4;
}

void CIronball::SetState(int32_t s) {
  switch (s) {
    case ES_IDLE: SetAction(0, 3, PM_LOOP, 0); break;
    case ES_WALK:
      // A hop as it lands; the picture rolls on.
      airborne = true;
      vy = -4.0f;
      break;
    case kIronballDrop:
    // Both only record the state: the drop falls by the gravity Update applies outside ES_IDLE,
    // and the ball's death, unlike the mummy's, plays no sound.
    case ES_DIE: break;
    default: CEnemy::SetState(s); return;
  }
  state = s;
  stateTicks = 0;
}

bool CIronball::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  switch (s) {
    case ES_IDLE:
      if (SwitchOn()) SetState(kIronballDrop);
      break;
    case kIronballDrop:
      // Landing ends the drop: ES_WALK's hop and the crash sound follow on the same tick.
      if (!airborne) {
        SetState(ES_WALK);
        PlayWave("kwang.wav");
      }
      break;
    case ES_WALK:
      // Rolls at 4 toward the facing set by Place, never turning toward the hero, then checks for
      // harm ground as the mummy does.
      SetVxByFacing(this, 4.0f);
      SinkOnHarmGround();
      break;
    case ES_DIE:
      if (stateTicks > 100) return false;
      break;
    default:
      break;
  }
  return true;
}
