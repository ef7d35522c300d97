#include <gtest/gtest.h>

#include "testing/standin_fixture.h"
#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"
#include "upgrade/base/base_schema.h"

namespace {

using Lines = std::vector<std::string>;

TEST(TkForeignKeys, OldNamesGiveWayToTheRuleName) {
    testing_support::StandinDb db("base", [](db::Connection& c) { base::lay(c, {}); });
    auto sql = [&](const std::string& t) { ASSERT_GT(db.conn().execute(t), 0) << db.conn().last_error() << "\n" << t; };
    // A second key on the stock column under a name of its own: kept, and no rule-named one added.
    sql("ALTER TABLE likuciai ADD CONSTRAINT lik_sandelis FOREIGN KEY (lik_san_id) REFERENCES sandeliai (san_id)");
    // An old name that belongs to a view: the drop fails, the add still follows its probe.
    sql("ALTER TABLE serijiniai DROP CONSTRAINT FK_serijiniai_sandeliai");
    sql("CREATE VIEW FK_serijiniai_sandeliai AS SELECT 1 AS x");
    // A customer whose group does not exist: the key cannot be added and stays away.
    sql("ALTER TABLE klientai DROP CONSTRAINT FK_klientai_kgrupes");
    sql("UPDATE klientai SET kln_kgr_id = 999999 WHERE kln_id = (SELECT MIN(kln_id) FROM klientai)");

    ui::Recording rec;
    tk::Session s{&db.conn(), rec, rec};
    tk::perkurti_fk(s);
    ASSERT_EQ(rec.dialogs().size(), 2u);
    EXPECT_NE(rec.dialogs()[1].text.find("kln_kgr_id"), std::string::npos) << rec.dialogs()[1].text;

    EXPECT_TRUE(tk::fk(s, "FK_fifas_sandeliai_fif_san_id"));
    EXPECT_TRUE(tk::fk(s, "lik_sandelis"));
    EXPECT_FALSE(tk::fk(s, "FK_likuciai_sandeliai"));
    EXPECT_FALSE(tk::fk(s, "FK_likuciai_sandeliai_lik_san_id"));
    EXPECT_TRUE(tk::fk(s, "FK_serijiniai_sandeliai_sn_san_id"));
    EXPECT_FALSE(tk::forenkey(s, "klientai", "kln_kgr_id", "kgrupes", "kgr_id"));
    EXPECT_TRUE(tk::fk(s, "FK_prekes_pgrupes_pre_pgr_id"));
    EXPECT_FALSE(tk::fk(s, "FK_prekes_pgrupes"));
    for (const std::string& l : rec.lines()) EXPECT_EQ(l.rfind("Pridedamas FK_key FK_", 0), 0u) << l;
    EXPECT_EQ(rec.lines().front(), "Pridedamas FK_key FK_fifas_sandeliai_fif_san_id , lentelei:fifas");

    // Again: only the order tables' keys, which already carry the rule name, are dropped and added.
    rec.reset();
    tk::perkurti_fk(s);
    EXPECT_EQ(rec.lines(), (Lines{"Pridedamas FK_key FK_uzsakymaip_h_sandeliai_uzsph_san_id , lentelei:uzsakymaip_h",
                                  "Pridedamas FK_key FK_uzsakymait_h_sandeliai_uzsth_san_id , lentelei:uzsakymait_h",
                                  "Pridedamas FK_key FK_klientai_kgrupes_kln_kgr_id , lentelei:klientai",
                                  "Pridedamas FK_key FK_uzsakymaip_h_klientai_uzsph_kln_id , lentelei:uzsakymaip_h",
                                  "Pridedamas FK_key FK_uzsakymait_h_klientai_uzsth_kln_id , lentelei:uzsakymait_h"}));
    EXPECT_TRUE(tk::fk(s, "FK_uzsakymaip_h_klientai_uzsph_kln_id"));
}

// The 24 keys: table, column, referenced table and column, the old name and the rule name.
struct RebuiltKey {
    const char *table, *column, *ref_table, *ref_column, *old_name, *new_name;
};
constexpr RebuiltKey kRebuilt[] = {
    {"fifas", "fif_san_id", "sandeliai", "san_id", "fifas_fk2", "FK_fifas_sandeliai_fif_san_id"},
    {"likuciai", "lik_san_id", "sandeliai", "san_id", "FK_likuciai_sandeliai", "FK_likuciai_sandeliai_lik_san_id"},
    {"serijiniai", "sn_san_id", "sandeliai", "san_id", "FK_serijiniai_sandeliai", "FK_serijiniai_sandeliai_sn_san_id"},
    {"uzsakymaip_h", "uzsph_san_id", "sandeliai", "san_id", "FK_uzsakymaip_h_sandeliai_uzsph_san_id",
     "FK_uzsakymaip_h_sandeliai_uzsph_san_id"},
    {"uzsakymait_h", "uzsth_san_id", "sandeliai", "san_id", "FK_uzsakymait_h_sandeliai_uzsth_san_id",
     "FK_uzsakymait_h_sandeliai_uzsth_san_id"},
    {"sandeliai", "san_fil_id", "filialai", "fil_id", "FK_sandeliai_filialai", "FK_sandeliai_filialai_san_fil_id"},
    {"sandeliai", "san_sgr_id", "sgrupes", "sgr_id", "FK_sandeliai_sgrupes", "FK_sandeliai_sgrupes_san_sgr_id"},
    {"bzurnalas", "bz_kln_id", "klientai", "kln_id", "FK_bzurnalas_klientai", "FK_bzurnalas_klientai_bz_kln_id"},
    {"klientai", "kln_kgr_id", "kgrupes", "kgr_id", "FK_klientai_kgrupes", "FK_klientai_kgrupes_kln_kgr_id"},
    {"klientai", "kln_vez_id", "vezejai", "vez_id", "FK_klientai_vezejai", "FK_klientai_vezejai_kln_vez_id"},
    {"kln_adresai", "klna_kln_id", "klientai", "kln_id", "FK_kln_adresai_klientai", "FK_kln_adresai_klientai_klna_kln_id"},
    {"kln_kontaktai", "klnk_kln_id", "klientai", "kln_id", "FK_kln_kontaktai_klientai",
     "FK_kln_kontaktai_klientai_klnk_kln_id"},
    {"pirkimai_h", "pirh_kln_id", "klientai", "kln_id", "FK_pirkimai_h_klientai", "FK_pirkimai_h_klientai_pirh_kln_id"},
    {"uzsakymaip_h", "uzsph_kln_id", "klientai", "kln_id", "FK_uzsakymaip_h_klientai_uzsph_kln_id",
     "FK_uzsakymaip_h_klientai_uzsph_kln_id"},
    {"uzsakymait_h", "uzsth_kln_id", "klientai", "kln_id", "FK_uzsakymait_h_klientai_uzsth_kln_id",
     "FK_uzsakymait_h_klientai_uzsth_kln_id"},
    {"mok_avansas", "mav_kln_id", "klientai", "kln_id", "mok_avansas_fk", "FK_mok_avansas_klientai_mav_kln_id"},
    {"pardavimai_h", "parh_kln_id", "klientai", "kln_id", "pardavimai_h_fk", "FK_pardavimai_h_klientai_parh_kln_id"},
    {"pardavimaig_h", "pargh_kln_id", "klientai", "kln_id", "pardavimaig_h_fk2", "FK_pardavimaig_h_klientai_pargh_kln_id"},
    {"pirkimaig_h", "pirgh_kln_id", "klientai", "kln_id", "pirkimaig_h_fk2", "FK_pirkimaig_h_klientai_pirgh_kln_id"},
    {"likuciai", "lik_pre_id", "prekes", "pre_id", "FK_likuciai_prekes", "FK_likuciai_prekes_lik_pre_id"},
    {"prekes", "pre_gam_id", "gamintojai", "gam_id", "FK_prekes_gamintojai", "FK_prekes_gamintojai_pre_gam_id"},
    {"prekes", "pre_pgr_id", "pgrupes", "pgr_id", "FK_prekes_pgrupes", "FK_prekes_pgrupes_pre_pgr_id"},
    {"prekes", "pre_ser_id", "sertifikatai", "ser_id", "FK_prekes_sertifikatai", "FK_prekes_sertifikatai_pre_ser_id"},
    {"prekes", "pre_spl_id", "splanas", "spl_id", "FK_prekes_splanas", "FK_prekes_splanas_pre_spl_id"},
};

TEST(TkForeignKeys, EveryOneOfThe24EndsUnderItsRuleName) {
    testing_support::StandinDb db("base", [](db::Connection& c) { base::lay(c, {}); });
    ui::Recording rec;
    tk::Session s{&db.conn(), rec, rec};
    // Every key under its old name first: the base schema carries most of them, the rest are added.
    for (const RebuiltKey& k : kRebuilt) {
        ASSERT_TRUE(tk::lentele(s, k.table)) << k.table;
        if (tk::fk(s, k.old_name)) continue;
        std::string add = std::string("ALTER TABLE ") + k.table + " ADD CONSTRAINT " + k.old_name + " FOREIGN KEY (" +
                          k.column + ") REFERENCES " + k.ref_table + " (" + k.ref_column + ")";
        ASSERT_GT(db.conn().execute(add), 0) << db.conn().last_error() << "\n" << add;
    }
    tk::perkurti_fk(s);
    EXPECT_TRUE(rec.dialogs().empty()) << rec.dialogs()[0].text;
    Lines added;
    for (const RebuiltKey& k : kRebuilt) {
        if (std::string(k.old_name) != k.new_name) {
            EXPECT_FALSE(tk::fk(s, k.old_name)) << k.old_name;
        }
        EXPECT_TRUE(tk::fk(s, k.new_name)) << k.new_name;
        EXPECT_TRUE(tk::forenkey(s, k.table, k.column, k.ref_table, k.ref_column)) << k.new_name;
        added.push_back(std::string("Pridedamas FK_key ") + k.new_name + " , lentelei:" + k.table);
    }
    EXPECT_EQ(rec.lines(), added);
}

}  // namespace
