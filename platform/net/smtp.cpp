/*
 * Sends composed mail through libcurl, keeping the curl handle between messages so that its
 * connection can be reused. A send checks the server settings, composes the message, then runs one
 * attempt, with a second on a fresh handle only if a kept connection turned out to be dead. Any
 * transfer failure drops the handle. SmtpConnections picks a session by server and login, while
 * send_mail uses a session that ends with the call.
 */
#include "platform/net/smtp.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <unistd.h>

#include "platform/net/curl_handle.h"

namespace net {
namespace {

struct Reader {
    const std::string* data;
    size_t at = 0;
};

// Called by libcurl repeatedly for the next piece of the message. Once everything is copied it
// returns 0, which tells libcurl that the upload is complete.
size_t read_message(char* buf, size_t size, size_t count, void* userdata) {
    auto* r = static_cast<Reader*>(userdata);
    size_t n = std::min(size * count, r->data->size() - r->at);
    std::memcpy(buf, r->data->data() + r->at, n);
    r->at += n;
    return n;
}

// The name this machine greets the server with; "localhost" when it has none usable.
std::string greeting_name() {
    // Zero-filled and passed one byte short, so the name stays terminated even if it is cut off.
    char buf[256] = {};
    if (gethostname(buf, sizeof buf - 1) != 0 || !buf[0]) return "localhost";
    for (const char* p = buf; *p; ++p)
        if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '.' && *p != '-') return "localhost";
    return buf;
}

}  // namespace

SmtpSession::SmtpSession(MailServer server) : server_(std::move(server)) {}

SmtpSession::~SmtpSession() = default;

SendResult SmtpSession::send(const MailMessage& message) {
    if (auto ok = detail::check_host(server_.host, server_.port); !ok) return {1, "SMTP: " + ok.error};
    std::string where = "SMTP " + detail::url_host(server_.host, server_.port);
    if (detail::has_control(server_.user) || detail::has_control(server_.password))
        return {1, where + ": user name or password contains a control character"};

    ComposedMail mail = compose(message);
    // Nothing has been sent yet, so a kept connection stays open after a message refused here.
    if (mail.errors) return {mail.errors, mail.error};

    // libcurl takes the path of an SMTP URL as the name to give in its greeting.
    std::string url = (server_.tls == Tls::OnConnect ? "smtps://" : "smtp://") +
                      detail::url_host(server_.host, server_.port) + "/" + greeting_name();
    std::string from = "<" + mail.envelope_from + ">";
    curl_slist* rcpt = nullptr;
    for (const auto& r : mail.recipients) rcpt = curl_slist_append(rcpt, ("<" + r + ">").c_str());
    Reader reader{&mail.data};
    auto attempt = [&] {
        // A second attempt must read the message from its first byte again.
        reader.at = 0;
        curl_->prepare(url, server_.timeouts, server_.user, server_.password, !server_.user.empty());
        CURL* h = curl_->get();
        // CURLUSESSL_ALL makes the transfer fail when the upgrade is not possible, instead of
        // going on in plain text.
        if (server_.tls == Tls::StartTls) curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.c_str());
        curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt);
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_READFUNCTION, &read_message);
        curl_easy_setopt(h, CURLOPT_READDATA, &reader);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mail.data.size()));
        CURLcode rc = curl_->perform();
        // libcurl keeps only the pointer to this list, and the handle outlives the list, which is
        // freed at the end of the send.
        curl_easy_setopt(h, CURLOPT_MAIL_RCPT, nullptr);
        return rc;
    };
    bool kept = curl_ != nullptr;
    if (!kept) curl_ = std::make_unique<detail::CurlHandle>();
    CURLcode rc = attempt();
    // A kept connection that the server ended while it lay idle fails at the first command of the
    // message, before any of it was handed over: the message goes out on a new connection.
    if (rc != CURLE_OK && kept && curl_->reused_connection() && !curl_->data_sent() &&
        curl_->server_ended(rc)) {
        curl_ = std::make_unique<detail::CurlHandle>();
        rc = attempt();
    }
    curl_slist_free_all(rcpt);
    if (rc != CURLE_OK) {
        // The error text comes from the handle, so it has to be taken before the reset.
        SendResult failed{1, curl_->error_text(where, rc)};
        curl_.reset();  // whatever state the server is in, the next message starts afresh
        return failed;
    }
    return {};
}

SendResult SmtpConnections::send(const MailServer& server, const MailMessage& message) {
    // Line breaks separate the fields so that neighbouring values do not run together. Timeouts
    // are not in the key: a session keeps those it was created with.
    std::string key = server.host + '\n' + std::to_string(server.port) + '\n' +
                      std::to_string(static_cast<int>(server.tls)) + '\n' + server.user + '\n' + server.password;
    auto& session = sessions_[key];
    if (!session) session = std::make_unique<SmtpSession>(server);
    return session->send(message);
}

SendResult send_mail(const MailServer& server, const MailMessage& message) {
    SmtpSession session(server);
    return session.send(message);
}

}  // namespace net
