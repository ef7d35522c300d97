// What step 3.22 leaves on the demo firm: the payment operations merged, every payment line's
// kind, operation and note, the goods-payment templates, and the sale prices of inventory lines
// (its transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"
#include "upgrade/v3x/step_dialogs.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using upgrade::testing::first_dialog;
using upgrade::testing::other_dialogs;
using Rows = std::vector<std::string>;

// Payments of the operations that earlier steps add (service orders 19, other income 21); service
// orders of every subtype and one of a subtype without a note, paid on the demo firm's
// several-document payment; and a line linked to a sale and a purchase at once.
void add_service_payments(Bench& b) {
    // Neither number outlives the step: header 9322012 is expected to go from 21 to 20 and header
    // 9322013 from 19 to 22.
    b.exec("INSERT INTO mokejimai_h (mokh_id, mokh_tipas, mokh_moko_id) VALUES ('9322012', 1, 21), ('9322013', 2, 19)");
    // These two lines link to no document, so they end with an empty kind and note and take just
    // their header's merged operation: 20 for 9322016, 22 for 9322017.
    b.exec("INSERT INTO mokejimai_d (mokd_id, mokd_mokh_id, mokd_islaidos) VALUES ('9322016', '9322012', 15), "
           "('9322017', '9322013', 15)");
    // KITA is the subtype without a note. Its line must still get kind SER and operation 22, with
    // the note left empty instead of null.
    b.exec("INSERT INTO servisas_h (serh_id, serh_subtipas) VALUES ('S_AUTO', 'AUTO'), ('S_IT', 'IT'), "
           "('S_MONT', 'MONT'), ('S_NUOM', 'NUOM'), ('S_KITA', 'KITA')");
    // The five lines share header 9322001, which goes from operation 9 to 22, so kind and
    // operation come out the same for them and the note alone shows the subtype.
    b.exec("INSERT INTO mokejimai_d (mokd_id, mokd_mokh_id, mokd_pajamos, mokd_islaidos, mokd_serh_id) VALUES "
           "('L_AUTO', '9322001', 10, 0, 'S_AUTO'), ('L_IT', '9322001', 10, 0, 'S_IT'), "
           "('L_MONT', '9322001', 10, 0, 'S_MONT'), ('L_NUOM', '9322001', 10, 0, 'S_NUOM'), "
           "('L_KITA', '9322001', 10, 0, 'S_KITA')");
    // Header 9322014 has no operation, before or after the step. The line still ends as PAR, 22,
    // Pardavimas: the sale link wins over the purchase link, and a goods line without a header
    // operation falls back to 22.
    b.exec("INSERT INTO mokejimai_d (mokd_id, mokd_mokh_id, mokd_pajamos, mokd_parh_id, mokd_pirh_id) "
           "SELECT 'L_TWO', '9322014', 5, MIN(parh_id), (SELECT MIN(pirh_id) FROM pirkimai_h) FROM pardavimai_h");
}

