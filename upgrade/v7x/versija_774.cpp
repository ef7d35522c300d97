// Carriers' VAT code and phone, customers' packing fields; two CMR notes; history triggers rebuilt.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_774(Step& s) {
    s.begin("2023.07.28");
    struct Column {
        const char* table;
        const char* name;
        const char* type;
        const char* empty;
    };
    for (const Column& c : {Column{"vezejai", "vez_kodasp", "char(20)", "''"}, Column{"vezejai", "vez_tel", "char(20)", "''"},
                            Column{"klientai", "kln_pakavimas", "char(25)", "''"},
                            Column{"klientai", "kln_pakavimo_sk", "numeric(12,3)", "0.000"}}) {
        s.add_column(c.table, c.name, c.type, c.empty);
        // Only an empty value is written on every run: what a carrier or customer card holds stays.
        s.exec("UPDATE " + db::quote_ident(c.table) + " SET " + db::quote_ident(c.name) + " = " + c.empty + " WHERE " +
               db::quote_ident(c.name) + " IS NULL");
    }
    tk::prideti_sab(s, "pard_dok", "cmr", "CMR važtaraštis");
    tk::prideti_sab(s, "pard_dok", "cmr1", "CMR važtaraštis (pardavimų grupei)");
    tk::prideti_sab(s, "uzsakp", "xls_uzsakp1", text::kOrderedNotSold);
    s.rebuild_history_triggers();
}

}  // namespace upgrade
