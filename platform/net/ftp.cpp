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

Status FtpSession::run(std::string_view what) {
    CURLcode rc = curl_->perform();
    if (rc == CURLE_OK) return Status::success();
    return Status::failure(curl_->error_text(what, rc));
}

Status FtpSession::connect(std::string_view user, std::string_view password, std::string_view host, int port) {
    disconnect();
    if (auto ok = detail::check_host(host, port); !ok) return Status::failure("FTP: " + ok.error);
    if (detail::has_control(user)) return Status::failure("FTP: user name contains a control character");
    if (detail::has_control(password)) return Status::failure("FTP: password contains a control character");
    user_ = user;
    password_ = password;
    host_ = host;
    port_ = port;
    curl_ = std::make_unique<detail::CurlHandle>();
    std::string url = folder_url({}, false);
    curl_->prepare(url, timeouts_, user_, password_, true);
    curl_easy_setopt(curl_->get(), CURLOPT_NOBODY, 1L);
    Status st = run("FTP connect to " + detail::url_host(host_, port_));
    if (!st) {
        curl_.reset();
        return st;
    }
    connected_ = true;
    return st;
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
    curl_->prepare(url, timeouts_, user_, password_, true);
    curl_easy_setopt(curl_->get(), CURLOPT_NOBODY, 1L);
    Status st = run("FTP change to folder " + in_quotes(folder));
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
    curl_->prepare(url, timeouts_, user_, password_, true);
    curl_easy_setopt(curl_->get(), CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(curl_->get(), CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(curl_->get(), CURLOPT_WRITEDATA, &body);
    Status st = run("FTP list of folder " + in_quotes(folder()));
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

Status FtpSession::remove(std::string_view name) {
    if (auto ok = check_remote_name(name); !ok) return Status::failure("FTP: " + ok.error);
    if (auto ok = require_connection(); !ok) return ok;
    std::string url = folder_url(folder_, absolute_);
    // Sent after the change into the folder, so the name is taken in the current folder.
    curl_slist* commands = curl_slist_append(nullptr, ("DELE " + std::string(name)).c_str());
    curl_->prepare(url, timeouts_, user_, password_, true);
    curl_easy_setopt(curl_->get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl_->get(), CURLOPT_POSTQUOTE, commands);
    Status st = run("FTP delete of " + in_quotes(name));
    curl_easy_setopt(curl_->get(), CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(commands);
    return st;
}

Status FtpSession::rename(std::string_view from, std::string_view to) {
    if (auto ok = check_remote_name(from); !ok) return Status::failure("FTP: " + ok.error);
    if (auto ok = check_remote_name(to); !ok) return Status::failure("FTP: " + ok.error);
    if (auto ok = require_connection(); !ok) return ok;
    std::string url = folder_url(folder_, absolute_);
    curl_slist* commands = curl_slist_append(nullptr, ("RNFR " + std::string(from)).c_str());
    commands = curl_slist_append(commands, ("RNTO " + std::string(to)).c_str());
    curl_->prepare(url, timeouts_, user_, password_, true);
    curl_easy_setopt(curl_->get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl_->get(), CURLOPT_POSTQUOTE, commands);
    Status st = run("FTP rename of " + in_quotes(from) + " to " + in_quotes(to));
    curl_easy_setopt(curl_->get(), CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(commands);
    return st;
}

Status FtpSession::upload_whole(const std::filesystem::path& local_file, std::string_view remote_name) {
    if (auto ok = check_remote_name(remote_name); !ok) return Status::failure("FTP: " + ok.error);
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
    curl_->prepare(url, timeouts_, user_, password_, true);
    curl_easy_setopt(curl_->get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl_->get(), CURLOPT_READDATA, file.get());
    curl_easy_setopt(curl_->get(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    curl_easy_setopt(curl_->get(), CURLOPT_WRITEFUNCTION, &discard);
    curl_slist* commands = nullptr;
    for (const std::string& c : after) commands = curl_slist_append(commands, c.c_str());
    curl_easy_setopt(curl_->get(), CURLOPT_POSTQUOTE, commands);
    CURLcode rc = curl_->perform();
    curl_easy_setopt(curl_->get(), CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(commands);
    if (rc == CURLE_OK) return Status::success();
    // The commands after the transfer run only once it is complete.
    if (after_failed) *after_failed = rc == CURLE_QUOTE_ERROR;
    return Status::failure(curl_->error_text("FTP upload of " + in_quotes(remote_name), rc));
}

}  // namespace net
