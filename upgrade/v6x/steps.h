#pragma once
// The migration steps of versions 6.00 to 6.99, declared from the folder's list.
#include "upgrade/step/step.h"

namespace upgrade {
#define OXA_STEP(M, mm) void versija_##M##mm(Step& s);
#include "upgrade/v6x/steps.inc"
#undef OXA_STEP
}  // namespace upgrade
