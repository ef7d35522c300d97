// A second layout of the money receipt on every sales and service screen with its one-line text,
// the single-customer prepayment invoice, 6.5 x 3.5 cm price labels showing price B, the write-off
// acts of maintenance and warranty repairs, the estimate heading of alarm installation works; then
// the service items leave the FIFO table.
#include <string>

#include "upgrade/v1x/template_texts.h"
#include "upgrade/v3x/steps.h"
#include "upgrade/v3x/template_list.h"

namespace upgrade {

namespace {

constexpr const char* kReceipt = "Pinigų priėmimo kvitas (2)";
constexpr const char* kReceiptReport = "pard_ppk2";
const TemplateDef kReceipts[] = {
    {"servn_dok", kReceiptReport, kReceipt}, {"servm_dok", kReceiptReport, kReceipt},
    {"serv_dok", kReceiptReport, kReceipt},  {"servit_dok", kReceiptReport, kReceipt},
    {"pardk_dok", kReceiptReport, kReceipt}, {"pard_dok", kReceiptReport, kReceipt},
};

constexpr const char* kLabel = "Kainų etiketės 6,5x3,5 cm (kaina B)";
const TemplateDef kOthers[] = {
    {"pard_dok", "pard_sf48", "Išankstinė sąskaita (vienam klientui)"},
    {"akcijos", "predok_k8", kLabel},
    {"at_pre3", "predok_k8", kLabel},
    {"at_pre1", "predok_k8", kLabel},
    {"prekes_dok", "predok_k8", kLabel},
    {"paslaugos_dok", "predok_k8", kLabel},
    {"serv_dok", "serv_dok5", "Atsargų nurašymo aktas (eksploataciniai remontai)"},
    {"serv_dok", "serv_dok6", "Atsargų nurašymo aktas (garantiniai remontai)"},
};

// What the money was received for: the invoice number, the own firm's name and company code.
constexpr const char* kReceiptText =
    "Už paslaugas pagal sąskaitą <*m.saskaita*>, <*alltrim(m.rek_pav)*>, įm. kodas <*alltrim(m.rek_kodasi)*>";
constexpr const char* kEstimateHeading = "Apsaugos ir gaisro signalizacijos montavimo darbų sąmata";

}  // namespace

void versija_360(Step& s) {
    s.begin("2014.08.22");
    register_templates(s, kReceipts);
    // Every template of this layout, on whatever form a user has put it.
    s.exec("UPDATE sablonai SET sab_text0 = ?text WHERE sab_rep_reportas = ?rep",
           {{"text", std::string(kReceiptText)}, {"rep", std::string(kReceiptReport)}});
    register_templates(s, kOthers);
    write_template_text(s, "sab_text3", "servm_dok", "serv_samata1", kEstimateHeading);
    // This version empties the FIFO table of service items after its templates, not before them.
    s.delete_service_items_from_fifo(false);
}

}  // namespace upgrade
