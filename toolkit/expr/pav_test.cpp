#include "toolkit/expr/pav.h"

#include <gtest/gtest.h>

#include "platform/ui/ui.h"
#include "testing/standin_fixture.h"
#include "toolkit/check.h"
#include "toolkit/expr/text0.h"
#include "toolkit/expr/values.h"
#include "toolkit/text.h"
#include "upgrade/base/base_schema.h"

namespace {

// The base schema with its demo firm, plus the rows and the later tables that the cases need: a
// rental vehicle register, web numbers of customer orders, customers with and without contacts,
// bank accounts and an English country name.
const char* const kExtra[] = {
    "CREATE TABLE auto_markes (autma_id int IDENTITY (1, 1) NOT NULL, autma_pav char(30) NULL, "
    "CONSTRAINT autma_id PRIMARY KEY (autma_id))",
    "CREATE TABLE auto_modeliai (autmo_id int IDENTITY (1, 1) NOT NULL, autmo_pav char(30) NULL, "
    "CONSTRAINT autmo_id PRIMARY KEY (autmo_id))",
    "CREATE TABLE rek_auto (rekau_id int IDENTITY (1, 1) NOT NULL, rekau_autma_id int NULL, rekau_autmo_id int NULL, "
    "rekau_vnr char(10) NULL, rekau_knr char(20) NULL, CONSTRAINT rekau_id PRIMARY KEY (rekau_id))",
    "INSERT INTO auto_markes (autma_pav) VALUES ('Volvo')",
    "INSERT INTO auto_modeliai (autmo_pav) VALUES ('V70')",
    "INSERT INTO rek_auto (rekau_autma_id, rekau_autmo_id, rekau_vnr, rekau_knr) VALUES (1, 1, 'ABC123', 'YV1SW')",
    "INSERT INTO rek_auto (rekau_autma_id, rekau_autmo_id, rekau_vnr, rekau_knr) VALUES (1, NULL, NULL, NULL)",
    "ALTER TABLE uzsakymaip_h ADD uzsph_web_nr char(20) NULL",
    "ALTER TABLE pardavimai_d ADD pard_uzspd_id char(10) NULL",
    "INSERT INTO salys (sal_pav, sal_pav_en) VALUES ('Estija', ' ')",
    "INSERT INTO klientai (kln_id, kln_pav, kln_pav1, kln_adresas, kln_indeksas, kln_mie_id, kln_sal_id) VALUES "
    "('T1', 'Jonaitis', ' ', 'Laisvės al. 1', ' ', (SELECT mie_id FROM miestai WHERE mie_pav = 'Kaunas'), "
    "(SELECT sal_id FROM salys WHERE sal_pav = 'Lenkija'))",
    "INSERT INTO klientai (kln_id, kln_pav, kln_pav1, kln_adresas, kln_indeksas, kln_mie_id, kln_sal_id) VALUES "
    "('T2', 'UAB Testas', 'UAB „Testas“', 'Pilies g. 3', 'LT-01123', "
    "(SELECT mie_id FROM miestai WHERE mie_pav = 'Vilnius'), (SELECT sal_id FROM salys WHERE sal_pav = 'Estija'))",
    "INSERT INTO kln_kontaktai (klnk_kln_id, klnk_pav) VALUES ('T1', 'Petras Petraitis')",
    "INSERT INTO kln_kontaktai (klnk_kln_id, klnk_pav) VALUES ('T1', ' ')",
    "INSERT INTO kln_kontaktai (klnk_kln_id, klnk_pav) VALUES ('T1', 'Ona Onaitė')",
    "INSERT INTO kln_bankai (klnb_kln_id, klnb_saskaita, klnb_pagrindinis) VALUES ('T2', 'LT03', 1)",
    "INSERT INTO kln_bankai (klnb_kln_id, klnb_saskaita, klnb_pagrindinis) VALUES ('T1', 'LT01', 0)",
    "INSERT INTO kln_bankai (klnb_kln_id, klnb_saskaita, klnb_pagrindinis) VALUES ('T1', 'LT02', 1)",
    "INSERT INTO prekes (pre_id, pre_code, pre_gamkodas, pre_pav) VALUES ('TP1', 'C-1', 'G-9', 'Sviestas')",
    "INSERT INTO eka (eka_id, eka_pav, eka_san_id) VALUES ('EKA1', 'Bendra kasa', NULL)",
    "INSERT INTO pardavimai_h (parh_id, parh_nr) VALUES ('TS1', '1')",
    "INSERT INTO pardavimai_h (parh_id, parh_nr) VALUES ('TS2', '2')",
    "INSERT INTO uzsakymaip_h (uzsph_id, uzsph_web_nr) VALUES ('TU1', 'W-1')",
    "INSERT INTO uzsakymaip_h (uzsph_id, uzsph_web_nr) VALUES ('TU2', 'W-2 ')",
    "INSERT INTO uzsakymaip_d (uzspd_id, uzspd_uzsph_id) VALUES ('TUD1', 'TU1')",
    "INSERT INTO uzsakymaip_d (uzspd_id, uzspd_uzsph_id) VALUES ('TUD2', 'TU1')",
    "INSERT INTO uzsakymaip_d (uzspd_id, uzspd_uzsph_id) VALUES ('TUD3', 'TU2')",
    "INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_uzspd_id) VALUES ('TD1', 'TS1', 'TUD1')",
    "INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_uzspd_id) VALUES ('TD2', 'TS1', 'TUD2')",
    "INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_uzspd_id) VALUES ('TD3', 'TS1', 'TUD3')",
    "INSERT INTO pardavimai_d (pard_id, pard_parh_id) VALUES ('TD4', 'TS2')",
};

// Char columns come back padded to their declared width, so trailing blanks are cut before a value
// is compared with a plain word. Leading blanks stay and still count.
std::string rt(const db::Value& v) { return std::string(tk::rtrim(v.text())); }

// The members depend on their order: the session holds the connection of `db` and refers to `rec`,
// so both must be constructed before it and destroyed after it.
struct Pav : ::testing::Test {
    testing_support::StandinDb db{"expr_pav", [](db::Connection& c) {
                                      // The base schema has to be laid first, because the added
                                      // statements alter its tables and pick cities and countries
                                      // from its rows.
                                      base::lay(c, {});
                                      // The array order matters too: a later statement may use
                                      // what an earlier one made, as contacts use customer T1 and
                                      // the vehicle rows use make 1 and model 1. A result of 0 or
                                      // less throws with the server's message and the statement,
                                      // so a broken setup does not show up later as a wrong
                                      // lookup.
                                      for (const char* sql : kExtra)
                                          if (c.execute(sql) <= 0) throw std::runtime_error(c.last_error() + "\n" + sql);
                                  }};
    ui::Recording rec;
    tk::Session s{&db.conn(), rec, rec};

