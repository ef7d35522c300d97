// What steps 3.71 and 3.73 to 3.76 leave: the advance posting templates, advance kinds and
// accounts, the production-order links of sale lines; the customs codes and the items of the
// classifying installation; amounts of four decimals; the customer-operations right (their
// transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"
#include "platform/ui/ui.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;
namespace fs = std::filesystem;

size_t sql_errors(Bench& b) {
    size_t n = 0;
    for (const ui::Dialog& d : b.rec.dialogs()) n += d.caption == "SQL klaida";
    return n;
}

// The console lines that report an added column, index or key, or a widened one.
Rows changes(const std::vector<std::string>& lines) {
    Rows out;
    for (const std::string& l : lines)
        if (l.rfind("Pridedamas", 0) == 0 || l.rfind("Prapleciamas", 0) == 0) out.push_back(l);
    return out;
}

constexpr const char* kTenTemplates =
    "('op_avp', 'op_avt', 'avp_kasa', 'avt_kasa', 'avp_ban', 'avt_ban', 'avp_darb', 'avt_darb', 'avp_eka', 'avt_eka')";

// id | kind | name | main | active of the ten templates.
Rows headers(Bench& b) {
    return b.rows(std::string("SELECT aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus FROM autooperacijos_h "
                              "WHERE aoph_id IN ") +
                  kTenTemplates + " ORDER BY aoph_id");
}

// id | side | account source | account | first | second amount | number | + side | - side | text kind | text
Rows lines_of(Bench& b, const std::string& id) {
    return b.rows("SELECT aopd_aoph_id, aopd_hiddet, aopd_grup, ISNULL(aopd_spl_id, '-'), aopd_suma1, aopd_suma2, "
                  "aopd_numeris, aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, '[' + RTRIM(aopd_turinys_pav) + ']' "
                  "FROM autooperacijos_d WHERE aopd_aoph_id = '" + id + "' ORDER BY aopd_hiddet");
}

Rows line_counts(Bench& b) {
    return b.rows(std::string("SELECT aopd_aoph_id, COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id IN ") +
                  kTenTemplates + " GROUP BY aopd_aoph_id ORDER BY aopd_aoph_id");
}

const Rows kTenHeaders = {
    "avp_ban|mok2_13|Pirkėjo avansas per Banką|1|1",
    "avp_darb|mok3_13|Pirkėjo avansas per darb.skolas|1|1",
    "avp_eka|mok4_13|Pirkėjo avansas per EKA(POS)|1|1",
    "avp_kasa|mok1_13|Pirkėjo avansas per kasą|1|1",
    "avt_ban|mok2_14|Tiekėjo avansas per banką|1|1",
    "avt_darb|mok3_14|Tiekėjo avansas per darb.skolas|1|1",
    "avt_eka|mok4_14|Tiekėjo avansas per EKA(POS)|1|1",
    "avt_kasa|mok1_14|Tiekėjo avansas per kasą|1|1",
    "op_avp|mok13_22|Operacijų apmokėjimas iš pirkėjų avanso|1|1",
    "op_avt|mok14_22|Operacijų apmokėjimas iš tiekėjų avanso|1|1",
};
// The demo firm holds two headers of four of the channel kinds (2.69 merges kinds 15 and 16 into
// 14 and 13); the step gives every header of a kind the template's id, which two cannot share. The
// tests that do not look at that leave one header of each kind.
void one_header_of_each_kind(Bench& b) {
    b.exec("DELETE FROM autooperacijos_h WHERE aoph_id IN ('kas_avp2', 'kas_avg', 'ban_av16', 'dar_av16')");
}

const Rows kTwoLinesEach = {"avp_ban|2", "avp_darb|2", "avp_eka|2", "avp_kasa|2", "avt_ban|2",
                            "avt_darb|2", "avt_eka|2", "avt_kasa|2", "op_avp|2",  "op_avt|2"};

