// The title screen: the falling logo and the menu of new game, load game,
// controller choice and quit.
#pragma once

#include <cstdint>

#include "engine/core/frame.h"

class CController;
class CSpr;

class CTitleFrame : public CFrame {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void Run() override;
  void Exit() override;

  int32_t tickCount = 0;
  const CSpr* titleSprite = nullptr;  // "title.spr", not owned

 private:
  void DrawMenu(int selection, int padLabel) const;
  void ReadPad(CController* pad, int* selection, int* padLabel);
};

// The CD track of the title.
constexpr int kTitleTrack = 14;
// The tick at which the falling logo lands and the menu appears.
constexpr int kTitleMenuTick = 160;
// The tick at which the logo starts to fall, with its sound.
constexpr int kTitleSoundTick = 140;
// The menu entries.
enum TitleEntry { TE_NEW_GAME = 0, TE_LOAD_GAME = 1, TE_CONTROLLER = 2, TE_QUIT = 3 };
