// The debt mailer against a stand-in database and a real SMTP server on loopback: the debts per
// customer, the letters as a mail reader receives them, the log lines, the test modes, refused
// messages, and the program's start-up failures.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "batch/debt_mailer/debt_mailer.h"
#include "batch/debt_mailer/testdb.h"
#include "platform/db/connection.h"
#include "platform/dbf/dbf.h"
#include "platform/net/testing/test_servers.h"
#include "platform/standin/tool/cluster.h"
#include "testing/standin_fixture.h"
#include "testing/text_files.h"
#include "toolkit/environment.h"

namespace fs = std::filesystem;
using net::testing::ReceivedMail;
using net::testing::SmtpSink;
using net::testing::SmtpSinkOptions;
using net::testing::TempDir;

namespace {

// Fixed, because the expected debts depend on it: a sale due on this very day and a payment dated
// one day later must both stay out of the sums.
const db::DateTime kRunAt{{2024, 5, 10}, 10, 30, 0, 0};
// Written out here instead of taken from debt::kStars, so that a change of the log's frame in the
// program makes these tests fail.
const std::string kStars(38, '*');

using testing_support::lines_of;
using testing_support::read_file;
using testing_support::shell_quoted;

// The sending firm, laid on the upgraded demo firm (whose own documents are never overdue here):
// a branch of its own whose employee (login "rasa") sends, the firm's details renamed. Customers
// (each line: id, country, address) and their documents, due before 2024.05.10 unless said
// otherwise; the documents are found by their numbers (their keys are the server's):
//   K1 LT a@x.lt       sale 100.00 paid 30 (+ 5 paid after the run date), service order 50.004,
//                      return 20, an overpaid sale 10 (paid 15), a sale due on the run date and
//                      one without a due date (neither counts)            -> 95.00
//   K2 LT "b1@x.lt, b2@x.lt"  two sales of 10.00 with the same dates      -> 20.00
//   K3 LT (blank address)     sale 40                                     -> 40.00, no letter
//   K4 LT k4@x.lt             sale 30, return 50                          -> -20.00, no letter
//   K5 LV k5@x.lv             sale 60 (series S)                          -> not in the list
//   K6 (no country) k6@x.lt   sale 70                                     -> not in the list
const std::string kBranch = "(SELECT MAX(fil_id) FROM filialai WHERE fil_pav = 'Centras')";
// The port and the SMTP login are parameters because they are known only once a test has chosen
// its sink. The sales are not here but in kSales; the two payment documents are, and
// sales_script() hangs its payment lines on them. M2 is dated after the run date, so what it pays
// must not lower a debt.
const std::string kFirm = R"(
INSERT INTO filialai (fil_pav, fil_smtp, fil_smtp_port, fil_smtp_user, fil_smtp_slap, fil_smtp_ssl, fil_cc, fil_bcc)
  VALUES ('Centras', '127.0.0.1', ?port, ?smtp_user, ?smtp_password, 0, 'kopija@firma.lt', 'slapta@firma.lt')
INSERT INTO darbuotojai (dar_id, dar_pav, dar_loginas, dar_fil_id, dar_email)
  SELECT 'D1', 'Jonas Jonaitis', 'rasa', MAX(fil_id), 'jonas@firma.lt' FROM filialai WHERE fil_pav = 'Centras'
UPDATE rekvizitai SET rek_pav = 'UAB Ratai', rek_tel = '+370 5 2000000'
INSERT INTO klientai (kln_id, kln_pav, kln_email, kln_sal_id) SELECT 'K1', 'Pirmas', 'a@x.lt', sal_id FROM salys WHERE sal_kodas = 'LT'
INSERT INTO klientai (kln_id, kln_pav, kln_email, kln_sal_id) SELECT 'K2', 'Antras', 'b1@x.lt, b2@x.lt', sal_id FROM salys WHERE sal_kodas = 'LT'
INSERT INTO klientai (kln_id, kln_pav, kln_email, kln_sal_id) SELECT 'K3', 'Trečias', ' ', sal_id FROM salys WHERE sal_kodas = 'LT'
INSERT INTO klientai (kln_id, kln_pav, kln_email, kln_sal_id) SELECT 'K4', 'Ketvirtas', 'k4@x.lt', sal_id FROM salys WHERE sal_kodas = 'LT'
INSERT INTO klientai (kln_id, kln_pav, kln_email, kln_sal_id) SELECT 'K5', 'Penktas', 'k5@x.lv', sal_id FROM salys WHERE sal_kodas = 'LV'
INSERT INTO klientai (kln_id, kln_pav, kln_email, kln_sal_id) VALUES ('K6', 'Šeštas', 'k6@x.lt', NULL)
INSERT INTO pardavimaig_h (pargh_nr, pargh_kln_id, pargh_data_dok, pargh_apmoketi_iki, pargh_moketi)
  VALUES ('G1', 'K1', '20240403', '20240501', 20)
INSERT INTO pardavimaig_h (pargh_nr, pargh_kln_id, pargh_data_dok, pargh_apmoketi_iki, pargh_moketi)
  VALUES ('G2', 'K4', '20240403', '20240501', 50)
INSERT INTO servisas_h (serh_kln_id, serh_data_dok, serh_apmoketi_iki, serh_moketi)
  VALUES ('K1', '20240405', '20240430', 50.004)
INSERT INTO mokejimai_h (mokh_nr, mokh_data) VALUES ('M1', '20240415 09:00')
INSERT INTO mokejimai_h (mokh_nr, mokh_data) VALUES ('M2', '20240511')
)";

