#include "batch/invoice_export/export.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

#include "batch/invoice_export/file_owners.h"
#include "batch/invoice_export/invoice_data.h"
#include "batch/invoice_export/template_functions.h"
#include "platform/db/connection.h"
#include "platform/dbf/dbf.h"
#include "platform/net/ftp.h"
#include "platform/report/render.h"
#include "toolkit/check.h"
#include "toolkit/environment.h"
#include "toolkit/expr/report_evaluator.h"
#include "toolkit/expr/text0.h"
#include "toolkit/session.h"
#include "toolkit/text.h"

namespace invoice {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::string_view kNoIni = "Nerastas failas oxa.ini";
constexpr std::string_view kNoConnection = "Nepavyko prisijungti prie duomenu bazės";
constexpr std::string_view kNoFtp = "Nėra ryšio su FTP serveriu ";
constexpr std::string_view kFtpConnected = "Parisijunge i FTP:";
constexpr std::chrono::seconds kFtpNoticeTime{5};
constexpr int kLoginTimeoutSeconds = 5;

// A start-up failure: the dialog has been shown; the run ends.
struct StartupFailed {};

std::string text_of(const db::Value& v) { return v.is_null() ? std::string() : v.text(); }
std::string trimmed(const db::Value& v) { return std::string(tk::trim(text_of(v))); }

db::Value var(const tk::Scope& scope, std::string_view name) {
    auto v = scope.variable(name);
    return v ? *v : db::Value();
}

std::string two_decimals(size_t n) { return std::to_string(n) + ".00"; }

// An order as the messages about its files name it.
std::string described(const FileOwner& o) { return "id " + o.id + ", valst. Nr. " + o.plate; }

// A name from the database or the configuration used as one file name: nothing in it may lead out
// of its folder.
std::string confined(std::string_view part) {
    std::string out(part);
    for (char& c : out)
        if (c == '/' || c == '\\' || (unsigned char)c < 0x20 || c == 0x7f) c = '_';
    return out;
}

// A layout id names one file of the report folder, never a path.
bool plain_file_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || (unsigned char)c < 0x20 || c == 0x7f) return false;
    return true;
}

std::optional<int64_t> template_number(std::string_view id) {
    std::string_view t = tk::trim(id);
    int64_t v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return v;
}

class Timer {
public:
    explicit Timer(std::chrono::nanoseconds& into) : into_(into), start_(Clock::now()) {}
    ~Timer() { into_ += Clock::now() - start_; }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

private:
    std::chrono::nanoseconds& into_;
    Clock::time_point start_;
};

struct Config {
    std::string serija, rep1, rep2, loginas;
    std::string ftp_host, ftp_user, ftp_password, ftp_folder;
};

class Program {
public:
    Program(const RunOptions& o, ui::Console& console, ui::Dialogs& dialogs, RunStats& stats)
        : o_(o), s_(nullptr, console, dialogs), stats_(stats) {
        s_.workdir = o.workdir;
        s_.update_dir = o.workdir;
        s_.clock = o.clock ? o.clock : tk::workstation_now;
        s_.unique_id = tk::make_unique_id_source();
        dialogs.set_context("invoice_export");
        render_cache_.defer_sync(true);
    }

    int run() {
        try {
            start();
        } catch (const StartupFailed&) {
            return kExitStartup;
        }
        export_orders();
        stats_.round_trips = conn_->round_trips();
        return stats_.failed > 0 || s_.dialogs.sql_errors() > 0 ? kExitIncomplete : kExitOk;
    }

private:
    [[noreturn]] void fail(std::string_view dialog_text, std::string_view reason = {}) {
        s_.console.flush();
        s_.dialogs.taip(dialog_text);
        if (!reason.empty()) s_.console.host(std::string("invoice_export: ") + std::string(reason));
        throw StartupFailed{};
    }

    // The first row of a local table of the working folder, fields trimmed.
    std::map<std::string, std::string> local_row(std::string_view table, std::initializer_list<const char*> fields) {
        std::map<std::string, std::string> out;
        try {
            tk::use1(s_, table);
            tk::Cursor* c = s_.cursor(table);
            dbf::Table* t = c ? c->table() : nullptr;
            auto recs = t ? t->records() : std::vector<size_t>{};
            for (const char* f : fields)
                out[f] = (t && !recs.empty() && t->has_field(f)) ? trimmed(t->get(recs[0], f)) : std::string();
            tk::use0(s_, table);
        } catch (const dbf::Error& e) {
            fail("Nepavyko atidaryti lentelės " + std::string(table) + ": " + e.what());
        }
        return out;
    }

