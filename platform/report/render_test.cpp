#include "platform/report/render.h"

#include <cairo.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include "platform/report/report_fixture.h"

namespace report {
namespace {
namespace fs = std::filesystem;
using testing::MapEvaluator;
using testing::pdf_pages;
using testing::ScratchDir;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Printable height 277 mm: header 20 and footer 10 leave 247; the detail header takes 6 on each
// page and the title 30 on the first, so 42 rows of 5 mm fit on page 1 and 48 on each later page.
constexpr const char* kInvoice = R"(# a test invoice
[page]
size = A4
margin_top = 10
margin_bottom = 10

[page_header]
height = 20
text  0 0 190 8 bold size=14 align=center "PVM SĄSKAITA FAKTŪRA"
field 0 9 190 5 align=center = m.serh_nr

[title]
height = 30
text  0 0 40 5 "Pirkėjas:"
field 40 0 150 5 = m.kln_pav

[detail_header]
height = 6
box   0 0 190 6 stroke=0.2 fill=#e8e8e8
text  1 1 100 4 bold "Paslauga"
text  150 1 39 4 bold align=right "Suma"

[detail v_servisas_d]
height = 5
field 1 0 140 5 = pre_pav
field 150 0 39 5 align=right format=0.00 = serd_pard
line  0 5 190 5 stroke=0.1

[summary]
height = 40
text  100 2 50 5 "Iš viso:"
field 150 2 39 5 align=right format=0.00 = m.vvv2

[page_footer]
height = 10
text 0 2 190 5 align=right "Puslapis {page} iš {pages}"
)";

std::string two(size_t i) { return (i < 10 ? "0" : "") + std::to_string(i); }

MapEvaluator invoice_data(size_t rows) {
    MapEvaluator ev;
    ev.vars["serh_nr"] = "SV-000123";
    ev.vars["kln_pav"] = "UAB „Žąsų ūkis“";
    ev.vars["vvv2"] = db::Decimal::of("1234.5650");
    auto& lines = ev.cursors["v_servisas_d"];
    for (size_t i = 1; i <= rows; ++i)
        lines.push_back({{"pre_pav", "Eilutė " + two(i) + " ąčęėįšųūž ĄČĘĖĮŠŲŪŽ"},
                         {"serd_pard", db::Decimal::from_units(int64_t(i) * 1005, 3)}});
    return ev;
}

TEST(ReportRender, DetailBreaksOverPagesWithRepeatedHeaderAndSummaryLast) {
    ScratchDir dir;
    auto layout = dir.write("serv_sf1", kInvoice);
    MapEvaluator ev = invoice_data(60);
    auto pdf = dir.path() / "out.pdf";
    ASSERT_EQ(render(layout, ev, pdf), "");

    auto pages = pdf_pages(pdf);
    ASSERT_EQ(pages.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        EXPECT_THAT(pages[p], HasSubstr("PVM SĄSKAITA FAKTŪRA")) << "page " << p + 1;
        EXPECT_THAT(pages[p], HasSubstr("SV-000123"));
        EXPECT_THAT(pages[p], HasSubstr("Paslauga"));
        EXPECT_THAT(pages[p], HasSubstr("Puslapis " + std::to_string(p + 1) + " iš 2"));
    }
    EXPECT_THAT(pages[0], HasSubstr("Pirkėjas:"));
    EXPECT_THAT(pages[0], HasSubstr("UAB „Žąsų ūkis“"));
    EXPECT_THAT(pages[1], Not(HasSubstr("Pirkėjas:")));

    // Rows 1..42 on page 1, 43..60 on page 2, each once and in order, letters intact.
    size_t at[2] = {0, 0};
    for (size_t i = 1; i <= 60; ++i) {
        size_t p = i <= 42 ? 0 : 1;
        std::string row = "Eilutė " + two(i) + " ąčęėįšųūž ĄČĘĖĮŠŲŪŽ";
        size_t pos = pages[p].find(row, at[p]);
        ASSERT_NE(pos, std::string::npos) << row << " on page " << p + 1;
        EXPECT_EQ(pages[1 - p].find(row), std::string::npos) << row;
        at[p] = pos;
    }
    EXPECT_THAT(pages[0], HasSubstr("1.01"));   // row 1: 1.005 to cents, half away from zero
    EXPECT_THAT(pages[1], HasSubstr("60.30"));  // row 60: 60.300
    size_t total = pages[1].find("Iš viso:");
    ASSERT_NE(total, std::string::npos);
    EXPECT_GT(total, at[1]);
    EXPECT_THAT(pages[1].substr(total), HasSubstr("1234.57"));
    EXPECT_THAT(dir.files(), ::testing::UnorderedElementsAre("serv_sf1", "out.pdf"));
}

TEST(ReportRender, PageCountFollowsRowsAndSummaryPlace) {
    struct Case {
        size_t rows;
        size_t pages;
        size_t summary_page;
    } cases[] = {
        {0, 1, 1},   // no rows: the headings and the summary
        {34, 1, 1},  // 6 + 170 + 40 mm fill the 217 mm below the title
        {35, 2, 2},  // one row more and the summary goes to the next page
        {42, 2, 2},  // page 1 full of rows, the summary alone on page 2
        {90, 3, 3},  // 42 + 48 rows fill two pages exactly
        {91, 3, 3},
    };
    ScratchDir dir;
    auto layout = dir.write("l", kInvoice);
    for (const Case& c : cases) {
        MapEvaluator ev = invoice_data(c.rows);
        auto pdf = dir.path() / ("rows" + std::to_string(c.rows) + ".pdf");
        ASSERT_EQ(render(layout, ev, pdf), "") << c.rows;
        auto pages = pdf_pages(pdf);
        ASSERT_EQ(pages.size(), c.pages) << c.rows << " rows";
        for (size_t p = 0; p < pages.size(); ++p)
            EXPECT_EQ(pages[p].find("Iš viso:") != std::string::npos, p + 1 == c.summary_page)
                << c.rows << " rows, page " << p + 1;
    }
}

TEST(ReportRender, WrappedTextMakesItsRowTaller) {
    const char* layout_text = R"([detail rows]
height = 5
field 0 0 60 5 wrap = text
)";
    ScratchDir dir;
    auto layout = dir.write("l", layout_text);
    MapEvaluator ev;
    std::string long_text = "Variklio diagnostika, alyvos ir filtrų keitimas, stabdžių kaladėlių patikra ir valymas";
    for (int i = 1; i <= 60; ++i) ev.cursors["rows"].push_back({{"text", "R" + two(i) + " " + long_text}});
    auto pdf = dir.path() / "out.pdf";
    ASSERT_EQ(render(layout, ev, pdf), "");
    auto pages = pdf_pages(pdf);
    // Unwrapped, 55 rows of 5 mm would fit on a page; three lines a row leave room for far fewer.
    ASSERT_GE(pages.size(), 3u);
    EXPECT_THAT(pages[0], HasSubstr("R01 Variklio"));
    EXPECT_THAT(pages[0], HasSubstr("valymas"));  // nothing of a row is cut off
    EXPECT_EQ(pages[0].find("R30 "), std::string::npos);
}

