#include "toolkit/probes.h"

#include <gtest/gtest.h>

#include "testing/standin_fixture.h"
#include "toolkit/check.h"
#include "toolkit/run_sql.h"
#include "toolkit/text.h"

namespace {

// A small schema with the cases the probes must tell apart: a table and a view of its columns,
// char / varchar / numeric / decimal / int / datetime / float columns, a primary key named unlike
// its table, named and system-named defaults, a column with one foreign key and one with two.
constexpr const char* kSchema = R"(
CREATE TABLE tk_a (
    a_id int NOT NULL,
    a_kodas char(12) NULL,
    a_kaina numeric(12,3) NULL,
    a_vc varchar(40) NULL,
    a_data datetime NULL,
    a_fl float NULL,
    a_dec decimal(10,2) NULL,
    CONSTRAINT pk_tk_a PRIMARY KEY CLUSTERED (a_id)
)
GO
CREATE INDEX ix_kodas ON tk_a (a_kodas)
GO
CREATE TABLE tk_c (
    c_id int NOT NULL,
    CONSTRAINT c_raktas PRIMARY KEY (c_id)
)
GO
CREATE TABLE tk_b (
    b_id int NOT NULL CONSTRAINT pk_tk_b PRIMARY KEY,
    b_a_id int NULL,
    b_c_id int NULL,
    b_du int NULL,
    b_def int NULL CONSTRAINT DF_tk_b_b_def DEFAULT (0),
    b_sys int NULL DEFAULT (1),
    b_nodef int NULL
)
GO
ALTER TABLE tk_b ADD CONSTRAINT FK_tk_b_tk_a_b_a_id FOREIGN KEY (b_a_id) REFERENCES tk_a (a_id)
GO
ALTER TABLE tk_b ADD CONSTRAINT FK_tk_b_tk_c_b_c_id FOREIGN KEY (b_c_id) REFERENCES tk_c (c_id)
GO
ALTER TABLE tk_b ADD CONSTRAINT FK_tk_b_du_a FOREIGN KEY (b_du) REFERENCES tk_a (a_id)
GO
ALTER TABLE tk_b ADD CONSTRAINT FK_tk_b_du_c FOREIGN KEY (b_du) REFERENCES tk_c (c_id)
GO
CREATE VIEW tk_v AS SELECT a_id, a_kodas AS v_kodas FROM tk_a
GO
)";

struct TkProbes : ::testing::Test {
    testing_support::StandinDb db{"toolkit_probes", [](db::Connection& c) {
                                      for (const std::string& batch : tk::split_batches(kSchema))
                                          if (c.execute(batch) <= 0)
                                              throw std::runtime_error(c.last_error() + "\n" + batch);
                                  }};
    ui::Recording rec;
    tk::Session s{&db.conn(), rec, rec};

    void TearDown() override {
        // A probe never shows the SQL error dialog on a sound query.
        EXPECT_TRUE(rec.dialogs().empty()) << rec.dialogs()[0].text;
        EXPECT_EQ(s.current(), "");  // and leaves no cursor of its own behind
        EXPECT_TRUE(s.aliases().empty());
    }
};

TEST_F(TkProbes, TablesColumnsAndViews) {
    EXPECT_TRUE(tk::lentele(s, "tk_a"));
    EXPECT_TRUE(tk::lentele(s, "TK_A"));
    EXPECT_FALSE(tk::lentele(s, "tk_v"));  // a view is not a table
    EXPECT_FALSE(tk::lentele(s, "nera"));
    EXPECT_TRUE(tk::laukas(s, "tk_a", "a_kodas"));
    EXPECT_TRUE(tk::laukas(s, "Tk_A", "A_KODAS"));
    EXPECT_TRUE(tk::laukas(s, "tk_v", "v_kodas"));  // the column of a view counts
    EXPECT_FALSE(tk::laukas(s, "tk_a", "v_kodas"));
    EXPECT_FALSE(tk::laukas(s, "nera", "a_kodas"));
}

TEST_F(TkProbes, TypesWidthsAndScales) {
    struct Case {
        const char* column;
        const char* type;
        long long plotis;  // lauko_plotis
        db::Value c;       // plotis_c
        db::Value n2;      // plotis_n2
    } cases[] = {
        {"a_kodas", "char", 12, int64_t(12), db::Value()},
        {"a_kaina", "numeric", 12, db::Value(), int64_t(3)},
        {"a_vc", "varchar", 0, int64_t(40), db::Value()},
        {"a_id", "int", 0, db::Value(), int64_t(0)},
        {"a_data", "datetime", 0, db::Value(), db::Value()},
        {"a_fl", "float", 0, db::Value(), db::Value()},
        {"a_dec", "decimal", 0, db::Value(), int64_t(2)},  // a width only for numeric, not decimal
        {"nera", "", 0, int64_t(0), int64_t(0)},  // a missing column: 0, so a width guard fires
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tk::lauko_tipas(s, "tk_a", c.column), c.type) << c.column;
        EXPECT_EQ(tk::lauko_plotis(s, "tk_a", c.column), c.plotis) << c.column;
        EXPECT_EQ(tk::plotis_c(s, "tk_a", c.column), c.c) << c.column;
        EXPECT_EQ(tk::plotis_n2(s, "tk_a", c.column), c.n2) << c.column;
    }
    EXPECT_EQ(tk::plotis_c(s, "nera", "a_kodas"), db::Value(int64_t(0)));
}

