#include "engine/2d/actor_2d.h"

#include <climits>
#include <cmath>
#include <new>

#include "engine/2d/actor_draw.h"
#include "engine/2d/context_2d.h"
#include "engine/core/saturate.h"
#include "engine/res/act.h"
#include "engine/res/map_attr.h"

static const RegisterClass<C2dActor> kRegister2dActor;

C2dActor::~C2dActor() {
  while (links_) {
    ActorLink* link = links_;
    links_ = link->next_;
    link->target_ = nullptr;
    link->prev_ = nullptr;
    link->next_ = nullptr;
  }
}

CObject* C2dActor::CreateObject() const { return new (std::nothrow) C2dActor; }

void C2dActor::Init() {
  airborne = true;
  facing = 0;
  mirrored = 0;
  fillColour = 0;
  hidden = 0;
}

void C2dActor::Place(int32_t px, int32_t py, int32_t pfacing, int32_t p4, int32_t p5) {
  x = static_cast<float>(px);
  y = static_cast<float>(py);
  facing = pfacing;
}

void C2dActor::SetAction(int32_t newAction, int32_t newTicksPerFrame, int32_t newPlayMode, int32_t startFrame) {
  action = newAction;
  ticksPerFrame = newTicksPerFrame;
  playMode = newPlayMode;
  frame = startFrame;
  frameTick = 0;
  reverse = 0;
  animDone = 0;
}

void C2dActor::SetStillFrame(int32_t newAction, int32_t newFrame) {
  action = newAction;
  frame = newFrame;
  animDone = 1;
}

void C2dActor::Animate() {
  // The counters saturate: an actor left running for years must not overflow.
  if (stateTicks < INT32_MAX) ++stateTicks;
  if (!act || animDone) return;
  if (frameTick < INT32_MAX) ++frameTick;
  if (frameTick != ticksPerFrame) return;
  frameTick = 0;
  const int32_t n = FrameCount();
  if (n <= 0) {
    // A missing action has nothing to step through; played once it is over at
    // once, so that whoever waits for its end is not held for ever.
    frame = 0;
    if (playMode == PM_ONCE) animDone = 1;
    return;
  }
  if (!reverse) {
    if (frame < n - 1) {
      ++frame;
      return;
    }
    switch (playMode) {
      case PM_LOOP:
        frame = 0;
        break;
      case PM_PINGPONG:
        // One frame has nowhere to turn: it stays on frame 0.
        if (n < 2) {
          frame = 0;
        } else {
          frame = n - 2;
          reverse = 1;
        }
        break;
      case PM_ONCE:
        frame = n - 1;
        animDone = 1;
        break;
      default:
        // An unknown mode holds the last frame rather than run off the end.
        frame = n - 1;
        break;
    }
    return;
  }
  if (frame > 0) {
    --frame;
    return;
  }
  switch (playMode) {
    case PM_LOOP:
      frame = n - 1;
      break;
    case PM_PINGPONG:
      frame = n < 2 ? 0 : 1;
      reverse = 0;
      break;
    default:
      frame = 0;
      break;
  }
}

// The probes read the running frame's collision map, not one kept here.
static int AttrAtCurrent(double px, double py) {
  C2dContext* context = Get2dContext();
  if (!context) return 0;
  return context->AttrAt(TruncToInt(px), TruncToInt(py));
}

// Probes every 8 pixels from 32 above the feet up to the actor's height. Only
// probes that land on the map can find a wall, so those below it are skipped
// and the walk stops above it: a huge height or a far-off position costs at
// most one probe per 8 rows of the map instead of hanging the tick.
static bool WallAt(double probeX, double feetY, double actorHeight) {
  const C2dContext* context = Get2dContext();
  if (!context || !context->mapAttr) return false;
  const double mapBottom = static_cast<double>(context->mapAttr->height) * 32.0;
  double k = 32.0;
  if (feetY - k >= mapBottom) k += std::floor((feetY - k - mapBottom) / 8.0 + 1.0) * 8.0;
  const double maxProbes = mapBottom / 8.0 + 2.0;
  for (double n = 0.0; k < actorHeight && n < maxProbes; k += 8.0, n += 1.0) {
    if (feetY - k <= -1.0) break;  // above the map from here on
    if (AttrAtCurrent(probeX, feetY - k) == 2) return true;
  }
  return false;
}

bool C2dActor::HitWallLeft() {
  if (!(height > 32.0f)) return false;
  return WallAt(static_cast<double>(x) - static_cast<double>(width) * 0.5, y, height);
}

bool C2dActor::HitWallRight() {
  if (!(height > 32.0f)) return false;
  return WallAt(static_cast<double>(x) + static_cast<double>(width) * 0.5, y, height);
}

bool C2dActor::HitCeiling() {
  return AttrAtCurrent(x, static_cast<double>(y) - static_cast<double>(height)) == 2;
}

bool C2dActor::IsSupportedAt(int32_t dy) {
  const int t = AttrAtCurrent(x, static_cast<double>(y) + dy);
  return t != 0 && t != 4 && t != 5;
}

int32_t C2dActor::FrameCount() const {
  const ActionList* list = act ? act->Action(action) : nullptr;
  if (!list) return 0;
  const size_t stored = list->frames.size();
  return static_cast<size_t>(list->frameCount) <= stored ? list->frameCount : static_cast<int32_t>(stored);
}

const ActionFrame* C2dActor::CurrentActionFrame() const { return act ? act->Frame(action, frame) : nullptr; }

void C2dActor::DrawAt(int screenX, int screenY) const { DrawActorAt(*this, screenX, screenY); }
