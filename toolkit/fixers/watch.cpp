#include "toolkit/fixers/watch.h"

#include <map>

#include "toolkit/check.h"
#include "toolkit/text.h"

namespace tk::fixers {

const std::vector<KnownRoutine>& known_routines() {
    // The stock reservation of one line, the FIFO recompute of one product and the totals of one
    // journal entry: each writes its own table and nothing else, calls no other routine, and
    // reaches the others only through those tables' triggers and keys, which the writes below
    // are judged by.
    static const std::vector<KnownRoutine> list = {
        {"p_likp", 14593177671523952673ull, {"DELETE FROM lik_panaudotas", "INSERT INTO lik_panaudotas DEFAULT VALUES"}},
        {"p_fifas1", 4194291899676088070ull,
         {"DELETE FROM fifas", "UPDATE fifas SET fif_pirk = 0, fif_pirkp = 0, fif_savik = 0, fif_savikp = 0"}},
        {"p_bzh_suma", 9085563812622044529ull,
         {"UPDATE bzurnalas_h SET bzh_debetas = 0, bzh_kreditas = 0, bzh_rdata = NULL, bzh_koregavo = NULL"}},
    };
    return list;
}

uint64_t definition_hash(std::string_view text) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

void TableWatch::sent(std::string_view statement, const db::Params& params) {
    if (settled && !leaves_watched_alone(statement, scope, params)) settled = false;
}

bool settle(Session& s, TableWatch& watch, const std::vector<std::string>& watched,
            std::set<std::string, std::less<>> columns) {
    constexpr std::string_view kCursor = "c_watch_scope";
    watch.settled = false;
    std::string before = s.current();
    WriteScope scope;
    scope.watched.insert(watched.begin(), watched.end());
    scope.columns = std::move(columns);
    // The names are this system's own table names, never outside input.
    std::string ids;
    for (const std::string& t : watched) ids += (ids.empty() ? "OBJECT_ID('" : ", OBJECT_ID('") + t + "')";
    std::string routines;
    for (const KnownRoutine& k : known_routines()) routines += std::string(routines.empty() ? "'" : ", '") + k.name + "'";
    // The tables and views, their triggers, the tables that a key of the watched ones references
    // with an action, and the columns of the watched ones that a key refers to with an action on
    // update (an update there may carry on to the referring table), and whether nothing has the
    // history log's name.
    bool read = s.sqlexec("SELECT o.name, o.xtype, p.name FROM sysobjects o LEFT JOIN sysobjects p ON p.id = o.parent_obj "
                          "WHERE o.xtype IN ('U', 'TR', 'V') UNION ALL SELECT r.name, 'RF', NULL FROM sysforeignkeys f "
                          "JOIN sysobjects r ON r.id = f.rkeyid JOIN sysobjects c ON c.id = f.constid "
                          "WHERE f.fkeyid IN (" + ids + ") AND NOT EXISTS (SELECT 1 "
                          "FROM INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS rc WHERE rc.CONSTRAINT_NAME = c.name "
                          "AND rc.UPDATE_RULE = 'NO ACTION' AND rc.DELETE_RULE = 'NO ACTION') "
                          "UNION ALL SELECT k.name, 'RU', r.name FROM sysforeignkeys f JOIN sysobjects r ON r.id = f.rkeyid "
                          "JOIN syscolumns k ON k.id = f.rkeyid AND k.colid = f.rkey JOIN sysobjects c ON c.id = f.constid "
                          "WHERE f.rkeyid IN (" + ids + ") AND NOT EXISTS (SELECT 1 "
                          "FROM INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS rc WHERE rc.CONSTRAINT_NAME = c.name "
                          "AND rc.UPDATE_RULE = 'NO ACTION') "
                          "UNION ALL SELECT 'istorija', 'NO', NULL WHERE OBJECT_ID('istorija') IS NULL "
                          "UNION ALL SELECT o.name, 'DEF', OBJECT_DEFINITION(o.id) FROM sysobjects o WHERE o.xtype = 'P' AND o.name IN (" +
                              routines + ")",
                          {}, kCursor) > 0;
    const db::ResultSet* r = read ? s.rows(kCursor) : nullptr;
    if (r && r->columns.size() == 3) {
        std::set<std::string, std::less<>> tables, triggered, logged, carried;
        std::map<std::string, bool, std::less<>> bodies;  // by name: every text of the name is the known body
        bool absent = false;  // no object of the name `istorija`
        for (const db::Row& row : r->rows) {
            if (row[0].is_null() || row[1].is_null()) continue;
            std::string kind(trim(row[1].text()));
            std::string name = lower(trim(row[0].text()));
            if (kind == "U") tables.insert(name);
            else if (kind == "NO") absent = true;
            else if (kind == "V") scope.guarded.insert(name);  // a taken name, which no table made gets
            else if (kind == "TR" && !row[2].is_null())
                (history_trigger_name(name) ? logged : triggered).insert(lower(trim(row[2].text())));
            else if (kind == "RF") scope.referenced.insert(name);
            else if (kind == "DEF" && !row[2].is_null()) {
                bool same = false;
                for (const KnownRoutine& k : known_routines())
                    same = same || (name == k.name && k.definition == definition_hash(row[2].text()));
                auto [at, fresh] = bodies.emplace(name, same);
                if (!fresh) at->second = at->second && same;
            }
            else if (kind == "RU" && !row[2].is_null() && !scope.columns.count(name))
                carried.insert(lower(trim(row[2].text())));
        }
        // Without `istorija` a history trigger's write fails, and the statement that set it off with it.
        scope.history_harmless = (tables.count("istorija") || absent) && !triggered.count("istorija");
        for (const std::string& t : tables) {
            if (triggered.count(t) || (logged.count(t) && !scope.history_harmless)) {
                if (!scope.watched.count(t)) scope.guarded.insert(t);
                continue;
            }
            if (!scope.watched.count(t)) scope.plain.insert(t);
            else if (!carried.count(t)) scope.updatable.insert(t);
        }
        for (const KnownRoutine& k : known_routines())
            if (auto it = bodies.find(k.name); it != bodies.end() && it->second) scope.routines[k.name] = k.writes;
        watch.scope = std::move(scope);
        watch.settled = true;
    }
    use0(s, kCursor);
    s.select(before);
    return watch.settled;
}

}  // namespace tk::fixers
