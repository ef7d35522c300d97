// The money accounts of the settings, journal rows naming a bank account and a cash register,
// journal document numbers of 80, the client name declared with its collation, and the sides of
// the templates that move money between the cash desk, the bank and employee settlements.
#include "toolkit/probes.h"
#include "upgrade/v2x/posting_sides.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_286(Step& s) {
    s.begin("2012.10.27");
    // Only the run that adds a setting fills it; a value chosen later stays.
    s.add_column("para", "para_bankai", "char(15)", "' '", {.table_test = false, .fill = "'271'"});
    s.add_column("para", "para_darbuotojai", "char(15)", "' '", {.table_test = false, .fill = "'276'"});
    s.add_column("bzurnalas", "bz_rekb_id", "int", "", {.table_test = false, .fill_nulls = false});
    s.add_index("bzurnalas", "bz_rekb_id");
    s.add_foreign_key("bzurnalas", "bz_rekb_id", "rek_bankai", "rekb_id");
    s.add_column("bzurnalas", "bz_eka_id", "char(20)", "", {.table_test = false, .fill_nulls = false});
    s.add_index("bzurnalas", "bz_eka_id");
    s.add_foreign_key("bzurnalas", "bz_eka_id", "eka", "eka_id");
    s.exec("ALTER TABLE klientai ALTER COLUMN kln_pav char(100) COLLATE Lithuanian_CI_AS NULL");
    db::Value width = tk::plotis_c(s, "bzurnalas", "bz_dok_nr");
    if (!width.is_null() && width != db::Value(80)) {
        if (tk::lentele(s, "bzurnalas")) s.drop_by_name("bzurnalas", "Bzurnalas_IDX11", Found::Index, {.line = Line::none()});
        s.change_width("bzurnalas", "bz_dok_nr", 80, "char(80) COLLATE Lithuanian_CI_AS", {.probe = WidthProbe::Chars});
    }
    set_standard_sides(s, {"kas_dar", "dar_kas", "kas_ban", "ban_kas", "ban_dar", "dar_ban"});
}

}  // namespace upgrade
