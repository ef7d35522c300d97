#pragma once
// What the invoice export's tests and benchmark stand on: a database at the schema the program
// reads, a working folder with its local tables, oxa.INI, layouts and output folder, and rows of
// service orders.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/datetime.h"
#include "platform/net/testing/test_servers.h"
#include "testing/standin_fixture.h"

namespace invoice::testing {

// The tests' database: the demo firm upgraded by the whole chain, with the catalogue rows below.
testing_support::StandinDb::Template database();
// The same laid into an empty database of a cluster of the caller's (the benchmark), the demo firm
// at `scale`.
void lay_database(db::Connection& c, int scale = 1);

// A working folder as the program finds it: `user` and `db_login` naming the database, oxa.INI,
// tmp/ and report/ with the demo update's layouts.
class Workdir {
public:
    // `connstr` is the test database's connection string: its driver, server and database go into
    // oxa.INI [ODBC] and the local table `user`.
    explicit Workdir(const std::string& connstr);
    const std::filesystem::path& path() const { return dir_.path(); }
    std::filesystem::path tmp() const { return path() / "tmp"; }

    void write_login(const std::string& user, const std::string& password);
    // oxa.INI: the [ODBC] section naming the driver, then `vorp_section` as given (its lines).
    void write_ini(const std::string& vorp_section);
    void write_layout(const std::string& name, const std::string& text);
    const std::string& driver() const { return driver_; }

private:
    net::testing::TempDir dir_;
    std::string driver_, server_, database_, user_;
};

// Inserts the rows a few service orders need (customers, products, vehicle, accounts, employee),
// once per database.
void insert_catalogue(db::Connection& c);

struct OrderLine {
    std::string product;  // pre_id
    std::string qty, net, gross, vat = "21";
    std::string list_net, list_gross;  // empty: the net and gross prices
    int type = 1, line_no = 0;
};
struct Order {
    std::string nr, plate, series = "VORP";
    db::DateTime date;
    int status = 10;
    std::string poz1 = "0";  // "NULL" for a null mark
    std::string customer = "K-INV1";
    int pays_vat = 1;
    std::string note;
    std::vector<OrderLine> lines;
};
// Inserts an order with its lines; gives its serh_id.
long long insert_order(db::Connection& c, const Order& o);

// A single value of a query.
db::Value scalar(db::Connection& c, const std::string& sql, const db::Params& params = {});
// Runs a statement and throws std::runtime_error with the server's text when it fails.
void must(db::Connection& c, const std::string& sql, const db::Params& params = {});

// Inserts a print template for a layout of report/; gives its sab_id.
long long insert_template(db::Connection& c, const std::string& layout, const std::string& text0 = "",
                          const std::string& text1 = "");

}  // namespace invoice::testing
