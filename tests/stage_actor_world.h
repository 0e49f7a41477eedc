// A stage for the tests of the stage's actors: a scratch directory with every
// sprite, animation and sound file they read, a 40x15-cell collision map that
// the test shapes cell by cell, a frame "stagetest" made current with its
// context, and a stand-in hero that records the events it gets.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/2d/context_2d.h"
#include "game/actors/game_context.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/platform/sound.h"
#include "engine/res/map_attr.h"
#include "game/actors/game_actor.h"
#include "game/screens/progress.h"
#include "tests/scratch_dir.h"
#include "tests/test_support.h"
#include "tools/datakit/anim_writer.h"
#include "tools/datakit/map_writer.h"
#include "tools/datakit/sprite_writer.h"
#include "tools/datakit/text_writer.h"
#include "tools/datakit/tile_writer.h"
#include "tools/datakit/wave_writer.h"

// Records every event; answers EV_CONTACT as told (a stomp, a touch or nothing).
class TestHero : public CGameActor {
 public:
  struct Event {
    CObject* sender;
    int32_t code, a, b, c;
    int32_t senderState;  // the sender's state when the event came; -1 for no 2D sender
  };
  CObject* CreateObject() const override { return new TestHero; }
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override {
    C2dActor* other = dynamic_cast<C2dActor*>(sender);
    events.push_back({sender, code, a, b, c, other ? other->state : -1});
    if (onEvent) onEvent(events.back());
    if (code == EV_CONTACT && other && contactAnswer >= 0) other->OnEvent(this, contactAnswer, contactA, 0, 0);
  }
  int Count(int32_t code) const {
    int n = 0;
    for (const Event& e : events) n += e.code == code ? 1 : 0;
    return n;
  }
  std::vector<int32_t> Codes() const {
    std::vector<int32_t> codes;
    for (const Event& e : events) codes.push_back(e.code);
    return codes;
  }

  std::vector<Event> events;
  int32_t contactAnswer = -1;  // an event code, or -1 for no answer
  int32_t contactA = 0;        // its a
  std::function<void(const Event&)> onEvent;  // called as each event comes
};

// Records the messages that actors send to the running frame.
class RecordingFrame : public CFrame {
 public:
  struct Message {
    CObject* sender;
    int32_t code, a;
  };
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override {
    messages.push_back({sender, code, a});
  }
  std::vector<Message> messages;
};

// The actors of class T in a context, in list order.
template <class T>
std::vector<T*> ActorsOf(const CContext& context) {
  std::vector<T*> found;
  for (CActor* a : context.Actors())
    if (T* t = dynamic_cast<T*>(a)) found.push_back(t);
  return found;
}

class StageActorWorld : public ::testing::Test {
 protected:
  static constexpr int kCols = 40;
  static constexpr int kRows = 15;
  // Frames per action of every animation file: actions 0..39, 4 frames each,
  // spawn point (10, -20) in every frame.
  static constexpr int kFrames = 4;

  void SetUp() override {
    ResetEngineGlobals();
    ResetProgress();
    ASSERT_EQ(InitSound(), 1);
    datakit::IniSpec ini;
    for (const char* name : {"effect", "static", "staritem", "coin", "bubble", "dsunin", "boss2", "boss5", "boss6",
                             "mtile", "gate", "st2ani", "st3ani", "st5ani", "test"}) {
      const std::string spr = std::string(name) + ".spr";
      const std::string act = std::string(name) + ".act";
      datakit::SpriteSpec sprite;
      sprite.frames.push_back({1, 1, {7}});
      ASSERT_TRUE(datakit::SaveSprite(spr, sprite));
      datakit::AnimSpec anim;
      datakit::AnimFrame f;
      f.spawnBox = {10, -20, 0, 0};
      for (int i = 0; i < 40; ++i) anim.actions.push_back(std::vector<datakit::AnimFrame>(kFrames, f));
      ASSERT_TRUE(datakit::SaveAnim(act, anim));
      ini.loads.push_back({"spr", spr});
      ini.loads.push_back({"act", act});
    }
    for (const char* wav : {"effect1.wav", "artbox.wav", "info.wav", "tileboom.wav", "sw.wav", "spring.wav",
                            "window.wav", "sp-open.wav"}) {
      ASSERT_TRUE(WriteWave(wav));
      ini.loads.push_back({"wave", wav});
    }
    datakit::MapAttrSpec map;
    map.width = kCols;
    map.height = kRows;
    map.masks.assign(kCols * kRows, 0);
    map.types.assign(kCols * kRows, 0);
    ASSERT_TRUE(datakit::SaveMapAttr("stagetest.mat", map));
    datakit::TileSetSpec masks;
    masks.tiles = {datakit::Bytes(1024, 0), datakit::Bytes(1024, 1)};
    ASSERT_TRUE(datakit::SaveTileAttr("stagetest.tat", masks));
    ini.loads.push_back({"mapattr", "stagetest.mat"});
    ini.loads.push_back({"tileattr", "stagetest.tat"});
    ini.settings = {{"std_gravity", "0.5"}, {"max_gravity", "8"}, {"air_friction", "0"}, {"earth_friction", "0"},
                    {"waterlevel", "1000"}};
    ASSERT_TRUE(datakit::SaveIni("stagetest.ini", ini));
    frame.name = "stagetest";
    frame.context = context = new CGameContext;
    CurrentFrame = &frame;
    frame.Init();
    mapAttr = dynamic_cast<CMapAttr*>(frame.GetResOfType("mapattr"));
    ASSERT_NE(mapAttr, nullptr);
    ASSERT_TRUE(fakehost::Boxes().empty());
  }
  void TearDown() override {
    frame.Exit();
    CurrentFrame = nullptr;
    ReleaseSound();
    SeedRandom(1);
    ResetProgress();
  }

