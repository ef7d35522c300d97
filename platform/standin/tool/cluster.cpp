#include "platform/standin/tool/cluster.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/db/connection.h"

namespace fs = std::filesystem;

namespace standin::cluster {
namespace {

const std::string kBin = "/usr/lib/postgresql/15/bin/";
const std::string kSuperuser = "postgres";
constexpr int kPort = 5432;

struct Outcome {
    int status = -1;
    std::string output;  // standard output and error together
};

// The account the server runs under: ourselves, or `postgres` when we are root (the server
// refuses to run as root).
struct Account {
    bool switch_user = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

Account server_account() {
    Account a;
    if (geteuid() != 0) return a;
    struct passwd* pw = getpwnam("postgres");
    if (!pw) throw Failure("running as root, but there is no 'postgres' user to run the server as");
    a.switch_user = true;
    a.uid = pw->pw_uid;
    a.gid = pw->pw_gid;
    return a;
}

// Runs a program without a shell; as the server's account when `as_server`.
Outcome run(const std::vector<std::string>& argv, bool as_server, const std::string& input = "",
            const std::string& cwd = "") {
    Account acc = as_server ? server_account() : Account{};
    int out_pipe[2], in_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(in_pipe) != 0) throw Failure("cannot create a pipe: " + std::string(strerror(errno)));
    pid_t pid = fork();
    if (pid < 0) throw Failure("cannot start " + argv[0] + ": " + strerror(errno));
    if (pid == 0) {
        dup2(in_pipe[0], 0);
        dup2(out_pipe[1], 1);
        dup2(out_pipe[1], 2);
        close(in_pipe[0]); close(in_pipe[1]); close(out_pipe[0]); close(out_pipe[1]);
        // The server outlives this program: it keeps no descriptor of its caller, such as the lock
        // file of a benchmark run under flock, which would stay held as long as the server runs.
        close_range(3, ~0U, 0);
        if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
        if (acc.switch_user) {
            if (setgroups(0, nullptr) != 0 || setgid(acc.gid) != 0 || setuid(acc.uid) != 0) _exit(126);
            // A working folder the server's account may enter.
            if (cwd.empty() && chdir("/tmp") != 0) _exit(126);
        }
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(in_pipe[0]);
    close(out_pipe[1]);
    if (!input.empty()) {
        size_t off = 0;
        while (off < input.size()) {
            ssize_t n = write(in_pipe[1], input.data() + off, input.size() - off);
            if (n <= 0) break;
            off += size_t(n);
        }
    }
    close(in_pipe[1]);
    Outcome o;
    char buf[4096];
    for (;;) {
        ssize_t n = read(out_pipe[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        o.output.append(buf, size_t(n));
    }
    close(out_pipe[0]);
    int st = 0;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {}
    o.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
    if (o.status == 127) o.output += "cannot run " + argv[0];
    return o;
}

std::string trimmed(std::string s) {
    while (!s.empty() && std::isspace((unsigned char)s.back())) s.pop_back();
    size_t b = 0;
    while (b < s.size() && std::isspace((unsigned char)s[b])) ++b;
    return s.substr(b);
}

fs::path pointer_file(const std::string& dir) { return fs::path(dir) / "cluster"; }

// The cluster's home as DIR points to it; empty when DIR has none.
std::string home_of(const std::string& dir) {
    std::ifstream in(pointer_file(dir));
    std::string home;
    std::getline(in, home);
    return trimmed(home);
}

std::string require_home(const std::string& dir) {
    std::string home = home_of(dir);
    if (home.empty() || !fs::exists(fs::path(home) / "data" / "PG_VERSION"))
        throw Failure("no stand-in cluster in " + dir + " (run: standin start " + dir + ")");
    return home;
}

void write_file(const fs::path& p, const std::string& text, mode_t mode = 0644) {
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0) throw Failure("cannot write " + p.string() + ": " + strerror(errno));
    size_t off = 0;
    while (off < text.size()) {
        ssize_t n = ::write(fd, text.data() + off, text.size() - off);
        if (n <= 0) { ::close(fd); throw Failure("cannot write " + p.string()); }
        off += size_t(n);
    }
    ::close(fd);
}

std::string random_hex(size_t bytes) {
    std::ifstream r("/dev/urandom", std::ios::binary);
    std::string out;
    const char* hex = "0123456789abcdef";
    for (size_t i = 0; i < bytes; ++i) {
        int c = r.get();
        if (c < 0) throw Failure("cannot read /dev/urandom");
        out += hex[(c >> 4) & 15];
        out += hex[c & 15];
    }
    return out;
}

std::vector<std::string> client(const std::string& home, const std::string& program) {
    return {kBin + program, "-h", home, "-p", std::to_string(kPort), "-U", kSuperuser};
}

// Runs SQL text through psql on a database; psql variables (:name, :'name', :"name") quote values.
Outcome psql(const std::string& home, const std::string& db, const std::string& sql,
             const std::vector<std::pair<std::string, std::string>>& vars = {}) {
    auto argv = client(home, "psql");
    argv.insert(argv.end(), {"-X", "-q", "-A", "-t", "-v", "ON_ERROR_STOP=1", "-d", db});
    // Variables go in on standard input, not the command line, where every local user could read
    // them (one of them is a password).
    std::string input;
    for (const auto& [k, v] : vars) {
        input += "\\set " + k + " '";
        for (char ch : v) {
            if (ch == '\'') input += "''";
            else if (ch == '\\') input += "\\\\";
            else if (ch == '\n') input += "\\n";
            else if (ch == '\r') input += "\\r";
            else input += ch;
        }
        input += "'\n";
    }
    return run(argv, false, input + sql);
}

void check(const Outcome& o, const std::string& what) {
    if (o.status != 0) throw Failure(what + ": " + trimmed(o.output));
}

bool server_running(const std::string& home) {
    return run({kBin + "pg_ctl", "status", "-D", home + "/data"}, true).status == 0;
}

// Deletes a cluster's home without waiting for it: the folder takes a name no start uses and a
// process of its own, detached, deletes it (a test run's cluster holds hundreds of databases, whose
// files take long to delete). Where no such process can be started the folder is deleted here.
void delete_aside(const std::string& home) {
    std::string aside = home + ".deleted";
    std::error_code ec;
    fs::rename(home, aside, ec);
    if (ec) {
        fs::remove_all(home);
        return;
    }
    pid_t child = fork();
    if (child == 0) {
        // The child leaves at once; its child, which nothing waits for, runs the deletion.
        setsid();
        if (fork() == 0) {
            int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) { dup2(null, 0); dup2(null, 1); dup2(null, 2); }
            execl("/bin/rm", "rm", "-rf", "--", aside.c_str(), static_cast<char*>(nullptr));
        }
        _exit(0);
    }
    int st = 0;
    if (child < 0 || waitpid(child, &st, 0) < 0 || !WIFEXITED(st) || WEXITSTATUS(st) != 0) fs::remove_all(aside);
}

void remove_cluster(const std::string& dir) {
    std::string home = home_of(dir);
    if (!home.empty()) {
        // The data is deleted next: the server stops at once, without the checkpoint that a clean
        // stop writes for a next start (seconds after a test run has made hundreds of databases).
        if (fs::exists(fs::path(home) / "data" / "PG_VERSION") && server_running(home))
            check(run({kBin + "pg_ctl", "stop", "-D", home + "/data", "-m", "immediate", "-w", "-t", "60"}, true),
                  "cannot stop the stand-in server");
        // Only a home this tool made is ever deleted, whatever the pointer says.
        if (home.rfind("/tmp/standin-", 0) == 0 && home.find("..") == std::string::npos) delete_aside(home);
    }
    fs::remove(pointer_file(dir));
}

std::string create_cluster(const std::string& dir) {
    fs::create_directories(dir);
    char tmpl[] = "/tmp/standin-XXXXXX";
    if (!mkdtemp(tmpl)) throw Failure(std::string("cannot create a folder under /tmp: ") + strerror(errno));
    std::string home = tmpl;
    Account acc = server_account();
    if (acc.switch_user && chown(home.c_str(), acc.uid, acc.gid) != 0) {
        fs::remove_all(home);
        throw Failure("cannot hand " + home + " to the postgres user: " + strerror(errno));
    }
    try {
        Outcome o = run({kBin + "initdb", "-D", home + "/data", "-U", kSuperuser, "-E", "UTF8", "--locale=C.UTF-8",
                         "-A", "trust", "--no-sync"},
                        true);
        check(o, "initdb failed");
        std::ofstream conf(home + "/data/postgresql.conf", std::ios::app);
        conf << "\n# stand-in: unix socket only, no TCP port\n"
             << "listen_addresses = ''\n"
             << "unix_socket_directories = '" << home << "'\n"
             << "port = " << kPort << "\n"
             << "max_connections = 200\n"
             // A throwaway cluster for tests and the demo: speed over crash safety.
             << "fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n"
             // The upgrade's statements are each planned and run once: compiling a whole-table
             // update to machine code costs more than the update saves by it.
             << "jit = off\n"
             // Room for a firm's whole database in the server's cache, for the hashes and sorts of
             // whole-table updates and for index builds; no replica, so that a table rewritten or
             // indexed in the transaction that made it writes no log of its pages, and no
             // checkpoint in the middle of the big rewrites.
             << "shared_buffers = 512MB\nwork_mem = 64MB\nmaintenance_work_mem = 256MB\n"
             << "wal_level = minimal\nmax_wal_senders = 0\nmax_wal_size = 8GB\ncheckpoint_timeout = 1h\n";
        conf.close();
        if (!conf) throw Failure("cannot write the server settings");
        // The password login and the logins that stand for SQL Server's (members of standin_logins,
        // made by the compat schema) are checked by password; every other local login is trusted.
        write_file(home + "/data/pg_hba.conf", std::string("local all ") + kPasswordLogin +
                                                   " scram-sha-256\nlocal all +standin_logins scram-sha-256\n"
                                                   "local all all trust\n",
                   0600);
        write_file(pointer_file(dir), home + "\n");
    } catch (...) {
        fs::remove_all(home);
        throw;
    }
    return home;
}

}  // namespace

int port() { return kPort; }

std::string socket_dir(const std::string& dir) { return require_home(dir); }

bool running(const std::string& dir) {
    std::string home = home_of(dir);
    return !home.empty() && fs::exists(fs::path(home) / "data" / "PG_VERSION") && server_running(home);
}

void start(const std::string& dir, bool fresh) {
    if (fresh) remove_cluster(dir);
    std::string home = home_of(dir);
    bool created = false;
    if (home.empty() || !fs::exists(fs::path(home) / "data" / "PG_VERSION")) {
        if (!home.empty()) remove_cluster(dir);
        home = create_cluster(dir);
        created = true;
    }
    if (!server_running(home)) {
        Outcome o = run({kBin + "pg_ctl", "start", "-D", home + "/data", "-l", home + "/server.log", "-w", "-t", "60"},
                        true);
        if (o.status != 0) {
            std::ifstream log(home + "/server.log");
            std::stringstream tail;
            tail << log.rdbuf();
            std::string t = tail.str();
            if (t.size() > 2000) t = t.substr(t.size() - 2000);
            throw Failure("the stand-in server did not start: " + trimmed(o.output) + "\n" + trimmed(t));
        }
    }
    if (created) {
        std::string pw = random_hex(16);
        check(psql(home, "postgres", "CREATE ROLE " + std::string(kPasswordLogin) + " LOGIN PASSWORD :'pw';\n",
                   {{"pw", pw}}),
              "cannot create the password login");
        write_file(home + "/login_password", pw + "\n", 0600);
    }
}

void stop(const std::string& dir) {
    std::string home = home_of(dir);
    if (home.empty() || !fs::exists(fs::path(home) / "data" / "PG_VERSION") || !server_running(home)) return;
    check(run({kBin + "pg_ctl", "stop", "-D", home + "/data", "-m", "fast", "-w", "-t", "60"}, true),
          "cannot stop the stand-in server");
}

void remove(const std::string& dir) { remove_cluster(dir); }

std::string login_password(const std::string& dir) {
    std::ifstream in(require_home(dir) + "/login_password");
    std::string pw;
    std::getline(in, pw);
    return trimmed(pw);
}

void createdb(const std::string& dir, const std::string& name, const std::string& template_name) {
    std::string home = require_home(dir);
    auto argv = client(home, "createdb");
    if (!template_name.empty()) argv.insert(argv.end(), {"-T", template_name});
    argv.push_back("--");
    argv.push_back(name);
    // A copy fails while someone is still connected to its template (for a moment after a
    // template was built); try again briefly.
    Outcome o;
    for (int attempt = 0; attempt < 50; ++attempt) {
        o = run(argv, false);
        if (o.status == 0 || o.output.find("is being accessed by other users") == std::string::npos) break;
        usleep(100 * 1000);
    }
    check(o, "cannot create database " + name);
    if (!template_name.empty()) return;
    fs::path compat = fs::path(OXA_SOURCE_ROOT) / "platform/standin/compat";
    if (!fs::is_directory(compat)) return;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(compat))
        if (e.is_regular_file() && e.path().extension() == ".sql") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        auto args = client(home, "psql");
        args.insert(args.end(), {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-d", name, "-f", f.string()});
        Outcome r = run(args, false);
        if (r.status != 0) {
            // A half-installed database would only mislead: it goes.
            auto drop = client(home, "dropdb");
            drop.insert(drop.end(), {"--force", "--", name});
            run(drop, false);
            throw Failure("cannot install " + f.filename().string() + " into database " + name + ": " +
                          trimmed(r.output));
        }
    }
}

void dropdb(const std::string& dir, const std::string& name) {
    std::string home = require_home(dir);
    auto argv = client(home, "dropdb");
    argv.insert(argv.end(), {"--force", "--", name});
    check(run(argv, false), "cannot drop database " + name);
}

bool database_exists(const std::string& dir, const std::string& name) {
    Outcome o = psql(require_home(dir), "postgres", "SELECT count(*) FROM pg_database WHERE datname = :'name';\n",
                     {{"name", name}});
    check(o, "cannot read the list of databases");
    return trimmed(o.output) == "1";
}

bool is_template(const std::string& dir, const std::string& name) {
    Outcome o = psql(require_home(dir), "postgres",
                     "SELECT count(*) FROM pg_database WHERE datname = :'name' AND datistemplate;\n", {{"name", name}});
    check(o, "cannot read the list of databases");
    return trimmed(o.output) == "1";
}

void set_template(const std::string& dir, const std::string& name, bool is_template) {
    Outcome o = psql(require_home(dir), "postgres",
                     std::string("ALTER DATABASE :\"name\" WITH IS_TEMPLATE ") + (is_template ? "true" : "false") +
                         ";\n",
                     {{"name", name}});
    check(o, "cannot mark database " + name + " as a template");
}

unsigned long long next_oid(const std::string& dir) {
    // A table made for the purpose takes the next ids (its row type's among them).
    Outcome o = psql(require_home(dir), "postgres",
                     "CREATE TABLE standin_oid_probe ();\nSELECT 'standin_oid_probe'::regclass::oid::bigint;\n"
                     "DROP TABLE standin_oid_probe;\n");
    check(o, "cannot read the next object id");
    return std::stoull(trimmed(o.output)) + 16;
}

void restart_at_oid(const std::string& dir, unsigned long long oid) {
    std::string home = require_home(dir);
    stop(dir);
    check(run({kBin + "pg_resetwal", "-o", std::to_string(oid), "-D", home + "/data"}, true),
          "cannot set the next object id");
    start(dir);
}

std::string connstr(const std::string& dir, const std::string& name) {
    db::ConnectionParts p;
    p.driver = "PostgreSQL Unicode";
    p.server = require_home(dir);
    p.user = kSuperuser;
    p.database = name;
    // Booleans as bits; no driver logs (they could hold statement texts).
    p.extra = "Port=" + std::to_string(kPort) + ";BoolsAsChar=0;CommLog=0;Debug=0";
    return db::connection_string(p);
}

std::vector<std::string> split_batches(std::string_view script) {
    std::vector<std::string> out;
    std::string cur;
    auto flush = [&] {
        if (cur.find_first_not_of(" \t\r\n") != std::string::npos) out.push_back(cur);
        cur.clear();
    };
    size_t i = 0;
    while (i < script.size()) {
        size_t nl = script.find('\n', i);
        if (nl == std::string_view::npos) nl = script.size();
        std::string_view line = script.substr(i, nl - i);
        std::string t = trimmed(std::string(line));
        if (t.size() == 2 && std::toupper((unsigned char)t[0]) == 'G' && std::toupper((unsigned char)t[1]) == 'O') {
            flush();
        } else {
            cur.append(line);
            cur += '\n';
        }
        if (nl == script.size()) break;
        i = nl + 1;
    }
    flush();
    return out;
}

}  // namespace standin::cluster
