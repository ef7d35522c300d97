#include "platform/report/render.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pango/pangocairo.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <random>
#include <system_error>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace report {
namespace fs = std::filesystem;

std::string format_value(const db::Value& v, const Picture& picture) {
    if (picture.kind == Picture::Kind::decimals && v.is_number()) return v.decimal().round(picture.decimals).str();
    if (picture.kind == Picture::Kind::date) {
        if (v.is<db::DateTime>()) return v.as<db::DateTime>().date.str();
        if (v.is<db::Date>()) return v.as<db::Date>().str();
    }
    return v.text();
}

namespace {

constexpr double kPtPerMm = 72.0 / 25.4;

struct GObjectFree {
    void operator()(gpointer p) const { g_object_unref(p); }
};
struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct FontFree {
    void operator()(PangoFontDescription* f) const { pango_font_description_free(f); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectFree>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceFree>;

// Pango takes only valid UTF-8; a value from outside that is not is shown with replacement marks
// rather than breaking the page.
std::string valid_utf8(const std::string& s) {
    if (g_utf8_validate(s.data(), ssize_t(s.size()), nullptr)) return s;
    gchar* fixed = g_utf8_make_valid(s.data(), ssize_t(s.size()));
    std::string out(fixed);
    g_free(fixed);
    return out;
}

std::string replace_all(std::string s, std::string_view what, std::string_view with) {
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + with.size()))
        s.replace(p, what.size(), with);
    return s;
}

// The output file while it is being written: a new file beside the target, made under the
// process's umask like any other, renamed over the target only when complete, removed otherwise.
class PendingFile {
public:
    explicit PendingFile(const fs::path& target) : target_(target) {
        fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
        static std::atomic<unsigned> counter{0};
        std::random_device rd;
        for (int attempt = 0; attempt < 20; ++attempt) {
            char tag[40];
            std::snprintf(tag, sizeof tag, ".%ld.%u.%08x.tmp", long(getpid()), counter++, rd());
            temp_ = dir / ("." + target.filename().string() + tag);
            int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                file_ = fdopen(fd, "wb");
                if (!file_) {
                    int e = errno;
                    ::close(fd);
                    ::unlink(temp_.c_str());
                    fail(e);
                }
                return;
            }
            if (errno != EEXIST) fail(errno);
        }
        fail(EEXIST);
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        if (file_) std::fclose(file_);
        if (!committed_) ::unlink(temp_.c_str());
    }

    static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
        auto* self = static_cast<PendingFile*>(closure);
        if (self->write_error_ == 0 && std::fwrite(data, 1, length, self->file_) != length)
            self->write_error_ = errno ? errno : EIO;
        return self->write_error_ ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
    }

    // Puts the complete file in place. Synced now unless `unsynced` is given: then it gets a
    // descriptor of the file to wait on later.
    void commit(int* unsynced = nullptr) {
        if (write_error_) fail(write_error_);
        if (std::fflush(file_) != 0) fail(errno);
        int keep = -1;
        if (unsynced) {
            keep = ::fcntl(fileno(file_), F_DUPFD_CLOEXEC, 0);
            if (keep < 0) fail(errno);
        } else if (::fsync(fileno(file_)) != 0) {
            fail(errno);
        }
        FILE* f = file_;
        file_ = nullptr;
        int err = std::fclose(f) != 0 ? errno : 0;
        if (!err && ::rename(temp_.c_str(), target_.c_str()) != 0) err = errno;
        if (err) {
            if (keep >= 0) ::close(keep);
            fail(err);
        }
        committed_ = true;
        if (unsynced) *unsynced = keep;
    }

    int write_error() const { return write_error_; }
    [[noreturn]] void fail(int err) const {
        throw Error(target_.string() + ": cannot write the PDF file: " + std::strerror(err));
    }

private:
    fs::path target_, temp_;
    FILE* file_ = nullptr;
    int write_error_ = 0;
    bool committed_ = false;
};

// Hands a PNG file read into memory to the image library.
struct PngReader {
    const std::string& bytes;
    size_t at;
    static cairo_status_t read(void* closure, unsigned char* data, unsigned int length) {
        auto* self = static_cast<PngReader*>(closure);
        if (self->bytes.size() - self->at < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, self->bytes.data() + self->at, length);
        self->at += length;
        return CAIRO_STATUS_SUCCESS;
    }
};

}  // namespace

