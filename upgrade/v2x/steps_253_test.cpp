// What step 2.53 leaves on the demo firm (its transcript: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// The 43 rights of the order kinds, in the order they are registered.
const Rows kOrderRightIds = {
    "uperk_na",     "uperk_ta",   "uperk_tr",     "uperk_sp",    "uperk_dok",  "upard_na",      "upard_ta",
    "upard_tr",     "upard_sp",   "upard_dok",    "upirk_na",    "upirk_ta",   "upirk_tr",      "upirk_sp",
    "upirk_dok",    "ugam_na",    "ugam_ta",      "ugam_tr",     "ugam_sp",    "ugam_dok",      "uperk_iv",
    "uperk_iv_1",   "uperk_iv_2+", "uperk_iv_x",  "uperk_iv_stat", "upirk_iv", "upirk_iv_1",    "upirk_iv_2+",
    "upirk_iv_3+",  "upirk_iv_x", "upirk_iv_stat", "upard_iv",   "upard_iv_1", "upard_iv_2+",   "upard_iv_3+",
    "upard_iv_x",   "upard_iv_stat", "ugam_iv",   "ugam_iv_1",   "ugam_iv_2+", "ugam_iv_3+",    "ugam_iv_x",
    "ugam_iv_stat",
};

// "group|title" of a right, empty when it is missing.
std::string right(Bench& b, const std::string& id) {
    Rows r = b.rows("SELECT teif_tgr_id, teif_pav FROM teisiu_formos WHERE teif_id = '" + id + "'");
    // Group and title are joined by a bar, so even a right with both blank would read as "|". An
    // empty result therefore means that there is no row.
    return r.empty() ? std::string() : r[0];
}

