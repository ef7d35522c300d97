#include "upgrade/step/step.h"

#include <stdexcept>

#include "platform/db/connection.h"
#include "toolkit/check.h"
#include "toolkit/environment.h"
#include "toolkit/fixers/fixers.h"
#include "toolkit/fixers/watch.h"
#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"
#include "toolkit/run_sql.h"
#include "toolkit/text.h"
#include "upgrade/step/texts.h"

namespace upgrade {

namespace {

constexpr std::string_view kCursor = "c_step";

std::string q(std::string_view name) { return db::quote_ident(name); }

// Whether the probe of the options finds the column's width other than `target` (narrower only,
// with `.widen_only`).
bool width_due(tk::Session& s, std::string_view table, std::string_view column, long long target,
               const WidthOptions& o) {
    db::Value now;
    switch (o.probe) {
        case WidthProbe::Width: now = tk::lauko_plotis(s, table, column); break;
        case WidthProbe::Chars: now = tk::plotis_c(s, table, column); break;
        case WidthProbe::Scale: now = tk::plotis_n2(s, table, column); break;
    }
    // A null answer (a column the probe does not measure) compares unequal to nothing.
    if (now.is_null()) return false;
    long long width = now.integer();
    // Widening only: 0 is a column or table that is not there, -1 a text without a limit.
    return o.widen_only ? width > 0 && width < target : width != target;
}

std::string str(std::string_view s) { return std::string(s); }

// Character types take the database's collation explicitly, as every column the steps add does.
bool is_character(std::string_view type) {
    std::string t = tk::lower(tk::trim(type));
    for (std::string_view p : {"char", "varchar", "nchar", "nvarchar", "text", "ntext"}) {
        if (t.rfind(p, 0) != 0) continue;
        if (t.size() == p.size() || t[p.size()] == '(' || t[p.size()] == ' ') return true;
    }
    return false;
}

bool has_collation(std::string_view type) {
    std::string t = tk::lower(type);
    size_t at = t.find("collate");
    return at != std::string::npos && (at == 0 || t[at - 1] == ' ' || t[at - 1] == ')') &&
           (at + 7 == t.size() || t[at + 7] == ' ');
}

// A version "M.mm" as its number (1.12 -> 112).
int number_of(std::string_view version) {
    if (version.size() != 4 || version[1] != '.') throw std::logic_error("not a version: " + str(version));
    for (size_t i : {size_t(0), size_t(2), size_t(3)})
        if (version[i] < '0' || version[i] > '9') throw std::logic_error("not a version: " + str(version));
    return (version[0] - '0') * 100 + (version[2] - '0') * 10 + (version[3] - '0');
}

// Versions from..to, both included, as numbers: {112, 151}.
struct Range {
    int from, to;
};
bool in(int v, std::initializer_list<Range> ranges) {
    for (const Range& r : ranges)
        if (v >= r.from && v <= r.to) return true;
    return false;
}

// The preamble kinds and the versions that run them at their start, in the order they run. The
// exceptions the steps make themselves: 1.56 runs the null-price fix at its end; 4.71 and 4.75 reset
// the journal counter in their bodies; 2.15, 3.60, 6.37, 6.38 and 7.54 delete the service items in
// theirs.
struct PreambleRow {
    Preamble kind;
    std::initializer_list<Range> versions;
    std::initializer_list<Range> except;
};
const PreambleRow kPreamble[] = {
    {Preamble::CloseLocalTables, {{112, 112}}, {}},
    {Preamble::ReadSettings, {{112, 786}}, {{122, 126}, {609, 609}}},
    {Preamble::ReadSettingsAgain, {{723, 746}, {753, 786}}, {}},
    {Preamble::NullPriceFix, {{157, 696}}, {{263, 268}, {501, 501}, {627, 627}, {677, 680}, {682, 682}, {691, 694}}},
    {Preamble::UsedJournalNumbers, {{352, 414}}, {}},
    {Preamble::UsedJournalNumbersNumeric, {{415, 537}}, {{501, 501}}},
    {Preamble::ServiceItemsOutOfFifo, {{357, 357}}, {}},
    {Preamble::ServiceItemsOutOfFifoUnchecked, {{361, 537}}, {{501, 501}}},
    {Preamble::JournalCounterReset, {{472, 474}, {476, 480}}, {}},
};

}  // namespace

// ---- Lines -------------------------------------------------------------------------------------------

std::optional<std::string> Line::text(const Line& usual, std::string_view name, std::string_view table) const {
    switch (kind_) {
        case Kind::Usual: return usual.kind_ == Kind::Usual ? std::nullopt : usual.text(Line::none(), name, table);
        case Kind::None: return std::nullopt;
        case Kind::Own: return text_;
        case Kind::Name: return text_ + str(name);
        case Kind::OnTable: return upgrade::on_table(text_, name, table);
    }
    return std::nullopt;
}

namespace lines {
const Line kPirminisRaktas = Line::name(text::kAddPrimaryKey);
const Line kPirminisIndeksas = Line::on_table(text::kAddPrimaryIndex);
const Line kPkIndeksas = Line::on_table(text::kAddPkIndex);
const Line kIndelsas = Line::on_table(text::kAddIndexTypo);
const Line kTrinamasLaukas = Line::name(text::kDropColumnShort);
const Line kPridedamaTeise = Line::name(text::kAddRight);
const Line kTrinamasIndeksas = Line::on_table(text::kDropIndex);
const Line kTrinamasPk = Line::on_table(text::kDropPkIndex);
}  // namespace lines

std::string on_table(std::string_view prefix, std::string_view name, std::string_view table) {
    std::string out(prefix);
    out += name;
    out += text::kOnTable;
    out += table;
    return out;
}

std::string collated(std::string_view type) {
    std::string t(type);
    if (is_character(type) && !has_collation(type)) t += " COLLATE " + str(text::kCollation);
    return t;
}

std::string differs(std::string_view column, std::string_view value) {
    const std::string c(column), v(value);
    return "(" + c + " <> " + v + " OR (" + c + " IS NULL AND " + v + " IS NOT NULL) OR (" + c + " IS NOT NULL AND " + v +
           " IS NULL))";
}

// ---- Banner and preamble -------------------------------------------------------------------------------

std::optional<std::string> banner_text(std::string_view version, std::string_view date) {
    int v = number_of(version);
    auto no_date = [&](std::optional<std::string> line) {
        if (!date.empty()) throw std::logic_error("the banner of " + str(version) + " carries no release date");
        return line;
    };
    if (v == 122 || v == 203 || v == 210 || v == 501 || v == 609) return no_date(std::nullopt);
    if (v >= 123 && v <= 126) return no_date("versija " + str(version));
    if (v < 152) return no_date("Tikrinama versija v" + str(version));
    if (date.size() != 10 || date[4] != '.' || date[7] != '.')
        throw std::logic_error("the banner of " + str(version) + " needs its release date yyyy.mm.dd");
    // 2.45 shipped with the banner text of 2.44 and 3.30 with that of 3.29, which they print as it stands.
    std::string shown = v == 245 ? std::string("2.44") : v == 330 ? std::string("3.29") : str(version);
    // So did 5.21 with that of 5.20, 5.39 with that of 5.38, 5.50 with that of 5.49 and 6.16 with that
    // of 6.15.
    if (v == 521) shown = "5.20";
    if (v == 550) shown = "5.49";
    if (v == 539) shown = "5.38";
    if (v == 616) shown = "6.15";
    // And 7.49 with that of 7.48.
    if (v == 749) shown = "7.48";
    // And 7.73, 7.81 and 7.85 with that of the version before them.
    if (v == 773) shown = "7.72";
    if (v == 781) shown = "7.80";
    if (v == 785) shown = "7.84";
    std::string head = "Tikrinama versija v" + shown;
    if (v == 152) return head + ". Versija įdėta " + str(date);
    if (v == 307) return head + "Versija ideta " + str(date);
    if (v < 270) return head + "  Versija ideta " + str(date);
    return head + " Versija ideta " + str(date);
}

std::vector<Preamble> preamble_of(std::string_view version) {
    int v = number_of(version);
    std::vector<Preamble> out;
    for (const PreambleRow& r : kPreamble)
        if (in(v, r.versions) && !in(v, r.except)) out.push_back(r.kind);
    return out;
}

Step::Step(tk::Session& session, std::string version) : s_(session), version_(std::move(version)) {}

void Step::banner(std::string_view release_date) {
    if (auto line = banner_text(version_, release_date)) say(*line);
}

void Step::begin(std::string_view release_date) {
    banner(release_date);
    for (Preamble p : preamble_of(version_)) {
        switch (p) {
            case Preamble::CloseLocalTables: close_local_tables(); break;
            case Preamble::ReadSettings:
            case Preamble::ReadSettingsAgain: read_settings(); break;
            case Preamble::NullPriceFix: null_price_fix(); break;
            case Preamble::UsedJournalNumbers: delete_used_journal_numbers(false); break;
            case Preamble::UsedJournalNumbersNumeric: delete_used_journal_numbers(true); break;
            case Preamble::ServiceItemsOutOfFifo: delete_service_items_from_fifo(true); break;
            case Preamble::ServiceItemsOutOfFifoUnchecked: delete_service_items_from_fifo(false); break;
            case Preamble::JournalCounterReset: reset_journal_counter(); break;
        }
    }
}

void Step::run_step(std::string_view version, void (*body)(Step&)) {
    Step other(s_, std::string(version));
    body(other);
}

void Step::close_local_tables() { s_.close_all(); }

void Step::read_settings() { tk::read_para(s_, kCursor); }

void Step::null_price_fix() { tk::kaina_null(s_); }

void Step::delete_used_journal_numbers(bool numeric_only) {
    exec(numeric_only ? "DELETE FROM bz_nr WHERE bznr_nr IN (SELECT bz_nr FROM bzurnalas WHERE ISNUMERIC(bz_nr) = 1)"
                      : "DELETE FROM bz_nr WHERE bznr_nr IN (SELECT bz_nr FROM bzurnalas)");
}

void Step::delete_service_items_from_fifo(bool checked) {
    constexpr std::string_view sql = "DELETE FROM fifas WHERE fif_pre_id IN (SELECT pre_id FROM prekes WHERE pre_tipas = 2)";
    // Once the statement has gone through, no FIFO row names a service item until a statement
    // could put one back: a FIFO row added or re-pointed, a product added or made a service item,
    // a routine run. Till then it would delete nothing, and it reads the whole catalogue each time.
    auto& watch = tk::fixers::watch_of(s_, "fifas_paslaugos");
    if (watch.settled) return;
    bool failed = checked ? exec(sql) : exec_unchecked(sql);
    if (!failed) tk::fixers::settle(s_, watch, {"fifas", "prekes"}, {"fif_pre_id", "pre_tipas", "pre_id"});
}

void Step::reset_journal_counter() {
    // The server also takes '1e5', '$5' or '1.5' for numeric, and a conversion of one of them would
    // fail the statement and leave the counter behind the journal, which then hands out numbers the
    // journal holds. Only numbers in digits count; a journal without one gives 0. The conversion
    // stands inside the CASE, so that no plan converts a row the test has not passed.
    exec("UPDATE nraktai SET nr_reiksme = (SELECT ISNULL(MAX(CASE WHEN LTRIM(RTRIM(bz_nr)) <> '' AND "
         "LTRIM(RTRIM(bz_nr)) NOT LIKE '%[^0-9]%' THEN CAST(LTRIM(RTRIM(bz_nr)) AS numeric(38, 0)) END), 0) "
         "FROM bzurnalas) WHERE nr_lentele = 'bz_nr'");
}

// ---- Console -------------------------------------------------------------------------------------------

void Step::say(std::string_view line) { s_.say(line); }

void Step::print(const Line& chosen, const Line& usual, std::string_view name, std::string_view table) {
    if (auto line = chosen.text(usual, name, table)) say(*line);
}

void Step::progress(long long rows, long long current, bool clock) {
    std::vector<ui::ProgressField> fields{{0, std::to_string(rows)}, {15, std::to_string(current)}};
    if (clock) fields.push_back({35, db::Value(s_.clock()).text()});
    if (s_.env.console) s_.console.progress(fields);
}

void Step::progress(const std::vector<ui::ProgressField>& fields) {
    if (s_.env.console) s_.console.progress(fields);
}

void Step::end_progress() { s_.console.end_progress(); }

// ---- Statements ----------------------------------------------------------------------------------------

bool Step::exec(std::string_view sql, const db::Params& params) {
    bool failed = tk::exec(s_, sql, params, kCursor);
    tk::use0(s_, kCursor);
    return failed;
}

bool Step::exec_unchecked(std::string_view sql, const db::Params& params) {
    tk::Tolerated ignored(s_);  // a failure that shows nothing ends no unit either
    bool failed = s_.sqlexec(sql, params, kCursor) <= 0;
    tk::use0(s_, kCursor);
    return failed;
}

bool Step::exec_with_secret(std::string_view sql, const db::Params& params, std::string_view secret) {
    return exec_with_secrets(sql, params, {std::string(secret)});
}

bool Step::exec_with_secrets(std::string_view sql, const db::Params& params, const std::vector<std::string>& secrets) {
    bool failed = tk::aa(s_, s_.sqlexec(sql, params, kCursor), secrets);
    tk::use0(s_, kCursor);
    return failed;
}

bool Step::insert(std::string_view table, const db::Params& row) {
    if (row.empty()) throw std::logic_error("insert into " + str(table) + " without columns");
    std::string columns, values;
    for (const auto& [name, value] : row) {
        columns += (columns.empty() ? "" : ", ") + q(name);
        values += (values.empty() ? "?" : ", ?") + name;
    }
    return exec("INSERT INTO " + q(table) + " (" + columns + ") VALUES (" + values + ")", row);
}

bool Step::routine_failed(bool failed) {
    if (failed && s_.unit.depth > 0) s_.unit.failed = true;
    return failed;
}

db::ResultSet Step::query(std::string_view sql, const db::Params& params) {
    db::ResultSet out;
    bool failed = tk::exec(s_, sql, params, kCursor);
    if (!failed)
        if (const db::ResultSet* r = s_.rows(kCursor)) out = *r;
    tk::use0(s_, kCursor);
    return out;
}

bool Step::unit(const std::function<void()>& body) { return tk::unit(s_, body); }

db::Value Step::scalar(std::string_view sql, const db::Params& params) {
    db::ResultSet r = query(sql, params);
    return !r.empty() && !r.rows[0].empty() ? r.rows[0][0] : db::Value();
}

long long Step::count(std::string_view sql, const db::Params& params) { return scalar(sql, params).integer(); }

// ---- Guarded changes -----------------------------------------------------------------------------------

bool Step::add_column(std::string_view table, std::string_view column, std::string_view type,
                      std::string_view default_value, const ColumnOptions& o) {
    return add_column(table, ColumnDef{column, type, Null, default_value}, o);
}

bool Step::add_column(std::string_view table, const ColumnDef& c, const ColumnOptions& o) {
    if (unit_failed()) return false;  // the unit has ended: nothing more is tried
    if (o.index || o.then) return add_column_and_index(table, c, o);
    if (o.table_test && !tk::lentele(s_, table)) return false;
    if (tk::laukas(s_, table, c.name)) return false;
    print(o.line, Line::on_table(text::kAddColumn), c.name, table);
    std::string sql = "ALTER TABLE " + q(table) + " ADD " + q(c.name) + " " + collated(c.type);
    sql += c.null == NotNull ? " NOT NULL" : " NULL";
    if (!c.default_value.empty()) sql += " DEFAULT " + str(c.default_value);
    std::string fill = o.fill ? *o.fill : str(c.default_value);
    bool fills = o.fill_nulls && !fill.empty();
    // Rows present before the addition get null, and the fill sets them to the default. Where the
    // fill is the default, the server gives the rows their value with the addition itself (WITH
    // VALUES; a NOT NULL column gets it anyway), instead of rewriting the table once more per added
    // column. The column is new, so no history trigger records it and the update would have left
    // no history either. Only when the addition fails is the update still sent, so that the
    // dialogs stay those of the two statements.
    bool in_one = fills && fill == c.default_value;
    if (in_one && c.null == Null) sql += " WITH VALUES";
    const std::string update =
        "UPDATE " + q(table) + " SET " + q(c.name) + " = " + fill + " WHERE " + q(c.name) + " IS NULL";
    if (!fills || in_one) {
        if (exec(sql) && fills) exec(update);
        return true;
    }
    // A fill other than the default is a statement of its own, and the addition and it are one
    // unit: a run ended between them would leave the rows null for good, as the next run finds the
    // column. A failed addition ends the unit; its fill is still sent after it, as before.
    bool added = false;
    unit([&] {
        added = !exec(sql);
        exec(update);
    });
    if (!added) exec(update);
    return true;
}

bool Step::add_column_and_index(std::string_view table, const ColumnDef& c, const ColumnOptions& o) {
    // The guard first, so that a run which finds the column opens no transaction.
    if (o.table_test && !tk::lentele(s_, table)) return false;
    if (tk::laukas(s_, table, c.name)) return false;
    ColumnOptions plain = o;
    plain.index = false;
    plain.then = nullptr;
    unit([&] {
        if (!add_column(table, c, plain)) return;
        if (o.index) add_index(table, c.name, {.table_test = false});
        if (o.then && !unit_failed()) o.then();
    });
    return true;
}

int Step::add_columns(std::string_view table, const std::vector<ColumnDef>& columns, const ColumnOptions& o) {
    int added = 0;
    for (const ColumnDef& c : columns) added += add_column(table, c, o) ? 1 : 0;
    return added;
}

bool Step::create_table(std::string_view table, std::string_view create_statement, const TableOptions& o) {
    if (unit_failed()) return false;
    if (tk::lentele(s_, table)) return false;
    print(o.line, Line::none(), table, table);
    exec(create_statement);
    return true;
}

bool Step::create_table(std::string_view table, const std::vector<ColumnDef>& columns, const TableOptions& o) {
    if (columns.empty()) throw std::logic_error("create_table " + str(table) + " without columns");
    std::string sql = "CREATE TABLE " + q(table) + " (";
    auto column = [&](std::string_view name, const ColumnDef& c) {
        if (sql.back() != '(') sql += ", ";
        sql += q(name) + " " + collated(c.type) + (c.null == NotNull ? " NOT NULL" : " NULL");
        if (!c.default_value.empty()) sql += " DEFAULT " + str(c.default_value);
    };
    for (const ColumnDef& c : columns) column(c.name, c);
    if (o.audit) {
        std::string prefix = o.prefix ? *o.prefix : str(columns[0].name.substr(0, columns[0].name.find('_')));
        column(prefix + "_rdata", {{}, "datetime"});
        column(prefix + "_idata", {{}, "datetime"});
        column(prefix + "_ivede", {{}, "char(10)"});
        column(prefix + "_koregavo", {{}, "char(10)"});
    }
    sql += ") ON [PRIMARY]";
    return create_table(table, sql, o);
}

bool Step::add_primary_key(std::string_view table, std::string_view column, const KeyOptions& o) {
    if (unit_failed()) return false;
    std::string name = o.name ? *o.name : str(column);
    if (o.table_test && !tk::lentele(s_, table)) return false;
    if (tk::indeksaspk(s_, table, name)) return false;
    print(o.line, Line::none(), column, table);
    exec("ALTER TABLE " + q(table) + " ADD CONSTRAINT " + q(name) + " PRIMARY KEY CLUSTERED (" + q(column) +
         ") ON [PRIMARY]");
    return true;
}

bool Step::add_index(std::string_view table, std::string_view column, const KeyOptions& o) {
    if (unit_failed()) return false;
    std::string name = o.name ? *o.name : str(column);
    if (o.table_test && !tk::lentele(s_, table)) return false;
    if (tk::indeksas(s_, table, name)) return false;
    print(o.line, Line::on_table(text::kAddIndex), column, table);
    exec("CREATE NONCLUSTERED INDEX " + q(name) + " ON " + q(table) + " (" + q(column) + ") ON [PRIMARY]");
    return true;
}

bool Step::add_foreign_key(std::string_view table, std::string_view column, std::string_view ref_table,
                           std::string_view ref_column, const ForeignKeyOptions& o) {
    if (unit_failed()) return false;
    std::string name = o.name ? *o.name : tk::fk_rule_name(table, ref_table, column);
    if (o.table_test && !tk::lentele(s_, table)) return false;
    if (tk::forenkey(s_, table, column, ref_table, ref_column)) return false;
    print(o.line, Line::on_table(text::kAddForeignKey), name, table);
    exec(tk::foreign_key_sql(table, column, ref_table, ref_column, name, o.on_update_cascade));
    return true;
}

bool Step::add_counter(std::string_view key, const CounterOptions& o) {
    if (unit_failed()) return false;
    if (count("SELECT COUNT(*) FROM nraktai WHERE nr_lentele = ?k", {{"k", str(key)}}) > 0) return false;
    print(o.line, Line::name(text::kAddCounter), key, "nraktai");
    exec("INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES (?k, ?v)", {{"k", str(key)}, {"v", o.start}});
    return true;
}

bool Step::change_width(std::string_view table, std::string_view column, long long target, std::string_view type,
                        const WidthOptions& o) {
    if (unit_failed()) return false;
    if (!width_due(s_, table, column, target, o)) return false;
    if (!o.line_after_default_drop) print(o.line, Line::on_table(text::kWiden), column, table);
    const std::string alter = "ALTER TABLE " + q(table) + " ALTER COLUMN " + q(column) + " " + str(type);
    if (!o.default_again && o.drop_indexes.empty()) {
        exec(alter);
        return true;
    }
    // The default dropped, the indexes the server would not keep dropped, the column altered and the
    // default added again are one unit: a run ended in between would leave the column without its
    // default, as the next run finds the width.
    unit([&] {
        std::string df_name = o.default_again ? tk::df(s_, table, column) : std::string();
        if (!df_name.empty()) exec("ALTER TABLE " + q(table) + " DROP CONSTRAINT " + q(df_name));
        if (o.line_after_default_drop) print(o.line, Line::on_table(text::kWiden), column, table);
        for (const std::string& index : o.drop_indexes)
            if (tk::indeksas(s_, table, index)) exec("DROP INDEX " + q(table) + "." + q(index));
        exec(alter);
        if (o.default_again)
            exec("ALTER TABLE " + q(table) + " ADD CONSTRAINT " + q(df_name.empty() ? str(column) : df_name) +
                 " DEFAULT (" + *o.default_again + ") FOR " + q(column));
    });
    return true;
}

int Step::change_widths(std::string_view table, const std::vector<std::string_view>& columns, long long target,
                        std::string_view type, const WidthOptions& o) {
    if (unit_failed()) return 0;
    auto one_by_one = [&] {
        int changed = 0;
        for (std::string_view column : columns) changed += change_width(table, column, target, type, o) ? 1 : 0;
        return changed;
    };
    if (o.default_again || !o.drop_indexes.empty() || s_.unit.depth > 0) return one_by_one();
    std::vector<std::string_view> due;
    for (std::string_view column : columns)
        if (width_due(s_, table, column, target, o)) due.push_back(column);
    if (due.size() < 2) return one_by_one();
    std::string batch;
    for (std::string_view column : due)
        batch += "ALTER TABLE " + q(table) + " ALTER COLUMN " + q(column) + " " + str(type) + "\n";
    // A failed batch shows nothing: the columns one by one then show theirs.
    bool done = unit([&] {
        if (routine_failed(exec_unchecked(batch))) return;
        for (std::string_view column : due) print(o.line, Line::on_table(text::kWiden), column, table);
    });
    return done ? static_cast<int>(due.size()) : one_by_one();
}

bool Step::drop_column(std::string_view table, std::string_view column, const DropColumnOptions& o) {
    if (unit_failed()) return false;
    if (!tk::laukas(s_, table, column)) return false;
    print(o.line, Line::on_table(text::kDropColumn), column, table);
    if (o.drop_default)
        if (std::string df_name = tk::df(s_, table, column); !df_name.empty())
            exec("ALTER TABLE " + q(table) + " DROP CONSTRAINT " + q(df_name));
    if (o.foreign_key && tk::forenkey1(s_, *o.foreign_key)) {
        say(on_table(text::kDropForeignKey, *o.foreign_key, table));
        exec("ALTER TABLE " + q(table) + " DROP CONSTRAINT " + q(*o.foreign_key));
    }
    if (o.drop_index && tk::indeksas(s_, table, column)) exec("DROP INDEX " + q(table) + "." + q(column));
    if (o.constraint && tk::fk(s_, *o.constraint))
        exec("ALTER TABLE " + q(table) + " DROP CONSTRAINT " + q(*o.constraint));
    exec("ALTER TABLE " + q(table) + " DROP COLUMN " + q(column));
    return true;
}

bool Step::rename_column(std::string_view table, std::string_view column, std::string_view new_name,
                         const RenameOptions& o) {
    if (!tk::laukas(s_, table, column)) return false;
    print(o.line, Line::none(), column, table);
    unit([&] {
        if (o.constraint && tk::fk(s_, *o.constraint))
            exec("ALTER TABLE " + q(table) + " DROP CONSTRAINT " + q(*o.constraint));
        exec("EXEC sp_rename ?from, ?to, 'COLUMN'", {{"from", str(table) + "." + str(column)}, {"to", str(new_name)}});
    });
    return true;
}

bool Step::drop_by_name(std::string_view table, std::string_view name, Found probe, const DropOptions& o) {
    if (unit_failed()) return false;
    bool found = false;
    switch (probe) {
        case Found::Constraint: found = tk::forenkey1(s_, name); break;
        case Found::Object: found = tk::fk(s_, name); break;
        case Found::Index: found = tk::indeksas(s_, table, name); break;
        case Found::PrimaryKey: found = tk::indeksaspk(s_, table, name); break;
    }
    if (!found) return false;
    print(o.line, Line::on_table(text::kDropForeignKey), name, table);
    if (probe == Found::Index)
        exec("DROP INDEX " + q(table) + "." + q(name));
    else
        exec("ALTER TABLE " + q(table) + " DROP CONSTRAINT " + q(name));
    return true;
}

bool Step::register_right(std::string_view id, std::string_view title, std::string_view group,
                          const RegisterOptions& o) {
    if (unit_failed()) return false;
    if (count("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id = ?id", {{"id", str(id)}}) > 0) return false;
    print(o.line, Line::none(), title, "teisiu_formos");
    if (group.empty())
        exec("INSERT INTO teisiu_formos (teif_id, teif_pav, teif_ivede, teif_idata) VALUES (?id, ?pav, ?user, GETDATE())",
             {{"id", str(id)}, {"pav", str(title)}, {"user", s_.system_user}});
    else
        exec("INSERT INTO teisiu_formos (teif_id, teif_pav, teif_tgr_id, teif_ivede, teif_idata) "
             "VALUES (?id, ?pav, ?grp, ?user, GETDATE())",
             {{"id", str(id)}, {"pav", str(title)}, {"grp", str(group)}, {"user", s_.system_user}});
    return true;
}

bool Step::register_group(std::string_view id, std::string_view title, std::string_view parent,
                          const RegisterOptions& o) {
    if (unit_failed()) return false;
    if (count("SELECT COUNT(*) FROM teigrupes WHERE tgr_id = ?id", {{"id", str(id)}}) > 0) return false;
    print(o.line, Line::none(), title, "teigrupes");
    exec("INSERT INTO teigrupes (tgr_id, tgr_pav, tgr_tgr_id, tgr_ivede, tgr_idata) "
         "VALUES (?id, ?pav, ?parent, ?user, GETDATE())",
         {{"id", str(id)}, {"pav", str(title)}, {"parent", str(parent)}, {"user", s_.system_user}});
    return true;
}

void Step::rebuild_history_triggers(const TriggerOptions& o) {
    if (unit_failed()) return;
    print(o.line, Line(str(text::kTriggers)), {}, {});
    tk::pakeitimo_trigeriai(s_);
}

bool Step::run_script(std::string_view path) {
    if (unit_failed()) return false;
    tk::ScriptResult r = tk::run_sql(s_, path);
    say(r.text());
    return r.ok;
}

void Step::leave_due(std::string reason) {
    if (!due_) due_ = std::move(reason);
}

bool Step::installation_is(std::string_view code) const {
    auto it = s_.para.find("para_82");
    return it != s_.para.end() && tk::exact_equal(it->second.text(), code);
}

std::string Step::installation_setting(std::string_view section, std::string_view key) {
    auto ini = tk::find_entry(s_.workdir, "oxa.INI");
    return ini ? tk::readini(s_, *ini, section, key) : std::string();
}

db::Value Step::setting(std::string_view name) const {
    auto it = s_.para.find(std::string(name));
    return it == s_.para.end() ? db::Value() : it->second;
}

}  // namespace upgrade
