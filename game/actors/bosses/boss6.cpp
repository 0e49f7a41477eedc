// The final boss's states, its spells and its tick.
#include "game/actors/bosses/boss6.h"

#include <new>

#include "engine/core/frame_manager.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/game_context.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/bosses/boss_rules.h"
#include "game/actors/shots/bullet.h"
#include "game/screens/progress/progress.h"

static const RegisterActor<CBoss6> kRegBoss6("boss6");

const char* const kBoss6Summons[5] = {"gas", "fire", "pirate1", "laser", "bird"};

CObject* CBoss6::CreateObject() const { return new (std::nothrow) CBoss6; }

void CBoss6::Init() { SetUpEnemy(this, "boss6.spr", "boss6.act", 65.0f, 140.0f, 8, kStand); }

void CBoss6::SetState(int32_t s) {
  switch (s) {
    case kVanish:
      SetAction(2, 3, PM_ONCE, 0);
      break;
    case kDash:
      // The animation goes on as it was.
      PlayWave("boss6mg2.wav");
      hidden = 1;
      break;
    case kReappear:
      PlayWave("boss6mg1.wav");
      SetAction(3, 3, PM_ONCE, 0);
      break;
    case kStand:
      SetAction(0, 3, PM_LOOP, 0);
      break;
    case kWalk:
      PlayWave("boss6move.wav");
      SetAction(4, 3, PM_LOOP, 0);
      break;
    case kSpell:
      FaceNearestPlayer(this, 10);
      SetAction(1, 3, PM_ONCE, 0);
      break;
    default:
      // The hit and the death keep the animation that was playing.
      break;
  }
  C2dActor::SetState(s);
}

bool CBoss6::Update() {
  if (!TickFreeze(freeze)) return true;
  TickBlink(this, blink);
  if (state != kDying && state != kDash && state != kReappear) HurtTouchingHero(this);
  // Blinking or dashing unseen, a throw does not even touch it. Otherwise the
  // throw's answer costs a hit point through the enemy base and the boss's
  // own count one more; no items fall.
  CGameContext* context = GetGameContext();
  CGameActor* thrown = context && blink == 0 && state != kDash ? context->FindThrowHit(this) : nullptr;
  if (thrown) {
    thrown->OnEvent(this, EV_CONTACT, 0, 0, 0);
    hp = SaturateToInt32(static_cast<int64_t>(hp) - 1);
    PlayWave("boss6hit.wav");
    if (hp <= 0) {
      blink = 50;
      SetState(kDying);
    } else {
      SetState(kHit);
      blink = 50;
    }
  }
  if (!AI(state)) return false;
  Animate();
  ApplyGravity(this);
  MoveHorizontal(this);
  return true;
}

// A fan of three straight shots: level, downward and upward.
static void CastVolley(const CBoss6* boss) {
  static constexpr int32_t kShots[3][2] = {{5, 0}, {3, 3}, {3, -3}};
  PlayWave("magic.wav");
  for (const auto& shot : kShots) SpawnBullet(boss, 26, boss->facing ? shot[0] : -shot[0], shot[1], 0, 0);
}

// One ordinary monster 120 pixels above the boss's feet, with its facing; it
// falls to the floor by its own rules.
static void Summon(const CBoss6* boss) {
  PlayWave("monsum.wav");
  const char* name = kBoss6Summons[Random() % 5];
  SpawnPlaced(name, TruncToInt(boss->x), TruncToInt(static_cast<double>(boss->y) - 120.0), boss->facing, 0, 0);
}

bool CBoss6::AI(int32_t s) {
  switch (s) {
    case kStand:
      if (Random() % 50 == 0) {
        const int pick = Random() % 3;
        SetState(pick == 0 ? kSpell : pick == 1 ? kWalk : kVanish);
      }
      return true;
    case kSpell:
      if (stateTicks == kCastTick) {
        if (Random() % 2 == 0) {
          CastVolley(this);
        } else {
          Summon(this);
        }
      }
      return EnterWhenAnimEnds(this, kStand);
    case kWalk:
      FaceNearestPlayer(this, 250);
      SetVxByFacing(this, 3.0f);
      if (stateTicks > 150) SetState(kSpell);
      return true;
    case kVanish:
      return EnterWhenAnimEnds(this, kDash);
    case kDash:
      hidden = 1;
      FaceNearestPlayer(this, 150);
      SetVxByFacing(this, 10.0f);
      if (stateTicks > 150) SetState(kReappear);
      return true;
    case kReappear:
      vx = 0.0f;
      return EnterWhenAnimEnds(this, kStand);
    case kHit:
      if (stateTicks > 50) SetState(kStand);
      return true;
    case kDying:
      ExplodeWhileDying(this);
      if (stateTicks > kDeathTicks) {
        PlayWave("bomb.wav");
        // No stage clear: the world map shall not offer to save, and the
        // ending follows at once.
        GameState.saveOffer = 0;
        TheFrameManager.ChangeFrame("ending");
        return false;
      }
      return true;
    default:
      return true;
  }
}
