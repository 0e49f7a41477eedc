// The demo data set as the generator writes it: fonts converted from Unifont in
// the orders the game reads them, and every file the registered screens load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/resource_table.h"
#include "engine/res/act.h"
#include "engine/res/spr.h"
#include "game/screens/progress/startup.h"
#include "game/screens/stage/hint_texts.h"
#include "tests/support/demo_data_dir.h"
#include "tests/support/res_test_util.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(DemoData, HangulFontIsInKsX1001Order) {
  ASSERT_TRUE(DemoDataDir::Ready());
  const std::vector<uint8_t> font = ScratchDir::Read(DemoDataDir::Folder() / "han.fnt");
  ASSERT_EQ(font.size(), 75200u);
  // Glyphs copied by hand from unifont.hex.
  struct Case {
    size_t glyph;  // (lead - 0xB0) * 94 + (trail - 0xA1)
    const char* hex;
  } cases[] = {
      {0, "00000000001000101F9000900090009E01100110021004101810001000100000"},     // B0A1, U+AC00
      {2210, "000008087F081C082208220E22081C080008000808000800080008000FF80000"},  // C7D1, U+D55C
      {2349, "000008087F081C082208220822081C0800080000000003F00408040803F00000"},  // C8FE, U+D79D
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> glyph(font.begin() + long(c.glyph * 32), font.begin() + long(c.glyph * 32 + 32));
    EXPECT_EQ(glyph, Hex(c.hex)) << c.glyph;
  }
}

TEST(DemoData, LatinFontHoldsLatin1WithBlankControlCodes) {
  const std::vector<uint8_t> font = ScratchDir::Read(DemoDataDir::Folder() / "eng.fnt");
  ASSERT_EQ(font.size(), 4096u);
  struct Case {
    int code;
    const char* hex;
  } cases[] = {
      {0x41, "0000000018242442427E424242420000"},
      {0xE9, "00000C3000003C42427E4040423C0000"},
      {0x01, "00000000000000000000000000000000"},
      {0x7F, "00000000000000000000000000000000"},
      {0x9F, "00000000000000000000000000000000"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> glyph(font.begin() + c.code * 16, font.begin() + c.code * 16 + 16);
    EXPECT_EQ(glyph, Hex(c.hex)) << c.code;
  }
}

// Every file that a "load" line of the screens' ini files names is in the set.
TEST(DemoData, EveryLoadedFileExists) {
  const auto& dir = DemoDataDir::Folder();
  std::vector<std::string> inis = {"global.ini", "vuqlogo.ini", "title.ini", "staff.ini", "opening.ini", "ending.ini",
                                   "theme1.ini", "theme2.ini", "theme3.ini", "theme4.ini", "theme5.ini",
                                   "mini1.ini",  "mini2.ini"};
  for (const char* stage : kStageFrames) inis.push_back(std::string(stage) + ".ini");
  for (const std::string& ini : inis) {
    SCOPED_TRACE(ini);
    std::ifstream in(dir / ini);
    ASSERT_TRUE(in.good());
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> words;
      Tokenize(line, &words);
      if (words.size() >= 3 && words[0] == "load") {
        EXPECT_TRUE(std::filesystem::exists(dir / words[2])) << words[2];
      }
      if (words.size() >= 3 && words[0] == "set" && (words[1] == "aviname" || words[1] == "avi8name")) {
        EXPECT_TRUE(std::filesystem::exists(dir / words[2])) << words[2];
      }
    }
  }
  for (const char* track : {"track02.wav", "track03.wav", "track04.wav", "track05.wav", "track06.wav", "track07.wav",
                            "track08.wav", "track09.wav", "track10.wav", "track11.wav", "track12.wav", "track13.wav",
                            "track14.wav", "track15.wav", "track16.wav", "track17.wav", "track18.wav",
                            "track19.wav", "track20.wav"})
    EXPECT_TRUE(std::filesystem::exists(dir / "music" / track)) << track;
}

// The animation table of a set of the demo data, loaded as the game loads it.
CAct LoadDemoAct(const std::string& name) {
  CAct act = DemoDataDir::LoadAct(name);
  EXPECT_GT(act.actionCount, 0) << name;
  return act;
}

std::vector<std::pair<std::string, std::string>> GlobalLoads() { return DemoDataDir::GlobalLoads(); }

bool Loaded(const std::vector<std::pair<std::string, std::string>>& loads, const std::string& key,
            const std::string& file) {
  return std::find(loads.begin(), loads.end(), std::make_pair(key, file)) != loads.end();
}

struct SetCase {
  const char* name;
  int minActions;
};

// Each set is loaded by global.ini and holds at least its actions, none empty.
void ExpectSetsLoaded(const std::vector<SetCase>& sets) {
  const auto loads = GlobalLoads();
  for (const SetCase& set : sets) {
    SCOPED_TRACE(set.name);
    EXPECT_TRUE(Loaded(loads, "spr", std::string(set.name) + ".spr"));
    EXPECT_TRUE(Loaded(loads, "act", std::string(set.name) + ".act"));
    const CAct act = LoadDemoAct(std::string(set.name) + ".act");
    EXPECT_GE(act.actionCount, set.minActions);
    for (int a = 0; a < act.actionCount; ++a) EXPECT_GT(act.Action(a)->frameCount, 0) << a;
  }
}

