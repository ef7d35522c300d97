// What steps 6.00 to 6.46 leave: the line dates of the stock lines, the sale-line dates and the
// transfer FIFO of 6.23, the static average prices of 6.28, the order percentages, the purge of
// empty sales, the repairs and posting templates of reverse-charge VAT and the consignment totals
// (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"
#include "upgrade/v6x/shared_600.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using upgrade::testing::change_lines;
using Rows = std::vector<std::string>;

// The SQL error dialogs of a run other than the one every regeneration of the history triggers
// shows for the settings row until it gets its changed-by column.
std::vector<std::string> sql_errors(const Bench& b) {
    std::vector<std::string> out;
    for (const auto& d : b.rec.dialogs())
        if (d.text.find("para_koregavo") == std::string::npos) out.push_back(d.text);
    return out;
}

// What an earlier step makes that a test of these steps needs, where the chain before them does
// not make it yet.
void ensure_column(Bench& b, const std::string& table, const std::string& column, const std::string& type) {
    if (!tk::laukas(b.s, table, column)) b.exec("ALTER TABLE " + table + " ADD " + column + " " + type + " NULL");
}

TEST(V6x600, Step616DatesEveryLineByItsHeaderAnd617FillsOnlyTheMissing) {
    Bench b(Before{"6.16"});
    b.run("6.16");
    EXPECT_EQ(sql_errors(b), Rows{});
    // Line by line: the date of its header, or none where the header is gone or has none.
    auto off = [&](const upgrade::v6::StockLines& t) {
        return b.value(std::string("SELECT COUNT(*) FROM ") + t.table + " d LEFT JOIN " + t.header + " h ON h." + t.header_key +
                       " = d." + t.link + " WHERE NOT (d." + t.date + " = h." + t.header_date + " OR (d." + t.date +
                       " IS NULL AND h." + t.header_date + " IS NULL))");
    };
    for (const auto& t : upgrade::v6::kStockLines) EXPECT_EQ(off(t), "0") << t.table;
    EXPECT_NE(b.value("SELECT COUNT(*) FROM pardavimai_d"), "0");

    // A line without a date gets its header's; one dated otherwise keeps its own. (The lines of no
    // header, or of a header without a date, stay without one.)
    const std::string undated = b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_data IS NULL");
    b.exec("UPDATE pardavimai_d SET pard_data = NULL WHERE pard_id = (SELECT MIN(pard_id) FROM pardavimai_d)");
    b.exec("UPDATE pardavimai_d SET pard_data = '20000101' WHERE pard_id = (SELECT MAX(pard_id) FROM pardavimai_d)");
    EXPECT_EQ(change_lines(b.run("6.17")), Rows{});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_data IS NULL"), undated);
    EXPECT_EQ(off(upgrade::v6::kStockLines[5]), "1");
    EXPECT_EQ(b.value("SELECT CONVERT(char(8), pard_data, 112) FROM pardavimai_d WHERE pard_id = (SELECT MAX(pard_id) "
                      "FROM pardavimai_d)"),
              "20000101");
}

// A row of a table keyed by text until the key conversion makes its key an identity: the text key
// is given only while the key is text. Gives the key of the new row.
std::string insert_row(Bench& b, const std::string& table, const std::string& key, const std::string& text_key,
                       const std::string& columns, const std::string& values) {
    if (tk::lauko_tipas(b.s, table, key) == "int") {
        b.exec("INSERT INTO " + table + " (" + columns + ") VALUES (" + values + ")");
        return b.value("SELECT MAX(" + key + ") FROM " + table);
    }
    b.exec("INSERT INTO " + table + " (" + key + ", " + columns + ") VALUES ('" + text_key + "', " + values + ")");
    return text_key;
}

std::string key_literal(const std::string& key) { return "'" + key + "'"; }

