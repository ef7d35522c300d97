// What steps 5.86 to 5.99 leave, and their edge cases: the order lines' progress in server
// functions against the stored quantities they replace, the completion percentages of the order
// headers, the residual values of depreciation lines, the history limit, the reversed link of
// customer-order and supplier-order lines, the document number of payment lines and the purchase
// fills (their transcripts: upgrade/step/chain_test.cpp).
//
// Where a step needs a column that a step of 5.00 to 5.69 makes, the test adds it as that step
// does when the chain does not have it yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "toolkit/text.h"
#include "upgrade/step/bench.h"
#include "upgrade/v5x/bench_rows.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using upgrade::testing::ensure_column;
using upgrade::testing::insert_keyed;
using Rows = std::vector<std::string>;

// The dialogs shown, but those of the settings row's history trigger, which every trigger rebuild
// shows until version 7.58 gives the row its changed-by column.
std::vector<std::string> dialogs(const Bench& b) {
    std::vector<std::string> out;
    for (const auto& d : b.rec.dialogs())
        if (d.text.find("para_koregavo") == std::string::npos) out.push_back(d.text);
    return out;
}

// Orders of the five kinds in every state, with the documents that carry them out and the stored
// quantities as the application kept them: the sums of those documents' lines.
void orders_of_every_state(Bench& b) {
    ensure_column(b, "uzsakymaip_d", "uzspd_uzstd_id", "char(10) NULL");
    b.exec("DELETE FROM uzsakymaip_d");
    b.exec("DELETE FROM uzsakymaip_h");
    b.exec("DELETE FROM uzsakymait_d");
    b.exec("DELETE FROM uzsakymait_h");
    // Supplier orders: T1 purchased in full on one line and not at all on the other (80 %); T2
    // without lines.
    b.exec("INSERT INTO uzsakymait_h (uzsth_id) VALUES ('T1'), ('T2')");
    b.exec("INSERT INTO uzsakymait_d (uzstd_id, uzstd_uzsth_id, uzstd_pre_id, uzstd_uzsakyta, uzstd_nupirkta) VALUES "
           "('M1', 'T1', '3', 8, 8), ('M2', 'T1', '3', 2, 0)");
    insert_keyed(b, "pirkimai_h", "pirh_id",
                 "(pirh_id, pirh_data, pirh_patvirtinta) VALUES (9801, '20190301', 1), (9802, '20190302', 0)");
    insert_keyed(b, "pirkimai_d", "pird_id",
                 "(pird_id, pird_pirh_id, pird_pre_id, pird_pirkta, pird_uzstd_id) VALUES (9811, 9801, '3', 5, 'M1'), "
                 "(9812, 9802, '3', 3, 'M1')");
    // Customer orders: P1 3 of 10 and 3 of 5 done (40 %), by a confirmed and an unconfirmed sale;
    // P2 all done; P3 more than ordered; P4 ordered quantities summing to 0; P5 no ordered quantity
    // at all; P6 without lines; P7 a percentage beyond what the column takes.
    b.exec("INSERT INTO uzsakymaip_h (uzsph_id) VALUES ('P1'), ('P2'), ('P3'), ('P4'), ('P5'), ('P6'), ('P7')");
    b.exec("INSERT INTO uzsakymaip_d (uzspd_id, uzspd_uzsph_id, uzspd_pre_id, uzspd_uzsakyta, uzspd_parduota, "
           "uzspd_uzstd_id) VALUES ('L1', 'P1', '3', 10, 3, 'M1'), ('L2', 'P1', '3', 5, 3, NULL), "
           "('L3', 'P2', '3', 4, 4, 'M2'), ('L4', 'P2', '3', 6, 6, NULL), ('L5', 'P3', '3', 2, 5, NULL), "
           "('L6', 'P4', '3', 0, 1, NULL), ('L7', 'P4', '3', 0, 0, NULL), ('L8', 'P5', '3', NULL, 0, NULL), "
           "('L9', 'P7', '3', 0.001, 100000, NULL)");
    insert_keyed(b, "pardavimai_h", "parh_id",
                 "(parh_id, parh_data, parh_patvirtinta) VALUES (9821, '20190301', 1), (9822, '20190302', 0)");
    insert_keyed(b, "pardavimai_d", "pard_id",
                 "(pard_id, pard_parh_id, pard_pre_id, pard_parduota, pard_uzspd_id) VALUES (9831, 9821, '3', 2, 'L1'), "
                 "(9832, 9822, '3', 1, 'L1'), (9833, 9821, '3', 3, 'L2'), (9834, 9821, '3', 4, 'L3'), "
                 "(9835, 9821, '3', 6, 'L4'), (9836, 9821, '3', 5, 'L5'), (9837, 9821, '3', 1, 'L6'), "
                 "(9838, 9821, '3', 100000, 'L9')");
    // Production orders: G1 10 ordered, 6 made (one line of 2 packages of 2, one of 2), 4 sold;
    // G2 ordered quantities summing to 0.
    b.exec("INSERT INTO uzsakymaig_h (uzsgh_id) VALUES ('G1'), ('G2')");
    b.exec("INSERT INTO uzsakymaig_d (uzsgd_id, uzsgd_uzsgh_id, uzsgd_pre_id, uzsgd_uzsakyta, uzsgd_pagaminta, "
           "uzsgd_parduota) VALUES ('GL1', 'G1', '3', 10, 6, 4), ('GL2', 'G2', '3', 0, 0, 0)");
    insert_keyed(b, "gamyba_h", "gamh_id", "(gamh_id, gamh_data) VALUES (9841, '20190301')");
    insert_keyed(b, "gamyba_p", "gamp_id",
                 "(gamp_id, gamp_gamh_id, gamp_pre_id, gamp_kiekis, gamp_pakuote, gamp_pakuoteje, gamp_uzsgd_id) VALUES "
                 "(9851, 9841, '3', 2, 1, 2, 'GL1'), (9852, 9841, '3', 2, 0, 0, 'GL1')");
    insert_keyed(b, "pardavimai_d", "pard_id",
                 "(pard_id, pard_parh_id, pard_pre_id, pard_parduota, pard_uzsgd_id) VALUES (9839, 9821, '3', 4, 'GL1')");
    // Service orders: E1 1 of 3 done by a service document. Transfer orders: S1 transferred whole.
    b.exec("INSERT INTO uzsakymaie_h (uzseh_id) VALUES ('E1')");
    b.exec("INSERT INTO uzsakymaie_d (uzsed_id, uzsed_uzseh_id, uzsed_pre_id, uzsed_uzsakyta, uzsed_parduota) VALUES "
           "('EL1', 'E1', '3', 3, 1)");
    insert_keyed(b, "servisas_h", "serh_id", "(serh_id, serh_data) VALUES (9861, '20190301')");
    insert_keyed(b, "servisas_d", "serd_id",
                 "(serd_id, serd_serh_id, serd_pre_id, serd_kiekis, serd_uzsed_id) VALUES (9871, 9861, '3', 1, 'EL1')");
    b.exec("INSERT INTO uzsakymais_h (uzssh_id) VALUES ('S1')");
    b.exec("INSERT INTO uzsakymais_d (uzssd_id, uzssd_uzssh_id, uzssd_pre_id, uzssd_uzsakyta, uzssd_perkelta) VALUES "
           "('SL1', 'S1', '3', 4, 4)");
    insert_keyed(b, "perkelimai_h", "perh_id", "(perh_id, perh_data) VALUES (9881, '20190301')");
    insert_keyed(b, "perkelimai_d", "perd_id",
                 "(perd_id, perd_perh_id, perd_pre_id, perd_perkelta, perd_uzssd_id) VALUES (9891, 9881, '3', 1, 'SL1'), "
                 "(9892, 9881, '3', 3, 'SL1')");
}

