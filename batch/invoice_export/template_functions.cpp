/*
 * Supplies the functions that invoice template texts call: amounts and dates as Lithuanian
 * wording, a customer's codes, exchange rates, translated words and remembered lookups.
 * Registration wraps each routine in a lambda that turns the evaluator's values into plain types,
 * fills in defaults and then calls the routine. The queries issued here and the opening of the
 * dictionary run under a guard that puts the caller's current cursor back, so evaluating a
 * template does not disturb the code around it. Customer codes travel through scope variables: one
 * function may load them from the database, and the text builder reads them from there. The
 * lambdas hold a bare pointer to the session, so the session must outlive the function table.
 */
#include "batch/invoice_export/template_functions.h"

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <system_error>
#include <tuple>

#include "platform/dbf/dbf.h"
#include "toolkit/check.h"
#include "toolkit/expr/pav.h"
#include "toolkit/text.h"

namespace invoice {

namespace {

// Lookups a run keeps; a run over more different customers than this starts keeping anew.
constexpr size_t kLookupsKept = 10000;

using tk::Args;
using tk::EvalError;
using tk::Scope;

// --- Amount in words -----------------------------------------------------------------------------

constexpr std::array<std::string_view, 21> kWords = {
    " ",          "vienas",      "du",          "trys",         "keturi",     "penki",       "šeši",
    "septyni",    "aštuoni",     "devyni",      "dešimt",       "vienuolika", "dvylika",     "trylika",
    "keturiolika", "penkiolika", "šešiolika",   "septyniolika", "aštuoniolika", "devyniolika", "dvidešimt"};
// Stems that take the ending "dešimt". Entries 0 and 1 are empty because the table is used only
// from 20 up.
constexpr std::array<std::string_view, 10> kTens = {"",         "",         "dvi",       "tris",      "keturias",
                                                    "penkias",  "šešias",   "septynias", "aštuonias", "devynias"};

// The word of a number 0..33 from the table; above 33 (millions only) the number is composed from
// hundreds, tens and units as the thousands are.
std::string word(int64_t n);

// Takes 0 to 99. 45 gives "keturiasdešimt penki". A round ten such as 40 takes entry 0 of kWords,
// a space, so the result ends in blanks.
std::string tens_and_units(int64_t n) {
    if (n < 20) return std::string(kWords[size_t(n)]);
    return std::string(kTens[size_t(n / 10)]) + "dešimt " + std::string(kWords[size_t(n % 10)]);
}

// Above 33 it calls itself for the count of hundreds: 245 gives word(2), " šimtai " and then
// tens_and_units(45), so "du šimtai keturiasdešimt penki". The argument must not be negative,
// since it indexes the tables.
std::string word(int64_t n) {
    if (n <= 20) return std::string(kWords[size_t(n)]);
    if (n < 30) return "dvidešimt " + std::string(kWords[size_t(n - 20)]);
    if (n == 30) return "trisdešimt";
    if (n <= 33) return "trisdešimt " + std::string(kWords[size_t(n - 30)]);
    std::string out;
    if (int64_t h = n / 100; h > 0) out += word(h) + (h == 1 ? " šimtas " : " šimtai ");
    if (int64_t rest = n % 100; rest > 0) out += tens_and_units(rest);
    return out;
}

// The first letter in upper case, Lithuanian letters included.
std::string upper_first(std::string s) {
    if (s.empty()) return s;
    unsigned char c = (unsigned char)s[0];
    if (c >= 'a' && c <= 'z') {
        s[0] = char(c - 'a' + 'A');
    } else if (s.size() >= 2 && (c == 0xC4 || c == 0xC5)) {
        // ą č ę ė į (C4 85 8D 99 97 AF) and š ų ū ž (C5 A1 B3 AB BE): the capital is one code point lower.
        unsigned char d = (unsigned char)s[1];
        // The letters are listed one by one because the subtraction is right only for a small
        // letter: "š" is C5 A1 and becomes C5 A0, but a capital "Š" lowered once more would turn
        // into a different letter. Other characters pass unchanged.
        bool lower = (c == 0xC4 && (d == 0x85 || d == 0x8D || d == 0x99 || d == 0x97 || d == 0xAF)) ||
                     (c == 0xC5 && (d == 0xA1 || d == 0xB3 || d == 0xAB || d == 0xBE));
        if (lower) s[1] = char(d - 1);
    }
    return s;
}

// Peels off millions, hundreds of thousands, thousands, hundreds and the rest, reducing w at each
// step. 1234567 gives 1 million, 2 hundred and 34 thousand, 5 hundred and 67. It needs w >= 0 and
// returns an empty string for 0, which skai1 words itself. The result may end in a blank.
std::string whole_in_words(int64_t w) {
    std::string t;
    int64_t m = w / 1'000'000;
    if (m != 0) t += word(m) + (m == 1 ? " milijonas " : m > 9 ? " milijonų " : " milijonai ");
    w -= m * 1'000'000;
    int64_t h = w / 100'000;
    if (h != 0) t += word(h) + (h == 1 ? " šimtas " : " šimtai ");
    w -= h * 100'000;
    int64_t k = w / 1'000;
    // The h test matters for amounts such as 200000: k is 0 there, yet "du šimtai" still needs the
    // word for thousands after it.
    if (k != 0 || h != 0) {
        // The number that picks the ending of "thousand": the whole of k up to 19, otherwise its
        // last digit. So 21 gives u = 1 and "tūkstantis", 11 stays 11 and gives "tūkstančių", 30
        // gives 0 and also "tūkstančių", and 34 gives 4 and "tūkstančiai".
        int64_t u = 0;
        if (k >= 1 && k <= 19) {
            t += word(k);
            u = k;
        } else if (k >= 20) {
            t += std::string(kTens[size_t(k / 10)]) + "dešimt " + std::string(kWords[size_t(k % 10)]);
            u = k % 10;
        }
        t += " ";
        t += u == 1 ? "tūkstantis " : (u == 0 || (u >= 10 && u <= 19)) ? "tūkstančių " : "tūkstančiai ";
    }
    w -= k * 1'000;
    int64_t c = w / 100;
    if (c != 0) t += word(c) + (c == 1 ? " šimtas " : " šimtai ");
    w -= c * 100;
    if (w != 0) t += tens_and_units(w);
    return t;
}

// --- Helpers ----------------------------------------------------------------------------------------

std::string text_of(const db::Value& v) { return v.is_null() ? std::string() : v.text(); }

// Null and blank text become the empty date, which callers treat as no date given. A date with
// time loses its time. Other text is refused even when it spells a date, and the error names the
// template function.
db::Date date_arg(const db::Value& v, const char* fn) {
    if (v.is_null()) return {};
    if (v.is<db::Date>()) return v.as<db::Date>();
    if (v.is<db::DateTime>()) return v.as<db::DateTime>().date;
    if (v.is<std::string>() && tk::trim(v.as<std::string>()).empty()) return {};
    throw EvalError(std::string(fn) + ": a date is expected, not '" + v.text() + "'");
}

// Null counts as 0. Text is refused even when it holds digits.
db::Decimal number_arg(const db::Value& v, const char* fn) {
    if (v.is_null()) return db::Decimal(0);
    if (v.is_number()) return v.decimal();
    throw EvalError(std::string(fn) + ": a number is expected, not '" + v.text() + "'");
}

// Keeps the caller's current cursor current around a routine that runs its own queries.
class KeepCurrent {
public:
    explicit KeepCurrent(tk::Session& s) : s_(s), saved_(s.current()) {}
    ~KeepCurrent() {
        // If the saved cursor can no longer be selected, the empty name is selected instead. A
        // destructor has no way to report this to the caller.
        if (!s_.select(saved_)) s_.select("");
    }
    KeepCurrent(const KeepCurrent&) = delete;
    KeepCurrent& operator=(const KeepCurrent&) = delete;

private:
    tk::Session& s_;
    std::string saved_;
};

// Also the cursor name under which the session keeps the open table; later calls find it by this
// name and skip the opening.
constexpr std::string_view kDictionary = "s06_zod";

// The dictionary, opened once from `bendras` under the program folder; nullptr when it is missing.
dbf::Table* dictionary(tk::Session& s, const TemplateOptions& o) {
    if (tk::Cursor* c = s.cursor(kDictionary)) return c->table();
    if (o.program_folder.empty()) return nullptr;
    auto folder = tk::find_entry(o.program_folder, "bendras");
    if (!folder) return nullptr;
    auto file = tk::find_entry(*folder, "S06_zod.dbf");
    if (!file) return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) return nullptr;
    KeepCurrent keep(s);
    tk::Cursor c;
    try {
        // Opened shared, with the session's own retry time for locks. A failure is not remembered,
        // so the next word tries again and writes the message again.
        c.data = dbf::Table::open(*file, dbf::Open::Shared, std::chrono::seconds(s.env.lock_retry_seconds));
    } catch (const dbf::Error& e) {
        // A broken dictionary must not stop the invoice: the word stays untranslated, and we say why.
        s.console.host("S06_zod: " + std::string(e.what()));
        return nullptr;
    }
    // The session takes over the cursor, so the returned pointer belongs to it and is usable only
    // while that cursor stays open.
    return s.put(std::string(kDictionary), std::move(c)).table();
}

}  // namespace

