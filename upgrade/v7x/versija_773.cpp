// Employees' personal codes; the vehicle rental contract with its three stored texts; the goods
// ordered and not yet sold.
#include "upgrade/v1x/template_texts.h"
#include "upgrade/v7x/rental_773.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_773(Step& s) {
    s.begin("2023.07.14");
    s.add_column("darbuotojai", "dar_ak", "char(15)", "''");
    // Only an empty code is written on every run: a code an employee's card holds stays.
    s.exec("UPDATE darbuotojai SET dar_ak = '' WHERE dar_ak IS NULL");
    tk::prideti_sab(s, "servn_dok", "serv_sut4", rental::kVehicleContract);
    write_template_text(s, "sab_text0", "servn_dok", "serv_sut4", rental::kVehicleParties);
    write_template_text(s, "sab_text1", "servn_dok", "serv_sut4", rental::kVehicleSpecial);
    write_template_text(s, "sab_text2", "servn_dok", "serv_sut4", rental::kVehicleGeneral);
    tk::prideti_sab(s, "uzsakp", "xls_uzsakp1", text::kOrderedNotSold);
}

}  // namespace upgrade