// A payment line of `amount` on the sale numbered `sale`, in the payment numbered `payment`.
std::string payment_line(const std::string& payment, const std::string& sale, const std::string& amount) {
    // Joins payment and sale by their numbers, so no key has to be known. Both rows must exist
    // already, otherwise the SELECT yields nothing to insert. The amount goes in unquoted, as a
    // number, and the closing line break lets scripts be put together by plain concatenation.
    return "INSERT INTO mokejimai_d (mokd_mokh_id, mokd_pajamos, mokd_islaidos, mokd_parh_id) SELECT h.mokh_id, " +
           amount + ", 0, p.parh_id FROM mokejimai_h h, pardavimai_h p WHERE h.mokh_nr = '" + payment +
           "' AND p.parh_nr = '" + sale + "'\n";
}

// The sales of the firm: number, customer, series, invoice number, document date, due date, amount.
struct Sale {
    // A null `iki` stands for a sale without a due date; an empty series or invoice number is
    // stored as an empty text, not as NULL.
    const char *nr, *kln, *serija, *sf_nr, *data_dok, *iki, *moketi;
};
// P5 and P6 agree in customer, dates and amount, so a list that merged equal rows would give K2
// 10.00 instead of 20.00. P5 has an invoice number without a series and P9 a series without a
// number: either one is enough for the list of installation 81264, while P2 and P6 have neither.
constexpr Sale kSales[] = {
    {"P1", "K1", "AB", "1", "20240401", "20240501", "100"},  {"P2", "K1", "", "", "20240401", "20240420", "10"},
    {"P3", "K1", "AB", "3", "20240401", "20240510", "999"},  {"P4", "K1", "AB", "4", "20240401", nullptr, "888"},
    {"P5", "K2", "", "5", "20240402", "20240502", "10"},     {"P6", "K2", "", "", "20240402", "20240502", "10"},
    {"P7", "K3", "AB", "7", "20240402", "20240502", "40"},   {"P8", "K4", "AB", "8", "20240402", "20240502", "30"},
    {"P9", "K5", "S", "", "20240402", "20240502", "60"},     {"P10", "K6", "AB", "10", "20240402", "20240502", "70"},
};

// Texts are put between quotes as they are, so the values of a Sale must not contain an
// apostrophe; a null pointer becomes the SQL word NULL.
std::string sale_insert(const Sale& x) {
    auto lit = [](const char* v) { return v ? "'" + std::string(v) + "'" : std::string("NULL"); };
    return "INSERT INTO pardavimai_h (parh_nr, parh_kln_id, parh_serija, parh_sf_nr, parh_data_dok, "
           "parh_apmoketi_iki, parh_moketi) VALUES (" + lit(x.nr) + ", " + lit(x.kln) + ", " + lit(x.serija) +
           ", " + lit(x.sf_nr) + ", " + lit(x.data_dok) + ", " + lit(x.iki) + ", " + x.moketi + ")\n";
}

// The sales come first because the payment lines look them up. P1 keeps 100 - 30 = 70 open on the
// run date, the 5 of M2 being too late, and P2 is overpaid by 15 - 10 = 5.
std::string sales_script() {
    std::string out;
    for (const Sale& x : kSales) out += sale_insert(x);
    return out + payment_line("M1", "P1", "30") + payment_line("M2", "P1", "5") + payment_line("M1", "P2", "15");
}

// What a run of the real program left behind. The status stays -1 unless the program ended by
// itself, so a crash cannot pass for one of its own exit codes.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// A test calls lay() first, then changes single rows or settings, then starts the mailer through
// run() or run_program() and compares the log, the sink's messages and the recorded dialogs. gtest
// builds a new fixture for every test, so nothing carries over between tests, but within one test
// the log, the messages and the dialogs of several runs add up.
class DebtMailer : public ::testing::Test {
protected:
    testing_support::StandinDb db{debt::testdb::database()};
    TempDir work, mail_dir;
    // Empty until lay() starts it with the options of the test. Declared after `mail_dir`, so it
    // is destroyed before the folder it was given.
    std::unique_ptr<SmtpSink> sink;
    // Collects over all the runs of a test, so the latest dialog is the last one, not the first.
    ui::Recording rec;

    // The firm with its mail going to a sink, and a working folder for the program.
    void lay(const SmtpSinkOptions& smtp = {}, const std::string& testas = "", const std::string& extra_ini = "") {
        // The sink has to exist before the firm is inserted, because its port goes into the branch
        // row. The branch also gets the very login the sink expects; a test that wants a refused
        // login changes the row afterwards.
        sink = std::make_unique<SmtpSink>(mail_dir.path(), smtp);
        exec(kFirm + sales_script(), {{"port", std::to_string(sink->port())},
                     {"smtp_user", smtp.auth_user},
                     {"smtp_password", smtp.auth_password}});
        write_ini(testas, extra_ini);
        write_login(superuser(), "");
    }

    // Runs a script statement by statement with the same parameters for all of them. A failing
    // ASSERT leaves this function but not the test that called it, so the first error printed is
    // the one to look at; what follows may only be its consequence.
    void exec(const std::string& sql, const db::Params& params = {}) {
        for (const auto& batch : standin::cluster::split_batches(sql))
            ASSERT_GT(db.conn().execute(batch, params), 0) << db.conn().last_error() << "\n" << batch;
    }

    std::string superuser() const { return db::connection_login(db.connection_string()); }

