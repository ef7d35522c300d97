// The per-product lines of buyer price lists with their key counter, and the collected flag of
// sales.
#include <vector>

#include "upgrade/v7x/steps.h"

namespace upgrade {

namespace {

const std::vector<ColumnDef> kLines = {
    {"kaipd1_id", "char(10)", NotNull},
    {"kaipd1_kaiph_id", "char(10)", Null},
    {"kaipd1_pre_id", "char(10)", Null},
    {"kaipd1_kaina", "numeric(14,6)", Null, "0"},
    {"kaipd1_kainap", "numeric(14,6)", Null, "0"},
    {"kaipd1_nuolaida", "numeric(8,2)", Null, "0"},
    {"kaipd1_pastaba", "char(239)", Null, "' '"},
};

}  // namespace

void versija_740(Step& s) {
    s.begin("2022.10.28");
    s.create_table("kainynai_pirk1_d", kLines, {.audit = true});
    // Each under its own probe, so a table made before gets what it lacks.
    s.add_primary_key("kainynai_pirk1_d", "kaipd1_id");
    s.add_index("kainynai_pirk1_d", "kaipd1_kaiph_id");
    s.add_foreign_key("kainynai_pirk1_d", "kaipd1_kaiph_id", "kainynai_pirk_h", "kaiph_id");
    s.add_index("kainynai_pirk1_d", "kaipd1_pre_id");
    s.add_foreign_key("kainynai_pirk1_d", "kaipd1_pre_id", "prekes", "pre_id");
    s.add_counter("pkainynai_prekes", {.line = Line::none()});
    s.add_column("pardavimai_h", "parh_surinkta", "int", "0", {.index = true});
}

}  // namespace upgrade
