// The second boss and its tail.
#include "game/actors/bosses/boss2.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "engine/res/act.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/bosses/boss_rules.h"
#include "game/actors/shots/bullet.h"

// Init creates the tail by the "boss2tail" name, so the two strings must agree.
static const RegisterActor<CBoss2> kRegBoss2("boss2");
static const RegisterActor<CBoss2Tail> kRegBoss2Tail("boss2tail");

namespace {

// A shot of the boss or its tail from the shooter's shot point, extraY lower.
void Shoot(const C2dActor* shooter, int32_t kind, float vx, float vy, float extraY) {
  // When no bullet can be made, the shot is skipped silently.
  CContext* context = GetContext();
  CBullet* bullet = context ? dynamic_cast<CBullet*>(context->CreateActor("bullet")) : nullptr;
  if (!bullet) return;
  float sx = 0.0f;
  float sy = 0.0f;
  ShotPoint(shooter, &sx, &sy);
  // The shot leaves from the shooter's shot point, moved down by extraY, and takes the shooter's
  // facing.
  bullet->Setup(kind, sx, sy + extraY, vx, vy, shooter->facing);
}

// The fan opens forward and closes backward: speeds facing left.
struct FanShot {
  float vx, vy;
};
// The fan is indexed by fan state 0 to 4. AI negates vx when facing is nonzero; for example, state
// 1 facing 1 fires at (1.5, -4).
constexpr FanShot kFan[5] = {{-3.0f, -3.0f}, {-1.5f, -4.0f}, {0.0f, -5.0f}, {1.5f, -4.0f}, {3.0f, -3.0f}};

}  // namespace

CObject* CBoss2::CreateObject() const { return new (std::nothrow) CBoss2; }

// The picture files are loaded before CEnemy::Init. The hit points and size are written after it,
// so these values are the ones left standing.
void CBoss2::Init() {
  LoadActorFiles(this, "boss2.spr", "boss2.act");
  facing = 0;
  CEnemy::Init();
  hp = 5;
  width = 200.0f;
  height = 150.0f;
  SetState(B2_WAIT);
  CContext* context = GetContext();
  // A failed tail creation leaves tail null, and the boss fights on without it.
  tail = context ? dynamic_cast<CBoss2Tail*>(context->CreateActor("boss2tail")) : nullptr;
  if (CBoss2Tail* t = tail.Get()) {
    t->owner = this;
    // BT_IDLE replaces the ES_DORMANT the tail's own Init entered, which would have left its AI
    // doing nothing.
    t->SetState(BT_IDLE);
  }
}

bool CBoss2::Update() {
  if (!TickFreeze(freeze)) return true;
  TickBlink(this, blink);
  if (state != B2_DIE) HurtTouchingHero(this);
  // In any state and on every tick of overlap, blinking or not; a flying
  // throw's own answer costs one more.
  if (TakeThrowHit()) {
    // Saturating subtraction stops hp from wrapping at its lowest value. From hp 5, the fifth hit
    // reaching 0 enters B2_DIE; any hit before that enters B2_HIT.
    blink = 50;
    hp = SaturateToInt32(static_cast<int64_t>(hp) - 1);
    SetState(hp <= 0 ? B2_DIE : B2_HIT);
  }
  // No hero shots and no water line.
  return ThinkAndMove();
}

