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

}  // namespace
