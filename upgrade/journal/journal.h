#pragma once
// The two-level general journal: the posting routines of the eight document kinds, the posted-number
// lookup, the number texts and set-off split of payments, the row pairing and the year-end balance
// corrections.
//
// A posting routine takes the document id, the mode (1 post, 0 remove; any other value removes
// too, but only 0 has the early end) and the entry number `bz_nr` (0, blank or null: the routine
// chooses). `bz_nr` is in and out: on every return it holds the entry number as far as the routine
// settled it. The result is true when the document was posted or removed (or there was nothing to
// do) and false when it was refused or failed.
//
// No routine begins, commits or rolls back a transaction; a caller may wrap them in its own.
// They are written for the schema of version 7.55. Every read, and every refusal that needs no
// write (no template, a closed period, a template line without an account), comes before the
// first write, so a statement that fails because a table, column or server object is missing (the
// SQL error dialog shows it) ends the routine with false before anything is written. The rows of a
// posting go in one statement. The balance check is made on what the entries of the number will
// hold, before anything is written, so that a refusal (or "Ne" to the question) leaves the journal
// as it was, in every kind. A write that fails after others of the same posting (the document's
// link, the totals procedure) is compensated: the rows this call inserted are deleted again, the
// document's link is restored and an entry this call created is deleted, so false never leaves half
// an entry. Posting a document that still has rows in the journal replaces them rather than adding
// a second set; posted again without a number, it goes back into its own entry when that entry
// holds no row of anything else. Only a posting chooses or creates an entry: a removal unlinks the
// document, takes its rows out of whatever entries hold them and recomputes the totals of each (a
// failing totals procedure then gives false with the removal whole); it links the document again
// when the delete fails.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/datetime.h"
#include "platform/db/value.h"
#include "toolkit/session.h"

namespace journal {

bool pard_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr);   // sale
bool pardg_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr);  // sale return
bool serv_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr);   // service order
bool pirk_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr);   // purchase
bool pirkg_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr);  // purchase return
bool mok_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr);    // payment
bool ava_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr);    // advance application
bool pos_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr);    // cash-register receipt
// The payment posting on the single journal table `bzurnalas` of the versions before 5.35, where a
// payment's rows carry `bz_mokh_id`, the entry number `bz_nr` and the settlement flag
// `bz_sudengimas`. Removal (mode 0) deletes the payment's rows, whatever `bz_nr` holds, and leaves
// `bz_nr` as it was given. Posting (mode 1) writes the rows of the payment's template under `bz_nr`
// (refused without one) on the payment's date, keyed from the journal's counter, amounts 3 and 4 of
// the line-level lines being the settled parts of its received and paid-out lines; under the goods
// kinds the lines are grouped by account and client of the paid document, a line that pays no
// document counting with the others of its account that pay none. It replaces any rows the payment
// still has and refuses an unbalanced set. The rows name the payment's linked payment, when it has one. Every read and refusal comes before the writes, so false
// leaves the journal as it was; no transaction is begun or ended.
bool mok_bzurnalas_old(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr);
// The payment posting for the journal of version 5.35, when an entry had a client of its own. No
// database version has both that column and the balance view it reads, so on every schema it
// refuses before it writes anything.
bool mok_bzurnalas_new(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr);

// The entry number under which a document of a kind ("mok", "pard", "pardg", "serv", "pirk",
// "pirkg", "nuras", "amort", "pos", "mav") is posted, 0 when it is not; null when the lookup
// failed (the SQL error dialog has been shown), so that a caller never takes a failure for "not
// posted".
db::Value f_perkelta(tk::Session& s, const std::string& kind, const db::Value& id);

// Number texts of a payment's lines.
// The numbers of the payment's lines, optionally of one account and of one client of the paid
// document, joined by ", ". An account or client given as null selects no line.
std::string mokd_dok_nr(tk::Session& s, const db::Value& mokh_id, const db::Value& account = "",
                        const db::Value& client = "");
// The numbers of the lines of a side and settled state (modes 1 to 5), joined by ",".
std::string doknr(tk::Session& s, const db::Value& mokh_id, int mode);
// The number of the document a cash-register receipt pays.
std::string eka_doknr(tk::Session& s, const db::Value& posh_id);
// The same for the receipts that a query of the caller's own gives (its text, not outside input),
// by receipt id trimmed, in one read; a receipt that does not exist is not in the map. nullopt when
// the read failed.
std::optional<std::map<std::string, std::string>> eka_doknr_of(tk::Session& s, std::string_view receipts);
// Splits the payment's received and paid-out lines into settled parts (`mokd_sudengta`).
void mok_sudengimai(tk::Session& s, const db::Value& mokh_id);
// The same for many payments, as many calls in turn would leave them, in few statements.
void mok_sudengimai(tk::Session& s, const std::vector<db::Value>& payments);

// Row pairing of one entry. bz_surisimas1 reads the settings from s.para (the caller's).
bool bz_surisimas1(tk::Session& s, int64_t bzh_id);
bool bz_surisimas2(tk::Session& s, int64_t bzh_id);
// Drivers over the whole journal.
void tvarkyti_surisimus(tk::Session& s);
void tvarkyti_surisimus2(tk::Session& s);

// Books the differences between the old and the new journal's balances up to a date.
void bz_likuciai_tmp(tk::Session& s, const db::Date& cutoff);

}  // namespace journal
