// One drawn pass of a demo stage: the update, the view's layers and actors,
// and the status display over them. A pass that takes longer than its tick
// leaves pictures undrawn, and undrawn pictures change the game (the stage's
// sounds on exact counts, the birds' random draw).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/frame_manager.h"
#include "engine/core/resource_table.h"
#include "engine/host/fake/fake_host.h"
#include "engine/platform/display.h"
#include "engine/platform/screen.h"
#include "engine/platform/sound.h"
#include "game/screens/progress/progress.h"
#include "game/screens/progress/startup.h"
#include "game/screens/stage/game_frame.h"
#include "tools/mkdata/demo_data.h"

namespace {

// The demo data in a folder of its own, made once per run.
const std::filesystem::path& DemoFolder() {
  static const std::filesystem::path dir = [] {
    std::filesystem::path d = std::filesystem::temp_directory_path() / ("qor_bench_" + std::to_string(::getpid()));
    return mkdata::WriteDemoData(d.string()) ? d : std::filesystem::path();
  }();
  return dir;
}

void BM_StageDrawnPass(benchmark::State& state) {
  if (DemoFolder().empty()) {
    state.SkipWithError("no demo data");
    return;
  }
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(DemoFolder());
  fakehost::Reset();
  InitDirectDraw();
  InitSound();
  GetGlobalResourceTable().LoadGlobalIni("global.ini");
  RegisterGameFrames();
  GameState.curStage = 0;
  auto* stage = dynamic_cast<CGameFrame*>(TheFrameManager.FindFrame("010101"));
  CurrentFrame = stage;
  stage->Init();
  // With the opening banner (tick 10) or after it.
  const int tick = static_cast<int>(state.range(0));
  for (auto _ : state) {
    stage->tickCount = tick - 1;
    stage->Update();
    stage->Draw();
    TheScreen.Flip();
  }
  stage->Exit();
  CurrentFrame = nullptr;
  TheFrameManager.Reset();
  GetGlobalResourceTable().ClearResources();
  StopCdAudio();
  ReleaseSound();
  ReleaseDirectDraw();
  std::filesystem::current_path(old);
}
BENCHMARK(BM_StageDrawnPass)->Arg(10)->Arg(400);

}  // namespace
