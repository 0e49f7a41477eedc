/*
 * Runs the shared tick of land enemies and bosses. Update first waits out the freeze counter and
 * counts the blink down. It then checks, in fixed order, a touching hero, a thrown monster, a hero
 * shot and the water line. ThinkAndMove then runs the state's AI, animates and moves the enemy.
 * OnEvent turns touch, stomp, grab and damage into state changes, and SetState drops the death
 * explosion and star items on entering ES_DIE. IsSupportedAt and LedgeAhead read blocks and map
 * attributes from the current context.
 */
#include "game/actors/base/enemy.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/frame.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/game_context.h"
#include "game/actors/base/part.h"
#include "game/actors/furniture/pickups.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/shots/throw_kind.h"

static const RegisterActor<CEnemy> kRegEnemy("enemy");

CObject* CEnemy::CreateObject() const { return new (std::nothrow) CEnemy; }

// CGameActor::Init resets hp to 0, so SetUpEnemy sets the hit points only after this returns.
void CEnemy::Init() {
  CGameActor::Init();
  depth = 1.0f;
  freeze = 0;
  blink = 0;
  facing = 0;
}

void CEnemy::TouchHero() {
  C2dActor* hero = TouchingHero(this);
  if (hero && state != ES_DIE) hero->OnEvent(this, EV_CONTACT, 0, 0, 0);
}

// Only the first overlapping thrown monster in the list counts on a tick, and it gets EV_CONTACT
// after the six star items are dropped.
bool CEnemy::TakeThrowHit() {
  CGameContext* context = GetGameContext();
  CGameActor* thrown = context ? context->FindThrowHit(this) : nullptr;
  if (!thrown) return false;
  // Also while dying, on every tick the two overlap.
  DropStarItems(this, 6);
  thrown->OnEvent(this, EV_CONTACT, 0, 0, 0);
  return true;
}

void CEnemy::TakeShotHit() {
  CGameContext* context = GetGameContext();
  CGameActor* shot = context ? context->FindPlayerBulletHit(this) : nullptr;
  if (shot) shot->OnEvent(this, EV_CONTACT, 0, 0, 0);
}

void CEnemy::CheckWaterLine() {
  // Without a current frame the line is 0, so an enemy drowns once y passes 30. Example: with
  // waterlevel 400 an enemy drowns at y 431 but not at y 430.
  const int64_t waterLine = CurrentFrame ? CurrentFrame->GetSettingInt("waterlevel") : 0;
  // A dying enemy is left alone: dying again every tick would drop its
  // explosion and star items again on every tick it stays down there.
  if (static_cast<double>(y) > static_cast<double>(waterLine + 30) && state != ES_HELD && state != ES_DIE)
    SetState(ES_DIE);
}

// A frozen enemy skips every step, contact checks and blink included. A drowning set by
// CheckWaterLine reaches AI on the same tick, which plays the sound and returns false.
bool CEnemy::Update() {
  if (!TickFreeze(freeze)) return true;
  TickBlink(this, blink);
  TouchHero();
  TakeThrowHit();
  TakeShotHit();
  CheckWaterLine();
  return ThinkAndMove();
}

// AI sees the state as it stands when called. If AI changes the state, the new state decides
// whether gravity and motion run. A false return skips both animation and motion.
bool CEnemy::ThinkAndMove() {
  if (!AI(state)) return false;
  Animate();
  if (state != ES_HELD) {
    ApplyGravity(this);
    MoveHorizontal(this);
  }
  return true;
}

// stateTicks restarts on every call, even when s is the current state.
void CEnemy::SetState(int32_t s) {
  // Only on entering: an enemy told again that it dies drops nothing more.
  if (s == ES_DIE && state != ES_DIE) {
    SpawnPart(this, 1, PART_ONCE_B, 0, 0);
    DropStarItems(this, 2);
  }
  state = s;
  stateTicks = 0;
}

// Hit points are not clamped: a heavy hit leaves them below 0.
static int32_t Lose(int32_t hp, int32_t points) { return SaturateToInt32(static_cast<int64_t>(hp) - points); }

