// The fifth boss's states and its tick.
#include "game/actors/bosses/boss5.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/game_context.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/bosses/boss_rules.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/shots/bullet.h"

static const RegisterActor<CBoss5> kRegBoss5("boss5");

CObject* CBoss5::CreateObject() const { return new (std::nothrow) CBoss5; }

void CBoss5::Init() { SetUpEnemy(this, "boss5.spr", "boss5.act", 170.0f, 100.0f, 5, kWaiting); }

void CBoss5::SetState(int32_t s) {
  switch (s) {
    case kWaiting:
      SetAction(0, 3, PM_LOOP, 0);
      break;
    case kWalk:
      FaceNearestPlayer(this, 100);
      SetAction(2, 3, PM_LOOP, 0);
      break;
    case kFly:
      PlayWave("boss5move.wav");
      SetAction(0, 3, PM_LOOP, 0);
      break;
    case kVolley:
      PlayWave("boss5a.wav");
      SetAction(3, 3, PM_ONCE, 0);
      FaceNearestPlayer(this, 30);
      break;
    case kHit:
    case kDying:
      SetAction(4, 3, PM_ONCE, 0);
      break;
    default:
      break;
  }
  // Every state, its own or the base's, only stores itself here: none drops
  // the generic death's explosion and items.
  C2dActor::SetState(s);
}

bool CBoss5::Update() {
  if (!TickFreeze(freeze)) return true;
  TickBlink(this, blink);
  if (state != kHit && state != kDying && blink == 0) HurtTouchingHero(this);
  // A thrown monster hurts on every tick of overlap, blinking or not: its
  // answer costs one hit point through the enemy base and the boss's own
  // count one more, and the boss's state replaces the base's.
  CGameContext* context = GetGameContext();
  CGameActor* thrown = context && state != kDying ? context->FindThrowHit(this) : nullptr;
  if (thrown) {
    DropStarItems(this, 6);
    PlayWave("boss5a.wav");
    thrown->OnEvent(this, EV_CONTACT, 0, 0, 0);
    blink = 100;
    hp = SaturateToInt32(static_cast<int64_t>(hp) - 1);
    SetState(hp <= 0 ? kDying : kHit);
  }
  if (!AI(state)) return false;
  Animate();
  ApplyGravity(this);
  MoveHorizontal(this);
  return true;
}

// The volley's three bolts, level, slightly down and further down, slower
// the steeper they go; mirrored by facing.
static void FireVolley(const CBoss5* boss) {
  static constexpr int32_t kBolts[3][2] = {{5, 0}, {4, 2}, {3, 4}};
  PlayWave("boss5light.wav");
  for (const auto& bolt : kBolts) SpawnBullet(boss, 27, boss->facing ? bolt[0] : -bolt[0], bolt[1], 0, 0);
}

bool CBoss5::AI(int32_t s) {
  switch (s) {
    case kWaiting:
      if (HeroDistance(this) < 350) SetState(kWalk);
      return true;
    case kWalk:
      SetVxByFacing(this, 4.0f);
      if (stateTicks > 100) SetState(kFly);
      return true;
    case kFly: {
      // Boss y minus hero y: negative while the boss is higher.
      const C2dContext* c2d = Get2dContext();
      const int32_t dy = c2d ? c2d->NearestDy(this) : INT32_MAX;
      vy = dy > -150 ? -2.0f : (dy < -200 ? 2.0f : 0.0f);
      airborne = true;
      FaceNearestPlayer(this, 300);
      SetVxByFacing(this, 3.0f);
      if (stateTicks > 150) SetState(kVolley);
      return true;
    }
    case kVolley:
      vy = 0.0f;
      airborne = true;
      vx = 0.0f;
      if (stateTicks == 28) FireVolley(this);
      if (stateTicks > 100) SetState(kFly);
      return true;
    case kHit:
      if (stateTicks > 50) SetState(kWalk);
      return true;
    case kDying:
      ExplodeWhileDying(this);
      if (stateTicks > 150) {
        PlayWave("bomb.wav");
        ReportStageClear(this);
        return false;
      }
      return true;
    default:
      return true;
  }
}
