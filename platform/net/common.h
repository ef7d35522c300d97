#pragma once
// What the FTP and SMTP clients share: the outcome of one operation and how long they wait.
#include <chrono>
#include <string>

namespace net {

// Success, or a failure with a text a person can act on (never containing a password).
struct Status {
    bool ok = true;
    std::string error;

    static Status success() { return {}; }
    static Status failure(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

// Limits that make a dead or hung server fail in seconds instead of blocking an unattended run.
struct Timeouts {
    std::chrono::milliseconds connect{10'000};  // TCP (and TLS) connection set-up
    std::chrono::seconds response{20};          // the server's answer to one command
    std::chrono::seconds stall{30};             // a data transfer that moves no bytes at all
};

}  // namespace net
