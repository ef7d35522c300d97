// FIFO recomputes through `p_fifas1`, the purchase-price wrappers and the status of orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "toolkit/check.h"
#include "toolkit/fixers/fixers.h"
#include "toolkit/fixers/fixers_fixture.h"

namespace {

using fixers_test::FixersDb;

// Tests the recomputes in two ways: with a recording p_fifas1, which shows which products are sent
// and from what date, and with the shipped scripts, which show what happens to the rows of
// `fifas`. The price wrappers and the install check of the shipped scripts use the same fixture.
class TkFixersFifo : public FixersDb {
protected:
    // A p_fifas1 that only records how it was called.
    void record_calls() {
        // The identity column keeps the order in which the calls arrived, and calls() reads them
        // back by it.
        run("CREATE TABLE calls (n int IDENTITY (1, 1) NOT NULL, args varchar(100) NULL)");
        ASSERT_GT(db.conn().execute_native(
                      "CREATE OR REPLACE PROCEDURE p_fifas1(p_pre_id text, p_nuo timestamp, p_iki timestamp DEFAULT "
                      "NULL, p_mode integer DEFAULT 1) LANGUAGE plpgsql AS $b$ BEGIN INSERT INTO calls (args) "
                      "VALUES (rtrim(p_pre_id) || ' ' || p_nuo::date::text); END $b$"),
                  0)
            << db.conn().last_error();
    }
    // Each entry is the trimmed product id, a blank and the from date, for example "TG
    // 1900-01-01".
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (auto& r : rows("SELECT args FROM calls ORDER BY n").rows) out.push_back(r[0].text());
        return out;
    }
    // Adds a layer of quantity 1 dated 2026-03-01. A nullptr for `kur_id` or `pird` stores null,
    // meaning the layer names no source line or no purchase line. It needs the fif_pird_id column,
    // so a test that drops that column has to insert its layers itself.
    void layer(const char* id, const char* product, const char* kur, const char* kur_id, const char* pird) {
        run("INSERT INTO fifas (fif_id, fif_pre_id, fif_data, fif_kur, fif_kur_id, fif_pird_id, fif_kiekis3) "
            "VALUES (?id, ?p, '20260301', ?k, ?kid, ?pird, 1)",
            {{"id", std::string(id)}, {"p", std::string(product)}, {"k", std::string(kur)},
             {"kid", kur_id ? db::Value(std::string(kur_id)) : db::Value()},
             {"pird", pird ? db::Value(std::string(pird)) : db::Value()}});
    }
    // One product for each of the types 1, 2 and 3, and a confirmed sale whose single line TD1
    // sells TG. The layer tests use TD1 as the sale line that exists; the GONE ids have none.
    void catalogue() {
        run("INSERT INTO prekes (pre_id, pre_pav, pre_tipas) VALUES ('TG', 'Prekė', 1)\nGO\n"
            "INSERT INTO prekes (pre_id, pre_pav, pre_tipas) VALUES ('TP', 'Paslauga', 2)\nGO\n"
            "INSERT INTO prekes (pre_id, pre_pav, pre_tipas) VALUES ('TT', 'Tara', 3)\nGO\n"
            "INSERT INTO pardavimai_h (parh_id, parh_data, parh_patvirtinta) VALUES ('TH1', '20260301', 1)\nGO\n"
            "INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_pre_id, pard_parduota) "
            "VALUES ('TD1', 'TH1', 'TG', 1)");
    }
};

TEST_F(TkFixersFifo, Fix118RecomputesGoodsOnlyFromTheBeginning) {
    record_calls();
    run("DELETE FROM calls");
    catalogue();
    // The base data has goods of its own. Turning them into services leaves TG as the only product
    // of type 1, so the expected list can be exact.
    run("UPDATE prekes SET pre_tipas = 2 WHERE pre_id NOT LIKE 'T%'");
    tk::fix_118(s);
    EXPECT_EQ(calls(), (std::vector<std::string>{"TG 1900-01-01"}));
    // With TG turned into tare no product of type 1 remains, so the query gives no rows and
    // nothing must be sent.
    run("UPDATE prekes SET pre_tipas = 3 WHERE pre_id = 'TG'");
    run("DELETE FROM calls");
    tk::fix_118(s);  // services and tare only
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(sql_errors(), 0u);
}