TEST(V3x371, TenAdvanceTemplatesKindsAccountsAndOrderLinks) {
    Bench b(Before{"3.71"});
    one_header_of_each_kind(b);
    // Production orders of the time: one dated, one without a date.
    b.exec("INSERT INTO uzsakymaig_h (uzsgh_id, uzsgh_data) VALUES ('G371A', '20140901'), ('G371B', NULL)");
    b.exec("INSERT INTO uzsakymaig_d (uzsgd_id, uzsgd_uzsgh_id) VALUES ('G371A1', 'G371A')");
    const std::vector<std::string> first = b.run("3.71");
    EXPECT_EQ(sql_errors(b), 0u);

    EXPECT_EQ(headers(b), kTenHeaders);
    EXPECT_EQ(line_counts(b), kTwoLinesEach);
    // The four blanks that end the first text are kept by the column's padding.
    const std::string use1 = "[Mokėjimas iš avanso, už operaciją Nr: <*m.bz_dok_nr*>]";
    const std::string use2 = "[Operacijos (Dok.Nr: <*m.bz_dok_nr*>) apmokėjimas iš avanso]";
    EXPECT_EQ(lines_of(b, "op_avp"), (Rows{"op_avp|1|2|444|1|0|1|1|2|3|" + use1, "op_avp|2|1|-|1|0|2|2|1|3|" + use2}));
    EXPECT_EQ(lines_of(b, "op_avt"), (Rows{"op_avt|1|2|2021|1|0|1|1|2|3|" + use1, "op_avt|2|1|-|1|0|2|2|1|3|" + use2}));
    EXPECT_EQ(lines_of(b, "avt_eka"),
              (Rows{"avt_eka|1|1|-|1|1|1|1|2|1|[]", "avt_eka|2|1|-|1|1|2|2|1|3|[Tiekėjui išmokėtas avansas iš EKA(POS)]"}));
    EXPECT_EQ(b.rows("SELECT aopd_aoph_id, aopd_turinys_pav FROM autooperacijos_d WHERE aopd_hiddet = 2 AND aopd_aoph_id IN "
                     "('avp_kasa', 'avt_kasa', 'avp_ban', 'avt_ban', 'avp_darb', 'avt_darb', 'avp_eka') ORDER BY aopd_aoph_id"),
              (Rows{"avp_ban|Iš pirkėjo gautas avansas į banką", "avp_darb|Iš pirkėjo gautas avansas į darb.skolas",
                    "avp_eka|Iš pirkėjo gautas avansas į EKA(POS)", "avp_kasa|Iš pirkėjo gautas avansas į kasą",
                    "avt_ban|Tiekėjui išmokėtas avansas iš banko", "avt_darb|Tiekėjui išmokėtas avansas iš darb.skolos",
                    "avt_kasa|Tiekėjui išmokėtas avansas iš kasos"}));
    // The firm's own headers of these kinds under other ids: the channel one took the template's id,
    // the advance-use one without lines was replaced; neither id is left.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_id IN ('kas_av15', 'avp_sen')"), "0");

    // Kinds: a purchase advance, one linked to a sale and a purchase, one with its kind, one unlinked.
    EXPECT_EQ(b.rows("SELECT mav_id, ISNULL(mav_tipas, 'NULL'), '[' + mav_bz_nr + ']' FROM mok_avansas "
                     "WHERE mav_id LIKE 'D371V%' ORDER BY mav_id"),
              (Rows{"D371V1|AVT|[" + std::string(20, ' ') + "]", "D371V2|AVP|[" + std::string(20, ' ') + "]",
                    "D371V3|AVP|[" + std::string(20, ' ') + "]", "D371V4|NULL|[" + std::string(20, ' ') + "]"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mok_avansas WHERE mav_parh_id IS NOT NULL AND mav_tipas <> 'AVP'"), "0");
    EXPECT_EQ(b.rows("SELECT para_avansasp, para_avansast FROM para"), Rows{"444|2021"});
    EXPECT_EQ(b.rows("SELECT moko_id, moko_pav FROM mok_operacijos WHERE moko_id IN (13, 14) ORDER BY 1"),
              (Rows{"13|Gautas avansas iš pirkėjo", "14|Išmokėtas avansas tiekėjui"}));
    EXPECT_EQ(b.value("SELECT moko_rodyti FROM mok_operacijos WHERE moko_id = 14"), "110");
    EXPECT_EQ(b.rows("SELECT stat_id, stat_uzsg FROM statusai WHERE stat_id IN (16, 24) ORDER BY 1"), (Rows{"16|46", "24|44"}));

    // Orders of the time are valid for 120 days; one without a date stays without.
    EXPECT_EQ(b.rows("SELECT uzsgh_id, ISNULL(CONVERT(char(10), uzsgh_galioja_iki, 102), 'NULL') FROM uzsakymaig_h "
                     "WHERE uzsgh_id LIKE 'G371%' ORDER BY 1"),
              (Rows{"G371A|2014.12.30", "G371B|NULL"}));
    EXPECT_EQ(b.value("SELECT uzsgd_parduota FROM uzsakymaig_d WHERE uzsgd_id = 'G371A1'"), "0.000");
    b.exec("INSERT INTO pardavimai_d (pard_id, pard_uzsgd_id) VALUES ('P371A', 'G371A1')");
    EXPECT_THROW(b.exec("INSERT INTO pardavimai_d (pard_id, pard_uzsgd_id) VALUES ('P371B', 'NERA')"), std::exception);
    EXPECT_EQ(changes(first).size(), 8u);

    // The users' changes to the templates and the accounts are undone on the next run; an order made
    // since gets no validity date; a kind once set stays.
    b.exec("UPDATE para SET para_avansasp = '4441', para_avansast = ''");
    b.exec("UPDATE autooperacijos_d SET aopd_spl_id = '4449' WHERE aopd_aoph_id = 'op_avp'");
    b.exec("UPDATE autooperacijos_h SET aoph_pav = 'Mano', aoph_aktyvus = 0 WHERE aoph_id IN ('avt_ban', 'op_avt')");
    b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet) VALUES ('avp_kasa', 2)");
    b.exec("UPDATE mok_avansas SET mav_tipas = 'AVT' WHERE mav_id = 'D371V2'");
    b.exec("INSERT INTO uzsakymaig_h (uzsgh_id, uzsgh_data) VALUES ('G371C', '20141001')");
    // The advances' index is looked for on every run.
    b.exec("DROP INDEX mok_avansas.mav_bz_nr");
    const std::vector<std::string> second = b.run("3.71");
    EXPECT_EQ(changes(second), Rows{"Pridedamas indeksas mav_bz_nr , lentelei:mok_avansas"});
    EXPECT_EQ(headers(b), kTenHeaders);
    EXPECT_EQ(line_counts(b), kTwoLinesEach);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'op_avp' AND aopd_spl_id = '444'"), "1");
    EXPECT_EQ(b.rows("SELECT para_avansasp, para_avansast FROM para"), Rows{"444|2021"});
    EXPECT_EQ(b.value("SELECT mav_tipas FROM mok_avansas WHERE mav_id = 'D371V2'"), "AVT");
    EXPECT_EQ(b.value("SELECT ISNULL(CONVERT(char(10), uzsgh_galioja_iki, 102), 'NULL') FROM uzsakymaig_h "
                      "WHERE uzsgh_id = 'G371C'"),
              "NULL");
    EXPECT_EQ(sql_errors(b), 0u);
}

TEST(V3x371, HeadersOfTheKindsUnderOtherIdsInUseAreKept) {
    Bench b(Before{"3.71"});
    one_header_of_each_kind(b);
    // A bank supplier-advance header under another id with a line, and a supplier advance-use header
    // with a line.
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('tiek_ban', 'mok2_14', 'Sena'), "
           "('avt_sen', 'mok14_22', 'Senas')");
    b.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_spl_id) VALUES ('tiek_ban', 1, '272'), "
           "('avt_sen', 1, '2021')");
    b.run("3.71");
    // The change of the id fails and so do the two lines; the deletion fails and nothing is inserted.
    EXPECT_EQ(sql_errors(b), 4u);
    EXPECT_EQ(b.rows("SELECT aoph_id, aoph_kas, aoph_pav FROM autooperacijos_h WHERE aoph_kas IN ('mok2_14', 'mok14_22') "
                     "ORDER BY aoph_id"),
              (Rows{"avt_sen|mok14_22|Senas", "tiek_ban|mok2_14|Sena"}));
    EXPECT_EQ(b.rows("SELECT aopd_aoph_id, aopd_spl_id FROM autooperacijos_d WHERE aopd_aoph_id IN "
                     "('tiek_ban', 'avt_sen', 'avt_ban', 'op_avt') ORDER BY 1"),
              (Rows{"avt_sen|2021", "tiek_ban|272"}));
    // The other eight are made as usual.
    EXPECT_EQ(b.value(std::string("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id IN ") + kTenTemplates), "16");
}

