// The hero's marker on the world map: it walks from cell to cell along the
// paths, enters the point it stands on with button A, and walks off either
// end of the map into the neighbouring world.
#pragma once

#include <cstdint>

#include "engine/2d/actor_2d.h"
#include "engine/platform/controller.h"
#include "game/screens/map/theme_context.h"

enum ThemePlayerState { TP_IDLE = 5, TP_WALK = 6, TP_POSE_CLEARED = 8, TP_POSE_LOST = 11 };

// The marker's actions in "theme.act".
constexpr int kMarkerWalkAction = 20;
constexpr int kMarkerIdleAction = 21;
constexpr int kMarkerClearedAction = 22;
constexpr int kMarkerLostAction = 23;
// A walk arrives once the state's tick count passes this (on its 25th tick).
constexpr int kWalkArrival = 48;

class CThemePlayer : public C2dActor {
 public:
  CObject* CreateObject() const override;
  // Starts on the cell of mapStage (the entry when no cell holds it), in the
  // pose that mapResult asks for.
  void Init() override;
  bool Update() override;
  void SetState(int32_t s) override;
  // x and y from the cell, moved along a walk by 2 pixels per state tick.
  void UpdatePosition();

  int32_t column = 0;
  int32_t row = 0;
  int32_t moveDir = MD_RIGHT;
  int32_t lastPadDir = PD_NONE;
  CController* controller = nullptr;  // not owned

 private:
  void UpdateWalk(CThemeContext& map);
  void UpdateIdle(CThemeContext& map);
  void EnterPoint(int32_t value);
  void LeaveLeft(const CThemeContext& map, int32_t value);
  void TryMove(const CThemeContext& map, int padDir);
};
