// What steps 1.50 to 1.68 leave: price precision and the pairs by price mode, the units register,
// the search key, the analogue pairs and the defaults that 1.66 removes.
#include <gtest/gtest.h>

#include <algorithm>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;

// One sale line and one product per case; the pair is re-derived from the master price of the mode.
TEST(V1x, Step150SixDecimalsAndThePairsByPriceMode) {
    struct Case {
        int mode;
        const char *net, *gross, *want_net, *want_gross;
    };
    for (const Case& c : {Case{1, "10.0000", "0.0000", "10.000000", "12.100000"},
                          Case{1, "10.0000", "12.1000", "10.000000", "12.100000"},  // holds it already
                          Case{2, "10.0000", "0.0000", "10.000000", "12.100000"},
                          Case{3, "0.0000", "12.1000", "10.000000", "12.100000"},
                          Case{4, "1.0000", "2.0000", "1.000000", "2.000000"},
                          Case{0, "1.0000", "2.0000", "1.000000", "2.000000"}}) {
        Bench b(Before{"1.50"});
        std::string line = b.value("SELECT MIN(pard_id) FROM pardavimai_d");
        std::string pre = b.value("SELECT MIN(pre_id) FROM prekes");
        b.exec("UPDATE para SET para_6 = " + std::to_string(c.mode));
        b.exec("UPDATE pardavimai_d SET pard_pvm = 21, pard_pard = " + std::string(c.net) + ", pard_pardp = " + c.gross +
               " WHERE pard_id = '" + line + "'");
        b.exec("UPDATE prekes SET pre_pvm = 21, pre_kaina_a = " + std::string(c.net) + ", pre_kaina_ap = " + c.gross +
               " WHERE pre_id = '" + pre + "'");
        b.run("1.50");
        EXPECT_EQ(b.value("SELECT pard_pard FROM pardavimai_d WHERE pard_id = '" + line + "'"), c.want_net) << c.mode;
        EXPECT_EQ(b.value("SELECT pard_pardp FROM pardavimai_d WHERE pard_id = '" + line + "'"), c.want_gross) << c.mode;
        EXPECT_EQ(b.value("SELECT pre_kaina_ap FROM prekes WHERE pre_id = '" + pre + "'"), c.want_gross) << c.mode;
        if (c.mode != 1) continue;
        for (auto [table, col] : {std::pair{"prekes", "pre_savikp1"}, {"likuciai", "lik_kaina_sp"}, {"fifas", "fif_pirk"},
                                  {"uzsakymait_d", "uzstd_pardp_c"}})
            EXPECT_EQ(tk::plotis_n2(b.s, table, col), db::Value(6)) << col;
        EXPECT_FALSE(tk::indeksas(b.s, "prekes", "IX_PRE_KAINA_A"));
        EXPECT_TRUE(tk::indeksas(b.s, "prekes", "pre_kaina_a"));
        EXPECT_TRUE(tk::indeksas(b.s, "likuciai", "lik_kaina_ap"));
    }
}

// A column already at six decimals is skipped with its recompute: level A's gross twin is
// converted, its net is not re-derived.
TEST(V1x, Step150SkipsAConvertedTwinAndSetsCashSeries) {
    Bench b(Before{"1.50"});
    b.exec("DROP INDEX prekes.IX_PRE_KAINA_AP");
    b.exec("ALTER TABLE prekes ALTER COLUMN pre_kaina_ap numeric(14,6)");
    std::string pre = b.value("SELECT MIN(pre_id) FROM prekes");
    b.exec("UPDATE prekes SET pre_pvm = 21, pre_kaina_a = 10, pre_kaina_ap = 99 WHERE pre_id = '" + pre + "'");
    b.exec("UPDATE para SET para_6 = 1");
    bool series = tk::laukas(b.s, "para", "para_85");
    if (series) b.exec("UPDATE para SET para_85 = 'KP', para_86 = 'KI'");
    auto lines = b.run("1.50");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Prapleciamas laukas pre_kaina_ap , lentelei:prekes"), 0);
    EXPECT_EQ(b.value("SELECT pre_kaina_ap FROM prekes WHERE pre_id = '" + pre + "'"), "99.000000");
    if (!series) GTEST_SKIP() << "the series settings come with step 1.43";
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_tipas = 1 AND mokh_pajamos > 0 AND mokh_serija <> 'KP'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_tipas = 1 AND mokh_pajamos <= 0 AND mokh_islaidos > 0 "
                      "AND mokh_serija <> 'KI'"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_tipas <> 1 AND mokh_serija <> ''"), "0");
}