TEST(V3x371, TwoHeadersOfAChannelKindCannotBothTakeItsId) {
    Bench b(Before{"3.71"});
    b.run("3.71");
    // For each of the four kinds the change of the ids fails; the cash-desk supplier template, which
    // no header of the kind carries the id of, cannot take its two lines either.
    EXPECT_EQ(sql_errors(b), 6u);
    EXPECT_EQ(b.rows("SELECT aoph_kas, aoph_id FROM autooperacijos_h WHERE aoph_kas IN ('mok1_13', 'mok1_14') ORDER BY 1, 2"),
              (Rows{"mok1_13|avp_kasa", "mok1_13|kas_avg", "mok1_14|kas_av15", "mok1_14|kas_avp2"}));
    EXPECT_EQ(b.rows("SELECT aopd_aoph_id, COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id IN ('avp_kasa', 'avt_kasa') "
                     "GROUP BY aopd_aoph_id"),
              Rows{"avp_kasa|2"});
}

TEST(V3x371, WithoutTheAdvanceTableAndWithTheSaleLineLinkAlready) {
    Bench b(Before{"3.71"});
    one_header_of_each_kind(b);
    for (const std::string& fk : b.rows("SELECT CONSTRAINT_NAME FROM INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS "
                                        "WHERE UNIQUE_CONSTRAINT_NAME IN (SELECT CONSTRAINT_NAME FROM "
                                        "INFORMATION_SCHEMA.TABLE_CONSTRAINTS WHERE TABLE_NAME = 'mok_avansas')"))
        b.exec("ALTER TABLE " + b.value("SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS WHERE CONSTRAINT_NAME = '" +
                                        fk + "'") +
               " DROP CONSTRAINT " + fk);
    b.exec("DROP TABLE mok_avansas");
    b.exec("ALTER TABLE pardavimai_d ADD pard_uzsgd_id char(10) NULL");
    const Rows added = changes(b.run("3.71"));
    EXPECT_EQ(added, (Rows{"Pridedamas laukas uzsgd_parduota , lentelei:uzsakymaig_d",
                           "Pridedamas laukas uzsgh_galioja_iki , lentelei:uzsakymaig_h",
                           "Pridedamas indeksas uzsgh_galioja_iki , lentelei:uzsakymaig_h"}));
    // Only the two kind updates fail.
    EXPECT_EQ(sql_errors(b), 2u);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sysindexes WHERE id = OBJECT_ID('pardavimai_d') AND name = 'pard_uzsgd_id'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS "
                      "WHERE CONSTRAINT_NAME = 'FK_pardavimai_d_uzsakymaig_d_pard_uzsgd_id'"),
              "0");
}

