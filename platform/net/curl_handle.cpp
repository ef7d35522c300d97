#include "platform/net/curl_handle.h"

#include "platform/net/encoding.h"

#include <array>
#include <cstdio>
#include <cctype>
#include <mutex>
#include <stdexcept>

namespace net::detail {
namespace {

// Commands whose text can go into an error message. Everything else (USER, PASS, AUTH and the
// credential lines that follow AUTH) is reported only as "login", so no credential is ever kept.
constexpr std::array kQuotableCommands{"CWD",  "PWD",  "NLST", "LIST", "STOR", "DELE", "RNFR", "RNTO", "EPSV", "PASV",
                                       "TYPE", "MAIL", "RCPT", "DATA", "EHLO", "HELO", "STARTTLS", "QUIT"};

std::string one_line(const char* data, size_t size) {
    std::string s(data, size);
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
    if (auto nl = s.find_last_of('\n'); nl != std::string::npos) s.erase(0, nl + 1);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    if (s.size() > 200) s.resize(200);
    return s;
}

bool is_hex_or_colon(unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; }

}  // namespace

CurlHandle::CurlHandle() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    h_ = curl_easy_init();
    multi_ = curl_multi_init();
    if (!h_ || !multi_) {
        if (multi_) curl_multi_cleanup(multi_);
        if (h_) curl_easy_cleanup(h_);
        throw std::runtime_error("libcurl could not create a transfer handle");
    }
}

// The open connection lives in the multi handle's cache; its cleanup logs out (QUIT).
CurlHandle::~CurlHandle() {
    curl_multi_cleanup(multi_);
    curl_easy_cleanup(h_);
}

