/*
 * Loads the input as an act resource, then queries every action and frame index from one below to
 * one past each range, and traps when a returned frame's parts vector size differs from its
 * partCount.
 */
#include "engine/host/fake/fake_host.h"
#include "engine/res/act.h"
#include "fuzz/targets.h"

int FuzzAct(const uint8_t* data, size_t size) {
  fakehost::Reset();
  CAct act;
  act.LoadBytes(data, size, "fuzz.act");
  for (int a = -1; a <= act.actionCount; ++a) {
    const ActionList* list = act.Action(a);
    int frames = list ? list->frameCount : 0;
    for (int f = -1; f <= frames; ++f) {
      const ActionFrame* frame = act.Frame(a, f);
      if (frame && frame->parts.size() != static_cast<size_t>(frame->partCount)) __builtin_trap();
    }
  }
  return 0;
}

#ifdef QOR_FUZZER_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzAct(data, size); }
#endif
