// The connection handle against the stand-in: values both ways, named parameters, result codes,
// transactions, and the errors of a connection that cannot be opened.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "platform/db/connection.h"
#include "platform/standin/tool/cluster.h"
#include "testing/standin_fixture.h"

using db::ColType;
using db::Connection;
using db::Date;
using db::DateTime;
using db::Decimal;
using db::Value;
using testing_support::StandinDb;

namespace {

// Tables are made in the server's own form, so that these tests do not depend on the translation.
void native(Connection& c, const std::string& sql) { ASSERT_GT(c.execute_native(sql), 0) << c.last_error(); }

db::ResultSet query(Connection& c, const std::string& sql, const db::Params& p = {}) {
    std::vector<db::ResultSet> r;
    EXPECT_EQ(c.execute(sql, p, &r), 1) << c.last_error();
    return r.empty() ? db::ResultSet{} : r[0];
}

}  // namespace

TEST(DbConnection, EveryValueKindRoundTrips) {
    StandinDb t;
    auto& c = t.conn();
    EXPECT_TRUE(c.is_standin());
    EXPECT_EQ(c.dbms_name(), "PostgreSQL");
    native(c, "CREATE TABLE kinds (b boolean, i int, big bigint, f float8, d numeric(38,10), v varchar(50), "
              "ch char(20), dt date, ts timestamp(3))");
    const char* insert = "INSERT INTO kinds (b, i, big, f, d, v, ch, dt, ts) VALUES (?b, ?i, ?big, ?f, ?d, ?v, ?ch, ?dt, ?ts)";
    std::vector<db::Row> rows = {
        {true, 2147483647, int64_t(-9007199254740993), 0.1, Decimal::of("1234567890123456789012345678.1234567890"),
         "Ąžuolas ir ūsai", "ąčęėįšųūž", Date{2024, 2, 29}, DateTime{Date{2024, 12, 31}, 23, 59, 58, 123}},
        {false, -1, int64_t(0), -2.5e300, Decimal::of("-0.0000000001"), "", "ĄČĘĖĮŠŲŪŽ", Date{1900, 1, 1},
         DateTime{Date{2000, 1, 1}, 0, 0, 0, 0}},
        {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value()},
    };
    const char* names[] = {"b", "i", "big", "f", "d", "v", "ch", "dt", "ts"};
    for (const auto& row : rows) {
        db::Params p;
        for (size_t k = 0; k < row.size(); ++k) p.emplace_back(names[k], row[k]);
        ASSERT_EQ(c.execute(insert, p), 1) << c.last_error();
    }
    auto r = query(c, "SELECT b, i, big, f, d, v, ch, dt, ts FROM kinds ORDER BY i DESC");
    ASSERT_EQ(r.size(), 3u);
    // A char column pads to its width, as on SQL Server.
    auto padded = [](std::string s, size_t letters) { return s + std::string(20 - letters, ' '); };
    rows[0][6] = padded("ąčęėįšųūž", 9);
    rows[1][6] = padded("ĄČĘĖĮŠŲŪŽ", 9);
    for (size_t i = 0; i < 3; ++i) {
        // Rows come back ordered by i descending, nulls last (null sorts lowest, as on SQL Server).
        const auto& want = rows[i];
        for (size_t k = 0; k < want.size(); ++k)
            EXPECT_EQ(r.rows[i][k], want[k]) << "row " << i << " column " << names[k] << ": " << r.rows[i][k].text();
    }
    EXPECT_EQ(r.rows[0][4].as<Decimal>().str(), "1234567890123456789012345678.1234567890");
}

