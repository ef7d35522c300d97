// The connection handle against the stand-in: values both ways, parameters, result codes, errors.
#include <gtest/gtest.h>

#include "platform/db/connection.h"
#include "testing/standin_fixture.h"

using db::Connection;
using db::Value;

TEST(DbConnection, Placeholder) {
    testing_support::StandinDb t;
    std::vector<db::ResultSet> r;
    ASSERT_EQ(t.conn().execute("SELECT 1 AS one", {}, &r), 1) << t.conn().last_error();
    EXPECT_TRUE(t.conn().is_standin());
}
