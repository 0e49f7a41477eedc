/*
 * Implements the helpers the bosses share: damage on touch, the start point of a boss's shots,
 * particles scattered at random round a boss, the explosions of a dying boss, and the stage-clear
 * message. ExplodeWhileDying builds on SpawnPartScattered, and ReportStageClear sends its message
 * only while a frame is running.
 */
#include "game/actors/bosses/boss_rules.h"

#include "engine/2d/actor_2d.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/platform/sound.h"
#include "engine/res/act.h"
#include "game/actors/base/actor_event.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"
#include "game/screens/progress/frame_message.h"

void HurtTouchingHero(C2dActor* boss) {
  if (C2dActor* hero = TouchingHero(boss)) hero->OnEvent(boss, EV_DAMAGE, 1, 0, 0);
}

void ShotPoint(const C2dActor* shooter, float* sx, float* sy) {
  const ActionFrame* frame = shooter->CurrentActionFrame();
  const int32_t x1 = frame ? frame->hitBox[0] : 0;
  // Without a current frame, the offset is zero and the shot starts at the boss's own position.
  const int32_t y1 = frame ? frame->hitBox[1] : 0;
  // The pictures face left: facing right mirrors the point.
  *sx = shooter->x + static_cast<float>(shooter->facing ? -static_cast<int64_t>(x1) : x1);
  *sy = shooter->y + static_cast<float>(y1);
}

void SpawnPartScattered(const C2dActor* boss, int32_t kind, int32_t spanX, int32_t spanY) {
  const int rx = Random();
  const int ry = Random();
  // For spans of 200 and 100, rx % 200 - 100 lies in -100..99 and -(ry % 100) in -99..0. Both
  // spans must be nonzero.
  SpawnPart(boss, kind, PART_ONCE, rx % spanX - spanX / 2, -(ry % spanY));
}

void ExplodeWhileDying(C2dActor* boss) {
  // Only every tenth tick of the dying state makes a sound and an explosion.
  if (boss->stateTicks % 10 != 0) return;
  PlayWave("bomb.wav");
  SpawnPartScattered(boss, 10, 200, 100);
}

void ReportStageClear(C2dActor* boss) {
  if (CurrentFrame) CurrentFrame->OnEvent(boss, FM_STAGE_CLEAR, 0, 0, 0);
}
