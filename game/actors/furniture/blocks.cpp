/*
 * Implements the level's blocks. Bricks and bomb bricks crack and pass the crack on to their
 * neighbours. A switch records a GameState switch when stepped on, and the matching door rises
 * once that switch is set. A spring bounces the hero, and the boss barriers sit behind the tile
 * layer. Every block starts through InitBlock, which joins the 2D context's blocks list; that list
 * is how Break finds neighbours, and a broken brick takes itself out of it before Update returns
 * false and removes the brick. A crack spreads through EV_BLOCK_HIT, each brick starting its own
 * countdown, so a row falls one block at a time.
 */
#include "game/actors/furniture/blocks.h"

#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/game_context.h"
#include "game/actors/base/part.h"
#include "game/actors/base/stage_helpers.h"
#include "game/screens/progress/progress.h"

static const RegisterActor<CBrick> kRegBrick("brick");
static const RegisterActor<CBombBrick> kRegBombBrick("bombbrick");
static const RegisterActor<CSwitch> kRegSwitch("switch");
static const RegisterActor<CSpring> kRegSpring("spring");
static const RegisterActor<CBossBlock1> kRegBossBlock1("bossblock1");
static const RegisterActor<CBossBlock2> kRegBossBlock2("bossblock2");
static const RegisterActor<CDoor> kRegDoor("gate");
static const RegisterActor<CDoor2> kRegDoor2("gate2");

namespace {

// A brick farther than this from the hero does not count down, so a crack spreading toward distant
// bricks pauses until the hero comes close.
constexpr int64_t kReach = 600;
constexpr int32_t kCracking = 1;

// Joining the blocks list happens here, before the state, pictures and size are set.
void InitBlock(CGameActor* self, const char* spr, const char* act, float w, float h, int32_t action) {
  self->CGameActor::Init();
  JoinBlocks(self);
  self->SetState(0);
  LoadActorFiles(self, spr, act);
  self->width = w;
  self->height = h;
  self->SetStillFrame(action, 0);
}

// A hero touching the block with its feet more than 10 pixels above the
// block's: one standing on it, not one walking into its side.
C2dActor* HeroOnTop(const C2dActor* self) {
  C2dActor* hero = TouchingHero(self);
  return hero && static_cast<double>(hero->y) < static_cast<double>(self->y) - 10.0 ? hero : nullptr;
}

// A cracking brick whose time has come: cracks the four neighbouring blocks,
// leaves debris and the blocks list. False while it is not yet time.
bool Break(CGameActor* self, int32_t flashKind) {
  // The brick breaks from the eleventh tick of cracking onward.
  if (self->state != kCracking || self->stateTicks <= 10) return false;
  CGameContext* context = GetGameContext();
  const double bx = self->x;
  const double by = self->y;
  // Taking y as the block's bottom edge, y - 16 is the middle of a 32-pixel block. For a brick at
  // (100, 200), the four probes are (68, 184) and (132, 184) to the sides, (100, 152) above and
  // (100, 216) below.
  const double points[4][2] = {{bx - 32.0, by - 16.0}, {bx + 32.0, by - 16.0}, {bx, by - 48.0}, {bx, by + 16.0}};
  for (const auto& p : points) {
    C2dActor* next = context ? context->BlockAt(self, TruncToInt(p[0]), TruncToInt(p[1])) : nullptr;
    if (next) next->OnEvent(self, EV_BLOCK_HIT, 0, 0, 0);
  }
  SpawnPart(self, flashKind, PART_ONCE_B, 0, -16);
  for (int32_t debris : {11, 12, 11, 12}) SpawnPart(self, debris, PART_DEBRIS, 0, -16);
  // Removing the brick from the list keeps later Break probes from finding a brick that is about
  // to leave.
  if (C2dContext* blocks = Get2dContext()) C2dContext::RemoveFromList(blocks->blocks, self);
  return true;
}

}  // namespace

void PlaceWithNumber(C2dActor* self, int32_t px, int32_t py, int32_t& number, int32_t value) {
  self->x = static_cast<float>(px);
  self->y = static_cast<float>(py);
  number = value;
}

void JoinBlocks(C2dActor* self) {
  if (C2dContext* context = Get2dContext()) C2dContext::AddToList(context->blocks, self);
}

CObject* CBrick::CreateObject() const { return new (std::nothrow) CBrick; }

void CBrick::Init() { InitBlock(this, "effect.spr", "effect.act", 32.0f, 32.0f, 19); }

// The placement number becomes coin, and a nonzero value leaves a coin where the brick broke.
void CBrick::Place(int32_t px, int32_t py, int32_t id, int32_t p4, int32_t p5) { PlaceWithNumber(this, px, py, coin, id); }

void CBrick::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  // A hit on a brick that is already cracking is ignored, so a second hit cannot restart its
  // countdown or replay the sound.
  if (code != EV_BLOCK_HIT || state == kCracking) return;
  PlayWave("tileboom.wav");
  SetState(kCracking);
}

