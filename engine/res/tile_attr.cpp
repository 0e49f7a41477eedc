#include "engine/res/tile_attr.h"

static const RegisterResource<CTileAttr> kRegCTileAttr("tileattr");

bool CTileAttr::Load(const std::string& path) { return false; }
