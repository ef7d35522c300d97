// What steps 3.89 to 3.94 leave: the litas prices of documents before 2015 in euro, the rescale
// of documents whose lines are off their header by the litas-euro factor, the posting-date rule,
// the invoice flags, the purchase templates' receivable-VAT lines and the completion text (their
// transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "upgrade/host/host.h"
#include "upgrade/step/bench.h"
#include "upgrade/step/registry.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/step_dialogs.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;
using upgrade::testing::dialogs_past_the_pool;

// A sale, a service order and a sale return, each with one line priced 10 net and 12.1 gross, on
// the last moment of 2014 (suffix A) and at the first of 2015 (suffix B).
void add_priced_documents(Bench& b) {
    b.exec("INSERT INTO pardavimai_h (parh_id, parh_data, parh_par_pard) VALUES "
           "('E_A', '20141231 23:59:59.997', 10), ('E_B', '20150101', 10)");
    // At the rate of 21 % their gross prices carry, so that the later step that derives net prices
    // from gross ones again where the two disagree leaves them as these steps make them.
    b.exec("INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_parduota, pard_kursas, pard_pard, pard_pardp, "
           "pard_pvm) VALUES ('E_A1', 'E_A', 1, 1, 10, 12.1, 21), ('E_B1', 'E_B', 1, 1, 10, 12.1, 21)");
    b.exec("INSERT INTO servisas_h (serh_id, serh_data, serh_pard) VALUES ('E_A', '20141231 08:00', 10), "
           "('E_B', '20150101', 10)");
    b.exec("INSERT INTO servisas_d (serd_id, serd_serh_id, serd_kiekis, serd_kursas, serd_pard, serd_pardp) "
           "VALUES ('E_A1', 'E_A', 1, 1, 10, 12.1), ('E_B1', 'E_B', 1, 1, 10, 12.1)");
    b.exec("INSERT INTO pardavimaig_h (pargh_id, pargh_data, pargh_gra_pard) VALUES ('E_A', '20141231 12:00', 10), "
           "('E_B', '20150101', 10)");
    b.exec("INSERT INTO pardavimaig_d (pargd_id, pargd_pargh_id, pargd_grazinta, pargd_kursas, pargd_gkaina, "
           "pargd_gkainap) VALUES ('E_A1', 'E_A', 1, 1, 10, 12.1), ('E_B1', 'E_B', 1, 1, 10, 12.1)");
}

// kind | line | net | gross
Rows priced_lines(Bench& b) {
    return b.rows("SELECT 'sale', pard_id, pard_pard, pard_pardp FROM pardavimai_d WHERE pard_id LIKE 'E[_]%' "
                  "UNION ALL SELECT 'service', serd_id, serd_pard, serd_pardp FROM servisas_d WHERE serd_id LIKE 'E[_]%' "
                  "UNION ALL SELECT 'return', pargd_id, pargd_gkaina, pargd_gkainap FROM pardavimaig_d "
                  "WHERE pargd_id LIKE 'E[_]%' ORDER BY 1, 2");
}

const Rows kUnconverted{"return|E_A1|10.000000|12.100000", "return|E_B1|10.000000|12.100000",
                        "sale|E_A1|10.000000|12.100000",   "sale|E_B1|10.000000|12.100000",
                        "service|E_A1|10.000000|12.100000", "service|E_B1|10.000000|12.100000"};
// Sale and service prices rounded to 6 places, return prices to 4; 2015 untouched.
const Rows kConverted{"return|E_A1|2.896200|3.504400", "return|E_B1|10.000000|12.100000",
                      "sale|E_A1|2.896200|3.504402",   "sale|E_B1|10.000000|12.100000",
                      "service|E_A1|2.896200|3.504402", "service|E_B1|10.000000|12.100000"};