// 12.05 with no currency or cents word gives "Dvylika EUR  05 ct". The two blanks before the cents
// come from the separator and from the leading blank of cents_field.
std::string skai1(const db::Decimal& amount_in, std::string_view currency, std::string_view cents_word) {
    std::string cur(tk::trim(currency));
    if (cur.empty()) cur = "EUR";
    std::string ct(tk::trim(cents_word));
    if (ct.empty()) ct = "ct";
    // Rounding comes before the split, so that 1.999 becomes 2 whole and 00 cents rather than 1
    // whole and 100 cents. It also comes before the sign test, so -0.004 is worded as zero without
    // "Minus".
    db::Decimal amount = amount_in.round(2);
    std::string lead;
    if (amount.sign() < 0) {
        lead = "Minus ";
        amount = -amount;
    }
    int64_t whole = amount.truncate(0).to_int64();
    int64_t cents = (amount - db::Decimal(whole)).round(2).units() % 100;  // scale 2: the units are the cents
    std::string words = whole == 0 ? std::string("nulis") : whole_in_words(whole);
    // After "Minus " the words keep their small first letter; otherwise the sentence starts with a
    // capital.
    std::string t = lead.empty() ? upper_first(words) : lead + words;
    std::string cents_field = cents < 10 ? " 0" + std::to_string(cents) : " " + std::to_string(cents);
    return t + " " + cur + " " + cents_field + " " + ct;
}

