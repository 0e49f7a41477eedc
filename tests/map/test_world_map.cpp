// The world map's grid, its points and the hero's marker, stepped one update
// at a time on the demo data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/world_map_fixture.h"

namespace {

using WorldMap = WorldMapTest;

// Where the marker stands, what is cleared, how it came, and what a pad
// direction then does.
struct WalkRow {
  // Labels the row in SCOPED_TRACE, so a failing expectation names the rule it broke.
  const char* what;
  int world;
  int column, row;
  // Stage numbers passed to Clear() before the map starts; an empty list leaves every point
  // uncleared.
  std::vector<int> cleared;
  // Written into the marker before the step. A walk that starts replaces it with padDir; a press
  // that is refused leaves it as written.
  int lastPadDir;
  // The one direction pressed on the single update the row runs.
  int padDir;
  int moveDir;  // 0: no move
};

// Each row builds a fresh map with the marker idle at the entry, then moves the marker by hand to
// the row's cell. This also reaches cells the marker could not walk to from the entry, and one
// Step() shows whether the press starts a walk.
TEST_F(WorldMap, WalkingRules) {
  // Rows whose lastPadDir is PD_NONE stand at the entry, where nothing has been walked yet; the
  // rest say which way the marker last came.
  const WalkRow rows[] = {
      {"the entry is always open", 1, 0, 0, {}, PD_NONE, PD_RIGHT, MD_RIGHT},
      {"the entry has no way up", 1, 0, 0, {}, PD_NONE, PD_UP, 0},
      {"a closed point holds the way on", 1, 1, 0, {}, PD_RIGHT, PD_RIGHT, 0},
      {"a closed point lets the marker back", 1, 1, 0, {}, PD_RIGHT, PD_LEFT, MD_LEFT},
      {"a closed point lets it back by the last walk alone", 1, 2, 0, {}, PD_RIGHT, PD_LEFT, MD_LEFT},
      {"without that walk a closed point keeps it", 1, 2, 0, {}, PD_UP, PD_LEFT, 0},
      {"a closed point lets it onto an open neighbour", 1, 1, 0, {1}, PD_RIGHT, PD_RIGHT, MD_RIGHT},
      {"a cleared point opens the way on", 1, 1, 0, {0}, PD_RIGHT, PD_RIGHT, MD_RIGHT},
      {"theme1: up the branch from a cleared point", 1, 2, 0, {1}, PD_RIGHT, PD_UP, MD_UP},
      {"theme1: not up from a closed point", 1, 2, 0, {0}, PD_RIGHT, PD_UP, 0},
      {"theme1: down the branch the way it came", 1, 2, 1, {}, PD_UP, PD_DOWN, MD_DOWN},
      {"theme1: the branch's end has no way on", 1, 2, 1, {5}, PD_UP, PD_RIGHT, 0},
      {"theme1: up to the mini game", 1, 4, 0, {13}, PD_RIGHT, PD_UP, MD_UP},
      {"theme1: the last point holds the exit", 1, 5, 0, {}, PD_RIGHT, PD_RIGHT, 0},
      {"theme1: even for the way it came", 1, 5, 0, {}, PD_LEFT, PD_RIGHT, 0},
      {"theme1: the cleared last point opens the exit", 1, 5, 0, {14}, PD_RIGHT, PD_RIGHT, MD_RIGHT},
      {"theme2: up to the mini game", 2, 2, 0, {18}, PD_RIGHT, PD_UP, MD_UP},
      {"theme2: up to point 22", 2, 4, 0, {21}, PD_RIGHT, PD_UP, MD_UP},
      {"theme3: up from 26", 3, 2, 0, {26}, PD_RIGHT, PD_UP, MD_UP},
      {"theme3: up again from 27", 3, 2, 1, {27}, PD_UP, PD_UP, MD_UP},
      {"theme3: 28 is the top", 3, 2, 2, {28}, PD_UP, PD_UP, 0},
      {"theme3: 28 back down", 3, 2, 2, {28}, PD_UP, PD_DOWN, MD_DOWN},
      {"theme3: onto the mini game from 26", 3, 2, 0, {26}, PD_RIGHT, PD_RIGHT, MD_RIGHT},
      {"theme3: the unplayed mini game blocks the main path", 3, 3, 0, {26}, PD_RIGHT, PD_RIGHT, 0},
      {"theme3: the played mini game opens it", 3, 3, 0, {26, 31}, PD_RIGHT, PD_RIGHT, MD_RIGHT},
      {"theme4: up from 33", 4, 2, 0, {33}, PD_RIGHT, PD_UP, MD_UP},
      {"theme4: up from 36 to the mini game", 4, 3, 0, {36}, PD_RIGHT, PD_UP, MD_UP},
      {"theme4: 35 has no way on", 4, 2, 1, {35}, PD_UP, PD_LEFT, 0},
      {"theme5: no up from 41", 5, 2, 0, {40, 41}, PD_RIGHT, PD_UP, 0},
      {"theme5: no right from 42", 5, 3, 0, {40, 41, 42}, PD_RIGHT, PD_RIGHT, 0},
      {"theme5: 42 back left", 5, 3, 0, {40, 41, 42}, PD_RIGHT, PD_LEFT, MD_LEFT},
      {"a diagonal does nothing", 1, 1, 0, {0, 1}, PD_RIGHT, PD_UP_RIGHT, 0},
      {"nor another diagonal", 1, 2, 0, {1, 5}, PD_RIGHT, PD_UP_LEFT, 0},
      {"nor down-right", 1, 0, 0, {}, PD_NONE, PD_DOWN_RIGHT, 0},
      {"nor no direction", 1, 0, 0, {}, PD_NONE, PD_NONE, 0},
      // Only reachable by a stored position, never on foot: the exit cell's
      // right path leads off the grid, where there is no cell.
      {"never past the grid's edge", 2, 6, 0, {23}, PD_LEFT, PD_RIGHT, 0},
  };
  for (const WalkRow& r : rows) {
    SCOPED_TRACE(r.what);
    ResetProgress();
    Clear(r.cleared);
    // mapResult 2 with mapStage kWorldEntry starts the marker idle at the entry, so the checks
    // below act on a marker that is not posing.
    GameState.mapResult = 2;
    GameState.mapStage = kWorldEntry;
    Start(r.world);
    CThemePlayer* marker = Marker();
    ASSERT_NE(marker, nullptr);
    ASSERT_EQ(marker->state, TP_IDLE);
    marker->column = r.column;
    marker->row = r.row;
    marker->lastPadDir = r.lastPadDir;
    // A sentinel: a refused press must leave moveDir at MD_RIGHT. Rows that expect MD_RIGHT are
    // told apart by the state turning TP_WALK.
    marker->moveDir = MD_RIGHT;
    Step(r.padDir);
    // On a refusal the marker stays idle and both pad fields keep the values written above. A walk
    // sets moveDir to the row's direction and lastPadDir to the pressed one.
    if (r.moveDir == 0) {
      EXPECT_EQ(marker->state, TP_IDLE);
      EXPECT_EQ(marker->lastPadDir, r.lastPadDir);
      EXPECT_EQ(marker->moveDir, MD_RIGHT);
    } else {
      EXPECT_EQ(marker->state, TP_WALK);
      EXPECT_EQ(marker->moveDir, r.moveDir);
      EXPECT_EQ(marker->lastPadDir, r.padDir);
    }
    // A single step never switches frame here, not even the exit-cell rows; leaving a map takes a
    // whole walk.
    EXPECT_EQ(TheFrameManager.Next(), "");
  }
}

// Lookups outside the 7 x 3 grid find no cell.
TEST_F(WorldMap, NoCellOutsideTheGrid) {
  // Theme3 is used because it sets every cell, so FindRow of kCellNone below finds nothing.
  Start(3);
  const CThemeContext* map = Map();
  struct Cell {
    int column, row;
  } const outside[] = {{-1, 0}, {7, 0}, {0, 3}, {2, 3}, {0, -1}, {100000, 5}, {-100000, -5}};
  for (const Cell& c : outside) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
    EXPECT_EQ(map->CellAt(c.column, c.row).value, kCellNone);
    EXPECT_EQ(map->CellAt(c.column, c.row).paths, 0u);
    // No direction in MD_LEFT..MD_DOWN finds a path from a cell off the grid.
    for (int dir = MD_LEFT; dir <= MD_DOWN; ++dir) EXPECT_EQ(map->HasPath(c.column, c.row, dir), 0);
    EXPECT_EQ(map->IsPointOpen(c.column, c.row), 0);
  }
  // Inside: the layout's values and bits; other direction values find no path.
  EXPECT_EQ(map->CellAt(2, 2).value, 28);
  EXPECT_NE(map->HasPath(2, 2, MD_DOWN), 0);
  EXPECT_EQ(map->HasPath(2, 1, 0), 0);
  EXPECT_EQ(map->HasPath(2, 1, 5), 0);
  EXPECT_EQ(map->CellAt(1, 2).value, kCellPath);
  EXPECT_EQ(map->FindColumn(28), 2);
  EXPECT_EQ(map->FindRow(28), 2);
  EXPECT_EQ(map->FindColumn(14), kNotOnMap);
  EXPECT_EQ(map->FindRow(kCellNone), kNotOnMap);  // theme3 sets every cell
  // Theme1 leaves row 2 unset, so the search for kCellNone finds column 0, row 2. The first
  // kCellPath it meets is column 0, row 1.
  Start(1);
  EXPECT_EQ(Map()->FindColumn(kCellNone), 0);  // row 2 is unset
  EXPECT_EQ(Map()->FindRow(kCellNone), 2);
  EXPECT_EQ(Map()->FindColumn(kCellPath), 0);
  EXPECT_EQ(Map()->FindRow(kCellPath), 1);
}