// The recomputes go to the server many to a batch; a product whose recompute fails shows its dialog
// as if alone, and every other product is recomputed (those of the failed batch sent again).
TEST_F(TkFixersFifo, Fix118SendsManyRecomputesABatchAndAFailingOneFailsAlone) {
    record_calls();
    // Replaces the recorder with one that raises for two products before recording them. With the
    // products in id order, G070 falls in the second batch of 50 (G051 to G100) and G120 in the
    // last one (G101 to G130), so one batch succeeds and two fail.
    ASSERT_GT(db.conn().execute_native("CREATE OR REPLACE PROCEDURE p_fifas1(p_pre_id text, p_nuo timestamp, p_iki timestamp "
                                       "DEFAULT NULL, p_mode integer DEFAULT 1) LANGUAGE plpgsql AS $b$ BEGIN IF "
                                       "rtrim(p_pre_id) IN ('G070', 'G120') THEN RAISE EXCEPTION 'nepavyko %', p_pre_id; END IF; "
                                       "INSERT INTO calls (args) VALUES (rtrim(p_pre_id)); END $b$"),
              0) << db.conn().last_error();
    // Existing products stop being goods, so the 130 added below are the only ones recomputed and
    // the batch counts hold.
    run("UPDATE prekes SET pre_tipas = 2");
    std::string goods;
    for (int i = 1; i <= 130; ++i) {
        char id[8];
        std::snprintf(id, sizeof id, "G%03d", i);
        goods += std::string(goods.empty() ? "" : ", ") + "('" + id + "', 'Prekė', 1)";
    }
    run("INSERT INTO prekes (pre_id, pre_pav, pre_tipas) VALUES " + goods);
    // Counts the statements the session reports as sent; a whole batch counts as one, which is
    // what makes the batching visible.
    struct Count : tk::StatementWatch {
        int statements = 0;
        void sent(std::string_view, const db::Params&) override { ++statements; }
    };
    // The test keeps its own shared pointer beside the session's, to read the counter after the
    // run.
    auto count = std::make_shared<Count>();
    s.watches["test"] = count;
    tk::fix_118(s);
    // The query, three batches (50, 50 and 30), and the recomputes of the two that failed one by one.
    EXPECT_EQ(count->statements, 1 + 3 + 50 + 30);
    // One dialog for each failing product: a failed batch shows none of its own, since its
    // products are sent again singly and only the culprit fails then.
    ASSERT_EQ(rec.dialogs().size(), 2u);
    EXPECT_NE(rec.dialogs()[0].text.find("nepavyko G070"), std::string::npos) << rec.dialogs()[0].text;
    EXPECT_NE(rec.dialogs()[1].text.find("nepavyko G120"), std::string::npos) << rec.dialogs()[1].text;
    std::vector<std::string> made = calls();
    // Compared as a set, because a recompute from the beginning may run more than once for a
    // product; what matters is that 130 - 2 = 128 different products were recorded.
    std::set<std::string> once(made.begin(), made.end());
    EXPECT_EQ(once.size(), 128u);
    EXPECT_FALSE(once.count("G070") || once.count("G120"));
}

TEST_F(TkFixersFifo, RecomputeOncePerSaleLayerWhoseLineIsGone) {
    record_calls();
    catalogue();
    // Removes the layers of the base data, so that only the five added here can cause a recompute.
    run("DELETE FROM fifas");
    layer("TF1", "TG", "SP", "TD1", nullptr);   // its sale line exists
    layer("TF2", "TG", "SP", "GONE1", nullptr);
    layer("TF3", "TG", "SP", "GONE2", nullptr);
    layer("TF4", "TT", "SP", nullptr, nullptr);  // no sale line at all
    layer("TF5", "TT", "PI", "GONE3", nullptr);  // not a sale layer
    tk::fifo_perskaiciavimas1(s);
    std::vector<std::string> got = calls();
    // The query that picks the layers sets no order, so the calls are sorted before the
    // comparison.
    std::sort(got.begin(), got.end());
    // TG comes twice because it has two orphan layers, TF2 and TF3, and the products are not
    // reduced to distinct ones. TT comes once, from TF4: its null sale line id equals no pard_id,
    // so NOT EXISTS holds. TF5 is left out by its kind.
    EXPECT_EQ(got, (std::vector<std::string>{"TG 1900-01-01", "TG 1900-01-01", "TT 1900-01-01"}));
}

