// The context of a 2D level: collision maps, physics settings, side lists of
// players, platforms and blocks, the event areas of the object script, and the
// box and distance queries between actors.
#pragma once

#include <cstdint>
#include <list>

#include "engine/core/context.h"
#include "engine/res/script.h"

class C2dActor;
class CMapAttr;
class CTileAttr;

// An "event" line of the object script; args[2] of the line is the area's kind.
// The line is kept by value, so an area never points into a script that its
// resource table has already freed.
struct EventArea {
  int32_t x = 0;
  int32_t y = 0;
  ScriptRecord record;
};

class C2dContext : public CContext {
 public:
  C2dContext();
  ~C2dContext() override;
  CObject* CreateObject() const override;

  // Collision maps and physics settings of the current frame.
  void Init() override;
  // Empties the side lists and event areas, then deletes every actor.
  void Clear() override;
  // Places the script's actors and event areas; always true.
  virtual bool RunScript(CScript* script);

  void AddEventArea(int32_t ax, int32_t ay, const ScriptRecord& record);
  // The record of the first area in list order that holds (px, py), or null.
  const ScriptRecord* FindEventArea(int32_t px, int32_t py) const;
  // The CellType (0..255) at a world pixel; 0 outside the map or without maps.
  int AttrAt(int32_t px, int32_t py) const;

  CActor* FindHitActor(const C2dActor* a) const;
  CActor* FindOverlapActor(const C2dActor* a) const;
  CActor* FindPlatformUnder(const C2dActor* a) const;
  int32_t NearestDx(const C2dActor* a) const;
  int32_t NearestDy(const C2dActor* a) const;

  // Side lists never own their actors; an actor is dropped from all of them
  // before the context deletes it.
  static void AddToList(std::list<CActor*>& list, CActor* actor);
  static void RemoveFromList(std::list<CActor*>& list, CActor* actor);

  CMapAttr* mapAttr = nullptr;
  CTileAttr* tileAttr = nullptr;
  float stdGravity = 0.0f;
  float maxGravity = 0.0f;
  float airFriction = 0.0f;
  float earthFriction = 0.0f;
  std::list<CActor*> players;
  std::list<CActor*> platforms;
  std::list<CActor*> blocks;
  std::list<EventArea> eventAreas;

 protected:
  void OnActorDeleted(CActor* actor) override;
};

// The current frame's context as a C2dContext, or null.
C2dContext* Get2dContext();
