// Field values in the record bytes, and the memo file.
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/dbf/codepage.h"
#include "platform/dbf/impl.h"

namespace dbf {

namespace {

// T fields store Julian days while db::Date counts from 1970, so decode subtracts this and encode
// adds it.
constexpr int64_t kJulian1970 = 2440588;  // Julian day number of 1970-01-01

// Zero bytes count as blanks here, so a field filled with either is empty. The result is a view
// into the same bytes.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\0')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

// Leaves leading blanks alone, because in a C field they belong to the text while trailing ones
// are padding.
std::string_view trim_right(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

// The low half comes first. The casts to uint64_t come before the shift, since shifting a 32-bit
// value by 32 is undefined.
uint64_t le64(const char* p) { return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32; }
void put_le64(char* p, uint64_t v) {
    put_le32(p, uint32_t(v & 0xFFFFFFFFu));
    put_le32(p + 4, uint32_t(v >> 32));
}

// Records are counted from 0 inside and from 1 in messages.
std::string row_label(size_t rec) { return "row " + std::to_string(rec + 1); }

// Common path of the numeric fields to a decimal. Infinity and NaN have no decimal form and give
// nullopt, as do null, logical values and dates, so callers deal with null beforehand.
std::optional<db::Decimal> number_of(const db::Value& v) {
    if (v.is<int64_t>()) return db::Decimal(v.as<int64_t>());
    if (v.is<db::Decimal>()) return v.as<db::Decimal>();
    if (v.is<double>()) {
        if (!std::isfinite(v.as<double>())) return std::nullopt;
        return v.decimal();
    }
    if (v.is<std::string>()) return db::Decimal::parse(v.as<std::string>());
    return std::nullopt;
}

// What a D or T field is given: the empty date-time for null or blank text; nullopt for a value that
// is no date.
std::optional<db::DateTime> moment_of(const db::Value& v) {
    if (v.is_null()) return db::DateTime{};
    if (v.is<db::DateTime>()) return v.as<db::DateTime>();
    if (v.is<db::Date>()) return db::DateTime{v.as<db::Date>()};
    if (!v.is<std::string>()) return std::nullopt;
    std::string_view t = trim(v.as<std::string>());
    if (t.empty()) return db::DateTime{};
    return db::DateTime::parse(t);
}

}  // namespace

// Produces the definition that parse_field reads, such as "kiekis N(12,3)" or "tgr_pav C(60)
// null". The width is written just for C, N and F, and zero decimals are left out.
std::string describe(const Field& f) {
    std::string s = f.name + " " + std::string(1, f.type);
    if (f.type == 'C') s += "(" + std::to_string(f.width) + ")";
    if (f.type == 'N' || f.type == 'F')
        s += "(" + std::to_string(f.width) + (f.decimals ? "," + std::to_string(f.decimals) : "") + ")";
    if (f.nullable) s += " null";
    return s;
}

std::string Table::Impl::blank_record() const {
    std::string r(size_t(shape.rec_len), ' ');
    for (const Slot& s : shape.slots) {
        char t = s.field.type;
        bool binary = t == 'I' || t == 'T' || t == 'Y' || t == 'B' || t == '0' || (t == 'M' && s.field.width == 4) ||
                      ((t == 'G' || t == 'P' || t == 'W') && s.field.width == 4);
        if (binary) std::memset(&r[size_t(1 + s.offset)], 0, size_t(s.field.width));
    }
    return r;
}

db::Value Table::Impl::decode(const std::string& r, const Slot& s, size_t rec) const {
    const char* p = r.data() + 1 + s.offset;
    const int w = s.field.width;
    if (s.null_bit >= 0 && shape.nullflags_slot >= 0) {
        const Slot& nf = shape.slots[size_t(shape.nullflags_slot)];
        // Null bits are packed eight to a byte, lowest first: bit 10 is bit 2 of byte 1. This
        // comes before the type switch, so the stored bytes of a null field are not interpreted.
        auto b = uint8_t(r[size_t(1 + nf.offset + s.null_bit / 8)]);
        if ((b >> (s.null_bit % 8)) & 1) return {};
    }
    std::string_view raw(p, size_t(w));
    auto bad = [&](const std::string& what) {
        return error(": " + field_label(s) + " of " + row_label(rec) + " holds " + what);
    };
    switch (s.field.type) {
        case 'C': return decode_text(trim_right(raw));
        case 'N':
        case 'F': {
            std::string_view t = trim(raw);
            int d = s.field.decimals;
            // A blank number is zero, not null, and has the same kind of value as a filled field:
            // a decimal with d places, or int64_t when there are none.
            if (t.empty()) return d ? db::Value(db::Decimal::from_units(0, d)) : db::Value(int64_t(0));
            if (d == 0) {
                int64_t i = 0;
                auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), i);
                // Text that is not a plain int64_t, such as "12.5" in a field without decimals or
                // a number too long for it, falls through to Decimal instead of failing.
                if (ec == std::errc() && end == t.data() + t.size()) return i;
            }
            auto x = db::Decimal::parse(t);
            if (!x) throw bad("\"" + std::string(t) + "\", which is not a number");
            if (x->scale() < d) x = x->with_scale(d);
            return *x;
        }
        // Whatever is not one of these four letters reads as false, a blank field included.
        case 'L': return raw[0] == 'T' || raw[0] == 't' || raw[0] == 'Y' || raw[0] == 'y';
        case 'D': {
            std::string_view t = trim(raw);
            if (t.empty() || t == "00000000") return db::Date{};
            auto d = db::Date::parse(t);
            // The stored form is eight digits; Date::parse also takes the dashed form, which the
            // length test keeps out.
            if (!d || t.size() != 8) throw bad("\"" + std::string(t) + "\", which is not a date");
            return *d;
        }
        case 'T': {
            if (trim(raw).empty()) return db::DateTime{};
            auto jd = int32_t(le32(p));
            auto ms = int32_t(le32(p + 4));
            // Both a blank field and one of zeros mean the empty date-time; encode writes zeros.
            if (jd == 0 && ms == 0) return db::DateTime{};
            // Milliseconds count from midnight, so they must stay below the 86400000 of one day.
            if (ms < 0 || ms >= 86400000 || jd < 1721426) throw bad("a date-time that cannot be");
            db::DateTime t = db::DateTime::from_millis(ms);
            t.date = db::Date::from_days(int64_t(jd) - kJulian1970);
            return t;
        }
        // The amount is a whole number of ten-thousandths: 15000 stands for 1.5000.
        case 'Y': return db::Decimal::from_units(db::Decimal::Units(int64_t(le64(p))), 4);
        // The cast to int32_t keeps the sign: 0xFFFFFFFF becomes -1, where widening it directly
        // would give 4294967295.
        case 'I': return int64_t(int32_t(le32(p)));
        case 'B': {
            double d = 0;
            uint64_t bits = le64(p);
            std::memcpy(&d, &bits, sizeof d);
            return d;
        }
        case 'M': {
            uint32_t block = 0;
            if (w == 4) {
                block = le32(p);
            } else {
                std::string_view t = trim(raw);
                if (!t.empty()) {
                    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), block);
                    if (ec != std::errc() || end != t.data() + t.size()) throw bad("a broken memo reference");
                }
            }
            // Block 0 is the memo file's header, so it serves as "no memo" and reads as empty
            // text.
            if (block == 0) return std::string();
            return read_memo(block, s, rec);
        }
        default:
            throw error(": " + field_label(s) + " has a type (" + std::string(1, s.field.type) + ") whose values this store does not read");
    }
}