struct RenderCache::Impl {
    // Text is set once for the PDF's own grid: no hinting, 72 units an inch, no device transform,
    // so a measured text draws the same on every document.
    Impl() {
        context.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        cairo_font_options_t* opts = cairo_font_options_create();
        // Hinted metrics would make the layout depend on a screen grid; a PDF has none.
        cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context.get(), opts);
        cairo_font_options_destroy(opts);
        pango_cairo_context_set_resolution(context.get(), 72);
    }
    std::unique_ptr<PangoContext, GObjectFree> context;
    std::map<std::string, std::shared_ptr<const Layout>> layouts;
    std::map<std::string, SurfacePtr> images;
    // Measured texts by item and text; dropped whole when full, which a run of invoices never reaches.
    static constexpr size_t kTextsCap = 20000;
    std::map<std::pair<const Item*, std::string>, LayoutPtr> texts;
    // Files in place whose reaching the disk is still to be waited for: a thread of the cache waits
    // on the disk for each while the run goes on with the next documents.
    bool defer_sync = false;
    struct Syncer {
        std::mutex m;
        std::condition_variable work, idle;
        std::deque<std::pair<fs::path, int>> queue;  // files with a descriptor of each
        bool busy = false, stop = false, wanted = false;  // wanted: a caller waits for every file so far
        std::vector<fs::path> synced;
        std::map<fs::path, std::string> failed;
        std::thread worker;
        static constexpr size_t kBatch = 8;

        void push(const fs::path& pdf, int fd) {
            std::lock_guard<std::mutex> l(m);
            queue.emplace_back(pdf, fd);
            if (!worker.joinable()) worker = std::thread([this] { loop(); });
            work.notify_one();
        }
        void loop() {
            std::unique_lock<std::mutex> l(m);
            for (;;) {
                // A few files at a time: syncing a new file writes its folder's and its neighbours'
                // metadata, which the files being made meanwhile wait on.
                work.wait(l, [&] { return stop || queue.size() >= kBatch || (wanted && !queue.empty()); });
                if (stop) return;
                // All files that came meanwhile at once: their writing is started together, so that
                // the disk commits them together rather than one commit a file.
                std::deque<std::pair<fs::path, int>> batch;
                batch.swap(queue);
                busy = true;
                l.unlock();
                for (auto& [path, fd] : batch) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
                std::vector<int> errors;
                for (auto& [path, fd] : batch) {
                    errors.push_back(::fsync(fd) != 0 ? errno : 0);
                    ::close(fd);
                }
                l.lock();
                busy = false;
                for (size_t i = 0; i < batch.size(); ++i) {
                    const fs::path& path = batch[i].first;
                    if (errors[i])  // the text of strerror, which is not for threads
                        failed[path] = path.string() + ": cannot write the PDF file: " +
                                       std::error_code(errors[i], std::generic_category()).message();
                    synced.push_back(path);
                }
                if (queue.empty()) idle.notify_all();
            }
        }
        // Waits until every file pushed so far is synced; gives them and the failures.
        std::pair<std::vector<fs::path>, std::map<fs::path, std::string>> drain() {
            std::unique_lock<std::mutex> l(m);
            wanted = true;
            work.notify_one();
            idle.wait(l, [&] { return queue.empty() && !busy; });
            wanted = false;
            return {std::exchange(synced, {}), std::exchange(failed, {})};
        }
        ~Syncer() {
            {
                std::lock_guard<std::mutex> l(m);
                stop = true;
            }
            work.notify_all();
            if (worker.joinable()) worker.join();
            for (auto& [path, fd] : queue) ::close(fd);
        }
    };
    Syncer syncer;
};

RenderCache::RenderCache() : impl_(std::make_unique<Impl>()) {}
RenderCache::~RenderCache() = default;

void RenderCache::defer_sync(bool on) { impl_->defer_sync = on; }

std::map<fs::path, std::string> RenderCache::sync_pending() {
    auto [synced, failed] = impl_->syncer.drain();
    std::map<fs::path, std::vector<fs::path>> by_folder;
    for (const fs::path& p : synced) by_folder[p.parent_path()].push_back(p);
    // The new names are on the disk only once their folder is.
    for (const auto& [folder, paths] : by_folder) {
        int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int err = fd < 0 ? errno : (::fsync(fd) != 0 ? errno : 0);
        if (fd >= 0) ::close(fd);
        if (err)
            for (const fs::path& p : paths)
                failed.emplace(p, p.string() + ": cannot write the PDF file: " + std::strerror(err));
    }
    return failed;
}

