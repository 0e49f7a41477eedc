// The 2D actor: position and size, depth and drawing modes, velocity, a state
// with its tick counter, an animation over a CSpr/CAct pair, and the four
// collision probes against the running frame's collision map.
#pragma once

#include <cstdint>

#include "engine/2d/actor_ref.h"
#include "engine/core/object.h"

class CAct;
class CSpr;
struct ActionFrame;

enum PlayMode { PM_ONCE = 0, PM_LOOP = 1, PM_PINGPONG = 2 };

class C2dActor : public CActor {
 public:
  C2dActor() = default;
  C2dActor(const C2dActor&) = delete;
  C2dActor& operator=(const C2dActor&) = delete;
  // Clears every ActorRef that still points here.
  ~C2dActor() override;
  CObject* CreateObject() const override;

  void Init() override;
  bool Update() override { return true; }
  // An event from another actor or the frame (codes: ActorEvent); ignored here.
  virtual void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {}
  // p4 and p5 are spawn parameters for the subclasses.
  virtual void Place(int32_t px, int32_t py, int32_t pfacing, int32_t p4, int32_t p5);
  virtual void SetDepth(int32_t z) { depth = static_cast<float>(z); }
  virtual void SetState(int32_t s) {
    state = s;
    stateTicks = 0;
  }
  virtual bool HitWallLeft();
  virtual bool HitWallRight();
  virtual bool HitCeiling();
  virtual bool IsSupportedAt(int32_t dy);

  void SetAction(int32_t newAction, int32_t newTicksPerFrame, int32_t newPlayMode, int32_t startFrame);
  void SetStillFrame(int32_t newAction, int32_t newFrame);
  // One animation tick; also advances stateTicks.
  void Animate();

  // Frames in the current action of act, 0 without act or when the action is
  // not in it.
  int32_t FrameCount() const;
  // The ActionFrame that act, action and frame select, or null when any of
  // them is missing or out of range.
  const ActionFrame* CurrentActionFrame() const;
  // Draws the actor with (screenX, screenY) as its position on the screen.
  // The back buffer must be locked.
  void DrawAt(int screenX, int screenY) const;

  int32_t facing = 0;
  int32_t action = 0;
  int32_t frame = 0;
  int32_t frameTick = 0;
  int32_t ticksPerFrame = 0;
  int32_t playMode = PM_ONCE;
  int32_t reverse = 0;
  int32_t animDone = 0;
  CSpr* spr = nullptr;  // owned by the frame's resource table
  CAct* act = nullptr;  // likewise; null for an actor drawn from one sprite frame
  int32_t mirrored = 0;
  int32_t translucent = 0;
  int32_t fillColour = 0;
  int32_t hidden = 0;
  int32_t sprFrame = 0;
  float x = 0.0f;       // horizontal centre, world pixels
  float y = 0.0f;       // feet, y grows downwards
  float depth = 1.0f;
  float width = 0.0f;
  float height = 0.0f;  // upwards from y
  float vx = 0.0f;
  float vy = 0.0f;
  bool airborne = true;
  int32_t state = 0;
  int32_t stateTicks = 0;

 private:
  friend class ActorLink;
  ActorLink* links_ = nullptr;
};
