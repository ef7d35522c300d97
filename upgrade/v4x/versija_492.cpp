// The last purchase price and cost of every goods and tare item taken from its newest incoming
// line: a production output, a purchase, or a stock-take that found more than the books held.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_492(Step& s) {
    s.begin("2016.12.27");
    // One statement for every item. Of the rows of an item's newest date, production output goes
    // before a purchase and a purchase before a stock-take, and of one kind the line entered last;
    // a row without a date comes after every dated one. The values go over as they are stored,
    // zeros included; a value that is null leaves the item's own, and an item whose values are
    // those already is not written again.
    s.exec("UPDATE prekes SET pre_pirk1 = ISNULL(n.pirk, prekes.pre_pirk1), pre_pirkp1 = ISNULL(n.pirkp, prekes.pre_pirkp1), "
           "pre_savik1 = ISNULL(n.savik, prekes.pre_savik1), pre_savikp1 = ISNULL(n.savikp, prekes.pre_savikp1) "
           "FROM prekes JOIN (SELECT x.pre_id, x.pirk, x.pirkp, x.savik, x.savikp, ROW_NUMBER() OVER (PARTITION BY x.pre_id "
           "ORDER BY CASE WHEN x.data IS NULL THEN 1 ELSE 0 END, x.data DESC, x.saltinis, x.eil DESC) AS nr FROM ("
           "SELECT p.gamp_pre_id AS pre_id, h.gamh_data AS data, 1 AS saltinis, p.gamp_id AS eil, p.gamp_pirk AS pirk, "
           "p.gamp_pirkp AS pirkp, p.gamp_savik AS savik, p.gamp_savikp AS savikp "
           "FROM gamyba_p p JOIN gamyba_h h ON h.gamh_id = p.gamp_gamh_id "
           "UNION ALL SELECT d.pird_pre_id, h.pirh_data, 2, d.pird_id, d.pird_pirk, d.pird_pirkp, d.pird_savik, d.pird_savikp "
           "FROM pirkimai_d d JOIN pirkimai_h h ON h.pirh_id = d.pird_pirh_id "
           "UNION ALL SELECT d.invd_pre_id, h.invh_data, 3, d.invd_id, d.invd_pirk, d.invd_pirkp, d.invd_savik, d.invd_savikp "
           "FROM inventorizacija_d d JOIN inventorizacija_h h ON h.invh_id = d.invd_invh_id "
           "WHERE d.invd_likutis_inv < d.invd_kiekis) x) n ON n.pre_id = prekes.pre_id AND n.nr = 1 "
           "WHERE prekes.pre_tipas IN (1, 3) AND ("
           "(n.pirk IS NOT NULL AND (prekes.pre_pirk1 IS NULL OR prekes.pre_pirk1 <> n.pirk)) OR "
           "(n.pirkp IS NOT NULL AND (prekes.pre_pirkp1 IS NULL OR prekes.pre_pirkp1 <> n.pirkp)) OR "
           "(n.savik IS NOT NULL AND (prekes.pre_savik1 IS NULL OR prekes.pre_savik1 <> n.savik)) OR "
           "(n.savikp IS NOT NULL AND (prekes.pre_savikp1 IS NULL OR prekes.pre_savikp1 <> n.savikp)))");
}

}  // namespace upgrade
