// What steps 3.18 to 3.21 leave: the register of own vehicles and the rental orders' fields,
// statuses and contracts, packaging materials, and the extra costs of documents (their
// transcripts: upgrade/step/chain_test.cpp).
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

// Each of the ten texts of a contract template: "section" where it opens with the number of the
// section of its field, else its first nine characters.
Rows contract_shape(Bench& b, const std::string& report) {
    Rows out;
    for (int i = 0; i < 10; ++i) {
        std::string f = "sab_text" + std::to_string(i);
        out.push_back(b.value("SELECT CASE WHEN SUBSTRING(" + f + ", 1, 2) = '" + std::to_string(i) + ".' THEN 'section' "
                              "ELSE SUBSTRING(" + f + ", 1, 9) END FROM sablonai WHERE sab_rep_forma = 'servn_dok' AND "
                              "sab_rep_reportas = '" + report + "'"));
    }
    return out;
}

TEST(V3x318, RentalRegisterStatusesContractAndMaterials) {
    Bench b(Before{"3.18"});
    std::string order = "S_TAISYMAS";
    b.exec("INSERT INTO servisas_h (serh_id, serh_subtipas) VALUES ('" + order + "', 'AUTO')");
    b.run("3.18");

    // A vehicle entered with its plate only: the codes without a default stay null.
    b.exec("INSERT INTO rek_auto (rekau_vnr) VALUES ('ABC123')");
    EXPECT_EQ(b.rows("SELECT rekau_id, '[' + RTRIM(rekau_knr) + ']', rekau_kubatura, rekau_galia, ISNULL(rekau_degalai, '-'), "
                     "ISNULL(rekau_tipas, '-'), '[' + RTRIM(rekau_metai) + ']', DATALENGTH(rekau_pastaba) FROM rek_auto"),
              Rows{"1|[]|0|0|-|-|[]|239"});
    EXPECT_EQ(b.rows("SELECT ISNULL(STR(serh_rekau_id), '-'), serh_km1, '[' + RTRIM(serh_foto1) + ']', serh_zala, "
                     "serh_lietuva FROM servisas_h WHERE serh_id = '" + order + "'"),
              Rows{"-|0|[]|0.0000|0"});
    EXPECT_EQ(b.rows("SELECT stat_id, RTRIM(stat_pav), stat_servn FROM statusai WHERE stat_servn <> 0 "
                     "ORDER BY stat_servn"),
              (Rows{"7|Ruošiama|10", "30|Išnomuota|20", "23|Sustabdyta|30", "10|Baigta|40"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM statusai WHERE stat_servn IS NULL"), "0");
    EXPECT_EQ(b.rows("SELECT RTRIM(nr_lentele), nr_reiksme FROM nraktai WHERE nr_lentele IN ('rek_auto', 'rek_bankai') "
                     "ORDER BY nr_lentele"),
              (Rows{"rek_auto|100", "rek_bankai|100"}));
    EXPECT_EQ(b.rows("SELECT RTRIM(sab_rep_reportas) FROM sablonai WHERE sab_rep_forma = 'servn_dok' ORDER BY sab_id"),
              (Rows{"serv_sf12", "porderis", "pard_ppk1", "serv_sut1", "serv_aktas3"}));

    // The contract: the preamble with the parties' placeholders in their order, then a section
    // to a field, clauses one to a line, amounts fixed.
    EXPECT_EQ(contract_shape(b, "serv_sut1"),
              (Rows{"<*alltrim", "section", "section", "section", "section", "section", "section", "section", "section",
                    "section"}));
    std::string preamble = b.value("SELECT sab_text0 FROM sablonai WHERE sab_rep_reportas = 'serv_sut1'");
    size_t at = 0;
    for (const char* p : {"m.rek_pav", "m.rek_kodasi", "m.par_pav1", "m.dar_pav1", "m.kln_pav", "kln_kodasi_as()"}) {
        size_t next = preamble.find(p, at);
        EXPECT_NE(next, std::string::npos) << p;
        at = next == std::string::npos ? at : next;
    }
    EXPECT_NE(preamble.find("m.kln_pav)*>, <*alltrim(kln_kodasi_as())*>, "), std::string::npos);
    EXPECT_GT(std::stoi(b.value("SELECT DATALENGTH(sab_text2) FROM sablonai WHERE sab_rep_reportas = 'serv_sut1'")), 5000);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'serv_sut1' AND "
                      "(sab_text6 LIKE '%<*%' OR sab_text2 NOT LIKE '%' + CHAR(10) + '2.1.1. %')"),
              "0");

    EXPECT_TRUE(tk::indeksaspk(b.s, "medziagos", "medz_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "prekes", "pre_pmedz_id", "medziagos", "medz_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "servisas_h", "serh_rekau_id", "rek_auto", "rekau_id"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_pmedz_id IS NOT NULL"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pirkimai_h WHERE pirh_paletes IS NULL OR pirh_paletes <> 0"), "0");
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_id) + '|' + RTRIM(teif_tgr_id) FROM teisiu_formos WHERE teif_id LIKE '%medz%' "
                     "ORDER BY teif_id"),
              (Rows{"medz_na|medz", "medz_ta|medz", "medz_tr|medz", "menu_reg_medz|menu.reg.medz"}));
    EXPECT_EQ(b.rows("SELECT RTRIM(tgr_id) + '|' + RTRIM(tgr_tgr_id) + '|' + RTRIM(tgr_pav) FROM teigrupes "
                     "WHERE tgr_id LIKE '%medz' ORDER BY tgr_id"),
              (Rows{"medz||P. medžiagos", "menu.reg.medz|menu.reg|P. medžiagos"}));
    EXPECT_TRUE(other_dialogs(b).empty()) << first_dialog(b);

    // Again at once: the contract is written over, the statuses are not touched.
    b.exec("UPDATE sablonai SET sab_text3 = 'pakeista' WHERE sab_rep_reportas = 'serv_sut1'");
    b.exec("UPDATE statusai SET stat_servn = 25 WHERE stat_id = 30");
    EXPECT_EQ(b.run("3.18"), Rows{"Tikrinama versija v3.18 Versija ideta 2013.03.28"});
    EXPECT_EQ(contract_shape(b, "serv_sut1")[3], "section");
    EXPECT_EQ(b.value("SELECT stat_servn FROM statusai WHERE stat_id = 30"), "25");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'servn_dok'"), "5");
}

