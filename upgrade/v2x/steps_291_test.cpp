// What steps 2.91 to 2.99 leave on the demo firm (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "toolkit/probes.h"
#include "toolkit/text.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using V = std::vector<std::string>;

// Takes named parameters such as ?k for values read from the firm, and prints the server's error
// with the statement on failure. A statement that touches no row fails as well. The fatal
// assertion leaves only this helper, so the calling test runs on after it.
void exec(Bench& b, const std::string& sql, const db::Params& params) {
    ASSERT_GT(b.conn().execute(sql, params), 0) << b.conn().last_error() << "\n" << sql;
}

TEST(V2x291, Step291SetsTheSidesOfTheSixTemplatesOnAnyRun) {
    Bench b(Before{"2.91"});
    // The step is expected to leave an index on kro_pastaba, so the column has to be there before
    // it runs.
    if (!tk::laukas(b.s, "krosai", "kro_pastaba")) b.exec("ALTER TABLE krosai ADD kro_pastaba char(25) NULL");
    // The six templates as the chain made them: both side fields 1 on the header line and 2 on the
    // line of the payment's lines. A line of another kind and the other templates keep theirs.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id LIKE 'kit%' AND "
                      "aopd_teig_debkre = aopd_hiddet AND aopd_neig_debkre = aopd_hiddet"),
              "12");
    // A line of kind 3 in one of the six templates, with both sides 2, must come through
    // unchanged; it is the thirteenth line of the expected list.
    b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_teig_debkre, aopd_neig_debkre) "
           "VALUES ('kitisl120', 3, 2, 2)");
    // Read before the run and compared after it, this shows that no template outside the 'kit%'
    // group was touched.
    const std::string other_sides = "SELECT aopd_id, aopd_teig_debkre, aopd_neig_debkre FROM autooperacijos_d "
                                    "WHERE aopd_aoph_id NOT LIKE 'kit%' ORDER BY aopd_id";
    const V others = b.rows(other_sides);
    const std::string sides = "SELECT RTRIM(aopd_aoph_id), aopd_hiddet, aopd_teig_debkre, aopd_neig_debkre "
                              "FROM autooperacijos_d WHERE aopd_aoph_id LIKE 'kit%' ORDER BY aopd_aoph_id, aopd_hiddet";
    // The kitisl templates take 2|1 on kind 1 and 1|2 on kind 2, and the kitpaj templates the
    // reverse. Before the step both groups had 1|1 and 2|2, so one side of each line changes.
    const V expected = {"kitisl120|1|2|1", "kitisl120|2|1|2", "kitisl120|3|2|2", "kitisl220|1|2|1", "kitisl220|2|1|2",
                        "kitisl320|1|2|1", "kitisl320|2|1|2", "kitpaj121|1|1|2", "kitpaj121|2|2|1", "kitpaj221|1|1|2",
                        "kitpaj221|2|2|1", "kitpaj321|1|1|2", "kitpaj321|2|2|1"};
    // The version line is all the run reports; the new sides can be seen only in the table.
    EXPECT_EQ(b.run("2.91"), V{"Tikrinama versija v2.91 Versija ideta 2012.11.23"});
    EXPECT_EQ(b.rows(sides), expected);
    EXPECT_TRUE(tk::indeksas(b.s, "krosai", "kro_pastaba"));
    EXPECT_EQ(b.rows(other_sides), others);
    // A side set by hand goes back on the next run.
    b.exec("UPDATE autooperacijos_d SET aopd_teig_debkre = 1, aopd_neig_debkre = 1 WHERE aopd_aoph_id = 'kitpaj221'");
    b.run("2.91");
    EXPECT_EQ(b.rows(sides), expected);
    EXPECT_TRUE(b.rec.dialogs().empty());
}

