// Steps 1.34 to 1.42: what they leave on the demo firm and on the cases of their rules.
#include <gtest/gtest.h>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// Reads what the steps before 1.43 leave behind. No step is run in the body: the bench already
// stands just before 1.43, so the demo firm has been through them.
TEST(V1x134, ReportRightsSitInTheirGroupsAndTheTemplatesReachEveryUser) {
    Bench b(Before{"1.43"});
    // The group does not follow from the id: menu_pirk_atask4 to menu_pirk_atask6 sit in
    // menu.ats.atask, while menu_pirk_atask3 stays in menu.pirk.atask. The last column shows that
    // the steps record the user who ran them.
    EXPECT_EQ(b.rows("SELECT teif_id, teif_pav, teif_tgr_id, teif_ivede FROM teisiu_formos WHERE teif_id IN "
                     "('menu_pard_atask3', 'menu_pard_atask4', 'menu_pirk_atask3', 'menu_pirk_atask4', "
                     "'menu_pirk_atask5', 'menu_pirk_atask6', 'menu_ats_paies', 'menu_pard_atask5') ORDER BY teif_id"),
              (Rows{"menu_ats_paies|Meniu->Atsargos->Prekių paieška|menu.ats|tester",
                    "menu_pard_atask3|Meniu->Pardavimai->Atask.->Prekių apyv,pelnas|menu.pard.atask|tester",
                    "menu_pard_atask4|Meniu->Pardavimai->Atask.->Pirkėjų apyv,pelnas|menu.pard.atask|tester",
                    "menu_pard_atask5|Meniu->Pardavim->Atask->Išduotos prek. klientams|menu.pard.atask|tester",
                    "menu_pirk_atask3|Meniu->Pirkimai->Atask.->Poreikių analizė|menu.pirk.atask|tester",
                    "menu_pirk_atask4|Meniu->Atsargos.->\"Skylės\"|menu.ats.atask|tester",
                    "menu_pirk_atask5|Meniu->Atsargos.->\"dumblas\"|menu.ats.atask|tester",
                    "menu_pirk_atask6|Meniu->Atsargos.->Apyvartumas|menu.ats.atask|tester"}));
    // Without the rights function every user counts as allowed to change print lists.
    EXPECT_EQ(b.rows("SELECT s.sab_rep_forma, s.sab_rep_reportas, COUNT(u.repu_user) FROM sablonai s "
                     "LEFT JOIN reportai_user u ON u.repu_sab_id = s.sab_id WHERE s.sab_ivede = 'tester' "
                     "AND s.sab_rep_reportas IN ('pard_sf5', 'at_pard2d', 'uzsakp_sf', 'at_pirk1', 'at_dumblas', "
                     "'at_pard_isd') GROUP BY s.sab_rep_forma, s.sab_rep_reportas ORDER BY s.sab_rep_reportas"),
              (Rows{"at_dumblas|at_dumblas|3", "at_pard_isd|at_pard_isd|3", "at_pard2|at_pard2d|3",
                    "at_pirk1|at_pirk1|3", "pard_dok|pard_sf5|3", "uzsakp_dok|uzsakp_sf|3"}));
    EXPECT_EQ(tk::plotis_n2(b.s, "prekes", "pre_min_kiekis"), db::Value(3));
    EXPECT_EQ(tk::lauko_plotis(b.s, "prekes", "pre_min_kiekis"), 14);
    // In SQL, NULL <> 0 is not true, so a null would slip past the second condition alone; the
    // first one catches it.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_min_kiekis IS NULL OR pre_min_kiekis <> 0"), "0");
}

