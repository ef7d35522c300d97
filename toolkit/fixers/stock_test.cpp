// Stock reservations through the stand-in `p_likp`, and the rebuild of per-warehouse rows.
#include <gtest/gtest.h>

#include "toolkit/fixers/fixers.h"
#include "toolkit/fixers/fixers_fixture.h"

namespace {

using fixers_test::FixersDb;

// Reservations of the test's own documents, one text per row: kind, header, line, product,
// quantity, entered flag.
constexpr const char* kReservations =
    "SELECT CASE WHEN likp_parh_id IS NOT NULL THEN 'pard' WHEN likp_serh_id IS NOT NULL THEN 'serv' "
    "WHEN likp_perh_id IS NOT NULL THEN 'perk' ELSE 'pirkg' END + ' ' + "
    "RTRIM(COALESCE(likp_parh_id, likp_serh_id, likp_perh_id, likp_pirgh_id)) + ' ' + "
    "RTRIM(COALESCE(likp_pard_id, likp_serd_id, likp_perd_id, likp_pirgd_id)) + ' ' + RTRIM(likp_pre_id) + ' ' + "
    "CONVERT(varchar(20), likp_kiekis_out) + ' ' + CONVERT(varchar(5), likp_ivesta) AS r "
    "FROM lik_panaudotas WHERE likp_pre_id LIKE 'T%' ORDER BY 1";

// Fixture for the reservation tests. It adds the tables these tests need to the FixersDb schema
// and plants two warehouses and three products, but no documents. A test that needs documents
// calls documents() itself, and one that needs stale or duplicate reservations plants them with
// reservation(). Ids begin with T because the query behind reservations() filters products by LIKE
// 'T%', so a product named otherwise would not show up in the expected lists.
class TkFixersStock : public FixersDb {
protected:
    // The products differ in pre_tipas: T1 is goods (1), TSV a service (2) and TTARA tare (3). The
    // tests rely on that split, since tvarkyti_likp1 drops service reservations and keeps the
    // other two.
    void SetUp() override {
        // lik_panaudotas: step 1.61, its last two columns step 1.63. Service orders: step 1.43.
        run("CREATE TABLE lik_panaudotas (likp_id int IDENTITY (1, 1) NOT NULL, "
            "likp_parh_id char(10) NULL, likp_pard_id char(10) NULL, likp_serh_id char(10) NULL, "
            "likp_serd_id char(10) NULL, likp_perh_id char(10) NULL, likp_perd_id char(10) NULL, "
            "likp_pirgh_id char(10) NULL, likp_pirgd_id char(10) NULL, likp_san_id char(10) NULL, "
            "likp_pre_id char(10) NULL, likp_kiekis_out numeric(14,3) NULL DEFAULT (0), "
            "likp_kiekis_in numeric(14,3) NULL DEFAULT (0), likp_pakuote int NULL DEFAULT (0), "
            "likp_pakuoteje numeric(10,3) NULL DEFAULT (0), likp_data datetime NULL, likp_ivesta int NULL DEFAULT (0), "
            "likp_ivede char(10) NULL DEFAULT (''), likp_idata datetime NULL, "
            "CONSTRAINT likp_id PRIMARY KEY CLUSTERED (likp_id))\nGO\n"
            "CREATE TABLE servisas_h (serh_id char(10) NOT NULL PRIMARY KEY, serh_data datetime NULL, "
            "serh_san_id char(10) NULL, serh_patvirtinta int NULL DEFAULT (1))\nGO\n"
            "CREATE TABLE servisas_d (serd_id char(10) NOT NULL PRIMARY KEY, serd_serh_id char(10) NULL, "
            "serd_pre_id char(10) NULL, serd_kiekis numeric(12,3) NULL DEFAULT (0), serd_pakuote int NULL DEFAULT (0), "
            "serd_pakuoteje numeric(10,3) NULL DEFAULT (0), serd_tipas int NULL DEFAULT (1))\nGO\n"
            "INSERT INTO sandeliai (san_id, san_pav) VALUES ('TS1', 'Pirmas')\nGO\n"
            "INSERT INTO sandeliai (san_id, san_pav) VALUES ('TS2', 'Antras')\nGO\n"
            "INSERT INTO prekes (pre_id, pre_pav, pre_tipas, pre_pvm) VALUES ('T1', 'Prekė', 1, 21)\nGO\n"
            "INSERT INTO prekes (pre_id, pre_pav, pre_tipas, pre_pvm) VALUES ('TSV', 'Paslauga', 2, 21)\nGO\n"
            "INSERT INTO prekes (pre_id, pre_pav, pre_tipas, pre_pvm) VALUES ('TTARA', 'Tara', 3, 21)");
        // Several tests call p_likp directly with EXEC, so the routine has to be in place before
        // their bodies run.
        install("p_likp_161.sql");
    }

