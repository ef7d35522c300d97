// The run of the debt mailer: start-up in its fixed order, the debt list, the letters, the log.
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>

#include "batch/debt_mailer/debt_mailer.h"
#include "platform/db/connection.h"
#include "platform/db/utf8.h"
#include "platform/dbf/dbf.h"
#include "platform/net/mail.h"
#include "toolkit/check.h"
#include "toolkit/environment.h"
#include "toolkit/expr/expr.h"
#include "toolkit/expr/pav.h"
#include "toolkit/expr/text0.h"
#include "toolkit/text.h"

namespace fs = std::filesystem;

namespace debt {

// Each value is trimmed here, so later code can compare testas and testo_kodas exactly and test
// for empty without trimming again.
Settings read_settings(std::string_view ini_text) {
    auto key = [&](std::string_view k) { return std::string(tk::trim(tk::readini_text(ini_text, kIniSection, k))); };
    Settings out;
    out.serveris = key("serveris");
    out.db = key("db");
    out.vartotojas = key("vartotojas");
    out.testas = key("testas");
    out.testo_kodas = key("testo_kodas");
    out.testo_gavejai = key("testo_gavejai");
    out.kreditorius = key("kreditorius");
    out.skolu_pastas = key("skolu_pastas");
    return out;
}

bool second_test_mode(const Settings& settings) { return db::utf8::chars(settings.testo_kodas).size() == 4; }

// Returns an empty text when the run may go on, otherwise the refusal to show. It has to run
// before the mode is chosen: siusti_skolas treats an unrecognised testas as no test mode, so
// without this check a mistyped code would send the letters to the customers.
std::string testas_problem(const Settings& settings) {
    const std::string& t = settings.testas;
    if (t.empty() || t == "0" || t == "1") return "";
    const std::string refused = std::string(kBadTestMode) + t + ": ";
    // An empty code cannot match here, since an empty testas has already returned. The comparison
    // is exact, so "q7w2" does not match "Q7W2".
    if (t == settings.testo_kodas) {
        if (!second_test_mode(settings))
            return refused + "testo kodas (testo_kodas) turi būti lygiai 4 simbolių, o šis yra " +
                   std::to_string(db::utf8::chars(t).size()) +
                   "; laiškai nesiunčiami";
        // Every letter would fail for want of a recipient, after the run had started.
        std::string list = settings.testo_gavejai;
        // Commas become semicolons just as siusti_laiska does it, so the list judged here is split
        // the same way when letters are sent.
        for (char& c : list)
            if (c == ',') c = ';';
        if (net::split_addresses(list).empty())
            return refused + "nenurodyti testo gavėjai (testo_gavejai); laiškai nesiunčiami";
        return "";
    }
    return refused + "tai ne 0, ne 1 ir ne testo kodas (testo_kodas); laiškai nesiunčiami";
}

namespace {

struct Login {
    std::string user, password;
    std::string problem;  // why there is no usable login; empty when there is one
};

// The first row of the local table `db_login` of the working folder.
Login read_db_login(tk::Session& s) {
    Login out;
    fs::path path = s.local_table_path("db_login");
    // A table that cannot be read becomes a problem text instead of ending the run here.
    // siusti_skolas reports it at the connection step, after the checks of the ini file.
    try {
        dbf::Table t = dbf::Table::open(path);
        auto recs = t.records();
        if (recs.empty()) {
            out.problem = "the local table " + path.string() + " has no row";
            return out;
        }
        out.user = std::string(tk::trim(t.get(recs.front(), "u").text()));
        out.password = std::string(tk::trim(t.get(recs.front(), "p").text()));
        // Only the login is required; a blank password is passed on as it is.
        if (out.user.empty()) out.problem = "the local table " + path.string() + " names no login (field u)";
    } catch (const dbf::Error& e) {
        out.problem = e.what();
    }
    return out;
}

// A line stays one line: a line break that a value from the database brings in is a blank.
std::string one_line(std::string_view text) {
    std::string out(text);
    // The cast matters where char is signed: the bytes of letters such as Š would be negative
    // there, compare as less than 0x20 and be blanked.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return out;
}

// The log, appended to and flushed line by line so that a run cut short keeps what it did.
class Log {
public:
    explicit Log(const fs::path& path) : path_(path), out_(path, std::ios::binary | std::ios::app) {}
    bool is_open() const { return out_.is_open() && out_.good(); }
    // failed_ is never reset, so one failed write is still known at the end of the run, where it
    // makes the exit status 3.
    void line(std::string_view text) {
        out_ << one_line(text) << '\n';
        out_.flush();
        if (!out_.good()) failed_ = true;
    }
    bool failed() const { return failed_; }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    std::ofstream out_;
    bool failed_ = false;
};

// None writes to the customers, Sender to the employee's own address, and TestList to the
// addresses in testo_gavejai.
enum class TestMode { None, Sender, TestList };

// In a test mode, recipients holds the test address and note keeps the customer's real one for the
// notice and the log; the note is not part of the mail.
struct Letter {
    std::string recipients, note, subject, body;
    db::Decimal skola;
};

// What the letters of one run share. log starts as null and local_siusti uses it unchecked, so it
// must be set before the first letter.
struct Run {
    tk::Session& s;
    const RunOptions& options;
    Sender sender;
    Log* log = nullptr;
    RunResult result;
    net::SmtpConnections connections;  // the branch server's one connection of the run

