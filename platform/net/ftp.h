#pragma once
// FTP client: one logged-in session on which a caller changes folder, lists, deletes and uploads.
// Passive mode only. Every operation answers success or a clear error text. A login the server has
// ended since the last operation (an idle limit: a 421 reply or a closed connection) is made again
// once, in the folder the session stands in, and the operation goes on there.
#include <filesystem>
#include <functional>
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
    // Whether the last connect failed because the server refused the user or password (530), as
    // opposed to a server that could not be reached or did not answer.
    bool login_refused() const { return login_refused_; }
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
    // A server that refuses renaming outright (a drop box: a 5xx reply to RNFR or RNTO, also once
    // the old file is out of the way) gets the file under its name as a plain upload does, and so
    // does every later file of the session; `renames_refused` then tells the caller.
    Status upload_whole(const std::filesystem::path& local_file, std::string_view remote_name);
    // Whether the server refused to rename, with the command and reply that refused it.
    bool renames_refused() const { return renames_refused_; }
    const std::string& renames_refused_reply() const { return refused_reply_; }
    // Temporary files of whole uploads that stayed on the server because it refused to delete them.
    const std::vector<std::string>& parts_left() const { return parts_left_; }
    // Renames a file of the current folder.
    Status rename(std::string_view from, std::string_view to);
    // Logs out and closes the connection; also done by the destructor.
    void disconnect();

    bool connected() const { return connected_; }
    // The current folder as the session tracks it ("" is the login folder).
    std::string folder() const;

private:
    std::string folder_url(const std::vector<std::string>& parts, bool absolute) const;
    // Sets up one transfer with `setup` (after the handle's shared options) and performs it; when it
    // fails on a kept login that the server has ended, logs in again and performs it once more.
    int perform(const std::function<void()>& setup);  // the CURLcode
    Status run(std::string_view what, const std::function<void()>& setup);
    // Uploads, then sends the commands `after` on the same connection once the file is complete;
    // `after_failed` tells whether the failure was one of those.
    Status store(const std::filesystem::path& local_file, std::string_view remote_name,
                 const std::vector<std::string>& after, bool* after_failed);
    Status require_connection() const;

    Timeouts timeouts_;
    std::unique_ptr<detail::CurlHandle> curl_;
    bool connected_ = false;
    bool login_refused_ = false;
    bool renames_refused_ = false;
    std::string refused_reply_;
    std::vector<std::string> parts_left_;
    std::string user_, password_, host_;
    int port_ = 21;
    std::vector<std::string> folder_;
    bool absolute_ = false;
};

// A file name a caller wants to use on the server: one plain name that cannot leave the folder
// (no '/', '\\', control characters; not "." or ".."; not empty).
Status check_remote_name(std::string_view name);

}  // namespace net
