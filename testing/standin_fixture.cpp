#include "testing/standin_fixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <stdexcept>

#include "platform/standin/tool/cluster.h"

namespace testing_support {
namespace cl = standin::cluster;

const std::string& standin_cluster_dir() {
    static const std::string dir = [] {
        const char* env = std::getenv("OXA_STANDIN_DIR");
        return std::string(env && *env ? env : STANDIN_FIXTURE_DIR);
    }();
    return dir;
}

namespace {

const std::string kCompat = "compat";

void require_cluster() {
    if (!cl::running(standin_cluster_dir()))
        throw std::runtime_error("the stand-in cluster in " + standin_cluster_dir() +
                                 " is not running: run the test through ctest (fixture standin_cluster) or start it "
                                 "with: standin start " + standin_cluster_dir());
}

// Holds the lock of one template of the cluster for as long as it lives; other test processes
// that need the same template wait, those building another one go on. A template's build takes
// its parent's lock inside its own, always from child to parent, so no two wait on each other.
class TemplateLock {
public:
    explicit TemplateLock(const std::string& name) {
        std::string path = standin_cluster_dir() + "/template_" + name + ".lock";
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) throw std::runtime_error("cannot open " + path);
        while (flock(fd_, LOCK_EX) != 0) {}
    }
    ~TemplateLock() {
        flock(fd_, LOCK_UN);
        ::close(fd_);
    }
    TemplateLock(const TemplateLock&) = delete;
    TemplateLock& operator=(const TemplateLock&) = delete;

private:
    int fd_ = -1;
};

std::string template_db(const std::string& name) { return "tpl_" + name; }

void check_name(const std::string& name) {
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            throw std::invalid_argument("template names take [a-z0-9_]: '" + name + "'");
    if (name.empty() || name.size() > 40) throw std::invalid_argument("template name length: '" + name + "'");
}

// Makes sure the template exists and is complete, its parents first, under its lock. A template
// counts as built only once it is marked as a template, so one left half-built by a crashed test
// is made again.
void ensure_locked(const StandinDb::Template& t) {
    TemplateLock lock(t.name);
    const std::string& dir = standin_cluster_dir();
    std::string db = template_db(t.name);
    if (cl::is_template(dir, db)) return;
    if (cl::database_exists(dir, db)) cl::dropdb(dir, db);
    if (t.name == kCompat) {
        cl::createdb(dir, db);
    } else {
        StandinDb::Template compat{kCompat, nullptr, nullptr};
        const StandinDb::Template& parent = t.parent ? *t.parent : compat;
        ensure_locked(parent);
        cl::createdb(dir, db, template_db(parent.name));
        try {
            auto conn = db::Connection::open(cl::connstr(dir, db));
            t.build(*conn);
            // Clones copy the template's planner statistics; without them the catalogue views'
            // joins get poor plans and every probe of a test pays for it.
            if (conn->execute_native("ANALYZE") <= 0)
                throw db::Error("ANALYZE of template " + t.name + ": " + conn->last_error());
        } catch (...) {
            cl::dropdb(dir, db);
            throw;
        }
    }
    cl::set_template(dir, db, true);
}

void ensure_template(const StandinDb::Template& t) {
    static std::set<std::string> ready;  // templates this process has seen complete
    if (ready.count(t.name)) return;
    for (const StandinDb::Template* p = &t; p; p = p->parent.get()) {
        check_name(p->name);
        if (p->name != kCompat && !p->build) throw std::invalid_argument("template " + p->name + " needs a build");
    }
    require_cluster();
    ensure_locked(t);
    ready.insert(t.name);
}

std::string fresh_name() {
    static std::atomic<int> counter{0};
    static const unsigned salt = std::random_device{}();
    return "t_" + std::to_string(getpid()) + "_" + std::to_string(++counter) + "_" + std::to_string(salt % 100000);
}

}  // namespace

StandinDb::StandinDb() : StandinDb(Template{kCompat, nullptr, nullptr}) {}

StandinDb::StandinDb(const std::string& template_name, const std::function<void(db::Connection&)>& build)
    : StandinDb(Template{template_name, build, nullptr}) {}

StandinDb::StandinDb(const Template& t) {
    ensure_template(t);
    name_ = fresh_name();
    cl::createdb(standin_cluster_dir(), name_, template_db(t.name));
    connstr_ = cl::connstr(standin_cluster_dir(), name_);
    try {
        conn_ = db::Connection::open(connstr_);
    } catch (...) {
        cl::dropdb(standin_cluster_dir(), name_);
        throw;
    }
}

StandinDb::~StandinDb() {
    conn_.reset();
    try {
        cl::dropdb(standin_cluster_dir(), name_);
    } catch (const std::exception& e) {
        std::cerr << "test database " << name_ << " was not dropped: " << e.what() << "\n";
    }
}

db::Connection& StandinDb::conn() { return *conn_; }
const std::string& StandinDb::connection_string() const { return connstr_; }
const std::string& StandinDb::name() const { return name_; }

void StandinDb::run_script(std::string_view tsql) {
    for (const auto& batch : cl::split_batches(tsql))
        if (conn_->execute(batch) <= 0)
            throw std::runtime_error("script batch failed: " + conn_->last_error() + "\n--- batch:\n" + batch);
}

}  // namespace testing_support