TEST_F(TkFixersFifo, TheStandinRecomputeDropsOrphanSaleLayersAndRepricesTheRest) {
    // Here the shipped procedure runs instead of the recorder, so the checks look at the layers
    // themselves and not at the calls.
    install("p_fifas1_117.sql");
    catalogue();
    run("DELETE FROM fifas");
    // The purchase line's four prices all differ, so a price copied from the wrong column would
    // not give the expected 2.5410.
    run("INSERT INTO pirkimai_h (pirh_id, pirh_data) VALUES ('TPH', '20260201')\nGO\n"
        "INSERT INTO pirkimai_d (pird_id, pird_pirh_id, pird_pre_id, pird_pirkta, pird_pirk, pird_pirkp, pird_savik, "
        "pird_savikp) VALUES ('TPD', 'TPH', 'TG', 5, 2, 2.42, 2.1, 2.541)");
    layer("TF1", "TG", "SP", "TD1", "TPD");
    layer("TF2", "TG", "SP", "GONE1", "TPD");
    layer("TF3", "TT", "SP", "GONE2", nullptr);  // another product
    tk::fifo_perskaiciavimas1(s);
    // TF2 is gone because its sale line does not exist, and TF1 stays because TD1 does.
    EXPECT_EQ(one("SELECT COUNT(*) FROM fifas WHERE fif_pre_id = 'TG'"), "1");
    EXPECT_EQ(one("SELECT fif_savikp FROM fifas WHERE fif_id = 'TF1'"), "2.5410");
    // TT is recomputed on account of its own orphan layer TF3, which is its only one, so no layer
    // of TT is left.
    EXPECT_EQ(one("SELECT COUNT(*) FROM fifas WHERE fif_pre_id = 'TT'"), "0");
    EXPECT_EQ(sql_errors(), 0u);
}

// Once the origin columns replace the purchase line column, a layer is repriced only from the
// purchase line its origin names as received from a supplier; orphan sale layers still go.
TEST_F(TkFixersFifo, TheStandinRecomputeRepricesFromTheOriginOnceItReplacesThePurchaseLine) {
    install("p_fifas1_117.sql");
    catalogue();
    run("DELETE FROM fifas\nGO\n"
        "INSERT INTO pirkimai_h (pirh_id, pirh_data) VALUES ('TPH', '20260201')\nGO\n"
        "INSERT INTO pirkimai_d (pird_id, pird_pirh_id, pird_pre_id, pird_pirkta, pird_pirk, pird_pirkp, pird_savik, "
        "pird_savikp) VALUES ('TPD', 'TPH', 'TG', 5, 2, 2.42, 2.1, 2.541)");
    // Sent in the server's own syntax through execute_native. From here on fif_pird_id does not
    // exist, so the recompute has to find the purchase line through the two origin columns.
    ASSERT_GT(db.conn().execute_native("ALTER TABLE fifas DROP COLUMN fif_pird_id, ADD COLUMN fif_gime_iskur char(2), "
                                       "ADD COLUMN fif_gime_iskur_id char(10)"),
              0)
        << db.conn().last_error();
    struct Layer {
        const char *id, *kur, *kur_id, *origin;
    };
    // All three layers name TPD as their origin id and start with prices of 9. A repriced layer
    // therefore shows 2 and 2.541, and an untouched one still shows 9.
    for (const Layer& l : std::vector<Layer>{{"TF1", "SP", "TD1", "TS"},     // its sale line: repriced
                                             {"TF2", "SP", "GONE1", "TS"},   // its sale line gone
                                             {"TF3", "PI", nullptr, "GS"}})  // from another kind: kept
        run("INSERT INTO fifas (fif_id, fif_pre_id, fif_data, fif_kur, fif_kur_id, fif_gime_iskur, fif_gime_iskur_id, "
            "fif_pirk, fif_savikp) VALUES (?id, 'TG', '20260301', ?k, ?kid, ?o, 'TPD', 9, 9)",
            {{"id", std::string(l.id)}, {"k", std::string(l.kur)},
             {"kid", l.kur_id ? db::Value(std::string(l.kur_id)) : db::Value()}, {"o", std::string(l.origin)}});
    tk::fix_118(s);
    // Only TF2 is removed: it is a sale layer without its sale line. TF3 has no source line
    // either, but its kind is PI, so it stays.
    EXPECT_EQ(one("SELECT COUNT(*) FROM fifas"), "2");
    EXPECT_EQ(joined("SELECT fif_pirk, fif_savikp FROM fifas WHERE fif_id = 'TF1'"), "2.0000;2.5410;");
    // The origin id matches TPD, but the origin kind is GS and not TS, so the id alone must not
    // lead to a new price.
    EXPECT_EQ(joined("SELECT fif_pirk, fif_savikp FROM fifas WHERE fif_id = 'TF3'"), "9.0000;9.0000;");
    EXPECT_EQ(sql_errors(), 0u);
}

