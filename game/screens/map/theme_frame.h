// The world-map frame: its own tick loop, in which the map's actors move, the
// save question that follows a stage clear, and the status line of star
// coins, coins and lives.
#pragma once

#include <cstdint>

#include "engine/core/frame.h"

// The save question's panel.
enum SavePanel { SP_NONE = 0, SP_OPENING = 4, SP_ASKING = 5, SP_CLOSING = 6 };
// The answers to the save question.
enum SaveAnswer { SA_YES = 0, SA_NO = 1 };
// Ticks the panel takes to open and to close.
constexpr int kPanelTicks = 19;

class CThemeFrame : public CFrame {
 public:
  CObject* CreateObject() const override;
  // Builds the map, applies "pal", plays "track".
  void Init() override;
  void Run() override;
  void Exit() override;
  // Nothing an actor sends changes the map or its question.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override {}

  int32_t panel = SP_NONE;
  int32_t panelTimer = 0;

 private:
  void StepPanel(int answer);
  // Draws the panel; while it asks, the pad's left or right sets the answer.
  void DrawPanel(int* answer) const;
  // Star coins, coins toward a life and lives along the bottom of the map.
  void DrawStatusLine(int tick) const;
};