TEST(DbConnection, ColumnDescriptions) {
    StandinDb t;
    native(t.conn(), "CREATE TABLE d (n numeric(12,3) NOT NULL, v varchar(40), ch char(10), i int, dt date, ts timestamp)");
    auto r = query(t.conn(), "SELECT n, v, ch, i, dt, ts FROM d");
    ASSERT_EQ(r.columns.size(), 6u);
    struct Want { const char* name; ColType type; int width; int scale; bool nullable; };
    Want want[] = {{"n", ColType::Numeric, 12, 3, false}, {"v", ColType::VarChar, 40, 0, true},
                   {"ch", ColType::Char, 10, 0, true},    {"i", ColType::Int, 10, 0, true},
                   {"dt", ColType::Date, 10, 0, true},    {"ts", ColType::DateTime, 26, 6, true}};
    for (size_t k = 0; k < 6; ++k) {
        const auto& col = r.columns[k];
        EXPECT_EQ(col.name, want[k].name);
        EXPECT_EQ(col.type, want[k].type) << col.name;
        EXPECT_EQ(col.width, want[k].width) << col.name;
        EXPECT_EQ(col.scale, want[k].scale) << col.name;
        EXPECT_EQ(col.nullable, want[k].nullable) << col.name;
        EXPECT_FALSE(col.type_name.empty()) << col.name;
    }
    EXPECT_EQ(r.index("CH"), 2);
}

// Rows are read in blocks: values across block ends, NULLs among them, and texts and binaries
// longer than any buffer (also in columns whose width the driver only guesses) come back whole.
TEST(DbConnection, ManyRowsOfEveryKindReadWhole) {
    StandinDb t;
    auto& c = t.conn();
    native(c, "CREATE TABLE rows_of_kinds (n int, b boolean, s smallint, big bigint, f float8, d numeric(12,4), "
              "v varchar(10), vu varchar, ch char(3), tx text, bin bytea, dt date, ts timestamp(3))");
    // Every seventh row is NULL but for n; every tenth from 3 on holds the long values.
    native(c, "INSERT INTO rows_of_kinds SELECT n, CASE WHEN n % 7 = 0 THEN NULL ELSE n % 2 = 0 END, "
              "CASE WHEN n % 7 <> 0 THEN n - 75 END, CASE WHEN n % 7 <> 0 THEN n * 10000000000 END, "
              "CASE WHEN n % 7 <> 0 THEN n / 4.0 END, CASE WHEN n % 7 <> 0 THEN n * 1.2345 END, "
              "CASE WHEN n % 7 = 0 THEN NULL WHEN n % 10 = 3 THEN repeat(U&'\\+01D11E', 10) ELSE 'v' || n END, "
              "CASE WHEN n % 7 = 0 THEN NULL WHEN n % 10 = 3 THEN repeat('ž', 300) ELSE 'ž' || n END, "
              "CASE WHEN n % 7 = 0 THEN NULL WHEN n % 10 = 3 THEN 'ąb' ELSE 'x' END, "
              "CASE WHEN n % 7 = 0 THEN NULL WHEN n % 10 = 3 THEN repeat('ab', 5000) ELSE 't' || n END, "
              "CASE WHEN n % 7 = 0 THEN NULL WHEN n % 10 = 3 THEN convert_to(repeat('é', 6000), 'UTF8') "
              "ELSE decode('00ff', 'hex') || convert_to(n::text, 'UTF8') END, "
              "CASE WHEN n % 7 <> 0 THEN date '2024-02-28' + n % 2 END, "
              "CASE WHEN n % 7 <> 0 THEN timestamp '2024-12-31 23:59:58.123' + n * interval '1 second' END "
              "FROM generate_series(1, 150) n");
    auto r = query(c, "SELECT n, b, s, big, f, d, v, vu, ch, tx, bin, dt, ts FROM rows_of_kinds ORDER BY n");
    ASSERT_EQ(r.size(), 150u);
    auto repeat = [](const std::string& s, int k) {
        std::string out;
        for (int i = 0; i < k; ++i) out += s;
        return out;
    };
    for (int n = 1; n <= 150; ++n) {
        const bool null = n % 7 == 0, is_long = n % 10 == 3;
        const std::string num = std::to_string(n);
        std::vector<Value> want = {n, Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(),
                                   Value(), Value(), Value(), Value()};
        if (!null) {
            // One second on from 23:59:58.123 on New Year's Eve, n times.
            DateTime ts = n == 1 ? DateTime{Date{2024, 12, 31}, 23, 59, 59, 123}
                                 : DateTime{Date{2025, 1, 1}, 0, (n - 2) / 60, (n - 2) % 60, 123};
            Date dt = n % 2 ? Date{2024, 2, 29} : Date{2024, 2, 28};
            want = {n, n % 2 == 0, n - 75, int64_t(n) * 10000000000, n / 4.0, Decimal::from_units(n * 12345, 4),
                    is_long ? repeat("\xF0\x9D\x84\x9E", 10) : "v" + num,
                    is_long ? repeat("ž", 300) : "ž" + num, is_long ? "ąb " : "x  ",
                    is_long ? repeat("ab", 5000) : "t" + num,
                    is_long ? repeat("é", 6000) : std::string("\x00\xff", 2) + num, dt, ts};
        }
        for (size_t k = 0; k < want.size(); ++k)
            EXPECT_EQ(r.rows[size_t(n - 1)][k], want[k]) << "row " << n << " column " << r.columns[k].name << ": "
                                                        << r.rows[size_t(n - 1)][k].text().substr(0, 40);
        if (!null) {
            EXPECT_EQ(r.rows[size_t(n - 1)][5].as<Decimal>().scale(), 4) << n;
        }
    }
    // A number that is no exact decimal fails the statement, naming the column.
    EXPECT_EQ(c.execute_native("SELECT n, CASE WHEN n = 100 THEN 'NaN'::numeric ELSE n END AS d "
                               "FROM generate_series(1, 150) n"), -1);
    EXPECT_NE(c.last_error().find("column d: the number NaN does not fit an exact decimal"), std::string::npos)
        << c.last_error();
    EXPECT_EQ(query(c, "SELECT count(*) AS k FROM rows_of_kinds").rows.at(0)[0], Value(150));
}