// Step 1.39 copies the product's rate into the inventory lines. The test covers a line with a
// known product, a line without one, and a second run over a changed rate.
TEST(V1x134, Step139TakesTheRateOfTheLinesProductOnEveryRun) {
    Bench b(Before{"1.39"});
    // Taking the product from an inventory line, not from prekes, guarantees that the changed rate
    // has at least one line to reach.
    std::string pre = b.value("SELECT MIN(invd_pre_id) FROM inventorizacija_d");
    std::string head = b.value("SELECT MIN(invh_id) FROM inventorizacija_h");
    b.exec("UPDATE prekes SET pre_pvm = 21 WHERE pre_id = '" + pre + "'");
    // No product has the id 'nera', so the step finds no rate for X1 and its invd_pvm must stay
    // null.
    b.exec("INSERT INTO inventorizacija_d (invd_id, invd_invh_id, invd_pre_id) VALUES ('X1', '" + head + "', 'nera')");
    b.run("1.39");
    EXPECT_EQ(b.value("SELECT DISTINCT invd_pvm FROM inventorizacija_d WHERE invd_pre_id = '" + pre + "'"), "21.00");
    EXPECT_EQ(b.value("SELECT invd_pvm FROM inventorizacija_d WHERE invd_id = 'X1'"), "NULL");
    // The inner join drops X1, whose null is expected; among lines that do have a product, a null
    // or differing rate counts as an error.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM inventorizacija_d d JOIN prekes p ON p.pre_id = d.invd_pre_id "
                      "WHERE d.invd_pvm <> p.pre_pvm OR d.invd_pvm IS NULL"),
              "0");
    // A rate of the line's own is replaced again by the product's.
    b.exec("UPDATE inventorizacija_d SET invd_pvm = 5 WHERE invd_pre_id = '" + pre + "'");
    // The step has no guard against lines already filled: the second run turns 5 back into 21.
    b.run("1.39");
    EXPECT_EQ(b.value("SELECT DISTINCT invd_pvm FROM inventorizacija_d WHERE invd_pre_id = '" + pre + "'"), "21.00");
    // Neither run may raise a dialog, so the line without a product is passed over silently.
    EXPECT_TRUE(b.rec.dialogs().empty());
}

// Covers both price tables, prekes and likuciai, with one row prepared in each before the demo
// firm's remaining rows are counted.
TEST(V1x134, Step140MakesOnlyTheNullPricesOfLevelsABAndCZero) {
    Bench b(Before{"1.40"});
    // One row holds three cases: level A has a price and keeps it, B is null and becomes 0, P is
    // null and stays null.
    b.exec("UPDATE prekes SET pre_kaina_a = 5, pre_kaina_b = NULL, pre_kaina_p = NULL WHERE pre_id = '1'");
    b.exec("UPDATE likuciai SET lik_kaina_bp = NULL, lik_kaina_s = NULL WHERE lik_id = 1");
    b.run("1.40");
    EXPECT_EQ(b.rows("SELECT pre_kaina_a, pre_kaina_b, pre_kaina_p FROM prekes WHERE pre_id = '1'"),
              Rows{"5.0000|0.0000|NULL"});
    EXPECT_EQ(b.rows("SELECT lik_kaina_bp, lik_kaina_s FROM likuciai WHERE lik_id = 1"), Rows{"0.0000|NULL"});
    for (const char* t : {"prekes", "likuciai"}) {
        // The two tables differ only in the column prefix, so for prekes the suffix "ap" gives
        // pre_kaina_ap and for likuciai lik_kaina_ap.
        std::string p = std::string(t) == "prekes" ? "pre_kaina_" : "lik_kaina_";
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM " + std::string(t) + " WHERE " + p + "a IS NULL OR " + p + "ap IS NULL OR " +
                          p + "b IS NULL OR " + p + "bp IS NULL OR " + p + "c IS NULL OR " + p + "cp IS NULL"),
                  "0")
            << t;
    }
    // The demo firm's nulls of levels P and S wait for step 1.47.
    EXPECT_NE(b.value("SELECT COUNT(*) FROM prekes WHERE pre_kaina_s IS NULL OR pre_kaina_pp IS NULL"), "0");
}

// Registration looks at the id alone. A right that is already there keeps its title and group,
// even where the step would give others.
TEST(V1x134, Step140KeepsARightOfItsIdRegisteredUnderAnotherTitle) {
    Bench b(Before{"1.40"});
    b.exec("INSERT INTO teisiu_formos (teif_id, teif_pav, teif_tgr_id) VALUES ('menu_pirk_atask4', 'Kita', 'menu')");
    b.run("1.40");
    // The null in teif_ivede comes from the test's own insert, which names no user; the step has
    // therefore not rewritten the row.
    EXPECT_EQ(b.rows("SELECT teif_pav, teif_tgr_id, teif_ivede FROM teisiu_formos WHERE teif_id = 'menu_pirk_atask4'"),
              Rows{"Kita|menu|NULL"});
    // Finding one right in place must not keep the step from registering the other two.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id IN ('menu_pirk_atask5', 'menu_pirk_atask6')"), "2");
}

