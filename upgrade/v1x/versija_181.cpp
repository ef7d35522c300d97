// Reports of goods purchased and sold in a period, unit and package counts of goods, the host's
// command list and the warranty flag of service orders (the body that step 1.83 repeats).
#include "toolkit/templates.h"
#include "upgrade/v1x/abc_reports.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

const std::vector<ColumnDef> kKomandos = {
    {"kom_id", "int IDENTITY (1, 1)", NotNull},
    {"kom_pav", "char(100)", Null, "' '"},
    {"kom_idata", "datetime"},
    {"kom_ivede", "char(10)"},
};

}  // namespace

void abc_reports_and_counts(Step& s) {
    tk::prideti_sab(s, "at_pirk2", "at_pirk2", "Pirktos prekės per periodą");
    s.register_right("menu_pirk_atask4", "Meniu->Pirkimai->Atask.->Pirktos prekes per periodą", "menu.pirk.atask");

    s.run_script("\\sql\\f_pardp_abc_181.sql");
    s.run_script("\\sql\\f_pard_abc_181.sql");

    // Goods there are now count one unit and one package; goods added later without a value, none.
    s.add_column("prekes", "pre_vnt_skaicius", "int", "0", {.fill = "1"});
    s.add_column("prekes", "pre_pak_skaicius", "int", "0", {.fill = "1"});

    s.exec("UPDATE prekes SET pre_svoris_vnt = pre_svoris WHERE pre_svoris_vnt = 0 AND pre_svoris <> 0");

    // One unit with the table: the next run looks for the table alone.
    s.unit([&] {
        if (!s.create_table("komandos", kKomandos)) return;
        s.add_primary_key("komandos", "kom_id");
        s.add_index("komandos", "kom_pav");
        s.add_index("komandos", "kom_idata");
    });

    s.add_column("servisas_h", "serh_garantinis", "int", "0");

    tk::prideti_sab(s, "at_pard1", "at_pard1a", "Parduotos prekės per periodą");

    for (const char* setting : {"para_43", "para_58", "para_77", "para_76", "para_56"})
        s.exec("UPDATE para SET " + db::quote_ident(setting) + " = 0 WHERE " + db::quote_ident(setting) + " IS NULL");
}

void versija_181(Step& s) {
    s.begin("2011.02.16");
    abc_reports_and_counts(s);
}

}  // namespace upgrade
