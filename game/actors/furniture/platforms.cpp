/*
 * Each platform joins the context's platforms list at init, takes its kind, leg length and speed
 * from Place, and on every update runs Move for its state. Kinds 0, 1 and 6 set out at once; kinds
 * 2 to 8 other than 6 wait for the hero's EV_STOMP, and OnEvent decides by kind what a stomp
 * starts. Kinds 0, 2, 6 and 7 travel sideways, 1, 3 and 8 up and down; kind 4 sinks while ridden
 * and rises back, kind 5 shakes and falls, and kind 6 falls once stomped.
 */
#include "game/actors/furniture/platforms.h"

#include <climits>
#include <new>

#include "engine/2d/context_2d.h"
#include "game/actors/base/stage_helpers.h"

static const RegisterActor<CMovetile> kRegMovetile("movetile");
static const RegisterActor<CMovetile2> kRegMovetile2("movetile2");
static const RegisterActor<CMovetile3> kRegMovetile3("movetile3");
static const RegisterActor<CMovetile4> kRegMovetile4("movetile4");
static const RegisterActor<CMovetile5> kRegMovetile5("movetile5");

namespace {

constexpr int32_t kPause = 50;  // a pause ends in the update whose tick count exceeds it

// Kinds 4 and 5 are in neither set, so the two legs do not move them.
bool Horizontal(int32_t kind) { return kind == 0 || kind == 2 || kind == 6 || kind == 7; }
bool Vertical(int32_t kind) { return kind == 1 || kind == 3 || kind == 8; }

}  // namespace

CObject* CMovetile::CreateObject() const { return new (std::nothrow) CMovetile; }

void CMovetile::InitPlatform(float w, int32_t action) {
  width = w;
  height = 20.0f;
  if (C2dContext* context = Get2dContext()) C2dContext::AddToList(context->platforms, this);
  CGameActor::Init();
  LoadActorFiles(this, "mtile.spr", "mtile.act");
  rideTimer = 0;
  SetStillFrame(action, 0);
}

void CMovetile::Init() { InitPlatform(200.0f, 0); }

void CMovetile::Place(int32_t px, int32_t py, int32_t pkind, int32_t prange, int32_t pspeed) {
  x = static_cast<float>(px);
  y = static_cast<float>(py);
  startY = py;
  kind = pkind;
  range = prange == 0 ? 100 : prange;
  if (kind == 0 || kind == 1 || kind == 6) SetState(MT_OUT);
  if (kind >= 2 && kind <= 8 && kind != 6) SetState(MT_WAITING);
  speed = pspeed == 0 ? 2 : pspeed;
}

void CMovetile::SetState(int32_t s) {
  state = s;
  stateTicks = 0;
}

void CMovetile::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  if (code != EV_STOMP) return;
  switch (kind) {
    // The first stomp starts the shuttle with its left or upward leg; once the platform has left
    // MT_WAITING, stomps change nothing.
    case 2:
    case 3:
      if (state == MT_WAITING) SetState(MT_OUT);
      break;
    case 4:
      // Each stomp restarts the sinking, even during the return, so stepping back on sinks it
      // again.
      SetState(MT_FALLING);
      break;
    case 5:
      if (state == MT_WAITING) {
        // From here speed counts the shaking instead of giving pixels.
        speed = 0;
        SetState(MT_SHAKE_RIGHT);
      }
      break;
    case 6:
      // The guard keeps repeated stomps from resetting the tick count; a falling kind-6 platform
      // never stops.
      if (state != MT_FALLING) SetState(MT_FALLING);
      break;
    // Kinds 7 and 8 start with the right or downward leg.
    case 7:
    case 8:
      if (state == MT_WAITING) SetState(MT_BACK);
      break;
    default:
      break;
  }
  rideTimer = 5;
}

void CMovetile::Move(int32_t s) {
  const int32_t t = stateTicks;
  const float step = static_cast<float>(speed);
  switch (s) {
    case MT_OUT:
    case MT_BACK: {
      if (!Horizontal(kind) && !Vertical(kind)) break;
      // The first leg goes left or up, the second right or down.
      const float signedStep = s == MT_OUT ? -step : step;
      if (Horizontal(kind)) {
        x += signedStep;
      } else {
        y += signedStep;
      }
      if (t > range) SetState(s == MT_OUT ? MT_PAUSE_OUT : MT_PAUSE_BACK);
      break;
    }
    case MT_PAUSE_OUT:
      if (t > kPause) SetState(MT_BACK);
      break;
    case MT_PAUSE_BACK:
      if (t > kPause) SetState(MT_OUT);
      break;
    case MT_FALLING:
      if (kind == 4) {
        y += step;
        if (rideTimer > 0) --rideTimer;
        // The hero stomps every tick it rides, renewing rideTimer to 5, so the platform turns back
        // once five updates pass without a stomp.
        if (rideTimer == 0) SetState(MT_RETURNING);
      } else if (kind == 5) {
        // A fixed 4 pixels, since speed now holds the shake count.
        y += 4.0f;
      } else if (kind == 6) {
        y += step;
      }
      break;
    case MT_RETURNING:
      y -= step;
      if (static_cast<double>(y) < static_cast<double>(startY)) {
        y = static_cast<float>(startY);
        SetState(MT_WAITING);
      }
      break;
    case MT_SHAKE_RIGHT:
      if (t > 5) SetState(MT_SHAKE_LEFT);
      x += 4.0f;
      // Speed rises only in the right halves of the shake; from 0 it passes 50 after 51 of those
      // updates, and the platform falls.
      if (speed < INT32_MAX) ++speed;
      if (speed > 50) SetState(MT_FALLING);
      break;
    case MT_SHAKE_LEFT:
      if (t > 5) SetState(MT_SHAKE_RIGHT);
      x -= 4.0f;
      if (speed > 50) SetState(MT_FALLING);
      break;
    default:
      break;
  }
}

bool CMovetile::Update() {
  Move(state);
  Animate();
  return true;
}

CObject* CMovetile2::CreateObject() const { return new (std::nothrow) CMovetile2; }
void CMovetile2::Init() { InitPlatform(150.0f, 1); }
CObject* CMovetile3::CreateObject() const { return new (std::nothrow) CMovetile3; }
void CMovetile3::Init() { InitPlatform(140.0f, 2); }
CObject* CMovetile4::CreateObject() const { return new (std::nothrow) CMovetile4; }
void CMovetile4::Init() { InitPlatform(170.0f, 3); }
CObject* CMovetile5::CreateObject() const { return new (std::nothrow) CMovetile5; }
void CMovetile5::Init() { InitPlatform(160.0f, 4); }
