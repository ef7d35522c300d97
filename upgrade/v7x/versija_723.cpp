// The client-position flag of the journal rows that count in a customer's or supplier's
// settlement: payments on money accounts, documents on the debt accounts.
#include <string>
#include <vector>

#include "upgrade/v7x/steps.h"

namespace upgrade {

namespace {

// The prefixes of a comma-separated list of account prefixes, every blank taken out. An empty
// item (two commas in a row, a comma at the end) is left out: it would begin every account.
std::vector<std::string> prefixes(const db::Value& list) {
    std::vector<std::string> out;
    if (list.is_null()) return out;
    std::string item;
    const std::string text = list.text() + ",";
    for (char c : text) {
        if (c == ',') {
            if (!item.empty()) out.push_back(item);
            item.clear();
        } else if (c != ' ') {
            item += c;
        }
    }
    return out;
}

// One pass: the rows of the kinds whose client is not blank and whose account, blanks taken out,
// begins with a prefix of the settings, all set in one statement. The counter shows the rows the
// pass reads.
void pass(Step& s, const char* heading, const char* kinds, std::initializer_list<const char*> settings) {
    s.say(heading);
    s.say("");
    const std::string rows = std::string("FROM bzurnalas_d WHERE bzd_tipas IN (") + kinds + ") AND bzd_kln_id IS NOT NULL";
    const long long n = s.count("SELECT COUNT(*) " + rows);
    s.progress(n, n);
    s.end_progress();
    if (n == 0) return;
    std::string match;
    db::Params p;
    for (const char* name : settings)
        for (const std::string& prefix : prefixes(s.setting(name))) {
            const std::string key = "p" + std::to_string(p.size());
            match += std::string(match.empty() ? "" : " OR ") + "LEFT(REPLACE(bzd_spl_id, ' ', ''), LEN(?" + key +
                     ")) = ?" + key;
            p.push_back({key, prefix});
        }
    if (p.empty()) return;
    // A row flagged already is left alone: on a second run that is every row the pass would write.
    s.exec("UPDATE bzurnalas_d SET bzd_kln_poz = 1 " + rows + " AND bzd_kln_id <> '' AND (" + match +
               ") AND (bzd_kln_poz <> 1 OR bzd_kln_poz IS NULL)",
           p);
}

}  // namespace

void versija_723(Step& s) {
    s.begin("2022.04.19");
    pass(s, "Tvarko BZD_KLN_POZ (MOK)", "'MOK'", {"para_kasa", "para_gryni", "para_bankai", "para_darbuotojai",
                                                    "para_sudengimas"});
    pass(s, "Tvarko BZD_KLN_POZ (PAR,PIR)", "'SER', 'PAR', 'PAG', 'PIR', 'PIG'", {"para_skolap", "para_skolat"});
}

}  // namespace upgrade