std::string men1(const db::Date& d) {
    static constexpr std::array<std::string_view, 12> kMonths = {
        "sausio", "vasario", "kovo",     "balandžio", "gegužės", "birželio",
        "liepos", "rugpjūčio", "rugsėjo", "spalio",    "lapkričio", "gruodžio"};
    // The month is checked before it indexes the table; an empty date prints as nothing.
    if (d.empty() || d.month < 1 || d.month > 12) return "";
    std::string year = std::to_string(d.year);
    while (year.size() < 4) year = " " + year;
    // A one-digit day is padded with a blank, as a short year is above, so the text keeps its
    // width within a month.
    std::string day = std::to_string(d.day);
    if (day.size() < 2) day = " " + day;
    return year + " m. " + std::string(kMonths[size_t(d.month - 1)]) + " mėn. " + day + " d.";
}

// Reads the codes from the scope and not from the database, so the customer's variables must be
// loaded first. Those that are undefined, null or blank are left out together with their labels.
std::string kln_kodai_text(Scope& scope, std::string_view layout) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kCodes = {{
        {"Įm. kodas: ", "kln_kodasi"},
        {"Asmens kodas: ", "kln_ak"},
        {"PVM mok. kodas: ", "kln_kodasp"},
        {"Patento Nr.: ", "kln_patento_nr"},
        {"Indv.veikl.paž.Nr.: ", "kln_indv_nr"},
    }};
    std::string sep = (layout == "h" || layout == "H") ? "  " : "\n";
    std::array<std::string, 5> values;
    for (size_t i = 0; i < kCodes.size(); ++i) {
        auto v = scope.variable(kCodes[i].second);
        values[i] = v ? text_of(*v) : std::string();
    }
    auto blank = [](const std::string& v) { return tk::trim(v).empty(); };
    std::string out;
    for (size_t i = 0; i < kCodes.size(); ++i) {
        if (blank(values[i])) continue;
        out += std::string(kCodes[i].first) + values[i];
        // A separator is added only when a later code is filled. With just the first and third
        // present the text is code, separator, code, with nothing trailing.
        for (size_t j = i + 1; j < kCodes.size(); ++j)
            if (!blank(values[j])) {
                out += sep;
                break;
            }
    }
    return out;
}

