/*
 * Parses the text of a report layout, page settings and bands of items measured in mm, into a
 * Layout. One pass over the lines feeds a dispatcher that sends each line to the page settings or
 * to the open band, depending on the last heading. A band is checked only when the next heading or
 * the end of the text closes it. Order matters across sections: items copy the page font, and
 * bands are measured against the page, as these stand at that moment. The first error throws an
 * Error naming the file and mostly the line, so no partial Layout is returned.
 */
#include "platform/report/layout.h"

#include <glib.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace report {
namespace {

// Counting '\r' as blank makes files with Windows line ends parse like the others.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// Good for one run() only, which moves the result out. It keeps a view of the text, which must
// outlive it, and band_ points into its own layout_, so a copy made midway would point into the
// original.
class Parser {
public:
    Parser(std::string_view text, const std::filesystem::path& file) : text_(text) { layout_.file = file; }

    Layout run() {
        // Drops a UTF-8 byte order mark, which would otherwise keep the first line from being seen
        // as a heading or comment.
        if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
        size_t pos = 0;
        // With <=, a last line without a newline and an empty text are handled too. A text ending
        // in a newline yields one more empty line, which is ignored.
        while (pos <= text_.size()) {
            size_t end = text_.find('\n', pos);
            if (end == std::string_view::npos) end = text_.size();
            ++line_no_;
            statement(trim(text_.substr(pos, end - pos)));
            pos = end + 1;
        }
        // No heading follows the last band, so it has to be closed here.
        close_band();
        // An empty file or one with only [page] passes every line check and is caught here.
        for (const Band* b : bands())
            if (b->present) return std::move(layout_);
        fail_file("the layout has no band");
    }

private:
    struct Token {
        std::string key;    // before '=' in key=value, or the whole bare word
        std::string value;  // after '=' (quotes removed), or the quoted text of a bare string
        bool has_value = false;
        bool quoted = false;  // a bare "string"
    };

    // Reports line_no_, so a check that concerns an earlier line must set line_no_ first.
    [[noreturn]] void fail(const std::string& what) const {
        throw Error(layout_.file.string() + ": line " + std::to_string(line_no_) + ": " + what);
    }
    [[noreturn]] void fail_file(const std::string& what) const {
        throw Error(layout_.file.string() + ": " + what);
    }

    std::vector<Band*> bands() {
        return {&layout_.page_header, &layout_.title, &layout_.detail_header,
                &layout_.detail, &layout_.summary, &layout_.page_footer};
    }

    void statement(std::string_view s) {
        // Runs before comments are skipped, so they must be valid UTF-8 as well. The length is
        // passed because the view does not end in a NUL.
        if (!g_utf8_validate(s.data(), ssize_t(s.size()), nullptr)) fail("the line is not valid UTF-8 text");
        // '#' starts a comment only at the beginning of a line; elsewhere it is ordinary text, as
        // in fill=#FF8000.
        if (s.empty() || s.front() == '#') return;
        if (s.front() == '[') return section(s);
        if (section_.empty()) fail("\"" + std::string(s) + "\" stands before the first [section]");
        if (section_ == "page") return page_setting(s);
        band_statement(s);
    }

