// Cash-register payment and Intrastat reports, and the stored sale prices of documents dated
// before 2015 turned from litas into euro where the base currency already is the euro.
#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/v3x/euro_prices.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_390(Step& s) {
    s.begin("2015.03.03");
    tk::prideti_sab(s, "at_pard13", "at_pard131", text::kImportedGoodsSalesByPackaging);
    tk::prideti_sab(s, "mok_pos", "mok_pos2", "EKA mokėjimai pagal dienas");
    tk::prideti_sab(s, "op_pos", "op_pos1", "Operacijų ir EKA mokėjimų neatitikimai");
    tk::prideti_sab(s, "at_pard11", "intrastat_isv2", "Intrastat dispatches (2)");
    if (!tk::exact_equal(s.setting("para_21").text(), "EUR")) return;
    s.say(euro::kConversionLine);
    // Nothing marks a converted row: the prices are divided again on every run, so this step
    // counts on running once.
    for (const euro::PricedLines& d : euro::kDocuments) {
        std::string set;
        for (const char* price : {d.net, d.gross})
            set += std::string(set.empty() ? "" : ", ") + price + " = ROUND(" + price + " / 3.4528, " +
                   std::to_string(d.litas_scale) + ")";
        s.exec("UPDATE " + std::string(d.lines) + " SET " + set + " WHERE " + d.link + " IN (SELECT " + d.key +
               " FROM " + d.header + " WHERE " + d.date + " < '20150101')");
    }
}

}  // namespace upgrade
