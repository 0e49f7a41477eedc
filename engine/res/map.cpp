#include "engine/res/map.h"

static const RegisterResource<CMap> kRegMap("map");
static const RegisterResource<CMap> kRegBackMap("backmap");
static const RegisterResource<CMap> kRegFrontMap("frontmap");

bool CMap::Load(const std::string& path) { return false; }
