// The rental contract split into minibus, passenger car and car trailer contracts that take the
// daily rent and the deposit from the rental order; the packaging material and weight of purchases.
#include "toolkit/templates.h"
#include "upgrade/v3x/rental_contract.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_319(Step& s) {
    s.begin("2013.04.12");
    // The single contract becomes the minibus contract wherever it stands; the note keeps its title.
    s.exec("UPDATE sablonai SET sab_pastaba = sab_pav, sab_pav = ?minibus WHERE sab_pav = ?old",
           {{"minibus", rental::kMinibusContractTitle}, {"old", rental::kContractTitle}});
    tk::prideti_sab(s, rental::kForm, "serv_sut1", rental::kMinibusContractTitle);
    tk::prideti_sab(s, rental::kForm, "serv_sut2", "Lengvojo automobilio nuomos sutartis");
    tk::prideti_sab(s, rental::kForm, "serv_sut3", "Automobilio priekabos nuomos sutartis");
    tk::prideti_sab(s, rental::kForm, "serv_aktas3a", "Priekabos perdavimo ir priėmimo aktas");
    const auto contract = rental::texts(rental::payments_of_order());
    for (const char* report : {"serv_sut1", "serv_sut2", "serv_sut3"}) rental::write_contract(s, report, contract);

    s.add_column("servisas_h", "serh_suma1", "numeric(14,4)", "0.00");
    s.add_column("servisas_h", "serh_suma2", "numeric(14,4)", "0.00");
    s.add_column("pirkimai_h", "pirh_medz_id", "int", "", {.fill_nulls = false});
    s.add_index("pirkimai_h", "pirh_medz_id");
    s.add_foreign_key("pirkimai_h", "pirh_medz_id", "medziagos", "medz_id");
    s.add_column("pirkimai_h", "pirh_svoris", "numeric(14,3)", "0.00");
}

}  // namespace upgrade