// The status list is written only with its column: a column made by other means gets none, and
// an existing status 30 is refused while the three updates still run.
TEST(V3x318, StatusListOnlyWithItsColumn) {
    {
        Bench b(Before{"3.18"});
        b.exec("ALTER TABLE statusai ADD stat_servn int NULL DEFAULT 0");
        b.run("3.18");
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM statusai WHERE stat_servn <> 0 OR stat_id = 30"), "0");
        EXPECT_TRUE(other_dialogs(b).empty()) << first_dialog(b);
    }
    {
        Bench b(Before{"3.18"});
        b.exec("INSERT INTO statusai (stat_id, stat_pav) VALUES (30, 'Kitas')");
        b.run("3.18");
        EXPECT_EQ(b.rows("SELECT stat_id, RTRIM(stat_pav), stat_servn FROM statusai WHERE stat_id IN (7, 10, 23, 30) "
                         "ORDER BY stat_id"),
                  (Rows{"7|Ruošiama|10", "10|Baigta|40", "23|Sustabdyta|30", "30|Kitas|0"}));
        EXPECT_EQ(other_dialogs(b).size(), 1u) << first_dialog(b);
    }
}

TEST(V3x318, ExistingMaterialsCatalogueIsLeftAsItIs) {
    Bench b(Before{"3.18"});
    b.exec("CREATE TABLE medziagos (medz_id int NOT NULL, medz_pav char(30) NULL)");
    auto lines = b.run("3.18");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pridedamas pirminis raktas:medz_id"), 0);
    EXPECT_FALSE(tk::laukas(b.s, "prekes", "pre_pmedz_id"));
    EXPECT_FALSE(tk::indeksaspk(b.s, "medziagos", "medz_id"));
}

