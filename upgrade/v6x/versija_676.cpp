// Payment operation 20 and the purchase average again; the change value of a purchase line; the
// buyers' debts and the customer's sales invoice with discount.
#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_676(Step& s) {
    s.begin("2021.04.23");
    v647::payment_operation_20(s);
    s.add_column("pirkimai_d", "pird_pokytis", "numeric(14,4)", "0", {.table_test = false});
    tk::prideti_sab(s, "at_pskolos", "xls_skolos2", "Pirkėjų skolos, tik sumos (Excel)");
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok14", "Pardavimo sąskaita faktūra su nuolaida (Excel)",
                    tk::trim(s.installation_setting("[ATNAUJINIMAS]", "xls_pard_dok14_savininkas")));
}

}  // namespace upgrade
