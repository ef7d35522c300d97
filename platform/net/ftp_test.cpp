#include "platform/net/ftp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/net/testing/test_servers.h"

namespace fs = std::filesystem;
using net::FtpSession;
using net::testing::FtpTestServer;
using net::testing::TempDir;

namespace {

constexpr char kUser[] = "oxa";
constexpr char kPassword[] = "Slapt4s-zodis";

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path made(const fs::path& p) {
    fs::create_directories(p);
    return p;
}

class NetFtp : public ::testing::Test {
protected:
    NetFtp() {
        fs::create_directories(root() / "saskaitos" / "2024");
        write(local("a.pdf"), "first");
    }
    fs::path root() const { return dir_.path() / "root"; }
    fs::path local(const std::string& name) const { return dir_.path() / name; }
    void connect(FtpSession& s) { ASSERT_TRUE(s.connect(kUser, kPassword, "127.0.0.1", server_.port())) << "connect"; }

    TempDir dir_;
    FtpTestServer server_{made(dir_.path() / "root"), kUser, kPassword};
};

TEST_F(NetFtp, UploadReplacesListsAndDeletesInTheCurrentFolder) {
    FtpSession s;
    connect(s);
    ASSERT_TRUE(s.change_folder("saskaitos"));
    write(root() / "saskaitos" / "A.PDF", "other case");

    ASSERT_TRUE(s.upload(local("a.pdf"), "a.pdf"));
    EXPECT_EQ(read(root() / "saskaitos" / "a.pdf"), "first");
    write(local("a.pdf"), "second, longer than the first");
    auto st = s.upload(local("a.pdf"), "a.pdf");
    ASSERT_TRUE(st) << st.error;
    EXPECT_EQ(read(root() / "saskaitos" / "a.pdf"), "second, longer than the first");

    // A name with Lithuanian letters and blanks arrives as it is.
    ASSERT_TRUE(s.upload(local("a.pdf"), "Sąskaita Nr 7.pdf"));
    EXPECT_TRUE(fs::exists(root() / "saskaitos" / "Sąskaita Nr 7.pdf"));

    std::vector<std::string> names;
    ASSERT_TRUE(s.list(names));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"2024", "A.PDF", "Sąskaita Nr 7.pdf", "a.pdf"}));

    ASSERT_TRUE(s.remove("a.pdf"));
    EXPECT_FALSE(fs::exists(root() / "saskaitos" / "a.pdf"));
    EXPECT_TRUE(fs::exists(root() / "saskaitos" / "A.PDF"));  // letter case counts
    auto gone = s.remove("a.pdf");
    EXPECT_FALSE(gone);
    EXPECT_NE(gone.error.find("a.pdf"), std::string::npos) << gone.error;
    EXPECT_TRUE(fs::is_empty(root() / "saskaitos" / "2024"));
}

TEST_F(NetFtp, ChangeFolderIsRelativeOrFromTheRootAndAFailureKeepsTheFolder) {
    FtpSession s;
    connect(s);
    ASSERT_TRUE(s.change_folder("saskaitos"));
    ASSERT_TRUE(s.change_folder("2024"));
    EXPECT_EQ(s.folder(), "saskaitos/2024");
    std::vector<std::string> names{"stale"};
    ASSERT_TRUE(s.list(names));
    EXPECT_TRUE(names.empty());
    ASSERT_TRUE(s.upload(local("a.pdf"), "nested.pdf"));
    EXPECT_TRUE(fs::exists(root() / "saskaitos" / "2024" / "nested.pdf"));

    auto missing = s.change_folder("nera");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("nera"), std::string::npos) << missing.error;
    EXPECT_EQ(s.folder(), "saskaitos/2024");

    ASSERT_TRUE(s.change_folder("/saskaitos"));
    ASSERT_TRUE(s.upload(local("a.pdf"), "top.pdf"));
    EXPECT_TRUE(fs::exists(root() / "saskaitos" / "top.pdf"));

    // A fresh login starts again in the login folder.
    connect(s);
    ASSERT_TRUE(s.upload(local("a.pdf"), "home.pdf"));
    EXPECT_TRUE(fs::exists(root() / "home.pdf"));
}

