// A copy of the invoice in English with the remark of a supply within the Union; the invoice of
// the older, plain title takes the title that pairs it with the copy.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

// The title the invoice in English had before the copy came.
constexpr std::string_view kPlainTitle = "Sąskaita faktūra anglų kalba";
constexpr std::string_view kCopyTitle = "PVM sąskaita faktūra anglų kalba (kopija)";

}  // namespace

void versija_223(Step& s) {
    s.begin("2011.08.20");
    tk::prideti_sab(s, "pard_dok", "pard_sf20a", kCopyTitle);
    // Written on every run, over whatever the users entered.
    s.exec("UPDATE sablonai SET sab_text1 = ?t WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_sf20a'",
           {{"t", std::string(text::kEuSupplyRemark)}});
    s.exec("UPDATE sablonai SET sab_pav = ?new, sab_pastaba = ?new WHERE sab_rep_reportas = 'pard_sf20' AND sab_pav = ?old",
           {{"new", std::string(text::kInvoiceInEnglish)}, {"old", std::string(kPlainTitle)}});
}

}  // namespace upgrade
