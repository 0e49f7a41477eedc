// The hint that each demo stage's sign shows. The texts are the game's own
// (game/screens/stage/hint_texts.cpp); a stage picks one that speaks of its world
// and of what it holds: the desert's, the sea's, the snowfield's and
// Gralmoth's texts only in their worlds, a monster's or a thing's only where
// it stands, and in a boss room a word on the fight. Stages with nothing
// special get general advice about coins, gems and the player's health.
#include "tools/mkdata/routes.h"

namespace mkdata {

namespace {

struct StageHint {
  const char* frame;
  int32_t hint;
};

const StageHint kStageHints[] = {
    // World 1, the meadow.
    {"010101", 0},    // the first stage: the assistant introduces itself
    {"010201", 14},   // the spring alone reaches the bricks with coins and the gem
    {"010201s", 29},  // the hidden room's gem
    {"010202", 2},    // the practice course's room of monsters, one of every power
    {"010203", 8},    // the pen high over the start of the slide run
    {"0102c", 9},
    {"010301", 10},   // the bird
    {"010302", 22},   // a coin above the path
    {"010302s", 27},
    {"010303", 1},    // coins and gems: the perfect tally
    {"010304", 8},
    {"0103c", 29},
    {"010401", 6},    // the ninja
    {"010402", 9},
    {"010403", 1},
    {"010501", 22},
    {"010601", 0},    // the boss's minions: stomp one, grab it, throw it back
    // World 2, the desert.
    {"020101", 15},   // platforms that shake, sink and fall
    {"020102", 16},   // the desert
    {"020201", 2},    // the laser gunner and the gas bomber give their powers
    {"020202", 27},
    {"020301", 20},   // the mummy and the iron ball: the pyramid's traps
    {"020401", 22},
    {"020501", 1},
    {"020601", 7},    // the bombs, the hero's ammunition, keep coming back
    // World 3, the sea shore.
    {"030101", 24},   // the sea
    {"030201", 21},   // the path under water
    {"030301", 29},
    {"030401", 1},
    {"030501", 9},
    {"030601", 21},   // under water only the screw attack hurts the boss
    // World 4, the snowfield.
    {"040101", 31},   // the bubble blower
    {"040201", 25},   // the snowfield
    {"040202", 22},
    {"040301", 27},
    {"040302", 29},
    {"040401", 0},    // stomp the boss while it is rolled up
    {"040501", 1},
    {"040601", 7},    // the bombs
    // World 5, Gralmoth in the sky.
    {"050101", 33},   // the sky
    {"050201", 36},   // the metal double
    {"050301", 7},    // the bombs to throw at the final boss
};

}  // namespace

int32_t StageHintId(const std::string& frame) {
  for (const StageHint& row : kStageHints)
    if (frame == row.frame) return row.hint;
  return 0;
}

}  // namespace mkdata