db::Value Table::Impl::decode_text(std::string_view bytes) const { return dbf::decode(bytes, shape.codepage); }

// Writes one value into its place in the record r. The null bit is set or cleared on each write,
// so a field that was null becomes readable again once it gets a value. Values that do not fit the
// type or width throw instead of being cut.
void Table::Impl::encode(std::string& r, const Slot& s, const db::Value& v, size_t rec) {
    char* p = r.data() + 1 + s.offset;
    const int w = s.field.width;
    const char t = s.field.type;
    auto bad = [&](const std::string& what) { return error(": " + field_label(s) + ", " + row_label(rec) + ": " + what); };
    // Blanks the whole field first, so a shorter value leaves nothing of the longer one before it.
    // It does not check the length: bytes must fit in w, which the C and N cases test beforehand.
    // With right set, 7 in a field 5 wide gets four leading blanks.
    auto put = [&](std::string_view bytes, bool right) {
        std::memset(p, ' ', size_t(w));
        std::memcpy(p + (right ? w - int(bytes.size()) : 0), bytes.data(), bytes.size());
    };
    bool is_null = v.is_null();
    if (s.null_bit >= 0 && shape.nullflags_slot >= 0) {
        const Slot& nf = shape.slots[size_t(shape.nullflags_slot)];
        char& b = r[size_t(1 + nf.offset + s.null_bit / 8)];
        if (is_null)
            b = char(uint8_t(b) | (1u << (s.null_bit % 8)));
        else
            b = char(uint8_t(b) & ~(1u << (s.null_bit % 8)));
    }
    // A null in a field without a null flag is written as the blank value.
    auto encoded_text = [&](const db::Value& x) {
        // A text is encoded where it is; only other values are written out first.
        std::string other;
        // The view may point into other, which is why other is declared outside this expression.
        std::string_view text = x.is<std::string>() ? std::string_view(x.as<std::string>()) : (other = x.text());
        std::string out, bad_char;
        if (!dbf::encode(text, shape.codepage, out, bad_char))
            throw bad("the text holds " + bad_char + ", which code page " + std::to_string(shape.codepage) + " does not have");
        return out;
    };
    switch (t) {
        case 'C': {
            if (is_null) return put("", false);
            std::string bytes = encoded_text(v);
            // The limit applies to the encoded bytes after trailing blanks are dropped: "ab" with
            // three blanks fits C(3), "ab  c" does not.
            std::string_view kept = trim_right(bytes);
            if (int(kept.size()) > w)
                throw bad("the text is " + std::to_string(kept.size()) + " characters long, the field holds " + std::to_string(w));
            return put(kept, false);
        }
        case 'N':
        case 'F': {
            if (is_null || (v.is<std::string>() && trim(v.as<std::string>()).empty())) return put("", true);
            auto d = number_of(v);
            if (!d) throw bad("\"" + v.text() + "\" is not a number");
            // Rounding comes before the width test, so 1.23456 fits N(5,2) as 1.23. The message
            // quotes the number as it was given.
            std::string text = d->round(s.field.decimals).str();
            if (int(text.size()) > w) throw bad("the number " + d->str() + " does not fit");
            return put(text, true);
        }
        case 'L': {
            if (is_null) return put("", false);
            bool b = false;
            if (v.is<bool>()) {
                b = v.as<bool>();
            } else if (v.is<int64_t>()) {
                // Of the numeric kinds just int64_t is taken as a logical value; decimals and
                // doubles end in the error below.
                b = v.as<int64_t>() != 0;
            } else if (v.is<std::string>()) {
                std::string x = lower(trim(v.as<std::string>()));
                if (x == "t" || x == ".t." || x == "y") b = true;
                else if (x == "f" || x == ".f." || x == "n" || x.empty()) b = false;
                else throw bad("\"" + v.as<std::string>() + "\" is not a logical value");
            } else {
                throw bad(v.text() + " is not a logical value");
            }
            return put(b ? "T" : "F", false);
        }
        case 'D': {
            auto m = moment_of(v);
            if (!m) throw bad("\"" + v.text() + "\" is not a date");
            if (m->empty()) return put("", false);
            if (!m->date.valid()) throw bad(m->date.iso() + " is not a date");
            // A date-time given to a D field loses its time of day.
            return put(m->date.ymd(), false);
        }
        case 'T': {
            auto m = moment_of(v);
            if (!m) throw bad("\"" + v.text() + "\" is not a date-time");
            std::memset(p, 0, 8);
            if (m->empty()) return;
            if (!m->date.valid()) throw bad(m->iso() + " is not a date-time");
            put_le32(p, uint32_t(int32_t(m->date.days() + kJulian1970)));
            // 08:30:00.250 becomes 30600250. With the day number above it, 2024-03-01 being
            // 2460371, this is the pair decode reads.
            put_le32(p + 4, uint32_t(((m->hour * 60 + m->minute) * 60 + m->second) * 1000 + m->millis));
            return;
        }
        case 'Y': {
            std::memset(p, 0, 8);
            if (is_null) return;
            auto d = number_of(v);
            if (!d) throw bad("\"" + v.text() + "\" is not a number");
            db::Decimal::Units u = d->round(4).units();
            // Compared in the wider Units type before the cast, which would otherwise change the
            // value. The largest amount is 922337203685477.5807.
            if (u > std::numeric_limits<int64_t>::max() || u < std::numeric_limits<int64_t>::min())
                throw bad("the amount " + d->str() + " does not fit");
            return put_le64(p, uint64_t(int64_t(u)));
        }
        case 'I': {
            std::memset(p, 0, 4);
            if (is_null) return;
            auto d = number_of(v);
            if (!d) throw bad("\"" + v.text() + "\" is not a number");
            if (d->truncate(0) != *d) throw bad(d->str() + " is not a whole number");
            if (*d > db::Decimal(int64_t(INT32_MAX)) || *d < db::Decimal(int64_t(INT32_MIN)))
                throw bad("the number " + d->str() + " does not fit");
            return put_le32(p, uint32_t(int32_t(d->to_int64())));
        }
        case 'B': {
            std::memset(p, 0, 8);
            if (is_null) return;
            double d = 0;
            // A double is stored bit for bit, without a detour through Decimal; other kinds are
            // converted by number_of.
            if (v.is<double>()) {
                d = v.as<double>();
            } else if (auto x = number_of(v)) {
                d = x->to_double();
            } else {
                throw bad("\"" + v.text() + "\" is not a number");
            }
            uint64_t bits = 0;
            std::memcpy(&bits, &d, sizeof d);
            return put_le64(p, bits);
        }
        case 'M': {
            // The old reference has to be read before the field is overwritten, because write_memo
            // may reuse its blocks. A blank reference leaves old at 0, meaning there is nothing to
            // reuse.
            uint32_t old = 0;
            if (w == 4) {
                old = le32(p);
            } else {
                std::string_view o = trim(std::string_view(p, size_t(w)));
                std::from_chars(o.data(), o.data() + o.size(), old);
            }
            uint32_t block = 0;
            // Null and empty text both store reference 0 and leave the memo file as it is.
            if (!is_null) {
                std::string bytes = encoded_text(v);
                if (!bytes.empty()) block = write_memo(bytes, old);
            }
            if (w == 4) return put_le32(p, block);
            return put(block ? std::to_string(block) : "", true);
        }
        default:
            throw bad("this store does not write fields of type " + std::string(1, t));
    }
}