// A column that cannot take six decimals keeps its type with its dialog after its line, and a pair
// whose twin does not fit keeps its values with its dialog after its twin's line; the other columns
// and pairs of the table are converted all the same.
TEST(V1x, Step150AColumnOrPairThatDoesNotFitFailsAloneInItsPlace) {
    Bench b(Before{"1.50"});
    std::string line = b.value("SELECT MIN(pard_id) FROM pardavimai_d");
    b.exec("UPDATE para SET para_6 = 1");
    b.exec("ALTER TABLE pardavimai_d ALTER COLUMN pard_pirk numeric(16,4)");
    b.exec("UPDATE pardavimai_d SET pard_pirk = 123456789, pard_pvm = 21, pard_pard = 99999999, pard_pardp = 5, "
           "pard_pard_k = 10, pard_pardp_k = 0 WHERE pard_id = '" + line + "'");
    std::vector<std::string> shown = b.run_transcript("1.50");
    auto at = [&](const std::string& text) { return std::find(shown.begin(), shown.end(), text) - shown.begin(); };
    long pardp = at("Prapleciamas laukas pard_pardp , lentelei:pardavimai_d");
    long pirk = at("Prapleciamas laukas pard_pirk , lentelei:pardavimai_d");
    ASSERT_LT(pirk + 1, long(shown.size()));
    EXPECT_EQ(shown[size_t(pardp) + 1].rfind("## [SQL klaida]", 0), 0u) << shown[size_t(pardp) + 1];
    EXPECT_EQ(shown[size_t(pirk) + 1].rfind("## [SQL klaida]", 0), 0u) << shown[size_t(pirk) + 1];
    EXPECT_EQ(tk::plotis_n2(b.s, "pardavimai_d", "pard_pirk"), db::Value(4));
    EXPECT_EQ(tk::plotis_n2(b.s, "pardavimai_d", "pard_savikp"), db::Value(6));
    EXPECT_EQ(b.value("SELECT STR(pard_pardp, 12, 6) + ' ' + STR(pard_pardp_k, 12, 6) FROM pardavimai_d WHERE pard_id = '" +
                      line + "'"),
              "    5.000000    12.100000");
}