// ---- Customs codes ------------------------------------------------------------------------------------

struct CodeRow {
    const char *code, *name;
};

void ship_codes(Bench& b, const std::vector<CodeRow>& rows) {
    fs::create_directories(b.workdir / "tmp");
    dbf::Table t = dbf::Table::create(b.workdir / "tmp" / "kpn.dbf", {{"kodas", 'C', 20}, {"pavadinima", 'C', 100}});
    for (const CodeRow& r : rows) t.append({r.code, r.name});
}

struct ItemRow {
    const char *item, *code;
    const char *net, *gross;
    long long country;
};

void ship_items(Bench& b, const std::vector<ItemRow>& rows) {
    fs::create_directories(b.workdir / "tmp");
    dbf::Table t = dbf::Table::create(b.workdir / "tmp" / "ppp.dbf", {{"pre_id", 'C', 10},
                                                                     {"muit_id", 'C', 12},
                                                                     {"svoris", 'N', 10, 3},
                                                                     {"svorisb", 'N', 10, 3},
                                                                     {"sal_id", 'N', 5}});
    for (const ItemRow& r : rows)
        t.append({r.item, r.code, db::Decimal::of(r.net), db::Decimal::of(r.gross), int64_t(r.country)});
}

Rows catalogue(Bench& b) { return b.rows("SELECT '[' + RTRIM(muit_id) + ']', muit_pav FROM muitines ORDER BY muit_id"); }

