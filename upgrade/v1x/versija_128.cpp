// Three markups of product groups in place of one, the product name widened to 99, the employee
// and the colour of a product, and the colours register with its rights.
#include "toolkit/probes.h"
#include "upgrade/v1x/rights.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/widen_product_column.h"

namespace upgrade {

namespace {

const std::vector<ColumnDef> kSpalvos = {
    {"spal_id", "int IDENTITY (1, 1)", NotNull},
    {"spal_pav", "char(30)", Null, "(' ')"},
    {"spal_idata", "datetime"},
    {"spal_ivede", "char(10)"},
    {"spal_rdata", "datetime"},
    {"spal_koregavo", "char(10)"},
};

// The markup moves into the markup of price level A, only in the run that adds that column. The
// old column goes with the default constraint under one of its two known names; under any other
// name the drop fails into the dialog and the old column stays beside the new ones.
void three_markups(Step& s) {
    if (tk::lentele(s, "pgrupes") && s.add_column("pgrupes", "pgr_antkainis_a", "numeric(7,4)", "0") &&
        tk::laukas(s, "pgrupes", "pgr_antkainis")) {
        s.exec("UPDATE pgrupes SET pgr_antkainis_a = pgr_antkainis");
        for (const char* df : {"DF_pgrupes_prg_antkainis", "DF_pgrupes_prg_ant_55OD22DF"})
            s.drop_by_name("pgrupes", df, Found::Object, {.line = Line::none()});
        // An old column held by a default of another name stays beside the new ones, with its dialog.
        tk::Tolerated stays_on_failure(s);
        s.exec("ALTER TABLE pgrupes DROP COLUMN pgr_antkainis");
    }
    s.add_column("pgrupes", "pgr_antkainis_b", "numeric(7,4)", "0");
    s.add_column("pgrupes", "pgr_antkainis_c", "numeric(7,4)", "0");
}

const std::vector<GroupDef> kRegisterGroup = {{"menu.reg.spal", "menu.reg", "Spalvos"}};
const std::vector<RightDef> kRegisterRight = {{"menu_reg_spal", "menu.reg.spal", "Meniu -> Registrai -> Spalvos"}};
const std::vector<GroupDef> kScreenGroup = {{"spal", "", "Spalvos"}};
const std::vector<RightDef> kScreenRights = {
    {"spal_na", "spal", "Spalvos ->Naujas"},
    {"spal_ta", "spal", "Spalvos ->Taisyti"},
    {"spal_tr", "spal", "Spalvos ->Trinti"},
};

}  // namespace

void versija_128(Step& s) {
    s.begin();
    // The level-A markup, the copy of the old one and the removal of the old column are one unit:
    // the next run looks for the new column alone.
    s.unit([&] { three_markups(s); });
    widen_product_column(s, kProductName99);

    s.add_column("prekes", "pre_dar_id", "char(10)", "");
    s.add_index("prekes", "pre_dar_id");
    s.add_foreign_key("prekes", "pre_dar_id", "darbuotojai", "dar_id");

    s.create_table("spalvos", kSpalvos);
    s.add_primary_key("spalvos", "spal_id", {.line = lines::kPirminisRaktas});
    s.add_index("spalvos", "spal_pav");

    s.add_column("prekes", "pre_spal_id", "int", "");
    s.add_index("prekes", "pre_spal_id");
    s.add_foreign_key("prekes", "pre_spal_id", "spalvos", "spal_id");

    register_groups(s, kRegisterGroup);
    register_rights(s, kRegisterRight);
    register_groups(s, kScreenGroup);
    register_rights(s, kScreenRights);
}

}  // namespace upgrade
