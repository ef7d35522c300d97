// Stock-take lines without a difference and without a price take the product's average purchase
// price; the item lists and the goods transferred in a period.
#include "toolkit/expr/values.h"
#include "toolkit/fixers/fixers.h"
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_664(Step& s) {
    s.begin("2021.01.25");
    const db::ResultSet lines =
        s.query("SELECT h.invh_data, h.invh_san_id, d.invd_pre_id, d.invd_pvm, d.invd_id FROM inventorizacija_d d "
                "JOIN inventorizacija_h h ON h.invh_id = d.invd_invh_id WHERE d.invd_pirk = 0 AND d.invd_kiekis = "
                "d.invd_likutis_inv");
    for (const db::Row& r : lines.rows) {
        const std::string warehouse = r[1].is_null() ? std::string() : r[1].text();
        const db::Value pirk = tk::f_pirk_vid(s, r[0], r[2], warehouse);
        const db::Value pirkp = tk::pvm(pirk, r[3], db::Value(std::string("+")));
        s.exec("UPDATE inventorizacija_d SET invd_pirk = ?pirk, invd_pirkp = ?pirkp, invd_savik = ?pirk, invd_savikp = "
               "?pirkp WHERE invd_id = ?id",
               {{"pirk", pirk}, {"pirkp", pirkp}, {"id", r[4]}});
    }
    v647::templates_664(s, false);
}

}  // namespace upgrade