TEST(V3x373, CodesMissingFromTheCatalogueAreAddedTrimmedOnce) {
    Bench b(Before{"3.73"});
    ship_codes(b, {{"  84719000  ", " Kitos mašinos "},
                   {"84719000", "Antras aprašymas"},
                   {"85171300", "Kitas aprašymas"},
                   {"", "Tuščias kodas"},
                   {"   ", "Dar vienas tuščias"},
                   {"1234567890123", "Per ilgas kodas"},
                   {"94036010", "Mediniai biuro baldai"}});
    auto lines = b.run("3.73");
    // The code too long for the catalogue fails alone.
    EXPECT_EQ(sql_errors(b), 1u);
    const Rows expected = {"[]|Tuščias kodas", "[84719000]|Kitos mašinos", "[85171300]|Mobilieji telefonai",
                           "[94036010]|Mediniai biuro baldai"};
    EXPECT_EQ(catalogue(b), expected);
    EXPECT_EQ(lines.back(), "Ideda muitines kodus");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'klientai' AND sab_rep_reportas = 'kln_pre2'"), "1");
    b.run("3.73");
    EXPECT_EQ(catalogue(b), expected);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'klientai' AND sab_rep_reportas = 'kln_pre2'"), "1");
}

// The items of the demo firm that the classification tests name, in the order of their keys:
// net | gross weight | code | country.
Rows items(Bench& b, const std::vector<std::string>& ids) {
    return b.rows("SELECT STR(pre_svoris_vnt, 6, 3), STR(pre_svorisb_vnt, 6, 3), ISNULL(RTRIM(pre_muit_id), 'NULL'), "
                  "ISNULL(STR(pre_sal_id, 3), 'NULL') FROM prekes WHERE pre_id IN ('" + ids[0] + "', '" + ids[1] +
                  "', '" + ids[2] + "', '" + ids[3] + "') ORDER BY pre_id");
}

