/*
 * Makes the star-coin game's falling items: coins that hop each time they land until the hero
 * touches one, and bombs that burst on the hero or on the ground. Both start at kFallStartY at a
 * random x and fall under ApplyGravity. Update returns false, without animating or moving, on the
 * tick a touch or landing ends the item. Explode adds a translucent CPart2 blast to the running
 * context above the bomb.
 */
#include "game/actors/minigames/star_coin_actors.h"

#include <new>

#include "engine/core/context.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/platform/sound.h"
#include "game/actors/base/actor_physics.h"
#include "game/actors/base/stage_helpers.h"
#include "game/actors/minigames/mini3_player.h"
#include "game/actors/minigames/mini_actor.h"
#include "game/screens/progress/frame_message.h"

static const RegisterActor<CMiniCoin> kRegMiniCoin("minicoin");
static const RegisterActor<CMiniBomb> kRegMiniBomb("minibomb");
static const RegisterActor<CPart2> kRegPart2("part2");

namespace {

// The frame hears "coin caught" as the number of FM_FAIL.
constexpr int32_t kCoinCaughtMessage = FM_FAIL;
// The upward speed of each hop; a coin never rests on the ground.
constexpr float kCoinHop = -6.0f;
// For example, a bomb at y 415 bursts at y 385.
constexpr double kBlastRise = 30.0;
// The explosions of "effect.act": a bomb on the hero, a bomb on the ground.
constexpr int32_t kBlastOnHero = 22;
constexpr int32_t kBlastOnGround = 1;

// For a non-negative Random(), this gives an x from kFallLeftX to kFallLeftX + kFallSpan - 1.
float RandomFallX() { return static_cast<float>(Random() % kFallSpan + kFallLeftX); }

}  // namespace

CObject* CMiniCoin::CreateObject() const { return new (std::nothrow) CMiniCoin; }

void CMiniCoin::Init() {
  C2dActor::Init();
  SetUpMiniActor(this, "staritem.spr", "staritem.act", 34.0f, 34.0f, 0.0f, kFallStartY);
  vy = 0.0f;
  // For a non-negative Random(), this lies in -5..3.
  vx = static_cast<float>(Random() % 9 - 5);
  // Replaces the 0 that the set-up placed it at.
  x = RandomFallX();
  SetAction(0, 3, PM_LOOP, 0);
}

bool CMiniCoin::Update() {
  if (!airborne) {
    // Landed: it hops.
    airborne = true;
    vy = kCoinHop;
  }
  if (C2dActor* hero = TouchingHero(this)) {
    PlayWave("star.wav");
    // The frame hears of the catch before the hero does.
    TellFrame(this, kCoinCaughtMessage);
    hero->OnEvent(this, M3_COIN, 0, 0, 0);
    return false;
  }
  Animate();
  MoveHorizontal(this);
  ApplyGravity(this);
  return true;
}

CObject* CMiniBomb::CreateObject() const { return new (std::nothrow) CMiniBomb; }

void CMiniBomb::Init() {
  C2dActor::Init();
  SetUpMiniActor(this, "mini3.spr", "mini3.act", 34.0f, 34.0f, 0.0f, kFallStartY);
  vx = 0.0f;
  vy = 0.0f;
  x = RandomFallX();
  SetAction(0, 3, PM_LOOP, 0);
}

bool CMiniBomb::Update() {
  // The touch is checked before the landing, so a bomb that touches the hero on the ground hits
  // it.
  if (C2dActor* hero = TouchingHero(this)) {
    hero->OnEvent(this, M3_BOMB, 0, 0, 0);
    PlayWave("kwang.wav");
    Explode(kBlastOnHero);
    return false;
  }
  if (!airborne) {
    PlayWave("break1.wav");
    Explode(kBlastOnGround);
    return false;
  }
  Animate();
  MoveHorizontal(this);
  ApplyGravity(this);
  return true;
}

void CMiniBomb::Explode(int32_t action) {
  CContext* context = GetContext();
  // With no context or no memory there is no blast, but the bomb still ends.
  if (!context) return;
  CPart2* blast = new (std::nothrow) CPart2;
  if (!blast) return;
  blast->Init();
  context->AddActor(blast);
  // The blast takes the bomb's facing.
  blast->Place(TruncToInt(x), TruncToInt(static_cast<double>(y) - kBlastRise), facing, 0, 0);
  blast->Setup(PART_ONCE_B, PartKind{"effect.spr", "effect.act", action, 3});
  blast->translucent = 1;
}

CObject* CPart2::CreateObject() const { return new (std::nothrow) CPart2; }
