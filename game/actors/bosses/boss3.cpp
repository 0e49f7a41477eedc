// The underwater boss, its parts and its rocks.
#include "game/actors/bosses/boss3.h"

#include <cstdlib>
#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/bosses/boss_rules.h"
#include "game/actors/shots/bullet.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/part.h"
#include "game/actors/monsters/sea/sea_enemy.h"
#include "game/actors/base/stage_helpers.h"

// Init creates parts by "boss3part" and AI creates rocks by "boss3rock", so these strings must
// match those calls.
static const RegisterActor<CBoss3> kRegBoss3("boss3");
static const RegisterActor<CBoss3Part> kRegBoss3Part("boss3part");
static const RegisterActor<CBoss3Rock> kRegBoss3Rock("boss3rock");

namespace {

// This is the bullet kind each bubble of a fan is spawned as.
constexpr int32_t kBubbleKind = 2;

// The parts in the order the boss makes them.
struct PartLayout {
  int32_t mirrored, action, offsetX, offsetY;
  float depth;
};
// The layout is symmetric about the boss: the outer pair sits at ±50 with depth 1, and the inner
// pair at ±20 with depth 5.
constexpr PartLayout kParts[4] = {
    {1, 0, -50, -20, 1.0f}, {1, 1, -20, -10, 5.0f}, {0, 2, 20, -10, 5.0f}, {0, 0, 50, -20, 1.0f}};

// A fan of three bubbles: (vx, vy) of each.
struct Bubble {
  int32_t vx, vy;
};
// Both fans go toward negative x. The wide fan is faster, with its middle bubble at 4 px a tick
// against 3.
constexpr Bubble kWideFan[3] = {{-3, -3}, {-4, 0}, {-3, 3}};
constexpr Bubble kNarrowFan[3] = {{-2, -2}, {-3, 0}, {-2, 2}};

void BlowBubbles(const C2dActor* boss, const Bubble (&fan)[3]) {
  PlayWave("boss3bu.wav");
  for (const Bubble& b : fan) SpawnBullet(boss, kBubbleKind, b.vx, b.vy, 0, 0);
}

// The rocks' three looks: size and still frame.
struct RockLook {
  float width, height;
  int32_t action;
};
// Init picks one of these three looks at random.
constexpr RockLook kRocks[3] = {{60.0f, 80.0f, 3}, {44.0f, 65.0f, 4}, {57.0f, 75.0f, 5}};

}  // namespace

CObject* CBoss3::CreateObject() const { return new (std::nothrow) CBoss3; }

void CBoss3::Init() {
  LoadActorFiles(this, "boss3.spr", "boss3.act");
  width = 192.0f;
  height = 163.0f;
  CEnemy::Init();
  hp = 15;
  facing = 0;
  mirrored = 0;
  vx = 0.0f;
  SetState(B3_SWIM);
  CContext* context = GetContext();
  // parts[i] is paired with kParts[i], so parts may not have more slots than kParts has rows.
  for (size_t i = 0; i < parts.size(); ++i) {
    CBoss3Part* part = context ? dynamic_cast<CBoss3Part*>(context->CreateActor("boss3part")) : nullptr;
    parts[i] = part;
    // A part that fails to be made leaves its slot null; the boss goes on, and SetState skips that
    // slot later.
    if (!part) continue;
    const PartLayout& look = kParts[i];
    part->owner = this;
    part->mirrored = look.mirrored;
    part->SetAction(look.action, 3, PM_LOOP, 0);
    part->offsetX = look.offsetX;
    part->offsetY = look.offsetY;
    part->depth = look.depth;
  }
}

bool CBoss3::Update() {
  TickBlink(this, blink);
  // Contact harm and shot checks are both off while it dies and while it blinks.
  if (state != B3_DIE && blink == 0) {
    if (state != ES_DIE) HarmTouchingHero(this);
    TakeShotHit();  // the shot's answer is ignored: shots never hurt it
  }
  if (!AI(state)) return false;
  const bool pushed = state == B3_KNOCKED;
  // Facing normally follows vx, with a vx of 0 counting as right. While knocked it is reversed, so
  // the boss faces back toward the screw: knocked with vx 10 gives facing 0.
  const bool right = pushed ? !(vx > 0.0f) : !(vx < 0.0f);
  facing = mirrored = right ? 1 : 0;
  Animate();
  SwimHorizontal(this);
  SwimVertical(this);
  KeepBelowWaterLine(this);
  // No gravity and no friction: the speeds stay until the AI changes them.
  return true;
}

