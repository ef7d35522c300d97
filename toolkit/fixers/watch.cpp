#include "toolkit/fixers/watch.h"

#include "toolkit/check.h"
#include "toolkit/text.h"

namespace tk::fixers {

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
                          "UNION ALL SELECT 'istorija', 'NO', NULL WHERE OBJECT_ID('istorija') IS NULL",
                          {}, kCursor) > 0;
    const db::ResultSet* r = read ? s.rows(kCursor) : nullptr;
    if (r && r->columns.size() == 3) {
        std::set<std::string, std::less<>> tables, triggered, logged, carried;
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
        watch.scope = std::move(scope);
        watch.settled = true;
    }
    use0(s, kCursor);
    s.select(before);
    return watch.settled;
}

}  // namespace tk::fixers
