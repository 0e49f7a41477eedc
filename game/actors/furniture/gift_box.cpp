/*
 * Gives the box and the info sign one base: static.spr, a solid place in the blocks list, and a
 * cycle of waiting, struck and done whose animations each class's SetState chooses. Within 600
 * pixels of the hero, the box looks each update for a thrown monster striking it, answers it with
 * EV_CONTACT, plays the strike and, while strikes remain, releases its content by number. The sign
 * is struck by a bump from below, plays its animation once and then sends its hint to the current
 * frame.
 */
#include "game/actors/furniture/gift_box.h"

#include <climits>
#include <new>

#include "engine/2d/context_2d.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/game_context.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/furniture/blocks.h"
#include "game/actors/furniture/pickups.h"
#include "game/screens/progress/frame_message.h"
#include "game/screens/progress/progress.h"

static const RegisterActor<CBox> kRegBox("box");
static const RegisterActor<CInfo> kRegInfo("info");

namespace {

constexpr int64_t kReach = 600;
constexpr int32_t kContentSkate = 6;

// The box and the sign: solid from the start, waiting.
void InitSign(CGameActor* self, float w, float h) {
  self->CGameActor::Init();
  LoadActorFiles(self, "static.spr", "static.act");
  self->width = w;
  self->height = h;
  JoinBlocks(self);
  // SetState is virtual, so each class picks its own waiting animation here, after static.act is
  // loaded.
  self->SetState(SIGN_WAITING);
}

}  // namespace

CObject* CBox::CreateObject() const { return new (std::nothrow) CBox; }

void CBox::Init() { InitSign(this, 50.0f, 50.0f); }

void CBox::Place(int32_t px, int32_t py, int32_t pcontent, int32_t p4, int32_t p5) {
  x = static_cast<float>(px);
  y = static_cast<float>(py);
  content = pcontent;
  if (pcontent == kContentSkate) {
    hits = 1;
    facing = p4;
  } else {
    hits = p4 == 0 ? 1 : p4;
  }
  switchIndex = p5;
}

void CBox::SetState(int32_t s) {
  if (s == SIGN_WAITING) SetAction(10, 1, PM_LOOP, 0);
  if (s == SIGN_STRUCK) SetAction(11, 1, PM_ONCE, 0);
  if (s == SIGN_DONE) SetAction(12, 1, PM_LOOP, 0);
  state = s;
  stateTicks = 0;
}

void CBox::Release() {
  const int32_t bx = TruncToInt(x);
  const int32_t by = TruncToInt(y);
  switch (content) {
    case 0:
    case 1:
      DropStarItems(this, 10);
      break;
    case 2:
      SpawnPlaced("power", bx, by, 0, 0, 0);
      break;
    case 3: {
      // One draw for the whole shower: a row of one kind of fruit, 760 pixels
      // wide, 300 above the box.
      const int32_t kind = Random() % 8;
      CContext* context = GetContext();
      for (int i = 0; i < 20 && context; ++i) {
        CFruit* fruit = dynamic_cast<CFruit*>(context->CreateActor("fruit"));
        if (fruit) fruit->Setup(x - 400.0f + static_cast<float>(40 * i), y - 300.0f, kind);
      }
      break;
    }
    case 4:
      SpawnPlaced("1up", bx, by, 0, 0, 0);
      break;
    case 5:
      // Sets the flag that a door with the same switch number waits for.
      GameState.SetSwitch(switchIndex);
      break;
    case kContentSkate:
      SpawnPlaced("skate", bx, by, facing, 0, 0);
      break;
    default:
      break;
  }
}

bool CBox::Update() {
  // At 600 pixels or more nothing runs, not even the animation.
  if (HeroDistance(this) >= kReach) return true;
  if (state == SIGN_STRUCK && animDone) SetState(SIGN_DONE);
  CGameContext* context = GetGameContext();
  if (CGameActor* thrown = context ? context->FindThrowHit(this) : nullptr) {
    // The monster answers with EV_DAMAGE, which puts the box in state 13 for
    // the rest of this update only.
    thrown->OnEvent(this, EV_CONTACT, 0, 0, 0);
    // Entered even when hits is 0: a spent box still shows the strike but plays no sound and
    // releases nothing.
    SetState(SIGN_STRUCK);
    if (hits != 0) {
      // The count is the number of releasing strikes: hits 2 releases at the first strike (down to
      // 1) and at the second (down to 0), and nothing after. A negative count is stepped down but
      // stops at INT32_MIN, so it never reaches 0.
      if (hits > INT32_MIN) --hits;
      PlayWave("artbox.wav");
      Release();
    }
  }
  C2dActor* hero = TouchingHero(this);
  if (hero && state != kStateDying) hero->OnEvent(this, EV_BOX_TOUCH, 0, 0, 0);
  Animate();
  return true;
}

CObject* CInfo::CreateObject() const { return new (std::nothrow) CInfo; }

void CInfo::Init() { InitSign(this, 40.0f, 52.0f); }

void CInfo::Place(int32_t px, int32_t py, int32_t id, int32_t p4, int32_t p5) { PlaceWithNumber(this, px, py, hint, id); }

void CInfo::SetState(int32_t s) {
  if (s == SIGN_WAITING) SetAction(24, 1, PM_LOOP, 0);
  if (s == SIGN_STRUCK) {
    PlayWave("info.wav");
    SetAction(25, 3, PM_ONCE, 0);
  }
  if (s == SIGN_DONE) SetStillFrame(25, 5);
  state = s;
  stateTicks = 0;
}

bool CInfo::Update() {
  if (HeroDistance(this) >= kReach) return true;
  if (state == SIGN_STRUCK && animDone) {
    // Only a waiting sign can be struck, so the hint is sent once, and not at all when there is no
    // current frame.
    SetState(SIGN_DONE);
    if (CurrentFrame) CurrentFrame->OnEvent(this, FM_MESSAGE, hint, 0, 0);
  }
  // Only a bump from below: a hero standing on top has its feet above the sign's.
  C2dActor* hero = TouchingHero(this);
  if (hero && state == SIGN_WAITING && static_cast<double>(y) + 10.0 < static_cast<double>(hero->y))
    SetState(SIGN_STRUCK);
  Animate();
  return true;
}
