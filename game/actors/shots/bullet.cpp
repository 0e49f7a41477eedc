/*
 * Implements the shared projectile actor. SpawnBullet creates a "bullet" actor, places it at the
 * owner's spawn point and calls Setup. Setup loads the kind's look from LookOf, then sets or
 * overrides the speeds per kind before storing the kind. Each Update moves the bullet by its
 * kind's rule, removes it when its lifetime or animation ends, and reports contact to a touching
 * hero; an EV_TOUCH reply then makes the bullet damage that hero.
 */
#include "game/actors/shots/bullet.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/res/act.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/stage_helpers.h"

static const RegisterActor<CBullet> kRegBullet("bullet");

namespace {

enum Picture { LOOPED, STILL, ONCE };

struct BulletLook {
  const char* spr;
  const char* act;
  Picture picture;
  int32_t action;  // for the still kinds 18..25: the action is kind - 2
  int32_t ticks;
  float width;
  float height;
};

// The pictures and sizes of the kinds that have them; null files: no such kind.
BulletLook LookOf(int32_t kind) {
  switch (kind) {
    case 1: return {"effect.spr", "effect.act", LOOPED, 3, 3, 40, 40};
    case 2: return {"bubble.spr", "bubble.act", LOOPED, 11, 3, 80, 80};
    case 5: return {"effect.spr", "effect.act", LOOPED, 13, 1, 32, 8};
    case 7:
    case 8: return {"static.spr", "static.act", LOOPED, 0, 3, 32, 32};
    case 9: return {"static.spr", "static.act", STILL, 2, 0, 32, 8};
    case 12: return {"dsunin.spr", "dsunin.act", STILL, -1, 0, 8, 8};  // picture by variant
    case 14: return {"effect.spr", "effect.act", LOOPED, 25, 3, 25, 20};
    case 17: return {"effect.spr", "effect.act", ONCE, 26, 4, 80, 60};
    case 18: case 19: case 20: case 21: case 22:
      return {"boss2.spr", "boss2.act", STILL, kind - 2, 0, 16, 16};
    case 23: case 24: case 25:
      return {"boss2.spr", "boss2.act", STILL, kind - 2, 0, 48, 48};
    case 26: return {"boss6.spr", "boss6.act", LOOPED, 5, 3, 48, 48};
    case 27: return {"boss5.spr", "boss5.act", LOOPED, 10, 3, 48, 48};
    default: return {nullptr, nullptr, LOOPED, 0, 0, 0, 0};
  }
}

// The five ways a kind-12 bullet flies, by the variant passed as its vx.
struct SuninShot {
  int32_t mirrored;
  float vx;
  float vy;
  int32_t still;
};
// Indexed by variant 0 to 4: left, up-left, up, up-right, right; the rightward ones are mirrored
// and both diagonals use still frame 4.
constexpr SuninShot kSuninShots[5] = {
    {0, -3.0f, 0.0f, 5}, {0, -2.0f, -2.0f, 4}, {0, 0.0f, -3.0f, 3}, {1, 2.0f, -2.0f, 4}, {1, 3.0f, 0.0f, 5},
};

// A nonzero facing means right: ByFacing(1, 4) is 4, ByFacing(0, 4) is -4.
float ByFacing(int32_t facing, float speed) { return facing ? speed : -speed; }

}  // namespace

CObject* CBullet::CreateObject() const { return new (std::nothrow) CBullet; }

void CBullet::Init() {
  CGameActor::Init();
  stateTicks = 0;
}

void CBullet::Setup(int32_t newKind, float px, float py, float pvx, float pvy, int32_t pfacing) {
  x = px;
  y = py;
  // The passed speeds stay only for kinds the switch below leaves alone; kind 12 reads its vx as a
  // variant instead.
  vx = pvx;
  vy = pvy;
  facing = pfacing;
  const BulletLook look = LookOf(newKind);
  if (look.spr) {
    LoadActorFiles(this, look.spr, look.act);
    width = look.width;
    height = look.height;
    if (look.picture == LOOPED) SetAction(look.action, look.ticks, PM_LOOP, 0);
    if (look.picture == ONCE) SetAction(look.action, look.ticks, PM_ONCE, 0);
    // A still kind with action -1 (kind 12) gets its frame from the variant below.
    if (look.picture == STILL && look.action >= 0) SetStillFrame(look.action, 0);
  }
  switch (newKind) {
    case 1:
      vx = ByFacing(facing, 4.0f);
      break;
    case 2:
      vx = ByFacing(facing, 3.0f);
      break;
    case 5:
      vx = ByFacing(facing, 8.0f);
      break;
    case 7:
      vx = ByFacing(facing, 4.0f);
      vy = -5.0f;
      airborne = true;
      break;
    case 8: {
      // Two draws, the horizontal one first.
      const int r1 = Random();
      const int r2 = Random();
      // Horizontal speed 4 to 6 and upward speed 3 to 12 for non-negative draws.
      vx = ByFacing(facing, static_cast<float>(4 + r1 % 3));
      vy = -static_cast<float>(3 + r2 % 10);
      airborne = true;
      break;
    }
    case 9:
      vx = ByFacing(facing, 4.0f);
      mirrored = facing ? 1 : 0;
      break;
    case 12: {
      const int32_t v = TruncToInt(pvx);
      // Outside 0 to 4 the passed speeds stay, with the variant itself as vx, and no frame is
      // chosen.
      if (v >= 0 && v < 5) {
        const SuninShot& shot = kSuninShots[v];
        mirrored = shot.mirrored;
        vx = shot.vx;
        vy = shot.vy;
        SetStillFrame(shot.still, 0);
      }
      break;
    }
    case 14:
      vx = ByFacing(facing, 3.0f);
      vy = -4.0f;
      airborne = true;
      break;
    case 18: case 19: case 20: case 21: case 22: case 23: case 24: case 25:
      mirrored = facing;
      break;
    default:
      break;
  }
  kind = newKind;
}