// ---- memo file ----

std::string Table::Impl::read_memo(uint32_t block, const Slot& s, size_t rec) const {
    const uint64_t bs = uint64_t(shape.memo_block);
    // A reference counts blocks, not bytes: block 9 with 64-byte blocks starts at byte 576. The
    // product is taken in 64 bits because it can exceed 32.
    const uint64_t pos = uint64_t(block) * bs;
    const uint64_t size = file_size(memo_fd, memo_path);
    auto bad = [&](const std::string& what) {
        return file_error(path, ": memo of " + field_label(s) + ", " + row_label(rec) + " in " + memo_path.string() + ": " + what);
    };
    if (pos >= size) throw bad("points past the end of the memo file");
    if (shape.memo == MemoKind::Fpt || shape.memo == MemoKind::Dbt4) {
        char h[8];
        if (pos + 8 > size) throw bad("points past the end of the memo file");
        read_at(memo_fd, memo_path, pos, h, 8);
        uint64_t len = 0;
        bool framed = true;
        // The two framed kinds differ in their 8-byte head. Fpt stores a big-endian length of the
        // text alone; Dbt4 stores a little-endian length that includes the head, so 20 means 12
        // bytes of text, and anything under 8 counts as empty instead of wrapping around.
        if (shape.memo == MemoKind::Fpt) {
            len = be32(h + 4);
        } else if (uint8_t(h[0]) == 0xFF && uint8_t(h[1]) == 0xFF && h[2] == 0x08 && h[3] == 0x00) {
            len = le32(h + 4) >= 8 ? le32(h + 4) - 8 : 0;
        } else {
            // A Dbt4 block without this mark is read like dBase III text, up to its end marker.
            framed = false;
        }
        if (framed) {
            // Checked before the buffer is made, so a damaged length cannot ask for up to 4 GB of
            // memory.
            if (pos + 8 + len > size) throw bad("is cut short (the memo file is truncated)");
            std::string bytes(size_t(len), '\0');
            read_at(memo_fd, memo_path, pos + 8, bytes.data(), bytes.size());
            return dbf::decode(bytes, shape.codepage);
        }
    }
    // dBase III: the text runs up to the end marker.
    std::string bytes;
    std::string chunk(512, '\0');
    for (uint64_t at = pos; at < size; at += chunk.size()) {
        size_t n = size_t(std::min<uint64_t>(chunk.size(), size - at));
        read_at(memo_fd, memo_path, at, chunk.data(), n);
        std::string_view part(chunk.data(), n);
        size_t end = part.find('\x1A');
        // With no marker in the chunk, end is npos and substr takes all of it. A memo without any
        // marker therefore ends with the file.
        bytes.append(part.substr(0, end));
        if (end != std::string_view::npos) break;
    }
    return dbf::decode(bytes, shape.codepage);
}

