// The mini-game frames on the fake host with probe data. Every sprite frame
// of "goodies", "static" and the games' own sets is a 2x1 picture of the
// file's tag colour and the frame number + 1, and every action frame draws the
// action's and the frame's pictures side by side, so a test reads what was
// drawn where from the pixels. Each sound file has its own length, by which
// the played ones are named. The fields are plain: a floor whose top row is
// y 416 under the whole picture, and in "mini1" a lane whose top row is y 160
// from x 0 to x 479.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/2d/context_2d.h"
#include "engine/core/frame_manager.h"
#include "engine/core/resource_table.h"
#include "engine/host/fake/fake_host.h"
#include "engine/platform/controller.h"
#include "engine/platform/draw_target.h"
#include "engine/platform/sound.h"
#include "game/screens/basket_frame.h"
#include "game/screens/mini_frame.h"
#include "game/screens/number_draw.h"
#include "game/screens/progress.h"
#include "game/screens/soccer_frame.h"
#include "game/screens/startup.h"
#include "tests/probe_sets.h"
#include "tests/scratch_dir.h"
#include "tests/target_buffer.h"
#include "tests/test_support.h"
#include "tools/datakit/anim_writer.h"
#include "tools/datakit/map_writer.h"
#include "tools/datakit/palette_writer.h"
#include "tools/datakit/sprite_writer.h"
#include "tools/datakit/text_writer.h"
#include "tools/datakit/tile_writer.h"
#include "tools/datakit/wave_writer.h"

namespace miniprobe {

// Tag colours of the files.
enum Tag : uint8_t { kGoodies = 204, kStatic = 205, kGameSet = 206 };
constexpr int kFrames = 140;
constexpr int kActions = 60;
constexpr int kActionFrames = 20;
// The hero's actions have 4 frames, its throws more (the releases come at
// their ticks 14 and 18, 3 ticks a frame); the first point of frame f of
// every action is the hand at (-10 - f, -20 - f).
inline int HeroFrames(int action) { return action == 14 ? 6 : action == 32 ? 7 : 4; }
// The basket's boxes (action 3 of "mini2"): the rim first, the net second.
constexpr std::array<int32_t, 4> kRim = {-40, -40, -28, -28};
constexpr std::array<int32_t, 4> kNet = {-24, -34, 8, -14};
// Physics of the probe fields.
constexpr float kGravity = 0.5f;
constexpr float kMaxGravity = 8.0f;
constexpr int kTrack = 17;

// Sound files and their sample counts.
inline const std::map<std::string, size_t>& Sounds() {
  static const std::map<std::string, size_t> sounds = {
      {"start.wav", 201},    {"info.wav", 202},  {"go.wav", 203},       {"success.wav", 204},
      {"fail.wav", 205},     {"finscor.wav", 206}, {"throw.wav", 207},  {"jump.wav", 208},
      {"step.wav", 209},     {"star.wav", 210},  {"kwang.wav", 211},    {"break1.wav", 212},
      {"zibbodie.wav", 213}, {"press.wav", 214}, {"zibbohit.wav", 215}, {"nextstg.wav", 216}};
  return sounds;
}

inline void WriteTagged(const std::string& name, uint8_t tag, int actions) {
  probeset::WriteTaggedSet(name, tag, kFrames, actions, kActionFrames, [&](int action, datakit::AnimFrame* frame) {
    if (name == "mini2" && action == 3) {
      frame->spawnBox = kRim;
      frame->hitBox = kNet;
    }
  });
}

inline void WriteHero() {
  datakit::SpriteSpec spr;
  spr.frames.push_back({2, 2, {1, 1, 1, 1}});
  datakit::SaveSprite("zibbo.spr", spr);
  datakit::AnimSpec act;
  act.actions.resize(kActions);
  for (int a = 0; a < kActions; ++a) {
    for (int f = 0; f < HeroFrames(a); ++f) {
      datakit::AnimFrame frame;
      frame.spawnBox = {-10 - f, -20 - f, 0, 0};
      frame.parts = {{-1, -2, 0}};
      act.actions[static_cast<size_t>(a)].push_back(frame);
    }
  }
  datakit::SaveAnim("zibbo.act", act);
}

// A 20 x 15 field: the floor under the whole picture, and a lane on row 5
// over columns 0..14 when `lane`.
inline void WriteField(const std::string& name, bool lane) {
  datakit::MapAttrSpec attr;
  attr.width = 20;
  attr.height = 15;
  attr.masks.assign(300, 0);
  attr.types.assign(300, 0);
  for (int cx = 0; cx < 20; ++cx) {
    for (int cy = 13; cy < 15; ++cy) attr.masks[cy * 20 + cx] = 1, attr.types[cy * 20 + cx] = 2;
    if (lane && cx < 15) attr.masks[5 * 20 + cx] = 1, attr.types[5 * 20 + cx] = 2;
  }
  datakit::SaveMapAttr(name + ".ma", attr);
}

inline void WriteFiles() {
  std::string global;
  WriteTagged("goodies", kGoodies, 30);
  WriteTagged("static", kStatic, 30);
  for (const char* set : {"mini1", "mini2", "mini3", "mini4"}) WriteTagged(set, kGameSet, 10);
  WriteHero();
  for (const char* name : {"goodies", "static", "zibbo"})
    global += std::string("load spr ") + name + ".spr\nload act " + name + ".act\n";
  global += probeset::WriteSounds(Sounds());
  datakit::RawPaletteSpec pal;
  datakit::SaveRawPalette("probe.pal", pal);
  datakit::TileSetSpec masks;
  masks.tiles = {datakit::Bytes(datakit::kTileBytes, 0), datakit::Bytes(datakit::kTileBytes, 1)};
  datakit::SaveTileAttr("probe.ta", masks);
  datakit::SaveText("global.ini", global);
  for (int game = 1; game <= 4; ++game) {
    const std::string name = "mini" + std::to_string(game);
    WriteField(name, game == 1);
    datakit::SaveText(name + ".ini", "load pal probe.pal\nload spr " + name + ".spr\nload act " + name +
                                         ".act\nload tileattr probe.ta\nload mapattr " + name +
                                         ".ma\nset track " + std::to_string(kTrack) +
                                         "\nset view_width 20\nset view_height 15\nset std_gravity 0.5\n"
                                         "set max_gravity 8\nset air_friction 0.25\nset earth_friction 0.5\n");
  }
}

// The names of the sounds played so far, in order.
inline std::vector<std::string> SoundsPlayed() { return probeset::SoundsPlayed(Sounds()); }

using Drawn = probeset::Drawn;

}  // namespace miniprobe

