#pragma once
// Which service order wrote each invoice file of the output folder: a list beside the files, so that
// an order whose file name another order's invoice already has never replaces that invoice, in
// this run or a later one. One line a file: its name, then the order's id, number and plate,
// separated by tabs; the first line names the columns.
//
// Every name of a run begins with the run date, so the lines of earlier days can never meet a name
// of this run again: opening the list drops them (the list is written anew beside itself and takes
// its name once complete).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/datetime.h"

namespace invoice {

inline constexpr std::string_view kFileOwnersList = "invoice_export_failai.txt";

struct FileOwner {
    std::string id, number, plate;  // serh_id, serh_nr and serh_vnr, trimmed
};

class FileOwners {
public:
    // Reads the list of `folder` (none yet: empty) and drops the lines of days before `run_date`.
    // Throws std::runtime_error with a clear message when the list cannot be read or written.
    FileOwners(const std::filesystem::path& folder, const db::Date& run_date);
    ~FileOwners();
    FileOwners(const FileOwners&) = delete;
    FileOwners& operator=(const FileOwners&) = delete;

    // The file `name` for the order `owner`: the other order that has it, or nullopt when it is the
    // order's own or new (then written to the list). Throws std::runtime_error when the list cannot
    // be written: the file must not be made without its owner on record.
    std::optional<FileOwner> claim(const std::string& name, const FileOwner& owner);
    // Waits until the lines written so far are on the disk; gives what failed, or "".
    std::string sync();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::map<std::string, FileOwner> owners_;
    int fd_ = -1;
    bool unsynced_ = false;
};

}  // namespace invoice
