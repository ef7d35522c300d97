#pragma once
// A base-schema database with a session over it, for the fixers' tests. The columns and tables
// that later steps add are created by each test, naming the step.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/connection.h"
#include "platform/ui/ui.h"
#include "testing/standin_fixture.h"
#include "toolkit/session.h"

namespace fixers_test {

class FixersDb : public ::testing::Test {
protected:
    FixersDb();

    testing_support::StandinDb db;
    ui::Recording rec;
    tk::Session s;

    // Runs T-SQL (batches separated by GO lines); the test fails when it does.
    void run(const std::string& tsql, const db::Params& params = {});
    db::ResultSet rows(const std::string& sql, const db::Params& params = {});
    // The first column of the first row, as text ("" when there is no row, "null" for null).
    std::string one(const std::string& sql, const db::Params& params = {});
    // The values of the first row, each followed by ";" ("null" for null).
    std::string joined(const std::string& sql, const db::Params& params = {});
    // Installs a server object from the update's sql folder through the script runner.
    void install(const std::string& script);
    size_t sql_errors() const;
};

}  // namespace fixers_test
