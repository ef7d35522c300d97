// The journal restructuring closed: account codes of payments and sales that the chart lacks
// repaired, keys to the chart on eight document headers, the paid-document numbers moved out of the
// journal rows' texts into a column of their own and the payment templates' texts shortened, the
// settled amounts of payments from 2015 on, the catch-up posting, the year-end corrections of 2013
// to 2016 and the totals of entries that disagree with their rows.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/datetime.h"
#include "toolkit/check.h"
#include "toolkit/text.h"
#include "upgrade/journal/journal.h"
#include "upgrade/v5x/journal_steps.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

// Codes missing from the chart: each becomes the first account that it gives less its last one,
// two or three characters, or null when none does; a code shorter than two characters stays.
void repair_codes(Step& s, std::string_view table, std::string_view column, std::string_view heading) {
    const std::string t(table), c(column);
    db::ResultSet codes = s.query("SELECT DISTINCT " + c + " FROM " + t + " WHERE " + c + " IS NOT NULL AND " + c +
                                  " NOT IN (SELECT spl_id FROM splanas)");
    if (codes.empty()) return;
    s.say(heading);
    for (const db::Row& row : codes.rows) {
        s.say(tk::rtrim(row[0].text()));
        const std::string code(tk::trim(row[0].text()));
        size_t letters = 0;
        for (unsigned char ch : code) letters += (ch & 0xC0) != 0x80;
        if (letters < 2) continue;
        db::Value found;
        for (size_t cut = 1; cut <= 3 && cut < letters && found.is_null(); ++cut)
            found = s.scalar("SELECT spl_id FROM splanas WHERE spl_id = ?k", {{"k", tk::left_chars(code, letters - cut)}});
        s.exec("UPDATE " + t + " SET " + c + " = ?nauja WHERE " + c + " = ?sena", {{"nauja", found}, {"sena", row[0]}});
    }
}

// The rules that take a paid document's number out of a journal row's text, in order: the text's
// beginning (or, for the advance, its end), the marker the number follows and the length the text
// is cut to. Each row is changed by the first rule that its text meets.
struct TextRule {
    const char* start;
    const char* marker;
    int keep;
};
const std::vector<TextRule> kTextRules = {
    {"Mokėjimas per POS(EKA)", "už:Op.nr.", 22},
    {"Mokėjimas per POS(EKA) už:", "už:", 22},
    {"Operacijos apmokėtos per kasą", "Dok.Nr:", 29},
    {"Operacijos apmokėtos per banką", "Dok.Nr:", 30},
    {"Operacijos apmokėtos per darb.skolas", "Dok.Nr:", 36},
    {"Mokėjimas iš avanso", "Nr:", 19},
    {nullptr, "(Dok.Nr:", 0},  // ends with the advance phrase
    {"Operacijų sudengimas", "Dok.Nr:", 20},
    {"Mokėjimas per darb.skolas", "Nr:", 25},
    {"Mokėjimas per kasą", "Nr:", 18},
    {"Mokėjimas per banką", "Nr:", 19},
};
constexpr const char* kAdvancePhrase = "apmokėjimas iš avanso";

// Every text a rule meets holds "mokėjimas" or begins with "Operacij" (the rules' beginnings and the
// advance phrase do). The patterns stand in the statement rather than as values: the server then
// reads a pattern once, when it plans the statement, and not again for every row, so that the
// rows of other texts are passed over at the cost of two comparisons instead of all the rules'.
constexpr const char* kAnyRuleText = "(bzd_turinys LIKE N'%mokėjimas%' OR bzd_turinys LIKE N'Operacij%')";

// One statement: every row takes the rule its text met before any change, the number what follows
// the first marker (at most 80 characters; nothing when the text holds no marker). Only the rows
// that meet a rule are written: the others would be written unchanged, at the cost of a new row
// version each.
void move_covered_numbers(Step& s) {
    std::string number = "CASE", text = "CASE", any;
    db::Params p{{"frazė", std::string(kAdvancePhrase)}};
    for (size_t i = 0; i < kTextRules.size(); ++i) {
        const TextRule& r = kTextRules[i];
        const std::string n = std::to_string(i);
        std::string when;
        if (r.start) {
            when = "bzd_turinys LIKE ?s" + n + " + '%'";
            p.emplace_back("s" + n, std::string(r.start));
        } else {
            // The phrase's first occurrence is followed by blanks alone.
            when = "CHARINDEX(?frazė, bzd_turinys) > 0 AND CHARINDEX(?frazė, bzd_turinys) = LEN(bzd_turinys) - LEN(?frazė) + 1";
        }
        if (i == 0) {
            when += " AND NOT (bzd_turinys LIKE ?s1 + '%' AND CHARINDEX(?m0, bzd_turinys) = 0)";
        }
        p.emplace_back("m" + n, std::string(r.marker));
        const std::string at = "CHARINDEX(?m" + n + ", bzd_turinys)";
        const std::string taken = r.start ? "SUBSTRING(bzd_turinys, " + at + " + LEN(?m" + n + "), 80)"
                                          : "SUBSTRING(bzd_turinys, " + at + " + LEN(?m" + n + "), 13)";
        any += (i ? " OR (" : "(") + when + ")";
        number += " WHEN " + when + " THEN CASE WHEN " + at + " > 0 THEN " + taken + " ELSE '' END";
        text += " WHEN " + when + " THEN " + (r.start ? "LEFT(bzd_turinys, " + std::to_string(r.keep) + ")" : "?frazė");
    }
    s.exec("UPDATE bzurnalas_d SET bzd_dengiamas_dok_nr = " + number + " ELSE bzd_dengiamas_dok_nr END, bzd_turinys = " +
               text + " ELSE bzd_turinys END WHERE " + kAnyRuleText + " AND (" + any + ")",
           p);
}