TEST(V3x322, OperationsAreMergedAndEveryPaymentLineKnowsItsKindOperationAndNote) {
    Bench b(Before{"3.22"});
    // The rows have to be in place before the run, because the step fills operation and note once.
    // A line added after a first run keeps a null operation, as L_LATER shows in the test of the
    // second run.
    add_service_payments(b);
    b.run("3.22");

    // Sorting by position checks the order of the list along with its content: the new operation
    // 22 sits at 90, between 7 at 70 and 13 at 100.
    EXPECT_EQ(b.rows("SELECT moko_id, RTRIM(moko_pav), moko_rodyti FROM mok_operacijos WHERE moko_rodyti <> 0 "
                     "ORDER BY moko_rodyti"),
              (Rows{"1|Kasa|10", "3|Bankas|30", "5|Darbuot.skolos|50", "7|EKA(pos)|70",
                    "22|Prekių operacijos (pirk.pardav.grąž.paskyr.)|90", "13|Avansas|100", "20|Kiti mokėjimai|120"}));
    // The operations whose payments moved stay, at position 0.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mok_operacijos WHERE moko_id IN (2, 4, 6, 8, 9, 10, 11, 12, 14, 17, 18, "
                      "19, 21) AND moko_rodyti = 0"),
              "13");
    // The count covers the whole table, not just the 9322 rows, so no payment may be left on an
    // operation that was put at position 0. Headers with a null operation do not match IN and are
    // checked by the next list.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_moko_id IN (2, 4, 6, 8, 9, 10, 11, 12, 14, 17, 18, "
                      "19, 21)"),
              "0");
    // STR turns the number into text so that '-' can stand for null in the same column. Its width
    // of 2 pads on the left, which is why operation 1 is expected as ' 1'.
    EXPECT_EQ(b.rows("SELECT RTRIM(mokh_id), ISNULL(STR(mokh_moko_id, 2), '-') FROM mokejimai_h "
                     "WHERE mokh_id LIKE '9322%' ORDER BY mokh_id"),
              (Rows{"9322001|22", "9322002|22", "9322003|22", "9322004|22", "9322005| 1", "9322006| 3", "9322007| 5",
                    "9322008| 7", "9322009|13", "9322010|20", "9322011|20", "9322012|20", "9322013|22", "9322014|-"}));

    // line | kind | operation | note
    EXPECT_EQ(b.rows("SELECT RTRIM(mokd_id), RTRIM(mokd_tipas), ISNULL(STR(mokd_moko_id, 2), '-'), RTRIM(mokd_pastaba) "
                     "FROM mokejimai_d WHERE mokd_id LIKE '9322%' OR mokd_id LIKE 'L[_]%' ORDER BY mokd_id"),
              (Rows{"9322001|PAR|22|Pardavimas", "9322002|PAG|22|Pardavimo grąžinimas", "9322003|PIR|22|Pirkimas",
                    "9322004|PIG|22|Pirkimo grąžinimas", "9322005|PIR|22|Pirkimas", "9322006|PAR|22|Pardavimas",
                    "9322007|PAG|22|Pardavimo grąžinimas", "9322008|PIG|22|Pirkimo grąžinimas", "9322009|| 1|",
                    "9322010|| 3|", "9322011|| 5|", "9322012|| 7|", "9322013||13|", "9322014||20|", "9322015||20|",
                    "9322016||20|", "9322017||22|", "9322018||-|", "L_AUTO|SER|22|Auto serviso paskyra",
                    "L_IT|SER|22|IT serviso paskyra", "L_KITA|SER|22|", "L_MONT|SER|22|Montavimo paskyra",
                    "L_NUOM|SER|22|Nuomos paskyra", "L_TWO|PAR|22|Pardavimas"}));
    // Every sale line is a sale; it takes its header's operation (an advance payment's line too).
    EXPECT_EQ(b.rows("SELECT d.mokd_id FROM mokejimai_d d JOIN mokejimai_h h ON h.mokh_id = d.mokd_mokh_id "
                     "WHERE d.mokd_parh_id IS NOT NULL AND d.mokd_pargh_id IS NULL AND d.mokd_serh_id IS NULL AND "
                     "(d.mokd_tipas <> 'PAR' OR d.mokd_pastaba <> 'Pardavimas' OR d.mokd_moko_id <> ISNULL(h.mokh_moko_id, 22))"),
              Rows{});
    // A comparison with null is not true, so a null mokh_ppk would slip past the <> test; it is
    // therefore asked for separately.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_ppk <> 0 OR mokh_pik <> 0 OR mokh_ppk IS NULL"), "0");
    EXPECT_TRUE(other_dialogs(b).empty()) << first_dialog(b);
}

