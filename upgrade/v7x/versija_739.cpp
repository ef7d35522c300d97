// An index on the entered-by column of the journal, receipts, sales, service orders, purchases,
// returns and payments; the five journal corrections; a list of sales.
#include "toolkit/templates.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

namespace {

constexpr const char* kEnteredBy[][2] = {
    {"bzurnalas_h", "bzh_ivede"},    {"bzurnalas_d", "bzd_ivede"},     {"pos_h", "posh_ivede"},
    {"pos_d", "posd_ivede"},         {"pardavimai_h", "parh_ivede"},   {"pardavimai_d", "pard_ivede"},
    {"servisas_h", "serh_ivede"},    {"servisas_d", "serd_ivede"},     {"pirkimai_h", "pirh_ivede"},
    {"pirkimai_d", "pird_ivede"},    {"pardavimaig_h", "pargh_ivede"}, {"pardavimaig_d", "pargd_ivede"},
    {"pirkimaig_h", "pirgh_ivede"},  {"pirkimaig_d", "pirgd_ivede"},   {"mokejimai_h", "mokh_ivede"},
    {"mokejimai_d", "mokd_ivede"},
};

}  // namespace

void versija_739(Step& s) {
    s.begin("2022.10.19");
    for (const auto& i : kEnteredBy) s.add_index(i[0], i[1]);
    for (const char* f : {"p_pirk_bz_korekcija", "p_pirkg_bz_korekcija", "p_pard_bz_korekcija", "p_pardg_bz_korekcija",
                          "p_serv_bz_korekcija"})
        s.run_script("\\sql\\" + std::string(f) + "_739.sql");
    tk::prideti_sab(s, "at_pard17", "at_pard172", "Pardavimų sąrašas (3)");
}

}  // namespace upgrade