// The demo firm's layers, disturbed every way the recompute looks at, end as a plain reading of
// its rules says: within the products recomputed and their dates, a sale layer whose sale line is
// gone (ids compared as the server compares them: case and trailing blanks aside) is removed and
// every other layer takes the four prices of its purchase line.
TEST_F(TkFixersFifo, TheStandinRecomputeOfTheDemoFirmKeepsWhatItsRulesSay) {
    install("p_fifas1_118.sql");
    catalogue();
    // Disturbs the data before the recompute. TPD gets a null pird_savik, so that copying a null
    // is covered too. Each existing layer's fif_pirk is raised by 1 and its fif_savikp cleared,
    // three sale layers are pointed at sale lines that do not exist, and two layers lose their
    // date.
    run("INSERT INTO pirkimai_h (pirh_id, pirh_data) VALUES ('TPH', '20260201')\nGO\n"
        "INSERT INTO pirkimai_d (pird_id, pird_pirh_id, pird_pre_id, pird_pirkta, pird_pirk, pird_pirkp, pird_savik, "
        "pird_savikp) VALUES ('TPD', 'TPH', 'TG', 5, 2, 2.42, NULL, 2.541)\nGO\n"
        "UPDATE fifas SET fif_pirk = fif_pirk + 1, fif_savikp = NULL\nGO\n"
        "UPDATE fifas SET fif_kur_id = 'X' + RTRIM(fif_id) WHERE fif_id IN "
        "(SELECT TOP 3 fif_id FROM fifas WHERE fif_kur = 'SP' ORDER BY fif_id)\nGO\n"
        "UPDATE fifas SET fif_data = NULL WHERE fif_id IN (SELECT TOP 2 fif_id FROM fifas ORDER BY fif_id DESC)");
    // A nullptr in `date`, `kur`, `kur_id` or `pird` is stored as null; the id and the product
    // must be given.
    struct Layer {
        const char *id, *product, *date, *kur, *kur_id, *pird;
    };
    // TF5 has no kind, so it is not a sale layer: it stays and is repriced although GONE4 does not
    // exist. TF6 is a sale layer with no sale line id and goes. TF4 stays only if td1 is matched
    // with TD1.
    for (const Layer& l : std::vector<Layer>{
             {"TF1", "tg", "20260301", "SP", "GONE1", "tpd"},  // the product and purchase line in other case
             {"TF2", "TG", nullptr, "sp", "GONE2", nullptr},   // no date; the kind in lower case
             {"TF3", "TG", "18990601", "SP", "GONE3", "TPD"},  // before the from date: kept as it is
             {"TF4", "TG", "20260301", "SP", "td1", "TPD"},    // its sale line, in other case
             {"TF5", "TG", "20260301", nullptr, "GONE4", "TPD"},
             {"TF6", "TG", "20260301", "SP", nullptr, "NERA"},
             {"TF7", "TP", "20260301", "SP", "GONE5", "TPD"},  // a service: not recomputed
         }) {
        // Starts fif_pirk and fif_savik at 9 and leaves the other two prices null, so both a
        // copied price and a kept one can be told from the start values.
        run("INSERT INTO fifas (fif_id, fif_pre_id, fif_data, fif_kur, fif_kur_id, fif_pird_id, fif_pirk, fif_savik) "
            "VALUES (?id, ?p, ?d, ?k, ?kid, ?pird, 9, 9)",
            {{"id", std::string(l.id)}, {"p", std::string(l.product)},
             {"d", l.date ? db::Value(std::string(l.date)) : db::Value()},
             {"k", l.kur ? db::Value(std::string(l.kur)) : db::Value()},
             {"kid", l.kur_id ? db::Value(std::string(l.kur_id)) : db::Value()},
             {"pird", l.pird ? db::Value(std::string(l.pird)) : db::Value()}});
    }
    auto texts = [](const db::ResultSet& r) {  // one line a row, so that a failure shows the rows that differ
        std::string out;
        for (const auto& row : r.rows) {
            // Null is written as a word, so that it cannot be mistaken for a blank value in the
            // comparison.
            for (const db::Value& v : row) out += (v.is_null() ? "null" : v.text()) + ";";
            out += "\n";
        }
        return out;
    };
    // The layers a recompute from the beginning reaches: those of goods, dated 1900-01-01 or later
    // or not dated at all. The text refers to the alias f, so it fits only queries that call
    // `fifas` by that name.
    const std::string in_scope =
        "EXISTS (SELECT 1 FROM prekes p WHERE p.pre_id = f.fif_pre_id AND p.pre_tipas = 1) "
        "AND (f.fif_data IS NULL OR f.fif_data >= '19000101')";
    // Worked out before the recompute, from the same rows it will change. The scope stands in the
    // join condition, so a layer outside it finds no purchase line and keeps its prices. The CASE
    // tests the purchase line's key and not the price, so a null price on a line that was found is
    // carried over. ISNULL on the kind keeps TF5 in the result, since NOT of an unknown condition
    // would drop it.
    std::string expected = texts(rows(
        "SELECT f.fif_id, "
        "CASE WHEN d.pird_id IS NULL THEN f.fif_pirk ELSE d.pird_pirk END, "
        "CASE WHEN d.pird_id IS NULL THEN f.fif_pirkp ELSE d.pird_pirkp END, "
        "CASE WHEN d.pird_id IS NULL THEN f.fif_savik ELSE d.pird_savik END, "
        "CASE WHEN d.pird_id IS NULL THEN f.fif_savikp ELSE d.pird_savikp END "
        "FROM fifas f LEFT JOIN pirkimai_d d ON d.pird_id = f.fif_pird_id AND " + in_scope +
        " WHERE NOT (" + in_scope + " AND ISNULL(f.fif_kur, '') = 'SP' "
        "AND NOT EXISTS (SELECT 1 FROM pardavimai_d s WHERE s.pard_id = f.fif_kur_id)) ORDER BY f.fif_id"));
    // texts() ends each row with a newline, so the newlines count the layers expected to remain.
    size_t kept = size_t(std::count(expected.begin(), expected.end(), '\n'));
    // Makes sure the base data brings enough layers for the comparison to mean something.
    ASSERT_GT(kept, 20u);
    EXPECT_EQ(std::to_string(kept + 6), one("SELECT COUNT(*) FROM fifas"));  // three demo layers, TF1, 2, 6
    tk::fix_118(s);
    EXPECT_EQ(texts(rows("SELECT fif_id, fif_pirk, fif_pirkp, fif_savik, fif_savikp FROM fifas ORDER BY fif_id")),
              expected);
    // TF4 goes from 9 and 9 to the purchase line's 2 and null, so the null replaced a price that
    // was there.
    EXPECT_EQ(joined("SELECT fif_pirk, fif_savik FROM fifas WHERE fif_id = 'TF4'"), "2.0000;null;");
    // TF3 names the same purchase line, but its date of 1899-06-01 lies before the from date, so
    // neither its price nor its missing sale line has an effect.
    EXPECT_EQ(joined("SELECT fif_pirk, fif_savik FROM fifas WHERE fif_id = 'TF3'"), "9.0000;9.0000;");
    EXPECT_EQ(sql_errors(), 0u);
}