// The columns added by 2.92 to 2.98 on rows that were there before and on rows entered after.
TEST(V2x291, NewColumnsGiveRowsTheirDefaults) {
    Bench b(Before{"2.92"});
    // The service order entered next is linked to this contact, and it exists before the new
    // columns do, as does the place 'A-1'.
    const std::string contact = b.value("SELECT MIN(klnk_id) FROM kln_kontaktai");
    exec(b, "INSERT INTO servisas_h (serh_id, serh_klnk_id) VALUES ('_T1', ?k)", {{"k", contact}});
    b.exec("INSERT INTO vietos_h (vieh_pav) VALUES ('A-1')");
    // The steps run in ascending order on one firm, each on what the previous one left. The rows
    // inserted after the loop depend on the finished columns for their defaults.
    for (const char* v : {"2.92", "2.93", "2.94", "2.95", "2.96", "2.97", "2.98"}) b.run(v);
    b.exec("INSERT INTO rek_bankai (rekb_saskaita) VALUES ('LT000000000000000001')");
    b.exec("INSERT INTO servisas_h (serh_id) VALUES ('_T2')");
    // Most of the queries count the rows that break a rule, with NULL included as a breach, so "0"
    // covers old and new rows alike. The count of 3 accounts includes the one entered after the
    // steps and shows that the account check had rows to look at.
    struct Case {
        const char* what;
        const char* sql;
        const char* expected;
    } cases[] = {
        {"employees not managers", "SELECT COUNT(*) FROM darbuotojai WHERE dar_serv_vad IS NULL OR dar_serv_vad <> 0", "0"},
        {"orders without a manager", "SELECT COUNT(*) FROM servisas_h WHERE serh_vad_id IS NOT NULL", "0"},
        {"places ordered 0", "SELECT vieh_eiliskumas FROM vietos_h WHERE vieh_pav = 'A-1'", "0"},
        {"every account on invoices", "SELECT COUNT(*) FROM rek_bankai WHERE rekb_rodyti_sf IS NULL OR rekb_rodyti_sf <> 1",
         "0"},
        {"accounts", "SELECT COUNT(*) FROM rek_bankai", "3"},
        {"no set price", "SELECT COUNT(*) FROM prekes WHERE pre_nustatyta_kaina IS NULL OR pre_nustatyta_kaina <> 0", "0"},
        {"client document numbers blank", "SELECT COUNT(*) FROM klientai WHERE kln_dok_nr IS NULL OR kln_dok_nr <> ''", "0"},
        {"warranty", "SELECT '[' + RTRIM(serh_garantinis_kodas) + ']' + CAST(serh_garantija_men AS varchar) "
                     "FROM servisas_h WHERE serh_id = '_T2'", "[]0"},
        {"working hours", "SELECT COUNT(*) FROM rekvizitai WHERE rek_dlaikas IS NULL OR rek_dlaikas <> ''", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(b.value(c.sql), c.expected) << c.what;
    // The manager is a known employee.
    EXPECT_LE(b.conn().execute("UPDATE servisas_h SET serh_vad_id = 'NERA' WHERE serh_id = '_T1'"), 0);
    // The same order accepts the id of an existing employee, so the refusal above was due to the
    // unknown id and not to the row.
    b.exec("UPDATE servisas_h SET serh_vad_id = (SELECT MIN(dar_id) FROM darbuotojai) WHERE serh_id = '_T1'");
    EXPECT_TRUE(tk::indeksas(b.s, "servisas_h", "serh_vad_id"));
    EXPECT_TRUE(tk::indeksas(b.s, "vietos_h", "vieh_eiliskumas"));
    EXPECT_TRUE(tk::indeksas(b.s, "rek_bankai", "rekb_rodyti_sf"));
}

TEST(V2x291, Step294GivesEachPaymentFormItsEntryGroupAndFiveRights) {
    Bench b(Before{"2.94"});
    b.run("2.94");
    // In LIKE the underscore stands for any one character, here the digit of the form. Each result
    // shows the group and, after '<', the group it belongs to.
    EXPECT_EQ(b.rows("SELECT RTRIM(tgr_id) + '<' + RTRIM(tgr_tgr_id) FROM teigrupes WHERE tgr_id LIKE 'mok_.iv' "
                     "ORDER BY tgr_id"),
              (V{"mok1.iv<mok1", "mok2.iv<mok2", "mok3.iv<mok3"}));
    // [_] matches a real underscore. The first four characters of the right's id must name its
    // group: 'mok2_iv' gives 'mok2' + '.iv'. A right placed under another group drops out, and its
    // count falls below 5.
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_tgr_id), COUNT(*) FROM teisiu_formos WHERE teif_id LIKE 'mok_[_]iv%' "
                     "AND teif_tgr_id = LEFT(teif_id, 4) + '.iv' GROUP BY teif_tgr_id ORDER BY teif_tgr_id"),
              (V{"mok1.iv|5", "mok2.iv|5", "mok3.iv|5"}));
    // The edit button's title keeps its doubled and tripled blanks.
    EXPECT_EQ(b.value("SELECT '[' + RTRIM(teif_pav) + ']' FROM teisiu_formos WHERE teif_id = 'mok2_iv'"),
              "[Mokėjime(bankas) ivedime,  mygtukas GERAI   (taisyti)]");
}