TEST(V3x322, GoodsTemplatesAreMadeAndTheOldOnesSwitchedOffWithTheirPaymentsMoved) {
    Bench b(Before{"3.22"});
    b.run("3.22");
    // In LIKE an underscore stands for one arbitrary character, so 'mok__22' matches 'mok1_22':
    // the first underscore takes the 1, the second the real underscore.
    EXPECT_EQ(b.rows("SELECT RTRIM(aoph_id), RTRIM(aoph_kas), RTRIM(aoph_pav), aoph_pagrindinis, aoph_aktyvus "
                     "FROM autooperacijos_h WHERE aoph_kas LIKE 'mok__22' ORDER BY aoph_kas"),
              (Rows{"op_kasa|mok1_22|Operacijų apmokėjimas per kasą|1|1",
                    "op_bank|mok2_22|Operacijų apmokėjimas per banką|1|1",
                    "op_darb|mok3_22|Operacijų apmokėjimas per darbuot.skolas|1|1"}));
    // hiddet, grup, sums 1-4, sides, text rule, text; in the order inserted.
    EXPECT_EQ(b.rows("SELECT aopd_hiddet, aopd_grup, aopd_suma1, aopd_suma2, aopd_suma3, aopd_suma4, "
                     "aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, RTRIM(aopd_turinys_pav) FROM autooperacijos_d "
                     "WHERE aopd_aoph_id = 'op_bank' ORDER BY aopd_id"),
              (Rows{"1|1|1|1|0|0|1|2|1|", "2|1|1|1|0|0|2|1|2|Prekių judėjimo operacijos", "1|1|0|0|1|0|1|2|3|Avansas",
                    "2|1|0|0|1|0|2|1|3|Avansas per banką"}));
    // The highest aopd_id of each template is its last inserted line, the advance line on the
    // second side. Sorting by template id puts op_darb before op_kasa, hence the order of the two
    // expected texts.
    EXPECT_EQ(b.rows("SELECT RTRIM(aopd_turinys_pav) FROM autooperacijos_d WHERE aopd_aoph_id IN ('op_kasa', 'op_darb') "
                     "AND aopd_id IN (SELECT MAX(aopd_id) FROM autooperacijos_d GROUP BY aopd_aoph_id) "
                     "ORDER BY aopd_aoph_id"),
              (Rows{"Avansas per darbuot.skolas", "Avansas per kasą"}));
    // The old templates are switched off, not deleted. Payment 9322004 still refers to pirg_dar
    // afterwards, so that row has to stay.
    EXPECT_EQ(b.rows("SELECT RTRIM(aoph_id), aoph_aktyvus FROM autooperacijos_h "
                     "WHERE aoph_id IN ('kasa_pirk', 'parg_bank', 'pirg_dar') ORDER BY aoph_id"),
              (Rows{"kasa_pirk|0", "parg_bank|0", "pirg_dar|0"}));
    // The cash purchase and the bank return move; the employee's return under the other id stays.
    EXPECT_EQ(b.rows("SELECT RTRIM(mokh_id), RTRIM(mokh_aoph_id) FROM mokejimai_h WHERE mokh_id IN ('9322002', "
                     "'9322003', '9322004') ORDER BY mokh_id"),
              (Rows{"9322002|op_kasa", "9322003|op_bank", "9322004|pirg_dar"}));
}