// The removal test reads stateTicks before this tick's Animate.
bool CBullet::Update() {
  const int32_t st = stateTicks;
  switch (kind) {
    case 1:
      if (st > 70) return false;
      x += vx;
      y += vy;
      vy -= 0.05f;  // the shot curves upward ever faster
      break;
    case 2:
      if (st > 120) return false;
      x += vx;
      y += vy;
      break;
    case 5:
    // These move before the lifetime test, so they still step once on the tick they are removed.
    case 9:
      x += vx;
      if (st > 70) return false;
      break;
    case 7:
    case 8:
      // Once landed it rolls on along the ground.
      if (!airborne) vx = ByFacing(facing, 4.0f);
      if (st > 170) return false;
      MoveHorizontal(this);
      ApplyGravity(this);
      break;
    case 14:
      // Horizontal motion only while airborne is set, so it stops where it lands; gravity still
      // runs.
      if (airborne) x += vx;
      ApplyGravity(this);
      // Two kind-17 bullets are spawned from this one's spawn point, at ticks 50 and 75, and it is
      // removed when st equals 100.
      if (st == 50 || st == 75) SpawnBullet(this, 17, 0, 0, 0, 0);
      if (st == 100) return false;
      break;
    case 17:
      // Kind 17 plays its LookOf action once, so it lives exactly as long as that animation.
      if (animDone) return false;
      break;
    case 12: case 18: case 19: case 20: case 21: case 22: case 23: case 24: case 25: case 26: case 27:
      if (st > 120) return false;
      x += vx;
      y += vy;
      // Kind 27's picture flips when it moves right; moving left keeps whatever mirroring it had.
      if (kind == 27 && vx > 0.0f) mirrored = 1;
      break;
    default:
      // A kind without motion would otherwise live unseen for ever.
      return false;
  }
  Animate();
  // a = -1: the hero never stomps a bullet.
  if (C2dActor* hero = TouchingHero(this)) hero->OnEvent(this, EV_CONTACT, -1, 0, 0);
  return true;
}

void CBullet::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  if (code == EV_TOUCH) {
    // The damage goes to the sender, so only the hero that answered the contact takes the 1 point.
    if (C2dActor* hero = dynamic_cast<C2dActor*>(sender)) hero->OnEvent(this, EV_DAMAGE, 1, 0, 0);
    return;
  }
  CGameActor::OnEvent(sender, code, a, b, c);
}

void SpawnBullet(const C2dActor* owner, int32_t kind, int32_t vx, int32_t vy, int32_t dx, int32_t dy) {
  CContext* context = GetContext();
  if (!owner || !context) return;
  CBullet* bullet = dynamic_cast<CBullet*>(context->CreateActor("bullet"));
  if (!bullet) return;
  // An owner without a current animation frame shoots from its own position.
  const ActionFrame* frame = owner->CurrentActionFrame();
  // Example: owner at x = 200 facing right, spawn box x = -10 and dx = 5 give px 10 and ddx -5, so
  // the bullet starts at x = 205; facing left it starts at 195.
  int64_t px = frame ? frame->spawnBox[0] : 0;
  const int64_t py = frame ? frame->spawnBox[1] : 0;
  int64_t ddx = dx;
  // The pictures face left: facing right mirrors the spawn point.
  if (owner->facing) {
    px = -px;
    ddx = -ddx;
  }
  // The integer speeds become floats; for kind 12 the vx carries the variant.
  bullet->Setup(kind, owner->x + static_cast<float>(px) + static_cast<float>(ddx),
                owner->y + static_cast<float>(py) + static_cast<float>(dy), static_cast<float>(vx),
                static_cast<float>(vy), owner->facing);
}