TEST(V5x586, TheProgressFunctionsGiveWhatTheStoredColumnsHeldAndTheHeadersTheirPercentages) {
    Bench b(Before{"5.86"});
    orders_of_every_state(b);
    for (const char* v : {"5.86", "5.87", "5.88", "5.89"}) b.run(v);
    // The one header whose percentage numeric(8,2) cannot hold shows its dialog alone.
    std::vector<std::string> shown = dialogs(b);
    ASSERT_EQ(shown.size(), 1u) << shown[0];
    EXPECT_NE(shown[0].find("overflow"), std::string::npos) << shown[0];

    struct Kind {
        const char *lines, *key, *function, *stored;
    };
    for (const Kind& k : {Kind{"uzsakymaip_d", "uzspd_id", "f_uzspd_parduota", "uzspd_parduota_old"},
                          Kind{"uzsakymait_d", "uzstd_id", "f_uzstd_nupirkta", "uzstd_nupirkta_old"},
                          Kind{"uzsakymaig_d", "uzsgd_id", "f_uzsgd_pagaminta", "uzsgd_pagaminta_old"},
                          Kind{"uzsakymaig_d", "uzsgd_id", "f_uzsgd_parduota", "uzsgd_parduota_old"},
                          Kind{"uzsakymaie_d", "uzsed_id", "f_uzsed_parduota", "uzsed_parduota_old"},
                          Kind{"uzsakymais_d", "uzssd_id", "f_uzssd_perkelta", "uzssd_perkelta_old"}}) {
        const std::string differing = b.value(std::string("SELECT COUNT(*) FROM ") + k.lines + " WHERE ISNULL(dbo." +
                                              k.function + "(" + k.key + "), 0) <> ISNULL(" + k.stored + ", 0)");
        EXPECT_EQ(differing, "0") << k.function;
        EXPECT_FALSE(tk::laukas(b.s, k.lines, std::string(k.stored).substr(0, std::string(k.stored).size() - 4)));
    }
    // Nothing done is null, not 0.
    EXPECT_EQ(b.value("SELECT ISNULL(CAST(dbo.f_uzstd_nupirkta('M2') AS varchar(20)), 'NULL')"), "NULL");

    auto percentages = [&](const char* table, const char* key, const char* column) {
        return b.rows(std::string("SELECT RTRIM(") + key + "), ISNULL(CAST(" + column + " AS varchar(20)), 'NULL') FROM " +
                      table + " ORDER BY " + key);
    };
    EXPECT_EQ(percentages("uzsakymaip_h", "uzsph_id", "uzsph_procp"),
              (Rows{"P1|40.00", "P2|100.00", "P3|250.00", "P4|NULL", "P5|0.00", "P6|NULL", "P7|NULL"}));
    // Ordered from suppliers: 8 on L1's supplier-order line, 2 on L3's.
    EXPECT_EQ(percentages("uzsakymaip_h", "uzsph_id", "uzsph_proct"),
              (Rows{"P1|53.33", "P2|20.00", "P3|0.00", "P4|NULL", "P5|0.00", "P6|NULL", "P7|0.00"}));
    EXPECT_EQ(percentages("uzsakymait_h", "uzsth_id", "uzsth_proct"), (Rows{"T1|80.00", "T2|NULL"}));
    EXPECT_EQ(percentages("uzsakymaig_h", "uzsgh_id", "uzsgh_procg"), (Rows{"G1|60.00", "G2|NULL"}));
    EXPECT_EQ(percentages("uzsakymaig_h", "uzsgh_id", "uzsgh_procp"), (Rows{"G1|40.00", "G2|NULL"}));
    EXPECT_EQ(percentages("uzsakymaie_h", "uzseh_id", "uzseh_proce"), (Rows{"E1|33.33"}));
    EXPECT_EQ(percentages("uzsakymais_h", "uzssh_id", "uzssh_procs"), (Rows{"S1|100.00"}));

    // After 5.89, 5.90 computes nothing: a percentage changed since stays.
    b.exec("UPDATE uzsakymait_h SET uzsth_proct = 1 WHERE uzsth_id = 'T1'");
    b.run("5.90");
    EXPECT_EQ(b.value("SELECT uzsth_proct FROM uzsakymait_h WHERE uzsth_id = 'T1'"), "1.00");
}

