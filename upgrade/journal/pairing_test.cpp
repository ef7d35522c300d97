// Row pairing inside an entry: the cascade of the money rows, the pairing of a document's own rows,
// and the drivers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "toolkit/check.h"
#include "upgrade/journal/journal.h"
#include "upgrade/journal/journal_fixture.h"

namespace journal_test {
namespace {

using ::testing::ElementsAre;

// Every test builds entries with entry(), runs a pairing routine and compares links(), which
// prints one position per row. "21" means that row 1 points to row 2 and row 2 back to row 1; "-"
// stands for a row without a partner in the entry.
class Pairing : public JournalDb {
protected:
    // The payments 1 to 3 and the receipts 1 to 7 that the rows name.
    Pairing() {
        tk::read_para(s, "c_para");
        // Only the numbers are given. The tests name payments and receipts by id, so they count on
        // the server handing out ids from 1 in this order.
        run("INSERT INTO mokejimai_h (mokh_nr) VALUES ('1'), ('2'), ('3')");
        run("INSERT INTO pos_h (posh_nr) VALUES ('1'), ('2'), ('3'), ('4'), ('5'), ('6'), ('7')");
    }
    // A fresh entry with rows "account D|K amount [posh_id] [dar_id]"; gives its id.
    int64_t entry(const std::vector<std::string>& rows, const std::string& link = "NULL") {
        // All entries share number 1 and one date, so the id is what tells them apart.
        run("INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (1, '20260301')");
        int64_t e = std::stoll(one("SELECT MAX(bzh_id) FROM bzurnalas_h"));
        for (const std::string& r : rows) {
            std::istringstream in(r);
            std::string account, side, amount, receipt = "NULL", employee = "NULL";
            in >> account >> side >> amount;
            std::string extra;
            while (in >> extra) {
                // "pos7" becomes receipt 7 without quotes; another word, such as D1, becomes a
                // quoted employee id. What a row leaves out stays the bare word NULL in the SQL.
                if (extra.rfind("pos", 0) == 0) receipt = extra.substr(3);
                else employee = "'" + extra + "'";
            }
            // One INSERT per row makes bzd_id follow the order of the list, and links() relies on
            // that when it turns ids into positions.
            run("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_spl_id, bzd_debetas, bzd_kreditas, bzd_posh_id, bzd_dar_id, "
                "bzd_mokh_id) VALUES (" + std::to_string(e) + ", '" + account + "', " + (side == "D" ? amount : "0") + ", " +
                (side == "K" ? amount : "0") + ", " + receipt + ", " + employee + ", " + link + ")");
        }
        return e;
    }
    // Each row's link as the position (1-based) of the row it points to in the entry, or "-".
    std::string links(int64_t e) {
        db::ResultSet r = rows("SELECT bzd_id, bzd_bzd_id FROM bzurnalas_d WHERE bzd_bzh_id = " + std::to_string(e) +
                               " ORDER BY bzd_id");
        std::string out;
        for (const db::Row& row : r.rows) {
            std::string pos = "-";
            // The target is looked up among the rows of this entry, so a link to a row of another
            // entry prints "-", just like NULL.
            for (size_t i = 0; i < r.rows.size(); ++i)
                if (!row[1].is_null() && r.rows[i][0].integer() == row[1].integer()) pos = std::to_string(i + 1);
            out += pos;
        }
        return out;
    }
};

// The cases share one database, each in an entry of its own. They fix the precedence among
// candidates: an equal amount on the opposite side is needed, and the same receipt, the same
// employee or the receivable account decides between several.
TEST_F(Pairing, CascadeCaseByCase) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        // False means that some money row found no partner. In "no counter row" the 10 is paired,
        // but 20 + 25 = 45 does not make up the 50.
        bool result;
        // Links made before a failure stay, hence "21---" beside a false result. In "-11" the rows
        // of 60 and 40 both point to the money row of 100, which points to neither.
        const char* links;
    } cases[] = {
        {"one counter row", {"271 D 100", "500 K 100"}, true, "21"},
        {"two candidates, the receivable one", {"271 D 100", "500 K 100", "241 K 100"}, true, "3-1"},
        {"two candidates, the same receipt", {"271 D 100 pos7", "500 K 100", "241 K 100", "443 K 100 pos7"}, true, "4--1"},
        {"all other rows together", {"271 D 100", "500 K 60", "4492 K 40"}, true, "-11"},
        {"the employee's candidate", {"271 D 100 D1", "500 K 100", "5001 K 100 D1", "241 D 100"}, true, "3-1-"},
        {"cash before employee debts", {"276 D 30", "4492 K 30", "271 D 50", "500 K 50"}, true, "--43"},
        {"no counter row", {"276 D 10", "500 K 10", "276 D 50", "500 K 20", "5001 K 25"}, false, "21---"},
        {"credit side too", {"271 K 80", "241 D 80"}, true, "21"},
        {"no money rows", {"500 D 5", "241 K 5"}, true, "--"},
    };
    for (const Case& c : cases) {
        int64_t e = entry(c.rows);
        EXPECT_EQ(journal::bz_surisimas1(s, e), c.result) << c.name;
        EXPECT_EQ(links(e), c.links) << c.name;
    }
    // A false result is an ordinary outcome, so even the unpaired case must leave no SQL error
    // behind.
    EXPECT_EQ(sql_errors(), 0u) << testing::PrintToString(dialogs());
}

