#pragma once
// The migration steps of versions 5.00 to 5.99, declared from the folder's list.
#include "upgrade/step/step.h"

namespace upgrade {
#define OXA_STEP(M, mm) void versija_##M##mm(Step& s);
#include "upgrade/v5x/steps.inc"
#undef OXA_STEP
// The catch-up posting: the documents from 2014 on that the old journal knows and the two-level
// journal lacks, with their payments, receipts and advances; then the stale totals of entries from
// 2014 on. Only step 5.38 runs it. Gives false when recomputing an entry's totals failed, which
// ends it there.
bool versija_535c(Step& s);
}  // namespace upgrade