TEST(DbConnection, NamedParameters) {
    StandinDb t;
    auto& c = t.conn();
    // A name may stand several times; each place gets its value.
    auto r = query(c, "SELECT ?a + ?b + ?a AS s, ?name AS n", {{"b", 20}, {"a", 1}, {"name", "it's; DROP"}});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r.rows[0][0].integer(), 22);
    EXPECT_EQ(r.rows[0][1], Value("it's; DROP"));
    // A missing value is a failure that names it, and nothing is sent.
    long long before = c.round_trips();
    EXPECT_EQ(c.execute("SELECT ?a AS x, ?missing AS y", {{"a", 1}}), -1);
    EXPECT_NE(c.last_error().find("missing"), std::string::npos) << c.last_error();
    EXPECT_EQ(c.round_trips(), before);
}

TEST(DbConnection, ResultCodes) {
    StandinDb t;
    auto& c = t.conn();
    native(c, "CREATE TABLE r (i int)");
    std::vector<db::ResultSet> sets;
    EXPECT_EQ(c.execute("SELECT 1 AS a; SELECT 2 AS b, 3 AS c", {}, &sets), 2) << c.last_error();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[1].columns[1].name, "c");
    // Statements without rows, and an UPDATE or DELETE that hits no row, count as one.
    EXPECT_EQ(c.execute("INSERT INTO r (i) VALUES (1)"), 1) << c.last_error();
    EXPECT_EQ(c.execute("UPDATE r SET i = 2 WHERE i = 99"), 1) << c.last_error();
    EXPECT_EQ(c.execute("DELETE FROM r WHERE i = 99"), 1) << c.last_error();
    EXPECT_TRUE(c.last_error().empty());
    // An error in a later statement of the batch fails the batch with the driver's text.
    EXPECT_EQ(c.execute("SELECT 1 AS a; SELECT 1/0 AS b"), -1);
    EXPECT_NE(c.last_error().find("division by zero"), std::string::npos) << c.last_error();
    EXPECT_EQ(c.execute("SELECT * FROM no_such_table"), -1);
    EXPECT_NE(c.last_error().find("no_such_table"), std::string::npos) << c.last_error();
    // The next success clears the error.
    EXPECT_EQ(c.execute("SELECT 1 AS a"), 1);
    EXPECT_TRUE(c.last_error().empty());
}

