/*
 * Tests the sprite loader CSpr and the animation loader CAct through the LoaderTest fixture.
 * Hand-written byte strings vary header magic, version, counts and truncation one field at a time
 * and give the expected message box texts. Files from the datakit writers then check round trips
 * of larger data and damaged variants. On a failed load each object is expected to hold zero
 * counts, and its Frame lookups return null.
 */
#include <gtest/gtest.h>

#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "tests/support/res_test_util.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_support.h"
#include "tools/datakit/anim_writer.h"
#include "tools/datakit/sprite_writer.h"

namespace {

using SpriteTest = LoaderTest;

// Two frames: 2x3 and 1x1.
const Bytes kSprFrames = Hex("02 00 03 00  01 02 03 04 05 06   01 00 01 00  FF");

// One action of one frame: spawn box (1, -2, 0, 0), hit box (-5, -10, 5, 0),
// two parts (3, 4, frame 1) and (-8, -16, frame 0).
const Bytes kActBody = Hex(
    "01 00 00 00"
    " 01 00 00 00  FE FF FF FF  00 00 00 00  00 00 00 00"
    " FB FF FF FF  F6 FF FF FF  05 00 00 00  00 00 00 00"
    " 02 00 00 00"
    " 03 00 00 00  04 00 00 00  01 00 00 00"
    " F8 FF FF FF  F0 FF FF FF  00 00 00 00");

}  // namespace

// A version byte that differs from the good case only adds kVersionBox and still loads. Bad magic,
// counts beyond the data, cut pixels or sizes, and a short header all give the two-text "Illegal
// File Format" box and leave no frames.
TEST_F(SpriteTest, HandWrittenSpriteFiles) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool ok;
    Texts boxes;
    int frames;
  } cases[] = {
      {"good", Hex("53 50 00 01 02 00") + kSprFrames, true, {}, 2},
      {"version 0x101", Hex("53 50 01 01 02 00") + kSprFrames, true, {kVersionBox}, 2},
      {"no frames", Hex("53 50 00 01 00 00"), true, {}, 0},
      {"bad magic", Hex("50 53 00 01 02 00") + kSprFrames, false, {"Illegal File Format", "s.spr"}, 0},
      {"count past the file", Hex("53 50 00 01 03 00") + kSprFrames, false, {"Illegal File Format", "s.spr"}, 0},
      {"huge count", Hex("53 50 00 01 FF FF") + kSprFrames, false, {"Illegal File Format", "s.spr"}, 0},
      {"pixels cut", Hex("53 50 00 01 02 00") + Hex("02 00 03 00 01 02 03 04 05"), false,
       {"Illegal File Format", "s.spr"}, 0},
      {"size cut", Hex("53 50 00 01 01 00 02"), false, {"Illegal File Format", "s.spr"}, 0},
      {"huge frame", Hex("53 50 00 01 01 00 FF FF FF FF 01"), false, {"Illegal File Format", "s.spr"}, 0},
      {"short header", Hex("53 50 00"), false, {"Illegal File Format", "s.spr"}, 0},
  };
  for (const Case& c : cases) {
    CSpr spr;
    EXPECT_EQ(LoadBytes(spr, "s.spr", c.bytes), c.ok) << c.name;
    EXPECT_EQ(BoxTexts(), c.boxes) << c.name;
    EXPECT_EQ(spr.frameCount, c.frames) << c.name;
    EXPECT_EQ(spr.frames.size(), static_cast<size_t>(c.frames)) << c.name;
    if (c.frames == 2) {
      EXPECT_EQ(spr.Frame(0)->width, 2);
      EXPECT_EQ(spr.Frame(0)->height, 3);
      EXPECT_EQ(spr.Frame(0)->pixels, (Bytes{1, 2, 3, 4, 5, 6}));
      EXPECT_EQ(spr.Frame(1)->pixels, Bytes{0xFF});
    }
    // Frame checks its index on both sides: one past the last frame and -1 both return null, even
    // when no frames loaded.
    EXPECT_EQ(spr.Frame(c.frames), nullptr);
    EXPECT_EQ(spr.Frame(-1), nullptr);
  }
}