bool CBrick::Update() {
  // A crumbling brick far from the hero waits.
  if (HeroDistance(this) >= kReach) return true;
  if (Break(this, 1)) {
    if (coin != 0) SpawnPlaced("coin", TruncToInt(x), TruncToInt(y), 0, 0, 0);
    return false;
  }
  Animate();
  return true;
}

CObject* CBombBrick::CreateObject() const { return new (std::nothrow) CBombBrick; }

void CBombBrick::Init() { InitBlock(this, "effect.spr", "effect.act", 32.0f, 32.0f, 23); }

void CBombBrick::OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) {
  // A bomb brick also cracks on EV_BOMB, and it makes no sound when it starts.
  if ((code == EV_BLOCK_HIT || code == EV_BOMB) && state != kCracking) SetState(kCracking);
}

bool CBombBrick::Update() {
  if (HeroDistance(this) >= kReach) return true;
  // The flash uses part kind 10, the same explosion kind the dying bosses scatter.
  if (Break(this, 10)) return false;
  // The fuse restarts on every update a thrown monster still overlaps it.
  CGameContext* context = GetGameContext();
  if (CGameActor* thrown = context ? context->FindThrowHit(this) : nullptr) {
    thrown->OnEvent(this, EV_BOMB, 0, 0, 0);
    SetState(kCracking);
  }
  Animate();
  return true;
}

CObject* CSwitch::CreateObject() const { return new (std::nothrow) CSwitch; }

void CSwitch::Init() { InitBlock(this, "effect.spr", "effect.act", 60.0f, 21.0f, 17); }

void CSwitch::Place(int32_t px, int32_t py, int32_t id, int32_t p4, int32_t p5) {
  PlaceWithNumber(this, px, py, switchIndex, id);
}

bool CSwitch::Update() {
  // Only a switch in state 0 can be pressed; once in state 1 it stays pressed.
  if (state == 0 && HeroOnTop(this)) {
    PlayWave("sw.wav");
    SetState(1);
    SetStillFrame(18, 0);
    height = 16.0f;  // 5 pixels lower: the hero drops onto it
    // CDoor polls the switch number recorded here through SwitchSet.
    GameState.SetSwitch(switchIndex);
  }
  return true;
}

CObject* CSpring::CreateObject() const { return new (std::nothrow) CSpring; }

void CSpring::Init() { InitBlock(this, "static.spr", "static.act", 50.0f, 18.0f, 21); }

bool CSpring::Update() {
  // The spring returns to rest only after its bounce animation ends. A hero still standing on it
  // gets EV_SPRING again on every tick, and each time the animation starts over.
  if (state == 1 && animDone) SetState(0);
  if (C2dActor* hero = HeroOnTop(this)) {
    hero->OnEvent(this, EV_SPRING, 0, 0, 0);
    PlayWave("spring.wav");
    SetState(1);
    SetAction(22, 3, PM_ONCE, 0);
  }
  Animate();
  return true;
}

CObject* CBossBlock1::CreateObject() const { return new (std::nothrow) CBossBlock1; }

void CBossBlock1::Init() {
  InitBlock(this, "mtile.spr", "mtile.act", 32.0f, 192.0f, 5);
  depth = -1.0f;  // behind the middle tile layer
}

bool CBossBlock1::Update() {
  const C2dContext* context = Get2dContext();
  // Without a 2D context, d is INT32_MAX and the barrier never sinks.
  const int32_t d = context ? context->NearestDx(this) : INT32_MAX;
  if (state == 0) {
    if (d < -100) SetState(1);
  } else if (state == 1) {
    // The barrier sinks 3 pixels a tick until stateTicks passes 32, which is about 100 pixels in
    // all, and then it rests in state 2.
    y += 3.0f;
    if (stateTicks > 32) SetState(2);
  }
  Animate();
  return true;
}

CObject* CBossBlock2::CreateObject() const { return new (std::nothrow) CBossBlock2; }

void CBossBlock2::Init() {
  InitBlock(this, "mtile.spr", "mtile.act", 32.0f, 192.0f, 6);
  depth = -1.0f;
}

CObject* CDoor::CreateObject() const { return new (std::nothrow) CDoor; }

void CDoor::Init() { InitBlock(this, "gate.spr", "gate.act", 32.0f, 192.0f, 0); }

void CDoor::Place(int32_t px, int32_t py, int32_t id, int32_t p4, int32_t p5) { PlaceWithNumber(this, px, py, switchIndex, id); }

bool CDoor::Update() {
  if (state == 0) {
    // A closed door does not count its ticks.
    if (!GameState.SwitchSet(switchIndex)) return true;
    PlayWave("window.wav");
    SetState(1);
  } else if (state == 1) {
    // The door rises 2 pixels a tick for about 128 ticks, roughly 256 pixels, which is more than
    // its 192-pixel height.
    y -= 2.0f;
    if (stateTicks > 128) SetState(2);
  }
  Animate();
  return true;
}

CObject* CDoor2::CreateObject() const { return new (std::nothrow) CDoor2; }

// The same gate pictures as CDoor, shown with action 1 instead of 0.
void CDoor2::Init() { InitBlock(this, "gate.spr", "gate.act", 32.0f, 192.0f, 1); }