TEST_F(NetFtp, RemoteNamesThatCouldLeaveTheFolderAreRefused) {
    FtpSession s;
    connect(s);
    ASSERT_TRUE(s.change_folder("saskaitos/2024"));
    for (const char* name : {"../a.pdf", "..", ".", "", "sub/a.pdf", "..\\a.pdf", "a.pdf\r\nDELE A.PDF", "a\tb"}) {
        SCOPED_TRACE(name);
        auto up = s.upload(local("a.pdf"), name);
        EXPECT_FALSE(up);
        EXPECT_FALSE(up.error.empty());
        EXPECT_FALSE(s.remove(name));
    }
    EXPECT_TRUE(fs::is_empty(root() / "saskaitos" / "2024"));
    EXPECT_FALSE(fs::exists(root() / "saskaitos" / "a.pdf"));
    EXPECT_TRUE(net::check_remote_name("Nr..5 sąskaita.pdf"));
    EXPECT_FALSE(s.change_folder("x\r\nDELE a.pdf"));
}

TEST_F(NetFtp, FailuresGiveClearErrorsWithoutThePassword) {
    FtpSession s;
    EXPECT_FALSE(s.upload(local("a.pdf"), "a.pdf"));  // not connected

    auto denied = s.connect(kUser, "neteisingas-slaptazodis", "127.0.0.1", server_.port());
    EXPECT_FALSE(denied);
    EXPECT_FALSE(s.connected());
    EXPECT_NE(denied.error.find("530"), std::string::npos) << denied.error;
    EXPECT_EQ(denied.error.find("neteisingas"), std::string::npos) << denied.error;

    for (const char* host : {"", "evil.lt/x", "user@host", "host name"})
        EXPECT_FALSE(s.connect(kUser, kPassword, host, server_.port())) << host;

    connect(s);
    auto no_file = s.upload(local("nera.pdf"), "nera.pdf");
    EXPECT_FALSE(no_file);
    EXPECT_NE(no_file.error.find("nera.pdf"), std::string::npos) << no_file.error;
}

TEST_F(NetFtp, AWholeUploadReplacesTheFileOnlyWhenComplete) {
    FtpSession s;
    connect(s);
    ASSERT_TRUE(s.change_folder("saskaitos"));
    write(root() / "saskaitos" / "a.pdf", "old");
    auto st = s.upload_whole(local("a.pdf"), "a.pdf");
    ASSERT_TRUE(st) << st.error;
    EXPECT_EQ(read(root() / "saskaitos" / "a.pdf"), "first");
    ASSERT_TRUE(s.upload_whole(local("a.pdf"), "new.pdf"));
    EXPECT_EQ(read(root() / "saskaitos" / "new.pdf"), "first");
    std::vector<std::string> names;
    ASSERT_TRUE(s.list(names));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"2024", "a.pdf", "new.pdf"}));
    EXPECT_FALSE(s.upload_whole(local("a.pdf"), "../a.pdf"));
}

// A server that refuses to rename onto an existing file: the old file goes once the new one is
// complete, and a new name is taken at once.
TEST(NetFtpFaults, AWholeUploadReplacesTheFileWhereRenamingOntoItIsRefused) {
    TempDir dir;
    fs::path root = made(dir.path() / "root");
    FtpTestServer refusing(root, kUser, kPassword, {"--no-rename-onto-existing"});
    write(dir.path() / "a.pdf", "first");
    write(root / "a.pdf", "old");
    FtpSession s;
    ASSERT_TRUE(s.connect(kUser, kPassword, "127.0.0.1", refusing.port()));
    for (const char* name : {"a.pdf", "new.pdf"}) {
        auto st = s.upload_whole(dir.path() / "a.pdf", name);
        ASSERT_TRUE(st) << name << ": " << st.error;
        EXPECT_EQ(read(root / name), "first") << name;
    }
    std::vector<std::string> names;
    ASSERT_TRUE(s.list(names));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.pdf", "new.pdf"}));
}