// The game's frame set on the probe data, with a bare controller as the
// active pad and drawing into a test buffer. Start makes a mini frame the
// running one as the frame manager does, without its loop.
class MiniFrameProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineGlobals();
    ResetProgress();
    ResetMiniCounters();
    InitSound();
    miniprobe::WriteFiles();
    GetGlobalResourceTable().LoadGlobalIni("global.ini");
    ActivePad = &pad;
    RegisterGameFrames();
    SetFixedDrawTarget(buffer.Target().pixels, buffer.Target().pitch);
  }
  void TearDown() override {
    SetFixedDrawTarget(nullptr, 0);
    if (CurrentFrame) CurrentFrame->Exit();
    TheFrameManager.Reset();
    CurrentFrame = nullptr;
    ActivePad = nullptr;
    GetGlobalResourceTable().ClearResources();
    StopCdAudio();
    ReleaseSound();
    ResetProgress();
    ResetMiniCounters();
  }
  // The counters that outlive a visit (the barriers' count only the tests reset).
  static void ResetMiniCounters() {
    ResetSoccerCounters();
    basketTicks = 0;
  }

  template <class T = CMiniFrame>
  T* Start(const std::string& name) {
    if (CurrentFrame) CurrentFrame->Exit();
    T* frame = dynamic_cast<T*>(TheFrameManager.FindFrame(name));
    CurrentFrame = frame;
    if (frame) frame->Init();
    return frame;
  }
  CMiniFrame* Frame() const { return dynamic_cast<CMiniFrame*>(CurrentFrame); }
  C2dContext* Field() const { return CurrentFrame ? dynamic_cast<C2dContext*>(CurrentFrame->context) : nullptr; }
  template <class T>
  T* Find() const {
    for (CActor* actor : Field()->Actors())
      if (T* found = dynamic_cast<T*>(actor)) return found;
    return nullptr;
  }

  // n updates with the pad as it is.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) Frame()->Update();
  }
  // Updates until the state changes (at most `limit`); the updates taken.
  int StepUntilStateChanges(int limit = 2000) {
    const int32_t from = Frame()->state;
    int n = 0;
    while (Frame()->state == from && n < limit) {
      Frame()->Update();
      ++n;
    }
    return n;
  }
  // Through the help box to the first update of play.
  void ThroughHelp() {
    StepUntilStateChanges();
    Press(PB_A);
    Step();
    Release();
    StepUntilStateChanges();
  }
  void Press(int button, int state = BS_PRESSED) { pad.state[button] = state; }
  void Release() {
    for (int& s : pad.state) s = BS_UP;
    pad.direction = PD_NONE;
  }
  // A drawn picture: the frame cleared to 0 first.
  void DrawPicture() {
    buffer.Fill(0);
    Frame()->Draw();
  }
  // What the probe pixels at (x, y) say was drawn there with its top-left
  // corner (or action point) at (x, y).
  std::optional<miniprobe::Drawn> At(int x, int y) const {
    return probeset::DrawnAt(buffer, x, y, miniprobe::kGoodies, miniprobe::kGameSet);
  }
  // True when the large digits of `value` end at (x, y), as the clocks and
  // counts draw them.
  bool LargeNumberAt(int x, int y, int32_t value) const {
    const std::string text = std::to_string(value);
    int pen = x - LargeNumberWidth(value);
    for (char c : text) {
      if (At(pen, y) != miniprobe::Drawn{miniprobe::kGoodies, LargeNumberFrame(c), -1}) return false;
      pen += c == '1' ? 25 : 35;
    }
    return true;
  }

  ScratchDir dir_{"miniframe"};
  CController pad;
  TargetBuffer buffer{0};
};
