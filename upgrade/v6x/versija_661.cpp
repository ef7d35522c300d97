// A VAT invoice, the same in English as a spreadsheet and the customers for the data collector.
#include "toolkit/templates.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_661(Step& s) {
    s.begin("2020.12.15");
    tk::prideti_sab(s, "pard_dok", "pard_sf85", "PVM sąskaita faktūra (85)");
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok12", "PVM sąskaita faktūra anglų kalba (Excel)");
    tk::prideti_sab(s, "klientai", "csv_kln1", "Klientų eksportas į duomenų kaupiklį (CSV)");
}

}  // namespace upgrade
