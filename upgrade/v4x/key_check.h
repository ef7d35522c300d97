#pragma once
// Checks of the integer keys of steps 4.75 to 4.81, written apart from the conversion itself: a
// snapshot of every reference before the steps, and after them the proof, row by row, that every
// child row points at the row it named before (by that row's kept old key), that no old value is
// lost, that every foreign key is there and that no reference to a converted table is left a
// text. Beside it a dump of the database in which the new numbers are written as the old keys they
// stand for, so that two runs that numbered the rows in another order compare equal.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/db/connection.h"

namespace upgrade::keycheck {

// A converted table and its key.
struct Parent {
    std::string table, key;
};
// The 24 tables whose keys steps 4.75 to 4.81 convert, in their order.
const std::vector<Parent>& parents();

// A reference: a child column naming rows of a parent, or, where `kind_column` is set, rows of the
// line table that the row's kind (`kind_column`) names (the FIFO layers' links).
struct Reference {
    std::string child, column;
    std::string parent;       // empty for a link by kind
    std::string kind_column;  // the layer's kind of line
    bool declared = false;    // a foreign key is expected at the end
};

// Every reference the conversion must carry over, from the database before step 4.75: the
// foreign keys that refer to a converted table, the rows of the local table `fk`, the payments'
// links to the documents they pay and the FIFO layers' links.
std::vector<Reference> references(db::Connection& c, const std::filesystem::path& fk_table);

// What the references and keys hold before the conversion.
struct Snapshot {
    std::vector<Reference> refs;
    std::map<std::string, std::vector<std::string>> keys;                          // parent -> its keys
    std::map<std::string, std::map<std::string, std::string>> values;              // child.column -> row -> value
    std::map<std::string, std::map<std::string, std::string>> kinds;               // child.column -> row -> kind
};
Snapshot snapshot(db::Connection& c, std::vector<Reference> refs);

// Every fault found after the conversion, one line each; empty when everything holds.
std::vector<std::string> check(db::Connection& c, const Snapshot& before);

// The database as text, one line per row (tables, then their rows sorted), with each converted
// key and each reference written as the old key of the row it names, and the schema (columns,
// keys, indexes). Left out: the history of changes and the host's record, which hold times and
// the numbers of that run.
std::vector<std::string> canonical_dump(db::Connection& c, const std::vector<Reference>& refs);

}  // namespace upgrade::keycheck
