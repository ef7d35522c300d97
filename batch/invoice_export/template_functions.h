#pragma once
// The functions that the service invoice's stored texts and report layouts call by name: amount in
// words, date in words, the customer's codes, the exchange rate, and the translation of a word
// through the local dictionary. Stored texts in the database name them, so their names and argument
// orders never change.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/db/datetime.h"
#include "platform/db/decimal.h"
#include "platform/db/value.h"
#include "toolkit/expr/expr.h"
#include "toolkit/session.h"

namespace invoice {

// The amount in Lithuanian words, the currency word ("EUR" when blank) and the cents as two digits
// with the cents word ("ct" when blank): 1234.56 gives
// "Vienas tūkstantis du šimtai trisdešimt keturi EUR  56 ct". The amount is first rounded to cents,
// so 1.999 reads as 2.00. A negative amount reads as "Minus " and the words of its absolute value.
std::string skai1(const db::Decimal& amount, std::string_view currency = "", std::string_view cents = "");

// A date in words: "2011 m. rugsėjo mėn.  5 d."; the empty date gives ''.
std::string men1(const db::Date& date);

// The block of a customer's registration codes, from the variables kln_kodasi, kln_ak, kln_kodasp,
// kln_patento_nr and kln_indv_nr of the scope: each non-blank one with its label, separated by a
// line feed (vertical) or two blanks (horizontal: layout "h" or "H").
std::string kln_kodai_text(tk::Scope& scope, std::string_view layout);

// The rate of a currency valid on a date: the latest `kursas` row on or before it; 1 when there is
// none, when its rate is 0 or null, and after a failed read (shown in the SQL error dialog). The
// caller's current cursor stays current.
db::Decimal kursas(tk::Session& s, std::string_view currency, const db::Date& date);

// Where the translation dictionary S06_zod lives: the folder `bendras` under this folder.
struct TemplateOptions {
    std::filesystem::path program_folder;  // empty: no dictionary, words come back unchanged
};

// The word in the second language `kita_kalba` of the scope, from the dictionary; the word itself
// when no language is chosen, the dictionary or its language field is missing, or the entry is
// blank. A word the dictionary lacks is added to it. A correction given as text is stored as the
// word's translation.
db::Value kita_kl(tk::Session& s, const TemplateOptions& options, tk::Scope& scope, const db::Value& word,
                  const db::Value& correction = db::Value());

// Registers skai1, men1, rep_kln_kodai, kursas, l_tek, kita_kl and the invoice export's variant of
// pav into a function table.
void add_template_functions(tk::Functions& table, tk::Session& s, const TemplateOptions& options);

}  // namespace invoice
