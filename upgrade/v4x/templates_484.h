#pragma once
// The print templates that steps 4.88 to 4.91 register again and again: one title each, so a later
// step finds the template an earlier one registered and adds no second.
#include <string_view>

#include "toolkit/templates.h"
#include "upgrade/step/step.h"

namespace upgrade {

inline constexpr std::string_view kStockBalances = "Prekių likučiai";
inline constexpr std::string_view kPartsWriteOffWithVat = "Atsarginių dalių ir medžiagų nurašymo aktas su PVM";
inline constexpr std::string_view kCommercialOffer = "Komercinis pasiūlymas";
inline constexpr std::string_view kSoldGoodsOrigin = "Parduotų (nurašytų) prekių kilmės sąrašas";
inline constexpr std::string_view kGoodsWriteOff = "Prekių nurašymo aktas";

// The stock report and the write-off act with VAT (4.88, and again from 4.89 to 4.91).
inline void stock_and_write_off_templates(Step& s) {
    tk::prideti_sab(s, "at_pre_lik1", "at_pre_lik8", kStockBalances);
    tk::prideti_sab(s, "nuras_dok", "nur_aktas2p", kPartsWriteOffWithVat);
}

// The four templates of 4.89, which 4.90 and 4.91 register again.
inline void templates_489(Step& s) {
    stock_and_write_off_templates(s);
    tk::prideti_sab(s, "serv_dok", "serv_dok11", kCommercialOffer);
    tk::prideti_sab(s, "pard_dok", "pard_dok2", kSoldGoodsOrigin);
}

// The five templates of 4.90, which 4.91 registers again.
inline void templates_490(Step& s) {
    templates_489(s);
    tk::prideti_sab(s, "nuras_dok", "nur_aktas4", kGoodsWriteOff);
}

// The three cost and value functions of 4.89, which 4.90 runs again.
inline void scripts_489(Step& s) {
    for (const char* f : {"\\sql\\f_nudeveta_savikp_489.sql", "\\sql\\f_lik_vertep_489.sql", "\\sql\\f_vertep_min_489.sql"})
        s.run_script(f);
}

}  // namespace upgrade
