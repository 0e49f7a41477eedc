/*
 * Runs a thrown monster. Init enters it in the stage's list of thrown monsters, and Setup loads
 * its kind's pictures and starts it flying with an upward push. While flying it moves 7 pixels a
 * tick under gravity and calls Land when it reaches the ground. A contact makes a bomb explode,
 * and any other kind bounces back and drops away. Dropping takes the throw off the list once,
 * tracked by unlisted. After that only kHeroShotRange or kShotEnded removes it.
 */
#include "game/actors/shots/throw_actor.h"

#include <new>
#include <string>

#include "engine/2d/context_2d.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/game_context.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/shots/player_bullet.h"
#include "game/actors/shots/throw_kind.h"

// The registered name is "throw".
static const RegisterActor<CThrow> kRegThrow("throw");

namespace {

struct ThrowLook {
  const char* set;  // "<set>.spr" and "<set>.act"
  int32_t action;
};

// By throw kind 1..16.
constexpr ThrowLook kThrowLooks[kThrowKindCount] = {
    {"fire", 6},  {"boom", 6},  {"laser", 9},  {"bubble", 9}, {"gas", 11},   {"penguin", 11},
    {"sunin", 0}, {"ninja", 6}, {"bound", 4},  {"bird", 6},   {"turn", 0},   {"sboom", 7},
    {"boss1j", 1}, {"namoo", 1}, {"pirate", 4}, {"metal", 8},
};

}  // namespace

CObject* CThrow::CreateObject() const { return new (std::nothrow) CThrow; }

void CThrow::Init() {
  width = 32.0f;
  height = 50.0f;
  if (CGameContext* stage = GetGameContext()) stage->AddThrow(this);
  // The base Init runs before the flags below are set, so those values are the ones that hold.
  CGameActor::Init();
  airborne = true;
  unlisted = false;
  fellFast = 0;
}

void CThrow::Setup(float px, float py, int32_t pfacing, int32_t pkind) {
  // A kind outside 1..16 loads no pictures.
  if (pkind >= 1 && pkind <= kThrowKindCount) {
    const ThrowLook& look = kThrowLooks[pkind - 1];
    const std::string set = look.set;
    LoadActorFiles(this, (set + ".spr").c_str(), (set + ".act").c_str());
    SetAction(look.action, 3, PM_LOOP, 0);
    // A bound throw hops three times, so it drops away on its fourth landing.
    if (pkind == TK_BOUND) bounces = 3;
  }
  x = px;
  y = py;
  kind = pkind;
  facing = pfacing;
  // Set last, so every throw starts with vy -4.5.
  SetState(THROW_FLYING);
}

// Any other state, such as kShotEnded, is only stored, with stateTicks reset.
void CThrow::SetState(int32_t s) {
  if (s == THROW_FLYING) {
    depth = 0.0f;
    vy = -4.5f;
  } else if (s == THROW_DROPPING) {
    if (CGameContext* stage = GetGameContext()) stage->RemoveThrow(this);
    // This marks the throw unlisted so that Update does not remove it from the list a second time.
    unlisted = true;
    SpawnPart(this, LandingDustKind(), PART_ONCE_B, 0, 0);
    depth = 70000.0f;
    vy = -3.0f;
  }
  state = s;
  stateTicks = 0;
}

void CThrow::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  C2dActor* other = dynamic_cast<C2dActor*>(sender);
  // EV_BOMB is handled in any state, unlike EV_CONTACT.
  if (code == EV_BOMB) {
    // Only a thrown bomb sets off a bomb brick.
    if (kind != TK_BOOM) return;
    if (other) other->OnEvent(this, EV_BOMB, 0, 0, 0);
    SetState(kShotEnded);
    SpawnPart(this, 10, PART_ONCE_B, 0, -30);
    return;
  }
  if (code == EV_CONTACT) {
    // A dropping throw no longer hits anything.
    if (state != THROW_FLYING) return;
    if (kind == TK_BOOM) {
      // It explodes where it hits.
      if (other) other->OnEvent(this, EV_DAMAGE, 1, 0, 0);
      SetState(kShotEnded);
      SpawnPart(this, 1, PART_ONCE_B, 0, -30);
      return;
    }
    // It bounces back.
    SetState(THROW_DROPPING);
    // Turns facing 0 into 1 and 1 into 0, so the dropping throw moves back the way it came.
    facing = 1 - facing;
    if (kind == TK_LASER) PlayWave("igo.wav");
    if (other) other->OnEvent(this, EV_DAMAGE, 1, 0, 0);
    return;
  }
  CGameActor::OnEvent(sender, code, a, b, c);
}

void CThrow::Land() {
  // This is checked first, so a bomb or bound throw that fell fast scatters stars instead of
  // exploding or hopping.
  if (fellFast) {
    PlayWave("die2.wav");
    // A monster thrown from high up scatters star items.
    DropStarItems(this, 20);
    SetState(THROW_DROPPING);
    return;
  }
  PlayWave("die3.wav");
  if (kind == TK_BOOM) {
    SetState(kShotEnded);
    SpawnPart(this, 10, PART_ONCE_B, 0, 20);
  } else if (kind == TK_BOUND && bounces > 0) {
    --bounces;
    // airborne is set again, so the throw stays in THROW_FLYING for another landing.
    vy = -6.0f;
    airborne = true;
  } else {
    SetState(THROW_DROPPING);
    if (kind == TK_LASER) PlayWave("igo.wav");
  }
}

bool CThrow::Update() {
  if (HeroDistance(this) >= kHeroShotRange || state == kShotEnded) {
    // Removes the throw from the list only if it has not already left it.
    if (!unlisted)
      if (CGameContext* stage = GetGameContext()) stage->RemoveThrow(this);
    return false;
  }
  if (state == THROW_FLYING) {
    vx = facing ? 7.0f : -7.0f;
    ApplyGravity(this);
    MoveHorizontal(this);
    // fellFast is never cleared once set.
    if (vy > 20.0f) fellFast = 1;
    if (!airborne) Land();
  } else if (state == THROW_DROPPING) {
    // No collision: it falls out of the stage.
    const C2dContext* context = Get2dContext();
    // Without a 2D context the fall cap and the gravity are both 0.
    vx = facing ? 4.0f : -4.0f;
    const float maxGravity = context ? context->maxGravity : 0.0f;
    if (vy > maxGravity) vy = maxGravity;
    y += vy;
    vy += context ? context->stdGravity : 0.0f;
    x += vx;
  }
  Animate();
  return true;
}
