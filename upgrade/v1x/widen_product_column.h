#pragma once
// The widening of a product column that an index covers, as the product-name and barcode steps
// make it: when the column's width differs from the target (an inequality, so a wider column is
// narrowed too) and the table exists, print the widening line, drop the two named indexes that
// exist, alter the column and lay the index named like the column again when it is missing.
// Only the widening line is printed.
#include <string_view>

#include "toolkit/probes.h"
#include "upgrade/step/step.h"
#include "upgrade/step/texts.h"

namespace upgrade {

struct Widening {
    std::string_view column;
    long long width;
    std::string_view type;
    std::string_view old_index, index;  // the two indexes dropped first, when there
};

inline void widen_product_column(Step& s, const Widening& w) {
    constexpr std::string_view table = "prekes";
    if (!tk::lentele(s, table)) return;
    db::Value now = tk::plotis_c(s, table, w.column);
    if (!now.is_null() && now.integer() == w.width) return;
    s.say(on_table(text::kWiden, w.column, table));
    // One unit: the next run looks at the width alone, and would not make the index again.
    s.unit([&] {
        for (std::string_view ix : {w.old_index, w.index})
            if (tk::indeksas(s, table, ix)) s.exec("DROP INDEX " + db::quote_ident(table) + "." + db::quote_ident(ix));
        {
            tk::Tolerated the_index_comes_back(s);  // on the old column, when the change fails
            s.exec("ALTER TABLE " + db::quote_ident(table) + " ALTER COLUMN " + db::quote_ident(w.column) + " " +
                   std::string(w.type));
        }
        s.add_index(table, w.column, {.line = Line::none()});
    });
}

// The widenings these steps repeat.
inline constexpr Widening kProductName99{"pre_pav", 99, "char(99) COLLATE Lithuanian_CI_AS", "IX_pre_pav", "pre_pav"};
inline constexpr Widening kUnitBarcode35{"pre_barkodas_vnt", 35, "char(35) COLLATE Lithuanian_CI_AS", "IX_barkodas_vnt",
                                         "pre_barkodas_vnt"};
inline constexpr Widening kPackBarcode35{"pre_barkodas_pak", 35, "char(35) COLLATE Lithuanian_CI_AS", "IX_barkodas_pak",
                                         "pre_barkodas_pak"};

}  // namespace upgrade
