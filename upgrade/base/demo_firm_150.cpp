// Rows of the demo firm that the steps of versions 1.50 to 1.68 convert: unit texts that differ
// only in letter case, a blank unit and a text used both as unit and package unit; a service
// without a cost; the customer of the cash register; cash payments with both an income and an
// expense. Every choice depends on the keys only, so two lays agree.
#include "upgrade/base/demo_firm.h"

namespace base {

std::vector<DemoStatement> demo_rows_150_168(int) {
    return {
        // One goods item in forty writes its unit in capitals, one has no package unit and one
        // packs by the piece, so its package unit is its unit's text.
        {"prekes", "UPDATE prekes SET pre_vnt = 'VNT.' WHERE pre_tipas = 1 AND CAST(pre_id AS int) % 40 = 11"},
        {"prekes", "UPDATE prekes SET pre_pak = '', pre_pak_en = '' WHERE pre_tipas = 1 AND CAST(pre_id AS int) % 40 = 12"},
        {"prekes", "UPDATE prekes SET pre_pak = 'vnt.', pre_pak_en = 'pcs' WHERE pre_tipas = 1 AND CAST(pre_id AS int) % 40 = 13"},
        // A service without a unit and one whose cost is not known.
        {"prekes", "UPDATE prekes SET pre_vnt = '', pre_vnt_en = '' WHERE pre_tipas = 2 AND CAST(pre_id AS int) % 16 = 0"},
        {"prekes", "UPDATE prekes SET pre_savik1 = NULL WHERE pre_tipas = 2 AND CAST(pre_id AS int) % 16 = 8"},
        // The cash register's sales go under the first buyer.
        {"eka", "UPDATE eka SET eka_kln_id = (SELECT MIN(kln_id) FROM klientai WHERE kln_pirkejas = 1)"},
        // Cash payments with both an income and an expense amount.
        {"mokejimai_h",
         "UPDATE mokejimai_h SET mokh_islaidos = 1.00 WHERE mokh_tipas = 1 AND mokh_pajamos > 0 "
         "AND CAST(mokh_id AS int) % 10 = 3"},
    };
}

}  // namespace base
