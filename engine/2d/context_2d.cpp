/*
 * Holds a 2D level's state and answers its spatial queries. Init pulls collision maps and physics
 * settings from the current frame. RunScript creates actors and records event areas from the
 * object script. The queries test pixel attributes, whole-pixel boxes and player distances.
 * Players, platforms and blocks are non-owning side lists, emptied by OnActorDeleted and Clear
 * before the base context deletes any actor.
 */
#include "engine/2d/context_2d.h"

#include <cstdlib>
#include <new>

#include "engine/2d/actor_2d.h"
#include "engine/core/frame.h"
#include "engine/core/saturate.h"
#include "engine/res/act.h"
#include "engine/res/map_attr.h"
#include "engine/res/tile_attr.h"

static const RegisterClass<C2dContext> kRegister2dContext;

C2dContext::C2dContext() = default;

C2dContext::~C2dContext() {
  // The base destructor deletes the actors; our lists must be empty by then.
  C2dContext::Clear();
}

CObject* C2dContext::CreateObject() const { return new (std::nothrow) C2dContext; }

// The frame must be non-null; Init checks CurrentFrame before its calls.
static float SettingFloat(const CFrame* frame, const char* key) {
  return static_cast<float>(ParseSettingDouble(frame->GetSetting(key)));
}

void C2dContext::Init() {
  mapAttr = nullptr;
  tileAttr = nullptr;
  // Everything is reset first, so without a current frame the context has no maps, zero physics
  // and empty lists.
  stdGravity = maxGravity = airFriction = earthFriction = 0.0f;
  players.clear();
  platforms.clear();
  blocks.clear();
  eventAreas.clear();
  if (!CurrentFrame) return;
  // A missing resource, or one of another type, leaves the pointer null, and AttrAt then reads 0
  // everywhere.
  mapAttr = dynamic_cast<CMapAttr*>(CurrentFrame->GetResOfType("mapattr"));
  tileAttr = dynamic_cast<CTileAttr*>(CurrentFrame->GetResOfType("tileattr"));
  stdGravity = SettingFloat(CurrentFrame, "std_gravity");
  maxGravity = SettingFloat(CurrentFrame, "max_gravity");
  airFriction = SettingFloat(CurrentFrame, "air_friction");
  earthFriction = SettingFloat(CurrentFrame, "earth_friction");
}

void C2dContext::Clear() {
  players.clear();
  platforms.clear();
  blocks.clear();
  eventAreas.clear();
  CContext::Clear();
}

bool C2dContext::RunScript(CScript* script) {
  if (!script) return true;
  for (const ScriptRecord& record : script->records) {
    if (record.command == "event") {
      // An event line becomes an area and never an actor; its first two args are the area's
      // position.
      AddEventArea(record.args[0], record.args[1], record);
      continue;
    }
    // Any other command names an actor class. Only 2D actors get placed, with args 0..4 as x, y,
    // facing and two spawn parameters.
    CActor* made = CreateActor(record.command);
    if (C2dActor* actor = dynamic_cast<C2dActor*>(made)) {
      actor->Place(record.args[0], record.args[1], record.args[2], record.args[3], record.args[4]);
    }
  }
  return true;
}

void C2dContext::AddEventArea(int32_t ax, int32_t ay, const ScriptRecord& record) {
  eventAreas.push_back(EventArea{ax, ay, record});
}

// Script coordinates are any int32, so the bounds are taken in 64 bits.
const ScriptRecord* C2dContext::FindEventArea(int32_t px, int32_t py) const {
  const int64_t x = px;
  const int64_t y = py;
  for (const EventArea& area : eventAreas) {
    const int64_t ax = area.x;
    const int64_t ay = area.y;
    if (area.record.args[2] == 2) {
      // Kind 2 is an open box 29 wide and 15 high on each side: an area at (100, 50) holds x
      // 71..129 and y 35..65.
      if (ax - 30 < x && x < ax + 30 && ay - 16 < y && y < ay + 16) return &area.record;
    } else {
      // Rows of 16 pixels that start 8 below multiples of 16; division truncates.
      if (ax - 15 < x && x < ax + 15 && (ay - 8) / 16 == (y - 8) / 16) return &area.record;
    }
  }
  return nullptr;
}

int C2dContext::AttrAt(int32_t px, int32_t py) const {
  // Negative pixels are rejected before dividing, so the cell and the in-cell offsets are never
  // negative.
  if (px < 0 || py < 0 || !mapAttr || !tileAttr) return 0;
  const int32_t cx = px / 32;
  const int32_t cy = py / 32;
  if (cx >= mapAttr->width || cy >= mapAttr->height) return 0;
  const size_t cell = static_cast<size_t>(cy) * static_cast<size_t>(mapAttr->width) + static_cast<size_t>(cx);
  // Guards against attribute arrays shorter than width x height.
  if (cell >= mapAttr->maskTiles.size() || cell >= mapAttr->types.size()) return 0;
  const int mask = mapAttr->maskTiles[cell];
  // Pixel (70, 40) tests offset (6, 8) in cell (2, 1). Where the mask tile clears the pixel, it
  // reads 0 even on a typed cell.
  if (tileAttr->GetAttr(px % 32, py % 32, mask) == 0) return 0;
  return mapAttr->types[cell];
}