TEST(V3x373, TheClassifyingInstallationGivesItsItemsCodesWeightsAndCountries) {
    Bench b(Before{"3.73"});
    const Rows ids = b.rows("SELECT TOP 4 RTRIM(pre_id) FROM prekes ORDER BY pre_id");
    ASSERT_EQ(ids.size(), 4u);
    const std::string country = b.value("SELECT MIN(sal_id) FROM salys");
    b.exec("UPDATE para SET para_82 = '3412'");
    b.exec("UPDATE prekes SET pre_svoris_vnt = 0.5, pre_svorisb_vnt = 0, pre_muit_id = 'SENAS', pre_sal_id = NULL "
           "WHERE pre_id IN ('" + ids[0] + "', '" + ids[1] + "', '" + ids[2] + "', '" + ids[3] + "')");
    b.exec("UPDATE prekes SET pre_svoris_vnt = 0 WHERE pre_id = '" + ids[1] + "'");
    ship_codes(b, {{"84713000", "Nešiojamieji kompiuteriai"}});
    const long long known = std::stoll(country), unknown = 999;
    ship_items(b, {{ids[0].c_str(), " 84713000 ", "2.000", "2.500", known},  // keeps its own net weight
                   {ids[1].c_str(), "84713000", "1.250", "0", unknown},     // takes the net weight only
                   {ids[2].c_str(), "99999999", "0", "0", 0},               // a code the catalogue lacks
                   {"NERA", "84713000", "1.000", "1.000", known},           // no such item
                   {"", "84713000", "3.000", "3.000", known},               // no item named
                   {ids[3].c_str(), "", "0", "0.750", 0}});                 // no code
    b.run("3.73");
    EXPECT_EQ(sql_errors(b), 0u);
    const Rows after373 = {" 0.500| 2.500|84713000|NULL", " 1.250| 0.000|84713000|NULL", " 0.500| 0.000|SENAS|NULL",
                           " 0.500| 0.750|SENAS|NULL"};
    EXPECT_EQ(items(b, ids), after373);

    // 3.76 reads the table again from its first row, now with the countries that salys holds.
    b.exec("UPDATE prekes SET pre_muit_id = 'RANKA' WHERE pre_id = '" + ids[1] + "'");
    auto lines = b.run("3.76");
    EXPECT_EQ(lines.at(2), "Prekėms uznesa muitines kodus");
    EXPECT_EQ(sql_errors(b), 0u);
    const std::string c = b.value("SELECT STR(" + country + ", 3)");
    EXPECT_EQ(items(b, ids), (Rows{" 0.500| 2.500|84713000|" + c, " 1.250| 0.000|84713000|NULL",
                                   " 0.500| 0.000|SENAS|NULL", " 0.500| 0.750|SENAS|NULL"}));
}