    // Replaces the whole file, so a test can switch settings between runs. `extra` is appended
    // inside [SKOLOS], after `testas`, and must bring its own line ends.
    void write_ini(const std::string& testas, const std::string& extra) {
        std::string socket = standin::cluster::socket_dir(testing_support::standin_cluster_dir());
        std::ofstream(work.path() / "oxa.INI", std::ios::binary)
            << "[ODBC]\r\ndriver=PostgreSQL Unicode\r\n[SKOLOS]\r\nserveris=" << socket << "\r\ndb=" << db.name()
            << "\r\nvartotojas=rasa\r\ntestas=" << testas << "\r\n" << extra;
    }

    // Writes the one-row login table the program connects with. The row is given as text with a
    // tab between its two fields, so neither value may contain a tab or a line break.
    void write_login(const std::string& u, const std::string& p) {
        fs::path file = work.path() / "db_login.dbf";
        dbf::write_table(file, dbf::parse_text("dbf dbase3 1257\nfield u C(30)\nfield p C(40)\nrows\n" + u + "\t" +
                                                   p + "\n",
                                               file.string()));
    }

    // Runs the mailer inside the test process on the fixed date. The recorder serves as console
    // and as dialogs, so notices and error dialogs both end up in `rec`.
    debt::RunResult run() {
        debt::RunOptions o;
        o.workdir = work.path();
        o.clock = [] { return kRunAt; };
        return debt::siusti_skolas(o, rec, rec);
    }

    // The program itself, in the working folder, with no terminal.
    Outcome run_program() {
        // The folder is changed first because the program looks for its settings and writes its
        // log in the working folder. With input from /dev/null it cannot wait for a key, and
        // `timeout` ends a hanging program after 120 seconds with a status of its own, 124, which
        // no test expects.
        fs::path out = work.path() / "out.txt", err = work.path() / "err.txt";
        std::string cmd = "cd " + shell_quoted(work.path().string()) + " && timeout 120 " + shell_quoted(DEBT_MAILER_BIN) +
                          " < /dev/null > " + shell_quoted(out.string()) + " 2> " + shell_quoted(err.string());
        int st = std::system(cmd.c_str());
        Outcome o;
        // std::system gives a wait status, not the exit code; the code is meaningful only after a
        // normal exit.
        o.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        o.out = read_file(out);
        o.err = read_file(err);
        fs::remove(out);
        fs::remove(err);
        return o;
    }

    // A missing log reads as an empty text. Where the difference matters, a test asks for the file
    // itself.
    std::string log() const {
        fs::path p = work.path() / "skolu_siuntimas.txt";
        return fs::exists(p) ? read_file(p) : std::string();
    }

    // Picks the SQL error dialogs out of the others, so a start-up message is not taken for a
    // failed statement.
    std::vector<std::string> sql_errors() const {
        std::vector<std::string> out;
        for (const auto& d : rec.dialogs())
            if (d.kind == ui::DialogKind::SqlError) out.push_back(d.text);
        return out;
    }

    // The log of one run on the fixed date: a line of stars, the date, a line per letter, stars
    // again and an empty line. Without letters the frame remains, which is what a run with an
    // empty debt list is expected to write.
    static std::string block(const std::vector<std::string>& letters) {
        std::string b = kStars + "\n2024.05.10\n";
        for (const auto& l : letters) b += l + "\n";
        return b + kStars + "\n\n";
    }
};

TEST_F(DebtMailer, DebtsPerCustomerFromSalesReturnsAndServiceOrders) {
    lay();
    ui::Recording r;
    tk::Session s(&db.conn(), r, r);
    auto list = debt::pskola(s, kRunAt.date);
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& d : list) got.emplace_back(d.kln_id, debt::money(d.skola));
    // K1 is 70 open on P1, 5 overpaid on P2, 50.004 for service and 20 returned: 70 - 5 + 50.00 -
    // 20 = 95.00. K4 stays in the list with 30 - 50 = -20.00; leaving out the letter is decided
    // later, by the run. Comparing whole vectors also fixes the order by customer.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                       {"K1", "95.00"}, {"K2", "20.00"}, {"K3", "40.00"}, {"K4", "-20.00"}}));
    // The rows must also remain in the session's cursor, not just in the returned vector.
    EXPECT_TRUE(s.is_open("c_skola"));
    EXPECT_TRUE(r.dialogs().empty());

    // Installation 81264: sales with a series or a number, underpaid only, of any country.
    auto own = debt::pskola_zeb(s, kRunAt.date);
    got.clear();
    for (const auto& d : own) got.emplace_back(d.kln_id, debt::money(d.skola));
    // Returns and service orders do not count here, so K1 has only the 70 of P1 and K4 its full
    // 30. K2 has 10 instead of 20, because P6 has neither series nor number. K5 and K6 appear
    // because the country is not asked for.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                       {"K1", "70.00"}, {"K2", "10.00"}, {"K3", "40.00"}, {"K4", "30.00"}, {"K5", "60.00"},
                       {"K6", "70.00"}}));
}

