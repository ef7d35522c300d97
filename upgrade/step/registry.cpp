#include "upgrade/step/registry.h"

#include <algorithm>
#include <stdexcept>

// Each major version's folder lists its steps in steps.inc, one OXA_STEP(major, minor) line each;
// the list gives the declarations and the registry rows here, and the folder's sources to CMake.
// A folder takes part when its library is part of the build.
#define OXA_STEP(M, mm) void versija_##M##mm(Step& s);
namespace upgrade {
#if OXA_HAS_V1X
#include "upgrade/v1x/steps.inc"
#endif
#if OXA_HAS_V2X
#include "upgrade/v2x/steps.inc"
#endif
#if OXA_HAS_V3X
#include "upgrade/v3x/steps.inc"
#endif
#if OXA_HAS_V4X
#include "upgrade/v4x/steps.inc"
#endif
#if OXA_HAS_V5X
#include "upgrade/v5x/steps.inc"
#endif
#if OXA_HAS_V6X
#include "upgrade/v6x/steps.inc"
#endif
#if OXA_HAS_V7X
#include "upgrade/v7x/steps.inc"
#endif
}  // namespace upgrade
#undef OXA_STEP

namespace upgrade {

std::optional<int> version_number(std::string_view v) {
    if (v.size() != 4 || v[1] != '.') return std::nullopt;
    for (size_t i : {size_t(0), size_t(2), size_t(3)})
        if (v[i] < '0' || v[i] > '9') return std::nullopt;
    return (v[0] - '0') * 100 + (v[2] - '0') * 10 + (v[3] - '0');
}

const std::vector<StepInfo>& registry() {
    static const std::vector<StepInfo> all = [] {
#define OXA_STEP(M, mm) StepInfo{#M "." #mm, versija_##M##mm},
        std::vector<StepInfo> v{
#if OXA_HAS_V1X
#include "upgrade/v1x/steps.inc"
#endif
#if OXA_HAS_V2X
#include "upgrade/v2x/steps.inc"
#endif
#if OXA_HAS_V3X
#include "upgrade/v3x/steps.inc"
#endif
#if OXA_HAS_V4X
#include "upgrade/v4x/steps.inc"
#endif
#if OXA_HAS_V5X
#include "upgrade/v5x/steps.inc"
#endif
#if OXA_HAS_V6X
#include "upgrade/v6x/steps.inc"
#endif
#if OXA_HAS_V7X
#include "upgrade/v7x/steps.inc"
#endif
        };
#undef OXA_STEP
        for (const StepInfo& i : v)
            if (!version_number(i.version) || !i.run)
                throw std::logic_error("step registry: bad entry '" + std::string(i.version) + "'");
        std::sort(v.begin(), v.end(), [](const StepInfo& a, const StepInfo& b) {
            return *version_number(a.version) < *version_number(b.version);
        });
        for (size_t i = 1; i < v.size(); ++i)
            if (v[i].version == v[i - 1].version)
                throw std::logic_error("step registry: version " + std::string(v[i].version) + " twice");
        return v;
    }();
    return all;
}

const StepInfo* find_step(std::string_view version) {
    for (const StepInfo& i : registry())
        if (i.version == version) return &i;
    return nullptr;
}

}  // namespace upgrade
