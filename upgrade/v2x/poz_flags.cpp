/*
 * Adds the int column with default 1 first, since the index needs it there.
 */
#include "upgrade/v2x/poz_flags.h"

namespace upgrade {

void add_poz_flag(Step& s, std::string_view table, std::string_view column) {
    s.add_column(table, column, "int", "1", {.table_test = false});
    s.add_index(table, column);
}

}  // namespace upgrade