// Amounts at the edges: a customer whose documents net to exactly 0, documents of half a cent and
// less, an overpaid sale with a series (the list of installation 81264 counts underpaid sales only).
TEST_F(DebtMailer, DebtsAtTheEdges) {
    lay();
    std::string edges = R"(
INSERT INTO klientai (kln_id, kln_pav, kln_email, kln_sal_id) SELECT 'K7', 'Septintas', 'k7@x.lt', sal_id FROM salys WHERE sal_kodas = 'LT'
INSERT INTO klientai (kln_id, kln_pav, kln_email, kln_sal_id) SELECT 'K8', 'Aštuntas', 'k8@x.lt', sal_id FROM salys WHERE sal_kodas = 'LT'
INSERT INTO klientai (kln_id, kln_pav, kln_email, kln_sal_id) SELECT 'K9', 'Devintas', 'k9@x.lt', sal_id FROM salys WHERE sal_kodas = 'LT'
)";
    // P20 and P22 lie on either side of half a cent, P21 is cancelled by the return inserted
    // below, and P23 is a second sale of K5 that gets overpaid. All are due before the run date,
    // so the amounts alone decide.
    for (const Sale& x : {Sale{"P20", "K7", "AB", "20", "20240402", "20240502", "0.005"},
                          Sale{"P21", "K8", "AB", "21", "20240402", "20240502", "50"},
                          Sale{"P22", "K9", "AB", "22", "20240402", "20240502", "0.004"},
                          Sale{"P23", "K5", "S", "", "20240402", "20240502", "10"}})
        edges += sale_insert(x);
    // The payment line relies on M1, which lay() has inserted, and on P23, which stands earlier in
    // the same script.
    exec(edges +
         "INSERT INTO pardavimaig_h (pargh_nr, pargh_kln_id, pargh_data_dok, pargh_apmoketi_iki, pargh_moketi) "
         "VALUES ('G3', 'K8', '20240403', '20240501', 50)\n" +
         payment_line("M1", "P23", "15"));
    ui::Recording r;
    tk::Session s(&db.conn(), r, r);
    // Turns a list into customer and amount for look-ups by customer. Reading a missing customer
    // with [] would insert an empty amount, which is why absence is tested with count().
    auto money_of = [](const std::vector<debt::Debtor>& list) {
        std::map<std::string, std::string> out;
        for (const auto& d : list) out[d.kln_id] = debt::money(d.skola);
        return out;
    };
    auto general = money_of(debt::pskola(s, kRunAt.date));
    EXPECT_EQ(general["K7"], "0.01");      // 0.005 is a cent owed
    EXPECT_EQ(general["K8"], "0.00");      // the sale and its return net to 0
    EXPECT_EQ(general.count("K9"), 0u);    // 0.004 rounds to nothing
    auto own = money_of(debt::pskola_zeb(s, kRunAt.date));
    // Had the overpayment been counted, 10 - 15 = -5 would have brought this down to 55.00.
    EXPECT_EQ(own["K5"], "60.00");         // the overpaid sale P23 does not reduce the debt
    EXPECT_EQ(own["K7"], "0.01");
    EXPECT_EQ(own.count("K9"), 0u);

    // The real run on the same data: a debt of 0.00 leads to no letter and is no failure either,
    // so the exit status stays 0.
    EXPECT_EQ(run().exit_status, 0);
    std::string l = log();
    // One cent is enough for a letter; there is no lower limit above zero at this amount.
    EXPECT_NE(l.find("Siuntėjui: k7@x.lt laiškas išsiųstas. Skola:0.01"), std::string::npos) << l;
    EXPECT_EQ(l.find("k8@x.lt"), std::string::npos) << l;  // nothing owed: no letter
    EXPECT_EQ(l.find("k9@x.lt"), std::string::npos) << l;
}

