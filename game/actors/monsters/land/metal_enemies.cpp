/*
 * Registers and runs two metal enemies, the metal pirate and the metal double. Each SetState picks
 * an animation for its own states, then records the state and restarts stateTicks; any other state
 * goes to the base, which does both itself. Each tick, Update handles freeze, blink, touch, thrown
 * monsters, the water line and shots before the AI runs. The AI chains steps with
 * EnterWhenAnimEnds, so a punch or a jump moves on only when its picture ends. The pirate leaves
 * AI and motion to ThinkAndMove, while the double runs its AI, animation, gravity and horizontal
 * motion itself.
 */
#include "game/actors/monsters/land/metal_enemies.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/random.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/shots/bullet.h"
#include "game/actors/shots/throw_kind.h"

static const RegisterActor<CMPirate> kRegMPirate("mpirate");
static const RegisterActor<CMZibbo> kRegMZibbo("mzibbo");

// ---- metal pirate

CObject* CMPirate::CreateObject() const { return new (std::nothrow) CMPirate; }

void CMPirate::Init() { SetUpEnemy(this, "metal.spr", "metal.act", 40.0f, 55.0f, 3, ES_IDLE); }

int32_t CMPirate::GetThrowKind() { return TK_METAL; }

void CMPirate::SetState(int32_t s) {
  switch (s) {
    case kMPirateAfterPunch: SetAction(5, 3, PM_ONCE, 0); break;
    case ES_IDLE: SetAction(1, 3, PM_LOOP, 0); break;
    case ES_WALK:
      FaceNearestPlayer(this, 100);
      SetAction(0, 3, PM_LOOP, 0);
      break;
    case ES_ATTACK:
      PlayWave("robotarm.wav");
      SetAction(3, 3, PM_ONCE, 0);
      break;
    case ES_WINDUP: SetAction(2, 3, PM_ONCE, 0); break;
    case ES_RECOIL: SetAction(4, 3, PM_ONCE, 0); break;
    case ES_HURT: SetAction(6, 4, PM_ONCE, 0); break;
    case ES_HELD: SetAction(8, 4, PM_LOOP, 0); break;
    // Stunned keeps whatever animation is playing; only the state and its tick count change.
    case ES_STUNNED: break;
    case ES_RECOVER: SetAction(7, 4, PM_ONCE, 0); break;
    default: CEnemy::SetState(s); return;
  }
  state = s;
  stateTicks = 0;
}

bool CMPirate::Update() {
  // While frozen, the whole tick, AI and motion included, is skipped, but the actor stays.
  if (!TickFreeze(freeze)) return true;
  TickBlink(this, blink);
  C2dActor* hero = TouchingHero(this);
  // Every state but hurt sends the contact, dying included.
  if (hero && state != ES_HURT) hero->OnEvent(this, EV_CONTACT, 0, 0, 0);
  if (state == ES_ATTACK) {
    const C2dContext* context = Get2dContext();
    // With no 2d context nothing is hit; otherwise whatever actor the context finds for this
    // pirate takes one point of damage on every attacking tick.
    C2dActor* hit = context ? dynamic_cast<C2dActor*>(context->FindHitActor(this)) : nullptr;
    if (hit) hit->OnEvent(this, EV_DAMAGE, 1, 0, 0);
  }
  TakeThrowHit();
  CheckWaterLine();
  TakeShotHit();
  // The base's AI and motion give the tick's result.
  return ThinkAndMove();
}

bool CMPirate::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  switch (s) {
    case ES_WALK:
      SetVxByFacing(this, 1.5f);
      RandomPause(this);
      // Within 100 px of the hero, each walking tick has a one in fifty chance to start the
      // wind-up.
      if (HeroDistance(this) < 100 && Random() % 50 == 0) SetState(ES_WINDUP);
      LedgeStop(this);
      return true;
    // The punch runs its own course, each step at the end of its picture.
    case ES_WINDUP:
      return EnterWhenAnimEnds(this, ES_ATTACK);
    case ES_ATTACK:
      return EnterWhenAnimEnds(this, ES_RECOIL);
    case ES_RECOIL:
      // The chain is WINDUP, ATTACK, RECOIL, state 0, then IDLE.
      return EnterWhenAnimEnds(this, kMPirateAfterPunch);
    case kMPirateAfterPunch:
      return EnterWhenAnimEnds(this, ES_IDLE);
    default:
      return CEnemy::AI(s);
  }
}

// ---- metal double

CObject* CMZibbo::CreateObject() const { return new (std::nothrow) CMZibbo; }

