// A stage for the hero's tests: a frame with a stage context whose files are
// written into a scratch directory (the hero's 56 actions, the part sets, every
// sound it plays, a 40x20-cell map with type-1 ground whose surface is at
// y 320), the hero made by its script name with a pad the test steers, and a
// log of what each update did: state, position, sounds played, parts raised.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/2d/context_2d.h"
#include "engine/core/frame.h"
#include "engine/host/fake/fake_host.h"
#include "engine/platform/controller.h"
#include "engine/platform/sound.h"
#include "engine/res/act.h"
#include "engine/res/map_attr.h"
#include "engine/res/spr.h"
#include "engine/res/wave.h"
#include "game/actors/enemy.h"
#include "game/actors/game_context.h"
#include "game/actors/part.h"
#include "game/actors/player.h"
#include "game/screens/progress.h"
#include "tests/scratch_dir.h"
#include "tests/test_support.h"
#include "tools/datakit/anim_writer.h"
#include "tools/datakit/map_writer.h"
#include "tools/datakit/sprite_writer.h"
#include "tools/datakit/text_writer.h"
#include "tools/datakit/tile_writer.h"
#include "tools/datakit/wave_writer.h"

// Every sound the hero, its shots and its throws play.
inline const std::vector<std::string>& HeroSoundNames() {
  static const std::vector<std::string> names = {
      "zibbodie.wav", "idle.wav",     "grab.wav",    "throw.wav",    "absorb.wav",   "laser.wav",
      "bomb.wav",     "fireshot.wav", "ice.wav",     "magicair.wav", "water.wav",    "air1.wav",
      "air2.wav",     "screw.wav",    "twister1.wav", "twister2.wav", "twister3.wav", "stageclr.wav",
      "ohyes.wav",    "gem.wav",      "star.wav",    "coin.wav",     "1up.wav",      "power.wav",
      "fruit.wav",    "press.wav",    "zibbohit.wav", "jump.wav",    "step.wav",     "drop.wav",
      "open.wav",     "nextstg.wav",  "effect1.wav", "die2.wav",     "die3.wav",     "igo.wav",
  };
  return names;
}

// Masks of the test map: 0 empty, 1 full, 2 + r: rows r..31 solid.
constexpr uint8_t kMaskFull = 1;
inline uint8_t SurfaceMask(int row) { return static_cast<uint8_t>(2 + row); }

// The hero's hands in every frame of the test actions (from the feet, facing left).
constexpr int32_t kTestHandsX = -15;
constexpr int32_t kTestHandsY = -24;

// The stage frame stand-in: it keeps the frame messages the hero sends.
class MessageFrame : public CFrame {
 public:
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override {
    messages.push_back(code);
  }
  std::vector<int32_t> messages;
};

// A monster as the hero meets it: the enemy base's answers, a carry and a
// throw kind of the test's choosing, every event received in order, and no
// tick of its own until the test removes it.
class TestMonster : public CEnemy {
 public:
  CObject* CreateObject() const override { return new TestMonster; }
  bool Update() override { return !removed; }
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override {
    events.push_back(code);
    last = {a, b, c};
    CEnemy::OnEvent(sender, code, a, b, c);
  }
  int32_t GetThrowKind() override { return throwKind; }
  int32_t GetCarryKind() override { return carryKind; }
  int Count(int32_t code) const {
    int n = 0;
    for (int32_t e : events) n += e == code ? 1 : 0;
    return n;
  }

  int32_t throwKind = 1;
  int32_t carryKind = 0;
  bool removed = false;  // the next update pass deletes it
  std::vector<int32_t> events;
  struct Args {
    int32_t a, b, c;
  } last{};
};

// A key held for the updates [from, to] (numbered from 1).
struct KeySpan {
  int button;
  int from;
  int to;
};

