#pragma once
// What the posting routines share: reads through the SQL check, the settings row, the template
// lines, the entry choice, the row insert and its compensation, and the balance check.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/result.h"
#include "platform/db/value.h"
#include "toolkit/session.h"
#include "upgrade/journal/amounts.h"

namespace journal::detail {

using Para = std::map<std::string, db::Value, tk::NameLess>;

// A query through the SQL check: its first result set, or nullopt after the SQL error dialog. No
// cursor stays open and the caller's current cursor stays current.
std::optional<db::ResultSet> query(tk::Session& s, std::string_view sql, const db::Params& params = {});
// A batch of queries through the SQL check, in one request: their result sets in order, or nullopt
// after the SQL error dialog when any statement failed.
std::optional<std::vector<db::ResultSet>> query_all(tk::Session& s, std::string_view sql, const db::Params& params = {});
// The settings row as query_all read it ("SELECT * FROM para").
Para para_of(const db::ResultSet& r);
// A statement sent without the SQL check (no dialog), for a batch that the caller sends again piece
// by piece when it fails: its first result set (empty for none), or nullopt when it failed. Inside
// a unit of work the failure does not end the unit. No cursor stays open and the caller's current
// cursor stays current.
std::optional<db::ResultSet> unchecked(tk::Session& s, std::string_view sql, const db::Params& params = {});
// A statement through the SQL check; true when it succeeded.
bool run(tk::Session& s, std::string_view sql, const db::Params& params = {});

// The settings row, read whole; nullopt when the read failed.
std::optional<Para> read_para(tk::Session& s);
// A setting; null when the settings row has no such field.
db::Value setting(const Para& para, std::string_view name);

// A column of a row; null when the result has no such column or no such row.
db::Value col(const db::ResultSet& r, std::string_view name, size_t row = 0);
bool blank(const db::Value& v);     // null, or a text of blanks only
std::string trimmed(const db::Value& v);
std::string rtrimmed(const db::Value& v);
int64_t int_of(const db::Value& v);  // null and non-numbers: 0
Decimal dec_of(const db::Value& v);  // null and non-numbers: 0

// The date of a date or date-time value; nullopt for null and the empty date.
std::optional<db::Date> date_of(const db::Value& v);

// One line of a posting template.
struct TemplateLine {
    int64_t eilnr = 0;
    int64_t hiddet = 0;
    int64_t grup = 0;
    db::Value spl_id;
    bool suma[4] = {}, pvm[4] = {}, mpvm[4] = {};
    int64_t teig = 0, neig = 0;
    int64_t turinys = 0;
    db::Value turinys_pav;
    int64_t numeris = 0;
    db::Value numeris_pav;
};
struct Template {
    std::vector<TemplateLine> lines;
    std::string kas;  // the first line's template kind
    int64_t sumuoti = 0, nesumuoti_sf = 0;
};
Template template_of(const db::ResultSet& r);

// Debit and credit of an amount by a template line's sides: a non-negative amount by
// `aopd_teig_debkre`, a negative one, made positive, by `aopd_neig_debkre` (1 debit, 2 credit);
// any other value gives neither side.
void sides(const TemplateLine& t, const Decimal& amount, Decimal& debit, Decimal& credit);

// The entry numbers a routine is given or settles on.
// True when a number was given (not null, not 0, not blank).
bool number_given(const db::Value& nr);
// A number for the server: the integer when the text reads as one, else the value as it is (the
// server's conversion then fails and says so).
db::Value number_param(const db::Value& nr);
// A document's stored number may be taken as the entry number: not blank, not "0", no letter e,
// and a whole number.
std::optional<int64_t> usable_own_number(const db::Value& stored);

struct Entry {
    int64_t id = 0;
    db::Value nr;
    bool created = false;  // made by this call (deleted again by a compensation)
    bool moved = false;    // a reused entry this call moved to the posting date
    db::Value moved_from;  // ... and the date it had
};

struct EntryChoice {
    bool summing = false;                // look for a summing entry of the posting date
    std::string summing_kind;            // it holds a row of this kind
    std::string summing_extra;           // further condition on that row (alias d), e.g. the payment's employee
    db::Params summing_params;
    db::Value own_number;                // the document's stored number
    bool given_missing_makes_new = false;  // a given number without an entry on the date: a new number
    // The document posted again: its link column in the rows (or an expression of the row's own
    // columns, unqualified), its id and the entry it links to. Its
    // own entry (the one it links to, else the only one bearing its own number) is taken again when
    // it holds no row of anything else, instead of a new number that would leave it empty.
    std::string link;
    db::Value doc_id, own_entry;
};

// Finds or creates the entry of a posting (the frame's entry choice) and sets `bz_nr` to the number
// settled on. nullopt when a lookup or the insert failed. Only a posting chooses an entry: a removal
// takes the document's rows out of whatever entries hold them and creates none.
std::optional<Entry> choose_entry(tk::Session& s, const db::Value& given, const db::Date& date,
                                  const EntryChoice& rule, db::Value& bz_nr);
// Gives back what the entry choice did for this call: deletes an entry it created (when it holds no
// rows) and puts back the date of one it moved.
void drop_created_entry(tk::Session& s, const Entry& e);

// Rows to insert into bzurnalas_d, all with the same columns.
struct Rows {
    std::vector<std::string> columns;       // a column named in `server_time` gets GETDATE()
    std::vector<std::string> server_time;
    std::vector<std::vector<db::Value>> values;
    std::vector<std::string> tags;          // bzd_sys2015 of each row
    Decimal debit, credit;                  // totals of the rows

