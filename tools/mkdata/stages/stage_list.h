// The demo stages, one function per stage frame, each in its own file
// (stage_<frame>.cpp) so that every issue that fills a stage edits only its own.
#pragma once

#include <string>
#include <vector>

#include "tools/mkdata/demo_data.h"
#include "tools/mkdata/stages/level_kit.h"
#include "tools/mkdata/stages/stage_base.h"

namespace mkdata {

Level Stage010101();
Level Stage010201();
Level Stage010201s();
Level Stage010202();
Level Stage010203();
Level Stage0102c();
Level Stage010301();
Level Stage010302();
Level Stage010302s();
Level Stage010303();
Level Stage010304();
Level Stage0103c();
Level Stage010401();
Level Stage010402();
Level Stage010403();
Level Stage010501();
Level Stage010601();
Level Stage020101();
Level Stage020102();
Level Stage020201();
Level Stage020202();
Level Stage020301();
Level Stage020401();
Level Stage020501();
Level Stage020601();
Level Stage030101();
Level Stage030201();
Level Stage030301();
Level Stage030401();
Level Stage030501();
Level Stage030601();
Level Stage040101();
Level Stage040201();
Level Stage040202();
Level Stage040301();
Level Stage040302();
Level Stage040401();
Level Stage040501();
Level Stage040601();
Level Stage050101();
Level Stage050201();
Level Stage050301();

struct StageMaker {
  const char* frame;
  Level (*make)();
};
// Every stage frame, in the frame table's order.
const std::vector<StageMaker>& StageMakers();

// The worlds' tiles and every stage's files.
bool WriteStages(const DemoContext& demo);

}  // namespace mkdata
