// Item codes and makers' codes of 25 characters, their indexes made again; the analogue procedure.
#include "toolkit/probes.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

struct Code {
    const char* column;
    const char* indexes[2];  // dropped first, when there
};
constexpr Code kCodes[] = {
    {"pre_code", {"IX_pre_code", "pre_code"}},
    {"pre_gamkodas", {"IX_pre_gamkodas", "pre_gamkodas"}},
};

}  // namespace

void versija_276(Step& s) {
    s.begin("2012.07.10");
    // Each width with its indexes is one unit: the next run looks at the width alone.
    for (const Code& c : kCodes) s.unit([&] {
        if (tk::plotis_c(s, "prekes", c.column) == db::Value(25)) return;
        for (const char* index : c.indexes)
            if (tk::lentele(s, "prekes")) s.drop_by_name("prekes", index, Found::Index, {.line = Line::none()});
        // Narrower or wider alike; when the change fails the index comes back on the old column.
        {
            tk::Tolerated the_index_comes_back(s);
            s.change_width("prekes", c.column, 25, "char(25) COLLATE Lithuanian_CI_AS", {.probe = WidthProbe::Chars});
        }
        s.add_index("prekes", c.column);
    });
    s.run_script("p_create_analog_276.sql");
}

}  // namespace upgrade