TEST(ReportRender, GrownTextPushesDownWhatLiesBelowIt) {
    ScratchDir dir;
    auto layout = dir.write("l", "[summary]\nheight = 12\nfield 0 0 40 5 wrap = m.a\n"
                                 "field 50 0 40 5 = m.b\ntext 0 6 40 5 \"APAČIA\"\n");
    MapEvaluator ev;
    ev.vars["a"] = "pirmas antras trečias ketvirtas penktas šeštas septintas aštuntas devintas PASKUTINIS";
    ev.vars["b"] = "ŠONE";
    auto pdf = dir.path() / "out.pdf";
    ASSERT_EQ(render(layout, ev, pdf), "");
    auto last = testing::word_box(pdf, "PASKUTINIS"), below = testing::word_box(pdf, "APAČIA"),
         beside = testing::word_box(pdf, "ŠONE"), first = testing::word_box(pdf, "pirmas");
    ASSERT_TRUE(last && below && beside && first);
    EXPECT_GT(below->first, last->second);  // under the wrapped text's last line, not over it
    EXPECT_NEAR(beside->first, first->first, 1.0);  // an item beside the text stays where it was
}

TEST(ReportRender, FailuresNameTheCauseAndLeaveNoFile) {
    ScratchDir dir;
    dir.write("good", "[summary]\nheight = 10\nfield 0 0 50 5 = m.x\n");
    dir.write("image", "[summary]\nheight = 20\nimage 0 0 40 20 \"logo_nera.png\"\n");
    dir.write("broken", "[summary]\nheight = 10\nbox 0 0 -1 5\n");
    std::filesystem::create_directory(dir.path() / "a_folder");
    struct Case {
        const char* layout;
        std::string out;
        bool has_x;
        std::vector<std::string> message;
    } cases[] = {
        {"image", "image.pdf", true, {"image", "line 3", "logo_nera.png", "no such file"}},
        {"good", "nera/out.pdf", true, {"nera/out.pdf", "cannot write", "No such file"}},
        {"good", "a_folder", true, {"a_folder", "cannot write"}},
        {"good", "eval.pdf", false, {"good: line 3", "m.x", "variable m.x not found"}},
        {"broken", "broken.pdf", true, {"broken: line 3"}},
        {"nothing_here", "missing.pdf", true, {"nothing_here", "no such file"}},
        {"", "empty_id.pdf", true, {"not a regular file"}},  // the layout folder itself
    };
    for (const Case& c : cases) {
        MapEvaluator ev;
        if (c.has_x) ev.vars["x"] = "x";
        std::string err = render(dir.path() / c.layout, ev, dir.path() / c.out);
        for (const std::string& part : c.message) EXPECT_THAT(err, HasSubstr(part)) << c.layout << " -> " << c.out;
    }
    EXPECT_THAT(dir.files(), ::testing::UnorderedElementsAre("good", "image", "broken", "a_folder"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "a_folder"));
}

