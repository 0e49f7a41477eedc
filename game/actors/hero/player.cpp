/*
 * Runs the hero. Init reads its start point from the current frame's settings and its power from
 * GameState. Each Update ticks the freeze and blink counters, lets go of a vanished monster, runs
 * the handler of the current state and animates; unless the stage is clear or the hero flies away,
 * it then checks the ground and the event areas and moves vertically and sideways. Input comes
 * from the controller, collision from SolidAt, which joins the map's walls and the block actors.
 */
#include "game/actors/hero/player.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/frame.h"
#include "engine/core/saturate.h"
#include "engine/platform/controller.h"
#include "engine/res/act.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/enemy.h"
#include "game/actors/base/game_context.h"
#include "game/actors/base/stage_helpers.h"
#include "game/screens/progress/progress.h"

static const RegisterActor<CPlayer> kRegPlayer("player");

CObject* CPlayer::CreateObject() const { return new (std::nothrow) CPlayer; }

void CPlayer::Init() {
  CGameActor::Init();
  LoadActorFiles(this, "zibbo.spr", "zibbo.act");
  freeze = 0;
  safe = 0;
  x = CurrentFrame ? static_cast<float>(ParseSettingDouble(CurrentFrame->GetSetting("playerx"))) : 0.0f;
  y = CurrentFrame ? static_cast<float>(ParseSettingDouble(CurrentFrame->GetSetting("playery"))) : 0.0f;
  depth = 2.0f;
  height = 40.0f;
  width = 25.0f;
  hp = kPlayerStartHp;
  Face(1);
  SetState(PS_STAND);
  holding = 0;
  held = nullptr;
  power = GameState.heroPower;
  doorArrival = 0;
  onPlatform = 0;
  combo = 0;
}

bool CPlayer::Update() {
  // When TickFreeze returns false the update ends here: no blink, no state handler, no animation.
  if (!TickFreeze(freeze)) return true;
  TickBlink(this, safe);
  // A held monster that has left the stage is let go of: nothing is sent to
  // it, and the carrying states give way to standing or falling.
  if (holding && !held) {
    holding = 0;
    switch (state) {
      case PS_GRAB:
      case PS_HOLD_STAND:
      case PS_HOLD_WALK:
      case PS_HOLD_TAKEOFF:
      case PS_HOLD_RISE:
      case PS_HOLD_FALL:
      case PS_HOLD_LAND:
      case PS_ABSORB:
        SetState(airborne ? PS_FALL : PS_STAND);
        break;
      default:
        break;
    }
  }
  HandleState(state);
  Animate();
  if (state != PS_STAGE_CLEAR && state != PS_FLY_AWAY) {
    CheckGround();
    CheckEventArea();
    MoveVertical();
    MoveHorizontal(this);
  }
  return true;
}

int CPlayer::Button(int button) const {
  // No controller, or a button out of range, reads as released.
  if (!controller || button < 0 || button >= kPadButtons) return BS_UP;
  return controller->state[button];
}

int CPlayer::Direction() const { return controller ? controller->direction : PD_NONE; }

bool CPlayer::RightHeld() const {
  const int d = Direction();
  // Only these two directions count as right; the left test below likewise takes only two.
  return d == PD_UP_RIGHT || d == PD_RIGHT;
}

bool CPlayer::LeftHeld() const {
  const int d = Direction();
  return d == PD_LEFT || d == PD_UP_LEFT;
}

double CPlayer::WaterLine() const {
  // Read every tick: it is a setting of the stage.
  const double waterLevel = CurrentFrame ? CurrentFrame->GetSettingInt("waterlevel") : 0;
  // With a waterlevel of 400 the line is at 430; with no frame it is at 30.
  return waterLevel + 30.0;
}

void CPlayer::HandsPoint(float* hx, float* hy) const {
  const ActionFrame* f = CurrentActionFrame();
  // The first two spawnBox numbers give the hands' offset; x is negated when facing is non-zero,
  // so 12 becomes -12. No frame gives (0, 0).
  const float sx = f ? static_cast<float>(f->spawnBox[0]) : 0.0f;
  *hx = facing ? -sx : sx;
  *hy = f ? static_cast<float>(f->spawnBox[1]) : 0.0f;
}

int32_t CPlayer::HeldCarryKind() const {
  CEnemy* monster = dynamic_cast<CEnemy*>(held.Get());
  // A held object that isn't a CEnemy carries kind 0.
  return monster ? monster->GetCarryKind() : 0;
}

// A point is solid where the map has a wall or a block actor stands.
static bool SolidAt(double px, double py) {
  const int32_t ix = TruncToInt(px), iy = TruncToInt(py);
  const C2dContext* map = Get2dContext();
  // Map attribute 2 and IsSolidAt result 2 both count as solid.
  if (map && map->AttrAt(ix, iy) == 2) return true;
  const CGameContext* stage = GetGameContext();
  return stage && stage->IsSolidAt(ix, iy) == 2;
}

// The wall probes: one point 16 pixels above the feet, then every 8 pixels
// from 32 pixels up while below the head.
static bool WallProbe(double nearX, double edgeX, double feetY, double height) {
  if (SolidAt(nearX, feetY - 16.0)) return true;
  // A hero 40 high is probed at feet - 16 and at feet - 32 only; one 32 high or lower, at feet -
  // 16 alone.
  if (!(height > 32.0)) return false;
  for (double k = 32.0; k < height; k += 8.0)
    if (SolidAt(edgeX, feetY - k)) return true;
  return false;
}

bool CPlayer::HitWallLeft() {
  // The low probe is 10 pixels in from the centre; the higher ones are at the edge, half the width
  // out: 12.5 for a width of 25.
  return WallProbe(static_cast<double>(x) - 10.0, static_cast<double>(x) - static_cast<double>(width) / 2.0, y,
                   height);
}

bool CPlayer::HitWallRight() {
  return WallProbe(static_cast<double>(x) + 10.0, static_cast<double>(x) + static_cast<double>(width) / 2.0, y,
                   height);
}

// One point, above the centre, at the head's height.
bool CPlayer::HitCeiling() { return SolidAt(x, static_cast<double>(y) - static_cast<double>(height)); }

bool CPlayer::IsSupportedAt(int32_t dy) {
  const int32_t px = TruncToInt(x), py = TruncToInt(static_cast<double>(y) + dy);
  const CGameContext* stage = GetGameContext();
  if (stage && stage->IsSolidAt(px, py) == 2) return true;
  const C2dContext* map = Get2dContext();
  // A null map reads as 0, so without a map only a block actor gives support.
  const int t = map ? map->AttrAt(px, py) : 0;
  // Harmful ground (type 3) carries the hero, unlike the monsters.
  return t != 0 && t != 4 && t != 5;
}