    // An unconfirmed sale TH1 (goods, service and tare lines), a confirmed sale TH2, an unconfirmed
    // service order, transfer and purchase return.
    void documents() {
        // The quantities all differ (2, 1, 6, 7, 3, 4, 5), so the quantity in a reservation tells
        // which document line it came from. The 7 belongs to the confirmed sale TH2 and should not
        // turn up where only unconfirmed documents are registered. The transfer names two
        // warehouses, TS1 as perh_san1_id and TS2 as perh_san2_id, so that a test can tell which
        // of them is reserved in.
        run("INSERT INTO pardavimai_h (parh_id, parh_data, parh_san_id, parh_patvirtinta) "
            "VALUES ('TH1', '20260310', 'TS1', 0)\nGO\n"
            "INSERT INTO pardavimai_h (parh_id, parh_data, parh_san_id, parh_patvirtinta) "
            "VALUES ('TH2', '20260311', 'TS1', 1)\nGO\n"
            "INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_pre_id, pard_tipas, pard_parduota) "
            "VALUES ('TD1', 'TH1', 'T1', 1, 2)\nGO\n"
            "INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_pre_id, pard_tipas, pard_parduota) "
            "VALUES ('TD2', 'TH1', 'TSV', 2, 1)\nGO\n"
            "INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_pre_id, pard_tipas, pard_parduota) "
            "VALUES ('TD4', 'TH1', 'TTARA', 3, 6)\nGO\n"
            "INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_pre_id, pard_tipas, pard_parduota) "
            "VALUES ('TD3', 'TH2', 'T1', 1, 7)\nGO\n"
            "INSERT INTO servisas_h (serh_id, serh_data, serh_san_id, serh_patvirtinta) "
            "VALUES ('TSH1', '20260312', 'TS2', 0)\nGO\n"
            "INSERT INTO servisas_d (serd_id, serd_serh_id, serd_pre_id, serd_kiekis, serd_pakuote, serd_pakuoteje, "
            "serd_tipas) VALUES ('TSD1', 'TSH1', 'T1', 3, 1, 6, 1)\nGO\n"
            "INSERT INTO perkelimai_h (perh_id, perh_data, perh_san1_id, perh_san2_id, perh_patvirtinta) "
            "VALUES ('TPH1', '20260313', 'TS1', 'TS2', 0)\nGO\n"
            "INSERT INTO perkelimai_d (perd_id, perd_perh_id, perd_pre_id, perd_perkelta, perd_tipas) "
            "VALUES ('TPD1', 'TPH1', 'T1', 4, 1)\nGO\n"
            "INSERT INTO pirkimaig_h (pirgh_id, pirgh_data, pirgh_san_id, pirgh_patvirtinta) "
            "VALUES ('TGH1', '20260314', 'TS2', 0)\nGO\n"
            "INSERT INTO pirkimaig_d (pirgd_id, pirgd_pirgh_id, pirgd_pre_id, pirgd_grazinta, pirgd_tipas) "
            "VALUES ('TGD1', 'TGH1', 'T1', 5, 1)");
    }

    // Inserts a row directly, past p_likp, so a test can plant duplicates and wrong quantities
    // that the routine would have replaced. `kind_cols` names the two id columns, while `values`
    // has to give four values: both ids, then the product and the quantity. `when` is spliced in
    // as an SQL expression, so GETDATE() works as it is and a literal date must bring its own
    // quotes. The warehouse stays null.
    void reservation(const std::string& kind_cols, const std::string& values, int entered, const char* when) {
        run("INSERT INTO lik_panaudotas (" + kind_cols + ", likp_pre_id, likp_kiekis_out, likp_ivesta, likp_data) "
            "VALUES (" + values + ", " + std::to_string(entered) + ", " + when + ")");
    }

