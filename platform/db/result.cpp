/*
 * Finds a result's columns by name and its cells by row number and column name, scanning the
 * column list on each call.
 */
#include "platform/db/result.h"

#include <stdexcept>
#include <strings.h>

namespace db {

int ResultSet::index(std::string_view name) const {
    for (size_t i = 0; i < columns.size(); ++i) {
        const std::string& c = columns[i].name;
        // Comparing sizes first stops "id" from matching "id_2"; among equal names the first wins.
        if (c.size() == name.size() && strncasecmp(c.data(), name.data(), name.size()) == 0) return int(i);
    }
    return -1;
}

const Value& ResultSet::at(size_t row, std::string_view column) const {
    int i = index(column);
    if (i < 0) throw std::out_of_range("no column '" + std::string(column) + "' in result set");
    return rows.at(row).at(size_t(i));
}

}  // namespace db