TEST(ReportRender, FailedRenderKeepsTheEarlierFileAndSuccessReplacesIt) {
    ScratchDir dir;
    auto layout = dir.write("l", "[summary]\nheight = 10\nfield 0 0 50 5 = m.x\n");
    auto pdf = dir.write("out.pdf", "earlier");
    MapEvaluator ev;
    EXPECT_THAT(render(layout, ev, pdf), HasSubstr("m.x"));
    std::ifstream in(pdf);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier");

    ev.vars["x"] = "nauja";
    ASSERT_EQ(render(layout, ev, pdf), "");
    auto pages = pdf_pages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(pages[0], HasSubstr("nauja"));
    EXPECT_THAT(dir.files(), ::testing::UnorderedElementsAre("l", "out.pdf"));
}

TEST(ReportRender, ImageRelativeToTheLayoutIsDrawn) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.path() / "report");
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 20);
    cairo_t* cr = cairo_create(png);
    cairo_set_source_rgb(cr, 0, 0, 0.5);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(png, (dir.path() / "report" / "logo.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(png);
    auto layout = dir.write("report/sf", "[page_header]\nheight = 20\nimage 0 0 40 20 align=right \"logo.png\"\n");
    MapEvaluator ev;
    auto pdf = dir.path() / "out.pdf";
    ASSERT_EQ(render(layout, ev, pdf), "");
    // The image is a dark block in the top left part of the page; check one pixel of the raster.
    std::string cmd = "pdftoppm -r 20 -f 1 -l 1 -x 10 -y 10 -W 1 -H 1 -gray '" + pdf.string() + "' '" +
                      (dir.path() / "px").string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream pgm(dir.path() / "px-1.pgm", std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(pgm)), {});
    ASSERT_FALSE(data.empty());
    EXPECT_LT(static_cast<unsigned char>(data.back()), 100) << "no dark image pixel where the logo stands";
}