    void start() {
        db::DateTime now = s_.clock();
        run_date_ = now.date;
        run_vars_.set("perp", run_date_);
        run_vars_.set("perg", run_date_);
        tk::set(s_);

        auto user = local_row("user", {"serv", "db"});
        auto login = local_row("db_login", {"u", "p"});

        auto ini = tk::find_entry(o_.workdir, "oxa.INI");
        std::error_code ec;
        if (!ini || !fs::is_regular_file(*ini, ec)) fail(kNoIni);
        const std::string ini_text = tk::ini_file_text(*ini);

        db::ConnectionParts parts;
        parts.driver = std::string(tk::trim(tk::readini_text(ini_text, "[ODBC]", "driver")));
        if (parts.driver.empty()) parts.driver = "SQL Server";
        parts.server = user["serv"];
        parts.database = user["db"];
        parts.user = login["u"];
        parts.password = login["p"];
        try {
            conn_ = db::Connection::open(db::connection_string(parts), kLoginTimeoutSeconds);
        } catch (const std::exception& e) {
            // The layer's texts never hold the password.
            fail(kNoConnection, e.what());
        }
        s_.ss = conn_.get();

        tk::read_para(s_, "c_para");
        run_vars_.load_para(s_);

        auto key = [&](const char* k) { return tk::readini_text(ini_text, "[VORP]", k); };
        cfg_.serija = std::string(tk::trim(key("serija")));
        cfg_.rep1 = std::string(tk::trim(key("pdf_rep_nr1")));
        cfg_.rep2 = std::string(tk::trim(key("pdf_rep_nr2")));
        cfg_.loginas = key("loginas");
        cfg_.ftp_host = key("ftp_adresas");
        cfg_.ftp_user = key("ftp_vartotojas");
        cfg_.ftp_password = key("ftp_slaptazodis");
        cfg_.ftp_folder = key("ftp_direktorija");
        ftp_host_ = without_port(cfg_.ftp_host);
        s_.system_user = cfg_.loginas;
        run_vars_.set("system_user", cfg_.loginas);
        out_dir_ = o_.workdir / "tmp";

        // Without a rounding mode the invoices would carry no totals at all.
        db::Value mode = var(run_vars_, "para_6");
        int64_t m = mode.is_number() ? mode.integer() : 0;
        if (m < 1 || m > 4)
            fail("Nustatymas para_6 (apvalinimo būdas) yra " + (mode.is_null() ? std::string("tuščias") : mode.text()) +
                 ", o turi būti nuo 1 iki 4: sąskaitos negeneruojamos");

        TemplateOptions to;
        to.program_folder = o_.program_folder.empty() ? o_.workdir : o_.program_folder;
        fns_ = tk::general_functions(s_);
        add_template_functions(fns_, s_, to);
    }

    void export_orders() {
        constexpr std::string_view kOrders = "c_servisas_h";
        {
            Timer t(stats_.db);
            tk::exec(s_,
                     "SELECT * FROM servisas_h WHERE serh_data >= ?nuo AND serh_serija = ?serija AND serh_poz1 = 0 "
                     "AND serh_stat_id = 10 ORDER BY serh_data, serh_id",
                     {{"nuo", db::DateTime{run_date_.plus_days(-2), 0, 0, 0, 0}}, {"serija", cfg_.serija}}, kOrders);
        }
        const db::ResultSet* found = s_.rows(kOrders);
        db::ResultSet orders = found ? *found : db::ResultSet{};
        tk::use0(s_, kOrders);
        stats_.selected = int(orders.size());
        int not_uploaded = 0;  // orders left for the next run once the FTP server refused the login
        for (size_t i = 0; i < orders.size(); ++i) {
            s_.say(two_decimals(orders.size()) + "/" + two_decimals(i + 1));
            if (!ftp_refused_.empty()) {
                ++not_uploaded;
                ++stats_.failed;
                continue;
            }
            bool ready = false;
            try {
                ready = export_order(orders, i);
            } catch (const db::ConnectionLost&) {
                throw;  // the run ends: no later order can be read or marked
            } catch (const std::exception& e) {
                report(trimmed(orders.at(i, "serh_nr")), std::string(e.what()) + "; lieka neeksportuotas");
            }
            if (!ready) ++stats_.failed;
            if (ready_.size() >= kMarkGroup) mark_ready();
        }
        mark_ready();
        if (not_uploaded > 0)
            s_.console.host("invoice_export: lieka neeksportuota užsakymų: " + std::to_string(not_uploaded) +
                            " (serh_poz1 = 0), nes " + ftp_refused_);
    }

