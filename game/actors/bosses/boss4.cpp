// The fourth boss's states, its tick and its answers to the hero.
#include "game/actors/bosses/boss4.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/game_context.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/bosses/boss_rules.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/shots/bullet.h"

static const RegisterActor<CBoss4> kRegBoss4("boss4");

CObject* CBoss4::CreateObject() const { return new (std::nothrow) CBoss4; }

void CBoss4::Init() { SetUpEnemy(this, "boss4.spr", "boss4.act", 88.0f, 100.0f, 5, kWaiting); }

// Each case applies the side effects of entering its state before the state is stored. The three
// launches differ only in speed: kJump starts at vy -7, kLeap at -9 and kLeaveWater at -13. The
// ball shrinks the box to 70 by 70, and only kStand restores 88 by 100, so kStomped, which is
// entered from the ball, keeps the small box until the boss stands again.
void CBoss4::SetState(int32_t s) {
  switch (s) {
    case kStand:
      width = 88.0f;
      height = 100.0f;
      break;
    case kJump:
      airborne = true;
      vy = -7.0f;
      break;
    case kBall:
      width = 70.0f;
      height = 70.0f;
      break;
    case kStomped:
      PlayWave("boss4hit.wav");
      break;
    case kLeap:
      airborne = true;
      vy = -9.0f;
      break;
    case kDive:
      PlayWave("water.wav");
      break;
    case kLeaveWater:
      PlayWave("water.wav");
      airborne = true;
      vy = -13.0f;
      break;
    case kHit:
      blink = 50;
      break;
    default:
      break;
  }
  // Every state, listed or not, is stored with its ticks zeroed; none drops
  // the generic death's explosion and items.
  if (!EnterOwnState(this, s,
                     {{kWaiting, kNoFace, 0, 3, PM_ONCE},
                      {kRise, kNoFace, 1, 3, PM_ONCE},
                      {kStand, kNoFace, 0, 3, PM_ONCE},
                      {kWalk, 50, 2, 3, PM_LOOP},
                      {kCrouch, 50, 3, 3, PM_ONCE},
                      {kJump, kNoFace, 4, 3, PM_ONCE},
                      {kBall, kNoFace, 5, 3, PM_ONCE},
                      {kStomped, kNoFace, 11, 3, PM_ONCE},
                      {kLeapTurn, 50, 9, 3, PM_ONCE},
                      {kLeapCrouch, kNoFace, 10, 3, PM_ONCE},
                      {kLeap, kNoFace, 6, 3, PM_ONCE},
                      {kThrow, 50, 7, 3, PM_ONCE},
                      {kDive, kNoFace, 4, 3, PM_ONCE},
                      {kLeaveWater, kNoFace, 8, 3, PM_ONCE},
                      {kHit, kNoFace, 12, 3, PM_ONCE},
                      {kDying, kNoFace, 13, 3, PM_ONCE}}))
    C2dActor::SetState(s);
}

bool CBoss4::Update() {
  // When TickFreeze reports false, the whole tick is skipped, but returning true keeps the boss in
  // the level.
  if (!TickFreeze(freeze)) return true;
  TickBlink(this, blink);
  // Only the ball can be stomped: the hero is told of a contact then, and
  // hurt outright otherwise.
  if (state == kBall) {
    if (C2dActor* hero = TouchingHero(this)) hero->OnEvent(this, EV_CONTACT, 1, 0, 0);
  } else if (state != kDying && state != kStomped) {
    HurtTouchingHero(this);
  }
  // A thrown monster hurts on every tick of overlap, blinking or not: its
  // answer costs one hit point and the boss's own count one more.
  CGameContext* context = GetGameContext();
  CGameActor* thrown = context && state != kDying ? context->FindThrowHit(this) : nullptr;
  if (thrown) {
    // Six star items fall on each hit, the killing one included.
    DropStarItems(this, 6);
    thrown->OnEvent(this, EV_CONTACT, 0, 0, 0);
    // Saturating keeps hp from wrapping below INT32_MIN. For example, hp 2 becomes 1 and the boss
    // goes to kHit; hp 1 becomes 0 and it goes to kDying.
    hp = SaturateToInt32(static_cast<int64_t>(hp) - 1);
    SetState(hp <= 0 ? kDying : kHit);
  }
  // AI returns false only when the death animation has finished, and returning false here removes
  // the boss.
  if (!AI(state)) return false;
  // Fallen below its water line, in whatever state: it dives.
  if (y > kWaterY && state != kDive) {
    y = kWaterY;
    vy = 0.0f;
    SetState(kDive);
  }
  // Movement comes last, so velocities that AI set this tick take effect at once.
  Animate();
  ApplyGravity(this);
  MoveHorizontal(this);
  return true;
}