TEST(DbConnection, TransactionsAndAutocommit) {
    StandinDb t;
    auto& c = t.conn();
    native(c, "CREATE TABLE x (i int)");
    auto other = Connection::open(t.connection_string());
    auto count = [&] { return query(*other, "SELECT count(*) AS n FROM x").rows.at(0)[0].integer(); };
    ASSERT_EQ(c.execute("INSERT INTO x (i) VALUES (1)"), 1);
    EXPECT_EQ(count(), 1);  // committed on its own
    c.begin();
    ASSERT_EQ(c.execute("INSERT INTO x (i) VALUES (2)"), 1);
    EXPECT_EQ(count(), 1);
    c.rollback();
    EXPECT_EQ(count(), 1);
    c.begin();
    ASSERT_EQ(c.execute("INSERT INTO x (i) VALUES (3)"), 1);
    c.commit();
    EXPECT_EQ(count(), 2);
    ASSERT_EQ(c.execute("INSERT INTO x (i) VALUES (4)"), 1);  // autocommit again
    EXPECT_EQ(count(), 3);
}

namespace {

// Opening must fail with a clear text that holds the driver's reason, within the timeout, and
// never the password.
void expect_refused(const std::string& cs, const std::string& password, const std::string& reason, int timeout = 3) {
    auto t0 = std::chrono::steady_clock::now();
    try {
        Connection::open(cs, timeout);
        ADD_FAILURE() << "opened: " << db::redact_connection_string(cs);
    } catch (const db::Error& e) {
        std::string text = e.what();
        EXPECT_NE(text.find(reason), std::string::npos) << text;
        EXPECT_NE(text.find("Cannot connect to the database"), std::string::npos) << text;
        EXPECT_EQ(text.find(password), std::string::npos) << "the password shows in the error";
    }
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(timeout + 3));
}

// A port that takes connections and never answers: a server that hangs.
struct SilentServer {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    SilentServer() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), len) == 0 && listen(fd, 8) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
    }
    ~SilentServer() { close(fd); }
};

}  // namespace

TEST(DbConnection, RefusedConnections) {
    const std::string pw = "Sl4pt4s-Zod1s";
    std::string dir = testing_support::standin_cluster_dir();
    db::ConnectionParts p{"No Such Driver", "127.0.0.1", "sa", pw, "oxa", ""};
    expect_refused(db::connection_string(p), pw, "No Such Driver");
    // The SQL Server path: the FreeTDS driver loads and finds no server on a closed port.
    p.driver = "FreeTDS";
    p.extra = "Port=1;TDS_Version=7.4";
    expect_refused(db::connection_string(p), pw, "[FreeTDS]");
    // A server that never answers: the login timeout ends the wait.
    SilentServer silent;
    ASSERT_GT(silent.port, 0);
    p.extra = "Port=" + std::to_string(silent.port) + ";TDS_Version=7.4";
    expect_refused(db::connection_string(p), pw, "[FreeTDS]", 2);
    // The stand-in's password login with a wrong password.
    db::ConnectionParts s{"PostgreSQL Unicode", standin::cluster::socket_dir(dir), standin::cluster::kPasswordLogin,
                          pw, "postgres", "Port=" + std::to_string(standin::cluster::port())};
    expect_refused(db::connection_string(s), pw, "password authentication failed");
    // The same login with its own password opens, so the refusal above was the password's.
    s.password = standin::cluster::login_password(dir);
    EXPECT_NO_THROW(Connection::open(db::connection_string(s), 3));
    // The stand-in's driver against a server that never answers.
    db::ConnectionParts hung{"PostgreSQL Unicode", "127.0.0.1", "postgres", pw, "postgres",
                             "Port=" + std::to_string(silent.port)};
    expect_refused(db::connection_string(hung), pw, "timeout", 2);
    // A stand-in that is not there.
    s.server = "/tmp/standin-none";
    expect_refused(db::connection_string(s), pw, "standin-none");
}

