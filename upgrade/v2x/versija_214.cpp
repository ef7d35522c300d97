// The dependent price of each of the five levels derived again from the master price by the
// price mode: net from gross in mode 3, gross from net in mode 2.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_214(Step& s) {
    s.begin("2011.05.27");
    auto mode = s.session().para.find("para_6");
    if (mode == s.session().para.end() || mode->second.is_null()) return;
    long long m = mode->second.integer();
    if (m != 2 && m != 3) return;
    const char* levels[] = {"a", "b", "c", "p", "s"};
    // Column names are the step's own constants. Every row gets the derived price, but a row that
    // holds it already is not written again: the step runs on every upgrade and finds nearly every
    // price in place, and rewriting the whole catalogue and its stock rows ten times over leaves
    // the tables several times their size for every step after it that reads them.
    auto update = [&](const std::string& table, const std::string& from, const std::string& net,
                      const std::string& rate) {
        std::string gross = net + "p";
        std::string target = m == 3 ? net : gross;
        std::string value = m == 3 ? "ROUND(" + gross + " / (" + rate + " / 100 + 1), 6)"
                                   : "ROUND(" + net + " * (" + rate + " / 100 + 1), 6)";
        s.exec("UPDATE " + table + " SET " + target + " = " + value + from + " WHERE " + target + " <> " + value +
               " OR (" + target + " IS NULL AND " + value + " IS NOT NULL) OR (" + target + " IS NOT NULL AND " +
               value + " IS NULL)");
    };
    for (const char* l : levels) update("prekes", "", std::string("pre_kaina_") + l, "pre_pvm");
    for (const char* l : levels)
        update("likuciai", " FROM likuciai JOIN prekes p ON p.pre_id = likuciai.lik_pre_id", std::string("lik_kaina_") + l,
               "p.pre_pvm");
}

}  // namespace upgrade