void CurlHandle::prepare(const std::string& url, const Timeouts& timeouts, std::string_view user,
                         std::string_view password, bool with_login) {
    curl_easy_reset(h_);
    errbuf_[0] = '\0';
    last_command_.clear();
    last_reply_.clear();
    failed_command_.clear();
    failed_reply_.clear();
    saw_closing_reply_ = false;
    data_sent_ = false;
    password_ = password;
    curl_easy_setopt(h_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h_, CURLOPT_ERRORBUFFER, errbuf_);
    curl_easy_setopt(h_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    curl_easy_setopt(h_, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(timeouts.response.count()));
    curl_easy_setopt(h_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeouts.stall.count()));
    curl_easy_setopt(h_, CURLOPT_DEBUGFUNCTION, &CurlHandle::on_trace);
    curl_easy_setopt(h_, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(h_, CURLOPT_VERBOSE, 1L);
    if (with_login) {
        // Given separately, never inside the URL, so they cannot reach anything that prints URLs.
        curl_easy_setopt(h_, CURLOPT_USERNAME, std::string(user).c_str());
        curl_easy_setopt(h_, CURLOPT_PASSWORD, password_.c_str());
    }
}

// The library's own loop sleeps up to a second whenever it has lost track of what it waits for.
// It does so on a kept FTP login, after the reply to EPSV has come in at once and before it opens
// the data connection: one upload in thirty waited a whole second. This loop wakes it at least
// every few milliseconds, which costs nothing while a transfer runs and ends such a wait early.
// The connection stays in the multi handle for the next transfer.
CURLcode CurlHandle::perform() {
    constexpr int kMaxWaitMs = 2;
    if (curl_multi_add_handle(multi_, h_) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode result = CURLE_OK;
    for (int running = 1;;) {
        CURLMcode mc = curl_multi_perform(multi_, &running);
        if (mc == CURLM_OK && running) mc = curl_multi_poll(multi_, nullptr, 0, kMaxWaitMs, nullptr);
        if (mc != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            std::snprintf(errbuf_, sizeof errbuf_, "%s", curl_multi_strerror(mc));
            break;
        }
        if (!running) break;
    }
    int queued = 0;
    while (CURLMsg* m = curl_multi_info_read(multi_, &queued))
        if (m->msg == CURLMSG_DONE && m->easy_handle == h_) result = m->data.result;
    curl_multi_remove_handle(multi_, h_);
    return result;
}

bool CurlHandle::reused_connection() {
    long made = 0;
    return curl_easy_getinfo(h_, CURLINFO_NUM_CONNECTS, &made) == CURLE_OK && made == 0;
}

bool CurlHandle::server_ended(CURLcode code) const {
    if (saw_closing_reply_) return true;
    if (!failed_reply_.empty()) return false;  // it answered: a refusal, not an ended connection
    return code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING ||
           code == CURLE_WEIRD_SERVER_REPLY;
}

int CurlHandle::on_trace(CURL*, curl_infotype type, char* data, size_t size, void* self) {
    auto* me = static_cast<CurlHandle*>(self);
    if (type == CURLINFO_HEADER_IN) {
        me->last_reply_ = one_line(data, size);
        if (me->last_reply_.rfind("421", 0) == 0) me->saw_closing_reply_ = true;
        // The first refusal is the cause; what follows (QUIT, a fallback) only tidies up.
        bool refusal = !me->last_reply_.empty() && (me->last_reply_[0] == '4' || me->last_reply_[0] == '5');
        if (refusal && me->failed_reply_.empty() && me->last_command_.rfind("EPSV", 0) != 0) {
            me->failed_command_ = me->last_command_;
            me->failed_reply_ = me->last_reply_;
        }
    } else if (type == CURLINFO_HEADER_OUT) {
        std::string line = one_line(data, size);
        std::string verb = line.substr(0, line.find(' '));
        for (char& c : verb) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        bool quotable = false;
        for (const char* q : kQuotableCommands) quotable = quotable || verb == q;
        me->last_command_ = quotable ? line : "login";
        if (verb == "DATA") me->data_sent_ = true;
        // A reply read before this command is no answer to it: a time-out must not show it.
        me->last_reply_.clear();
    }
    return 0;
}

std::string CurlHandle::scrub(std::string text) const {
    if (password_.empty()) return text;
    for (size_t at = text.find(password_); at != std::string::npos; at = text.find(password_, at + 3))
        text.replace(at, password_.size(), "***");
    return text;
}

std::string CurlHandle::error_text(std::string_view what, CURLcode code) const {
    std::string text(what);
    text += ": ";
    text += errbuf_[0] ? errbuf_ : curl_easy_strerror(code);
    const std::string& command = failed_reply_.empty() ? last_command_ : failed_command_;
    const std::string& reply = failed_reply_.empty() ? last_reply_ : failed_reply_;
    if (!command.empty()) text += "; command: " + command;
    if (!reply.empty()) text += "; server replied: " + reply;
    else if (!command.empty()) text += "; no reply from the server";
    return scrub(std::move(text));
}

std::string url_segment(std::string_view text) { return percent_encode(text, "-._~"); }

Status check_host(std::string_view host, int port) {
    if (port < 1 || port > 65535) return Status::failure("port " + std::to_string(port) + " is not a valid port");
    if (host.empty()) return Status::failure("no server name given");
    std::string_view inner = host;
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return Status::failure("server name is not valid");
        inner = host.substr(1, host.size() - 2);
    }
    bool ipv6 = inner.find(':') != std::string_view::npos;
    for (unsigned char c : inner) {
        bool fine = ipv6 ? is_hex_or_colon(c) : (std::isalnum(c) || c == '.' || c == '-' || c == '_' || c >= 0x80);
        if (!fine) return Status::failure("server name is not valid (only letters, digits, '.', '-' and '_')");
    }
    if (inner.size() > 253) return Status::failure("server name is too long");
    return Status::success();
}

std::string url_host(std::string_view host, int port) {
    std::string h(host);
    if (h.find(':') != std::string::npos && h.front() != '[') h = "[" + h + "]";
    return h + ":" + std::to_string(port);
}

}  // namespace net::detail
