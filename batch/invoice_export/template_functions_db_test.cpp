#include <gtest/gtest.h>

#include "batch/invoice_export/invoice_data.h"
#include "batch/invoice_export/template_functions.h"
#include "batch/invoice_export/test_support.h"
#include "platform/ui/ui.h"
#include "toolkit/expr/pav.h"
#include "testing/standin_fixture.h"
#include "toolkit/text.h"

namespace {

using invoice::testing::must;

// The template functions and the invoice data of one order, on the stand-in.
struct InvoiceTemplateDb : ::testing::Test {
    testing_support::StandinDb db{invoice::testing::database()};
    ui::Recording rec;
    tk::Session s{&db.conn(), rec, rec};
    tk::Functions f;
    tk::Variables v{nullptr, &s};

    InvoiceTemplateDb() {
        s.clock = [] { return db::DateTime{{2011, 3, 12}, 9, 0, 0, 0}; };
        f = tk::general_functions(s);
        invoice::add_template_functions(f, s, {});
    }
    std::string eval(const std::string& e) { return tk::evaluate(e, v, f).text(); }

    // Loads an order's row under the run's settings and gathers its data.
    invoice::RunCache cache;
    tk::Variables gather(long long id, int para_37 = 1) {
        v.set("para_1", 2);
        v.set("para_6", 1);
        v.set("para_37", para_37);
        v.set("system_user", "");
        tk::Variables o(&v, &s);
        std::vector<db::ResultSet> r;
        EXPECT_GT(db.conn().execute("SELECT * FROM servisas_h WHERE serh_id = ?id", {{"id", id}}, &r), 0);
        o.load(r.at(0), 0);
        invoice::gather_order(s, o, f, cache);
        return o;
    }
    std::string text(const tk::Variables& o, const char* name) {
        auto x = o.variable(name);
        return x ? std::string(tk::trim(x->text())) : "<none>";
    }
};

TEST_F(InvoiceTemplateDb, KursasTakesTheLatestRateOnOrBeforeTheDate) {
    must(db.conn(),
         "INSERT INTO kursas (kur_val_id, kur_galioja, kur_kursas) VALUES ('USD', '20110301', 1.25), "
         "('USD', '20110310 14:30', 1.5), ('LTL', '20110101', 0)");
    s.put("c_mano", tk::Cursor{});  // the caller's cursor stays current
    v.set("d5", db::Date{2011, 3, 5});
    v.set("d10", db::DateTime{{2011, 3, 10}, 8, 0, 0, 0});
    v.set("feb", db::Date{2011, 2, 28});
    EXPECT_EQ(eval("kursas([USD], m.d5)"), "1.250000");
    EXPECT_EQ(eval("kursas([USD], m.d10, 1)"), "1.500000");  // a rate of that day, whatever its hour
    EXPECT_EQ(eval("kursas([USD], m.feb)"), "1");
    EXPECT_EQ(eval("kursas([USD])"), "1.500000");  // no date: today
    EXPECT_EQ(eval("kursas([LTL], m.d5)"), "1");   // a rate of 0
    EXPECT_EQ(eval("kursas([GBP], m.d5)"), "1");
    EXPECT_EQ(s.current(), "c_mano");
    EXPECT_TRUE(rec.dialogs().empty());
}

TEST_F(InvoiceTemplateDb, RepKlnKodaiLoadsTheCustomer) {
    v.set("kln_pav", "kitas");
    EXPECT_EQ(eval("rep_kln_kodai([K-INV1], [h])"), "Įm. kodas: 300123456        PVM mok. kodas: LT100001234567 ");
    EXPECT_EQ(tk::trim(v.variable("kln_pav")->text()), "UAB Ąžuolynė");
    EXPECT_EQ(eval("rep_kln_kodai([], [])"), "Įm. kodas: 300123456      \nPVM mok. kodas: LT100001234567 ");
    EXPECT_EQ(eval("rep_kln_kodai([NERA], [H])"), "");
    EXPECT_EQ(tk::trim(v.variable("kln_pav")->text()), "");
    EXPECT_TRUE(rec.dialogs().empty());
}

// A run reads each lookup once: the issuer's and a customer's address come again on every invoice.
// A failed read is not kept, so it is tried (and its dialog shown) again.
TEST_F(InvoiceTemplateDb, PavReadsEachLookupOnceARunButNotAFailedOne) {
    const std::string address = "pav([klientai_adresas], [K-INV1])";
    std::string first = eval(address);
    EXPECT_NE(first.find("Laisvės al. 1"), std::string::npos) << first;
    must(db.conn(), "UPDATE klientai SET kln_adresas = N'Kita g. 2' WHERE kln_id = 'K-INV1'");
    long long trips = db.conn().round_trips();
    EXPECT_EQ(eval(address), first);
    EXPECT_EQ(eval("pav([klientai_adresas], [K-INV1] + [])"), first);
    EXPECT_EQ(db.conn().round_trips(), trips);
    EXPECT_NE(eval("pav([klientai_adresas], [K-INV2])"), first);  // another customer is read

    must(db.conn(), "EXEC sp_rename 'rekvizitai', 'rekvizitai_x'");
    for (int time = 1; time <= 2; ++time) {
        EXPECT_EQ(eval("pav([rekvizitai_adresas], 1)"), std::string(tk::kPavUnknown)) << time;
        EXPECT_EQ(rec.sql_errors(), time);
    }
    must(db.conn(), "EXEC sp_rename 'rekvizitai_x', 'rekvizitai'");
}

TEST_F(InvoiceTemplateDb, GatherVariablesAndCursors) {
    for (const char* acc : {"LT03", "LT04", "LT05"})
        must(db.conn(), "INSERT INTO rek_bankai (rekb_saskaita, rekb_rodyti_sf) VALUES (?a, 1)", {{"a", acc}});
    long long id = invoice::testing::insert_order(
        db.conn(), {"SF-1", "P1", "VORP", {{2011, 9, 5}, 0, 0, 0, 0}, 10, "0", "K-INV1", 1, "", {
            {"P-INV1", "2", "9", "10.89", "21", "10", "12.1", 1, 2},
            {"P-INV2", "1", "20", "24.2", "21", "", "", 2, 1},
            {"P-INV1", "0", "1", "1.21", "9", "", "", 1, 3}}});
    must(db.conn(), "UPDATE servisas_d SET serd_pakuote = 1 WHERE serd_eilnr = 2");
    must(db.conn(), "UPDATE servisas_h SET serh_klnau_id = NULL, serh_rekomendacija = NULL WHERE serh_id = ?id", {{"id", id}});
    tk::Variables g = gather(id);
    EXPECT_TRUE(rec.dialogs().empty());

    // The order's own account, then two of the three further ones.
    EXPECT_EQ(text(g, "rek_saskaita"), "LT017044000000000001");
    EXPECT_EQ(text(g, "rek_saskaita2"), "LT017044000000000002");
    EXPECT_EQ(text(g, "rek_saskaita3"), "LT03");
    EXPECT_EQ(text(g, "rek_swift"), "AZUOLT2X");
    EXPECT_EQ(text(g, "autma_pav"), "");  // no vehicle: blanks, not nulls
    EXPECT_FALSE(g.variable("autma_pav")->is_null());
    EXPECT_EQ(g.variable("serh_rekomendacija")->text(), " ");
    EXPECT_EQ(text(g, "pvm"), "");  // the line of quantity 0 carries another rate
    EXPECT_EQ(text(g, "kln_sal_pav"), "");
    EXPECT_EQ(text(g, "dar_pav"), "");  // a blank login names nobody

    const db::ResultSet* lines = s.rows(invoice::kLinesCursor);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->size(), 2u);  // sorted by kind descending: the service first
    EXPECT_EQ(tk::trim(lines->at(0, "pre_code").text()), "DARB-2");
    EXPECT_EQ(lines->at(1, "pre_vnt").text(), "dėž");  // counted in packages
    EXPECT_EQ(lines->at(1, "serd_nuolaida").text(), "10.0000");  // gross: (12.1 - 10.89) / 12.1
    EXPECT_EQ(lines->at(0, "serd_nuolaida").text(), "0.0000");
    EXPECT_EQ(s.current(), invoice::kLinesCursor);
    EXPECT_EQ(text(g, "pre_code"), "DARB-2");  // the first line's fields

