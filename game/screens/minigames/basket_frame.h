// The basketball game, the mini game of world 2 ("mini2"): the hero walks
// with the ball, jumps and throws it at a basket that bobs up and down on the
// right; five throws and 30 seconds.
#pragma once

#include <cstdint>

#include "engine/2d/actor_ref.h"
#include "game/actors/minigames/basket_actors.h"
#include "game/actors/minigames/mini2_player.h"
#include "game/screens/minigames/mini_frame.h"

// The basketball frame's own states.
enum BasketState {
  BASKET_MADE = 1,    // back to play on A, B or after 100 ticks
  BASKET_MISSED = 2,  // back to play (or the end) after 100 ticks
};

constexpr int32_t kBasketShots = 5;
constexpr int32_t kBasketSeconds = 30;
constexpr int32_t kBasketSecondTicks = 60;
constexpr int32_t kBasketPauseTicks = 100;

class CMiniFrame2 : public CMiniFrame {
 public:
  CObject* CreateObject() const override;
  void Init() override;
  void Update() override;
  // FM_SUCCESS and FM_FAIL, except in states 1, 2 and MS_END.
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override;
  int32_t Reward() const override;
  const MiniGameInfo& Info() const override;
  int32_t Medal() const;

  ActorRef<CMini2Player> player;
  ActorRef<CBall2> ball;
  ActorRef<CBasket> basket;
  int32_t baskets = 0;
  int32_t shotsLeft = kBasketShots;
  int32_t seconds = 0;  // the clock shows 30 minus it

 protected:
  void DrawStatus() override;
  void DrawEndFirst() override;
  void DrawResults() override;

 private:
  void NextThrow();
};

// Basketball updates since the last visit began; the clock steps on multiples of 60.
extern int32_t basketTicks;
