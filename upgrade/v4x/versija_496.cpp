// The last purchase price and cost of every fixed-asset item taken from its newest depreciation:
// the residual value after it, net, and with the line's VAT added, rounded to six places.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_496(Step& s) {
    s.begin("2017.01.19");
    // One statement for every item, as step 4.92 writes its refresh: of depreciations of the same
    // newest date the line entered last, a depreciation without a date after every dated one; a
    // null value leaves the item's own.
    s.exec("UPDATE prekes SET pre_pirk1 = ISNULL(n.verte, prekes.pre_pirk1), pre_savik1 = ISNULL(n.verte, prekes.pre_savik1), "
           "pre_pirkp1 = ISNULL(n.vertep, prekes.pre_pirkp1), pre_savikp1 = ISNULL(n.vertep, prekes.pre_savikp1) "
           "FROM prekes JOIN (SELECT d.amod_pre_id AS pre_id, d.amod_lik_verte_po AS verte, "
           "ROUND(d.amod_lik_verte_po * (d.amod_pvm / 100 + 1), 6) AS vertep, ROW_NUMBER() OVER (PARTITION BY d.amod_pre_id "
           "ORDER BY CASE WHEN h.amoh_data IS NULL THEN 1 ELSE 0 END, h.amoh_data DESC, d.amod_id DESC) AS nr "
           "FROM amortizacija_d d JOIN amortizacija_h h ON h.amoh_id = d.amod_amoh_id) n "
           "ON n.pre_id = prekes.pre_id AND n.nr = 1 "
           "WHERE prekes.pre_ilgalaikis = 1 AND ("
           "(n.verte IS NOT NULL AND (prekes.pre_pirk1 IS NULL OR prekes.pre_pirk1 <> n.verte OR prekes.pre_savik1 IS NULL "
           "OR prekes.pre_savik1 <> n.verte)) OR "
           "(n.vertep IS NOT NULL AND (prekes.pre_pirkp1 IS NULL OR prekes.pre_pirkp1 <> n.vertep OR prekes.pre_savikp1 IS NULL "
           "OR prekes.pre_savikp1 <> n.vertep)))");
}

}  // namespace upgrade
