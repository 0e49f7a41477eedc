/*
 * Tests the frame manager and a context's actor pass. Frame types are added by name with their
 * frame, view and context classes, and frames are made from them. RunFrames then runs one frame at
 * a time through Init, Run and Exit, moving to the name given to ChangeFrame, until a name is
 * unknown, the game quits or QuitRequested is set. The logging classes record every call in g_log
 * so the tests can compare call order, and g_runScript lets each test choose what a frame's Run
 * does. SetUp and TearDown reset the engine globals so no frames or types carry over between
 * tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace {

// Every logging class appends here; SetUp clears it, and the tests compare it whole or count its
// entries.
std::vector<std::string> g_log;
// What each frame does in its Run, by frame name.
std::map<std::string, std::function<void()>> g_runScript;

class CLogView : public CView {
 public:
  // With nothrow, a failed allocation gives null instead of throwing.
  CObject* CreateObject() const override { return new (std::nothrow) CLogView; }
  void Init() override {
    CView::Init();
    g_log.push_back("view.init");
  }
  void Exit() override { g_log.push_back("view.exit"); }
};

class CLogContext : public CContext {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CLogContext; }
  void Init() override { g_log.push_back("context.init"); }
};

class CLogFrame : public CFrame {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CLogFrame; }
  // The frame logs before calling CFrame::Init, and the expected order "a.init", "view.init",
  // "context.init" shows that CFrame::Init starts the view and then the context.
  void Init() override {
    g_log.push_back(name + ".init");
    CFrame::Init();
  }
  void Run() override {
    g_log.push_back(name + ".run");
    // A frame with no script entry simply returns from Run.
    auto it = g_runScript.find(name);
    if (it != g_runScript.end()) it->second();
  }
  // Logged before CFrame::Exit, which is where "view.exit" comes from; no context exit is logged
  // because CLogContext keeps the base Exit.
  void Exit() override {
    g_log.push_back(name + ".exit");
    CFrame::Exit();
  }
};

// Keeps CFrame's own Run, which ends the game.
class CBaseRunFrame : public CFrame {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CBaseRunFrame; }
  void Exit() override {
    g_log.push_back(name + ".exit");
    CFrame::Exit();
  }
};

// An actor that counts how often it is updated and can remove itself or spawn.
struct Counters {
  int updates = 0;
  int deleted = 0;
};
std::map<std::string, Counters> g_actors;
class CCountActor : public CActor {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CCountActor; }
  // Deletions are counted per tag, and an actor whose tag was never set counts nothing.
  ~CCountActor() override {
    if (!tag.empty()) ++g_actors[tag].deleted;
  }
  bool Update() override {
    ++g_actors[tag].updates;
    if (spawn) {
      spawn = false;
      // The child is made through the owning context while that context's update pass is running,
      // so owner must be set before an update with spawn on.
      auto* child = static_cast<CCountActor*>(owner->CreateActor("testcount"));
      child->tag = tag + ".child";
    }
    // False tells the context to delete this actor; the actor-pass test shows that this happens
    // during the pass.
    return !dieOnUpdate;
  }
  std::string tag;
  bool dieOnUpdate = false;
  bool spawn = false;
  CContext* owner = nullptr;
};

const RegisterClass<CLogView> kRegView;
const RegisterClass<CLogContext> kRegContext;
const RegisterClass<CLogFrame> kRegFrame;
const RegisterClass<CBaseRunFrame> kRegBaseRun;
// "testcount" is the name CreateActor takes to make this class.
const RegisterActor<CCountActor> kRegCount("testcount");

class FrameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineGlobals();
    g_log.clear();
    g_runScript.clear();
    g_actors.clear();
    TheFrameManager.AddFrameType("log", typeid(CLogFrame), typeid(CLogView), typeid(CLogContext));
    TheFrameManager.AddFrameType("baserun", typeid(CBaseRunFrame), typeid(CLogView), typeid(CLogContext));
    // Every test starts with frames "a" and "b" of type "log".
    for (const char* n : {"a", "b"}) TheFrameManager.CreateFrame("log", n);
  }
  void TearDown() override { ResetEngineGlobals(); }
};

}  // namespace

TEST_F(FrameManagerTest, RunsFramesByNameUntilAnUnknownName) {
  int visitsOfA = 0;
  // The first run of "a" goes to "b", "b" goes back to "a", and the second run of "a" names an
  // unknown frame, which ends the run after three visits.
  g_runScript["a"] = [&] { TheFrameManager.ChangeFrame(++visitsOfA == 1 ? "b" : "nosuchframe"); };
  g_runScript["b"] = [] { TheFrameManager.ChangeFrame("a"); };
  TheFrameManager.RunFrames("a");

  // Each visit logs the frame's init, the view's and context's inits, the run, the frame's exit
  // and the view's exit.
  const std::vector<std::string> visit = {"view.init", "context.init"};
  std::vector<std::string> expected;
  for (const char* n : {"a", "b", "a"}) {
    expected.push_back(std::string(n) + ".init");
    expected.insert(expected.end(), visit.begin(), visit.end());
    expected.push_back(std::string(n) + ".run");
    expected.push_back(std::string(n) + ".exit");
    expected.push_back("view.exit");
  }
  EXPECT_EQ(g_log, expected);
  EXPECT_EQ(CurrentFrame, nullptr);
  EXPECT_EQ(TheFrameManager.Frames().size(), 2u);  // looking up "nosuchframe" added nothing
}

// A run that ends because a frame's name leads nowhere (a damaged "nextframe"
// setting, say) ends as before, and says on stderr which name it was; a run
// that ends by quitting says nothing.
TEST_F(FrameManagerTest, AnUnknownFrameNameIsNamedOnStderr) {
  struct Case {
    const char* name;
    const char* start;
    std::function<void()> runOfA;
    std::string said;
  } cases[] = {
      {"a change to an unknown name", "a", [] { TheFrameManager.ChangeFrame("nosuchframe"); },
       "Qor: no frame is named \"nosuchframe\"; the run ends.\n"},
      {"an unknown first frame", "vuqlogo", nullptr, "Qor: no frame is named \"vuqlogo\"; the run ends.\n"},
      {"a name with bytes that are no text", "a", [] { TheFrameManager.ChangeFrame("ti\xFFtle\n"); },
       "Qor: no frame is named \"ti\\xFFtle\\x0A\"; the run ends.\n"},
      {"quitting the game", "a", [] { TheFrameManager.QuitGame(); }, ""},
      {"the window going away", "a",
       [] {
         // QuitRequested is set after the change to an unknown name, and the empty message shows
         // that the quit wins.
         TheFrameManager.ChangeFrame("nosuchframe");
         QuitRequested = 1;
       },
       ""},
  };
  // Bytes that are not printable text are written as \x and two hex digits, so 0xFF and the
  // newline appear as \xFF and \x0A.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case resets the manager and adds back only frame "a", so no case sees another's frames.
    TheFrameManager.Reset();
    TheFrameManager.AddFrameType("log", typeid(CLogFrame), typeid(CLogView), typeid(CLogContext));
    TheFrameManager.CreateFrame("log", "a");
    QuitRequested = 0;
    g_runScript["a"] = c.runOfA;
    testing::internal::CaptureStderr();
    TheFrameManager.RunFrames(c.start);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    EXPECT_EQ(CurrentFrame, nullptr);
  }
  // QuitRequested is global, so it is cleared for the tests that follow.
  QuitRequested = 0;
}

TEST_F(FrameManagerTest, ChangingToTheRunningFrameRunsItAgainOnTheSameObjects) {
  CFrame* a = TheFrameManager.FindFrame("a");
  CView* view = a->view;
  CContext* context = a->context;
  int runs = 0;
  g_runScript["a"] = [&] {
    EXPECT_EQ(CurrentFrame, a);
    EXPECT_EQ(a->view, view);
    EXPECT_EQ(a->context, context);
    // The third run names "gone", which is unknown, and three "a.exit" entries show that each
    // change to the same frame still runs Exit before running again on the same view and context.
    TheFrameManager.ChangeFrame(++runs < 3 ? "a" : "gone");
  };
  TheFrameManager.RunFrames("a");
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "a.exit"), 3);
}

TEST_F(FrameManagerTest, ARunThatOnlyStopsRunsTheSameFrameAgain) {
  int runs = 0;
  g_runScript["a"] = [&] {
    // Stop without ChangeFrame makes RunFrames run "a" again; the second run quits.
    if (++runs == 2) TheFrameManager.QuitGame();
    else CurrentFrame->Stop();
  };
  TheFrameManager.RunFrames("a");
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(g_log.back(), "view.exit");  // QuitGame still runs the frame's Exit
}

TEST_F(FrameManagerTest, QuitRequestedDuringRunSkipsExitAndEndsTheRun) {
  g_runScript["a"] = [] {
    // The change to "b" is made before QuitRequested is set, yet there is no "a.exit" and no
    // "b.init".
    TheFrameManager.ChangeFrame("b");
    QuitRequested = 1;
  };
  TheFrameManager.RunFrames("a");
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "a.exit"), 0);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "b.init"), 0);
}

TEST_F(FrameManagerTest, BaseRunEndsTheGameAfterItsExit) {
  TheFrameManager.CreateFrame("baserun", "c");
  TheFrameManager.RunFrames("c");
  ASSERT_GE(g_log.size(), 2u);
  // The last entry is "view.exit", logged from CFrame::Exit after the frame's own entry.
  EXPECT_EQ(g_log[g_log.size() - 2], "c.exit");
  EXPECT_FALSE(TheFrameManager.IsRunning());
}

TEST_F(FrameManagerTest, UnknownTypeCreatesNothingAndClearFramesTwiceIsSafe) {
  TheFrameManager.CreateFrame("nosuchtype", "z");
  EXPECT_EQ(TheFrameManager.FindFrame("z"), nullptr);
  // ClearFrames removes types as well as frames, and a second call on an empty manager does
  // nothing more.
  TheFrameManager.ClearFrames();
  TheFrameManager.ClearFrames();
  EXPECT_TRUE(TheFrameManager.Frames().empty());
  EXPECT_TRUE(TheFrameManager.Types().empty());
}

TEST_F(FrameManagerTest, UpdatePassDeletesAtOnceAndUpdatesActorsAddedDuringIt) {
  CContext context;
  auto make = [&](const char* tag, bool die, bool spawn) {
    auto* actor = static_cast<CCountActor*>(context.CreateActor("testcount"));
    actor->tag = tag;
    actor->dieOnUpdate = die;
    actor->spawn = spawn;
    actor->owner = &context;
  };
  // "first" and "last" die on their update and "spawner" makes one child on its first update.
  make("first", true, false);
  make("spawner", false, true);
  make("last", true, false);
  EXPECT_EQ(context.CreateActor("nosuchactor"), nullptr);
  ASSERT_EQ(context.Actors().size(), 3u);

  context.UpdateActors();
  EXPECT_EQ(g_actors["first"].updates, 1);
  EXPECT_EQ(g_actors["first"].deleted, 1);
  EXPECT_EQ(g_actors["last"].deleted, 1);
  EXPECT_EQ(g_actors["spawner.child"].updates, 1);  // made during the pass, updated in it
  // Three actors, less the two deleted, plus the child, leave 2.
  EXPECT_EQ(context.Actors().size(), 2u);

  // Clear deletes the actors still held, the spawned child included.
  context.Clear();
  EXPECT_EQ(g_actors["spawner"].deleted, 1);
  EXPECT_EQ(g_actors["spawner.child"].deleted, 1);
}
