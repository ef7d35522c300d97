// FIFO layers and stock reservations clustered by product and advances by date, each with a unique
// index on its id in place of its primary key; the search copies of the cross-reference codes.
#include <string>

#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/v2x/key_indexes.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

// The separator characters of the settings: the stored text between its first and its last
// character ("* -/.*" gives blank, hyphen, slash and full stop).
std::string separators(const Step& s) {
    db::Value v = s.setting("para_87");
    std::string stored = v.is_null() ? std::string() : v.text();
    std::string trimmed(tk::rtrim(stored));
    if (trimmed.size() < 2) return {};
    return stored.substr(1, trimmed.size() - 2);
}

}  // namespace

void versija_265(Step& s) {
    s.begin("2012.04.20");
    // Every drop of a table comes before its creates; none of them prints a line.
    const Line none = Line::none();
    if (tk::pk(s, "PK_faifas")) s.exec("ALTER TABLE fifas DROP CONSTRAINT PK_faifas");
    drop_id_index(s, "fifas", "fif_id");
    unique_id_index(s, "fifas", "fif_id");
    s.drop_by_name("fifas", "fifas_idx7", Found::Index, {.line = none});
    // Made once: one that is there stays as it is, clustered or not.
    if (!tk::indeksas(s, "fifas", "fif_pre_id")) s.exec("CREATE CLUSTERED INDEX fif_pre_id ON fifas (fif_pre_id) ON [PRIMARY]");

    if (tk::pk(s, "likp_id")) s.exec("ALTER TABLE lik_panaudotas DROP CONSTRAINT likp_id");
    drop_id_index(s, "lik_panaudotas", "likp_id");
    unique_id_index(s, "lik_panaudotas", "likp_id");
    s.drop_by_name("lik_panaudotas", "likp_pre_id", Found::Index, {.line = none});
    s.exec("CREATE CLUSTERED INDEX likp_pre_id ON lik_panaudotas (likp_pre_id) ON [PRIMARY]");

    // The journal's link to the advances goes first and comes back on the unique index.
    s.drop_by_name("bzurnalas", "FK_bzurnalas_mok_avansas", Found::Object, {.line = none});
    s.drop_by_name("bzurnalas", "FK_bzurnalas_mok_avansas_bz_mav_id", Found::Object, {.line = none});
    if (tk::pk(s, "Pk_mok_avansas")) s.exec("ALTER TABLE mok_avansas DROP CONSTRAINT Pk_mok_avansas");
    drop_id_index(s, "mok_avansas", "mav_id");
    s.drop_by_name("mok_avansas", "Pk_mok_avansas", Found::Index, {.line = none});
    unique_id_index(s, "mok_avansas", "mav_id");
    s.add_foreign_key("bzurnalas", "bz_mav_id", "mok_avansas", "mav_id");
    s.drop_by_name("mok_avansas", "mok_avansas_idx9", Found::Index, {.line = none});
    s.drop_by_name("mok_avansas", "mav_data", Found::Index, {.line = none});
    s.exec("CREATE CLUSTERED INDEX mav_data ON mok_avansas (mav_data) ON [PRIMARY]");

    s.run_script("f_repl_265.sql");
    // The search copies only in the run that adds them, with the separators as they are then.
    const std::string list = separators(s);
    for (auto [copy, code] : {std::pair{"kro_code1_p", "kro_code1"}, {"kro_code2_p", "kro_code2"}})
        if (s.add_column("krosai", copy, "char(25)", "''", {.table_test = false, .fill_nulls = false}))
            s.exec("UPDATE krosai SET " + db::quote_ident(copy) + " = dbo.f_repl(" + db::quote_ident(code) + ", ?list)",
                   {{"list", list}});
    tk::prideti_sab(s, "prekes", "xls_pre1", "Prekių sąrašas su likučiais (Excel)");
    tk::prideti_sab(s, "at_pard10", "xls_at_pre5", "Kainoraštis pirkėjui (Excel)");
    s.run_script("f_uzsakg_265.sql");
    s.run_script("f_uzsakp_265.sql");
    s.run_script("f_uzsakt_265.sql");
}

}  // namespace upgrade