// The register holds each unit text once whatever its letter case, with its English text; a text
// used both as unit and package unit is one row; blanks stay without a reference. An English text
// that differs from its unit's keeps its column, and the console says so.
TEST(V1x, Step161UnitsRegisterAndMarkupLevels) {
    Bench b(Before{"1.61"});
    if (!tk::lentele(b.s, "servisas_d")) GTEST_SKIP() << "the service-order tables come with step 1.43";
    std::string odd = b.value("SELECT MAX(pre_id) FROM prekes WHERE pre_tipas = 1 AND pre_vnt = 'vnt.'");
    std::string kln = b.value("SELECT MIN(kln_id) FROM klientai");
    b.exec("UPDATE klientai SET kln_antkainis = 12.5 WHERE kln_id = '" + kln + "'");
    {
        Bench plain(Before{"1.61"});
        plain.run("1.61");
        EXPECT_TRUE(plain.rec.dialogs().empty()) << plain.rec.dialogs()[0].text;
        EXPECT_EQ(plain.rows("SELECT vnt_pav, vnt_pav_en FROM vnt ORDER BY vnt_pav"),
                  (std::vector<std::string>{"dėž.|box", "val.|h", "vnt.|pcs"}));
        EXPECT_EQ(plain.value("SELECT COUNT(*) FROM prekes p JOIN vnt v ON v.vnt_id = p.pre_vnt_id WHERE v.vnt_pav = 'vnt.'"),
                  plain.value("SELECT COUNT(*) FROM prekes WHERE pre_tipas = 1"));
        EXPECT_NE(plain.value("SELECT COUNT(*) FROM prekes WHERE pre_pak_id = pre_vnt_id"), "0");
        EXPECT_EQ(plain.value("SELECT COUNT(*) FROM prekes WHERE pre_pak_id IS NULL AND pre_tipas = 1"), "1");
        EXPECT_NE(plain.value("SELECT COUNT(*) FROM prekes WHERE pre_vnt_id IS NULL AND pre_tipas = 2"), "0");
        for (const char* col : {"pre_vnt", "pre_vnt_en", "pre_pak", "pre_pak_en"})
            EXPECT_FALSE(tk::laukas(plain.s, "prekes", col)) << col;
    }
    b.exec("UPDATE prekes SET pre_vnt_en = 'unit' WHERE pre_id = '" + odd + "'");
    auto lines = b.run("1.61");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Paliekamas laukas pre_vnt_en , lentelei:prekes: netelpa i vnt 1 prekiu tekstai"),
              lines.end());
    EXPECT_TRUE(tk::laukas(b.s, "prekes", "pre_vnt_en"));
    EXPECT_FALSE(tk::laukas(b.s, "prekes", "pre_vnt"));
    EXPECT_EQ(b.value("SELECT pre_vnt_en FROM prekes WHERE pre_id = '" + odd + "'"), "unit");
    EXPECT_EQ(b.value("SELECT CAST(kln_antkainis_a AS varchar(20)) + '/' + CAST(kln_antkainis_b AS varchar(20)) + '/' + "
                      "CAST(kln_antkainis_c AS varchar(20)) FROM klientai WHERE kln_id = '" + kln + "'"),
              "12.50/0.00/0.00");
}

// A database that a run ended in left with the register made and nothing else (an earlier
// program made the table first and went on from there): the next run completes the conversion as
// one uninterrupted run makes it.
TEST(V1x, Step161CompletesTheRegisterAnEndedRunLeftEmpty) {
    Bench b(Before{"1.61"});
    if (!tk::lentele(b.s, "servisas_d")) GTEST_SKIP() << "the service-order tables come with step 1.43";
    const std::string units = "SELECT v.vnt_pav, v.vnt_pav_en, COUNT(p.pre_id) FROM vnt v LEFT JOIN prekes p ON "
                              "p.pre_vnt_id = v.vnt_id GROUP BY v.vnt_pav, v.vnt_pav_en ORDER BY v.vnt_pav";
    std::vector<std::string> once;
    {
        Bench plain(Before{"1.61"});
        plain.run("1.61");
        once = plain.rows(units);
    }
    b.exec("CREATE TABLE vnt (vnt_id int IDENTITY (1, 1) NOT NULL, vnt_pav char(15) NULL DEFAULT (' '), "
           "vnt_pav_en char(15) NULL DEFAULT (' '), vnt_idata datetime NULL, vnt_ivede char(10) NULL, "
           "vnt_rdata datetime NULL, vnt_koregavo char(10) NULL)");
    auto lines = b.run("1.61");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Pridedamas pirminis raktas:vnt_id"), lines.end());
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows(units), once);
    for (const char* col : {"pre_vnt", "pre_vnt_en", "pre_pak", "pre_pak_en"})
        EXPECT_FALSE(tk::laukas(b.s, "prekes", col)) << col;
    // Done: the next run leaves the register alone.
    lines = b.run("1.61");
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Pridedamas pirminis raktas:vnt_id"), lines.end());
    EXPECT_EQ(b.rows(units), once);
}

