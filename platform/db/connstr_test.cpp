// Texts that the connection layer builds: quoted names, connection strings, positional markers.
#include <gtest/gtest.h>

#include "platform/db/connection.h"
#include "platform/db/connstr_parse.h"
#include "platform/db/named_params.h"

TEST(DbQuoteIdent, GoodAndBadNames) {
    struct Case { const char* name; const char* quoted; };
    // Trailing blanks count as part of the name and must survive quoting.
    for (Case c : std::initializer_list<Case>{{"prekes", "[prekes]"}, {"FK_pre_sand_id", "[FK_pre_sand_id]"},
                                              {"Order Details", "[Order Details]"}, {"x1", "[x1]"},
                                              {"prekes    ", "[prekes    ]"}})
        EXPECT_EQ(db::quote_ident(c.name), c.quoted);
    // Covers the empty and all-blank names, punctuation that could end the quoting or the
    // statement, a newline and letters outside ASCII.
    for (const char* bad : {"", "a]b", "a;DROP TABLE x", "t--", "a'b", "ąžuolas", "a.b", "   ", "a\nb",
                            "[x]"}) {
        EXPECT_THROW(db::quote_ident(bad), db::Error) << bad;
    }
    // One character past the limit of 128.
    EXPECT_THROW(db::quote_ident(std::string(129, 'a')), db::Error);
}

// The password and the database both carry text that looks like a further attribute. Braces must
// keep each in one piece, and parsing must give back the original text.
TEST(DbConnectionString, ValuesCannotAddAttributes) {
    db::ConnectionParts p{"SQL Server", "srv", "vart", "a;PWD=x}", "db;SERVER=evil", "TDS_Version=7.4"};
    std::string cs = db::connection_string(p);
    EXPECT_EQ(cs, "DRIVER={SQL Server};SERVER={srv};UID={vart};PWD={a;PWD=x}}};DATABASE={db;SERVER=evil};TDS_Version=7.4");
    auto attrs = db::parse_connection_string(cs);
    // Six attributes, not eight: the PWD= and SERVER= inside the values must not be counted. Index
    // 3 is the password and index 4 the database.
    ASSERT_EQ(attrs.size(), 6u);
    EXPECT_EQ(attrs[3].value, "a;PWD=x}");
    EXPECT_EQ(attrs[4].value, "db;SERVER=evil");
    EXPECT_EQ(db::redact_connection_string(cs),
              "DRIVER={SQL Server};SERVER={srv};UID={vart};PWD=***;DATABASE={db;SERVER=evil};TDS_Version=7.4");
    // The PostgreSQL driver keeps braces in values, so there a value that could end its attribute is refused.
    p.driver = "PostgreSQL Unicode";
    // The password is checked before the database, so it is the value refused here, and its text
    // must not appear in the message.
    try {
        db::connection_string(p);
        ADD_FAILURE() << "accepted";
    } catch (const db::Error& e) {
        EXPECT_EQ(std::string(e.what()).find("a;PWD"), std::string::npos) << e.what();
    }
    // Both values have to be replaced, since the database name also holds a ';'.
    p.password = "plain";
    p.database = "oxa";
    EXPECT_EQ(db::connection_string(p),
              "DRIVER={PostgreSQL Unicode};SERVER=srv;UID=vart;PWD=plain;DATABASE=oxa;TDS_Version=7.4");
}

// Keys match in any case and with blanks around them. In the second case the blank before the
// brace and the one after it belong to the replaced span, while the blank before '=' stays.
TEST(DbConnectionString, Redaction) {
    struct Case { const char* in; const char* out; };
    for (Case c : std::initializer_list<Case>{
             {"DRIVER={SQL Server};PWD=abc;UID=x", "DRIVER={SQL Server};PWD=***;UID=x"},
             {"password = {a}};b} ; UID=x", "password =***; UID=x"},
             {"Pwd=last", "Pwd=***"},
             {"UID=x", "UID=x"},
         })
        EXPECT_EQ(db::redact_connection_string(c.in), c.out) << c.in;
    EXPECT_EQ(db::connection_password("UID=x;PWD={s}};t}"), "s};t");
    EXPECT_EQ(db::connection_login("DRIVER={x};UID={a;b};PWD=p"), "a;b");
    EXPECT_EQ(db::connection_login("user=oxa;DATABASE=d"), "oxa");
    EXPECT_EQ(db::connection_login("DATABASE=d"), "");
}

// Each marker adds its own argument, in order of appearance, so a repeated ?a gives its value
// twice.
TEST(DbNamedParams, MarkersBecomePositional) {
    // One name begins with another, which shows that ?a_2 is read whole and not as ?a followed by
    // "_2".
    db::Params p{{"a", 1}, {"b", "x"}, {"a_2", 3}};
    struct Case { const char* in; const char* out; std::vector<db::Value> args; };
    // Markers inside string literals, bracketed or double-quoted names and comments, nested ones
    // included, stay as text. The name zz has no parameter, so treating ?zz as a marker would not
    // go unnoticed. A '?' with no name after it is kept too.
    std::vector<Case> cases = {
        {"SELECT ?a, ?b, ?a", "SELECT ?, ?, ?", {1, "x", 1}},
        {"SELECT ?a_2+?a", "SELECT ?+?", {3, 1}},
        {"SELECT '?a', 'it''s ?b' + ?b", "SELECT '?a', 'it''s ?b' + ?", {"x"}},
        {"SELECT [?a]]?b], \"?b\" FROM t -- ?zz\nWHERE x = ?a", "SELECT [?a]]?b], \"?b\" FROM t -- ?zz\nWHERE x = ?", {1}},
        {"/* ?zz /* nested ?zz */ still ?zz */ SELECT ?b", "/* ?zz /* nested ?zz */ still ?zz */ SELECT ?", {"x"}},
        {"SELECT 1 ? 2", "SELECT 1 ? 2", {}},
    };
    for (const auto& c : cases) {
        auto s = db::to_positional(c.in, p);
        EXPECT_EQ(s.sql, c.out);
        EXPECT_EQ(s.args, c.args) << c.in;
    }
    // A marker without a parameter must raise an error that names it.
    try {
        db::to_positional("SELECT ?a, ?nope", p);
        ADD_FAILURE();
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("?nope"), std::string::npos);
    }
}