// The second run meets the results of the first, changed by hand. Each edit separates work that is
// repeated (template switch-off, header merge, operation 20, line kind) from fills that must not
// overwrite or complete what is there (line operation and note).
TEST(V3x322, RunAgainRedoesTheMergeButNotTheOneTimeFills) {
    Bench b(Before{"3.22"});
    b.run("3.22");
    // Between the runs: an old template switched on again with a payment pointed to it, a payment
    // of a merged operation, a line without an operation, a line note cleared, an operation renamed.
    b.exec("UPDATE autooperacijos_h SET aoph_aktyvus = 1 WHERE aoph_id = 'kasa_pirk'");
    // This header stood at operation 1 after the first run. Operation 10 is one of those merged
    // into 22, so the 22 and op_kasa expected below can come only from the second run.
    b.exec("UPDATE mokejimai_h SET mokh_aoph_id = 'kasa_pirk', mokh_moko_id = 10 WHERE mokh_id = '9322005'");
    // The line carries a purchase link but no kind, operation or note. The kind follows from the
    // link and is set as PIR; the operation stays null although its header ends on 22.
    b.exec("INSERT INTO mokejimai_d (mokd_id, mokd_mokh_id, mokd_pajamos, mokd_pirh_id) "
           "SELECT 'L_LATER', '9322005', 5, MIN(pirh_id) FROM pirkimai_h");
    // This is a sale line whose note was Pardavimas, so a repeated note fill would show at once.
    // The cleared note has to survive as the user's choice.
    b.exec("UPDATE mokejimai_d SET mokd_pastaba = '' WHERE mokd_id = '9322001'");
    // Name and position are both expected back, so a user's renaming or hiding of operation 20
    // does not outlive a run of the step.
    b.exec("UPDATE mok_operacijos SET moko_pav = 'Senas', moko_rodyti = 0 WHERE moko_id = 20");
    auto again = b.run("3.22");
    // The lines returned by the second run must not announce the goods operation as added again;
    // the row count below checks the same in the table.
    EXPECT_EQ(std::count(again.begin(), again.end(),
                         "Pridedamas laukas irasas i mok_operacijos- apmokejimas prekiu operacijos"),
              0);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mok_operacijos WHERE moko_pav LIKE 'Prekių operacijos%'"), "1");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_kas LIKE 'mok__22'"), "3");
    // One run gives a template four lines, as listed for op_bank above. Eight here would mean that
    // the second run had filled the same template again.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'op_kasa'"), "4");
    EXPECT_EQ(b.value("SELECT aoph_aktyvus FROM autooperacijos_h WHERE aoph_id = 'kasa_pirk'"), "0");
    EXPECT_EQ(b.rows("SELECT RTRIM(mokh_aoph_id), mokh_moko_id FROM mokejimai_h WHERE mokh_id = '9322005'"),
              Rows{"op_kasa|22"});
    EXPECT_EQ(b.rows("SELECT RTRIM(moko_pav), moko_rodyti FROM mok_operacijos WHERE moko_id = 20"),
              Rows{"Kiti mokėjimai|120"});
    // The kind is set again; operation and note are not filled again.
    EXPECT_EQ(b.rows("SELECT RTRIM(mokd_tipas), mokd_moko_id, RTRIM(mokd_pastaba) FROM mokejimai_d WHERE mokd_id = 'L_LATER'"),
              Rows{"PIR|NULL|"});
    // The brackets tell an empty note from a null one: joining text to null gives null, so a null
    // note would not come out as [].
    EXPECT_EQ(b.value("SELECT '[' + RTRIM(mokd_pastaba) + ']' FROM mokejimai_d WHERE mokd_id = '9322001'"), "[]");
    EXPECT_TRUE(other_dialogs(b).empty()) << first_dialog(b);
}