void CBoss4::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  switch (code) {
    case EV_TOUCH:
      // The touching actor gets EV_DAMAGE with a = 1, if it is a C2dActor.
      if (C2dActor* other = dynamic_cast<C2dActor*>(sender)) other->OnEvent(this, EV_DAMAGE, 1, 0, 0);
      return;
    case EV_STOMP:
      // A stomp that leaves hp at 0 goes straight to kDying, with no star items and no blink.
      hp = SaturateToInt32(static_cast<int64_t>(hp) - 1);
      if (hp <= 0) {
        SetState(kDying);
        return;
      }
      DropStarItems(this, 6);
      blink = 50;
      SetState(kStomped);
      return;
    default:
      CGameActor::OnEvent(sender, code, a, b, c);
      return;
  }
}

bool CBoss4::AI(int32_t s) {
  switch (s) {
    case kWaiting:
      // The boss stays idle until the hero comes within 400.
      if (HeroDistance(this) < 400) SetState(kRise);
      return true;
    case kRise:
      return EnterWhenAnimEnds(this, kStand);
    case kStand: {
      // After 100 standing ticks, the boss draws from Random() % 6 on every tick: 0 or 3 walks, 1
      // or 4 leaps, 2 rises again, and 5 spawns a penguin at its feet.
      if (stateTicks <= 100) return true;
      const int32_t roll = Random() % 6;
      if (roll == 0 || roll == 3) {
        SetState(kWalk);
      } else if (roll == 1 || roll == 4) {
        SetState(kLeapTurn);
      } else if (roll == 2) {
        SetState(kRise);
      } else {
        // A penguin, and the boss rolls again next tick.
        SpawnPlaced("penguin", TruncToInt(x), TruncToInt(y), 0, 0, 0);
      }
      return true;
    }
    case kWalk:
      SetVxByFacing(this, 4.0f);
      // The walk lasts 90 ticks at speed 4, then a 20-tick crouch comes before the jump.
      if (stateTicks > 90) SetState(kCrouch);
      return true;
    case kCrouch:
      if (stateTicks > 20) SetState(kJump);
      return true;
    case kJump:
      // Taking 0.05 off vy each airborne tick works against ApplyGravity later in Update, which
      // makes the jump longer and floatier.
      vy = static_cast<float>(static_cast<double>(vy) - 0.05);
      SetVxByFacing(this, 5.0f);
      // On landing, the boss rolls on as the ball for 100 ticks.
      if (!airborne) SetState(kBall);
      return true;
    case kBall:
      SetVxByFacing(this, 5.0f);
      if (stateTicks > 100) SetState(kStand);
      return true;
    case kStomped:
      SetVxByFacing(this, 4.0f);
      if (stateTicks > 100) SetState(kStand);
      return true;
    case kLeapTurn:
      return EnterWhenAnimEnds(this, kLeapCrouch);
    case kLeapCrouch:
      if (stateTicks > 50) SetState(kLeap);
      return true;
    case kLeap:
      // The throw starts at the top of the leap, once vy turns downward.
      if (vy > 0.0f) SetState(kThrow);
      return true;
    case kThrow:
      // Comparing with 1 makes the three shots fire once per throw, not on every airborne tick.
      if (stateTicks == 1)
        for (int i = 0; i < 3; ++i) SpawnBullet(this, 8, 0, 0, 0, 0);
      if (!airborne) SetState(kStand);
      return true;
    case kDive:
      // While diving, the boss is hidden, pinned to the water line, and leaves a part of kind 27
      // every tenth tick as it swims at speed 5.
      hidden = 1;
      if (stateTicks % 10 == 0) SpawnPart(this, 27, PART_ONCE_B, 0, 0);
      y = kWaterY;
      vy = 0.0f;
      SetVxByFacing(this, 5.0f);
      FaceNearestPlayer(this, 250);
      if (stateTicks > 200) {
        SetState(kLeaveWater);
        // y is set after SetState, so the exit leap starts from kExitY.
        y = kExitY;
      }
      return true;
    case kLeaveWater:
      SetVxByFacing(this, 2.0f);
      if (!airborne) SetState(kStand);
      return true;
    case kHit:
      return EnterWhenAnimEnds(this, kStand);
    case kDying:
      // Nothing happens until the death animation has played out; then come the sound, the
      // explosion, the stage clear and the boss's removal.
      if (!animDone) return true;
      PlayWave("bomb.wav");
      SpawnPart(this, 10, PART_ONCE_B, 0, 0);
      ReportStageClear(this);
      return false;
    default:
      return true;
  }
}
