// The stage-end result screen as the demo data draws it, at the largest counts
// a demo point can reach: every picture and number of its rows stands where it
// is drawn, uncovered, and apart from the others. Two numbers on one line keep
// a gap at least twice the widest gap between the digits of one number, so
// that they cannot read as one; the "/" between two counts keeps at least
// that widest gap; rows above one another keep a few clear lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/display.h"
#include "engine/platform/draw_target.h"
#include "engine/platform/screen.h"
#include "engine/res/script.h"
#include "engine/res/spr.h"
#include "game/screens/progress/frame_message.h"
#include "game/screens/stage/number_draw.h"
#include "game/screens/progress/startup.h"
#include "tests/fixtures/demo_stage.h"
#include "tests/support/target_buffer.h"

namespace {

constexpr int kExitArea = 1;  // an event area that leaves the stage
constexpr int kRowGap = 6;    // clear lines between rows

// What a point can hand the result screen, summed over the frames its exits
// lead through (the counts are not reset on the way).
struct PointCounts {
  int32_t stageCoins = 0;  // "coin" lines of the scripts
  int32_t coinsTaken = 0;  // those and the coins that bricks hold
  int32_t gems = 0;        // "gem" lines: all a hero can take
};

struct FrameScript {
  PointCounts counts;
  std::vector<std::string> next;  // frames its exits lead to
};

FrameScript ReadFrame(const std::string& frame) {
  CScript script;
  script.Load((DemoDataDir::Folder() / (frame + ".scr")).string());
  FrameScript out;
  for (const ScriptRecord& r : script.records) {
    out.counts.stageCoins += r.command == "coin";
    out.counts.coinsTaken += r.command == "coin" || (r.command == "brick" && r.args[2] != 0);
    out.counts.gems += r.command == "gem";
    // An exit to a world map (0xFFFA and on) ends the point.
    if (r.command == "event" && r.args[2] == kExitArea && r.args[3] >= 0 && r.args[3] < kStageCount)
      out.next.push_back(StageTable[r.args[3]].code);
  }
  return out;
}

// The largest of each count over every way through every point of the demo.
PointCounts LargestCounts() {
  std::map<std::string, FrameScript> frames;
  std::set<std::string> reached;
  for (const char* frame : kStageFrames) {
    frames[frame] = ReadFrame(frame);
    for (const std::string& n : frames[frame].next) reached.insert(n);
  }
  PointCounts largest;
  // Every way from a frame that no exit leads to (the exits never loop).
  std::function<void(const std::string&, PointCounts, int)> walk = [&](const std::string& frame, PointCounts sum,
                                                                      int depth) {
    ASSERT_LT(depth, kStageFrameCount) << "exits loop at " << frame;
    const FrameScript& f = frames[frame];
    sum.stageCoins += f.counts.stageCoins;
    sum.coinsTaken += f.counts.coinsTaken;
    sum.gems += f.counts.gems;
    largest.stageCoins = std::max(largest.stageCoins, sum.stageCoins);
    largest.coinsTaken = std::max(largest.coinsTaken, sum.coinsTaken);
    largest.gems = std::max(largest.gems, sum.gems);
    for (const std::string& n : f.next) walk(n, sum, depth + 1);
  };
  for (const auto& [frame, script] : frames)
    if (!reached.count(frame)) walk(frame, PointCounts{}, 0);
  return largest;
}

// Of 0..most, the value whose number `shown` draws widest (the larger on a tie).
int32_t Widest(int32_t most, const std::function<int32_t(int32_t)>& shown) {
  int32_t best = 0;
  for (int32_t v = 0; v <= most; ++v)
    if (LargeNumberWidth(shown(v)) >= LargeNumberWidth(shown(best))) best = v;
  return best;
}

struct Box {
  int left = 640, top = 480, right = -1, bottom = -1;  // inclusive
  bool Empty() const { return right < left; }
};

// How far apart two boxes are along x and along y (negative: they share
// columns, or rows).
int GapX(const Box& a, const Box& b) { return std::max(b.left - a.right, a.left - b.right) - 1; }
int GapY(const Box& a, const Box& b) { return std::max(b.top - a.bottom, a.top - b.bottom) - 1; }

struct Item {
  std::string what;
  bool slash;  // the "/" between two counts
  std::function<void()> draw;
};

struct TallyCase {
  std::string what;
  int32_t hp, coinsTaken, stageCoins, gemsTaken, stageGems;
};

class ResultScreenLook : public DemoStageTest {
 protected:
  void SetUp() override {
    DemoStageTest::SetUp();
    InitDirectDraw();
  }
  void TearDown() override {
    if (frame_) frame_->Exit();
    frame_.reset();
    ReleaseDirectDraw();
    DemoStageTest::TearDown();
  }
  const CSpr* Goodies() const { return dynamic_cast<const CSpr*>(GetGlobalResourceTable().FindRes("goodies.spr")); }

  // The widest gap between two digits of one number.
  int DigitGap() const {
    const CSpr* goodies = Goodies();
    Box ink[10];
    for (int d = 0; d < 10; ++d)
      ink[d] = InkOf([=] { goodies->set.Draw(LargeNumberFrame(static_cast<char>('0' + d)), 0, 100); });
    int widest = 0;
    for (int a = 0; a < 10; ++a)
      for (int b = 0; b < 10; ++b) {
        Box next = ink[b];
        next.left += LargeNumberWidth(a);
        next.right += LargeNumberWidth(a);
        widest = std::max(widest, GapX(ink[a], next));
      }
    return widest;
  }