void CBoss3::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  // Only a screw hit counts. It is ignored during death or while blinking.
  if (code != EV_SCREW_HIT || state == B3_DIE || blink != 0) return;
  hp = SaturateToInt32(static_cast<int64_t>(hp) - 1);
  // From hp 15, the fifteenth screw hit kills it.
  if (hp <= 0) {
    SetState(B3_DIE);
    return;
  }
  SpawnPart(this, 0, PART_ONCE_B, 0, 0);
  PlayWave("waterhit.wav");
  // Pushed away from the screw at 10 px a tick, for good: nothing slows it
  // down. A screw on the very spot leaves the speeds as they were.
  KnockBackFrom(this, sender, 10.0f);
  SetState(B3_KNOCKED);
  // Blink is set after SetState, giving 15 ticks in which further screws and contact are ignored.
  blink = 15;
}

void CBoss3::SetState(int32_t s) {
  switch (s) {
    case B3_SWIM:
      SetAction(0, 3, PM_LOOP, 0);
      break;
    case B3_BLOW_WIDE:
    case B3_BLOW_NARROW:
      SetAction(1, 3, PM_ONCE, 0);
      break;
    case B3_BUBBLES_WIDE:
      SetAction(3, 3, PM_ONCE, 0);
      break;
    case B3_BUBBLES_NARROW:
      SetAction(2, 3, PM_ONCE, 0);
      break;
    case B3_BEFORE_RISE:
    case B3_RISE:
    case B3_AFTER_RISE:
    case B3_KNOCKED:
    case B3_AFTER_KNOCK:
      // These states use their own number as the action number.
      SetAction(s, 3, PM_ONCE, 0);
      break;
    case B3_DIE:
      SetAction(10, 3, PM_ONCE, 0);
      // On death, every part still present starts sinking.
      for (ActorRef<CBoss3Part>& ref : parts)
        if (CBoss3Part* part = ref.Get()) part->SetState(B3P_SINKING);
      break;
    default:
      break;  // only stored
  }
  state = s;
  stateTicks = 0;
}