namespace {

// How many times the server ran its kept statements whose text holds `part`, how many there are,
// and how many of the runs were planned for their values.
struct Kept { long long statements = 0, runs = 0, custom = 0; };
Kept kept(Connection& c, const std::string& part) {
    std::vector<db::ResultSet> r;
    EXPECT_EQ(c.execute_native("SELECT count(*), coalesce(sum(generic_plans + custom_plans), 0), "
                               "coalesce(sum(custom_plans), 0) "
                               "FROM pg_prepared_statements WHERE strpos(statement, ?p) > 0",
                               {{"p", part}}, &r),
              1)
        << c.last_error();
    if (r.empty() || r[0].rows.empty()) return {};
    return {r[0].rows[0][0].integer(), r[0].rows[0][1].integer(), r[0].rows[0][2].integer()};
}

}  // namespace

TEST(DbConnection, RepeatedQueriesReuseOnePreparedStatement) {
    StandinDb t;
    auto& c = t.conn();
    native(c, "CREATE TABLE p (i int, v varchar(20))");
    native(c, "INSERT INTO p SELECT g, 'v' || g FROM generate_series(1, 100) g");
    for (int i = 1; i <= 60; ++i) {
        auto r = query(c, "SELECT i FROM p WHERE v = ?v", {{"v", "v" + std::to_string(i)}});
        ASSERT_EQ(r.size(), 1u) << i;
        EXPECT_EQ(r.rows[0][0].integer(), i);
    }
    // The first run goes directly, every later one through the one statement kept.
    Kept k = kept(c, "FROM p WHERE v = ");
    EXPECT_EQ(k.statements, 1);
    EXPECT_EQ(k.runs, 59);
    EXPECT_EQ(k.custom, 0);  // planned once, not for each value
    // A query sent once is not kept.
    ASSERT_EQ(query(c, "SELECT i FROM p WHERE v = ?v AND i > 0", {{"v", "v1"}}).size(), 1u);
    EXPECT_EQ(kept(c, "AND i > 0").statements, 0);
    // Statements that change data run as they are, once, and leave nothing kept.
    ASSERT_EQ(c.execute("UPDATE p SET v = ?v WHERE i = ?i", {{"v", "x"}, {"i", 1}}), 1) << c.last_error();
    EXPECT_EQ(kept(c, "UPDATE p").statements, 0);
    // Queries with numbers are kept too: their markers carry the casts the driver would write
    // running them directly, so that the numbers add as numbers, prepared or not.
    for (int b : {20, 30, 40}) {
        auto r = query(c, "SELECT ?a + ?b + ?a AS s FROM p WHERE v = ?v", {{"a", 1}, {"b", b}, {"v", "x"}});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r.rows[0][0].integer(), b + 2);
    }
    EXPECT_EQ(kept(c, "+ $2").statements, 1);
    EXPECT_EQ(kept(c, "+ $2").runs, 2);
}

TEST(DbConnection, PreparedQueryFollowsTableChanges) {
    StandinDb t;
    auto& c = t.conn();
    native(c, "CREATE TABLE a (k varchar(10), v varchar(20))");
    native(c, "INSERT INTO a VALUES ('1', 'one'), ('2', 'two')");
    const char* sql = "SELECT * FROM a WHERE k = ?k";
    for (const char* k : {"1", "2"}) ASSERT_EQ(query(c, sql, {{"k", k}}).columns.size(), 2u);
    ASSERT_EQ(kept(c, "FROM a WHERE").statements, 1);
    // A column more, a column of another type, the table made anew: each time the rows of the
    // table as it is now.
    native(c, "ALTER TABLE a ADD extra int DEFAULT 7");
    auto r = query(c, sql, {{"k", "2"}});
    ASSERT_EQ(r.columns.size(), 3u);
    EXPECT_EQ(r.rows.at(0)[2].integer(), 7);
    native(c, "ALTER TABLE a ALTER COLUMN v TYPE numeric(12,2) USING length(v)");
    r = query(c, sql, {{"k", "1"}});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r.columns[1].type, ColType::Numeric);
    EXPECT_EQ(r.rows[0][1], Value(Decimal::of("3.00")));
    native(c, "DROP TABLE a");
    EXPECT_EQ(c.execute(sql, {{"k", "1"}}), -1);
    EXPECT_NE(c.last_error().find("a"), std::string::npos) << c.last_error();
    native(c, "CREATE TABLE a (k varchar(10), w date)");
    native(c, "INSERT INTO a VALUES ('1', '2024-02-29')");
    r = query(c, sql, {{"k", "1"}});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r.columns[1].name, "w");
    EXPECT_EQ(r.rows[0][1], Value(Date{2024, 2, 29}));
    // Inside a transaction a change of the table between two reads does not abort the transaction.
    c.begin();
    ASSERT_EQ(query(c, sql, {{"k", "1"}}).columns.size(), 2u);
    native(c, "ALTER TABLE a ADD z int");
    EXPECT_EQ(query(c, sql, {{"k", "1"}}).columns.size(), 3u);
    native(c, "INSERT INTO a (k) VALUES ('2')");
    c.commit();
    EXPECT_EQ(query(c, sql, {{"k", "2"}}).size(), 1u);
    EXPECT_EQ(query(c, sql, {{"k", "2"}}).columns.size(), 3u);
}

