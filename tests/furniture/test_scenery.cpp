/*
 * Checks the scenery: decorations that loop one action and join neither the blocks nor the
 * platforms list, the world-five door, and the moving platforms. The door opens while a hero is
 * within reach and closes behind it. A table gives each platform kind its start state and its
 * answer to a stomp; the other platform tests trace timelines, with UpdatesInState counting how
 * many updates each state lasts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/res/act.h"
#include "game/actors/furniture/decorations.h"
#include "game/actors/furniture/platforms.h"
#include "tests/fixtures/stage_actor_world.h"

namespace {

class SceneryTest : public StageActorWorld {};

TEST_F(SceneryTest, DecorationsLoopTheirActionForEver) {
  struct Row {
    const char* name;
    const char* act;  // null: no files
    int32_t action;
  } rows[] = {
      {"stef", nullptr, 0},         {"st2ef1", "st2ani.act", 0}, {"st3ef1", "st3ani.act", 0},
      {"st3ef2", "st3ani.act", 1},  {"st3ef3", "st3ani.act", 2}, {"st3ef4", "st3ani.act", 3},
      {"st3ef5", "st3ani.act", 4},  {"st3ef6", "st3ani.act", 5}, {"st3ef7", "st3ani.act", 6},
      {"st5ef1", "st5ani.act", 0},  {"st5ef2", "st5ani.act", 3},
  };
  // Each name is made at (100, 200) with argument 1, which becomes its facing. stef has no act or
  // sprite; the others show the row's action from their act at 3 ticks a frame.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CStageEffect* effect = Make<CStageEffect>(row.name, 100, 200, 1);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->facing, 1);
    EXPECT_EQ(effect->width, 0.0f);
    EXPECT_EQ(effect->height, 0.0f);
    EXPECT_EQ(effect->depth, 1.0f);
    if (!row.act) {
      EXPECT_EQ(effect->act, nullptr);
      EXPECT_EQ(effect->spr, nullptr);
    } else {
      EXPECT_EQ(static_cast<CRes*>(effect->act), frame.GetRes(row.act));
      EXPECT_EQ(effect->action, row.action);
      EXPECT_EQ(effect->ticksPerFrame, 3);
      EXPECT_EQ(effect->playMode, PM_LOOP);
    }
    // This runs two full loops of kFrames frames at 3 ticks each, plus one tick. Update keeps
    // returning true, and stateTicks counts every update.
    for (int i = 0; i < 3 * kFrames * 2 + 1; ++i) ASSERT_TRUE(effect->Update());
    EXPECT_EQ(effect->frame, row.act ? 0 : 0);
    EXPECT_EQ(effect->stateTicks, 3 * kFrames * 2 + 1);
  }
  EXPECT_TRUE(context->blocks.empty());
  EXPECT_TRUE(context->platforms.empty());
}

TEST_F(SceneryTest, WorldFiveDoorOpensOnceForEachPassage) {
  TestHero* hero = AddHero(1000.0f, 300.0f);
  CSt5door* door = Make<CSt5door>("st5door", 500, 300);
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->width, 128.0f);
  EXPECT_EQ(door->height, 192.0f);
  EXPECT_EQ(door->depth, 0.0f);
  EXPECT_EQ(door->state, DOOR_CLOSED);
  EXPECT_EQ(door->action, 2);
  EXPECT_EQ(door->animDone, 1);
  door->Update();
  EXPECT_EQ(door->state, DOOR_CLOSED);
  // Enters and stays: opens once, one sound.
  hero->x = 500.0f;
  // Opening lasts 3 * kFrames updates, counting the one where the hero is first within reach, and
  // the open state is seen in the update after. Closing below keeps the same count from the hero's
  // leaving.
  for (int i = 0; i < 3 * kFrames; ++i) door->Update();
  EXPECT_EQ(door->state, DOOR_OPENING);
  door->Update();
  EXPECT_EQ(door->state, DOOR_OPEN);
  for (int i = 0; i < 30; ++i) door->Update();
  EXPECT_EQ(door->state, DOOR_OPEN);
  // Staying inside neither restarts the opening nor plays the sound again.
  EXPECT_EQ(Played("sp-open.wav"), 1);
  // Leaves: it closes behind the hero, silently.
  hero->x = 1000.0f;
  door->Update();
  EXPECT_EQ(door->state, DOOR_CLOSING);
  EXPECT_EQ(door->action, 1);
  // Comes back while it closes: the closing ends first, then it opens again.
  hero->x = 520.0f;
  for (int i = 0; i < 3 * kFrames - 1; ++i) door->Update();
  EXPECT_EQ(door->state, DOOR_CLOSING);
  door->Update();
  EXPECT_EQ(door->state, DOOR_CLOSED);
  EXPECT_EQ(door->frame, kFrames - 1) << "the last frame of closing";
  door->Update();
  EXPECT_EQ(door->state, DOOR_OPENING);
  EXPECT_EQ(Played("sp-open.wav"), 2);
}

class PlatformTest : public StageActorWorld {
 protected:
  // A range and speed of 0 take the defaults 100 and 2.
  CMovetile* Platform(int32_t kind, int32_t range = 0, int32_t speed = 0) {
    return Make<CMovetile>("movetile", 1000, 300, kind, range, speed);
  }
  // Updates until the state changes; the number of updates.
  static int UpdatesInState(CMovetile* tile, int limit = 1000) {
    const int32_t s = tile->state;
    for (int n = 1; n <= limit; ++n) {
      tile->Update();
      if (tile->state != s) return n;
    }
    // 0 means the state held through all limit updates.
    return 0;
  }
};

TEST_F(PlatformTest, SizesPicturesAndThePlatformsList) {
  struct Row {
    const char* name;
    float width;
    int32_t action;
  } rows[] = {{"movetile", 200, 0}, {"movetile2", 150, 1}, {"movetile3", 140, 2}, {"movetile4", 170, 3},
              {"movetile5", 160, 4}};
  for (const Row& row : rows) {
    // The five scripts differ only in width and action, and each tile is appended to
    // context->platforms as it is made.
    CMovetile* tile = Make<CMovetile>(row.name, 10, 20, 0);
    ASSERT_NE(tile, nullptr) << row.name;
    EXPECT_EQ(tile->width, row.width);
    EXPECT_EQ(tile->height, 20.0f);
    EXPECT_EQ(tile->action, row.action);
    EXPECT_EQ(tile->animDone, 1);
    EXPECT_EQ(tile->rideTimer, 0);
    EXPECT_EQ(context->platforms.back(), tile);
  }
  EXPECT_EQ(context->platforms.size(), 5u);
  CMovetile* tile = Make<CMovetile>("movetile", 10, 20, 0, 0, 0);
  EXPECT_EQ(tile->range, 100);
  EXPECT_EQ(tile->speed, 2);
  EXPECT_EQ(tile->startY, 20);
  EXPECT_EQ(tile->facing, 0);
}

TEST_F(PlatformTest, KindZeroTimeline) {
  CMovetile* tile = Platform(0);
  // Kind 0 moves left 2 px an update. The first leg takes range + 2 = 102 updates (204 px), each
  // pause 51, and each later leg 101 updates (202 px). So it comes back to 998, not 1000, and goes
  // out again to 796.
  EXPECT_EQ(UpdatesInState(tile), 102);
  EXPECT_EQ(tile->x, 1000.0f - 204.0f);
  EXPECT_EQ(tile->state, MT_PAUSE_OUT);
  EXPECT_EQ(UpdatesInState(tile), 51);
  EXPECT_EQ(UpdatesInState(tile), 101);
  EXPECT_EQ(tile->x, 1000.0f - 2.0f);
  EXPECT_EQ(UpdatesInState(tile), 51);
  EXPECT_EQ(UpdatesInState(tile), 101);
  EXPECT_EQ(tile->x, 1000.0f - 204.0f);
  EXPECT_EQ(tile->y, 300.0f);
  // A negative range ends every leg after its first move.
  CMovetile* shortLeg = Platform(1, -5, 3);
  EXPECT_EQ(UpdatesInState(shortLeg), 1);
  EXPECT_EQ(shortLeg->y, 297.0f);
}

TEST_F(PlatformTest, StartStateAndStompByKind) {
  struct Row {
    int32_t kind;
    int32_t start;
    int32_t afterStomp;   // from the start state
    float dx, dy;         // the first update after the stomp
  } rows[] = {
      {-1, MT_OUT, MT_OUT, 0, 0},          {0, MT_OUT, MT_OUT, -2, 0},
      {1, MT_OUT, MT_OUT, 0, -2},          {2, MT_WAITING, MT_OUT, -2, 0},
      {3, MT_WAITING, MT_OUT, 0, -2},      {4, MT_WAITING, MT_FALLING, 0, 2},
      {5, MT_WAITING, MT_SHAKE_RIGHT, 4, 0}, {6, MT_OUT, MT_FALLING, 0, 2},
      {7, MT_WAITING, MT_BACK, 2, 0},      {8, MT_WAITING, MT_BACK, 0, 2},
      {9, MT_OUT, MT_OUT, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    CMovetile* tile = Platform(row.kind);
    EXPECT_EQ(tile->state, row.start);
    tile->Update();
    const float x = tile->x;
    const float y = tile->y;
    // A waiting tile does not move before a stomp.
    if (row.start == MT_WAITING) {
      EXPECT_EQ(x, 1000.0f);
      EXPECT_EQ(y, 300.0f);
    }
    tile->OnEvent(nullptr, EV_STOMP, 1, 0, 0);
    EXPECT_EQ(tile->state, row.afterStomp);
    EXPECT_EQ(tile->rideTimer, 5);
    tile->Update();
    // Kinds -1 and 9 never move. Kinds 0 to 3 go left or up 2, 4 and 6 fall 2, 5 shakes 4 right,
    // and 7 and 8 go back right or down 2.
    EXPECT_EQ(tile->x - x, row.dx);
    EXPECT_EQ(tile->y - y, row.dy);
    // Only the stomp matters.
    const int32_t s = tile->state;
    // Damage, kill, touch and spring change neither state nor hp.
    for (int32_t code : {EV_DAMAGE, EV_KILL, EV_TOUCH, EV_SPRING}) tile->OnEvent(nullptr, code, 9, 0, 0);
    EXPECT_EQ(tile->state, s);
    EXPECT_EQ(tile->hp, 0);
  }
}

TEST_F(PlatformTest, KindTwoIgnoresStompsOnceItMoves) {
  CMovetile* tile = Platform(2);
  // The first stomp starts the leg. The later stomps do not restart it, since stateTicks reaches
  // 50, so 52 more updates end it at 102 in all.
  tile->OnEvent(nullptr, EV_STOMP, 0, 0, 0);
  for (int i = 0; i < 50; ++i) {
    tile->Update();
    tile->OnEvent(nullptr, EV_STOMP, 0, 0, 0);
  }
  EXPECT_EQ(tile->state, MT_OUT);
  EXPECT_EQ(tile->stateTicks, 50);
  // A leg started by a stomp moves range + 2 times.
  EXPECT_EQ(UpdatesInState(tile), 102 - 50);
  EXPECT_EQ(tile->x, 1000.0f - 204.0f);
}

TEST_F(PlatformTest, KindFourSinksUnderThirtyStompsAndComesBack) {
  CMovetile* tile = Platform(4, 0, 3);
  // Checks each pickup kind from one table: the event it sends a touching hero and whether it
  // leaves a sparkle, when the timed kinds blink and leave, the 600 px range outside which each
  // kind stops acting, and a world with no hero. Then it checks the star item's hop, fruit and
  // skate set up by script, and star items dropped at whole pixels.
  for (int i = 0; i < 30; ++i) {
    tile->OnEvent(nullptr, EV_STOMP, 1, 0, 0);
    tile->Update();
  }
  EXPECT_EQ(tile->state, MT_FALLING);
  // Four updates after the 30 stomped updates it returns. 402 is 34 steps of the speed 3 below
  // 300.
  EXPECT_EQ(UpdatesInState(tile), 4);
  EXPECT_EQ(tile->state, MT_RETURNING);
  EXPECT_EQ(tile->y, 300.0f + 34.0f * 3.0f);
  // Stomped again while it returns: it sinks again at once.
  tile->Update();
  // One return update lifts it 3 px. This stomp and the next update put it back at 402, and 4 more
  // updates sink it to 414.
  tile->OnEvent(nullptr, EV_STOMP, 1, 0, 0);
  EXPECT_EQ(tile->state, MT_FALLING);
  tile->Update();
  EXPECT_EQ(tile->y, 300.0f + 34.0f * 3.0f);
  EXPECT_EQ(UpdatesInState(tile), 4);
  EXPECT_EQ(tile->y, 414.0f);
  // Up 3 an update, snapped to the start in the update it would pass it:
  // 38 updates reach 300 exactly, the 39th would pass it.
  EXPECT_EQ(UpdatesInState(tile), 39);
  EXPECT_EQ(tile->y, 300.0f);
  EXPECT_EQ(tile->state, MT_WAITING);
}

TEST_F(PlatformTest, KindFiveShakesThenFallsForEver) {
  CMovetile* tile = Platform(5, 0, 7);
  // The stomp sets speed to 0. The shake moves 4 px an update, 7 updates right to +28 and then 6
  // back to +4, and the fall is 4 px an update.
  tile->OnEvent(nullptr, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(tile->speed, 0);
  EXPECT_EQ(UpdatesInState(tile), 7) << "the first run right is one update longer";
  EXPECT_EQ(tile->x, 1000.0f + 28.0f);
  EXPECT_EQ(UpdatesInState(tile), 6);
  EXPECT_EQ(tile->x, 1000.0f + 4.0f);
  int updates = 0;
  while (tile->state != MT_FALLING && updates < 1000) {
    tile->Update();
    ++updates;
  }
  EXPECT_EQ(tile->speed, 51);
  EXPECT_GT(tile->x, 1000.0f);
  const float y = tile->y;
  for (int i = 0; i < 10; ++i) tile->Update();
  EXPECT_EQ(tile->y, y + 40.0f);
  tile->OnEvent(nullptr, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(tile->state, MT_FALLING);
}

TEST_F(PlatformTest, KindSixStompedInAPauseFallsFromWhereItStands) {
  CMovetile* tile = Platform(6, 10, 2);
  // It goes out 12 updates at 2 px, to x 976. Stomped in the pause, it falls 2 px an update from
  // there, 10 px in 5 updates.
  EXPECT_EQ(UpdatesInState(tile), 12);
  EXPECT_EQ(tile->state, MT_PAUSE_OUT);
  tile->Update();
  tile->OnEvent(nullptr, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(tile->state, MT_FALLING);
  for (int i = 0; i < 5; ++i) tile->Update();
  EXPECT_EQ(tile->x, 1000.0f - 24.0f);
  EXPECT_EQ(tile->y, 310.0f);
  tile->OnEvent(nullptr, EV_STOMP, 0, 0, 0);
  EXPECT_EQ(tile->stateTicks, 5) << "a falling platform is not restarted";
}

}  // namespace