TEST_F(DebtMailer, LettersReachTheirCustomersWithCopiesAndEveryResultIsLogged) {
    lay();
    // Text from before the run must survive, which shows that the log is appended to and not
    // rewritten.
    std::ofstream(work.path() / "skolu_siuntimas.txt", std::ios::binary) << "earlier run\n";

    debt::RunResult r = run();
    // K3 has no address and K4 has a credit. Both are passed over without counting as letters not
    // sent, otherwise the status would be 3.
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.sent, 2);
    // The text after << is evaluated only when the check fails, that is when there is a first
    // error to show.
    EXPECT_TRUE(sql_errors().empty()) << sql_errors().front();
    // The log joins several addresses with a bare comma, although they are stored, and written in
    // the To header, with a blank after it.
    EXPECT_EQ(log(), "earlier run\n" + block({"Siuntėjui: a@x.lt laiškas išsiųstas. Skola:95.00",
                                              "Siuntėjui: b1@x.lt,b2@x.lt laiškas išsiųstas. Skola:20.00"}));

    auto mails = sink->messages();
    ASSERT_EQ(mails.size(), 2u);
    const ReceivedMail& m = mails[0];
    EXPECT_EQ(m.envelope_from, "jonas@firma.lt");
    // The hidden copy is a recipient of the envelope, while the check for the Bcc header below
    // wants none: the customer must not see that address.
    EXPECT_EQ(m.envelope_to, (std::vector<std::string>{"a@x.lt", "kopija@firma.lt", "slapta@firma.lt"}));
    EXPECT_EQ(m.header("From"), "Jonas Jonaitis <jonas@firma.lt>");
    EXPECT_EQ(m.header("Reply-To"), "jonas@firma.lt");
    EXPECT_EQ(m.header("To"), "a@x.lt");
    EXPECT_EQ(m.header("Cc"), "kopija@firma.lt");
    EXPECT_EQ(m.header_count("Bcc"), 0u);
    // The subject constant ends in a blank, which is gone when the header is read back.
    EXPECT_EQ(m.header("Subject"), "PRIMINIMAS APIE ĮSISKOLINIMĄ");
    ASSERT_EQ(m.parts.size(), 1u);
    EXPECT_EQ(m.parts[0].content_type, "text/html");
    const std::string& html = m.parts[0].content;
    // rfind with position 0 matches only at the very start, so this checks how the text begins.
    // Lines of the letter end in a bare carriage return.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\r<html>\r<body>\r<p>Gerbiamas Kliente,<br>\r<br>\r", 0), 0u) << html;
    EXPECT_NE(html.find("esate UAB Ratai klientas.<br>\r"), std::string::npos) << html;
    // Lithuanian letters travel as character numbers, 352 for Š and 363 for ū, so the letter reads
    // the same whatever character set the mail reader assumes.
    EXPECT_NE(html.find("&#352;iuo metu J&#363;s&#371; &#303;mon&#279;s &#303;siskolinimo likutis yra 95.00 eur."),
              std::string::npos)
        << html;
    // The end of the letter proves two things at once: the firm's name and telephone replaced
    // their placeholders, and the document is closed.
    const std::string tail = "Pagarbiai<br>\rUAB Ratai<br>\r+370 5 2000000<br>\r\r</p>\r</body>\r</html>";
    ASSERT_GT(html.size(), tail.size());
    EXPECT_EQ(html.substr(html.size() - tail.size()), tail);
    // One letter goes to both addresses of K2 rather than one letter to each, so the copies
    // receive it once.
    EXPECT_EQ(mails[1].envelope_to,
              (std::vector<std::string>{"b1@x.lt", "b2@x.lt", "kopija@firma.lt", "slapta@firma.lt"}));
    EXPECT_EQ(mails[1].header("To"), "b1@x.lt, b2@x.lt");
    EXPECT_NE(mails[1].parts[0].content.find("yra 20.00 eur."), std::string::npos);

    // Each letter's notice stands for 3 seconds.
    std::vector<std::string> notices;
    // Notices are picked out of everything recorded, in the order in which they were shown; their
    // texts must equal the log lines.
    for (const auto& e : rec.events())
        if (e.kind == ui::Recording::Kind::Message) {
            notices.push_back(e.text);
            EXPECT_EQ(e.message->timeout, std::chrono::seconds(3));
        }
    EXPECT_EQ(notices, (std::vector<std::string>{"Siuntėjui: a@x.lt laiškas išsiųstas. Skola:95.00",
                                                 "Siuntėjui: b1@x.lt,b2@x.lt laiškas išsiųstas. Skola:20.00"}));

    // A second run writes to every overdue customer again, below the first run's lines. Each run's
    // letters go over one connection of its own.
    EXPECT_EQ(run().exit_status, 0);
    // The sink numbers its connections and keeps the messages of both runs. 1, 1, 2, 2 means that
    // the two letters of a run shared a connection and that the second run opened a new one.
    std::vector<int> connections;
    for (const auto& mail : sink->messages()) connections.push_back(mail.connection);
    EXPECT_EQ(connections, (std::vector<int>{1, 1, 2, 2}));
    std::string one = block({"Siuntėjui: a@x.lt laiškas išsiųstas. Skola:95.00",
                             "Siuntėjui: b1@x.lt,b2@x.lt laiškas išsiųstas. Skola:20.00"});
    EXPECT_EQ(log(), "earlier run\n" + one + one);
}

TEST_F(DebtMailer, TestModesSendToTheSenderOrToTheTestList) {
    struct Case {
        std::string testas;
        std::vector<std::string> to;  // of the first letter, without the copies
        std::vector<std::string> log;
    } cases[] = {
        {"1",
         {"jonas@firma.lt"},
         {"Siuntėjui: jonas@firma.lt (a@x.lt) laiškas išsiųstas. Skola:95.00",
          "Siuntėjui: jonas@firma.lt (b1@x.lt, b2@x.lt) laiškas išsiųstas. Skola:20.00"}},
        {"Q7W2",
         {"t1@test.lt", "t2@test.lt"},
         {"Siuntėjui: t1@test.lt;t2@test.lt (a@x.lt) laiškas išsiųstas. Skola:95.00",
          "Siuntėjui: t1@test.lt;t2@test.lt (b1@x.lt, b2@x.lt) laiškas išsiųstas. Skola:20.00"}},
    };
    lay();
    // The sink keeps the letters of earlier cases, so this is the index of the first letter of the
    // current one.
    size_t seen = 0;
    for (const auto& c : cases) {
        // The code and the test list are set in both cases, so `testas` alone decides: 1 writes to
        // the sender, the code itself to the list. The blank after the semicolon is missing in the
        // expected log line, while the customer's address in brackets stands as stored.
        write_ini(c.testas, "testo_kodas=Q7W2\r\ntesto_gavejai=t1@test.lt; t2@test.lt\r\n");
        // Without this the second case would find the lines of the first above its own.
        fs::remove(work.path() / "skolu_siuntimas.txt");
        EXPECT_EQ(run().exit_status, 0) << c.testas;
        EXPECT_EQ(log(), block(c.log)) << c.testas;
        auto mails = sink->messages();
        ASSERT_EQ(mails.size(), seen + 2) << c.testas;
        // A test mode replaces the customer's address only; the branch's copies still go out and
        // are added to the expected recipients.
        auto to = c.to;
        to.push_back("kopija@firma.lt");
        to.push_back("slapta@firma.lt");
        EXPECT_EQ(mails[seen].envelope_to, to) << c.testas;
        seen = mails.size();
    }
}

