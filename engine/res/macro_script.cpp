#include "engine/res/macro_script.h"

static const RegisterResource<CMacroScript> kRegCMacroScript("macro");

bool CMacroScript::Load(const std::string& path) { return false; }
