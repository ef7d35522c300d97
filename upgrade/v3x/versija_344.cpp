// Advances reset to their net amount without their old postings, payments that tied an advance to a
// document removed whole, service lines posted beside goods lines, obsolete posting templates
// removed and the posting template of goods documents paid through the cash register. The step
// keeps no record of having run: every run does its data changes again.
#include <string_view>
#include <vector>

#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

constexpr std::string_view kMark = "trinti, nereikia";

// An advance line tied to a document.
constexpr std::string_view kTiedAdvanceLine =
    "mokd_moko_id = 13 AND (mokd_pirh_id IS NOT NULL OR mokd_pirgh_id IS NOT NULL OR mokd_parh_id IS NOT NULL "
    "OR mokd_pargh_id IS NOT NULL OR mokd_serh_id IS NOT NULL)";

// Which rows name a template before it goes.
enum Refs { None = 0, Payments = 1, Receipts = 2 };
struct Obsolete {
    std::string_view id;
    int refs;
};

// The templates that go, in order, with the references cleared before each. Each balance template
// is cleared and deleted under its own id; the cash desk's plus balance is found under two ids, and
// both go the same way.
const std::vector<Obsolete> kObsolete = {
    {"avt_ban", None},     {"avt_darb", None},    {"avt_kasa", None},  {"avt_pirk", None},
    {"ban_avp", None},     {"ban_avt", None},     {"ban_lik-", Payments}, {"ban_lik+", Payments},
    {"dar_lik-", Payments}, {"dar_lik+", Payments}, {"darb_avp", None},  {"darb_avt", None},
    {"darb_pirk", None},   {"eka_pirk", Payments | Receipts}, {"kas_avp", None}, {"kas_avt", None},
    {"kas_ban1", None},    {"kas_lik-", Payments}, {"kasa_bank", None}, {"kas_lik+", Payments}, {"kasa_lik+", Payments},
    {"kasa_pirk2", None},  {"kitpaj121", None},   {"kitpaj221", None}, {"kitpaj321", None},
    {"pard_avans", None},  {"pard_ban", None},    {"pard_darb", None}, {"pard_eka", Receipts},
    {"pard_kas", None},    {"mok2_2", None},      {"mok1_3", None},    {"mok4_11", None},
    {"mok4_12", None},     {"mok4_19", None},     {"mok4_9", None},
};

// Document templates whose line-level lines take the service lines with the goods lines.
const std::vector<std::string_view> kDocumentTemplates = {"Pard", "Pardbepvm", "Pirk", "Pirkbepvm", "pardpos", "Serv"};

void reset_advances(Step& s) {
    s.exec("UPDATE mok_avansas SET mav_suma = mav_psuma_out - mav_psuma_in, mav_aoph_id = NULL, mav_spl_id = NULL");
    s.exec("DELETE FROM bzurnalas WHERE bz_mav_id IN (SELECT mav_id FROM mok_avansas)");
}

void remove_tied_advance_payments(Step& s) {
    const db::Params mark = {{"mark", std::string(kMark)}};
    s.exec("UPDATE mokejimai_h SET mokh_turinys = ?mark WHERE mokh_id IN (SELECT mokd_mokh_id FROM mokejimai_d WHERE " +
               std::string(kTiedAdvanceLine) + ")",
           mark);
    s.exec("DELETE FROM mokejimai_d WHERE " + std::string(kTiedAdvanceLine));
    const std::string marked = "(SELECT mokh_id FROM mokejimai_h WHERE mokh_turinys = ?mark)";
    s.exec("DELETE FROM bzurnalas WHERE bz_mokh_id IN " + marked, mark);
    s.exec("UPDATE pirkimai_h SET pirh_mokh_id = NULL WHERE pirh_mokh_id IN " + marked, mark);
    s.exec("DELETE FROM mokejimai_d WHERE mokd_mokh_id IN " + marked, mark);
    s.exec("DELETE FROM mokejimai_h WHERE mokh_turinys = ?mark", mark);
}

void post_service_lines_with_goods(Step& s) {
    for (std::string_view id : kDocumentTemplates) {
        const db::Params p = {{"id", std::string(id)}};
        s.exec("UPDATE autooperacijos_d SET aopd_suma2 = 1 WHERE aopd_aoph_id = ?id AND aopd_suma1 = 1 "
               "AND NOT EXISTS (SELECT 1 FROM autooperacijos_d l WHERE l.aopd_aoph_id = ?id AND l.aopd_hiddet = 2 "
               "AND l.aopd_suma2 = 1)",
               p);
        s.exec("UPDATE autooperacijos_d SET aopd_pvm2 = 1 WHERE aopd_aoph_id = ?id AND aopd_pvm1 = 1", p);
    }
}

void remove_obsolete_templates(Step& s) {
    for (const Obsolete& t : kObsolete) {
        const db::Params ref = {{"id", std::string(t.id)}};
        if (t.refs & Payments) s.exec("UPDATE mokejimai_h SET mokh_aoph_id = NULL WHERE mokh_aoph_id = ?id", ref);
        if (t.refs & Receipts) s.exec("UPDATE pos_h SET posh_aoph_id = NULL WHERE posh_aoph_id = ?id", ref);
        s.exec("DELETE FROM autooperacijos_d WHERE aopd_aoph_id = ?id", ref);
        s.exec("DELETE FROM autooperacijos_h WHERE aoph_id = ?id", ref);
    }
    s.exec("DELETE FROM autooperacijos_d WHERE aopd_aoph_id LIKE 'op[_]%' AND aopd_turinys_pav LIKE 'Avansas%'");
    s.exec("UPDATE autooperacijos_d SET aopd_turinys_pav = ?to WHERE aopd_turinys_pav = ?from",
           {{"to", "POS(EKA) pajamos-išlaidos"}, {"from", "įdėti pinigai į POSą"}});
}

void add_cash_register_template(Step& s) {
    if (s.count("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_kas = 'mok4_22'") != 0) return;
    s.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus) "
           "VALUES ('op_pos', 'mok4_22', ?pav, 1, 1)",
           {{"pav", "Operacijų apmokėjimas per POS(EKA)"}});
    s.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_suma1, aopd_suma2, aopd_suma3, "
           "aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav) "
           "VALUES ('op_pos', 1, 1, 1, 1, 0, 1, 2, 1, '')");
    s.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_suma1, aopd_suma2, aopd_suma3, "
           "aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav) "
           "VALUES ('op_pos', 2, 1, 1, 1, 0, 2, 1, 2, ?text)",
           {{"text", "Prekių judėjimo operacijos"}});
}

}  // namespace

void versija_344(Step& s) {
    s.begin("2014.02.21");
    reset_advances(s);
    remove_tied_advance_payments(s);
    post_service_lines_with_goods(s);
    remove_obsolete_templates(s);
    add_cash_register_template(s);
}

}  // namespace upgrade
