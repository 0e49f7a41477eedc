// The star-coin game and the jump game on the mini-game probe data, with what
// these two games need beyond it: the tagged sets "effect", "staritem" and
// "fly", a plain floor without friction for the star coins (so that a
// coin's first move shows its drawn speed), and a tower for the jump game
// 100 tiles high whose floor's top row is y 3168 (the hero's feet at 3167),
// with the level script "mini4.scr" that a test may write before the start.
#pragma once

#include <string>
#include <vector>

#include "game/actors/jump_actors.h"
#include "game/actors/mini3_player.h"
#include "game/actors/mini4_player.h"
#include "game/actors/star_coin_actors.h"
#include "game/screens/jump_frame.h"
#include "game/screens/star_coin_frame.h"
#include "tests/mini_frame_probe.h"

namespace starjump {

constexpr int kTowerRows = 100;
constexpr float kTowerFloorY = 3167.0f;
constexpr float kFloorY = 415.0f;

inline void WriteTower() {
  datakit::MapAttrSpec attr;
  attr.width = 20;
  attr.height = kTowerRows;
  attr.masks.assign(20 * kTowerRows, 0);
  attr.types.assign(20 * kTowerRows, 0);
  for (int cx = 0; cx < 20; ++cx) attr.masks[(kTowerRows - 1) * 20 + cx] = 1, attr.types[(kTowerRows - 1) * 20 + cx] = 2;
  datakit::SaveMapAttr("mini4.ma", attr);
}

// The level script of the tower: one line per actor (script name, x, y).
struct Placed {
  std::string name;
  int x, y;
};
inline void WriteScript(const std::vector<Placed>& actors) {
  datakit::ScriptSpec script;
  for (const Placed& p : actors) script.lines.push_back({p.name, {p.x, p.y, 0, 0, 0}, ""});
  datakit::SaveScript("mini4.scr", script);
}

inline std::string Ini(const std::string& name, const std::string& airFriction, const std::string& extra) {
  return "load pal probe.pal\nload spr " + name + ".spr\nload act " + name + ".act\n" +
         "load spr effect.spr\nload act effect.act\nload spr staritem.spr\nload act staritem.act\n" +
         "load spr fly.spr\nload act fly.act\nload tileattr probe.ta\nload mapattr " + name + ".ma\n" + extra +
         "set track 17\nset view_width 20\nset view_height 15\nset std_gravity 0.5\nset max_gravity 8\n"
         "set air_friction " + airFriction + "\nset earth_friction 0.5\n";
}

}  // namespace starjump

class StarJumpProbe : public MiniFrameProbe {
 protected:
  void SetUp() override {
    MiniFrameProbe::SetUp();
    for (const char* set : {"effect", "staritem", "fly"}) miniprobe::WriteTagged(set, miniprobe::kGameSet, 30);
    starjump::WriteTower();
    starjump::WriteScript({});
    datakit::SaveText("mini3.ini", starjump::Ini("mini3", "0", ""));
    datakit::SaveText("mini4.ini", starjump::Ini("mini4", "0.25", "load script mini4.scr\n"));
  }

  CMiniFrame3* StartStars() { return Start<CMiniFrame3>("mini3"); }
  CMiniFrame4* StartJump() { return Start<CMiniFrame4>("mini4"); }
  CMiniFrame3* Stars() const { return dynamic_cast<CMiniFrame3*>(CurrentFrame); }
  CMiniFrame4* Jump() const { return dynamic_cast<CMiniFrame4*>(CurrentFrame); }

  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> found;
    for (CActor* actor : Field()->Actors())
      if (T* t = dynamic_cast<T*>(actor)) found.push_back(t);
    return found;
  }
  // The sounds played since `mark` sounds had been played.
  static std::vector<std::string> SoundsSince(size_t mark) {
    std::vector<std::string> played = miniprobe::SoundsPlayed();
    played.erase(played.begin(), played.begin() + static_cast<long>(std::min(mark, played.size())));
    return played;
  }
  static size_t SoundMark() { return miniprobe::SoundsPlayed().size(); }
};