namespace {

// An actor's whole-pixel box: [x - w / 2, x + w / 2] by [y - h, y], in 64 bits
// so that far-off positions cannot overflow.
struct Box {
  int64_t left, right, top, bottom;
};

// The halving truncates, so width 5 at x 10 gives 8..12, and width 1 collapses to x alone.
Box BodyBox(const C2dActor& a) {
  const int64_t x = TruncToInt(a.x);
  const int64_t y = TruncToInt(a.y);
  const int64_t w = TruncToInt(a.width);
  const int64_t h = TruncToInt(a.height);
  return Box{x - w / 2, x + w / 2, y - h, y};
}

// The first listed 2D actor other than `a` whose body box passes the test.
template <class Test>
CActor* FirstOther(const std::list<CActor*>& list, const C2dActor* a, Test test) {
  for (CActor* listed : list) {
    const C2dActor* p = dynamic_cast<const C2dActor*>(listed);
    if (p && p != a && test(BodyBox(*p))) return listed;
  }
  return nullptr;
}

}  // namespace

CActor* C2dContext::FindHitActor(const C2dActor* a) const {
  if (!a) return nullptr;
  const ActionFrame* frame = a->CurrentActionFrame();
  // A zero-width hit box marks a frame that attacks nothing.
  if (!frame || frame->hitBox[0] == frame->hitBox[2]) return nullptr;
  const int64_t ax = TruncToInt(a->x);
  const int64_t ay = TruncToInt(a->y);
  const int64_t x1 = frame->hitBox[0];
  const int64_t y1 = frame->hitBox[1];
  const int64_t x2 = frame->hitBox[2];
  const int64_t y2 = frame->hitBox[3];
  // Mirrored, the x offsets flip about the actor: ax 100 with hit box x 10..30 becomes 70..90.
  const Box hit = a->mirrored ? Box{ax - x2, ax - x1, ay + y1, ay + y2} : Box{ax + x1, ax + x2, ay + y1, ay + y2};
  // Only players are tested, edges included, and the first in list order wins.
  return FirstOther(players, a, [&hit](const Box& body) {
    return body.left <= hit.right && hit.left <= body.right && body.top <= hit.bottom && hit.top <= body.bottom;
  });
}

CActor* C2dContext::FindOverlapActor(const C2dActor* a) const {
  if (!a) return nullptr;
  const Box mine = BodyBox(*a);
  return FirstOther(players, a, [&mine](const Box& other) {
    // The -1 lets boxes that sit side by side count as touching: a right edge at 10 meets a left
    // edge at 11.
    return other.left - 1 <= mine.right && mine.left - 1 <= other.right && other.top <= mine.bottom &&
           mine.top <= other.bottom;
  });
}

CActor* C2dContext::FindPlatformUnder(const C2dActor* a) const {
  if (!a) return nullptr;
  const Box mine = BodyBox(*a);
  return FirstOther(platforms, a, [&mine](const Box& other) {
    // Needs horizontal overlap and feet within 10 pixels, whether the platform's bottom is above
    // or below.
    return other.left <= mine.right && mine.left <= other.right && std::llabs(other.bottom - mine.bottom) <= 10;
  });
}

// The first player with the smallest |d| wins; the actor itself is not skipped.
static int32_t NearestDelta(const std::list<CActor*>& players, const C2dActor* a, bool vertical) {
  // INT32_MAX comes back when there is no actor or no 2D player. A positive result means a is
  // right of, or below, the player.
  int32_t best = INT32_MAX;
  if (!a) return best;
  for (CActor* listed : players) {
    const C2dActor* p = dynamic_cast<const C2dActor*>(listed);
    if (!p) continue;
    const double delta = vertical ? static_cast<double>(a->y) - static_cast<double>(p->y)
                                  : static_cast<double>(a->x) - static_cast<double>(p->x);
    const int32_t d = TruncToInt(delta);
    // The magnitudes are compared in 64 bits, so INT32_MIN from the truncation still has one.
    if (std::llabs(static_cast<int64_t>(d)) < std::llabs(static_cast<int64_t>(best))) best = d;
  }
  return best;
}

int32_t C2dContext::NearestDx(const C2dActor* a) const { return NearestDelta(players, a, false); }

int32_t C2dContext::NearestDy(const C2dActor* a) const { return NearestDelta(players, a, true); }

void C2dContext::AddToList(std::list<CActor*>& list, CActor* actor) {
  // Duplicates are not checked; list::remove in RemoveFromList drops every copy.
  if (actor) list.push_back(actor);
}

void C2dContext::RemoveFromList(std::list<CActor*>& list, CActor* actor) { list.remove(actor); }

void C2dContext::OnActorDeleted(CActor* actor) {
  RemoveFromList(players, actor);
  RemoveFromList(platforms, actor);
  RemoveFromList(blocks, actor);
}

// Null when there is no context or the context is not 2D.
C2dContext* Get2dContext() { return dynamic_cast<C2dContext*>(GetContext()); }
