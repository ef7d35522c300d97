#pragma once
// Local dBase tables: the working folder's small tables, the tables an update ships and the backups
// written before a key conversion.
//
// Files are the real dBase layout: dBase III (version byte 0x03, 0x83 with a .dbt memo file) and the
// later form (0x30, .fpt memo file, null flags, field types I T Y B). Texts are code page 1257 on disk
// and UTF-8 in memory; a character the table's code page cannot hold is an error naming the field.
// New tables carry the Baltic code page mark 0xCC; reading, the marks 0x57 (the workstation's Windows
// page, Baltic here) and 0x00 count as 1257 too, 0x03 as 1252 and 0x01 as 437.
//
// Values as db::Value:
//   C -> text with its trailing blanks removed (the environment compares texts after removing them;
//        a stored value cannot tell its own trailing blanks from the padding), M -> text as stored,
//   N/F with decimals -> db::Decimal of that scale, N/F without decimals -> integer (a Decimal when
//        it does not fit 64 bits), blank N/F -> 0,
//   L -> bool (blank is false), D -> db::Date (blank: the empty date), T -> db::DateTime (milliseconds
//   kept; blank: the empty date-time), Y -> db::Decimal scale 4, I -> integer, B -> double,
//   a field whose null flag is set -> null.
//
// Field names are lower case in memory and upper case on disk; every lookup by name ignores case.
// Rows marked deleted stay in the file; records() hides them unless asked for.
//
// Sharing: tables open Shared (other openers may read and write; each write locks its record, an
// append locks the header, retried for lock_wait) or Exclusive (nobody else may have the file open).
// The same file may be open several times in one process (one Table per alias): the locks are per
// open file, so they guard the aliases against each other as they guard other processes.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/result.h"
#include "platform/db/value.h"

namespace dbf {

// Every failure of the store: missing or broken file, bad value, lock not got in time. The text names
// the file (and the field, where one is concerned).
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Open { Shared, Exclusive };
enum class Format {
    DBase3,  // version 0x03 / 0x83 with .dbt: fields C N F L D M only, no null flags
    FoxPro,  // version 0x30 with .fpt: all field types, null flags
};
enum class Deleted { Hidden, Included };

inline constexpr std::chrono::milliseconds kLockWait{3000};

struct Field {
    std::string name;  // at most 10 characters: letters, digits, '_'; starts with a letter or '_'
    char type = 'C';   // C N F L D I T Y B M
    int width = 0;     // C 1..254, N/F 1..20; the fixed types take their own width when 0 is given
    int decimals = 0;  // N/F only
    bool nullable = false;

    friend bool operator==(const Field&, const Field&) = default;
};

// The text a field definition has in the text form and in messages: "name C(20)", "kiekis N(12,3)",
// "data D", "pastaba M null".
std::string describe(const Field&);

struct Layout {
    Format format = Format::FoxPro;
    int codepage = 1257;  // 1257, 1252 or 437
};

class Table {
public:
    // Opens an existing table (and its memo file). Throws Error naming the file when it is missing,
    // broken or truncated, when its memo file is missing, or when it is held exclusively elsewhere
    // (or, for Exclusive, open anywhere else) for longer than lock_wait.
    static Table open(const std::filesystem::path&, Open = Open::Shared, std::chrono::milliseconds lock_wait = kLockWait);
    // Makes a new empty table, replacing a file of that name only once the new one is complete, and
    // gives it opened exclusively. Throws Error for an invalid field list (bad or repeated name, width
    // out of range, a later field type in a dBase III table).
    static Table create(const std::filesystem::path&, const std::vector<Field>&, Layout = {});

    Table(Table&&) noexcept;
    Table& operator=(Table&&) noexcept;
    ~Table();

    const std::filesystem::path& path() const;
    Open mode() const;
    Format format() const;
    int codepage() const;

    const std::vector<Field>& fields() const;
    int field_index(std::string_view name) const;  // letter case ignored; -1 when there is none
    bool has_field(std::string_view name) const { return field_index(name) >= 0; }

    size_t record_count() const;  // including deleted rows; re-read, so rows that other openers append count
    // Record numbers (0-based) of the rows, in file order; deleted ones only when asked for.
    std::vector<size_t> records(Deleted = Deleted::Hidden) const;
    bool deleted(size_t rec) const;
    db::Value get(size_t rec, int field) const;
    db::Value get(size_t rec, std::string_view field) const;  // throws Error naming a missing field
    db::Row row(size_t rec) const;
    // Every row with column descriptions (C -> Char, M -> Text, N -> Numeric, I -> Int, L -> Bit,
    // D -> Date, T -> DateTime, Y -> Money, B -> Float).
    db::ResultSet read_all(Deleted = Deleted::Hidden) const;

    // Appends a row (one value per field, in field order; null only in nullable fields, elsewhere it
    // writes the blank value). Gives its record number.
    size_t append(const db::Row&);
    void set(size_t rec, int field, const db::Value&);
    void set(size_t rec, std::string_view field, const db::Value&);
    void mark_deleted(size_t rec, bool deleted = true);

    // Adds a field at the end; existing rows get `initial` (null: the field's blank value; a memo
    // field takes only null). Needs the table open exclusively. The table is rewritten beside itself
    // and renamed over the old file (memo file too), so an interruption, or a value that the field
    // cannot hold, leaves the old table or the new one with every row filled, never a damaged one.
    void add_field(const Field&, const db::Value& initial = {});

    void close();  // also done by the destructor
    bool is_open() const;

    struct Impl;

private:
    explicit Table(std::unique_ptr<Impl>);
    std::unique_ptr<Impl> p_;
};

// Writes every row of a result set as a new table (Layout: the later format, code page 1257),
// replacing a file of that name only once the new one is complete. Column types give the fields:
// texts C (M when a value or the declared width exceeds 254), integers I (bigint N(20)), numeric
// N with the column's scale, money Y, float B, bit L, date D, date-time T; every field nullable when
// its column is. Field names are the column names cut to 10 characters and made unique (ignoring
// case) with a numbered ending. Gives the field names chosen, in column order.
std::vector<std::string> write_result_set(const std::filesystem::path&, const db::ResultSet&);

// The text form of a table, kept in the repository for reviewable diffs (UTF-8):
//   dbf foxpro 1257            format (foxpro or dbase3) and code page
//   field tgr_id C(15)         one line per field, in order; "null" after a nullable one
//   field kiekis N(12,3) null
//   rows
//   A1<TAB>Pirmas<TAB>12.500   one line per row, a cell per field
// Cells: texts with \\ \t \n \r escaped, \N for null, logicals T/F, dates yyyy-mm-dd, date-times
// yyyy-mm-dd hh:mm:ss[.mmm], empty cell for the blank value. A row marked deleted starts with the cell \-.
struct TextTable {
    Layout layout;
    std::vector<Field> fields;
    std::vector<db::Row> rows;
    std::vector<bool> deleted;  // per row
};
// Throws Error naming `source` and the line for anything malformed.
TextTable parse_text(std::string_view text, const std::string& source);
std::string format_text(const TextTable&);
TextTable to_text(const Table&);                                         // every row, deleted ones marked
void write_table(const std::filesystem::path&, const TextTable&);       // replaces a file of that name
void write_text_file(const std::filesystem::path& text_file, const std::filesystem::path& dbf_file);

}  // namespace dbf
