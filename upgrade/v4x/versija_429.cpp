// The printouts of the purchase screens and the function of the date goods were received.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

// Each registration pairs a screen with a report id and a title; the function script runs last,
// after all the printouts.
void versija_429(Step& s) {
    s.begin("2015.11.10");
    tk::prideti_sab(s, "pirkk_dok", "lipdukas1_52x39", "Gautų prekių lipdukai 52x39");
    tk::prideti_sab(s, "pirkk_dok", "pirk_dok1", "Pirkimo dokumentas");
    tk::prideti_sab(s, "pirkk_dok", "pirk_dok2", text::kPurchaseDocument2);
    tk::prideti_sab(s, "pirkk_dok", "pirk_pik1", "Pinigų išmokėjimo kvitas");
    tk::prideti_sab(s, "pirkk_dok", "kiorderis", "Kasos išlaidų orderis");
    tk::prideti_sab(s, "pirkk_dok", "kiorderis1", "Kasos išlaidų orderis (2)");
    // The same two cash-order reports as above, under the other purchase screen: a registration
    // covers one screen only, so each needs its own.
    tk::prideti_sab(s, "pirk_dok", "kiorderis", "Kasos išlaidų orderis");
    tk::prideti_sab(s, "pirk_dok", "kiorderis1", "Kasos išlaidų orderis (2)");
    // Version 4.30 registers this pair and the next again; the shared title constants keep both
    // versions' wording the same.
    tk::prideti_sab(s, "pirkk_dok", "pirkk_dok1", text::kReceivedGoodsAcceptanceAct);
    tk::prideti_sab(s, "pirkk_dok", "pirkk_dok2", text::kGoodsReceivedReturnedBought);
    s.run_script("\\sql\\f_pre_gavimo_data_429.sql");
}

}  // namespace upgrade