  // Solid full cells of `type` from row `fromRow` down to the bottom, over
  // columns [fromCol, toCol]: the surface is at y = fromRow * 32.
  void Floor(int fromCol, int toCol, int fromRow, uint8_t type = 1) {
    for (int cx = fromCol; cx <= toCol; ++cx) {
      for (int cy = fromRow; cy < kRows; ++cy) {
        mapAttr->maskTiles[static_cast<size_t>(cy * kCols + cx)] = 1;
        mapAttr->types[static_cast<size_t>(cy * kCols + cx)] = type;
      }
    }
  }

  // The hero stand-in, in the players list, feet at (x, y).
  TestHero* AddHero(float x, float y) {
    TestHero* hero = AddActorAt(x, y, 25.0f, 40.0f);
    hero->airborne = false;
    context->players.push_back(hero);
    return hero;
  }

  // A recording actor in the thrown-monster or hero-shot list, feet at (x, y).
  TestHero* AddThrow(float x, float y) {
    TestHero* thrown = AddActorAt(x, y, 32.0f, 50.0f);
    context->AddThrow(thrown);
    return thrown;
  }
  TestHero* AddShot(float x, float y) {
    TestHero* shot = AddActorAt(x, y, 32.0f, 32.0f);
    context->AddPlayerBullet(shot);
    return shot;
  }
  TestHero* AddActorAt(float x, float y, float w, float h) {
    TestHero* actor = new TestHero;
    actor->Init();
    actor->x = x;
    actor->y = y;
    actor->width = w;
    actor->height = h;
    context->AddActor(actor);
    return actor;
  }

  // Makes an actor by script name as a script line would, checked down-cast.
  template <class T>
  T* Make(const char* name, int32_t x, int32_t y, int32_t a3 = 0, int32_t a4 = 0, int32_t a5 = 0) {
    T* actor = dynamic_cast<T*>(context->CreateActor(name));
    if (actor) actor->Place(x, y, a3, a4, a5);
    return actor;
  }

  template <class T>
  std::vector<T*> All() const {
    return ActorsOf<T>(*context);
  }
  template <class T>
  int CountOf() const {
    return static_cast<int>(All<T>().size());
  }

  // The names of the sounds played so far, in order.
  std::vector<std::string> SoundsPlayed() const {
    std::vector<std::string> names;
    for (int id : fakehost::SoundsPlayed()) {
      const std::vector<uint8_t>& bytes = fakehost::SoundBytes(id);
      auto it = bytes.empty() ? soundByTone_.end() : soundByTone_.find(bytes[0]);
      names.push_back(it == soundByTone_.end() ? "?" : it->second);
    }
    return names;
  }
  int Played(const std::string& name) const {
    int n = 0;
    for (const std::string& s : SoundsPlayed()) n += s == name ? 1 : 0;
    return n;
  }

  // Writes a short sound of its own tone, so that SoundsPlayed can name it.
  bool WriteWave(const std::string& name) {
    datakit::WaveSpec wave;
    wave.samples.assign(16, nextTone_);
    soundByTone_[nextTone_++] = name;
    return datakit::SaveWave(name, wave);
  }

  ScratchDir dir{"stage_actors"};
  RecordingFrame frame;
  CGameContext* context = nullptr;
  CMapAttr* mapAttr = nullptr;

 private:
  std::map<uint8_t, std::string> soundByTone_;
  uint8_t nextTone_ = 1;
};
