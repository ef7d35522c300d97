// Purchase numbers of 20 characters and supplier invoice numbers of 50, both indexed; the numbering
// procedures again, the amount flags of the advance templates' detail lines, the VAT invoice as a
// spreadsheet and a one-customer waybill, and the cash or card split of sale receipts mended.
#include <initializer_list>
#include <string>

#include "platform/db/connection.h"
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// Sets a number column of pirkimai_h to `target` characters whenever its width differs, narrower
// or wider; the indexes over it go first (they are made again by the caller).
void set_width(Step& s, const char* column, long long target, const char* type,
               std::initializer_list<const char*> indexes) {
    db::Value now = tk::plotis_c(s, "pirkimai_h", column);
    if (!now.is_null() && now.integer() == target) return;
    if (tk::laukas(s, "pirkimai_h", column))
        for (const char* index : indexes)
            if (tk::lentele(s, "pirkimai_h") && tk::indeksas(s, "pirkimai_h", index))
                s.exec("DROP INDEX pirkimai_h." + db::quote_ident(index));
    s.say(on_table(text::kWiden, column, "pirkimai_h"));
    s.exec("ALTER TABLE pirkimai_h ALTER COLUMN " + db::quote_ident(column) + " " + type);
}

}  // namespace

void versija_352(Step& s) {
    s.begin("2014.04.16");
    set_width(s, "pirh_nr", 20, "char(20) COLLATE Lithuanian_CI_AS", {"Pirkimai_H_IDX7", "pirh_nr"});
    s.add_index("pirkimai_h", "pirh_nr");
    set_width(s, "pirh_sf_nr", 50, "char(50) COLLATE Lithuanian_CI_AS", {"pirh_sf_nr"});
    s.add_index("pirkimai_h", "pirh_sf_nr");
    s.run_script("\\sql\\p_nraktai2_352.sql");
    s.run_script("\\sql\\p_nraktai_352.sql");
    for (const char* id : {"avp_kasa", "avp_ban", "avp_darb"})
        s.exec("UPDATE autooperacijos_d SET aopd_suma1 = 1, aopd_suma2 = 1 WHERE aopd_aoph_id = ?id AND aopd_hiddet = 1",
               {{"id", std::string(id)}});
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok2", "PVM sąskaita faktūra (Excel)");
    tk::prideti_sab(s, "pard_dok", "pard_sf45", "Krovinio važtaraštis (vienam klientui)");
    s.exec_unchecked("UPDATE pgrupes SET pgr_pav_en = '' WHERE pgr_pav_en IS NULL");
    s.exec_unchecked("UPDATE pos_h SET posh_grynais = posh_moketi WHERE posh_tipas = 1 AND posh_grynais > 0 "
                     "AND posh_kortele = 0 AND posh_moketi <> posh_grynais + posh_kortele");
    s.exec_unchecked("UPDATE pos_h SET posh_kortele = posh_moketi WHERE posh_tipas = 1 AND posh_grynais = 0 "
                     "AND posh_kortele > 0 AND posh_moketi <> posh_grynais + posh_kortele");
}

}  // namespace upgrade
