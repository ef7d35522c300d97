// The connection handle over ODBC. On SQL Server the batch goes to the driver as it is (named
// markers made positional); on the stand-in every batch goes through the statement translation,
// which sends its statements back here one at a time.
#include "platform/db/connection.h"

#include <cctype>
#include <cstring>
#include <deque>
#include <list>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "platform/db/connstr_parse.h"
#include "platform/db/named_params.h"
#include "platform/db/odbc.h"
#include "platform/standin/batch.h"

namespace db {

namespace {
// The text of a number as the driver writes it, with its terminator.
constexpr size_t kNumberBytes = 160;
// A block fetch: rows per block, and the longest text (in UTF-16 units) a bound buffer holds.
constexpr size_t kBlockRows = 64;
constexpr size_t kTextUnits = 128;

// Parameter buffers that must stay where they are until the statement has run.
struct Bound {
    SQLLEN indicator = 0;
    std::basic_string<SQLWCHAR> wide;
    std::string text;
    int64_t integer = 0;
    double real = 0;
    unsigned char bit = 0;
    SQL_DATE_STRUCT date{};
    SQL_TIMESTAMP_STRUCT stamp{};
};

}  // namespace

struct Connection::Impl final : standin::Backend {
    odbc::Handle env{SQL_HANDLE_ENV, SQL_NULL_HANDLE};
    std::unique_ptr<odbc::Handle> dbc;
    std::string password;  // only to keep it out of any text we hand on
    std::string last_error;
    std::string dbms;
    bool standin = false;
    bool connected = false;
    bool in_transaction = false;
    long long trips = 0;
    // Set when a diagnostic says that the connection has ended; with it no statement is sent.
    mutable bool lost = false;
    mutable std::string lost_reason;

    // Prepared statements of the stand-in, most recently used first. The catalogue probes are sent
    // thousands of times with new values; prepared once, the server keeps their plan instead of
    // planning the view joins again on every call.
    struct Prepared {
        std::string key;  // the kinds of the bound values, then the statement text
        std::unique_ptr<odbc::Handle> st;
    };
    static constexpr size_t kPreparedCap = 256;
    std::list<Prepared> prepared;
    std::unordered_map<std::string, std::list<Prepared>::iterator> prepared_index;
    // Queries sent once so far. A query is prepared from its second use on: the first runs
    // directly, in one round trip instead of the two that preparing and running take, so that a
    // query sent only once costs no more than a direct one.
    static constexpr size_t kSeenCap = 4096;
    std::unordered_set<std::string> seen_once;

    std::string scrub(std::string text) const {
        // Drivers do not echo passwords; this only guards against one that would. Very short
        // passwords are left alone, as they would blank out ordinary words of the message.
        if (password.size() < 4) return text;
        for (size_t p = text.find(password); p != std::string::npos; p = text.find(password, p + 3))
            text.replace(p, password.size(), "***");
        return text;
    }
    std::string diag(const odbc::Handle& h) const { return scrub(odbc::diagnostics(h)); }

    bool bind_all(const odbc::Handle& st, const std::vector<Value>& args, std::deque<Bound>& bound,
                  std::string* error) const;
    // Reads every result of a statement that has just run (r is what the execution gave); appends
    // each result set with columns to *out.
    bool drain(const odbc::Handle& st, SQLRETURN r, std::vector<ResultSet>* out, std::string* error) const;
    // The rows of the current result into rs.rows; false after a failure, which is in errors or
    // given to note_error. By cell reads each value with its own request to the driver; in blocks
    // fetches many rows at once into bound buffers, reading by cell only what does not fit them.
    template <class NoteError>
    bool fetch_by_cell(const odbc::Handle& st, ResultSet& rs, std::string& errors, NoteError& note_error) const;
    template <class NoteError>
    bool fetch_in_blocks(const odbc::Handle& st, ResultSet& rs, size_t block, std::string& errors,
                         NoteError& note_error) const;
    // Runs one statement with positional markers; appends each result set with columns to *out.
    bool run_positional(const std::string& sql, const std::vector<Value>& args, std::vector<ResultSet>* out,
                        std::string* error);
    // As run_positional, through a prepared statement kept under `key` (the kinds of the values,
    // then the text) for the next call.
    bool run_prepared(const std::string& key, const std::string& sql, const std::vector<Value>& args,
                      std::vector<ResultSet>* out, std::string* error);
    void forget(std::list<Prepared>::iterator it) {
        prepared_index.erase(it->key);
        prepared.erase(it);
    }
    void forget_all() {
        prepared_index.clear();
        prepared.clear();
    }
    // After a disconnect, which has freed the kept statements in the driver: forgets them without
    // freeing them again (freeing one by one would have sent the server a DEALLOCATE each, for
    // statements that end with the session anyway).
    void drop_all_freed() {
        for (Prepared& p : prepared) p.st->release();
        forget_all();
    }

