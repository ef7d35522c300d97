/*
 * Prints layouts through `ReportEvaluator` and checks the text read back from the PDF. The fixture
 * supplies what the layouts name: variables with recognisable values, stub functions that echo
 * their input, and a detail cursor of two rows. One test renders the demo layouts; the other
 * checks that unknown names throw, and that the renderer turns such an error into a message.
 */
#include "toolkit/expr/report_evaluator.h"

#include <gtest/gtest.h>

#include "platform/report/report_fixture.h"
#include "platform/ui/ui.h"

namespace {

namespace fs = std::filesystem;

db::Decimal dec(const char* s) { return db::Decimal::of(s); }

// The demo layouts of the update, printed through the interpreter: their field expressions use
// variables, bare fields of the detail cursor, text literals, + - *, and the program's functions.
struct ReportThroughInterpreter : ::testing::Test {
    ui::Recording rec;
    // The session has no connection, so all that is printed must come from the variables,
    // functions and cursors set below.
    tk::Session s{nullptr, rec, rec};
    tk::Variables vars{nullptr, &s};
    tk::Functions fns = tk::general_functions(s);
    report::testing::ScratchDir dir;

    ReportThroughInterpreter() {
        // Each variable holds its own name behind "v_", so the printed text shows which one a
        // field has read: rek_pav prints v_rek_pav.
        for (const char* name :
             {"autma_pav", "autmo_pav", "dar_pav", "kln_ban_kodas", "kln_bankas", "kln_pav", "kln_saskaita",
              "kln_swift", "klnk_pav", "par_pav", "pvm", "rek_ban_kodas", "rek_bankas", "rek_bankas2", "rek_kodasi",
              "rek_pav", "rek_reg_vieta", "rek_saskaita", "rek_saskaita2", "rek_swift", "rek_tel", "sab_text0",
              "sab_text1", "serh_nr", "serh_pastaba", "serh_rekomendacija", "serh_serija", "serh_sf_nr",
              "serh_skundas", "serh_vnr", "val_id"})
            vars.set(name, std::string("v_") + name);
        vars.set("kln_id", "K1");
        vars.set("rek_id", 1);
        vars.set("serh_km", 125000);
        vars.set("serh_data", db::DateTime{{2011, 9, 5}, 10, 0, 0, 0});
        vars.set("vvv4", dec("100.00"));
        vars.set("vvv5", dec("121.00"));
        // The program's functions, as the invoice export registers them.
        fns.add("skai1", 1, 3, [](const tk::Args& a, tk::Scope&) -> db::Value { return "Words " + a[0].text(); });
        fns.add("men1", 1, 1, [](const tk::Args& a, tk::Scope&) -> db::Value {
            return "Date " + a[0].as<db::DateTime>().date.str();
        });
        // Ignores its arguments and reads kln_pav from the calling scope, so that variable must be
        // set before a layout calls it.
        fns.add("rep_kln_kodai", 2, 2, [](const tk::Args&, tk::Scope& sc) -> db::Value {
            return "Codes of " + sc.variable("kln_pav")->text();
        });
        fns.add("pav", 2, 3, [](const tk::Args& a, tk::Scope&) -> db::Value {
            return "Lookup " + a[0].text() + " " + a[1].text();
        });

        db::ResultSet lines;
        // The cells of each row below follow this column order.
        lines.columns = {{"pre_code", db::ColType::Char, "char", 20, 0},
                         {"pre_pav", db::ColType::Char, "char", 60, 0},
                         {"pre_vnt", db::ColType::Char, "char", 10, 0},
                         {"serd_kiekis", db::ColType::Numeric, "numeric", 12, 3},
                         {"serd_pard", db::ColType::Numeric, "numeric", 12, 4},
                         {"serd_nuolaida", db::ColType::Numeric, "numeric", 5, 2}};
        lines.rows = {{"P-001", "Tepalo filtras", "vnt", dec("2.000"), dec("7.5000"), dec("0.00")},
                      {"P-002", "Stabdzių kaladėlės", "kompl", dec("1.000"), dec("42.2500"), dec("5.00")}};
        tk::Cursor c;
        c.data = std::move(lines);
        s.put("v_servisas_d", std::move(c));
        // Put last, so the detail cursor is not current when printing starts. Bare fields such as
        // pre_code are found only if `set_row` selects their cursor.
        s.put("c_kitas", tk::Cursor{});  // the caller's own cursor, current before printing
    }
};

TEST_F(ReportThroughInterpreter, DemoLayoutsPrint) {
    for (const char* name : {"serv_sf1", "serv_dok2"}) {
        tk::ReportEvaluator ev(s, vars, fns);
        fs::path pdf = dir.path() / (std::string(name) + ".pdf");
        // `render` returns an empty text on success. The test stops otherwise, because the next
        // line reads the PDF.
        ASSERT_EQ(report::render(fs::path(OXA_SOURCE_ROOT) / "update/report" / name, ev, pdf), "") << name;
        std::string text = report::testing::pdf_pages(pdf).at(0);
        for (const char* want : {"P-001", "Tepalo filtras", "P-002", "Stabdzių kaladėlės", "v_rek_pav",
                                 "Lookup klientai_adresas K1", "Date 2011.09.05", "v_autma_pav v_autmo_pav"})
            EXPECT_NE(text.find(want), std::string::npos) << name << " lacks " << want << "\n" << text;
        if (std::string_view(name) == "serv_sf1") {
            // Row 1 has 2.000 * 7.5000 = 15.00, and the variables give 121.00 - 100.00 = 21.00.
            EXPECT_NE(text.find("15.00"), std::string::npos) << text;   // serd_kiekis * serd_pard of row 1
            EXPECT_NE(text.find("21.00"), std::string::npos) << text;   // m.vvv5 - m.vvv4
            EXPECT_NE(text.find("Words 121.00"), std::string::npos) << text;
        }
    }
}

TEST_F(ReportThroughInterpreter, UnknownNamesAndCursorsFailClearly) {
    tk::ReportEvaluator ev(s, vars, fns);
    EXPECT_THROW(ev.eval("m.nera"), tk::EvalError);
    EXPECT_THROW(ev.rows("v_nera"), tk::EvalError);
    EXPECT_EQ(ev.rows("v_servisas_d"), 2u);
    // Rows count from 0, so 1 is the second row, P-002.
    ev.set_row("v_servisas_d", 1);
    EXPECT_EQ(ev.eval("alltrim(pre_code) + [/] + m.serh_nr"), db::Value("P-002/v_serh_nr"));
    fs::path layout = dir.write("bad", "[title]\nheight = 10\nfield 0 0 50 5 = m.nera\n");
    std::string msg = report::render(layout, ev, dir.path() / "bad.pdf");
    // The field with the unknown variable stands on the third line of the layout text.
    EXPECT_NE(msg.find("line 3"), std::string::npos) << msg;
    EXPECT_NE(msg.find("unknown variable m.nera"), std::string::npos) << msg;
}

}  // namespace
