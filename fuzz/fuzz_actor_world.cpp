/*
 * Builds a small 2D world from the input and runs it: a collision map and tile masks, physics
 * constants, an act with hit boxes, event areas, and up to nine fuzz actors with any float
 * positions and speeds. Source hands out the input's bytes strictly in order, so shifting one byte
 * changes every later field. The world is installed as CurrentFrame's context before any actor
 * exists. Each actor is probed once directly, then all are stepped through eight update passes,
 * and the previous CurrentFrame is restored at the end.
 */
#include "fuzz/fuzz_actor_world.h"

#include <cstring>
#include <new>

#include "engine/2d/actor_ref.h"
#include "engine/2d/context_2d.h"
#include "engine/core/frame.h"
#include "engine/host/fake/fake_host.h"
#include "engine/res/act.h"
#include "engine/res/map_attr.h"
#include "engine/res/tile_attr.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/game_actor.h"
#include "game/actors/base/part.h"

namespace {

// Reads the input front to back; past its end every read is 0.
class Source {
 public:
  Source(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t U8() { return pos_ < size_ ? data_[pos_++] : 0; }
  // Little-endian: byte i lands in bits 8*i, so the bytes 01 00 00 00 read as 1; memcpy turns the
  // unsigned bits into a signed value without a narrowing conversion.
  int32_t I32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(U8()) << (8 * i);
    int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
  }
  // Mostly ordinary values, sometimes any bit pattern at all.
  float F32() {
    const uint8_t kind = U8();
    // A kind byte of 0 to 199 (200 of the 256 values) gives a multiple of 0.25 between -8192 and
    // 8191.75; for example, a low half of 0xFFFC gives -4 / 4 = -1.0. Kinds 200 to 255 reinterpret
    // four bytes as a float, which reaches NaN, infinities and denormals.
    if (kind < 200) return static_cast<float>(static_cast<int16_t>(I32() & 0xFFFF)) / 4.0f;
    uint32_t bits = static_cast<uint32_t>(I32());
    float out;
    std::memcpy(&out, &bits, sizeof out);
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Walks, falls, turns, sends events and ends as its input says.
class CFuzzActor : public CGameActor {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CFuzzActor; }
  // One step per pass: the actor damages its partner, may retarget to what it hits, runs the
  // overlap, platform and facing queries, then the physics steps and the timers. The return turns
  // false once life counts down to zero, so a life of 1 to 6 bounds the number of true returns.
  bool Update() override {
    Animate();
    C2dContext* context = Get2dContext();
    if (CGameActor* o = other.Get()) o->OnEvent(this, EV_DAMAGE, 1, 0, 0);
    // dynamic_cast gives null for a hit actor that is not a CGameActor, and that null is what gets
    // assigned to other.
    if (CActor* hit = context->FindHitActor(this)) other = dynamic_cast<CGameActor*>(hit);
    context->FindOverlapActor(this);
    context->FindPlatformUnder(this);
    FaceNearestPlayer(this, 8);
    MoveHorizontal(this);
    ApplyGravity(this);
    TickBlink(this, blink);
    TickFreeze(freeze);
    // Only the input sets spawnKind; the default of -1 keeps spawning off.
    if (spawnKind >= 0) SpawnPart(this, spawnKind, spawnMode, 3, -7);
    return --life > 0;
  }
  ActorRef<CGameActor> other;
  int32_t life = 1;
  int32_t blink = 0;
  int32_t freeze = 0;
  int32_t spawnKind = -1;
  int32_t spawnMode = 0;
};

}  // namespace

int FuzzActorWorld(const uint8_t* data, size_t size) {
  fakehost::Reset();
  Source in(data, size);
  CFrame frame;
  auto* context = new C2dContext;
  frame.context = context;
  CFrame* previous = CurrentFrame;
  CurrentFrame = &frame;

  CMapAttr mapAttr;
  // Width and height each run from 0 to 11; a zero in either gives an empty map with no cells.
  mapAttr.width = in.U8() % 12;
  mapAttr.height = in.U8() % 12;
  const size_t cells = static_cast<size_t>(mapAttr.width) * static_cast<size_t>(mapAttr.height);
  mapAttr.maskTiles.resize(cells);
  mapAttr.types.resize(cells);
  for (size_t i = 0; i < cells; ++i) {
    mapAttr.maskTiles[i] = in.U8() % 6;  // sometimes past the last mask
    mapAttr.types[i] = in.U8();
  }
  CTileAttr tileAttr;
  tileAttr.count = in.U8() % 5;
  tileAttr.masks.resize(static_cast<size_t>(tileAttr.count) * 1024);
  // Mask bytes follow a fixed diagonal pattern instead of input: row (i / 32, counted across all
  // masks) plus column plus count, mod 3, makes about two thirds of the bytes solid.
  for (size_t i = 0; i < tileAttr.masks.size(); ++i) tileAttr.masks[i] = (i / 32 + i % 32 + tileAttr.count) % 3 ? 1 : 0;
  // A byte that is 0 mod 8 (1 in 8) leaves the map or the masks unset, so the queries also run
  // with no collision data. The context only points at these locals.
  if (in.U8() % 8) context->mapAttr = &mapAttr;
  if (in.U8() % 8) context->tileAttr = &tileAttr;
  context->stdGravity = in.F32();
  context->maxGravity = in.F32();
  context->airFriction = in.F32();
  context->earthFriction = in.F32();

  CAct act;
  // Zero to two actions, each with zero to three frames; frameCount mirrors frames.size(), and hit
  // boxes take any int values.
  act.actions.resize(in.U8() % 3);
  for (ActionList& list : act.actions) {
    list.frames.resize(in.U8() % 4);
    list.frameCount = static_cast<int32_t>(list.frames.size());
    for (ActionFrame& f : list.frames)
      for (int32_t& v : f.hitBox) v = in.I32();
  }
  act.actionCount = static_cast<int32_t>(act.actions.size());

  const int areas = in.U8() % 4;
  for (int i = 0; i < areas; ++i) {
    ScriptRecord record;
    record.command = "event";
    for (int32_t& v : record.args) v = in.I32();
    context->AddEventArea(record.args[0], record.args[1], record);
  }

  const int count = in.U8() % 10;
  std::vector<CFuzzActor*> made;
  for (int i = 0; i < count; ++i) {
    // The actor goes into the context right after Init, before its fields are set; made keeps raw
    // pointers only for wiring and probing, and nothing here deletes them.
    auto* actor = new CFuzzActor;
    actor->Init();
    context->AddActor(actor);
    actor->x = in.F32();
    actor->y = in.F32();
    // Sizes are constants of each actor class, never data: kept ordinary here.
    actor->width = static_cast<float>(in.U8() % 64) + 0.5f * (in.U8() & 1);
    actor->height = static_cast<float>(in.U8() % 96);
    actor->vx = in.F32();
    actor->vy = in.F32();
    actor->airborne = in.U8() & 1;
    actor->mirrored = in.U8() & 1;
    actor->act = in.U8() & 1 ? &act : nullptr;
    // The first argument runs from -1 to 2 and the last from -1 to 3, so indices below and past
    // the act's at most two actions are tried.
    actor->SetAction(in.U8() % 4 - 1, in.U8() % 3, in.U8() % 4, in.U8() % 5 - 1);
    actor->life = in.U8() % 6 + 1;
    actor->blink = in.U8() % 8;
    actor->freeze = in.U8() % 8;
    actor->hp = in.U8();
    const uint8_t spawn = in.U8();
    // Bytes 1 to 31 give kinds 0 to 30; a byte of 0 (giving -1) or 32 and above leaves spawning
    // off.
    actor->spawnKind = spawn < 32 ? spawn - 1 : -1;
    actor->spawnMode = in.U8() % 12;
    const uint8_t lists = in.U8();
    // Bits 0, 1 and 2 of one byte choose the players, platforms and blocks lists independently, so
    // an actor can be on several lists or none.
    if (lists & 1) C2dContext::AddToList(context->players, actor);
    if (lists & 2) C2dContext::AddToList(context->platforms, actor);
    if (lists & 4) C2dContext::AddToList(context->blocks, actor);
    made.push_back(actor);
  }
  // Each actor targets the next one and the last targets the first, so a single actor targets
  // itself. With no actors the loop never runs, so the modulo never divides by zero.
  for (size_t i = 0; i < made.size(); ++i) made[i]->other = made[(i + 1) % made.size()];

  // Direct probes before any update, with coordinates taken straight from the input, including
  // points far outside the map.
  for (CFuzzActor* actor : made) {
    actor->HitWallLeft();
    actor->HitWallRight();
    actor->HitCeiling();
    actor->IsSupportedAt(in.I32());
    context->NearestDx(actor);
    context->NearestDy(actor);
    context->FindEventArea(in.I32(), in.I32());
    context->AttrAt(in.I32(), in.I32());
  }
  // life is at most 6, so every actor's Update has returned false by the sixth pass at the latest.
  for (int pass = 0; pass < 8; ++pass) context->UpdateActors();

  // Cleared before CurrentFrame is restored and before mapAttr, tileAttr and act go out of scope,
  // because the context and the actors point into them.
  context->Clear();
  CurrentFrame = previous;
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzActorWorld(data, size); }
#endif