TEST_F(SpriteTest, SpriteRoundTripAndMissingFile) {
  datakit::SpriteSpec spec;
  // Frame i is (3i+1) by (13-i) with pixel bytes p*7+i, so every frame has a different size and
  // content and a mix-up between frames would show.
  for (uint16_t i = 0; i < 12; ++i) {
    datakit::SpriteFrame frame;
    frame.width = static_cast<uint16_t>(i * 3 + 1);
    frame.height = static_cast<uint16_t>(13 - i);
    for (int p = 0; p < frame.width * frame.height; ++p) frame.pixels.push_back(static_cast<uint8_t>(p * 7 + i));
    spec.frames.push_back(frame);
  }
  ASSERT_TRUE(datakit::SaveSprite("w.spr", spec));
  CSpr spr;
  ASSERT_TRUE(spr.Load("w.spr"));
  ASSERT_EQ(spr.frameCount, 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(spr.Frame(i)->width, spec.frames[i].width);
    EXPECT_EQ(spr.Frame(i)->height, spec.frames[i].height);
    EXPECT_EQ(spr.Frame(i)->pixels, spec.frames[i].pixels);
  }
  // Setting truncateTo to one byte less than the full written size drops the file's final byte.
  // Load must then fail and reset frameCount to 0, although the object still held 12 frames from
  // the load before.
  spec.damage.truncateTo = datakit::WriteSprite(spec).size() - 1;
  ASSERT_TRUE(datakit::SaveSprite("w.spr", spec));
  EXPECT_FALSE(spr.Load("w.spr"));
  EXPECT_EQ(spr.frameCount, 0);
  // Clears the recorded boxes so that only the missing-file box is compared.
  fakehost::Reset();
  EXPECT_FALSE(spr.Load("gone.spr"));
  EXPECT_EQ(BoxTexts(), Texts{"Spr :: Cannot find File : gone.spr"});
}

TEST_F(SpriteTest, HandWrittenAnimationFiles) {
  // The header is 16 bytes. The "short header" case gives only 6, and "version box before a cut
  // body" shows the version box is raised before the body is read, followed by the format box.
  const Bytes header = Hex("41 43 00 01 01 00 00 00 00 00 00 00 00 00 00 00");
  const FileCase cases[] = {
      {"good", header + kActBody, true, {}},
      {"version 0x101", Hex("41 43 01 01 01 00 00 00 00 00 00 00 00 00 00 00") + kActBody, true, {kVersionBox}},
      {"bad magic", Hex("43 41 00 01 01 00 00 00 00 00 00 00 00 00 00 00") + kActBody, false,
       {"Illegal file format", "a.act"}},
      {"actions past the file", Hex("41 43 00 01 02 00 00 00 00 00 00 00 00 00 00 00") + kActBody, false,
       {"Illegal file format", "a.act"}},
      {"last part cut", header + Bytes(kActBody.begin(), kActBody.end() - 1), false,
       {"Illegal file format", "a.act"}},
      {"frame count huge", header + Hex("FF FF FF FF") + Bytes(kActBody.begin() + 4, kActBody.end()), false,
       {"Illegal file format", "a.act"}},
      {"version box before a cut body", Hex("41 43 02 01 01 00 00 00 00 00 00 00 00 00 00 00") + Hex("01 00"),
       false, {kVersionBox, "Illegal file format", "a.act"}},
      {"short header", Hex("41 43 00 01 01 00"), false, {"Illegal file format", "a.act"}},
  };
  for (const FileCase& c : cases) {
    CAct act;
    EXPECT_EQ(LoadBytes(act, "a.act", c.bytes), c.ok) << c.name;
    EXPECT_EQ(BoxTexts(), c.boxes) << c.name;
    // A failed animation load keeps no partial data: actionCount is 0 and even Frame(0, 0) is
    // null.
    if (!c.ok) {
      EXPECT_EQ(act.actionCount, 0) << c.name;
      EXPECT_EQ(act.Frame(0, 0), nullptr) << c.name;
      continue;
    }
    ASSERT_EQ(act.actionCount, 1);
    const ActionFrame* f = act.Frame(0, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->spawnBox[0], 1);
    EXPECT_EQ(f->spawnBox[1], -2);
    EXPECT_EQ(f->hitBox[0], -5);
    EXPECT_EQ(f->hitBox[1], -10);
    EXPECT_EQ(f->hitBox[2], 5);
    EXPECT_EQ(f->hitBox[3], 0);
    ASSERT_EQ(f->partCount, 2);
    EXPECT_EQ(f->parts[0].x, 3);
    EXPECT_EQ(f->parts[0].y, 4);
    EXPECT_EQ(f->parts[0].sprFrame, 1);
    EXPECT_EQ(f->parts[1].x, -8);
    EXPECT_EQ(f->parts[1].y, -16);
    // Frame checks both indices: frame 1 of action 0 and action 1 both lie past the single action
    // of one frame.
    EXPECT_EQ(act.Frame(0, 1), nullptr);
    EXPECT_EQ(act.Frame(1, 0), nullptr);
  }
}

