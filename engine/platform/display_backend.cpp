/*
 * Holds the installed display back end; null lets the full-screen display answer.
 */
#include "engine/platform/display_backend.h"

namespace {
const DisplayBackend* g_backend = nullptr;
}

void SetDisplayBackend(const DisplayBackend* backend) { g_backend = backend; }

const DisplayBackend* ActiveDisplayBackend() { return g_backend; }
