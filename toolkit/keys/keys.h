#pragma once
// Keys and change history: the foreign-key rebuild under the FK_<table>_<referenced>_<column> rule,
// the conversion of char(10) document keys to int identities with every reference following its
// row, and the change-history triggers that record changed column values in `istorija`.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/result.h"
#include "toolkit/session.h"

namespace tk {

// ---- Foreign keys --------------------------------------------------------------------------------

// The rule name of a foreign key: "FK_" + table + "_" + referenced table + "_" + column.
std::string fk_rule_name(std::string_view table, std::string_view referenced_table, std::string_view column);

// The statement that adds the foreign key `name` from table.column to ref_table.ref_column, with
// ON UPDATE CASCADE when `on_update_cascade`.
std::string foreign_key_sql(std::string_view table, std::string_view column, std::string_view ref_table,
                            std::string_view ref_column, std::string_view name, bool on_update_cascade = false);

// Adds a foreign key from table.column to ref_table.ref_column under `name`, printing
// "Pridedamas FK_key <name> , lentelei:<table>" first. Gives true when the statement failed (as `aa`).
bool add_foreign_key(Session& s, std::string_view table, std::string_view column, std::string_view ref_table,
                     std::string_view ref_column, std::string_view name);

// Brings the 24 foreign keys of the base schema under the rule name: drops each one's older name
// where an object of that name exists, and adds the rule-named key where the column has none to
// its referenced table.
void perkurti_fk(Session& s);

// ---- Key-type conversion -------------------------------------------------------------------------

// One reference to a converted table: a child table's column, and the constraint that declared it
// (blank when it was never declared).
struct KeyRelation {
    std::string child_table;
    std::string child_column;
    std::string constraint;
};

// Turns table.column (a char key) into an int IDENTITY key numbered from 1 and rewrites every
// reference to it, keeping the old values in <column>_old columns; each table is copied to
// tmp/tmp_<table> first. The references are the declared foreign keys, the rows of the local table
// `fk` of the working folder (one whose table or column is missing, or already int, is passed over
// with a console line) and those that an interrupted earlier call of the same table recorded in
// the database (table db_upgrade_key_relations, dropped once no conversion is unfinished), so a
// new call after an interruption finishes every reference and key from any working folder. Each
// child column and the key swap are one transaction each. A reference that is no number is found
// by its old text like any other. Gives true. Throws ui::Stop when a reference column cannot
// become int, a foreign key cannot be added, a backup cannot be written, or a statement fails
// whose failure would leave references pointing at the wrong rows.
bool keisti_id_laukus(Session& s, std::string_view _lentele, std::string_view _laukas);

// ---- Change-history triggers ---------------------------------------------------------------------

// One recorded column of a watched table as the generator treats it.
struct HistoryColumn {
    enum class Form {
        Char,     // char(n): the value as stored, padded to its length
        VarChar,  // varchar(n): the value as stored
        Whole,    // integers and bits: the standard conversion, 20 characters
        DateTime, // the default date-time text (month name, day, year, hours:minutes AM/PM), 20 characters
        Date,     // the standard date text, 20 characters
        Decimal,  // numeric/decimal: all scale digits; wide enough for digits, sign, point and a leading zero
        Money,    // money: the standard conversion, two decimals (12.50)
        Float,    // float and real: the standard conversion, six significant digits (1.23457e+006)
        Other,    // the rest: the standard conversion
    };
    std::string name;
    Form form = Form::Other;
    int width = 0;  // the text variable's width
};

// The columns of a result set's descriptions that a trigger records, in order: long texts (text
// columns, character columns over 254) are left out.
std::vector<HistoryColumn> history_columns(const std::vector<db::Column>& columns);

// The script text of the trigger tr_<prefix>_istorija in T-SQL for SQL Server: four batches, each
// ended by a "GO" line, lines ended by CR LF. Names are checked by db::quote_ident.
std::string history_trigger_tsql(std::string_view table, std::string_view prefix,
                                 const std::vector<HistoryColumn>& columns);
// The same trigger for the stand-in: a PL/pgSQL trigger function and one statement trigger for
// UPDATE and one for DELETE with transition tables `deleted` and `inserted`. It records what the
// T-SQL trigger records for a statement that changes one row; for several rows it matches old and
// new rows by key and records every changed row.
std::string history_trigger_standin(std::string_view table, std::string_view prefix,
                                    const std::vector<HistoryColumn>& columns);

// Generates and installs the history trigger of one table from its current columns, through a
// script file <table><unique id>.SQL in the working folder that `run_sql` runs and that is deleted
// afterwards.
void kurti_trigeri(Session& s, std::string_view _lentele, std::string_view _pref);

struct WatchedTable {
    const char* table;
    const char* prefix;
};
// The 61 watched tables in generation order, then the two generated only when present.
const std::vector<WatchedTable>& watched_tables();
const std::vector<WatchedTable>& watched_tables_when_present();

// Regenerates the history trigger of every watched table.
void pakeitimo_trigeriai(Session& s);

}  // namespace tk
