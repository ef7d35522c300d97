/*
 * Pairs each version string with its step function, in ascending order of version.
 */
#include "upgrade/v1x/steps.h"

namespace upgrade::v1x {

std::vector<StepInfo> steps() {
    return {
        {"1.12", versija_112},
        {"1.13", versija_113},
        {"1.14", versija_114},
        {"1.15", versija_115},
        {"1.16", versija_116},
    };
}

}  // namespace upgrade::v1x