    // Marks the orders whose files are all written and uploaded, once those files are on the disk:
    // the disk is waited on while the next orders are made, not once a file, and an order is still
    // marked only when its files would outlast a crash.
    void mark_ready() {
        std::map<fs::path, std::string> unsynced;
        {
            Timer t(stats_.render);
            unsynced = render_cache_.sync_pending();
        }
        std::vector<Ready> ready = std::move(ready_);
        ready_.clear();
        // Which order wrote which file must outlast a crash as the files do, or a later run could
        // give a file of this run to another order.
        std::string owners_lost = owners_ ? owners_->sync() : "";
        for (const Ready& r : ready) {
            bool ok = owners_lost.empty();
            if (!ok) report(r.name, owners_lost);
            for (const fs::path& f : r.files)
                if (auto it = unsynced.find(f); it != unsynced.end()) {
                    report(r.name, it->second);
                    ok = false;
                }
            if (!ok) {
                report(r.name, "lieka neeksportuotas (serh_poz1 = 0)");
                ++stats_.failed;
                continue;
            }
            bool marked = false;
            try {
                Timer t(stats_.db);
                marked = !tk::exec(s_, "UPDATE servisas_h SET serh_poz1 = 1 WHERE serh_id = ?id", {{"id", r.id}});
                if (!marked) report(r.name, "nepavyko pažymėti eksportuoto");
            } catch (const db::ConnectionLost&) {
                throw;
            } catch (const std::exception& e) {
                report(r.name, std::string(e.what()) + "; lieka neeksportuotas");
            }
            ++(marked ? stats_.exported : stats_.failed);
        }
    }

    void report(const std::string& order, const std::string& what) {
        s_.console.host("invoice_export: užsakymas " + order + ": " + what);
    }

    bool export_order(const db::ResultSet& orders, size_t i) {
        tk::Variables vars(&run_vars_, &s_);
        vars.load(orders, i);
        std::string order_name = trimmed(var(vars, "serh_nr"));
        if (order_name.empty()) order_name = trimmed(var(vars, "serh_id"));
        {
            Timer t(stats_.db);
            gather_order(s_, vars, fns_, cache_);
        }
        bool ok = true;
        Ready r{var(vars, "serh_id"), order_name, {}};
        for (const std::string* id : {&cfg_.rep1, &cfg_.rep2}) {
            if (id->empty()) continue;
            std::string problem = export_template(vars, *id, r.files);
            if (!problem.empty()) {
                report(order_name, problem);
                ok = false;
            }
        }
        if (!ok) {
            report(order_name, "lieka neeksportuotas (serh_poz1 = 0)");
            return false;
        }
        ready_.push_back(std::move(r));
        return true;
    }