// Whoever set `testas` meant a test: a value that opens no test mode sends nothing to anybody.
TEST_F(DebtMailer, ATestasThatIsNoTestModeRefusesToStart) {
    lay();
    // The second value differs from the code only in its case, so the comparison has to be exact.
    for (const char* testas_code : {"Q7W3", "q7w2"}) {
        const std::string testas = testas_code;
        write_ini(testas, "testo_kodas=Q7W2\r\ntesto_gavejai=t1@test.lt\r\n");
        EXPECT_EQ(run().exit_status, 1) << testas;
        // Guards the call of back() below, which must not be made on an empty list.
        ASSERT_FALSE(rec.dialogs().empty());
        EXPECT_EQ(rec.dialogs().back().text.rfind("Netinkamas testo režimas testas=" + testas + ":", 0), 0u)
            << rec.dialogs().back().text;
    }
    // The code of the wrong length, and the second test mode without its recipients (with the key
    // missing or empty): each named for what it is, before anything is sent.
    struct Case {
        std::string extra, why;
    } refused[] = {
        {"testo_kodas=Q7W\r\ntesto_gavejai=t1@test.lt\r\n",
         "testas=Q7W: testo kodas (testo_kodas) turi būti lygiai 4 simbolių, o šis yra 3"},
        {"testo_kodas=Q7W\r\n", "testas=Q7W: testo kodas (testo_kodas) turi būti lygiai 4 simbolių"},
        {"testo_kodas=Q7W2\r\n", "testas=Q7W2: nenurodyti testo gavėjai (testo_gavejai)"},
        {"testo_kodas=Q7W2\r\ntesto_gavejai= \r\n", "testas=Q7W2: nenurodyti testo gavėjai (testo_gavejai)"},
    };
    for (const Case& c : refused) {
        // Takes the value of `testas` out of the expected message: 7 is the length of "testas=",
        // so for "testas=Q7W: ..." the colon stands at 10 and 10 - 7 = 3 characters, Q7W, remain.
        std::string testas = c.why.substr(7, c.why.find(':') - 7);
        write_ini(testas, c.extra);
        EXPECT_EQ(run().exit_status, 1) << c.extra;
        ASSERT_FALSE(rec.dialogs().empty());
        EXPECT_EQ(rec.dialogs().back().text.rfind("Netinkamas testo režimas " + c.why, 0), 0u) << rec.dialogs().back().text;
    }
    // Covers all the runs above: the sink and the log are shared by them, so a single letter or
    // log line from any of them would show here.
    EXPECT_TRUE(sink->messages().empty());
    EXPECT_EQ(log(), "");
}

// The firm's name and the customer's texts reach the letter as text, never as markup.
TEST_F(DebtMailer, DatabaseTextsAreEscapedInTheLetter) {
    lay();
    // Puts all four characters that HTML reads as markup into the firm's name, and a whole element
    // into the telephone number.
    exec("UPDATE rekvizitai SET rek_pav = 'UAB \"Ratai\" <b>&</b>', rek_tel = '<script>x</script>'");
    EXPECT_EQ(run().exit_status, 0);
    auto mails = sink->messages();
    ASSERT_FALSE(mails.empty());
    const std::string& html = mails[0].parts[0].content;
    EXPECT_NE(html.find("esate UAB &quot;Ratai&quot; &lt;b&gt;&amp;&lt;/b&gt; klientas."), std::string::npos) << html;
    EXPECT_NE(html.find("&lt;script&gt;x&lt;/script&gt;<br>\r"), std::string::npos) << html;
    // The letter has tags of its own, such as <br> and <p>, so the check looks for two that could
    // come only from the database.
    EXPECT_EQ(html.find("<b>"), std::string::npos) << html;
    EXPECT_EQ(html.find("<script>"), std::string::npos) << html;
}

TEST_F(DebtMailer, ARefusedOrUnsafeMessageIsLoggedAsNotSentAndTheRunGoesOn) {
    SmtpSinkOptions o;
    // The sink turns this one recipient down. The copies of the same letter are not refused, but a
    // letter counts as sent only when every recipient was accepted.
    o.refuse = {"a@x.lt"};
    lay(o);
    // An address with a line break could add a header or a recipient: it is not sent at all.
    exec("UPDATE klientai SET kln_email = ?e WHERE kln_id = 'K4'", {{"e", "k4@x.lt\r\nBcc: evil@x.lt"}});
    // Turns the credit of K4 into a debt, 30 + 100 - 50 = 80; without it no letter would be tried
    // and the address would go untested.
    exec("INSERT INTO pardavimai_h (parh_nr, parh_kln_id, parh_data_dok, parh_apmoketi_iki, parh_moketi) "
         "VALUES ('P11', 'K4', '20240402', '20240502', 100)");

    debt::RunResult r = run();
    EXPECT_EQ(r.exit_status, 3);
    EXPECT_EQ(r.sent, 1);
    EXPECT_EQ(r.not_sent, 2);
    // In the last line the carriage return and the line feed appear as two blanks, so a stored
    // address cannot start a log line of its own. The letter to K2 between the two failures shows
    // that one failure does not stop the rest.
    EXPECT_EQ(log(), block({"Siuntėjui: a@x.lt laiškas neišsiųstas. Klaida ",
                            "Siuntėjui: b1@x.lt,b2@x.lt laiškas išsiųstas. Skola:20.00",
                            "Siuntėjui: k4@x.lt  Bcc:evil@x.lt laiškas neišsiųstas. Klaida "}));
    auto mails = sink->messages();
    // One message in all: the refused letter did not reach its copies either.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].header("To"), "b1@x.lt, b2@x.lt");
    for (const auto& m : mails) EXPECT_EQ(m.raw.find("evil"), std::string::npos);
}

