#include "game/actors/monsters/land/giant.h"

#include <new>

#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/shots/bullet.h"

static const RegisterActor<CDSunin> kRegDSunin("dsunin");

namespace {

struct FanShot {
  int32_t variant, dx, dy;
};
// Left, up-left, up, up-right, right, each from its own offset.
constexpr FanShot kFan[] = {{0, -30, -40}, {1, -30, -100}, {2, 0, -130}, {3, 30, -100}, {4, 30, -40}};
constexpr int32_t kFanBullet = 12;

}  // namespace

CObject* CDSunin::CreateObject() const { return new (std::nothrow) CDSunin; }

void CDSunin::Init() {
  LoadActorFiles(this, "dsunin.spr", "dsunin.act");
  width = 70.0f;
  height = 130.0f;
  CEnemy::Init();
  hp = 3;
  SetAction(0, 3, PM_LOOP, 0);
}

void CDSunin::Burst() {
  PlayWave("bomb.wav");
  SpawnPart(this, 10, PART_ONCE_B, 0, 0);
}

bool CDSunin::Update() {
  // Shots and slides can use up its hit points, but nothing of its own would
  // then end it: it goes at its next update, as a throw would end it.
  if (hp <= 0) {
    Burst();
    return false;
  }
  C2dActor* hero = TouchingHero(this);
  if (hero && state != ES_DIE) hero->OnEvent(this, EV_DAMAGE, 0, 0, 0);
  // The thrown monster's answer costs one hit point, the blow one more.
  if (TakeThrowHit()) {
    hp = SaturateToInt32(static_cast<int64_t>(hp) - 1);
    if (hp <= 0) {
      Burst();
      return false;
    }
  }
  TakeShotHit();
  // Every hit restarts stateTicks, so a hit that leaves it standing fires at once.
  if (stateTicks % 200 == 0) {
    PlayWave("suninjang.wav");
    for (const FanShot& shot : kFan) SpawnBullet(this, kFanBullet, shot.variant, 0, shot.dx, shot.dy);
  }
  Animate();
  ApplyGravity(this);
  MoveHorizontal(this);
  return true;
}
