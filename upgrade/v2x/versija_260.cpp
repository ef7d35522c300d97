// Widths of the customer's contact and name fields and of the city name, the invoice with
// discount and the write-off act with the write-off's type.
#include "upgrade/v2x/consignment_act.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

struct Width {
    const char *table, *column, *type;
    long long width;
};
// The fax number twice: the second finds it done.
const Width kWidths[] = {
    {"klientai", "kln_faks", "char(35) COLLATE Lithuanian_CI_AS NULL", 35},
    {"miestai", "mie_pav", "char(80) COLLATE Lithuanian_CI_AS NULL", 80},
    {"klientai", "kln_tel", "char(50) COLLATE Lithuanian_CI_AS NULL", 50},
    {"klientai", "kln_faks", "char(35) COLLATE Lithuanian_CI_AS NULL", 35},
    {"klientai", "kln_email", "char(50) COLLATE Lithuanian_CI_AS NULL", 50},
    {"klientai", "kln_adresas", "char(80) COLLATE Lithuanian_CI_AS NULL", 80},
    {"klientai", "kln_pav1", "char(100) COLLATE Lithuanian_CI_AS NULL", 100},
};

}  // namespace

void versija_260(Step& s) {
    s.begin("2012.03.24");
    for (const Width& w : kWidths) s.change_width(w.table, w.column, w.width, w.type, {.probe = WidthProbe::Chars});
    tk::prideti_sab(s, "pard_dok", "pard_sf27", text::kInvoiceWithDiscount27);
    write_template_text(s, "sab_text0", "pard_dok", "pard_sf27", text::kLatePaymentClause);
    tk::prideti_sab(s, "nurasymai", "nuras2", "Nurašymo aktas su nurašymo tipu");
}

}  // namespace upgrade