// The hero's once-played actions last as long as the ticks at which their
// states act, and every frame carries the hands point as its first block.
TEST(DemoData, HeroActionsHaveTheirFrameCountsAndTheHandsPoint) {
  const CAct act = LoadDemoAct("zibbo.act");
  ASSERT_EQ(act.actionCount, 56);
  for (int action = 0; action < 56; ++action) {
    int frames = 4;
    if (action == 14 || action == 30 || action == 31 || action == 49) frames = 6;
    if (action == 32) frames = 7;
    if (action == 33 || action == 34) frames = 9;
    if (action == 48) frames = 8;
    EXPECT_EQ(act.Action(action)->frameCount, frames) << action;
    for (int f = 0; f < act.Action(action)->frameCount; ++f) {
      const ActionFrame* frame = act.Frame(action, f);
      EXPECT_EQ(frame->spawnBox[0], -15) << action;
      EXPECT_EQ(frame->spawnBox[1], -24) << action;
      EXPECT_EQ(frame->hitBox[0], frame->hitBox[2]) << "the hero has no attack box";
    }
  }
}

// Every set the hero, its shots, its thrown monsters and the particles draw
// from is loaded by global.ini and holds the actions they play.
TEST(DemoData, SharedSetsHoldEveryActionTheirUsersPlay) {
  ExpectSetsLoaded({
      {"zibbo", 56}, {"effect", 32}, {"static", 24}, {"fire", 7},    {"boom", 10},  {"laser", 10},
      {"bubble", 12}, {"gas", 12},   {"penguin", 12}, {"sunin", 1},   {"ninja", 7},  {"bound", 5},
      {"bird", 7},   {"turn", 1},    {"sboom", 8},    {"boss1j", 2},  {"namoo", 2},  {"pirate", 5},
      {"metal", 9},
  });
  const auto loads = GlobalLoads();
  auto loaded = [&](const std::string& key, const std::string& file) { return Loaded(loads, key, file); };
  // The score pop-ups show still frames 0..7 of action 13.
  EXPECT_EQ(LoadDemoAct("static.act").Action(13)->frameCount, 8);
  for (const char* wave : {"zibbodie.wav", "idle.wav",    "grab.wav",   "throw.wav",    "absorb.wav", "laser.wav",
                           "bomb.wav",     "fireshot.wav", "ice.wav",    "magicair.wav", "water.wav",  "air1.wav",
                           "air2.wav",     "screw.wav",    "twister1.wav", "twister2.wav", "twister3.wav",
                           "stageclr.wav", "ohyes.wav",    "gem.wav",    "star.wav",     "coin.wav",   "1up.wav",
                           "power.wav",    "fruit.wav",    "press.wav",  "zibbohit.wav", "jump.wav",   "step.wav",
                           "drop.wav",     "open.wav",     "nextstg.wav", "effect1.wav", "die2.wav",   "die3.wav",
                           "igo.wav"})
    EXPECT_TRUE(loaded("wave", wave)) << wave;
}

// A sprite file of the demo data, loaded as the game loads it.
void LoadDemoSpr(const std::string& name, CSpr* spr) {
  const std::vector<uint8_t> bytes = ScratchDir::Read(DemoDataDir::Folder() / name);
  EXPECT_TRUE(spr->LoadBytes(bytes.data(), bytes.size(), name)) << name;
}

