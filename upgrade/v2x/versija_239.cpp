// Foreign keys of warehouse, customer and product references rebuilt; FIFO recomputed for the
// products whose consuming sale lines are gone; invoice and waybill layouts.
#include "toolkit/check.h"
#include "toolkit/keys/keys.h"
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_239(Step& s) {
    s.begin("2011.11.16");
    tk::perkurti_fk(s);

    // Once per FIFO row: a product with several such rows is recomputed as often.
    db::ResultSet stale = s.query(
        "SELECT f.fif_pre_id FROM fifas f WHERE f.fif_kur = 'SP' AND f.fif_kur_id IS NOT NULL AND f.fif_kur_id <> '' AND NOT EXISTS "
        "(SELECT 1 FROM pardavimai_d d JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id WHERE d.pard_id = f.fif_kur_id) "
        "ORDER BY f.fif_data");
    for (size_t i = 0; i < stale.size(); ++i) {
        s.exec("EXEC p_fifas1 ?pre, ?nuo", {{"pre", stale.at(i, "fif_pre_id")}, {"nuo", std::string("2000.01.01")}});
    }

    tk::prideti_sab(s, "pard_dok", "pard_sf12a", "PVM sąskaita faktūra su taros eilutėmis (12a)");
    tk::prideti_sab(s, "pard_dok", "pard_sf23", "PVM sąskaita faktūra (23)");
    s.exec("UPDATE sablonai SET sab_text0 = ?text WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_sf23'",
           {{"text", std::string("Prašome apmokėti per 10 dienų; pavėlavus mokėti, už kiekvieną uždelstą dieną "
                                 "skaičiuojami 0,2 % delspinigiai.")}});
    tk::prideti_sab(s, "pardk_dok", "pardk_isd2", "Konsignacinės prekės važtaraštis");
}

}  // namespace upgrade
