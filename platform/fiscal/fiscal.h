#pragma once
// The fiscal printer, reached through its automation object. No printer is attached to these
// machines, so the only object there is a stand-in that records each call and answers as a printer
// that is not connected.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fiscal {

// The automation object could not be created (an unknown class name).
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a method gives back: 0 success, a negative number an error.
inline constexpr int kOk = 0;
inline constexpr int kNotConnected = -1;  // no printer answers on the port
inline constexpr int kNotOpen = -2;       // a command sent before a successful open

class Printer {
public:
    virtual ~Printer() = default;
    // Prepares the driver.
    virtual int init() = 0;
    // Opens the serial port with its line settings ("19200,n,8,1").
    virtual int open(int port, std::string_view settings) = 0;
    // Sends one printer command with its text.
    virtual int cmdline(int command, std::string_view text) = 0;
};

// One recorded call.
struct Call {
    std::string method;              // "init", "open", "cmdline"
    std::vector<std::string> args;   // the arguments as text
    int result = 0;
    bool operator==(const Call&) const = default;
};
using CallLog = std::vector<Call>;

// A printer that is not connected: init succeeds, open finds nothing on the port, cmdline fails
// because nothing is open. Every call goes to the log (the object's own, or one the caller shares
// so that a test sees the calls of an object that the code under test created).
class StandinPrinter : public Printer {
public:
    explicit StandinPrinter(std::shared_ptr<CallLog> log = nullptr);
    int init() override;
    int open(int port, std::string_view settings) override;
    int cmdline(int command, std::string_view text) override;
    const CallLog& calls() const { return *log_; }

private:
    int record(std::string method, std::vector<std::string> args, int result);
    std::shared_ptr<CallLog> log_;
};

// The class name of the FP-550 automation object.
inline constexpr std::string_view kFp550 = "fp550.dll";

// Creates the automation object of the class (class names compare without regard to letter case);
// throws Error naming the class when there is none of that name.
std::unique_ptr<Printer> create(std::string_view class_name, std::shared_ptr<CallLog> log = nullptr);

}  // namespace fiscal
