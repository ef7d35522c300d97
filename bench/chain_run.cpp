#include "bench/chain_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>

#include "platform/dbf/dbf.h"
#include "platform/standin/tool/cluster.h"
#include "upgrade/host/host.h"
#include "upgrade/step/bench.h"
#include "upgrade/step/registry.h"

namespace bench {

namespace {

std::vector<db::Row> native_rows(db::Connection& conn, const std::string& sql) {
    std::vector<db::ResultSet> r;
    if (conn.execute_native(sql, {}, &r) <= 0) throw std::runtime_error(conn.last_error() + "\n" + sql);
    return r.empty() ? std::vector<db::Row>{} : r[0].rows;
}

// The firm's tables as schema-qualified, quoted names, in name order.
std::vector<std::pair<std::string, std::string>> firm_tables(db::Connection& conn) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const db::Row& r : native_rows(conn, "SELECT table_schema::text, table_name::text FROM information_schema.tables "
                                              "WHERE table_type = 'BASE TABLE' AND table_schema NOT IN "
                                              "('pg_catalog', 'information_schema', 'compat') ORDER BY 1, 2"))
        out.emplace_back(r[0].text(), r[1].text());
    return out;
}

std::string quoted(const std::string& schema, const std::string& table) {
    auto q = [](const std::string& s) {
        std::string o = "\"";
        for (char c : s) o += c == '"' ? std::string("\"\"") : std::string(1, c);
        return o + "\"";
    };
    return q(schema) + "." + q(table);
}

}  // namespace

Args parse_args(int argc, char** argv, const std::string& default_dir) {
    Args a{1, default_dir, 3, 1.0, {}, {}};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--scale" && i + 1 < argc)
            a.scale = std::stoi(argv[++i]);
        else if (arg == "--to" && i + 1 < argc)
            a.to = argv[++i];
        else if (arg == "--digest" && i + 1 < argc)
            a.digest = argv[++i];
        else if (arg == "--slow" && i + 1 < argc)
            a.slow = std::stod(argv[++i]);
        else if (arg == "--repeat" && i + 1 < argc)
            a.repeat = std::max(1, std::stoi(argv[++i]));
        else
            a.dir = arg;
    }
    return a;
}

double seconds_since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