bool CBoss3::AI(int32_t s) {
  const C2dContext* context = Get2dContext();
  const int64_t dx = context ? context->NearestDx(this) : INT32_MAX;
  // v is the vertical gap less 80, kept in 64 bits so INT32_MAX less 80 cannot overflow. With no
  // context, v is huge and the boss stays inactive.
  const int64_t v = (context ? static_cast<int64_t>(context->NearestDy(this)) : INT32_MAX) - 80;
  if (std::llabs(v) > kReach) return true;  // inactive: not even the rocks' draw
  // While active, a rock appears on average once in 50 ticks.
  if (Random() % 50 == 0) {
    CContext* actors = GetContext();
    if (actors) actors->CreateActor("boss3rock");
  }
  switch (s) {
    case B3_SWIM:
      // The boss moves vertically at 1 px a tick toward closing v. Horizontally, within 50 px of
      // the hero, vx is left as it was.
      vy = v < 0 ? 1.0f : -1.0f;
      if (dx < -50) vx = 1.0f;
      if (dx > 50) vx = -1.0f;
      if (Random() % 100 == 0) {
        static constexpr int32_t kMoves[3] = {B3_BLOW_WIDE, B3_BLOW_NARROW, B3_BEFORE_RISE};
        SetState(kMoves[Random() % 3]);
      }
      return true;
    case B3_BLOW_WIDE:
    case B3_BLOW_NARROW:
    case B3_BEFORE_RISE:
      vy = 0.0f;
      // When the animation ends, the boss enters the state numbered one higher.
      return EnterWhenAnimEnds(this, s + 1);
    case B3_BUBBLES_WIDE:
    case B3_BUBBLES_NARROW:
      // The bubbles come out on tick 21 of the state, mid-animation.
      if (stateTicks == 21) BlowBubbles(this, s == B3_BUBBLES_WIDE ? kWideFan : kNarrowFan);
      return EnterWhenAnimEnds(this, B3_SWIM);
    case B3_RISE: {
      vy = -6.0f;
      // The probe looks 10 px above the boss's top. Attribute 2 there ends the rise, moves it down
      // 12 px and starts a slow sink of 2.
      const int ceiling = context ? context->AttrAt(TruncToInt(x), TruncToInt(static_cast<double>(y) - height - 10.0))
                                  : 0;
      if (ceiling == 2) {
        vy = 2.0f;
        y += 12.0f;
        SetState(B3_AFTER_RISE);
      }
      return true;
    }
    case B3_AFTER_RISE:
    case B3_AFTER_KNOCK:
      return EnterWhenAnimEnds(this, B3_SWIM);
    case B3_KNOCKED:
      return EnterWhenAnimEnds(this, B3_AFTER_KNOCK);
    case B3_DIE:
      vx = 0.0f;
      vy = 1.0f;  // sinking
      // The explosions come on ticks 1, 11, 21 and so on while it sinks for 151 ticks.
      if (stateTicks % 10 == 1) {
        PlayWave("bomb.wav");
        SpawnPartScattered(this, 1, 300, 200);
        SpawnPartScattered(this, 10, 300, 200);
      }
      if (stateTicks <= 150) return true;
      SpawnPart(this, 10, PART_ONCE_B, 0, 0);
      ReportStageClear(this);
      return false;
    default:
      return true;
  }
}

CObject* CBoss3Part::CreateObject() const { return new (std::nothrow) CBoss3Part; }

// With hp 0 the part cannot be worn down. It enters B3P_ATTACHED through CEnemy's SetState.
void CBoss3Part::Init() {
  LoadActorFiles(this, "boss3.spr", "boss3j.act");
  CEnemy::Init();
  hp = 0;
  CEnemy::SetState(B3P_ATTACHED);
}

bool CBoss3Part::Update() {
  // While attached, the part follows its boss's offset each tick and harms a hero it hits.
  if (state == B3P_ATTACHED) {
    const CBoss3* boss = owner.Get();
    if (!boss) return false;  // placed alone, or its boss has gone
    x = boss->x + static_cast<float>(offsetX);
    y = boss->y + static_cast<float>(offsetY);
    const C2dContext* context = Get2dContext();
    C2dActor* hero = context ? dynamic_cast<C2dActor*>(context->FindHitActor(this)) : nullptr;
    if (hero) hero->OnEvent(this, EV_HARM, 1, 0, 0);
    // After 150 ticks it waits for frame 0, then switches to a random action 0 to 2 and restarts
    // its count.
    if (stateTicks > 150 && frame == 0) {
      stateTicks = 0;
      SetAction(Random() % 3, 3, PM_LOOP, 0);
    }
  } else if (state == B3P_SINKING) {
    // A sinking part falls 2 px a tick and is removed after 150 ticks.
    y += 2.0f;
    if (stateTicks > 150) return false;
  }
  Animate();
  return true;
}

CObject* CBoss3Rock::CreateObject() const { return new (std::nothrow) CBoss3Rock; }

// A rock starts at y = 0 with x between 600 and 1799, and takes a random one of the three looks.
void CBoss3Rock::Init() {
  LoadActorFiles(this, "static.spr", "static.act");
  const RockLook& look = kRocks[Random() % 3];
  width = look.width;
  height = look.height;
  SetStillFrame(look.action, 0);
  y = 0.0f;
  x = static_cast<float>(600 + Random() % 1200);
  CEnemy::Init();
}

bool CBoss3Rock::Update() {
  // A rock falls 3 px a tick and leaves once stateTicks passes 400. Until then it harms any hero
  // it touches.
  y += 3.0f;
  if (stateTicks > 400) return false;
  HarmTouchingHero(this);
  Animate();
  return true;
}
