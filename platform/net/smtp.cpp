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

size_t read_message(char* buf, size_t size, size_t count, void* userdata) {
    auto* r = static_cast<Reader*>(userdata);
    size_t n = std::min(size * count, r->data->size() - r->at);
    std::memcpy(buf, r->data->data() + r->at, n);
    r->at += n;
    return n;
}

// The name this machine greets the server with; "localhost" when it has none usable.
std::string greeting_name() {
    char buf[256] = {};
    if (gethostname(buf, sizeof buf - 1) != 0 || !buf[0]) return "localhost";
    for (const char* p = buf; *p; ++p)
        if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '.' && *p != '-') return "localhost";
    return buf;
}

}  // namespace

SendResult send_mail(const MailServer& server, const MailMessage& message) {
    SendResult result;
    if (auto ok = detail::check_host(server.host, server.port); !ok) return {1, "SMTP: " + ok.error};
    std::string where = "SMTP " + detail::url_host(server.host, server.port);
    if (detail::has_control(server.user) || detail::has_control(server.password))
        return {1, where + ": user name or password contains a control character"};

    ComposedMail mail = compose(message);
    if (mail.errors) return {mail.errors, mail.error};

    std::string url = (server.tls == Tls::OnConnect ? "smtps://" : "smtp://") +
                      detail::url_host(server.host, server.port) + "/" + greeting_name();
    detail::CurlHandle curl;
    curl.prepare(url, server.timeouts, server.user, server.password, !server.user.empty());
    CURL* h = curl.get();
    if (server.tls == Tls::StartTls) curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    std::string from = "<" + mail.envelope_from + ">";
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.c_str());
    curl_slist* rcpt = nullptr;
    for (const auto& r : mail.recipients) rcpt = curl_slist_append(rcpt, ("<" + r + ">").c_str());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt);
    Reader reader{&mail.data};
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, &read_message);
    curl_easy_setopt(h, CURLOPT_READDATA, &reader);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mail.data.size()));
    CURLcode rc = curl.perform();
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, nullptr);
    curl_slist_free_all(rcpt);
    if (rc != CURLE_OK) return {1, curl.error_text(where, rc)};
    return result;
}

}  // namespace net