TEST(V3x373, AMissingOrBrokenShippedTableStopsTheStepBeforeItChangesAnything) {
    struct Case {
        const char* what;
        bool classifying;
        std::function<void(Bench&)> ship;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"no codes table", false, [](Bench& b) { fs::remove(b.workdir / "tmp" / "kpn.dbf"); }, "kpn"},
        {"codes without descriptions", false,
         [](Bench& b) { dbf::Table::create(b.workdir / "tmp" / "kpn.dbf", {{"kodas", 'C', 20}}); }, "pavadinima"},
        {"no items table on the classifying installation", true, [](Bench&) {}, "ppp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bench b(Before{"3.73"});
        if (c.classifying) b.exec("UPDATE para SET para_82 = '3412'");
        c.ship(b);
        const std::string before = b.value("SELECT COUNT(*) FROM muitines");
        try {
            b.run("3.73");
            ADD_FAILURE() << "the step went on";
        } catch (const ui::Stop& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM muitines"), before);
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'kln_pre2'"), "0");
    }
    // Any other installation neither needs nor reads the items table.
    Bench b(Before{"3.73"});
    ship_items(b, {{"X", "84713000", "1.000", "1.000", 0}});
    const std::string before = b.value("SELECT COUNT(*) FROM prekes WHERE pre_muit_id = '84713000'");
    b.run("3.73");
    b.run("3.76");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_muit_id = '84713000'"), before);
    EXPECT_FALSE(b.s.is_open("ppp"));
}

// ---- Amounts, counter, flags and the right -----------------------------------------------------------

TEST(V3x374, AmountsGetFourDecimalsKeepingValuesAndDefaults) {
    Bench b(Before{"3.74"});
    // A scale of 4 already is left alone whatever the precision.
    b.exec("ALTER TABLE pos_d ALTER COLUMN posd_kaina numeric(12,4) NULL");
    b.exec("INSERT INTO pos_h (posh_id, posh_moketi, posh_grynais) VALUES ('P374A', 12.35, 20)");
    b.exec("INSERT INTO servisas_h (serh_id) VALUES ('S374')");
    const Rows widened = changes(b.run("3.74"));
    EXPECT_EQ(widened.size(), 10u);
    EXPECT_EQ(std::count(widened.begin(), widened.end(), "Prapleciamas laukas posd_kaina , lentelei:pos_d"), 0);
    EXPECT_EQ(b.rows("SELECT TABLE_NAME, COLUMN_NAME, NUMERIC_PRECISION, NUMERIC_SCALE FROM INFORMATION_SCHEMA.COLUMNS "
                     "WHERE COLUMN_NAME IN ('pirh_gra_pirk', 'pirh_gra_pirkp', 'posd_kaina', 'posh_moketi', 'posh_grazinti', "
                     "'posh_grynais', 'posh_kortele', 'posh_ideti_pinigai', 'posh_isimti_pinigai') ORDER BY 1, 2"),
              (Rows{"pirkimai_h|pirh_gra_pirk|14|4", "pirkimai_h|pirh_gra_pirkp|14|4", "pos_d|posd_kaina|12|4",
                    "pos_h|posh_grazinti|14|4", "pos_h|posh_grynais|14|4", "pos_h|posh_ideti_pinigai|14|4",
                    "pos_h|posh_isimti_pinigai|14|4", "pos_h|posh_kortele|14|4", "pos_h|posh_moketi|14|4"}));
    b.exec("INSERT INTO pos_h (posh_id) VALUES ('P374B')");
    EXPECT_EQ(b.rows("SELECT posh_id, posh_moketi, posh_grynais, posh_kortele FROM pos_h WHERE posh_id LIKE 'P374%' ORDER BY 1"),
              (Rows{"P374A|12.3500|20.0000|0.0000", "P374B|0.0000|0.0000|0.0000"}));
    EXPECT_EQ(b.rows("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'perkainavimai'"), Rows{"0"});
    EXPECT_EQ(b.value("SELECT serh_techninis FROM servisas_h WHERE serh_id = 'S374'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_nesumuoti_sf IS NULL OR aoph_nesumuoti_sf <> 0"), "0");
    EXPECT_EQ(sql_errors(b), 0u);

    b.exec("UPDATE nraktai SET nr_reiksme = 7 WHERE nr_lentele = 'perkainavimai'");
    EXPECT_EQ(changes(b.run("3.74")), Rows{});
    EXPECT_EQ(b.rows("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'perkainavimai'"), Rows{"7"});
}

TEST(V3x375, TheCustomerOperationsRightIsRegisteredOnce) {
    Bench b(Before{"3.75"});
    b.run("3.75");
    EXPECT_EQ(b.rows("SELECT teif_id, teif_pav, teif_tgr_id, teif_ivede FROM teisiu_formos WHERE teif_id = 'kln_oper'"),
              Rows{"kln_oper|Klientai -> Operacijos|kln|tester"});
    b.exec("UPDATE teisiu_formos SET teif_pav = 'Operacijos' WHERE teif_id = 'kln_oper'");
    b.run("3.75");
    EXPECT_EQ(b.rows("SELECT teif_pav FROM teisiu_formos WHERE teif_id = 'kln_oper'"), Rows{"Operacijos"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'kln_operac' AND sab_rep_reportas = 'kln_operac'"),
              "1");
    EXPECT_EQ(sql_errors(b), 0u);
}

}  // namespace