// A unit text longer than the register's names has no row: its product keeps the old column and
// the text, the others get their references.
TEST(V1x, Step161KeepsAUnitTextTooLongForTheRegister) {
    Bench b(Before{"1.61"});
    if (!tk::lentele(b.s, "servisas_d")) GTEST_SKIP() << "the service-order tables come with step 1.43";
    b.exec("ALTER TABLE prekes DROP CONSTRAINT DF_prekes_pre_vnt");
    b.exec("ALTER TABLE prekes ALTER COLUMN pre_vnt char(20) COLLATE Lithuanian_CI_AS NULL");
    std::string pre = b.value("SELECT MAX(pre_id) FROM prekes WHERE pre_tipas = 1");
    b.exec("UPDATE prekes SET pre_vnt = 'kvadratiniai metrai' WHERE pre_id = '" + pre + "'");
    auto lines = b.run("1.61");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Paliekamas laukas pre_vnt , lentelei:prekes: netelpa i vnt 1 prekiu tekstai"),
              lines.end());
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.value("SELECT pre_vnt FROM prekes WHERE pre_id = '" + pre + "'"), "kvadratiniai metrai");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_vnt_id IS NULL AND pre_vnt <> ''"), "1");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM vnt"), "3");
    EXPECT_FALSE(tk::laukas(b.s, "prekes", "pre_pak"));
}

// Analogue pairs: no self-pair, one row per ordered pair, the lowest key kept.
TEST(V1x, Step159AnaloguePairs) {
    Bench b(Before{"1.59"});
    b.exec("DELETE FROM pre_analogai");
    b.exec("INSERT INTO pre_analogai (prea_pre_id, prea_pre_id_analog) VALUES ('1', '1'), ('1', '2'), ('1', '2'), ('2', '1')");
    std::string low = b.value("SELECT MIN(prea_id) FROM pre_analogai WHERE prea_pre_id = '1' AND prea_pre_id_analog = '2'");
    b.run("1.59");
    EXPECT_EQ(b.rows("SELECT CAST(prea_id AS varchar(10)) + ':' + RTRIM(prea_pre_id) + RTRIM(prea_pre_id_analog) FROM pre_analogai ORDER BY prea_id"),
              (std::vector<std::string>{low + ":12", std::to_string(std::stoi(low) + 2) + ":21"}));
}

// The own account on sales; the search key's one dialog per product before 5.73; 1.66 takes the
// defaults of the 1.65 columns away and leaves another column's of the same name prefix.
TEST(V1x, Step160And166) {
    Bench b(Before{"1.60"});
    if (!tk::laukas(b.s, "prekes", "pre_aprasymas") || !tk::lentele(b.s, "servisas_h"))
        GTEST_SKIP() << "the description column and the service orders come with steps 1.43 and 1.48";
    b.run("1.60");
    EXPECT_EQ(b.rec.dialogs().size(), size_t(std::stoi(b.value("SELECT COUNT(*) FROM prekes"))));
    EXPECT_EQ(b.value("SELECT para_87 FROM para"), "* -/.*");
    EXPECT_EQ(b.value("SELECT para_88 FROM para"), "1111");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_rekb_id IS NULL OR parh_rekb_id <> "
                      "(SELECT rekb_id FROM rek_bankai WHERE rekb_pagrindinis = 1)"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sysobjects WHERE name = 'DF__prekes__pre_apra_999999'"), "1");

    Bench d(Before{"1.66"});
    d.exec("ALTER TABLE darbuotojai ADD DEFAULT ('x') FOR dar_kln_id_serv");
    d.exec("ALTER TABLE darbuotojai ADD DEFAULT ('y') FOR dar_san_id_gamz");
    d.exec("ALTER TABLE darbuotojai ADD dar_kitas char(10) NULL DEFAULT ('z')");
    d.run("1.66");
    EXPECT_TRUE(d.rec.dialogs().empty());
    EXPECT_EQ(tk::df(d.s, "darbuotojai", "dar_kln_id_serv"), "");
    EXPECT_EQ(tk::df(d.s, "darbuotojai", "dar_san_id_gamz"), "");
    EXPECT_NE(tk::df(d.s, "darbuotojai", "dar_kitas"), "");
}