    Pav() {
        s.put("c_mine", tk::Cursor{});  // the caller's own current cursor
    }
    // Runs after each test body, so a lookup that leaves another cursor selected or its own one
    // open fails the test that made it, without a check beside each call.
    void TearDown() override {
        EXPECT_EQ(s.current(), "c_mine");  // selected again after every lookup
        EXPECT_FALSE(s.is_open("c_pav"));
    }
    // The key of a row the test inserted, as the server numbered it.
    db::Value id_of(const char* sql) {
        // Takes the first column of the first row. The checks go from failed statement to no
        // result set to no row, and their order keeps the indexing from reaching into an empty
        // vector.
        std::vector<db::ResultSet> r;
        if (db.conn().execute(sql, {}, &r) <= 0 || r.empty() || r[0].empty()) throw std::runtime_error(sql);
        return r[0].rows[0][0];
    }
    // Inside the tests this member hides `tk::pav`. It uses the fixture's one session, so a
    // setting that a test changes in `s.para` applies to the lookups after it.
    db::Value pav(std::string_view kind, db::Value id, db::Value extra = {},
                  tk::PavVariant v = tk::PavVariant::upgrade) {
        return tk::pav(s, kind, id, extra, v);
    }
};

TEST_F(Pav, RepresentativeKinds) {
    EXPECT_EQ(rt(pav("splanas", "271")), "Kasa");
    EXPECT_EQ(rt(pav("useriai", "_D9H3J6L8V")), "jolanta");
    EXPECT_EQ(rt(pav("prekes_pav", "TP1")), "Sviestas");
    EXPECT_EQ(rt(pav("prekes", "TP1")), "C-1 Sviestas");
    // The setting is read at each lookup. Only the value 1 puts pre_gamkodas between code and name
    // (C-1 G-9 Sviestas); unset and 2 both leave it out.
    s.para["para_35"] = 1;
    EXPECT_EQ(rt(pav("prekes", "TP1")), "C-1 G-9 Sviestas");
    s.para["para_35"] = 2;
    EXPECT_EQ(rt(pav("prekes", "TP1")), "C-1 Sviestas");
    EXPECT_EQ(rt(pav("sertifikatai", 1)), "LT-0012 Atitikties sertifikatas");
    EXPECT_EQ(rt(pav("klientai1", "T1")), "Jonaitis");  // blank kln_pav1: the name
    EXPECT_EQ(rt(pav("klientai1", "T2")), "UAB „Testas“");

    db::Value admin = pav("dar_id_loginas", "admin");
    // The key found here is the id of the lookups that follow, so the test stops if it is not a
    // text.
    ASSERT_TRUE(admin.is<std::string>());
    EXPECT_EQ(rt(pav("darbuotojai1", admin)), "Algirdo Žemaičio");
    EXPECT_EQ(rt(pav("dar_pareigos1", admin)), "direktoriaus");
    EXPECT_EQ(rt(pav("dar_pareigos", admin)), "Direktorius");

    // Compared without trimming, since the composed address must carry no column padding: street,
    // comma, postcode, blank, city, comma, country.
    EXPECT_EQ(pav("rekvizitai_adresas", 1), db::Value("Žalgirio g. 12, LT-09300 Vilnius, Lietuva"));
    EXPECT_EQ(pav("rekvizitai_adresas", 999), pav("rekvizitai_adresas", 1));  // the id is not used
    EXPECT_EQ(pav("rekvizitai_adresas", ""), pav("rekvizitai_adresas", 1));
    // Unlike the kind, the extra argument is accepted in capitals as well. It changes only the
    // country name; street and city stay as they are.
    EXPECT_EQ(pav("rekvizitai_adresas", 1, "EN"), db::Value("Žalgirio g. 12, LT-09300 Vilnius, Lithuania"));
    EXPECT_EQ(pav("klientai_adresas", "T1"), db::Value("Laisvės al. 1 Kaunas, Lenkija"));  // blank postcode: no comma
    EXPECT_EQ(pav("klientai_adresas", "T1", "en"), db::Value("Laisvės al. 1 Kaunas, Poland"));
    EXPECT_EQ(pav("klientai_adresas", "T2", "en"), db::Value("Pilies g. 3, LT-01123 Vilnius, Estija"));  // no English name
    // For a missing customer the separators disappear together with the parts, so no stray comma
    // is left.
    EXPECT_EQ(pav("klientai_adresas", "NERA"), db::Value(" "));
    EXPECT_EQ(rt(pav("rekvizitai1", 0)), "UAB „Šiaurės prekyba“\n+370 5 212 3456\ninfo@prekyba.lt\nwww.prekyba.lt");
    EXPECT_EQ(rt(pav("rekvizitai", 0)), "UAB „Šiaurės prekyba“");

    // T1 has three contact rows, the second of them blank. The list skips the blank one and puts
    // "; " behind each name, the last included, so the trailing separator belongs to the expected
    // value. The kind without `_visi` gives the first name alone.
    EXPECT_EQ(pav("kln_kln_kontaktai_visi", "T1"), db::Value("Petras Petraitis; Ona Onaitė; "));
    EXPECT_EQ(pav("kln_kln_kontaktai_visi", "T2"), db::Value(""));
    EXPECT_EQ(rt(pav("kln_kln_kontaktai", "T1")), "Petras Petraitis");
    EXPECT_EQ(pav("kln_kln_kontaktai", "T2"), db::Value(""));
    // Sale TS1 has three lines: TD1 and TD2 lead to order TU1, and TD3 leads to TU2. W-1 must
    // therefore appear once although two lines reach it, and the stored blank behind W-2 must be
    // gone. The order of the numbers is not fixed, so both are accepted. Unlike the contact list,
    // no separator follows the last one.
    db::Value web = pav("web_nr", "TS1");
    EXPECT_TRUE(web == db::Value("W-1; W-2") || web == db::Value("W-2; W-1")) << web.text();
    EXPECT_EQ(pav("web_nr", "TS2"), db::Value(""));

    // Without the extra argument the id is the key of the account itself, as with 2 below. With
    // "1" the main account is wanted, and the id 0 used here is no account key.
    EXPECT_EQ(rt(pav("rek_saskaita", 0, "1")), "LT717180000012345678");  // the main account
    EXPECT_EQ(rt(pav("rek_saskaita", 2)), "LT127044000087654321");
    EXPECT_EQ(rt(pav("rek_bankas", 2)), "AB SEB bankas");
    EXPECT_EQ(rt(pav("kln_saskaita", id_of("SELECT klnb_id FROM kln_bankai WHERE klnb_saskaita = 'LT01'"))), "LT01");
    // With "1" the id is a customer and no longer an account. T2's LT03 is also marked as main and
    // was inserted first, so this fails if the customer is left out of the condition.
    EXPECT_EQ(rt(pav("kln_saskaita", "T1", "1")), "LT02");  // the given customer's main account, not another's
    EXPECT_EQ(rt(pav("eka", "1")), "Kasos aparatas Nr. 1");
    // The warehouse only narrows the search: register 1 is found without one and with C, but not
    // with B.
    EXPECT_EQ(rt(pav("eka", "1", "C")), "Kasos aparatas Nr. 1");
    EXPECT_EQ(rt(pav("eka", "1", "B")), "");  // a register of another warehouse
    EXPECT_EQ(rt(pav("eka", id_of("SELECT eka_id FROM eka WHERE eka_pav = 'Bendra kasa'"), "B")), "Bendra kasa");  // one of no warehouse serves any

    EXPECT_EQ(pav("rek_auto", 1), db::Value("Volvo V70"));
    EXPECT_EQ(pav("rek_auto1", 1), db::Value("Volvo V70, Valst.Nr:ABC123"));
    EXPECT_EQ(pav("rek_auto_vnr", 1), db::Value("ABC123"));
    EXPECT_EQ(pav("rek_auto_knr", 1), db::Value("YV1SW"));
    // Vehicle 2 has a make but neither model nor plate. The null parts add nothing while the fixed
    // text between them stays, which gives "Volvo " with its blank and "Volvo , Valst.Nr:" below.
    EXPECT_EQ(pav("rek_auto", 2), db::Value("Volvo "));  // no model
    EXPECT_EQ(pav("rek_auto1", 2), db::Value("Volvo , Valst.Nr:"));
    EXPECT_EQ(pav("rek_auto_vnr", 2), db::Value(""));
    // With no dialog in the whole test, the empty results above come from the data and not from
    // failed queries. The message behind `<<` is evaluated only when the check fails, so element 0
    // exists whenever it is read.
    EXPECT_TRUE(rec.dialogs().empty()) << rec.dialogs()[0].text;
}

// The address forms B and C and the kinds that read a row the first row names, by value. The
// columns and tables they need come with later versions and are added here.
TEST_F(Pav, AddressFormsBAndCAndJoinedKinds) {
    // Tables and columns come first, then the rows that use them. Identity numbers follow the
    // insert order: 'vnt.' becomes 1 and 'dėž.' becomes 2, the values that TP1 gets as pre_vnt_id
    // and pre_pak_id. TP2 and TSB leave their references null for the cases without a value.
    const char* const later[] = {
        "ALTER TABLE kln_adresai ADD klna_koresp int NULL DEFAULT (0)",
        "ALTER TABLE sandeliai ADD san_mie_id int NULL",
        "ALTER TABLE pareigos ADD par_pav_en char(50) NULL",
        "CREATE TABLE vnt (vnt_id int IDENTITY (1, 1) NOT NULL, vnt_pav char(20) NULL, CONSTRAINT vnt_id PRIMARY KEY (vnt_id))",
        "CREATE TABLE medziagos (medz_id int IDENTITY (1, 1) NOT NULL, medz_pav char(30) NULL, "
        "CONSTRAINT medz_id PRIMARY KEY (medz_id))",
        "CREATE TABLE kln_auto (klnau_id int IDENTITY (1, 1) NOT NULL, klnau_autma_id int NULL, klnau_autmo_id int NULL, "
        "CONSTRAINT klnau_id PRIMARY KEY (klnau_id))",
        "ALTER TABLE prekes ADD pre_vnt_id int NULL",
        "ALTER TABLE prekes ADD pre_pak_id int NULL",
        "ALTER TABLE prekes ADD pre_sal_id int NULL",
        "ALTER TABLE prekes ADD pre_pmedz_id int NULL",
        "INSERT INTO vnt (vnt_pav) VALUES ('vnt.')",
        "INSERT INTO vnt (vnt_pav) VALUES (N'dėž.')",
        "INSERT INTO medziagos (medz_pav) VALUES ('Plienas')",
        "INSERT INTO kln_auto (klnau_autma_id, klnau_autmo_id) VALUES (1, 1)",
        "INSERT INTO kln_auto (klnau_autma_id, klnau_autmo_id) VALUES (1, NULL)",
        "UPDATE prekes SET pre_vnt_id = 1, pre_pak_id = 2, pre_pmedz_id = 1, "
        "pre_sal_id = (SELECT sal_id FROM salys WHERE sal_pav = 'Lenkija') WHERE pre_id = 'TP1'",
        "INSERT INTO prekes (pre_id, pre_pav) VALUES ('TP2', 'Be nieko')",
        "UPDATE pareigos SET par_pav_en = 'Director' WHERE par_pav = 'Direktorius'",
        "INSERT INTO sandeliai (san_id, san_pav, san_dar_id, san_mie_id) VALUES ('TSA', 'Su vadovu', "
        "(SELECT dar_id FROM darbuotojai WHERE dar_loginas = 'admin'), (SELECT mie_id FROM miestai WHERE mie_pav = 'Kaunas'))",
        "INSERT INTO sandeliai (san_id, san_pav) VALUES ('TSB', 'Be vadovo')",
        // T2: a correspondence address (the first of two), a main one with a leading blank and no postcode.
        "INSERT INTO kln_adresai (klna_kln_id, klna_adresas, klna_indeksas, klna_mie_id, klna_sal_id, klna_koresp, "
        "klna_pagrindinis) VALUES ('T2', 'Totorių g. 5', 'LT-01120', (SELECT mie_id FROM miestai WHERE mie_pav = 'Vilnius'), "
        "(SELECT sal_id FROM salys WHERE sal_pav = 'Lenkija'), 1, 0)",
        "INSERT INTO kln_adresai (klna_kln_id, klna_adresas, klna_koresp, klna_pagrindinis) VALUES ('T2', 'Antras', 1, 0)",
        "INSERT INTO kln_adresai (klna_kln_id, klna_adresas, klna_indeksas, klna_mie_id, klna_sal_id, klna_koresp, "
        "klna_pagrindinis) VALUES ('T2', ' Kalnų g. 7', ' ', (SELECT mie_id FROM miestai WHERE mie_pav = 'Kaunas'), "
        "(SELECT sal_id FROM salys WHERE sal_pav = 'Lenkija'), 0, 1)",
    };
    // Stops at the first statement that fails, because later ones build on it.
    for (const char* sql : later) ASSERT_GT(db.conn().execute(sql), 0) << db.conn().last_error() << "\n" << sql;
    db::Value admin = pav("dar_id_loginas", "admin");

    // For T2 the `_koresp` kind takes the first of two rows with klna_koresp 1, so 'Antras' must
    // not appear. The `_pagr` kind takes the row with klna_pagrindinis 1: its leading blank is
    // kept, and its blank postcode leaves two blanks between "7" and "Kaunas". Rows with `trimmed`
    // false check such blanks and line feeds exactly.
    struct Case {
        const char* kind;
        db::Value id;
        const char* extra;
        std::string want;
        bool trimmed;  // compared right-trimmed (a char column keeps its blanks)
    } cases[] = {
        {"klientai_adresas_koresp", "T2", "", "Totorių g. 5, \nLT-01120 Vilnius, \nLenkija", false},
        {"klientai_adresas_koresp", "T2", "en", "Totorių g. 5, \nLT-01120 Vilnius, \nPoland", false},
        {"klientai_adresas_pagr", "T2", "", " Kalnų g. 7  Kaunas Lenkija", false},
        {"klientai_adresas_pagr", "T2", "en", " Kalnų g. 7  Kaunas Lenkija", false},  // no English option
        {"prekes_vnt", "TP1", "", "vnt.", true},
        {"prekes_pak", "TP1", "", "dėž.", true},
        {"prekes_sal", "TP1", "", "Lenkija", true},
        {"medziagos_pre", "TP1", "", "Plienas", true},
        {"prekes_vnt", "TP2", "", "", false},  // empty when null
        {"prekes_pak", "TP2", "", "", false},
        {"prekes_sal", "TP2", "", "", false},
        {"kln_salis", "T1", "", "Lenkija", true},
        {"kln_salis", "T2", "", "Estija", true},
        {"dar_pareigos_en", admin, "", "Director", true},
        {"sandelio_miestas", "TSA", "", "Kaunas", true},
        {"sandelio_vadovas", "TSA", "", "Algirdas Žemaitis", false},
        {"sandelio_vadovas", "TSB", "", "", false},
        {"kln_auto_marke", 1, "", "Volvo", false},
        {"kln_auto_modelis", 1, "", "V70", false},
        {"kln_auto_modelis", 2, "", "", false},
        {"kln_auto", 1, "", "Volvo V70", false},
        {"kln_auto", 2, "", "Volvo ", false},
        {"rekvizitai_miestas", 0, "", "Vilnius", true},
    };
    for (const Case& c : cases) {
        // An empty `extra` in the table is passed as a null value, the same as a call that leaves
        // the argument out.
        db::Value v = pav(c.kind, c.id, *c.extra ? db::Value(c.extra) : db::Value());
        EXPECT_EQ(c.trimmed ? rt(v) : v.text(), c.want) << c.kind << " " << c.id.text() << " " << c.extra;
        // TP2 has no unit, yet prekes_vnt must answer with an empty text and not with null. The
        // check below the loop pins the opposite for sandelio_miestas, so the two must not be
        // unified unnoticed.
        EXPECT_FALSE(v.is_null()) << c.kind;
    }
    EXPECT_TRUE(pav("sandelio_miestas", "TSB").is_null());  // null when there is none
    EXPECT_TRUE(rec.dialogs().empty()) << rec.dialogs()[0].text;
}

TEST_F(Pav, MissingRowsUnknownKindsAndFailures) {
    // A missing row gives the column's blank value; an empty id finds no row.
    for (db::Value id : {db::Value("NERA"), db::Value(""), db::Value(0), db::Value()}) {
        // The ids are an unknown key, an empty text, the number 0 and null. Each must still give a
        // text value, so the type is asserted before `as` reads it.
        db::Value v = pav("splanas", id);
        ASSERT_TRUE(v.is<std::string>());
        EXPECT_TRUE(tk::trim(v.as<std::string>()).empty()) << v.text();
    }
    // Ids are bound, never spliced.
    EXPECT_EQ(rt(pav("splanas", "271' OR '1'='1")), "");
    // As a bound parameter the whole id is one text that equals no key. The next lookup finds row
    // 271 again, which shows that the table is still there.
    EXPECT_EQ(rt(pav("splanas", "271; DROP TABLE splanas")), "");
    EXPECT_EQ(rt(pav("splanas", "271")), "Kasa");
    EXPECT_TRUE(rec.dialogs().empty());

    // Kinds are matched exactly: no query runs and the answer is 20 blanks.
    long long trips = db.conn().round_trips();
    for (const char* kind : {"prekes_x", "Prekes", "PREKES", "", "splanas; DROP TABLE splanas", "rek_auto2"})
        EXPECT_EQ(pav(kind, "TP1"), db::Value(std::string(20, ' '))) << kind;
    // The counter was read before the loop, so an equal value shows that none of the six names
    // reached the server.
    EXPECT_EQ(db.conn().round_trips(), trips);
    EXPECT_EQ(rt(pav("prekes   ", "TP1")), "C-1 Sviestas");  // trailing blanks of a stored kind do not count

    // A query that fails (a table this database does not have yet) shows the SQL error dialog.
    EXPECT_EQ(pav("vietos", 1), db::Value(std::string(20, ' ')));
    // The dialogs were empty before the unknown kinds, so this one entry belongs to the failed
    // query. The count is asserted first because the next line reads element 0.
    ASSERT_EQ(rec.dialogs().size(), 1u);
    EXPECT_NE(rec.dialogs()[0].text.find(tk::kSqlErrorLead), std::string::npos);
}

TEST_F(Pav, InvoiceExportVariant) {
    const auto ie = tk::PavVariant::invoice_export;
    EXPECT_EQ(pav("rek_auto", 1, {}, ie), db::Value("Volvo V70, Valst.Nr:ABC123"));
    // Row 1 exists in rek_auto, so the 20 blanks come from the kind being unknown to this variant
    // and not from a missing row.
    for (const char* gone : {"rek_auto1", "rek_auto_vnr", "rek_auto_knr", "kln_saskaita"})
        EXPECT_EQ(pav(gone, 1, {}, ie), db::Value(std::string(20, ' '))) << gone;
    EXPECT_EQ(pav("klientai_adresas", "T1", "en", ie), pav("klientai_adresas", "T1", "en"));  // the rest is shared

    auto full = tk::pav_kinds(), export_kinds = tk::pav_kinds(ie);
    // The four names in the loop above are the whole difference: 128 - 4 = 124. A new shared kind
    // changes both numbers, and a new kind of the full lookup alone changes only the first.
    EXPECT_EQ(full.size(), 128u);
    EXPECT_EQ(export_kinds.size(), 124u);
    EXPECT_TRUE(rec.dialogs().empty());
}

TEST_F(Pav, StoredTextsCallTheLookup) {
    // The session serves as the source of cursors, while the ids that the text names with `m.` are
    // set as variables.
    tk::Variables vars(nullptr, &s);
    vars.set("rek_id", 1);
    vars.set("serh_rekau_id", 1);
    vars.set("kln_id", "T1");
    // Two tables with the same general functions, so the results below can differ only through the
    // variant that each `pav` was registered with.
    tk::Functions upgrade = tk::general_functions(s), invoice = tk::general_functions(s);
    tk::add_pav(upgrade, s);
    tk::add_pav(invoice, s, tk::PavVariant::invoice_export);
    const std::string text =
        "Buveinė: <*pav([rekvizitai_adresas], m.rek_id)*>. Priekaba <*pav([rek_auto], m.serh_rekau_id)*>, "
        "nr. <*pav([rek_auto_vnr], m.serh_rekau_id)*>; nuomininkas <*pav([klientai_adresas], m.kln_id, [en])*>.";
    EXPECT_EQ(tk::text0(text, vars, upgrade),
              "Buveinė: Žalgirio g. 12, LT-09300 Vilnius, Lietuva. Priekaba Volvo V70, nr. ABC123; "
              "nuomininkas Laisvės al. 1 Kaunas, Poland.");
    // Here rek_auto already brings the plate, and rek_auto_vnr is unknown to the variant. Its 20
    // blanks count as an empty value, so the placeholder adds nothing and "nr. ;" remains.
    EXPECT_EQ(tk::text0(text, vars, invoice),
              "Buveinė: Žalgirio g. 12, LT-09300 Vilnius, Lietuva. Priekaba Volvo V70, Valst.Nr:ABC123, "
              "nr. ; nuomininkas Laisvės al. 1 Kaunas, Poland.");
    EXPECT_TRUE(rec.dialogs().empty());
}

// Every kind's statement passes the server (and the stand-in's translation): where it fails on the
// base schema, only because a table or column comes with a later version.
TEST_F(Pav, EveryKindsStatementRuns) {
    // Counts the kinds whose statement ran without a dialog.
    int ran = 0;
    for (const std::string& kind : tk::pav_kinds()) {
        // Clears the dialogs of the previous kind, so that element 0 below belongs to this one.
        rec.reset();
        // The value "1" serves as id and as extra argument, so the account kinds run their
        // main-account statement here.
        db::Value v = pav(kind, "1", "1");
        if (rec.dialogs().empty()) {
            ++ran;
            continue;
        }
        const std::string& text = rec.dialogs()[0].text;
        // Only a missing table or column is excused. Any other message, such as a syntax error,
        // fails the test and names the kind.
        EXPECT_NE(text.find("does not exist"), std::string::npos) << kind << ": " << text;
        EXPECT_EQ(v, db::Value(std::string(20, ' '))) << kind;
    }
    // Without a lower bound the test would also pass if nearly all kinds failed with the excused
    // message.
    EXPECT_GT(ran, 70);
    rec.reset();
}

TEST_F(Pav, OpenPeriods) {
    // The demo firm: 2004 closed, 2005 open.
    EXPECT_TRUE(tk::data1(s, {2005, 1, 1}));
    // The last day belongs to the period just as the first one does, since `data1` compares with
    // <= and >=.
    EXPECT_TRUE(tk::data1(s, {2005, 12, 31}));
    EXPECT_TRUE(tk::data1(s, {2005, 6, 15}));
    EXPECT_FALSE(tk::data1(s, {2004, 6, 15}));  // a closed period
    EXPECT_FALSE(tk::data1(s, {2006, 1, 1}));   // no period
    EXPECT_FALSE(tk::data1(s, {2003, 12, 31}));
    EXPECT_TRUE(rec.dialogs().empty());
    // With the table gone the query fails. The date must then count as not open, one dialog must
    // appear, and the cursor `c_data1` must be closed even so.
    ASSERT_GT(db.conn().execute("DROP TABLE periodai"), 0);
    EXPECT_FALSE(tk::data1(s, {2005, 6, 15}));
    EXPECT_EQ(rec.dialogs().size(), 1u);
    EXPECT_FALSE(s.is_open("c_data1"));
}

}  // namespace
