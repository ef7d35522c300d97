// Steps 2.47 and 2.48: what they leave on the demo firm and on the cases of their rules.
#include <gtest/gtest.h>

#include <set>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"
#include "upgrade/v2x/entry_form_rights.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// Inserts the group only when its id is not there yet, so a group that the demo firm already has
// keeps its own title and parent. The test's parent groups can then be listed without knowing
// which of them the firm starts with.
void add_group(Bench& b, const std::string& id, const std::string& parent) {
    if (b.value("SELECT COUNT(*) FROM teigrupes WHERE tgr_id = '" + id + "'") == "0")
        b.exec("INSERT INTO teigrupes (tgr_id, tgr_pav, tgr_tgr_id) VALUES ('" + id + "', 'grupe " + id + "', '" +
               parent + "')");
}

// Deletes before inserting, so the right ends up with this very group and title whether or not the
// demo firm had it. An insert alone could clash with the firm's row or leave two rows for one id.
void put_right(Bench& b, const std::string& id, const std::string& group, const std::string& title) {
    b.exec("DELETE FROM teisiu_formos WHERE teif_id = '" + id + "'");
    b.exec("INSERT INTO teisiu_formos (teif_id, teif_pav, teif_tgr_id) VALUES ('" + id + "', '" + title + "', '" +
           group + "')");
}

// Gives the first row as "group|title", the form in which the bench joins columns, and the word
// "missing" when no row has the id. One comparison therefore checks the group, the title and the
// presence of a right.
std::string right(Bench& b, const std::string& id) {
    Rows r = b.rows("SELECT teif_tgr_id, teif_pav FROM teisiu_formos WHERE teif_id = '" + id + "'");
    return r.empty() ? "missing" : r.front();
}

// Checks the table itself without a database. An entry whose action is neither Move nor Add counts
// both as a registration and as a move, which is why 63 and 20 add up to more than the 77 distinct
// ids. Whoever adds an entry has to adjust these totals.
TEST(V2x248, TheTableHoldsSevenGroupsWithTheirRegistrationsAndMoves) {
    int registrations = 0, moves = 0;
    std::set<std::string_view> ids;
    for (const auto& g : upgrade::kEntryFormRights)
        for (const auto& r : g.rights) {
            // The comparison adds 1 or 0: everything but a pure move registers a right, and on the
            // next line everything but a pure addition moves one.
            registrations += r.action != upgrade::RightAction::Move;
            moves += r.action != upgrade::RightAction::Add;
            ids.insert(r.id);
            EXPECT_LE(r.title.size(), 80u) << r.id;  // bytes: the titles are shorter still in characters
        }
    EXPECT_EQ(upgrade::kEntryFormRights.size(), 7u);
    EXPECT_EQ(registrations, 63);
    EXPECT_EQ(moves, 20);
    EXPECT_EQ(ids.size(), 77u);
}