    void section(std::string_view s) {
        // This also rejects a lone "[", so s has at least two characters when the brackets are cut
        // off below.
        if (s.back() != ']') fail("a section heading must end with ']'");
        // Must come before band_ and section_ change, because the checks and messages of the
        // closing band use both.
        close_band();
        std::string_view inner = trim(s.substr(1, s.size() - 2));
        // Without a blank the search gives npos, and min turns that into the whole text. "[detail
        // orders]" gives the name "detail" and the argument "orders".
        std::string_view name = inner.substr(0, std::min(inner.find_first_of(" \t"), inner.size()));
        std::string_view arg = trim(inner.substr(name.size()));
        // Stays null for [page], so that close_band has nothing to check after it.
        band_ = nullptr;
        if (name == "page") {
            if (seen_page_) fail("[page] is given twice");
            seen_page_ = true;
        } else if (name == "page_header") band_ = &layout_.page_header;
        else if (name == "title") band_ = &layout_.title;
        else if (name == "detail_header") band_ = &layout_.detail_header;
        else if (name == "detail") band_ = &layout_.detail;
        else if (name == "summary") band_ = &layout_.summary;
        else if (name == "page_footer") band_ = &layout_.page_footer;
        else
            fail("unknown section [" + std::string(inner) +
                 "]; known: page, page_header, title, detail_header, detail <cursor>, summary, page_footer");
        if (name == "detail") {
            if (arg.empty()) fail("[detail] needs the name of its cursor: [detail <cursor>]");
            if (!std::all_of(arg.begin(), arg.end(), [](char c) { return g_ascii_isalnum(c) || c == '_'; }))
                fail("cursor name \"" + std::string(arg) + "\" may hold only letters, digits and '_'");
            layout_.cursor = arg;
        } else if (!arg.empty()) {
            fail("[" + std::string(name) + "] takes no argument");
        }
        section_ = name;
        if (band_) {
            // The present flag also serves to detect a repeated band.
            if (band_->present) fail("[" + section_ + "] is given twice");
            band_->present = true;
            // Kept so that a missing height can be reported at the heading, although it is noticed
            // only later.
            band_->line_no = line_no_;
        }
    }

    // Checked once the band's height is known, so that items may come before or after `height`.
    void close_band() {
        if (!band_) return;
        if (band_->height <= 0) {
            // The number need not be restored, since fail throws.
            line_no_ = band_->line_no;
            fail("[" + section_ + "] needs a positive \"height = <mm>\"");
        }
        for (const Item& it : band_->items) {
            // Each item is reported at its own line. The number is put back afterwards because the
            // heading that triggered this check is still being parsed and may fail itself.
            int saved = line_no_;
            line_no_ = it.line_no;
            double bottom = it.kind == Item::Kind::line ? std::max(it.y, it.h) : it.y + it.h;
            double right = it.kind == Item::Kind::line ? std::max(it.x, it.w) : it.x + it.w;
            // The tolerance absorbs rounding: 0.1 + 0.2 is slightly more than 0.3 in a double, and
            // an item that fits exactly must pass.
            if (bottom > band_->height + 1e-9)
                fail("the item reaches " + num(bottom) + " mm, below the band's height of " + num(band_->height) + " mm");
            if (right > layout_.body_width() + 1e-9)
                fail("the item reaches " + num(right) + " mm, beyond the page's printable width of " +
                     num(layout_.body_width()) + " mm");
            line_no_ = saved;
        }
        if (band_->height > layout_.body_height())
            fail_file("[" + section_ + "] is " + num(band_->height) + " mm high, more than the page's printable " +
                      num(layout_.body_height()) + " mm");
        band_ = nullptr;
    }

    // Stream output drops trailing zeros, so messages show 12.5 where std::to_string would give
    // 12.500000.
    static std::string num(double v) {
        std::ostringstream o;
        o << v;
        return o.str();
    }

    double number(std::string_view s, const char* what) const {
        double v = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole text must be used up, so "12mm" fails. !(v >= 0) catches NaN along with
        // negative values, and the upper limit catches infinity. from_chars ignores the locale, so
        // the decimal sign is a point everywhere.
        if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !(v >= 0) || v > 10000)
            fail(std::string(what) + " \"" + std::string(s) + "\" is not a length in mm (a number such as 12.5)");
        return v;
    }

