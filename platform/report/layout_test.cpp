/*
 * Tests the layout parser with layouts written as string literals, then takes the demo layouts
 * from the source tree through to a finished PDF. The first two tests share one helper that parses
 * a string under a fixed file name: one checks the values of a good layout, the other the message
 * for each broken one. The last test needs the real files, answers their expressions with a stub
 * evaluator and searches the text of the resulting pages.
 */
#include "platform/report/layout.h"

#include <gmock/gmock.h>

#include "platform/report/report_fixture.h"

namespace report {
namespace {
using ::testing::HasSubstr;

// The name serves only for messages and relative image paths, so no such file has to exist. The
// fault test expects this exact name at the start of its messages.
Layout parse(const std::string& text) { return parse_layout_text(text, "report/sf"); }

TEST(ReportLayout, ReadsPageBandsAndItems) {
    // The text starts with a UTF-8 byte order mark, which must not hide the '#' of the first line.
    Layout l = parse("\xEF\xBB\xBF# comment\n"
                     "[page]\norientation = landscape\nmargin_left = 20\nfont = DejaVu Serif\nfont_size = 8\n\n"
                     "[detail  v_servisas_d ]\n"
                     "height=6\n"
                     "field 0 1 50 5 bold italic wrap font=\"DejaVu Sans Mono\" size=7 align=right format=0.00 "
                     "= skai1(m.vvv5, [EUR], [ct]) + [ = ]\n"
                     "text 50 0 40 5 \"Kaina \\\"su\\\" PVM\"\n"
                     "line 0 6 267 6 stroke=0.1\n"
                     "[summary]\nbox 0 0 10 10 fill=#FFeE00\nheight = 10\n"
                     "field 0 0 20 5 format=yyyy.mm.dd = m.serh_data\n");
    // Landscape swaps the default 210 x 297 mm, so the width becomes 297.
    EXPECT_EQ(l.page_width, 297);
    EXPECT_EQ(l.margin_left, 20);
    EXPECT_EQ(l.cursor, "v_servisas_d");
    EXPECT_FALSE(l.page_header.present);
    ASSERT_TRUE(l.detail.present);
    EXPECT_EQ(l.detail.height, 6);
    ASSERT_EQ(l.detail.items.size(), 3u);
    const Item& f = l.detail.items[0];
    EXPECT_EQ(f.kind, Item::Kind::field);
    EXPECT_EQ(f.line_no, 10);
    // Only the first free-standing '=' ends the options; the later one inside brackets belongs to
    // the expression.
    EXPECT_EQ(f.content, "skai1(m.vvv5, [EUR], [ct]) + [ = ]");
    EXPECT_TRUE(f.font.bold && f.font.italic && f.wrap);
    EXPECT_EQ(f.font.family, "DejaVu Sans Mono");
    EXPECT_EQ(f.font.size, 7);
    EXPECT_EQ(f.align, Align::right);
    EXPECT_EQ(f.picture.kind, Picture::Kind::decimals);
    EXPECT_EQ(f.picture.decimals, 2);
    const Item& t = l.detail.items[1];
    EXPECT_EQ(t.content, "Kaina \"su\" PVM");
    EXPECT_EQ(t.font.family, "DejaVu Serif");  // the page's default
    EXPECT_EQ(t.font.size, 8);
    EXPECT_EQ(l.detail.items[2].kind, Item::Kind::line);
    EXPECT_EQ(l.detail.items[2].stroke, 0.1);
    ASSERT_TRUE(l.summary.present);
    // The box stands before its band's height line, so the fit can be judged only once the band is
    // complete. Reaching exactly 10 mm in a 10 mm band is allowed.
    EXPECT_EQ(l.summary.items[0].fill, 0xFFEE00u);
    EXPECT_EQ(l.summary.items[1].picture.kind, Picture::Kind::date);
}

TEST(ReportLayout, FaultsNameTheFileAndLine) {
    struct Case {
        const char* text;
        // A fragment of the expected message. The limits follow from the defaults: 8 + 5 = 13 mm
        // exceeds a height of 10, the printable width is 210 - 10 - 10 = 190 and the printable
        // height 297 - 10 - 10 = 277.
        const char* message;
    } cases[] = {
        {"[summary]\nheight = 10\nfield 0 0 10 5 m.x\n", "line 3: unknown option \"m.x\" of field"},
        {"[summary]\nheight = 10\nfield 0 0 10 5 =\n", "line 3: field needs \"= expression\""},
        {"[summary]\nheight = 10\ntext 0 0 10 5 \"open\n", "line 3: a quoted text is not closed"},
        {"[summary]\nheight = 10\ntext 0 0 10 5 stroke=1 \"a\"\n", "line 3: option \"stroke\" does not apply to text"},
        {"[summary]\nheight = 10\ntext 0 0 10 5 colour=red \"a\"\n", "line 3: unknown option \"colour=red\""},
        {"[summary]\nheight = 10\ntext 0 0 x 5 \"a\"\n", "line 3: position \"x\" is not a length"},
        {"[summary]\nheight = 10\ntext 0 0 10 \"a\"\n", "line 3: text needs four numbers"},
        {"[summary]\nheight = 10\ntext 0 8 10 5 \"a\"\n", "line 3: the item reaches 13 mm, below the band's height of 10 mm"},
        {"[summary]\nheight = 10\nline 0 0 195 0\n", "line 3: the item reaches 195 mm, beyond the page's printable width of 190"},
        {"[summary]\nheight = 10\nfield 0 0 9 5 format=#,##0 = m.x\n", "line 3: format \"#,##0\" is not a picture"},
        {"[summary]\nheight = 10\nbox 0 0 9 5 fill=grey\n", "line 3: colour \"grey\" is not #RRGGBB"},
        {"[summary]\nheight = 10\nimage 0 0 9 5\n", "line 3: image needs a quoted file name"},
        {"[summary]\nheight = 10\nsquare 0 0 9 5\n", "line 3: unknown item \"square\""},
        {"\n\n[summary]\ntext 0 0 9 5 \"a\"\n", "line 3: [summary] needs a positive \"height = <mm>\""},
        {"[summary]\nheight = 10\n[summary]\nheight = 10\n", "line 3: [summary] is given twice"},
        {"[details x]\n", "line 1: unknown section [details x]"},
        {"[detail]\nheight = 5\n", "line 1: [detail] needs the name of its cursor"},
        {"[detail a;b]\nheight = 5\n", "line 1: cursor name \"a;b\" may hold only"},
        {"height = 5\n", "line 1: \"height = 5\" stands before the first [section]"},
        {"[page]\nsize = A3\n", "line 2: page size \"A3\" is not supported"},
        {"[page]\nmargin_left = 120\nmargin_right = 100\n", "line 3: the margins leave no room"},
        {"[summary]\nheight = 10\ntext 0 0 9 5 size=0 \"a\"\n", "line 3: font size \"0\""},
        {"[summary]\nheight = 10\ntext 0 0 9 5 \"\xC5\"\n", "line 3: the line is not valid UTF-8"},
        {"[page]\nsize = A4\n", "report/sf: the layout has no band"},
        {"[summary]\nheight = 300\n", "report/sf: [summary] is 300 mm high, more than the page's printable 277 mm"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.text);
            // Reached only when parsing succeeds. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const Error& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.text;
            EXPECT_THAT(e.what(), ::testing::StartsWith("report/sf: "));
        }
    }
}

// The demo update's layouts must stay readable by the engine and print their fixed texts.
TEST(ReportLayout, DemoLayoutsRender) {
    struct Case {
        const char* id;
        std::vector<std::string> texts;
    } cases[] = {
        {"serv_sf1", {"PVM SĄSKAITA FAKTŪRA", "Pardavėjas", "Pirkėjas", "Suma žodžiais", "Sąskaitą išrašė"}},
        {"serv_dok2", {"ATLIKTŲ DARBŲ PERDAVIMO–PRIĖMIMO AKTAS", "Darbus perdavė", "Darbus priėmė"}},
    };
    std::filesystem::path dir = std::filesystem::path(OXA_SOURCE_ROOT) / "update" / "report";
    for (const Case& c : cases) {
        Layout l = parse_layout(dir / c.id);
        ASSERT_TRUE(l.detail.present) << c.id;
        EXPECT_EQ(l.cursor, "v_servisas_d");
        // Every expression answers with its own text, so the page shows what each field would print.
        struct Echo : Evaluator {
            // The answer is a string, so number and date pictures leave it unchanged and the
            // expression itself is printed.
            db::Value eval(std::string_view e) override { return std::string(e); }
            // A count above zero makes the renderer build the detail band, so its expressions are
            // evaluated too.
            size_t rows(std::string_view) override { return 3; }
            void set_row(std::string_view, size_t) override {}
        } echo;
        testing::ScratchDir out;
        auto pdf = out.path() / "demo.pdf";
        // This overload reports failure through its returned text instead of throwing; an empty
        // string means the PDF is in place and can be read below.
        ASSERT_EQ(render(dir / c.id, echo, pdf), "") << c.id;
        std::string all;
        // Pages are joined because a text may stand on any of them, such as a summary moved to a
        // later page.
        for (auto& page : testing::pdf_pages(pdf)) all += page;
        for (const std::string& t : c.texts) EXPECT_THAT(all, HasSubstr(t)) << c.id;
    }
}

}  // namespace
}  // namespace report