// What one update left behind.
struct HeroSnap {
  int32_t state = 0;
  float x = 0, y = 0, vx = 0, vy = 0;
  bool airborne = false;
  int32_t stateTicks = 0;
  int32_t hidden = 0;
  std::vector<std::string> sounds;  // played during the update
  std::vector<int> parts;           // part kinds raised during the update
};

// Settings that replace or add to the world's.
using HeroSettings = std::vector<std::pair<std::string, std::string>>;

class HeroWorld {
 public:
  explicit HeroWorld(const HeroSettings& extraSettings = {}) {
    ResetEngineGlobals();
    ResetProgress();
    EXPECT_EQ(InitSound(), 1);
    WriteFiles(extraSettings);
    frame.name = "hero";
    frame.context = context = new CGameContext;
    CurrentFrame = &frame;
    frame.Init();
    EXPECT_TRUE(fakehost::Boxes().empty());
    for (const auto& [name, res] : frame.resources.Files())
      if (const CWave* wave = dynamic_cast<const CWave*>(res)) soundNames_[wave->buffer.buffer] = name;
    hero = dynamic_cast<CPlayer*>(context->CreateActor("player"));
    EXPECT_NE(hero, nullptr);
    hero->controller = &pad;
    C2dContext::AddToList(context->players, hero);
    snaps.emplace_back();
  }
  ~HeroWorld() {
    frame.Exit();
    CurrentFrame = nullptr;
    ReleaseSound();
    ResetProgress();
    SeedRandom(1);
  }
  HeroWorld(const HeroWorld&) = delete;
  HeroWorld& operator=(const HeroWorld&) = delete;

  CMapAttr& Map() { return *context->mapAttr; }
  void SetCell(int cx, int cy, uint8_t mask, uint8_t type) {
    const size_t i = static_cast<size_t>(cy * Map().width + cx);
    Map().maskTiles[i] = mask;
    Map().types[i] = type;
  }
  // Ground of `type` from pixel row `surfaceY` down, over columns [from, to].
  void Ground(int fromCol, int toCol, int surfaceY, uint8_t type) {
    for (int cx = fromCol; cx <= toCol; ++cx) {
      for (int cy = 0; cy < Map().height; ++cy) SetCell(cx, cy, 0, 0);
      SetCell(cx, surfaceY / 32, SurfaceMask(surfaceY % 32), type);
      for (int cy = surfaceY / 32 + 1; cy < Map().height; ++cy) SetCell(cx, cy, kMaskFull, type);
    }
  }

  // Puts the hero on the ground at x (feet at y 319.5, standing).
  void Stand(float x, int32_t ticks = 20) {
    hero->x = x;
    hero->y = 319.5f;
    hero->airborne = false;
    hero->vx = hero->vy = 0.0f;
    hero->SetState(PS_STAND);
    hero->stateTicks = ticks;
  }

  template <class T = TestMonster>
  T* AddMonster(float x, float y) {
    T* monster = new T;
    monster->Init();
    monster->width = 30.0f;
    monster->height = 30.0f;
    monster->hp = 100;  // stomps and hits do not end it
    context->AddActor(monster);
    monster->x = x;
    monster->y = y;
    return monster;
  }