    bool run(const std::string& sql, const std::vector<Value>& args, std::vector<ResultSet>* out,
             std::string* error) override;
    bool transaction(Tx op, std::string* error) override;
};

namespace {

SQLRETURN bind_one(SQLHSTMT st, SQLUSMALLINT pos, const Value& v, Bound& b) {
    const auto& s = v.storage();
    if (v.is_null() || (v.is<Date>() && v.as<Date>().empty()) || (v.is<DateTime>() && v.as<DateTime>().empty())) {
        b.indicator = SQL_NULL_DATA;
        return SQLBindParameter(st, pos, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 1, 0, nullptr, 0, &b.indicator);
    }
    if (std::holds_alternative<bool>(s)) {
        b.bit = v.as<bool>() ? 1 : 0;
        return SQLBindParameter(st, pos, SQL_PARAM_INPUT, SQL_C_BIT, SQL_BIT, 1, 0, &b.bit, 0, nullptr);
    }
    if (std::holds_alternative<int64_t>(s)) {
        b.integer = v.as<int64_t>();
        if (b.integer >= INT32_MIN && b.integer <= INT32_MAX)
            return SQLBindParameter(st, pos, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_INTEGER, 10, 0, &b.integer, 0, nullptr);
        return SQLBindParameter(st, pos, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 19, 0, &b.integer, 0, nullptr);
    }
    if (std::holds_alternative<double>(s)) {
        b.real = v.as<double>();
        return SQLBindParameter(st, pos, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, &b.real, 0, nullptr);
    }
    if (std::holds_alternative<Decimal>(s)) {
        const Decimal& d = v.as<Decimal>();
        b.text = d.str();
        int digits = 0;
        for (char c : b.text)
            if (c >= '0' && c <= '9') ++digits;
        b.indicator = SQLLEN(b.text.size());
        return SQLBindParameter(st, pos, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_NUMERIC, SQLULEN(std::max(digits, 1)),
                                SQLSMALLINT(d.scale()), b.text.data(), SQLLEN(b.text.size()), &b.indicator);
    }
    if (std::holds_alternative<std::string>(s)) {
        b.wide = odbc::widen(v.as<std::string>());
        b.indicator = SQLLEN(b.wide.size() * sizeof(SQLWCHAR));
        SQLULEN chars = std::max<SQLULEN>(b.wide.size(), 1);
        SQLSMALLINT type = chars > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        return SQLBindParameter(st, pos, SQL_PARAM_INPUT, SQL_C_WCHAR, type, chars, 0, b.wide.data(),
                                b.indicator, &b.indicator);
    }
    if (std::holds_alternative<Date>(s)) {
        const Date& d = v.as<Date>();
        b.date = {SQLSMALLINT(d.year), SQLUSMALLINT(d.month), SQLUSMALLINT(d.day)};
        return SQLBindParameter(st, pos, SQL_PARAM_INPUT, SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0, &b.date, 0, nullptr);
    }
    const DateTime& t = v.as<DateTime>();
    b.stamp = {SQLSMALLINT(t.date.year), SQLUSMALLINT(t.date.month), SQLUSMALLINT(t.date.day),
               SQLUSMALLINT(t.hour),     SQLUSMALLINT(t.minute),     SQLUSMALLINT(t.second),
               SQLUINTEGER(t.millis) * 1000000u};
    return SQLBindParameter(st, pos, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3, &b.stamp, 0,
                            nullptr);
}

// The kind of driver binding bind_one gives a value: one prepared statement keeps the parameter
// types it was first run with, so values of another kind need a statement of their own.
char bind_kind(const Value& v) {
    const auto& s = v.storage();
    if (v.is_null() || (v.is<Date>() && v.as<Date>().empty()) || (v.is<DateTime>() && v.as<DateTime>().empty()))
        return 'n';
    if (std::holds_alternative<bool>(s)) return 'b';
    if (std::holds_alternative<int64_t>(s)) {
        int64_t x = v.as<int64_t>();
        return x >= INT32_MIN && x <= INT32_MAX ? 'i' : 'I';
    }
    if (std::holds_alternative<double>(s)) return 'f';
    if (std::holds_alternative<Decimal>(s)) return 'd';
    if (std::holds_alternative<std::string>(s)) {
        // No more UTF-16 units than UTF-8 bytes: only long texts need the count.
        const std::string& text = v.as<std::string>();
        return text.size() > 4000 && odbc::widen(text).size() > 4000 ? 'S' : 's';
    }
    if (std::holds_alternative<Date>(s)) return 'D';
    return 'T';
}

// SQLSTATEs that mean the connection itself has ended, not only the statement: class 08
// (connection exception) and the server's "terminating connection" codes (admin shutdown, crash
// shutdown, cannot connect now).
bool connection_ended(const std::string& state) {
    return state.rfind("08", 0) == 0 || state == "57P01" || state == "57P02" || state == "57P03";
}

// Only queries are kept prepared: they are what is sent again and again, and running one twice
// changes nothing. DDL, DML and transaction control go to the server as they are, once.
bool keeps_prepared(const std::string& sql) {
    size_t i = sql.find_first_not_of(" \t\r\n(");
    if (i == std::string::npos || sql.size() - i < 7) return false;
    for (size_t k = 0; k < 6; ++k)
        if ((sql[i + k] | 0x20) != "select"[k]) return false;
    char next = sql[i + 6];
    return !std::isalnum(static_cast<unsigned char>(next)) && next != '_';
}

ColType col_type(SQLSMALLINT sql_type, const std::string& type_name) {
    switch (sql_type) {
        case SQL_CHAR: case SQL_WCHAR: return ColType::Char;
        case SQL_VARCHAR: case SQL_WVARCHAR: return ColType::VarChar;
        case SQL_LONGVARCHAR: case SQL_WLONGVARCHAR: return ColType::Text;
        case SQL_INTEGER: return ColType::Int;
        case SQL_BIGINT: return ColType::BigInt;
        case SQL_SMALLINT: return ColType::SmallInt;
        case SQL_TINYINT: return ColType::TinyInt;
        case SQL_BIT: return ColType::Bit;
        case SQL_NUMERIC: case SQL_DECIMAL:
            return (type_name == "money" || type_name == "smallmoney") ? ColType::Money : ColType::Numeric;
        case SQL_FLOAT: case SQL_REAL: case SQL_DOUBLE: return ColType::Float;
        case SQL_TYPE_DATE: case SQL_DATE: return ColType::Date;
        case SQL_TYPE_TIMESTAMP: case SQL_TIMESTAMP: return ColType::DateTime;
        case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY: return ColType::Binary;
        default: return ColType::Other;
    }
}

// Reads a whole text or binary value in pieces; false when it is null.
bool get_long(SQLHSTMT st, SQLUSMALLINT col, SQLSMALLINT ctype, std::string& out, SQLRETURN& r) {
    out.clear();
    std::basic_string<SQLWCHAR> wide;
    char buf[8192];
    for (;;) {
        SQLLEN ind = 0;
        r = SQLGetData(st, col, ctype, buf, sizeof buf, &ind);
        if (r == SQL_NO_DATA) { r = SQL_SUCCESS; break; }
        if (!odbc::ok(r)) return false;
        if (ind == SQL_NULL_DATA) return false;
        size_t terminator = ctype == SQL_C_WCHAR ? sizeof(SQLWCHAR) : (ctype == SQL_C_CHAR ? 1 : 0);
        size_t room = sizeof buf - terminator;
        size_t got = (ind == SQL_NO_TOTAL || size_t(ind) > room) ? room : size_t(ind);
        if (ctype == SQL_C_WCHAR) {
            got -= got % sizeof(SQLWCHAR);
            wide.append(reinterpret_cast<const SQLWCHAR*>(buf), got / sizeof(SQLWCHAR));
        } else {
            out.append(buf, got);
        }
        if (r == SQL_SUCCESS) break;  // all of it; with info means more to come
    }
    if (ctype == SQL_C_WCHAR) out = odbc::narrow(wide);
    return true;
}

// An exact decimal from the driver's text of a number; false (with the reason in errors) when it is none.
bool number_value(const char* text, const Column& col, Value& v, std::string& errors) {
    auto d = Decimal::parse(text);
    if (!d) {
        errors += errors.empty() ? "" : "\n";
        errors += "column " + col.name + ": the number " + std::string(text) + " does not fit an exact decimal";
        return false;
    }
    v = *d;
    return true;
}

// The C type in which a value of the column is read into a buffer of fixed size, and that size; 0
// for texts, binaries and the types without one (a number comes as text, so that no digit passes
// through a double).
std::pair<SQLSMALLINT, size_t> fixed_form(const Column& col) {
    switch (col.type) {
        case ColType::Int: case ColType::BigInt: case ColType::SmallInt: case ColType::TinyInt:
            return {SQL_C_SBIGINT, sizeof(int64_t)};
        case ColType::Bit: return {SQL_C_BIT, 1};
        case ColType::Float: return {SQL_C_DOUBLE, sizeof(double)};
        case ColType::Numeric: case ColType::Money: return {SQL_C_CHAR, kNumberBytes};
        case ColType::Date: return {SQL_C_TYPE_DATE, sizeof(SQL_DATE_STRUCT)};
        case ColType::DateTime: return {SQL_C_TYPE_TIMESTAMP, sizeof(SQL_TIMESTAMP_STRUCT)};
        default: return {0, 0};
    }
}

// The value of a cell that the driver wrote at p in C type ctype (a fixed form, or UTF-16 text of
// ind bytes), not null; false when a number is none the column can hold (the reason in errors).
bool cell_value(SQLSMALLINT ctype, const unsigned char* p, SQLLEN ind, const Column& col, Value& v,
                std::string& errors) {
    switch (ctype) {
        case SQL_C_SBIGINT: { int64_t x; std::memcpy(&x, p, sizeof x); v = x; return true; }
        case SQL_C_BIT: v = *p != 0; return true;
        case SQL_C_DOUBLE: { double x; std::memcpy(&x, p, sizeof x); v = x; return true; }
        case SQL_C_CHAR: return number_value(reinterpret_cast<const char*>(p), col, v, errors);
        case SQL_C_TYPE_DATE: {
            SQL_DATE_STRUCT x;
            std::memcpy(&x, p, sizeof x);
            v = Date{x.year, x.month, x.day};
            return true;
        }
        case SQL_C_TYPE_TIMESTAMP: {
            SQL_TIMESTAMP_STRUCT x;
            std::memcpy(&x, p, sizeof x);
            v = DateTime{Date{x.year, x.month, x.day}, x.hour, x.minute, x.second, int(x.fraction / 1000000u)};
            return true;
        }
        default:
            v = odbc::narrow(reinterpret_cast<const SQLWCHAR*>(p), size_t(ind) / sizeof(SQLWCHAR));
            return true;
    }
}

// Reads one value of the current row with SQLGetData; false when it is not one the column can
// hold (the reason in errors). g is what the driver answered.
bool get_cell(SQLHSTMT st, SQLUSMALLINT c, const Column& col, Value& v, SQLRETURN& g, std::string& errors) {
    g = SQL_SUCCESS;
    auto [ctype, cell] = fixed_form(col);
    if (ctype == 0) {
        std::string bytes;
        if (get_long(st, c, col.type == ColType::Binary ? SQL_C_BINARY : SQL_C_WCHAR, bytes, g)) v = std::move(bytes);
        return true;
    }
    alignas(8) unsigned char buf[kNumberBytes];
    SQLLEN ind = 0;
    g = SQLGetData(st, c, ctype, buf, SQLLEN(cell), &ind);
    if (ind == SQL_NULL_DATA || !odbc::ok(g)) return true;
    return cell_value(ctype, buf, ind, col, v, errors);
}

// Rows per block for a result of the stand-in, or 0 to read it by cell. Its driver holds the whole
// result once the statement has run and knows how many rows it has: by cell costs a request per
// value and one per row, a block fetch a binding per column, some eight requests to set it up and
// one per block, so that it only pays from a few rows on.
size_t block_rows(SQLHSTMT st, size_t ncols) {
    SQLLEN n = -1;
    if (!odbc::ok(SQLRowCount(st, &n)) || n < 0) return kBlockRows;
    if (size_t(n) * (ncols + 1) <= ncols + 8) return 0;
    return std::min(size_t(n), kBlockRows);
}

// One column's buffers for a block of rows. A column without a C type (long texts, binaries,
// types without a fixed size) is read by cell.
struct BlockColumn {
    SQLSMALLINT ctype = 0;
    size_t cell = 0;  // bytes of one row's value
    std::vector<unsigned char> data;
    std::vector<SQLLEN> ind;
};

BlockColumn block_column(const Column& col, size_t rows) {
    BlockColumn b;
    std::tie(b.ctype, b.cell) = fixed_form(col);
    if (col.type == ColType::Char || col.type == ColType::VarChar) {
        // Room for the declared width even in surrogate pairs, up to a bound: a longer value (or
        // one of a column whose width the driver only guesses) is read again by cell.
        size_t units = col.width > 0 ? std::min<size_t>(2 * size_t(col.width), kTextUnits) : kTextUnits;
        b.ctype = SQL_C_WCHAR;
        b.cell = (units + 1) * sizeof(SQLWCHAR);
    }
    if (b.ctype == 0) return b;
    b.data.resize(b.cell * rows);
    b.ind.resize(rows);
    return b;
}

}  // namespace

bool Connection::Impl::bind_all(const odbc::Handle& st, const std::vector<Value>& args, std::deque<Bound>& bound,
                                std::string* error) const {
    bound.resize(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        if (!odbc::ok(bind_one(st.get(), SQLUSMALLINT(i + 1), args[i], bound[i]))) {
            *error = diag(st);
            return false;
        }
    }
    return true;
}

bool Connection::Impl::run_positional(const std::string& sql, const std::vector<Value>& args,
                                      std::vector<ResultSet>* out, std::string* error) {
    odbc::Handle st(SQL_HANDLE_STMT, dbc->get());
    std::deque<Bound> bound;
    if (!bind_all(st, args, bound, error)) return false;
    auto wide = odbc::widen(sql);
    ++trips;
    return drain(st, SQLExecDirectW(st.get(), wide.data(), SQLINTEGER(wide.size())), out, error);
}

bool Connection::Impl::run(const std::string& sql, const std::vector<Value>& args, std::vector<ResultSet>* out,
                           std::string* error) {
    if (lost) {
        *error = lost_reason;
        return false;
    }
    // Inside an explicit transaction a statement whose plan the server refuses to reuse would
    // abort the whole transaction before it could be prepared again, so there it runs directly.
    if (in_transaction || !keeps_prepared(sql)) return run_positional(sql, args, out, error);
    std::string key;
    key.reserve(args.size() + 1 + sql.size());
    // Run directly, the driver writes a cast after the marker of a number, date or time
    // (`$1::int4`); prepared, it writes none, so the stand-in's batch runner writes the same cast
    // into the text itself (`?::int4`) and the statement reads the same either way.
    for (const Value& v : args) key += bind_kind(v);
    key += '\n';
    key += sql;
    if (!prepared_index.count(key)) {
        if (seen_once.size() >= kSeenCap) seen_once.clear();
        if (seen_once.insert(key).second) return run_positional(sql, args, out, error);
        seen_once.erase(key);
    }
    return run_prepared(key, sql, args, out, error);
}

bool Connection::Impl::run_prepared(const std::string& key, const std::string& sql, const std::vector<Value>& args,
                                    std::vector<ResultSet>* out, std::string* error) {
    for (int attempt = 0;; ++attempt) {
        bool fresh = false;
        std::deque<Bound> bound;
        auto found = prepared_index.find(key);
        if (found != prepared_index.end()) {
            prepared.splice(prepared.begin(), prepared, found->second);
            SQLFreeStmt(prepared.front().st->get(), SQL_RESET_PARAMS);
            if (!bind_all(*prepared.front().st, args, bound, error)) {
                forget(prepared.begin());
                return false;
            }
        } else {
            auto st = std::make_unique<odbc::Handle>(SQL_HANDLE_STMT, dbc->get());
            if (!bind_all(*st, args, bound, error)) return false;
            auto wide = odbc::widen(sql);
            if (!odbc::ok(SQLPrepareW(st->get(), wide.data(), SQLINTEGER(wide.size())))) {
                *error = diag(*st);
                if (error->empty()) *error = "the statement could not be prepared";
                return false;
            }
            prepared.push_front(Prepared{key, std::move(st)});
            prepared_index[key] = prepared.begin();
            if (prepared.size() > kPreparedCap) forget(std::prev(prepared.end()));
            fresh = true;
        }
        auto entry = prepared.begin();
        const odbc::Handle& st = *entry->st;
        ++trips;
        SQLRETURN r = SQLExecute(st.get());
        // A table changed under a kept statement so that its result columns are no longer those it
        // was prepared with: the server refuses it before running anything, and a statement
        // prepared anew runs against the table as it is now.
        if (r == SQL_ERROR && !fresh && attempt == 0 && odbc::first_state(st) == "0A000") {
            forget(entry);
            continue;
        }
        bool ok = drain(st, r, out, error);
        // A statement that failed is prepared anew next time, whatever state the failure left it in.
        if (!ok) forget(entry);
        return ok;
    }
}

template <class NoteError>
bool Connection::Impl::fetch_by_cell(const odbc::Handle& st, ResultSet& rs, std::string& errors,
                                     NoteError& note_error) const {
    const auto ncols = SQLUSMALLINT(rs.columns.size());
    for (;;) {
        SQLRETURN f = SQLFetch(st.get());
        if (f == SQL_NO_DATA) return true;
        if (!odbc::ok(f)) { note_error(); return false; }
        Row row;
        row.reserve(ncols);
        for (SQLUSMALLINT c = 1; c <= ncols; ++c) {
            SQLRETURN g = SQL_SUCCESS;
            Value v;
            if (!get_cell(st.get(), c, rs.columns[c - 1], v, g, errors)) return false;
            if (!odbc::ok(g) && g != SQL_NO_DATA) { note_error(); return false; }
            row.push_back(std::move(v));
        }
        rs.rows.push_back(std::move(row));
    }
}

template <class NoteError>
bool Connection::Impl::fetch_in_blocks(const odbc::Handle& st, ResultSet& rs, size_t block, std::string& errors,
                                       NoteError& note_error) const {
    SQLHSTMT h = st.get();
    const auto ncols = SQLUSMALLINT(rs.columns.size());
    SQLULEN fetched = 0;
    std::vector<SQLUSMALLINT> status(block);
    // The statement is left as a single-row one with nothing bound, whatever happens here.
    struct Reset {
        SQLHSTMT h;
        bool done = false;
        void operator()() {
            if (done) return;
            done = true;
            SQLFreeStmt(h, SQL_UNBIND);
            SQLSetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE, (SQLPOINTER)1, 0);
            SQLSetStmtAttr(h, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
            SQLSetStmtAttr(h, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
        }
        ~Reset() { (*this)(); }
    } reset{h};
    // A driver that takes no block is read by cell: nothing has been fetched yet.
    if (!odbc::ok(SQLSetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE, (SQLPOINTER)block, 0)) ||
        !odbc::ok(SQLSetStmtAttr(h, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0)) ||
        !odbc::ok(SQLSetStmtAttr(h, SQL_ATTR_ROW_STATUS_PTR, status.data(), 0))) {
        reset();
        return fetch_by_cell(st, rs, errors, note_error);
    }
    std::vector<BlockColumn> cols;
    cols.reserve(ncols);
    for (SQLUSMALLINT c = 1; c <= ncols; ++c) {
        cols.push_back(block_column(rs.columns[c - 1], block));
        BlockColumn& b = cols.back();
        if (b.ctype == 0) continue;
        if (!odbc::ok(SQLBindCol(h, c, b.ctype, b.data.data(), SQLLEN(b.cell), b.ind.data()))) {
            note_error();
            return false;
        }
    }
    for (;;) {
        fetched = 0;
        SQLRETURN f = SQLFetch(h);
        if (f == SQL_NO_DATA) return true;
        if (!odbc::ok(f)) { note_error(); return false; }
        rs.rows.reserve(rs.rows.size() + fetched);
        for (SQLULEN i = 0; i < fetched; ++i) {
            if (status[i] == SQL_ROW_ERROR) { note_error(); return false; }
            bool positioned = false;
            Row row;
            row.reserve(ncols);
            for (SQLUSMALLINT c = 1; c <= ncols; ++c) {
                const BlockColumn& b = cols[c - 1];
                const Column& col = rs.columns[c - 1];
                Value v;
                SQLLEN ind = b.ctype ? b.ind[i] : 0;
                bool fits = b.ctype != SQL_C_WCHAR ||
                            (ind != SQL_NO_TOTAL && (ind == SQL_NULL_DATA || size_t(ind) <= b.cell - sizeof(SQLWCHAR)));
                if (b.ctype == 0 || !fits) {
                    if (!positioned && !odbc::ok(SQLSetPos(h, SQLSETPOSIROW(i + 1), SQL_POSITION, SQL_LOCK_NO_CHANGE))) {
                        note_error();
                        return false;
                    }
                    positioned = true;
                    SQLRETURN g = SQL_SUCCESS;
                    if (!get_cell(h, c, col, v, g, errors)) return false;
                    if (!odbc::ok(g) && g != SQL_NO_DATA) { note_error(); return false; }
                } else if (ind != SQL_NULL_DATA &&
                           !cell_value(b.ctype, b.data.data() + i * b.cell, ind, col, v, errors)) {
                    return false;
                }
                row.push_back(std::move(v));
            }
            rs.rows.push_back(std::move(row));
        }
    }
}

bool Connection::Impl::drain(const odbc::Handle& st, SQLRETURN r, std::vector<ResultSet>* out,
                             std::string* error) const {
    std::string errors;
    auto note_error = [&] {
        std::string d = diag(st);
        if (d.empty()) d = "the statement failed without a diagnostic message";
        if (!errors.empty()) errors += '\n';
        errors += d;
        if (connection_ended(odbc::first_state(st)) && !lost) {
            lost = true;
            lost_reason = d;
        }
    };
    // Every result of the batch is read, so that an error in a later statement is seen; once the
    // connection has ended there is nothing more to read (the driver answers every further
    // request with the same error).
    for (int guard = 0; guard < 100000 && !lost; ++guard) {
        if (r == SQL_NO_DATA) {
            // An UPDATE or DELETE that hit no row; or the end of the results.
        } else if (r == SQL_ERROR || r == SQL_INVALID_HANDLE) {
            note_error();
            if (r == SQL_INVALID_HANDLE || lost) break;
        } else if (r == SQL_NEED_DATA || r == SQL_STILL_EXECUTING) {
            errors += errors.empty() ? "" : "\n";
            errors += "unexpected state of the statement";
            break;
        } else {
            SQLSMALLINT ncols = 0;
            SQLNumResultCols(st.get(), &ncols);
            if (ncols > 0) {
                ResultSet rs;
                for (SQLUSMALLINT c = 1; c <= SQLUSMALLINT(ncols); ++c) {
                    SQLWCHAR name[512];
                    SQLSMALLINT name_len = 0, type = 0, digits = 0, nullable = 0;
                    SQLULEN size = 0;
                    SQLDescribeColW(st.get(), c, name, SQLSMALLINT(std::size(name)), &name_len, &type, &size, &digits,
                                    &nullable);
                    SQLWCHAR tname[256];
                    SQLSMALLINT tname_len = 0;
                    SQLColAttributeW(st.get(), c, SQL_DESC_TYPE_NAME, tname, sizeof tname, &tname_len, nullptr);
                    Column col;
                    col.name = odbc::narrow(name, std::min<size_t>(size_t(std::max<SQLSMALLINT>(name_len, 0)), std::size(name) - 1));
                    col.type_name = odbc::narrow(
                        tname, std::min<size_t>(size_t(std::max<SQLSMALLINT>(tname_len, 0)) / sizeof(SQLWCHAR), std::size(tname) - 1));
                    col.type = col_type(type, col.type_name);
                    col.width = size > 0x7fffffff ? 0x7fffffff : int(size);
                    col.scale = digits;
                    col.nullable = nullable != SQL_NO_NULLS;
                    rs.columns.push_back(std::move(col));
                }
                const size_t block = standin ? block_rows(st.get(), rs.columns.size()) : 0;
                bool failed = block ? !fetch_in_blocks(st, rs, block, errors, note_error)
                                    : !fetch_by_cell(st, rs, errors, note_error);
                if (out) out->push_back(std::move(rs));
                if (failed) {
                    if (!lost) SQLCloseCursor(st.get());
                    break;
                }
            }
        }
        if (r == SQL_INVALID_HANDLE) break;
        r = SQLMoreResults(st.get());
        if (r == SQL_NO_DATA) break;
    }
    SQLFreeStmt(st.get(), SQL_CLOSE);
    if (!errors.empty()) {
        *error = errors;
        return false;
    }
    return true;
}

bool Connection::Impl::transaction(Tx op, std::string* error) {
    if (lost) {
        *error = lost_reason;
        return false;
    }
    SQLRETURN r;
    ++trips;
    if (op == Tx::Begin) {
        r = SQLSetConnectAttrW(dbc->get(), SQL_ATTR_AUTOCOMMIT, (SQLPOINTER)SQL_AUTOCOMMIT_OFF, SQL_IS_UINTEGER);
        if (odbc::ok(r)) in_transaction = true;
    } else {
        r = SQLEndTran(SQL_HANDLE_DBC, dbc->get(), op == Tx::Commit ? SQL_COMMIT : SQL_ROLLBACK);
        if (odbc::ok(r))
            r = SQLSetConnectAttrW(dbc->get(), SQL_ATTR_AUTOCOMMIT, (SQLPOINTER)SQL_AUTOCOMMIT_ON, SQL_IS_UINTEGER);
        if (odbc::ok(r)) in_transaction = false;
    }
    if (odbc::ok(r)) return true;
    *error = diag(*dbc);
    if (connection_ended(odbc::first_state(*dbc)) && !lost) {
        lost = true;
        lost_reason = *error;
    }
    return false;
}

Connection::Connection(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Connection::~Connection() {
    if (!impl_) return;
    // Disconnecting frees the connection's statements in the driver, the kept ones with them, and
    // the session's end drops them on the server.
    if (impl_->connected && odbc::ok(SQLDisconnect(impl_->dbc->get())))
        impl_->drop_all_freed();
    else
        impl_->forget_all();
}

std::unique_ptr<Connection> Connection::open(const std::string& cs, int login_timeout_seconds) {
    auto impl = std::make_unique<Impl>();
    impl->password = connection_password(cs);
    SQLSetEnvAttr(impl->env.get(), SQL_ATTR_ODBC_VERSION, (SQLPOINTER)SQL_OV_ODBC3, 0);
    impl->dbc = std::make_unique<odbc::Handle>(SQL_HANDLE_DBC, impl->env.get());
    SQLHDBC dbc = impl->dbc->get();
    auto timeout = (SQLPOINTER)(intptr_t)std::max(login_timeout_seconds, 1);
    // The login timeout only: a connection timeout would also cut off long statements (an ALTER of
    // a large table) later on.
    SQLSetConnectAttrW(dbc, SQL_ATTR_LOGIN_TIMEOUT, timeout, SQL_IS_UINTEGER);
    auto wide = odbc::widen(cs);
    SQLWCHAR outstr[2048];
    SQLSMALLINT outlen = 0;
    SQLRETURN r = SQLDriverConnectW(dbc, nullptr, wide.data(), SQLSMALLINT(wide.size()), outstr,
                                    SQLSMALLINT(std::size(outstr)), &outlen, SQL_DRIVER_NOPROMPT);
    if (!odbc::ok(r)) {
        std::string d = impl->diag(*impl->dbc);
        if (d.empty()) d = "the driver gave no reason";
        throw Error("Cannot connect to the database (" + redact_connection_string(cs) + "): " + d);
    }
    impl->connected = true;
    SQLWCHAR name[256];
    SQLSMALLINT len = 0;
    if (odbc::ok(SQLGetInfoW(dbc, SQL_DBMS_NAME, name, sizeof name, &len)))
        impl->dbms = odbc::narrow(name, std::min<size_t>(size_t(std::max<SQLSMALLINT>(len, 0)) / sizeof(SQLWCHAR), std::size(name) - 1));
    impl->standin = impl->dbms.find("PostgreSQL") != std::string::npos;
    if (impl->standin) {
        // A kept query is planned once, when it is first run prepared, instead of afresh on each
        // of its first runs: most of the catalogue probes' time on the server is their planning.
        std::string error;
        if (!impl->run_positional("SET plan_cache_mode = force_generic_plan", {}, nullptr, &error))
            throw Error("Cannot set up the connection to the database: " + error);
    }
    return std::unique_ptr<Connection>(new Connection(std::move(impl)));
}

namespace {
[[noreturn]] void throw_lost(const Connection::Impl& impl) {
    throw ConnectionLost("the connection to the database was lost: " + impl.scrub(impl.lost_reason));
}
}  // namespace

int Connection::execute(std::string_view sql, const Params& params, std::vector<ResultSet>* results) {
    if (impl_->lost) throw_lost(*impl_);
    if (!impl_->standin) return execute_native(sql, params, results);
    impl_->last_error.clear();
    std::vector<ResultSet> sets;
    standin::BatchOutcome o;
    try {
        o = standin::run_batch(*impl_, sql, params, &sets);
    } catch (const std::exception& e) {
        // Whatever stops the stand-in is this statement's failure, shown like the server's errors.
        o.ok = false;
        o.error = e.what();
    }
    if (impl_->lost) throw_lost(*impl_);
    if (!o.ok) impl_->last_error = impl_->scrub(o.error.empty() ? "the statement failed" : o.error);
    int count = int(sets.size());
    if (results) *results = std::move(sets);
    if (!o.ok) return -1;
    return count > 0 ? count : 1;
}

int Connection::execute_native(std::string_view sql, const Params& params, std::vector<ResultSet>* results) {
    if (impl_->lost) throw_lost(*impl_);
    impl_->last_error.clear();
    std::vector<ResultSet> sets;
    bool ok;
    try {
        PositionalStatement p = to_positional(sql, params);
        ok = impl_->run_positional(p.sql, p.args, &sets, &impl_->last_error);
    } catch (const Error& e) {
        impl_->last_error = e.what();
        ok = false;
    }
    if (impl_->lost) throw_lost(*impl_);
    int count = int(sets.size());
    if (results) *results = std::move(sets);
    if (!ok) return -1;
    return count > 0 ? count : 1;
}

const std::string& Connection::last_error() const { return impl_->last_error; }
bool Connection::lost() const { return impl_->lost; }
bool Connection::is_standin() const { return impl_->standin; }
const std::string& Connection::dbms_name() const { return impl_->dbms; }
long long Connection::round_trips() const { return impl_->trips; }

namespace {
void tx_or_throw(Connection::Impl& impl, standin::Backend::Tx op, const char* what) {
    std::string err;
    // A rollback may take back routines made since the transaction began: their parameters are read again.
    if (op == standin::Backend::Tx::Rollback) impl.routines.clear();
    if (impl.transaction(op, &err)) return;
    if (impl.lost) throw_lost(impl);
    throw Error(std::string("Cannot ") + what + " the transaction: " + err);
}
}  // namespace

void Connection::begin() { tx_or_throw(*impl_, standin::Backend::Tx::Begin, "begin"); }
void Connection::commit() { tx_or_throw(*impl_, standin::Backend::Tx::Commit, "commit"); }
void Connection::rollback() { tx_or_throw(*impl_, standin::Backend::Tx::Rollback, "roll back"); }

}  // namespace db
