/*
 * A small FTP server for tests, serving one folder on a loopback port. An acceptor thread takes
 * control connections and starts a thread with a Session for each; the session reads commands line
 * by line and answers them, and uploads arrive over a separate passive data connection. Client
 * paths are resolved step by step against the session's current folder and refused when they climb
 * above the root. The set of open descriptors is shared between threads under a mutex, so that the
 * destructor can wake every session and join it.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/net/testing/test_servers.h"

namespace net::testing {
namespace fs = std::filesystem;
namespace {

// Limits how long an upload waits for the client to open its data connection, so a client that
// stays away does not block the session for good.
constexpr int kDataWaitMs = 5000;

// Serves both the control port and the passive data ports. The address is bound with port 0, so
// the system picks a free port, and getsockname then reads back which one. Returns -1 on failure,
// with nothing left open and the port argument untouched.
int listening_socket(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 64) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(a.sin_port);
    return fd;
}

// A send may take only part of the text, so it repeats with the rest until nothing is left.
bool send_all(int fd, std::string_view s) {
    while (!s.empty()) {
        // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE
        // and end the whole test process.
        ssize_t n = ::send(fd, s.data(), s.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        s.remove_prefix(size_t(n));
    }
    return true;
}

// One logged-in control connection, served on its own thread until QUIT or the client goes.
class Session {
public:
    // Keeps references to the server's strings and root, so the server must outlive the session;
    // its destructor joins the session threads before these members go.
    Session(int fd, const fs::path& root, const std::string& user, const std::string& password)
        : fd_(fd), root_(root), user_(user), password_(password) {}
    // Closes only a passive listener still waiting for an upload. The control descriptor belongs
    // to the thread that runs the session.
    ~Session() {
        if (passive_ >= 0) close(passive_);
    }

    // Splits each line at the first blank only, so file names may contain blanks. The verb is
    // compared in upper case; the argument keeps its case.
    void serve() {
        reply("220 test ftp ready");
        std::string line;
        while (next_line(line)) {
            size_t sp = line.find(' ');
            std::string verb = line.substr(0, sp);
            for (char& c : verb) c = char(std::toupper(static_cast<unsigned char>(c)));
            std::string arg = sp == std::string::npos ? std::string() : line.substr(sp + 1);
            if (!command(verb, arg)) return;
        }
    }

private:
    bool reply(std::string_view text) { return send_all(fd_, std::string(text) + "\r\n"); }

    // Takes one line from the buffer and leaves the rest for the next call, as a single recv may
    // bring several commands or part of one. CRLF and bare LF both end a line. Text without a line
    // end is dropped when the client closes.
    bool next_line(std::string& line) {
        for (;;) {
            if (size_t nl = in_.find('\n'); nl != std::string::npos) {
                line = in_.substr(0, nl);
                in_.erase(0, nl + 1);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                return true;
            }
            char buf[4096];
            ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) return false;
            in_.append(buf, size_t(n));
        }
    }

    // The folders of a path of the client's from the root, or nothing when it would lead out of it.
    std::optional<std::vector<std::string>> parts_of(const std::string& arg) const {
        // An absolute path starts at the root, a relative one at the current folder. From a/b,
        // "../c" gives a/c, while "../../../c" is refused because the third step finds nothing
        // left to remove.
        std::vector<std::string> parts = arg.starts_with("/") ? std::vector<std::string>{} : cwd_;
        size_t start = 0;
        // The bound includes the size so that an empty argument still gets one round; its empty
        // part is skipped and the result is the current folder.
        while (start <= arg.size()) {
            size_t slash = arg.find('/', start);
            if (slash == std::string::npos) slash = arg.size();
            std::string part = arg.substr(start, slash - start);
            if (part == "..") {
                if (parts.empty()) return std::nullopt;
                parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            start = slash + 1;
        }
        return parts;
    }

    std::optional<fs::path> inside(const std::string& arg) const {
        auto parts = parts_of(arg);
        if (!parts) return std::nullopt;
        fs::path p = root_;
        for (const auto& part : *parts) p /= part;
        return p;
    }

    // Shows the path as the client sees it, from the root, without revealing where the folder lies
    // on disk.
    std::string cwd_text() const {
        std::string s;
        for (const auto& p : cwd_) s += "/" + p;
        return s.empty() ? "/" : s;
    }

    // Returns whether the session goes on: false after QUIT or when a reply could not be sent.
    // Refused commands are answered and the connection stays open.
    bool command(const std::string& verb, const std::string& arg) {
        if (verb == "USER") {
            named_ = arg;
            // A new user name ends an earlier login until a matching password follows.
            logged_in_ = false;
            return reply("331 Username ok, send password.");
        }
        if (verb == "PASS") {
            logged_in_ = named_ == user_ && arg == password_;
            return reply(logged_in_ ? "230 Login successful." : "530 Authentication failed.");
        }
        if (verb == "QUIT") {
            reply("221 Goodbye.");
            return false;
        }
        // Every command below this point needs a login.
        if (!logged_in_) return reply("530 Log in with USER and PASS first.");
        std::error_code ec;
        if (verb == "PWD") return reply("257 \"" + cwd_text() + "\" is the current directory.");
        if (verb == "TYPE") return reply("200 Type set.");
        if (verb == "NOOP") return reply("200 I successfully done nothin'.");
        if (verb == "CWD") {
            auto parts = parts_of(arg);
            auto p = inside(arg);
            if (!p || !fs::is_directory(*p, ec)) return reply("550 No such directory.");
            // The current folder changes only after the check succeeded. The parts are present
            // here, since the path was built from the same ones.
            cwd_ = std::move(*parts);
            return reply("250 \"" + cwd_text() + "\" is the current directory.");
        }
        if (verb == "MKD") {
            auto p = inside(arg);
            // create_directory also returns false for a folder that already exists, so that gets a
            // 550 as well.
            if (!p || !fs::create_directory(*p, ec)) return reply("550 Cannot create the directory.");
            return reply("257 Directory created.");
        }
        if (verb == "DELE") {
            auto p = inside(arg);
            if (!p || !fs::is_regular_file(*p, ec) || !fs::remove(*p, ec)) return reply("550 No such file.");
            return reply("250 File removed.");
        }
        if (verb == "RNFR") {
            auto p = inside(arg);
            if (!p || !fs::exists(*p, ec)) return reply("550 No such file or directory.");
            rename_from_ = *p;
            return reply("350 Ready for destination name.");
        }
        if (verb == "RNTO") {
            auto p = inside(arg);
            // Takes the remembered source and clears it, so each RNFR serves one RNTO, even if
            // that one is then refused.
            std::optional<fs::path> from = std::exchange(rename_from_, std::nullopt);
            if (!from) return reply("503 Bad sequence of commands: use RNFR first.");
            if (!p) return reply("550 Not a valid name.");
            fs::rename(*from, *p, ec);
            return reply(ec ? "550 Rename failed." : "250 Renaming ok.");
        }
        if (verb == "EPSV" || verb == "PASV") {
            // A repeated request replaces the earlier listener, which would otherwise be left
            // open.
            if (passive_ >= 0) close(passive_);
            int port = 0;
            passive_ = listening_socket(port);
            if (passive_ < 0) return reply("425 Cannot open a data connection.");
            // PASV sends the port as two numbers, high byte first: port 50000 becomes 195,80, as
            // 195 * 256 + 80 = 50000. EPSV sends it whole.
            char text[96];
            if (verb == "EPSV")
                std::snprintf(text, sizeof text, "229 Entering extended passive mode (|||%d|).", port);
            else
                std::snprintf(text, sizeof text, "227 Entering passive mode (127,0,0,1,%d,%d).", port / 256, port % 256);
            return reply(text);
        }
        if (verb == "STOR") return store(arg);
        return reply("502 Command not implemented.");
    }

    bool store(const std::string& arg) {
        auto p = inside(arg);
        if (!p) return reply("550 Not a valid name.");
        if (passive_ < 0) return reply("425 Use EPSV or PASV first.");
        // The listener is taken out of the session and used for this upload alone, so the next one
        // needs a new EPSV or PASV. From here on this method has to close it.
        int listener = std::exchange(passive_, -1);
        // Opened before the 150 reply, so a path that cannot be written is reported without
        // waiting for data.
        std::ofstream out(*p, std::ios::binary | std::ios::trunc);
        if (!out) {
            close(listener);
            return reply("550 Cannot write the file.");
        }
        reply("150 File status okay. About to open data connection.");
        pollfd w{listener, POLLIN, 0};
        int data = poll(&w, 1, kDataWaitMs) > 0 ? accept4(listener, nullptr, nullptr, SOCK_CLOEXEC) : -1;
        // One data connection is all an upload gets, so the listener goes whether or not the
        // client came.
        close(listener);
        if (data < 0) return reply("425 No data connection.");
        char buf[65536];
        ssize_t n;
        while ((n = ::recv(data, buf, sizeof buf, 0)) > 0) out.write(buf, n);
        close(data);
        // Closing writes out what is still buffered, so a late write error shows in the stream
        // state checked next. A receive result of 0 is the client's normal end of file; a negative
        // one is a broken transfer.
        out.close();
        if (n < 0 || !out) return reply("426 Transfer aborted.");
        return reply("226 Transfer complete.");
    }

    int fd_;
    const fs::path& root_;
    const std::string& user_;
    const std::string& password_;
    std::string in_, named_;
    bool logged_in_ = false;
    // Folder names from the root down; empty means the root itself.
    std::vector<std::string> cwd_;
    std::optional<fs::path> rename_from_;
    int passive_ = -1;
};

}  // namespace

NativeFtpServer::NativeFtpServer(fs::path root, std::string user, std::string password)
    : root_(std::move(root)), user_(std::move(user)), password_(std::move(password)) {
    listener_ = listening_socket(port_);
    if (listener_ < 0) throw std::runtime_error("test server: cannot listen on a loopback port");
    if (pipe2(wake_, O_CLOEXEC) != 0) {
        // The destructor does not run when a constructor throws, so the listener has to be closed
        // here.
        close(listener_);
        throw std::runtime_error("test server: no pipe");
    }
    // Started last, because the thread uses the listener and the pipe at once.
    acceptor_ = std::thread([this] { accept_loop(); });
}

NativeFtpServer::~NativeFtpServer() {
    (void)!write(wake_[1], "x", 1);
    // With the acceptor gone, no further session can be added while the existing ones are being
    // ended.
    acceptor_.join();
    {
        std::lock_guard<std::mutex> l(m_);
        // Shutting the sockets down makes a recv waiting for a command return, which ends its
        // session. The descriptors are closed by their own threads.
        for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
    }
    // Joined without holding the mutex, as each session thread needs it to take its descriptor out
    // of the set.
    for (auto& t : sessions_) t.join();
    close(listener_);
    close(wake_[0]);
    close(wake_[1]);
}

void NativeFtpServer::accept_loop() {
    for (;;) {
        // Waits on the listener and the wake pipe together, so the destructor can end a wait that
        // has no time limit.
        pollfd p[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (poll(p, 2, -1) < 0) continue;
        if (p[1].revents) return;
        int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Replies follow each other without the client writing in between (150, then 226):
        // waiting for its acknowledgement of the first would hold the second for its delay.
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        // Held until the descriptor is in the set and its thread is stored. A session that ends at
        // once waits here before removing its entry.
        std::lock_guard<std::mutex> l(m_);
        open_.insert(fd);
        sessions_.emplace_back([this, fd] {
            Session(fd, root_, user_, password_).serve();
            // Removal and close happen under one lock; otherwise the destructor could shut down a
            // descriptor number already closed and given to something else.
            std::lock_guard<std::mutex> l2(m_);
            open_.erase(fd);
            close(fd);
        });
    }
}

}  // namespace net::testing
