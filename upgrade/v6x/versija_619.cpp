// Five payment kinds on every sales type, the second variants of the sales and pro-forma invoices
// with their spreadsheets and the goods hand-over act of consignment issues; the change-history
// triggers.
#include "toolkit/templates.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_619(Step& s) {
    s.begin("2019.10.02");
    for (const char* column : {"ptip_mok1", "ptip_mok2", "ptip_mok3", "ptip_mok4", "ptip_mok5"})
        s.add_column("pard_tipai", column, "int", "(1)", {.table_test = false});
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok1a", "PVM sąskaita faktūra (2) (Excel)");
    tk::prideti_sab(s, "uzsakp_dok", "xls_uzsakp_dok1a", "Išankstinė sąskaita faktūra (2) (Excel)");
    tk::prideti_sab(s, "pard_dok", "pard_sf78", "PVM sąskaita faktūra (2)");
    tk::prideti_sab(s, "uzsakp_dok", "uzsakp_sf78", "Išankstinė sąskaita faktūra (2)");
    tk::prideti_sab(s, "pardk_dok", "pardk_isd9", "Prekių perdavimo aktas");
    s.rebuild_history_triggers();
}

}  // namespace upgrade
