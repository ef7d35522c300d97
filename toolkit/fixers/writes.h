#pragma once
// Whether a statement the session sends can change the rows or the columns of some watched
// tables: the test by which the null-price fix knows that a run of it would find what its last run
// left, and so need not read its tables again.
//
// The answer must never be "it cannot" for a statement that can, so the test knows only shapes
// whose effect is plain from the text and answers "it may" for everything else: a query, also one
// that makes its table with SELECT INTO; an INSERT, UPDATE or DELETE of a table named outright or
// through its alias that has no trigger but the change-history ones, which write only `istorija`
// (an UPDATE or DELETE also one that no watched table references by a cascading key: another
// trigger or such a key could carry the write elsewhere); an UPDATE of a watched table whose
// triggers are all history triggers that names none of the columns that matter in its SET list; the
// DDL that makes, alters or drops indexes, keys without actions, defaults and the columns that do
// not matter, or routines and views other than a trigger's function and a view named `istorija` (a
// routine changes nothing until it is run, and running one, EXEC, may write anything); the drop of
// tables that are not watched; sp_rename of an index, or of a column other than the watched tables'
// columns that matter and not into one of their names, its texts written out or bound as values;
// the stand-in's block that (re)makes a table's change-history triggers, and the drops, trigger
// functions and triggers by which the history triggers are made again in the stand-in's own form;
// session options and the start and commit of a transaction; the call of a routine whose body is
// known, judged by what that body writes (several calls one after another each on its own). A rollback may undo what the fix wrote
// and a trigger made or dropped otherwise changes what the other tables carry: both answer "it
// may". A text of several statements (or a block of plain ones, or ALTER TABLE statements one after
// another) is judged statement by statement; after a routine's header the rest is its body, and a
// table it makes joins none of the sets below.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"

namespace tk::fixers {

struct WriteScope {
    // The watched tables, in lower case.
    std::set<std::string, std::less<>> watched;
    // The columns of the watched tables that matter, in lower case: another column may be altered
    // or dropped.
    std::set<std::string, std::less<>> columns;
    // The other tables a statement may write without touching a watched one: base tables without a
    // trigger other than the history ones (while those are harmless), in lower case. A table made by
    // a statement that the test passes joins them.
    std::set<std::string, std::less<>> plain;
    // Whether the change-history triggers (tr_<prefix>_istorija and tr_<prefix>_istorija_del, names
    // this system gives those and nothing else) write nothing but `istorija`: true while that table
    // has no other trigger, and while nothing has that name (their write then fails, and with it
    // the statement that set them off). A history trigger made on a table then leaves it as it was.
    bool history_harmless = false;
    // The other base tables, those with other triggers, and the views: a CREATE TABLE or SELECT
    // INTO of one of their names fails and leaves the table or view as it is. A view made by a
    // statement that the test passes joins them.
    std::set<std::string, std::less<>> guarded;
    // The watched tables whose triggers are all history triggers and whose other columns no key
    // refers to with an action on update: an UPDATE there that sets none of `columns` leaves what
    // the fix reads as it was.
    std::set<std::string, std::less<>> updatable;
    // Trigger functions made since, in lower case, whose bodies write nothing but rows of
    // `istorija`: a history trigger made with one of them changes nothing that matters.
    std::set<std::string, std::less<>> history_functions;
    // Those of them that a watched table references by a foreign key that cascades (or sets null or
    // the default) on an update or a delete there: a row may be added to them, but an update or a
    // delete could reach the watched table.
    std::set<std::string, std::less<>> referenced;
    // The routines whose bodies, as the database holds them, are known, in lower case, each with
    // plain statements (INSERT, UPDATE or DELETE) that write what a call of it may write: a call of
    // one of them is judged by those, a call of any other may write anything. A routine made,
    // altered or dropped since is known no longer.
    std::map<std::string, std::vector<std::string>, std::less<>> routines;
};

// True when the statement (T-SQL as the session sends it) cannot change a row, a column or a
// trigger of the watched tables. A CREATE TABLE or SELECT INTO it passes adds its table to
// `scope.plain`; a DROP TABLE takes its tables out.
// `params` are the values bound to the statement's ?names.
bool leaves_watched_alone(std::string_view statement, WriteScope& scope, const db::Params& params = {});

// True for a trigger's name, in lower case, as the change-history triggers have it:
// tr_<prefix>_istorija and tr_<prefix>_istorija_del.
bool history_trigger_name(std::string_view name);

}  // namespace tk::fixers