// One row per template line, with the header's fields repeated. The amount columns from the second
// on are added up, as are the later VAT columns, so a single 0 stands for the whole group and a
// null in one of them would show as NULL. The join is inner: a header without lines gives no row.
// Callers append WHERE and ORDER BY, hence the blank at the end.
const char* kTemplateLines =
    "SELECT h.aoph_id, h.aoph_kas, h.aoph_pav, h.aoph_pagrindinis, h.aoph_aktyvus, h.aoph_ivede, h.aoph_idata, "
    "d.aopd_hiddet, d.aopd_grup, d.aopd_spl_id, d.aopd_suma1, d.aopd_suma2 + d.aopd_suma3 + d.aopd_suma4 + "
    "d.aopd_suma5 + d.aopd_suma6 + d.aopd_suma7 + d.aopd_suma8, d.aopd_pvm1, d.aopd_pvm2 + d.aopd_pvm3 + d.aopd_pvm4, "
    "d.aopd_teig_debkre, d.aopd_neig_debkre, d.aopd_turinys, d.aopd_turinys_pav, d.aopd_ivede, d.aopd_idata "
    "FROM autooperacijos_h h JOIN autooperacijos_d d ON d.aopd_aoph_id = h.aoph_id ";

TEST(V1x134, Step141SeedsThePurchaseTemplatesWithoutVat) {
    Bench b(Before{"1.41"});
    // The demo firm keeps a purchase-return template of that id and kind: it stays as it is.
    Rows kept = b.rows(std::string(kTemplateLines) + "WHERE h.aoph_id = 'Pirk.G!PVM' ORDER BY d.aopd_id");
    // An empty list before and after would also compare equal, so the later check means something
    // only if the template has lines now.
    ASSERT_FALSE(kept.empty());
    b.run("1.41");
    const std::string at = "2026.01.15 10:30:00";
    // Both lines carry aopd_suma1 = 1, but only the first has aopd_pvm1 = 1; the first has 2 in
    // both debkre columns and the second has 1.
    EXPECT_EQ(b.rows(std::string(kTemplateLines) + "WHERE h.aoph_id = 'Pirkbepvm' ORDER BY d.aopd_id"),
              (Rows{"Pirkbepvm|pirk|Pirkimai BE PVM|0|1|tester|" + at + "|1|1|NULL|1|0|1|0|2|2|3|Tiekėjų įsiskolinimas|tester|" + at,
                    "Pirkbepvm|pirk|Pirkimai BE PVM|0|1|tester|" + at +
                        "|2|1|NULL|1|0|0|0|1|1|3|Prekės ir paslaugos(pirkimas)|tester|" + at}));
    EXPECT_EQ(b.rows(std::string(kTemplateLines) + "WHERE h.aoph_id = 'Pirk.G!PVM' ORDER BY d.aopd_id"), kept);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM klientai WHERE kln_kontroliuoti_pirk IS NULL OR kln_kontroliuoti_pirk <> 1"), "0");
}

// The header's insert is refused here, and the step must then skip that template's lines yet go on
// to the next template.
TEST(V1x134, Step141LeavesTheLinesOutWhenTheHeaderCannotGoIn) {
    Bench b(Before{"1.41"});
    // A template of the id under another kind: the guard (id and kind) passes, the insert fails.
    b.exec("DELETE FROM autooperacijos_d WHERE aopd_aoph_id = 'Pirk.G!PVM'");
    // The lines went first because they refer to this header. With the return template gone, the
    // step has to seed it, which shows that it continues after the refusal.
    b.exec("DELETE FROM autooperacijos_h WHERE aoph_id = 'Pirk.G!PVM'");
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('Pirkbepvm', 'pard', 'Kitas')");
    Rows t = b.run_transcript("1.41");
    // An assertion that ends the test, since the entries up to t[3] are read next.
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[1], "pridedami autooperacijos irasai: pirk be PVM");
    // rfind with start position 0 matches only at the beginning, so this tests for a prefix; the
    // rest of the server's text is left open.
    EXPECT_EQ(t[2].rfind("## [SQL klaida]", 0), 0u) << t[2];
    EXPECT_EQ(t[3], "pridedami autooperacijos irasai: Pirk.GbePVM");
    ASSERT_EQ(b.rec.dialogs().size(), 1u);
    // The foreign key would not stop these lines, because a header with the id Pirkbepvm exists,
    // though of kind 'pard'. Only the step's own check of the header insert keeps them out.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'Pirkbepvm'"), "0");
    EXPECT_EQ(b.rows("SELECT aoph_kas, aoph_pav FROM autooperacijos_h WHERE aoph_id = 'Pirkbepvm'"), Rows{"pard|Kitas"});
    EXPECT_EQ(b.rows("SELECT d.aopd_teig_debkre, d.aopd_turinys_pav FROM autooperacijos_h h JOIN autooperacijos_d d "
                     "ON d.aopd_aoph_id = h.aoph_id WHERE h.aoph_id = 'Pirk.G!PVM' AND h.aoph_kas = 'pirkg' "
                     "ORDER BY d.aopd_id"),
              (Rows{"1|Skolos tiekėjams", "2|Prekės ir paslaugos (Grąžinimas)"}));
}

}  // namespace