TEST(V3x389, LitasPricesBefore2015BecomeEuroOnlyUnderAEuroBaseCurrency) {
    struct Case {
        const char* currency;
        Rows console;
        const Rows& prices;
    };
    const Case cases[] = {
        {"EUR", {"Perskaiciuoja tik pardavimo kainas LTL->EUR iki 2015.01.01"}, kConverted},
        {"LTL", {}, kUnconverted},
        {"", {}, kUnconverted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        Bench b(Before{"3.90"});
        add_priced_documents(b);
        b.exec(std::string("UPDATE para SET para_21 = '") + c.currency + "'");
        std::vector<std::string> out = b.run("3.90");
        Rows tail(out.begin() + 4, out.end());  // after the banner and the three new templates
        EXPECT_EQ(tail, c.console);
        EXPECT_EQ(priced_lines(b), c.prices);
        // Quantities, rates and header totals keep their values.
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_id LIKE 'E[_]%' AND "
                          "(pard_parduota <> 1 OR pard_kursas <> 1)"),
                  "0");
        EXPECT_EQ(b.rows("SELECT parh_par_pard FROM pardavimai_h WHERE parh_id LIKE 'E[_]%' UNION ALL "
                         "SELECT serh_pard FROM servisas_h WHERE serh_id LIKE 'E[_]%' UNION ALL "
                         "SELECT pargh_gra_pard FROM pardavimaig_h WHERE pargh_id LIKE 'E[_]%'"),
                  (Rows{"10.00", "10.00", "10.0000", "10.0000", "10.00", "10.00"}));
        EXPECT_EQ(dialogs_past_the_pool(b), Rows{});
    }
}

// The host keeps its record of the steps it has run: a second ordinary run of the chain does not
// divide the prices once more.
TEST(V3x389, ASecondRunOfTheChainDoesNotConvertAgain) {
    Bench b(Before{"3.90"});
    add_priced_documents(b);
    b.exec("UPDATE para SET para_21 = 'EUR'");
    auto host = [&](std::vector<std::string> args) {
        for (const char* a : {"--unattended", "--workdir"}) args.emplace_back(a);
        args.push_back(b.workdir.string());
        args.insert(args.end(), {"--update", upgrade::testing::update_folder().string(), "--connect",
                                 b.db.connection_string()});
        return upgrade::host::main(args);
    };
    // The host's record of the chain that built this database: every step below 3.90.
    // The exit status counts the SQL errors of the journal-number pool, which 3.52 makes.
    host({"--step", "3.89"});
    std::string done;
    for (const upgrade::StepInfo& i : upgrade::registry())
        if (*upgrade::version_number(i.version) < *upgrade::version_number("3.89"))
            done += std::string(done.empty() ? "" : ", ") + "('" + std::string(i.version) + "', GETDATE(), 0)";
    b.exec("INSERT INTO db_upgrade_runs (version, finished_at, sql_errors) VALUES " + done);

    host({});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM db_upgrade_runs WHERE version = '3.90'"), "1");
    Rows once = priced_lines(b);
    // 3.92 then finds the converted lines off their totals of 10 and scales them back; rounding
    // at each step leaves 9.999999.
    EXPECT_EQ(once, (Rows{"return|E_A1|9.999999|12.099992", "return|E_B1|10.000000|12.100000",
                          "sale|E_A1|9.999999|12.099999", "sale|E_B1|10.000000|12.100000",
                          "service|E_A1|9.999999|12.099999", "service|E_B1|10.000000|12.100000"}));
    host({});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM db_upgrade_runs WHERE version = '3.90'"), "1");
    EXPECT_EQ(priced_lines(b), once);
}

