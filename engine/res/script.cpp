#include "engine/res/script.h"

static const RegisterResource<CScript> kRegCScript("script");

bool CScript::Load(const std::string& path) { return false; }