// A broken logo is reported with its file and what is wrong with it, never as "out of memory".
TEST(ReportRender, ABrokenImageSaysWhatIsWrongWithIt) {
    ScratchDir dir;
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 100);
    ASSERT_EQ(cairo_surface_write_to_png(png, (dir.path() / "whole.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(png);
    std::ifstream in(dir.path() / "whole.png", std::ios::binary);
    std::string whole((std::istreambuf_iterator<char>(in)), {});
    std::string damaged = whole;
    for (size_t i = 40; i < damaged.size() - 20; ++i) damaged[i] = char(i * 7);
    struct Case {
        std::string bytes, says;
    } cases[] = {
        {"GIF89a not a png", "not a PNG image (the file does not begin with the PNG signature"},
        {"", "not a PNG image"},
        {whole.substr(0, whole.size() / 2), "the PNG file is cut short (it has no end chunk IEND"},
        {damaged, "the PNG data is damaged"},
    };
    for (const Case& c : cases) {
        dir.write("logo.png", c.bytes);
        auto layout = dir.write("l", "[page_header]\nheight = 20\nimage 0 0 40 20 \"logo.png\"\n");
        MapEvaluator ev;
        std::string err = render(layout, ev, dir.path() / "out.pdf");
        EXPECT_THAT(err, HasSubstr((dir.path() / "logo.png").string())) << c.says;
        EXPECT_THAT(err, HasSubstr(c.says)) << err;
        EXPECT_THAT(err, ::testing::Not(HasSubstr("memory"))) << err;
    }
}

// A char(N) value comes padded to its width: the blanks are not printed, so a narrow field shows
// its whole text without an ellipsis, a right-aligned one ends at its right edge and a short
// wrapped one keeps to one line.
TEST(ReportRender, TrailingBlanksOfAFieldAreNotPrinted) {
    ScratchDir dir;
    auto layout = dir.write("l", "[summary]\nheight = 30\n"
                                 "field 0 0 12 5 = m.code\n"
                                 "field 100 0 80 5 align=right = m.firm\n"
                                 "field 0 10 40 5 wrap = m.name\n"
                                 "text 0 16 40 5 \"APAČIA\"\n");
    MapEvaluator ev;
    ev.vars["code"] = "AB-1" + std::string(16, ' ');
    ev.vars["firm"] = "Ratai" + std::string(95, ' ');
    ev.vars["name"] = "Jonas" + std::string(95, ' ');
    auto pdf = dir.path() / "out.pdf";
    ASSERT_EQ(render(layout, ev, pdf), "");
    std::string text = pdf_pages(pdf).at(0);
    EXPECT_THAT(text, HasSubstr("AB-1"));
    EXPECT_THAT(text, ::testing::Not(HasSubstr("…"))) << text;
    std::string boxes = testing::command_output("pdftotext -bbox -f 1 -l 1 '" + pdf.string() + "' - 2>&1");
    size_t at = boxes.find(">Ratai</word>");
    ASSERT_NE(at, std::string::npos) << boxes;
    size_t q = boxes.find("xMax=\"", boxes.rfind("<word ", at)) + 6;
    double right = std::stod(boxes.substr(q, boxes.find('"', q) - q));
    // The right edge of the body: 10 mm margin + 180 mm, in points.
    EXPECT_NEAR(right, 190 * 72 / 25.4, 3.0) << boxes;
    auto name = testing::word_box(pdf, "Jonas"), below = testing::word_box(pdf, "APAČIA");
    ASSERT_TRUE(name && below);
    EXPECT_NEAR(below->first - name->first, 6 * 72 / 25.4, 1.0);  // not pushed down by an empty line
}

// One cache over many documents: each prints its own values, drawn where they were without it.
TEST(ReportRender, ACacheOverManyDocumentsPrintsEachItsOwnValues) {
    ScratchDir dir;
    auto layout = dir.write("l", "[summary]\nheight = 20\ntext 0 0 40 5 \"Suma:\"\n"
                                 "field 50 0 40 5 align=right = m.x\nfield 0 6 40 5 wrap = m.y\n");
    report::RenderCache cache;
    for (const char* x : {"PIRMAS", "ANTRAS", "PIRMAS"}) {
        MapEvaluator ev;
        ev.vars["x"] = std::string(x);
        ev.vars["y"] = "žodžiai, kurie netelpa į vieną eilutę ir laužiami GALAS";
        auto cached = dir.path() / "cached.pdf", plain = dir.path() / "plain.pdf";
        ASSERT_EQ(render(layout, ev, cached, cache), "");
        ASSERT_EQ(render(layout, ev, plain), "");
        EXPECT_THAT(pdf_pages(cached).at(0), HasSubstr(x));
        EXPECT_EQ(pdf_pages(cached), pdf_pages(plain)) << x;
        EXPECT_EQ(testing::word_box(cached, "GALAS"), testing::word_box(plain, "GALAS")) << x;
    }
}

// With the wait for the disk deferred, each file is whole and in place under its name as soon as
// it is rendered, one rendered twice is waited for once, and a file whose folder is gone is named
// as not on the disk.
TEST(ReportRender, DeferredSyncingLeavesWholeFilesAndNamesThoseNotOnTheDisk) {
    ScratchDir dir;
    auto layout = dir.write("l", "[summary]\nheight = 10\nfield 0 0 80 5 = m.x\n");
    fs::create_directories(dir.path() / "out");
    fs::create_directories(dir.path() / "gone");
    report::RenderCache cache;
    cache.defer_sync(true);
    for (const char* x : {"PIRMAS", "ANTRAS"}) {
        MapEvaluator ev;
        ev.vars["x"] = std::string(x);
        ASSERT_EQ(render(layout, ev, dir.path() / "out" / "a.pdf", cache), "");
        EXPECT_THAT(pdf_pages(dir.path() / "out" / "a.pdf").at(0), HasSubstr(x));
        ASSERT_EQ(render(layout, ev, dir.path() / "gone" / "b.pdf", cache), "");
    }
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir.path() / "out")) out.push_back(e.path().filename().string());
    EXPECT_EQ(out, std::vector<std::string>{"a.pdf"});
    fs::remove_all(dir.path() / "gone");
    auto failed = cache.sync_pending();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed.begin()->first, dir.path() / "gone" / "b.pdf");
    EXPECT_THAT(failed.begin()->second, HasSubstr("b.pdf: cannot write the PDF file"));
    EXPECT_TRUE(cache.sync_pending().empty());
}