// One pre-2015 document of each kind per case, its header total H against its lines' rounded
// sum L (quantity x rate x net price).
TEST(V3x389, DocumentsOffTheirTotalByTheFactorAreRescaledOnce) {
    Bench b(Before{"3.92"});
    // id | date | header total | lines (quantity, rate, net, gross)
    b.exec("INSERT INTO pardavimai_h (parh_id, parh_data, parh_par_pard) VALUES ('R_UP', '20140601', 100), "
           "('R_DOWN', '20140601', 29), ('R_KEEP', '20140601', 100), ('R_ZERO', '20140601', 0), "
           "('R_2015', '20150101', 100), ('R_NEG', '20140601', -100), ('R_TWO', '20140601 10:00', 100)");
    b.exec("INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_parduota, pard_kursas, pard_pard, pard_pardp) VALUES "
           "('R_UP1', 'R_UP', 1, 1, 29, 34.22), ('R_DOWN1', 'R_DOWN', 1, 1, 100, 121), "
           "('R_KEEP1', 'R_KEEP', 1, 1, 31, 37.51), ('R_ZERO1', 'R_ZERO', 1, 1, 29, 34.22), "
           "('R_20151', 'R_2015', 1, 1, 29, 34.22), ('R_NEG1', 'R_NEG', -1, 1, 29, 34.22), "
           "('R_TWO1', 'R_TWO', 2, 1, 5, 6.05), ('R_TWO2', 'R_TWO', 1, 1, 19, 22.99)");
    b.exec("INSERT INTO pardavimaig_h (pargh_id, pargh_data, pargh_gra_pard) VALUES ('R_UP', '20140601', 100), "
           "('R_DOWN', '20140601', 29)");
    b.exec("INSERT INTO pardavimaig_d (pargd_id, pargd_pargh_id, pargd_grazinta, pargd_kursas, pargd_gkaina, "
           "pargd_gkainap) VALUES ('R_UP1', 'R_UP', 1, 1, 29, 34.22), ('R_DOWN1', 'R_DOWN', 1, 1, 100, 121)");
    // The rate counts: 2 x 14.5 is L = 29 against H = 100.
    b.exec("INSERT INTO servisas_h (serh_id, serh_data, serh_pard) VALUES ('R_UP', '20140601', 100), "
           "('R_DOWN', '20140601', 29)");
    b.exec("INSERT INTO servisas_d (serd_id, serd_serh_id, serd_kiekis, serd_kursas, serd_pard, serd_pardp) VALUES "
           "('R_UP1', 'R_UP', 1, 2, 14.5, 17.11), ('R_DOWN1', 'R_DOWN', 1, 1, 100, 121)");
    const char* lines =
        "SELECT 'sale', pard_id, pard_pard, pard_pardp FROM pardavimai_d WHERE pard_id LIKE 'R[_]%' "
        "UNION ALL SELECT 'service', serd_id, serd_pard, serd_pardp FROM servisas_d WHERE serd_id LIKE 'R[_]%' "
        "UNION ALL SELECT 'return', pargd_id, pargd_gkaina, pargd_gkainap FROM pardavimaig_d WHERE pargd_id LIKE 'R[_]%' "
        "ORDER BY 1, 2";
    const Rows after{"return|R_DOWN1|28.962002|35.044022", "return|R_UP1|100.131200|118.154816",
                     "sale|R_20151|29.000000|34.220000",    "sale|R_DOWN1|28.962002|35.044022",
                     "sale|R_KEEP1|31.000000|37.510000",    "sale|R_NEG1|29.000000|34.220000",
                     "sale|R_TWO1|17.264000|20.889440",     "sale|R_TWO2|65.603200|79.379872",
                     "sale|R_UP1|100.131200|118.154816",    "sale|R_ZERO1|29.000000|34.220000",
                     "service|R_DOWN1|28.962002|35.044022", "service|R_UP1|50.065600|59.077408"};

    EXPECT_EQ(b.run("3.92"), (Rows{"Tikrinama versija v3.92 Versija ideta 2015.03.18",
                                   "Perskaiciuoja tik pardavimo kainas LTL->EUR iki 2015.01.01"}));
    EXPECT_EQ(b.rows(lines), after);
    // Now each agrees with its total, and a second run leaves it.
    b.run("3.92");
    EXPECT_EQ(b.rows(lines), after);
    EXPECT_EQ(dialogs_past_the_pool(b), Rows{});
}

TEST(V3x389, OnlyThePosPostingDateRuleBecomesTheDocumentDate) {
    Bench b(Before{"3.92"});
    for (auto [before, after] : {std::pair{"4", "2"}, std::pair{"1", "1"}, std::pair{"2", "2"}, std::pair{"3", "3"}}) {
        b.exec(std::string("UPDATE para SET para_104 = ") + before);
        b.run("3.92");
        EXPECT_EQ(b.value("SELECT para_104 FROM para"), after) << before;
    }
}

