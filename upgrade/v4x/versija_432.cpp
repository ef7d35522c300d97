// The second packaging level of items, and the packing material, weight and pallets of sales and
// service orders.
#include <string>

#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

// A reference column of its own guard, with its index and foreign key each on theirs.
void reference(Step& s, const char* table, const char* column, const char* ref_table, const char* ref_column) {
    s.add_column(table, column, "int", "");
    s.add_index(table, column);
    s.add_foreign_key(table, column, ref_table, ref_column);
}

// The shipment of a document: its packing material, weight and pallets.
void shipment(Step& s, const char* table, const char* prefix) {
    const std::string p(prefix);
    reference(s, table, (p + "_medz_id").c_str(), "medziagos", "medz_id");
    s.add_column(table, p + "_svoris", "numeric(14,3)", "(0.00)");
    s.add_column(table, p + "_paletes", "int", "(0)");
}

}  // namespace

void versija_432(Step& s) {
    s.begin("2015.12.08");
    tk::prideti_sab(s, "prekes", "csv_pre1", text::kItemCardsForDataCollector);
    reference(s, "prekes", "pre_pak2_id", "vnt", "vnt_id");
    reference(s, "prekes", "pre_p2medz_id", "medziagos", "medz_id");
    s.add_column("prekes", "pre_barkodas_pak2", "char(35)", "''");
    s.add_index("prekes", "pre_barkodas_pak2", {.line = Line::none()});
    s.add_columns("prekes", {{"pre_svoris_pak2", "numeric(12,3)", Null, "0.000"},
                             {"pre_svorisb_pak2", "numeric(12,3)", Null, "0.000"},
                             {"pre_pakuoteje2", "numeric(10,3)", Null, "0.000"}});
    // As its first-level twin: items there are count one package, new ones none.
    s.add_column("prekes", "pre_pak2_skaicius", "int", "(0)", {.table_test = false, .fill = "1"});
    shipment(s, "pardavimai_h", "parh");
    tk::prideti_sab(s, "at_pard13", "xls_pard132", "Pakuočių ir pakavimo medžiagų svoriai (Excel)");
    tk::prideti_sab(s, "serv_dok", "serv_sf1c", "Serviso PVM sąskaita faktūra tik su prekių kodais");
    shipment(s, "servisas_h", "serh");
}

}  // namespace upgrade
