// A stage frame on the fake host with probe data: every sprite frame of the
// status display's files is a 2x1 picture of the file's tag colour and the
// frame number + 1, and every action frame draws the action's and the frame's
// pictures side by side, so a test reads what was drawn where from the pixels.
// Each sound file has its own length, by which the played ones are named.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_manager.h"
#include "engine/2d/tview_2d.h"
#include "engine/host/fake/fake_host.h"
#include "engine/platform/controller.h"
#include "engine/platform/draw_target.h"
#include "engine/platform/sound.h"
#include "game/actors/game_context.h"
#include "game/actors/player.h"
#include "game/screens/game_frame.h"
#include "game/screens/progress.h"
#include "tests/probe_sets.h"
#include "tests/scratch_dir.h"
#include "tests/target_buffer.h"
#include "tests/test_support.h"
#include "tools/datakit/anim_writer.h"
#include "tools/datakit/palette_writer.h"
#include "tools/datakit/sprite_writer.h"
#include "tools/datakit/text_writer.h"
#include "tools/datakit/wave_writer.h"

namespace probe {

// Tag colours of the files.
enum Tag : uint8_t { kGauge = 200, kStar = 201, kNumber = 202, kAttr = 203, kGoodies = 204, kStatic = 205 };
constexpr int kFrames = 140;
constexpr int kActions = 30;
constexpr int kActionFrames = 20;

// Sound files and their sample counts.
inline const std::map<std::string, size_t>& Sounds() {
  static const std::map<std::string, size_t> sounds = {{"scor.wav", 101},   {"finscor.wav", 102},
                                                       {"bird1.wav", 103},  {"bird2.wav", 104},
                                                       {"select.wav", 105}, {"jump.wav", 106}};
  return sounds;
}

inline void WriteFiles(const std::string& stageScript, int track) {
  std::string global;
  const std::pair<const char*, Tag> files[] = {{"sgauge", kGauge}, {"star", kStar},       {"number", kNumber},
                                               {"attr", kAttr},    {"goodies", kGoodies}, {"static", kStatic}};
  for (const auto& [name, tag] : files) {
    probeset::WriteTaggedSet(name, tag, kFrames, kActions, kActionFrames);
    global += std::string("load spr ") + name + ".spr\nload act " + name + ".act\n";
  }
  global += probeset::WriteSounds(Sounds());
  datakit::RawPaletteSpec pal;
  datakit::SaveRawPalette("probe.pal", pal);
  datakit::SaveText("global.ini", global);
  datakit::SaveText("stage.scr", stageScript);
  datakit::SaveText("stage.ini", "load pal probe.pal\nload script stage.scr\nset track " + std::to_string(track) +
                                     "\nset view_width 20\nset view_height 15\n");
}

// The names of the sounds played so far, in order.
inline std::vector<std::string> SoundsPlayed() { return probeset::SoundsPlayed(Sounds()); }

using Drawn = probeset::Drawn;

}  // namespace probe

// The frame "stage" of the type "standard", initialised on the probe data,
// with a bare controller as the active pad and drawing into a test buffer.
class StageFrameProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineGlobals();
    ResetProgress();
    InitSound();
    probe::WriteFiles(Script(), 6);
    GetGlobalResourceTable().LoadGlobalIni("global.ini");
    ActivePad = &pad;
    TheFrameManager.AddFrameType("standard", typeid(CGameFrame), typeid(C2dTView), typeid(CGameContext));
    TheFrameManager.CreateFrame("standard", "stage");
    frame = dynamic_cast<CGameFrame*>(TheFrameManager.FindFrame("stage"));
    ASSERT_NE(frame, nullptr);
    context = dynamic_cast<CGameContext*>(frame->context);
    CurrentFrame = frame;
    frame->Init();
    SetFixedDrawTarget(buffer.Target().pixels, buffer.Target().pitch);
  }
  void TearDown() override {
    SetFixedDrawTarget(nullptr, 0);
    if (frame) frame->Exit();
    TheFrameManager.Reset();
    CurrentFrame = nullptr;
    ActivePad = nullptr;
    GetGlobalResourceTable().ClearResources();
    StopCdAudio();
    ReleaseSound();
    ResetProgress();
  }
  // Counted lines whose pickups lie far from the hero, which stands at (0, 0)
  // and so takes none of them.
  virtual std::string Script() const { return "coin 5000 100\ncoin 5100 100\ngem 5200 100\n"; }

  // The hero the frame made in Init, given these hit points and this power
  // (a bare one when none is registered).
  CPlayer* GiveHero(int32_t hp, int32_t power) {
    CPlayer* hero = frame->player.Get();
    if (!hero) {
      hero = new CPlayer;
      hero->Init();
      context->AddActor(hero);
      frame->player = hero;
    }
    hero->hp = hp;
    hero->power = power;
    return hero;
  }
  // The hero leaves the stage, deleted with the stage's other actors: the
  // frame's handle then reads null.
  void DropHero() { context->Clear(); }
  void Press(int button, int state) { pad.state[button] = state; }
  void Release() {
    for (int& s : pad.state) s = BS_UP;
  }
  // A drawn picture: the frame cleared to 0 first.
  void DrawPicture() {
    buffer.Fill(0);
    frame->Draw();
  }
  // What the probe pixels at (x, y) say was drawn there with its top-left
  // corner (or action point) at (x, y).
  std::optional<probe::Drawn> At(int x, int y) const {
    return probeset::DrawnAt(buffer, x, y, probe::kGauge, probe::kStatic);
  }
  bool Blank(int x, int y) const { return !At(x, y).has_value(); }

  ScratchDir dir_{"stageframe"};
  CController pad;
  TargetBuffer buffer{0};
  CGameFrame* frame = nullptr;
  CGameContext* context = nullptr;
};
