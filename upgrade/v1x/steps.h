#pragma once
// The migration steps of versions 1.12 to 1.99, declared from the folder's list.
#include "upgrade/step/step.h"

namespace upgrade {
#define OXA_STEP(M, mm) void versija_##M##mm(Step& s);
#include "upgrade/v1x/steps.inc"
#undef OXA_STEP
}  // namespace upgrade