  // The box of what `draw` puts on an empty picture.
  static Box InkOf(const std::function<void()>& draw) {
    TargetBuffer buffer(0);
    SetFixedDrawTarget(buffer.Target().pixels, buffer.Target().pitch);
    draw();
    SetFixedDrawTarget(nullptr, 0);
    Box box;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (buffer.At(x, y)) {
          box.left = std::min(box.left, x);
          box.right = std::max(box.right, x);
          box.top = std::min(box.top, y);
          box.bottom = std::max(box.bottom, y);
        }
    return box;
  }
  // True when drawing `draw` again over the picture changes none of it.
  static bool StandsIn(const std::vector<uint8_t>& picture, const std::function<void()>& draw) {
    TargetBuffer buffer;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) buffer.At(x, y) = picture[static_cast<size_t>(y) * 640 + x];
    SetFixedDrawTarget(buffer.Target().pixels, buffer.Target().pitch);
    draw();
    SetFixedDrawTarget(nullptr, 0);
    return buffer.Picture() == picture;
  }

  // The rows' pictures and numbers as the result screen places them.
  std::vector<Item> Items(const TallyCase& c) const {
    const CSpr* g = Goodies();
    auto picture = [g](int frame, int x, int y) { return [=] { g->set.Draw(frame, x, y); }; };
    auto number = [g](int x, int y, int32_t value) { return [=] { DrawLargeNumberRight(x, y, value, g); }; };
    return {
        {"title", false, picture(12, 196, 40)},
        {"life label", false, picture(16, 56, 130)},
        {"life /", true, picture(28, 330, 130)},
        {"hit points", false, number(300, 130, c.hp)},
        {"of 5", false, number(400, 130, 5)},
        {"life bonus", false, number(590, 130, c.hp * 1000)},
        {"coin label", false, picture(13, 46, 180)},
        {"coin /", true, picture(28, 450, 180)},
        {"coins taken", false, number(400, 180, c.coinsTaken)},
        {"stage coins", false, number(590, 180, c.stageCoins)},
        {"coin bonus", false, number(590, 220, c.coinsTaken * 200)},
        {"gem label", false, picture(14, 46, 270)},
        {"gem /", true, picture(28, 330, 270)},
        {"gems taken", false, number(300, 270, c.gemsTaken)},
        {"stage gems", false, number(400, 270, c.stageGems)},
        {"gem bonus", false, number(590, 270, c.gemsTaken * 20000)},
        {"rule", false, picture(29, 116, 330)},
        {"bonus label", false, picture(17, 46, 370)},
        {"total", false, number(590, 370, c.hp * 1000 + c.gemsTaken * 20000 + c.coinsTaken * 200)},
        {"perfect mark", false, picture(78, 230, 210)},
    };
  }
};

TEST_F(ResultScreenLook, EveryRowReadsCleanlyAtTheLargestCountsOfTheDemo) {
  EnterStage("010101");
  const PointCounts most = LargestCounts();
  ASSERT_GT(most.stageCoins, 0);
  ASSERT_GE(most.coinsTaken, most.stageCoins);
  const int32_t coins = Widest(most.coinsTaken, [](int32_t v) { return v * 200; });
  const int32_t gems = Widest(most.gems, [](int32_t v) { return v * 20000; });
  const TallyCase cases[] = {
      {"the largest counts", kPlayerStartHp, most.coinsTaken, most.stageCoins, most.gems, most.gems},
      {"the widest bonuses", kPlayerStartHp, coins,
       std::min(coins, Widest(most.stageCoins, [](int32_t v) { return v; })), gems, gems},
      // The narrow '1' with its shorter advance puts the counts elsewhere.
      {"ones", 1, std::min(11, most.stageCoins), std::min(11, most.stageCoins), 1, 1},
  };
  const int digitGap = DigitGap();
  ASSERT_GT(digitGap, 0);
  for (const TallyCase& c : cases) {
    SCOPED_TRACE(c.what + ": " + std::to_string(c.coinsTaken) + " of " + std::to_string(c.stageCoins) + " coins, " +
                 std::to_string(c.gemsTaken) + " of " + std::to_string(c.stageGems) + " gems");
    player->hp = c.hp;
    GameState.coinsTaken = c.coinsTaken;
    GameState.stageCoins = c.stageCoins;
    GameState.gemsTaken = c.gemsTaken;
    GameState.stageGems = c.stageGems;
    frame_->OnEvent(nullptr, FM_STAGE_CLEAR, 0, 0, 0);
    frame_->endTimer = 520;  // every row, and the perfect mark on its visible beat
    frame_->Draw();
    TheScreen.Flip();
    const std::vector<uint8_t> picture = fakehost::LastPicture().pixels;
    ASSERT_EQ(picture.size(), 640u * 480u);

    const std::vector<Item> items = Items(c);
    std::vector<Box> boxes;
    for (const Item& item : items) {
      SCOPED_TRACE(item.what);
      EXPECT_TRUE(StandsIn(picture, item.draw)) << "covered by a later piece";
      boxes.push_back(InkOf(item.draw));
      EXPECT_FALSE(boxes.back().Empty());
    }
    for (size_t i = 0; i < items.size(); ++i) {
      for (size_t j = i + 1; j < items.size(); ++j) {
        const int gx = GapX(boxes[i], boxes[j]), gy = GapY(boxes[i], boxes[j]);
        SCOPED_TRACE(items[i].what + " and " + items[j].what + ": " + std::to_string(gx) + " columns, " +
                     std::to_string(gy) + " rows apart");
        if (gy >= kRowGap) continue;  // one above the other
        // Side by side on one line.
        const int needed = items[i].slash || items[j].slash ? digitGap : 2 * digitGap;
        EXPECT_GE(gx, needed);
      }
    }
  }
}

}  // namespace