// Worlds 1–4 each start idle on their boss point, 14, 23, 30 or 38, at column 5; walking right
// takes the marker into column 6.
TEST_F(WorldMap, WalkingIntoColumn6ChangesWorld) {
  for (int world = 1; world <= 4; ++world) {
    SCOPED_TRACE(world);
    Restart();
    // Clearing the boss point opens the way right, as the "cleared last point opens the exit" row
    // of WalkingRules shows.
    const int boss[] = {14, 23, 30, 38};
    Clear({boss[world - 1]});
    GameState.mapResult = 2;
    GameState.mapStage = boss[world - 1];
    CThemeFrame* frame = Start(world);
    CThemePlayer* marker = Marker();
    ASSERT_EQ(marker->column, 5);
    Step(PD_RIGHT);
    ASSERT_EQ(marker->state, TP_WALK);
    // The press starts the walk, and 24 more updates move it 24 × 4 = 96 px. Only the 25th update
    // after the press finishes it and switches map.
    for (int i = 0; i < 24; ++i) Step();
    EXPECT_EQ(TheFrameManager.Next(), "");
    Step();
    EXPECT_EQ(TheFrameManager.Next(), MapName(world + 1));
    // The old map stops running, and the game state is reset to the entry so the next map starts
    // there idle.
    EXPECT_EQ(frame->running, 0);
    EXPECT_EQ(GameState.curStage, kWorldEntry);
    EXPECT_EQ(GameState.mapStage, kWorldEntry);
    EXPECT_EQ(GameState.mapResult, 2);
    // The next map starts with the marker idle at its entry.
    Start(world + 1);
    EXPECT_EQ(Marker()->state, TP_IDLE);
    EXPECT_EQ(Marker()->column, 0);
    EXPECT_EQ(Marker()->row, 0);
    // The entry cell's spot, column 0 and row 0. The other spots follow 64 + 96 × column and 381 −
    // 96 × row.
    EXPECT_EQ(Marker()->x, 64.0f);
    EXPECT_EQ(Marker()->y, 381.0f);
    EXPECT_EQ(GameState.curStage, kWorldEntry);
  }
}

