#pragma once
// Rows the tests of versions 5.70 to 5.99 lay on a bench whatever state the chain leaves their
// tables in: a column an earlier step makes, and rows whose keys were characters before the key
// conversion of 4.75 to 4.81 and are an identity after it.
#include <string>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace upgrade::testing {

// A column that an earlier step of this version's range makes, added as it makes it when missing.
inline void ensure_column(Bench& b, const char* table, const char* column, const char* definition) {
    if (!tk::laukas(b.s, table, column))
        b.exec(std::string("ALTER TABLE ") + table + " ADD " + column + " " + definition);
}

// Inserts rows that name their keys (whole numbers, which both kinds of key take), given to an
// identity under IDENTITY_INSERT.
inline void insert_keyed(Bench& b, const std::string& table, const std::string& key, const std::string& rows) {
    const bool identity = b.value("SELECT data_type FROM information_schema.columns WHERE table_name = '" + table +
                                  "' AND column_name = '" + key + "'") == "int";
    if (identity) b.exec("SET IDENTITY_INSERT " + table + " ON");
    b.exec("INSERT INTO " + table + " " + rows);
    if (identity) b.exec("SET IDENTITY_INSERT " + table + " OFF");
}

}  // namespace upgrade::testing
