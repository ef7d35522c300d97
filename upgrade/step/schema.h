#pragma once
// The schema effect of a step: what its run changed in the tables, columns, indexes and keys of
// the database, in the line format of the "[schema]" section of a step's .expected file (see
// ADDING_A_STEP.md), and the comparison of an effect with the one written from the step's
// description.
//
// A snapshot reads the catalogue as SQL Server's views answer it: the tables and columns from
// INFORMATION_SCHEMA, primary keys from its constraint views, foreign keys from sysforeignkeys. What
// the stand-in's views do not carry, or carry only at a cost a snapshot per step cannot pay, is read
// from the stand-in's own catalogue in the same terms: which column is an identity (SQL Server's
// COLUMNPROPERTY .. 'IsIdentity'), the indexes with their key columns, uniqueness and clustered flag
// as sysindexes and INDEX_COL give them, and the text of each default as COLUMN_DEFAULT gives it.
#include <map>
#include <string>
#include <vector>

#include "platform/db/connection.h"

namespace upgrade::testing {

// The schema at one moment; every name lower-cased, details in the section's canonical form.
struct Schema {
    std::map<std::string, std::string> tables;  // lower name -> the name as the catalogue shows it
    // Keyed "<table>.<name>": the rest of the section's line after the name.
    std::map<std::string, std::string> columns;  // "<type> null|not null[ identity][ default <value>]"
    std::map<std::string, std::string> indexes;  // "(<columns>)[ unique][ clustered]"
    std::map<std::string, std::string> pks;      // "(<columns>)[ nonclustered]"
    std::map<std::string, std::string> fks;      // "(<column>) -> <table> (<column>)"
    // The normal form of each default by the catalogue's id of it: kept for the next snapshot.
    std::map<long long, std::string> default_texts;
};

// Reads the schema of the database (seven catalogue queries, one of them only for new defaults). The texts of the defaults that
// `previous` read already are taken from it. Throws std::runtime_error naming a query that failed.
Schema read_schema(db::Connection& c, const Schema* previous = nullptr);

// What changed from `before` to `after`, one line per change as the section writes it, sorted.
std::vector<std::string> schema_effect(const Schema& before, const Schema& after);

// The differences between an expected effect and an actual one, compared as sets: each line of
// `expected` that no actual line matches ("missing: ..."), then each actual line that no expected
// line matches ("unexpected: ..."). Letter case of names and types does not count, defaults compare
// in their normal form (see normal_default) and a name written "*" stands for any name. A line that
// is not in the section's format is reported too ("unreadable: ..."). Empty when they agree.
std::vector<std::string> compare_effect(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

// A column default in its normal form: the T-SQL expression without the parentheses around it and
// without the stand-in's type casts, function names in lower case without a schema, numbers by value
// ("0.000" and "'0'" are "0"), date texts as yyyy-mm-dd.
std::string normal_default(std::string_view text);

}  // namespace upgrade::testing
