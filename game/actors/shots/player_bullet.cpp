/*
 * Runs the hero's shots. Init gives a shot a 32 x 32 box and enters it in the stage's list of hero
 * shots, and Setup then loads the kind's pictures and sets its extras. Each Update first removes a
 * shot that is too far from the hero or marked kShotEnded, then moves it by kind. Every end goes
 * through End, which leaves the list before the update returns false. OnEvent answers EV_CONTACT
 * with EV_DAMAGE and marks the shot ended, except for the gas shot and its blasts.
 */
#include "game/actors/shots/player_bullet.h"

#include <cmath>
#include <new>

#include "engine/core/context.h"
#include "engine/core/random.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/game_context.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"

// The gas shot passes this same name, "pbullet", to CreateActor to make its blasts.
static const RegisterActor<CPlayerBullet> kRegPlayerBullet("pbullet");

namespace {

// A row of kShotLooks, read at kind - 1; action, ticks and mode go to SetAction as given.
struct ShotLook {
  const char* spr;
  const char* act;
  int32_t action;
  int32_t ticks;
  int32_t mode;
};

// By kind 1..8.
constexpr ShotLook kShotLooks[8] = {
    {"effect.spr", "effect.act", 3, 3, PM_LOOP},  {"effect.spr", "effect.act", 1, 3, PM_ONCE},
    {"effect.spr", "effect.act", 13, 12, PM_LOOP}, {"bubble.spr", "bubble.act", 11, 3, PM_LOOP},
    {"effect.spr", "effect.act", 25, 3, PM_LOOP}, {"static.spr", "static.act", 0, 3, PM_LOOP},
    {"effect.spr", "effect.act", 26, 4, PM_ONCE}, {"static.spr", "static.act", 6, 3, PM_ONCE},
};

// Degrees to radians as the ninja star's circle turns them.
constexpr double kDegrees = 0.017452777756585016;

}  // namespace

// Returns null rather than throwing when allocation fails.
CObject* CPlayerBullet::CreateObject() const { return new (std::nothrow) CPlayerBullet; }

void CPlayerBullet::Init() {
  width = 32.0f;
  height = 32.0f;
  stateTicks = 0;
  vy = 0.0f;
  // Without a game context the shot is never listed, so no enemy can find it.
  if (CGameContext* stage = GetGameContext()) stage->AddPlayerBullet(this);
  CGameActor::Init();
}

void CPlayerBullet::Setup(float px, float py, int32_t pfacing, int32_t pkind) {
  // A kind outside 1..8 loads no pictures.
  if (pkind >= 1 && pkind <= 8) {
    const ShotLook& look = kShotLooks[pkind - 1];
    LoadActorFiles(this, look.spr, look.act);
    SetAction(look.action, look.ticks, look.mode, 0);
  }
  switch (pkind) {
    case PB_KIND_BOOM:
      depth = 5.0f;
      translucent = Random() % 2 == 1 ? 1 : 0;
      break;
    case PB_KIND_GAS:
      airborne = true;
      vy = -5.0f;
      break;
    case PB_KIND_PENGUIN:
      airborne = true;
      // For a non-negative Random() this gives a launch speed of -3 to -6.
      vy = static_cast<float>(-3 - Random() % 4);
      break;
    case PB_KIND_GAS_BLAST:
      // This widens the 32 x 32 box set by Init, so Setup must run after Init.
      width = 80.0f;
      height = 60.0f;
      break;
    default:
      break;
  }
  kind = pkind;
  x = px;
  y = py;
  facing = pfacing;
}

void CPlayerBullet::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  if (code != EV_CONTACT) {
    CGameActor::OnEvent(sender, code, a, b, c);
    return;
  }
  C2dActor* target = dynamic_cast<C2dActor*>(sender);
  switch (kind) {
    case PB_KIND_GAS:
      // The gas itself does nothing; its explosions hurt.
      return;
    // Returns without ending the shot, so a blast keeps hurting whatever touches it until its
    // animation ends.
    case PB_KIND_GAS_BLAST:
      if (target) target->OnEvent(this, EV_DAMAGE, 1, 0, 0);
      return;
    case PB_KIND_BOOM:
    case PB_KIND_LASER:
      if (target) target->OnEvent(this, EV_DAMAGE, 5, 0, 0);
      break;
    default:
      if (target) target->OnEvent(this, EV_DAMAGE, 1, 0, 0);
      break;
  }
  // The next Update sees kShotEnded and removes the shot.
  SetState(kShotEnded);
}

bool CPlayerBullet::End() {
  if (CGameContext* stage = GetGameContext()) stage->RemovePlayerBullet(this);
  return false;
}

bool CPlayerBullet::Update() {
  if (HeroDistance(this) >= kHeroShotRange || state == kShotEnded) return End();
  bool over = false;
  switch (kind) {
    case PB_KIND_FIRE:
      SetVxByFacing(this, 6.0f);
      x += vx;
      y += vy;
      // vy starts at 0 from Init, so after 40 ticks it is -2 and the shot has risen about 41
      // pixels.
      vy -= 0.05f;  // it curves upward
      over = stateTicks > 40;
      break;
    case PB_KIND_BOOM:
      if (animDone) {
        SpawnPart(this, 10, PART_ONCE_B, 0, 0);
        over = true;
      }
      break;
    case PB_KIND_LASER:
      // There is no timer: only a contact or kHeroShotRange ends the laser.
      SetVxByFacing(this, 32.0f);
      x += vx;
      break;
    case PB_KIND_BUBBLE:
      SetVxByFacing(this, 3.0f);
      x += vx;
      over = stateTicks > 60;
      break;
    case PB_KIND_GAS:
      // Whenever airborne is clear, the gas hops again with vy -4.
      if (!airborne) {
        airborne = true;
        vy = -4.0f;
      }
      SetVxByFacing(this, -1.0f);  // it drifts backwards
      MoveHorizontal(this);
      ApplyGravity(this);
      if (stateTicks > 100) {
        // Makes three blasts 50 pixels apart at the gas's y and facing; a missing context or a
        // failed creation skips that blast.
        for (float bx : {x, x - 50.0f, x + 50.0f}) {
          CContext* owner = GetContext();
          CPlayerBullet* blast = owner ? dynamic_cast<CPlayerBullet*>(owner->CreateActor("pbullet")) : nullptr;
          if (blast) blast->Setup(bx, y, facing, PB_KIND_GAS_BLAST);
        }
        over = true;
      }
      break;
    case PB_KIND_PENGUIN:
      SetVxByFacing(this, 6.0f);
      x += vx;
      ApplyGravity(this);
      over = stateTicks > 100;
      break;
    case PB_KIND_GAS_BLAST:
      over = animDone != 0;
      break;
    case PB_KIND_NINJA: {
      // A clockwise circle on the screen, whatever the facing.
      const double angle = static_cast<double>(stateTicks) * 6.0 * kDegrees;
      // The velocity turns 6 degrees a tick, so a full turn takes 60 ticks. At stateTicks 15, vx
      // is about 0 and vy about 6, so the star moves down the screen.
      vx = static_cast<float>(6.0 * std::cos(angle));
      vy = static_cast<float>(6.0 * std::sin(angle));
      x += vx;
      y += vy;
      over = stateTicks > 160;
      break;
    }
    default:
      break;
  }
  if (over) return End();
  // Only a shot that lives on animates.
  Animate();
  return true;
}