// Only the flag 1 asks for SSL; the sink speaks no TLS, so such a letter is not sent rather than
// sent in the clear.
TEST_F(DebtMailer, OnlySslFlagOneAsksForSsl) {
    lay();
    // A blank address takes K2 out, which leaves K1 as the one letter of each run and a single log
    // line to compare.
    exec("UPDATE klientai SET kln_email = ' ' WHERE kln_id = 'K2'");
    struct Case {
        const char* flag;
        const char* line;
    } cases[] = {
        {"NULL", "Siuntėjui: a@x.lt laiškas išsiųstas. Skola:95.00"},
        {"2", "Siuntėjui: a@x.lt laiškas išsiųstas. Skola:95.00"},
        {"1", "Siuntėjui: a@x.lt laiškas neišsiųstas. Klaida "},
    };
    for (const auto& c : cases) {
        // The flag is put into the statement as it stands, because NULL has to arrive as the SQL
        // word and not as a text.
        exec(std::string("UPDATE filialai SET fil_smtp_ssl = ") + c.flag + " WHERE fil_id = " + kBranch);
        fs::remove(work.path() / "skolu_siuntimas.txt");
        // The exit status is left unchecked here because it differs between the cases; the log
        // line tells the result.
        run();
        EXPECT_EQ(log(), block({c.line})) << c.flag;
    }
    // Two letters from three runs: the one that asked for SSL left nothing at the sink.
    EXPECT_EQ(sink->messages().size(), 2u);
}

TEST_F(DebtMailer, InstallationWithItsOwnListAndLetter) {
    lay({}, "", "kreditorius=UAB Kreditas\r\nskolu_pastas=skolos@kreditas.lt\r\n");
    // This setting is what switches the run to the other debt list and the other letter.
    exec("UPDATE para SET para_82 = '81264'");
    EXPECT_EQ(run().exit_status, 0);
    // K3 owes 40.00 here too but has no address, so five of the six listed customers get a letter.
    // K4 is among them because its return does not count in this list.
    EXPECT_EQ(log(), block({"Siuntėjui: a@x.lt laiškas išsiųstas. Skola:70.00",
                            "Siuntėjui: b1@x.lt,b2@x.lt laiškas išsiųstas. Skola:10.00",
                            "Siuntėjui: k4@x.lt laiškas išsiųstas. Skola:30.00",
                            "Siuntėjui: k5@x.lv laiškas išsiųstas. Skola:60.00",
                            "Siuntėjui: k6@x.lt laiškas išsiųstas. Skola:70.00"}));
    auto mails = sink->messages();
    ASSERT_EQ(mails.size(), 5u);
    EXPECT_EQ(mails[0].header("Subject"), "Priminimas dėl apmokėjimo");
    // Compares the whole body with what the two public functions give for the same debt, creditor
    // and mailbox. The next check spells out a piece of the text, so that a fault shared by both
    // sides would still be noticed.
    EXPECT_EQ(mails[0].parts[0].content,
              debt::to_html(debt::own_installation_body(db::Decimal::of("70.00"), "UAB Kreditas", "skolos@kreditas.lt")));
    EXPECT_NE(mails[0].parts[0].content.find("70.00 EUR, kuri&#261; esate skolingi UAB Kreditas."), std::string::npos);
}

TEST_F(DebtMailer, AFailingReadShowsTheSqlErrorAndTheRunGoesOn) {
    lay();
    // The list's reading of the service orders depends on this function. Without it the whole
    // statement fails, so the debts from sales are lost as well and no letter may go out on
    // partial sums.
    exec("DROP FUNCTION f_serv_mok(timestamp, text)");
    debt::RunResult r = run();
    EXPECT_EQ(r.exit_status, 3);
    EXPECT_EQ(r.sql_errors, 1);
    ASSERT_EQ(sql_errors().size(), 1u);
    EXPECT_NE(sql_errors()[0].find("f_serv_mok"), std::string::npos) << sql_errors()[0];
    // The log still gets its frame for the day, although the list is empty.
    EXPECT_EQ(log(), block({}));
    EXPECT_TRUE(sink->messages().empty());
}

