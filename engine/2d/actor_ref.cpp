#include "engine/2d/actor_ref.h"

#include "engine/2d/actor_2d.h"

// Each actor heads a doubly linked chain of the refs that point at it, so that
// its destructor can reach them all without any allocation.
void ActorLink::Attach(C2dActor* target) {
  target_ = target;
  if (!target) return;
  prev_ = nullptr;
  next_ = target->links_;
  if (next_) next_->prev_ = this;
  target->links_ = this;
}

void ActorLink::Detach() {
  if (!target_) return;
  if (prev_) {
    prev_->next_ = next_;
  } else {
    target_->links_ = next_;
  }
  if (next_) next_->prev_ = prev_;
  target_ = nullptr;
  prev_ = nullptr;
  next_ = nullptr;
}