TEST(V3x319, ContractsOfThreeVehicleKindsTakeRentAndDepositFromTheOrder) {
    Bench b(Before{"3.19"});
    // A template of another form under the former contract title is retitled as well.
    b.exec("INSERT INTO sablonai (sab_pav, sab_pastaba, sab_rep_forma, sab_rep_reportas) VALUES "
           "('Transporto priemonių nuomos sutartis', '', 'serv_dok', 'kitas')");
    b.run("3.19");
    EXPECT_EQ(b.rows("SELECT RTRIM(sab_rep_forma), RTRIM(sab_rep_reportas), RTRIM(sab_pav), RTRIM(sab_pastaba) "
                     "FROM sablonai WHERE sab_pastaba = 'Transporto priemonių nuomos sutartis' ORDER BY sab_id"),
              (Rows{"servn_dok|serv_sut1|Mikroautobuso nuomos sutartis|Transporto priemonių nuomos sutartis",
                    "serv_dok|kitas|Mikroautobuso nuomos sutartis|Transporto priemonių nuomos sutartis"}));
    EXPECT_EQ(b.rows("SELECT RTRIM(sab_rep_reportas) FROM sablonai WHERE sab_rep_forma = 'servn_dok' "
                     "AND sab_rep_reportas LIKE 'serv[_]%' ORDER BY sab_id"),
              (Rows{"serv_sf12", "serv_sut1", "serv_aktas3", "serv_sut2", "serv_sut3", "serv_aktas3a"}));
    // The same ten texts in the three contracts; the rent and the deposit come from the order.
    for (int i = 0; i < 10; ++i) {
        std::string f = "sab_text" + std::to_string(i);
        EXPECT_EQ(b.value("SELECT COUNT(DISTINCT CAST(" + f + " AS varchar(8000))) FROM sablonai WHERE sab_rep_forma = "
                          "'servn_dok' AND sab_rep_reportas IN ('serv_sut1', 'serv_sut2', 'serv_sut3') AND DATALENGTH(" + f +
                          ") > 0"),
                  "1")
            << f;
    }
    std::string payments = b.value("SELECT sab_text6 FROM sablonai WHERE sab_rep_reportas = 'serv_sut2'");
    for (const char* p : {"<*alltrim(str(m.serh_suma1,14,2))*> EUR (<*alltrim(skai1(m.serh_suma1))*>)",
                          "<*alltrim(str(m.serh_suma2,14,2))*> EUR (<*alltrim(skai1(m.serh_suma2))*>)"})
        EXPECT_NE(payments.find(p), std::string::npos) << p;
    EXPECT_EQ(b.value("SELECT sab_text0 FROM sablonai WHERE sab_rep_reportas = 'serv_sut3'"),
              b.value("SELECT sab_text0 FROM sablonai WHERE sab_rep_reportas = 'serv_sut1'"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pirkimai_h WHERE pirh_svoris <> 0 OR pirh_medz_id IS NOT NULL"), "0");
    EXPECT_TRUE(other_dialogs(b).empty()) << first_dialog(b);

    EXPECT_EQ(b.run("3.19"), Rows{"Tikrinama versija v3.19 Versija ideta 2013.04.12"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_pav = 'Mikroautobuso nuomos sutartis'"), "2");
}

// The purchase's additional costs move into the other costs; the old column goes only where its
// default bears the name the step drops.
TEST(V3x321, AdditionalCostsMoveIntoOtherCosts) {
    for (bool default_named_so : {false, true}) {
        SCOPED_TRACE(default_named_so ? "default under the dropped name" : "default under its own name");
        Bench b(Before{"3.21"});
        b.exec("UPDATE pirkimai_h SET pirh_papildomos = 12.5 WHERE pirh_id = (SELECT MIN(pirh_id) FROM pirkimai_h)");
        b.exec("UPDATE pirkimai_h SET pirh_papildomos = NULL WHERE pirh_id = (SELECT MAX(pirh_id) FROM pirkimai_h)");
        if (default_named_so) {
            std::string name = tk::df(b.s, "pirkimai_h", "pirh_papildomos");
            ASSERT_FALSE(name.empty());
            b.exec("ALTER TABLE pirkimai_h DROP CONSTRAINT " + name);
            b.exec("ALTER TABLE pirkimai_h ADD CONSTRAINT DF__PIRKIMAI___PIRH___52CFD4B2 DEFAULT (0) FOR pirh_papildomos");
        }
        b.run("3.21");
        EXPECT_EQ(b.rows("SELECT ISNULL(STR(pirh_islaidos_kitos, 8, 2), '-') FROM pirkimai_h WHERE pirh_id IN "
                         "((SELECT MIN(pirh_id) FROM pirkimai_h), (SELECT MAX(pirh_id) FROM pirkimai_h)) ORDER BY pirh_id"),
                  (Rows{"   12.50", "-"}));
        EXPECT_EQ(tk::laukas(b.s, "pirkimai_h", "pirh_papildomos"), !default_named_so);
        EXPECT_EQ(other_dialogs(b).size(), default_named_so ? 0u : 2u) << first_dialog(b);
        // Again: the move is not made twice.
        b.exec("UPDATE pirkimai_h SET pirh_islaidos_kitos = 1");
        b.run("3.21");
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM pirkimai_h WHERE pirh_islaidos_kitos <> 1"), "0");
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM servisas_d WHERE serd_savik_plus IS NULL") +
                      b.value("SELECT COUNT(*) FROM pirkimai_d WHERE pird_savik_plus <> 0"),
                  "00");
    }
}

// An amount that four decimals cannot hold fails the copy: the old column stays with every value,
// even where its default bears the name that the step drops.
TEST(V3x321, AFailedCopyKeepsTheAdditionalCosts) {
    Bench b(Before{"3.21"});
    std::string name = tk::df(b.s, "pirkimai_h", "pirh_papildomos");
    ASSERT_FALSE(name.empty());
    b.exec("ALTER TABLE pirkimai_h DROP CONSTRAINT " + name);
    b.exec("ALTER TABLE pirkimai_h ADD CONSTRAINT DF__PIRKIMAI___PIRH___52CFD4B2 DEFAULT (0) FOR pirh_papildomos");
    b.exec("UPDATE pirkimai_h SET pirh_papildomos = 12345678901.25 WHERE pirh_id = (SELECT MIN(pirh_id) FROM pirkimai_h)");
    b.run("3.21");
    ASSERT_TRUE(tk::laukas(b.s, "pirkimai_h", "pirh_papildomos"));
    EXPECT_EQ(b.value("SELECT STR(pirh_papildomos, 15, 2) FROM pirkimai_h WHERE pirh_id = (SELECT MIN(pirh_id) FROM pirkimai_h)"),
              " 12345678901.25");
    EXPECT_EQ(tk::df(b.s, "pirkimai_h", "pirh_papildomos"), "DF__PIRKIMAI___PIRH___52CFD4B2");
    EXPECT_EQ(other_dialogs(b).size(), 1u) << first_dialog(b);
}

}  // namespace
