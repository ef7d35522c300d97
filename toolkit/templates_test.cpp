#include "toolkit/templates.h"

#include <gtest/gtest.h>

#include "testing/standin_fixture.h"
#include "toolkit/check.h"
#include "toolkit/probes.h"
#include "upgrade/base/base_schema.h"

namespace {

// Rights on `sp_mod`: "ribotas" may not modify print lists, "nezinomas" has no answer (null), every
// other user may.
constexpr const char* kRights =
    "CREATE FUNCTION f_teises(p_user varchar, p_obj varchar) RETURNS varchar LANGUAGE sql AS $$ "
    "SELECT CASE WHEN rtrim(p_user) = 'ribotas' THEN '1000000000' "
    "WHEN rtrim(p_user) = 'nezinomas' THEN NULL ELSE '1111111111' END $$";

// Member order matters: `s` takes the address of the connection in `db` and references to `rec`,
// so both must be built before it and destroyed after it.
struct TkTemplates : ::testing::Test {
    testing_support::StandinDb db{"base", [](db::Connection& c) { base::lay(c, {}); }};
    ui::Recording rec;
    tk::Session s{&db.conn(), rec, rec};
    const db::DateTime when{{2026, 5, 4}, 13, 14, 15};

    void SetUp() override {
        s.system_user = "admin";
        // A fixed clock lets the stored `sab_idata` be compared exactly.
        s.clock = [this] { return when; };
        // Grants and users are emptied so that the exact counts in the tests depend only on the
        // three users added here.
        run("DELETE FROM reportai_user");
        run("DELETE FROM useriai");
        // The id gets a "_" prefix and the name does not, so "_jonas" and "jonas" differ and a
        // grant stored by id would show up in `granted`.
        for (const char* u : {"jonas", "ribotas", "nezinomas"})
            run("INSERT INTO useriai (user_id, user_pav) VALUES (?id, ?pav)",
                {{"id", std::string("_") + u}, {"pav", std::string(u)}});
    }
    void with_rights() { run(kRights); }
    void run(const std::string& sql, const db::Params& p = {}) {
        // A fatal assertion leaves only this helper, not the calling test, which goes on with the
        // failure recorded. The statement text is printed to show which one failed.
        ASSERT_GT(db.conn().execute(sql, p), 0) << db.conn().last_error() << "\n" << sql;
    }
    db::ResultSet rows(const std::string& sql, const db::Params& p = {}) {
        std::vector<db::ResultSet> out;
        EXPECT_GT(db.conn().execute(sql, p, &out), 0) << db.conn().last_error();
        return out.empty() ? db::ResultSet{} : out[0];
    }
    // The users granted a template, in order.
    std::vector<std::string> granted(int64_t sab_id) {
        std::vector<std::string> out;
        db::ResultSet r = rows("SELECT repu_user, repu_forma FROM reportai_user WHERE repu_sab_id = ?id ORDER BY repu_user",
                               {{"id", sab_id}});
        // Trailing blanks are stripped, as fixed-width columns may return them. For an all-blank
        // name `find_last_not_of` gives npos, npos + 1 wraps to 0, and the result is empty.
        for (auto& row : r.rows) out.emplace_back(row[0].text().substr(0, row[0].text().find_last_not_of(' ') + 1));
        return out;
    }
    int64_t template_id(const std::string& title) {
        db::ResultSet r = rows("SELECT sab_id FROM sablonai WHERE sab_pav = ?p", {{"p", title}});
        // -1 stands for no such template, which the failed-insert test relies on.
        return r.empty() ? -1 : r.rows[0][0].integer();
    }
};

TEST_F(TkTemplates, RegistersOnceAndGrantsByTheRightsString) {
    with_rights();
    tk::prideti_sab(s, "pard_dok", "pard_sf1", "Sąskaita faktūra");
    // The whole list is compared, so the column message must come first and nothing else may be
    // printed.
    EXPECT_EQ(rec.lines(), (std::vector<std::string>{"Pridedamas laukas sab_savininkas , lentelei:sablonai",
                                                     "Pridetas spausdinimo sablonas: Sąskaita faktūra"}));
    EXPECT_TRUE(rec.dialogs().empty());
    // The owner column: char(30), and no template of before is left with a null owner.
    EXPECT_EQ(tk::plotis_c(s, "sablonai", "sab_savininkas"), db::Value(int64_t(30)));
    EXPECT_TRUE(rows("SELECT sab_id FROM sablonai WHERE sab_savininkas IS NULL").empty());
    db::ResultSet t = rows(
        "SELECT sab_id, sab_pav, sab_text0, sab_text1, sab_ivede, sab_idata, sab_pastaba, sab_rep_forma, "
        "sab_rep_reportas, sab_savininkas FROM sablonai WHERE sab_pav = 'Sąskaita faktūra'");
    ASSERT_EQ(t.size(), 1u);
    auto col = [&](const char* c) { std::string v = t.at(0, c).text(); return v.substr(0, v.find_last_not_of(' ') + 1); };
    EXPECT_EQ(col("sab_pav"), "Sąskaita faktūra");
    EXPECT_EQ(col("sab_pastaba"), "Sąskaita faktūra");
    EXPECT_EQ(col("sab_ivede"), "admin");
    EXPECT_EQ(col("sab_rep_reportas"), "pard_sf1");
    EXPECT_EQ(col("sab_savininkas"), "");
    EXPECT_FALSE(t.at(0, "sab_savininkas").is_null());
    // `sab_text0` is not named in the insert and stays null, while `sab_text1` is sent as an empty
    // text; the two must not be confused.
    EXPECT_TRUE(t.at(0, "sab_text0").is_null());
    EXPECT_EQ(t.at(0, "sab_text1").text(), "");
    EXPECT_FALSE(t.at(0, "sab_text1").is_null());
    ASSERT_TRUE(t.at(0, "sab_idata").is<db::DateTime>());
    EXPECT_EQ(t.at(0, "sab_idata").as<db::DateTime>().str(), when.str());
    // "10" is not granted; a user without an answer counts as "1100000000".
    int64_t id = t.at(0, "sab_id").integer();
    // "jonas" has "1111111111", "ribotas" has "1000000000" and drops out, and "nezinomas" gets
    // null, which `teises1` turns into "1100000000".
    EXPECT_EQ(granted(id), (std::vector<std::string>{"jonas", "nezinomas"}));

    // The second call with the same form id, report id and title adds, grants and prints nothing.
    rec.reset();
    tk::prideti_sab(s, "pard_dok", "pard_sf1", "Sąskaita faktūra");
    // No events at all also means that the owner column was found this time and not added again.
    EXPECT_TRUE(rec.events().empty());
    EXPECT_EQ(rows("SELECT sab_id FROM sablonai WHERE sab_pav = 'Sąskaita faktūra'").size(), 1u);
    EXPECT_EQ(rows("SELECT repu_user FROM reportai_user").size(), 2u);
}

TEST_F(TkTemplates, NewTitleForAKnownPairGetsItsOwnTemplateAndGrants) {
    with_rights();
    tk::prideti_sab(s, "pard_dok", "pard_sf1", "Sąskaita");
    tk::prideti_sab(s, "pard_dok", "pard_sf1", "Sąskaita (kopija)");
    int64_t first = template_id("Sąskaita"), second = template_id("Sąskaita (kopija)");
    // The two registrations differ only in title. Had the second picked up its key by form id and
    // report id, its grants could have landed on the first template.
    ASSERT_NE(first, second);
    EXPECT_EQ(granted(first), (std::vector<std::string>{"jonas", "nezinomas"}));
    EXPECT_EQ(granted(second), (std::vector<std::string>{"jonas", "nezinomas"}));
}

TEST_F(TkTemplates, NoGrantFlagAndOwnerCutTo30Characters) {
    // The rights function is there and would let two users through, so the empty grant list below
    // comes from the flag alone.
    with_rights();
    tk::prideti_sab(s, "at_likuciai", "at_likuciai1", "Likučiai", "Ąžuolų gatvės prekybos centras UAB", 1);
    EXPECT_EQ(rec.lines().back(), "Pridetas spausdinimo sablonas: Likučiai");
    int64_t id = template_id("Likučiai");
    EXPECT_TRUE(granted(id).empty());
    db::ResultSet r = rows("SELECT sab_savininkas FROM sablonai WHERE sab_id = ?id", {{"id", id}});
    // The owner has 34 characters and loses " UAB". The 30 that remain take 34 bytes in UTF-8, so
    // a cut by bytes would have ended inside "centras".
    EXPECT_EQ(r.rows[0][0].text(), "Ąžuolų gatvės prekybos centras");  // 30 letters, not bytes
}

TEST_F(TkTemplates, WithoutTheRightsFunctionEveryUserIsGrantedAfterTheErrorDialog) {
    tk::prideti_sab(s, "pirk_dok", "pirk_dok1", "Pirkimas");
    EXPECT_EQ(rec.dialogs().size(), 3u);  // one failed rights query per user
    // Even "ribotas" is listed: with no function to ask, each user falls back to "1100000000",
    // which passes the "11" test.
    EXPECT_EQ(granted(template_id("Pirkimas")), (std::vector<std::string>{"jonas", "nezinomas", "ribotas"}));
}

TEST_F(TkTemplates, AFailedInsertShowsTheDialogGrantsNothingAndGoesOn) {
    with_rights();
    tk::prideti_sab(s, "pard_dok", "pard_sf1", "Sąskaita");
    int64_t earlier = template_id("Sąskaita");
    // The constraint rejects this one title, so the lookup before the insert still succeeds and
    // only the insert fails.
    run("ALTER TABLE sablonai ADD CONSTRAINT tst_ne_blogas CHECK (sab_pav <> 'Blogas')");
    rec.reset();
    // The same form id and report id as the earlier template: its grants must stay as they were.
    tk::prideti_sab(s, "pard_dok", "pard_sf1", "Blogas");
    // Exactly one dialog, from the insert: the grant loop is skipped, so no rights query or grant
    // adds another.
    ASSERT_EQ(rec.dialogs().size(), 1u);
    EXPECT_EQ(rec.dialogs()[0].caption, "SQL klaida");
    EXPECT_EQ(rec.lines(), std::vector<std::string>{"Pridetas spausdinimo sablonas: Blogas"});
    EXPECT_EQ(template_id("Blogas"), -1);
    EXPECT_EQ(granted(earlier), (std::vector<std::string>{"jonas", "nezinomas"}));
    // Two rows are the earlier template's own grants; granting under a wrong key would have made
    // four.
    EXPECT_EQ(rows("SELECT repu_user FROM reportai_user").size(), 2u);
    // The next registration works as before.
    rec.reset();
    tk::prideti_sab(s, "pard_dok", "pard_sf2", "Kita");
    EXPECT_TRUE(rec.dialogs().empty());
    EXPECT_EQ(granted(template_id("Kita")), (std::vector<std::string>{"jonas", "nezinomas"}));
}

TEST_F(TkTemplates, Teises1WithoutConnectionSendsNothing) {
    tk::Session offline(nullptr, rec, rec);
    EXPECT_EQ(tk::teises1(offline, "jonas", "sp_mod"), "1100000000");
    // No dialog shows that the query was never tried, as opposed to tried and failed.
    EXPECT_TRUE(rec.dialogs().empty());
    with_rights();
    // "1000000000" can only come from the server, so this tells a real answer from the default
    // checked on the next line.
    EXPECT_EQ(tk::teises1(s, "ribotas", "sp_mod"), "1000000000");
    EXPECT_EQ(tk::teises1(s, "nezinomas", "sp_mod"), "1100000000");
}

TEST_F(TkTemplates, UserSablonaiGrantsEveryTemplate) {
    // The no-grant flag keeps `teises1` out of this test, which has no rights function, and leaves
    // `reportai_user` empty before the call under test.
    tk::prideti_sab(s, "a_dok", "a1", "A", {}, 1);
    tk::prideti_sab(s, "b_dok", "b1", "B", {}, 1);
    // Counted instead of assumed to be 2, so templates that the base schema may bring along do not
    // matter.
    size_t templates = rows("SELECT sab_id FROM sablonai").size();
    tk::user_sablonai(s, "naujas");
    EXPECT_EQ(rows("SELECT repu_sab_id FROM reportai_user WHERE repu_user = 'naujas'").size(), templates);
    tk::user_sablonai(s, "naujas");  // no look for existing grants
    EXPECT_EQ(rows("SELECT repu_sab_id FROM reportai_user WHERE repu_user = 'naujas'").size(), 2 * templates);
}

}  // namespace
