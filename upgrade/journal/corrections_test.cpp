// Year-end corrections between the old and the new journal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "toolkit/text.h"
#include "upgrade/journal/journal.h"
#include "upgrade/journal/journal_fixture.h"

namespace journal_test {
namespace {

using ::testing::ElementsAre;

class Corrections : public JournalDb {};

// Seeds both journals with known differences, books them at the end of 2013, then runs again to
// show that nothing is left to book.
TEST_F(Corrections, DifferencesBookedOnceInOneEntry) {
    // The register has to exist before a journal row can name it.
    run("INSERT INTO eka (eka_id, eka_pav, eka_spl_id) VALUES ('E1', 'Kasa 2', '272')");
    // Row 4 is timed 18:00 on the cutoff day and still counts, because the routine compares with
    // the start of the next day. Row 5 lies after the cutoff, so its 999 must not show up
    // anywhere.
    run("INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_kln_id, bz_eka_id) VALUES "
        "('1', '1', '20130501', '271', 100, 0, 'K1', NULL), ('2', '1', '20130501', '241', 0, 100, 'K1', NULL), "
        "('3', '2', '20130601', '443', 40, 0, 'T1', NULL), ('4', '3', '20131231 18:00', '272', 15, 0, NULL, 'E1'), "
        "('5', '9', '20140105', '500', 0, 999, NULL, NULL)");
    run("INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (1, '20130501')");
    // Account 271 agrees with the old journal, 241 is 5 short on the credit side, and 500 holds 7
    // that the old journal lacks before the cutoff.
    run("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_spl_id, bzd_debetas, bzd_kreditas, bzd_kln_id) VALUES "
        "(1, '271', 100, 0, 'K1'), (1, '241', 0, 95, 'K1'), (1, '500', 0, 7, NULL)");
    // Row ids follow the order of insertion, which is the routine's own order by account, so the
    // list can be compared element by element.
    auto corrections = [&] {
        db::ResultSet r = rows(
            "SELECT d.bzd_spl_id, d.bzd_debetas, d.bzd_kreditas, d.bzd_kln_id, d.bzd_eka_id, d.bzd_turinys FROM bzurnalas_d d "
            "JOIN bzurnalas_h h ON h.bzh_id = d.bzd_bzh_id WHERE h.bzh_ivede = 'Likuciai' ORDER BY d.bzd_id");
        std::vector<std::string> out;
        for (const db::Row& row : r.rows) {
            std::string line;
            // Text is trimmed on the right because fixed-width columns come back padded.
            for (const db::Value& v : row)
                line += (v.is_null() ? std::string("null") : std::string(tk::rtrim(v.text()))) + " ";
            out.push_back(std::string(tk::rtrim(line)));
        }
        return out;
    };
    journal::bz_likuciai_tmp(s, {2013, 12, 31});
    // Differences are old less new: 100 - 95 gives 5 for 241, and 0 - 7 gives -7 for 500. Account
    // 271 differs in nothing and gets no row.
    EXPECT_THAT(corrections(), ElementsAre("241 0.0000 5.0000 K1 null Likuciu korekcija",
                                           "272 15.0000 0.0000 null E1 Likuciu korekcija",
                                           "443 40.0000 0.0000 T1 null Likuciu korekcija",
                                           "500 0.0000 -7.0000 null null Likuciu korekcija"));
    // The number is the highest existing one plus 1, and the date is the cutoff. The totals are 15
    // + 40 = 55 and 5 - 7 = -2, so a correction entry need not balance.
    EXPECT_EQ(one("SELECT CAST(bzh_nr AS varchar(5)) + ' ' + CONVERT(char(10), bzh_data, 102) + ' ' + "
                  "CAST(bzh_debetas AS varchar(20)) + ' ' + CAST(bzh_kreditas AS varchar(20)) FROM bzurnalas_h "
                  "WHERE bzh_ivede = 'Likuciai'"),
              "2 2013.12.31 55.0000 -2.0000");
    EXPECT_EQ(rec.lines().at(0), "");
    // A second run for the date finds every balance equal.
    journal::bz_likuciai_tmp(s, {2013, 12, 31});
    // The corrections are rows of the new journal dated at the cutoff, so the second run adds them
    // to the new side and finds no difference.
    EXPECT_EQ(corrections().size(), 4u);
    EXPECT_EQ(count("bzurnalas_h"), 2);
    EXPECT_EQ(sql_errors(), 0u) << testing::PrintToString(dialogs());
}

TEST_F(Corrections, BlankValuesAreSettledOnceWithTheMissingOnes) {
    // The old journal left the account and the employee blank where the new one has none (its client,
    // bank and register take a key or null).
    run("INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_kln_id, bz_dar_id, bz_rekb_id, "
        "bz_eka_id) VALUES ('1', '1', '20130501', '', 10, 0, NULL, '', NULL, NULL), ('2', '1', '20130501', '241', 0, 10, NULL, "
        "NULL, NULL, NULL)");
    run("INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (1, '20130501')");
    // The old blank account holds 10 and the new missing one 4. Taken as one combination they
    // differ by 6; kept apart they would give two corrections.
    run("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_spl_id, bzd_debetas, bzd_kreditas) VALUES (1, NULL, 4, 0), (1, '241', 0, 10)");
    journal::bz_likuciai_tmp(s, {2013, 12, 31});
    EXPECT_EQ(sql_errors(), 0u) << testing::PrintToString(dialogs());
    db::ResultSet r = rows(
        "SELECT ISNULL(d.bzd_spl_id, 'null') + ' ' + CAST(d.bzd_debetas AS varchar(20)) + ' ' + "
        "ISNULL(d.bzd_kln_id, 'null') + ' ' + ISNULL(CAST(d.bzd_rekb_id AS varchar(5)), 'null') + ' ' + "
        "ISNULL(d.bzd_eka_id, 'null') FROM bzurnalas_d d JOIN bzurnalas_h h ON h.bzh_id = d.bzd_bzh_id "
        "WHERE h.bzh_ivede = 'Likuciai'");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(std::string(tk::rtrim(r.rows[0][0].text())), "null 6.0000 null null null");
    // A second run finds the blank combination settled.
    journal::bz_likuciai_tmp(s, {2013, 12, 31});
    // Two seeded rows and the one correction.
    EXPECT_EQ(one("SELECT COUNT(*) FROM bzurnalas_d"), "3");
}

}  // namespace
}  // namespace journal_test
