#pragma once
// SMTP client: sends one composed message through a server.
#include <map>
#include <memory>
#include <string>

#include "platform/net/common.h"
#include "platform/net/mail.h"

namespace net {

enum class Tls {
    None,       // plain connection
    OnConnect,  // TLS from the first byte (usually port 465)
    StartTls,   // plain connection upgraded by STARTTLS; the message is never sent unencrypted
};

struct MailServer {
    std::string host;
    int port = 25;
    Tls tls = Tls::None;
    std::string user;      // empty: no authentication
    std::string password;  // used only with a user
    Timeouts timeouts;
};

struct SendResult {
    int errors = 0;     // 0: the server accepted the message for every recipient
    std::string error;  // what went wrong, one line per cause joined by "; "
    bool ok() const { return errors == 0; }
};

namespace detail {
class CurlHandle;
}

// Messages sent over one connection to a server, opened with the first and kept for the next: a
// server that takes its time to greet or to check the login costs that once, not once a message.
// Each message is validated and composed, then sent; a refused recipient refuses the whole message,
// so "sent" always means sent to everyone, and nothing is sent when any address is invalid.
// After a failed message the connection is closed and the next message opens a new one. A kept
// connection that the server has ended meanwhile (421, or closed) is opened again for the message,
// which goes out once: nothing of it had been handed over.
class SmtpSession {
public:
    explicit SmtpSession(MailServer server);
    ~SmtpSession();
    SmtpSession(const SmtpSession&) = delete;
    SmtpSession& operator=(const SmtpSession&) = delete;
    SendResult send(const MailMessage& message);

private:
    MailServer server_;
    std::unique_ptr<detail::CurlHandle> curl_;
};

// The kept connections of a run: one session per server, port, TLS mode and login.
class SmtpConnections {
public:
    SendResult send(const MailServer& server, const MailMessage& message);

private:
    std::map<std::string, std::unique_ptr<SmtpSession>> sessions_;
};

// One message over a connection of its own.
SendResult send_mail(const MailServer& server, const MailMessage& message);

}  // namespace net
