#include "upgrade/step/step.h"

#include "platform/db/connection.h"
#include "toolkit/check.h"
#include "toolkit/probes.h"
#include "toolkit/run_sql.h"
#include "toolkit/text.h"
#include "upgrade/step/texts.h"

namespace upgrade {

namespace {

constexpr std::string_view kCursor = "c_step";

std::string q(std::string_view name) { return db::quote_ident(name); }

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

}  // namespace

std::string on_table(std::string_view prefix, std::string_view name, std::string_view table) {
    std::string out(prefix);
    out += name;
    out += text::kOnTable;
    out += table;
    return out;
}

Step::Step(tk::Session& session, std::string version) : s_(session), version_(std::move(version)) {}

void Step::say(std::string_view line) { s_.say(line); }

void Step::progress(long long rows, long long current, bool clock) {
    std::vector<ui::ProgressField> fields{{0, std::to_string(rows)}, {15, std::to_string(current)}};
    if (clock) fields.push_back({35, db::Value(s_.clock()).text()});
    if (s_.env.console) s_.console.progress(fields);
}

void Step::end_progress() { s_.console.end_progress(); }

void Step::close_local_tables() { s_.close_all(); }

void Step::read_settings() { tk::read_para(s_, kCursor); }

bool Step::exec(std::string_view sql, const db::Params& params) {
    bool failed = tk::exec(s_, sql, params, kCursor);
    tk::use0(s_, kCursor);
    return failed;
}

db::ResultSet Step::query(std::string_view sql, const db::Params& params) {
    db::ResultSet out;
    if (!tk::exec(s_, sql, params, kCursor))
        if (const db::ResultSet* r = s_.rows(kCursor)) out = *r;
    tk::use0(s_, kCursor);
    return out;
}

db::Value Step::scalar(std::string_view sql, const db::Params& params) {
    db::ResultSet r = query(sql, params);
    return !r.empty() && !r.rows[0].empty() ? r.rows[0][0] : db::Value();
}

long long Step::count(std::string_view sql, const db::Params& params) { return scalar(sql, params).integer(); }

bool Step::add_column(std::string_view table, std::string_view column, std::string_view type,
                      std::string_view default_value, const ColumnOptions& o) {
    if (o.table_test && !tk::lentele(s_, table)) return false;
    if (tk::laukas(s_, table, column)) return false;
    say(o.line ? *o.line : on_table(text::kAddColumn, column, table));
    std::string sql = "ALTER TABLE " + q(table) + " ADD " + q(column) + " " + str(type);
    if (is_character(type)) sql += " COLLATE " + str(text::kCollation);
    sql += o.not_null ? " NOT NULL" : " NULL";
    if (!default_value.empty()) sql += " DEFAULT " + str(default_value);
    exec(sql);
    std::string fill = o.fill ? *o.fill : str(default_value);
    if (o.fill_nulls && !fill.empty())
        exec("UPDATE " + q(table) + " SET " + q(column) + " = " + fill + " WHERE " + q(column) + " IS NULL");
    return true;
}

bool Step::create_table(std::string_view table, std::string_view create_statement) {
    if (tk::lentele(s_, table)) return false;
    exec(create_statement);
    return true;
}

bool Step::add_primary_key(std::string_view table, std::string_view column, PkLine line, const KeyOptions& o) {
    std::string name = o.name ? *o.name : str(column);
    if (o.table_test && !tk::lentele(s_, table)) return false;
    if (tk::indeksaspk(s_, table, name)) return false;
    switch (line) {
        case Silent: break;
        case PirminisRaktas: say(str(text::kAddPrimaryKey) + str(column)); break;
        case PirminisIndeksas: say(on_table(text::kAddPrimaryIndex, column, table)); break;
        case PkIndeksas: say(on_table(text::kAddPkIndex, column, table)); break;
    }
    exec("ALTER TABLE " + q(table) + " ADD CONSTRAINT " + q(name) + " PRIMARY KEY CLUSTERED (" + q(column) +
         ") ON [PRIMARY]");
    return true;
}

bool Step::add_index(std::string_view table, std::string_view column, IndexLine line, const KeyOptions& o) {
    std::string name = o.name ? *o.name : str(column);
    if (o.table_test && !tk::lentele(s_, table)) return false;
    if (tk::indeksas(s_, table, name)) return false;
    if (line != NoIndexLine) say(on_table(line == Indelsas ? text::kAddIndexTypo : text::kAddIndex, column, table));
    exec("CREATE NONCLUSTERED INDEX " + q(name) + " ON " + q(table) + " (" + q(column) + ") ON [PRIMARY]");
    return true;
}

bool Step::add_foreign_key(std::string_view table, std::string_view column, std::string_view ref_table,
                           std::string_view ref_column, const ForeignKeyOptions& o) {
    std::string name = o.name ? *o.name : "FK_" + str(table) + "_" + str(ref_table) + "_" + str(column);
    if (o.table_test && !tk::lentele(s_, table)) return false;
    if (tk::forenkey(s_, table, column, ref_table, ref_column)) return false;
    say(on_table(text::kAddForeignKey, name, table));
    std::string sql = "ALTER TABLE " + q(table) + " ADD CONSTRAINT " + q(name) + " FOREIGN KEY (" + q(column) +
                      ") REFERENCES " + q(ref_table) + " (" + q(ref_column) + ")";
    if (o.on_update_cascade) sql += " ON UPDATE CASCADE";
    exec(sql);
    return true;
}

bool Step::add_counter(std::string_view key, long long start, bool line) {
    if (count("SELECT COUNT(*) FROM nraktai WHERE nr_lentele = ?k", {{"k", str(key)}}) > 0) return false;
    if (line) say(str(text::kAddCounter) + str(key));
    exec("INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES (?k, ?v)", {{"k", str(key)}, {"v", start}});
    return true;
}

bool Step::change_width(std::string_view table, std::string_view column, long long target, std::string_view type,
                        const WidthOptions& o) {
    db::Value now;
    switch (o.probe) {
        case WidthProbe::Width: now = tk::lauko_plotis(s_, table, column); break;
        case WidthProbe::Chars: now = tk::plotis_c(s_, table, column); break;
        case WidthProbe::Scale: now = tk::plotis_n2(s_, table, column); break;
    }
    if (!now.is_null() && now.integer() == target) return false;
    say(o.line ? *o.line : on_table(text::kWiden, column, table));
    std::string df_name;
    if (o.default_again) {
        df_name = tk::df(s_, table, column);
        if (!df_name.empty()) exec("ALTER TABLE " + q(table) + " DROP CONSTRAINT " + q(df_name));
    }
    exec("ALTER TABLE " + q(table) + " ALTER COLUMN " + q(column) + " " + str(type));
    if (!df_name.empty())
        exec("ALTER TABLE " + q(table) + " ADD CONSTRAINT " + q(df_name) + " DEFAULT (" + *o.default_again +
             ") FOR " + q(column));
    return true;
}

bool Step::drop_column(std::string_view table, std::string_view column, const DropColumnOptions& o) {
    if (!tk::laukas(s_, table, column)) return false;
    say(o.line == TrinamasLaukasShort ? str(text::kDropColumnShort) + str(column)
                                      : on_table(text::kDropColumn, column, table));
    if (o.drop_default)
        if (std::string df_name = tk::df(s_, table, column); !df_name.empty())
            exec("ALTER TABLE " + q(table) + " DROP CONSTRAINT " + q(df_name));
    if (o.drop_index && tk::indeksas(s_, table, column)) exec("DROP INDEX " + q(table) + "." + q(column));
    exec("ALTER TABLE " + q(table) + " DROP COLUMN " + q(column));
    return true;
}

bool Step::drop_by_name(std::string_view table, std::string_view name, Found probe, std::optional<std::string> line) {
    bool found = false;
    switch (probe) {
        case Found::Constraint: found = tk::forenkey1(s_, name); break;
        case Found::Object: found = tk::fk(s_, name); break;
        case Found::Index: found = tk::indeksas(s_, table, name); break;
        case Found::PrimaryKey: found = tk::indeksaspk(s_, table, name); break;
    }
    if (!found) return false;
    say(line ? *line : on_table(text::kDropForeignKey, name, table));
    if (probe == Found::Index)
        exec("DROP INDEX " + q(table) + "." + q(name));
    else
        exec("ALTER TABLE " + q(table) + " DROP CONSTRAINT " + q(name));
    return true;
}

bool Step::register_right(std::string_view id, std::string_view title, std::string_view group, bool line) {
    if (count("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id = ?id", {{"id", str(id)}}) > 0) return false;
    if (line) say(str(text::kAddRight) + str(title));
    exec("INSERT INTO teisiu_formos (teif_id, teif_pav, teif_tgr_id, teif_ivede, teif_idata) "
         "VALUES (?id, ?pav, ?grp, ?user, GETDATE())",
         {{"id", str(id)}, {"pav", str(title)}, {"grp", str(group)}, {"user", s_.system_user}});
    return true;
}

bool Step::register_group(std::string_view id, std::string_view title, std::string_view parent) {
    if (count("SELECT COUNT(*) FROM teigrupes WHERE tgr_id = ?id", {{"id", str(id)}}) > 0) return false;
    exec("INSERT INTO teigrupes (tgr_id, tgr_pav, tgr_tgr_id, tgr_ivede, tgr_idata) "
         "VALUES (?id, ?pav, ?parent, ?user, GETDATE())",
         {{"id", str(id)}, {"pav", str(title)}, {"parent", str(parent)}, {"user", s_.system_user}});
    return true;
}

bool Step::run_script(std::string_view path) {
    tk::ScriptResult r = tk::run_sql(s_, path);
    say(r.text());
    return r.ok;
}

bool Step::installation_is(std::string_view code) const {
    auto it = s_.para.find("para_82");
    return it != s_.para.end() && tk::exact_equal(it->second.text(), code);
}

}  // namespace upgrade
