#pragma once
// The migration steps of versions 7.10 to 7.86, declared from the folder's list.
#include "upgrade/step/step.h"

namespace upgrade {
#define OXA_STEP(M, mm) void versija_##M##mm(Step& s);
#include "upgrade/v7x/steps.inc"
#undef OXA_STEP
}  // namespace upgrade