// Every picture and action the stage's status display, banner, menu, result
// screen, hint box and game-over picture draw by number is in global.ini and
// is a real picture, not a 1x1 place holder; the hint box holds its text.
TEST(DemoData, StatusDisplaySetsHoldEveryNumberTheStageDraws) {
  const auto loads = GlobalLoads();
  for (const char* file : {"sgauge.spr", "star.spr", "number.spr", "attr.spr", "goodies.spr", "static.spr"})
    EXPECT_NE(std::find(loads.begin(), loads.end(), std::make_pair(std::string("spr"), std::string(file))),
              loads.end())
        << file;
  for (const char* wave : {"scor.wav", "finscor.wav", "bird1.wav", "bird2.wav", "select.wav", "jump.wav"})
    EXPECT_NE(std::find(loads.begin(), loads.end(), std::make_pair(std::string("wave"), std::string(wave))),
              loads.end())
        << wave;

  struct PictureCase {
    const char* spr;
    std::vector<int> frames;
  } pictures[] = {
      {"number.spr", {0, 2, 5, 14, 15, 24}},  // normal '+', '-', '0', '9'; small '0', '9'
      {"attr.spr", {0, 1, 2, 3, 4, 5, 6, 7, 9}},
      {"goodies.spr", {0, 1, 2, 7, 11, 12, 13, 14, 15, 16, 17, 18, 27, 28, 29, 78}},
      {"static.spr", {84, 85, 86, 87, 88, 89, 129, 130}},
  };
  for (const PictureCase& c : pictures) {
    CSpr spr;
    LoadDemoSpr(c.spr, &spr);
    for (int frame : c.frames) {
      const SprFrame* f = spr.Frame(frame);
      ASSERT_NE(f, nullptr) << c.spr << " frame " << frame;
      EXPECT_GT(f->width * f->height, 1) << c.spr << " frame " << frame;
    }
  }

  struct ActionCase {
    const char* act;
    int action, frames;
  } actions[] = {
      {"sgauge.act", 0, 8}, {"sgauge.act", 4, 8}, {"sgauge.act", 5, 1}, {"star.act", 0, 11},
      {"number.act", 0, 11}, {"number.act", 1, 6}, {"goodies.act", 0, 1}, {"goodies.act", 7, 6},
      {"static.act", 26, 19}, {"static.act", 27, 19}, {"static.act", 28, 1},
      // The mini games' end screen: title, count label, lost, the four medals.
      {"goodies.act", 8, 1}, {"goodies.act", 9, 1}, {"goodies.act", 12, 1}, {"goodies.act", 13, 4},
  };
  for (const ActionCase& c : actions) {
    const CAct act = LoadDemoAct(c.act);
    ASSERT_NE(act.Action(c.action), nullptr) << c.act << " action " << c.action;
    EXPECT_GE(act.Action(c.action)->frameCount, c.frames) << c.act << " action " << c.action;
  }

  // The standing hint box, drawn at (320, 240), covers the five text lines
  // (x 150, y 145..261) of 8-pixel characters up to the widest hint line.
  size_t widest = 0;
  for (const auto& hint : kHintTexts)
    for (const char* line : hint) widest = std::max(widest, std::string(line).size());
  const CAct act = LoadDemoAct("static.act");
  CSpr spr;
  LoadDemoSpr("static.spr", &spr);
  const ActionFrame* box = act.Frame(28, 0);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->parts.size(), 1u);
  const SprFrame* picture = spr.Frame(box->parts[0].sprFrame);
  ASSERT_NE(picture, nullptr);
  const int left = 320 + box->parts[0].x, top = 240 + box->parts[0].y;
  EXPECT_LE(left, 150);
  EXPECT_LE(top, 145);
  EXPECT_GE(left + picture->width, 150 + static_cast<int>(widest) * 8);
  EXPECT_GE(top + picture->height, 245 + 16);
}

// The second group of monsters: every set they, their shots and their parts
// draw from, with the actions their states play, and where a state counts
// frames or reaches out, the frames and boxes it needs.
TEST(DemoData, SecondMonsterGroupSetsHoldWhatTheirStatesNeed) {
  ExpectSetsLoaded({
      {"bound", 9},  {"dsunin", 6},   {"mummy", 2}, {"ironball", 1}, {"penguin", 12}, {"ninja", 11},
      {"namoo", 7},  {"metal", 9},    {"mzibbo", 8}, {"pirate3", 2},  {"ghema", 2},    {"shema", 2},
      {"pfish", 2},  {"malmijal", 2}, {"octo", 1},   {"bam", 1},      {"waterhit", 1}, {"st5ani", 8},
  });
  const auto loads = GlobalLoads();
  auto loaded = [&](const std::string& key, const std::string& file) { return Loaded(loads, key, file); };
  EXPECT_EQ(LoadDemoAct("mummy.act").Action(1)->frameCount, 80) << "the walk pauses on frames 13-25 and 67-79";
  EXPECT_GE(LoadDemoAct("ninja.act").Action(8)->frameCount, 34) << "the idle picture outlasts 100 ticks";
  const CAct mzibbo = LoadDemoAct("mzibbo.act");
  EXPECT_GE(mzibbo.Action(6)->frameCount, 7) << "fire on frames 4-6";
  EXPECT_GE(mzibbo.Action(7)->frameCount, 9) << "laser on each tick of frame 7, not the last";
  EXPECT_GE(LoadDemoAct("namoo.act").Action(3)->frameCount, 7) << "the bolt leaves at tick 25 of 4-tick frames";
  EXPECT_NE(mzibbo.Frame(6, 4)->spawnBox[0], 0) << "shots start at its hands";
  const CAct metal = LoadDemoAct("metal.act");
  for (int f = 0; f < metal.Action(3)->frameCount; ++f)
    EXPECT_LT(metal.Frame(3, f)->hitBox[0], metal.Frame(3, f)->hitBox[2]) << "the punch has a hit box";
  EXPECT_EQ(metal.Frame(0, 0)->hitBox[0], metal.Frame(0, 0)->hitBox[2]) << "walking does not punch";
  for (const char* wave : {"assault.wav", "kwang.wav", "beben.wav", "nijabung.wav", "robotarm.wav", "break1.wav",
                           "suninjang.wav", "fire.wav", "bomb.wav", "effect1.wav"})
    EXPECT_TRUE(loaded("wave", wave)) << wave;
}

}  // namespace