// Unlike the first boss, every state is handled here. The switch picks the animation, then the
// state is stored and stateTicks reset, with no call to the base.
void CBoss2::SetState(int32_t s) {
  switch (s) {
    case B2_FAN_FIRST:
    case 1:
    case 2:
    case 3:
    case B2_FAN_LAST:
      PlayWave("boss2at2.wav");
      // Fan states 0 to 4 play actions 6 to 10; for example, state 2 plays action 8.
      SetAction(6 + s, 2, PM_LOOP, 0);
      break;
    case B2_STAND:
    case B2_WAIT:
      SetAction(0, 2, PM_LOOP, 0);
      break;
    case B2_WALK:
      PlayWave("boss2move2.wav");
      SetAction(1, 1, PM_LOOP, 0);
      break;
    case B2_FAN_END:
      SetAction(4, 2, PM_ONCE, 0);
      break;
    case B2_JUMP:
      airborne = true;
      vy = -12.0f;
      SetAction(3, 2, PM_ONCE, 0);
      break;
    case B2_CROUCH:
      SetAction(2, 2, PM_ONCE, 0);
      break;
    case B2_LAND:
      PlayWave("boss2move.wav");
      SetAction(4, 2, PM_ONCE, 0);
      break;
    case B2_DIE:
      // The animation stays; a tail that has left is not restarted.
      if (CBoss2Tail* t = tail.Get()) t->SetState(BT_TORN_OFF);
      break;
    case B2_WINDUP:
      PlayWave("boss2b.wav");
      SetAction(5, 2, PM_ONCE, 0);
      break;
    case B2_FAN_CLOSE:
      SetAction(11, 2, PM_ONCE, 0);
      break;
    default:
      break;  // only stored: no part or items from the base
  }
  state = s;
  stateTicks = 0;
}

bool CBoss2::AI(int32_t s) {
  switch (s) {
    case B2_WAIT:
      if (HeroDistance(this) < 500) SetState(B2_STAND);
      return true;
    case B2_STAND:
      if (stateTicks > 100) SetState(B2_WALK);
      return true;
    case B2_WALK:
      FaceNearestPlayer(this, 100);
      SetVxByFacing(this, 1.0f);
      // After 200 ticks, r of 0 crouches and 1 winds up. With 2 it keeps walking, and because
      // stateTicks stays above 200 it rolls again on every later tick.
      if (stateTicks > 200) {
        const int r = Random() % 3;
        if (r == 0) SetState(B2_CROUCH);
        if (r == 1) SetState(B2_WINDUP);
      }
      return true;
    case B2_CROUCH:
      return EnterWhenAnimEnds(this, B2_JUMP);
    case B2_JUMP:
      // Each jump tick adds a small upward push, so the jump lasts longer than its -12 start alone
      // would give.
      vy -= 0.05f;
      SetVxByFacing(this, 3.0f);
      if (!airborne) SetState(B2_LAND);
      return true;
    case B2_LAND:
      return EnterWhenAnimEnds(this, B2_STAND);
    case B2_WINDUP:
      if (stateTicks > 20) SetState(B2_FAN_FIRST);
      return true;
    case B2_FAN_FIRST:
    case 1:
    case 2:
    case 3:
    case B2_FAN_LAST: {
      if (stateTicks == 1) {
        // Firing on tick 1 shoots once per state, with bullet kinds 18 to 22 for states 0 to 4.
        const FanShot& shot = kFan[s];
        Shoot(this, 18 + s, facing ? -shot.vx : shot.vx, shot.vy, 0.0f);
      }
      // Fan states 0 to 3 last 21 ticks each. The last one holds for 101 ticks before the fan
      // closes.
      if (s < B2_FAN_LAST && stateTicks > 20) SetState(s + 1);
      if (s == B2_FAN_LAST && stateTicks > 100) SetState(B2_FAN_CLOSE);
      return true;
    }
    case B2_FAN_CLOSE:
      return EnterWhenAnimEnds(this, B2_FAN_END);
    case B2_FAN_END:
      return EnterWhenAnimEnds(this, B2_STAND);
    case B2_HIT:
      // B2_HIT has no animation of its own. After 51 ticks it crouches, which leads into a jump.
      if (stateTicks > 50) SetState(B2_CROUCH);
      return true;
    case B2_DIE:
      // It explodes for 151 ticks, then bangs once, reports the clear and is removed.
      ExplodeWhileDying(this);
      if (stateTicks <= 150) return true;
      PlayWave("bomb.wav");
      ReportStageClear(this);
      return false;
    default:
      return true;  // 120 among them: it stands until a throw or its death
  }
}

