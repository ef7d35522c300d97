#pragma once
// The key of a table rebuilt as a unique index on its id, as the steps of April 2012 do on every
// run.
#include <string>
#include <string_view>

#include "toolkit/probes.h"
#include "upgrade/step/step.h"

namespace upgrade {

// Drops the index of that name on the table. Where a primary key of that name enforces it, the
// index goes with its constraint: it cannot be dropped on its own, and the key is what the
// unique index replaces.
inline void drop_id_index(Step& s, std::string_view table, std::string_view index) {
    if (!s.drop_by_name(table, index, Found::PrimaryKey, {.line = Line::none()}))
        s.drop_by_name(table, index, Found::Index, {.line = Line::none()});
}

// The unique, non-clustered index named like the id column, unless an index of that name is left.
inline void unique_id_index(Step& s, std::string_view table, std::string_view column) {
    if (tk::indeksas(s, table, column)) return;
    const std::string c = db::quote_ident(column);
    s.exec("CREATE UNIQUE INDEX " + c + " ON " + db::quote_ident(table) + " (" + c + ") ON [PRIMARY]");
}

}  // namespace upgrade
