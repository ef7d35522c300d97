/*
 * Cuts SQL scripts into batches at their GO lines and runs them in order, then runs the demo
 * firm's statements unless the options leave it out. The table count has to come first, because
 * the scripts themselves create tables. The first statement that fails ends the run with a
 * db::Error that says where it stood.
 */
#include "upgrade/base/base_schema.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "upgrade/base/demo_firm.h"
#include "upgrade/base/sql_files.h"
#include "upgrade/base/sql_script.h"

namespace base {

std::vector<ScriptBatch> split_batches(std::string_view script) {
    std::vector<ScriptBatch> out;
    ScriptBatch cur;
    bool has_code = false;
    int line_no = 0;
    size_t pos = 0;
    while (pos <= script.size()) {
        size_t end = script.find('\n', pos);
        if (end == std::string_view::npos) end = script.size();
        std::string_view line = script.substr(pos, end - pos);
        ++line_no;
        size_t a = line.find_first_not_of(" \t\r");
        size_t b = line.find_last_not_of(" \t\r");
        std::string_view trimmed = a == std::string_view::npos ? std::string_view() : line.substr(a, b - a + 1);
        // GO separates only when it stands alone on its line, in either letter case; "GO 5" stays
        // batch text.
        bool go = trimmed.size() == 2 && std::toupper((unsigned char)trimmed[0]) == 'G' &&
                  std::toupper((unsigned char)trimmed[1]) == 'O';
        if (go) {
            if (has_code) out.push_back(cur);
            cur = {};
            has_code = false;
        } else {
            if (!has_code && !trimmed.empty() && trimmed.substr(0, 2) != "--") {
                has_code = true;
                cur.line = line_no;
            }
            if (has_code) cur.text.append(line).append("\n");
        }
        // A script that ends in a newline gets one last empty line here, with pos equal to the
        // size.
        if (end == script.size()) break;
        pos = end + 1;
    }
    if (has_code) out.push_back(cur);
    return out;
}

namespace {

// Views are not counted. A return of 0 from execute is treated as failure, just like a negative
// one.
int64_t count_tables(db::Connection& conn) {
    std::vector<db::ResultSet> rs;
    if (conn.execute("SELECT COUNT(*) AS n FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_TYPE = 'BASE TABLE'", {}, &rs) <= 0)
        throw db::Error("base schema: cannot read the database's tables: " + conn.last_error());
    if (rs.empty() || rs.front().empty()) throw db::Error("base schema: the table count gave no row");
    return rs.front().rows.front().front().integer();
}

}  // namespace

void lay(db::Connection& conn, const Options& options) {
    if (options.scale < 1) throw db::Error("base schema: the scale must be a whole number of at least 1");
    // Never lay over a database in use: its rows would be mixed with, or lost under, the new ones.
    if (int64_t n = count_tables(conn); n > 0)
        throw db::Error("base schema: the database already has " + std::to_string(n) +
                        " tables; the base schema is laid only into an empty database");
    for (const SqlFile& file : sql_files()) {
        auto batches = split_batches(file.text);
        // The reported number counts only batches that hold code; the line is where that code
        // begins in the file.
        for (size_t i = 0; i < batches.size(); ++i)
            if (conn.execute(batches[i].text) <= 0)
                throw db::Error("base schema: " + std::string(file.name) + ", batch " + std::to_string(i + 1) +
                                " (line " + std::to_string(batches[i].line) + ") failed: " + conn.last_error());
    }
    if (options.empty) return;
    auto statements = demo_firm(options.scale);
    for (size_t i = 0; i < statements.size(); ++i)
        if (conn.execute(statements[i].sql) <= 0)
            throw db::Error("base schema: demo firm, batch " + std::to_string(i + 1) + " (table " + statements[i].table +
                            ") failed: " + conn.last_error());
}

}  // namespace base
