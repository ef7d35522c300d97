// What steps 2.58 to 2.66 leave: write-off types, inventory line numbers, field widths, contract
// dates with their templates' texts, and the keys of stock layers, reservations, advances and
// cross-reference codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "batch/invoice_export/template_functions.h"
#include "toolkit/expr/text0.h"
#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Lines = std::vector<std::string>;

TEST(V2x258, Step258MakesTheWriteOffTypesWithTheirSeedKeyAndRights) {
    Bench b(Before{"2.58"});
    b.exec("INSERT INTO nurasymai_h (nurh_id) VALUES ('_T_NUR')");
    b.run("2.58");
    EXPECT_EQ(b.rows("SELECT ntip_id, ntip_pav, ISNULL(ntip_ivede, '-') FROM ntipai"), (Lines{"1|Pavogta|-"}));
    EXPECT_TRUE(tk::indeksaspk(b.s, "ntipai", "ntip_id"));
    EXPECT_EQ(b.value("SELECT ISNULL(CAST(nurh_ntip_id AS varchar(10)), 'none') FROM nurasymai_h WHERE nurh_id = '_T_NUR'"),
              "none");
    EXPECT_ANY_THROW(b.exec("UPDATE nurasymai_h SET nurh_ntip_id = 2 WHERE nurh_id = '_T_NUR'"));  // no such type
    b.exec("UPDATE nurasymai_h SET nurh_ntip_id = 1 WHERE nurh_id = '_T_NUR'");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sandeliai WHERE san_email IS NULL OR san_email <> ''"), "0");
    EXPECT_EQ(b.rows("SELECT RTRIM(tgr_id) + '<' + RTRIM(tgr_tgr_id) + '|' + tgr_pav FROM teigrupes WHERE tgr_id IN ('menu.reg.ntip', "
                     "'ntip') ORDER BY tgr_id"),
              (Lines{"menu.reg.ntip<menu.reg|Nurašymų tipai", "ntip<|Nurošymų tipai"}));
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_id) + '<' + teif_tgr_id FROM teisiu_formos WHERE teif_id LIKE '%ntip%' "
                     "OR teif_id = 'menu_ats_atask8' ORDER BY teif_id"),
              (Lines{"menu_ats_atask8<menu.ats.atask", "menu_reg_ntip<menu.reg.ntip", "ntip_na<ntip", "ntip_ta<ntip",
                     "ntip_tr<ntip"}));
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    // Again: no second seed row.
    b.run("2.58");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM ntipai"), "1");
}

TEST(V2x258, Step258LeavesATypeTableItDidNotMakeAndTriesWhatAMissingTableBars) {
    {
        // A table that is there gets neither key nor seed; the reference to it cannot be made.
        Bench b(Before{"2.58"});
        b.exec("CREATE TABLE ntipai (ntip_id int NOT NULL, ntip_pav char(50) NULL)");
        b.run("2.58");
        EXPECT_FALSE(tk::indeksaspk(b.s, "ntipai", "ntip_id"));
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM ntipai"), "0");
        EXPECT_EQ(b.rec.dialogs().size(), 1u);
    }
    {
        // Without the write-off headers the column addition fails in sight; index and key are skipped.
        Bench b(Before{"2.58"});
        b.exec("EXEC sp_rename 'nurasymai_h', 'nurasymai_x'");
        Lines console = b.run("2.58");
        auto has = [&](const std::string& line) {
            for (const std::string& l : console)
                if (l == line) return true;
            return false;
        };
        EXPECT_TRUE(has("Pridedamas laukas nurh_ntip_id , lentelei:nurasymai_h"));
        EXPECT_FALSE(has("Pridedamas indeksas nurh_ntip_id , lentelei:nurasymai_h"));
        EXPECT_FALSE(has("Pridedamas FK_key FK_nurasymai_h_ntipai_nurh_ntip_id , lentelei:nurasymai_h"));
        EXPECT_EQ(b.rec.dialogs().size(), 1u);
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM ntipai"), "1");
    }
}

