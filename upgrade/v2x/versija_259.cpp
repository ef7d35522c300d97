// Line numbers of inventory lines and the list of stock balances with their storage places.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_259(Step& s) {
    s.begin("2012.03.14");
    // Numbered only in the run that adds the column; a line whose document is gone keeps null.
    // Each document's lines 1, 2, 3 ... in the order of their keys, the order in which the server
    // returns them when none is asked for; one statement for every document.
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (s.add_column("inventorizacija_d", "invd_eilnr", "int", "0", {.fill_nulls = false}))
            s.exec("UPDATE d SET invd_eilnr = n.nr FROM inventorizacija_d d JOIN (SELECT x.invd_id AS id, "
                   "ROW_NUMBER() OVER (PARTITION BY x.invd_invh_id ORDER BY x.invd_id) AS nr FROM inventorizacija_d x "
                   "JOIN inventorizacija_h h ON h.invh_id = x.invd_invh_id) n ON n.id = d.invd_id");
    });
    tk::prideti_sab(s, "inv_dok", "inv_pre_viet1", "Prekių likučiai su sandėlio vietomis");
}

}  // namespace upgrade