// The PDF library's streams go through the program's compressor at the fastest level: a link
// change that lost it would only show as a slower run. Its files still read back whole.
TEST(ReportRender, PdfStreamsAreCompressedAtTheFastestLevel) {
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "deflateInit_"), reinterpret_cast<void*>(&deflateInit_));
    std::string text;  // numbers that the levels compress to different sizes
    for (int i = 0; i < 6000; ++i) text += std::to_string(i * i % 977) + " ";
    auto level_size = [&](int level) {
        z_stream z{};
        EXPECT_EQ(level == Z_DEFAULT_COMPRESSION ? deflateInit(&z, level) : deflateInit2(&z, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
        std::string out(40000, '\0');
        z.next_in = reinterpret_cast<Bytef*>(text.data());
        z.avail_in = uInt(text.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
        deflateEnd(&z);
        return z.total_out;
    };
    EXPECT_EQ(level_size(Z_DEFAULT_COMPRESSION), level_size(Z_BEST_SPEED));
    EXPECT_NE(level_size(Z_BEST_COMPRESSION), level_size(Z_BEST_SPEED));  // an asked level is kept
    ScratchDir dir;
    auto layout = dir.write("l", "[summary]\nheight = 10\ntext 0 0 80 5 \"Ačiū už užsakymą\"\n");
    MapEvaluator ev;
    ASSERT_EQ(render(layout, ev, dir.path() / "a.pdf"), "");
    EXPECT_THAT(pdf_pages(dir.path() / "a.pdf").at(0), HasSubstr("Ačiū už užsakymą"));
}

// Streams of the PDF library's kind (opened at the default level) whose bytes came before take the
// output kept from then. Whatever the caller's cutting of input and output, every stream gives
// exactly zlib's own output at the fastest level, the first time, the second and from the cache.
TEST(ReportRender, ARepeatedStreamGivesExactlyZlibsOutput) {
    // Bytes no other test (or earlier repeat) compressed: the counts below are of this test's streams.
    static int repeat = 0;
    std::string numbers = std::to_string(++repeat) + ":", pixels(70000, char(repeat));
    for (int i = 0; i < 6000; ++i) numbers += std::to_string(i * i % 983) + ";";
    for (size_t i = 1; i < pixels.size(); ++i) pixels[i] = char((i * 7) % 251 < 40 ? i % 13 : 200);
    // Compresses `in` given `chunk` bytes a call, taking `room` bytes of output a call; a flush
    // other than the end is made after the first chunk.
    auto deflated = [](bool ours, const std::string& in, size_t chunk, size_t room, int midway) {
        z_stream z{};
        EXPECT_EQ(ours ? deflateInit(&z, Z_DEFAULT_COMPRESSION)
                       : deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY),
                  Z_OK);
        std::string out;
        std::vector<Bytef> buf(room);
        size_t at = 0;
        for (int rc = Z_OK, calls = 0; rc != Z_STREAM_END && calls < 1000000; ++calls) {
            size_t n = std::min(chunk, in.size() - at);
            bool last = at + n == in.size();
            int flush = last ? Z_FINISH : at == 0 && midway != Z_NO_FLUSH ? midway : Z_NO_FLUSH;
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data() + at));
            z.avail_in = uInt(n);
            do {
                z.next_out = buf.data();
                z.avail_out = uInt(room);
                rc = deflate(&z, flush);
                EXPECT_TRUE(rc == Z_OK || rc == Z_STREAM_END || rc == Z_BUF_ERROR) << rc;
                out.append(reinterpret_cast<char*>(buf.data()), room - z.avail_out);
            } while (z.avail_out == 0 || (last && rc != Z_STREAM_END) || (flush != Z_NO_FLUSH && z.avail_in != 0));
            at += n - z.avail_in;
        }
        EXPECT_EQ(z.total_in, in.size());
        EXPECT_EQ(z.total_out, out.size());
        EXPECT_EQ(deflateEnd(&z), Z_OK);
        return out;
    };
    struct Case {
        const char* what;
        const std::string& in;
        size_t chunk, room;
        int midway;
        size_t reused;  // of the three times, those that take the kept output
    } cases[] = {
        {"pixels as the PDF library sends them", pixels, 16384, 16384, Z_NO_FLUSH, 1},
        {"one byte in, seven out a call", numbers, 1, 7, Z_NO_FLUSH, 1},
        {"the same bytes all at once", numbers, 1 << 20, 1 << 20, Z_NO_FLUSH, 3},
        {"a stream too short to keep", numbers.substr(0, 200), 64, 64, Z_NO_FLUSH, 0},
        {"a flush midway", pixels, 16384, 1000, Z_SYNC_FLUSH, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string zlib = deflated(false, c.in, c.chunk, c.room, c.midway);
        size_t before = reused_pdf_streams();
        for (int time = 1; time <= 3; ++time) EXPECT_EQ(deflated(true, c.in, c.chunk, c.room, c.midway), zlib) << time;
        EXPECT_EQ(reused_pdf_streams() - before, c.reused);
        std::string back(c.in.size(), '\0');
        uLongf size = uLongf(back.size());
        EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(back.data()), &size,
                             reinterpret_cast<const Bytef*>(zlib.data()), uLong(zlib.size())),
                  Z_OK);
        EXPECT_TRUE(back == c.in);
    }
    // A stream reset after its end starts anew; a zlib call not taken over is refused, not obeyed.
    z_stream z{};
    ASSERT_EQ(deflateInit(&z, Z_DEFAULT_COMPRESSION), Z_OK);
    std::string out(numbers.size() + 100, '\0');
    for (int time = 1; time <= 2; ++time) {
        z.next_in = reinterpret_cast<Bytef*>(numbers.data());
        z.avail_in = uInt(numbers.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
        EXPECT_EQ(out.substr(0, z.total_out), deflated(false, numbers, 1 << 20, 1 << 20, Z_NO_FLUSH)) << time;
        EXPECT_EQ(deflateReset(&z), Z_OK);
    }
    EXPECT_EQ(deflateParams(&z, Z_BEST_COMPRESSION, Z_DEFAULT_STRATEGY), Z_STREAM_ERROR);
    EXPECT_EQ(deflateEnd(&z), Z_OK);
}

