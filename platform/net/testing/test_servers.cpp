/*
 * Runs the Python helper scripts as child processes, reads back what they leave on disk, and opens
 * plain loopback sockets where no script is needed. The ServerProcess constructor returns only
 * after the child has announced its port, so an FtpTestServer or SmtpSink can be connected to as
 * soon as it exists. Mail comes back through files: messages() reads the sink's folder afresh on
 * each call and builds its result from what it finds. Setup errors are thrown as exceptions, and
 * each destructor here releases what its own object holds.
 */
#include "platform/net/testing/test_servers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "testing/text_files.h"

namespace net::testing {
namespace fs = std::filesystem;
namespace {

using testing_support::lines_of;
using testing_support::read_file;

// Empty fields are kept, so columns hold their positions: "a\t\tb" gives three fields, and an
// empty line gives one empty field.
std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        out.push_back(line.substr(start, tab - start));
    out.push_back(line.substr(start));
    return out;
}

bool same_name(std::string_view a, std::string_view b) {
    // The four-iterator form compares lengths too, so a name never matches a mere prefix of
    // another.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values, which a plain char above 127 can be.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Binds without listening. The caller owns the returned descriptor and must close it.
int loopback_socket(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("test server: no socket");
    // Zeroing leaves sin_port at 0, which lets the kernel pick a free port; getsockname then reads
    // back which one it was.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        close(fd);
        throw std::runtime_error("test server: cannot bind a loopback port");
    }
    port = ntohs(a.sin_port);
    return fd;
}

}  // namespace

TempDir::TempDir() : TempDir(fs::temp_directory_path()) {}

TempDir::TempDir(const fs::path& parent) {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path p = parent / ("net-test-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        // False means the name is already taken, so another random one is tried; other errors
        // throw from here.
        if (fs::create_directory(p)) {
            path_ = p;
            return;
        }
    }
    throw std::runtime_error("test server: cannot create a temporary folder");
}

TempDir::~TempDir() {
    // With an error_code, remove_all reports trouble there instead of throwing a filesystem error
    // out of a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

ServerProcess::ServerProcess(const std::string& script, const std::vector<std::string>& args) {
    std::string path = std::string(NET_TEST_SCRIPTS_DIR) + "/" + script;
    std::vector<std::string> argv_s{NET_TEST_PYTHON, path};
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    // These pointers lead into the strings of argv_s, which must stay unchanged until execv.
    // Everything is built before fork because the child of a threaded process should not allocate
    // memory.
    std::vector<char*> argv;
    for (auto& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    // Close-on-exec keeps the pipe out of other children started meanwhile; a stray write end
    // would hold back end-of-file. The copy made by dup2 does not carry the flag, so the script
    // keeps its stdout.
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("test server: no pipe");
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("test server: cannot start " + script);
    if (pid == 0) {
        // The server must not outlive a test process that crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(out[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        // _exit skips the exit handlers and stdio buffers copied from the parent, which exit would
        // run and flush a second time.
        _exit(127);
    }
    // While the parent held its own write end, read could never report that the child had died.
    close(out[1]);
    // Set before the wait below, so that stop() can find the child if it fails to start.
    pid_ = pid;

    std::string got;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The line may arrive in pieces, so it is collected until a newline, end-of-file or 20
    // seconds. The short poll lets the deadline be checked about five times a second.
    while (got.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 200) > 0) {
            char buf[128];
            ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            got.append(buf, static_cast<size_t>(n));
        }
    }
    close(out[0]);
    if (got.rfind("READY ", 0) != 0) {
        // The destructor does not run when a constructor throws, so the child is ended here.
        stop();
        throw std::runtime_error("test server " + script + " did not start (see its messages above)");
    }
    // Skips the 6 characters of "READY "; "READY 40123\n" gives 40123, as atoi stops at the
    // newline.
    port_ = std::atoi(got.c_str() + 6);
}

ServerProcess::~ServerProcess() { stop(); }

// May be called repeatedly: pid_ is -1 once the child is reaped. The child gets about 5 seconds
// (100 waits of 50 ms) to obey SIGTERM before SIGKILL, and waitpid leaves no zombie behind.
void ServerProcess::stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