    // Renders one template for the order and uploads it; gives what went wrong, or '' on success.
    std::string export_template(tk::Variables& order_vars, const std::string& template_id,
                                std::vector<fs::path>& written) {
        tk::Variables vars(&order_vars, &s_);
        std::string layout_id;
        bool found = false;
        {
            Timer t(stats_.db);
            constexpr std::string_view kTemplate = "c_sablonai";
            if (auto number = template_number(template_id)) {
                // The template's row is read once a run; its texts are expanded for every order.
                auto it = templates_.find(*number);
                if (it == templates_.end()) {
                    if (!tk::exec(s_, "SELECT * FROM sablonai WHERE sab_id = ?id", {{"id", *number}}, kTemplate))
                        if (const db::ResultSet* r = s_.rows(kTemplate)) it = templates_.emplace(*number, *r).first;
                    tk::use0(s_, kTemplate);
                    s_.select(kLinesCursor);
                }
                if (it != templates_.end() && !it->second.empty()) {
                    vars.load(it->second, 0);
                    layout_id = trimmed(it->second.at(0, "sab_rep_reportas"));
                    found = true;
                }
            }
        }
        vars.set("rep_id", layout_id);
        if (!found) return "spausdinimo šablonas " + template_id + " nerastas";

        std::string file = pdf_name(run_date_, template_id, text_of(var(order_vars, "serh_vnr")),
                                    text_of(var(order_vars, "serh_nr")));
        // Two orders whose plates and numbers give one file name would replace each other's invoice
        // in tmp and on the server while both were marked exported, in one run or in two: the file
        // stays the first order's, and the later one waits.
        FileOwner me{trimmed(var(order_vars, "serh_id")), trimmed(var(order_vars, "serh_nr")),
                     trimmed(var(order_vars, "serh_vnr"))};
        {
            std::error_code ec;
            if (!fs::is_directory(out_dir_, ec)) return "nėra aplanko " + out_dir_.string();
            if (!owners_) owners_ = std::make_unique<FileOwners>(out_dir_, run_date_);
            if (auto other = owners_->claim(file, me))
                return "failo vardas " + file + " jau panaudotas užsakymo " + other->number + " (" + described(*other) +
                       ") sąskaitai: šio užsakymo (" + described(me) + ") sąskaita jos nepakeis";
        }
        {
            Timer t(stats_.render);
            for (int k = 0; k <= 11; ++k) {
                std::string name = "sab_text" + std::to_string(k);
                std::vector<std::string> problems;
                vars.set(name, tk::text0(var(vars, name), vars, fns_, &problems));
                for (const auto& p : problems) s_.console.host("invoice_export: " + name + ": " + p);
            }
            if (!plain_file_name(layout_id))
                return "šablono " + template_id + " maketas '" + layout_id + "' netinka (report\\<failo vardas>)";
            fs::path layout = o_.workdir / "report" / layout_id;
            if (auto folder = tk::find_entry(o_.workdir, "report"))
                if (auto f = tk::find_entry(*folder, layout_id)) layout = *f;
            tk::ReportEvaluator ev(s_, vars, fns_);
            std::string err = report::render(layout, ev, out_dir_ / file, render_cache_);
            if (!err.empty()) return file + ": " + err;
            written.push_back(out_dir_ / file);
        }
        if (!ftp_host_.empty()) {
            Timer t(stats_.upload);
            net::Status st = ftp_ideti(file, out_dir_ / file);
            if (!st) return file + ": " + st.error;
        }
        return "";
    }

    // Uploads one file, replacing a remote file of exactly that name. One login serves the run's
    // files: logging in again for each file took longer than sending it. (A login the server has
    // ended meanwhile is made again by the client, in the same folder.) The window says so for each
    // file all the same, and a host that could not be reached is tried again for the next file; a
    // login the server refused is not: a server that locks an account after refused logins would
    // lock it for good, one refusal per invoice.
    net::Status ftp_ideti(const std::string& name, const fs::path& local) {
        if (net::Status ok = net::check_remote_name(name); !ok) return ok;
        if (!ftp_refused_.empty()) return net::Status::failure(ftp_refused_);
        if (!ftp_ || !ftp_->connected()) {
            if (net::Status st = ftp_connect(ftp_host_); !st) return st;
            // A folder that cannot be entered must not send the file to the login folder instead.
            if (!cfg_.ftp_folder.empty())
                if (net::Status st = ftp_->change_folder(cfg_.ftp_folder); !st) {
                    ftp_.reset();
                    return st;
                }
        }
        s_.dialogs.message(std::string(kFtpConnected) + ftp_host_, false);
        // The file of exactly that name is replaced without listing the folder (a transfer of every
        // name in a folder that only grows), and only once the new one is complete: an upload cut
        // midway never leaves a broken invoice under its real name.
        net::Status st = ftp_->upload_whole(local, name);
        if (ftp_->renames_refused() && !told_renames_refused_) {
            told_renames_refused_ = true;
            std::string left;
            for (const std::string& p : ftp_->parts_left()) left += (left.empty() ? "" : ", ") + p;
            s_.console.host("invoice_export: FTP serveris neleidžia pervadinti failų (" + ftp_->renames_refused_reply() +
                            "): sąskaitos įkeliamos iš karto tikraisiais vardais, todėl nutrūkęs įkėlimas gali palikti "
                            "dalį failo tikruoju vardu" +
                            (left.empty() ? std::string() : "; serveryje liko " + left + " (ištrinti serveris neleidžia)"));
        }
        s_.dialogs.clear_message();
        return st;
    }