// The server ends a kept login: at once after a rename, with 421 in answer to the next command
// (an idle limit that runs out just as the client goes on) or after an idle while. The next file
// goes up on a new login, into the folder the session stands in.
TEST(NetFtpFaults, AnEndedLoginIsMadeAgainInTheSameFolder) {
    struct Case {
        std::vector<std::string> faults;
        std::chrono::milliseconds pause;
    } cases[] = {{{"--end-session-after-rename"}, {}},
                 {{"--421-after-rename"}, {}},
                 {{"--idle-timeout", "0.3"}, std::chrono::milliseconds(900)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faults[0]);
        TempDir dir;
        fs::path root = made(dir.path() / "root");
        made(root / "saskaitos");
        FtpTestServer server(root, kUser, kPassword, c.faults);
        write(dir.path() / "a.pdf", "first");
        FtpSession s;
        ASSERT_TRUE(s.connect(kUser, kPassword, "127.0.0.1", server.port()));
        ASSERT_TRUE(s.change_folder("saskaitos"));
        for (const char* name : {"a.pdf", "b.pdf", "c.pdf"}) {
            std::this_thread::sleep_for(c.pause);
            auto st = s.upload_whole(dir.path() / "a.pdf", name);
            ASSERT_TRUE(st) << name << ": " << st.error;
            EXPECT_EQ(read(root / "saskaitos" / name), "first") << name;
        }
        std::vector<std::string> names;
        std::this_thread::sleep_for(c.pause);
        ASSERT_TRUE(s.list(names));
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"a.pdf", "b.pdf", "c.pdf"}));
    }
}

// A drop box refuses renames and deletions: the file goes up under its own name as a plain upload
// does, the session says so, and the later files go up so at once. The first file's temporary copy
// stays, as the server lets nothing delete it.
TEST(NetFtpFaults, WhereRenamingIsRefusedAFileGoesUpUnderItsOwnName) {
    TempDir dir;
    fs::path root = made(dir.path() / "root");
    FtpTestServer server(root, kUser, kPassword, {"--upload-only"});
    write(dir.path() / "a.pdf", "first");
    FtpSession s;
    ASSERT_TRUE(s.connect(kUser, kPassword, "127.0.0.1", server.port()));
    EXPECT_FALSE(s.renames_refused());
    for (const char* name : {"a.pdf", "b.pdf"}) {
        auto st = s.upload_whole(dir.path() / "a.pdf", name);
        ASSERT_TRUE(st) << name << ": " << st.error;
        EXPECT_EQ(read(root / name), "first") << name;
        EXPECT_TRUE(s.renames_refused());
        EXPECT_NE(s.renames_refused_reply().find("550"), std::string::npos) << s.renames_refused_reply();
    }
    EXPECT_EQ(s.parts_left(), (std::vector<std::string>{"a.pdf.part"}));
    EXPECT_TRUE(fs::exists(root / "a.pdf.part"));
    EXPECT_FALSE(fs::exists(root / "b.pdf.part"));
}

// A refused login is told apart from a server that cannot be reached.
TEST(NetFtpFaults, ARefusedLoginIsToldApart) {
    TempDir dir;
    FtpTestServer server(made(dir.path() / "root"), kUser, kPassword);
    net::Timeouts quick;
    quick.response = std::chrono::seconds(1);
    FtpSession s(quick);
    auto st = s.connect(kUser, "neteisingas", "127.0.0.1", server.port());
    EXPECT_FALSE(st);
    EXPECT_TRUE(s.login_refused());
    EXPECT_NE(st.error.find("530"), std::string::npos) << st.error;
    net::testing::SilentServer silent;
    for (int port : {net::testing::unused_port(), silent.port()}) {
        EXPECT_FALSE(s.connect(kUser, kPassword, "127.0.0.1", port));
        EXPECT_FALSE(s.login_refused()) << port;
    }
    EXPECT_TRUE(s.connect(kUser, kPassword, "127.0.0.1", server.port()));
    EXPECT_FALSE(s.login_refused());
}

