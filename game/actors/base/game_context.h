// The context of every stage: a 2D context that counts the coins and gems its
// object script holds, keeps the monsters the hero has thrown and the hero's
// shots in two side lists for the enemies to test against, and answers the
// block and grab queries of the hero, the enemies and the blocks.
#pragma once

#include <cstdint>
#include <list>

#include "engine/2d/context_2d.h"

class C2dActor;
class CGameActor;

class CGameContext : public C2dContext {
 public:
  CGameContext() = default;
  ~CGameContext() override;
  CObject* CreateObject() const override;

  // Empties both side lists, then the 2D context's lists and actors.
  void Clear() override;
  // Places the script's actors and event areas, and adds every "coin" and
  // "gem" line to the stage's counts (never resetting them); always true.
  bool RunScript(CScript* script) override;

  // The side lists never own their actors and hold each one at most once.
  void AddThrow(CGameActor* thrown);
  void RemoveThrow(CGameActor* thrown);
  void AddPlayerBullet(CGameActor* bullet);
  void RemovePlayerBullet(CGameActor* bullet);
  // The first listed actor other than `actor` that overlaps it, or null.
  CGameActor* FindThrowHit(const C2dActor* actor) const;
  CGameActor* FindPlayerBulletHit(const C2dActor* actor) const;

  // EV_GRAB to every game actor of the actor list, other than self, that
  // overlaps self, in list order.
  void HitActorsInBox(C2dActor* self);
  // 2 (solid ground) when a block covers the point, else 0.
  int32_t IsSolidAt(int32_t px, int32_t py) const;
  // The first block other than `except` that covers the point, or null.
  C2dActor* BlockAt(const C2dActor* except, int32_t px, int32_t py) const;

  std::list<CGameActor*> throws;
  std::list<CGameActor*> heroBullets;

 protected:
  void OnActorDeleted(CActor* actor) override;
};

// The box test of the thrown monsters, the shots and the grab: whole-pixel
// boxes with one pixel of slack on each side horizontally and none vertically.
bool GameActorOverlap(const C2dActor& a, const C2dActor& b);

// The current frame's context as a CGameContext, or null.
CGameContext* GetGameContext();
