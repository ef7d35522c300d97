#pragma once
// What several steps of versions 4.10 to 4.34 run or register alike: the server scripts that later
// steps run again, and the registrations that a later step repeats (adding nothing where the
// earlier one ran).
#include <initializer_list>

#include "toolkit/templates.h"
#include "upgrade/step/step.h"
#include "upgrade/step/texts.h"

namespace upgrade::v4 {

// The asset-value functions and the numbering function of 3.99.
inline constexpr const char* kScripts399[] = {"\\sql\\f_nr_399.sql", "\\sql\\f_perkelta_399.sql",
                                              "\\sql\\f_nudeveta_savik_399.sql", "\\sql\\f_lik_verte_399.sql",
                                              "\\sql\\f_verte_min_399.sql"};
// The change history of the old journal (4.16).
inline constexpr const char* kJournalHistory415 = "\\sql\\tr_bz_istorija_415.sql";
// The promotion colour and payment numbering functions of 4.18.
inline constexpr const char* kScripts418[] = {"\\sql\\f_pre_akc_spalva_418.sql", "\\sql\\f_mok_nr_418.sql"};
// The document numbering functions of 4.20.
inline constexpr const char* kNumbering420[] = {
    "\\sql\\f_serv_gar_nr_420.sql", "\\sql\\f_pirkg_gsf_nr_420.sql", "\\sql\\f_pirk_sut_nr_420.sql",
    "\\sql\\f_pardg_ksf_nr_420.sql", "\\sql\\f_pard_sut_nr_420.sql",  "\\sql\\f_nr_420.sql",
    "\\sql\\f_mok_nr_420.sql",       "\\sql\\f_serv_sut_nr_420.sql",  "\\sql\\f_sf_nr_420.sql",
    "\\sql\\f_sf_pirk_nr_420.sql"};
// The cost coefficient of output lines, the FIFO procedure and the output lines' change history
// (4.25, again 4.26).
inline constexpr const char* kProduction425[] = {"\\sql\\f_gamp_savik_koef_425.sql", "\\sql\\p_fifas1_425.sql",
                                                 "\\sql\\tr_gamp_istorija_425.sql"};

template <size_t N>
void run_scripts(Step& s, const char* const (&paths)[N]) {
    for (const char* p : paths) s.run_script(p);
}

// The picking lists of transfers and sales and the item list with the purchase price (4.22 to 4.24).
inline void picking_lists(Step& s) {
    tk::prideti_sab(s, "perk_dok", "perk_dok4", text::kTransferPickingList);
    tk::prideti_sab(s, "pard_dok", "pard_dok4", text::kSalePickingList);
    tk::prideti_sab(s, "at_pre_lik", "xls_pre3", text::kItemsWithPurchasePriceAndStock);
}

// The internal waybill, the debit note and the 5 x 3.5 cm price tag on its five screens (4.27, 4.28).
inline void waybill_and_price_tags(Step& s) {
    tk::prideti_sab(s, "perk_dok", "perk_dok5", text::kInternalWaybillAtSalePrices);
    tk::prideti_sab(s, "pirkg_dok", "pirkg_dok4", text::kDebitNote);
    for (const char* form : {"akcijos", "at_pre3", "at_pre1", "prekes_dok", "paslaugos_dok"})
        tk::prideti_sab(s, form, "predok_k12", text::kPriceTag5x35);
}

}  // namespace upgrade::v4