TEST_F(TkFixersFifo, PriceWrappersGiveTheServerValueAndKeepTheCurrentCursor) {
    install("f_pirk_pask_150.sql");
    install("f_pirk_vid_150.sql");
    // Two purchases of TG: one unit at 10 in January into warehouse TS1, and three units at 14 in
    // February with no warehouse. The results then tell apart the date limit, the warehouse filter
    // and the weighting by quantity.
    run("INSERT INTO prekes (pre_id, pre_pav, pre_tipas) VALUES ('TG', 'Prekė', 1)\nGO\n"
        "INSERT INTO sandeliai (san_id, san_pav) VALUES ('TS1', 'Pirmas')\nGO\n"
        "INSERT INTO pirkimai_h (pirh_id, pirh_data, pirh_san_id) VALUES ('TP1', '20260101', 'TS1')\nGO\n"
        "INSERT INTO pirkimai_h (pirh_id, pirh_data) VALUES ('TP2', '20260201')\nGO\n"
        "INSERT INTO pirkimai_d (pird_id, pird_pirh_id, pird_pre_id, pird_pirkta, pird_pirk, pird_pirkp) "
        "VALUES ('TD1', 'TP1', 'TG', 1, 10, 12.1)\nGO\n"
        "INSERT INTO pirkimai_d (pird_id, pird_pirh_id, pird_pre_id, pird_pirkta, pird_pirk, pird_pirkp) "
        "VALUES ('TD2', 'TP2', 'TG', 3, 14, 16.94)");
    // Makes c_caller the current cursor. The wrappers run queries of their own, and the two checks
    // of s.current() show that it is still current after both successful and failed calls.
    ASSERT_FALSE(tk::exec(s, "SELECT 1 AS x", {}, "c_caller"));
    db::Date feb{2026, 2, 15}, jan{2026, 1, 15};
    // The last purchase up to 15 February is the one at 14, and the wrapper below reads the second
    // price, 16.94, from the same line.
    EXPECT_EQ(tk::f_pirk_pask(s, feb, "TG").decimal(), db::Decimal(14));
    EXPECT_EQ(tk::f_pirkp_pask(s, feb, "TG").decimal(), db::Decimal::of("16.94"));
    // Only the January purchase belongs to TS1, so the newer price without a warehouse is passed
    // over.
    EXPECT_EQ(tk::f_pirk_pask(s, feb, "TG", "TS1").decimal(), db::Decimal(10));
    EXPECT_EQ(tk::f_pirk_vid(s, feb, "TG", " ").decimal(), db::Decimal::of("13"));  // (10 + 3 x 14) / 4
    // On 15 January the February purchase has not happened yet, so the average is that of the
    // first purchase alone.
    EXPECT_EQ(tk::f_pirk_vid(s, jan, "TG").decimal(), db::Decimal(10));
    // No purchase exists by this date, and the server's null comes through as null instead of 0.
    EXPECT_TRUE(tk::f_pirk_pask(s, db::Date{2025, 12, 31}, "TG").is_null());
    EXPECT_EQ(s.current(), "c_caller");
    EXPECT_EQ(sql_errors(), 0u);
    // Without its function the next query fails on the server: the wrapper gives null and exactly
    // one SQL error is counted.
    run("DROP FUNCTION f_pirk_vid(timestamp, text, text)");
    EXPECT_TRUE(tk::f_pirk_vid(s, feb, "TG").is_null()) << "a failed query gives no made-up price";
    EXPECT_EQ(sql_errors(), 1u);
    EXPECT_EQ(s.current(), "c_caller");
}

