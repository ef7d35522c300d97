// What steps 3.66 to 3.70 leave (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

void exec(Bench& b, const std::string& sql, const db::Params& params) {
    ASSERT_GT(b.conn().execute(sql, params), 0) << b.conn().last_error() << "\n" << sql;
}

// The sale's contact link comes with 1.45, after the demo firm is laid, so the sales with a contact
// person of each kind are made here.
TEST(V3x366, Step366CopiesTheContactsPhoneOnlyInTheRunThatAddsTheColumn) {
    Bench b(Before{"3.66"});
    ASSERT_FALSE(tk::laukas(b.s, "pardavimai_h", "parh_tel"));
    const std::string kln = b.value("SELECT MIN(kln_id) FROM klientai");
    exec(b,
         "INSERT INTO kln_kontaktai (klnk_kln_id, klnk_pav, klnk_tel) VALUES (?k, '_TEL', '+370 612 34567'), "
         "(?k, '_LEAD', '  8 5 2000001'), (?k, '_BLANK', '   '), (?k, '_EMPTY', ''), (?k, '_NULL', NULL)",
         {{"k", kln}});
    // sale, its contact (none: no contact person)
    const std::vector<std::pair<std::string, std::string>> sales = {
        {"_P1", "_TEL"}, {"_P2", "_LEAD"}, {"_P3", "_BLANK"}, {"_P4", "_EMPTY"},
        {"_P5", "_NULL"}, {"_P6", "none"}, {"_P7", "_TEL"}};
    for (const auto& [id, contact] : sales)
        exec(b,
             "INSERT INTO pardavimai_h (parh_id, parh_kln_id, parh_klnk_id) VALUES (?id, ?k, (SELECT klnk_id FROM "
             "kln_kontaktai WHERE klnk_pav = ?c))",
             {{"id", id}, {"k", kln}, {"c", contact}});
    const std::string phones = "SELECT RTRIM(parh_id), '[' + RTRIM(parh_tel) + ']' FROM pardavimai_h "
                               "WHERE parh_id LIKE '[_]P%' ORDER BY parh_id";

    EXPECT_EQ(b.run("3.66").back(), "Pridedamas laukas parh_tel , lentelei:pardavimai_h");
    EXPECT_EQ(b.rows(phones), (Rows{"_P1|[+370 612 34567]", "_P2|[  8 5 2000001]", "_P3|[]", "_P4|[]", "_P5|[]",
                                    "_P6|[]", "_P7|[+370 612 34567]"}));
    // The demo firm's own sales, none of them with a contact person, hold empty text, not null.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_tel IS NULL OR (parh_tel <> '' AND parh_id NOT LIKE "
                      "'[_]P%')"),
              "0");
    EXPECT_TRUE(b.rec.dialogs().empty());

    // Again: the column is there, so a changed phone and a newly linked sale are left as they are.
    b.exec("UPDATE kln_kontaktai SET klnk_tel = '8 600 00000' WHERE klnk_pav IN ('_TEL', '_BLANK')");
    b.exec("UPDATE pardavimai_h SET parh_klnk_id = (SELECT klnk_id FROM kln_kontaktai WHERE klnk_pav = '_BLANK') "
           "WHERE parh_id = '_P6'");
    EXPECT_EQ(b.run("3.66"), (Rows{"Tikrinama versija v3.66 Versija ideta 2014.09.12"}));
    EXPECT_EQ(b.rows(phones), (Rows{"_P1|[+370 612 34567]", "_P2|[  8 5 2000001]", "_P3|[]", "_P4|[]", "_P5|[]",
                                    "_P6|[]", "_P7|[+370 612 34567]"}));
}

// The rights that nothing prints, with the titles the users see; registered once.
TEST(V3x366, Step368RegistersItsRightsOnceUnderTheirGroups) {
    Bench b(Before{"3.68"});
    const std::string rights = "SELECT RTRIM(teif_id), RTRIM(teif_tgr_id), RTRIM(teif_pav) FROM teisiu_formos WHERE "
                               "teif_id IN ('menu_ats_atask11', 'kln_ist', 'kln_ist_sp') ORDER BY teif_id";
    const Rows registered = {"kln_ist|kln|Klientai -> Veiksmų istorija",
                             "kln_ist_sp|kln|Klientai -> Veiksmų istor. spausdinimas",
                             "menu_ats_atask11|menu.ats.atask|Meniu->Atsargos->Atask.->Sand.lik."};
    b.run("3.68");
    EXPECT_EQ(b.rows(rights), registered);
    b.run("3.68");
    EXPECT_EQ(b.rows(rights), registered);
}

// Two footnotes with an empty line between them (line feeds, no carriage return), written again
// over a user's edit.
TEST(V3x366, Step370WritesTheEnglishFootnotesOnEveryRun) {
    Bench b(Before{"3.70"});
    const std::string notes = "SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = "
                              "'pard_sf50' AND sab_text0 LIKE '* %' + CHAR(10) + CHAR(10) + '* %' AND sab_text0 NOT LIKE "
                              "'%' + CHAR(13) + '%' AND sab_text0 NOT LIKE '%' + CHAR(10) + CHAR(10) + '%' + CHAR(10) + '%'";
    b.run("3.70");
    EXPECT_EQ(b.value(notes), "1");
    b.exec("UPDATE sablonai SET sab_text0 = 'kita' WHERE sab_rep_reportas = 'pard_sf50'");
    b.run("3.70");
    EXPECT_EQ(b.value(notes), "1");
}

}  // namespace
