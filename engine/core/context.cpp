#include "engine/core/context.h"

#include <new>

#include "engine/core/frame.h"

static const RegisterClass<CContext> kRegisterContext;

CContext::~CContext() {
  // Runs the base Clear: a derived context's own lists are gone by now.
  CContext::Clear();
}

CObject* CContext::CreateObject() const { return new (std::nothrow) CContext; }

void CContext::Clear() {
  while (!actors_.empty()) {
    CActor* actor = actors_.front();
    actors_.pop_front();
    OnActorDeleted(actor);
    delete actor;
  }
}

CActor* CContext::CreateActor(const std::string& scriptName) {
  CActor* actor = NewActorByName(scriptName);
  if (!actor) return nullptr;
  actor->Init();
  actors_.push_back(actor);
  return actor;
}

void CContext::AddActor(CActor* actor) {
  if (actor) actors_.push_back(actor);
}

void CContext::UpdateActors() {
  // std::list iterators stay valid while elements are appended, so actors made
  // during the pass are reached at the end of this same pass.
  auto it = actors_.begin();
  while (it != actors_.end()) {
    CActor* actor = *it;
    if (actor->Update()) {
      ++it;
      continue;
    }
    it = actors_.erase(it);
    OnActorDeleted(actor);
    delete actor;
  }
}

CContext* GetContext() { return CurrentFrame ? CurrentFrame->GetContext() : nullptr; }