// Sets up customer order TU1 with lines of 4 and 6, no status and a percentage of 55, and three
// confirmed sales without lines. Each test adds the sale lines it needs, runs statusas_uzsakp for
// a sale and reads back status and percentage; the odd 55 shows whether an order was touched.
class TkFixersOrders : public FixersDb {
protected:
    void SetUp() override {
        // Order status columns: step 1.53 (uzsph_stat_id), 5.89 (percentages), 7.32 (cancelled flag);
        // the sale line's order links: step 2.22 and the production-order link step; production
        // orders: step 1.18; produced items: step 1.17 with their order link of step 2.22.
        run("ALTER TABLE uzsakymaip_h ADD uzsph_stat_id int NULL\nGO\n"
            "ALTER TABLE uzsakymaip_h ADD uzsph_procp numeric(14,2) NULL\nGO\n"
            "ALTER TABLE uzsakymaip_d ADD uzspd_atsaukta int NULL DEFAULT (0)\nGO\n"
            "ALTER TABLE pardavimai_d ADD pard_uzspd_id char(10) NULL\nGO\n"
            "ALTER TABLE pardavimai_d ADD pard_uzsgd_id char(10) NULL\nGO\n"
            "CREATE TABLE uzsakymaig_h (uzsgh_id char(10) NOT NULL PRIMARY KEY, uzsgh_stat_id int NULL, "
            "uzsgh_procp numeric(14,2) NULL)\nGO\n"
            "CREATE TABLE uzsakymaig_d (uzsgd_id char(10) NOT NULL PRIMARY KEY, uzsgd_uzsgh_id char(10) NULL, "
            "uzsgd_uzsakyta numeric(10,3) NULL, uzsgd_pakuote int NULL DEFAULT (0), uzsgd_pakuoteje numeric(10,3) NULL)\n"
            "GO\n"
            "CREATE TABLE gamyba_p (gamp_id char(10) NOT NULL PRIMARY KEY, gamp_uzsgd_id char(10) NULL, "
            "gamp_kiekis numeric(10,3) NULL, gamp_pakuote int NULL DEFAULT (0), gamp_pakuoteje numeric(10,3) NULL)\n"
            "GO\n"
            "INSERT INTO prekes (pre_id, pre_pav, pre_tipas) VALUES ('TG', 'Prekė', 1)\nGO\n"
            "INSERT INTO uzsakymaip_h (uzsph_id, uzsph_procp) VALUES ('TU1', 55)\nGO\n"
            "INSERT INTO uzsakymaip_d (uzspd_id, uzspd_uzsph_id, uzspd_uzsakyta, uzspd_atsaukta) "
            "VALUES ('TL1', 'TU1', 4, 0)\nGO\n"
            "INSERT INTO uzsakymaip_d (uzspd_id, uzspd_uzsph_id, uzspd_uzsakyta, uzspd_atsaukta) "
            "VALUES ('TL2', 'TU1', 6, 0)\nGO\n"
            "INSERT INTO pardavimai_h (parh_id, parh_data, parh_patvirtinta) VALUES ('TS1', '20260301', 1)\nGO\n"
            "INSERT INTO pardavimai_h (parh_id, parh_data, parh_patvirtinta) VALUES ('TS2', '20260302', 1)\nGO\n"
            "INSERT INTO pardavimai_h (parh_id, parh_data, parh_patvirtinta) VALUES ('TS3', '20260303', 1)");
        install("f_uzspd_parduota_586.sql");
    }
    // `link_col` decides which kind of order the line draws on: pard_uzspd_id for a customer
    // order, pard_uzsgd_id for a production order. It is joined into the SQL because a column name
    // cannot be a parameter.
    void sale_line(const char* id, const char* sale, const char* link_col, const char* line, const char* qty) {
        run("INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_pre_id, pard_parduota, " + std::string(link_col) +
                ") VALUES (?id, ?sale, 'TG', ?q, ?line)",
            {{"id", std::string(id)}, {"sale", std::string(sale)}, {"q", db::Decimal::of(qty)},
             {"line", std::string(line)}});
    }
    // The order's status and percentage as one text, such as "24 40.00", with null spelled out.
    // `prefix` is the start of the table's column names.
    std::string order(const char* table, const char* prefix, const char* id) {
        std::string p(prefix);
        db::ResultSet r = rows("SELECT " + p + "_stat_id, " + p + "_procp FROM " + table + " WHERE " + p + "_id = ?id",
                               {{"id", std::string(id)}});
        return (r.rows[0][0].is_null() ? "null" : r.rows[0][0].text()) + " " +
               (r.rows[0][1].is_null() ? "null" : r.rows[0][1].text());
    }
};

