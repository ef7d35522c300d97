// The residual values of depreciation lines recomputed; the invoice note of VAT classes.
#include <string>

#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_757(Step& s) {
    s.begin("2023.03.06");
    s.run_script("\\sql\\f_lik_verte_757.sql");
    s.run_script("\\sql\\f_lik_vertep_757.sql");
    s.say("Tikrinami IT skačiacimai");
    constexpr std::string_view lines =
        " FROM amortizacija_d d JOIN amortizacija_h h ON h.amoh_id = d.amod_amoh_id WHERE d.amod_nverte <> 0";
    long long n = s.count("SELECT COUNT(*)" + std::string(lines));
    s.say(std::to_string(n));
    // Every line's values in one statement, on every run: the value at the period's start and at
    // its end, in the document's warehouse. The function reads no residual value stored on a line,
    // so the order of the lines changes nothing.
    if (n > 0)
        s.exec("UPDATE d SET amod_lik_verte_iki = dbo.f_lik_verte(h.amoh_nuo, d.amod_pre_id, h.amoh_san_id), "
               "amod_lik_verte_po = dbo.f_lik_verte(h.amoh_iki, d.amod_pre_id, h.amoh_san_id)" + std::string(lines));
    s.add_column("pvm_klasif", "pvmk_pastaba_sf", "char(254)", "''");
}

}  // namespace upgrade
