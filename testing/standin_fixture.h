#pragma once
// Test databases on the stand-in cluster that the CTest fixture `standin_cluster` starts once per
// run. Every test gets a fresh database of its own, cloned from a template, so tests run in
// parallel under `ctest -j`.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/connection.h"

namespace testing_support {

class StandinDb {  // a fresh database for one test, dropped in the destructor
public:
    // Cloned from the template with the compat schema.
    StandinDb();
    // Cloned from a named template that `build` fills once per cluster: the first caller builds
    // it under a file lock while concurrent test processes wait, e.g.
    // StandinDb("base", [](db::Connection& c) { ... }). The name takes [a-z0-9_].
    StandinDb(const std::string& template_name, const std::function<void(db::Connection&)>& build);
    // Cloned from a named template that is itself built from a copy of another one (`parent`,
    // built first when it is missing): a chain of templates, each built once per cluster.
    struct Template {
        std::string name;
        std::function<void(db::Connection&)> build;
        std::shared_ptr<const Template> parent;  // null: the template with the compat schema
    };
    explicit StandinDb(const Template& t);
    ~StandinDb();
    StandinDb(const StandinDb&) = delete;
    StandinDb& operator=(const StandinDb&) = delete;

    db::Connection& conn();
    const std::string& connection_string() const;
    const std::string& name() const;
    // Runs a T-SQL script text (batches separated by GO lines) through conn(); throws
    // std::runtime_error with the failing batch's error.
    void run_script(std::string_view tsql);

private:
    std::string name_;
    std::string connstr_;
    std::unique_ptr<db::Connection> conn_;
};

// The folder of the test run's cluster (for tests of the cluster tool itself).
const std::string& standin_cluster_dir();

}  // namespace testing_support
