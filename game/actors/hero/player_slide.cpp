// The hero's slide on skates: entered by a skate, it lasts until a hit, a
// spring, the stage's end or death takes the hero out of it. Collision type 6
// is ground that falls to the left, type 7 ground that falls to the right.
#include <algorithm>
#include <cmath>

#include "engine/2d/context_2d.h"
#include "engine/core/saturate.h"
#include "engine/platform/controller.h"
#include "game/actors/base/part.h"
#include "game/actors/hero/player.h"

void CPlayer::SlidePreamble() {
  if ((state == PS_SLIDE || state == PS_SLIDE_PUSH || state == PS_SLIDE_BRAKE) && std::fabs(vx) > 4.0f &&
      stateTicks % 5 == 0)
    SpawnPart(this, 27, PART_ONCE_B, 0, 0);
  const C2dContext* context = Get2dContext();
  const int t = context ? context->AttrAt(TruncToInt(x), TruncToInt(static_cast<double>(y) + 15.0)) : 0;
  if (facing == 0) {
    vx = std::max(std::min(vx, 0.0f), -12.0f);
    if (t == 6) vx -= 0.2f;
    if (t == 7) vx += 0.05f;
  } else {
    vx = std::min(std::max(vx, 0.0f), 12.0f);
    if (t == 7) vx += 0.2f;
    if (t == 6) vx -= 0.05f;
  }
}

void CPlayer::StepSlide(int32_t s) {
  const int d = Direction();
  // Forward and backward along the slide.
  const int ahead = facing == 0 ? PD_LEFT : PD_RIGHT;
  const int back = facing == 0 ? PD_RIGHT : PD_LEFT;
  switch (s) {
    case PS_SLIDE:
      if (d == back) SetState(PS_SLIDE_BRAKE);
      if (d == ahead) SetState(PS_SLIDE_PUSH);
      break;
    case PS_SLIDE_PUSH:
      vx += facing == 0 ? -0.25f : 0.25f;
      if (d == back) {
        SetState(PS_SLIDE_BRAKE);
      } else if (d != ahead) {
        SetState(PS_SLIDE);
      }
      break;
    case PS_SLIDE_BRAKE:
      vx += facing == 0 ? 0.25f : -0.25f;
      if (facing == 0) {
        // Braking against a left slide starts the braking over on every tick.
        SetState(d == PD_RIGHT ? PS_SLIDE_BRAKE : PS_SLIDE);
      } else if (d == PD_RIGHT) {
        SetState(PS_SLIDE_PUSH);
      } else if (d != PD_LEFT) {
        SetState(PS_SLIDE);
      }
      break;
    case PS_SLIDE_JUMP:
      if (vy > 0.0f) SetState(PS_SLIDE_FALL);
      if (!airborne) SetState(PS_SLIDE);
      return;
    case PS_SLIDE_FALL:
      if (!airborne) SetState(PS_SLIDE);
      return;
    default:
      return;
  }
  if (Pressed(PB_A)) SetState(PS_SLIDE_JUMP);
}