TEST(V6x600, Step615PurgesOldEmptySalesHeadersOnly) {
    Bench b(Before{"6.15"});
    // Headers without lines of the day of the run (2026.01.15), of the day before and of years back.
    for (const char* day : {"20260115 09:00", "20260114 23:59", "20120301"})
        insert_row(b, "pardavimai_h", "parh_id", std::string("P615") + day[7], "parh_nr, parh_data",
                   std::string("'P615', '") + day + "'");
    const std::string lines = "EXISTS (SELECT 1 FROM pardavimai_d d WHERE d.pard_parh_id = h.parh_id)";
    const std::string with_lines = b.value("SELECT COUNT(*) FROM pardavimai_h h WHERE " + lines);
    b.run("6.15");
    // Only the headers made here: an old empty header of the firm that a receipt still refers to stays.
    EXPECT_EQ(b.rows("SELECT CONVERT(char(8), parh_data, 112) FROM pardavimai_h h WHERE parh_nr = 'P615' AND NOT " +
                     lines),
              Rows{"20260115"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h h WHERE " + lines), with_lines);
}

TEST(V6x600, Step623DatesSaleLinesByTheirHeadersAndMovesTheMarkersBack) {
    Bench b(Before{"6.23"});
    ensure_column(b, "prekes", "pre_judejo_nuo", "datetime");
    // Three sale lines of three products of one header dated 2005.03.10: one dated later, one
    // earlier, one later whose product carries no marker.
    const std::string header = insert_row(b, "pardavimai_h", "parh_id", "S623", "parh_nr, parh_data", "'S623', '20050310'");
    std::vector<std::string> products;
    for (int k = 0; k < 3; ++k) {
        std::string id = "P623_" + std::to_string(k);
        b.exec("INSERT INTO prekes (pre_id, pre_pav, pre_tipas, pre_judejo_nuo) VALUES ('" + id + "', 'P623', 1, " +
               (k == 2 ? std::string("NULL") : "'20060101'") + ")");
        const char* date = k == 1 ? "20050301" : "20050320";
        insert_row(b, "pardavimai_d", "pard_id", "L623_" + std::to_string(k), "pard_parh_id, pard_pre_id, pard_data",
                   key_literal(header) + ", '" + id + "', '" + date + "'");
        products.push_back(id);
    }
    b.run("6.23");
    EXPECT_EQ(sql_errors(b), Rows{});
    EXPECT_EQ(b.rows("SELECT RTRIM(pre_id) + '|' + ISNULL(CONVERT(char(8), pre_judejo_nuo, 112), 'NULL') FROM prekes "
                     "WHERE pre_id LIKE 'P623%' ORDER BY pre_id"),
              (Rows{"P623_0|20050310", "P623_1|20050301", "P623_2|NULL"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d d JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id "
                      "WHERE d.pard_data <> h.parh_data"),
              "0");
}

TEST(V6x600, Step623RecostsTheTransfersFromTheFifteenthOnceForEachMovement) {
    Bench b(Before{"6.23"});
    ensure_column(b, "prekes", "pre_judejo_nuo", "datetime");
    b.exec("UPDATE para SET para_143 = 0");
    // The demo firm's transfer of 2019.10.15 08:30 moves a goods line (3 pieces) and a service line
    // from A to C; the one of 2019.10.14 23:30 is not recosted.
    const std::string layers = "SELECT RTRIM(fif_kur) + '|' + RTRIM(fif_iskur) + '|' + RTRIM(fif_san_id) + '|' + "
                               "CONVERT(varchar(20), fif_kiekis3) + '|' + CONVERT(varchar(20), fif_kiekis4) + '|' + "
                               "CONVERT(char(16), fif_data, 120) FROM fifas WHERE fif_kur = 'PK' OR fif_iskur = 'PK' "
                               "ORDER BY fif_kur, fif_iskur";
    const Rows want{"|PK|C|3.000|0.000|2019-10-15 08:30", "PK||A|0.000|3.000|2019-10-15 08:30"};
    b.run("6.23");
    EXPECT_EQ(sql_errors(b), Rows{});
    EXPECT_EQ(b.rows(layers), want);
    // Called again for the same lines, the procedure leaves the same layers.
    b.run("6.23");
    EXPECT_EQ(b.rows(layers), want);
}

TEST(V6x600, Step628TakesTheStaticAveragePricesFromTheIncomingMovements) {
    Bench b(Before{"6.28"});
    // A product bought twice (2 at 10.00 / 12.10 and 3 at 12.50 / 15.125, cost as purchase) and
    // found once in surplus (1 at 8.00 / 9.68), a product without movements, one whose purchases
    // add up to nothing, and a service item, which keeps what it has.
    for (auto [id, kind] : {std::pair{"A628", 1}, {"B628", 1}, {"C628", 1}, {"D628", 2}})
        b.exec("INSERT INTO prekes (pre_id, pre_pav, pre_tipas, pre_pirk1, pre_pirkp1, pre_savik1, pre_savikp1) VALUES ('" +
               std::string(id) + "', 'P628', " + std::to_string(kind) + ", 7, 7, 7, 7)");
    const std::string purchase = insert_row(b, "pirkimai_h", "pirh_id", "H628", "pirh_nr, pirh_data", "'H628', '20190601'");
    int n = 0;
    for (auto [product, qty, net, gross] : {std::tuple{"A628", "2", "10.00", "12.10"}, {"A628", "3", "12.50", "15.125"},
                                            {"C628", "2", "4.00", "4.84"}, {"C628", "-2", "5.00", "6.05"}})
        insert_row(b, "pirkimai_d", "pird_id", "D628_" + std::to_string(n++),
                   "pird_pirh_id, pird_pre_id, pird_pirkta, pird_pirk, pird_pirkp, pird_savik, pird_savikp",
                   key_literal(purchase) + ", '" + product + "', " + qty + ", " + net + ", " + gross + ", " + net + ", " + gross);
    const std::string count = insert_row(b, "inventorizacija_h", "invh_id", "I628", "invh_nr, invh_data", "'I628', '20190701'");
    insert_row(b, "inventorizacija_d", "invd_id", "J628",
               "invd_invh_id, invd_pre_id, invd_kiekis, invd_likutis_inv, invd_pirk, invd_pirkp, invd_savik, invd_savikp",
               key_literal(count) + ", 'A628', 5, 4, 8, 9.68, 8, 9.68");
    b.run("6.28");
    EXPECT_EQ(sql_errors(b), Rows{});
    // (2 x 10 + 3 x 12.5 + 8) / 6 and (2 x 12.1 + 3 x 15.125 + 9.68) / 6 (13.20916...), to four decimals.
    EXPECT_EQ(b.rows("SELECT RTRIM(pre_id) + '|' + CONVERT(varchar(20), pre_pirk1) + '|' + CONVERT(varchar(20), pre_pirkp1) "
                     "+ '|' + CONVERT(varchar(20), pre_savik1) + '|' + CONVERT(varchar(20), pre_savikp1) FROM prekes "
                     "WHERE pre_id LIKE '_628' ORDER BY pre_id"),
              (Rows{"A628|10.916700|13.209200|10.916700|13.209200", "B628|0.000000|0.000000|0.000000|0.000000",
                    "C628|0.000000|0.000000|0.000000|0.000000", "D628|7.000000|7.000000|7.000000|7.000000"}));
}

// The four average prices as of the day of the run: a product bought twice takes the weighted
// averages, one bought after the day and one never bought lose what they held (null), one never
// bought that held nothing keeps null, and one whose prices are its averages already keeps them.
TEST(V6x600, Step622TakesTheAveragePricesOfEveryProductAsOfTheDay) {
    Bench b(Before{"6.22"});
    for (auto [id, price] : {std::pair{"A622", "7"}, {"B622", "7"}, {"C622", "NULL"}, {"D622", "4"}, {"E622", "7"}})
        b.exec("INSERT INTO prekes (pre_id, pre_pav, pre_tipas, pre_pirk1, pre_pirkp1, pre_savik1, pre_savikp1) VALUES ('" +
               std::string(id) + "', 'P622', 1, " + price + ", " + price + ", " + price + ", " + price + ")");
    const std::string before = insert_row(b, "pirkimai_h", "pirh_id", "H622", "pirh_nr, pirh_data", "'H622', '20190601'");
    const std::string after = insert_row(b, "pirkimai_h", "pirh_id", "K622", "pirh_nr, pirh_data", "'K622', '20990101'");
    int n = 0;
    for (auto [head, product, qty, net, gross] :
         {std::tuple{before, "A622", "1", "10.00", "12.10"}, {before, "A622", "3", "20.00", "24.20"},
          {before, "D622", "2", "4.00", "4.00"}, {after, "E622", "1", "9.00", "9.00"}})
        insert_row(b, "pirkimai_d", "pird_id", "D622_" + std::to_string(n++),
                   "pird_pirh_id, pird_pre_id, pird_pirkta, pird_pirk, pird_pirkp, pird_savik, pird_savikp",
                   key_literal(head) + ", '" + product + "', " + qty + ", " + net + ", " + gross + ", " + net + ", " + gross);
    b.run("6.22");
    EXPECT_EQ(sql_errors(b), Rows{});
    EXPECT_EQ(b.rows("SELECT RTRIM(pre_id) + '|' + ISNULL(CONVERT(varchar(20), pre_pirk1), 'NULL') + '|' + "
                     "ISNULL(CONVERT(varchar(20), pre_pirkp1), 'NULL') + '|' + ISNULL(CONVERT(varchar(20), pre_savik1), "
                     "'NULL') + '|' + ISNULL(CONVERT(varchar(20), pre_savikp1), 'NULL') FROM prekes "
                     "WHERE pre_id LIKE '_622' ORDER BY pre_id"),
              (Rows{"A622|17.500000|21.175000|17.500000|21.175000", "B622|NULL|NULL|NULL|NULL", "C622|NULL|NULL|NULL|NULL",
                    "D622|4.000000|4.000000|4.000000|4.000000", "E622|NULL|NULL|NULL|NULL"}));
}

TEST(V6x600, Step614GivesAnOrderWhoseQuantitiesAddUpToNothingNoPercentage) {
    Bench b(Before{"6.14"});
    if (!tk::laukas(b.s, "uzsakymaip_h", "uzsph_procp")) GTEST_SKIP() << "needs the order percentages of 5.89";
    // An order of 4 of which 1 is sold, one whose lines order 2 and -2, and one without lines.
    std::vector<std::string> orders;
    for (const char* nr : {"O614A", "O614B", "O614C"})
        orders.push_back(insert_row(b, "uzsakymaip_h", "uzsph_id", nr, "uzsph_nr", std::string("'") + nr + "'"));
    auto line = [&](const std::string& order, const std::string& id, const char* qty) {
        return insert_row(b, "uzsakymaip_d", "uzspd_id", id, "uzspd_uzsph_id, uzspd_uzsakyta", key_literal(order) + ", " + qty);
    };
    const std::string sold = line(orders[0], "L614A", "4");
    line(orders[1], "L614B", "2");
    line(orders[1], "L614C", "-2");
    insert_row(b, "pardavimai_d", "pard_id", "S614A", "pard_uzspd_id, pard_parduota", key_literal(sold) + ", 1");
    b.run("6.14");
    EXPECT_EQ(sql_errors(b), Rows{});
    EXPECT_EQ(b.rows("SELECT RTRIM(uzsph_nr) + '|' + ISNULL(CONVERT(varchar(20), uzsph_procp), 'NULL') FROM uzsakymaip_h "
                     "WHERE uzsph_nr LIKE 'O614%' ORDER BY uzsph_nr"),
              (Rows{"O614A|25.00", "O614B|NULL", "O614C|NULL"}));
}

TEST(V6x600, Step614WritesEveryOrderAtOnceAndOnlyTheOneBeyondTheColumnShowsItsDialog) {
    Bench b(Before{"6.14"});
    if (!tk::laukas(b.s, "uzsakymaip_h", "uzsph_procp")) GTEST_SKIP() << "needs the order percentages of 5.89";
    // Per order: its lines as (ordered, sold), and the percentage it is left with. A line that
    // orders no known quantity counts 0.001 when no line of the order does, so that selling 20 of
    // it is beyond what the column holds: that order alone fails and keeps what it had (7).
    struct Case {
        const char* nr;
        std::vector<std::pair<const char*, const char*>> lines;
        const char* left;
        const char* before = "7";
    };
    const Case cases[] = {
        {"P614A", {{"3", "1"}, {"5", nullptr}, {"2", "2"}}, "30.00"},
        {"P614B", {{"NULL", "0.5"}}, "50000.00"},
        {"P614C", {{"NULL", "20"}}, "7.00"},
        {"P614D", {{"NULL", "1"}, {"4", nullptr}}, "25.00"},
        {"P614E", {{"4", "1"}}, "25.00", "25"},    // holds its percentage already: not written
        {"P614F", {{"8", "2"}}, "25.00", "NULL"},  // had none
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string order = insert_row(b, "uzsakymaip_h", "uzsph_id", c.nr, "uzsph_nr, uzsph_procp",
                                             std::string("'") + c.nr + "', " + c.before);
        for (const auto& [ordered, sold] : c.lines) {
            const std::string line = insert_row(b, "uzsakymaip_d", "uzspd_id", "L614" + std::to_string(++n),
                                                "uzspd_uzsph_id, uzspd_uzsakyta", key_literal(order) + ", " + ordered);
            if (sold)
                insert_row(b, "pardavimai_d", "pard_id", "S614" + std::to_string(n), "pard_uzspd_id, pard_parduota",
                           key_literal(line) + ", " + sold);
        }
    }
    const std::string held = "uzsph_nr = 'P614E'", versions = b.row_versions("uzsakymaip_h", held);
    b.run("6.14");
    const Rows errors = sql_errors(b);
    EXPECT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    Rows expected;
    for (const Case& c : cases) expected.push_back(std::string(c.nr) + "|" + c.left);
    EXPECT_EQ(b.rows("SELECT RTRIM(uzsph_nr) + '|' + ISNULL(CONVERT(varchar(20), uzsph_procp), 'NULL') FROM uzsakymaip_h "
                     "WHERE uzsph_nr LIKE 'P614%' ORDER BY uzsph_nr"),
              expected);
    EXPECT_EQ(b.row_versions("uzsakymaip_h", held), versions);
    // A second run writes no order: the one beyond the column fails again, alone.
    const std::string all = b.row_versions("uzsakymaip_h", "true");
    b.run("6.14");
    EXPECT_EQ(sql_errors(b).size(), 2u);
    EXPECT_EQ(b.row_versions("uzsakymaip_h", "true"), all);
}

TEST(V6x600, Step645RepairsTheDocumentsOfNonPayersAndAddsTheTemplatesOnce) {
    Bench b(Before{"6.45"});
    b.run("6.45");
    EXPECT_EQ(sql_errors(b), Rows{});
    // The demo firm's sale and purchase of a non-payer with equal totals and a line rated 21.
    EXPECT_EQ(b.rows("SELECT CONVERT(varchar(20), d.pard_pvm) + '|' + CONVERT(varchar(20), d.pard_pardp) FROM "
                     "pardavimai_d d JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id WHERE h.parh_nr = 'D600S1'"),
              Rows{"0.00|10.000000"});
    EXPECT_EQ(b.rows("SELECT CONVERT(varchar(20), d.pird_pvm) + '|' + CONVERT(varchar(20), d.pird_pirkp) FROM "
                     "pirkimai_d d JOIN pirkimai_h h ON h.pirh_id = d.pird_pirh_id WHERE h.pirh_nr = 'D600P1'"),
              Rows{"0.00|10.000000"});
    // Each template with its five lines.
    EXPECT_EQ(b.rows("SELECT RTRIM(aopd_aoph_id) + '|' + CONVERT(varchar(5), COUNT(*)) FROM autooperacijos_d WHERE "
                     "aopd_aoph_id IN ('Pirkatv', 'Pardatv') GROUP BY aopd_aoph_id ORDER BY aopd_aoph_id"),
              (Rows{"Pardatv|5", "Pirkatv|5"}));
    // A second run finds nothing to repair and adds nothing.
    EXPECT_EQ(b.run("6.45"), Rows{"Tikrinama versija v6.45 Versija ideta 2020.04.29"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_id IN ('Pirkatv', 'Pardatv')"), "2");
}

TEST(V6x600, Step646RecomputesTheConsignmentTotalsBefore2019ByThePriceMode) {
    Bench b(Before{"6.46"});
    b.exec("UPDATE para SET para_6 = 2");
    // Issues of a VAT payer and of a non-payer, each issuing 3 and taking back 1 at 1.255 net (21 %),
    // one without lines, and one of 2019.01.01, which keeps its totals.
    std::vector<std::string> issues;
    for (auto [nr, date, payer] : {std::tuple{"K646A", "20181231", 1}, {"K646B", "20180601", 0},
                                   {"K646C", "20180601", 1}, {"K646D", "20190101", 1}})
        issues.push_back(insert_row(b, "pardavimai_h", "parh_id", nr,
                                    "parh_nr, parh_data, parh_tipas, parh_kln_mokpvm, parh_isd_pard, parh_isd_pardp, "
                                    "parh_gra_pard, parh_gra_pardp",
                                    std::string("'") + nr + "', '" + date + "', 'KK', " + std::to_string(payer) +
                                        ", 9, 9, 9, 9"));
    int n = 0;
    for (size_t k : {0, 1, 3})
        insert_row(b, "pardavimai_d", "pard_id", "K646L" + std::to_string(n++),
                   "pard_parh_id, pard_isduota, pard_grazinta, pard_kursas, pard_pard, pard_pardp, pard_pvm",
                   key_literal(issues[k]) + ", 3, 1, 1, 1.255, 1.5186, 21");
    b.run("6.46");
    // Net R(3 x R(1.255)) = 3.78, gross R(3.78 x 1.21) = 4.57; taken back 1.26 and 1.52.
    EXPECT_EQ(b.rows("SELECT RTRIM(parh_nr) + '|' + CONVERT(varchar(20), parh_isd_pard) + '|' + CONVERT(varchar(20), "
                     "parh_isd_pardp) + '|' + CONVERT(varchar(20), parh_gra_pard) + '|' + CONVERT(varchar(20), "
                     "parh_gra_pardp) FROM pardavimai_h WHERE parh_nr LIKE 'K646%' ORDER BY parh_nr"),
              (Rows{"K646A|3.78|4.57|1.26|1.52", "K646B|3.78|3.78|1.26|1.26", "K646C|0.00|0.00|0.00|0.00",
                    "K646D|9.00|9.00|9.00|9.00"}));
}

}  // namespace