// Finds the newest rate in force on the date. The comparison with the start of the next day also
// admits a rate stamped with a time during that date. A failed read, no row, or a null or zero
// rate gives 1, so callers can divide by the result.
db::Decimal kursas(tk::Session& s, std::string_view currency, const db::Date& date) {
    // Declared first, so it is destroyed last: the caller's cursor is selected again only after
    // use0 has dealt with c_kursas.
    KeepCurrent keep(s);
    constexpr std::string_view kCursor = "c_kursas";
    db::Decimal rate(1);
    bool failed = tk::exec(s,
                           "SELECT TOP 1 kur_kursas FROM kursas WHERE kur_val_id = ?val AND kur_galioja < ?next_day "
                           "ORDER BY kur_galioja DESC",
                           {{"val", std::string(currency)}, {"next_day", date.plus_days(1)}}, kCursor);
    if (!failed) {
        db::Value v = s.first(kCursor, "kur_kursas");
        if (v.is_number() && !v.decimal().is_zero()) rate = v.decimal();
    }
    tk::use0(s, kCursor);
    return rate;
}

// Translates a word into the language named by the variable kita_kalba, whose value completes the
// name of a dictionary column. Without a language, a word, a dictionary or a usable column the
// word comes back as it was. It can also write: an unknown word is added to the dictionary and a
// correction is stored.
db::Value kita_kl(tk::Session& s, const TemplateOptions& o, Scope& scope, const db::Value& word,
                  const db::Value& correction) {
    auto lang = scope.variable("kita_kalba");
    if (!lang || !lang->is<std::string>() || tk::trim(lang->as<std::string>()).empty()) return word;
    if (word.is_null() || (word.is<std::string>() && word.as<std::string>().empty())) return word;
    dbf::Table* t = dictionary(s, o);
    if (!t) return word;
    std::string field = "S06_" + std::string(tk::trim(lang->as<std::string>()));
    int fi = t->field_index(field);
    if (fi < 0) return word;
    char type = t->fields()[size_t(fi)].type;
    // Only character and memo columns can hold a translation; this also keeps a correction from
    // being written into a column of another type.
    if (type != 'C' && type != 'M') return word;
    int key = t->field_index("s06_raktas");
    if (key < 0) return word;
    std::string w = text_of(word);
    db::Value result = word;
    std::optional<size_t> rec;
    // A scan from the start on every call; the first record whose key equals the word is used.
    for (size_t r : t->records())
        if (tk::exact_equal(text_of(t->get(r, key)), w)) {
            rec = r;
            break;
        }
    if (rec) {
        std::string found(tk::trim(text_of(t->get(*rec, fi))));
        // A blank translation, as in a record added for an unknown word, leaves the original word
        // in the result.
        if (!found.empty()) result = found;
    } else {
        db::Row row;
        // The new record has only its key filled, so the next call finds it instead of adding a
        // duplicate.
        for (size_t i = 0; i < t->fields().size(); ++i) row.push_back(int(i) == key ? db::Value(w) : db::Value());
        rec = t->append(row);
    }
    // The result was chosen above, so a correction shows from the next call on. It goes to the
    // found record or to the one just added.
    if (correction.is<std::string>()) t->set(*rec, fi, correction);
    return result;
}