namespace {
std::vector<std::string> ftp_arguments(const fs::path& root, std::string user, std::string password,
                                       std::vector<std::string> faults) {
    std::vector<std::string> args{"--root", root.string(), "--user", std::move(user), "--password", std::move(password)};
    for (auto& f : faults) args.push_back(std::move(f));
    return args;
}
}  // namespace

// root_ is declared before process_, so it is already set when the arguments are built from it.
FtpTestServer::FtpTestServer(fs::path root, std::string user, std::string password, std::vector<std::string> faults)
    : root_(std::move(root)),
      process_("ftp_server.py", ftp_arguments(root_, std::move(user), std::move(password), std::move(faults))) {}

// Options at their defaults add no argument. Each refused recipient gets its own "--refuse".
std::vector<std::string> SmtpSink::arguments(const fs::path& out, const SmtpSinkOptions& options) {
    std::vector<std::string> args{"--out", out.string()};
    for (const auto& r : options.refuse) args.insert(args.end(), {"--refuse", r});
    if (!options.auth_user.empty()) args.insert(args.end(), {"--auth", options.auth_user + ":" + options.auth_password});
    if (options.greeting_delay_ms > 0) args.insert(args.end(), {"--greeting-delay", std::to_string(options.greeting_delay_ms)});
    if (options.idle_timeout_s > 0) args.insert(args.end(), {"--idle-timeout", std::to_string(options.idle_timeout_s)});
    return args;
}

// Reads out_, not out_dir, which has been moved from by then; this relies on out_ being declared
// before process_.
SmtpSink::SmtpSink(fs::path out_dir, const SmtpSinkOptions& options)
    : out_(std::move(out_dir)), process_("smtp_sink.py", arguments(out_, options)) {}

std::vector<ReceivedMail> SmtpSink::messages() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(out_))
        if (e.path().extension() == ".eml") files.push_back(e.path());
    // A directory is listed in no particular order, so the arrival order rests on the file names
    // sorting that way.
    std::sort(files.begin(), files.end());
    std::vector<ReceivedMail> out;
    for (const auto& f : files) {
        ReceivedMail m;
        fs::path d = f;
        // The decoded pieces of "a.eml" are in the folder "a.d" beside it.
        d.replace_extension(".d");
        m.raw = read_file(f);
        for (const auto& line : lines_of(read_file(d / "envelope"))) {
            if (line.rfind("from ", 0) == 0) m.envelope_from = line.substr(5);
            if (line.rfind("to ", 0) == 0) m.envelope_to.push_back(line.substr(3));
            if (line.rfind("connection ", 0) == 0) m.connection = std::atoi(line.c_str() + 11);
        }
        for (const auto& line : lines_of(read_file(d / "headers"))) {
            // Splits at the first ": " only, so a value may contain another one.
            size_t colon = line.find(": ");
            if (colon != std::string::npos) m.headers.emplace_back(line.substr(0, colon), line.substr(colon + 2));
        }
        for (const auto& line : lines_of(read_file(d / "parts"))) {
            auto f5 = split_tabs(line);
            if (f5.size() < 5) continue;
            // Column 0 names the content file, so "2" reads "part2"; columns 1 to 4 fill the
            // fields in the order Part declares them.
            m.parts.push_back({f5[1], f5[2], f5[3], f5[4], read_file(d / ("part" + f5[0]))});
        }
        out.push_back(std::move(m));
    }
    return out;
}

// A header present with an empty value looks the same as a missing one; header_count tells them
// apart.
std::string ReceivedMail::header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (same_name(n, name)) return v;
    return {};
}

size_t ReceivedMail::header_count(std::string_view name) const {
    return std::count_if(headers.begin(), headers.end(), [&](const auto& h) { return same_name(h.first, name); });
}

SilentServer::SilentServer() {
    fd_ = loopback_socket(port_);
    // The kernel completes connections into the backlog; nothing ever reads or writes them.
    if (listen(fd_, 16) != 0) {
        // No destructor follows a throwing constructor, so the socket is closed by hand.
        close(fd_);
        throw std::runtime_error("test server: cannot listen");
    }
}

SilentServer::~SilentServer() { close(fd_); }

int unused_port() {
    int port = 0;
    // The socket never listened, so connecting to the port is refused until somebody else takes
    // it.
    close(loopback_socket(port));
    return port;
}

}  // namespace net::testing
