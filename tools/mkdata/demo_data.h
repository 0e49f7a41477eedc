// The demo data set: every file that the registered frames load, made from
// nothing but generated shapes, synthesised sounds and Debian's GNU Unifont.
#pragma once

#include <string>

#include "tools/datakit/text_writer.h"
#include "tools/mkdata/unifont.h"

namespace mkdata {

struct DemoContext {
  std::string dir;  // where the files go
  Unifont font;
  std::string Path(const std::string& name) const { return dir + "/" + name; }
};

// Writes the whole set into dir (made when missing); false on any failure,
// with the reason on stderr.
bool WriteDemoData(const std::string& dir);

// The parts, one per screen or kind of file.
bool WriteFonts(const DemoContext& demo);
bool WriteGlobalIni(const DemoContext& demo);
bool WriteLogo(const DemoContext& demo);
bool WriteTitle(const DemoContext& demo);
bool WriteStaff(const DemoContext& demo);
bool WriteMovies(const DemoContext& demo);
bool WriteMusic(const DemoContext& demo);
bool WriteWorldMaps(const DemoContext& demo);
bool WriteMiniGames(const DemoContext& demo);

// Resources every stage shares: each writes its files and adds their "load"
// lines to the global ini.
bool WriteHeroData(const DemoContext& demo, datakit::IniSpec* global);
bool WriteEffectData(const DemoContext& demo, datakit::IniSpec* global);
bool WriteThrowSets(const DemoContext& demo, datakit::IniSpec* global);
bool WriteFurnitureData(const DemoContext& demo, datakit::IniSpec* global);
bool WriteMonsters1Data(const DemoContext& demo, datakit::IniSpec* global);
bool WriteBossData(const DemoContext& demo, datakit::IniSpec* global);
bool WriteStatusData(const DemoContext& demo, datakit::IniSpec* global);
bool WriteMonsterSets2(const DemoContext& demo, datakit::IniSpec* global);
bool WriteLateBossData(const DemoContext& demo, datakit::IniSpec* global);

class SpriteSheet;
// The stage screens' fixed pictures of the shared "static" set: frames 84..89
// (result panels), 129 and 130 (game over) and the hint box's actions 26..28.
// Called on an empty sheet, before the set's other pictures are added.
void AddStageStatics(const Unifont& font, SpriteSheet* sheet);
// The bulldozer and the rocks: actions 4-7 of the last world's "st5ani".
void AddStage5Hazards(const DemoContext& demo, SpriteSheet* st5);

// The CD tracks the demo screens play.
constexpr int kOpeningTrack = 2;
constexpr int kEndingTrack = 3;
constexpr int kTitleMusicTrack = 14;
constexpr int kStaffTrack = 15;
// The stages of world N play track kStageTracks + N - 1.
constexpr int kStageTracks = 4;
constexpr int kGameOverTrack = 16;

}  // namespace mkdata