// A document made again, its logo and font subsets now from the kept streams, is the same file
// apart from the time it was made.
TEST(ReportRender, ADocumentMadeFromKeptStreamsIsTheSameFile) {
    ScratchDir dir;
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 120, 60);
    cairo_t* cr = cairo_create(png);
    cairo_set_source_rgba(cr, 0, 0.2, 0.5, 0.8);
    cairo_arc(cr, 60, 30, 25, 0, 6.3);
    cairo_fill(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(png, (dir.path() / "logo.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(png);
    auto layout = dir.write("sf", "[page_header]\nheight = 30\nimage 0 0 60 30 \"logo.png\"\n"
                                  "text 70 0 100 8 bold size=14 \"PVM SĄSKAITA FAKTŪRA\"\n"
                                  "[summary]\nheight = 10\nfield 0 0 100 5 = m.kln_pav\n");
    MapEvaluator ev;
    ev.vars["kln_pav"] = db::Value("UAB „Ąžuolynė“");
    RenderCache cache;
    size_t before = reused_pdf_streams();
    auto undated = [](std::string pdf) {
        size_t at = pdf.find("/CreationDate");
        EXPECT_NE(at, std::string::npos);
        return pdf.erase(at, pdf.find(')', at) - at);
    };
    std::string first;
    for (int time = 1; time <= 3; ++time) {
        auto pdf = dir.path() / ("sf" + std::to_string(time) + ".pdf");
        ASSERT_EQ(render(layout, ev, pdf, cache), "");
        std::ifstream in(pdf, std::ios::binary);
        std::string bytes = undated(std::string((std::istreambuf_iterator<char>(in)), {}));
        if (time == 1) first = bytes;
        EXPECT_TRUE(bytes == first) << time;
    }
    EXPECT_GE(reused_pdf_streams() - before, 2u);  // at least the image and its transparency
    EXPECT_THAT(pdf_pages(dir.path() / "sf3.pdf").at(0), HasSubstr("UAB „Ąžuolynė“"));
}

TEST(ReportFormat, ValuesPrintAsTheyAre) {
    Picture none, cents{Picture::Kind::decimals, 2}, whole{Picture::Kind::decimals, 0}, date{Picture::Kind::date, 0};
    db::DateTime dt{{2011, 9, 5}, 14, 3, 7, 0};
    struct Case {
        db::Value v;
        Picture pic;
        std::string text;
    } cases[] = {
        {db::Value("  tekstas su tarpais "), none, "  tekstas su tarpais "},
        {db::Value(db::Decimal::of("12.3400")), none, "12.3400"},
        {db::Value(db::Decimal::of("2.345")), cents, "2.35"},
        {db::Value(db::Decimal::of("-2.345")), cents, "-2.35"},
        {db::Value(int64_t(5)), cents, "5.00"},
        {db::Value(db::Decimal::of("7.5")), whole, "8"},
        {db::Value(db::Date{2011, 9, 5}), none, "2011.09.05"},
        {db::Value(dt), none, "2011.09.05 14:03:07"},
        {db::Value(dt), date, "2011.09.05"},
        {db::Value("ne skaičius"), cents, "ne skaičius"},
        {db::Value(), cents, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(format_value(c.v, c.pic), c.text) << c.text;
}

}  // namespace
}  // namespace report
