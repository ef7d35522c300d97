// The null-price fix on the catalogue and the per-warehouse rows, and the search key of a product.
#include <gtest/gtest.h>

#include "toolkit/fixers/fixers.h"
#include "toolkit/fixers/fixers_fixture.h"

namespace {

using fixers_test::FixersDb;

class TkFixersKainaNull : public FixersDb {
protected:
    void SetUp() override {
        // Step 1.50 widens the prices to six decimals.
        run("ALTER TABLE prekes ALTER COLUMN pre_kaina_a numeric(14,6) NULL\nGO\n"
            "ALTER TABLE prekes ALTER COLUMN pre_kaina_ap numeric(14,6) NULL\nGO\n"
            "ALTER TABLE likuciai ALTER COLUMN lik_kaina_a numeric(14,6) NULL\nGO\n"
            "ALTER TABLE likuciai ALTER COLUMN lik_kaina_ap numeric(14,6) NULL\nGO\n"
            "INSERT INTO sandeliai (san_id, san_pav) VALUES ('TS1', 'Bandymų')\nGO\n"
            "INSERT INTO prekes (pre_id, pre_pav, pre_tipas, pre_pvm) VALUES ('T1', 'Prekė', 1, 21)\nGO\n"
            "INSERT INTO likuciai (lik_pre_id, lik_san_id) VALUES ('T1', 'TS1')\nGO\n"
            "INSERT INTO likuciai (lik_pre_id, lik_san_id) VALUES (NULL, 'TS1')");
    }
    void prices(const char* net, const char* gross) {
        db::Params p{{"n", db::Decimal::of(net)}, {"g", db::Decimal::of(gross)}};
        run("UPDATE prekes SET pre_kaina_a = ?n, pre_kaina_ap = ?g, pre_kaina_b = NULL, pre_kaina_p = 10.005 "
            "WHERE pre_id = 'T1'", p);
        run("UPDATE likuciai SET lik_kaina_a = ?n, lik_kaina_ap = ?g, lik_kaina_b = NULL, lik_kaina_sp = NULL", p);
    }
    std::string pair(const std::string& table, const std::string& where) {
        std::string pre = table == "prekes" ? "pre" : "lik";
        db::ResultSet r = rows("SELECT " + pre + "_kaina_a, " + pre + "_kaina_ap FROM " + table + " WHERE " + where);
        return r.empty() ? "" : r.rows[0][0].text() + " " + r.rows[0][1].text();
    }
};

TEST_F(TkFixersKainaNull, RederivesLevelAByTheModeOnCatalogueAndRows) {
    struct Case {
        db::Value mode;
        const char *net, *gross, *expected;
    };
    const Case cases[] = {
        {int64_t(2), "10.005", "0", "10.010000 12.112100"},  // net rounded half away from zero, then gross
        {int64_t(3), "0", "12.345", "10.206612 12.350000"},  // gross rounded, then net
        {int64_t(4), "0", "12.345", "10.206612 12.350000"},
        {int64_t(1), "10", "0", "10.000000 12.100000"},
        {int64_t(0), "10", "0", "10.000000 12.100000"},      // 0 counts as 1
        {int64_t(5), "10", "0", "10.000000 0.000000"},       // only nulls cleared
        {db::Value(), "10", "0", "10.000000 0.000000"},
    };
    for (const Case& c : cases) {
        prices(c.net, c.gross);
        s.para["para_6"] = c.mode;
        tk::kaina_null(s);
        std::string mode = c.mode.is_null() ? "null" : c.mode.text();
        EXPECT_EQ(pair("prekes", "pre_id = 'T1'"), c.expected) << "mode " << mode;
        EXPECT_EQ(pair("likuciai", "lik_pre_id = 'T1'"), c.expected) << "mode " << mode;
        // A row without its product keeps its prices; only its nulls are cleared.
        EXPECT_EQ(pair("likuciai", "lik_pre_id IS NULL"),
                  db::Decimal::of(c.net).with_scale(6).str() + " " + db::Decimal::of(c.gross).with_scale(6).str())
            << "mode " << mode;
        EXPECT_EQ(one("SELECT COUNT(*) FROM likuciai WHERE lik_kaina_b IS NULL OR lik_kaina_sp IS NULL"), "0");
        EXPECT_EQ(one("SELECT pre_kaina_b FROM prekes WHERE pre_id = 'T1'"), "0.0000");
        // Levels P and S are never re-derived.
        EXPECT_EQ(one("SELECT pre_kaina_p FROM prekes WHERE pre_id = 'T1'"), "10.0050");
    }
    EXPECT_EQ(sql_errors(), 0u);
}

TEST_F(TkFixersKainaNull, AConsistentRowIsNotWrittenAgain) {
    prices("10.005", "0");
    s.para["para_6"] = int64_t(2);
    tk::kaina_null(s);
    auto version = [&] {
        std::vector<db::ResultSet> out;
        db.conn().execute_native("SELECT xmin::text FROM prekes WHERE pre_id = 'T1'", {}, &out);
        return out.at(0).rows.at(0).at(0).text();
    };
    std::string before = version();
    tk::kaina_null(s);
    EXPECT_EQ(version(), before);
}

class TkFixersPaieska : public FixersDb {
protected:
    void SetUp() override {
        // Step 1.48 adds the description, step 1.60 the search key.
        run("ALTER TABLE prekes ADD pre_aprasymas char(254) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')\nGO\n"
            "ALTER TABLE prekes ADD pre_paieska char(899) COLLATE Lithuanian_CI_AS NULL\nGO\n"
            "INSERT INTO prekes (pre_id, pre_code, pre_gamkodas, pre_pav, pre_aprasymas) "
            "VALUES ('T1', 'AB-1', ' ', 'Oil 5W/30', '')\nGO\n"
            "INSERT INTO prekes (pre_id, pre_code, pre_gamkodas, pre_pav, pre_aprasymas) "
            "VALUES ('T2', '-', 'G.7', '  ', 'Su aprašymu. 2')");
        s.para["para_87"] = "* -/.*    ";
    }
    void add_copies() {
        // Step 5.73 adds the stripped copies of the codes.
        run("ALTER TABLE prekes ADD pre_code_p char(25) COLLATE Lithuanian_CI_AS NULL\nGO\n"
            "ALTER TABLE prekes ADD pre_gamkodas_p char(25) COLLATE Lithuanian_CI_AS NULL");
    }
    std::string key(const char* id) {
        return joined("SELECT RTRIM(pre_paieska), RTRIM(pre_code_p), RTRIM(pre_gamkodas_p) FROM prekes "
                      "WHERE pre_id = ?id",
                      {{"id", std::string(id)}});
    }
};

TEST_F(TkFixersPaieska, BuildsTheKeyFromStrippedTexts) {
    add_copies();
    EXPECT_TRUE(tk::update_pre_paieska(s, "T1"));
    EXPECT_TRUE(tk::update_pre_paieska(s, "T2"));
    EXPECT_EQ(key("T1"), "AB1||Oil5W30||;AB1;;");
    // A code of removable characters still adds its separator; a blank name adds nothing.
    EXPECT_EQ(key("T2"), "||G7||Suaprašymu2;;G7;");
    EXPECT_EQ(s.current(), "c_pre_u999");
    EXPECT_EQ(sql_errors(), 0u);
}

TEST_F(TkFixersPaieska, BeforeTheCopiesExistTheUpdateFailsAndWritesNothing) {
    EXPECT_TRUE(tk::update_pre_paieska(s, "T1"));
    EXPECT_EQ(sql_errors(), 1u);
    EXPECT_EQ(one("SELECT pre_paieska FROM prekes WHERE pre_id = 'T1'"), "null");
}

TEST_F(TkFixersPaieska, AnUnknownOrBlankIdWritesNothing) {
    add_copies();
    for (const char* id : {"NERA", "", " "}) EXPECT_TRUE(tk::update_pre_paieska(s, std::string(id)));
    EXPECT_EQ(one("SELECT COUNT(*) FROM prekes WHERE pre_paieska IS NOT NULL"), "0");
    EXPECT_EQ(sql_errors(), 0u);
}

}  // namespace
