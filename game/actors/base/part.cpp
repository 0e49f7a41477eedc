/*
 * Spawns and runs short-lived effect actors. SpawnPart makes a CPart, adds it to the current
 * context and places it at the owner plus an offset. Setup then loads the kind's files from
 * PartKindTable and starts an animation chosen by the mode, drawing random speeds for debris,
 * flying and bouncing parts. Each Update animates first, then moves the part by its mode and
 * decides whether it lives on; false ends it. SpawnPart sets some kinds' depth and translucency
 * around Setup.
 */
#include "game/actors/base/part.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/stage_helpers.h"
#include "game/screens/progress/progress.h"

static const RegisterActor<CPart> kRegPart("part");

// Each row holds the sprite file, the animation file, the action, and a field that Setup passes as
// ticks per frame, or as the still frame for PART_SCORE. The row index is the kind passed to
// SpawnPart.
const PartKind PartKindTable[kPartKindCount] = {
    {"effect.spr", "effect.act", 0, 3},     // 0 flash of a stomp or a hit
    {"effect.spr", "effect.act", 1, 3},     // 1 explosion
    {"effect.spr", "effect.act", 3, 3},     // 2
    {"effect.spr", "effect.act", 8, 3},     // 3 absorb swirl
    {"effect.spr", "effect.act", 9, 2},     // 4 walking dust
    {"effect.spr", "effect.act", 15, 2},    // 5 landing dust
    {"effect.spr", "effect.act", 6, 3},     // 6 stars over a stunned enemy
    {"effect.spr", "effect.act", 7, 3},     // 7 the hero loses its power
    {"effect.spr", "effect.act", 16, 2},    // 8 the hero's death
    {"boom.spr", "boom.act", 8, 1},         // 9 a bomb enemy arrives
    {"effect.spr", "effect.act", 22, 3},    // 10 small explosion
    {"effect.spr", "effect.act", 20, 3},    // 11 brick debris
    {"effect.spr", "effect.act", 21, 3},    // 12 brick debris
    {"effect.spr", "effect.act", 2, 3},     // 13 water column
    {"static.spr", "static.act", 13, 0},    // 14 score 100
    {"static.spr", "static.act", 13, 1},    // 15 score 200
    {"static.spr", "static.act", 13, 2},    // 16 score 400
    {"static.spr", "static.act", 13, 3},    // 17 score 800
    {"static.spr", "static.act", 13, 4},    // 18 score 1600
    {"static.spr", "static.act", 13, 5},    // 19 score 3200
    {"static.spr", "static.act", 13, 6},    // 20 score 6400
    {"static.spr", "static.act", 13, 7},    // 21 score 10000
    {"static.spr", "static.act", 14, 0},    // 22 extra life
    {"effect.spr", "effect.act", 10, 3},    // 23 air bubble
    {"effect.spr", "effect.act", 11, 3},    // 24 air bubble
    {"effect.spr", "effect.act", 12, 3},    // 25 water drops
    {"waterhit.spr", "waterhit.act", 0, 3}, // 26 a sea enemy hit
    {"static.spr", "static.act", 20, 3},    // 27 spray
    {"static.spr", "static.act", 23, 3},    // 28 sparkle
    {"effect.spr", "effect.act", 31, 2},    // 29 landing dust, late stages
};

CObject* CPart::CreateObject() const { return new (std::nothrow) CPart; }

void CPart::Init() {
  width = 10.0f;
  height = 10.0f;
  C2dActor::Init();
  // Starting airborne makes ApplyGravity treat a new part as falling rather than snapping it to
  // the ground.
  airborne = true;
  stateTicks = 0;
  translucent = 0;
  fillColour = 0;
  depth = 100000.0f;
}

// Two draws, in this order: the horizontal one first.
static void RandomSpeed(CPart* part, float scaleX, float scaleY) {
  const int r1 = Random();
  const int r2 = Random();
  // Example: r1 = 45 and r2 = 10 with both scales 0.25 give vx = (4 - 20) * 0.25 = -4 and vy =
  // -(10 + 4) * 0.25 = -3.5.
  part->vx = static_cast<float>(r1 % 41 - 20) * scaleX;
  part->vy = -static_cast<float>(r2 % 30 + 4) * scaleY;
}

