// Names of 254 characters in the register `komandos`, a second stock-balances layout, and the
// bilingual VAT invoice and the waybill of the consignment-issue screen.
#include <string>

#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// The footnotes of the bilingual invoice: Lithuanian, a carriage return, English.
constexpr const char* kLatePaymentNote =
    "Pirkėjas, pavėlavęs apmokėti, moka 0,02 % nuo sąskaitos sumos delspinigius už kiekvieną uždelstą dieną.\r"
    "The buyer pays default interest of 0.02 % of the invoice total for each day of delay.";
constexpr const char* kZeroRateNote =
    "Taikant 0 % PVM tarifą, prekės tiekiamos į kitą ES valstybę narę pagal Direktyvos 2006/112/EB 138 straipsnio "
    "1 dalį.\r"
    "Where the 0 % VAT rate applies, the goods are supplied to another EU Member State under Article 138(1) of "
    "Directive 2006/112/EC.";

}  // namespace

void versija_311(Step& s) {
    s.begin("2013.02.12");
    // The server refuses to change a column under an index: the index goes first and comes back
    // after. A narrower or missing column is changed too, and fails visibly where it must.
    // One unit: the next run looks at the width alone, and would not make the index again.
    s.unit([&] {
        db::Value width = tk::plotis_c(s, "komandos", "kom_pav");
        if (width.is_null() || width.integer() == 254) return;
        if (tk::lentele(s, "komandos")) s.drop_by_name("komandos", "kom_pav", Found::Index, {.line = Line::none()});
        {
            tk::Tolerated the_index_comes_back(s);  // a name the change would cut keeps its width
            s.change_width("komandos", "kom_pav", 254, "char(254) COLLATE Lithuanian_CI_AS", {.probe = WidthProbe::Chars});
        }
        s.add_index("komandos", "kom_pav");
    });
    tk::prideti_sab(s, "at_pre_lik", "at_pre_lik4", "Prekių likučiai sandėliuose (2)");
    tk::prideti_sab(s, "pardk_dok", "pard_sf28", "PVM sąskaita faktūra (LT/EN)");
    s.exec("UPDATE sablonai SET sab_text0 = ?t0, sab_text1 = ?t1 "
           "WHERE sab_rep_forma = 'pardk_dok' AND sab_rep_reportas = 'pard_sf28'",
           {{"t0", std::string(kLatePaymentNote)}, {"t1", std::string(kZeroRateNote)}});
    tk::prideti_sab(s, "pardk_dok", "pardk_isd4", "Prekių važtaraštis");
}

}  // namespace upgrade
