/*
 * Extends the 2D context for stages. RunScript turns script records into placed actors and event
 * areas and adds coins and gems to the global game state. Two non-owning side lists hold thrown
 * monsters and hero shots, which enemies test by box overlap. The block list answers solidity and
 * grab queries. OnActorDeleted drops a deleted actor from both side lists before passing it to the
 * base.
 */
#include "game/actors/base/game_context.h"

#include <new>

#include "engine/core/frame.h"
#include "engine/core/saturate.h"
#include "game/actors/base/game_actor.h"
#include "game/screens/progress/progress.h"

static const RegisterClass<CGameContext> kRegGameContext;

CGameContext::~CGameContext() {
  // The lists go first, while this class still answers OnActorDeleted.
  CGameContext::Clear();
}

CObject* CGameContext::CreateObject() const { return new (std::nothrow) CGameContext; }

void CGameContext::Clear() {
  throws.clear();
  heroBullets.clear();
  C2dContext::Clear();
}

bool CGameContext::RunScript(CScript* script) {
  // A null script counts as success.
  if (!script) return true;
  for (const ScriptRecord& record : script->records) {
    if (record.command == "event") {
      AddEventArea(record.args[0], record.args[1], record);
    } else if (C2dActor* actor = dynamic_cast<C2dActor*>(CreateActor(record.command))) {
      actor->Place(record.args[0], record.args[1], record.args[2], record.args[3], record.args[4]);
    }
    // Counted whether or not an actor was made: the stage's totals are its lines.
    if (record.command == "coin") GameState.stageCoins = SaturateToInt32(int64_t{GameState.stageCoins} + 1);
    if (record.command == "gem") GameState.stageGems = SaturateToInt32(int64_t{GameState.stageGems} + 1);
  }
  return true;
}

// A linear scan keeps each actor at most once, and null is ignored.
static void AddOnce(std::list<CGameActor*>& list, CGameActor* actor) {
  if (!actor) return;
  for (CGameActor* listed : list)
    if (listed == actor) return;
  list.push_back(actor);
}

// Only the first match is erased, and AddOnce keeps at most one.
static void RemoveFirst(std::list<CGameActor*>& list, CGameActor* actor) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == actor) {
      list.erase(it);
      return;
    }
  }
}

void CGameContext::AddThrow(CGameActor* thrown) { AddOnce(throws, thrown); }
void CGameContext::RemoveThrow(CGameActor* thrown) { RemoveFirst(throws, thrown); }
void CGameContext::AddPlayerBullet(CGameActor* bullet) { AddOnce(heroBullets, bullet); }
void CGameContext::RemovePlayerBullet(CGameActor* bullet) { RemoveFirst(heroBullets, bullet); }

// The actor itself is skipped, so a thrown monster never hits itself. The list is scanned in
// insertion order, so the earliest added overlap wins.
static CGameActor* FirstOverlap(const std::list<CGameActor*>& list, const C2dActor* actor) {
  if (!actor) return nullptr;
  for (CGameActor* listed : list)
    if (listed != actor && GameActorOverlap(*actor, *listed)) return listed;
  return nullptr;
}

CGameActor* CGameContext::FindThrowHit(const C2dActor* actor) const { return FirstOverlap(throws, actor); }

CGameActor* CGameContext::FindPlayerBulletHit(const C2dActor* actor) const {
  return FirstOverlap(heroBullets, actor);
}

void CGameContext::HitActorsInBox(C2dActor* self) {
  if (!self) return;
  // The list's iterators survive appends, so actors that an answer creates
  // are reached too; nothing is deleted while events are answered.
  for (CActor* listed : Actors()) {
    CGameActor* actor = dynamic_cast<CGameActor*>(listed);
    if (actor && actor != self && GameActorOverlap(*self, *actor)) actor->OnEvent(self, EV_GRAB, 0, 0, 0);
  }
}

// Vertical bounds exclusive, horizontal inclusive; in 64 bits so that far-off
// blocks cannot overflow.
static bool BlockCovers(const C2dActor& block, int32_t px, int32_t py) {
  // Example: a block at x 100, y 200, width 32, height 20 covers px 84 to 116 and py 181 to 199.
  const int64_t bx = TruncToInt(block.x);
  const int64_t by = TruncToInt(block.y);
  const int64_t hw = TruncToInt(block.width) / 2;
  const int64_t bh = TruncToInt(block.height);
  return bx - hw <= px && px <= bx + hw && by - bh < py && py < by;
}

C2dActor* CGameContext::BlockAt(const C2dActor* except, int32_t px, int32_t py) const {
  for (CActor* listed : blocks) {
    C2dActor* block = dynamic_cast<C2dActor*>(listed);
    if (block && block != except && BlockCovers(*block, px, py)) return block;
  }
  return nullptr;
}

// Only blocks are tested; map attributes are read separately by the callers.
int32_t CGameContext::IsSolidAt(int32_t px, int32_t py) const { return BlockAt(nullptr, px, py) ? 2 : 0; }

// std::list::remove drops every copy of the actor, not just the first.
void CGameContext::OnActorDeleted(CActor* actor) {
  CGameActor* gameActor = dynamic_cast<CGameActor*>(actor);
  if (gameActor) {
    throws.remove(gameActor);
    heroBullets.remove(gameActor);
  }
  C2dContext::OnActorDeleted(actor);
}

// x is the box's centre and y its bottom edge. Example: two 20-wide actors at x 0 and x 21
// overlap, since 21 - 10 - 1 = 10 <= 0 + 10, but at x 22 they do not. Boxes that only touch
// vertically count as overlapping.
bool GameActorOverlap(const C2dActor& a, const C2dActor& b) {
  const int64_t ax = TruncToInt(a.x), ay = TruncToInt(a.y);
  const int64_t aw = TruncToInt(a.width), ah = TruncToInt(a.height);
  const int64_t bx = TruncToInt(b.x), by = TruncToInt(b.y);
  const int64_t bw = TruncToInt(b.width), bh = TruncToInt(b.height);
  return bx - bw / 2 - 1 <= ax + aw / 2 && ax - aw / 2 - 1 <= bx + bw / 2 && by - bh <= ay && ay - ah <= by;
}

CGameContext* GetGameContext() { return dynamic_cast<CGameContext*>(GetContext()); }