TEST(V2x258, Step259NumbersTheLinesOfEachInventoryOnceInKeyOrder) {
    Bench b(Before{"2.59"});
    b.run("2.59");
    const std::string numbers =
        "SELECT d.invd_invh_id, ISNULL(CAST(d.invd_eilnr AS varchar(10)), 'null') FROM inventorizacija_d d "
        "ORDER BY d.invd_invh_id, d.invd_id";
    Lines numbered = b.rows(numbers);
    ASSERT_GE(numbered.size(), 4u);
    std::string head;
    int expected = 0;
    for (const std::string& row : numbered) {
        std::string h = row.substr(0, row.find('|'));
        expected = h == head ? expected + 1 : 1;
        head = h;
        EXPECT_EQ(row, h + "|" + std::to_string(expected));
    }
    // Again, with a line added and one deleted since: nothing is renumbered.
    b.exec("DELETE FROM inventorizacija_d WHERE invd_id = (SELECT MIN(invd_id) FROM inventorizacija_d)");
    b.exec("INSERT INTO inventorizacija_d (invd_id, invd_invh_id) SELECT '_T_INV', MIN(invh_id) FROM inventorizacija_h");
    Lines before = b.rows(numbers);
    b.run("2.59");
    EXPECT_EQ(b.rows(numbers), before);
    EXPECT_EQ(b.value("SELECT ISNULL(CAST(invd_eilnr AS varchar(10)), 'null') FROM inventorizacija_d "
                      "WHERE invd_id = '_T_INV'"),
              "0");  // the column's default
}

TEST(V2x258, Step260SetsTheWidthsBothWaysAndLeavesOtherTypes) {
    Bench b(Before{"2.60"});
    std::string client = b.value("SELECT MIN(kln_id) FROM klientai");
    std::string name(50, 'x');
    name.replace(0, 5, "Šilas");
    ASSERT_GT(b.conn().execute("UPDATE klientai SET kln_pav1 = ?name WHERE kln_id = ?id", {{"name", name}, {"id", client}}),
              0);
    b.exec("ALTER TABLE klientai ALTER COLUMN kln_tel char(60) COLLATE Lithuanian_CI_AS NULL");  // wider: narrowed
    b.exec("UPDATE klientai SET kln_faks = NULL");
    b.exec("ALTER TABLE klientai DROP CONSTRAINT " + db::quote_ident(tk::df(b.s, "klientai", "kln_faks")));
    b.exec("ALTER TABLE klientai ALTER COLUMN kln_faks int NULL");  // not a character column: left alone
    Lines console = b.run("2.60");
    EXPECT_EQ(Lines(console.begin() + 1, console.begin() + 6),
              (Lines{"Prapleciamas laukas mie_pav , lentelei:miestai", "Prapleciamas laukas kln_tel , lentelei:klientai",
                     "Prapleciamas laukas kln_email , lentelei:klientai",
                     "Prapleciamas laukas kln_adresas , lentelei:klientai",
                     "Prapleciamas laukas kln_pav1 , lentelei:klientai"}));
    const Lines widths = b.rows(
        "SELECT TABLE_NAME + '.' + COLUMN_NAME + ' ' + DATA_TYPE + ISNULL('(' + CAST(CHARACTER_MAXIMUM_LENGTH AS "
        "varchar(5)) + ')', '') FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME IN ('kln_faks', 'mie_pav', 'kln_tel', "
        "'kln_email', 'kln_adresas', 'kln_pav1') ORDER BY COLUMN_NAME");
    EXPECT_EQ(widths, (Lines{"klientai.kln_adresas char(80)", "klientai.kln_email char(50)", "klientai.kln_faks int",
                             "klientai.kln_pav1 char(100)", "klientai.kln_tel char(50)", "miestai.mie_pav char(80)"}));
    EXPECT_EQ(b.value("SELECT RTRIM(kln_pav1) FROM klientai WHERE kln_id = (SELECT MIN(kln_id) FROM klientai)"), name);
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    // Again, with every width right: nothing.
    EXPECT_EQ(b.run("2.60").size(), 1u);
}

// The stored text of every template of a form and report, one line each in key order.
Lines texts(Bench& b, const char* column, const char* form, const char* report) {
    return b.rows(std::string("SELECT CONVERT(varchar(8000), ") + column + ") FROM sablonai WHERE sab_rep_forma = '" +
                  form + "' AND sab_rep_reportas = '" + report + "' ORDER BY sab_id");
}