// The two numbers in each add are the least and the greatest count of arguments, which is why a[0]
// is read unchecked and the later ones are tested by size. The options are captured by value and
// need not outlive this call.
void add_template_functions(tk::Functions& table, tk::Session& s, const TemplateOptions& options) {
    tk::Session* sp = &s;
    table.add("skai1", 1, 3, [](const Args& a, Scope&) -> db::Value {
        return skai1(number_arg(a[0], "skai1"), a.size() > 1 ? text_of(a[1]) : "", a.size() > 2 ? text_of(a[2]) : "");
    });
    table.add("men1", 1, 1, [](const Args& a, Scope&) -> db::Value { return men1(date_arg(a[0], "men1")); });
    table.add("rep_kln_kodai", 1, 2, [sp](const Args& a, Scope& scope) -> db::Value {
        std::string id(tk::trim(text_of(a[0])));
        // With a blank id nothing is read, and the codes come from the customer variables already
        // in scope.
        if (!id.empty()) {
            KeepCurrent keep(*sp);
            constexpr std::string_view kCursor = "c_kln_kodai";
            bool failed = tk::exec(*sp, "SELECT * FROM klientai WHERE kln_id = ?id", {{"id", id}}, kCursor);
            const db::ResultSet* r = sp->rows(kCursor);
            if (failed || !r || r->empty()) {
                // No such customer: the customer's variables are emptied and there are no codes.
                if (r)
                    for (const auto& c : r->columns) scope.assign(c.name, tk::blank_of(c));
                tk::use0(*sp, kCursor);
                return std::string();
            }
            // Each column of the row becomes a variable of the same name, which is how
            // kln_kodai_text gets its values. This must precede use0, because r points to the rows
            // of that cursor.
            for (size_t i = 0; i < r->columns.size(); ++i) scope.assign(r->columns[i].name, r->rows[0][i]);
            tk::use0(*sp, kCursor);
        }
        return kln_kodai_text(scope, a.size() > 1 ? std::string(tk::trim(text_of(a[1]))) : std::string());
    });
    table.add("kursas", 1, 3, [sp](const Args& a, Scope&) -> db::Value {
        db::Date d = a.size() > 1 ? date_arg(a[1], "kursas") : db::Date{};
        // A missing or empty date means the session's current date.
        if (d.empty()) d = sp->clock().date;
        return kursas(*sp, std::string(tk::trim(text_of(a[0]))), d);
    });
    table.add("kita_kl", 1, 2, [sp, options](const Args& a, Scope& scope) -> db::Value {
        return kita_kl(*sp, options, scope, a[0], a.size() > 1 ? a[1] : db::Value());
    });
    table.add("l_tek", 1, 1, [sp, options](const Args& a, Scope& scope) -> db::Value {
        return kita_kl(*sp, options, scope, a[0]);
    });
    // The invoices of a run name the same issuer and mostly the same customers and cars, so each
    // lookup is read once a run, as the firm and the issuer are. A lookup whose read failed is not
    // kept: it is read again, with its dialog, the next time.
    using Key = std::tuple<std::string, std::string, std::string>;
    // Held by a shared pointer so that copies of the function use one map, which lives as long as
    // any of them.
    auto looked_up = std::make_shared<std::map<Key, db::Value>>();
    table.add("pav", 2, 3, [sp, looked_up](const Args& a, Scope&) -> db::Value {
        if (!a[0].is<std::string>()) return std::string(tk::kPavUnknown);
        db::Value extra = a.size() > 2 ? a[2] : db::Value();
        // The type's index goes in front of the text so that the number 5 and the text "5", or a
        // null and an empty text, get different keys.
        auto key_of = [](const db::Value& v) { return std::to_string(v.storage().index()) + ":" + v.text(); };
        Key key{a[0].as<std::string>(), key_of(a[1]), key_of(extra)};
        if (auto it = looked_up->find(key); it != looked_up->end()) return it->second;
        // A failed read is recognised by the session's count of SQL errors growing during the
        // call, so the count is taken just before it.
        int errors = sp->dialogs.sql_errors();
        db::Value v = tk::pav(*sp, a[0].as<std::string>(), a[1], extra, tk::PavVariant::invoice_export);
        if (sp->dialogs.sql_errors() == errors) {
            // When full, the map is emptied as a whole and the new result becomes its first entry;
            // dropped lookups are simply read again.
            if (looked_up->size() >= kLookupsKept) looked_up->clear();
            looked_up->emplace(std::move(key), v);
        }
        return v;
    });
}

}  // namespace invoice
