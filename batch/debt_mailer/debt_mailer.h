#pragma once
// The debt mailer: works out each customer's overdue debt on the run date, writes a reminder to
// every customer who owes something and has an e-mail address, sends it through the SMTP server of
// the sending employee's branch and appends every result to the log `skolu_siuntimas.txt`.
// Nothing in the database is written.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/datetime.h"
#include "platform/db/decimal.h"
#include "platform/db/result.h"
#include "platform/db/value.h"
#include "platform/net/common.h"
#include "platform/net/smtp.h"
#include "platform/ui/ui.h"
#include "toolkit/session.h"

namespace debt {

inline constexpr std::string_view kLogFile = "skolu_siuntimas.txt";
inline constexpr std::string_view kIniSection = "[SKOLOS]";
// The installation with a debt list and a letter of its own (`para_82`).
inline constexpr std::string_view kOwnListInstallation = "81264";
inline constexpr std::string_view kStars = "**************************************";  // 38

// Dialog texts of the start-up failures.
inline constexpr std::string_view kNoIni = "Nerastas failas oxa.ini";
inline constexpr std::string_view kNoConnection = "Nepavyko prisijungti prie duomenu bazės";
inline constexpr std::string_view kNoEmployee = "Darbuotojų sąraše nerastas vartotojas:";
inline constexpr std::string_view kManyEmployees = "Darbuotojų sąraše daugiau nei vienas vartotojas:";
inline constexpr std::string_view kNoSmtpServer = "Nenorodytas SMTP serveris";
inline constexpr std::string_view kNoSender = "Nenorodytas siuntėjas (From...)";
inline constexpr std::string_view kNoLog = "Nepavyko atidaryti failo skolu_siuntimas.txt:";

// The settings of section [SKOLOS] of oxa.INI. The last four are the installation's own: the code
// of the second test mode, its recipients, and the creditor name and debt mailbox written into the
// letter of installation 81264.
struct Settings {
    std::string serveris, db, vartotojas, testas;
    std::string testo_kodas, testo_gavejai, kreditorius, skolu_pastas;
};
// `ini_text` is the text of oxa.ini, read once for all the keys.
Settings read_settings(std::string_view ini_text);

// The test-mode code opens the second test mode only when it has four characters and is not "1".
bool second_test_mode(const Settings& settings);

// Why `testas` cannot be taken, or '' when it can: it must be empty, "0", "1" or exactly the test-mode
// code that opens the second test mode, with test recipients given. Whoever set anything else meant
// a test, so such a run must not write to the customers; a code of the wrong length and a second
// test mode without recipients are each named for what they are.
std::string testas_problem(const Settings& settings);
inline constexpr std::string_view kBadTestMode = "Netinkamas testo režimas testas=";

// What the letters go out with: the sending employee and the SMTP settings of the branch.
struct Sender {
    std::string server;
    db::Value port;  // fil_smtp_port as stored: a number or a text
    db::Value ssl;   // fil_smtp_ssl; only 1 means SSL
    std::string user, password;
    std::string name, address;  // dar_pav, dar_email (trimmed)
    std::string cc, bcc;        // fil_cc, fil_bcc (trimmed)
};

// One row of the debt list `c_skola`.
struct Debtor {
    std::string kln_id, kln_pav, kln_email;
    db::Decimal skola;
};

// The debt lists for the run date: `pskola` (sales, sale returns and service orders of customers in
// "LT", each open balance of either sign) and `pskola_zeb` (installation 81264: sales of any
// country with a series or an invoice number, underpaid only). Each document counts once, however
// many others share its dates and amounts; only documents due before the run date count. The rows
// are also left in the session's cursor `c_skola`. A failing read shows the SQL error dialog and
// gives an empty list.
std::vector<Debtor> pskola(tk::Session& s, const db::Date& run_date);
std::vector<Debtor> pskola_zeb(tk::Session& s, const db::Date& run_date);

// A debt with two decimals, as letters and log lines write it ("1234.50").
std::string money(const db::Decimal& d);

// The letter bodies before placeholder expansion. The general one names the firm and its telephone
// through placeholders of `rek_pav` and `rek_tel` and the debt through one of `skola`.
std::string general_body();
std::string own_installation_body(const db::Decimal& skola, std::string_view creditor, std::string_view mailbox);

inline constexpr std::string_view kGeneralSubject = "PRIMINIMAS APIE ĮSISKOLINIMĄ ";
inline constexpr std::string_view kOwnSubject = "Priminimas dėl apmokėjimo";

// The plain text as a minimal HTML document, Lithuanian letters as numeric character references and
// the characters that HTML reads as markup ("&", "<", ">", '"') as entities, so that no text of the
// database or the settings can change what the letter shows.
std::string to_html(std::string_view text);

// The port a branch's setting gives: a number as its text, a blank text as "25", then the whole
// number at the start of the text. 0 when that is no usable port (1..65535).
int smtp_port(const db::Value& setting);

// Sends one e-mail; true when the server accepted it for every recipient. Lists are separated by
// "," or ";". `error` (when given) receives what went wrong; it never holds the password.
struct MailClientOptions {
    net::Timeouts timeouts;
    // The run's kept connections, one per branch server: a server slow to greet costs that once a
    // run, not once a letter. None: a connection of its own for the letter.
    net::SmtpConnections* connections = nullptr;
};
bool siusti_laiska(std::string_view server, int port, const db::Value& ssl, std::string_view user,
                   std::string_view password, std::string_view sender_name, std::string_view sender_address,
                   std::string_view recipients, std::string_view cc, std::string_view bcc, std::string_view subject,
                   std::string_view body, std::string_view attachment, std::string* error = nullptr,
                   const MailClientOptions& options = {});

// How a run goes.
struct RunOptions {
    std::filesystem::path workdir;             // oxa.INI, db_login and the log
    std::function<db::DateTime()> clock;       // the run date; the workstation's clock when empty
    MailClientOptions mail;
};

// What a run did, for the exit status and the end summary.
struct RunResult {
    int exit_status = 0;  // 0 all sent; 1 a start-up failure; 3 letters not sent or SQL errors
    int sent = 0, not_sent = 0, sql_errors = 0;
    long long round_trips = 0;  // statements sent to the database server
};

// The whole program: start-up, the debt list, one letter per overdue customer, the log.
RunResult siusti_skolas(const RunOptions& options, ui::Console& console, ui::Dialogs& dialogs);

}  // namespace debt