TEST(DbConnection, PreparedQueryTakesValuesOfAnyKind) {
    StandinDb t;
    auto& c = t.conn();
    native(c, "CREATE TABLE k (i bigint, v varchar(5000), f float8, b boolean)");
    native(c, "INSERT INTO k VALUES (1, 'a', 1.5, true), (9007199254740993, repeat('b', 4500), NULL, false)");
    // The same texts with values of other kinds than they were first prepared with, those that
    // are kept and those that are not.
    struct Case { const char* sql; Value x; int64_t n; };
    std::vector<Case> cases = {
        {"SELECT count(*) AS n FROM k WHERE v = ?x", "a", 1},
        {"SELECT count(*) AS n FROM k WHERE v = ?x", std::string(4500, 'b'), 1},
        {"SELECT count(*) AS n FROM k WHERE v = ?x", std::string(4500, 'c'), 0},
        {"SELECT count(*) AS n FROM k WHERE v = ?x", Value(), 0},
        {"SELECT count(*) AS n FROM k WHERE v = ?x", "a", 1},
        {"SELECT count(*) AS n FROM k WHERE i = ?x", "1", 1},
        {"SELECT count(*) AS n FROM k WHERE i = ?x", 1, 1},
        {"SELECT count(*) AS n FROM k WHERE i = ?x", int64_t(9007199254740993), 1},
        {"SELECT count(*) AS n FROM k WHERE i = ?x", Decimal::of("1.0"), 1},
        {"SELECT count(*) AS n FROM k WHERE i = ?x", "9007199254740993", 1},
        {"SELECT count(*) AS n FROM k WHERE f = ?x", 1.5, 1},
        {"SELECT count(*) AS n FROM k WHERE f = ?x", "1.5", 1},
        {"SELECT count(*) AS n FROM k WHERE b = ?x", false, 1},
        {"SELECT count(*) AS n FROM k WHERE b = ?x", true, 1},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& cs : cases) {
            auto r = query(c, cs.sql, {{"x", cs.x}});
            ASSERT_EQ(r.size(), 1u) << cs.sql << " " << cs.x.text().substr(0, 20);
            EXPECT_EQ(r.rows[0][0].integer(), cs.n) << cs.sql << " " << cs.x.text().substr(0, 20);
        }
    // What a bare value gives back is the same whether the statement was kept or not.
    EXPECT_EQ(query(c, "SELECT ?x AS v", {{"x", 5}}).rows.at(0)[0].integer(), 5);
    EXPECT_EQ(query(c, "SELECT ?x AS v", {{"x", "five"}}).rows.at(0)[0], Value("five"));
    EXPECT_EQ(query(c, "SELECT ?x AS v", {{"x", "five"}}).rows.at(0)[0], Value("five"));
}