  // One update pass with the keys that the spans hold down for it.
  void Step() {
    const int n = ++updates;
    for (int b = 0; b < kPadButtons; ++b) {
      pad.raw[b] = 0;
      for (const KeySpan& k : keys)
        if (k.button == b && n >= k.from && n <= k.to) pad.raw[b] = 1;
    }
    pad.UpdateButtons();
    const size_t played = fakehost::SoundsPlayed().size();
    context->UpdateActors();
    snaps.push_back(Snap(played, 1));
  }
  void RunTo(int lastUpdate) {
    while (updates < lastUpdate) Step();
  }
  // Steps until `done` holds after an update, at most `limit` updates; the
  // update it held after, or 0.
  int StepUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      Step();
      if (done()) return updates;
    }
    return 0;
  }

  // The first update at or after `from` that ended in state s; 0 if none.
  int FirstIn(int32_t s, int from = 1) const {
    for (size_t n = static_cast<size_t>(from); n < snaps.size(); ++n)
      if (snaps[n].state == s) return static_cast<int>(n);
    return 0;
  }
  // The first update at or after `from` that raised part kind k; 0 if none.
  int FirstPart(int kind, int from = 1) const {
    for (size_t n = static_cast<size_t>(from); n < snaps.size(); ++n)
      for (int p : snaps[n].parts)
        if (p == kind) return static_cast<int>(n);
    return 0;
  }
  static bool Has(const std::vector<std::string>& v, const std::string& s) {
    for (const std::string& e : v)
      if (e == s) return true;
    return false;
  }

  // The sounds played since the mark (a count of fakehost::SoundsPlayed()).
  std::vector<std::string> SoundsSince(size_t mark) const {
    std::vector<std::string> names;
    const auto& played = fakehost::SoundsPlayed();
    for (size_t i = mark; i < played.size(); ++i) {
      auto it = soundNames_.find(played[i]);
      names.push_back(it != soundNames_.end() ? it->second : "?");
    }
    return names;
  }
  static size_t SoundMark() { return fakehost::SoundsPlayed().size(); }
  // The kinds of the parts whose stateTicks is `age` (0: raised outside an
  // update pass, 1: raised during the last pass).
  std::vector<int> PartsOfAge(int32_t age) const {
    std::vector<int> kinds;
    for (CActor* a : context->Actors()) {
      const CPart* part = dynamic_cast<const CPart*>(a);
      if (part && part->stateTicks == age) kinds.push_back(PartKindOf(*part));
    }
    return kinds;
  }
  // The kinds of the parts appended to the actor list after the first `mark` actors.
  size_t ActorMark() const { return context->Actors().size(); }
  std::vector<int> PartsSince(size_t mark) const {
    std::vector<int> kinds;
    size_t i = 0;
    for (CActor* a : context->Actors()) {
      const CPart* part = dynamic_cast<const CPart*>(a);
      if (i++ >= mark && part) kinds.push_back(PartKindOf(*part));
    }
    return kinds;
  }
  int PartKindOf(const CPart& part) const {
    for (int k = 0; k < kPartKindCount; ++k) {
      const PartKind& row = PartKindTable[k];
      if (part.spr != frame.GetRes(row.sprName) || part.action != row.action) continue;
      if (part.mode == PART_SCORE && part.frame != row.delayOrFrame) continue;
      return k;
    }
    return -1;
  }
  // The live actors of class T, in list order.
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> found;
    for (CActor* a : context->Actors())
      if (T* t = dynamic_cast<T*>(a)) found.push_back(t);
    return found;
  }

  ScratchDir dir{"hero"};
  MessageFrame frame;
  CGameContext* context = nullptr;
  CPlayer* hero = nullptr;
  CController pad;
  std::vector<KeySpan> keys;
  int updates = 0;
  std::vector<HeroSnap> snaps;  // snaps[n]: after update n

 private:
  HeroSnap Snap(size_t playedMark, int32_t partAge) const {
    HeroSnap s;
    s.state = hero->state;
    s.x = hero->x;
    s.y = hero->y;
    s.vx = hero->vx;
    s.vy = hero->vy;
    s.airborne = hero->airborne;
    s.stateTicks = hero->stateTicks;
    s.hidden = hero->hidden;
    s.sounds = SoundsSince(playedMark);
    s.parts = PartsOfAge(partAge);
    return s;
  }

  static void SaveAct(const std::string& name, const std::vector<int>& counts, datakit::IniSpec* ini) {
    datakit::AnimSpec spec;
    for (int n : counts) {
      std::vector<datakit::AnimFrame> frames(static_cast<size_t>(n));
      for (datakit::AnimFrame& f : frames) f.spawnBox = {kTestHandsX, kTestHandsY, 0, 0};
      spec.actions.push_back(frames);
    }
    EXPECT_TRUE(datakit::SaveAnim(name, spec));
    ini->loads.push_back({"act", name});
  }
  static void SaveSpr(const std::string& name, datakit::IniSpec* ini) {
    datakit::SpriteSpec sprite;
    sprite.frames.push_back({1, 1, {7}});
    EXPECT_TRUE(datakit::SaveSprite(name, sprite));
    ini->loads.push_back({"spr", name});
  }

  void WriteFiles(const HeroSettings& extraSettings) {
    datakit::IniSpec ini;
    // Four frames an action, but for those that must outlast their state's
    // timing, as in the demo data.
    std::vector<int> heroFrames(56, 4);
    heroFrames[14] = 6;
    heroFrames[32] = 7;
    heroFrames[33] = heroFrames[34] = 9;
    heroFrames[48] = 8;
    heroFrames[30] = heroFrames[31] = heroFrames[49] = 6;
    SaveAct("zibbo.act", heroFrames, &ini);
    SaveSpr("zibbo.spr", &ini);
    SaveAct("effect.act", std::vector<int>(32, 4), &ini);
    SaveSpr("effect.spr", &ini);
    SaveAct("static.act", std::vector<int>(24, 8), &ini);
    SaveSpr("static.spr", &ini);
    for (const char* set : {"boom", "waterhit", "bubble", "fire", "laser", "gas", "penguin", "sunin", "ninja",
                            "bound", "bird", "turn", "sboom", "boss1j", "namoo", "pirate", "metal", "staritem"}) {
      SaveAct(std::string(set) + ".act", std::vector<int>(12, 4), &ini);
      SaveSpr(std::string(set) + ".spr", &ini);
    }
    int tone = 1;
    for (const std::string& wav : HeroSoundNames()) {
      datakit::WaveSpec wave;
      wave.samples.assign(16, static_cast<uint8_t>(tone++));
      EXPECT_TRUE(datakit::SaveWave(wav, wave));
      ini.loads.push_back({"wave", wav});
    }
    datakit::MapAttrSpec map;
    map.width = 40;
    map.height = 20;
    map.masks.assign(800, 0);
    map.types.assign(800, 0);
    for (int i = 10 * 40; i < 800; ++i) {
      map.masks[static_cast<size_t>(i)] = kMaskFull;
      map.types[static_cast<size_t>(i)] = 1;
    }
    EXPECT_TRUE(datakit::SaveMapAttr("hero.ma", map));
    datakit::TileSetSpec masks;
    masks.tiles.push_back(datakit::Bytes(1024, 0));
    masks.tiles.push_back(datakit::Bytes(1024, 1));
    for (int r = 0; r < 32; ++r) {
      datakit::Bytes tile(1024, 0);
      for (int i = r * 32; i < 1024; ++i) tile[static_cast<size_t>(i)] = 1;
      masks.tiles.push_back(tile);
    }
    EXPECT_TRUE(datakit::SaveTileAttr("hero.ta", masks));
    ini.loads.push_back({"mapattr", "hero.ma"});
    ini.loads.push_back({"tileattr", "hero.ta"});
    ini.settings = {{"playerx", "100"},        {"playery", "300"},       {"std_gravity", "0.5"},
                    {"max_gravity", "10"},     {"air_friction", "0.5"},  {"earth_friction", "0.5"},
                    {"waterlevel", "10000"}};
    for (const auto& [key, value] : extraSettings) {
      bool replaced = false;
      for (auto& setting : ini.settings)
        if (setting.first == key) {
          setting.second = value;
          replaced = true;
        }
      if (!replaced) ini.settings.push_back({key, value});
    }
    EXPECT_TRUE(datakit::SaveIni("hero.ini", ini));
  }

  std::map<int, std::string> soundNames_;
};
