#include <gtest/gtest.h>

#include "batch/invoice_export/template_functions.h"
#include "batch/invoice_export/test_support.h"
#include "platform/ui/ui.h"
#include "testing/standin_fixture.h"
#include "toolkit/text.h"

namespace {

using invoice::testing::must;

struct InvoiceTemplateDb : ::testing::Test {
    testing_support::StandinDb db{"invoice", invoice::testing::lay_database};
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

}  // namespace
