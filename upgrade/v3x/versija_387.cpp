// Three layouts made for one customer (two invoices and the waste transfer document of a purchase)
// and a photo reference of clients.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_387(Step& s) {
    s.begin("2015.02.09");
    tk::prideti_sab(s, "serv_dok", "serv_sf19", "Sąskaita faktūra (19)");
    tk::prideti_sab(s, "pard_dok", "pard_sf55", "Sąskaita faktūra (55)");
    tk::prideti_sab(s, "pirk_dok", "pirk_dok3", "Atliekų perdavimo dokumentas");
    s.add_column("klientai", "kln_foto1", "char(80)", "''", {.table_test = false});
}

}  // namespace upgrade