    void page_setting(std::string_view s) {
        size_t eq = s.find('=');
        if (eq == std::string_view::npos) fail("expected \"key = value\" in [page]");
        std::string_view key = trim(s.substr(0, eq)), value = trim(s.substr(eq + 1));
        if (key == "size") {
            // A4 stores nothing; only orientation changes the page's dimensions here.
            if (value != "A4") fail("page size \"" + std::string(value) + "\" is not supported; use A4");
        } else if (key == "orientation") {
            if (value == "portrait") layout_.page_width = 210, layout_.page_height = 297;
            else if (value == "landscape") layout_.page_width = 297, layout_.page_height = 210;
            else fail("orientation is portrait or landscape, not \"" + std::string(value) + "\"");
        } else if (key == "margin_top") layout_.margin_top = number(value, "margin");
        else if (key == "margin_right") layout_.margin_right = number(value, "margin");
        else if (key == "margin_bottom") layout_.margin_bottom = number(value, "margin");
        else if (key == "margin_left") layout_.margin_left = number(value, "margin");
        else if (key == "font") {
            if (value.empty()) fail("font needs a family name");
            layout_.font.family = value;
        } else if (key == "font_size") layout_.font.size = font_size(value);
        else fail("unknown page setting \"" + std::string(key) + "\"");
        // Tested after every setting, so the error names the line that used up the room.
        // Intermediate states count too: margins are judged against the orientation read so far.
        if (layout_.body_width() <= 0 || layout_.body_height() <= 0) fail("the margins leave no room on the page");
    }

    double font_size(std::string_view value) const {
        double v = 0;
        auto r = std::from_chars(value.data(), value.data() + value.size(), v);
        // Written as a negated range so that NaN, for which every comparison is false, is refused.
        if (r.ec != std::errc() || r.ptr != value.data() + value.size() || !(v >= 1 && v <= 200))
            fail("font size \"" + std::string(value) + "\" is not a number of points from 1 to 200");
        return v;
    }

