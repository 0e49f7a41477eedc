// What the demo mini games share: their fields (a one-screen background picture
// that shows everything, over collision cells that are solid but draw no
// tile), their sounds and tracks, word pictures, and the end-screen pictures
// they add to the shared "goodies" set.
#pragma once

#include <string>

#include "tools/mkdata/canvas.h"
#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/stages/level_kit.h"

namespace mkdata {

class SpriteSheet;

// The CD track of the soccer game; the other three play the next three.
constexpr int kMiniTrack = 17;

// A cell that stops actors but shows the background through it.
constexpr LevelCell kSolidCell{0, 1, kCellGround};

// A field of world `world`, 20 tiles wide and `heightTiles` high (one screen
// by default), with its ini lines: the palette, the
// background "<frame>back.til"/"<frame>back.map" (SaveMiniBackground writes
// it), the empty middle layer, the collision map, the view, the track
// kMiniTrack + world - 1, the gravity (at most 8 a tick) and frictions given,
// and the mini games' sounds.
Level MiniField(const std::string& frame, int world, const std::string& gravity, const std::string& airFriction,
                const std::string& earthFriction, int heightTiles = 15);
bool SaveMiniBackground(const DemoContext& demo, const std::string& frame, const Canvas& picture);

// A word in the demo font on a transparent picture just large enough for it.
Canvas MiniWord(const Unifont& font, const std::string& text, int scale, uint8_t colour, uint8_t outline);

// The sounds every mini game loads: "start.wav", "info.wav", "go.wav",
// "success.wav" and "fail.wav". Its "finscor.wav" is the stage tally's, written
// with the status data; the hero's and the title's "jump.wav" come with
// "global.ini" too.
bool WriteMiniSounds(const DemoContext& demo);
bool WriteMiniMusic(const DemoContext& demo);

// The end-screen pictures of "goodies": action 8 the title, 9 the label of a
// count, 12 the picture of a game lost, 13 the four medals (frame 0 none, 1
// bronze, 2 silver, 3 gold). Called on the "goodies" sheet after its menu
// entries (actions 0..7).
void AddMiniGoodies(const Unifont& font, SpriteSheet* sheet);

bool WriteSoccer(const DemoContext& demo);
bool WriteBasketball(const DemoContext& demo);
bool WriteStarCoins(const DemoContext& demo);
bool WriteJumpGame(const DemoContext& demo);

}  // namespace mkdata
