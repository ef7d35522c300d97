// The journal-number function and the FIFO procedure, then the number of the journal entry that
// each document of ten kinds is posted in, written into the document again (0: not posted).
#include "platform/db/connection.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

// Table, its number column, the kind the function takes and the key of the table.
struct Posted {
    const char *table, *column, *kind, *id;
};
constexpr Posted kPosted[] = {
    {"mokejimai_h", "mokh_bz_nr", "mok", "mokh_id"},      {"pardavimai_h", "parh_bz_nr", "pard", "parh_id"},
    {"pardavimaig_h", "pargh_bz_nr", "pardg", "pargh_id"}, {"servisas_h", "serh_bz_nr", "serv", "serh_id"},
    {"pirkimai_h", "pirh_bz_nr", "pirk", "pirh_id"},       {"pirkimaig_h", "pirgh_bz_nr", "pirkg", "pirgh_id"},
    {"nurasymai_h", "nurh_bz_nr", "nuras", "nurh_id"},     {"amortizacija_h", "amoh_bz_nr", "amort", "amoh_id"},
    {"pos_h", "posh_bz_nr", "pos", "posh_id"},             {"mok_avansas", "mav_bz_nr", "mav", "mav_id"},
};

}  // namespace

void versija_545(Step& s) {
    s.begin("2018.02.07");
    s.run_script("\\sql\\f_perkelta_545.sql");
    s.run_script("\\sql\\p_fifas1_545.sql");
    // The function as the server holds it now, whether or not its script ran; each kind in one
    // statement over its whole table. The function is asked once a document, and only a document
    // whose number it changes is written: most hold theirs already, and on a second run all do.
    // The number is compared as the text the column takes, so that a column holding a number that
    // is not a whole one compares rather than fails.
    for (const Posted& p : kPosted) {
        const std::string t = db::quote_ident(p.table), c = db::quote_ident(p.column), id = db::quote_ident(p.id);
        s.exec("UPDATE " + t + " SET " + c + " = n.nr FROM " + t + " JOIN (SELECT " + id + " AS id, dbo.f_perkelta(?kind, " +
                   id + ") AS nr FROM " + t + ") n ON n.id = " + t + "." + id + " WHERE " +
                   differs(t + "." + c, "CAST(n.nr AS varchar(20))"),
               {{"kind", p.kind}});
    }
}

}  // namespace upgrade
