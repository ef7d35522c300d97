#pragma once
// The registrations that a later step of 6.30 to 6.42 repeats under the same titles, so that the
// second one adds nothing where the first ran.
#include "toolkit/templates.h"
#include "upgrade/step/step.h"
#include "upgrade/step/texts.h"

namespace upgrade::v6 {

// The VAT invoices in German of sales and service orders and in English of service orders (6.30, 6.31).
inline void invoices_630(Step& s) {
    tk::prideti_sab(s, "pard_dok", "pard_sf79", text::kInvoiceInGerman);
    tk::prideti_sab(s, "serv_dok", "serv_sf68", text::kServiceInvoiceInGerman);
    tk::prideti_sab(s, "serv_dok", "serv_sf69", text::kServiceInvoiceInEnglish3);
}

// Two acceptance forms of service orders, a sales VAT invoice, a service invoice without VAT and a
// product label (6.38, 6.39).
inline void templates_638(Step& s) {
    tk::prideti_sab(s, "serv_dok", "serv_dok13", text::kServiceAcceptance3);
    tk::prideti_sab(s, "serv_dok", "serv_dok14", text::kOrderAcceptanceWithDiscounts);
    tk::prideti_sab(s, "pard_dok", "pard_sf82", text::kInvoice82);
    tk::prideti_sab(s, "serv_dok", "serv_sf67b", text::kServiceInvoiceWithoutVat);
    tk::prideti_sab(s, "prekes_dok", "predok_k15", text::kProductLabel15);
}

// A transfer as the receiving warehouse sees it, the menu rights of the detailed stock movement and
// of two POS lists, and the report of receipts and write-offs (6.41, 6.42).
inline void registrations_641(Step& s) {
    tk::prideti_sab(s, "perk_dok", "perk_dok6", text::kTransferAtReceivingWarehouse);
    s.register_right("menu_ats_atask15", text::kRightDetailedStockMovement, "menu.ats.atask");
    s.register_right("menu_pos_per", text::kRightPosPeriodicReport, "menu.pos");
    s.register_right("menu_pos_npar", text::kRightPosUnpaidSales, "menu.pos");
    tk::prideti_sab(s, "at_gav_nur", "at_gav_nur", text::kReceiptsAndWriteOffs);
}

}  // namespace upgrade::v6
