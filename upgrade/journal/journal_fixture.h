#pragma once
// The database the journal routines run on: the chain's own, brought to its last step (tables,
// keys, indexes and server objects as the steps made them), with its journal, documents and posting
// templates emptied and a small firm laid over it: accounts, clients, an employee, a cash register,
// objects and periods. Each test adds the documents and posting templates it posts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/ui/ui.h"
#include "testing/standin_fixture.h"
#include "toolkit/session.h"

namespace journal_test {

// Empties the chain's journal, documents and templates and lays the test firm, on a database the
// chain brought to its last step (the test template and the benchmark use it).
void lay(db::Connection& conn);
// The template of the tests: the chain's last state, then lay().
testing_support::StandinDb::Template journal_template();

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