    void add(std::vector<db::Value> row, std::string tag, const Decimal& d, const Decimal& c) {
        values.push_back(std::move(row));
        tags.push_back(std::move(tag));
        debit += d;
        credit += c;
    }
};
// Inserts the rows, in order, in as few statements as the server allows. On a failure the rows
// already inserted are deleted again; gives false then.
bool insert_rows(tk::Session& s, int64_t bzh_id, const Rows& rows);
// Deletes the rows that insert_rows wrote.
void delete_rows(tk::Session& s, int64_t bzh_id, const Rows& rows);
// In what follows a document's rows are those whose link column holds its id; the link may also be
// an expression of the row's own columns, unqualified (the advances without a whole-number key).
// Stamps and deletes the document's rows that an earlier posting left, keeping the rows just
// inserted: posting a document again replaces its rows instead of adding a second set.
bool replace_earlier_rows(tk::Session& s, std::string_view link_column, const db::Value& id, int64_t bzh_id,
                          const Rows& rows);
// The count of a document's journal rows as a column of a header read (alias h, key column `key`).
std::string rows_count_column(std::string_view link_column, std::string_view key);
// Stamps (unless `stamp` is false) and deletes every journal row whose link column holds the
// document, and gives the entries that held them; nullopt when a statement failed.
std::optional<std::vector<int64_t>> remove_document_rows(tk::Session& s, std::string_view link_column, const db::Value& id,
                                                         bool stamp = true);
// Runs p_bzh_suma (entry, mode[, login]) for each entry; true when every call succeeded.
bool recompute_totals(tk::Session& s, const std::vector<int64_t>& entries, int mode, bool with_login = true);
// Runs p_bzh_suma (entry, mode[, login]); true when it succeeded.
bool p_bzh_suma(tk::Session& s, int64_t bzh_id, int mode, bool with_login = true);

// Balance of the entries of a number: from the entry totals or from the view v_bzurnal.
enum class BalanceSource { Totals, View };
struct Balance {
    bool found = false;  // false: the sums are null (nothing for the number)
    Decimal debit, credit;
};
std::optional<Balance> read_balance(tk::Session& s, BalanceSource source, const db::Value& nr);

// The balance of the entries of number `nr` as the posting or removal will leave it, read before
// anything is written so that a refusal leaves the journal as it was: what they hold now, without the
// document's rows (`replaced`: a posting replaces them, a removal takes them out), with the rows to
// insert into `entry` (0: none). From the totals the entries the posting recomputes count by their
// rows, the others by their stored totals. nullopt when a read failed.
std::optional<Balance> projected_balance(tk::Session& s, BalanceSource source, const db::Value& nr,
                                         std::string_view link_column, const db::Value& id, int64_t entry, bool replaced,
                                         const Rows* rows);

struct BalanceTexts {
    std::string refusal;        // the first line of the refusal dialog
    std::string question;       // the first line of the question
    bool refusal_unrounded = false;  // the refusal compares the unrounded totals
};
// The frame's balance check: refusal over 30 %, question over 5 % of the debit total. True to go on.
bool balance_ok(tk::Session& s, const Balance& b, const BalanceTexts& texts, bool posting);

// The chart of accounts' name of an account (`pav` with kind `splanas`), asked once per posting.
class AccountNames {
public:
    explicit AccountNames(tk::Session& s) : s_(s) {}
    std::string name(const db::Value& account);

private:
    tk::Session& s_;
    std::map<std::string, std::string> names_;
};

// The text of the refusal when the template names no account.
inline constexpr std::string_view kNoAccount = "Neprivestas sąskaitų plano kodas\rPerkelti į bendrą žurnalą negalima.";
inline constexpr std::string_view kClosedPeriod =
    "Operacijos perkėlimo data patenka į uždarytą arba nesamą periodą\nVeiksmas negalimas";
inline constexpr std::string_view kAskPost = "Ar fiksuoti perkėlimą į bendrą žurnalą?";
inline constexpr std::string_view kAskRemove = "Ar fiksuoti išėmimą iš bendro žurnalo?";

// The transient message window, held until a key is pressed.
void notice(tk::Session& s, std::string_view text);

}  // namespace journal::detail
