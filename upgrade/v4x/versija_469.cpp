// The bank fee: payment operation 23 and its bank posting template.
#include <tuple>

#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

// The posting routine knows the template of the bank channel by its kind mok2_23: the operation must
// bear the number 23, whatever the identity would give it (another number would leave 23 missing,
// and every later run would add one more bank-fee row).
constexpr int kBankFee = 23;

void bank_fee_operation(Step& s) {
    if (s.count("SELECT COUNT(*) FROM mok_operacijos WHERE moko_id = ?id", {{"id", kBankFee}}) > 0) return;
    s.say("Pridedamas laukas irasas i mok_operacijos- Banko mokestis");
    s.exec("SET IDENTITY_INSERT mok_operacijos ON");
    s.insert("mok_operacijos", {{"moko_id", kBankFee}, {"moko_pav", "Banko mokęstis"}, {"moko_rodyti", 130}});
    s.exec("SET IDENTITY_INSERT mok_operacijos OFF");
}

// The template with its two lines, or none of it: lines go in only under the header this run made.
void bank_fee_template(Step& s) {
    if (s.count("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_kas = 'mok2_23' AND aoph_id = 'mok2_23_1'") > 0)
        return;
    s.unit([&] {
        s.insert("autooperacijos_h", {{"aoph_id", "mok2_23_1"},
                                      {"aoph_kas", "mok2_23"},
                                      {"aoph_pav", "Banko mokęstis"},
                                      {"aoph_pagrindinis", 1},
                                      {"aoph_aktyvus", 1},
                                      {"aoph_sumuoti", 0},
                                      {"aoph_nesumuoti_sf", 0}});
        // Line 1 posts the payment header's money account, line 2 the accounts of its lines.
        for (auto [hiddet, teig, neig] : {std::tuple{1, 1, 2}, std::tuple{2, 2, 1}})
            s.insert("autooperacijos_d", {{"aopd_aoph_id", "mok2_23_1"},
                                          {"aopd_hiddet", hiddet},
                                          {"aopd_grup", 1},
                                          {"aopd_spl_id", db::Value()},
                                          {"aopd_suma1", 1},
                                          {"aopd_suma2", 1},
                                          {"aopd_pvm1", 1},
                                          {"aopd_pvm2", 1},
                                          {"aopd_teig_debkre", teig},
                                          {"aopd_neig_debkre", neig},
                                          {"aopd_numeris", 3},
                                          {"aopd_numeris_pav", "0"},
                                          {"aopd_turinys", 3},
                                          {"aopd_turinys_pav", "Banko mokestis "}});
    });
}

}  // namespace

void versija_469(Step& s) {
    s.begin("2016.09.06");
    bank_fee_operation(s);
    bank_fee_template(s);
}

}  // namespace upgrade
