#include <gtest/gtest.h>

#include <new>
#include <random>
#include <vector>

#include "engine/2d/actor_ref.h"
#include "fuzz/fuzz_actor_world.h"
#include "game/actors/base/game_actor.h"
#include "tests/fixtures/actor_world.h"

namespace {

// An actor that lives `life` ticks, spawns a child every `spawnEvery` ticks,
// keeps weak refs to the actors it spawned and to a chosen other, reads them
// every tick, and sits in the side lists.
class CBusyActor : public CGameActor {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CBusyActor; }
  bool Update() override {
    C2dContext* context = Get2dContext();
    ++ticks;
    for (auto& child : children) {
      if (CBusyActor* c = child.Get()) c->x += 1.0f;  // touches live memory only
    }
    if (CBusyActor* o = other.Get()) o->vx += 1.0f;
    if (context->FindOverlapActor(this)) hits++;
    context->FindPlatformUnder(this);
    context->NearestDx(this);
    if (spawnEvery && ticks % spawnEvery == 0 && generation < 3) {
      auto* child = new CBusyActor;
      child->Init();
      context->AddActor(child);
      child->life = life + 2;
      child->spawnEvery = spawnEvery;
      child->generation = generation + 1;
      child->x = x;
      child->y = y;
      child->width = child->height = 20;
      child->other = this;
      C2dContext::AddToList(context->players, child);
      if (ticks % 2 == 0) C2dContext::AddToList(context->platforms, child);
      children.emplace_back(child);
    }
    return ticks < life;  // leaves the side lists by the context's hook
  }
  int ticks = 0;
  int life = 5;
  int spawnEvery = 0;
  int generation = 0;
  int hits = 0;
  std::vector<ActorRef<CBusyActor>> children;
  ActorRef<CBusyActor> other;
};

}  // namespace

TEST(ActorLifetimeTest, ActorsDeletedDuringAPassWhileOthersAreAdded) {
  ActorWorld world(4, 4);
  std::vector<ActorRef<CBusyActor>> watchers;
  for (int i = 0; i < 6; ++i) {
    CBusyActor* actor = world.Add<CBusyActor>(50.0f + i, 60, 20, 20);
    actor->life = 3 + i;
    actor->spawnEvery = 1 + i % 3;
    C2dContext::AddToList(world.context->players, actor);
    C2dContext::AddToList(world.context->blocks, actor);
    watchers.emplace_back(actor);
  }
  // Each points at its neighbour, which may go first.
  for (size_t i = 0; i < watchers.size(); ++i) watchers[i]->other = watchers[(i + 1) % watchers.size()].Get();

  size_t most = 0;
  for (int tick = 0; tick < 60; ++tick) {
    world.context->UpdateActors();
    most = std::max(most, world.context->Actors().size());
    // Every listed actor is alive and in the actor list.
    for (auto* list : {&world.context->players, &world.context->platforms, &world.context->blocks}) {
      for (CActor* listed : *list) {
        bool owned = false;
        for (CActor* actor : world.context->Actors()) owned = owned || actor == listed;
        ASSERT_TRUE(owned);
      }
    }
  }
  EXPECT_GT(most, 6u);
  EXPECT_TRUE(world.context->Actors().empty());
  EXPECT_TRUE(world.context->players.empty());
  EXPECT_TRUE(world.context->platforms.empty());
  EXPECT_TRUE(world.context->blocks.empty());
  for (const auto& w : watchers) EXPECT_EQ(w.Get(), nullptr);
}

TEST(ActorLifetimeTest, ClearAndDestructionLeaveNoRefBehind) {
  ActorRef<CBusyActor> outside;
  {
    ActorWorld world(2, 2);
    CBusyActor* first = world.Add<CBusyActor>(10, 10, 10, 10);
    CBusyActor* second = world.Add<CBusyActor>(10, 10, 10, 10);
    first->other = second;
    second->other = first;
    first->children.emplace_back(first);
    world.context->players = {first, second};
    world.context->platforms = {second};
    world.context->blocks = {first};
    outside = second;
    world.context->Clear();
    EXPECT_EQ(outside.Get(), nullptr);
    EXPECT_TRUE(world.context->players.empty());
    EXPECT_TRUE(world.context->eventAreas.empty());

    // The world's teardown deletes what is left, lists and all.
    CBusyActor* third = world.Add<CBusyActor>(10, 10, 10, 10);
    world.context->players = {third};
    outside = third;
  }
  EXPECT_EQ(outside.Get(), nullptr);
}

TEST(ActorLifetimeTest, AnActorMadeByNameIsInitialisedBeforeItIsPlaced) {
  ActorWorld world(2, 2);
  CActor* made = world.context->CreateActor("gameActor");
  auto* actor = dynamic_cast<CGameActor*>(made);
  ASSERT_NE(actor, nullptr);
  EXPECT_TRUE(actor->airborne);
  EXPECT_EQ(world.context->Actors().back(), made);
  EXPECT_EQ(world.context->CreateActor("no such actor"), nullptr);
  EXPECT_EQ(world.context->Actors().size(), 1u);
}

// The actor-world fuzz body over many generated inputs, so that the normal
// (sanitized) test run covers it too.
TEST(ActorLifetimeTest, GeneratedWorldsRunClean) {
  std::mt19937 gen(20261214);
  for (int run = 0; run < 400; ++run) {
    std::vector<uint8_t> bytes(static_cast<size_t>(gen() % 600));
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(gen());
    FuzzActorWorld(bytes.data(), bytes.size());
  }
  FuzzActorWorld(nullptr, 0);
  ResetEngineGlobals();
}
