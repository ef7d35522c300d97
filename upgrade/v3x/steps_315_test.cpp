// What steps 3.15 to 3.17 leave on the demo firm (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

TEST(V3x315, Step315WritesTheInstallationTextsOnEveryRunAndTheSecondEstimateOnlyWhereItIs) {
    Bench b(Before{"3.15"});
    b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas) VALUES (N'Sąmata 2', 'servm_dok', 'serv_samata2')");
    b.exec("INSERT INTO servisas_d (serd_id) VALUES ('_D1')");
    b.run("3.15");
    const std::string texts =
        "SELECT RTRIM(sab_rep_reportas), CASE WHEN sab_text0 LIKE '1. %' + CHAR(10) + '2. %' + CHAR(10) + '7. %' THEN "
        "'terms' WHEN sab_text0 LIKE '%<*dtoc(m.serh_data)*> (<*alltrim(m.serh_adresas)*>, <*alltrim(m.serh_mie_pav)*>)' "
        "THEN 'invoice' ELSE ISNULL(CAST(sab_text0 AS varchar(20)), '-') END, ISNULL(RTRIM(CAST(sab_text1 AS varchar(60))), "
        "'-'), ISNULL(RTRIM(CAST(sab_text2 AS varchar(60))), '-') FROM sablonai WHERE sab_rep_forma = 'servm_dok' AND "
        "sab_rep_reportas LIKE 'serv[_]%' ORDER BY sab_rep_reportas";
    const Rows written = {"serv_aktas1|-|Papildomos montavimo medžiagos|Montavimo darbai",
                          "serv_aktas2|-|Medžiagos|Papildomos montavimo medžiagos ir darbai",
                          "serv_samata1|terms|Papildomos montavimo medžiagos|Montavimo darbai",
                          "serv_samata2|terms|Medžiagos|Papildomos montavimo medžiagos ir darbai",
                          "serv_sf1b|-||-",
                          "serv_sf5|invoice||-"};
    EXPECT_EQ(b.rows(texts), written);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'serv_samata2'"), "1");
    EXPECT_EQ(b.value("SELECT serd_papildomos FROM servisas_d WHERE serd_id = '_D1'"), "0");
    b.exec("UPDATE sablonai SET sab_text1 = 'kita', sab_text0 = 'kita' WHERE sab_rep_forma = 'servm_dok'");
    b.run("3.15");
    Rows again = written;
    again[4] = "serv_sf1b|kita|kita|-";
    again[0] = "serv_aktas1|kita|Papildomos montavimo medžiagos|Montavimo darbai";
    again[1] = "serv_aktas2|kita|Medžiagos|Papildomos montavimo medžiagos ir darbai";
    again[5] = "serv_sf5|invoice|kita|-";
    EXPECT_EQ(b.rows(texts), again);
}

// The English invoice layouts: beside the earlier steps' rows, one entered just before the release
// day and one at its very start.
TEST(V3x315, Step316GrantsTheSecondEnglishInvoicesToEveryoneAndNotesOnlyTheNewerTemplates) {
    Bench b(Before{"3.16"});
    b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas, sab_idata, sab_text1) VALUES "
           "('Senas', 'pard_dok', 'pard_sf20', '20130317 23:59', 'savas'), "
           "('Ribinis', 'pard_dok', 'pard_sf20a', '20130318', 'savas')");
    const std::string users = b.value("SELECT COUNT(*) FROM useriai");
    const std::string layouts = "FROM sablonai WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas IN ('pard_sf20', "
                                "'pard_sf20a') AND ";
    // Rows entered up to the start of the release day (or without a date) keep their own text.
    const std::string older = "SELECT sab_id, CAST(sab_text1 AS varchar(250)) " + layouts +
                              "ISNULL(sab_idata, '19000101') <= '20130318' ORDER BY sab_id";
    const Rows kept = b.rows(older);
    b.run("3.16");
    EXPECT_EQ(b.rows("SELECT RTRIM(sab_rep_reportas), COUNT(*) FROM sablonai s JOIN reportai_user r ON r.repu_sab_id = "
                     "s.sab_id AND r.repu_forma = 'pard_dok' WHERE sab_pav LIKE N'%(%ES tiekimas)' "
                     "GROUP BY sab_rep_reportas ORDER BY 1"),
              (Rows{"pard_sf20|" + users, "pard_sf20a|" + users}));
    EXPECT_EQ(b.rows(older), kept);
    EXPECT_EQ(b.value("SELECT COUNT(*) " + layouts + "CAST(sab_text1 AS varchar(10)) = 'savas'"), "2");
    // Every later one, the earlier steps' rows of this upgrade among them, gets its layout's own note.
    EXPECT_EQ(b.value("SELECT COUNT(*) " + layouts + "sab_idata > '20130318' AND NOT ("
                      "sab_rep_reportas = 'pard_sf20a' AND sab_text1 LIKE N'Prekių tiekimas%neapmokestinama%' + "
                      "CHAR(13) + 'Intra-Community%' OR sab_rep_reportas = 'pard_sf20' AND sab_text1 LIKE "
                      "N'Prekės tiekiamos%' + CHAR(13) + 'Goods supplied%')"),
              "0");
    EXPECT_NE(b.value("SELECT COUNT(*) " + layouts + "sab_idata > '20130318' AND sab_pav NOT LIKE N'%ES tiekimas)'"), "0");

    // Again: a user added since gets nothing from this step; no template is added twice.
    b.exec("INSERT INTO useriai (user_id, user_pav) VALUES ('_U9', 'naujas')");
    b.run("3.16");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_user = 'naujas'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_pav LIKE N'%(%ES tiekimas)'"), "2");
}

