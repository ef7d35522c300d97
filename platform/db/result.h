#pragma once
// Rows of a query with their column descriptions.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"

namespace db {

enum class ColType { Char, VarChar, Text, Int, BigInt, SmallInt, TinyInt, Bit, Numeric, Float, Money, Date, DateTime, Binary, Other };

struct Column {
    std::string name;
    ColType type = ColType::Other;
    std::string type_name;  // the server's name of the type as the driver reports it ("char", "int", "numeric" ...)
    int width = 0;          // characters for texts, precision for numbers
    int scale = 0;
    bool nullable = true;
};

struct ResultSet {
    std::vector<Column> columns;
    std::vector<Row> rows;

    // Column position by name, letter case ignored; -1 when there is none.
    int index(std::string_view name) const;
    // The value of a named column in a row; throws std::out_of_range naming the column when it is missing.
    const Value& at(size_t row, std::string_view column) const;
    bool empty() const { return rows.empty(); }
    size_t size() const { return rows.size(); }
};

}  // namespace db