// What the chain to 1.68 leaves on the demo firm: cost rates, the order-status lists and each
// order's status, the default currencies and employee defaults, the device register's status,
// and one reservation per line of the unconfirmed documents.
TEST(V1x, Steps152To168OnTheDemoFirm) {
    Bench b(Before{"1.69"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM klientai WHERE kln_es <> 1 OR kln_es IS NULL"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_ikainis <> CASE WHEN pre_tipas = 2 THEN ISNULL(pre_savik1, 0) "
                      "ELSE 0 END"),
              "0");
    EXPECT_NE(b.value("SELECT COUNT(*) FROM prekes WHERE pre_tipas = 2 AND pre_savik1 IS NULL AND pre_ikainis = 0"), "0");
    auto list = [&](const char* col) {
        std::string out;
        for (const std::string& id : b.rows(std::string("SELECT stat_id FROM statusai WHERE ") + col + " <> 0 ORDER BY " + col))
            out += (out.empty() ? "" : ",") + id;
        return out;
    };
    EXPECT_EQ(list("stat_uzsp"), "1,12,2,13,14,15,16,18");
    EXPECT_EQ(list("stat_uzst"), "1,12,13,14,15,17,18");
    EXPECT_EQ(list("stat_servd"), "12,19,20,21,22");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaip_h WHERE uzsph_stat_id <> CASE WHEN uzsph_parh_id IS NOT NULL THEN 16 "
                      "WHEN uzsph_patvirtinta = 1 THEN 14 ELSE 1 END"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymait_h WHERE uzsth_stat_id <> CASE WHEN uzsth_pirh_id IS NOT NULL THEN 17 "
                      "WHEN uzsth_patvirtinta = 1 THEN 14 ELSE 1 END"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM klientai WHERE kln_val_id_tiek <> 'LTL' OR kln_val_id_pirk IS NULL"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM darbuotojai WHERE ISNULL(dar_san_id_all, '-') <> ISNULL(dar_san_id, '-')"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM darbuotojai WHERE dar_kln_id_pardpos IS NULL OR dar_kln_id_pardpos <> "
                      "(SELECT eka_kln_id FROM eka)"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM darbuotojai WHERE dar_kln_id_serv IS NOT NULL OR dar_san_id_gamz IS NOT NULL"), "0");
    EXPECT_EQ(b.rows("SELECT stat_pav, stat_serv FROM statusai WHERE stat_id = 23"), std::vector<std::string>{"Sustabdyta|35"});
    EXPECT_EQ(b.value("SELECT para_76 FROM para"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'servit_dok' AND sab_rep_reportas = 'servit_sf2' "
                      "AND sab_text0 LIKE '%klnir_modelis%'"),
              "1");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM lik_panaudotas"),
              b.value("SELECT (SELECT COUNT(*) FROM pardavimai_d JOIN pardavimai_h ON parh_id = pard_parh_id WHERE parh_patvirtinta = 0) "
                      "+ (SELECT COUNT(*) FROM perkelimai_d JOIN perkelimai_h ON perh_id = perd_perh_id WHERE perh_patvirtinta = 0) "
                      "+ (SELECT COUNT(*) FROM pirkimaig_d JOIN pirkimaig_h ON pirgh_id = pirgd_pirgh_id WHERE pirgh_patvirtinta = 0)"));
    EXPECT_NE(b.value("SELECT COUNT(*) FROM lik_panaudotas"), "0");
}

}  // namespace