TEST_F(TkProbes, IndexesAndPrimaryKeys) {
    EXPECT_TRUE(tk::indeksas(s, "tk_a", "ix_kodas"));
    EXPECT_TRUE(tk::indeksas(s, " tk_a ", "  IX_KODAS  "));  // names trimmed
    EXPECT_FALSE(tk::indeksas(s, "tk_b", "ix_kodas"));
    EXPECT_TRUE(tk::indeksas(s, "tk_a", "pk_tk_a"));  // the index of the primary key
    EXPECT_TRUE(tk::indeksas(s, "tk_a", "pk_tk_a", tk::IndexKind::Clustered));
    EXPECT_FALSE(tk::indeksas(s, "tk_a", "pk_tk_a", tk::IndexKind::NonClustered));
    EXPECT_TRUE(tk::indeksas(s, "tk_a", "ix_kodas", tk::IndexKind::NonClustered));
    EXPECT_FALSE(tk::indeksas(s, "tk_a", "ix_kodas", tk::IndexKind::Clustered));

    EXPECT_TRUE(tk::indeksaspk(s, "tk_a", "pk_tk_a"));
    EXPECT_TRUE(tk::indeksaspk(s, " TK_A ", " PK_TK_A "));
    EXPECT_FALSE(tk::indeksaspk(s, "tk_c", "c_id"));      // its primary key has another name
    EXPECT_FALSE(tk::indeksaspk(s, "tk_b", "pk_tk_a"));   // a primary key of another table
    EXPECT_FALSE(tk::indeksaspk(s, "tk_a", "ix_kodas"));  // an index is not a primary key
    EXPECT_FALSE(tk::indeksaspk(s, "tk_aa", "pk_tk_a"));  // misspelled table
    EXPECT_FALSE(tk::indeksaspk(s, "tk_a", "x' OR 1=1 --"));

    EXPECT_TRUE(tk::pk(s, "c_raktas"));
    EXPECT_FALSE(tk::pk(s, "ix_kodas"));
    EXPECT_FALSE(tk::pk(s, "FK_tk_b_tk_a_b_a_id"));
}

TEST_F(TkProbes, ForeignKeysTakeTheFirstRowOnly) {
    EXPECT_TRUE(tk::forenkey(s, "tk_b", "b_a_id", "tk_a", "a_id"));
    EXPECT_FALSE(tk::forenkey(s, "tk_b", "b_a_id", "tk_c", "c_id"));
    EXPECT_FALSE(tk::forenkey(s, "tk_b", "b_a_id", "TK_A", "a_id"));  // the comparison is exact
    EXPECT_TRUE(tk::forenkey(s, "tk_b", "b_a_id", "tk_a  ", "a_id  "));  // trailing blanks ignored
    EXPECT_TRUE(tk::forenkey(s, "tk_b", "b_c_id", "tk_c", "c_id"));  // a key named unlike its table
    EXPECT_FALSE(tk::forenkey(s, "tk_b", "b_nodef", "tk_a", "a_id"));
    // Two foreign keys on one column: exactly one of the targets is reported.
    bool to_a = tk::forenkey(s, "tk_b", "b_du", "tk_a", "a_id");
    bool to_c = tk::forenkey(s, "tk_b", "b_du", "tk_c", "c_id");
    EXPECT_NE(to_a, to_c);

    EXPECT_TRUE(tk::forenkey1(s, "FK_tk_b_tk_a_b_a_id"));
    EXPECT_TRUE(tk::forenkey1(s, "pk_tk_a"));
    EXPECT_FALSE(tk::forenkey1(s, "ix_kodas"));
    EXPECT_FALSE(tk::forenkey1(s, "nera"));
}

TEST_F(TkProbes, ObjectsDefaultsAndConstraintsOfAColumn) {
    for (const char* name : {"tk_a", "tk_v", "pk_tk_a", "FK_tk_b_tk_a_b_a_id", "DF_tk_b_b_def"})
        EXPECT_TRUE(tk::fk(s, name)) << name;
    EXPECT_FALSE(tk::fk(s, "ix_kodas"));
    EXPECT_FALSE(tk::fk(s, "nera"));

    // The stand-in keeps names in lower case; SQL Server shows them as created.
    EXPECT_TRUE(tk::iequal(tk::df(s, "tk_b", "b_def"), "DF_tk_b_b_def")) << tk::df(s, "tk_b", "b_def");
    EXPECT_EQ(tk::df(s, "tk_b", "b_nodef"), "");
    EXPECT_EQ(tk::df(s, "tk_b", "nera"), "");
    std::string system_made = tk::df(s, "tk_b", "b_sys");
    EXPECT_TRUE(tk::iequal(system_made.substr(0, 17), "DF__tk_b__b_sys__")) << system_made;

    EXPECT_TRUE(tk::iequal(tk::fk1(s, "tk_b", "b_a_id"), "FK_tk_b_tk_a_b_a_id")) << tk::fk1(s, "tk_b", "b_a_id");
    EXPECT_EQ(tk::fk1(s, "tk_b", "b_nodef"), "");
}

TEST_F(TkProbes, LeavesNoCursorCurrentAndOthersOpen) {
    ASSERT_FALSE(tk::exec(s, "SELECT 1 AS x", {}, "c_mano"));
    EXPECT_TRUE(tk::lentele(s, "tk_a"));
    EXPECT_EQ(s.current(), "");  // the probe's cursor was current when it was closed
    EXPECT_TRUE(s.is_open("c_mano"));
    tk::use0(s, "c_mano");
}

}  // namespace