// Sets up one right for each outcome, runs the step, compares group and title, then runs it again
// to show that nothing changes the second time. The setup has to come before the first run,
// because the step decides by what it finds in the two tables.
TEST(V2x248, MovesTheOldRightsAndRegistersTheNewOnesOnce) {
    Bench b(Before{"2.48"});
    // These six parents are made sure of; the seventh, pirkg, is left out on purpose and the
    // assertion below confirms that it is absent.
    for (const char* g : {"pirk", "pard", "pardk", "pardg", "perk", "serv"}) add_group(b, g, "");
    put_right(b, "pard_iv", "pard", "Pardavimai -> Ivesti");           // moved with the new title
    // Two missing rights with different outcomes: pard_ivmok is not created by the step, while
    // pardk_iv is registered afresh in pardk.iv.
    b.exec("DELETE FROM teisiu_formos WHERE teif_id IN ('pard_ivmok', 'pardk_iv')");  // stays missing; added
    put_right(b, "pard_mok", "pirk", "Mokejimas kitur");                 // in another group: unchanged
    put_right(b, "serv_mok", "serv", "Serviso mokejimas");              // already registered: unchanged
    put_right(b, "pirk_iv_x", "pirk", "Kitas pavadinimas");             // already registered: unchanged
    put_right(b, "pardk_ivsf", "pardk", "Konsignacija su SF");          // moved, its registration then finds it
    // The purchase-return group has no parent row: its entry group is stored all the same.
    ASSERT_EQ(b.value("SELECT COUNT(*) FROM teigrupes WHERE tgr_id = 'pirkg'"), "0");

    // The whole log is compared: the banner and one line for the added print template. The moved
    // and registered rights leave no line in it.
    EXPECT_EQ(b.run("2.48"), (Rows{"Tikrinama versija v2.48  Versija ideta 2012.01.19",
                                   "Pridetas spausdinimo sablonas: Vartotojo teisių sąrašas"}));
    EXPECT_TRUE(b.rec.dialogs().empty());

    // Each entry group's parent is the part of its id before the dot, as in pard.iv under pard.
    // The row pirkg.iv|pirkg shows that the parent's id is stored even though no such group
    // exists.
    EXPECT_EQ(b.rows("SELECT tgr_id, tgr_tgr_id, tgr_pav FROM teigrupes WHERE tgr_id LIKE '%.iv' ORDER BY tgr_id"),
              (Rows{"pard.iv|pard|Pardavimo įvedimas", "pardg.iv|pardg|Pardavimo grąžinimo įvedimas",
                    "pardk.iv|pardk|Konsigac.išdav. įvedimas", "perk.iv|perk|Perkėlimo įvedimas",
                    "pirk.iv|pirk|Pirkimo įvedimas", "pirkg.iv|pirkg|Pirkimo grąžinimo įvedimas",
                    "serv.iv|serv|Serviso įvedimas"}));
    EXPECT_EQ(right(b, "pard_iv"), "pard.iv|Pardavimo įvedime, mygtukas GERAI(įvesti), Taisyti");
    EXPECT_EQ(right(b, "pard_ivmok"), "missing");
    EXPECT_EQ(right(b, "pardk_iv"), "pardk.iv|Konsigac.išdav. įvedime, mygtukas GERAI(įvesti), Taisyti");
    // This right stood in pardk under another title. It now has the new group and the new title,
    // and its registration did not put the old values back.
    EXPECT_EQ(right(b, "pardk_ivsf"), "pardk.iv|Konsigac.išdav. įvedime, mygtukas GERAI(įvesti), kai yra SF Nr.");
    EXPECT_EQ(right(b, "pard_mok"), "pirk|Mokejimas kitur");
    EXPECT_EQ(right(b, "serv_mok"), "serv|Serviso mokejimas");
    EXPECT_EQ(right(b, "pirk_iv_x"), "pirk|Kitas pavadinimas");
    EXPECT_EQ(right(b, "pardk_iv_bz"), "pardk.iv|Konsignac.išdav. įvedime, varnelė: perkelti į BŽ");
    EXPECT_EQ(right(b, "serv_iv_1++"), "serv.iv|Serviso įvedime, pridėti paslaugos tuščia įraša (1+)");
    EXPECT_EQ(right(b, "pirkg_iv_bz"), "pirkg.iv|Pirkimo graž. įvedime, varnelė: perkelti į BŽ");
    // A newly registered right also has teif_ivede and teif_idata filled in; a NULL in either
    // would make the count 0.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id = 'serv_iv_stat' AND teif_ivede IS NOT "
                      "NULL AND teif_idata IS NOT NULL"),
              "1");
    // Every right that is registered stands in its new group, but for the two found elsewhere.
    for (const auto& g : upgrade::kEntryFormRights)
        for (const auto& r : g.rights) {
            const std::string id(r.id);
            // Pure moves are skipped because their right may not exist at all, as with pard_ivmok.
            // The two named ids were put in other groups by the setup and stay there.
            if (r.action == upgrade::RightAction::Move || id == "serv_mok" || id == "pirk_iv_x") continue;
            EXPECT_EQ(right(b, id), std::string(g.id) + "|" + std::string(r.title));
        }

    const std::string all = "SELECT teif_id, teif_tgr_id, teif_pav FROM teisiu_formos ORDER BY teif_id";
    // Taken after the first run, so the comparison below covers every right of the firm and not
    // just those of the table.
    Rows before = b.rows(all);
    b.rec.reset();
    EXPECT_EQ(b.run("2.48"), Rows{"Tikrinama versija v2.48  Versija ideta 2012.01.19"});
    EXPECT_EQ(b.rows(all), before);
    // Counted after both runs: a template added again would give 2.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'user_tei' AND sab_rep_reportas = 'user_tei1'"),
              "1");
}

