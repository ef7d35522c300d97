#pragma once
// Groups of rights and rights as the steps list them: each registered unless its id is there.
#include <string_view>
#include <vector>

#include "upgrade/step/step.h"

namespace upgrade {

struct GroupDef {
    std::string_view id, parent, title;  // parent empty for a top-level group
};
struct RightDef {
    std::string_view id, group, title;
};

inline void register_groups(Step& s, const std::vector<GroupDef>& groups) {
    for (const GroupDef& g : groups) s.register_group(g.id, g.title, g.parent);
}
inline void register_rights(Step& s, const std::vector<RightDef>& rights) {
    for (const RightDef& r : rights) s.register_right(r.id, r.title, r.group);
}

}  // namespace upgrade
