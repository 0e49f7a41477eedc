// Weak references between actors. An actor that refers to another it does not
// own (the monster the hero holds, the platform it rides, an owner) keeps an
// ActorRef; the target's destructor clears every ref to it, so a ref to a
// deleted actor reads as null instead of dangling.
#pragma once

class C2dActor;

class ActorLink {
 public:
  ActorLink() = default;
  explicit ActorLink(C2dActor* target) { Attach(target); }
  ActorLink(const ActorLink& other) { Attach(other.target_); }
  ActorLink& operator=(const ActorLink& other) {
    if (this != &other) Set(other.target_);
    return *this;
  }
  ~ActorLink() { Detach(); }

  C2dActor* GetActor() const { return target_; }
  void Set(C2dActor* target) {
    if (target == target_) return;
    Detach();
    Attach(target);
  }
  void Reset() { Detach(); }

 private:
  friend class C2dActor;
  void Attach(C2dActor* target);
  void Detach();

  C2dActor* target_ = nullptr;
  ActorLink* prev_ = nullptr;
  ActorLink* next_ = nullptr;
};

// The typed form. T derives from C2dActor; a ref is only ever set from a T*.
template <class T>
class ActorRef : public ActorLink {
 public:
  ActorRef() = default;
  ActorRef(T* target) : ActorLink(target) {}  // NOLINT: implicit, reads like a pointer
  ActorRef& operator=(T* target) {
    Set(target);
    return *this;
  }
  T* Get() const { return static_cast<T*>(GetActor()); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return GetActor() != nullptr; }
};