TEST(DbConnection, FailedPreparedQueryLeavesTheConnectionUsable) {
    StandinDb t;
    auto& c = t.conn();
    native(c, "CREATE TABLE f AS SELECT * FROM (VALUES ('two', 2), ('zero', 0), ('three', 3)) v (name, n)");
    const char* one = "SELECT 60 / n AS q FROM f WHERE name = ?name";
    EXPECT_EQ(query(c, one, {{"name", "two"}}).rows.at(0)[0].integer(), 30);
    EXPECT_EQ(c.execute(one, {{"name", "zero"}}), -1);
    EXPECT_NE(c.last_error().find("division by zero"), std::string::npos) << c.last_error();
    EXPECT_EQ(query(c, one, {{"name", "three"}}).rows.at(0)[0].integer(), 20);
    // A failure while the rows are read, after the first rows came.
    const char* rows = "SELECT 60 / n AS q FROM f WHERE name <> ?name ORDER BY n DESC";
    EXPECT_EQ(c.execute(rows, {{"name", "none"}}), -1);
    EXPECT_EQ(c.execute(rows, {{"name", "none"}}), -1);
    EXPECT_EQ(query(c, rows, {{"name", "zero"}}).size(), 2u);
    // Inside a transaction the failure ends the transaction's work, as without kept statements.
    c.begin();
    EXPECT_EQ(c.execute(one, {{"name", "zero"}}), -1);
    c.rollback();
    EXPECT_EQ(query(c, one, {{"name", "two"}}).rows.at(0)[0].integer(), 30);
    // A text the server cannot parse is an error too, and the next query runs.
    EXPECT_EQ(c.execute("SELECT FROM WHERE ?x", {{"x", "a"}}), -1);
    EXPECT_FALSE(c.last_error().empty());
    EXPECT_EQ(query(c, one, {{"name", "three"}}).rows.at(0)[0].integer(), 20);
}

TEST(DbConnection, KeptStatementsAreCapped) {
    StandinDb t;
    auto& c = t.conn();
    for (int i = 0; i < 300; ++i)
        for (int twice = 0; twice < 2; ++twice) {
            auto r = query(c, "SELECT ?x || '" + std::to_string(i) + "' AS kept_probe", {{"x", "n"}});
            ASSERT_EQ(r.rows.at(0)[0], Value("n" + std::to_string(i)));
        }
    Kept k = kept(c, "kept_probe");
    EXPECT_GT(k.statements, 0);
    EXPECT_LE(k.statements, 256);
    // The oldest ones were dropped and come back prepared anew.
    EXPECT_EQ(query(c, "SELECT ?x || '0' AS kept_probe", {{"x", "m"}}).rows.at(0)[0], Value("m0"));
}

// A connection that ends in the middle of a statement: the statement fails once with the reason,
// nothing more is read from it, and every later statement fails at once without reaching the server.
TEST(DbConnection, ALostConnectionEndsTheStatementAndEveryLaterOne) {
    StandinDb t;
    // A server function that ends its own session, as a dropped network or a stopped server would.
    native(t.conn(), "CREATE FUNCTION f_nutraukti() RETURNS boolean LANGUAGE sql AS "
                     "$$ SELECT pg_terminate_backend(pg_backend_pid()) $$");
    for (bool translated : {false, true}) {
        SCOPED_TRACE(translated);
        auto c = Connection::open(t.connection_string());
        ASSERT_FALSE(c->lost());
        auto start = std::chrono::steady_clock::now();
        try {
            if (translated) c->execute("SELECT 1 AS a\nSELECT dbo.f_nutraukti() AS b\nSELECT 2 AS c");
            else c->execute_native("SELECT f_nutraukti()");
            ADD_FAILURE() << "the lost connection was not reported";
        } catch (const db::ConnectionLost& e) {
            std::string what = e.what();
            EXPECT_EQ(what.rfind("the connection to the database was lost: ", 0), 0u) << what;
            // One diagnostic, not the same one for every further read of the results.
            EXPECT_LT(what.size(), 1000u) << what;
        }
        EXPECT_TRUE(c->lost());
        long long trips = c->round_trips();
        EXPECT_THROW(c->execute("SELECT 1 AS a"), db::ConnectionLost);
        EXPECT_THROW(c->execute_native("SELECT 1"), db::ConnectionLost);
        EXPECT_THROW(c->begin(), db::ConnectionLost);
        EXPECT_EQ(c->round_trips(), trips);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    }
    // The database itself is untouched.
    EXPECT_EQ(query(t.conn(), "SELECT 3 AS x").rows.at(0)[0].integer(), 3);
}
