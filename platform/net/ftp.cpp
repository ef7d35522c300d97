#include "platform/net/ftp.h"

#include <cstdio>
#include <system_error>

#include "platform/net/curl_handle.h"

namespace net {
namespace {

size_t collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string in_quotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

Status check_remote_name(std::string_view name) {
    if (name.empty()) return Status::failure("remote file name is empty");
    if (name == "." || name == "..") return Status::failure("remote file name " + in_quotes(name) + " is not a file name");
    for (unsigned char c : name) {
        if (c == '/' || c == '\\')
            return Status::failure("remote file name " + in_quotes(name) + " must not contain '/' or '\\'");
        if (c < 0x20 || c == 0x7f) return Status::failure("remote file name contains a control character");
    }
    return Status::success();
}

FtpSession::FtpSession(Timeouts timeouts) : timeouts_(timeouts) {}

FtpSession::~FtpSession() { disconnect(); }

void FtpSession::disconnect() {
    curl_.reset();  // cleanup sends QUIT on the open connection
    connected_ = false;
    folder_.clear();
    absolute_ = false;
}

std::string FtpSession::folder() const {
    std::string f = absolute_ ? "/" : "";
    for (size_t i = 0; i < folder_.size(); ++i) f += (i ? "/" : "") + folder_[i];
    return f;
}

std::string FtpSession::folder_url(const std::vector<std::string>& parts, bool absolute) const {
    // The first segment "%2F" makes the server's root the starting point instead of the login folder.
    std::string url = "ftp://" + detail::url_host(host_, port_) + "/";
    if (absolute) url += "%2F/";
    for (const auto& p : parts) url += detail::url_segment(p) + "/";
    return url;
}

Status FtpSession::require_connection() const {
    if (!connected_) return Status::failure("FTP: not connected");
    return Status::success();
}

int FtpSession::perform(const std::function<void()>& setup) {
    setup();
    CURLcode rc = curl_->perform();
    if (rc == CURLE_OK || !connected_ || !curl_->reused_connection() || !curl_->server_ended(rc)) return rc;
    // Each transfer's address names the whole folder path from the login folder, so a new login
    // comes back to the folder the session stands in.
    curl_ = std::make_unique<detail::CurlHandle>();
    setup();
    return curl_->perform();
}

Status FtpSession::run(std::string_view what, const std::function<void()>& setup) {
    auto rc = static_cast<CURLcode>(perform(setup));
    if (rc == CURLE_OK) return Status::success();
    return Status::failure(curl_->error_text(what, rc));
}

Status FtpSession::connect(std::string_view user, std::string_view password, std::string_view host, int port) {
    disconnect();
    login_refused_ = false;
    if (auto ok = detail::check_host(host, port); !ok) return Status::failure("FTP: " + ok.error);
    if (detail::has_control(user)) return Status::failure("FTP: user name contains a control character");
    if (detail::has_control(password)) return Status::failure("FTP: password contains a control character");
    user_ = user;
    password_ = password;
    host_ = host;
    port_ = port;
    curl_ = std::make_unique<detail::CurlHandle>();
    std::string url = folder_url({}, false);
    auto rc = static_cast<CURLcode>(perform([&] {
        curl_->prepare(url, timeouts_, user_, password_, true);
        curl_easy_setopt(curl_->get(), CURLOPT_NOBODY, 1L);
    }));
    if (rc != CURLE_OK) {
        login_refused_ = rc == CURLE_LOGIN_DENIED;
        Status st = Status::failure(curl_->error_text("FTP connect to " + detail::url_host(host_, port_), rc));
        curl_.reset();
        return st;
    }
    connected_ = true;
    return Status::success();
}

Status FtpSession::change_folder(std::string_view folder) {
    if (auto ok = require_connection(); !ok) return ok;
    if (detail::has_control(folder)) return Status::failure("FTP: folder name contains a control character");
    std::vector<std::string> parts = folder_;
    bool absolute = absolute_;
    if (!folder.empty() && folder.front() == '/') {
        parts.clear();
        absolute = true;
    }
    size_t start = 0;
    while (start <= folder.size()) {
        size_t slash = folder.find('/', start);
        if (slash == std::string_view::npos) slash = folder.size();
        std::string_view part = folder.substr(start, slash - start);
        if (!part.empty() && part != ".") parts.emplace_back(part);
        start = slash + 1;
    }
    std::string url = folder_url(parts, absolute);
    Status st = run("FTP change to folder " + in_quotes(folder), [&] {
        curl_->prepare(url, timeouts_, user_, password_, true);
        curl_easy_setopt(curl_->get(), CURLOPT_NOBODY, 1L);
    });
    if (st) {
        folder_ = std::move(parts);
        absolute_ = absolute;
    }
    return st;
}

Status FtpSession::list(std::vector<std::string>& names) {
    names.clear();
    if (auto ok = require_connection(); !ok) return ok;
    std::string url = folder_url(folder_, absolute_);
    std::string body;
    Status st = run("FTP list of folder " + in_quotes(folder()), [&] {
        body.clear();
        curl_->prepare(url, timeouts_, user_, password_, true);
        curl_easy_setopt(curl_->get(), CURLOPT_DIRLISTONLY, 1L);
        curl_easy_setopt(curl_->get(), CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(curl_->get(), CURLOPT_WRITEDATA, &body);
    });
    if (!st) return st;
    size_t start = 0;
    while (start < body.size()) {
        size_t nl = body.find('\n', start);
        if (nl == std::string::npos) nl = body.size();
        std::string line = body.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Some servers answer with paths; the name is what follows the last separator.
        if (auto sep = line.find_last_of('/'); sep != std::string::npos) line.erase(0, sep + 1);
        if (!line.empty() && line != "." && line != "..") names.push_back(std::move(line));
        start = nl + 1;
    }
    return st;
}

namespace {

// The commands' list for CURLOPT_POSTQUOTE, freed with the object.
class Commands {
public:
    explicit Commands(const std::vector<std::string>& lines) {
        for (const std::string& l : lines) list_ = curl_slist_append(list_, l.c_str());
    }
    ~Commands() { curl_slist_free_all(list_); }
    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;
    curl_slist* get() const { return list_; }

private:
    curl_slist* list_ = nullptr;
};

}  // namespace

Status FtpSession::remove(std::string_view name) {
    if (auto ok = check_remote_name(name); !ok) return Status::failure("FTP: " + ok.error);
    if (auto ok = require_connection(); !ok) return ok;
    std::string url = folder_url(folder_, absolute_);
    // Sent after the change into the folder, so the name is taken in the current folder.
    Commands commands({"DELE " + std::string(name)});
    Status st = run("FTP delete of " + in_quotes(name), [&] {
        curl_->prepare(url, timeouts_, user_, password_, true);
        curl_easy_setopt(curl_->get(), CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl_->get(), CURLOPT_POSTQUOTE, commands.get());
    });
    curl_easy_setopt(curl_->get(), CURLOPT_POSTQUOTE, nullptr);
    return st;
}

Status FtpSession::rename(std::string_view from, std::string_view to) {
    if (auto ok = check_remote_name(from); !ok) return Status::failure("FTP: " + ok.error);
    if (auto ok = check_remote_name(to); !ok) return Status::failure("FTP: " + ok.error);
    if (auto ok = require_connection(); !ok) return ok;
    std::string url = folder_url(folder_, absolute_);
    Commands commands({"RNFR " + std::string(from), "RNTO " + std::string(to)});
    Status st = run("FTP rename of " + in_quotes(from) + " to " + in_quotes(to), [&] {
        curl_->prepare(url, timeouts_, user_, password_, true);
        curl_easy_setopt(curl_->get(), CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl_->get(), CURLOPT_POSTQUOTE, commands.get());
    });
    curl_easy_setopt(curl_->get(), CURLOPT_POSTQUOTE, nullptr);
    return st;
}

Status FtpSession::upload_whole(const std::filesystem::path& local_file, std::string_view remote_name) {
    if (auto ok = check_remote_name(remote_name); !ok) return Status::failure("FTP: " + ok.error);
    if (renames_refused_) return upload(local_file, remote_name);
    const std::string partial = std::string(remote_name) + ".part";
    // Most names are new, and many servers rename onto an existing file: the rename follows the
    // transfer on its own connection, without a round of the client's own between them. A server
    // that refuses gets the old file removed first, only now that the new one is complete.
    bool rename_failed = false;
    Status st = store(local_file, partial, {"RNFR " + partial, "RNTO " + std::string(remote_name)}, &rename_failed);
    if (!st && !rename_failed) {
        remove(partial);
        return st;
    }
    if (!st) {
        remove(remote_name);
        st = rename(partial, remote_name);
        if (!st && curl_ && curl_->failed_reply().rfind('5', 0) == 0) {
            // The server lets nothing be renamed: the file goes up as it would without a temporary
            // name, and so do the later ones.
            renames_refused_ = true;
            refused_reply_ = curl_->failed_command() + ": " + curl_->failed_reply();
            st = upload(local_file, remote_name);
            if (!remove(partial)) parts_left_.push_back(partial);
            return st;
        }
    }
    if (!st) remove(partial);
    return st;
}

Status FtpSession::upload(const std::filesystem::path& local_file, std::string_view remote_name) {
    return store(local_file, remote_name, {}, nullptr);
}

Status FtpSession::store(const std::filesystem::path& local_file, std::string_view remote_name,
                         const std::vector<std::string>& after, bool* after_failed) {
    if (auto ok = check_remote_name(remote_name); !ok) return Status::failure("FTP: " + ok.error);
    if (auto ok = require_connection(); !ok) return ok;
    std::error_code ec;
    auto size = std::filesystem::file_size(local_file, ec);
    std::unique_ptr<std::FILE, FileCloser> file(ec ? nullptr : std::fopen(local_file.c_str(), "rb"));
    if (!file) return Status::failure("FTP upload: cannot read local file " + in_quotes(local_file.string()));
    std::string url = folder_url(folder_, absolute_) + detail::url_segment(remote_name);
    Commands commands(after);
    auto rc = static_cast<CURLcode>(perform([&] {
        std::rewind(file.get());
        curl_->prepare(url, timeouts_, user_, password_, true);
        curl_easy_setopt(curl_->get(), CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl_->get(), CURLOPT_READDATA, file.get());
        curl_easy_setopt(curl_->get(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
        curl_easy_setopt(curl_->get(), CURLOPT_WRITEFUNCTION, &discard);
        curl_easy_setopt(curl_->get(), CURLOPT_POSTQUOTE, commands.get());
    }));
    curl_easy_setopt(curl_->get(), CURLOPT_POSTQUOTE, nullptr);
    if (rc == CURLE_OK) return Status::success();
    // The commands after the transfer run only once it is complete.
    if (after_failed) *after_failed = rc == CURLE_QUOTE_ERROR;
    return Status::failure(curl_->error_text("FTP upload of " + in_quotes(remote_name), rc));
}

}  // namespace net