TEST(V3x389, InvoiceFlagsFollowTheInvoiceNumberInTheRunThatAddsThem) {
    Bench b(Before{"3.91"});
    b.exec("INSERT INTO pardavimai_h (parh_id, parh_sf_nr) VALUES ('F_NR', 'SF 12'), ('F_BLANK', '   '), "
           "('F_EMPTY', ''), ('F_NULL', NULL)");
    b.exec("INSERT INTO servisas_h (serh_id, serh_sf_nr) VALUES ('F_NR', 'SF 12'), ('F_BLANK', '  '), ('F_NULL', NULL)");
    b.run("3.91");
    EXPECT_EQ(b.rows("SELECT parh_id, ISNULL(STR(parh_sf_poz, 1), '-') FROM pardavimai_h WHERE parh_id LIKE 'F[_]%' "
                     "UNION ALL SELECT serh_id, ISNULL(STR(serh_sf_poz, 1), '-') FROM servisas_h WHERE serh_id LIKE 'F[_]%' "
                     "ORDER BY 1, 2"),
              (Rows{"F_BLANK|0", "F_BLANK|0", "F_EMPTY|0", "F_NR|1", "F_NR|1", "F_NULL|-", "F_NULL|-"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pirkimai_h WHERE pirh_sf_poz IS NULL OR pirh_sf_poz <> 0"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_sf_poz IS NULL AND parh_sf_nr IS NOT NULL"), "0");
    EXPECT_EQ(dialogs_past_the_pool(b), Rows{});
}

TEST(V3x389, PurchaseTemplatesTakeReceivableVatFromTheHeaderAndTheCertificateTextIsWrittenAgain) {
    Bench b(Before{"3.89"});
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas) VALUES ('T_PIRK', 'pirk'), ('T_PARD', 'pard')");
    b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_spl_id, aopd_hiddet) VALUES ('T_PIRK', '2431', 2), "
           "('T_PIRK', '4431', 2), ('T_PARD', '2431', 2)");
    b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas) VALUES ('Importas', 'at_pirk', 'at_pirk4b')");
    b.run("3.89");
    EXPECT_EQ(b.rows("SELECT aopd_aoph_id, aopd_spl_id, aopd_hiddet FROM autooperacijos_d WHERE aopd_aoph_id LIKE 'T[_]%' "
                     "ORDER BY 1, 2"),
              (Rows{"T_PARD|2431|2", "T_PIRK|2431|1", "T_PIRK|4431|2"}));
    EXPECT_EQ(b.value("SELECT sab_rep_forma FROM sablonai WHERE sab_rep_reportas = 'at_pirk4b'"), "pirkimai");

    Bench c(Before{"3.93"});
    c.exec("UPDATE sablonai SET sab_text1 = 'taisyta' WHERE sab_rep_forma = 'serv_dok' AND sab_rep_reportas = 'serv_dok2'");
    c.run("3.93");
    EXPECT_EQ(c.rows("SELECT DISTINCT CAST(sab_text1 AS varchar(400)) FROM sablonai WHERE sab_rep_forma = 'serv_dok' "
                     "AND sab_rep_reportas = 'serv_dok2'"),
              (Rows{std::string(upgrade::text::kCompletionStatement)}));
}

// The history triggers the update ships for the old journal (step 3.57) and for cash-register
// receipts (step 3.89) record as the generated ones do: a changed value with the login that changed
// it, nothing for an insert, and every value of a deleted row.
TEST(V3x389, TheOldJournalAndReceiptsRecordTheirChangeHistory) {
    struct Case {
        const char *version, *table, *prefix, *column, *other;
    } cases[] = {{"3.57", "bzurnalas", "bz", "bz_turinys", "bz_nr"}, {"3.89", "pos_h", "posh", "posh_nr", "posh_tipas"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        Bench b(Before{c.version});
        b.run(c.version);
        const std::string t = c.table, p = c.prefix, id = p + "_id", by = p + "_koregavo";
        const std::string kept = "SELECT RTRIM(ist_lent_id) + '|' + RTRIM(ist_pav) + '|' + ISNULL(RTRIM(ist_old), '-') + "
                                 "'|' + ISNULL(RTRIM(ist_new), '-') + '|' + RTRIM(ist_koregavo) FROM istorija WHERE "
                                 "ist_lent = '" + t + "' AND RTRIM(ist_lent_id) = '_H1' ORDER BY ist_id";
        b.exec("INSERT INTO " + t + " (" + id + ", " + c.column + ", " + c.other + ", " + by + ") VALUES ('_H1', 'pirmas', 1, 'jonas')");
        EXPECT_EQ(b.rows(kept), Rows{});
        b.exec("UPDATE " + t + " SET " + c.column + " = 'antras', " + by + " = 'petras' WHERE " + id + " = '_H1'");
        EXPECT_EQ(b.rows(kept), (Rows{"_H1|" + std::string(c.column) + "|pirmas|antras|petras",
                                      "_H1|" + by + "|jonas|petras|petras"}));
        b.exec("DELETE FROM " + t + " WHERE " + id + " = '_H1'");
        Rows all = b.rows(kept);
        ASSERT_GT(all.size(), 2u);
        Rows deleted(all.begin() + 2, all.end());
        EXPECT_NE(std::find(deleted.begin(), deleted.end(), "_H1|" + std::string(c.column) + "|antras|-|petras"),
                  deleted.end());
        EXPECT_NE(std::find(deleted.begin(), deleted.end(), "_H1|" + id + "|_H1|-|petras"), deleted.end());
    }
}

}  // namespace
