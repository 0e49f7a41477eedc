// A frame's actors: owned in a list and updated once a tick.
#pragma once

#include <list>
#include <string>

#include "engine/core/object.h"

class CContext : public CObject {
 public:
  CContext() = default;
  CContext(const CContext&) = delete;
  CContext& operator=(const CContext&) = delete;
  ~CContext() override;
  CObject* CreateObject() const override;

  virtual void Init() {}
  // Deletes every actor.
  virtual void Clear();

  // Makes an actor by script name, runs its Init and appends it; null when the
  // name is unknown (nothing is added then).
  CActor* CreateActor(const std::string& scriptName);
  // Appends an actor made by other means (particles and the like); takes ownership.
  void AddActor(CActor* actor);
  // One update pass; actors appended during the pass are updated in it too.
  void UpdateActors();

  const std::list<CActor*>& Actors() const { return actors_; }

 protected:
  // Called just before an actor is deleted by UpdateActors or Clear, so that
  // derived contexts can drop any reference they still hold.
  virtual void OnActorDeleted(CActor* actor) {}

 private:
  std::list<CActor*> actors_;
};

// The current frame's context.
CContext* GetContext();
