#pragma once
// A document table as the production and write-off steps lay it: created from its column table,
// its clustered primary key on the first column, then for each link column its index and, where
// it refers to another table's key, its foreign key, in the order given. Each change is guarded
// and tried only while the table exists.
#include <string_view>
#include <vector>

#include "upgrade/step/step.h"

namespace upgrade {

struct Link {
    std::string_view column;
    std::string_view ref_table = {};  // empty: an index alone
    std::string_view ref_column = {};
};

// A char(10) key, not null, numbered from the counter named like its table.
inline ColumnDef char_key(std::string_view name) { return {name, "char(10)", NotNull}; }

inline void add_keys_and_links(Step& s, std::string_view table, std::string_view key, const std::vector<Link>& links,
                               const KeyOptions& primary = {.line = lines::kPirminisRaktas}) {
    s.add_primary_key(table, key, primary);
    for (const Link& l : links) {
        s.add_index(table, l.column);
        if (!l.ref_table.empty()) s.add_foreign_key(table, l.column, l.ref_table, l.ref_column);
    }
}

inline void linked_table(Step& s, std::string_view table, const std::vector<ColumnDef>& columns,
                         const std::vector<Link>& links) {
    s.create_table(table, columns);
    add_keys_and_links(s, table, columns.front().name, links);
}

}  // namespace upgrade
