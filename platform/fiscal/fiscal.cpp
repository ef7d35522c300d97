#include "platform/fiscal/fiscal.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace fiscal {

StandinPrinter::StandinPrinter(std::shared_ptr<CallLog> log)
    : log_(log ? std::move(log) : std::make_shared<CallLog>()) {}

int StandinPrinter::record(std::string method, std::vector<std::string> args, int result) {
    log_->push_back(Call{std::move(method), std::move(args), result});
    return result;
}

int StandinPrinter::init() { return record("init", {}, kOk); }

int StandinPrinter::open(int port, std::string_view settings) {
    return record("open", {std::to_string(port), std::string(settings)}, kNotConnected);
}

int StandinPrinter::cmdline(int command, std::string_view text) {
    return record("cmdline", {std::to_string(command), std::string(text)}, kNotOpen);
}

std::unique_ptr<Printer> create(std::string_view class_name, std::shared_ptr<CallLog> log) {
    auto eq = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    if (std::ranges::equal(class_name, kFp550, eq)) return std::make_unique<StandinPrinter>(std::move(log));
    throw Error("cannot create the automation object \"" + std::string(class_name) + "\": no such class");
}

}  // namespace fiscal
