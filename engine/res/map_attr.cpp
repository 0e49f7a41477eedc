#include "engine/res/map_attr.h"

static const RegisterResource<CMapAttr> kRegCMapAttr("mapattr");

bool CMapAttr::Load(const std::string& path) { return false; }
