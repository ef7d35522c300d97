#pragma once
// Internal: one libcurl easy handle with the options every transfer here shares, and clear error texts.
#include <curl/curl.h>

#include <string>
#include <string_view>

#include "platform/net/common.h"
#include "platform/net/encoding.h"

namespace net::detail {

class CurlHandle {
public:
    CurlHandle();
    ~CurlHandle();
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    // Clears the options of the previous transfer (the open connection stays for reuse) and sets the
    // shared ones: URL, login, timeouts, no signals, the protocol trace that feeds error texts.
    void prepare(const std::string& url, const Timeouts& timeouts, std::string_view user, std::string_view password,
                 bool with_login);
    CURL* get() { return h_; }
    CURLcode perform();

    // "<what>: <reason>[; command: ...][; server replied: ...]" with the password blanked out.
    std::string error_text(std::string_view what, CURLcode code) const;
    // Blanks the password out of any text that might echo it.
    std::string scrub(std::string text) const;
    // The first refusal (4xx or 5xx reply) of the last transfer and the command it answered;
    // empty when there was none.
    const std::string& failed_reply() const { return failed_reply_; }
    const std::string& failed_command() const { return failed_command_; }
    // Whether the last transfer went over a connection kept from an earlier one.
    bool reused_connection();
    // Whether the last transfer failed because the server had ended the connection rather than
    // refused what was asked: its 421 ("closing the connection"), or the connection found closed.
    bool server_ended(CURLcode code) const;
    // Whether the last transfer sent DATA (SMTP): from then on the server may hold the message.
    bool data_sent() const { return data_sent_; }

private:
    static int on_trace(CURL*, curl_infotype type, char* data, size_t size, void* self);

    CURL* h_ = nullptr;
    CURLM* multi_ = nullptr;
    char errbuf_[CURL_ERROR_SIZE] = {};
    std::string password_;
    std::string last_command_;
    std::string last_reply_;
    std::string failed_command_;  // the command of the first 4xx/5xx reply
    std::string failed_reply_;
    bool saw_closing_reply_ = false;
    bool data_sent_ = false;  // DATA (or a later command) was sent
};

// Percent-encodes everything but the unreserved characters, for one path segment of a URL.
std::string url_segment(std::string_view text);
// Host names and addresses as they may appear in a URL: no user info, path, query or blanks can slip in.
Status check_host(std::string_view host, int port);
// The host part of a URL, bracketed when it is an IPv6 address.
std::string url_host(std::string_view host, int port);

}  // namespace net::detail
