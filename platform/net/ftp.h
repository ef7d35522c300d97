#pragma once
// FTP client: one logged-in session on which a caller changes folder, lists, deletes and uploads.
// Passive mode only. Every operation answers success or a clear error text.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/common.h"

namespace net {

namespace detail {
class CurlHandle;
}

class FtpSession {
public:
    explicit FtpSession(Timeouts timeouts = {});
    ~FtpSession();
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    // Logs in; the session then stands in the folder the login opens. A second call drops the first login.
    Status connect(std::string_view user, std::string_view password, std::string_view host, int port = 21);
    // Changes to a folder relative to the current one, or from the server's root when it starts with '/'.
    // On failure the current folder stays as it was.
    Status change_folder(std::string_view folder);
    // Names in the current folder (files and folders, without "." and "..").
    Status list(std::vector<std::string>& names);
    // Deletes one file of the current folder.
    Status remove(std::string_view name);
    // Stores a local file in the current folder under the remote name, replacing a file of that name.
    Status upload(const std::filesystem::path& local_file, std::string_view remote_name);
    // As upload, but the folder never holds a part of the file under its name: the file goes up
    // under a temporary name, then takes its name (replacing a file of that name) once it is
    // complete. A failed transfer removes its partial file when the server still answers; the
    // earlier file of that name stays until the new one is whole.
    Status upload_whole(const std::filesystem::path& local_file, std::string_view remote_name);
    // Renames a file of the current folder.
    Status rename(std::string_view from, std::string_view to);
    // Logs out and closes the connection; also done by the destructor.
    void disconnect();

    bool connected() const { return connected_; }
    // The current folder as the session tracks it ("" is the login folder).
    std::string folder() const;

private:
    std::string folder_url(const std::vector<std::string>& parts, bool absolute) const;
    Status run(std::string_view what);
    // Uploads, then sends the commands `after` on the same connection once the file is complete;
    // `after_failed` tells whether the failure was one of those.
    Status store(const std::filesystem::path& local_file, std::string_view remote_name,
                 const std::vector<std::string>& after, bool* after_failed);
    Status require_connection() const;

    Timeouts timeouts_;
    std::unique_ptr<detail::CurlHandle> curl_;
    bool connected_ = false;
    std::string user_, password_, host_;
    int port_ = 21;
    std::vector<std::string> folder_;
    bool absolute_ = false;
};

// A file name a caller wants to use on the server: one plain name that cannot leave the folder
// (no '/', '\\', control characters; not "." or ".."; not empty).
Status check_remote_name(std::string_view name);

}  // namespace net