// One run on a firm that has not had the step, checked area by area: statuses, rights, groups,
// counters, tables with their keys, and finally the defaults that a new order gets.
TEST(V2x253, Step253RegistersTheStatusListTheRightsAndTheTables) {
    Bench b(Before{"2.53"});
    // Production orders and write-offs have rights of their own since 1.18: they keep their titles.
    ASSERT_EQ(right(b, "nur_dok"), "nur|Nurašymai -> Dokumentai");
    b.run("2.53");
    // Ordered by place, not by id: 28 at 50 comes before 27 at 60. Statuses with place 0 are not
    // on the list and are left out.
    EXPECT_EQ(b.rows("SELECT stat_id, RTRIM(stat_pav), stat_uzss FROM statusai WHERE stat_uzss <> 0 ORDER BY stat_uzss"),
              (Rows{"1|Ruošiamas|10", "12|Paruoštas|20", "13|Išsiųstas|30", "14|Patvirtintas|40",
                    "28|Dalinai perkeltas|50", "27|Perkeltas|60", "18|Atšauktas|70"}));
    // Four kinds with 5 general rights make 20; on entry, uperk has 5 and the other three kinds 6
    // each, which makes 23 more. The loop below then names any id that is missing.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_tgr_id IN ('uperk', 'uperk.iv', 'upard', "
                      "'upard.iv', 'upirk', 'upirk.iv', 'ugam', 'ugam.iv')"),
              "43");
    for (const std::string& id : kOrderRightIds) EXPECT_NE(right(b, id), "") << id;
    // This is the one entry right that the other three kinds have and uperk lacks.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id = 'uperk_iv_3+'"), "0");
    struct Case {
        const char *id, *group_title;
    };
    // The first element names its type so that the compiler can deduce the list; the bare braces
    // after it are converted to Case.
    for (const Case& c : {Case{"ugam_tr", "ugam|Gamybos užsakymai -> Trinti"},
                          {"uperk_dok", "uperk|Perkėlimų užsakymai -> Dokumentai"},
                          {"uperk_iv_1", "uperk.iv|Perkėlimų užsak. įvedime, mygtukas GERAI(įvesti), kai statusas RUOŠIAMAS"},
                          {"upirk_iv_3+", "upirk.iv|Pirkimų užsak. įvedime, pridėti paslaugą iš paslaugų kortelių (3+)"},
                          {"upard_iv_stat", "upard.iv|Pardavimų užsak. keisti statusus"},
                          {"nur_dok", "nur|Nurašymai -> Dokumentai"},
                          {"nur_iv_tvirt", "nur.iv|Nurašymo įvedime, varnelė: tvirtinti įvedimą"},
                          {"inv_dok", "inv|Inventorizacijos -> Dokumentai"},
                          {"menu_ats_suz", "menu.ats.suz|Meniu->Atsargos->Perkėlimų užsakymai"}})
        EXPECT_EQ(right(b, c.id), c.group_title) << c.id;
    EXPECT_EQ(b.rows("SELECT tgr_id, tgr_tgr_id, tgr_pav FROM teigrupes WHERE tgr_id IN ('nur.iv', "
                     "'uperk', 'uperk.iv') ORDER BY tgr_id"),
              (Rows{"nur.iv|nur| įvedimas", "uperk||Perkelimų užsakymai", "uperk.iv|uperk|Perkelimų užsakymų įvedimas"}));
    // The lines, the headers and the order numbers each have a counter of their own, starting from
    // 0.
    EXPECT_EQ(b.rows("SELECT RTRIM(nr_lentele), nr_reiksme FROM nraktai WHERE nr_lentele LIKE 'uzsakymais[_]%' "
                     "ORDER BY nr_lentele"),
              (Rows{"uzsakymais_d|0", "uzsakymais_h|0", "uzsakymais_nr|0"}));
    EXPECT_TRUE(tk::indeksaspk(b.s, "uzsakymais_d", "uzssd_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "uzsakymais_d", "uzssd_uzssh_id", "uzsakymais_h", "uzssh_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "perkelimai_d", "perd_uzssh_id", "uzsakymais_h", "uzssh_id"));
    // An order and its line as the entry form writes them: defaults of the confirmed flag, the
    // VAT rate and the related-product quantity.
    b.exec("INSERT INTO uzsakymais_h (uzssh_id, uzssh_stat_id) VALUES ('1', 1)");
    b.exec("INSERT INTO uzsakymais_d (uzssd_id, uzssd_uzssh_id) VALUES ('1', '1')");
    // The insert left these columns out, so the values come from defaults. A NULL number would
    // make the bracketed text NULL, and -1 stands for a related line number that is NULL.
    EXPECT_EQ(b.rows("SELECT h.uzssh_patvirtinta, '[' + RTRIM(h.uzssh_nr) + ']', d.uzssd_pvm, d.uzssd_kiekis_susije, "
                     "ISNULL(d.uzssd_eilnr_susije, -1) FROM uzsakymais_h h JOIN uzsakymais_d d ON d.uzssd_uzssh_id = h.uzssh_id"),
              (Rows{"1|[]|0.00|0.000|-1"}));
    // The supplier of these values is the step: existing lines have a related quantity, while
    // their related line number stays NULL.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaip_d WHERE uzspd_kiekis_susije IS NULL OR uzspd_eilnr_susije IS NOT NULL"),
              "0");
}

