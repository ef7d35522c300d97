// Pre-2015 documents whose line prices disagree with their header total by the litas-euro
// factor get their prices rescaled by it, and the posting-date rule 4 becomes the document date.
#include <string>

#include "upgrade/v3x/euro_prices.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// The documents before 2015 with a non-zero header total whose rounded total H and rounded line
// sum L are both positive, and where `mismatch` holds of them. A zero or negative amount says
// nothing about the scale, so such a document is left alone.
std::string rescale(const euro::PricedLines& d, const char* op, const char* mismatch) {
    std::string set;
    for (const char* price : {d.net, d.gross})
        set += std::string(set.empty() ? "" : ", ") + price + " = ROUND(" + price + " " + op + " 3.4528, 6)";
    return "UPDATE " + std::string(d.lines) + " SET " + set + " WHERE " + d.link + " IN (SELECT h." + d.key +
           " FROM " + d.header + " h JOIN (SELECT " + d.link + " AS doc, ROUND(SUM(" + d.quantity + " * " + d.rate +
           " * " + d.net + "), 1) AS l FROM " + d.lines + " GROUP BY " + d.link + ") s ON s.doc = h." + d.key +
           " WHERE h." + d.date + " < '20150101' AND h." + d.total + " <> 0 AND ROUND(h." + d.total +
           ", 1) > 0 AND s.l > 0 AND " + mismatch + ")";
}

}  // namespace

void versija_392(Step& s) {
    s.begin("2015.03.18");
    s.say(euro::kConversionLine);
    // Sales, sale returns, service orders; each kind first scaled up, then down, each update
    // choosing its documents after the one before it has run. Sent bare: a failure goes unseen.
    for (const euro::PricedLines* d : {&euro::kDocuments[0], &euro::kDocuments[2], &euro::kDocuments[1]}) {
        std::string h = std::string("ROUND(h.") + d->total + ", 1)";
        s.exec_unchecked(rescale(*d, "*", (h + " > 3.35 * s.l").c_str()));
        s.exec_unchecked(rescale(*d, "/", ("3.35 * " + h + " < s.l").c_str()));
    }
    db::Value rule = s.setting("para_104");
    if (rule.is_number() && rule.integer() == 4) s.exec_unchecked("UPDATE para SET para_104 = 2");
}

}  // namespace upgrade
