/*
 * Keeps a tab-separated list on disk and a map of it in memory, so that a file name stays with the
 * order id that first claimed it. Opening reads the list into the map, replaces the file when it
 * is missing or has lines to drop, and then holds one append descriptor until destruction. Claims
 * are answered from the map and append new names through that descriptor; a separate sync call
 * flushes them to disk.
 */
#include "batch/invoice_export/file_owners.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace invoice {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "failas\tserh_id\tserh_nr\tserh_vnr\n";

std::string field(std::string_view text) {
    std::string out(text);
    // The cast keeps bytes from 0x80 up, such as UTF-8 letters, unchanged where char is signed.
    // Tabs and newlines become spaces, so "B\tC" is stored as "B C" and cannot add a column or a
    // line.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return out;
}

std::string line_of(const std::string& name, const FileOwner& o) {
    return name + "\t" + field(o.id) + "\t" + field(o.number) + "\t" + field(o.plate) + "\n";
}

// A line of the list: the file's name and its owner; nullopt when it is not one (a line cut short).
std::optional<std::pair<std::string, FileOwner>> parsed(const std::string& line) {
    size_t a = line.find('\t');
    size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    size_t c = b == std::string::npos ? b : line.find('\t', b + 1);
    // Exactly three tabs and a name that is not empty make an entry; "2011-09-05_3_A_4.p" has no
    // tab and gives nullopt.
    if (a == 0 || c == std::string::npos || line.find('\t', c + 1) != std::string::npos) return std::nullopt;
    return std::pair{line.substr(0, a), FileOwner{line.substr(a + 1, b - a - 1), line.substr(b + 1, c - b - 1),
                                                  line.substr(c + 1)}};
}

// A name of an earlier day than `day` ("yyyy-mm-dd"); a name without a date is kept.
bool of_earlier_day(const std::string& name, const std::string& day) {
    if (name.size() < 11 || name[10] != '_') return false;
    for (size_t i = 0; i < 10; ++i)
        if ((i == 4 || i == 7) ? name[i] != '-' : (name[i] < '0' || name[i] > '9')) return false;
    // Zero-padded dates sort as text in calendar order: for day 2011-09-05 a name of 2011-09-04 is
    // dropped, one of 2011-09-06 kept.
    return name.compare(0, 10, day) < 0;
}

[[noreturn]] void fail(const std::string& what, const fs::path& p) {
    throw std::runtime_error(what + " " + p.string() + ": " + std::strerror(errno));
}

void write_all(int fd, std::string_view text, const fs::path& p) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("cannot write", p);
        // A write may take only part of the text; the loop goes on with the rest.
        text.remove_prefix(static_cast<size_t>(n));
    }
}

void sync_folder(const fs::path& folder) {
    int d = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
}

}  // namespace

FileOwners::FileOwners(const fs::path& folder, const db::Date& run_date) : path_(folder / kFileOwnersList) {
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", run_date.year, run_date.month, run_date.day);
    std::error_code ec;
    bool exists = fs::exists(path_, ec);
    std::string kept(kHeader);
    bool rewrite = false;
    if (exists) {
        std::ifstream in(path_, std::ios::binary);
        if (!in) fail("cannot read", path_);
        std::stringstream buf;
        buf << in.rdbuf();
        const std::string text = buf.str();
        // A line cut short by a crash would run into the next one written.
        rewrite = !text.empty() && text.back() != '\n';
        std::istringstream lines(text);
        std::string line;
        bool first = true;
        while (std::getline(lines, line)) {
            // getline removes the newline, so it is put back for the comparison.
            if (first && line + "\n" == kHeader) {
                first = false;
                continue;
            }
            first = false;
            auto entry = parsed(line);
            if (!entry || of_earlier_day(entry->first, day)) {
                rewrite = true;
                continue;
            }
            owners_[entry->first] = entry->second;
            kept += line + "\n";
        }
    }
    if (!exists || rewrite) {
        fs::path fresh = path_;
        fresh += ".new";
        int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) fail("cannot write", fresh);
        try {
            write_all(fd, kept, fresh);
        } catch (...) {
            ::close(fd);
            throw;
        }
        // The content must reach the disk before the rename, so that a crash leaves either the old
        // list or the complete new one under the name.
        if (::fsync(fd) != 0 || ::close(fd) != 0) fail("cannot write", fresh);
        if (::rename(fresh.c_str(), path_.c_str()) != 0) fail("cannot replace", path_);
        sync_folder(folder);
    }
    // Opened only after the rename: an earlier descriptor would still point at the replaced file.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd_ < 0) fail("cannot write", path_);
}

FileOwners::~FileOwners() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<FileOwner> FileOwners::claim(const std::string& name, const FileOwner& owner) {
    auto it = owners_.find(name);
    if (it != owners_.end()) {
        // Only the id decides, compared in its cleaned form because that is how it was stored.
        if (it->second.id != field(owner.id)) return it->second;
        return std::nullopt;
    }
    // Written before the map learns the name, so a failed write leaves the name unclaimed in
    // memory.
    write_all(fd_, line_of(name, owner), path_);
    owners_.emplace(name, FileOwner{field(owner.id), field(owner.number), field(owner.plate)});
    unsynced_ = true;
    return std::nullopt;
}

std::string FileOwners::sync() {
    if (!unsynced_) return "";
    // On failure unsynced_ stays set, so the next call tries again.
    if (::fsync(fd_) != 0) return "cannot write " + path_.string() + ": " + std::strerror(errno);
    unsynced_ = false;
    return "";
}

}  // namespace invoice