    // Gives texts such as "pard TH1 TD1 T1 2.000 0", sorted as whole texts by the server: by kind
    // first, then header, line, product and quantity. Expected lists must be written in that
    // order. A row with none of the four header ids set has a null text, so tests that plant such
    // rows query the table themselves.
    std::vector<std::string> reservations() {
        std::vector<std::string> out;
        for (auto& row : rows(kReservations).rows) out.push_back(row[0].text());
        return out;
    }
};

// Registers the lines of the four unconfirmed documents, service and tare lines included, as
// provisional rows (flag 0).
TEST_F(TkFixersStock, IdetiRegistersEveryLineOfUnconfirmedDocumentsOnce) {
    documents();
    tk::ideti_likp_tmp(s);
    tk::ideti_likp_tmp(s);  // a line registered again keeps one reservation
    // Six rows for two runs over six unconfirmed lines. TD3 with its quantity 7 is missing because
    // its sale TH2 is confirmed.
    EXPECT_EQ(reservations(), (std::vector<std::string>{"pard TH1 TD1 T1 2.000 0", "pard TH1 TD2 TSV 1.000 0",
                                                        "pard TH1 TD4 TTARA 6.000 0", "perk TPH1 TPD1 T1 4.000 0",
                                                        "pirkg TGH1 TGD1 T1 5.000 0", "serv TSH1 TSD1 T1 3.000 0"}));
    // The service order line is the one planted with packaging values (1 and 6), so it shows
    // whether these are carried over along with the warehouse, date and login.
    db::ResultSet r = rows("SELECT likp_san_id, likp_pakuote, likp_pakuoteje, likp_data, likp_ivede "
                           "FROM lik_panaudotas WHERE likp_serd_id = 'TSD1'");
    // The column is char(10), so its text may come back padded with blanks; just the first three
    // characters are compared.
    EXPECT_EQ(r.at(0, "likp_san_id").text().substr(0, 3), "TS2");
    EXPECT_EQ(r.at(0, "likp_pakuote").integer(), 1);
    EXPECT_EQ(r.at(0, "likp_pakuoteje").text(), "6.000");
    // The reservation carries the document's own date, serh_data 20260312, and not the time of the
    // run.
    EXPECT_EQ(r.at(0, "likp_data").text(), "2026.03.12 00:00:00");
    EXPECT_EQ(r.at(0, "likp_ivede").text().substr(0, 6), "tester");
    // The transfer reserves in the warehouse the goods leave.
    EXPECT_EQ(one("SELECT RTRIM(likp_san_id) FROM lik_panaudotas WHERE likp_perd_id = 'TPD1'"), "TS1");
    // A failed statement inside a routine is counted by the session and need not stop the routine,
    // so the rows alone would not prove a clean run.
    EXPECT_EQ(sql_errors(), 0u);
}

// A line's earlier reservation is found as the server compares its ids (case and trailing blanks
// aside), whether the keys are still texts or integers after the key conversion.
TEST_F(TkFixersStock, ALineRegisteredAgainReplacesItsReservationWhateverTheKeysAre) {
    // Ids are passed as texts even after the key columns become integers, so the conversion is
    // left to the call. The parameters are named because the same statement text is sent with
    // different values.
    auto reserve = [&](const char* kind, const char* head, const char* line, const char* product, int qty) {
        run("EXEC p_likp ?k, ?h, ?l, 'TS1', ?p, '20260310', ?q, 0, 0, 'tester'",
            {{"k", std::string(kind)}, {"h", std::string(head)}, {"l", std::string(line)}, {"p", std::string(product)},
             {"q", qty}});
    };
    reserve("pard", "TH1", "TD1", "T1", 2);
    // Same line as the call before, apart from case and trailing blanks, so it must replace that
    // reservation and not add a second one.
    reserve("pard", "th1  ", "td1", "t1 ", 3);
    reserve("pard", "TH1", "TD2", "T1", 4);  // another line
    // The surviving row shows th1, td1 and t1 in lower case: the new values are stored whole, not
    // just the new quantity. It still sorts before TD2, as the server's order ignores case.
    EXPECT_EQ(reservations(), (std::vector<std::string>{"pard th1 td1 t1 3.000 0", "pard TH1 TD2 T1 4.000 0"}));
    // Just the service order keys are retyped. The rows stored so far are sales with nulls there,
    // so nothing has to be converted, and the sale keys remain texts in the same table.
    run("ALTER TABLE lik_panaudotas ALTER COLUMN likp_serh_id int NULL\nGO\n"
        "ALTER TABLE lik_panaudotas ALTER COLUMN likp_serd_id int NULL");
    reserve("serv", "7", "70", "T1", 5);
    reserve("serv", "7", "70 ", "T1", 6);
    reserve("serv", "7", "71", "T1", 1);
    // Three calls leave two rows: "70" and "70 " are both the integer 70, so the second replaces
    // the first (5 becomes 6), while 71 is a line of its own.
    EXPECT_EQ(one("SELECT COUNT(*) FROM lik_panaudotas WHERE likp_serh_id = 7"), "2");
    EXPECT_EQ(one("SELECT likp_kiekis_out FROM lik_panaudotas WHERE likp_serd_id = 70"), "6.000");
    EXPECT_EQ(sql_errors(), 0u);
}

// Each value goes in as its column reads it from its text: a quantity rounded to the column's
// places, blanks beyond a char column's width dropped, and a text too long for it refused with the
// server's error instead of being cut to fit; a refused call leaves the line's earlier reservation.
TEST_F(TkFixersStock, AReservationTakesItsValuesAsItsColumnsReadThem) {
    // One call and what it should leave behind. `kept` is checked for refused calls too, and is
    // empty when the line has no reservation at all.
    struct Case {
        const char* line;
        std::string warehouse;
        const char* quantity;
        const char* kept;  // warehouse and quantity of the line's reservation after the call
        bool refused = false;
    };
    // The order matters, since the last case needs the row left by the first. 2.0005 rounds to
    // 2.001 at three places. TS2 with twelve blanks is 15 characters, but the excess over char(10)
    // is blank and is dropped. The X names are 12 characters with no blanks, so they are refused:
    // TD3 ends with no row, and TD1 keeps TS1 2.001 instead of taking TS2 and 5.
    const Case cases[] = {
        {"TD1", "TS1", "2.0005", "TS1 2.001"},
        {"TD2", "TS2" + std::string(12, ' '), "1", "TS2 1.000"},
        {"TD3", "TS1XXXXXXXXX", "1", "", true},
        {"TD1", "TS2XXXXXXXXX", "5", "TS1 2.001", true},
    };
    for (const Case& c : cases) {
        // Sent through the connection because a refusal is an expected outcome here: the result is
        // compared with the case and the error text is read afterwards. The quantity is parsed to
        // a decimal so that 2.0005 arrives exactly and the rounding seen is the column's.
        bool ran = db.conn().execute("EXEC p_likp 'pard', 'TH1', ?l, ?s, 'T1', '20260310', ?q, 0, 0, 'tester'",
                                     {{"l", std::string(c.line)}, {"s", c.warehouse},
                                      {"q", *db::Decimal::parse(c.quantity)}}) > 0;
        EXPECT_EQ(ran, !c.refused) << c.line << ": " << db.conn().last_error();
        if (!ran) {
            EXPECT_NE(db.conn().last_error().find("too long"), std::string::npos) << db.conn().last_error();
        }
        // Looks the line up by its id after both outcomes, which shows that a refused call neither
        // wrote a new row nor removed the old one.
        EXPECT_EQ(one("SELECT RTRIM(likp_san_id) + ' ' + CONVERT(varchar(20), likp_kiekis_out) FROM lik_panaudotas "
                      "WHERE likp_pard_id = ?l",
                      {{"l", std::string(c.line)}}),
                  c.kept)
            << c.line;
    }
}

// The statements are written once a session; a table changed under them within the session (the
// login columns dropped, one of them added again at another place, a key retyped, a column renamed
// to the other) is written to as it is now, and each line still keeps one reservation.
TEST_F(TkFixersStock, ReservationFollowsItsTableWithinASession) {
    auto reserve = [&](const char* line, int qty) {
        run("EXEC p_likp 'pard', 'TH1', ?l, 'TS1', 'T1', '20260310', ?q, 0, 0, 'tester'",
            {{"l", std::string(line)}, {"q", qty}});
    };
    // Changes the table with PostgreSQL statements sent as they are, since forms such as ALTER
    // COLUMN ... TYPE ... USING are not T-SQL.
    auto native = [&](const char* sql) { ASSERT_GT(db.conn().execute_native(sql), 0) << db.conn().last_error(); };
    reserve("TD1", 2);
    // Both login columns go, so a statement prepared for the earlier table would name columns that
    // no longer exist.
    native("ALTER TABLE lik_panaudotas DROP COLUMN likp_ivede, DROP COLUMN likp_idata");
    reserve("TD1", 3);
    EXPECT_EQ(reservations(), (std::vector<std::string>{"pard TH1 TD1 T1 3.000 0"}));
    // PostgreSQL appends an added column at the end, so likp_ivede is back under its old name but
    // at another position, and likp_idata is still missing.
    native("ALTER TABLE lik_panaudotas ADD COLUMN likp_ivede char(10) NULL");
    reserve("TD1", 4);
    // There is no WHERE because one row should exist: the login is filled in again and the
    // quantity is that of the latest call.
    EXPECT_EQ(one("SELECT RTRIM(likp_ivede) + ' ' + CONVERT(varchar(20), likp_kiekis_out) FROM lik_panaudotas"),
              "tester 4.000");
    // USING NULL empties the key of the existing row, so the 4.000 reservation stays in the table
    // but belongs to no line. The queries below therefore filter it out.
    native("ALTER TABLE lik_panaudotas ALTER COLUMN likp_pard_id TYPE int USING NULL");
    reserve("70", 5);
    reserve("70 ", 6);
    // "70" and "70 " meet in the integer 70, so the second call replaces the first and 6.000
    // remains.
    EXPECT_EQ(one("SELECT CONVERT(varchar(20), likp_pard_id) + ' ' + CONVERT(varchar(20), likp_kiekis_out) "
                  "FROM lik_panaudotas WHERE likp_pard_id IS NOT NULL"),
              "70 6.000");
    // likp_kada is not a column the reservation fills, so the next call leaves it null. The rename
    // then changes nothing but the name: number, position and types of the columns stay the same,
    // and a check of those alone would miss it.
    native("ALTER TABLE lik_panaudotas ADD COLUMN likp_kada timestamp(3) NULL");
    reserve("70", 7);
    native("ALTER TABLE lik_panaudotas RENAME COLUMN likp_kada TO likp_idata");
    reserve("70", 8);
    // likp_idata is filled just in the row written after the rename. The leftover 4.000 row has
    // null there, and the 7.000 one was replaced.
    EXPECT_EQ(one("SELECT CONVERT(varchar(20), likp_kiekis_out) FROM lik_panaudotas WHERE likp_idata IS NOT NULL"),
              "8.000");
    EXPECT_EQ(sql_errors(), 0u);
}

// The planted quantities 97 to 99 match no document line, so the result shows which rows were
// recalculated. Of the entered sale rows 99 and 98 one remains, with the 2 of line TD1; the
// provisional 97 and the transfer's 99 keep their wrong values.
TEST_F(TkFixersStock, TvarkytiLikpRefreshesEnteredSaleAndServiceReservations) {
    documents();
    // Confirmed after documents() created it open, so its entered reservation of 3 has to fall to
    // 0.
    run("UPDATE servisas_h SET serh_patvirtinta = 1 WHERE serh_id = 'TSH1'");
    reservation("likp_serh_id, likp_serd_id", "'TSH1', 'TSD1', 'T1', 3", 1, "GETDATE()");
    reservation("likp_parh_id, likp_pard_id", "'TH1', 'TD1', 'T1', 99", 1, "GETDATE()");
    reservation("likp_parh_id, likp_pard_id", "'TH1', 'TD1', 'T1', 98", 1, "GETDATE()");
    reservation("likp_parh_id, likp_pard_id", "'TH1', 'TD1', 'T1', 97", 0, "GETDATE()");
    reservation("likp_perh_id, likp_perd_id", "'TPH1', 'TPD1', 'T1', 99", 1, "GETDATE()");
    tk::tvarkyti_likp(s);
    // The confirmed service order holds nothing any more, but its row stays; the duplicate entered
    // sale reservation goes, the provisional one and the transfer's are not touched.
    EXPECT_EQ(reservations(), (std::vector<std::string>{"pard TH1 TD1 T1 2.000 1", "pard TH1 TD1 T1 97.000 0",
                                                        "perk TPH1 TPD1 T1 99.000 1", "serv TSH1 TSD1 T1 0.000 1"}));
    EXPECT_EQ(sql_errors(), 0u);
}

// Runs the whole chain: old and stale reservations go, open documents are registered, services are
// removed and what is left is marked as entered.
TEST_F(TkFixersStock, TvarkytiLikp1LeavesOnlyEnteredReservationsOfGoodsAndTare) {
    documents();
    // Two days old and provisional, with a quantity unlike the line's 2. It must not survive; TD1
    // appears in the result with 2.000.
    reservation("likp_parh_id, likp_pard_id", "'TH1', 'TD1', 'T1', 50", 0, "DATEADD(day, -2, GETDATE())");
    reservation("likp_parh_id, likp_pard_id", "'TH2', 'TD3', 'T1', 7", 0, "GETDATE()");  // young, provisional
    reservation("likp_parh_id, likp_pard_id", "'TH2', 'TD3', 'T1', 8", 1, "GETDATE()");  // stale, entered
    // An entered reservation for the service item TSV on a line whose product is T1. The line
    // comes back as T1 with 3.000.
    reservation("likp_serh_id, likp_serd_id", "'TSH1', 'TSD1', 'TSV', 1", 1, "GETDATE()");
    // A service item's young provisional reservation: only the removal by product type takes it.
    reservation("likp_parh_id, likp_pard_id", "'TH1', 'TD2', 'TSV', 1", 0, "GETDATE()");
    tk::tvarkyti_likp1(s);
    // TH2 is confirmed, so its row is not a newly registered one: it is the planted provisional 7,
    // now flagged 1, while the entered 8 is gone. TD2 is absent although TH1 is open, because its
    // product is a service.
    EXPECT_EQ(reservations(), (std::vector<std::string>{"pard TH1 TD1 T1 2.000 1", "pard TH1 TD4 TTARA 6.000 1",
                                                        "pard TH2 TD3 T1 7.000 1", "perk TPH1 TPD1 T1 4.000 1",
                                                        "pirkg TGH1 TGD1 T1 5.000 1", "serv TSH1 TSD1 T1 3.000 1"}));
    // Covers the whole table, whereas reservations() sees just products beginning with T.
    EXPECT_EQ(one("SELECT COUNT(*) FROM lik_panaudotas WHERE likp_ivesta <> 1"), "0");
    EXPECT_EQ(sql_errors(), 0u);
}

// The limit is inclusive for reservations: T1, dated exactly 00:00 of the cut-off day, goes and T3
// at 12:00 stays. The entered flag makes no difference, as T1 has 1 and T2 has 0.
TEST_F(TkFixersStock, NepatvirtintosGoFromTheStartOfTheCutOffDay) {
    // Today is 2026.03.20 on the session's clock: the cut-off is 2026.01.29 00:00.
    reservation("likp_parh_id, likp_pard_id", "NULL, NULL, 'T1', 1", 1, "'20260129 00:00'");
    reservation("likp_parh_id, likp_pard_id", "NULL, NULL, 'T2', 1", 0, "'20260101'");
    reservation("likp_parh_id, likp_pard_id", "NULL, NULL, 'T3', 1", 1, "'20260129 12:00'");
    // TX1 is old, unconfirmed and without lines, so it is the one to go. The others each miss one
    // condition: TX2 gets a line below, TX3 is confirmed and TX4 is dated after the cut-off.
    for (const char* values : {"'TX1', '20260110', 0", "'TX2', '20260110', 0", "'TX3', '20260110', 1",
                               "'TX4', '20260129 08:00', 0"})
        run(std::string("INSERT INTO pardavimai_h (parh_id, parh_data, parh_patvirtinta) VALUES (") + values + ")");
    run("INSERT INTO pardavimai_d (pard_id, pard_parh_id, pard_pre_id) VALUES ('TXD2', 'TX2', 'T1')");
    run("INSERT INTO servisas_h (serh_id, serh_data, serh_patvirtinta) VALUES ('TXS', '20260101', 0)");
    tk::tvarkyti_nepatvirtintas_operacijas(s);
    // Reads the product directly, because these rows have no document ids and reservations() would
    // build a null text for them.
    EXPECT_EQ(one("SELECT RTRIM(likp_pre_id) FROM lik_panaudotas WHERE likp_pre_id LIKE 'T%'"), "T3");
    db::ResultSet left = rows("SELECT RTRIM(parh_id) FROM pardavimai_h WHERE parh_id LIKE 'TX%' ORDER BY 1");
    std::vector<std::string> ids;
    for (auto& row : left.rows) ids.push_back(row[0].text());
    EXPECT_EQ(ids, (std::vector<std::string>{"TX2", "TX3", "TX4"}));
    // documents() was not called, so TXS was the sole service order; being old, unconfirmed and
    // without lines, it is removed like TX1.
    EXPECT_EQ(one("SELECT COUNT(*) FROM servisas_h"), "0");
    EXPECT_EQ(sql_errors(), 0u);
}

// Adds the starting state for the per-warehouse rows: T1 has two rows in TS1 and one in TS2, all
// priced 9. The catalogue price is 1.5, so lik_kaina_a tells an old row from a rebuilt one.
class TkFixersLikuciai : public TkFixersStock {
protected:
    void SetUp() override {
        // Has to come first: the statements below update TS1 and T1, which the base fixture
        // inserts, and an UPDATE that finds no row would pass unnoticed.
        TkFixersStock::SetUp();
        // lik_yra_sandelyje: step 1.21; the stock signal levels: step 1.27; the group flag: step 6.51.
        run("ALTER TABLE likuciai ADD lik_yra_sandelyje int NULL DEFAULT (0)\nGO\n"
            "ALTER TABLE likuciai ADD lik_likutis_signal numeric(14,3) NULL DEFAULT (0)\nGO\n"
            "ALTER TABLE prekes ADD pre_likutis_signal numeric(14,3) NULL DEFAULT (0)\nGO\n"
            "ALTER TABLE sgrupes ADD sgr_priskirti_pk int NULL DEFAULT (0)\nGO\n"
            "INSERT INTO sgrupes (sgr_pav, sgr_priskirti_pk) VALUES ('Priskirti', 1)\nGO\n"
            "UPDATE sandeliai SET san_sgr_id = (SELECT MAX(sgr_id) FROM sgrupes) WHERE san_id = 'TS1'\nGO\n"
            "UPDATE prekes SET pre_kaina_a = 1.5, pre_kaina_ap = 1.815, pre_kaina_s = NULL, pre_kaina_pp = 2, "
            "pre_likutis_signal = 7 WHERE pre_id = 'T1'\nGO\n"
            "INSERT INTO likuciai (lik_pre_id, lik_san_id, lik_kaina_a) VALUES ('T1', 'TS1', 9)\nGO\n"
            "INSERT INTO likuciai (lik_pre_id, lik_san_id, lik_kaina_a) VALUES ('T1', 'TS1', 9)\nGO\n"
            "INSERT INTO likuciai (lik_pre_id, lik_san_id, lik_kaina_a) VALUES ('T1', 'TS2', 9)");
    }
};

TEST_F(TkFixersLikuciai, RebuildsOneRowPerWarehouseWithCataloguePrices) {
    tk::tvarkyti_likuciai(s);
    EXPECT_EQ(rec.lines(), (std::vector<std::string>{"Tvarkomas failas LIKUCIAI (>1)"}));
    // Counts the warehouses where T1 does not have exactly one row, so both a remaining duplicate
    // and a missing row would show, in warehouses other than TS1 and TS2 as well.
    EXPECT_EQ(one("SELECT COUNT(*) FROM sandeliai s WHERE (SELECT COUNT(*) FROM likuciai l "
                  "WHERE l.lik_pre_id = 'T1' AND l.lik_san_id = s.san_id) <> 1"),
              "0");
    db::ResultSet r = rows("SELECT RTRIM(lik_san_id) AS san, lik_kaina_a, lik_kaina_ap, lik_kaina_s, lik_kaina_pp, "
                           "lik_likutis_signal, lik_yra_sandelyje FROM likuciai "
                           "WHERE lik_pre_id = 'T1' AND lik_san_id IN ('TS1', 'TS2') ORDER BY lik_san_id");
    // Stops the test here if a row is missing, since the checks below index rows 0 and 1. The sort
    // makes row 0 TS1 and row 1 TS2.
    ASSERT_EQ(r.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(r.at(i, "lik_kaina_a").text(), "1.5000");
        EXPECT_EQ(r.at(i, "lik_kaina_ap").text(), "1.8150");
        EXPECT_EQ(r.at(i, "lik_kaina_s").text(), "0.0000");  // a null catalogue price counts as 0
        EXPECT_EQ(r.at(i, "lik_kaina_pp").text(), "2.0000");
        EXPECT_EQ(r.at(i, "lik_likutis_signal").text(), "7.000");
    }
    EXPECT_EQ(r.at(0, "lik_yra_sandelyje").integer(), 1);  // the group's flag
    EXPECT_EQ(r.at(1, "lik_yra_sandelyje").integer(), 0);  // no group
    // With the log emptied, a second run must write no line: the duplicates that caused the first
    // rebuild are gone.
    rec.reset();
    tk::tvarkyti_likuciai(s);
    EXPECT_TRUE(rec.lines().empty());
    EXPECT_EQ(sql_errors(), 0u);
}

// NOT VALID lets the existing T1 row in TS2 stay while new rows are checked, so the rebuild fails
// when it inserts that warehouse's row.
TEST_F(TkFixersLikuciai, AFailingInsertGivesTheProductItsOldRowsBack) {
    ASSERT_GT(db.conn().execute_native("ALTER TABLE likuciai ADD CONSTRAINT tst_ne_ts2 "
                                       "CHECK (lik_san_id <> 'TS2' OR lik_pre_id <> 'T1') NOT VALID"),
              0)
        << db.conn().last_error();
    tk::tvarkyti_likuciai(s);
    EXPECT_EQ(sql_errors(), 1u);
    // Three rows still priced 9 and, below, three rows in total: the old rows are all back,
    // duplicate included, and no rebuilt row was left among them.
    EXPECT_EQ(one("SELECT COUNT(*) FROM likuciai WHERE lik_pre_id = 'T1' AND lik_kaina_a = 9"), "3");
    EXPECT_EQ(one("SELECT COUNT(*) FROM likuciai WHERE lik_pre_id = 'T1'"), "3");
}

// Unlike the rebuild, f_pre_lik_ins leaves existing rows alone, so the TS1 duplicate survives and
// TS1 and TS2 still hold three rows together.
TEST_F(TkFixersLikuciai, LikInsAddsOnlyMissingRowsAndNothingForAnUnknownProduct) {
    EXPECT_TRUE(tk::f_pre_lik_ins(s, "T1"));
    EXPECT_EQ(one("SELECT COUNT(*) FROM likuciai WHERE lik_pre_id = 'T1' AND lik_san_id IN ('TS1', 'TS2')"), "3");
    // One row per warehouse plus the extra one in TS1: with n warehouses that is 2 + (n - 1) = n +
    // 1.
    EXPECT_EQ(one("SELECT COUNT(*) FROM likuciai WHERE lik_pre_id = 'T1'"), one("SELECT COUNT(*) + 1 FROM sandeliai"));
    // An unknown product is not a failure: the call returns true, inserts nothing and raises no
    // SQL error.
    EXPECT_TRUE(tk::f_pre_lik_ins(s, "NERA"));
    EXPECT_EQ(one("SELECT COUNT(*) FROM likuciai WHERE lik_pre_id = 'NERA'"), "0");
    EXPECT_EQ(sql_errors(), 0u);
}

}  // namespace
