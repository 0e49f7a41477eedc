#include "engine/res/spr.h"

static const RegisterResource<CSpr> kRegSpr("spr");

bool CSpr::Load(const std::string& path) { return false; }
