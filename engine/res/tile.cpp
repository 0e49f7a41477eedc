#include "engine/res/tile.h"

static const RegisterResource<CTile> kRegTile("tile");
static const RegisterResource<CTile> kRegFrontTile("fronttile");
static const RegisterResource<CTile> kRegBackTile("backtile");

bool CTile::Load(const std::string& path) { return false; }