TEST(V2x291, Step295TurnsTheVehicleYearIntoTextUnderItsOwnDefault) {
    Bench b(Before{"2.95"});
    // The default that came with the table carries the name the server chose.
    const std::string fixed = "DF__kln_auto__klnau___2C401776";
    // Makes sure that the step really has a default with another name to replace; otherwise the
    // check of the name after the run would prove nothing.
    EXPECT_FALSE(tk::iequal(tk::df(b.s, "kln_auto", "klnau_metai"), fixed));
    // Three starting cases: a zero, an ordinary year and no year at all.
    b.exec("INSERT INTO kln_auto (klnau_vnr, klnau_metai) VALUES ('_Y0', 0), ('_Y1', 2007), ('_YN', NULL)");
    // NULL swallows the brackets joined to it and is then shown as the word NULL, so a missing
    // year can be told from a blank one, shown as [].
    const std::string years = "SELECT RTRIM(klnau_vnr) + '|' + ISNULL('[' + RTRIM(klnau_metai) + ']', 'NULL') FROM kln_auto "
                              "WHERE klnau_vnr LIKE '[_]Y%' ORDER BY klnau_vnr";
    b.run("2.95");
    // The zero becomes the text "0" and not a blank, and a missing year stays NULL: the conversion
    // does not apply the new default to old rows.
    EXPECT_EQ(b.rows(years), (V{"_Y0|[0]", "_Y1|[2007]", "_YN|NULL"}));
    EXPECT_EQ(b.value("SELECT DATA_TYPE + CAST(CHARACTER_MAXIMUM_LENGTH AS varchar) FROM INFORMATION_SCHEMA.COLUMNS "
                      "WHERE TABLE_NAME = 'kln_auto' AND COLUMN_NAME = 'klnau_metai'"),
              "char10");
    EXPECT_TRUE(tk::iequal(tk::df(b.s, "kln_auto", "klnau_metai"), fixed));
    // Again: the step's own default is dropped and added again; a vehicle entered without a year
    // gets a blank one.
    b.run("2.95");
    EXPECT_TRUE(tk::iequal(tk::df(b.s, "kln_auto", "klnau_metai"), fixed));
    // Leaves the year out altogether, so the column's default has to supply it; _YN above was
    // given an explicit NULL, which a default does not replace.
    b.exec("INSERT INTO kln_auto (klnau_vnr) VALUES ('_YD')");
    EXPECT_EQ(b.rows(years), (V{"_Y0|[0]", "_Y1|[2007]", "_YD|[]", "_YN|NULL"}));
}