    // Splits an item line into words; `rest` receives what follows a lone '=' (a field's expression).
    std::vector<Token> tokens(std::string_view s, std::optional<std::string>& rest) const {
        // For example, field 10 0 40 5 align=right = total gives six tokens, the last with key
        // "align" and value "right", and rest becomes "total".
        std::vector<Token> out;
        size_t i = 0;
        // Expects i at the opening quote and leaves it just past the closing one. A backslash
        // escapes only a quote or another backslash; before any other character it is kept as
        // text.
        auto quoted = [&](std::string& into) {
            ++i;  // opening quote
            while (i < s.size() && s[i] != '"') {
                if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) ++i;
                into += s[i++];
            }
            if (i >= s.size()) fail("a quoted text is not closed with '\"'");
            ++i;  // closing quote
        };
        while (true) {
            while (i < s.size() && is_blank(s[i])) ++i;
            if (i >= s.size()) break;
            Token t;
            if (s[i] == '"') {
                t.quoted = true;
                quoted(t.value);
            } else if (s[i] == '=' && (i + 1 == s.size() || is_blank(s[i + 1]))) {
                // The expression is taken as it stands, so quotes, blanks and further '=' signs in
                // it are not split. The '=' must be followed by a blank or the end of the line to
                // count as lone.
                rest = std::string(trim(s.substr(i + 1)));
                break;
            } else {
                while (i < s.size() && !is_blank(s[i]) && s[i] != '=') t.key += s[i++];
                if (i < s.size() && s[i] == '=') {
                    t.has_value = true;
                    ++i;
                    if (i < s.size() && s[i] == '"') quoted(t.value);
                    else
                        while (i < s.size() && !is_blank(s[i])) t.value += s[i++];
                }
            }
            // Only a quoted text can end against a non-blank, as in "a"b; bare words and plain
            // values run on to the next blank.
            if (i < s.size() && !is_blank(s[i])) fail("expected a blank after a quoted text");
            out.push_back(std::move(t));
        }
        return out;
    }

    void band_statement(std::string_view s) {
        std::optional<std::string> rest;
        std::vector<Token> t = tokens(s, rest);
        // Reached when the line starts with a lone '=', which leaves an expression but no word.
        if (t.empty()) fail("expected an item");
        // Refers into t, which must not be changed below. A line that starts with a quoted text
        // has an empty key and ends up as an unknown item.
        const std::string& kind = t[0].key;
        // "height=30" is a single key=value token, while in "height = 30" the lone '=' puts the 30
        // into rest, which the next branch handles. If height is repeated, the last one counts.
        if (kind == "height" && t[0].has_value && t.size() == 1 && !rest) {
            band_->height = number(t[0].value, "height");
            return;
        }
        if (kind == "height" && t.size() == 1 && rest) {  // "height = 30"
            band_->height = number(*rest, "height");
            return;
        }
        Item it;
        it.line_no = line_no_;
        // Copied before the options are read, so bold, font or size change this item alone and the
        // rest stays as [page] set it.
        it.font = layout_.font;
        if (kind == "text") it.kind = Item::Kind::text;
        else if (kind == "field") it.kind = Item::Kind::field;
        else if (kind == "image") it.kind = Item::Kind::image;
        else if (kind == "box") it.kind = Item::Kind::box;
        else if (kind == "line") it.kind = Item::Kind::line;
        else fail("unknown item \"" + kind + "\"; known: height, text, field, image, box, line");
        // Guarantees that t[1] to t[4] exist for the loop below.
        if (t.size() < 5) fail(kind + " needs four numbers: " + (kind == "line" ? "x1 y1 x2 y2" : "x y width height"));
        double* coords[] = {&it.x, &it.y, &it.w, &it.h};
        for (int k = 0; k < 4; ++k) {
            if (t[k + 1].has_value || t[k + 1].quoted) fail(kind + " needs four numbers first");
            *coords[k] = number(t[k + 1].key, "position");
        }
        // Lines are exempt because w and h are their end point: a line may run leftwards or
        // upwards, and one ending at the page edge may have 0 there.
        if (it.kind != Item::Kind::line && (it.w <= 0 || it.h <= 0)) fail(kind + " needs a positive width and height");

        bool is_text = it.kind == Item::Kind::text || it.kind == Item::Kind::field;
        bool have_content = false;
        for (size_t k = 5; k < t.size(); ++k) {
            const Token& o = t[k];
            // Separates a known option on the wrong kind of item from an unknown one. It throws,
            // so whatever follows it in the same statement is not carried out.
            auto allowed = [&](bool ok) {
                if (!ok) fail("option \"" + (o.quoted ? "\"" + o.value + "\"" : o.key) + "\" does not apply to " + kind);
            };
            // The quoted text may stand anywhere after the four numbers, between other options
            // too.
            if (o.quoted) {
                allowed(it.kind == Item::Kind::text || it.kind == Item::Kind::image);
                if (have_content) fail(kind + " takes one quoted text");
                it.content = o.value;
                have_content = true;
            } else if (o.key == "bold" && !o.has_value) allowed(is_text), it.font.bold = true;
            else if (o.key == "italic" && !o.has_value) allowed(is_text), it.font.italic = true;
            else if (o.key == "wrap" && !o.has_value) allowed(is_text), it.wrap = true;
            else if (o.key == "font" && o.has_value) {
                allowed(is_text);
                if (o.value.empty()) fail("font needs a family name");
                it.font.family = o.value;
            } else if (o.key == "size" && o.has_value) allowed(is_text), it.font.size = font_size(o.value);
            else if (o.key == "align" && o.has_value) {
                allowed(is_text || it.kind == Item::Kind::image);
                if (o.value == "left") it.align = Align::left;
                else if (o.value == "center") it.align = Align::center;
                else if (o.value == "right") it.align = Align::right;
                else fail("align is left, center or right, not \"" + o.value + "\"");
            } else if (o.key == "format" && o.has_value) {
                allowed(it.kind == Item::Kind::field);
                it.picture = picture(o.value);
            } else if (o.key == "stroke" && o.has_value) {
                allowed(it.kind == Item::Kind::box || it.kind == Item::Kind::line);
                it.stroke = number(o.value, "stroke");
            } else if (o.key == "fill" && o.has_value) {
                allowed(it.kind == Item::Kind::box);
                it.fill = colour(o.value);
            } else {
                fail("unknown option \"" + o.key + (o.has_value ? "=" + o.value : "") + "\" of " + kind);
            }
        }
        // The options say nothing about missing content, so it is settled here: a field must have
        // an expression, no other item may have one, and text and image must have their quoted
        // text. Box and line need neither.
        if (it.kind == Item::Kind::field) {
            if (!rest || rest->empty()) fail("field needs \"= expression\" at the end of its line");
            // The expression is stored as text; its syntax is not checked here.
            it.content = *rest;
        } else if (rest) {
            fail("only a field takes \"= expression\"");
        } else if ((it.kind == Item::Kind::text || it.kind == Item::Kind::image) && !have_content) {
            fail(kind + " needs a quoted " + (it.kind == Item::Kind::image ? "file name" : "text"));
        }
        band_->items.push_back(std::move(it));
    }

    Picture picture(const std::string& p) const {
        Picture pic;
        if (p == "yyyy.mm.dd") {
            pic.kind = Picture::Kind::date;
            return pic;
        }
        size_t dot = p.find('.');
        // The conditions on the first character, the dots and the last character refuse ".0",
        // "0.0.0" and "0.". Several leading zeros pass and mean nothing extra: "000" is 0
        // decimals.
        bool zeros = !p.empty() && std::all_of(p.begin(), p.end(), [](char c) { return c == '0' || c == '.'; }) &&
                     p.front() == '0' && std::count(p.begin(), p.end(), '.') <= 1 && p.back() != '.';
        if (!zeros) fail("format \"" + p + "\" is not a picture; use 0, 0.00 (decimals) or yyyy.mm.dd");
        pic.kind = Picture::Kind::decimals;
        // Counts the characters after the dot: "0.00" has size 4 and its dot at 1, so 4 - 1 - 1 =
        // 2.
        pic.decimals = dot == std::string::npos ? 0 : int(p.size() - dot - 1);
        if (pic.decimals > 10) fail("format \"" + p + "\" has more than 10 decimals");
        return pic;
    }

    unsigned colour(const std::string& v) const {
        // Checking every digit first means stoul cannot throw and never sees a sign or a "0x"
        // prefix, which it would accept.
        bool ok = v.size() == 7 && v[0] == '#' &&
                  std::all_of(v.begin() + 1, v.end(), [](char c) { return g_ascii_isxdigit(c); });
        if (!ok) fail("colour \"" + v + "\" is not #RRGGBB");
        // Red ends up in the highest of the three bytes: "#FF8000" gives 0xFF8000.
        return unsigned(std::stoul(v.substr(1), nullptr, 16));
    }

    std::string_view text_;
    Layout layout_;
    // Raised before each line is handled, so the first line is 1.
    int line_no_ = 0;
    // Name of the last heading, empty before the first one; it decides how a statement is read.
    std::string section_;
    Band* band_ = nullptr;
    bool seen_page_ = false;
};

}  // namespace

// The file is not opened here; its name goes into the Layout and the error messages.
Layout parse_layout_text(std::string_view text, const std::filesystem::path& file) {
    return Parser(text, file).run();
}

Layout parse_layout(const std::filesystem::path& file) {
    std::error_code ec;
    // On Linux a folder can be opened like a file and fails only on reading, so it is ruled out
    // first. The error_code forms let trouble end in this Error instead of a filesystem exception.
    if (!std::filesystem::is_regular_file(file, ec))
        throw Error(file.string() + ": cannot read the layout: " +
                    (std::filesystem::exists(file, ec) ? "not a regular file" : "no such file"));
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error(file.string() + ": cannot read the layout: " + std::strerror(errno));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set bad(), so only a real read error is reported and a
    // truncated text is not parsed.
    if (in.bad()) throw Error(file.string() + ": cannot read the layout: " + std::strerror(errno));
    return parse_layout_text(text, file);
}

}  // namespace report