TEST_F(TkFixersOrders, CustomerOrderStatusFollowsWhatIsSoldAndConfirmed) {
    sale_line("TD1", "TS1", "pard_uzspd_id", "TL1", "4");
    tk::statusas_uzsakp(s, "TS1");
    // 4 sold of 4 + 6 ordered gives 40 percent. TL2 has no sale line, so it counts as unconfirmed
    // with 6 remaining: not everything is done, but a confirmed sale exists, hence 24.
    EXPECT_EQ(order("uzsakymaip_h", "uzsph", "TU1"), "24 40.00");  // one line done, one not sold
    sale_line("TD2", "TS2", "pard_uzspd_id", "TL2", "6");
    // The call names TS2 only, yet the whole order is read again, so the 4 sold through TS1 count
    // as well: 10 of 10, all confirmed.
    tk::statusas_uzsakp(s, "TS2");
    EXPECT_EQ(order("uzsakymaip_h", "uzsph", "TU1"), "16 100.00");
    run("UPDATE pardavimai_h SET parh_patvirtinta = 0");
    tk::statusas_uzsakp(s, "TS2");
    // The percentage counts sold quantities whether confirmed or not, so it stays at 100 while the
    // status drops back.
    EXPECT_EQ(order("uzsakymaip_h", "uzsph", "TU1"), "14 100.00");  // sold, but nothing confirmed
    run("UPDATE uzsakymaip_d SET uzspd_atsaukta = 1");
    tk::statusas_uzsakp(s, "TS2");
    // The order is still found, because the search for orders ignores the cancelled flag. Its
    // lines are then all filtered out: no rows count as nothing sold, which gives 14, and a sum
    // over no rows is null, which makes the percentage null.
    EXPECT_EQ(order("uzsakymaip_h", "uzsph", "TU1"), "14 null");  // every line cancelled
    EXPECT_EQ(sql_errors(), 0u);
}

TEST_F(TkFixersOrders, ASaleThatDrawsOnNoOrderChangesNothing) {
    // No order line has this id, so the join yields no order and neither update is sent; TU1 keeps
    // its null status and its 55.
    sale_line("TD1", "TS3", "pard_uzspd_id", "NERA", "4");
    tk::statusas_uzsakp(s, "TS3");
    EXPECT_EQ(order("uzsakymaip_h", "uzsph", "TU1"), "null 55.00");
    EXPECT_EQ(sql_errors(), 0u);
}

TEST_F(TkFixersOrders, ProductionOrderCountsMadePackagesAgainstSold) {
    // TGL1 is counted in packages of 6 and has 12 units made. TGL2 is also counted in packages,
    // but with a size of 0, which must not be used as a divisor.
    run("INSERT INTO uzsakymaig_h (uzsgh_id) VALUES ('TG1')\nGO\n"
        "INSERT INTO uzsakymaig_d (uzsgd_id, uzsgd_uzsgh_id, uzsgd_uzsakyta, uzsgd_pakuote, uzsgd_pakuoteje) "
        "VALUES ('TGL1', 'TG1', 2, 1, 6)\nGO\n"
        "INSERT INTO uzsakymaig_d (uzsgd_id, uzsgd_uzsgh_id, uzsgd_uzsakyta, uzsgd_pakuote, uzsgd_pakuoteje) "
        "VALUES ('TGL2', 'TG1', 2, 1, 0)\nGO\n"
        "INSERT INTO gamyba_p (gamp_id, gamp_uzsgd_id, gamp_kiekis) VALUES ('TM1', 'TGL1', 12)");
    sale_line("TD1", "TS1", "pard_uzsgd_id", "TGL1", "2");
    tk::statusas_uzsakp(s, "TS1");
    // 12 units made are 2 packages, all sold; the second line (no package size) has made nothing.
    EXPECT_EQ(order("uzsakymaig_h", "uzsgh", "TG1"), "24 50.00");
    // With a package size of 0 the 2 made are taken as units, so the sale of 2 leaves nothing;
    // both lines are then done and 4 of 4 is 100 percent.
    run("INSERT INTO gamyba_p (gamp_id, gamp_uzsgd_id, gamp_kiekis) VALUES ('TM2', 'TGL2', 2)");
    sale_line("TD2", "TS1", "pard_uzsgd_id", "TGL2", "2");
    tk::statusas_uzsakp(s, "TS1");
    EXPECT_EQ(order("uzsakymaig_h", "uzsgh", "TG1"), "16 100.00");
    EXPECT_EQ(sql_errors(), 0u);
}