// Left at the entry leads back to the previous world and leaves the marker on that world's boss
// point. World 1 has no previous world, so the marker stays and publishes -2, the entry cell's
// value.
TEST_F(WorldMap, LeftAtTheEntry) {
  struct Case {
    int world;
    const char* next;  // "" for none
    int point;         // where the marker then stands
  } const cases[] = {{1, "", -2}, {2, "theme1", 14}, {3, "theme2", 23}, {4, "theme3", 30}, {5, "theme4", 38}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world);
    Restart();
    GameState.mapResult = 2;
    GameState.mapStage = kWorldEntry;
    CThemeFrame* frame = Start(c.world);
    // Values the map never sets, so the checks show what the left press overwrites. Both stage
    // fields always take the point; mapResult returns to 2 only when the map switches.
    GameState.curStage = 99;  // the idle marker publishes its point
    GameState.mapResult = 7;
    Step(PD_LEFT);
    EXPECT_EQ(TheFrameManager.Next(), c.next);
    EXPECT_EQ(GameState.curStage, c.point);
    EXPECT_EQ(GameState.mapStage, c.point);
    EXPECT_EQ(Marker()->state, TP_IDLE);  // no walk starts
    if (std::string(c.next).empty()) {
      EXPECT_EQ(frame->running, 1);
      EXPECT_EQ(GameState.mapResult, 7);
      continue;
    }
    EXPECT_EQ(frame->running, 0);
    EXPECT_EQ(GameState.mapResult, 2);
    // The previous map starts with the marker idle on its column 5 boss point, and curStage still
    // holds that point.
    Start(c.world - 1);
    EXPECT_EQ(Marker()->state, TP_IDLE);
    EXPECT_EQ(Marker()->column, 5);
    EXPECT_EQ(Marker()->row, 0);
    EXPECT_EQ(GameState.curStage, c.point);
  }
}

