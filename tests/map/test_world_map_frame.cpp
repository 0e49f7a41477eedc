// The world-map frame's own loop on the demo data: the save question after a
// stage clear, the frozen map behind it, and what the loop draws (the status
// line of star coins, coins and lives with the status display's sets).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/resource_table.h"
#include "engine/platform/font.h"
#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "game/screens/stage/number_draw.h"
#include "tests/fixtures/world_map_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/target_buffer.h"

namespace {

using host::kVkControl, host::kVkLeft, host::kVkRight;

// What one pass of the loop left behind.
struct Pass {
  int panel, panelTimer;
  int markerState, markerFrame;
  int pictures;  // presented so far
};

class WorldMapFrame : public WorldMapTest {
 protected:
  // Runs world w's map in its own loop for `passes` passes. Before pass k
  // (1-based) polls the pad, `beforePass(k)` may press or release keys.
  std::vector<Pass> RunMap(int world, int passes, const std::function<void(int)>& beforePass = nullptr) {
    std::vector<Pass> out;
    if (beforePass) beforePass(1);
    fakehost::SetPumpHook([&] {
      const CThemeFrame* frame = MapFrame(world);
      const CThemePlayer* marker = CurrentFrame == frame ? Marker() : nullptr;
      out.push_back({frame->panel, frame->panelTimer, marker ? marker->state : -1, marker ? marker->frame : -1,
                     fakehost::PresentCount()});
      const int next = static_cast<int>(out.size()) + 1;
      if (next > passes) QuitRequested = 1;
      if (beforePass) beforePass(next);
    });
    TheFrameManager.RunFrames(MapName(world));
    fakehost::SetPumpHook(nullptr);
    return out;
  }
  // Key down from now on (or up).
  static void Key(int vk, bool down) { fakehost::KeyAt(fakehost::Now(), vk, down); }
  static void PressIn(int pass, int at, int vk) {
    if (pass == at) Key(vk, true);
    if (pass == at + 3) Key(vk, false);
  }
  static bool SaveFileExists() { return std::filesystem::exists("savegame.dat"); }
  // A new game's map after the first clear of point 0.
  static void AfterTheFirstClear() {
    NewGame();
    GameState.curStage = GameState.mapStage = 0;
    GameState.mapResult = 1;
    GameState.saveOffer = 1;
  }
};

TEST_F(WorldMapFrame, TheQuestionOpensAsksAndClosesWhileTheMapStandsStill) {
  AfterTheFirstClear();
  const std::vector<Pass> passes = RunMap(1, 60, [](int pass) {
    PressIn(pass, 5, kVkControl);  // during the opening: ignored
    PressIn(pass, 30, kVkControl);
  });
  ASSERT_EQ(passes.size(), 60u);
  EXPECT_EQ(GameState.saveOffer, 0);
  for (int k = 1; k <= 18; ++k) {
    EXPECT_EQ(passes[k - 1].panel, SP_OPENING) << k;
    EXPECT_EQ(passes[k - 1].panelTimer, k) << k;
  }
  for (int k = 19; k <= 29; ++k) EXPECT_EQ(passes[k - 1].panel, SP_ASKING) << k;
  for (int k = 30; k <= 48; ++k) {
    EXPECT_EQ(passes[k - 1].panel, SP_CLOSING) << k;
    EXPECT_EQ(passes[k - 1].panelTimer, k - 30) << k;
  }
  EXPECT_EQ(passes[48].panel, SP_NONE);
  // The marker stands in its pose while the panel shows, then plays it.
  for (int k = 1; k <= 49; ++k) {
    EXPECT_EQ(passes[k - 1].markerState, TP_POSE_CLEARED) << k;
    EXPECT_EQ(passes[k - 1].markerFrame, 0) << k;
  }
  EXPECT_EQ(passes[51].markerFrame, 1);
  // "Yes" stood from the start: the save holds the cleared point.
  ASSERT_TRUE(SaveFileExists());
  EXPECT_EQ(std::filesystem::file_size("savegame.dat"), 600u);
  EXPECT_EQ(IsStageCleared(0), 1);
  EXPECT_EQ(MapFrame(1)->GetSetting("track"), "9");
}

TEST_F(WorldMapFrame, TheQuestionIsAskedOnlyAfterAClear) {
  struct Case {
    const char* what;
    int saveOffer, mapResult;
  } const cases[] = {{"a clear", 1, 1}, {"a lost life", 0, 0}, {"a mini game's end", 0, 1}, {"leaving", 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    NewGame();
    GameState.saveOffer = c.saveOffer;
    GameState.mapResult = c.mapResult;
    std::vector<Pass> passes = RunMap(1, 3);
    EXPECT_EQ(passes[0].panel, c.saveOffer ? SP_OPENING : SP_NONE);
    // The offer is spent on the first visit: the next visit asks nothing.
    QuitRequested = 0;
    passes = RunMap(1, 3);
    EXPECT_EQ(passes[0].panel, SP_NONE);
  }
}

TEST_F(WorldMapFrame, TheAnswerFollowsLeftAndRightOnDrawnPicturesOnly) {
  struct Case {
    const char* what;
    bool rightDrawn;   // Right is held on drawn pictures
    bool rightLate;    // Right is held only while the loop catches up
    bool leftAfter;    // then Left on drawn pictures
    bool saved;
  } const cases[] = {
      {"A alone answers Yes", false, false, false, true},
      {"Right then A answers No", true, false, false, false},
      {"Right then Left then A answers Yes", true, false, true, true},
      {"Right only on late pictures keeps Yes", false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    AfterTheFirstClear();
    int picturesWhileRight = -1;
    const std::vector<Pass> passes = RunMap(1, 45, [&](int pass) {
      if (c.rightDrawn) PressIn(pass, 22, kVkRight);
      if (c.leftAfter) PressIn(pass, 26, kVkLeft);
      if (c.rightLate && pass == 22) {
        // 100 ms behind: the next passes update without drawing.
        fakehost::Advance(100);
        picturesWhileRight = fakehost::PresentCount();
        Key(kVkRight, true);
      }
      if (c.rightLate && pass == 25) {
        EXPECT_EQ(fakehost::PresentCount(), picturesWhileRight);
        Key(kVkRight, false);
      }
      PressIn(pass, 32, kVkControl);
    });
    ASSERT_EQ(passes.size(), 45u);
    EXPECT_EQ(passes[31].panel, SP_CLOSING);
    EXPECT_EQ(SaveFileExists(), c.saved);
    std::error_code ec;
    std::filesystem::remove("savegame.dat", ec);
  }
}

// The chosen answer has a shadow under it that the other has not: in the
// demo data its colour is far from the answers' green, so that the mean
// colour of the chosen answer's ink is plainly another than the other's.
// The map around the box never shows the shadow's colour.
TEST_F(WorldMapFrame, TheChosenAnswerPlainlyStandsOut) {
  struct Answer {
    const char* text;
    int x, width;  // its ink, with the shadow, lies in x .. x + width, y 220 .. 237
  };
  const Answer yes{"Yes", 260, 3 * 8 + 1}, no{"No", 340, 2 * 8 + 1};
  constexpr int kShadowColour = 87;
  // The game's font and the box from "global.ini", as the program has them.
  struct GameFont {
    GameFont() {
      std::memcpy(saved, LatinFont, sizeof saved);
      EXPECT_EQ(LoadLatinFont("eng.fnt"), 1);
    }
    ~GameFont() { std::memcpy(LatinFont, saved, sizeof saved); }
    uint8_t saved[kLatinFontBytes];
  } const font;
  for (bool chooseNo : {false, true}) {
    SCOPED_TRACE(chooseNo ? "No chosen" : "Yes chosen");
    Restart();
    struct GlobalIni {
      GlobalIni() { GetGlobalResourceTable().LoadGlobalIni("global.ini"); }
      ~GlobalIni() { GetGlobalResourceTable().ClearResources(); }
    } const globalIni;
    AfterTheFirstClear();
    // The question stands from pass 20; Right chooses "No".
    ASSERT_EQ(RunMap(1, 30, [&](int pass) { if (chooseNo) PressIn(pass, 22, kVkRight); })[29].panel, SP_ASKING);
    const fakehost::Picture& picture = fakehost::LastPicture();
    ASSERT_FALSE(picture.rgb565);
    auto index = [&](int x, int y) { return picture.pixels[static_cast<size_t>(y) * 640 + x]; };
    const uint8_t box = index(320, 260);  // the box's ground, below the answers
    // The mean colour of the pixels of an answer that are not the box's ground.
    auto inkColour = [&](const Answer& a) {
      double sum[3] = {};
      int n = 0;
      for (int y = 220; y < 238; ++y)
        for (int x = a.x; x < a.x + a.width; ++x) {
          if (index(x, y) == box) continue;
          const host::Rgb& c = picture.palette[index(x, y)];
          sum[0] += c.r;
          sum[1] += c.g;
          sum[2] += c.b;
          ++n;
        }
      EXPECT_GT(n, 20) << a.text << " shows";
      n = std::max(n, 1);
      return std::vector<double>{sum[0] / n, sum[1] / n, sum[2] / n};
    };
    const std::vector<double> chosen = inkColour(chooseNo ? no : yes), other = inkColour(chooseNo ? yes : no);
    const double distance = std::sqrt((chosen[0] - other[0]) * (chosen[0] - other[0]) +
                                      (chosen[1] - other[1]) * (chosen[1] - other[1]) +
                                      (chosen[2] - other[2]) * (chosen[2] - other[2]));
    EXPECT_GE(distance, 80.0) << "the chosen answer's ink is hardly another colour";
    // Outside the question box (x 130..529, y 128..287) no pixel has the shadow's colour.
    int shadowed = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if ((x < 130 || x >= 530 || y < 128 || y >= 288) && index(x, y) == kShadowColour) ++shadowed;
    EXPECT_EQ(shadowed, 0);
  }
}

// A save that cannot be written is not shown: the panel closes as after any
// answer and the previous save stays whole.
TEST_F(WorldMapFrame, AFailedSaveShowsNothing) {
  const std::vector<uint8_t> previous(600, 0x5A);
  ScratchDir::Write("savegame.dat", previous);
  std::filesystem::create_directory("savegame.dat.tmp");  // the new save cannot be made
  AfterTheFirstClear();
  const std::vector<Pass> passes = RunMap(1, 60, [](int pass) { PressIn(pass, 30, kVkControl); });
  std::error_code ec;
  std::filesystem::remove_all("savegame.dat.tmp", ec);
  EXPECT_EQ(passes[29].panel, SP_CLOSING);
  EXPECT_EQ(passes[48].panel, SP_NONE);
  EXPECT_TRUE(fakehost::Boxes().empty());
  EXPECT_EQ(ScratchDir::Read("savegame.dat"), previous);
}

// The status line along the map's foot, drawn with global.ini's number set
// and icons: the star with the star coins ending at x 590, the coin icon with
// the coins toward a life ending at 190, the lives icon with the lives ending
// at 390, the icons' frames by the loop's tick. A piece stands in the picture
// when drawing it again there changes nothing; drawing it one pixel off, with
// a value one off or an icon frame one off does change the picture.
TEST_F(WorldMapFrame, StatusLineShowsStarCoinsCoinsAndLivesWithTheStatusSets) {
  struct GlobalIni {
    GlobalIni() { GetGlobalResourceTable().LoadGlobalIni("global.ini"); }
    ~GlobalIni() { GetGlobalResourceTable().ClearResources(); }
  } const globalIni;
  NewGame();
  GameState.starCoins = 1204;
  GameState.coinCounter = 58;
  GameState.lives = 3;
  // Tick 17 shows frame 3 of all three icons, as ticks 15..19 do.
  constexpr int kPasses = 17;
  ASSERT_EQ(RunMap(1, kPasses).size(), static_cast<size_t>(kPasses));
  // The palette's cleared screen, then one picture a pass: the last is the
  // one of tick kPasses.
  ASSERT_EQ(fakehost::PresentCount(), kPasses + 1);
  const fakehost::Picture picture = fakehost::LastPicture();
  ASSERT_FALSE(picture.rgb565);

  const ResourceTable& global = GetGlobalResourceTable();
  const auto* numbers = dynamic_cast<const CSpr*>(global.FindRes("number.spr"));
  const auto* icons = dynamic_cast<const CAct*>(global.FindRes("number.act"));
  const auto* starSpr = dynamic_cast<const CSpr*>(global.FindRes("star.spr"));
  const auto* starAct = dynamic_cast<const CAct*>(global.FindRes("star.act"));
  ASSERT_TRUE(numbers && icons && starSpr && starAct);
  const int tick = kPasses;

  struct Piece {
    const char* what;
    std::function<void(int dx, int dy, int change)> draw;  // `change` 1: value or frame one off
  } const pieces[] = {
      {"star", [&](int dx, int dy, int change) {
         DrawActionFrame(490 + dx, 469 + dy, starAct, starSpr, 0, (tick / 5 + change) % 11);
       }},
      {"star coins", [&](int dx, int dy, int change) {
         const int32_t value = GameState.starCoins + change;
         DrawNumber(590 - NumberWidth(value) + dx, 433 + dy, value, numbers);
       }},
      {"coin icon", [&](int dx, int dy, int change) {
         DrawActionFrame(90 + dx, 469 + dy, icons, numbers, 0, (tick / 5 + change) % 11);
       }},
      {"coins", [&](int dx, int dy, int change) {
         const int32_t value = GameState.coinCounter + change;
         DrawNumber(190 - NumberWidth(value) + dx, 433 + dy, value, numbers);
       }},
      {"lives icon", [&](int dx, int dy, int change) {
         DrawActionFrame(290 + dx, 469 + dy, icons, numbers, 1, (tick / 5 + change) % 6);
       }},
      {"lives", [&](int dx, int dy, int change) {
         const int32_t value = GameState.lives + change;
         DrawNumber(390 - NumberWidth(value) + dx, 433 + dy, value, numbers);
       }},
  };
  // The picture with one piece drawn over it again.
  const auto redrawn = [&](const Piece& piece, int dx, int dy, int change) {
    TargetBuffer buffer;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) buffer.At(x, y) = picture.pixels[static_cast<size_t>(y) * 640 + x];
    SetFixedDrawTarget(buffer.Target().pixels, buffer.Target().pitch);
    piece.draw(dx, dy, change);
    SetFixedDrawTarget(nullptr, 0);
    EXPECT_TRUE(buffer.GuardsIntact());
    return buffer.Picture();
  };
  for (const Piece& piece : pieces) {
    SCOPED_TRACE(piece.what);
    EXPECT_TRUE(redrawn(piece, 0, 0, 0) == picture.pixels) << "not in its place";
    EXPECT_FALSE(redrawn(piece, 1, 0, 0) == picture.pixels) << "one pixel right";
    EXPECT_FALSE(redrawn(piece, 0, 1, 0) == picture.pixels) << "one pixel lower";
    EXPECT_FALSE(redrawn(piece, 0, 0, 1) == picture.pixels) << "value or frame one off";
  }
}

}  // namespace
