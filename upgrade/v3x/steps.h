#pragma once
// The migration steps of versions 3.00 to 3.99, declared from the folder's list.
#include "upgrade/step/step.h"

namespace upgrade {
#define OXA_STEP(M, mm) void versija_##M##mm(Step& s);
#include "upgrade/v3x/steps.inc"
#undef OXA_STEP
}  // namespace upgrade
