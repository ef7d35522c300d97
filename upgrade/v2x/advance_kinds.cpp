/*
 * Folds two kinds of payment posting template into two others in autooperacijos_h. Main flags are
 * cleared first, while the old kind still tells the rows apart; only then is the kind rewritten.
 */
#include "upgrade/v2x/advance_kinds.h"

namespace upgrade {

void merge_advance_kinds(Step& s) {
    struct NotMain {
        const char *kind, *id;
    };
    for (const NotMain& t : {NotMain{"mok1_14", "kas_avp"}, NotMain{"mok2_14", "ban_avp"}, NotMain{"mok3_14", "dar_avp"}})
        s.exec_unchecked("UPDATE autooperacijos_h SET aoph_pagrindinis = 0 WHERE aoph_kas = ?kas AND aoph_id = ?id",
                         {{"kas", t.kind}, {"id", t.id}});
    // Has to run before the moves: once mok1_16 has become mok1_13, clearing by kind would also
    // strip the main flag from templates that were in 13 already.
    for (const char* kind : {"mok1_16", "mok2_16", "mok3_16"})
        s.exec_unchecked("UPDATE autooperacijos_h SET aoph_pagrindinis = 0 WHERE aoph_kas = ?kas", {{"kas", kind}});
    struct Move {
        const char *from, *to;
    };
    for (const Move& m : {Move{"mok1_15", "mok1_14"}, Move{"mok2_15", "mok2_14"}, Move{"mok3_15", "mok3_14"},
                          Move{"mok1_16", "mok1_13"}, Move{"mok2_16", "mok2_13"}, Move{"mok3_16", "mok3_13"}})
        s.exec_unchecked("UPDATE autooperacijos_h SET aoph_kas = ?to WHERE aoph_kas = ?from",
                         {{"to", m.to}, {"from", m.from}});
}

}  // namespace upgrade