TEST_F(Pairing, StartsFromClearedLinksAndTakesOnePrefixOnly) {
    int64_t e = entry({"271 D 100", "500 K 100"});
    run("UPDATE bzurnalas_d SET bzd_bzd_id = 999");
    // Account 271 is in the list, yet the pair stays unlinked. The call still returns true, as it
    // does for an entry with no money rows.
    s.para["para_kasa"] = "271,273";  // a list matches no account here
    s.para["para_gryni"] = "";
    EXPECT_TRUE(journal::bz_surisimas1(s, e));
    EXPECT_EQ(links(e), "--");
}

// The link argument of entry() fills bzd_mokh_id, which is what makes the rows belong to one
// document here.
TEST_F(Pairing, DocumentRowsByEqualOppositeAmounts) {
    int64_t e = entry({"271 D 100", "241 K 100"}, "1");
    EXPECT_TRUE(journal::bz_surisimas2(s, e));
    EXPECT_EQ(links(e), "21");
    // Two credit rows of 100: the debit row ends up pointing to the one read last; a row of
    // another payment is not touched.
    int64_t f = entry({"271 D 100", "241 K 100", "241 K 100"}, "2");
    // This row has the same credit of 100 and sits in the same entry, so its payment id alone
    // keeps it out of the pairing.
    run("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_spl_id, bzd_kreditas, bzd_mokh_id) VALUES (" + std::to_string(f) +
        ", '500', 100, 3)");
    EXPECT_TRUE(journal::bz_surisimas2(s, f));
    // Row 1 points to row 3, rows 2 and 3 both point to row 1, and row 4 has no link.
    EXPECT_EQ(links(f), "311-");
}

TEST_F(Pairing, DriversPairEveryEntryOnce) {
    int64_t e = entry({"271 D 100", "241 K 100"}, "1");
    // The update has no WHERE and must run before f and g exist, so that the rows of e alone get
    // this type.
    run("UPDATE bzurnalas_d SET bzd_tipas = 'MOK'");
    int64_t f = entry({"276 D 40", "500 K 40"});
    int64_t g = entry({"276 D 25", "276 K 25"});
    // A second employee on the first one's account: each entry is still paired once.
    run("INSERT INTO darbuotojai (dar_id, dar_pav, dar_spl_id) VALUES ('D2', 'Petras', '276')");
    journal::tvarkyti_surisimus2(s);
    EXPECT_EQ(links(e), "21");
    // Entry f has no payment link and no MOK type, so the first driver leaves it for the second.
    EXPECT_EQ(links(f), "--");
    journal::tvarkyti_surisimus(s);  // the entries with a row on an employee's own account
    EXPECT_EQ(links(f), "21");
    EXPECT_EQ(links(g), "21");
    EXPECT_TRUE(s.env.console);
    // One event comes from the first driver, for e, and two from the second, for f and g. A third
    // event there would mean that the two employees on account 276 made an entry count twice.
    std::vector<std::string> progress;
    for (const ui::Recording::Event& ev : rec.events())
        if (ev.kind == ui::Recording::Kind::Progress) progress.push_back(ev.text);
    EXPECT_THAT(progress, ElementsAre(::testing::StartsWith("1 "), ::testing::MatchesRegex("2 +1"),
                                      ::testing::MatchesRegex("2 +2")));
}