void CPart::Setup(int32_t newMode, const PartKind& kind) {
  // mirrored follows the facing that Place gave; score and bomb-ship parts reset it to 0 below.
  mirrored = facing;
  mode = newMode;
  LoadActorFiles(this, kind.sprName, kind.actName);
  switch (mode) {
    case PART_DEBRIS:
      SetAction(kind.action, kind.delayOrFrame, PM_LOOP, 0);
      RandomSpeed(this, 0.25f, 0.25f);
      break;
    case PART_FLY:
      SetAction(kind.action, kind.delayOrFrame, PM_LOOP, 0);
      RandomSpeed(this, 0.125f, 0.25f);
      break;
    case PART_LOOP_100:
    case PART_LOOP_200:
    case PART_BUBBLE:
      SetAction(kind.action, kind.delayOrFrame, PM_LOOP, 0);
      break;
    case PART_BOUNCE:
      SetAction(kind.action, kind.delayOrFrame, PM_ONCE, 0);
      RandomSpeed(this, 0.125f, 0.125f);
      break;
    case PART_SCORE:
      // Here the table's last field picks a still frame rather than a speed.
      SetStillFrame(kind.action, kind.delayOrFrame);
      mirrored = 0;
      depth = 10000.0f;
      break;
    case PART_BOMB_SHIP:
      SetAction(kind.action, kind.delayOrFrame, PM_ONCE, 0);
      mirrored = 0;
      PlayWave("bmship1.wav");
      break;
    default:
      SetAction(kind.action, kind.delayOrFrame, PM_ONCE, 0);
      break;
  }
}

bool CPart::Update() {
  Animate();
  switch (mode) {
    case PART_ONCE:
    case PART_ONCE_B:
      return !animDone;
    case PART_DEBRIS:
      MoveHorizontal(this);
      ApplyGravity(this);
      // Debris lives only while airborne, so it ends on the tick ApplyGravity lands it.
      return airborne;
    case PART_DRIFT:
      x += vx;
      y += vy;
      return !animDone;
    case PART_BOUNCE:
      MoveHorizontal(this);
      ApplyGravity(this);
      return !animDone;
    case PART_FLY: {
      const C2dContext* context = Get2dContext();
      y += vy;
      vy += context ? context->stdGravity : 0.0f;
      x += vx;
      // There is no ground test, so the part ends only once vy exceeds 1048576.
      return !(vy > 1048576.0f);
    }
    case PART_LOOP_100:
      // A LOOP_100 part ends on the first update after stateTicks passes 100.
      return !(stateTicks > 100);
    case PART_LOOP_200:
      return !(stateTicks > 200);
    case PART_SCORE:
      y -= 1.0f;
      return !(stateTicks > 70);
    case PART_BUBBLE: {
      y -= 1.0f;
      const double waterLevel = CurrentFrame ? CurrentFrame->GetSettingInt("waterlevel") : 0;
      // y grows downward, so bubbles rise one pixel a tick. Example: with waterlevel 300, a bubble
      // ends once y is below 350.
      if (static_cast<double>(y) < waterLevel + 50.0) return false;
      return !(stateTicks > 150);
    }
    case PART_BOMB_SHIP:
      // Three phases: the arrival animation plays once, then action 9 loops for over 150 ticks
      // counted from its start, then action 7 plays once with the second sound, and the part ends
      // when that finishes.
      if (phase == 0 && animDone) {
        SetAction(9, 3, PM_LOOP, 0);
        phase = 1;
        stateTicks = 0;
      }
      if (phase == 1 && stateTicks > 150) {
        phase = 2;
        SetAction(7, 1, PM_ONCE, 0);
        PlayWave("bmship2.wav");
      }
      if (phase == 2) return !animDone;
      return true;
    default:
      return true;
  }
}

CPart* SpawnPart(const C2dActor* owner, int32_t kind, int32_t mode, int32_t dx, int32_t dy) {
  // An owner of null, a kind outside the table or a missing context makes nothing and returns
  // null.
  if (!owner || kind < 0 || kind >= kPartKindCount) return nullptr;
  CContext* context = GetContext();
  if (!context) return nullptr;
  CPart* part = new (std::nothrow) CPart;
  if (!part) return nullptr;
  part->Init();
  context->AddActor(part);
  // The offsets are added in float and then truncated. The part takes the owner's facing, which
  // Setup copies to mirrored.
  part->Place(TruncToInt(owner->x + static_cast<float>(dx)), TruncToInt(owner->y + static_cast<float>(dy)),
              owner->facing, 0, 0);
  // Walking dust gets depth -1 before Setup, which changes depth only for score parts.
  if (kind == 4) part->depth = -1.0f;
  part->Setup(mode, PartKindTable[kind]);
  if (kind == 3) {
    part->depth = 5.0f;
    part->translucent = 1;
  }
  // Kinds 0 to 10 and kind 28 are drawn translucent, and kind 9 is then set back to opaque.
  if ((kind >= 0 && kind <= 10) || kind == 28) part->translucent = 1;
  if (kind == 9) {
    part->translucent = 0;
    part->phase = 0;
  }
  return part;
}

// Stages 16 to 20 use the late landing dust, kind 29; every other stage uses kind 5.
int32_t LandingDustKind() { return GameState.curStage >= 16 && GameState.curStage <= 20 ? 29 : 5; }
