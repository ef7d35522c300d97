#pragma once
// Renders a report layout (layout.h) to a PDF file, A4, with real text layout (DejaVu fonts).
// The engine evaluates nothing itself: the caller's Evaluator gives the value of every field's
// expression and drives the detail band over its cursor.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/value.h"
#include "platform/report/layout.h"

namespace report {

struct Evaluator {
    virtual ~Evaluator() = default;
    // The value of an expression in the current scope (the current rows of the cursors included).
    // May throw; the engine reports the failure with the layout line of the field.
    virtual db::Value eval(std::string_view expr) = 0;
    // Number of rows of the detail band's cursor.
    virtual size_t rows(std::string_view cursor) = 0;
    // Makes row i (from 0) the current row of the cursor, and the cursor the current one.
    virtual void set_row(std::string_view cursor, size_t i) = 0;
};

// A field's value as printed: texts as they are, numbers plainly or with the picture's decimals,
// dates yyyy.mm.dd, date-times yyyy.mm.dd hh:mm:ss (the date alone with a date picture), null as nothing.
std::string format_value(const db::Value& v, const Picture& picture);

struct RenderStats {
    int pages = 0;
};

// Writes the PDF through a temporary file beside `pdf` that is renamed over it at the end, so a
// failure leaves neither a half-written file nor a changed earlier one. Throws Error.
RenderStats render_pdf(const Layout& layout, Evaluator& ev, const std::filesystem::path& pdf);

// What a run of many documents would otherwise do again for each: the layouts read and checked,
// the images decoded, and every text set in its box measured (a text that comes again in the same
// item, a label or the firm's name, is measured once). A layout file is read once for the cache's
// life. One cache serves one thread.
//
// A file is complete and in place when render returns. By default it is also on the disk then;
// with defer_sync(true) a thread of the cache waits on the disk for it while the caller goes on,
// and sync_pending() tells when the files so far are there.
class RenderCache {
public:
    RenderCache();
    ~RenderCache();
    RenderCache(const RenderCache&) = delete;
    RenderCache& operator=(const RenderCache&) = delete;
    void defer_sync(bool on);
    // Waits until every file rendered with deferred syncing since the last call is on the disk under
    // its name; gives the files for which that failed, each with a clear message.
    std::map<std::filesystem::path, std::string> sync_pending();
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// Parses the layout file and renders it. Never throws: gives the empty text on success, else a
// clear message naming the file (and the layout's line) that failed.
std::string render(const std::filesystem::path& layout_file, Evaluator& ev, const std::filesystem::path& pdf);
std::string render(const std::filesystem::path& layout_file, Evaluator& ev, const std::filesystem::path& pdf,
                   RenderCache& cache);

// How many compressed streams of PDFs so far were the bytes of an earlier stream, whose compressed
// output they took instead of compressing them again.
size_t reused_pdf_streams();

}  // namespace report
