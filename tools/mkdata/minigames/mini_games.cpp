// The mini games' demo data: each game's field, pictures and ini file, and the
// sounds and tracks they share.
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/minigames/mini_common.h"

namespace mkdata {

bool WriteMiniGames(const DemoContext& demo) {
  return WriteMiniSounds(demo) && WriteMiniMusic(demo) && WriteSoccer(demo) && WriteBasketball(demo) &&
         WriteStarCoins(demo) && WriteJumpGame(demo);
}

}  // namespace mkdata