// EV_DAMAGE and EV_STOMP are handled here rather than by CGameActor, so hp can go negative. Death
// goes through SetState(ES_DIE), which has the same value as kStateDying.
void CEnemy::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  C2dActor* other = dynamic_cast<C2dActor*>(sender);
  switch (code) {
    case EV_DAMAGE:
      hp = Lose(hp, a);
      // Any damage, even 0 points, puts a living enemy into ES_HURT. Example: hp 3 and a = 5 leave
      // hp -2 and ES_DIE. Damage while already dying re-enters ES_DIE without a second drop.
      SetState(hp <= 0 ? ES_DIE : ES_HURT);
      break;
    case EV_TOUCH:
      // Only an enemy in none of these states hurts the hero on touch, and it does so by sending
      // one point of EV_DAMAGE back to the sender.
      if (state == ES_HURT || state == ES_HELD || state == ES_STUNNED || state == ES_RECOVER || state == ES_DIE ||
          state == ES_DORMANT)
        break;
      if (other) other->OnEvent(this, EV_DAMAGE, 1, 0, 0);
      break;
    case EV_STOMP:
      // While blink runs, a stomp costs no hit point and changes no state.
      if (blink != 0) break;
      hp = Lose(hp, 1);
      SetState(hp <= 0 ? ES_DIE : ES_HURT);
      break;
    case EV_GRAB:
      // Only a hurt, stunned or recovering enemy can be grabbed. The grabber learns the throw kind
      // before the enemy enters ES_HELD.
      if (state != ES_HURT && state != ES_STUNNED && state != ES_RECOVER) break;
      if (other) other->OnEvent(this, EV_GRABBED, GetThrowKind(), 0, 0);
      SetState(ES_HELD);
      break;
    case EV_HOLD_AT:
      // The holder sets position and facing directly, with no wall or ground test. ES_HELD then
      // keeps ThinkAndMove from moving the enemy on its own.
      x = static_cast<float>(a);
      y = static_cast<float>(b);
      facing = c;
      mirrored = c;
      break;
    case EV_RELEASE:
      // Any enemy goes to ES_WALK on this event, held or not.
      SetState(ES_WALK);
      break;
    case EV_CONSUMED:
      SetState(ES_GONE);
      break;
    case EV_KILL:
      SetState(ES_DIE);
      break;
    default:
      // Other codes, such as EV_HEAL, get CGameActor's handling.
      CGameActor::OnEvent(sender, code, a, b, c);
      break;
  }
}

// Every state returns true except ES_DIE and ES_GONE. An enemy therefore lives at most until the
// AI call after it enters either of those.
bool CEnemy::AI(int32_t s) {
  switch (s) {
    case ES_IDLE:
      if (stateTicks > 100) SetState(ES_WALK);
      break;
    case ES_DIE:
      // The sound plays on the same call that removes the enemy, so it plays once.
      PlayWave("effect1.wav");
      return false;
    case ES_ATTACK:
      return EnterWhenAnimEnds(this, ES_RECOIL);
    case ES_WINDUP:
      vx = 0.0f;
      return EnterWhenAnimEnds(this, ES_ATTACK);
    case ES_RECOIL:
      return EnterWhenAnimEnds(this, ES_IDLE);
    case ES_HURT:
      if (animDone) {
        // The stun stars, part kind 6, appear 50 pixels above the enemy's y as a looping part.
        SpawnPart(this, 6, PART_LOOP_100, 0, -50);
        SetState(ES_STUNNED);
      }
      break;
    case ES_GONE:
      return false;
    case ES_STUNNED:
      if (stateTicks > 200) SetState(ES_RECOVER);
      break;
    case ES_RECOVER:
      // Recovery ends at whichever comes first, the animation's end or tick 51.
      if (animDone || stateTicks > 50) SetState(ES_IDLE);
      break;
    default:
      break;
  }
  return true;
}

// Thrown, every enemy flies as fire unless it says otherwise.
int32_t CEnemy::GetThrowKind() { return TK_FIRE; }

int32_t CEnemy::GetCarryKind() { return TK_NONE; }

// The probe point is x and y + dy, truncated to whole pixels, and a covering block is tested
// before the map attribute. Without a context nothing supports the enemy. In a context that is not
// a CGameContext, blocks are not consulted.
bool CEnemy::IsSupportedAt(int32_t dy) {
  const C2dContext* context = Get2dContext();
  if (!context) return false;
  const int32_t px = TruncToInt(x);
  const int32_t py = TruncToInt(static_cast<double>(y) + dy);
  const CGameContext* stage = dynamic_cast<const CGameContext*>(context);
  if (stage && stage->IsSolidAt(px, py) == 2) return true;
  const int t = context->AttrAt(px, py);
  // Type 3 carries the hero but not its enemies.
  return t != 0 && t != 3 && t != 4 && t != 5;
}

// Facing 0 looks 30 pixels left and any other facing 30 right. Any non-zero attribute at either
// depth counts as ground, including the types IsSupportedAt rejects.
bool LedgeAhead(const CEnemy* enemy) {
  const C2dContext* context = Get2dContext();
  if (!enemy || !context) return false;
  const double ax = enemy->facing == 0 ? static_cast<double>(enemy->x) - 30.0 : static_cast<double>(enemy->x) + 30.0;
  if (context->AttrAt(TruncToInt(ax), TruncToInt(static_cast<double>(enemy->y) + 20.0)) != 0) return false;
  if (context->AttrAt(TruncToInt(ax), TruncToInt(static_cast<double>(enemy->y) + 40.0)) != 0) return false;
  return true;
}
