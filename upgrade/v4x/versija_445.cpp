// The detailed register of issued invoices, a bilingual VAT invoice and a consignment note, and the
// goods-receipt screen's setting text14 of every user set to 7.
#include "toolkit/fixers/fixers.h"
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_445(Step& s) {
    s.begin("2016.02.26");
    layouts::register_all(s, {{"at_ppvm", "xls_ppvm2", "Pirkėjams išrašytos PVM sąskaitos faktūros detaliai (Excel)"},
                              {"pard_dok", "pard_sf62en", "PVM sąskaita faktūra lietuvių ir anglų kalbomis"},
                              {"pard_dok", "pard_sf63", "Krovinio važtaraštis"}});
    // Only the users that have the setting get the value; none is added.
    const db::ResultSet users = s.query("SELECT user_pav FROM useriai");
    for (const db::Row& user : users.rows)
        tk::system_p(s, "at_pirk1", "text14", user[0].text(), db::Value(7));
}

}  // namespace upgrade
