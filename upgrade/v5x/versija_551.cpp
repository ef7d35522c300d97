// The account setting of the employees' debts, taken from the first materially responsible
// employee's own account; the pairing column of journal rows, and the pairing of the entries that
// book employees' debts; the list of suppliers as a spreadsheet.
#include <string>

#include "platform/db/utf8.h"
#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/journal/journal.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

std::string text_of(const db::Value& v) { return v.is_null() ? std::string() : v.text(); }

// The setting follows the account of the first materially responsible, active employee (in key
// order, so that two runs on one database agree), all of it but its last character. A setting
// whose first characters already agree stays; no such employee, no account or an account of one
// character changes nothing. On every run.
void employee_debt_account(Step& s) {
    const std::string account(tk::trim(text_of(s.scalar(
        "SELECT TOP 1 dar_spl_id FROM darbuotojai WHERE dar_mater_ats = 1 AND dar_aktyvus = 1 ORDER BY dar_id"))));
    const size_t n = db::utf8::chars(account).size();
    if (n < 2) return;
    const std::string head = tk::left_chars(account, n - 1);
    if (tk::exact_equal(tk::left_chars(text_of(s.setting("para_darbuotojai")), n - 1), head)) return;
    s.say("Keiciamas parametras: para_darbuotojai ->" + head);
    s.exec("UPDATE para SET para_darbuotojai = ?v", {{"v", head}});
}

// Pairs the rows of every entry since 2017 that books on the employees' account, in the order of
// the entries' dates; an entry the pairing cannot finish is named and the next one is paired all
// the same. The setting is a prefix of the account as it stands, bound, so that no character of it
// is a wildcard; a blank setting selects every entry with an account row.
void pair_employee_debts(Step& s) {
    s.say("\"Surisami\" darbuotoju skolu BZ irasai");
    const std::string prefix(tk::trim(text_of(s.setting("para_darbuotojai"))));
    db::ResultSet entries = s.query(
        "SELECT DISTINCT d.bzd_bzh_id, h.bzh_data, h.bzh_nr FROM bzurnalas_d d "
        "JOIN bzurnalas_h h ON h.bzh_id = d.bzd_bzh_id "
        "WHERE LEFT(d.bzd_spl_id, LEN(?prefix)) = ?prefix AND h.bzh_data >= '20170101' "
        "ORDER BY h.bzh_data, d.bzd_bzh_id",
        {{"prefix", prefix}});
    for (const db::Row& e : entries.rows) {
        if (s.unit_failed()) return;
        if (!journal::bz_surisimas1(s.session(), e[0].integer()))
            s.say("Nesutvarkytas BZ_NR: " + text_of(e[1]) + " " + std::string(tk::trim(text_of(e[2]))));
    }
}

}  // namespace

void versija_551(Step& s) {
    s.begin("2018.06.01");
    employee_debt_account(s);
    s.read_settings();
    // The pairing belongs to the run that adds the column: with it and its index one unit.
    s.add_column("bzurnalas_d", "bzd_bzd_id", "int", "", {.index = true, .then = [&] { pair_employee_debts(s); }});
    tk::prideti_sab(s, "at_pirk5", "xls_pirk5_kln", text::kSupplierListSpreadsheet);
}

}  // namespace upgrade