namespace {

class Renderer {
public:
    Renderer(const Layout& layout, Evaluator& ev, cairo_t* cr, RenderCache::Impl& cache)
        : L_(layout), ev_(ev), cr_(cr), cache_(cache), images_(cache.images) {}

    int run() {
        begin_page();
        if (L_.title.present) put(build(L_.title));
        if (L_.detail.present) detail();
        if (L_.summary.present) {
            Built s = build(L_.summary);
            if (y_ + s.height > body_bottom() + 1e-9 && y_ > body_top_ + 1e-9) next_page();
            put(std::move(s));
        }
        end_page();
        draw();
        return int(pages_.size());
    }

private:
    struct Placed {
        const Item* item = nullptr;
        double x = 0, y = 0, w = 0, h = 0;  // mm on the page; a line's second point in w, h
        PangoLayout* text = nullptr;  // in the cache, or in own_text
        LayoutPtr own_text;           // a text with page numbers, set anew on every page
        cairo_surface_t* image = nullptr;  // owned by images_
        bool page_numbers = false;
    };
    struct Built {
        std::vector<Placed> items;
        double height = 0;
    };

    [[noreturn]] void fail_at(int line_no, const std::string& what) const {
        throw Error(L_.file.string() + ": line " + std::to_string(line_no) + ": " + what);
    }

    double body_bottom() const {
        return L_.page_height - L_.margin_bottom - (L_.page_footer.present ? L_.page_footer.height : 0);
    }

    void detail() {
        size_t n = 0;
        try {
            n = ev_.rows(L_.cursor);
        } catch (const std::exception& e) {
            fail_at(L_.detail.line_no, "cannot read cursor \"" + L_.cursor + "\": " + e.what());
        }
        if (n == 0 && L_.detail_header.present) put(build(L_.detail_header));
        for (size_t i = 0; i < n; ++i) {
            try {
                ev_.set_row(L_.cursor, i);
            } catch (const std::exception& e) {
                fail_at(L_.detail.line_no,
                        "cannot go to row " + std::to_string(i + 1) + " of cursor \"" + L_.cursor + "\": " + e.what());
            }
            Built row = build(L_.detail);
            std::optional<Built> header;
            if (L_.detail_header.present && !header_on_page_) header = build(L_.detail_header);
            double need = row.height + (header ? header->height : 0);
            if (y_ + need > body_bottom() + 1e-9 && y_ > body_top_ + 1e-9) {
                next_page();
                if (L_.detail_header.present && !header) header = build(L_.detail_header);
            }
            if (header) {
                put(std::move(*header));
                header_on_page_ = true;
            }
            put(std::move(row));
        }
    }

    void begin_page() {
        pages_.emplace_back();
        y_ = L_.margin_top;
        header_on_page_ = false;
        if (L_.page_header.present) put(build(L_.page_header));
        body_top_ = y_;
    }

    void end_page() {
        if (!L_.page_footer.present) return;
        y_ = L_.page_height - L_.margin_bottom - L_.page_footer.height;
        put(build(L_.page_footer));
    }

    void next_page() {
        end_page();
        begin_page();
    }

    void put(Built b) {
        for (Placed& p : b.items) {
            p.x += L_.margin_left;
            p.y += y_;
            if (p.item->kind == Item::Kind::line) {
                p.w += L_.margin_left;
                p.h += y_;
            }
            pages_.back().push_back(std::move(p));
        }
        y_ += b.height;
    }

    // The measured text of an item; the same text in the same item is measured once a cache.
    PangoLayout* measured(const Item& it, const std::string& text) {
        auto key = std::make_pair(&it, text);
        auto found = cache_.texts.find(key);
        if (found != cache_.texts.end()) return found->second.get();
        if (cache_.texts.size() >= RenderCache::Impl::kTextsCap) cache_.texts.clear();
        return cache_.texts.emplace(std::move(key), text_layout(it, text)).first->second.get();
    }

