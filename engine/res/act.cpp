#include "engine/res/act.h"

static const RegisterResource<CAct> kRegCAct("act");

bool CAct::Load(const std::string& path) { return false; }
