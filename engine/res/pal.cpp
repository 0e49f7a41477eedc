#include "engine/res/pal.h"

static const RegisterResource<CPal> kRegPal("pal");
static const RegisterResource<CCharPal> kRegCharPal("charpal");

bool CPal::Load(const std::string& path) { return false; }
bool CCharPal::Load(const std::string& path) { return false; }