int run_host(const std::vector<std::string>& args, double& seconds) {
    std::fflush(stdout);
    int saved = dup(1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(null);
    auto t0 = Clock::now();
    int rc = upgrade::host::main(args);
    std::fflush(stdout);
    seconds = seconds_since(t0);
    dup2(saved, 1);
    close(saved);
    return rc;
}

namespace {

dbf::TextTable local_table(std::vector<dbf::Field> fields, std::vector<db::Row> rows) {
    dbf::TextTable t;
    t.layout.format = dbf::Format::DBase3;
    t.fields = std::move(fields);
    t.deleted.assign(rows.size(), false);
    t.rows = std::move(rows);
    return t;
}

// oxa.INI naming the stand-in's driver, the workstation's tables with `user` naming this cluster and
// database, the login and the tables the update ships.
void lay_workdir(const std::filesystem::path& work, const std::string& dir, const std::string& db) {
    namespace fs = std::filesystem;
    fs::remove_all(work);
    fs::create_directories(work);
    {
        std::ofstream ini(work / "oxa.INI", std::ios::binary);
        ini << "[ODBC]\r\ndriver=PostgreSQL Unicode\r\n";
        if (!ini) throw std::runtime_error("cannot write " + (work / "oxa.INI").string());
    }
    upgrade::testing::lay_workstation_tables(work);
    dbf::write_table(work / "user.dbf", local_table({{.name = "serv", .type = 'C', .width = 100},
                                                     {.name = "db", .type = 'C', .width = 60}},
                                                    {{db::Value(standin::cluster::socket_dir(dir)), db::Value(db)}}));
    // The cluster trusts its local superuser: no password.
    dbf::write_table(work / "db_login.dbf",
                     local_table({{.name = "u", .type = 'C', .width = 30}, {.name = "p", .type = 'C', .width = 30}},
                                 {{db::Value("postgres"), db::Value("")}}));
    upgrade::testing::lay_shipped_tables(work);
}

// The working folders this process has laid: a later run on the same database goes on with the
// local tables its earlier runs changed, as at a firm.
std::set<std::filesystem::path>& laid() {
    static std::set<std::filesystem::path> folders;
    return folders;
}

}  // namespace

std::filesystem::path workdir(const std::string& dir, const std::string& db) {
    return std::filesystem::absolute(dir) / ("work-" + db);
}

void copy_workdir(const std::string& dir, const std::string& from, const std::string& db) {
    namespace fs = std::filesystem;
    const fs::path work = workdir(dir, db);
    fs::remove_all(work);
    fs::copy(workdir(dir, from), work, fs::copy_options::recursive);
    dbf::Table user = dbf::Table::open(work / "user.dbf", dbf::Open::Exclusive);
    for (size_t rec : user.records()) user.set(rec, "db", db::Value(db));
    user.close();
    laid().insert(work);
}

std::vector<std::string> host_args(const std::string& dir, const std::string& db, const std::string& to) {
    const std::filesystem::path work = workdir(dir, db);
    if (laid().insert(work).second) lay_workdir(work, dir, db);
    std::vector<std::string> args{"--workdir", work.string(), "--update", upgrade::testing::update_folder().string(),
                                  "--fonts", (work / "fonts").string(), "--login", "bench", "--unattended",
                                  // The backup question of 4.75: the benchmarks go on.
                                  "--answer", "4.75=ne"};
    if (!to.empty()) args.insert(args.end(), {"--to", to});
    return args;
}

size_t steps_due(const std::string& to) {
    size_t n = 0;
    const int last = to.empty() ? 1 << 30 : upgrade::version_number(to).value_or(1 << 30);
    for (const auto& step : upgrade::registry())
        if (upgrade::version_number(step.version).value_or(0) <= last) ++n;
    return n;
}

long long runs_recorded(db::Connection& conn, long long after, long long upto) {
    if (native_rows(conn, "SELECT count(*) FROM pg_class WHERE relname = 'db_upgrade_runs'")[0][0].integer() == 0) return 0;
    std::vector<db::ResultSet> r;
    if (conn.execute_native("SELECT count(*) FROM db_upgrade_runs WHERE run_id > ?after AND run_id <= ?upto",
                            {{"after", after}, {"upto", upto}}, &r) <= 0)
        throw std::runtime_error(conn.last_error());
    return r.at(0).rows.at(0)[0].integer();
}

bool report_run(db::Connection& conn, long long after, long long upto, size_t due, const char* run) {
    long long n = runs_recorded(conn, after, upto);
    std::vector<db::ResultSet> r;
    std::string first, last;
    if (n > 0 && conn.execute_native("SELECT min(run_id), max(run_id) FROM db_upgrade_runs WHERE run_id > ?after "
                                     "AND run_id <= ?upto",
                                     {{"after", after}, {"upto", upto}}, &r) > 0) {
        auto version_of = [&](long long id) {
            std::vector<db::ResultSet> v;
            conn.execute_native("SELECT version::text FROM db_upgrade_runs WHERE run_id = ?id", {{"id", id}}, &v);
            return v.empty() || v[0].rows.empty() ? std::string("?") : std::string(v[0].rows[0][0].text());
        };
        first = version_of(r.at(0).rows.at(0)[0].integer());
        last = version_of(r.at(0).rows.at(0)[1].integer());
    }
    std::printf("%s run: %lld of %zu steps run", run, n, due);
    if (n > 0) std::printf(" (%s .. %s)", first.c_str(), last.c_str());
    if (size_t(n) < due) {
        std::string next;
        size_t k = 0;
        for (const auto& step : upgrade::registry())
            if (k++ == size_t(n)) next = std::string(step.version);
        std::printf(": the chain stopped early%s%s", next.empty() ? "" : ", at ", next.c_str());
    }
    std::printf("\n");
    return size_t(n) >= due;
}

long long last_run_id(db::Connection& conn) {
    if (native_rows(conn, "SELECT count(*) FROM pg_class WHERE relname = 'db_upgrade_runs'")[0][0].integer() == 0) return 0;
    return native_rows(conn, "SELECT coalesce(max(run_id), 0) FROM db_upgrade_runs")[0][0].integer();
}

std::vector<StepTime> step_times(db::Connection& conn, long long after, double run_seconds) {
    std::vector<StepTime> out;
    std::vector<db::ResultSet> r;
    if (conn.execute_native("SELECT version::text, coalesce((1000 * extract(epoch FROM finished_at - lag(finished_at) "
                            "OVER (ORDER BY run_id)))::bigint, -1) FROM db_upgrade_runs WHERE run_id > ?after "
                            "ORDER BY run_id",
                            {{"after", after}}, &r) <= 0)
        throw std::runtime_error(conn.last_error());
    double span = 0;
    for (const db::Row& row : r.at(0).rows) {
        double s = double(row[1].integer()) / 1000;
        out.push_back({std::string(row[0].text()), s});
        if (s > 0) span += s;
    }
    // The first step's start is not recorded: it takes the rest of the run.
    if (!out.empty()) out.front().seconds = std::max(0.0, run_seconds - span);
    return out;
}

void print_slow_steps(const std::vector<StepTime>& times, double threshold, const char* run) {
    std::vector<StepTime> slow;
    for (const StepTime& t : times)
        if (t.seconds >= threshold) slow.push_back(t);
    std::stable_sort(slow.begin(), slow.end(), [](const StepTime& a, const StepTime& b) { return a.seconds > b.seconds; });
    std::printf("%s run, steps of %.2f s or more:", run, threshold);
    if (slow.empty()) std::printf(" none");
    for (const StepTime& t : slow) std::printf(" %s %.2f s;", t.version.c_str(), t.seconds);
    std::printf("\n");
}

long long count_rows(db::Connection& conn) {
    long long n = 0;
    for (const auto& [schema, table] : firm_tables(conn))
        n += native_rows(conn, "SELECT count(*) FROM " + quoted(schema, table))[0][0].integer();
    return n;
}

namespace {

// A name the system made carries an object id (pk__t__<hash of the id>, fk__t__c__<id>), which
// depends on how many objects were made before it: it is compared without it.
std::string without_object_id(std::string name) {
    static const std::regex made(R"(^((pk|uq|fk|ck|df)__.*__)[0-9a-f]{8,16}$)", std::regex::icase);
    std::smatch m;
    return std::regex_match(name, m, made) ? m[1].str() + "#" : name;
}

// The table's indexes (as SQL Server shows their names, with their definitions), its constraints,
// the names of its defaults and its triggers, one text each, in name order.
std::string table_schema(db::Connection& conn, const std::string& schema, const std::string& table) {
    const std::string rel = "'" + quoted(schema, table) + "'::regclass";
    std::vector<std::string> parts;
    for (const db::Row& r : native_rows(conn, "SELECT coalesce(m.name, i.relname::text), regexp_replace(pg_get_indexdef(i.oid), "
                                              "'^CREATE (UNIQUE )?INDEX \\S+ ON \\S+', 'INDEX \\1'), "
                                              "coalesce(m.clustered, false)::text FROM pg_index x JOIN pg_class i ON i.oid = x.indexrelid "
                                              "LEFT JOIN compat.index_meta m ON m.relid = x.indrelid AND m.internal = i.relname "
                                              "WHERE x.indrelid = " + rel))
        parts.push_back("index " + without_object_id(r[0].text()) + " " + r[1].text() + " clustered " + r[2].text());
    for (const db::Row& r : native_rows(conn, "SELECT conname::text, pg_get_constraintdef(oid) FROM pg_constraint "
                                              "WHERE conrelid = " + rel))
        parts.push_back("constraint " + without_object_id(r[0].text()) + " " + r[1].text());
    for (const db::Row& r : native_rows(conn, "SELECT a.attname::text, d.name FROM compat.default_names d "
                                              "JOIN pg_attrdef ad ON ad.adrelid = d.relid AND ad.adnum = d.attnum "
                                              "JOIN pg_attribute a ON a.attrelid = d.relid AND a.attnum = d.attnum "
                                              "WHERE d.relid = " + rel))
        parts.push_back("default " + r[0].text() + " " + without_object_id(r[1].text()));
    for (const db::Row& r : native_rows(conn, "SELECT tgname::text, tgfoid::regproc::text, tgtype::text FROM pg_trigger "
                                              "WHERE NOT tgisinternal AND tgrelid = " + rel))
        parts.push_back("trigger " + r[0].text() + " " + r[1].text() + " " + r[2].text());
    std::sort(parts.begin(), parts.end());
    std::string out;
    for (const std::string& p : parts) out += " | " + p;
    return out;
}

// A row as text with the unique text ids a run makes (an underscore and nine random letters or
// digits, a whole value) left out: they differ from run to run.
std::string without_made_ids(const std::string& row_text) {
    return "regexp_replace(" + row_text + ", '(?<=[(,])_[A-Za-z0-9]{9}(?=[,)])', '_#', 'g')";
}

std::string quoted_name(const std::string& name) { return "\"" + name + "\""; }

// The rows of one table as the digest compares them. Identity values follow the order in which a
// statement happened to number the rows (the server's order of a scan, which depends on where
// earlier updates left each row), and so do the values of the columns that refer to them: such a
// reference is compared as the row it refers to, that row's text without its identity, date-time
// and reference values. A reference to no row keeps its number.
class RowTexts {
public:
    explicit RowTexts(db::Connection& conn) : conn_(conn) {
        for (const db::Row& r : native_rows(conn, "SELECT n.nspname::text, c.relname::text, "
                                                  "a.attname::text FROM pg_index x JOIN pg_class c ON c.oid = x.indrelid "
                                                  "JOIN pg_namespace n ON n.oid = c.relnamespace JOIN pg_attribute a ON "
                                                  "a.attrelid = x.indrelid AND a.attnum = x.indkey[0] WHERE x.indisprimary "
                                                  "AND x.indnatts = 1 AND a.attidentity <> ''"))
            identity_keys_[r[1].text()] = {r[0].text(), r[1].text(), r[2].text()};
    }

    // The table's columns (name, type, nullability, default, sizes, identity), in order.
    const std::vector<db::Row>& columns(const std::string& schema, const std::string& table) {
        auto [it, fresh] = columns_.try_emplace(schema + "." + table);
        if (fresh)
            it->second = native_rows(conn_, "SELECT column_name::text, data_type::text, is_nullable::text, "
                                            "coalesce(column_default::text, ''), coalesce(character_maximum_length, -1), "
                                            "coalesce(numeric_precision, -1), coalesce(numeric_scale, -1), is_identity::text "
                                            "FROM information_schema.columns WHERE table_schema = '" + schema +
                                            "' AND table_name = '" + table + "' ORDER BY ordinal_position");
        return it->second;
    }

    // The select list of the table (alias `t`) as compared; empty when nothing is.
    std::string select(const std::string& schema, const std::string& table) {
        const auto refs = references(schema, table);
        std::string out;
        for (const db::Row& c : columns(schema, table)) {
            if (numbered_by_server(c)) continue;
            const std::string col = quoted_name(c[0].text()), value = "t." + col;
            std::string expr = value;
            if (auto ref = refs.find(c[0].text()); ref != refs.end())
                expr = referred_row(ref->second, "p." + quoted_name(ref->second.key) + " = " + value, value + "::text");
            else if (table == "istorija" && c[0].text() == "ist_lent_id")
                expr = history_row_key();
            out += (out.empty() ? "" : ", ") + expr + " AS " + col;
        }
        return out;
    }

private:
    struct Key {
        std::string schema, table, key;
    };

    static bool numbered_by_server(const db::Row& c) {
        const std::string type(c[1].text());
        return c[7].text() == "YES" || type.find("timestamp") != std::string::npos || type.find("date") != std::string::npos;
    }

    // The table's columns declared as references to another table's identity key.
    std::map<std::string, Key> references(const std::string& schema, const std::string& table) {
        std::map<std::string, Key> out;
        for (const db::Row& r : native_rows(conn_, "SELECT a.attname::text, pc.relname::text FROM pg_constraint k "
                                                   "JOIN pg_attribute a ON a.attrelid = k.conrelid AND a.attnum = k.conkey[1] "
                                                   "JOIN pg_class pc ON pc.oid = k.confrelid JOIN pg_attribute pa ON "
                                                   "pa.attrelid = k.confrelid AND pa.attnum = k.confkey[1] WHERE k.contype = 'f' "
                                                   "AND array_length(k.conkey, 1) = 1 AND pa.attidentity <> '' AND "
                                                   "k.conrelid = '" + quoted(schema, table) + "'::regclass"))
            if (auto it = identity_keys_.find(r[1].text()); it != identity_keys_.end()) out[r[0].text()] = it->second;
        return out;
    }

    // The text of the row of `key`'s table (alias `p`) that `match` finds, or `otherwise`.
    std::string referred_row(const Key& key, const std::string& match, const std::string& otherwise) {
        const auto refs = references(key.schema, key.table);
        std::string row;
        for (const db::Row& c : columns(key.schema, key.table))
            if (!numbered_by_server(c) && !refs.count(c[0].text())) row += (row.empty() ? "p." : ", p.") + quoted_name(c[0].text());
        if (row.empty()) return otherwise;
        return "coalesce((SELECT md5(" + without_made_ids("ROW(" + row + ")::text") + ") FROM " + quoted(key.schema, key.table) +
               " p WHERE " + match + "), " + otherwise + ")";
    }

    // The change history names a row by its table and its key as text: a row of a table keyed by
    // an identity is named by the row it is. A key written with the blanks of a char key was
    // recorded before the table's key became an identity and stays as it is.
    std::string history_row_key() {
        std::string out = "CASE lower(rtrim(t.ist_lent))";
        for (const db::Row& r : native_rows(conn_, "SELECT DISTINCT lower(rtrim(ist_lent)) FROM istorija"))
            if (auto it = identity_keys_.find(r[0].text()); it != identity_keys_.end())
                out += " WHEN '" + it->first + "' THEN " +
                       referred_row(it->second, "p." + quoted_name(it->second.key) + "::text = t.ist_lent_id AND "
                                    "octet_length(t.ist_lent_id) = octet_length(rtrim(t.ist_lent_id))",
                                    "t.ist_lent_id::text");
        return out + " ELSE t.ist_lent_id::text END";
    }

    db::Connection& conn_;
    std::map<std::string, Key> identity_keys_;  // by table name
    std::map<std::string, std::vector<db::Row>> columns_;
};

}  // namespace

std::vector<std::string> digest(db::Connection& conn) {
    std::vector<std::string> out;
    RowTexts texts(conn);
    for (const auto& [schema, table] : firm_tables(conn)) {
        std::string cols;
        for (const db::Row& r : texts.columns(schema, table))
            cols += " " + r[0].text() + ":" + r[1].text() + ":" + r[2].text() + ":" + r[3].text() + ":" + r[4].text() +
                    "," + r[5].text() + "," + r[6].text() + (r[7].text() == "YES" ? ":identity" : "");
        // db_upgrade_runs is the host's own record of its run.
        std::string select = table == "db_upgrade_runs" ? std::string() : texts.select(schema, table);
        std::string rows = select.empty() ? "-"
                                          : native_rows(conn, "SELECT md5(coalesce(string_agg(t, E'\\n' ORDER BY t), '')) "
                                                              "FROM (SELECT " + without_made_ids("r::text") + " AS t FROM (SELECT " +
                                                              select + " FROM " + quoted(schema, table) + " t) r) s")[0][0]
                                                .text();
        out.push_back(table + cols + " rows " + rows + table_schema(conn, schema, table));
    }
    // The server's routines (their bodies) and views.
    for (const db::Row& r : native_rows(conn, "SELECT p.proname::text || '(' || pg_get_function_identity_arguments(p.oid) || ') ' || "
                                              "md5(p.prosrc) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                                              "WHERE n.nspname NOT IN ('pg_catalog', 'information_schema', 'compat') ORDER BY 1"))
        out.push_back("routine " + r[0].text());
    for (const db::Row& r : native_rows(conn, "SELECT c.relname::text || ' ' || md5(pg_get_viewdef(c.oid)) FROM pg_class c "
                                              "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind = 'v' AND "
                                              "n.nspname NOT IN ('pg_catalog', 'information_schema', 'compat') ORDER BY 1"))
        out.push_back("view " + r[0].text());
    return out;
}

void write_digest(db::Connection& conn, const std::string& file) {
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : digest(conn)) out << line << "\n";
    if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace bench
