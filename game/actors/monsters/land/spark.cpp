// The spark: legs of 33 one-pixel steps round whatever solid cells it finds,
// an idle tick between legs to choose the next direction.
#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/saturate.h"
#include "game/actors/base/enemy_rules.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/monsters/land/spark.h"

static const RegisterActor<CSpark> kRegSpark("spark");

CObject* CSpark::CreateObject() const { return new (std::nothrow) CSpark; }

void CSpark::Init() {
  SetUpEnemy(this, "spark.spr", "spark.act", 32.0f, 32.0f, 1, ES_IDLE);
  facing = kDown;
}

void CSpark::SetState(int32_t s) {
  if (!EnterOwnState(this, s, {{ES_IDLE, kNoFace, 0, 3, PM_LOOP}, {ES_WALK, kNoFace, 0, 3, PM_LOOP}}))
    CEnemy::SetState(s);
}

// No counters, no thrown monsters or shots, no water, no gravity: it hurts a
// touching hero every tick without the contact handshake, so a falling hero
// cannot stomp it; a hero sliding fast answers with a stomp that ends it.
bool CSpark::Update() {
  if (C2dActor* hero = TouchingHero(this)) hero->OnEvent(this, EV_DAMAGE, 1, 0, 0);
  if (!AI(state)) return false;
  Animate();
  return true;
}

namespace {

// Is the map solid dx, dy from the spark's point?
bool SolidAt(const CSpark* spark, int32_t dx, int32_t dy) {
  const C2dContext* context = Get2dContext();
  return context && context->AttrAt(TruncToInt(static_cast<double>(spark->x) + dx),
                                    TruncToInt(static_cast<double>(spark->y) + dy)) != 0;
}

}  // namespace

// Blocked ahead it turns one way; where the surface beside its path ends it
// turns the other way, round the corner; otherwise it keeps going.
void CSpark::ChooseDirection() {
  switch (facing) {
    case kUp:
      if (SolidAt(this, 0, -32)) {
        facing = kRight;
      } else if (!SolidAt(this, -32, 0) && !SolidAt(this, 32, 0)) {
        facing = kLeft;
      }
      break;
    case kDown:
      if (SolidAt(this, 0, 32)) {
        facing = kLeft;
      } else if (!SolidAt(this, -32, 0) && !SolidAt(this, 32, 0)) {
        facing = kRight;
      }
      break;
    case kLeft:
      if (SolidAt(this, -32, 0)) {
        facing = kUp;
      } else if (!SolidAt(this, 0, -32) && !SolidAt(this, 0, 32)) {
        facing = kDown;
      }
      break;
    case kRight:
      if (SolidAt(this, 32, 0)) {
        facing = kDown;
      } else if (!SolidAt(this, 0, -32) && !SolidAt(this, 0, 32)) {
        facing = kUp;
      }
      break;
    default:
      break;
  }
}

bool CSpark::AI(int32_t s) {
  if (OutOfRange(this)) return true;
  switch (s) {
    case ES_WALK:
      if (facing == 0) facing = kDown;
      if (facing == kUp) y -= 1.0f;
      if (facing == kRight) x += 1.0f;
      if (facing == kDown) y += 1.0f;
      if (facing == kLeft) x -= 1.0f;
      // Entering the walk set stateTicks 0 and the animation raised it to 1
      // before the first step: 33 steps a leg.
      if (stateTicks > 32) SetState(ES_IDLE);
      return true;
    case ES_IDLE:
      ChooseDirection();
      SetState(ES_WALK);
      return true;
    default:
      return CEnemy::AI(s);
  }
}
