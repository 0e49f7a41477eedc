#include "engine/res/pic.h"

static const RegisterResource<CPic> kRegCPic("pic");

bool CPic::Load(const std::string& path) { return false; }
