#pragma once
// The stored texts of the inventory lists, written into their templates on every run.
#include <string_view>

#include "upgrade/step/step.h"
#include "upgrade/step/texts.h"

namespace upgrade {

inline void set_inventory_texts(Step& s, std::string_view form, std::string_view report) {
    s.exec("UPDATE sablonai SET sab_text0 = ?t0, sab_text1 = ?t1 WHERE sab_rep_forma = ?forma AND sab_rep_reportas = ?rep",
           {{"t0", std::string(text::kInventoryOpening)},
            {"t1", std::string(text::kInventoryClosing)},
            {"forma", std::string(form)},
            {"rep", std::string(report)}});
}

}  // namespace upgrade
