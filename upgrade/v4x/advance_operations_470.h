#pragma once
// What step 4.70 makes and 4.71 makes again: the issued-goods functions, and payments whose only line
// is an advance taking the advance's operation in their header.
#include "upgrade/step/step.h"

namespace upgrade {

inline void advance_operations_470(Step& s) {
    s.run_script("\\sql\\f_isd_470.sql");
    s.run_script("\\sql\\p_isduotos_prekes2_470.sql");
    // 13: an advance received from a buyer, 14: one paid to a supplier. A header without an
    // operation, or with more than one line, keeps its own.
    for (int advance : {13, 14})
        s.exec("UPDATE mokejimai_h SET mokh_moko_id = ?op WHERE mokh_moko_id IS NOT NULL AND mokh_moko_id <> ?op "
               "AND EXISTS (SELECT 1 FROM mokejimai_d d WHERE d.mokd_mokh_id = mokejimai_h.mokh_id AND d.mokd_moko_id = ?op) "
               "AND (SELECT COUNT(*) FROM mokejimai_d d WHERE d.mokd_mokh_id = mokejimai_h.mokh_id) = 1",
               {{"op", advance}});
}

}  // namespace upgrade