TEST_F(Pairing, DriversWriteOnlyTheLinksThatDiffer) {
    int64_t f = entry({"276 D 40", "500 K 40"});
    int64_t g = entry({"276 D 25", "4492 K 25"});
    // The third row has no counterpart, so its correct state is no link at all.
    int64_t h = entry({"276 D 10", "500 K 10", "241 D 5"});
    int64_t k = entry({"276 D 30", "500 K 30"});
    int64_t m = entry({"271 D 100", "241 K 100"}, "1");
    run("UPDATE bzurnalas_d SET bzd_tipas = 'MOK' WHERE bzd_bzh_id = " + std::to_string(m));
    journal::tvarkyti_surisimus(s);
    journal::tvarkyti_surisimus2(s);
    // Positions start at 1 as in links(), and the id comes back as text, to be pasted into SQL and
    // compared with the log.
    auto id_at = [&](int64_t e, int pos) {
        return rows("SELECT bzd_id FROM bzurnalas_d WHERE bzd_bzh_id = " + std::to_string(e) + " ORDER BY bzd_id")
            .rows.at(pos - 1)[0]
            .text();
    };
    // A link missing where one belongs, one to the wrong row, one where none belongs; k stays right.
    run("UPDATE bzurnalas_d SET bzd_bzd_id = NULL WHERE bzd_id IN (" + id_at(f, 1) + ", " + id_at(m, 1) + ")");
    // The wrong link leads into another entry. The damage is done before the trigger exists, so
    // these updates do not reach the log.
    run("UPDATE bzurnalas_d SET bzd_bzd_id = " + id_at(f, 1) + " WHERE bzd_id = " + id_at(g, 2));
    run("UPDATE bzurnalas_d SET bzd_bzd_id = " + id_at(h, 1) + " WHERE bzd_id = " + id_at(h, 3));
    // Every row the server writes, in the order written.
    for (const char* sql :
         {"CREATE TABLE pairing_written (n serial, id int)",
          "CREATE FUNCTION pairing_written_fn() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
          "INSERT INTO pairing_written (id) VALUES (NEW.bzd_id); RETURN NULL; END $$",
          "CREATE TRIGGER pairing_written AFTER UPDATE ON bzurnalas_d FOR EACH ROW EXECUTE FUNCTION pairing_written_fn()"})
        ASSERT_GT(db.conn().execute_native(sql), 0) << db.conn().last_error();
    // Sorting by id makes the result independent of the order of writing, while a row written
    // twice still shows twice. Emptying the log afterwards lets the next call report later writes
    // only.
    auto written = [&] {
        std::vector<std::string> out;
        for (const db::Row& r : rows("SELECT id FROM pairing_written ORDER BY id, n").rows) out.push_back(r[0].text());
        run("DELETE FROM pairing_written");
        return out;
    };
    journal::tvarkyti_surisimus(s);
    journal::tvarkyti_surisimus2(s);
    EXPECT_EQ(links(f), "21");
    EXPECT_EQ(links(g), "21");
    EXPECT_EQ(links(h), "21-");
    EXPECT_EQ(links(k), "21");
    EXPECT_EQ(links(m), "21");
    // The ids ascend because the entries were created in the order f, g, h, k, m. The untouched k
    // does not appear, nor do the intact partner rows.
    EXPECT_THAT(written(), ElementsAre(id_at(f, 1), id_at(g, 2), id_at(h, 3), id_at(m, 1)));
    // Again: every link is in place, and nothing is written.
    journal::tvarkyti_surisimus(s);
    journal::tvarkyti_surisimus2(s);
    EXPECT_THAT(written(), ::testing::IsEmpty());
    EXPECT_EQ(sql_errors(), 0u) << testing::PrintToString(dialogs());
}

TEST_F(Pairing, AnEntryWhoseLinksAreRefusedFailsAloneInTheDriver) {
    int64_t f = entry({"276 D 40", "500 K 40"});
    int64_t g = entry({"276 D 25", "276 K 25"});
    int64_t h = entry({"276 D 10", "500 K 10"});
    // The constraint can be added because no row has a link yet; from then on it refuses links in
    // entry g alone.
    run("ALTER TABLE bzurnalas_d ADD CONSTRAINT ck_no_links CHECK (bzd_bzd_id IS NULL OR bzd_bzh_id <> " +
        std::to_string(g) + ")");
    journal::tvarkyti_surisimus(s);
    // One error in all: g fails at a single statement, and h, which comes after it, is still
    // paired.
    EXPECT_EQ(sql_errors(), 1u);
    EXPECT_EQ(links(f), "21");
    EXPECT_EQ(links(g), "--");
    EXPECT_EQ(links(h), "21");
    std::vector<std::string> progress;
    for (const ui::Recording::Event& ev : rec.events())
        if (ev.kind == ui::Recording::Kind::Progress) progress.push_back(ev.text);
    // The refused entry counts in the progress like the others.
    EXPECT_THAT(progress, ElementsAre(::testing::MatchesRegex("3 +1"), ::testing::MatchesRegex("3 +2"),
                                      ::testing::MatchesRegex("3 +3")));
}

TEST_F(Pairing, WithoutTheLinkColumnStillTrue) {
    int64_t e = entry({"271 D 100", "241 K 100"}, "1");
    // Statements that name the link column fail from here on, which is why links() cannot be used
    // below and the error count is checked instead.
    run("EXEC sp_rename 'bzurnalas_d.bzd_bzd_id', 'bzd_bzd_id_x', 'COLUMN'");  // a database before the link column
    EXPECT_TRUE(journal::bz_surisimas2(s, e));
    EXPECT_EQ(sql_errors(), 1u);
}

}  // namespace
}  // namespace journal_test