CObject* CBoss2Tail::CreateObject() const { return new (std::nothrow) CBoss2Tail; }

// The tail shares the boss's files and starts dormant until the boss idles it.
void CBoss2Tail::Init() {
  LoadActorFiles(this, "boss2.spr", "boss2.act");
  facing = 0;
  CEnemy::Init();
  hp = 5;
  SetState(ES_DORMANT);
}

void CBoss2Tail::SetState(int32_t s) {
  switch (s) {
    case BT_IDLE:
      SetAction(12, 2, PM_LOOP, 0);
      break;
    case BT_ATTACK:
      SetAction(14, 2, PM_ONCE, 0);
      break;
    case BT_ATTACK_END:
      SetAction(15, 2, PM_ONCE, 0);
      break;
    case BT_RECOIL:
      SetAction(13, 2, PM_ONCE, 0);
      break;
    case BT_TORN_OFF:
      // Tearing off throws the tail up at -20. Its AI then keeps it bouncing.
      airborne = true;
      vy = -20.0f;
      break;
    default:
      break;
  }
  state = s;
  stateTicks = 0;
}

bool CBoss2Tail::Update() {
  // AI runs first, so a torn-off tail whose AI returns false is removed before anything moves it.
  if (!AI(state)) return false;
  if (state != BT_TORN_OFF) {
    const CBoss2* boss = owner.Get();
    if (!boss) return false;
    const ActionFrame* frame = boss->CurrentActionFrame();
    // With no current frame, both offsets are 0 and the tail sits on the boss's origin.
    const int32_t px = frame ? frame->spawnBox[0] : 0;
    const int32_t py = frame ? frame->spawnBox[1] : 0;
    // The sign comes from the tail's own facing, before it takes the boss's.
    x = boss->x + static_cast<float>(facing ? -static_cast<int64_t>(px) : px);
    y = boss->y + static_cast<float>(py);
    facing = boss->facing;
    mirrored = boss->mirrored;
  }
  Animate();
  return true;
}

bool CBoss2Tail::AI(int32_t s) {
  // Forward is +1 for a nonzero facing, the same sense in which the fan's vx is negated.
  const float forward = facing ? 1.0f : -1.0f;
  switch (s) {
    case BT_IDLE:
      // On average the tail attacks once in 300 idle ticks.
      if (Random() % 300 == 0) SetState(BT_ATTACK);
      return true;
    case BT_ATTACK:
      // Three shots come at ticks 30, 38 and 46. Each is slower, falls more steeply and leaves 25
      // px lower than the one before: (12, 0), (8, 3), (6, 6) at 0, 25 and 50 px down.
      if (stateTicks == 30) {
        PlayWave("boss2la.wav");
        Shoot(this, 23, 12.0f * forward, 0.0f, 0.0f);
      }
      if (stateTicks == 38) {
        PlayWave("boss2la.wav");
        Shoot(this, 24, 8.0f * forward, 3.0f, 25.0f);
      }
      if (stateTicks == 46) {
        PlayWave("boss2la.wav");
        Shoot(this, 25, 6.0f * forward, 6.0f, 50.0f);
      }
      return EnterWhenAnimEnds(this, BT_ATTACK_END);
    case BT_ATTACK_END:
      return EnterWhenAnimEnds(this, BT_RECOIL);
    case BT_RECOIL:
      return EnterWhenAnimEnds(this, BT_IDLE);
    case BT_TORN_OFF:
      // Every 10 ticks, starting at tick 0, it drops part 10 and a scattered part 1 within 100 by
      // 100.
      if (stateTicks % 10 == 0) {
        SpawnPart(this, 10, PART_ONCE_B, 0, 0);
        SpawnPartScattered(this, 1, 100, 100);
      }
      // Each landing relaunches it at -8, so it keeps bouncing until it is removed after tick 150.
      if (!airborne) {
        airborne = true;
        vy = -8.0f;
      }
      MoveHorizontal(this);
      ApplyGravity(this);
      return stateTicks <= 150;
    default:
      return true;
  }
}
