// The stage frame's rules: what Init sets up, the frame messages, the stage
// end with its bonus and world map, the pause menu, the hint box, game over
// and the music poll, on probe data with a bare hero or none.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <list>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/platform/frame_clock.h"
#include "game/screens/progress/frame_message.h"
#include "tests/fixtures/stage_frame_probe.h"

namespace {

// ASCII code of the Escape key, passed to the fake host's key state.
constexpr int kEscape = 0x1B;

// A hero that records the events the frame sends it.
class CRecordingHero : public CPlayer {
 public:
  void OnEvent(CObject* sender, int32_t code, int32_t a, int32_t b, int32_t c) override {
    events.push_back(code);
    senders.push_back(sender);
    CPlayer::OnEvent(sender, code, a, b, c);
  }
  std::vector<int32_t> events;
  std::vector<CObject*> senders;
};

// An actor that counts its updates: the stage's actors run or stand still.
class CTicker : public CGameActor {
 public:
  bool Update() override {
    ++updates;
    return true;
  }
  int updates = 0;
};

class StageFrame : public StageFrameProbe {
 protected:
  // Initialises the ticker and adds it to the context's actors, where play ticks update it.
  CTicker* AddTicker() {
    auto* ticker = new CTicker;
    ticker->Init();
    context->AddActor(ticker);
    return ticker;
  }
  // Replaces the frame's hero by one that records its events.
  CRecordingHero* GiveRecordingHero(int32_t hp) {
    DropHero();
    auto* hero = new CRecordingHero;
    hero->Init();
    hero->hp = hp;
    context->AddActor(hero);
    frame->player = hero;
    return hero;
  }
  void Updates(int n) {
    for (int i = 0; i < n; ++i) frame->Update();
  }
  // Counts how often the exact command string appears in the fake host's music log.
  int MusicCount(const std::string& command) const {
    const auto& music = fakehost::MusicCommands();
    return static_cast<int>(std::count(music.begin(), music.end(), command));
  }
};

// Init seeds the generator with 0 and adds the probe script's two coins and one gem to the stage
// totals.
TEST_F(StageFrame, InitSeedsZeroCountsTheScriptAndPlaysTheTrack) {
  EXPECT_EQ(RandomState(), 0u);
  EXPECT_EQ(GameState.stageCoins, 2);
  EXPECT_EQ(GameState.stageGems, 1);
  EXPECT_EQ(frame->mode, SM_PLAY);
  // The hero, made after the seeding, is the one the other actors look for.
  ASSERT_TRUE(frame->player);
  EXPECT_EQ(context->players, std::list<CActor*>{frame->player.Get()});
  EXPECT_EQ(frame->HeroHp(), kPlayerStartHp);
  const auto& music = fakehost::MusicCommands();
  // The log holds at least two music commands, and the last one starts track 6.
  ASSERT_GE(music.size(), 2u);
  EXPECT_EQ(music.back(), "play 6");
  EXPECT_EQ(FrameClock.period, 16u);

  // A second visit: the counts go on adding up; some fields are reset, others kept.
  frame->stageEnding = 1;
  frame->menuOpen = 1;
  frame->menuSelection = 2;
  frame->noPowerTimer = 5;
  frame->hintId = 7;
  frame->endTimer = 9;
  frame->modeTimer = 3;
  frame->mode = SM_GAME_OVER;
  // Init clears both switch flags, 5 and 99.
  GameState.switchFlags[5] = 1;
  GameState.switchFlags[99] = 1;
  // Moves the generator on, so the later check shows that Init reseeds it.
  Random();
  frame->Exit();
  frame->Init();
  EXPECT_EQ(RandomState(), 0u);
  // The totals go from 2 to 4 and from 1 to 2. Exit and Init add the script's counts again instead
  // of starting from zero.
  EXPECT_EQ(GameState.stageCoins, 4);
  EXPECT_EQ(GameState.stageGems, 2);
  EXPECT_EQ(frame->mode, SM_PLAY);
  EXPECT_EQ(frame->stageEnding, 0);
  EXPECT_EQ(frame->menuOpen, 0);
  EXPECT_EQ(frame->menuSelection, 0);
  EXPECT_EQ(frame->noPowerTimer, 0);
  EXPECT_EQ(frame->hintId, 7);
  EXPECT_EQ(frame->endTimer, 9);
  EXPECT_EQ(frame->modeTimer, 3);
  EXPECT_EQ(GameState.switchFlags[5], 0);
  EXPECT_EQ(GameState.switchFlags[99], 0);
}

struct MessageCase {
  const char* name;
  int32_t code;
  int32_t a;
  int32_t mode, hintId, noPowerTimer;
};

class StageFrameMessages : public StageFrame, public ::testing::WithParamInterface<MessageCase> {};

// The frame starts with hintId 3 and modeTimer 9 so that any change shows. Only FM_MESSAGE sets
// hintId to its first argument and zeroes modeTimer. No code starts the stage end, and codes 6,
// 1000 and -1 change nothing.
TEST_P(StageFrameMessages, EachCodeDoesItsOwnThingAndOthersNothing) {
  const MessageCase& c = GetParam();
  frame->hintId = 3;
  frame->modeTimer = 9;
  frame->OnEvent(nullptr, c.code, c.a, 0, 0);
  EXPECT_EQ(frame->mode, c.mode);
  EXPECT_EQ(frame->hintId, c.hintId);
  EXPECT_EQ(frame->noPowerTimer, c.noPowerTimer);
  EXPECT_EQ(frame->modeTimer, c.code == FM_MESSAGE ? 0 : 9);
  EXPECT_EQ(frame->stageEnding, 0);
}

// Success and fail halt the frame, no-power starts the 100-tick flash, and a message opens the
// hint box with its id.
INSTANTIATE_TEST_SUITE_P(Codes, StageFrameMessages,
                         ::testing::Values(MessageCase{"Success", FM_SUCCESS, 0, SM_HALTED_SUCCESS, 3, 0},
                                           MessageCase{"Fail", FM_FAIL, 0, SM_HALTED_FAIL, 3, 0},
                                           MessageCase{"NoPower", FM_NO_POWER, 0, SM_PLAY, 3, 100},
                                           MessageCase{"Message", FM_MESSAGE, 12, SM_HINT_OPENING, 12, 0},
                                           MessageCase{"Six", 6, 12, SM_PLAY, 3, 0},
                                           MessageCase{"Large", 1000, 12, SM_PLAY, 3, 0},
                                           MessageCase{"Negative", -1, 12, SM_PLAY, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The hero receives EV_STAGE_CLEAR with a null sender, even though the hero sent the message. The
// clear also offers saving, opens mini-game 2, locks the camera and closes the music. A
// zero-length track leaves the frame period at 16.
TEST_F(StageFrame, StageClearStopsTheMusicTurnsTheHeroAndLocksTheCamera) {
  CRecordingHero* hero = GiveRecordingHero(5);
  GameState.miniGameOpen[2] = 0;
  fakehost::SetMusicTrackLength(0);
  frame->OnEvent(hero, FM_STAGE_CLEAR, 0, 0, 0);
  EXPECT_EQ(frame->stageEnding, 1);
  EXPECT_EQ(frame->endTimer, 0);
  EXPECT_EQ(GameState.saveOffer, 1);
  EXPECT_EQ(GameState.miniGameOpen[2], 1);
  EXPECT_EQ(frame->view->cameraLocked, 1);
  EXPECT_EQ(fakehost::MusicCommands().back(), "close");
  EXPECT_EQ(FrameClock.period, 16u);
  EXPECT_EQ(hero->events, std::vector<int32_t>{EV_STAGE_CLEAR});
  EXPECT_EQ(hero->senders, std::vector<CObject*>{nullptr});
  // A second clear restarts the count and tells the hero again.
  Updates(300);
  EXPECT_EQ(frame->endTimer, 300);
  frame->OnEvent(nullptr, FM_STAGE_CLEAR, 0, 0, 0);
  EXPECT_EQ(frame->endTimer, 0);
  EXPECT_EQ(hero->events.size(), 2u);
  Updates(699);
  EXPECT_EQ(TheFrameManager.Next(), "");
  frame->Update();
  // The 700th update after the clear switches to the world map of the current stage.
  EXPECT_EQ(TheFrameManager.Next(), "theme1");
}

// One bonus case: hero or none, hit points, gems, coins, and the score before and after the stage
// end.
struct BonusCase {
  const char* name;
  bool hero;
  int32_t hp, gems, coins, scoreBefore, scoreAfter;
};

class StageBonusTable : public StageFrame, public ::testing::WithParamInterface<BonusCase> {};

// The bonus is added on the 700th update after the clear, together with mapResult 1 and the change
// to theme1, stage 5's map.
TEST_P(StageBonusTable, TheSeven_hundredthTickAddsTheBonusAndGoesToTheMap) {
  const BonusCase& c = GetParam();
  if (c.hero) {
    GiveHero(c.hp, 0);
  } else {
    DropHero();
  }
  GameState.gemsTaken = c.gems;
  GameState.coinsTaken = c.coins;
  GameState.score = c.scoreBefore;
  GameState.curStage = 5;
  frame->OnEvent(nullptr, FM_STAGE_CLEAR, 0, 0, 0);
  Updates(699);
  EXPECT_EQ(GameState.score, c.scoreBefore);
  EXPECT_EQ(GameState.mapResult, 0);
  frame->Update();
  EXPECT_EQ(GameState.score, c.scoreAfter);
  EXPECT_EQ(GameState.mapResult, 1);
  EXPECT_EQ(TheFrameManager.Next(), "theme1");
}

// The rows fit 1000 per hit point, 20000 per gem and 200 per coin: 100 + 5000 + 40000 + 7400 =
// 52500. With no hero, 20000 + 200 = 20200. Sums past the int32 range stop at INT32_MAX or
// INT32_MIN.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageBonusTable,
    ::testing::Values(BonusCase{"FiveHpTwoGems37Coins", true, 5, 2, 37, 100, 52500},
                      BonusCase{"NoHeroCountsNoHp", false, 5, 1, 1, 0, 20200},
                      BonusCase{"BonusSaturates", true, 5, INT32_MAX, INT32_MAX, 0, INT32_MAX},
                      BonusCase{"ScoreSaturates", true, 5, 0, 0, INT32_MAX - 10, INT32_MAX},
                      BonusCase{"NegativeSaturates", true, 0, INT32_MIN, 0, -100, INT32_MIN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StageWorldMapTable, EachStageReturnsToItsWorldsMap) {
  // Maps are not in stage order: 40 and 42 give theme5, 43 gives theme4 and 44 gives theme5 again.
  // The negative index -2 gives theme1.
  const std::pair<int32_t, const char*> rows[] = {{-2, "theme1"}, {15, "theme1"}, {16, "theme2"}, {24, "theme2"},
                                                  {31, "theme3"}, {39, "theme4"}, {40, "theme5"}, {43, "theme4"},
                                                  {44, "theme5"}, {0, "theme1"},  {25, "theme3"}, {42, "theme5"}};
  for (const auto& [stage, map] : rows) EXPECT_STREQ(StageWorldMap(stage), map) << stage;
  // For every stage of the table it is the map of the stage's world.
  for (int i = 0; i < kStageCount; ++i) EXPECT_STREQ(StageWorldMap(i), WorldMapName(StageTable[i].world)) << i;
}

// The frame holds the hero weakly. Once the hero is dropped the handle tests false, HeroHp and
// HeroPower fall back to 0, and a stage clear has no hero to tell.
TEST_F(StageFrame, TheHeroIsAWeakHandle) {
  CRecordingHero* hero = GiveRecordingHero(4);
  EXPECT_EQ(frame->HeroHp(), 4);
  DropHero();
  EXPECT_FALSE(frame->player);
  EXPECT_EQ(frame->HeroHp(), 0);
  EXPECT_EQ(frame->HeroPower(), 0);
  frame->OnEvent(nullptr, FM_STAGE_CLEAR, 0, 0, 0);  // nothing to tell: no crash (ASan)
  (void)hero;
}

// One menu case: whether the map stage is cleared (four entries instead of three), the presses
// with their button states, and the final selection.
struct MenuCase {
  const char* name;
  bool pointCleared;
  std::vector<int> presses;  // PB_UP or PB_DOWN, one a tick
  std::vector<int> states;   // the state of each press
  int selection;
};

class StageMenu : public StageFrame, public ::testing::WithParamInterface<MenuCase> {};

// Escape at key slot 0 followed by PostUpdate opens the menu. Each press comes after a release and
// is followed by one update. Every press, BS_PRESSED_AGAIN included, plays select.wav.
TEST_P(StageMenu, UpAndDownWrapOverTheEntries) {
  const MenuCase& c = GetParam();
  GameState.mapStage = 3;
  if (c.pointCleared) SetStageCleared(3);
  fakehost::KeyAt(0, kEscape, true);
  frame->PostUpdate();
  ASSERT_EQ(frame->menuOpen, 1);
  EXPECT_EQ(frame->MenuEntries(), c.pointCleared ? 4 : 3);
  for (size_t i = 0; i < c.presses.size(); ++i) {
    Release();
    Press(c.presses[i], c.states[i]);
    frame->Update();
  }
  EXPECT_EQ(frame->menuSelection, c.selection);
  EXPECT_EQ(probe::SoundsPlayed(), std::vector<std::string>(c.presses.size(), "select.wav"));
}

// Up from entry 0 wraps to the last entry (2 of three, 3 of four), and down from the last entry
// wraps to 0.
INSTANTIATE_TEST_SUITE_P(
    Presses, StageMenu,
    ::testing::Values(MenuCase{"UpFromFirstOfThree", false, {PB_UP}, {BS_PRESSED}, 2},
                      MenuCase{"UpFromFirstOfFour", true, {PB_UP}, {BS_PRESSED}, 3},
                      MenuCase{"DownTwiceInTheDoublePressWindow", false, {PB_DOWN, PB_DOWN},
                               {BS_PRESSED, BS_PRESSED_AGAIN}, 2},
                      MenuCase{"DownPastTheLastOfThree", false, {PB_DOWN, PB_DOWN, PB_DOWN},
                               {BS_PRESSED, BS_PRESSED, BS_PRESSED}, 0},
                      MenuCase{"UpAgainCountsToo", true, {PB_UP, PB_UP}, {BS_PRESSED, BS_PRESSED_AGAIN}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Held buttons neither move the selection nor choose an entry. The actors stay still, while the
// tick count still rises by one per update.
TEST_F(StageFrame, MenuHeldKeysDoNothingAndTheActorsStandStill) {
  CTicker* ticker = AddTicker();
  frame->menuOpen = 1;
  Press(PB_DOWN, BS_HELD);
  Press(PB_A, BS_HELD);
  const int ticks = frame->tickCount;
  Updates(3);
  EXPECT_EQ(frame->menuSelection, 0);
  EXPECT_EQ(frame->menuOpen, 1);
  EXPECT_EQ(ticker->updates, 0);
  EXPECT_EQ(frame->tickCount, ticks + 3);
  EXPECT_TRUE(probe::SoundsPlayed().empty());
}

// One entry case: the selected entry, the frame the manager should switch to, mapResult, whether
// the menu stays open, and whether the manager keeps running.
struct EntryCase {
  const char* name;
  int entry;
  const char* next;
  int32_t mapResult;
  bool menuOpen, managerRunning;
};

class StageMenuEntry : public StageFrame, public ::testing::WithParamInterface<EntryCase> {};

// Pressing A plays jump.wav and acts on the selection. Resume closes the menu and runs the actors
// in the same update, and Title asks for "title". Quit stops the manager, and World map asks for
// theme2, stage 20's map, with mapResult 2. None of them adds a bonus.
TEST_P(StageMenuEntry, ButtonAChoosesTheEntry) {
  const EntryCase& c = GetParam();
  GameState.curStage = 20;
  GameState.mapStage = 20;
  SetStageCleared(20);
  DropHero();  // a resumed hero would jump on the same press
  CTicker* ticker = AddTicker();
  frame->menuOpen = 1;
  frame->menuSelection = c.entry;
  Press(PB_A, BS_PRESSED);
  frame->Update();
  EXPECT_EQ(probe::SoundsPlayed(), std::vector<std::string>{"jump.wav"});
  EXPECT_EQ(frame->menuOpen, c.menuOpen ? 1 : 0);
  EXPECT_EQ(TheFrameManager.Next(), c.next);
  EXPECT_EQ(GameState.mapResult, c.mapResult);
  EXPECT_EQ(TheFrameManager.IsRunning(), c.managerRunning);
  EXPECT_EQ(GameState.score, 0);  // no bonus for leaving
  EXPECT_EQ(ticker->updates, c.entry == 0 ? 1 : 0);  // resumed in the same tick
}

INSTANTIATE_TEST_SUITE_P(Entries, StageMenuEntry,
                         ::testing::Values(EntryCase{"Resume", 0, "", 0, false, true},
                                           EntryCase{"Title", 1, "title", 0, true, true},
                                           EntryCase{"Quit", 2, "", 0, true, false},
                                           EntryCase{"WorldMap", 3, "theme2", 2, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Escape opens the menu even while paused, but not once the stage end has begun. A menu that is
// already open keeps its selection.
TEST_F(StageFrame, EscapeOpensTheMenuAlsoWhilePausedButNotDuringTheStageEnd) {
  fakehost::KeyAt(0, kEscape, true);
  frame->paused = 1;
  frame->PostUpdate();
  EXPECT_EQ(frame->menuOpen, 1);
  frame->menuOpen = 0;
  frame->paused = 0;
  frame->OnEvent(nullptr, FM_STAGE_CLEAR, 0, 0, 0);
  frame->PostUpdate();
  EXPECT_EQ(frame->menuOpen, 0);
  // An open menu is not reopened: the selection stays.
  frame->stageEnding = 0;
  frame->menuOpen = 1;
  frame->menuSelection = 2;
  frame->PostUpdate();
  EXPECT_EQ(frame->menuSelection, 2);
  // Without Escape nothing opens.
  fakehost::KeyAt(0, kEscape, false);
  frame->menuOpen = 0;
  frame->PostUpdate();
  EXPECT_EQ(frame->menuOpen, 0);
}

// Opening takes 19 updates and closing takes 19 more. A held A leaves the box standing; only a
// fresh press closes it. The tick count rises 18 + 1 + 5 + 1 + 18 = 43 with no actor update. The
// update that ends closing also runs the actors.
TEST_F(StageFrame, HintBoxOpensForNineteenTicksStandsUntilAAndClosesForNineteen) {
  CTicker* ticker = AddTicker();
  frame->OnEvent(nullptr, FM_MESSAGE, 21, 0, 0);
  const int ticks = frame->tickCount;
  Updates(18);
  EXPECT_EQ(frame->mode, SM_HINT_OPENING);
  frame->Update();
  EXPECT_EQ(frame->mode, SM_HINT_SHOWN);
  Press(PB_A, BS_HELD);
  Updates(5);
  EXPECT_EQ(frame->mode, SM_HINT_SHOWN);
  Press(PB_A, BS_PRESSED);
  frame->Update();
  EXPECT_EQ(frame->mode, SM_HINT_CLOSING);
  Release();
  Updates(18);
  EXPECT_EQ(frame->mode, SM_HINT_CLOSING);
  EXPECT_EQ(ticker->updates, 0);  // the actors stood still throughout
  EXPECT_EQ(frame->tickCount, ticks + 43);
  frame->Update();
  EXPECT_EQ(frame->mode, SM_PLAY);
  EXPECT_EQ(ticker->updates, 1);  // play again in the same tick
}

// After FM_FAIL the tick count still rises from 0 to 10, but the actors never run.
TEST_F(StageFrame, HaltedModesMoveOnlyTheTickCount) {
  CTicker* ticker = AddTicker();
  frame->OnEvent(nullptr, FM_FAIL, 0, 0, 0);
  Updates(10);
  EXPECT_EQ(ticker->updates, 0);
  EXPECT_EQ(frame->tickCount, 10);
  EXPECT_EQ(frame->mode, SM_HALTED_FAIL);
}

// Game over plays track 16 and keeps running the actors. A second FM_GAME_OVER restarts neither
// the timer nor the music. The 500th update asks for "title", and a press of A before that does
// the same, even at mode timer 3.
TEST_F(StageFrame, GameOverRunsTheActorsForFiveHundredTicksOrUntilA) {
  CTicker* ticker = AddTicker();
  frame->OnEvent(nullptr, FM_GAME_OVER, 0, 0, 0);
  EXPECT_EQ(frame->mode, SM_GAME_OVER);
  EXPECT_EQ(fakehost::MusicCommands().back(), "play 16");
  Updates(100);
  const int plays = MusicCount("play 16");
  frame->OnEvent(nullptr, FM_GAME_OVER, 0, 0, 0);  // ignored: no restart
  EXPECT_EQ(frame->modeTimer, 100);
  EXPECT_EQ(MusicCount("play 16"), plays);
  Updates(399);
  EXPECT_EQ(TheFrameManager.Next(), "");
  EXPECT_EQ(ticker->updates, 499);
  frame->Update();
  EXPECT_EQ(TheFrameManager.Next(), "title");

  // Clears the pending frame change so that the request from the A press can be seen.
  TheFrameManager.ChangeFrame("");
  frame->modeTimer = 3;
  Press(PB_A, BS_PRESSED);
  frame->Update();
  EXPECT_EQ(TheFrameManager.Next(), "title");
}

// With the game-over track file missing, the frame still switches to SM_GAME_OVER and the frame
// period stays at 16.
TEST_F(StageFrame, GameOverWithoutATrackFileKeepsSixtyTicksASecond) {
  fakehost::SetMusicTrackMissing(16, true);
  frame->OnEvent(nullptr, FM_GAME_OVER, 0, 0, 0);
  EXPECT_EQ(FrameClock.period, 16u);
  EXPECT_EQ(frame->mode, SM_GAME_OVER);
}

// The no-power flash counts down once per update and stops at 0 instead of going negative.
TEST_F(StageFrame, NoPowerFlashCountsDown) {
  frame->OnEvent(nullptr, FM_NO_POWER, 0, 0, 0);
  Updates(99);
  EXPECT_EQ(frame->noPowerTimer, 1);
  Updates(2);
  EXPECT_EQ(frame->noPowerTimer, 0);
}

// cdPollTicks is shared across stages and counts only ticks in which the actors run. At each
// multiple of 100 the frame checks the music and starts track 6 again once fakehost::Advance has
// moved past the track's length of 5.
TEST_F(StageFrame, TheMusicIsPolledEveryHundredthTickOfPlayOverAllStages) {
  cdPollTicks = 0;
  fakehost::SetMusicTrackLength(5);
  fakehost::Advance(10);  // the track has ended
  const int before = MusicCount("play 6");
  frame->Update();  // poll at 0
  EXPECT_EQ(MusicCount("play 6"), before + 1);
  fakehost::Advance(10);
  Updates(99);
  EXPECT_EQ(MusicCount("play 6"), before + 1);
  // Ticks without actor updates do not count.
  frame->OnEvent(nullptr, FM_FAIL, 0, 0, 0);
  Updates(50);
  EXPECT_EQ(cdPollTicks, 100);
  // The next stage goes on with the same count.
  frame->Exit();
  frame->Init();
  fakehost::Advance(10);
  const int replayed = MusicCount("play 6");
  frame->Update();  // poll at 100
  EXPECT_EQ(MusicCount("play 6"), replayed + 1);
  EXPECT_EQ(cdPollTicks, 101);
}

// The clear closes the music. Init's play plus polls at counts 0, 100 and 200 make four "play 6"
// commands, yet nothing plays.
TEST_F(StageFrame, MusicStoppedByAClearIsNotRestarted) {
  cdPollTicks = 0;
  frame->OnEvent(nullptr, FM_STAGE_CLEAR, 0, 0, 0);
  EXPECT_FALSE(host::MusicIsPlaying());
  Updates(250);  // three polls ask for the track on the closed device
  EXPECT_EQ(MusicCount("play 6"), 4);
  EXPECT_FALSE(host::MusicIsPlaying());
}

TEST_F(StageFrame, ThePollCountWrapsAtAHundredBeforeOverflowing) {
  // 2147483599 ends in 99, so the next count is a multiple of 100 and is stored as 0 instead of
  // rising toward INT32_MAX. The update after that polls at 0 as usual.
  cdPollTicks = 2147483599;
  frame->Update();
  EXPECT_EQ(cdPollTicks, 0);
  fakehost::SetMusicTrackLength(5);
  fakehost::Advance(10);
  const int before = MusicCount("play 6");
  frame->Update();  // a poll: the cadence holds across the wrap
  EXPECT_EQ(MusicCount("play 6"), before + 1);
  EXPECT_EQ(cdPollTicks, 1);
}

}  // namespace
