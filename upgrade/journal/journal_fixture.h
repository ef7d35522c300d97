#pragma once
// A database at the shape the journal routines are written for (the empty base schema with the
// tables and columns of the later steps, testdata/schema_755.sql) and the stand-in bodies of the
// server objects they call, with a small firm: accounts, clients, an employee, a cash register and
// an open period. Each test adds the documents and posting templates it posts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/ui/ui.h"
#include "testing/standin_fixture.h"
#include "toolkit/session.h"

namespace journal_test {

// Lays the fixture into an empty database (the test template and the benchmark use it).
void lay(db::Connection& conn);

class JournalDb : public ::testing::Test {
protected:
    JournalDb();

    testing_support::StandinDb db;
    ui::Recording rec;
    tk::Session s;

    // Runs T-SQL (batches separated by GO lines); the test fails when it does.
    void run(const std::string& tsql);
    db::ResultSet rows(const std::string& sql);
    // The first column of the first row as text ("" without a row, "null" for null).
    std::string one(const std::string& sql);
    // A posting template: header (id, kind, summing flags) and its lines, each a VALUES list of
    // (eilnr, hiddet, grup, spl_id, suma1..4, pvm1..4, mpvm1..4, teig, neig, turinys, turinys_pav,
    // numeris, numeris_pav).
    void add_template(const std::string& id, const std::string& kind, const std::vector<std::string>& lines,
                      int sumuoti = 0, int nesumuoti_sf = 0);
    // The journal rows, one text each in id order: "account D|K amount kind number|covered|text|eilnr".
    std::vector<std::string> journal(const std::string& where = "1 = 1");
    // The dialogs' texts shown so far.
    std::vector<std::string> dialogs() const;
    size_t sql_errors() const;
    int64_t count(const std::string& table);
};

}  // namespace journal_test
