#pragma once
// SMTP client: sends one composed message through a server.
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

// Validates and composes the message, then sends it. A refused recipient refuses the whole message, so
// "sent" always means sent to everyone. Nothing is sent when any address is invalid.
SendResult send_mail(const MailServer& server, const MailMessage& message);

}  // namespace net