    LayoutPtr text_layout(const Item& it, const std::string& text) {
        LayoutPtr lay(pango_layout_new(cache_.context.get()));
        std::unique_ptr<PangoFontDescription, FontFree> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), it.font.family.c_str());
        pango_font_description_set_absolute_size(font.get(), it.font.size * PANGO_SCALE);
        pango_font_description_set_weight(font.get(), it.font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(font.get(), it.font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_layout_set_font_description(lay.get(), font.get());
        pango_layout_set_width(lay.get(), int(it.w * kPtPerMm * PANGO_SCALE));
        if (it.wrap) pango_layout_set_wrap(lay.get(), PANGO_WRAP_WORD_CHAR);
        else pango_layout_set_ellipsize(lay.get(), PANGO_ELLIPSIZE_END);
        pango_layout_set_alignment(lay.get(), it.align == Align::right    ? PANGO_ALIGN_RIGHT
                                              : it.align == Align::center ? PANGO_ALIGN_CENTER
                                                                          : PANGO_ALIGN_LEFT);
        std::string t = valid_utf8(text);
        pango_layout_set_text(lay.get(), t.c_str(), int(t.size()));
        return lay;
    }

    std::string field_text(const Item& it) {
        try {
            // A field prints its value without trailing blanks: a char(N) column is padded to its
            // width, and the padding would push a right-aligned text away from its edge, end a
            // narrow field in an ellipsis or wrap a short name onto a second, empty line.
            std::string t = format_value(ev_.eval(it.content), it.picture);
            t.erase(t.find_last_not_of(' ') + 1);
            return t;
        } catch (const std::exception& e) {
            fail_at(it.line_no, "cannot evaluate \"" + it.content + "\": " + e.what());
        }
    }

    std::string page_text(const std::string& raw, size_t page) const {
        return replace_all(replace_all(raw, "{page}", std::to_string(page)), "{pages}", std::to_string(pages_.size()));
    }

    cairo_surface_t* image(const Item& it) {
        fs::path p = it.content;
        if (p.is_relative()) p = L_.file.parent_path() / p;
        auto found = images_.find(p.string());
        if (found != images_.end()) return found->second.get();
        auto fail = [&](const std::string& why) {
            fail_at(it.line_no, "cannot read image \"" + it.content + "\" (" + p.string() + "): " + why);
        };
        std::error_code ec;
        if (!fs::exists(p, ec)) fail("no such file");
        std::ifstream in(p, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        if (!in && !in.eof()) fail("the file cannot be read");
        // The library answers every broken PNG with "out of memory"; what is wrong is told here.
        static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
        if (bytes.size() < kSignature.size() || std::string_view(bytes).substr(0, kSignature.size()) != kSignature)
            fail("not a PNG image (the file does not begin with the PNG signature; " + std::to_string(bytes.size()) +
                 " bytes)");
        PngReader reader{bytes, 0};
        SurfacePtr s(cairo_image_surface_create_from_png_stream(&PngReader::read, &reader));
        cairo_status_t st = cairo_surface_status(s.get());
        if (st != CAIRO_STATUS_SUCCESS) {
            bool ended = bytes.size() >= 12 && bytes.compare(bytes.size() - 8, 4, "IEND") == 0;
            fail(ended ? std::string("the PNG data is damaged (a chunk fails its check or the image data cannot be "
                                     "decoded)")
                       : "the PNG file is cut short (it has no end chunk IEND; " + std::to_string(bytes.size()) +
                             " bytes)");
        }
        return images_.emplace(p.string(), std::move(s)).first->second.get();
    }

    // Evaluates and measures a band. A text taller than its box pushes down every item that
    // starts below that box, and the band grows with it, so that nothing is printed over.
    Built build(const Band& band) {
        Built b;
        std::vector<double> grow;
        for (const Item& it : band.items) {
            Placed p;
            p.item = &it;
            p.x = it.x, p.y = it.y, p.w = it.w, p.h = it.h;
            double g = 0;
            switch (it.kind) {
                case Item::Kind::text:
                case Item::Kind::field: {
                    std::string t = it.kind == Item::Kind::field ? field_text(it) : it.content;
                    p.page_numbers = it.kind == Item::Kind::text &&
                                     (t.find("{page}") != std::string::npos || t.find("{pages}") != std::string::npos);
                    // The page total is known only at the end; the width of its digits hardly matters here.
                    if (p.page_numbers) {
                        p.own_text = text_layout(it, page_text(t, pages_.size()));
                        p.text = p.own_text.get();
                    } else {
                        p.text = measured(it, t);
                    }
                    int w = 0, h = 0;
                    pango_layout_get_size(p.text, &w, &h);
                    g = std::max(0.0, double(h) / PANGO_SCALE / kPtPerMm - it.h);
                    break;
                }
                case Item::Kind::image: p.image = image(it); break;
                case Item::Kind::box:
                case Item::Kind::line: break;
            }
            grow.push_back(g);
            b.items.push_back(std::move(p));
        }
        std::vector<double> shift(band.items.size(), 0);
        double extra = 0;
        // An item pushed down pushes what lies below it in turn; bands hold few items, so repeat until still.
        for (bool changed = true; changed;) {
            changed = false;
            for (size_t j = 0; j < band.items.size(); ++j) {
                const Item& it = band.items[j];
                double top = it.kind == Item::Kind::line ? std::min(it.y, it.h) : it.y;
                for (size_t i = 0; i < band.items.size(); ++i) {
                    const Item& above = band.items[i];
                    if (i == j || above.kind == Item::Kind::line) continue;
                    if (above.y + above.h <= top + 1e-9 && shift[i] + grow[i] > shift[j] + 1e-9) {
                        shift[j] = shift[i] + grow[i];
                        changed = true;
                    }
                }
            }
        }
        for (size_t j = 0; j < band.items.size(); ++j) {
            Placed& p = b.items[j];
            p.y += shift[j];
            if (p.item->kind == Item::Kind::line) p.h += shift[j];
            extra = std::max(extra, shift[j] + grow[j]);
        }
        b.height = band.height + extra;
        return b;
    }

    void draw() {
        for (size_t page = 0; page < pages_.size(); ++page) {
            for (Placed& p : pages_[page]) draw(p, page + 1);
            cairo_show_page(cr_);
        }
    }

    void draw(Placed& p, size_t page) {
        const Item& it = *p.item;
        const double k = kPtPerMm;
        cairo_set_source_rgb(cr_, 0, 0, 0);
        switch (it.kind) {
            case Item::Kind::text:
            case Item::Kind::field: {
                if (p.page_numbers) {
                    std::string t = valid_utf8(page_text(it.content, page));
                    pango_layout_set_text(p.text, t.c_str(), int(t.size()));
                }
                cairo_move_to(cr_, p.x * k, p.y * k);
                pango_cairo_show_layout(cr_, p.text);
                break;
            }
            case Item::Kind::image: {
                double iw = cairo_image_surface_get_width(p.image), ih = cairo_image_surface_get_height(p.image);
                if (iw <= 0 || ih <= 0) break;
                double scale = std::min(p.w * k / iw, p.h * k / ih);
                double x = p.x * k, free = p.w * k - iw * scale;
                if (it.align == Align::center) x += free / 2;
                if (it.align == Align::right) x += free;
                cairo_save(cr_);
                cairo_translate(cr_, x, p.y * k);
                cairo_scale(cr_, scale, scale);
                cairo_set_source_surface(cr_, p.image, 0, 0);
                cairo_paint(cr_);
                cairo_restore(cr_);
                break;
            }
            case Item::Kind::box:
                cairo_rectangle(cr_, p.x * k, p.y * k, p.w * k, p.h * k);
                if (it.fill) {
                    unsigned c = *it.fill;
                    cairo_set_source_rgb(cr_, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
                    cairo_fill_preserve(cr_);
                    cairo_set_source_rgb(cr_, 0, 0, 0);
                }
                stroke(it);
                break;
            case Item::Kind::line:
                cairo_move_to(cr_, p.x * k, p.y * k);
                cairo_line_to(cr_, p.w * k, p.h * k);
                stroke(it);
                break;
        }
    }

    void stroke(const Item& it) {
        if (it.stroke > 0) {
            cairo_set_line_width(cr_, it.stroke * kPtPerMm);
            cairo_stroke(cr_);
        } else {
            cairo_new_path(cr_);
        }
    }

    const Layout& L_;
    Evaluator& ev_;
    cairo_t* cr_;
    RenderCache::Impl& cache_;
    std::map<std::string, SurfacePtr>& images_;
    std::vector<std::vector<Placed>> pages_;
    double y_ = 0;
    double body_top_ = 0;
    bool header_on_page_ = false;  // the detail header stands on the current page
};

}  // namespace

namespace {
// The measured texts of the cache are kept by item, so only layouts the cache holds (whose items
// stay where they are) may be rendered with it.
RenderStats render_with(const Layout& layout, Evaluator& ev, const fs::path& pdf, RenderCache& cache) {
    PendingFile out(pdf);
    SurfacePtr surface(cairo_pdf_surface_create_for_stream(&PendingFile::write, &out, layout.page_width * kPtPerMm,
                                                           layout.page_height * kPtPerMm));
    std::unique_ptr<cairo_t, CairoFree> cr(cairo_create(surface.get()));
    RenderStats stats;
    stats.pages = Renderer(layout, ev, cr.get(), cache.impl()).run();
    cr.reset();
    cairo_surface_finish(surface.get());
    cairo_status_t st = cairo_surface_status(surface.get());
    if (st == CAIRO_STATUS_WRITE_ERROR) out.fail(out.write_error() ? out.write_error() : EIO);
    if (st != CAIRO_STATUS_SUCCESS)
        throw Error(pdf.string() + ": the PDF could not be made: " + cairo_status_to_string(st));
    surface.reset();
    RenderCache::Impl& c = cache.impl();
    if (c.defer_sync) {
        int fd = -1;
        out.commit(&fd);
        c.syncer.push(pdf, fd);
    } else {
        out.commit();
    }
    return stats;
}
}  // namespace

RenderStats render_pdf(const Layout& layout, Evaluator& ev, const fs::path& pdf) {
    RenderCache cache;
    return render_with(layout, ev, pdf, cache);
}

std::string render(const fs::path& layout_file, Evaluator& ev, const fs::path& pdf) {
    RenderCache cache;
    return render(layout_file, ev, pdf, cache);
}

std::string render(const fs::path& layout_file, Evaluator& ev, const fs::path& pdf, RenderCache& cache) {
    try {
        auto& layouts = cache.impl().layouts;
        auto found = layouts.find(layout_file.string());
        if (found == layouts.end())
            found = layouts.emplace(layout_file.string(), std::make_shared<const Layout>(parse_layout(layout_file))).first;
        render_with(*found->second, ev, pdf, cache);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace report

// The PDF library compresses every stream it writes (font subsets, images, page contents) at zlib's
// default level and offers no setting for it. A run writes thousands of small PDFs, and that
// compression was a quarter of the render time; the fastest level makes the files a few percent
// larger in a fraction of the time. The library opens its compressor through deflateInit_, and the
// dynamic linker binds it to this definition in the program before zlib's own. A caller that asks for
// a level of its own keeps it; image decoding and the transfers use other entry points.
//
// Most of what remains is the same bytes compressed again for every document: the logo's pixels and
// the font subsets of invoices that print the same letters. A stream opened here is gathered until
// it is finished and then compressed at once; a stream whose bytes have been compressed before takes
// the output kept from then, which is exactly what zlib gave for those bytes (its output does not
// depend on how the input was cut into calls). Such a stream has no zlib state of its own: one
// compressor, reset for each, serves them all, so a stream costs no setting up of a compressor.
// Streams of the PDF library and of compress() use only deflate, deflateReset and deflateEnd, which
// are taken over here as well; a flush other than at the end gives the stream a state of zlib's own,
// which takes it over from there. Any other zlib call on a gathered stream is refused by zlib as a
// call on a stream that was never opened.
namespace {

using DeflateFn = int (*)(z_streamp, int);
using StreamFn = int (*)(z_streamp);

template <typename Fn>
Fn zlib_own(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}
int zlib_deflate(z_streamp s, int flush) {
    static const DeflateFn f = zlib_own<DeflateFn>("deflate");
    return f(s, flush);
}
int zlib_deflate_end(z_streamp s) {
    static const StreamFn f = zlib_own<StreamFn>("deflateEnd");
    return f(s);
}
int zlib_deflate_reset(z_streamp s) {
    static const StreamFn f = zlib_own<StreamFn>("deflateReset");
    return f(s);
}

int open_fastest(z_streamp s, const char* version, int stream_size) {
    return deflateInit2_(s, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version, stream_size);
}

// The state of a gathered stream: zlib takes it for no state of its own (its first field is not
// the stream), so a call that is not taken over here fails cleanly.
struct NoZlibState {
    void* stream = nullptr;
};
NoZlibState gathered_state;
internal_state* gathered_mark() { return reinterpret_cast<internal_state*>(&gathered_state); }

struct Output {
    std::string bytes;
    uLong adler = 0;
};

// A stream of ours: its input so far, then its output being handed out.
struct Gathered {
    std::string in;
    std::shared_ptr<const Output> out;
    size_t sent = 0;
    bool passthrough = false;  // zlib's own from here on, once `out` is handed out
};

class StreamCache {
public:
    static StreamCache& get() {
        static StreamCache* c = new StreamCache;  // never destroyed: streams may end during exit
        return *c;
    }

    int open(z_streamp s, const char* version, int stream_size) {
        if (!version || version[0] != ZLIB_VERSION[0] || stream_size != int(sizeof(z_stream))) return Z_VERSION_ERROR;
        std::lock_guard<std::recursive_mutex> l(m_);
        start(s);
        streams_[s] = Gathered{};
        return Z_OK;
    }

    int deflate(z_streamp s, int flush) {
        std::unique_lock<std::recursive_mutex> l(m_);
        Gathered* g = find(s);
        if (!g) {
            l.unlock();
            return zlib_deflate(s, flush);
        }
        if (!g->out) {
            if (s->avail_in == 0 && flush == Z_NO_FLUSH) return Z_BUF_ERROR;
            take_input(s, *g);
            if (flush == Z_NO_FLUSH) return Z_OK;
            if (flush == Z_FINISH) {
                g->out = finished(g->in);
                g->in = std::string();
            } else {
                g = own_state(s, flush);
                if (!g) return Z_MEM_ERROR;
            }
        }
        size_t n = std::min<size_t>(s->avail_out, g->out->bytes.size() - g->sent);
        std::memcpy(s->next_out, g->out->bytes.data() + g->sent, n);
        g->sent += n;
        s->next_out += n;
        s->avail_out -= uInt(n);
        s->total_out += n;
        bool all_out = g->sent == g->out->bytes.size();
        if (!g->passthrough) {
            s->adler = g->out->adler;
            return all_out ? Z_STREAM_END : Z_OK;
        }
        if (all_out) streams_.erase(s);
        return Z_OK;
    }

    // Gives zlib's result, or nothing when the stream is zlib's own.
    std::optional<int> end(z_streamp s) {
        std::lock_guard<std::recursive_mutex> l(m_);
        auto it = still_gathered(s);
        if (it == streams_.end()) return std::nullopt;
        // As zlib: a stream ended after it took input and before its end was asked for was cut short.
        bool cut = !it->second.out && !it->second.in.empty();
        streams_.erase(it);
        s->state = Z_NULL;
        return cut ? Z_DATA_ERROR : Z_OK;
    }

    std::optional<int> reset(z_streamp s) {
        std::lock_guard<std::recursive_mutex> l(m_);
        auto it = still_gathered(s);
        if (it == streams_.end()) return std::nullopt;
        start(s);
        it->second = Gathered{};
        return Z_OK;
    }

    size_t reused() {
        std::lock_guard<std::recursive_mutex> l(m_);
        return reused_;
    }

private:
    static void start(z_streamp s) {
        s->total_in = s->total_out = 0;
        s->msg = Z_NULL;
        s->data_type = Z_UNKNOWN;
        s->adler = adler32(0, Z_NULL, 0);
        s->state = gathered_mark();
    }

    // The record of a gathered stream; a record left by a stream that was never ended, at an address
    // another stream has taken since, is dropped.
    Gathered* find(z_streamp s) {
        auto it = streams_.find(s);
        if (it == streams_.end()) return nullptr;
        if (s->state != gathered_mark() && !it->second.passthrough) {
            streams_.erase(it);
            return nullptr;
        }
        return &it->second;
    }

    // The record of a stream that is still gathered; the record of one that zlib has taken over is
    // dropped, as it ends or starts anew as zlib's own.
    std::unordered_map<z_streamp, Gathered>::iterator still_gathered(z_streamp s) {
        auto it = streams_.find(s);
        if (it != streams_.end() && s->state != gathered_mark()) {
            streams_.erase(it);
            return streams_.end();
        }
        return it;
    }

    static void take_input(z_streamp s, Gathered& g) {
        g.in.append(reinterpret_cast<const char*>(s->next_in), s->avail_in);
        s->next_in += s->avail_in;
        s->total_in += s->avail_in;
        s->avail_in = 0;
    }

    // A flush midway asks for the output so far: the stream gets a zlib state of its own, which
    // compresses what was gathered up to the flush and takes the stream over once that is handed out.
    Gathered* own_state(z_streamp s, int flush) {
        std::string in = std::move(streams_[s].in);
        streams_.erase(s);
        uLong total_in = s->total_in;
        Bytef* next_in = s->next_in;
        if (open_fastest(s, ZLIB_VERSION, int(sizeof(z_stream))) != Z_OK) return nullptr;
        s->total_in = total_in;
        Gathered g;
        g.out = compressed(s, in, flush);
        g.passthrough = true;
        s->next_in = next_in;
        return &(streams_[s] = std::move(g));
    }

    // zlib's output for all of `in` with the flush given, from the state of `s`; leaves the
    // caller's buffers and counts of `s` as they were.
    static std::shared_ptr<Output> compressed(z_streamp s, const std::string& in, int flush) {
        auto out = std::make_shared<Output>();
        Bytef* next_out = s->next_out;
        uInt avail_out = s->avail_out;
        uLong total_in = s->total_in, total_out = s->total_out;
        s->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        s->avail_in = uInt(in.size());
        unsigned char buf[16384];
        for (;;) {
            s->next_out = buf;
            s->avail_out = sizeof buf;
            int rc = zlib_deflate(s, flush);
            out->bytes.append(reinterpret_cast<char*>(buf), sizeof buf - s->avail_out);
            if (rc == Z_STREAM_END || (flush != Z_FINISH && s->avail_in == 0 && s->avail_out != 0)) break;
            if (rc != Z_OK && rc != Z_BUF_ERROR) break;
        }
        out->adler = s->adler;
        s->avail_in = 0;
        s->next_out = next_out;
        s->avail_out = avail_out;
        s->total_in = total_in;
        s->total_out = total_out;
        return out;
    }

    // The output of a whole stream: kept from an earlier stream of the same bytes, or made now by
    // the shared compressor and kept when these bytes have come before.
    std::shared_ptr<const Output> finished(const std::string& in) {
        size_t h = std::hash<std::string_view>{}(in);
        if (in.size() >= kMinKept) {
            auto range = kept_.equal_range(h);
            for (auto it = range.first; it != range.second; ++it)
                if (it->second.first == in) {
                    ++reused_;
                    return it->second.second;
                }
        }
        if (!compressor_) {
            compressor_ = std::make_unique<z_stream>();
            if (open_fastest(compressor_.get(), ZLIB_VERSION, int(sizeof(z_stream))) != Z_OK) {
                compressor_.reset();
                throw std::bad_alloc();
            }
        } else {
            zlib_deflate_reset(compressor_.get());
        }
        std::shared_ptr<const Output> out = compressed(compressor_.get(), in, Z_FINISH);
        if (in.size() >= kMinKept && !seen_.insert(h).second) {
            if (kept_bytes_ + in.size() + out->bytes.size() > kKeptBudget) {
                kept_.clear();
                kept_bytes_ = 0;
            }
            kept_.emplace(h, std::make_pair(in, out));
            kept_bytes_ += in.size() + out->bytes.size();
        }
        if (seen_.size() > kSeenCap) seen_.clear();
        return out;
    }

    // Only streams seen twice are kept: the page contents differ for every document.
    static constexpr size_t kMinKept = 256;
    static constexpr size_t kKeptBudget = size_t(64) << 20;
    static constexpr size_t kSeenCap = 100000;

    // Recursive: opening a zlib state resets it through the deflateReset taken over here.
    std::recursive_mutex m_;
    std::unordered_map<z_streamp, Gathered> streams_;
    std::unique_ptr<z_stream> compressor_;
    std::unordered_set<size_t> seen_;
    std::unordered_multimap<size_t, std::pair<std::string, std::shared_ptr<const Output>>> kept_;
    size_t kept_bytes_ = 0;
    size_t reused_ = 0;
};

}  // namespace

size_t report::reused_pdf_streams() { return StreamCache::get().reused(); }

// The callers are C: running out of memory is answered as zlib answers it, never by an exception
// that would unwind through the PDF library.
extern "C" int deflateInit_(z_streamp strm, int level, const char* version, int stream_size) {
    if (level != Z_DEFAULT_COMPRESSION)
        return deflateInit2_(strm, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version, stream_size);
    try {
        return StreamCache::get().open(strm, version, stream_size);
    } catch (const std::bad_alloc&) {
        return Z_MEM_ERROR;
    }
}

extern "C" int deflate(z_streamp strm, int flush) {
    try {
        return StreamCache::get().deflate(strm, flush);
    } catch (const std::bad_alloc&) {
        return Z_MEM_ERROR;
    }
}

extern "C" int deflateReset(z_streamp strm) {
    if (auto rc = StreamCache::get().reset(strm)) return *rc;
    return zlib_deflate_reset(strm);
}

extern "C" int deflateEnd(z_streamp strm) {
    if (auto rc = StreamCache::get().end(strm)) return *rc;
    return zlib_deflate_end(strm);
}
