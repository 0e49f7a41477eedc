// What the stage frame draws over its view, read back from probe pictures:
// the gauge, the power icon, the counters, the opening banner, the birds, the
// pause menu, the hint box, the result screen with its sounds and mark, and
// the game-over picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/platform/font.h"
#include "game/screens/progress/frame_message.h"
#include "game/screens/stage/hint_texts.h"
#include "game/screens/stage/number_draw.h"
#include "tests/fixtures/stage_frame_probe.h"

namespace {

using probe::Drawn;

// Each DrawPicture renders the stage frame, and At and Blank read back which sprite, action and
// frame the probe recorded at a point.
class StageDraw : public StageFrameProbe {};

// One gauge case: the hero's hit points and the tick count go in; whether the gauge is drawn, and
// with which action and frame, comes out.
struct GaugeCase {
  const char* name;
  int32_t hp;
  int tick;
  bool drawn;
  int action, frame;
};

class StageGauge : public StageDraw, public ::testing::WithParamInterface<GaugeCase> {};

// The gauge sits at (50, 85). The hero gets power 0 and the tick count is set directly, so only
// these two inputs vary.
TEST_P(StageGauge, ActionByHitPointsFrameByTick) {
  const GaugeCase& c = GetParam();
  GiveHero(c.hp, 0);
  frame->tickCount = c.tick;
  DrawPicture();
  if (c.drawn) {
    EXPECT_EQ(At(50, 85), (Drawn{probe::kGauge, c.action, c.frame}));
  } else {
    EXPECT_TRUE(Blank(50, 85));
  }
}

// The rows expect action 5 minus the hit points for 0 to 5, and no gauge for 6 or below zero. The
// frame steps with the tick in sevens over eight frames: tick 7 gives 1, 55 gives 7 and 56 wraps
// to 0. At zero hit points tick 30 still gives frame 0.
INSTANTIATE_TEST_SUITE_P(HitPoints, StageGauge,
                         ::testing::Values(GaugeCase{"Zero", 0, 30, true, 5, 0},
                                           GaugeCase{"One", 1, 30, true, 4, 4},
                                           GaugeCase{"Two", 2, 7, true, 3, 1},
                                           GaugeCase{"Three", 3, 55, true, 2, 7},
                                           GaugeCase{"Four", 4, 56, true, 1, 0},
                                           GaugeCase{"Five", 5, 0, true, 0, 0},
                                           GaugeCase{"Six", 6, 0, false, 0, 0},
                                           GaugeCase{"Negative", -1, 0, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no hero the gauge shows action 5, as for zero hit points, and the icon at (410, 10) shows
// action 0, as for power kind 0.
TEST_F(StageDraw, WithoutAHeroTheGaugeShowsNoHitPoints) {
  DropHero();
  DrawPicture();
  EXPECT_EQ(At(50, 85), (Drawn{probe::kGauge, 5, 0}));
  EXPECT_EQ(At(410, 10), (Drawn{probe::kAttr, 0, -1}));
}

// Maps a hero's power kind to the icon action expected at (410, 10).
struct PowerCase {
  const char* name;
  int32_t power;
  int icon;  // -1: none
};

class StagePowerIcon : public StageDraw, public ::testing::WithParamInterface<PowerCase> {};

// The hero keeps five hit points, so only the power kind changes the icon.
TEST_P(StagePowerIcon, IconByThePowersKind) {
  GiveHero(5, GetParam().power);
  DrawPicture();
  if (GetParam().icon < 0) {
    EXPECT_TRUE(Blank(410, 10));
  } else {
    EXPECT_EQ(At(410, 10), (Drawn{probe::kAttr, GetParam().icon, -1}));
  }
}

// Kinds 4, 7, 10 and 12 draw no icon. The other kinds map to icon actions that do not follow the
// kind's order: 5 gives 9 and 6 gives 5.
INSTANTIATE_TEST_SUITE_P(Kinds, StagePowerIcon,
                         ::testing::Values(PowerCase{"None", 0, 0}, PowerCase{"Fire", 1, 2}, PowerCase{"Boom", 2, 3},
                                           PowerCase{"Laser", 3, 4}, PowerCase{"Four", 4, -1},
                                           PowerCase{"Gas", 5, 9}, PowerCase{"Penguin", 6, 5},
                                           PowerCase{"Seven", 7, -1}, PowerCase{"Ninja", 8, 6},
                                           PowerCase{"Bird", 10, -1}, PowerCase{"Turn", 11, 7},
                                           PowerCase{"Twelve", 12, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// FM_NO_POWER swaps the icon to action 1. It still shows after 99 updates, and the hundredth
// update restores action 0, the icon of the hero's power 0.
TEST_F(StageDraw, NoPowerFlashLastsAHundredTicks) {
  GiveHero(5, 0);
  frame->OnEvent(nullptr, FM_NO_POWER, 0, 0, 0);
  DrawPicture();
  EXPECT_EQ(At(410, 10), (Drawn{probe::kAttr, 1, -1}));
  for (int i = 0; i < 99; ++i) frame->Update();
  DrawPicture();
  EXPECT_EQ(At(410, 10), (Drawn{probe::kAttr, 1, -1}));
  frame->Update();
  DrawPicture();
  EXPECT_EQ(At(410, 10), (Drawn{probe::kAttr, 0, -1}));
}

// The start column plus the width gives each number's right edge: 560 + 70 = 630, 205 + 25 = 230
// and 282 + 77 = 359.
TEST_F(StageDraw, CountersAndIcons) {
  GameState.starCoins = 100;  // width 70: starts at 560
  GameState.coinCounter = 7;  // width 25: starts at 205
  GameState.score = 1000;     // width 77: starts at 282
  frame->tickCount = 12;
  DrawPicture();
  // With the tick count at 12, the star icon at (530, 69) and the coin icon at (130, 69) are both
  // expected at frame 2.
  EXPECT_EQ(At(530, 69), (Drawn{probe::kStar, 0, 2}));
  // Large digits step 20 pixels: '1' at 560, then '0' at 580.
  EXPECT_EQ(At(560, 33), (Drawn{probe::kNumber, NumberFrame('1'), -1}));
  EXPECT_EQ(At(580, 33), (Drawn{probe::kNumber, NumberFrame('0'), -1}));
  EXPECT_EQ(At(130, 69), (Drawn{probe::kNumber, 0, 2}));
  EXPECT_EQ(At(205, 33), (Drawn{probe::kNumber, NumberFrame('7'), -1}));
  // The score uses the small digit frames, 17 pixels apart: '1' at 282, then '0' at 299.
  EXPECT_EQ(At(282, 33), (Drawn{probe::kNumber, SmallNumberFrame('1'), -1}));
  EXPECT_EQ(At(299, 33), (Drawn{probe::kNumber, SmallNumberFrame('0'), -1}));
}

// One opening-banner case: the stage index and the tick go in; the columns of the four pictures
// and the world and point digits they show come out.
struct BannerCase {
  const char* name;
  int32_t stage;
  int tick;
  int x0, x1, x2, x3;  // where the four pictures stand
  int world, point;
};

class StageBanner : public StageDraw, public ::testing::WithParamInterface<BannerCase> {};

// Rows 185, 180, 240 and 180 hold the first picture, the world digit, goodies action 1 and the
// point digit. A digit is drawn as goodies action 1 plus the digit.
TEST_P(StageBanner, WorldAndPointStandThenLeave) {
  const BannerCase& c = GetParam();
  GameState.curStage = c.stage;
  frame->tickCount = c.tick;
  DrawPicture();
  EXPECT_EQ(At(c.x0, 185), (Drawn{probe::kGoodies, 0, -1}));
  EXPECT_EQ(At(c.x1, 180), (Drawn{probe::kGoodies, 1 + c.world, -1}));
  EXPECT_EQ(At(c.x2, 240), (Drawn{probe::kGoodies, 1, -1}));
  EXPECT_EQ(At(c.x3, 180), (Drawn{probe::kGoodies, 1 + c.point, -1}));
}

// Until tick 150 the pictures stand at 130, 360, 420 and 480. After that the first moves left and
// the rest move right by 6 pixels per tick past 150, so tick 151 shifts them by 6 and tick 160 by
// 60. Stage 1 shows world 1, point 2; stage 43 shows world 4, point 3.
INSTANTIATE_TEST_SUITE_P(Stages, StageBanner,
                         ::testing::Values(BannerCase{"S010201Before", 1, 149, 130, 360, 420, 480, 1, 2},
                                           BannerCase{"S010201After", 1, 160, 70, 420, 480, 540, 1, 2},
                                           BannerCase{"S040302Before", 43, 0, 130, 360, 420, 480, 4, 3},
                                           BannerCase{"S040302After", 43, 151, 124, 366, 426, 486, 4, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// From tick 300 the banner is gone: after the draw at that tick, none of its three rows holds a
// sprite in any of the 640 columns.
TEST_F(StageDraw, BannerIsGoneFromTickThreeHundred) {
  GameState.curStage = 1;
  frame->tickCount = 299;
  DrawPicture();
  frame->tickCount = 300;
  DrawPicture();
  for (int x = 0; x < 640; ++x) EXPECT_TRUE(Blank(x, 185) && Blank(x, 180) && Blank(x, 240)) << x;
}

// In stage 0's world the birds sound only when a picture is drawn at tick 150 exactly. Ticks 149
// and 151 neither play a sound nor take a random number.
TEST_F(StageDraw, BirdsSingOnTheDrawnPictureOfTickHundredFiftyInWorldOne) {
  GameState.curStage = 0;
  for (int tick : {149, 151}) {
    frame->tickCount = tick;
    DrawPicture();
  }
  EXPECT_TRUE(probe::SoundsPlayed().empty());
  EXPECT_EQ(RandomState(), 0u);
  // Init left the generator at state 0, and this draw takes one random number to pick the bird
  // sound.
  frame->tickCount = 150;
  DrawPicture();
  // Seed 0: the first draw is 38, even.
  EXPECT_EQ(probe::SoundsPlayed(), std::vector<std::string>{"bird2.wav"});
  // A single draw from seed 0 leaves the state at 2531011, which shows exactly one number was
  // taken.
  EXPECT_EQ(RandomState(), 2531011u);
  DrawPicture();  // drawn again at the same tick (paused): sings again
  EXPECT_EQ(probe::SoundsPlayed().size(), 2u);

  // Other worlds have no birds.
  GameState.curStage = 16;
  // Reseeding to 0 shows that a draw in stage 16's world takes no random number and plays no
  // sound.
  SeedRandom(0);
  DrawPicture();
  EXPECT_EQ(probe::SoundsPlayed().size(), 2u);
  EXPECT_EQ(RandomState(), 0u);
}

// An open menu hides the gauge, the icon, the banner and even the hint box that FM_MESSAGE opened.
// The title stands at (206, 50) and the entries at y 190, 240 and 290, 50 apart. At tick 17 the
// selected second entry has frame 3, while the others have frame 0.
TEST_F(StageDraw, OnlyTheMenuWhileItIsOpen) {
  GiveHero(5, 1);
  frame->tickCount = 17;
  frame->menuOpen = 1;
  frame->menuSelection = 1;
  frame->OnEvent(nullptr, FM_MESSAGE, 3, 0, 0);
  DrawPicture();
  EXPECT_EQ(At(206, 50), (Drawn{probe::kGoodies, 11, -1}));
  EXPECT_EQ(At(320, 190), (Drawn{probe::kGoodies, 0, 0}));
  EXPECT_EQ(At(320, 240), (Drawn{probe::kGoodies, 3, 3}));
  EXPECT_EQ(At(320, 290), (Drawn{probe::kGoodies, 4, 0}));
  EXPECT_TRUE(Blank(320, 340));  // three entries
  EXPECT_TRUE(Blank(50, 85));    // no gauge, icon, banner or hint box
  EXPECT_TRUE(Blank(410, 10));
  EXPECT_TRUE(Blank(130, 185));

  // A fourth entry, goodies action 6 at y 340, appears only once the map stage is marked cleared.
  GameState.mapStage = 7;
  SetStageCleared(7);
  DrawPicture();
  EXPECT_EQ(At(320, 340), (Drawn{probe::kGoodies, 6, 0}));
}

// The text of a hint line read back from the picture: with a font whose
// glyph c has the bits of c in its top row, each 8-pixel cell gives its byte.
class StageHintText : public StageDraw {
 protected:
  // Saves the real font, zeroes it, then writes each code c into the first of its glyph's 16
  // bytes. A drawn character then shows its own bits in one pixel row.
  void SetUp() override {
    StageDraw::SetUp();
    std::memcpy(saved_, LatinFont, sizeof saved_);
    std::memset(LatinFont, 0, sizeof saved_);
    for (int c = 0; c < 256; ++c) LatinFont[c * 16] = static_cast<uint8_t>(c);
  }
  // Puts the saved font back so that later tests draw with the real glyphs.
  void TearDown() override {
    std::memcpy(LatinFont, saved_, sizeof saved_);
    StageDraw::TearDown();
  }
  // Reads 8-pixel cells from column 150 to the right edge, taking each pixel of value 88 as a set
  // bit, leftmost first. 'A' (0x41) would show as set pixels at x+1 and x+7. Trailing blanks are
  // trimmed.
  std::string Line(int y) const {
    std::string text;
    for (int x = 150; x + 8 <= 640; x += 8) {
      int byte = 0;
      for (int b = 0; b < 8; ++b) byte = byte << 1 | (buffer.At(x + b, y) == 88 ? 1 : 0);
      text += byte == 0 ? ' ' : static_cast<char>(byte);  // blanks draw nothing
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  // Counts pixels of value 88 in rows 140 to 269, the band that holds all five hint lines.
  int TextPixels() const {
    int n = 0;
    for (int y = 140; y < 270; ++y)
      for (int x = 0; x < 640; ++x) n += buffer.At(x, y) == 88;
    return n;
  }
  // Keeps the real font from SetUp until TearDown.
  uint8_t saved_[kLatinFontBytes];
};

// Opening and closing draw static actions 27 and 26 with frame 7 for a mode timer of 7, and no
// text. Only SM_HINT_SHOWN draws action 28 with the five lines, 25 pixels apart from y 145.
TEST_F(StageHintText, BoxOpensStandsWithItsFiveLinesAndCloses) {
  frame->OnEvent(nullptr, FM_MESSAGE, 9, 0, 0);
  frame->modeTimer = 7;
  DrawPicture();
  EXPECT_EQ(At(320, 240), (Drawn{probe::kStatic, 27, 7}));
  EXPECT_EQ(TextPixels(), 0);
  frame->mode = SM_HINT_CLOSING;
  DrawPicture();
  EXPECT_EQ(At(320, 240), (Drawn{probe::kStatic, 26, 7}));
  EXPECT_EQ(TextPixels(), 0);

  frame->mode = SM_HINT_SHOWN;
  DrawPicture();
  EXPECT_EQ(At(320, 240), (Drawn{probe::kStatic, 28, 0}));
  EXPECT_EQ(Line(145), "You should brush your teeth three time");
  EXPECT_EQ(Line(170), "a day ~");  // the leading blank at the start column is dropped
  EXPECT_EQ(Line(195), "Morning, noon and evening ~");
  EXPECT_EQ(Line(220), "Don't forget this ~ To brush them after");
  EXPECT_EQ(Line(245), "3 minutes after a meal.");
}

// Hint 25 has an empty first line, which draws nothing. Ids 37, -1 and 1000 still draw the shown
// box, but no text at all.
TEST_F(StageHintText, EmptyLinesAndUnknownIdsDrawNoText) {
  frame->OnEvent(nullptr, FM_MESSAGE, 25, 0, 0);
  frame->mode = SM_HINT_SHOWN;
  DrawPicture();
  EXPECT_EQ(Line(145), "");
  EXPECT_EQ(Line(195), "Snowfield is spreaded out from here.");
  for (int id : {37, -1, 1000}) {
    frame->hintId = id;
    DrawPicture();
    EXPECT_EQ(At(320, 240), (Drawn{probe::kStatic, 28, 0})) << id;
    EXPECT_EQ(TextPixels(), 0) << id;
  }
}

TEST(HintTexts, KeptByteForByteSlipsIncluded) {
  EXPECT_STREQ(HintLine(0, 2), "meet a intricate stuff. First, you may");
  EXPECT_STREQ(HintLine(10, 2), "if you jump with holing a bird.");
  EXPECT_STREQ(HintLine(11, 0), "This is within wood.!");
  EXPECT_STREQ(HintLine(15, 3), "Jewels are hided in there.");
  EXPECT_STREQ(HintLine(35, 1), "We have came into the inside of Gralmoth.");
  EXPECT_STREQ(HintLine(36, 3), "rapid or throwing attacks ~");
  EXPECT_STREQ(HintLine(3, 0), "");
  EXPECT_EQ(HintLine(37, 0), nullptr);
  EXPECT_EQ(HintLine(0, 5), nullptr);
  EXPECT_EQ(HintLine(-1, 0), nullptr);
}

// The two halves of the game-over picture, static 129 and 130 at columns 170 and 350, appear only
// once the mode timer passes 50. At 50 nothing is drawn there.
TEST_F(StageDraw, GameOverPictureAfterFiftyTicks) {
  frame->OnEvent(nullptr, FM_GAME_OVER, 0, 0, 0);
  frame->modeTimer = 50;
  DrawPicture();
  EXPECT_TRUE(Blank(170, 100));
  frame->modeTimer = 51;
  DrawPicture();
  EXPECT_EQ(At(170, 100), (Drawn{probe::kStatic, 129, -1}));
  EXPECT_EQ(At(350, 100), (Drawn{probe::kStatic, 130, -1}));
}

// One result-screen case: the end timer goes in. Each point in at is paired by index with the
// entry of frames expected there.
struct ResultCase {
  const char* name;
  int32_t e;
  std::vector<std::pair<int, int>> at;  // points holding a static or goodies sprite frame
  std::vector<int> frames;
};

class StageResultScreen : public StageDraw, public ::testing::WithParamInterface<ResultCase> {};

// The hero keeps five hit points, so which pieces appear depends only on the end timer. ASSERT
// stops before d is dereferenced when nothing was drawn at a point.
TEST_P(StageResultScreen, PiecesSlideInByTheTimer) {
  const ResultCase& c = GetParam();
  GiveHero(5, 0);
  frame->OnEvent(nullptr, FM_STAGE_CLEAR, 0, 0, 0);
  frame->endTimer = c.e;
  DrawPicture();
  for (size_t i = 0; i < c.at.size(); ++i) {
    auto d = At(c.at[i].first, c.at[i].second);
    ASSERT_TRUE(d.has_value()) << i;
    EXPECT_EQ(d->first, c.frames[i]) << i;
  }
  EXPECT_TRUE(Blank(50, 85));  // no status display
}

// At 49 there is nothing to check. At 140 the title halves 84 and 85 stand at 70 and 450. By 200
// panel 89 appears. At 260 panels 86 to 89 fill the four quadrants. By 320 action 12 stands at
// (196, 40), and at 520 every row is drawn.
INSTANTIATE_TEST_SUITE_P(
    Timer, StageResultScreen,
    ::testing::Values(ResultCase{"Below50", 49, {}, {}},
                      ResultCase{"TitleSlides", 140, {{70, 100}, {450, 100}}, {84, 85}},
                      ResultCase{"PanelsClose", 200, {{470, 390}, {150, 100}, {370, 100}}, {89, 84, 85}},
                      ResultCase{"PanelsStand", 260, {{0, 0}, {320, 0}, {0, 240}, {320, 240}, {150, 100}},
                                 {86, 87, 88, 89, 84}},
                      ResultCase{"TitleChanges", 320, {{0, 0}, {196, 40}}, {86, 12}},
                      ResultCase{"AllRows", 520,
                                 {{56, 130}, {330, 130}, {46, 180}, {450, 180}, {46, 270}, {330, 270}, {116, 330},
                                  {46, 370}},
                                 {16, 28, 13, 28, 14, 28, 29, 17}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each result number ends at a fixed column (300, 400 or 590), so its first digit stands at that
// column minus its width. The rows expect 3000 for three hit points and 2200 for eleven coins.
TEST_F(StageDraw, ResultNumbersEndAtTheirColumns) {
  GiveHero(3, 0);
  GameState.coinsTaken = 11;
  GameState.stageCoins = 12;
  frame->OnEvent(nullptr, FM_STAGE_CLEAR, 0, 0, 0);
  frame->endTimer = 420;
  DrawPicture();
  EXPECT_EQ(At(300 - 35, 130), (Drawn{probe::kGoodies, LargeNumberFrame('3'), -1}));
  EXPECT_EQ(At(400 - 35, 130), (Drawn{probe::kGoodies, LargeNumberFrame('5'), -1}));
  EXPECT_EQ(At(590 - LargeNumberWidth(3000), 130), (Drawn{probe::kGoodies, LargeNumberFrame('3'), -1}));
  EXPECT_EQ(At(400 - 50, 180), (Drawn{probe::kGoodies, LargeNumberFrame('1'), -1}));
  EXPECT_EQ(At(590 - LargeNumberWidth(12), 180), (Drawn{probe::kGoodies, LargeNumberFrame('1'), -1}));
  EXPECT_EQ(At(590 - LargeNumberWidth(2200), 220), (Drawn{probe::kGoodies, LargeNumberFrame('2'), -1}));
  EXPECT_TRUE(Blank(46, 270));  // the gem row comes after 450
}

// One sound case: the end timer before the draw, whether A is held, and the sounds expected.
struct SoundCase {
  const char* name;
  int32_t e;
  bool aHeld;
  std::vector<std::string> sounds;
};

class StageResultSounds : public StageDraw, public ::testing::WithParamInterface<SoundCase> {};

// A held A moves the end timer on by 2 during the draw, and the rows sound only at exactly 350,
// 400 and 500. 348 + 2 lands on 350, but 349 + 2 = 351 and 499 + 2 = 501 skip their sounds.
TEST_P(StageResultSounds, OnExactValuesAfterTheHeldAsTwo) {
  const SoundCase& c = GetParam();
  frame->OnEvent(nullptr, FM_STAGE_CLEAR, 0, 0, 0);
  frame->endTimer = c.e;
  if (c.aHeld) Press(PB_A, BS_HELD);
  DrawPicture();
  EXPECT_EQ(frame->endTimer, c.e + (c.aHeld ? 2 : 0));
  EXPECT_EQ(probe::SoundsPlayed(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Values, StageResultSounds,
                         ::testing::Values(SoundCase{"At350", 350, false, {"scor.wav"}},
                                           SoundCase{"At400", 400, false, {"scor.wav"}},
                                           SoundCase{"At500", 500, false, {"finscor.wav"}},
                                           SoundCase{"At349", 349, false, {}},
                                           SoundCase{"HeldTo350", 348, true, {"scor.wav"}},
                                           SoundCase{"HeldPast350", 349, true, {}},
                                           SoundCase{"HeldPast500", 499, true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// One perfect-mark case: coins and gems taken against the stage's totals, the end timer, and
// whether the mark shows.
struct PerfectCase {
  const char* name;
  int32_t coins, stageCoins, gems, stageGems, e;
  bool shown;
};

class StagePerfectMark : public StageDraw, public ::testing::WithParamInterface<PerfectCase> {};

// The mark, goodies 78 at (230, 210), needs every coin and gem taken, at least one coin in the
// stage, and an end timer past 500. It blinks: shown at 520, hidden at 540.
TEST_P(StagePerfectMark, AllCoinsAndGemsOfAStageWithCoinsBlinking) {
  const PerfectCase& c = GetParam();
  GameState.coinsTaken = c.coins;
  GameState.stageCoins = c.stageCoins;
  GameState.gemsTaken = c.gems;
  GameState.stageGems = c.stageGems;
  frame->OnEvent(nullptr, FM_STAGE_CLEAR, 0, 0, 0);
  frame->endTimer = c.e;
  DrawPicture();
  if (c.shown) {
    EXPECT_EQ(At(230, 210), (Drawn{probe::kGoodies, 78, -1}));
  } else {
    EXPECT_TRUE(Blank(230, 210));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StagePerfectMark,
                         ::testing::Values(PerfectCase{"ThreeOfThreeNoGems", 3, 3, 0, 0, 520, true},
                                           PerfectCase{"HiddenHalfOfTheTime", 3, 3, 0, 0, 540, false},
                                           PerfectCase{"NotBefore500", 3, 3, 0, 0, 500, false},
                                           PerfectCase{"StageWithoutCoins", 0, 0, 0, 0, 520, false},
                                           PerfectCase{"ACoinMissing", 2, 3, 0, 0, 520, false},
                                           PerfectCase{"AGemMissing", 3, 3, 0, 1, 520, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