// The goods operation bears its number whatever the identity would give it; where it cannot be
// made, no payment or line is moved to a number that names no operation.
TEST(V3x322, GoodsOperationIsNumberedTwentyTwoOrNothingMovesToIt) {
    {
        Bench b(Before{"3.22"});
        b.exec("INSERT INTO mok_operacijos (moko_pav) VALUES ('Laikina')");  // takes 22
        b.exec("DELETE FROM mok_operacijos WHERE moko_pav = 'Laikina'");     // the identity gives 23 next
        b.run("3.22");
        EXPECT_EQ(b.rows("SELECT moko_id FROM mok_operacijos WHERE moko_pav LIKE 'Prekių operacijos%'"), Rows{"22"});
        EXPECT_EQ(b.value("SELECT mokh_moko_id FROM mokejimai_h WHERE mokh_id = '9322001'"), "22");
        // Both sides count the lines of the goods operation, once by the line's number and once by
        // its header's. They agree here because this case adds no line like L_TWO, which gets 22
        // under a header without an operation.
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_d WHERE mokd_moko_id = 22"),
                  b.value("SELECT COUNT(*) FROM mokejimai_d d JOIN mokejimai_h h ON h.mokh_id = d.mokd_mokh_id "
                          "WHERE h.mokh_moko_id = 22"));
        EXPECT_TRUE(other_dialogs(b).empty()) << first_dialog(b);
        // Numbering has to go on working after the step has placed 22 itself: a row inserted
        // without an id must get a higher number and not collide with the goods operation.
        b.exec("INSERT INTO mok_operacijos (moko_pav) VALUES ('Vėlesnė')");
        EXPECT_GT(std::stoi(b.value("SELECT moko_id FROM mok_operacijos WHERE moko_pav = 'Vėlesnė'")), 22);
    }
    {
        Bench b(Before{"3.22"});
        // The constraint refuses number 22 and lets other numbers through, so the insert of the
        // goods operation fails while the rest of the step can run.
        b.exec("ALTER TABLE mok_operacijos ADD CONSTRAINT ck_moko_22 CHECK (moko_id <> 22)");
        b.run("3.22");
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM mok_operacijos WHERE moko_pav LIKE 'Prekių operacijos%'"), "0");
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_moko_id = 22"), "0");
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_d WHERE mokd_moko_id = 22"), "0");
        EXPECT_EQ(b.value("SELECT mokh_moko_id FROM mokejimai_h WHERE mokh_id = '9322001'"), "9");
        // The line operations are filled even in this case. The line copies the 9 its header kept,
        // so header and line still agree.
        EXPECT_EQ(b.value("SELECT mokd_moko_id FROM mokejimai_d WHERE mokd_id = '9322001'"), "9");
        // The key of the line operations holds: every line names an operation that exists.
        EXPECT_TRUE(tk::forenkey(b.s, "mokejimai_d", "mokd_moko_id", "mok_operacijos", "moko_id"));
        EXPECT_EQ(other_dialogs(b).size(), 1u) << first_dialog(b);  // the refused insert
    }
}

TEST(V3x322, TemplateOfTheGoodsKindUnderAnotherIdKeepsPaymentsOnTheirOldTemplate) {
    Bench b(Before{"3.22"});
    // The kind mok1_22 belongs to op_kasa in a normal run. With that kind already taken the step
    // makes no op_kasa, although the id itself is free.
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('mano_kasa', 'mok1_22', 'Mano')");
    b.run("3.22");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_id = 'op_kasa'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_id IN ('op_bank', 'op_darb')"), "2");
    // The payment stays on kasa_pirk because its target op_kasa does not exist. The three
    // templates are handled separately: the bank payment in the next check moves as usual.
    EXPECT_EQ(b.value("SELECT RTRIM(mokh_aoph_id) FROM mokejimai_h WHERE mokh_id = '9322002'"), "kasa_pirk");
    EXPECT_EQ(b.value("SELECT RTRIM(mokh_aoph_id) FROM mokejimai_h WHERE mokh_id = '9322003'"), "op_bank");
    EXPECT_EQ(other_dialogs(b).size(), 1u) << first_dialog(b);  // the re-pointing to the missing template
}

// A template under the id of a goods template but of another kind keeps its own lines and no
// payment is moved onto it.
TEST(V3x322, TemplateOfAnotherKindUnderTheGoodsIdIsLeftAlone) {
    Bench b(Before{"3.22"});
    // This is the reverse of the test above: the id op_bank is taken while the kind mok2_22 is
    // free.
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('op_bank', 'mano', 'Mano')");
    b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet) VALUES ('op_bank', 1)");
    b.run("3.22");
    EXPECT_EQ(b.rows("SELECT RTRIM(aoph_kas), aoph_aktyvus FROM autooperacijos_h WHERE aoph_id = 'op_bank'"),
              Rows{"mano|1"});
    // The one line is the user's own. A count of five would mean that the step had added its four
    // lines to a template of another kind.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'op_bank'"), "1");
    EXPECT_EQ(b.value("SELECT RTRIM(mokh_aoph_id) FROM mokejimai_h WHERE mokh_id = '9322003'"), "parg_bank");
    EXPECT_EQ(b.value("SELECT RTRIM(mokh_aoph_id) FROM mokejimai_h WHERE mokh_id = '9322002'"), "op_kasa");
    EXPECT_EQ(other_dialogs(b).size(), 1u) << first_dialog(b);  // the refused header
}

