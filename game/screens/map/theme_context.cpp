/*
 * Builds and queries the world-map grid. Init clears all 21 cells and records a cleared stage. It
 * then finds the layout named by the current frame, fills the grid, makes the point markers and
 * finally the hero's marker. The queries read cells through CellAt, whose bounds check makes any
 * cell off the grid empty. FindColumn and FindRow scan the cells row by row, so both answers
 * describe the same first match.
 */
#include "game/screens/map/theme_context.h"

#include <new>
#include <string>

#include "engine/core/frame.h"
#include "engine/platform/controller.h"
#include "game/actors/map/theme_player.h"
#include "game/actors/map/theme_point.h"
#include "game/screens/progress/progress.h"

static const RegisterClass<CThemeContext> kRegThemeContext;

// A linear search of the five layouts; the first with that frame name wins.
const MapLayout* FindMapLayout(const std::string& name) {
  for (const MapLayout& layout : kMapLayouts)
    if (name == layout.frameName) return &layout;
  return nullptr;
}

CObject* CThemeContext::CreateObject() const { return new (std::nothrow) CThemeContext; }

void CThemeContext::Init() {
  // Every cell starts with no path bits and value -9, so cells that BuildGrid does not set stay
  // kCellNone.
  for (MapCell& cell : cells) cell = MapCell();
  layout_ = nullptr;
  // This runs before MakePoints, so the point just cleared is already drawn open.
  if (GameState.mapResult == 1) SetStageCleared(GameState.mapStage);
  // Without a frame or a matching layout, no grid or points are built, but the marker is still
  // made.
  if (CurrentFrame) layout_ = FindMapLayout(CurrentFrame->GetName());
  if (layout_) {
    BuildGrid(*layout_);
    MakePoints(*layout_);
  }
  if (auto* marker = dynamic_cast<CThemePlayer*>(CreateActor("themeactor"))) marker->controller = ActivePad;
}

void CThemeContext::BuildGrid(const MapLayout& layout) {
  for (int row = 0; row < layout.setRows && row < kMapRows; ++row)
    for (int column = 0; column < kMapColumns; ++column) cells[row * kMapColumns + column].value = kCellPath;
  for (int i = 0; i < layout.cellCount; ++i) {
    const LayoutCell& c = layout.cells[i];
    if (!InMapGrid(c.column, c.row)) continue;
    // MapCell takes paths first and value second, the reverse of LayoutCell's field order.
    cells[c.row * kMapColumns + c.column] = MapCell{c.paths, c.value};
  }
}

void CThemeContext::MakePoints(const MapLayout& layout) {
  for (int i = 0; i < layout.pointCount; ++i) {
    const PointLook& look = layout.points[i];
    auto* point = dynamic_cast<CThemePoint*>(CreateActor("themepoint"));
    // A point that fails to be created is skipped, and the rest are still made.
    if (!point) continue;
    // For example, column 2 and row 1 place the point at (256, 285).
    point->x = static_cast<float>(CellX(look.column));
    point->y = static_cast<float>(CellY(look.row));
    // A mini-game point ignores its open and closed actions and always uses kMiniGameAction.
    if (look.miniGame >= 0 && look.miniGame < kMiniGameCount) {
      // A mini game that may be entered moves; one that may not stands still.
      if (GameState.miniGameOpen[look.miniGame]) {
        point->SetAction(kMiniGameAction, 3, PM_LOOP, 0);
      } else {
        point->SetStillFrame(kMiniGameAction, 0);
      }
      continue;
    }
    // A stage point shows openAction or closedAction, depending on IsPointOpen.
    const int action = IsPointOpen(look.column, look.row) ? look.openAction : look.closedAction;
    point->SetAction(action, 3, PM_LOOP, 0);
  }
}

MapCell CThemeContext::CellAt(int column, int row) const {
  if (!InMapGrid(column, row)) return MapCell();
  return cells[row * kMapColumns + column];
}

int CThemeContext::HasPath(int column, int row, int dir) const {
  const uint32_t paths = CellAt(column, row).paths;
  switch (dir) {
    case MD_LEFT:
      // Returns the masked bit itself, so PATH_LEFT gives 0x1000, not 1; callers must test for
      // non-zero.
      return static_cast<int>(paths & PATH_LEFT);
    case MD_RIGHT:
      return static_cast<int>(paths & PATH_RIGHT);
    case MD_UP:
      return static_cast<int>(paths & PATH_UP);
    case MD_DOWN:
      return static_cast<int>(paths & PATH_DOWN);
    default:
      return 0;
  }
}

int CThemeContext::IsPointOpen(int column, int row) const {
  // The entry cell (0,0) is always open.
  if (column == 0 && row == 0) return 1;
  return IsStageCleared(CellAt(column, row).value);
}

int CThemeContext::FindColumn(int32_t value) const {
  for (int i = 0; i < kMapCells; ++i)
    if (cells[i].value == value) return i % kMapColumns;
  return kNotOnMap;
}

int CThemeContext::FindRow(int32_t value) const {
  for (int i = 0; i < kMapCells; ++i)
    if (cells[i].value == value) return i / kMapColumns;
  return kNotOnMap;
}