// The kinds are mok1, mok2 and mok3, each with _20 and _21. One of the six gets a template
// beforehand, so five are added; one para column is there beforehand too, to show that its value
// survives.
TEST(V2x247, SixPaymentTemplatesButForAKindThatHasOne) {
    Bench b(Before{"2.47"});
    // A header without lines for kind mok2_20. The step must neither add a second template for
    // that kind nor give this one lines, which the count for savas220 checks further down.
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus) "
           "VALUES ('savas220', 'mok2_20', 'Savos išlaidos', 1, 1)");
    b.exec("INSERT INTO gamyba_h (gamh_id) VALUES ('G1')");
    // para_113 is made before the run and given the value 7. The step then adds para_110 to
    // para_112 and para_114 to para_119, and the 7 must still be there.
    b.exec("ALTER TABLE para ADD para_113 int NULL");
    b.exec("UPDATE para SET para_113 = 7");
    std::vector<std::string> lines = b.run("2.47");
    Rows added;
    // rfind with position 0 is a test for a prefix. Only the lines about templates and para
    // columns are kept, in log order, so other messages of the step do not matter here.
    for (const std::string& l : lines)
        if (l.rfind("pridedami", 0) == 0 || l.rfind("Pridedamas laukas para", 0) == 0) added.push_back(l);
    EXPECT_EQ(added, (Rows{"pridedami autooperacijos irasai: mok1_21", "pridedami autooperacijos irasai: mok2_21",
                           "pridedami autooperacijos irasai: mok3_21", "pridedami autooperacijos irasai: mok1_20",
                           "pridedami autooperacijos irasai: mok3_20", "Pridedamas laukas para_110 , lentelei:para",
                           "Pridedamas laukas para_111 , lentelei:para", "Pridedamas laukas para_112 , lentelei:para",
                           "Pridedamas laukas para_114 , lentelei:para", "Pridedamas laukas para_115 , lentelei:para",
                           "Pridedamas laukas para_116 , lentelei:para", "Pridedamas laukas para_117 , lentelei:para",
                           "Pridedamas laukas para_118 , lentelei:para", "Pridedamas laukas para_119 , lentelei:para"}));
    EXPECT_TRUE(b.rec.dialogs().empty());
    EXPECT_EQ(b.rows("SELECT aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus FROM autooperacijos_h "
                     "WHERE aoph_kas IN ('mok1_20', 'mok2_20', 'mok3_20', 'mok1_21', "
                     "'mok2_21', 'mok3_21') ORDER BY aoph_id"),
              (Rows{"kitisl120|mok1_20|Kitos išlaidos|1|1", "kitisl320|mok3_20|Kitos išlaidos|1|1",
                    "kitpaj121|mok1_21|Kitos pajamos|1|1", "kitpaj221|mok2_21|Kitos pajamos|1|1",
                    "kitpaj321|mok3_21|Kitos pajamos|1|1", "savas220|mok2_20|Savos išlaidos|1|1"}));
    // Two lines each: the header's row debit, the lines' rows credit, the payment's own text.
    EXPECT_EQ(b.rows("SELECT aopd_hiddet, aopd_grup, aopd_spl_id, aopd_suma1, aopd_suma2 + aopd_suma8 + aopd_pvm1 + "
                     "aopd_pvm4, aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav, COUNT(*) "
                     "FROM autooperacijos_d WHERE aopd_aoph_id LIKE 'kit%' GROUP BY aopd_hiddet, aopd_grup, "
                     "aopd_spl_id, aopd_suma1, aopd_suma2 + aopd_suma8 + aopd_pvm1 + aopd_pvm4, aopd_teig_debkre, "
                     "aopd_neig_debkre, aopd_turinys, aopd_turinys_pav ORDER BY aopd_hiddet"),
              (Rows{"1|1|NULL|1|0|1|1|1||5", "2|1|NULL|1|0|2|2|1||5"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'savas220'"), "0");
    EXPECT_EQ(b.value("SELECT para_113 FROM para"), "7");
    // A NULL in either column would make the sum NULL, so this also shows that the new columns are
    // filled for the existing row.
    EXPECT_EQ(b.value("SELECT para_110 + para_119 FROM para"), "0");
    // The production header inserted before the run reads as blank here; a NULL would be printed
    // as NULL.
    EXPECT_EQ(b.rows("SELECT gamh_part_nr FROM gamyba_h"), Rows{""});
    EXPECT_TRUE(tk::indeksas(b.s, "gamyba_h", "gamh_part_nr"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'at_pard10'"), "3");

    const std::string all = "SELECT aoph_id FROM autooperacijos_h ORDER BY aoph_id";
    Rows before = b.rows(all);
    // This time the log is compared unfiltered: a second run finds everything in place and gives
    // only its banner.
    EXPECT_EQ(b.run("2.47"), Rows{"Tikrinama versija v2.47  Versija ideta 2012.01.14"});
    EXPECT_EQ(b.rows(all), before);
}

// The right is there before the step runs, under another title. It must keep title and group and
// must not get a second row, since the whole result is compared with one row.
TEST(V2x247, AnExistingPriceListRightKeepsItsTitle) {
    Bench b(Before{"2.47"});
    b.exec("INSERT INTO teisiu_formos (teif_id, teif_pav, teif_tgr_id) VALUES ('menu_pard_atask8', 'Kainynai', 'pard')");
    b.run("2.47");
    EXPECT_EQ(b.rows("SELECT teif_pav, teif_tgr_id FROM teisiu_formos WHERE teif_id = 'menu_pard_atask8'"),
              Rows{"Kainynai|pard"});
}

}  // namespace
