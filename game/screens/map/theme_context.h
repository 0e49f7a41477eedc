// The world map's context: the 7 x 3 grid of the running world built from its
// layout, the point markers and the hero's marker, and the grid queries the
// marker walks by.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/context.h"
#include "game/screens/map/theme_layout.h"

struct MapCell {
  uint32_t paths = 0;
  int32_t value = kCellNone;
};

// The direction of a move on the map.
enum MapDir { MD_LEFT = 1, MD_RIGHT = 2, MD_UP = 3, MD_DOWN = 4 };

// What FindColumn and FindRow answer for a value that no cell holds.
constexpr int kNotOnMap = -9;

class CThemeContext : public CContext {
 public:
  CObject* CreateObject() const override;
  // Marks the point just cleared, then builds the running world's grid, its
  // point markers and the hero's marker.
  void Init() override;

  // The cell's path bit for a MapDir (non-zero: a path); 0 for other values.
  int HasPath(int column, int row, int dir) const;
  // 1 for the entry (0,0), else whether the cell's stage is cleared.
  int IsPointOpen(int column, int row) const;
  // The first cell holding value, rows from 0 up, columns from 0; -9 for none.
  int FindColumn(int32_t value) const;
  int FindRow(int32_t value) const;
  // The cell at (column, row). Outside the grid there is no cell: value -9,
  // no path bits, so nothing reads or walks past the grid's edge.
  MapCell CellAt(int column, int row) const;
  // The layout of the running world, or null on a frame of another name.
  const MapLayout* Layout() const { return layout_; }

  MapCell cells[kMapCells];

 private:
  void BuildGrid(const MapLayout& layout);
  void MakePoints(const MapLayout& layout);

  const MapLayout* layout_ = nullptr;
};

// The layout whose frame name is name, or null.
const MapLayout* FindMapLayout(const std::string& name);