// The special goods of clients: key, references, counter and rights once; the history trigger
// records every row a statement changes, and is there once after a second run.
TEST(V2x291, Step295KeepsTheHistoryOfEveryChangedSpecialGood) {
    Bench b(Before{"2.95"});
    // Both runs come before the checks, so every "once" below is judged on a firm that has been
    // through the step twice.
    b.run("2.95");
    b.run("2.95");
    EXPECT_EQ(b.rows("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'kln_prekes'"), V{"0"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id IN ('kln_pre', 'kln_pre_sp') AND teif_tgr_id = 'kln'"),
              "2");
    EXPECT_TRUE(tk::indeksaspk(b.s, "kln_prekes", "klnpr_id"));
    const std::string kln = b.value("SELECT MIN(kln_id) FROM klientai");
    const V items = b.rows("SELECT TOP 3 pre_id FROM prekes ORDER BY pre_id");
    ASSERT_EQ(items.size(), 3u);
    // Gives the rows _K0, _K1 and _K2, each for a different good at the price 10, and without a
    // login.
    for (size_t i = 0; i < items.size(); ++i)
        exec(b, "INSERT INTO kln_prekes (klnpr_id, klnpr_kln_id, klnpr_pre_id, klnpr_kaina) VALUES (?id, ?kln, ?pre, 10)",
             {{"id", "_K" + std::to_string(i)}, {"kln", kln}, {"pre", items[i]}});
    // Three inserts that must be refused: a client that does not exist, a good that does not exist
    // and a key already taken by the loop above.
    EXPECT_LE(b.conn().execute("INSERT INTO kln_prekes (klnpr_id, klnpr_kln_id) VALUES ('_KX', 'NERA')"), 0);
    EXPECT_LE(b.conn().execute("INSERT INTO kln_prekes (klnpr_id, klnpr_pre_id) VALUES ('_KX', 'NERA')"), 0);
    EXPECT_LE(b.conn().execute("INSERT INTO kln_prekes (klnpr_id) VALUES ('_K0')"), 0);
    // Entering a row is not recorded, so the history of this table begins with the updates below.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM istorija WHERE ist_lent = 'kln_prekes'"), "0");

    // One statement over every row, by a known user: each row's price and login; then a change
    // without a login, which records only the value that became null.
    b.exec("UPDATE kln_prekes SET klnpr_kaina = 12.5, klnpr_koregavo = 'jonas'");
    // The note changes too but leaves no record, because the row has no login after the statement;
    // the login itself is recorded since it became NULL.
    b.exec("UPDATE kln_prekes SET klnpr_koregavo = NULL, klnpr_pastaba = 'be vartotojo' WHERE klnpr_id = '_K1'");
    // _K2 still has the login 'jonas' from the first update, and the records of its deletion carry
    // it.
    b.exec("DELETE FROM kln_prekes WHERE klnpr_id = '_K2'");
    // Twelve records in the order of writing: three prices from the first update, one login from
    // the second and eight columns from the deletion. The blank note of _K2 is among the eight,
    // because a blank is a value and only NULL is left out. Setting the login in the first update
    // gave no record of its own.
    EXPECT_EQ(b.rows("SELECT RTRIM(ist_lent_id), RTRIM(ist_pav), ISNULL(RTRIM(ist_old), 'NULL'), "
                     "ISNULL(RTRIM(ist_new), 'NULL'), ISNULL(RTRIM(ist_koregavo), 'NULL') FROM istorija "
                     "WHERE ist_lent = 'kln_prekes' ORDER BY ist_id"),
              (V{"_K0|klnpr_kaina|10.000000|12.500000|jonas", "_K1|klnpr_kaina|10.000000|12.500000|jonas",
                 "_K2|klnpr_kaina|10.000000|12.500000|jonas", "_K1|klnpr_koregavo|jonas|NULL|NULL",
                 "_K2|klnpr_id|_K2|NULL|jonas", "_K2|klnpr_kln_id|" + kln + "|NULL|jonas",
                 "_K2|klnpr_pre_id|" + items[2] + "|NULL|jonas", "_K2|klnpr_kaina|12.500000|NULL|jonas",
                 "_K2|klnpr_kainap|0.000000|NULL|jonas", "_K2|klnpr_nuolaida|0.00|NULL|jonas",
                 "_K2|klnpr_pastaba||NULL|jonas", "_K2|klnpr_koregavo|jonas|NULL|jonas"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM istorija WHERE ist_rdata IS NULL"), "0");
}

TEST(V2x291, Step298CopiesContactPhonesOnlyInTheRunThatAddsTheColumn) {
    Bench b(Before{"2.98"});
    const std::string kln = b.value("SELECT MIN(kln_id) FROM klientai");
    // The three contacts cover a real number, a number of blanks only and NULL.
    exec(b, "INSERT INTO kln_kontaktai (klnk_kln_id, klnk_pav, klnk_tel) VALUES (?k, '_TEL', '+370 5 2000001'), "
            "(?k, '_BLANK', '   '), (?k, '_NULL', NULL)",
         {{"k", kln}});
    // order id, its contact
    const std::vector<std::pair<std::string, std::string>> orders = {
        {"_S1", "_TEL"}, {"_S2", "_BLANK"}, {"_S3", "_NULL"}, {"_S4", "_NONE"}, {"_S5", "_TEL"}};
    // The orders exist before serh_tel is filled. For '_NONE' the inner query finds nobody and
    // gives NULL, so _S4 is an order without a contact.
    for (const auto& [id, contact] : orders)
        exec(b, "INSERT INTO servisas_h (serh_id, serh_klnk_id) VALUES (?id, (SELECT klnk_id FROM kln_kontaktai "
                "WHERE klnk_pav = ?c))",
             {{"id", id}, {"c", contact}});
    // Joining with NULL would make the whole line NULL, so [] in the result proves that the phone
    // is a blank text.
    const std::string phones = "SELECT RTRIM(serh_id) + '|[' + RTRIM(serh_tel) + ']' FROM servisas_h "
                               "WHERE serh_id LIKE '[_]S%' ORDER BY serh_id";
    b.run("2.98");
    // _S1 and _S5 share a contact and both get its number. A blank number, a NULL one and a
    // missing contact all end as a blank.
    EXPECT_EQ(b.rows(phones), (V{"_S1|[+370 5 2000001]", "_S2|[]", "_S3|[]", "_S4|[]", "_S5|[+370 5 2000001]"}));
    // Not again: a later order and a changed phone are left as they are.
    b.exec("UPDATE kln_kontaktai SET klnk_tel = '+370 5 2000002' WHERE klnk_pav IN ('_TEL', '_BLANK')");
    // Entered after the first run for a contact who has a phone; a second copying would fill it.
    b.exec("INSERT INTO servisas_h (serh_id, serh_klnk_id) SELECT '_S6', klnk_id FROM kln_kontaktai WHERE klnk_pav = '_TEL'");
    b.exec("UPDATE sablonai SET sab_text0 = 'pakeista' WHERE sab_rep_forma = 'servit_dok'");
    b.run("2.98");
    // _S1 and _S5 keep the old number although the contact's has changed, _S2 stays blank although
    // its contact has one by now, and _S6 was not filled.
    EXPECT_EQ(b.rows(phones),
              (V{"_S1|[+370 5 2000001]", "_S2|[]", "_S3|[]", "_S4|[]", "_S5|[+370 5 2000001]", "_S6|[]"}));
    // The texts of both acts are written again over a user's edit.
    EXPECT_EQ(b.rows("SELECT RTRIM(sab_rep_reportas), LEN(CAST(sab_text0 AS varchar(8000))) - "
                     "LEN(REPLACE(CAST(sab_text0 AS varchar(8000)), CHAR(10), '')), LEFT(CAST(sab_text0 AS varchar(8000)), 2) "
                     "FROM sablonai WHERE sab_rep_forma = 'servit_dok' AND sab_rep_reportas IN ('servit_dok4a', "
                     "'servit_dok5a') ORDER BY sab_rep_reportas"),
              (V{"servit_dok4a|7|1.", "servit_dok5a|1|Įr"}));
}

}  // namespace
