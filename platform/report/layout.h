#pragma once
// Report layouts: the text files of the `report` folder that describe one printed document.
//
// A layout is UTF-8 text, one statement a line, reviewable in a diff. Blank lines and lines whose
// first non-blank character is '#' are ignored. Lengths are millimetres, font sizes points.
//
//   [page]                       page setup; every key optional
//   size = A4                    the only paper size
//   orientation = portrait       or landscape
//   margin_top = 12              also margin_right, margin_bottom, margin_left (default 10)
//   font = DejaVu Sans           default family of every text item
//   font_size = 9                default size of every text item
//
//   [page_header]                on every page, at the top
//   [title]                      once, on the first page below the page header
//   [detail_header]              above the first detail row of every page (column headings)
//   [detail v_servisas_d]        once per row of the named cursor
//   [summary]                    after the last row
//   [page_footer]                on every page, at the bottom
//
// Every band is optional and has a `height = N` line; its items follow, one a line:
//
//   text   X Y W H [options] "static text"      \" and \\ inside quotes; {page} and {pages} count pages
//   field  X Y W H [options] = expression       the expression runs to the end of the line
//   image  X Y W H [align=..] "logo.png"        PNG, relative to the layout's folder, fitted keeping its shape
//   box    X Y W H [stroke=0.3] [fill=#e8e8e8]
//   line   X1 Y1 X2 Y2 [stroke=0.3]
//
// Positions are relative to the band's top left corner, inside the margins. Text options: bold,
// italic, wrap (break at words; without it each line is cut with an ellipsis), font="DejaVu Serif",
// size=8, align=left|center|right, format=0.00 (numbers to that many decimals) or format=yyyy.mm.dd
// (the date of a date or date-time). A text taller than its box makes its band grow by the difference.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace report {

// Every failure of the report engine: a broken layout, a failed expression, an unreadable image,
// an output that cannot be written. The text names the file (and the layout's line where there is one).
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Align { left, center, right };

struct Font {
    std::string family = "DejaVu Sans";
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
};

// How a field's value is printed when it has a picture.
struct Picture {
    enum class Kind { none, decimals, date } kind = Kind::none;
    int decimals = 0;
};

struct Item {
    enum class Kind { text, field, image, box, line } kind = Kind::text;
    int line_no = 0;                  // where the item stands in the layout file
    double x = 0, y = 0, w = 0, h = 0;  // mm; for a line: x1 y1 x2 y2
    Font font;
    Align align = Align::left;
    bool wrap = false;
    Picture picture;
    double stroke = 0.3;  // mm, lines and box frames
    std::optional<unsigned> fill;  // 0xRRGGBB, boxes
    std::string content;  // the static text, the expression or the image path as written
};

struct Band {
    bool present = false;
    int line_no = 0;
    double height = 0;  // mm
    std::vector<Item> items;
};

struct Layout {
    std::filesystem::path file;  // as given to parse_layout, for messages and image paths
    double page_width = 210, page_height = 297;
    double margin_top = 10, margin_right = 10, margin_bottom = 10, margin_left = 10;
    Font font;
    Band page_header, title, detail_header, detail, summary, page_footer;
    std::string cursor;  // of the detail band

    double body_width() const { return page_width - margin_left - margin_right; }
    double body_height() const { return page_height - margin_top - margin_bottom; }
};

// Reads and checks a layout file. Throws Error "<file>: line N: <what>" for a fault in it, or
// "<file>: <what>" when it cannot be read.
Layout parse_layout(const std::filesystem::path& file);
// The same for a text already read; `file` names it in messages and anchors relative image paths.
Layout parse_layout_text(std::string_view text, const std::filesystem::path& file);

}  // namespace report