// The line drops in the middle of an upload: the server keeps what came, but never under the
// file's own name, and the earlier file of that name stays whole.
TEST(NetFtpFaults, AnUploadCutMidwayLeavesNoPartOfItUnderItsName) {
    TempDir dir;
    fs::path root = made(dir.path() / "root");
    FtpTestServer server(root, kUser, kPassword, {"--cut-uploads-after", "100000"});
    write(root / "a.pdf", "the earlier whole invoice");
    write(dir.path() / "big.pdf", std::string(3 << 20, 'x'));
    FtpSession s;
    ASSERT_TRUE(s.connect(kUser, kPassword, "127.0.0.1", server.port()));
    auto st = s.upload_whole(dir.path() / "big.pdf", "a.pdf");
    EXPECT_FALSE(st);
    EXPECT_NE(st.error.find("a.pdf.part"), std::string::npos) << st.error;
    EXPECT_TRUE(read(root / "a.pdf") == "the earlier whole invoice") << fs::file_size(root / "a.pdf") << " bytes";
    EXPECT_FALSE(fs::exists(root / "a.pdf.part"));
    auto plain = s.upload(dir.path() / "big.pdf", "b.pdf");  // what a plain upload leaves behind
    EXPECT_FALSE(plain);
    EXPECT_LT(fs::file_size(root / "b.pdf"), size_t(3 << 20));
}

// A command the server never answers: the time-out names that command and no reply of an
// earlier one.
TEST(NetFtpFaults, ATimeOutCarriesNoEarlierReply) {
    TempDir dir;
    fs::path root = made(dir.path() / "root");
    FtpTestServer server(root, kUser, kPassword, {"--mute", "DELE"});
    write(root / "a.pdf", "x");
    net::Timeouts quick;
    quick.response = std::chrono::seconds(1);
    FtpSession s(quick);
    ASSERT_TRUE(s.connect(kUser, kPassword, "127.0.0.1", server.port()));
    auto st = s.remove("a.pdf");
    EXPECT_FALSE(st);
    EXPECT_NE(st.error.find("; command: DELE a.pdf; no reply from the server"), std::string::npos) << st.error;
    EXPECT_EQ(st.error.find("server replied"), std::string::npos) << st.error;
}

// The benchmark's own server takes what the client sends for an invoice as the script's server
// does: a wrong password is refused, a file goes up whole into the folder entered, replacing one of
// that name.
TEST(NetFtpNative, TheBenchmarkServerStoresRenamesAndDeletesInTheFolderEntered) {
    TempDir dir;
    fs::path root = made(dir.path() / "root");
    made(root / "saskaitos");
    net::testing::NativeFtpServer server(root, kUser, kPassword);
    write(dir.path() / "a.pdf", "first");
    write(root / "saskaitos" / "a.pdf", "old");
    FtpSession s;
    EXPECT_FALSE(s.connect(kUser, "neteisingas", "127.0.0.1", server.port()));
    ASSERT_TRUE(s.connect(kUser, kPassword, "127.0.0.1", server.port()));
    ASSERT_TRUE(s.change_folder("saskaitos"));
    for (const char* name : {"a.pdf", "Sąskaita Nr 7.pdf"}) {
        auto st = s.upload_whole(dir.path() / "a.pdf", name);
        ASSERT_TRUE(st) << name << ": " << st.error;
        EXPECT_EQ(read(root / "saskaitos" / name), "first") << name;
    }
    ASSERT_TRUE(s.remove("a.pdf"));
    EXPECT_FALSE(s.remove("a.pdf"));
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) left.push_back(e.path().lexically_relative(dir.path()));
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a.pdf", "root", "root/saskaitos", "root/saskaitos/Sąskaita Nr 7.pdf"}));
}

TEST(NetFtpDead, ADeadOrSilentServerFailsInSeconds) {
    net::Timeouts quick;
    quick.response = std::chrono::seconds(1);
    net::testing::SilentServer silent;
    for (int port : {net::testing::unused_port(), silent.port()}) {
        SCOPED_TRACE(port);
        FtpSession s(quick);
        auto start = std::chrono::steady_clock::now();
        auto st = s.connect(kUser, kPassword, "127.0.0.1", port);
        auto took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(st);
        EXPECT_NE(st.error.find("127.0.0.1:" + std::to_string(port)), std::string::npos) << st.error;
        EXPECT_EQ(st.error.find(kPassword), std::string::npos);
        EXPECT_LT(took, std::chrono::seconds(5));
    }
}

}  // namespace
