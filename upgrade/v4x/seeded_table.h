#pragma once
// A catalogue that a step makes with its key and its first rows (4.38, 4.40).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "upgrade/step/step.h"

namespace upgrade {

// The table, its primary key (named like its first column) and the rows, one insert each in order,
// go in together: a run stopped in between makes all of them again. The rows belong to the run that
// makes the table; a table that is there already gets none, even when empty.
inline void seeded_table(Step& s, std::string_view table, const std::vector<ColumnDef>& columns,
                         std::string_view seed_column, std::initializer_list<db::Value> seeds) {
    s.unit([&] {
        if (!s.create_table(table, columns)) return;
        s.add_primary_key(table, columns.front().name);
        for (const db::Value& v : seeds) s.insert(table, {{std::string(seed_column), v}});
    });
}

}  // namespace upgrade