// Damages the result of a first run in several ways and runs the step again, to show which parts
// are restored and which are left as found.
TEST(V2x253, Step253AgainPutsTheStatusPlacesBackAndAddsOnlyTheEmployeeKeys) {
    Bench b(Before{"2.53"});
    b.run("2.53");
    // Both statuses get a wrong place, but they end differently: 12 goes back to 20, while 27
    // keeps 99.
    b.exec("UPDATE statusai SET stat_uzss = 99 WHERE stat_id IN (12, 27)");
    b.exec("UPDATE teisiu_formos SET teif_pav = 'Savas' WHERE teif_id = 'uperk_na'");
    // A line there before its VAT rate came gets the standard rate.
    b.exec("INSERT INTO uzsakymais_h (uzssh_id) VALUES ('1')");
    b.exec("INSERT INTO uzsakymais_d (uzssd_id, uzssd_uzssh_id) VALUES ('1', '1')");
    // SQL Server refuses to drop a column while a default constraint depends on it, so the
    // constraint goes first. Its name is looked up with tk::df.
    b.exec("ALTER TABLE uzsakymais_d DROP CONSTRAINT " + tk::df(b.s, "uzsakymais_d", "uzssd_pvm"));
    b.exec("ALTER TABLE uzsakymais_d DROP COLUMN uzssd_pvm");
    // Keys lost since: those of the transfer links come only with their column, those of the
    // employees' warehouses are looked for on every run.
    struct Key {
        // The name is a foreign key when it starts with FK_ and otherwise an index; that prefix
        // decides both how it is dropped and how it is looked for. The last field says whether the
        // next run must bring it back.
        const char *table, *name;
        bool again;
    };
    const Key keys[] = {
        {"perkelimai_d", "FK_perkelimai_d_uzsakymais_d_perd_uzssd_id", false},
        {"statusai", "stat_uzss", false},
        {"darbuotojai", "FK_darbuotojai_sandeliai_dar_san_id_perk1", true},
        {"darbuotojai", "dar_san_id_perk2", true},
    };
    for (const Key& k : keys)
        b.exec(std::string(k.name).rfind("FK_", 0) == 0
                   ? std::string("ALTER TABLE ") + k.table + " DROP CONSTRAINT " + k.name
                   : std::string("DROP INDEX ") + k.table + "." + k.name);
    b.rec.reset();
    b.run("2.53");
    EXPECT_EQ(b.rows("SELECT stat_id, stat_uzss FROM statusai WHERE stat_id IN (12, 27) ORDER BY stat_id"),
              (Rows{"12|20", "27|99"}));
    // A title changed by the firm outlives the second run.
    EXPECT_EQ(right(b, "uperk_na"), "uperk|Savas");
    // The column was added again while the line existed, so the line gets 21.00. A line inserted
    // when the column is already there gets 0.00, as the test above shows.
    EXPECT_EQ(b.value("SELECT uzssd_pvm FROM uzsakymais_d WHERE uzssd_id = '1'"), "21.00");
    for (const Key& k : keys) {
        const bool is_fk = std::string(k.name).rfind("FK_", 0) == 0;
        // Equality with the flag checks both directions: keys marked false must still be missing,
        // not merely be left unmentioned.
        EXPECT_EQ(is_fk ? tk::fk(b.s, k.name) : tk::indeksas(b.s, k.table, k.name), k.again) << k.name;
    }
    // Three counters and, below, two statuses: the second run has not inserted any of them twice.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM nraktai WHERE nr_lentele LIKE 'uzsakymais[_]%'"), "3");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM statusai WHERE stat_id IN (27, 28)"), "2");
    EXPECT_TRUE(b.rec.dialogs().empty());
}

// Starts from a header table without primary key, indexes or foreign keys and with only some
// columns. The step must complete it in place and keep its row.
TEST(V2x253, Step253CompletesAnOrderTableLeftWithoutItsKeys) {
    Bench b(Before{"2.53"});
    b.exec("CREATE TABLE uzsakymais_h (uzssh_id char(10) NOT NULL, uzssh_stat_id int NULL, uzssh_san1_id char(10) NULL, "
           "uzssh_san2_id char(10) NULL, uzssh_nr char(20) NULL, uzssh_data datetime NULL, uzssh_data_dok datetime NULL, "
           "uzssh_patvirtinta int NULL, uzssh_galioja_iki datetime NULL)");
    // The row is there before the missing columns are added, so it shows what existing orders get:
    // 0.0000 in both uzssh_savik and uzssh_savikp.
    b.exec("INSERT INTO uzsakymais_h (uzssh_id) VALUES ('7')");
    b.run("2.53");
    EXPECT_TRUE(tk::indeksaspk(b.s, "uzsakymais_h", "uzssh_id"));
    EXPECT_TRUE(tk::indeksas(b.s, "uzsakymais_h", "uzssh_galioja_iki"));
    EXPECT_TRUE(tk::forenkey(b.s, "uzsakymais_h", "uzssh_san2_id", "sandeliai", "san_id"));
    EXPECT_EQ(b.rows("SELECT uzssh_id, uzssh_savik, uzssh_savikp FROM uzsakymais_h"), (Rows{"7|0.0000|0.0000"}));
    // Completing the table has a limit: this column is not added to a header table that was
    // already there.
    EXPECT_FALSE(tk::laukas(b.s, "uzsakymais_h", "uzssh_pirh_id"));
}

}  // namespace
