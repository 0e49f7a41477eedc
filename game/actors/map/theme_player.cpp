#include "game/actors/map/theme_player.h"

#include <new>

#include "engine/core/frame.h"
#include "engine/core/frame_manager.h"
#include "engine/platform/sound.h"
#include "game/actors/map/theme_point.h"
#include "game/screens/progress/progress.h"

static const RegisterActor<CThemePlayer> kRegThemePlayer("themeactor");

namespace {

CThemeContext* RunningMap() { return dynamic_cast<CThemeContext*>(GetContext()); }

void PublishPoint(int32_t value) {
  GameState.curStage = value;
  GameState.mapStage = value;
}

// Boss points are entered only until they are cleared.
bool IsBossPoint(int32_t value) { return value == 14 || value == 23 || value == 30 || value == 36 || value == 38; }

// The mini-game flag of a mini-game point, or -1.
int MiniGameOf(int32_t value) {
  switch (value) {
    case 15:
      return 0;
    case 24:
      return 1;
    case 31:
      return 2;
    case 39:
      return 3;
    default:
      return -1;
  }
}

struct Move {
  int dir;       // MapDir
  int reversal;  // the pad direction that walked the other way
  int dc, dr;    // the step on the grid; up is row + 1
};

// The move a pad direction asks for; dir 0 for none (diagonals included).
Move MoveFor(int padDir) {
  switch (padDir) {
    case PD_UP:
      return {MD_UP, PD_DOWN, 0, 1};
    case PD_RIGHT:
      return {MD_RIGHT, PD_LEFT, 1, 0};
    case PD_DOWN:
      return {MD_DOWN, PD_UP, 0, -1};
    case PD_LEFT:
      return {MD_LEFT, PD_RIGHT, -1, 0};
    default:
      return {0, 0, 0, 0};
  }
}

Move MoveAlong(int mapDir) {
  switch (mapDir) {
    case MD_LEFT:
      return MoveFor(PD_LEFT);
    case MD_RIGHT:
      return MoveFor(PD_RIGHT);
    case MD_UP:
      return MoveFor(PD_UP);
    case MD_DOWN:
      return MoveFor(PD_DOWN);
    default:
      return {0, 0, 0, 0};
  }
}

}  // namespace

CObject* CThemePlayer::CreateObject() const { return new (std::nothrow) CThemePlayer; }

void CThemePlayer::Init() {
  C2dActor::Init();
  UseThemePictures(this);
  translucent = 0;
  depth = 2.0f;  // in front of the points
  moveDir = MD_RIGHT;
  const CThemeContext* map = RunningMap();
  column = map ? map->FindColumn(GameState.mapStage) : kNotOnMap;
  row = map ? map->FindRow(GameState.mapStage) : kNotOnMap;
  if (column == kNotOnMap || row == kNotOnMap) {
    column = 0;
    row = 0;
  }
  switch (GameState.mapResult) {
    case 0:
      SetState(TP_POSE_LOST);
      break;
    case 1:
      SetState(TP_POSE_CLEARED);
      break;
    case 2:
      SetState(TP_IDLE);
      break;
    default:
      break;
  }
  // Stand on the point from the start: a save question keeps the map's
  // actors from their first update.
  UpdatePosition();
}

void CThemePlayer::SetState(int32_t s) {
  switch (s) {
    case TP_IDLE: {
      SetStillFrame(kMarkerIdleAction, 0);
      const CThemeContext* map = RunningMap();
      PublishPoint(map ? map->CellAt(column, row).value : kCellNone);
      break;
    }
    case TP_WALK:
      SetAction(kMarkerWalkAction, 3, PM_LOOP, 0);
      break;
    case TP_POSE_CLEARED:
      SetAction(kMarkerClearedAction, 2, PM_ONCE, 0);
      break;
    case TP_POSE_LOST:
      SetAction(kMarkerLostAction, 3, PM_ONCE, 0);
      break;
    default:
      break;
  }
  C2dActor::SetState(s);
}

bool CThemePlayer::Update() {
  CThemeContext* map = RunningMap();
  switch (state) {
    case TP_POSE_CLEARED:
    case TP_POSE_LOST:
      if (animDone) SetState(TP_IDLE);
      break;
    case TP_WALK:
      if (map) UpdateWalk(*map);
      break;
    case TP_IDLE:
      if (map) UpdateIdle(*map);
      break;
    default:
      break;
  }
  UpdatePosition();
  Animate();
  return true;
}

void CThemePlayer::UpdateWalk(CThemeContext& map) {
  if (stateTicks > kWalkArrival) {
    const Move m = MoveAlong(moveDir);
    column += m.dc;
    row += m.dr;
    const int32_t value = map.CellAt(column, row).value;
    if (column == kMapColumns - 1 && value >= kCellExitFirst && value <= kCellExitLast) {
      // Into the next world, at its entry.
      PublishPoint(kCellEntry);
      GameState.mapResult = 2;
      TheFrameManager.ChangeFrame(WorldMapName(value - kCellExitFirst + 2));
    } else {
      SetState(TP_IDLE);
    }
  }
  ++stateTicks;
}

void CThemePlayer::UpdateIdle(CThemeContext& map) {
  const int32_t value = map.CellAt(column, row).value;
  if (controller && controller->state[PB_A] == BS_PRESSED) EnterPoint(value);
  const int padDir = controller ? controller->direction : PD_NONE;
  if (column == 0 && padDir == PD_LEFT) {
    LeaveLeft(map, value);
    return;
  }
  TryMove(map, padDir);
}

void CThemePlayer::EnterPoint(int32_t value) {
  PlayWave("jump.wav");
  // Zeroed even when nothing is entered.
  GameState.coinsTaken = 0;
  GameState.gemsTaken = 0;
  GameState.stageCoins = 0;
  GameState.stageGems = 0;
  if (value == kCellPath) return;
  if (IsBossPoint(value) && IsStageCleared(value)) return;
  const int mini = MiniGameOf(value);
  if (mini >= 0 && !GameState.miniGameOpen[mini]) return;
  GotoStage(value);
}

void CThemePlayer::LeaveLeft(const CThemeContext& map, int32_t value) {
  PublishPoint(value);
  const MapLayout* layout = map.Layout();
  if (!layout || !layout->leftExitMap) return;
  // Back onto the previous world's last point.
  PublishPoint(layout->leftExitPoint);
  GameState.mapResult = 2;
  TheFrameManager.ChangeFrame(layout->leftExitMap);
}

void CThemePlayer::TryMove(const CThemeContext& map, int padDir) {
  const Move m = MoveFor(padDir);
  if (m.dir == 0 || !map.HasPath(column, row, m.dir)) return;
  // The last point of a map holds the way to its exit until it is open.
  if (m.dir == MD_RIGHT && column == 5 && !map.IsPointOpen(5, row)) return;
  const int toColumn = column + m.dc, toRow = row + m.dr;
  if (!InMapGrid(toColumn, toRow)) return;
  if (!map.IsPointOpen(column, row) && lastPadDir != m.reversal && !map.IsPointOpen(toColumn, toRow)) return;
  moveDir = m.dir;
  lastPadDir = padDir;
  SetState(TP_WALK);
}

void CThemePlayer::UpdatePosition() {
  int64_t px = CellX(column), py = CellY(row);
  if (state == TP_WALK) {
    const Move m = MoveAlong(moveDir);
    const int64_t d = 2 * int64_t{stateTicks};
    px += m.dc * d;
    py -= m.dr * d;  // up the map is up the screen
  }
  x = static_cast<float>(px);
  y = static_cast<float>(py);
}