TEST(V3x315, Step316FillsTheReturnListPricesOnceFromTheLineReturned) {
    Bench b(Before{"3.16"});
    // The service-line link of return lines comes with an earlier version; where it is not there
    // yet, it is made here so that both links can be shown.
    if (!tk::laukas(b.s, "pardavimaig_d", "pargd_serd_id"))
        b.exec("ALTER TABLE pardavimaig_d ADD pargd_serd_id char(10) COLLATE Lithuanian_CI_AS NULL");
    // The gross price exists already: only the other one is added, and the fill still writes both.
    b.exec("ALTER TABLE pardavimaig_d ADD pargd_gkaina_k numeric(14,4) NULL DEFAULT (0.00)");
    b.exec("UPDATE pardavimaig_d SET pargd_gkaina_k = 0");
    const std::string sale = b.value("SELECT MIN(pard_id) FROM pardavimai_d");
    const std::string service = "_D1";
    b.exec("INSERT INTO servisas_d (serd_id) VALUES ('_D1')");
    b.exec("UPDATE pardavimai_d SET pard_pard_k = 10.5, pard_pardp_k = 12.705 WHERE pard_id = '" + sale + "'");
    b.exec("UPDATE servisas_d SET serd_pard_k = 20, serd_pardp_k = 24.2 WHERE serd_id = '" + service + "'");
    const std::string head = b.value("SELECT MIN(pargh_id) FROM pardavimaig_h");
    // id, sale line, service line (the service link has its foreign key since 2.80, so it is a
    // line that exists or none)
    const std::vector<std::vector<std::string>> lines = {{"_R1", "'" + sale + "'", "NULL"},
                                                         {"_R2", "'" + sale + "'", "'" + service + "'"},
                                                         {"_R3", "''", "'" + service + "'"},
                                                         {"_R4", "''", "NULL"},
                                                         {"_R5", "NULL", "NULL"},
                                                         {"_R6", "'NERA'", "NULL"}};
    for (const auto& l : lines)
        b.exec("INSERT INTO pardavimaig_d (pargd_id, pargd_pargh_id, pargd_pard_id, pargd_serd_id) VALUES ('" + l[0] +
               "', '" + head + "', " + l[1] + ", " + l[2] + ")");
    std::vector<std::string> shown = b.run("3.16");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Pridedamas laukas pargd_gkaina_k , lentelei:pardavimaig_d"), 0);
    const std::string prices = "SELECT RTRIM(pargd_id), pargd_gkaina_k, pargd_gkainap_k FROM pardavimaig_d "
                               "WHERE pargd_id LIKE '[_]R%' ORDER BY pargd_id";
    EXPECT_EQ(b.rows(prices), (Rows{"_R1|10.5000|12.7050", "_R2|20.0000|24.2000", "_R3|20.0000|24.2000",
                                    "_R4|0.0000|0.0000", "_R5|0.0000|0.0000", "_R6|0.0000|0.0000"}));
    // The demo firm's returns take the list prices of the sale lines they return.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimaig_d g JOIN pardavimai_d d ON d.pard_id = g.pargd_pard_id "
                      "WHERE g.pargd_id NOT LIKE '[_]%' AND (g.pargd_gkaina_k <> d.pard_pard_k OR "
                      "g.pargd_gkainap_k <> d.pard_pardp_k)"),
              "0");
    EXPECT_NE(b.value("SELECT COUNT(*) FROM pardavimaig_d WHERE pargd_gkaina_k <> 0 AND pargd_id NOT LIKE '[_]%'"), "0");

    // Again: the fill does not run.
    b.exec("UPDATE pardavimai_d SET pard_pard_k = 1 WHERE pard_id = '" + sale + "'");
    b.run("3.16");
    EXPECT_EQ(b.value("SELECT pargd_gkaina_k FROM pardavimaig_d WHERE pargd_id = '_R1'"), "10.5000");
}

}  // namespace
