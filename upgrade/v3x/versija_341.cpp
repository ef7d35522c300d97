// Payment rows of the old journal that lack their customer take it from a payment row of the same
// entry; reports of customers' operations and of free stock balances.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// The customer of the first payment row of the same entry that names one (no order asked: the
// server's first). Several rows of one entry agree once the first of them is filled, so one
// statement leaves what a pass row by row would.
constexpr const char* kSiblingCustomer =
    "(SELECT TOP 1 k.bz_kln_id FROM bzurnalas k WHERE k.bz_nr = bzurnalas.bz_nr "
    "AND k.bz_kln_id IS NOT NULL AND k.bz_mokh_id IS NOT NULL)";

}  // namespace

void versija_341(Step& s) {
    s.begin("2014.01.23");
    // A blank customer gives nothing; an entry without one leaves its rows as they are.
    s.exec(std::string("UPDATE bzurnalas SET bz_kln_id = ") + kSiblingCustomer +
           " WHERE bz_kln_id IS NULL AND bz_mokh_id IS NOT NULL AND " + kSiblingCustomer + " <> ''");
    tk::prideti_sab(s, "at_buh_kln", "at_buh_kln1", "Klientų operacijų ataskaita");
    tk::prideti_sab(s, "at_pre_lik", "at_pre_lik6", "Prekių likučiai su laisvu likučiu");
}

}  // namespace upgrade
