// The supplementary units of measure of the declaration of goods moved within the EU, linked from
// the document headers and from the customs codes and seeded from the update's local table; the
// non-VAT-payer service invoice and the inventory report.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"
#include "upgrade/v3x/trade_catalogues.h"

namespace upgrade {

namespace {

const trade::Catalogue kUnits{"mvnt", "mvnt", 50, {"tmp\\mvnt", {"mvnt_id", "mvnt_pav"}}, "Ideda mvnt"};

}  // namespace

void versija_386(Step& s) {
    s.begin("2015.02.04");
    const dbf::Table& units = trade::open_local(s, kUnits);
    trade::create(s, kUnits);
    trade::attach_to_headers(s, kUnits);
    trade::seed(s, kUnits, units);
    // The unit that goes with a customs code.
    trade::attach(s, "muitines", "muit_mvnt_id", kUnits);
    tk::prideti_sab(s, "serv_dok", "serv_sf25", "Sąskaita faktūra (ne PVM mokėtojas)");
    tk::prideti_sab(s, "at_inv", "at_inv1", "Inventorizacijų ataskaita");
}

}  // namespace upgrade
