// "savegame.dat": 150 little-endian 32-bit integers, no header.
#include <cstdio>
#include <string>

#include "engine/core/disk_file.h"
#include "engine/res/byte_reader.h"
#include "game/screens/progress/progress.h"

namespace {

constexpr const char* kSaveName = "savegame.dat";
constexpr int kSaveValues = 1 + kSwitchCount + kStageCount + 5;
constexpr uint32_t kSaveBytes = kSaveValues * 4;

void WriteInt(unsigned char* p, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  p[0] = v & 0xFF;
  p[1] = (v >> 8) & 0xFF;
  p[2] = (v >> 16) & 0xFF;
  p[3] = (v >> 24) & 0xFF;
}

}  // namespace

static_assert(kSaveBytes == 600);

bool LoadGame() {
  DiskFile file;
  if (!file.Open(kSaveName, DiskFile::kRead)) return false;
  // A file of another size or with a point outside the table is not a save of
  // this game; it must not change the progress or index the table.
  unsigned char bytes[kSaveBytes];
  bool whole = file.GetSize() == kSaveBytes && file.Read(bytes, kSaveBytes);
  file.Close();
  if (!whole) return false;
  ByteReader in(bytes, kSaveBytes);
  const int32_t stage = in.I32();
  if (stage < 0 || stage >= kStageCount) return false;

  GameState.curStage = stage;
  GameState.mapStage = stage;
  for (int32_t& flag : GameState.switchFlags) flag = in.I32();
  for (StageInfo& row : StageTable) row.cleared = in.I32();
  GameState.score = in.I32();
  GameState.lives = in.I32();
  GameState.starCoins = in.I32();
  GameState.coinCounter = in.I32();
  GameState.miniGameOpen[0] = in.I32();
  GameState.mapResult = 1;

  GotoWorldMap(CurrentWorld());
  return true;
}

bool SaveGame() {
  unsigned char bytes[kSaveBytes];
  unsigned char* p = bytes;
  WriteInt(p, GameState.mapStage);
  p += 4;
  for (int32_t flag : GameState.switchFlags) {
    WriteInt(p, flag);
    p += 4;
  }
  for (int i = 0; i < kStageCount; ++i) {
    WriteInt(p, IsStageCleared(i));
    p += 4;
  }
  const int32_t tail[] = {GameState.score, GameState.lives, GameState.starCoins, GameState.coinCounter,
                          GameState.miniGameOpen[0]};
  for (int32_t value : tail) {
    WriteInt(p, value);
    p += 4;
  }

  // Written beside the old save and renamed over it only once it is whole on
  // the disk, so a full disk or a crash never costs the previous save.
  const std::string target = ResolveDataPath(kSaveName);
  const std::string temp = target + ".tmp";
  DiskFile file;
  if (!file.Open(temp, DiskFile::kCreate)) return false;
  bool written = file.Write(bytes, kSaveBytes) && file.Flush();
  file.Close();
  if (!written || std::rename(temp.c_str(), target.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}
