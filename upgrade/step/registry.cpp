#include "upgrade/step/registry.h"

#include <algorithm>
#include <stdexcept>

// Each major version's directory adds its steps when it is part of the build.
#if OXA_HAS_V1X
#include "upgrade/v1x/steps.h"
#endif
#if OXA_HAS_V2X
#include "upgrade/v2x/steps.h"
#endif
#if OXA_HAS_V3X
#include "upgrade/v3x/steps.h"
#endif
#if OXA_HAS_V4X
#include "upgrade/v4x/steps.h"
#endif
#if OXA_HAS_V5X
#include "upgrade/v5x/steps.h"
#endif
#if OXA_HAS_V6X
#include "upgrade/v6x/steps.h"
#endif
#if OXA_HAS_V7X
#include "upgrade/v7x/steps.h"
#endif

namespace upgrade {

std::optional<int> version_number(std::string_view v) {
    if (v.size() != 4 || v[1] != '.') return std::nullopt;
    for (size_t i : {size_t(0), size_t(2), size_t(3)})
        if (v[i] < '0' || v[i] > '9') return std::nullopt;
    return (v[0] - '0') * 100 + (v[2] - '0') * 10 + (v[3] - '0');
}

const std::vector<StepInfo>& registry() {
    static const std::vector<StepInfo> all = [] {
        std::vector<StepInfo> v;
        auto add = [&](const std::vector<StepInfo>& part) { v.insert(v.end(), part.begin(), part.end()); };
#if OXA_HAS_V1X
        add(v1x::steps());
#endif
#if OXA_HAS_V2X
        add(v2x::steps());
#endif
#if OXA_HAS_V3X
        add(v3x::steps());
#endif
#if OXA_HAS_V4X
        add(v4x::steps());
#endif
#if OXA_HAS_V5X
        add(v5x::steps());
#endif
#if OXA_HAS_V6X
        add(v6x::steps());
#endif
#if OXA_HAS_V7X
        add(v7x::steps());
#endif
        (void)add;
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