TEST(V2x258, Steps260To263WriteTheirTextsOverTheUsersOnEveryRun) {
    Bench b(Before{"2.60"});
    for (const char* v : {"2.60", "2.61", "2.62"}) b.run(v);
    // A user's own copy of the invoice under another title, and the users' changes.
    b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas, sab_text0) "
           "VALUES ('Mano sąskaita', 'pardk_dok', 'pard_sf27', 'sava')");
    b.exec("UPDATE sablonai SET sab_text0 = 'pakeista' WHERE sab_rep_reportas IN ('pard_sf27', 'pardk_isd3')");
    b.exec("UPDATE sablonai SET sab_text1 = 'pakeista' WHERE sab_rep_reportas = 'serv_dok3'");
    b.rec.reset();
    EXPECT_EQ(b.run("2.63"), (Lines{"Tikrinama versija v2.63  Versija ideta 2012.04.12",
                                    "Pridetas spausdinimo sablonas: PVM sąskaita faktūra lietuvių ir anglų kalbomis"}));
    Lines clause = texts(b, "sab_text0", "pardk_dok", "pard_sf27");
    ASSERT_EQ(clause.size(), 2u);
    EXPECT_EQ(clause[0], clause[1]);
    EXPECT_NE(clause[0].find("delspinigiai"), std::string::npos);
    EXPECT_EQ(texts(b, "sab_text0", "pard_dok", "pard_sf27"), (Lines{"pakeista"}));  // 2.63 leaves the sales' one
    b.run("2.60");
    EXPECT_EQ(texts(b, "sab_text0", "pard_dok", "pard_sf27"), Lines{clause[0]});
    b.run("2.61");
    EXPECT_NE(texts(b, "sab_text1", "serv_dok", "serv_dok3").at(0).find("pretenzijų"), std::string::npos);
    // Both languages, the Lithuanian first, after a carriage return the English.
    for (const char* column : {"sab_text0", "sab_text1"}) {
        std::string t = texts(b, column, "pard_dok", "pard_sf28").at(0);
        size_t cr = t.find('\r');
        ASSERT_NE(cr, std::string::npos) << column;
        EXPECT_EQ(t.find('\r', cr + 1), std::string::npos) << column;
        EXPECT_NE(t.find_first_of("abcdefghijklmnopqrstuvwxyz", cr), std::string::npos) << column;
    }
    EXPECT_NE(texts(b, "sab_text1", "pard_dok", "pard_sf28").at(0).find("138(1) of Directive 2006/112/EC"),
              std::string::npos);
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
}

