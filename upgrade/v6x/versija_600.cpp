// The reverse-charge VAT flag of sales, service orders and purchases, and the reverse-charge note
// of the standard sales invoice.
#include "upgrade/v6x/steps.h"

namespace upgrade {

namespace {

// Text 11 of the standard sales VAT invoice: the VAT is charged in reverse, the buyer pays it.
constexpr std::string_view kReverseChargeNote =
    "*Taikomas atvirkštinis PVM apmokestinimas pagal PVM įstatymo 96 straipsnį, PVM į biudžetą sumoka pirkėjas.";

}  // namespace

void versija_600(Step& s) {
    s.begin("2019.08.14");
    // Every document there is gets 0; the index comes only with the column.
    for (auto [table, column] : {std::pair{"pardavimai_h", "parh_atvirkstinis"}, {"servisas_h", "serh_atvirkstinis"},
                                 {"pirkimai_h", "pirh_atvirkstinis"}})
        s.add_column(table, column, "int", "(0)", {.table_test = false, .index = true});
    // On every run, also over a text a user changed.
    s.exec("UPDATE sablonai SET sab_text11 = ?t WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_sf1'",
           {{"t", std::string(kReverseChargeNote)}});
}

}  // namespace upgrade
