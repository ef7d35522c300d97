#pragma once
// The migration steps of versions 1.12 to 1.99.
#include <vector>

#include "upgrade/step/registry.h"
#include "upgrade/step/step.h"

namespace upgrade {

void versija_112(Step& s);
void versija_113(Step& s);
void versija_114(Step& s);
void versija_115(Step& s);
void versija_116(Step& s);

namespace v1x {
// The steps of this directory with their versions, for the registry.
std::vector<StepInfo> steps();
}  // namespace v1x

}  // namespace upgrade