// The program run as it runs unattended: each start-up failure ends it with its message and exit
// status 1, before the log is opened.
TEST_F(DebtMailer, StartUpFailuresEndTheProgramWithTheirMessage) {
    lay();
    // Taken from the cluster so that the output of every case can be searched for it. The wrong
    // password used below contains it too, being the same text with an x added.
    const std::string password = standin::cluster::login_password(testing_support::standin_cluster_dir());
    // `prepare` breaks one thing and `undo` restores it, so each case starts from a firm that
    // would send. A new case must undo all it changes, or the cases after it fail for the wrong
    // reason.
    struct Case {
        std::string name, message;
        std::function<void()> prepare, undo;
    } cases[] = {
        {"no oxa.ini", "Nerastas failas oxa.ini", [&] { fs::remove(work.path() / "oxa.INI"); },
         [&] { write_ini("", ""); }},
        {"no db_login", "Nepavyko prisijungti prie duomenu bazės", [&] { fs::remove(work.path() / "db_login.dbf"); },
         [&] { write_login(superuser(), ""); }},
        {"wrong password", "Nepavyko prisijungti prie duomenu bazės",
         [&] { write_login(standin::cluster::kPasswordLogin, password + "x"); }, [&] { write_login(superuser(), ""); }},
        {"no database", "Nepavyko prisijungti prie duomenu bazės",
         [&] {
             // This file names no database at all, since the `db` key is left out; the failure is
             // reported like any other failed connection.
             std::ofstream(work.path() / "oxa.INI", std::ios::binary)
                 << "[ODBC]\r\ndriver=PostgreSQL Unicode\r\n[SKOLOS]\r\nserveris=x\r\nvartotojas=rasa\r\n";
         },
         [&] { write_ini("", ""); }},
        {"no employee", "Darbuotojų sąraše nerastas vartotojas:rasa",
         [&] { exec("UPDATE darbuotojai SET dar_loginas = 'petras' WHERE dar_id = 'D1'"); },
         [&] { exec("UPDATE darbuotojai SET dar_loginas = 'rasa' WHERE dar_id = 'D1'"); }},
        {"two employees", "Darbuotojų sąraše daugiau nei vienas vartotojas:rasa",
         [&] { exec("INSERT INTO darbuotojai (dar_id, dar_loginas) VALUES ('D2', 'rasa')"); },
         [&] { exec("DELETE FROM darbuotojai WHERE dar_id = 'D2'"); }},
        {"no SMTP server", "Nenorodytas SMTP serveris", [&] { exec("UPDATE filialai SET fil_smtp = ' ' WHERE fil_id = " + kBranch); },
         [&] { exec("UPDATE filialai SET fil_smtp = '127.0.0.1' WHERE fil_id = " + kBranch); }},
        {"no branch", "Nenorodytas SMTP serveris", [&] { exec("UPDATE darbuotojai SET dar_fil_id = NULL WHERE dar_id = 'D1'"); },
         [&] { exec("UPDATE darbuotojai SET dar_fil_id = " + kBranch + " WHERE dar_id = 'D1'"); }},
        {"no sender", "Nenorodytas siuntėjas (From...)", [&] { exec("UPDATE darbuotojai SET dar_email = NULL WHERE dar_id = 'D1'"); },
         [&] { exec("UPDATE darbuotojai SET dar_email = 'jonas@firma.lt' WHERE dar_id = 'D1'"); }},
    };
    for (const auto& c : cases) {
        c.prepare();
        Outcome o = run_program();
        EXPECT_EQ(o.status, 1) << c.name << "\n" << o.out << o.err;
        // With no terminal the dialog is written to standard output behind this mark. The line
        // break in the expected text makes sure that nothing follows the message on its line.
        EXPECT_NE(o.out.find("## [Informacija] " + c.message + "\n"), std::string::npos) << c.name << "\n" << o.out;
        // Asks for the file and not for its text, as log() would give an empty text in either
        // case.
        EXPECT_FALSE(fs::exists(work.path() / "skolu_siuntimas.txt")) << c.name;
        EXPECT_EQ((o.out + o.err).find(password), std::string::npos) << c.name;
        c.undo();
    }
    EXPECT_TRUE(sink->messages().empty());
}

TEST_F(DebtMailer, TheProgramSendsOnTodaysDateWithoutShowingPasswords) {
    // Here the sink demands a login, so the password from the branch row is really used and could
    // turn up in some output.
    SmtpSinkOptions o;
    o.auth_user = "siuntejas";
    o.auth_password = "Smtp-Slaptas-77";
    lay(o);
    // Due yesterday, whatever day the test runs.
    exec("UPDATE pardavimai_h SET parh_apmoketi_iki = DATEADD(day, -1, CONVERT(date, GETDATE())) WHERE parh_nr = 'P3'");
    Outcome out = run_program();
    EXPECT_EQ(out.status, 0) << out.out << out.err;
    // The program runs on the workstation's clock, so the expected date is read from the same
    // clock and not from kRunAt.
    std::string today = tk::workstation_now().date.str();
    auto lines = lines_of(log());
    ASSERT_GE(lines.size(), 4u) << log();
    EXPECT_EQ(lines[0], kStars);
    EXPECT_EQ(lines[1], today);
    // On today's date the payment of 2024.05.11 counts as well, so P1 has 100 - 35 = 65 open. With
    // P3 now overdue the sum is 65 - 5 + 999 + 50.00 - 20 = 1089.00; P4 still has no due date and
    // stays out.
    EXPECT_EQ(lines[2], "Siuntėjui: a@x.lt laiškas išsiųstas. Skola:1089.00");
    EXPECT_EQ(sink->messages().size(), 2u);
    EXPECT_NE(out.out.find("## letters sent: 2, not sent: 0, SQL errors: 0"), std::string::npos) << out.out;
    // The log is searched together with both outputs, since it stays on disk after the run.
    EXPECT_EQ((out.out + out.err + log()).find(o.auth_password), std::string::npos);

    // A refused login is a letter not sent, and its password is shown nowhere either.
    exec("UPDATE filialai SET fil_smtp_slap = 'Netinkamas-99' WHERE fil_id = " + kBranch);
    fs::remove(work.path() / "skolu_siuntimas.txt");
    out = run_program();
    EXPECT_EQ(out.status, 3) << out.out << out.err;
    EXPECT_EQ(lines_of(log())[2], "Siuntėjui: a@x.lt laiškas neišsiųstas. Klaida ");
    EXPECT_EQ((out.out + out.err + log()).find("Netinkamas-99"), std::string::npos) << out.out;
    // Still the two letters of the first run: with the wrong password the sink took nothing.
    EXPECT_EQ(sink->messages().size(), 2u);
}

}  // namespace