TEST_F(SpriteTest, AnimationRoundTripAndDamage) {
  datakit::AnimSpec spec;
  // Action a gets a frames, and frame f gets f+1 parts with sprFrame a*10+p. Action 0 is therefore
  // empty, and checking parts[f] reads the last part of each frame.
  for (int a = 0; a < 5; ++a) {
    std::vector<datakit::AnimFrame> frames;
    for (int f = 0; f < a; ++f) {
      datakit::AnimFrame frame;
      frame.spawnBox = {a, f, -a, -f};
      frame.hitBox = {-10 * a, -20, 10 * a, 0};
      for (int p = 0; p < f + 1; ++p) frame.parts.push_back({p, -p, a * 10 + p});
      frames.push_back(frame);
    }
    spec.actions.push_back(frames);
  }
  ASSERT_TRUE(datakit::SaveAnim("w.act", spec));
  CAct act;
  ASSERT_TRUE(act.Load("w.act"));
  ASSERT_EQ(act.actionCount, 5);
  for (int a = 0; a < 5; ++a) {
    ASSERT_EQ(act.Action(a)->frameCount, a);
    for (int f = 0; f < a; ++f) {
      const ActionFrame* frame = act.Frame(a, f);
      EXPECT_EQ(frame->spawnBox[2], -a);
      EXPECT_EQ(frame->hitBox[0], -10 * a);
      ASSERT_EQ(frame->partCount, f + 1);
      EXPECT_EQ(frame->parts[f].sprFrame, a * 10 + f);
    }
  }
  EXPECT_TRUE(fakehost::Boxes().empty());

  // Each of the three damaged variants starts from a fresh copy of the good spec and must make
  // Load fail. The first also checks that a failure after a good load resets actionCount to 0.
  datakit::AnimSpec broken = spec;
  broken.actions[1][0].extraParts = 1000;
  ASSERT_TRUE(datakit::SaveAnim("b.act", broken));
  EXPECT_FALSE(act.Load("b.act"));
  EXPECT_EQ(act.actionCount, 0);
  broken = spec;
  broken.extraFrames = 0x10000000;
  ASSERT_TRUE(datakit::SaveAnim("b.act", broken));
  EXPECT_FALSE(act.Load("b.act"));
  broken = spec;
  broken.damage.extraCount = 1;
  ASSERT_TRUE(datakit::SaveAnim("b.act", broken));
  EXPECT_FALSE(act.Load("b.act"));
  fakehost::Reset();
  EXPECT_FALSE(act.Load("gone.act"));
  // Unlike the sprite loader's "Spr ::" text, the animation's missing-file text has no class
  // prefix.
  EXPECT_EQ(BoxTexts(), Texts{"Cannot find File : gone.act"});
}
