#include "toolkit/expr/expr.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"
#include "platform/ui/ui.h"
#include "toolkit/expr/text0.h"

namespace {

db::Decimal dec(const char* s) { return db::Decimal::of(s); }

struct Expr : ::testing::Test {
    ui::Recording rec;
    tk::Session s{nullptr, rec, rec};
    tk::Variables caller;              // the caller's caller
    tk::Variables vars{&caller, &s};   // the routine that expands the text
    tk::Functions fns;
    int spy_calls = 0;

    Expr() {
        s.clock = [] { return db::DateTime{{2024, 2, 29}, 10, 0, 0, 0}; };
        fns = tk::general_functions(s);
        fns.add("spy", 0, 3, [this](const tk::Args&, tk::Scope&) -> db::Value {
            ++spy_calls;
            return std::string("ran");
        });
        caller.set("para_21", "EUR");
        vars.set("rek_pav", "  UAB Testas  ");
        vars.set("rek_id", 1);
        vars.set("nulis", 0);
        vars.set("nulis_dec", dec("0.00"));
        vars.set("suma", dec("1234.5"));
        vars.set("kaina", dec("12.5"));
        vars.set("minus", -3);
        vars.set("didelis", int64_t(12345678901234));
        vars.set("tuscias", "   ");
        vars.set("data", db::Date{2023, 3, 5});
        vars.set("tuscia_data", db::Date{});
        vars.set("laikas", db::DateTime{{2023, 3, 5}, 14, 7, 9, 0});
        vars.set("su_vieta", "<*m.rek_pav*>");
        vars.set("nieko", db::Value());
        vars.set("taip", true);
        vars.set("ne", false);
        vars.set("kln_pav", "Jonaitis Jonas");
        vars.set("kln_pav1", "  ");
        vars.set("serh_priimta", db::DateTime{{2024, 1, 1}, 9, 30, 0, 0});
        vars.set("serh_atiduoti", db::DateTime{{2024, 1, 11}, 8, 0, 0, 0});
        vars.set("serh_suma1", dec("25.50"));

        // The caller's current cursor: a balance row with a long-text column.
        db::ResultSet r;
        r.columns = {{"lik_pabaigai_deb", db::ColType::Numeric, "numeric", 14, 2},
                     {"lik_pabaigai_kre", db::ColType::Numeric, "numeric", 14, 2},
                     {"pastaba", db::ColType::Text, "text", 0, 0}};
        r.rows = {{dec("150.25"), dec("0.00"), "ilga pastaba"}};
        tk::Cursor c;
        c.data = std::move(r);
        s.put("c_likuciai", std::move(c));
    }

