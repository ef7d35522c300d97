#pragma once
// Real FTP and SMTP servers for tests, on 127.0.0.1 only, each started on a free port and stopped
// when its object goes. Also the failures a client must survive: a port nobody listens on and a
// server that accepts connections but never answers.
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace net::testing {

// A fresh folder under the system's temporary folder (or under `parent`), removed with everything
// in it at the end.
class TempDir {
public:
    TempDir();
    explicit TempDir(const std::filesystem::path& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A helper script run as a child process that prints "READY <port>" once it listens.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& script, const std::vector<std::string>& args);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    int port() const { return port_; }
    void stop();

private:
    int pid_ = -1;
    int port_ = 0;
};

// FTP server with one user whose home folder is `root`. `faults` are options of the server script:
// "--cut-uploads-after" N (an upload is dropped after N bytes, which stay in the file) and
// "--mute" COMMAND (that command is never answered), "--end-session-after-rename" (the login ends
// after every rename), "--no-rename-onto-existing" (a rename onto an existing file is refused),
// "--upload-only" (renames and deletions are refused), "--421-after-rename" (the command after a
// rename is answered with 421 and the login ends) and "--idle-timeout" SECONDS (a login idle that
// long is ended with 421).
class FtpTestServer {
public:
    FtpTestServer(std::filesystem::path root, std::string user, std::string password,
                  std::vector<std::string> faults = {});
    int port() const { return process_.port(); }
    const std::filesystem::path& root() const { return root_; }
    void stop() { process_.stop(); }

private:
    std::filesystem::path root_;
    ServerProcess process_;
};

// A small FTP server of our own on threads of the calling process, for the benchmarks: what the
// script's server costs is its interpreter's time, which a server on another machine does not add to
// the client's. It knows the commands the client sends (USER PASS PWD CWD MKD TYPE EPSV PASV STOR
// RNFR RNTO DELE NOOP QUIT) and no faults; tests of failures use FtpTestServer.
class NativeFtpServer {
public:
    NativeFtpServer(std::filesystem::path root, std::string user, std::string password);
    ~NativeFtpServer();
    NativeFtpServer(const NativeFtpServer&) = delete;
    NativeFtpServer& operator=(const NativeFtpServer&) = delete;
    int port() const { return port_; }
    const std::filesystem::path& root() const { return root_; }

private:
    void accept_loop();
    std::filesystem::path root_;
    std::string user_, password_;
    int listener_ = -1, port_ = 0;
    int wake_[2] = {-1, -1};
    std::mutex m_;
    std::set<int> open_;  // control connections being served
    std::vector<std::thread> sessions_;
    std::thread acceptor_;
};

struct SmtpSinkOptions {
    std::vector<std::string> refuse;          // recipients answered with 550
    std::string auth_user, auth_password;     // non-empty user: AUTH offered and required
    int greeting_delay_ms = 0;                // waited on every connection before the greeting
    double idle_timeout_s = 0;                // a connection idle that long is ended with 421; 0: never
};

// One message as the sink received it, and as a mail reader decodes it.
struct ReceivedMail {
    struct Part {
        std::string content_type, charset, filename, transfer_encoding;
        std::string content;  // decoded
    };
    std::string envelope_from;
    std::vector<std::string> envelope_to;
    int connection = 0;                                        // the sink's number of the connection
    std::string raw;                                           // the data as received
    std::vector<std::pair<std::string, std::string>> headers;  // decoded, unfolded, in order
    std::vector<Part> parts;                                   // leaf parts in order

    // The first header of that name (letter case ignored); "" when there is none.
    std::string header(std::string_view name) const;
    size_t header_count(std::string_view name) const;
};

// SMTP server that keeps every accepted message as a file in `out_dir`.
class SmtpSink {
public:
    explicit SmtpSink(std::filesystem::path out_dir, const SmtpSinkOptions& options = {});
    int port() const { return process_.port(); }
    // Received messages in arrival order.
    std::vector<ReceivedMail> messages() const;
    void stop() { process_.stop(); }

private:
    static std::vector<std::string> arguments(const std::filesystem::path& out, const SmtpSinkOptions& options);
    std::filesystem::path out_;
    ServerProcess process_;
};

// Listens on 127.0.0.1 and never accepts or answers: a hung server.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A loopback port with no listener at the moment of the call.
int unused_port();

}  // namespace net::testing