// The demo firm's own orders, as the chain leaves them: nothing of them carried out yet, every
// stored quantity 0 and every function nothing; an order with lines 0 %, one whose ordered
// quantities sum to 0 or without lines none.
TEST(V5x589, TheDemoFirmsOrdersAfterTheChain) {
    Bench b(Before{"5.90"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaip_d WHERE ISNULL(dbo.f_uzspd_parduota(uzspd_id), 0) <> "
                      "ISNULL(uzspd_parduota_old, 0)"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymait_d WHERE ISNULL(dbo.f_uzstd_nupirkta(uzstd_id), 0) <> "
                      "ISNULL(uzstd_nupirkta_old, 0)"),
              "0");
    EXPECT_EQ(b.rows("SELECT RTRIM(uzsph_id), ISNULL(CAST(uzsph_procp AS varchar(20)), 'NULL') FROM uzsakymaip_h WHERE "
                     "uzsph_id LIKE 'D570P_' ORDER BY uzsph_id"),
              (Rows{"D570P1|0.00", "D570P2|NULL", "D570P3|0.00", "D570P4|NULL"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaip_h WHERE uzsph_procp IS NULL"), "2");
    EXPECT_EQ(b.rows("SELECT RTRIM(uzsth_id), ISNULL(CAST(uzsth_proct AS varchar(20)), 'NULL') FROM uzsakymait_h WHERE "
                     "uzsth_proct IS NULL OR uzsth_proct <> 0 ORDER BY uzsth_id"),
              (Rows{"D570T1|NULL"}));
}

TEST(V5x586, AStoredColumnsDefaultOfTheOldServersNameGoesWithTheRename) {
    Bench b(Before{"5.86"});
    const std::string df = tk::df(b.s, "uzsakymait_d", "uzstd_nupirkta");
    ASSERT_FALSE(df.empty());
    b.exec("ALTER TABLE uzsakymait_d DROP CONSTRAINT " + df);
    b.exec("ALTER TABLE uzsakymait_d ADD CONSTRAINT DF__uzsakymai__uzstd__7C7BF5BB DEFAULT (0) FOR uzstd_nupirkta");
    b.exec("UPDATE uzsakymait_d SET uzstd_nupirkta = 7 WHERE uzstd_id = '1'");
    b.run("5.86");
    EXPECT_EQ(tk::df(b.s, "uzsakymait_d", "uzstd_nupirkta_old"), "");
    EXPECT_EQ(b.value("SELECT uzstd_nupirkta_old FROM uzsakymait_d WHERE uzstd_id = '1'"), "7.000");
    // The others keep theirs under the new name.
    EXPECT_NE(tk::df(b.s, "uzsakymaip_d", "uzspd_parduota_old"), "");
    EXPECT_TRUE(dialogs(b).empty()) << dialogs(b)[0];
}

TEST(V5x587, ResidualValuesOfDepreciationLinesAtTheStartAndTheEndOfTheirPeriod) {
    Bench b(Before{"5.87"});
    const std::string san = b.value("SELECT MIN(san_id) FROM sandeliai");
    // The asset bought for 1200 in December; 100 depreciated in January and in February; a purchase
    // of it into the warehouse after the periods counts in none.
    insert_keyed(b, "pirkimai_h", "pirh_id",
                 "(pirh_id, pirh_data, pirh_san_id) VALUES (9901, '20181220', '" + san + "'), (9902, '20190501', '" + san +
                     "')");
    insert_keyed(b, "pirkimai_d", "pird_id",
                 "(pird_id, pird_pirh_id, pird_pre_id, pird_pirkta, pird_pirk) VALUES (9911, 9901, '7', 1, 1200), "
                 "(9912, 9902, '7', 1, 700)");
    insert_keyed(b, "amortizacija_h", "amoh_id",
                 "(amoh_id, amoh_san_id, amoh_nuo, amoh_iki) VALUES (9921, '" + san + "', '20190101', '20190131'), "
                 "(9922, '" + san + "', '20190201', '20190228'), (9923, NULL, '20190301', '20190331'), "
                 "(9924, '" + san + "', '20190401', '20190430')");
    insert_keyed(b, "amortizacija_d", "amod_id",
                 "(amod_id, amod_amoh_id, amod_pre_id, amod_nverte, amod_lik_verte_iki, amod_lik_verte_po) VALUES "
                 "(9931, 9921, '7', 100, 5, 5), (9932, 9922, '7', 100, 5, 5), (9933, 9923, '7', 100, 5, 5)");
    b.run("5.87");
    EXPECT_TRUE(dialogs(b).empty()) << dialogs(b)[0];
    EXPECT_EQ(b.rows("SELECT RTRIM(CAST(amod_id AS varchar(10))), ISNULL(CAST(amod_lik_verte_iki AS varchar(20)), 'NULL'), "
                     "ISNULL(CAST(amod_lik_verte_po AS varchar(20)), 'NULL') FROM amortizacija_d ORDER BY amod_id"),
              (Rows{"9931|1200.0000|1100.0000", "9932|1100.0000|1000.0000", "9933|NULL|NULL"}));
    // 5.88 rewrites them from the data as it is then.
    b.exec("UPDATE amortizacija_d SET amod_nverte = 50 WHERE amod_id = 9931");
    b.run("5.88");
    EXPECT_EQ(b.rows("SELECT RTRIM(CAST(amod_id AS varchar(10))), amod_lik_verte_iki, amod_lik_verte_po FROM "
                     "amortizacija_d WHERE amod_id IN (9931, 9932) ORDER BY amod_id"),
              (Rows{"9931|1200.0000|1150.0000", "9932|1150.0000|1050.0000"}));
}

TEST(V5x591, HistoryUpToTheStartOfTheDay366DaysBackGoes) {
    Bench b(Before{"5.91"});
    b.s.clock = [] { return db::DateTime{db::Date{2019, 3, 28}, 15, 45, 0, 0}; };
    b.exec("DELETE FROM istorija");
    b.exec("INSERT INTO istorija (ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_rdata, ist_koregavo) VALUES "
           "('prekes', '1', 'pre_pav', 'a', 'b', '2018-03-26T23:59:59', 'jonas'), "
           "('prekes', '1', 'pre_pav', 'b', 'c', '2018-03-27T00:00:00', 'jonas'), "
           "('prekes', '1', 'pre_pav', 'c', 'd', '2018-03-27T00:00:01', 'jonas'), "
           "('prekes', '1', 'pre_pav', 'd', 'e', '2019-03-28T09:00:00', 'jonas'), "
           "('prekes', '1', 'pre_pav', 'e', 'f', NULL, 'jonas')");
    b.run("5.91");
    EXPECT_TRUE(dialogs(b).empty()) << dialogs(b)[0];
    EXPECT_EQ(b.rows("SELECT RTRIM(ist_new) FROM istorija ORDER BY ist_new"), (Rows{"d", "e", "f"}));
}

// Each supplier-order line comes to name the customer-order line that named it, the last of them
// in key order where several did (and the step says how many it could not keep); the old link goes
// with its key and index, and a repeat finds nothing to do.
TEST(V5x594, SupplierOrderLinesNameTheCustomerOrderLinesTheyServe) {
    Bench b(Before{"5.94"});
    if (!tk::laukas(b.s, "uzsakymaip_d", "uzspd_uzstd_id")) {
        b.exec("ALTER TABLE uzsakymaip_d ADD uzspd_uzstd_id char(10) NULL");
        b.exec("CREATE INDEX uzspd_uzstd_id ON uzsakymaip_d (uzspd_uzstd_id)");
        b.exec("ALTER TABLE uzsakymaip_d ADD CONSTRAINT FK_uzsakymaip_d_uzsakymait_d_uzspd_uzstd_id FOREIGN KEY "
               "(uzspd_uzstd_id) REFERENCES uzsakymait_d (uzstd_id)");
    }
    b.exec("UPDATE uzsakymaip_d SET uzspd_uzstd_id = '1' WHERE uzspd_id IN ('4', '2')");
    b.exec("UPDATE uzsakymaip_d SET uzspd_uzstd_id = '2' WHERE uzspd_id = '3'");
    Rows lines = b.run("5.94");
    EXPECT_TRUE(dialogs(b).empty()) << dialogs(b)[0];
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Nesusietos 1 pardavimo užsakymo eilutės: jų tiekėjo užsakymo eilutė susieta su kita eilute"),
              lines.end());
    for (const char* line : {"trinamas laukas uzspd_uzstd_id",
                             "Trinamas FK_key FK_uzsakymaip_d_uzsakymait_d_uzspd_uzstd_id , lentelei:uzsakymaip_d"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_EQ(b.rows("SELECT RTRIM(uzstd_id), ISNULL(RTRIM(uzstd_uzspd_id), 'NULL') FROM uzsakymait_d WHERE uzstd_id IN "
                     "('1', '2', '3') ORDER BY uzstd_id"),
              (Rows{"1|4", "2|3", "3|NULL"}));
    EXPECT_FALSE(tk::laukas(b.s, "uzsakymaip_d", "uzspd_uzstd_id"));
    EXPECT_FALSE(tk::indeksas(b.s, "uzsakymaip_d", "uzspd_uzstd_id"));
    // What was ordered from suppliers for a customer-order line, by the new direction.
    EXPECT_EQ(b.value("SELECT dbo.f_uzspd_uzsakytat('4')"), b.value("SELECT uzstd_uzsakyta FROM uzsakymait_d WHERE uzstd_id = '1'"));
    for (const std::string& line : b.run("5.94"))
        EXPECT_TRUE(line.rfind("Nesusietos", 0) != 0 && line.rfind("trinamas", 0) != 0) << line;
    EXPECT_EQ(b.value("SELECT RTRIM(uzstd_uzspd_id) FROM uzsakymait_d WHERE uzstd_id = '1'"), "4");
}

// Links that cannot be copied are not dropped: the old column stays for the next run.
TEST(V5x594, ACopyThatFailsKeepsTheOldLinks) {
    Bench b(Before{"5.94"});
    if (!tk::laukas(b.s, "uzsakymaip_d", "uzspd_uzstd_id")) b.exec("ALTER TABLE uzsakymaip_d ADD uzspd_uzstd_id char(10) NULL");
    b.exec("UPDATE uzsakymaip_d SET uzspd_uzstd_id = '1' WHERE uzspd_id = '4'");
    // A column of that name made otherwise, which takes no customer-order key.
    b.exec("ALTER TABLE uzsakymait_d ADD uzstd_uzspd_id int NULL");
    b.exec("UPDATE uzsakymaip_d SET uzspd_id = 'X4' WHERE uzspd_id = '4'");
    b.exec("UPDATE uzsakymaip_d SET uzspd_uzstd_id = '1' WHERE uzspd_id = 'X4'");
    b.run("5.94");
    EXPECT_FALSE(dialogs(b).empty());
    EXPECT_TRUE(tk::laukas(b.s, "uzsakymaip_d", "uzspd_uzstd_id"));
    EXPECT_EQ(b.value("SELECT RTRIM(uzspd_uzstd_id) FROM uzsakymaip_d WHERE uzspd_id = 'X4'"), "1");
}

TEST(V5x595, TheDocumentNumberOfPaymentLinesKeepsItsDefaultAndItsIndex) {
    Bench b(Before{"5.95"});
    const std::string df = tk::df(b.s, "mokejimai_d", "mokd_dok_nr");
    const Rows numbers = b.rows("SELECT mokd_id, RTRIM(mokd_dok_nr) FROM mokejimai_d ORDER BY mokd_id");
    b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas) VALUES ('Kitas aktas', 'serv_dok', 'serv_dok99')");
    b.run("5.95");
    EXPECT_TRUE(dialogs(b).empty()) << dialogs(b)[0];
    EXPECT_EQ(b.rows("SELECT data_type, character_maximum_length FROM information_schema.columns WHERE table_name = "
                     "'mokejimai_d' AND column_name = 'mokd_dok_nr'"),
              (Rows{"varchar|35"}));
    EXPECT_EQ(tk::lower(tk::df(b.s, "mokejimai_d", "mokd_dok_nr")), tk::lower(df));
    EXPECT_TRUE(tk::indeksas(b.s, "mokejimai_d", "mokd_dok_nr"));
    EXPECT_FALSE(tk::indeksas(b.s, "mokejimai_d", "IX_MOKEJIMAI_D_7"));
    EXPECT_EQ(b.rows("SELECT mokd_id, RTRIM(mokd_dok_nr) FROM mokejimai_d ORDER BY mokd_id"), numbers);
    // The completion certificate gets its heading, every other template keeps its text.
    EXPECT_EQ(b.rows("SELECT RTRIM(sab_rep_reportas), ISNULL(RTRIM(CAST(sab_text11 AS varchar(200))), 'NULL') FROM sablonai WHERE "
                     "sab_rep_forma = 'serv_dok' AND sab_rep_reportas IN ('serv_dok2', 'serv_dok99') ORDER BY 1"),
              (Rows{"serv_dok2|UŽSAKYMO ĮVYKDYMO AKTAS Nr. <*alltrim(m.serh_nr)*>", "serv_dok99|NULL"}));
}

TEST(V5x595, ANumberOf35CharactersIsLeftAsItIs) {
    Bench b(Before{"5.95"});
    const std::string df = tk::df(b.s, "mokejimai_d", "mokd_dok_nr");
    b.exec("DROP INDEX mokejimai_d.IX_MOKEJIMAI_D_7");
    b.exec("DROP INDEX mokejimai_d.mokd_dok_nr");
    b.exec("ALTER TABLE mokejimai_d ALTER COLUMN mokd_dok_nr char(35) COLLATE Lithuanian_CI_AS NULL");
    Rows lines = b.run("5.95");
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Prapleciamas laukas mokd_dok_nr , lentelei:mokejimai_d"), lines.end());
    EXPECT_EQ(b.value("SELECT data_type FROM information_schema.columns WHERE table_name = 'mokejimai_d' AND "
                      "column_name = 'mokd_dok_nr'"),
              "char");
    // Its index, missing, comes by its own guard.
    EXPECT_TRUE(tk::indeksas(b.s, "mokejimai_d", "mokd_dok_nr"));
}

TEST(V5x598, PurchasesKeepTheQuantityAsEnteredAndTheirVerificationState) {
    Bench b(Before{"5.98"});
    ensure_column(b, "pirkimai_d", "pird_kiekis", "numeric(14,3) NULL DEFAULT (0.000)");
    b.exec("UPDATE pirkimai_d SET pird_kiekis = pird_pirkta");
    insert_keyed(b, "pirkimai_h", "pirh_id",
                 "(pirh_id, pirh_data) VALUES (9941, '20190601'), (9942, '20190601'), (9943, '20190601')");
    insert_keyed(b, "pirkimai_d", "pird_id",
                 "(pird_id, pird_pirh_id, pird_pre_id, pird_pirkta, pird_kiekis) VALUES (9951, 9941, '3', 4, 4), "
                 "(9952, 9941, '3', 2, 2), (9953, 9942, '3', 4, 3)");
    b.run("5.98");
    EXPECT_TRUE(dialogs(b).empty()) << dialogs(b)[0];
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pirkimai_d WHERE pird_pirkta_ivestas <> pird_pirkta"), "0");
    EXPECT_EQ(b.rows("SELECT RTRIM(CAST(pirh_id AS varchar(10))), pirh_sutikrinta FROM pirkimai_h WHERE pirh_id IN "
                     "(9941, 9942, 9943) "
                     "ORDER BY pirh_id"),
              (Rows{"9941|1", "9942|0", "9943|0"}));
    EXPECT_TRUE(tk::indeksas(b.s, "pirkimai_h", "pirh_sutikrinta"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_likutis_signal1 IS NULL OR pre_likutis_signal1 <> 0"), "0");
}

}  // namespace