TEST(V3x322, InventoryLinesGetTheSalePriceOfTheirWarehouseOnceAndSaleTypesStartEmpty) {
    Bench b(Before{"3.22"});
    // The join picks a line whose header exists, since its warehouse is read from that header
    // below. The prices set up later hang on this line's product and warehouse.
    std::string line = b.value("SELECT MIN(d.invd_id) FROM inventorizacija_d d JOIN inventorizacija_h h ON "
                               "h.invh_id = d.invd_invh_id");
    std::string pre = b.value("SELECT RTRIM(invd_pre_id) FROM inventorizacija_d WHERE invd_id = '" + line + "'");
    std::string san = b.value("SELECT RTRIM(h.invh_san_id) FROM inventorizacija_d d JOIN inventorizacija_h h ON "
                              "h.invh_id = d.invd_invh_id WHERE d.invd_id = '" + line + "'");
    // The warehouse's own price stands; in a warehouse without a price of its own the catalogue's.
    // (The step's preamble derives the prices with VAT from those without.)
    b.exec("UPDATE prekes SET pre_pvm = 21, pre_kaina_a = 9.5, pre_kaina_ap = 11.5 WHERE pre_id = '" + pre + "'");
    // Removing the product's stock rows leaves just the two inserted below. The comparison further
    // down needs this too: its subquery may find no more than one row of the product with a net
    // price above 0.
    b.exec("DELETE FROM likuciai WHERE lik_pre_id = '" + pre + "'");
    // The prices fit the 21 percent VAT set above: 12.25 * 1.21 = 14.8225, or 14.82 in cents. They
    // differ from the catalogue's 9.5 and 11.5, so the result tells which source was used.
    b.exec("INSERT INTO likuciai (lik_pre_id, lik_san_id, lik_kaina_a, lik_kaina_ap) VALUES ('" + pre + "', '" + san +
           "', 12.25, 14.82)");
    b.exec("INSERT INTO inventorizacija_h (invh_id, invh_san_id) SELECT 'H_OTHER', MIN(san_id) FROM sandeliai "
           "WHERE san_id <> '" + san + "'");
    // A stock row with price 0 counts as having no price of its own, so D_OTHER must fall through
    // to the catalogue's 9.5.
    b.exec("INSERT INTO likuciai (lik_pre_id, lik_san_id, lik_kaina_a, lik_kaina_ap) SELECT '" + pre +
           "', invh_san_id, 0, 0 FROM inventorizacija_h WHERE invh_id = 'H_OTHER'");
    // A line whose header is gone (on a database without the lines' key).
    b.exec("ALTER TABLE inventorizacija_d DROP CONSTRAINT inventorizacija_d_fk2");
    // D_OTHER tests the fall back to the catalogue. D_ORPHAN has no header to give it a warehouse,
    // so it must end at 0 and not at null, even though its product has a price.
    b.exec("INSERT INTO inventorizacija_d (invd_id, invd_invh_id, invd_pre_id) VALUES ('D_OTHER', 'H_OTHER', '" + pre +
           "'), ('D_ORPHAN', 'H_NONE', '" + pre + "')");
    b.run("3.22");
    // The expression names the source of the gross price instead of its amount, because the step
    // recomputes gross prices before it uses them. A value that matches neither source gives null
    // and fails the comparison.
    const std::string gross = "CASE WHEN invd_pardp = 0 THEN '0' WHEN invd_pardp = (SELECT lik_kaina_ap FROM likuciai "
                              "WHERE lik_pre_id = invd_pre_id AND lik_kaina_a > 0) THEN 'warehouse' WHEN invd_pardp = "
                              "(SELECT pre_kaina_ap FROM prekes WHERE pre_id = invd_pre_id) THEN 'catalogue' END";
    EXPECT_EQ(b.rows("SELECT RTRIM(invd_id), invd_pard, " + gross + " FROM inventorizacija_d WHERE invd_id IN ('" +
                     line + "', 'D_OTHER', 'D_ORPHAN') ORDER BY invd_id"),
              (Rows{line + "|12.250000|warehouse", "D_ORPHAN|0.000000|0", "D_OTHER|9.500000|catalogue"}));
    // With VAT at 21 percent the gross price must be above the net one; equal or zero prices would
    // make the source check above say little.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_id = '" + pre + "' AND pre_kaina_ap > pre_kaina_a"), "1");
    // The inner join leaves D_ORPHAN out. For lines with a header the net price must be filled and
    // the gross price must not fall below it.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM inventorizacija_d d JOIN inventorizacija_h h ON h.invh_id = d.invd_invh_id "
                      "WHERE d.invd_pard IS NULL OR d.invd_pardp < d.invd_pard"),
              "0");
    // A later price is not filled in again.
    b.exec("UPDATE prekes SET pre_kaina_a = 1 WHERE pre_id = '" + pre + "'");
    // The catalogue's net price is now 1, so a repeated fill would change D_OTHER from 9.5 to 1.
    b.run("3.22");
    EXPECT_EQ(b.value("SELECT invd_pard FROM inventorizacija_d WHERE invd_id = 'D_OTHER'"), "9.500000");

    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pard_tipai"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_ptip_id IS NOT NULL"), "0");
    // The columns are joined in SQL into one text per row. The pattern with % on both sides
    // catches the menu right as well as the three rights for adding, editing and deleting.
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_id) + '|' + RTRIM(teif_tgr_id) + '|' + RTRIM(teif_pav) FROM teisiu_formos "
                     "WHERE teif_id LIKE '%ptip%' ORDER BY teif_id"),
              (Rows{"menu_reg_ptip|menu.reg.ptip|Meniu -> Registrai -> Pard.tipai", "ptip_na|ptip|Pard.tipai ->Naujas",
                    "ptip_ta|ptip|Pard.tipai ->Taisyti", "ptip_tr|ptip|Pard.tipai ->Trinti"}));
    // The group menu.reg.ptip hangs under menu.reg, while ptip has an empty parent, which shows as
    // nothing after the bar.
    EXPECT_EQ(b.rows("SELECT RTRIM(tgr_id) + '|' + RTRIM(tgr_tgr_id) FROM teigrupes WHERE tgr_id LIKE '%ptip' "
                     "ORDER BY tgr_id"),
              (Rows{"menu.reg.ptip|menu.reg", "ptip|"}));
    EXPECT_EQ(b.rows("SELECT '[' + RTRIM(para_130) + RTRIM(para_139) + ']' FROM para"), Rows{"[]"});
    EXPECT_TRUE(other_dialogs(b).empty()) << first_dialog(b);
}

TEST(V3x322, MissingPriceFunctionShowsOneErrorPerInventoryAndLeavesZero) {
    Bench b(Before{"3.22"});
    // The function is dropped before the run, so the step meets the gap while it fills the prices,
    // not at its start.
    b.conn().execute_native("DROP FUNCTION f_pardp_abc(text, text, text)");
    b.run("3.22");
    // The expected number is counted in inventory headers, not lines: an inventory with many lines
    // still shows one error, and a failure in one does not stop the next.
    EXPECT_EQ(std::to_string(other_dialogs(b).size()), b.value("SELECT COUNT(*) FROM inventorizacija_h"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM inventorizacija_d WHERE invd_pardp <> 0"), "0");
    // The net prices do not depend on the dropped function. Finding some that are not 0 shows that
    // the gross fill failed alone and the step carried on.
    EXPECT_NE(b.value("SELECT COUNT(*) FROM inventorizacija_d WHERE invd_pard <> 0"), "0");
}

}  // namespace