void Table::Impl::init_memo_file() {
    std::string h(512, '\0');
    if (shape.memo == MemoKind::Fpt) {
        uint32_t bs = uint32_t(shape.memo_block);
        // The header's first number is the next free block, past the 512 header bytes rounded up:
        // 8 for 64-byte blocks, 1 for 1024-byte ones. Fpt numbers are big-endian, and the block
        // size gets just two bytes.
        put_be32(&h[0], (512 + bs - 1) / bs);
        h[6] = char(bs >> 8);
        h[7] = char(bs & 0xFF);
    } else {
        put_le32(&h[0], 1);
        h[16] = 0x03;
    }
    write_at(memo_fd, memo_path, 0, h.data(), h.size());
}

// Stores the text and returns the block the record must refer to. Fpt memos go back into their old
// blocks when they fit; otherwise the text goes to the next free block and the header moves on.
// The dBase III branch ignores old_block and appends each time.
uint32_t Table::Impl::write_memo(const std::string& bytes, uint32_t old_block) {
    if (memo_fd < 0) throw error("has no memo file to write into");
    const uint64_t bs = uint64_t(shape.memo_block);
    if (shape.memo == MemoKind::Fpt) {
        // Rounds up to whole blocks with the 8-byte head counted in: 100 bytes at block size 64
        // need 2 blocks, 130 need 3.
        uint64_t need = (8 + bytes.size() + bs - 1) / bs;
        std::string out(size_t(need * bs), '\0');
        put_be32(&out[0], 1);
        put_be32(&out[4], uint32_t(bytes.size()));
        std::memcpy(&out[8], bytes.data(), bytes.size());
        uint64_t size = file_size(memo_fd, memo_path);
        // The old reference comes from the record, so its head must lie inside the file before it
        // is read.
        if (old_block != 0 && uint64_t(old_block) * bs + 8 <= size) {
            char h[8];
            read_at(memo_fd, memo_path, uint64_t(old_block) * bs, h, 8);
            // Room is judged by the length stored now, not by the blocks first taken: a memo of 3
            // blocks that shrank to 1 counts as 1 from then on.
            uint64_t had = (8 + uint64_t(be32(h + 4)) + bs - 1) / bs;
            if (need <= had) {
                write_at(memo_fd, memo_path, uint64_t(old_block) * bs, out.data(), size_t(8 + bytes.size()));
                return old_block;
            }
        }
        char h[4];
        read_at(memo_fd, memo_path, 0, h, 4);
        uint64_t next = be32(h);
        // A next free block that starts inside the 512-byte header is moved past it, so that the
        // memo does not overwrite the header.
        if (next * bs < 512) next = (512 + bs - 1) / bs;
        if (next + need > UINT32_MAX) throw file_error(path, ": its memo file " + memo_path.string() + " is full");
        // The text is written before the header. If this write throws, the header still names the
        // same free block, and the next memo simply takes it.
        write_at(memo_fd, memo_path, next * bs, out.data(), out.size());
        put_be32(h, uint32_t(next + need));
        write_at(memo_fd, memo_path, 0, h, 4);
        return uint32_t(next);
    }
    if (shape.memo == MemoKind::Dbt4) throw error("is a dBase IV table; this store does not write its memos");
    std::string out = bytes + "\x1A\x1A";
    // Pads to whole blocks, so the next memo starts on a block boundary: 600 bytes and two markers
    // fill 1024 at block size 512.
    out.resize(size_t((out.size() + bs - 1) / bs * bs), '\0');
    char h[4];
    read_at(memo_fd, memo_path, 0, h, 4);
    // A header holding 0 is treated as 1, because block 0 is the header itself.
    uint64_t next = std::max<uint32_t>(le32(h), 1);
    if (next + out.size() / bs > UINT32_MAX) throw file_error(path, ": its memo file " + memo_path.string() + " is full");
    write_at(memo_fd, memo_path, next * bs, out.data(), out.size());
    put_le32(h, uint32_t(next + out.size() / bs));
    write_at(memo_fd, memo_path, 0, h, 4);
    return uint32_t(next);
}

}  // namespace dbf