TEST(V2x258, Step262AddsTheContractDatesAndAnActThatPrintsTheContract) {
    Bench b(Before{"2.62"});
    b.run("2.62");
    EXPECT_EQ(b.rows("SELECT TABLE_NAME + '.' + COLUMN_NAME + ' ' + DATA_TYPE + ' ' + ISNULL(COLUMN_DEFAULT, 'none') "
                     "FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME LIKE '%[_]sut[_]data%' ORDER BY COLUMN_NAME"),
              (Lines{"klientai.kln_sut_data_pirk datetime none", "klientai.kln_sut_data_tiek datetime none",
                     "pardavimai_h.parh_sut_data datetime none", "pirkimai_h.pirh_sut_data datetime none",
                     "servisas_h.serh_sut_data datetime none"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_sut_data IS NOT NULL"), "0");
    // The act's opening as the invoice export prints it.
    tk::Variables vars;
    vars.set("parh_sut_nr", db::Value("KS-12     "));
    vars.set("parh_sut_data", db::Value(db::Date{2012, 3, 5}));
    tk::Functions fns = tk::general_functions(b.s);
    invoice::add_template_functions(fns, b.s, {});
    std::vector<std::string> problems;
    std::string opening = tk::text0(db::Value(texts(b, "sab_text0", "pardk_dok", "pardk_isd3").at(0)), vars, fns, &problems);
    EXPECT_TRUE(problems.empty()) << problems[0];
    const std::string lead = "Vadovaudamiesi KS-12 konsignacijos sutartimi, sudaryta 2012 m. kovo mėn.  5 d., ";
    EXPECT_EQ(opening.substr(0, lead.size()), lead);
}

// The indexes of a table that the key rebuild concerns: "name clustered|other" in name order, and
// "key <name>" for a primary-key constraint.
Lines keys_of(Bench& b, const std::string& table) {
    Lines out;
    for (const std::string& r :
         b.rows("SELECT RTRIM(name) + CASE WHEN indid = 1 THEN ' clustered' ELSE '' END FROM sysindexes "
                "WHERE id = OBJECT_ID('" + table + "') ORDER BY name"))
        out.push_back(r);
    for (const std::string& r : b.rows("SELECT 'key ' + CONSTRAINT_NAME FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS "
                                       "WHERE CONSTRAINT_TYPE = 'PRIMARY KEY' AND TABLE_NAME = '" + table + "'"))
        out.push_back(r);
    return out;
}

// What must survive the rebuild: the rows of the three tables, the journal's links to the advances
// and every foreign key from or to them.
Lines kept_of(Bench& b) {
    Lines out;
    for (const char* t : {"fifas", "lik_panaudotas", "mok_avansas"})
        out.push_back(t + std::string(" ") + b.value(std::string("SELECT COUNT(*) FROM ") + t));
    for (const std::string& r : b.rows("SELECT bz_id + '>' + bz_mav_id FROM bzurnalas WHERE bz_mav_id IS NOT NULL ORDER BY bz_id"))
        out.push_back(r);
    for (const std::string& r : b.rows(
             "SELECT DISTINCT LOWER(c.name) FROM sysobjects c JOIN sysforeignkeys f ON f.constid = c.id WHERE f.fkeyid IN "
             "(SELECT id FROM sysobjects WHERE name IN ('fifas', 'lik_panaudotas', 'mok_avansas')) OR f.rkeyid IN "
             "(SELECT id FROM sysobjects WHERE name IN ('fifas', 'lik_panaudotas', 'mok_avansas')) ORDER BY 1"))
        out.push_back(r);
    return out;
}

// The error a statement fails with; empty when it succeeds.
std::string failure(Bench& b, const std::string& sql) {
    try {
        b.exec(sql);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TEST(V2x258, Step265RebuildsTheThreeKeysOnEveryRunAndLosesNoRowNorReference) {
    Bench b(Before{"2.65"});
    Lines before = kept_of(b);
    ASSERT_NE(b.value("SELECT COUNT(*) FROM bzurnalas WHERE bz_mav_id IS NOT NULL"), "0");  // the demo firm's links
    for (int run = 1; run <= 2; ++run) {
        b.run("2.65");
        EXPECT_TRUE(b.rec.dialogs().empty()) << run << ": " << b.rec.dialogs()[0].text;
        EXPECT_EQ(keys_of(b, "fifas"), (Lines{"fif_id", "fif_kiekis5", "fif_poz", "fif_pre_id clustered"})) << run;
        EXPECT_EQ(keys_of(b, "lik_panaudotas"),
                  (Lines{"likp_data", "likp_id", "likp_ivesta", "likp_parh_id", "likp_perh_id", "likp_pirgh_id",
                         "likp_pre_id clustered", "likp_san_id", "likp_serh_id"}))
            << run;
        EXPECT_EQ(keys_of(b, "mok_avansas"), (Lines{"mav_data clustered", "mav_id", "mav_serh_id"})) << run;
        // The old journal's key to advances is replaced by one of the current name.
        Lines after = kept_of(b), kept = before;
        after.erase(std::remove(after.begin(), after.end(), "fk_bzurnalas_mok_avansas_bz_mav_id"), after.end());
        kept.erase(std::remove(kept.begin(), kept.end(), "fk_bzurnalas_mok_avansas"), kept.end());
        EXPECT_EQ(after, kept) << run;
        EXPECT_TRUE(tk::forenkey1(b.s, "FK_bzurnalas_mok_avansas_bz_mav_id")) << run;
    }
    // The ids stay unique, and a journal row keeps its advance.
    for (const char* twice : {"INSERT INTO fifas (fif_id) SELECT MIN(fif_id) FROM fifas",
                              "INSERT INTO mok_avansas (mav_id) SELECT MIN(mav_id) FROM mok_avansas",
                              "SET IDENTITY_INSERT lik_panaudotas ON INSERT INTO lik_panaudotas (likp_id) "
                              "SELECT MIN(likp_id) FROM lik_panaudotas"})
        EXPECT_NE(failure(b, twice).find("duplicate"), std::string::npos) << twice << ": " << failure(b, twice);
    EXPECT_ANY_THROW(b.exec("DELETE FROM mok_avansas WHERE mav_id IN (SELECT bz_mav_id FROM bzurnalas)"));
    EXPECT_ANY_THROW(b.exec("UPDATE bzurnalas SET bz_mav_id = 'NERA' WHERE bz_mav_id IS NOT NULL"));
}

TEST(V2x258, Step265ShowsWhatBarsTheRebuildAndKeepsEveryRow) {
    {
        // Another table's reference to an advance keeps its key: the key and the clustered index of
        // the date fail in sight, the rest is done.
        Bench b(Before{"2.65"});
        b.exec("CREATE TABLE t_avansai (t_id int NOT NULL, t_mav_id char(10) NULL, CONSTRAINT t_avansai_fk FOREIGN KEY "
               "(t_mav_id) REFERENCES mok_avansas (mav_id))");
        b.exec("INSERT INTO t_avansai (t_id, t_mav_id) SELECT 1, MIN(mav_id) FROM mok_avansas");
        Lines before = kept_of(b);
        b.run("2.65");
        EXPECT_FALSE(b.rec.dialogs().empty());
        // The key keeps its name as the base schema writes it.
        EXPECT_EQ(keys_of(b, "mok_avansas"), (Lines{"mav_id", "mav_serh_id", "Pk_mok_avansas clustered", "key Pk_mok_avansas"}));
        Lines after = kept_of(b), kept = before;
        after.erase(std::remove(after.begin(), after.end(), "fk_bzurnalas_mok_avansas_bz_mav_id"), after.end());
        kept.erase(std::remove(kept.begin(), kept.end(), "fk_bzurnalas_mok_avansas"), kept.end());
        EXPECT_EQ(after, kept);
        EXPECT_EQ(keys_of(b, "fifas"), (Lines{"fif_id", "fif_kiekis5", "fif_poz", "fif_pre_id clustered"}));
    }
    {
        // A duplicate id once the key is gone leaves the table without an index on it, the rows all
        // there; a journal row pointing at no advance keeps the link from being made.
        Bench b(Before{"2.65"});
        b.run("2.65");
        b.exec("ALTER TABLE bzurnalas DROP CONSTRAINT FK_bzurnalas_mok_avansas_bz_mav_id");
        b.exec("DROP INDEX fifas.fif_id");
        b.exec("INSERT INTO fifas (fif_id, fif_pre_id) SELECT fif_id, fif_pre_id FROM fifas "
               "WHERE fif_id = (SELECT MIN(fif_id) FROM fifas)");
        b.exec("INSERT INTO bzurnalas (bz_id, bz_mav_id) VALUES ('_T_BZ', 'NERA')");
        std::string layers = b.value("SELECT COUNT(*) FROM fifas");
        b.rec.reset();
        b.run("2.65");
        EXPECT_EQ(b.rec.dialogs().size(), 2u);
        EXPECT_FALSE(tk::indeksas(b.s, "fifas", "fif_id"));
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas"), layers);
        EXPECT_FALSE(tk::forenkey1(b.s, "FK_bzurnalas_mok_avansas_bz_mav_id"));
        EXPECT_EQ(b.value("SELECT bz_mav_id FROM bzurnalas WHERE bz_id = '_T_BZ'"), "NERA");
    }
}

TEST(V2x258, Steps265And266GiveTheCodesTheirSearchCopiesOnceAndAUniqueId) {
    Bench b(Before{"2.65"});
    b.exec("INSERT INTO krosai (kro_code1, kro_code2) VALUES ('AB-12/3.4 5', 'Ž*9_x'), ('. -/', NULL)");
    b.run("2.65");
    const std::string copies = "SELECT '[' + RTRIM(kro_code1_p) + ']', ISNULL('[' + RTRIM(kro_code2_p) + ']', 'null') "
                               "FROM krosai ORDER BY kro_id";
    EXPECT_EQ(b.rows(copies), (Lines{"[AB12345]|[Ž*9_x]", "[]|null"}));
    // Again, with other separators: the copies stay as they were made.
    b.exec("UPDATE para SET para_87 = '*Ž*'");
    b.run("2.65");
    EXPECT_EQ(b.rows(copies), (Lines{"[AB12345]|[Ž*9_x]", "[]|null"}));

    b.run("2.66");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM krosai WHERE kro_pastaba = ''"), "2");
    EXPECT_EQ(keys_of(b, "krosai"), (Lines{"kro_code1_p", "kro_code2_p", "kro_id"}));
    const std::string twice = failure(b, "SET IDENTITY_INSERT krosai ON INSERT INTO krosai (kro_id) SELECT MIN(kro_id) FROM krosai");
    EXPECT_NE(twice.find("duplicate"), std::string::npos) << twice;
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    // Again: a note that is there stays; the unique index is made again.
    b.exec("UPDATE krosai SET kro_pastaba = 'pastaba'");
    EXPECT_EQ(b.run("2.66"), (Lines{"Tikrinama versija v2.66  Versija ideta 2012.04.26"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM krosai WHERE kro_pastaba = 'pastaba'"), "2");
    EXPECT_EQ(keys_of(b, "krosai"), (Lines{"kro_code1_p", "kro_code2_p", "kro_id"}));
}

}  // namespace