struct TemplateText {
    const char *old_text, *new_text;
};
const std::vector<TemplateText> kTemplateTexts = {
    {"Mokėjimas per kasą, už operaciją Nr: <*doknr(m.mokh_id,5)*>", "Mokėjimas per kasą"},
    {"Operacijos apmokėtos per kasą Dok.Nr: <*m.mokh_nr*>", "Operacijos apmokėtos per kasą "},
    {"Mokėjimas per banką, už operaciją Nr: <*doknr(m.mokh_id,5)*>", "Mokėjimas per banką"},
    {"Operacijos apmokėtos per banką Dok.Nr: <*m.mokh_nr*>", "Operacijos apmokėtos per banką"},
    {"Mokėjimas per darb.skolas, už operaciją Nr: <*doknr(m.mokh_id,5)*>", "Mokėjimas per darb.skolas"},
    {"Operacijos apmokėtos per darb.skolas Dok.Nr: <*m.mokh_nr*>", "Operacijos apmokėtos per darb.skolas"},
};

}  // namespace

void versija_538(Step& s) {
    s.begin("2017.12.14");
    repair_codes(s, "mokejimai_h", "mokh_spl_id", "Tvarkomi mokejimuose nesami SPL kodai");
    repair_codes(s, "pardavimai_h", "parh_spl_id", "Tvarkomi pardavimuose nesami SPL kodai");
    for (const auto& [table, column] : {std::pair{"mokejimai_h", "mokh_spl_id"}, {"pos_h", "posh_spl_id"},
                                        {"pardavimai_h", "parh_spl_id"}, {"pirkimai_h", "pirh_spl_id"},
                                        {"pardavimaig_h", "pargh_spl_id"}, {"pirkimaig_h", "pirgh_spl_id"},
                                        {"servisas_h", "serh_spl_id"}, {"nurasymai_h", "nurh_spl_id"}}) {
        s.add_index(table, column);
        s.add_foreign_key(table, column, "splanas", "spl_id");
    }
    s.run_script("\\sql\\p_bzurnalas_538.sql");
    s.run_script("\\sql\\f_perkelta_538.sql");
    // The column and what fills it are one unit: the text rules run once, in the run that adds it.
    s.unit([&] {
        // Every row starts blank: the addition gives the rows there are the default itself.
        if (!s.add_column("bzurnalas_d", ColumnDef{"bzd_dengiamas_dok_nr", "char(80)", Null, "''"})) return;
        move_covered_numbers(s);
    });
    s.say("Tvrakomi mokejimu sudengimai");
    std::vector<db::Value> payments;
    for (const db::Row& payment : s.query("SELECT mokh_id FROM mokejimai_h WHERE mokh_data >= '20150101'").rows)
        payments.push_back(payment[0]);
    journal::mok_sudengimai(s, payments);
    s.say("Keiciami autooperaciju turinys");
    for (const TemplateText& t : kTemplateTexts)
        s.exec("UPDATE autooperacijos_d SET aopd_turinys_pav = ?nauja WHERE aopd_turinys_pav = ?sena",
               {{"nauja", std::string(t.new_text)}, {"sena", std::string(t.old_text)}});
    s.exec("UPDATE autooperacijos_d SET aopd_suma3 = 0, aopd_suma4 = 0 WHERE aopd_hiddet = 1 AND aopd_aoph_id IN "
           "('op_darb', 'op_bank', 'op_kasa')");
    s.run_script("\\sql\\f_bz_koresp_539.sql");
    if (!versija_535c(s)) s.leave_due("recomputing the totals of a journal entry failed in the catch-up posting");
    for (int year : {2013, 2014, 2015, 2016}) journal::bz_likuciai_tmp(s, db::Date{year, 12, 31});
    db::ResultSet stale = s.query(
        "SELECT h.bzh_id FROM bzurnalas_h h JOIN (SELECT bzd_bzh_id, SUM(ROUND(bzd_debetas, 2)) AS deb, "
        "SUM(ROUND(bzd_kreditas, 2)) AS kred FROM bzurnalas_d GROUP BY bzd_bzh_id) d ON d.bzd_bzh_id = h.bzh_id "
        "WHERE h.bzh_data >= '20000101' AND (ABS(ROUND(h.bzh_kreditas, 2) - d.kred) > 0.05 OR "
        "ABS(ROUND(h.bzh_debetas, 2) - d.deb) > 0.05)");
    if (stale.empty()) return;
    s.say("Tikrina sumines detalias BZ eilutes");
    s.say("");
    // The totals are recomputed from the rows, so a batch sent again entry by entry after a failure
    // leaves them the same.
    std::vector<db::Value> entries;
    for (const db::Row& row : stale.rows) entries.push_back(row[0]);
    tk::exec_each(s.session(), "EXEC p_bzh_suma ?e, 0", "e", entries,
                  tk::EachOptions{.before_batch = [&](size_t from, size_t to) {
                      for (size_t i = from; i < to; ++i)
                          s.progress(static_cast<long long>(stale.size()), static_cast<long long>(i + 1), true);
                  }});
    s.end_progress();
}

}  // namespace upgrade