    // The FTP host of `ftp_adresas`: a port written after it ("host:21") is left out and said to be
    // so, as the port is always 21.
    std::string without_port(const std::string& setting) {
        std::string host(tk::trim(setting));
        size_t colon = host.rfind(':');
        bool bracketed = !host.empty() && host.front() == '[';
        if (colon == std::string::npos || (bracketed ? host[colon - 1] != ']' : host.find(':') != colon)) return host;
        std::string port(tk::trim(std::string_view(host).substr(colon + 1)));
        std::string bare(tk::trim(std::string_view(host).substr(0, colon)));
        if (bare.empty()) return host;  // no host at all: the connection says so
        s_.console.host("invoice_export: oxa.INI [VORP] ftp_adresas=" + host + ": FTP prievadas visada 21, jungiamasi prie " +
                        bare + (port == "21" || port.empty() ? std::string() : " (prievadas " + port + " nenaudojamas)"));
        return bare;
    }

    net::Status ftp_connect(const std::string& host) {
        ftp_ = std::make_unique<net::FtpSession>(o_.ftp_timeouts);
        net::Status st = ftp_->connect(cfg_.ftp_user, cfg_.ftp_password, host, o_.ftp_port);
        if (!st) {
            if (ftp_->login_refused()) {
                ftp_refused_ = "FTP serveris atmetė prisijungimą (" + st.error + ")";
                s_.console.host("invoice_export: " + ftp_refused_ +
                                ": daugiau failų neįkeliama, likę užsakymai lieka neeksportuoti");
            }
            ftp_.reset();
            s_.dialogs.notice(kNoFtp, kFtpNoticeTime);
        }
        return st;
    }

    const RunOptions& o_;
    tk::Session s_;
    RunStats& stats_;
    std::unique_ptr<db::Connection> conn_;
    std::unique_ptr<net::FtpSession> ftp_;  // the run's FTP login, once made
    std::string ftp_host_;                  // ftp_adresas without a port written after it
    std::string ftp_refused_;               // why the FTP server refused the login; "" while it has not
    bool told_renames_refused_ = false;
    tk::Variables run_vars_{nullptr, &s_};
    tk::Functions fns_;
    RunCache cache_;
    report::RenderCache render_cache_;  // the layouts, the logo and the measured texts of the run
    // Orders whose files are written and uploaded, to be marked once the files are on the disk.
    struct Ready {
        db::Value id;
        std::string name;
        std::vector<fs::path> files;
    };
    static constexpr size_t kMarkGroup = 32;
    std::vector<Ready> ready_;
    std::map<int64_t, db::ResultSet> templates_;
    std::unique_ptr<FileOwners> owners_;  // which order wrote each file of tmp, opened with the first file
    Config cfg_;
    fs::path out_dir_;
    db::Date run_date_;
};

}  // namespace

std::string pdf_name(const db::Date& d, std::string_view template_id, std::string_view plate, std::string_view number) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, d.day);
    return std::string(date) + "_" + confined(tk::trim(template_id)) + "_" + confined(tk::trim(plate)) + "_" +
           confined(tk::trim(number)) + ".pdf";
}

int run(const RunOptions& options, ui::Console& console, ui::Dialogs& dialogs, RunStats* stats) {
    RunStats local;
    RunStats& st = stats ? *stats : local;
    auto start = Clock::now();
    int code = kExitStartup;
    try {
        Program p(options, console, dialogs, st);
        code = p.run();
    } catch (const ui::Stop& e) {
        console.host(std::string("invoice_export: ") + e.what());
    } catch (const std::exception& e) {
        console.host(std::string("invoice_export: ") + e.what());
    }
    st.total = Clock::now() - start;
    return code;
}

}  // namespace invoice