TEST_F(TkFixersOrders, ProductionOrderRemainingIsWhatWasMadeAndItFallsBackTo5) {
    // TG2: 10 ordered, 4 made, 4 sold by a confirmed sale: nothing made is left, so it is sold
    // although less than was ordered. TG3: a sale line of nothing.
    run("INSERT INTO uzsakymaig_h (uzsgh_id) VALUES ('TG2')\nGO\n"
        "INSERT INTO uzsakymaig_h (uzsgh_id) VALUES ('TG3')\nGO\n"
        "INSERT INTO uzsakymaig_d (uzsgd_id, uzsgd_uzsgh_id, uzsgd_uzsakyta) VALUES ('TGL3', 'TG2', 10)\nGO\n"
        "INSERT INTO uzsakymaig_d (uzsgd_id, uzsgd_uzsgh_id, uzsgd_uzsakyta) VALUES ('TGL4', 'TG3', 3)\nGO\n"
        "INSERT INTO gamyba_p (gamp_id, gamp_uzsgd_id, gamp_kiekis) VALUES ('TM3', 'TGL3', 4)");
    // The sale of 4 equals what was made for TGL3. The line of quantity 0 links the confirmed sale
    // TS3 to TG3 without selling anything.
    sale_line("TD3", "TS2", "pard_uzsgd_id", "TGL3", "4");
    sale_line("TD4", "TS3", "pard_uzsgd_id", "TGL4", "0");
    tk::statusas_uzsakp(s, "TS2");
    tk::statusas_uzsakp(s, "TS3");
    // The status measures against what was made (4 - 4 = 0 remaining) and the percentage against
    // what was ordered (4 of 10), so a finished order can stand at 40 percent.
    EXPECT_EQ(order("uzsakymaig_h", "uzsgh", "TG2"), "16 40.00");
    // Having nothing sold is decided before confirmation is looked at, so the confirmed sale TS3
    // does not lift the order to 24.
    EXPECT_EQ(order("uzsakymaig_h", "uzsgh", "TG3"), "5 0.00");  // nothing sold
    run("UPDATE pardavimai_h SET parh_patvirtinta = 0 WHERE parh_id = 'TS2'");
    tk::statusas_uzsakp(s, "TS2");
    EXPECT_EQ(order("uzsakymaig_h", "uzsgh", "TG2"), "5 40.00");  // sold, but nothing confirmed
    EXPECT_EQ(sql_errors(), 0u);
}

}  // namespace

namespace {

// Every script name the steps run for these server objects installs on the base schema.
TEST_F(TkFixersFifo, EveryShippedScriptOfTheFixersObjectsInstalls) {
    // Name prefixes up to the version number. A file counts only when a digit follows the prefix
    // directly, which leaves out objects whose longer names merely begin the same way.
    const char* objects[] = {"p_likp_", "p_fifas1_", "f_teises_", "f_pirk_pask_", "f_pirkp_pask_", "f_pirk_vid_",
                             "f_uzspd_parduota_", "f_uzsgd_parduota_", "f_uzsgd_pagaminta_"};
    size_t installed = 0;
    for (const auto& e : std::filesystem::directory_iterator(s.update_dir / "sql")) {
        std::string name = e.path().filename().string();
        // A name no longer than its prefix is handled too: indexing a std::string at its length
        // gives the null character, which is no digit. The cast is needed because isdigit is
        // undefined for negative char values.
        for (const char* o : objects) {
            // p_fifas1_1_<version> is another procedure, shipped with the real update only.
            if (name.rfind(o, 0) != 0 || !std::isdigit(static_cast<unsigned char>(name[std::strlen(o)]))) continue;
            // The digit test alone would let these names through, since a 1 follows the prefix
            // p_fifas1_.
            if (name.rfind("p_fifas1_1_", 0) == 0) continue;
            install(name);
            ++installed;
        }
    }
    // Without a lower bound the test would also pass if the directory held no matching script and
    // the loop installed nothing.
    EXPECT_GE(installed, 90u);
}

}  // namespace