    // Sends the current letter and writes its notice and log line.
    void local_siusti(Letter letter) {
        std::string recipients;
        for (char c : letter.recipients)
            if (c != ' ') recipients += c;
        int port = smtp_port(sender.port);
        db::Value ssl = sender.ssl.is_null() ? db::Value(0) : sender.ssl;
        std::string error;
        // Works on a copy because the caller's options are const; the copy points to this run's
        // connections, so the letters share them.
        MailClientOptions mail = options.mail;
        mail.connections = &connections;
        bool ok = siusti_laiska(sender.server, port, ssl, sender.user, sender.password, sender.name, sender.address,
                                recipients, sender.cc, sender.bcc, letter.subject, letter.body, "", &error, mail);
        // The log line of a failure does not carry the reason; that goes to the console below.
        std::string text = ok ? "Siuntėjui: " + recipients + letter.note + " laiškas išsiųstas. Skola:" +
                                    money(letter.skola)
                              : "Siuntėjui: " + recipients + " laiškas neišsiųstas. Klaida ";
        s.dialogs.notice(text, std::chrono::seconds(3));
        log->line(text);
        if (ok) {
            ++result.sent;
        } else {
            ++result.not_sent;
            s.console.host(one_line("not sent to " + recipients + ": " + error));
        }
    }
};

// Gives nothing when the cursor, its first row or the column is missing. A null in the column is
// still returned as a value, so callers must handle both.
std::optional<db::Value> first_value(const tk::Session& s, std::string_view cursor, std::string_view column) {
    const db::ResultSet* rows = s.rows(cursor);
    if (!rows || rows->empty() || rows->index(column) < 0) return std::nullopt;
    return rows->at(0, column);
}

std::string trimmed_text(const std::optional<db::Value>& v) {
    return v && !v->is_null() ? std::string(tk::trim(v->text())) : std::string();
}

}  // namespace

// Start-up runs from the cheapest checks to the connection, the sender and the log. Each refusal
// shows its message and returns status 1, and no letter goes out before all of them have passed.
RunResult siusti_skolas(const RunOptions& options, ui::Console& console, ui::Dialogs& dialogs) {
    RunResult failed;
    failed.exit_status = 1;
    dialogs.set_context("debt_mailer");

    tk::Session s(nullptr, console, dialogs);
    s.workdir = options.workdir;
    if (options.clock) s.clock = options.clock;
    tk::set(s);
    // Taken once, so the debt list and the log carry the same date even when the run passes
    // midnight.
    const db::Date run_date = s.clock().date;

    Login login = read_db_login(s);

    auto ini = tk::find_entry(s.workdir, "oxa.ini");
    if (!ini || !fs::is_regular_file(*ini)) {
        tk::taip(s, kNoIni);
        return failed;
    }
    const std::string ini_text = tk::ini_file_text(*ini);
    Settings settings = read_settings(ini_text);
    if (std::string problem = testas_problem(settings); !problem.empty()) {
        tk::taip(s, problem);
        return failed;
    }

    // The connection string is built so that no value can add attributes of its own.
    std::unique_ptr<db::Connection> conn;
    std::string why;
    // The first reason found is kept, and no connection is tried once there is one.
    if (!login.problem.empty()) why = login.problem;
    else if (settings.serveris.empty()) why = "oxa.ini [SKOLOS] names no server (serveris)";
    else if (settings.db.empty()) why = "oxa.ini [SKOLOS] names no database (db)";
    if (why.empty()) {
        db::ConnectionParts parts;
        parts.driver = std::string(tk::trim(tk::readini_text(ini_text, "[ODBC]", "driver")));
        if (parts.driver.empty()) parts.driver = "SQL Server";
        parts.server = settings.serveris;
        parts.user = login.user;
        parts.password = login.password;
        parts.database = settings.db;
        try {
            conn = db::Connection::open(db::connection_string(parts), 15);
        } catch (const db::Error& e) {
            why = e.what();
        }
    }
    // The dialog shows the fixed message and the console the actual reason, whether that is a
    // login problem, a missing setting or the driver's error.
    if (!conn) {
        tk::taip(s, kNoConnection);
        console.host(why);
        return failed;
    }
    // conn keeps ownership and the session just borrows the pointer, so conn must stay alive for
    // as long as statements run on s.
    s.ss = conn.get();
    s.system_user = login.user;

    tk::read_para(s, "c_para");

    // A blank login names nobody, not the employees whose login is blank.
    size_t employees = 0;
    // tk::exec gives a true value on failure, hence the negation. A failed query leaves the count
    // at 0 and ends in the same refusal as an unknown login.
    if (!settings.vartotojas.empty() &&
        !tk::exec(s, "SELECT dar_loginas, dar_fil_id, dar_email, dar_pav FROM darbuotojai WHERE dar_loginas = ?login",
                  {{"login", db::Value(settings.vartotojas)}}, "c_darbuotojai"))
        if (const db::ResultSet* r = s.rows("c_darbuotojai")) employees = r->size();
    if (employees == 0) {
        tk::taip(s, std::string(kNoEmployee) + settings.vartotojas);
        return failed;
    }
    // The sender's address and branch come from the first row, so with two matches the letters
    // could go out under the wrong employee.
    if (employees > 1) {
        tk::taip(s, std::string(kManyEmployees) + settings.vartotojas);
        return failed;
    }

    // The values are matched to the members by position, so reordering the fields of Run means
    // changing this line as well.
    Run run{s, options, {}, nullptr, {}, {}};
    Sender& snd = run.sender;
    snd.address = trimmed_text(first_value(s, "c_darbuotojai", "dar_email"));
    snd.name = trimmed_text(first_value(s, "c_darbuotojai", "dar_pav"));
    // An employee without a branch, or a branch that cannot be read, leaves the server empty, and
    // the check further down then stops the run.
    if (auto fil = first_value(s, "c_darbuotojai", "dar_fil_id"); fil && !fil->is_null()) {
        if (!tk::exec(s, "SELECT * FROM filialai WHERE fil_id = ?fil", {{"fil", *fil}}, "c_filialai")) {
            snd.server = trimmed_text(first_value(s, "c_filialai", "fil_smtp"));
            snd.user = trimmed_text(first_value(s, "c_filialai", "fil_smtp_user"));
            snd.password = trimmed_text(first_value(s, "c_filialai", "fil_smtp_slap"));
            // Port and ssl are kept as raw values, because smtp_port and siusti_laiska tell null,
            // text and numbers apart.
            snd.port = first_value(s, "c_filialai", "fil_smtp_port").value_or(db::Value());
            snd.ssl = first_value(s, "c_filialai", "fil_smtp_ssl").value_or(db::Value());
            snd.cc = trimmed_text(first_value(s, "c_filialai", "fil_cc"));
            snd.bcc = trimmed_text(first_value(s, "c_filialai", "fil_bcc"));
        }
        tk::use0(s, "c_filialai");
    }
    tk::use0(s, "c_darbuotojai");
    if (snd.server.empty()) {
        tk::taip(s, kNoSmtpServer);
        return failed;
    }
    if (snd.address.empty()) {
        tk::taip(s, kNoSender);
        return failed;
    }

    tk::Variables vars(nullptr, &s);
    vars.load_para(s);
    // A failure here does not end the run. This row is loaded into the variables that the general
    // letter's placeholders are looked up in.
    if (!tk::exec(s, "SELECT TOP 1 * FROM rekvizitai ORDER BY rek_id", {}, "c_rekvizitai"))
        if (const db::ResultSet* r = s.rows("c_rekvizitai")) vars.load(*r);
    tk::use0(s, "c_rekvizitai");

    fs::path log_path = tk::find_entry(s.workdir, kLogFile).value_or(s.workdir / kLogFile);
    Log log(log_path);
    // Checked before the debt list is read, so no letter is sent unless the log could be opened.
    if (!log.is_open()) {
        tk::taip(s, std::string(kNoLog) + " " + log_path.string());
        return failed;
    }
    run.log = &log;
    log.line(kStars);
    log.line(run_date.str());

    // A missing para_82 counts as blank. The flag picks both the debt list and the letter text, so
    // the two stay matched.
    const bool own = tk::trim(s.para.count("para_82") ? s.para["para_82"].text() : "") == kOwnListInstallation;
    // A failed query gives an empty list, and the run then goes through to its closing summary
    // without sending.
    std::vector<Debtor> list = own ? pskola_zeb(s, run_date) : pskola(s, run_date);

    // testas_problem has already refused other values, so None here means that testas is empty or
    // "0".
    TestMode mode = TestMode::None;
    if (settings.testas == "1") mode = TestMode::Sender;
    else if (second_test_mode(settings) && settings.testas == settings.testo_kodas) mode = TestMode::TestList;

    tk::Functions functions = tk::general_functions(s);
    tk::add_pav(functions, s);
    for (const Debtor& d : list) {
        // Returns are summed as negative amounts in the general list, so a customer with 100
        // unpaid and 120 in returns comes out at -20 and gets no letter. Customers skipped here
        // count neither as sent nor as not sent.
        if (d.kln_email.empty() || d.skola.sign() <= 0) continue;
        Letter letter;
        letter.skola = d.skola;
        letter.recipients = d.kln_email;
        if (mode != TestMode::None) {
            letter.note = " (" + d.kln_email + ")";
            letter.recipients = mode == TestMode::Sender ? snd.address : settings.testo_gavejai;
        }
        // A new scope per debtor, on top of the shared variables, keeps one customer's values out
        // of the next letter.
        tk::Variables scope(&vars, &s);
        scope.set("skola", d.skola);
        scope.set("kln_id", d.kln_id);
        scope.set("kln_pav", d.kln_pav);
        scope.set("kln_email", d.kln_email);
        if (own) {
            letter.subject = kOwnSubject;
            // This letter has no placeholders; its settings values are not expanded as if they were.
            letter.body = own_installation_body(d.skola, settings.kreditorius, settings.skolu_pastas);
        } else {
            letter.subject = kGeneralSubject;
            letter.body = tk::text0(db::Value(general_body()), scope, functions);
        }
        run.local_siusti(std::move(letter));
    }
    tk::use0(s, "c_skola");

    log.line(kStars);
    log.line("");

    RunResult& r = run.result;
    r.sql_errors = dialogs.sql_errors();
    r.round_trips = conn->round_trips();
    if (log.failed()) console.host("the log " + log.path().string() + " could not be written completely");
    console.host("letters sent: " + std::to_string(r.sent) + ", not sent: " + std::to_string(r.not_sent) +
                 ", SQL errors: " + std::to_string(r.sql_errors));
    // Status 3 covers a partly failed run: nine letters sent and one refused give 3. A run with no
    // debtors and no errors gives 0.
    r.exit_status = (r.not_sent || r.sql_errors || log.failed()) ? 3 : 0;
    return r;
}

}  // namespace debt