void CMZibbo::Init() { SetUpEnemy(this, "mzibbo.spr", "mzibbo.act", 40.0f, 60.0f, 3, ES_IDLE); }

void CMZibbo::SetState(int32_t s) {
  switch (s) {
    case ES_IDLE: SetAction(1, 3, PM_LOOP, 0); break;
    case ES_WALK: SetAction(0, 3, PM_LOOP, 0); break;
    case MZ_JUMP:
      SetAction(3, 3, PM_ONCE, 0);
      // Entering the jump launches it: it is marked airborne with an upward speed of 8.
      airborne = true;
      vy = -8.0f;
      break;
    case MZ_CROUCH:
      FaceNearestPlayer(this, 100);
      SetAction(2, 3, PM_ONCE, 0);
      break;
    case MZ_LAND: SetAction(5, 3, PM_ONCE, 0); break;
    case MZ_FALL: SetAction(4, 3, PM_ONCE, 0); break;
    case ES_ATTACK:
      FaceNearestPlayer(this, 100);
      SetAction(6, 3, PM_ONCE, 0);
      break;
    // Hurt sets no animation; its AI ends the double on the same tick.
    case ES_HURT: break;
    case MZ_AIR_SHOT:
      FaceNearestPlayer(this, 100);
      SetAction(7, 3, PM_ONCE, 0);
      break;
    default: CEnemy::SetState(s); return;
  }
  state = s;
  stateTicks = 0;
}

bool CMZibbo::Update() {
  if (!TickFreeze(freeze)) return true;
  TickBlink(this, blink);
  // It hurts by touch: a falling hero cannot stomp it.
  C2dActor* hero = TouchingHero(this);
  // Touch deals one point in every state but dying, as damage rather than a contact event.
  if (hero && state != ES_DIE) hero->OnEvent(this, EV_DAMAGE, 1, 0, 0);
  TakeThrowHit();
  CheckWaterLine();
  TakeShotHit();
  // A false AI result ends the tick at once, skipping animation and motion.
  if (!AI(state)) return false;
  Animate();
  ApplyGravity(this);
  MoveHorizontal(this);
  return true;
}

bool CMZibbo::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  switch (s) {
    case ES_IDLE:
      if (stateTicks > 80) SetState(ES_WALK);
      return true;
    case ES_WALK: {
      FaceNearestPlayer(this, 250);
      SetVxByFacing(this, 3.0f);
      if (Random() % 50 == 0) FaceNearestPlayer(this, 100);
      LedgeStop(this);
      const int r2 = Random();
      // One walking tick in 200 starts an attack; a second draw picks the ground shot when even
      // and the crouch into a jump when odd.
      if (r2 % 200 == 0) {
        const int r3 = Random();
        SetState(r3 % 2 == 0 ? static_cast<int32_t>(ES_ATTACK) : static_cast<int32_t>(MZ_CROUCH));
      }
      return true;
    }
    case MZ_CROUCH:
      return EnterWhenAnimEnds(this, MZ_JUMP);
    case MZ_JUMP:
      // It stays in the jump while rising; once vy turns positive it becomes MZ_FALL.
      if (vy > 0.0f) SetState(MZ_FALL);
      // The falling steps run on every jumping tick too.
      return AI(MZ_FALL);
    case MZ_FALL: {
      SetVxByFacing(this, 4.0f);
      const int r = Random();
      // The air shot can start only while still rising; if it lands on the same tick, MZ_LAND is
      // set last and wins.
      if (r % 100 == 0 && vy < 0.0f) SetState(MZ_AIR_SHOT);
      if (!airborne) SetState(MZ_LAND);
      vy -= 0.1f;  // its jumps float
      return true;
    }
    case MZ_LAND:
      return EnterWhenAnimEnds(this, ES_WALK);
    case ES_ATTACK:
      // On even ticks of frames 4 to 6, a kind 1 bullet leaves toward its facing.
      if (frame >= 4 && frame <= 6 && stateTicks % 2 == 0) SpawnBullet(this, 1, facing ? 4 : -4, 0, 0, 0);
      return EnterWhenAnimEnds(this, ES_IDLE);
    case MZ_AIR_SHOT:
      if (frame == 7) SpawnBullet(this, 5, 0, 0, 0, 0);
      return EnterWhenAnimEnds(this, MZ_FALL);
    case ES_HURT:
      // Any hit that leaves it hit points breaks it.
      SpawnPart(this, 10, PART_ONCE_B, 0, -30);
      PlayWave("kwang.wav");
      // False ends it on this tick: Update returns before moving it.
      return false;
    default:
      return CEnemy::AI(s);
  }
}
