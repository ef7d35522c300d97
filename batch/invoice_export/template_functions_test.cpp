/*
 * Pins the exact text that the invoice's template functions give, blanks included, on a session
 * that has no database connection. The C++ functions are called directly for amounts, dates and
 * customer codes. The date and dictionary tests also go through tk::evaluate, with the general
 * functions registered first and add_template_functions laid over them, as a stored text would
 * reach them. The dictionary tests keep their S06_zod table in a temporary folder and change what
 * is looked up through the variable kita_kalba.
 */
#include "batch/invoice_export/template_functions.h"

#include <gtest/gtest.h>

#include "platform/dbf/dbf.h"
#include "platform/net/testing/test_servers.h"
#include "platform/ui/ui.h"

namespace {

using db::Decimal;

TEST(InvoiceSkai1, AmountsInWords) {
    struct Case {
        const char* amount;
        const char* words;
    } cases[] = {
        {"1234.56", "Vienas tūkstantis du šimtai trisdešimt keturi EUR  56 ct"},
        {"0.5", "Nulis EUR  50 ct"},
        {"15000", "Penkiolika tūkstančių  EUR  00 ct"},
        {"100000", "Vienas šimtas  tūkstančių  EUR  00 ct"},
        {"2000000", "Du milijonai  EUR  00 ct"},
        {"21000", "Dvidešimt vienas tūkstantis  EUR  00 ct"},
        {"20", "Dvidešimt   EUR  00 ct"},
        {"1", "Vienas EUR  00 ct"},
        {"1000001.05", "Vienas milijonas vienas EUR  05 ct"},
        {"12000000", "Dvylika milijonų  EUR  00 ct"},
        {"612.07", "Šeši šimtai dvylika EUR  07 ct"},
        {"115", "Vienas šimtas penkiolika EUR  00 ct"},
        {"1100", "Vienas tūkstantis vienas šimtas  EUR  00 ct"},
        {"10000000", "Dešimt milijonų  EUR  00 ct"},
        {"345678.9", "Trys šimtai keturiasdešimt penki tūkstančiai šeši šimtai septyniasdešimt aštuoni EUR  90 ct"},
        // Beyond the number table: the millions composed as the thousands are.
        {"45000000", "Keturiasdešimt penki milijonų  EUR  00 ct"},
        // More than two decimals: rounded to cents first, so the cents never reach 100.
        {"1.999", "Du EUR  00 ct"},
        {"-12.5", "Minus dvylika EUR  50 ct"},
    };
    for (const auto& c : cases) EXPECT_EQ(invoice::skai1(Decimal::of(c.amount)), c.words) << c.amount;
}

// Padding around the two words must not reach the invoice, as when they come from fixed-width
// fields. An empty cents word still falls back to "ct" when the currency is given.
TEST(InvoiceSkai1, CurrencyAndCentsWordsTrimmed) {
    EXPECT_EQ(invoice::skai1(Decimal::of("3.10"), "  USD ", " cnt  "), "Trys USD  10 cnt");
    EXPECT_EQ(invoice::skai1(Decimal::of("3.10"), "EUR       ", ""), "Trys EUR  10 ct");
}

TEST(InvoiceMen1, DateInWords) {
    // The day takes two places, so 5 is printed with an extra blank in front and 29 is not.
    EXPECT_EQ(invoice::men1({2011, 9, 5}), "2011 m. rugsėjo mėn.  5 d.");
    EXPECT_EQ(invoice::men1({2012, 2, 29}), "2012 m. vasario mėn. 29 d.");
    EXPECT_EQ(invoice::men1({}), "");

    ui::Recording rec;
    tk::Session s(nullptr, rec, rec);
    tk::Functions f = tk::general_functions(s);
    invoice::add_template_functions(f, s, {});
    tk::Variables v;
    // Through the expression table a date with a time is accepted too, and its 18:30 leaves no
    // trace in the text.
    v.set("d", db::DateTime{{2011, 12, 24}, 18, 30, 0, 0});
    v.set("e", db::Date{});
    EXPECT_EQ(tk::evaluate("men1(m.d)", v, f).text(), "2011 m. gruodžio mėn. 24 d.");
    EXPECT_EQ(tk::evaluate("men1(m.e)", v, f).text(), "");
    // Square brackets make a text literal, so this passes the text 2011, which is refused with an
    // exception and not read as a year.
    EXPECT_THROW(tk::evaluate("men1([2011])", v, f), tk::EvalError);
}

TEST(InvoiceKlnKodai, LabelsAndSeparators) {
    tk::Variables v;
    // Blank values, not missing variables: a code made of blanks alone must give neither a label
    // nor a separator.
    for (const char* n : {"kln_kodasi", "kln_ak", "kln_kodasp", "kln_patento_nr", "kln_indv_nr"}) v.set(n, "   ");
    EXPECT_EQ(invoice::kln_kodai_text(v, ""), "");
    // The trailing blank is deliberate. The value is printed untrimmed, so in the "h" layout below
    // three blanks follow it: its own and the two of the separator.
    v.set("kln_kodasp", "LT100001234567 ");
    EXPECT_EQ(invoice::kln_kodai_text(v, "H"), "PVM mok. kodas: LT100001234567 ");
    // Set after kln_kodasp, yet printed before it: the order of the block is fixed by the function
    // and not by the order of assignment.
    v.set("kln_kodasi", "300123456");
    v.set("kln_indv_nr", "IV-7");
    EXPECT_EQ(invoice::kln_kodai_text(v, "h"),
              "Įm. kodas: 300123456  PVM mok. kodas: LT100001234567   Indv.veikl.paž.Nr.: IV-7");
    // A layout other than "h" or "H" gives the vertical form, with a line feed between the codes.
    EXPECT_EQ(invoice::kln_kodai_text(v, "x"),
              "Įm. kodas: 300123456\nPVM mok. kodas: LT100001234567 \nIndv.veikl.paž.Nr.: IV-7");
}

// The dictionary of the second language: a word it lacks comes back unchanged and is added; a
// known one is translated; a correction is stored; without a language nothing is looked up.
TEST(InvoiceKitaKl, DictionaryLookupLearnsMissingWords) {
    net::testing::TempDir dir;
    std::filesystem::create_directories(dir.path() / "bendras");
    {
        // The inner block ends this table object's life before the session opens the same file.
        // The numeric field s06_kiek is there for the language "kiek" further down.
        dbf::Table t = dbf::Table::create(dir.path() / "bendras" / "S06_zod.dbf",
                                          {{"s06_raktas", 'C', 60}, {"s06_en", 'C', 60}, {"s06_kiek", 'N', 5}});
        t.append({"Sąskaita", "Invoice", 0});
        t.append({"Kiekis", "", 0});
    }
    ui::Recording rec;
    tk::Session s(nullptr, rec, rec);
    invoice::TemplateOptions o{dir.path()};
    tk::Functions f = tk::general_functions(s);
    invoice::add_template_functions(f, s, o);
    tk::Variables v;
    auto eval = [&](const char* e) { return tk::evaluate(e, v, f).text(); };

    EXPECT_EQ(eval("l_tek([Sąskaita])"), "Sąskaita");  // no second language chosen
    // The trailing blank must be dropped before the field name is formed, or s06_en would not be
    // found.
    v.set("kita_kalba", "en ");
    EXPECT_EQ(eval("l_tek([Sąskaita])"), "Invoice");
    EXPECT_EQ(eval("l_tek([Kiekis])"), "Kiekis");  // blank translation
    EXPECT_EQ(eval("kita_kl([Suma])"), "Suma");   // missing: added
    // The call that stores a correction still returns the word itself; the new translation shows
    // from the next lookup on.
    EXPECT_EQ(eval("kita_kl([Kiekis], [Quantity])"), "Kiekis");
    EXPECT_EQ(eval("l_tek([Kiekis])"), "Quantity");
    v.set("kita_kalba", "ru");  // no such language field
    EXPECT_EQ(eval("l_tek([Sąskaita])"), "Sąskaita");
    // Here the field s06_kiek does exist, so it is its numeric type that makes the word come back
    // unchanged.
    v.set("kita_kalba", "kiek");  // not a text field
    EXPECT_EQ(eval("l_tek([Sąskaita])"), "Sąskaita");

    // Whatever the session holds open is closed first, so the second opening reads the finished
    // file.
    s.close_all();
    dbf::Table t = dbf::Table::open(dir.path() / "bendras" / "S06_zod.dbf");
    auto recs = t.records();
    // Two records laid above plus "Suma". The lookups under "ru" and "kiek" added nothing, and the
    // correction changed the record of "Kiekis" in place.
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(t.get(recs[2], "s06_raktas").text(), "Suma");
    EXPECT_EQ(t.get(recs[1], "s06_en").text(), "Quantity");
}

// Two ways to have no dictionary: a program folder without `bendras` in it, and an empty program
// folder. Neither may throw or change the word.
TEST(InvoiceKitaKl, NoDictionaryGivesTheWord) {
    ui::Recording rec;
    tk::Session s(nullptr, rec, rec);
    net::testing::TempDir dir;
    tk::Variables v;
    v.set("kita_kalba", "en");
    EXPECT_EQ(invoice::kita_kl(s, {dir.path()}, v, "Suma").text(), "Suma");
    EXPECT_EQ(invoice::kita_kl(s, {}, v, "Suma").text(), "Suma");
}

}  // namespace