    std::string expand(const std::string& text, std::vector<std::string>* problems = nullptr) {
        return tk::text0(text, vars, fns, problems);
    }
};

TEST_F(Expr, Text0FormatsValuesAsStoredTextsExpectThem) {
    struct Case {
        const char* text;
        const char* want;
    } cases[] = {
        {"Be vietos rezervavimo   ", "Be vietos rezervavimo   "},  // unchanged, trailing blanks too
        {"Suma: <*m.nulis*> EUR", "Suma:  EUR"},                   // 0 vanishes, the blanks stay
        {"[<*m.nulis_dec*>]", "[]"},
        {"<*m.suma*>", "      1234.5000"},
        {"<*m.minus*>", "        -3.0000"},
        {"<*m.kaina*>", "        12.5000"},
        {"<*m.didelis*>", "12345678901234.0000"},                  // too wide for 15: given whole, not cut
        {"[<*m.rek_pav*>]", "[UAB Testas]"},
        {"[<*m.tuscias*>]", "[]"},
        {"<*m.rek_pav*><*m.rek_pav*> po", "UAB TestasUAB Testas po"},
        {"a *> b <*m.rek_pav*> c", "a *> b UAB Testas c"},        // a "*>" before a placeholder is plain text
        {"<*m.su_vieta*>", "<*m.rek_pav*>"},                       // a value is not expanded again
        {"<*m.rek_pav + [<*]*>!", "UAB Testas  <*!"},                // the expression ends at the first "*>"
        {"<*m.data*>", "2023.03.05"},
        {"[<*m.tuscia_data*>]", "[]"},
        {"<*m.laikas*>", "2023.03.05 14:07:09"},
        {"[<*m.nieko*>]", "[]"},
        {"[<*m.taip*>][<*m.ne*>]", "[][]"},                        // logicals contribute nothing
        {"<* M.Rek_Pav *>", "UAB Testas"},                         // blanks inside, names in any case
        {"<*m.para_21*>", "EUR"},                                  // a variable of the caller's caller
        {"<*lik_pabaigai_deb*>", "       150.2500"},               // a field of the current cursor
        {"[<*lik_pabaigai_kre*>]", "[]"},
        {"[<*pastaba*>]", "[]"},                                   // a long-text field named directly
        {"<*alltrim(pastaba)*>", "ilga pastaba"},
        {"Nebaigta <*m.rek_pav", "Nebaigta <*m.rek_pav"},          // an opener without a closer stays
        {"<*iif(m.kln_pav1 = [], m.kln_pav, m.kln_pav1)*>", "Jonaitis Jonas"},
        {"<*alltrim(str(m.serh_suma1, 15, 2))*> EUR", "25.50 EUR"},
        {"<*alltrim(str(m.kaina * 3, 10))*>", "38"},
        {"<*(ttod(m.serh_atiduoti) - ttod(m.serh_priimta)) * m.serh_suma1*>", "       255.0000"},
        {"<*dtoc(m.laikas)*> <*ttoc(m.laikas)*>", "2023.03.05 2023.03.05 14:07:09"},
        {"<*month(m.data)*>", "         3.0000"},
        {"<*left(m.kln_pav, 8)*>|", "Jonaitis|"},
        {"<*[A] + chr(13) + chr(10) + [B]*>", "A\r\nB"},
        {"<*chr(224)*>", "ą"},
        {"<*dtoc(date())*>", "2024.02.29"},
        {"<*m.kln_pav + [ ] + m.nieko*>|", "|"},                    // a null part makes the whole null
        {"<*-m.minus + 2*>", "         5.0000"},
        {"<*(1 + 2) * 3*>", "         9.0000"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        EXPECT_EQ(expand(c.text, &problems), c.want) << c.text;
        EXPECT_TRUE(problems.empty()) << c.text << ": " << problems[0];
    }
    EXPECT_EQ(tk::text0(db::Value(), vars, fns), "");
}

// Whatever the stored text holds, only the forms of the language run: anything else is refused
// as a whole before any function of it runs, and its placeholder contributes nothing.
TEST_F(Expr, MalformedAndForeignExpressionsRunNothing) {
    const char* bad[] = {
        "",                      // nothing between "<*" and "*>"
        "   ",
        "spy() +",               // syntax error after a call
        "spy() + nera()",        // an unknown function anywhere
        "spy(); spy()",
        "spy() + m.nera",        // an unknown variable (found while running; spy is harmless)
        "nera",
        "1.5",                   // only whole numbers
        "'tekstas'",
        "\"tekstas\"",
        "[nebaigtas",
        "alias.laukas",
        "m.",
        "m.rek_pav -",
        "((m.rek_pav)",
        "spy(1, 2, 3, 4)",       // too many arguments
        "alltrim()",
        "iif(m.taip, 1)",
        "&komanda",
        "execscript([spy()])",
        "m.rek_pav[1]",
        "[a] - [b]",             // operands of the wrong kind
        "m.data + 1",
        "[a] * 2",
        "m.rek_pav = 1",
        "iif(1, [a], [b])",
        "str(m.kaina, 100000)",
        "chr(300)",
        "99999999999999999999999999999999999999999",
        "m.didelis * m.didelis * m.didelis * m.didelis",
    };
    for (const char* e : bad) {
        spy_calls = 0;
        EXPECT_THROW(tk::evaluate(e, vars, fns), tk::EvalError) << e;
        std::vector<std::string> problems;
        EXPECT_EQ(expand(std::string("x<*") + e + "*>y", &problems), "xy") << e;
        ASSERT_EQ(problems.size(), 1u) << e;
        EXPECT_TRUE(problems[0].starts_with(std::string("<*") + e + "*>: ")) << problems[0];
        if (std::string_view(e) != "spy() + m.nera") {
            EXPECT_EQ(spy_calls, 0) << e;
        }
    }
    // Deep nesting is refused, not run into the stack's end.
    std::string deep = std::string(10000, '(') + "1" + std::string(10000, ')');
    EXPECT_THROW(tk::evaluate(deep, vars, fns), tk::EvalError);
    // The message says what is wrong.
    try {
        tk::evaluate("m.nera", vars, fns);
        FAIL();
    } catch (const tk::EvalError& e) {
        EXPECT_STREQ(e.what(), "unknown variable m.nera");
    }
}

TEST_F(Expr, ConditionsRunOnlyTheChosenBranch) {
    EXPECT_EQ(tk::evaluate("iif(m.taip, [a], spy())", vars, fns), db::Value("a"));
    EXPECT_EQ(spy_calls, 0);
    EXPECT_EQ(tk::evaluate("iif(m.nieko, spy(), [b])", vars, fns), db::Value("b"));  // null counts as false
    EXPECT_EQ(tk::evaluate("iif([Jonas  ] = [Jonas], 1, 2)", vars, fns), db::Value(1));  // trailing blanks ignored
    EXPECT_EQ(tk::evaluate("iif([jonas] = [Jonas], 1, 2)", vars, fns), db::Value(2));    // letter case counts
    EXPECT_EQ(tk::evaluate("m.suma = m.suma + 0", vars, fns), db::Value(true));
}

TEST_F(Expr, RegisteredFunctionsSeeArgumentsAndScope) {
    std::vector<db::Value> seen;
    fns.add("doknr", 2, 2, [&](const tk::Args& a, tk::Scope& sc) -> db::Value {
        seen = a;
        sc.assign("para_21", "USD");  // writes the caller's visible variable
        return std::string(" A1,A2 ");
    });
    EXPECT_EQ(expand("Nr: <*DOKNR(m.rek_id, 5)*>."), "Nr: A1,A2.");
    EXPECT_EQ(seen, (std::vector<db::Value>{1, 5}));
    EXPECT_EQ(caller.variable("para_21"), db::Value("USD"));
    EXPECT_FALSE(vars.has_own("para_21"));

    // A function that fails in its own way gives an evaluation failure naming it.
    fns.add("doknr", 2, 2, [](const tk::Args&, tk::Scope&) -> db::Value { throw std::runtime_error("no payment"); });
    std::vector<std::string> problems;
    EXPECT_EQ(expand("<*doknr(1, 5)*>", &problems), "");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "<*doknr(1, 5)*>: doknr: no payment");
    // ...but the run-ending stop passes through.
    fns.add("doknr", 2, 2, [](const tk::Args&, tk::Scope&) -> db::Value { throw ui::Stop("end"); });
    EXPECT_THROW(expand("<*doknr(1, 5)*>"), ui::Stop);
}

TEST_F(Expr, VariablesLoadRowsAndBlankWhenMissing) {
    db::ResultSet r;
    r.columns = {{"kln_pav", db::ColType::Char, "char", 5, 0}, {"kln_ap_term_pirk", db::ColType::Int, "int", 10, 0}};
    tk::Variables v;
    v.load(r);  // no row: the blank values
    EXPECT_EQ(v.variable("kln_pav"), db::Value("     "));
    EXPECT_EQ(v.variable("KLN_AP_TERM_PIRK"), db::Value(0));
    r.rows = {{"Ona", 30}};
    v.load(r);
    EXPECT_EQ(v.variable("kln_pav"), db::Value("Ona"));
    EXPECT_FALSE(v.variable("nera"));
    EXPECT_FALSE(v.field("kln_pav"));  // no cursors behind it
    // Past the last row a field reads blank.
    s.cursor("c_likuciai")->recno = 1;
    EXPECT_EQ(vars.field("lik_pabaigai_deb")->value, db::Value(db::Decimal::from_units(0, 2)));
}

// The caller's current cursor may be a local table: its current visible row, deleted rows hidden.
TEST_F(Expr, FieldsOfALocalTable) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("expr_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        dbf::Table t = dbf::Table::create(dir / "likuciai.dbf", {{"lik_deb", 'N', 12, 2}, {"pastaba", 'M', 0, 0}});
        t.append({dec("10.00"), "pirma"});
        t.append({dec("20.50"), "antra"});
        t.append({dec("30.00"), "trecia"});
        t.mark_deleted(0);
        tk::Cursor c;
        c.data = std::move(t);
        c.recno = 0;  // the first visible row
        s.put("likuciai", std::move(c));
    }
    EXPECT_EQ(expand("<*lik_deb*>|[<*pastaba*>]|<*alltrim(pastaba)*>"), "        20.5000|[]|antra");
    s.cursor("likuciai")->recno = 5;  // past the last row: blank values
    EXPECT_EQ(expand("[<*lik_deb*>]"), "[]");
    s.close_all();
    fs::remove_all(dir);
}

}  // namespace
