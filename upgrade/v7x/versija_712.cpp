// The first purchase price function; for one installation the repair products of productions
// replaced by the products they repair; the FIFO of produced goods recomputed; four sales reports.
#include <string>

#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

namespace {

// The counter of these loops: the number of rows, the current one at column 20.
void progress_at_20(Step& s, long rows, long current) {
    s.progress({{0, std::to_string(rows)}, {20, std::to_string(current)}});
}

// "REM_" and every blank taken out of a repair product's code.
std::string base_code(std::string code) {
    for (size_t at; (at = code.find("REM_")) != std::string::npos;) code.erase(at, 4);
    std::string out;
    for (char c : code)
        if (c != ' ') out += c;
    return out;
}

// Each production whose first output line (in key order) is a repair product "REM_<code>" gets the
// product whose code, blanks left out, begins with <code>: the line, the sale and service-order
// lines of the repair product move to it, and the repair product goes inactive with its FIFO
// recomputed, all of it one unit. A repair product whose code is nothing but "REM_" and blanks matches no product (an
// empty code would begin every code); the repair product never stands in for itself.
void repair_products(Step& s) {
    s.say("Tvarko gamybos paskyras- keicia produkcijos korteles");
    s.say("");
    db::ResultSet headers = s.query("SELECT gamh_id FROM gamyba_h ORDER BY gamh_id");
    for (size_t i = 0; i < headers.size(); ++i) {
        progress_at_20(s, long(headers.size()), long(i + 1));
        db::ResultSet line = s.query(
            "SELECT TOP 1 p.gamp_id, p.gamp_pre_id, r.pre_code FROM gamyba_p p LEFT JOIN prekes r ON r.pre_id = "
            "p.gamp_pre_id WHERE p.gamp_gamh_id = ?h ORDER BY p.gamp_id",
            {{"h", headers.rows[i][0]}});
        if (line.empty()) continue;
        const db::Value old_product = line.at(0, "gamp_pre_id");
        const std::string code(tk::trim(line.at(0, "pre_code").text()));
        if (old_product.is_null() || code.rfind("REM_", 0) != 0) continue;
        const std::string base = base_code(code);
        if (base.empty()) continue;
        const db::Value target = s.scalar(
            "SELECT TOP 1 pre_id FROM prekes WHERE LEFT(dbo.f_repl(pre_code, ' '), ?n) = ?base AND pre_id <> ?old "
            "ORDER BY pre_id",
            {{"n", static_cast<long long>(base.size())}, {"base", base}, {"old", old_product}});
        if (target.is_null()) continue;
        s.unit([&] {
            s.exec("UPDATE gamyba_p SET gamp_pre_id = ?t WHERE gamp_id = ?id", {{"t", target}, {"id", line.at(0, "gamp_id")}});
            s.exec("UPDATE pardavimai_d SET pard_pre_id = ?t WHERE pard_pre_id = ?old", {{"t", target}, {"old", old_product}});
            s.exec("UPDATE servisas_d SET serd_pre_id = ?t WHERE serd_pre_id = ?old", {{"t", target}, {"old", old_product}});
            s.exec("UPDATE prekes SET pre_aktyvus = 0 WHERE pre_id = ?old", {{"old", old_product}});
            v7::recompute_fifo(s, {old_product}, {.delete_first = true});
        });
    }
    s.end_progress();
}

}  // namespace

void versija_712(Step& s) {
    s.begin("2021.11.30");
    s.run_script("\\sql\\f_pirk_pirm_712.sql");
    if (s.installation_is("WN40317")) repair_products(s);

    s.say("perskaiciuoja gamybos prekes fifa");
    s.say("");
    const std::vector<db::Value> produced = v7::products_of(
        s, "SELECT DISTINCT fif_pre_id FROM fifas WHERE (fif_iskur = 'GS' OR fif_kur = 'SG') AND fif_pre_id IS NOT NULL "
           "ORDER BY fif_pre_id");
    progress_at_20(s, long(produced.size()), long(produced.size()));
    s.end_progress();
    v7::recompute_fifo(s, produced, {.delete_first = true});

    tk::prideti_sab(s, "at_pard17", "at_pard17_1", "Pardavimų ataskaita: prekės, apmokestinamos 21 % PVM");
    tk::prideti_sab(s, "at_pard17", "at_pard17_2", "Pardavimų ataskaita: prekės, apmokestinamos 21 % PVM nuo maržos");
    tk::prideti_sab(s, "at_pard17", "at_pard17_3", "Pardavimų ataskaita: eksportas per muitinę, 0 % PVM");
    tk::prideti_sab(s, "at_pard17", "at_pard17_4", "Pardavimų ataskaita: tiekimas į ES šalis, 0 % PVM");
}

}  // namespace upgrade