// Each update of a walk moves the marker 4 px, and 24 of them cover the 96 px between neighbouring
// cells.
TEST_F(WorldMap, AWalkCovers96PixelsIn25Ticks) {
  struct Case {
    const char* what;
    int world, column, row;
    int padDir;
    int dx, dy;  // per tick
    int toColumn, toRow;
  } const cases[] = {
      {"right", 1, 0, 0, PD_RIGHT, 4, 0, 1, 0},
      {"up", 3, 2, 0, PD_UP, 0, -4, 2, 1},
      {"down", 3, 2, 2, PD_DOWN, 0, 4, 2, 1},
      {"left", 1, 2, 0, PD_LEFT, -4, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgress();
    // Clears the points these four walks need open: world 3's points 25–28 and world 1's points 0
    // and 1.
    Clear({25, 26, 27, 28, 0, 1});
    GameState.mapResult = 2;
    Start(c.world);
    CThemePlayer* marker = Marker();
    marker->column = c.column;
    marker->row = c.row;
    Step(c.padDir);
    ASSERT_EQ(marker->state, TP_WALK);
    const float x0 = static_cast<float>(CellX(c.column)), y0 = static_cast<float>(CellY(c.row));
    EXPECT_EQ(marker->x, x0);
    EXPECT_EQ(marker->y, y0);
    for (int tick = 1; tick <= 24; ++tick) {
      Step(c.padDir);  // held: no effect while walking
      EXPECT_EQ(marker->x, x0 + float(c.dx * tick)) << tick;
      EXPECT_EQ(marker->y, y0 + float(c.dy * tick)) << tick;
      // stateTicks grows by two each update: 3 after the first held step, 49 after the 24th.
      EXPECT_EQ(marker->stateTicks, 2 * tick + 1);
      ASSERT_EQ(marker->state, TP_WALK);
    }
    Step();
    EXPECT_EQ(marker->state, TP_IDLE);
    EXPECT_EQ(marker->column, c.toColumn);
    EXPECT_EQ(marker->row, c.toRow);
    EXPECT_EQ(marker->x, float(CellX(c.toColumn)));
    EXPECT_EQ(marker->y, float(CellY(c.toRow)));
    // When the walk ends, mapStage takes the new cell's value and curStage copies it.
    EXPECT_EQ(GameState.mapStage, Map()->CellAt(c.toColumn, c.toRow).value);
    EXPECT_EQ(GameState.curStage, GameState.mapStage);
  }
}

// mapResult chooses the marker's first pose: 0 gives the lost pose, 1 the cleared pose and marks
// the point cleared, and 2 gives idle.
TEST_F(WorldMap, TheMarkerStartsInThePoseItsReturnEarned) {
  struct Case {
    const char* what;
    int mapResult;
    int state;
    int action;
    int ticksPerFrame;
    bool cleared;  // the point is marked cleared
  } const cases[] = {
      {"life lost", 0, TP_POSE_LOST, kMarkerLostAction, 3, false},
      {"stage cleared", 1, TP_POSE_CLEARED, kMarkerClearedAction, 2, true},
      {"left or walked in", 2, TP_IDLE, kMarkerIdleAction, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgress();
    GameState.mapResult = c.mapResult;
    GameState.mapStage = 10;  // point 4 of world 1, at (3,0)
    GameState.curStage = 12;  // the sub-stage played
    Start(1);
    CThemePlayer* marker = Marker();
    EXPECT_EQ(marker->state, c.state);
    EXPECT_EQ(marker->action, c.action);
    EXPECT_EQ(marker->column, 3);
    EXPECT_EQ(marker->row, 0);
    // Column 3 gives 64 + 96 × 3 = 352 from the first update on; a pose does not move it.
    EXPECT_EQ(marker->x, 352.0f);  // placed from the start
    EXPECT_EQ(marker->y, 381.0f);
    EXPECT_EQ(marker->depth, 2.0f);
    EXPECT_EQ(IsStageCleared(10), c.cleared ? 1 : 0);
    if (c.state == TP_IDLE) {
      EXPECT_EQ(marker->animDone, 1);  // a still frame
      // Idle at once, the marker publishes its own point over the sub-stage 12 that was played.
      EXPECT_EQ(GameState.curStage, 10);
      continue;
    }
    EXPECT_EQ(marker->ticksPerFrame, c.ticksPerFrame);
    EXPECT_EQ(marker->playMode, PM_ONCE);
    const int frames = marker->FrameCount();
    ASSERT_GT(frames, 1);
    // Until the pose has played, the stage played stays published.
    const int steps = StepUntilIdle();
    // A pose plays each frame for ticksPerFrame updates, then one more update turns it idle. A
    // 4-frame pose at 3 ticks a frame would take 13.
    EXPECT_EQ(steps, frames * c.ticksPerFrame + 1);
    EXPECT_EQ(GameState.curStage, 10);
    EXPECT_EQ(GameState.mapStage, 10);
    EXPECT_EQ(marker->action, kMarkerIdleAction);
  }
}

// A new game, and a mapStage that this map does not hold, start at the entry.
TEST_F(WorldMap, AMarkerOffTheMapStartsAtTheEntry) {
  // A new game starts at the entry in the cleared pose; once the pose ends, mapStage holds the
  // entry.
  NewGame();
  Start(1);
  EXPECT_EQ(Marker()->state, TP_POSE_CLEARED);
  EXPECT_EQ(Marker()->column, 0);
  StepUntilIdle();
  EXPECT_EQ(GameState.mapStage, kWorldEntry);
  ResetProgress();
  GameState.mapResult = 2;
  // A point of another world is not on world 2's grid, so the marker falls back to the entry and
  // mapStage is rewritten.
  GameState.mapStage = 27;  // a point of world 3
  Start(2);
  EXPECT_EQ(Marker()->column, 0);
  EXPECT_EQ(Marker()->row, 0);
  EXPECT_EQ(GameState.mapStage, kWorldEntry);
}

// Pressing A always plays jump.wav and zeroes the four coin and gem counts. It enters a stage only
// on an open point, a boss point not yet cleared, or an open mini game.
TEST_F(WorldMap, ButtonA) {
  struct Case {
    const char* what;
    int world, column, row;
    std::vector<int> cleared;
    bool miniOpen;
    const char* next;  // "" for nothing entered
    int curStage;
  } const cases[] = {
      {"a path cell", 1, 1, 1, {}, true, "", -1},
      {"the entry", 1, 0, 0, {}, true, "", -2},
      {"a cleared boss point", 1, 5, 0, {14}, true, "", 14},
      {"every cleared boss point", 4, 3, 0, {36}, true, "", 36},
      {"a closed mini-game point", 1, 4, 1, {}, false, "", 15},
      {"an open point", 1, 1, 0, {}, true, "010101", 0},
      {"a cleared point", 2, 1, 0, {16}, true, "020101", 16},
      {"a boss point not yet cleared", 3, 5, 0, {}, true, "030601", 30},
      {"an open mini-game point", 1, 4, 1, {}, true, "mini1", 15},
      {"the mini game of world 4", 4, 3, 1, {39}, true, "mini4", 39},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Clear(c.cleared);
    for (int32_t& open : GameState.miniGameOpen) open = c.miniOpen ? 1 : 0;
    GameState.mapResult = 2;
    Start(c.world);
    CThemePlayer* marker = Marker();
    marker->column = c.column;
    marker->row = c.row;
    // Both stage fields start at the cell's value. Where nothing is entered, curStage keeps it: -1
    // on a path cell, -2 at the entry.
    GameState.curStage = GameState.mapStage = Map()->CellAt(c.column, c.row).value;
    GameState.coinsTaken = GameState.gemsTaken = GameState.stageCoins = GameState.stageGems = 5;
    SoundNames sounds({"jump.wav"});
    sounds.Learn();
    Step(PD_NONE, BS_PRESSED);
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{"jump.wav"});
    EXPECT_EQ(GameState.coinsTaken, 0);
    EXPECT_EQ(GameState.gemsTaken, 0);
    EXPECT_EQ(GameState.stageCoins, 0);
    EXPECT_EQ(GameState.stageGems, 0);
    EXPECT_EQ(TheFrameManager.Next(), c.next);
    // Entering a stage stops the map; otherwise the map keeps running.
    EXPECT_EQ(CurrentFrame->running, std::string(c.next).empty() ? 1 : 0);
    EXPECT_EQ(GameState.curStage, c.curStage);
    // Held, the button enters nothing more.
    Step(PD_NONE, BS_HELD);
    EXPECT_EQ(sounds.Played().size(), 1u);
  }
}

// Each point's place and look in the order the map makes them.
TEST_F(WorldMap, PointLooks) {
  struct Look {
    int x, y;
    int action;
    bool moving;  // looped at 3 ticks a frame, else a still frame 0
  };
  struct Case {
    int world;
    std::vector<int> cleared;
    int miniOpen;
    std::vector<Look> looks;
  } const cases[] = {
      {1, {0, 5, 14}, 0,
       {{160, 381, 9, true}, {256, 381, 3, true}, {256, 285, 11, true}, {352, 381, 5, true}, {448, 381, 6, true},
        {448, 285, 18, false}, {544, 381, 16, true}}},
      {1, {}, 1,
       {{160, 381, 2, true}, {256, 381, 3, true}, {256, 285, 4, true}, {352, 381, 5, true}, {448, 381, 6, true},
        {448, 285, 18, true}, {544, 381, 19, true}}},
      {2, {18, 22}, 1,
       {{160, 381, 2, true}, {256, 381, 10, true}, {352, 381, 4, true}, {448, 381, 5, true}, {448, 285, 13, true},
        {544, 381, 19, true}, {256, 285, 18, true}}},
      {3, {25, 28, 30}, 0,
       {{160, 381, 9, true}, {256, 381, 3, true}, {256, 285, 4, true}, {256, 189, 12, true}, {448, 381, 6, true},
        {544, 381, 16, true}, {352, 381, 18, false}}},
      {4, {33, 35, 36, 37}, 1,
       {{160, 381, 2, true}, {256, 381, 10, true}, {256, 285, 11, true}, {352, 381, 12, true}, {448, 381, 13, true},
        {544, 381, 19, true}, {352, 285, 18, true}}},
      {5, {41}, 1, {{160, 381, 2, true}, {256, 381, 10, true}, {352, 381, 19, true}}},
      {5, {40, 42}, 1, {{160, 381, 9, true}, {256, 381, 3, true}, {352, 381, 11, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world);
    ResetProgress();
    Clear(c.cleared);
    // miniOpen is written into every miniGameOpen slot, so a case opens or closes all mini games
    // together.
    for (int32_t& open : GameState.miniGameOpen) open = c.miniOpen;
    GameState.mapResult = 2;
    Start(c.world);
    const std::vector<CThemePoint*> points = Points();
    ASSERT_EQ(points.size(), c.looks.size());
    for (size_t i = 0; i < points.size(); ++i) {
      SCOPED_TRACE(i);
      const Look& look = c.looks[i];
      EXPECT_EQ(points[i]->x, float(look.x));
      EXPECT_EQ(points[i]->y, float(look.y));
      EXPECT_EQ(points[i]->action, look.action);
      EXPECT_EQ(points[i]->frame, 0);
      // A looping point starts at frame 0 and is not done; a still point is marked done at once.
      EXPECT_EQ(points[i]->animDone, look.moving ? 0 : 1);
      if (look.moving) {
        EXPECT_EQ(points[i]->ticksPerFrame, 3);
        EXPECT_EQ(points[i]->playMode, PM_LOOP);
      }
    }
    // The marker is made last, after every point.
    EXPECT_EQ(dynamic_cast<CThemePlayer*>(Map()->Actors().back()), Marker());
  }
}

// A point that is cleared as the map starts shows its open look at once; the
// looks do not change while the map runs.
TEST_F(WorldMap, PointsAnimateAndStay) {
  // mapResult 1 with mapStage 0 clears point 0 as the map starts, so point 0 shows the same action
  // 9 as in PointLooks.
  GameState.mapResult = 1;
  GameState.mapStage = 0;
  Start(1);
  CThemePoint* first = Points()[0];
  EXPECT_EQ(first->action, 9);
  const int frames = first->FrameCount();
  ASSERT_GT(frames, 1);
  // At 3 updates a frame the loop goes round once in 3 × frames updates and lands back on frame 0;
  // three more updates reach frame 1.
  for (int i = 0; i < 3 * frames; ++i) Step();
  EXPECT_EQ(first->frame, 0);  // round once
  Step();
  Step();
  Step();
  EXPECT_EQ(first->frame, 1);
  // A point cleared while the map runs keeps its look, and no point is made again: the count stays
  // 7.
  SetStageCleared(1);
  Step();
  EXPECT_EQ(Points()[1]->action, 3);
  EXPECT_EQ(Points().size(), 7u);
}

}  // namespace