    const db::ResultSet* sums = s.rows(invoice::kTotalsCursor);
    ASSERT_NE(sums, nullptr);
    EXPECT_EQ(sums->at(0, "vvv4").decimal(), db::Decimal(38));
    EXPECT_EQ(sums->at(0, "vvv9").decimal(), db::Decimal::of("10.000"));  // 2 packages of 5 kg
    EXPECT_EQ(g.variable("vvv5")->decimal(), db::Decimal::of("45.98"));

    // Without an own account on the order no further account is shown either.
    must(db.conn(), "UPDATE servisas_h SET serh_rekb_id = NULL WHERE serh_id = ?id", {{"id", id}});
    tk::Variables w = gather(id);
    EXPECT_EQ(text(w, "rek_saskaita"), "");
    EXPECT_EQ(text(w, "rek_saskaita2"), "");
}

// The discount formula by para_37 and the customer's VAT flag, and the totals of a customer who
// pays no VAT; a null flag is neither 1 (net formula) nor 0 (the gross totals stay).
TEST_F(InvoiceTemplateDb, DiscountFormulaAndGrossTotalsByTheVatFlag) {
    long long id = invoice::testing::insert_order(
        db.conn(), {"SF-2", "P2", "VORP", {{2011, 9, 5}, 0, 0, 0, 0}, 10, "0", "K-INV1", 1, "",
                    {{"P-INV1", "2", "9", "11.616", "21", "10", "12.1", 1, 1}}});
    struct Case {
        int para_37;
        const char* flag;
        const char *discount, *vvv5;
    } cases[] = {
        {1, "1", "4.0000", "23.23"},      // gross: (12.1 - 11.616) / 12.1
        {0, "1", "10.0000", "23.23"},     // net: (10 - 9) / 10
        {1, "NULL", "10.0000", "23.23"},
        {1, "0", "10.0000", "18.00"},
    };
    for (const auto& c : cases) {
        must(db.conn(), std::string("UPDATE servisas_h SET serh_kln_mokpvm = ") + c.flag + " WHERE serh_id = ?id",
             {{"id", id}});
        tk::Variables g = gather(id, c.para_37);
        const db::ResultSet* lines = s.rows(invoice::kLinesCursor);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->at(0, "serd_nuolaida").text(), c.discount) << c.para_37 << " " << c.flag;
        EXPECT_EQ(g.variable("vvv5")->decimal().str(), c.vvv5) << c.para_37 << " " << c.flag;
        EXPECT_EQ(g.variable("vvv4")->decimal().str(), "18.00") << c.para_37 << " " << c.flag;
    }
}

}  // namespace
