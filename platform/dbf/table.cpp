// Opening, locking and rewriting table files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <thread>

#include "platform/dbf/codepage.h"
#include "platform/dbf/impl.h"

namespace dbf {

namespace fs = std::filesystem;

// ---- small helpers ----

std::string os_error() { return std::strerror(errno); }

Error file_error(const fs::path& path, const std::string& what) { return Error("Local table " + path.string() + " " + what); }

// Going through uint8_t keeps a byte of 0x80 or more from being sign-extended when char is signed.
// The bytes 34 12 give 0x1234.
uint16_t le16(const char* p) { return uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8); }
uint32_t le32(const char* p) { return uint32_t(le16(p)) | uint32_t(le16(p + 2)) << 16; }
uint32_t be32(const char* p) {
    return uint32_t(uint8_t(p[0])) << 24 | uint32_t(uint8_t(p[1])) << 16 | uint32_t(uint8_t(p[2])) << 8 | uint8_t(p[3]);
}
void put_le16(char* p, uint16_t v) {
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}
void put_le32(char* p, uint32_t v) {
    put_le16(p, uint16_t(v & 0xFFFF));
    put_le16(p + 2, uint16_t(v >> 16));
}
void put_be32(char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = char((v >> (24 - 8 * i)) & 0xFF);
}

// Changes ASCII letters only and ignores the locale, so bytes from 0x80 up in names pass through
// as they are.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

bool iequal(std::string_view a, std::string_view b) { return a.size() == b.size() && lower(a) == lower(b); }

// Fills the whole buffer or throws. pread may return fewer bytes than asked for, so the loop moves
// the buffer and position on until n is used up. A return of 0 means the file ended early, which
// is reported as truncation. The file offset of the descriptor is neither used nor moved.
void read_at(int fd, const fs::path& path, uint64_t pos, char* buf, size_t n) {
    while (n > 0) {
        ssize_t got = ::pread(fd, buf, n, off_t(pos));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw file_error(path, "cannot be read: " + os_error());
        if (got == 0) throw file_error(path, "is shorter than its header says (truncated)");
        buf += got;
        pos += uint64_t(got);
        n -= size_t(got);
    }
}

// Same loop as read_at: a short write goes on from where it stopped. An error part way through
// leaves the earlier bytes written, so callers choose an order of writes that tolerates this.
void write_at(int fd, const fs::path& path, uint64_t pos, const char* buf, size_t n) {
    while (n > 0) {
        ssize_t put = ::pwrite(fd, buf, n, off_t(pos));
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) throw file_error(path, "cannot be written: " + os_error());
        buf += put;
        pos += uint64_t(put);
        n -= size_t(put);
    }
}

uint64_t file_size(int fd, const fs::path& path) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw file_error(path, "cannot be examined: " + os_error());
    return uint64_t(st.st_size);
}

namespace {

// The types that the dBase III format does not have. checked_field refuses them there, and
// add_field takes them as a reason to move the table to the FoxPro format.
bool is_later_type(char t) { return t == 'I' || t == 'T' || t == 'Y' || t == 'B'; }

// Returns 0 for types whose width the table's creator chooses, which sends checked_field on to its
// range checks. A memo field takes 4 bytes in a FoxPro row and 10 in a dBase III row.
int fixed_width(char type, Format format) {
    switch (type) {
        case 'L': return 1;
        case 'D': return 8;
        case 'I': return 4;
        case 'T':
        case 'Y':
        case 'B': return 8;
        case 'M': return format == Format::FoxPro ? 4 : 10;
        default: return 0;
    }
}

// Narrower than Format::FoxPro: parse_shape also gives that format to 0xF5 and 0xFB. Those two get
// neither the 263 extra header bytes nor the field offsets in the descriptors, so test the version
// for such layout details and not the format.
bool foxpro_version(uint8_t v) { return v == 0x30 || v == 0x31 || v == 0x32; }

// Makes a rename in this folder durable, since syncing a file does not sync its directory entry.
// It is best effort: a folder that cannot be opened is passed over. An empty path stands for the
// current folder, as for a bare file name.
void fsync_dir(const fs::path& dir) {
    int d = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
}

// Locks sit far beyond any real table size, so they never cover data that a reader without locks
// wants (the same idea as the old record-locking scheme of these tables).
constexpr off_t kLockBase = off_t(1) << 40;

}  // namespace

// Returns a normalised copy: name in lower case, width filled in for types of fixed width,
// decimals cleared where they have no meaning. Later code relies on this, since field_index
// compares against lower-case names without converting them again.
Field checked_field(Field f, Format format, const std::string& file) {
    auto bad = [&](const std::string& why) { return Error("Local table " + file + ": field " + describe(f) + ": " + why); };
    // A descriptor has 11 bytes for the name, and header_bytes keeps the last one as the
    // terminating zero.
    if (f.name.empty() || f.name.size() > 10) throw bad("a field name has 1 to 10 characters");
    for (size_t i = 0; i < f.name.size(); ++i) {
        char c = f.name[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (!letter && !(i > 0 && c >= '0' && c <= '9')) throw bad("a field name holds letters, digits and '_' and starts with a letter");
    }
    f.name = lower(f.name);
    if (std::string_view("CNFLDITYBM").find(f.type) == std::string_view::npos) throw bad("unknown field type");
    if (format == Format::DBase3 && (is_later_type(f.type) || f.nullable))
        throw bad("a dBase III table has no such field (types C N F L D M, no nulls)");
    if (int w = fixed_width(f.type, format)) {
        // Width 0 means that the caller leaves it to the type. A 'D' field given as 0 or 8 ends up
        // as 8, and any other width is refused.
        if (f.width != 0 && f.width != w) throw bad("this type has width " + std::to_string(w));
        f.width = w;
        if (f.type != 'B') f.decimals = 0;
    } else if (f.type == 'C') {
        if (f.width < 1 || f.width > 254) throw bad("a character field is 1 to 254 wide");
        f.decimals = 0;
    } else {
        if (f.width < 1 || f.width > 20) throw bad("a number field is 1 to 20 wide");
        // With decimals, one place goes to the point and at least one to a digit before it. Width
        // 5 thus allows up to 3 decimals, as in 9.999, while widths 1 and 2 allow none.
        if (f.decimals < 0 || (f.decimals > 0 && f.decimals > f.width - 2) || f.decimals > 18)
            throw bad("the decimals must leave room for the point and a digit");
    }
    return f;
}

// ---- shape ----

namespace {

// Offset and null bit are not known yet; lay_out sets them once all the fields are together.
Slot new_slot(const Field& f) {
    Slot slot;
    slot.field = f;
    slot.disk_name = f.name;
    for (char& c : slot.disk_name)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (f.nullable) slot.flags |= 0x02;
    return slot;
}

// Places the fields one after another, gives each nullable one its bit in the null flags, which
// follow as a hidden field, and sets the lengths.
void lay_out(Shape& s, std::vector<Slot> slots, const std::string& file) {
    // Offsets count from the first byte after the deletion flag, so code that indexes into a whole
    // row adds 1.
    int offset = 0, bits = 0;
    for (Slot& slot : slots) {
        slot.offset = offset;
        offset += slot.field.width;
        if (slot.system) continue;
        if (slot.field.type == 'V' || slot.field.type == 'Q') ++bits;  // their length bit comes first
        // parse_shape numbers the bits in the same way, and the two must stay in step, or null
        // flags would be read from the wrong bit. For a nullable C, a nullable V and another
        // nullable C, the first takes bit 0, the V takes bit 1 for its length and bit 2 for null,
        // and the last takes bit 3.
        slot.null_bit = slot.field.nullable ? bits++ : -1;
    }
    s.nullflags_slot = -1;
    if (bits > 0) {
        Slot nf;
        // Rounded up to whole bytes: 8 bits fit in one byte, 9 need two. The type '0' is what
        // marks this slot as hidden when the file is read back, and what add_field looks for when
        // it drops the old flags.
        nf.field = Field{"_nullflags", '0', (bits + 7) / 8, 0, false};
        nf.disk_name = "_NullFlags";
        nf.offset = offset;
        nf.flags = 0x05;
        nf.system = true;
        offset += nf.field.width;
        s.nullflags_slot = int(slots.size());
        slots.push_back(nf);
    }
    // Checked after the hidden field is added, so the null flags count towards the 255.
    if (slots.size() > 255) throw Error("Local table " + file + ": a table holds at most 255 fields");
    s.slots = std::move(slots);
    // The extra byte is the deletion flag at the start of each row, ' ' or '*'.
    s.rec_len = 1 + offset;
    // The header stores the row length in 16 bits, and this limit keeps it within that range.
    if (s.rec_len > 65500) throw Error("Local table " + file + ": a row is at most 65500 bytes long");
    // 32 bytes of fixed header, 32 for each slot and 1 for the terminator. Two fields make 97
    // bytes in a dBase III table and 360 in a FoxPro one with its 263 extra bytes. lay_out needs
    // s.version to be set before it is called.
    s.header_len = 32 + 32 * int(s.slots.size()) + 1 + (foxpro_version(s.version) ? 263 : 0);
}

}  // namespace

// Checks everything before any file is touched, so a bad field list costs nothing but the
// exception. The version byte depends on whether there is a memo field, so it is chosen after the
// loop over the fields.
Shape Shape::make(const std::vector<Field>& fields, const Layout& layout, const std::string& file) {
    if (!codepage_supported(layout.codepage)) throw Error("Local table " + file + ": code page " + std::to_string(layout.codepage) + " is not one this store writes");
    Shape s;
    s.format = layout.format;
    s.codepage = layout.codepage;
    if (fields.empty()) throw Error("Local table " + file + ": a table needs at least one field");
    bool memo = false;
    std::vector<Slot> slots;
    for (const Field& raw : fields) {
        Field f = checked_field(raw, layout.format, file);
        // Both names are in lower case by now, so "Name" and "NAME" count as the same field.
        for (const Slot& o : slots)
            if (o.field.name == f.name) throw Error("Local table " + file + ": field " + f.name + " is there twice");
        memo = memo || f.type == 'M';
        slots.push_back(new_slot(f));
    }
    if (layout.format == Format::FoxPro) {
        s.version = 0x30;
        s.memo = memo ? MemoKind::Fpt : MemoKind::None;
        s.memo_block = 64;
    } else {
        s.version = memo ? 0x83 : 0x03;
        s.memo = memo ? MemoKind::Dbt3 : MemoKind::None;
        s.memo_block = 512;
    }
    lay_out(s, std::move(slots), file);
    return s;
}

// Runs parallel to public_slots: entry i here describes the slot whose index is entry i there.
// Both skip hidden slots in the same way, and Impl keeps the two results side by side to turn a
// caller's field number into a slot.
std::vector<Field> Shape::public_fields() const {
    std::vector<Field> out;
    for (const Slot& s : slots)
        if (!s.system) out.push_back(s.field);
    return out;
}

std::vector<int> Shape::public_slots() const {
    std::vector<int> out;
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].system) out.push_back(int(i));
    return out;
}

// Builds the complete header in memory, from the shape alone apart from the row count and today's
// date. Everything not set below stays zero, including the 263 bytes after the terminator of a
// FoxPro header.
std::string Shape::header_bytes(uint32_t records) const {
    std::string h(size_t(header_len), '\0');
    h[0] = char(version);
    std::time_t now = std::time(nullptr);
    std::tm tm {};
    localtime_r(&now, &tm);
    // tm_year counts from 1900, so 2024 is stored as 124.
    h[1] = char(tm.tm_year % 256);
    h[2] = char(tm.tm_mon + 1);
    h[3] = char(tm.tm_mday);
    put_le32(&h[4], records);
    put_le16(&h[8], uint16_t(header_len));
    put_le16(&h[10], uint16_t(rec_len));
    if (foxpro_version(version) && memo != MemoKind::None) h[28] = 0x02;
    h[29] = char(mark_of_codepage(codepage));
    size_t pos = 32;
    for (const Slot& s : slots) {
        char* d = &h[pos];
        // At most 10 bytes are copied, which leaves the eleventh as the zero that ends the name.
        std::memcpy(d, s.disk_name.data(), std::min<size_t>(s.disk_name.size(), 10));
        d[11] = s.field.type;
        // The stored offset counts the deletion flag, so the first field has 1. parse_shape does
        // not read these numbers back; it adds up the widths instead.
        if (foxpro_version(version)) put_le32(d + 12, uint32_t(s.offset + 1));
        d[16] = char(s.field.width);
        d[17] = char(s.field.decimals);
        d[18] = char(s.flags);
        pos += 32;
    }
    // Ends the field list. Without it parse_shape would run on into the bytes that follow and
    // reject the file.
    h[pos] = 0x0D;
    return h;
}

namespace {

// Only asked once a memo-like field has been seen, so the default says nothing about tables that
// have none.
MemoKind memo_kind_of(uint8_t version) {
    switch (version) {
        case 0x83: return MemoKind::Dbt3;
        case 0x8B: return MemoKind::Dbt4;
        default: return MemoKind::Fpt;
    }
}

// Reads the header and refuses a file whose numbers do not agree with each other. Field offsets
// come from adding up the widths, and the sum must match the stored row length, so later code can
// index into a row without checking again. A file longer than the header implies is accepted,
// which leaves room for the end mark and for a row whose count was not yet written.
Shape parse_shape(int fd, const fs::path& path) {
    uint64_t size = file_size(fd, path);
    if (size < 32) throw file_error(path, "is not a dBase table (the file is too short for a header)");
    char h[32];
    read_at(fd, path, 0, h, 32);
    Shape s;
    s.version = uint8_t(h[0]);
    switch (s.version) {
        case 0x02: case 0x03: case 0x83: case 0x8B: s.format = Format::DBase3; break;
        case 0x30: case 0x31: case 0x32: case 0xF5: case 0xFB: s.format = Format::FoxPro; break;
        default: {
            char b[8];
            std::snprintf(b, sizeof b, "0x%02X", s.version);
            throw file_error(path, std::string("is not a dBase table (version byte ") + b + ")");
        }
    }
    uint32_t records = le32(h + 4);
    s.header_len = le16(h + 8);
    s.rec_len = le16(h + 10);
    // 33 is the fixed header plus the terminator. This must come before the subtraction of 32 and
    // the division by the row length further down, which rely on it.
    if (s.header_len < 33 || uint64_t(s.header_len) > size || s.rec_len < 1)
        throw file_error(path, "has a broken header (header length " + std::to_string(s.header_len) +
                                   ", row length " + std::to_string(s.rec_len) + ")");
    s.codepage = codepage_of_mark(uint8_t(h[29]));
    if (s.codepage == 0) {
        char b[8];
        std::snprintf(b, sizeof b, "0x%02X", uint8_t(h[29]));
        throw file_error(path, std::string("is written in a code page this store does not read (mark ") + b + ")");
    }
    std::string d(size_t(s.header_len - 32), '\0');
    read_at(fd, path, 32, d.data(), d.size());
    int offset = 0, bits = 0;
    bool terminated = false;
    bool memo = false;
    // Stops at the terminator, so any header bytes after it are ignored. If the bytes run out
    // first, terminated stays false and the file is refused.
    for (size_t pos = 0; pos + 1 <= d.size();) {
        if (d[pos] == 0x0D) {
            terminated = true;
            break;
        }
        if (pos + 32 > d.size()) break;
        const char* f = &d[pos];
        Slot slot;
        // A name that fills all 11 bytes has no terminating zero, so the scan is bounded by the
        // size of the field.
        size_t n = 0;
        while (n < 11 && f[n] != '\0') ++n;
        slot.disk_name.assign(f, n);
        slot.field.name = lower(slot.disk_name);
        slot.field.type = f[11];
        slot.field.width = uint8_t(f[16]);
        slot.field.decimals = uint8_t(f[17]);
        slot.flags = uint8_t(f[18]);
        // The flag byte is interpreted only for FoxPro tables; in a dBase III table only the type
        // '0' hides a field.
        slot.system = slot.field.type == '0' || (s.format == Format::FoxPro && (slot.flags & 0x01));
        if (slot.field.name.empty() || slot.field.width == 0 ||
            std::string_view("CNFLDITYBMGPWVQ0").find(slot.field.type) == std::string_view::npos)
            throw file_error(path, "has a broken header (field " + std::to_string(s.slots.size() + 1) + " is not a valid field)");
        if (slot.field.type == 'C' || slot.field.type == 'V' || slot.field.type == 'Q') slot.field.decimals = 0;
        slot.offset = offset;
        offset += slot.field.width;
        if (slot.field.type == 'M' || slot.field.type == 'G' || slot.field.type == 'P' || slot.field.type == 'W') memo = true;
        if (!slot.system) {
            // The same numbering as in lay_out, with the length bit ahead of the field's own null
            // bit.
            if (slot.field.type == 'V' || slot.field.type == 'Q') ++bits;  // their length bit comes first
            if (s.format == Format::FoxPro && (slot.flags & 0x02)) {
                slot.field.nullable = true;
                slot.null_bit = bits++;
            }
        } else if (iequal(slot.disk_name, "_NullFlags")) {
            s.nullflags_slot = int(s.slots.size());
        }
        s.slots.push_back(slot);
        pos += 32;
    }
    if (!terminated || s.slots.empty()) throw file_error(path, "has a broken header (the field list does not end)");
    // The 1 is the deletion flag: a C field of 10 and an N field of 5 require a row length of 16.
    if (offset + 1 != s.rec_len)
        throw file_error(path, "has a broken header (the fields take " + std::to_string(offset + 1) + " bytes, the row length is " +
                                   std::to_string(s.rec_len) + ")");
    // Makes sure that each bit number handed out above lies inside the null flags field, so
    // reading a flag stays within the row.
    if (bits > 0 && (s.nullflags_slot < 0 || s.slots[size_t(s.nullflags_slot)].field.width * 8 < bits))
        throw file_error(path, "has a broken header (nullable fields without room for their null flags)");
    // Worked out in 64 bits, because a row count of 32 bits times the row length can exceed 32
    // bits.
    uint64_t need = uint64_t(s.header_len) + uint64_t(records) * uint64_t(s.rec_len);
    if (size < need) {
        // Only complete rows count. With a header of 97 bytes, rows of 16 and a file of 200 bytes,
        // 103 / 16 gives 6. The subtraction cannot wrap, since the header length was checked
        // against the file size.
        uint64_t whole = (size - uint64_t(s.header_len)) / uint64_t(s.rec_len);
        throw file_error(path, "is truncated: the header counts " + std::to_string(records) + " rows, the file holds " +
                                   std::to_string(whole));
    }
    if (memo) s.memo = memo_kind_of(s.version);
    return s;
}

std::string extension(MemoKind k) { return k == MemoKind::Fpt ? ".fpt" : ".dbt"; }

}  // namespace

// Finds the memo file next to the table, letting its name differ in letter case. With must_exist
// the exact name is preferred and a missing file is an error, which is what opening a table needs.
// Without it the result is a name to write to: that of an existing file if one matches, otherwise
// the table's name with the new extension.
fs::path memo_path_for(const fs::path& table, MemoKind kind, bool must_exist) {
    fs::path want = table;
    want.replace_extension(extension(kind));
    std::error_code ec;
    if (fs::exists(want, ec) || !must_exist) {
        if (!must_exist) {
            // The new memo file replaces one of any letter case, so that only one of them remains.
            fs::path dir = want.parent_path().empty() ? fs::path(".") : want.parent_path();
            for (const auto& e : fs::directory_iterator(dir, ec))
                if (iequal(e.path().filename().string(), want.filename().string())) return e.path().parent_path() / e.path().filename();
        }
        return want;
    }
    fs::path dir = want.parent_path().empty() ? fs::path(".") : want.parent_path();
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (iequal(e.path().filename().string(), want.filename().string())) return e.path();
    throw file_error(table, ": its memo file " + want.string() + " is missing");
}

// ---- the open table ----

Table::Impl::~Impl() { close(); }

// Can be called repeatedly, since the descriptors are set to -1 and the destructor calls it again.
// Closing fd also gives up the locks taken through it. A negative fd is what the other methods
// report as "is closed".
void Table::Impl::close() {
    if (memo_fd >= 0) ::close(memo_fd);
    if (fd >= 0) ::close(fd);
    memo_fd = fd = -1;
}

void Table::Impl::require_writable(const char* what) const {
    if (fd < 0) throw error(std::string("is closed; cannot ") + what);
    if (!writable) throw error(std::string("is read-only; cannot ") + what);
}

// Takes a lock of one byte past kLockBase: offset 0 for Open, 1 for Header and 2 + rec for a row,
// so row 5 uses offset 7. These locks belong to the open file description, not to the process, so
// two Table objects on the same file exclude each other even within one program.
void Table::Impl::lock(Lock kind, size_t rec, bool write, const char* what) const {
    struct flock fl {};
    fl.l_type = short(write ? F_WRLCK : F_RDLCK);
    fl.l_whence = SEEK_SET;
    fl.l_start = kLockBase + (kind == Lock::Open ? 0 : kind == Lock::Header ? 1 : 2 + off_t(rec));
    fl.l_len = 1;
    auto deadline = std::chrono::steady_clock::now() + lock_wait;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return;
        // EAGAIN and EACCES mean that someone else holds the lock, and EINTR that a signal came
        // in; these are worth another try. Anything else will not go away by waiting.
        if (errno != EAGAIN && errno != EACCES && errno != EINTR) throw error(std::string("cannot be locked: ") + os_error());
        // Tested after the attempt, so a wait of zero still tries once.
        if (std::chrono::steady_clock::now() >= deadline) throw error(what);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Ignores the result and does not throw, so it can be called from catch blocks. Releasing a byte
// that is not held does nothing.
void Table::Impl::unlock(Lock kind, size_t rec) const {
    struct flock fl {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kLockBase + (kind == Lock::Open ? 0 : kind == Lock::Header ? 1 : 2 + off_t(rec));
    fl.l_len = 1;
    ::fcntl(fd, F_OFD_SETLK, &fl);
}

// Read from the file each time, because other users may have appended rows since the last call.
// During a bulk build the header still says 0, so the count in memory is used.
uint32_t Table::Impl::count_on_disk() const {
    if (bulk) return bulk_count;
    char b[4];
    read_at(fd, path, 4, b, 4);
    return le32(b);
}

std::string Table::Impl::read_record(size_t rec) const {
    if (fd < 0) throw error("is closed");
    size_t n = count_on_disk();
    // Row numbers start at 0 in the code and at 1 in messages.
    if (rec >= n) throw error("has no row " + std::to_string(rec + 1) + " (it has " + std::to_string(n) + ")");
    std::string bytes(size_t(shape.rec_len), '\0');
    read_at(fd, path, uint64_t(shape.header_len) + uint64_t(rec) * uint64_t(shape.rec_len), bytes.data(), bytes.size());
    return bytes;
}

// Does not check the row number; callers get that check by reading the row first.
void Table::Impl::write_record(size_t rec, const std::string& bytes) {
    write_at(fd, path, uint64_t(shape.header_len) + uint64_t(rec) * uint64_t(shape.rec_len), bytes.data(), bytes.size());
}

// The buffer holds whole rows only, so the division is exact: 300 bytes with rows of 100 move
// bulk_flushed on by 3. That number places the next batch, so it must change together with the
// buffer.
void Table::Impl::flush_bulk() {
    if (bulk_buffer.empty()) return;
    write_at(fd, path, uint64_t(shape.header_len) + bulk_flushed * uint64_t(shape.rec_len), bulk_buffer.data(), bulk_buffer.size());
    bulk_flushed += bulk_buffer.size() / size_t(shape.rec_len);
    bulk_buffer.clear();
}

// Returns the number of the new row, counted from 0. In bulk mode rows collect in memory until
// they pass 1 MiB, and the header is left for Builder::finish. Otherwise the caller must hold the
// header lock or have the table open exclusively, because the count is read and written back in
// separate steps.
size_t Table::Impl::append_record(const std::string& bytes) {
    if (bulk) {
        bulk_buffer += bytes;
        if (bulk_buffer.size() > (1u << 20)) flush_bulk();
        return bulk_count++;
    }
    uint32_t n = count_on_disk();
    // One more row would wrap the 32-bit count to 0.
    if (n == UINT32_MAX) throw error("is full");
    uint64_t pos = uint64_t(shape.header_len) + uint64_t(n) * uint64_t(shape.rec_len);
    std::string out = bytes;
    out += '\x1A';
    // The row and its end mark go in before the count, and the row overwrites the previous end
    // mark. If writing stops in between, the header still gives the old count and the extra bytes
    // are ignored. Writing the count first would announce a row that is not there.
    write_at(fd, path, pos, out.data(), out.size());
    char c[4];
    put_le32(c, n + 1);
    std::string date = shape.header_bytes(n + 1).substr(1, 3);
    write_at(fd, path, 1, date.data(), 3);
    write_at(fd, path, 4, c, 4);
    return n;
}

// Takes one value for each visible field, in field order. encode is given the number the row is
// about to get, which holds only as long as nobody else appends in the meantime.
size_t Table::Impl::append_values(const db::Row& values, bool deleted) {
    if (values.size() != fields.size())
        throw error(": a new row needs " + std::to_string(fields.size()) + " values, " + std::to_string(values.size()) + " given");
    std::string rec = blank_record();
    size_t next = count_on_disk();
    for (size_t i = 0; i < values.size(); ++i) encode(rec, shape.slots[size_t(field_slots[i])], values[i], next);
    if (deleted) rec[0] = '*';
    return append_record(rec);
}

std::string Table::Impl::field_label(const Slot& s) const { return "field " + describe(s.field); }

// ---- building a new file and renaming it over the old one ----

namespace {
// Together with the process id this gives two builds of the same table different temporary names,
// even when they run in different threads.
std::atomic<unsigned> tmp_counter{0};

// The temporary file sits in the target's own folder, so the final rename stays within one file
// system. Builder::finish cuts the name at the last ".new-" to get the target back:
// "a.dbf.new-812-0" becomes "a.dbf". Change the two together.
fs::path tmp_name(const fs::path& target) {
    fs::path t = target;
    t += ".new-" + std::to_string(::getpid()) + "-" + std::to_string(tmp_counter++);
    return t;
}

int create_file(const fs::path& p, const fs::path& table) {
    // O_EXCL fails on a file that already exists, so a leftover or foreign file is not
    // overwritten.
    int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) throw file_error(table, "cannot be written: " + p.string() + ": " + os_error());
    return fd;
}
}  // namespace

// A constructor that throws does not get its destructor run, so the temporary files have to be
// removed here.
Builder::Builder(const fs::path& path, const Shape& shape, const fs::path* copy_memo_from) {
    try {
        start(path, shape, copy_memo_from);
    } catch (...) {
        discard();
        throw;
    }
}

// Does nothing once finish has handed impl over, which keeps the finished table from being closed.
// Before that it removes only the temporary files whose names were recorded after they were
// created.
void Builder::discard() {
    if (!impl) return;
    impl->close();
    if (!tmp.empty()) ::unlink(tmp.c_str());
    if (!memo_tmp.empty()) ::unlink(memo_tmp.c_str());
    impl.reset();
}

void Builder::start(const fs::path& path, const Shape& shape, const fs::path* copy_memo_from) {
    impl = std::make_unique<Table::Impl>();
    impl->path = path;
    impl->shape = shape;
    impl->fields = shape.public_fields();
    impl->field_slots = shape.public_slots();
    impl->writable = true;
    impl->mode = Open::Exclusive;
    fs::path t = tmp_name(path);
    impl->fd = create_file(t, path);
    tmp = t;  // only a file we made is ever removed
    impl->path = tmp;  // messages while writing name the file being written
    // The lock is on the file and not on its name, so it outlasts the rename in finish. The new
    // table is therefore already held exclusively when it appears under its final name.
    impl->lock(Table::Impl::Lock::Open, 0, true, "cannot be locked");
    // This header with a count of 0 fills the space ahead of the rows. finish writes it again with
    // the real count.
    std::string h = shape.header_bytes(0);
    write_at(impl->fd, tmp, 0, h.data(), h.size());
    if (shape.memo != MemoKind::None) {
        fs::path target_memo = memo_path_for(path, shape.memo, false);
        fs::path mt = tmp_name(target_memo);
        impl->memo_fd = create_file(mt, path);
        memo_tmp = mt;
        impl->memo_path = memo_tmp;
        // The copy is byte for byte, so block numbers in rows taken over from the old table still
        // point to the same memos.
        if (copy_memo_from) {
            int src = ::open(copy_memo_from->c_str(), O_RDONLY | O_CLOEXEC);
            if (src < 0) throw file_error(path, ": its memo file cannot be read: " + os_error());
            std::string buf(1 << 16, '\0');
            uint64_t pos = 0;
            for (;;) {
                ssize_t got = ::read(src, buf.data(), buf.size());
                if (got < 0 && errno == EINTR) continue;
                if (got < 0) {
                    ::close(src);
                    throw file_error(path, ": its memo file cannot be read: " + os_error());
                }
                if (got == 0) break;
                write_at(impl->memo_fd, memo_tmp, pos, buf.data(), size_t(got));
                pos += uint64_t(got);
            }
            ::close(src);
        } else {
            impl->init_memo_file();
        }
    }
    // From here on append_record collects rows in memory and leaves the header alone.
    impl->bulk = true;
}

Builder::~Builder() { discard(); }

// Completes the temporary files, syncs them and only then renames them over the old ones. A
// failure before the first rename leaves the old table and memo file untouched. After success the
// returned Impl stays open on the new files, still locked for exclusive use.
std::unique_ptr<Table::Impl> Builder::finish() {
    Table::Impl& t = *impl;
    // Must run while bulk_flushed still tells where the remaining rows belong, and before the end
    // mark is placed after the last row.
    t.flush_bulk();
    uint32_t n = t.bulk_count;
    t.bulk = false;
    std::string h = t.shape.header_bytes(n);
    write_at(t.fd, tmp, 0, h.data(), h.size());
    char eof = 0x1A;
    write_at(t.fd, tmp, uint64_t(t.shape.header_len) + uint64_t(n) * uint64_t(t.shape.rec_len), &eof, 1);
    // Both files must be on disk before either is renamed, or a crash could leave the table's name
    // on a file whose contents were not yet written.
    if (::fsync(t.fd) != 0 || (t.memo_fd >= 0 && ::fsync(t.memo_fd) != 0))
        throw file_error(impl->path, "cannot be written: " + os_error());
    fs::path final_path = tmp.string().substr(0, tmp.string().rfind(".new-"));
    // Looked up before the renames, to find memo files left by the previous table in whatever
    // letter case they have. Dbt3 also covers Dbt4, as both use the extension .dbt.
    fs::path old_memo_fpt = memo_path_for(final_path, MemoKind::Fpt, false);
    fs::path old_memo_dbt = memo_path_for(final_path, MemoKind::Dbt3, false);
    // The memo file goes first: an old table file still finds its own memo blocks in it, because a
    // rewrite copies the memo file whole before it adds anything.
    fs::path final_memo;
    if (!memo_tmp.empty()) {
        final_memo = memo_tmp.string().substr(0, memo_tmp.string().rfind(".new-"));
        if (::rename(memo_tmp.c_str(), final_memo.c_str()) != 0)
            throw file_error(final_path, ": its memo file cannot be replaced: " + os_error());
        // Cleared at once, because the temporary name is gone and discard has nothing left to
        // remove under it.
        memo_tmp.clear();
    }
    if (::rename(tmp.c_str(), final_path.c_str()) != 0) throw file_error(final_path, "cannot be replaced: " + os_error());
    // A memo file of the other kind (or none needed any more) would only mislead.
    std::error_code ec;
    // A table without memos has an empty final_memo, so memo files of both kinds go. Errors are
    // ignored here, since the new table is already in place.
    for (const fs::path& old : {old_memo_fpt, old_memo_dbt})
        if (old != final_memo && fs::exists(old, ec)) fs::remove(old, ec);
    fsync_dir(final_path.parent_path());
    t.path = final_path;
    t.memo_path = final_memo;
    // Leaves impl empty, which turns the discard in the destructor into a no-op.
    return std::move(impl);
}

// ---- Table ----

Table::Table(std::unique_ptr<Impl> p) : p_(std::move(p)) {}
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

// Opens the file, takes the Open lock, and reads the header only after that, so it cannot see a
// table that another user holds exclusively. The lock is shared in Shared mode, which lets many
// users in at once, and exclusive otherwise. On any exception the Impl closes what was opened and
// so drops the lock.
Table Table::open(const fs::path& path, Open mode, std::chrono::milliseconds lock_wait) {
    auto p = std::make_unique<Impl>();
    p->path = path;
    p->mode = mode;
    p->lock_wait = lock_wait;
    p->fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    p->writable = p->fd >= 0;
    // Falls back to reading when writing is not permitted. Shared mode then works on a read-only
    // file, as its Open lock is a read lock, and changes are refused later by require_writable.
    if (p->fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) p->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (p->fd < 0) {
        if (errno == ENOENT) throw file_error(path, "does not exist");
        throw file_error(path, "cannot be opened: " + os_error());
    }
    struct stat st {};
    if (::fstat(p->fd, &st) == 0 && S_ISDIR(st.st_mode)) throw file_error(path, "is a folder, not a table");
    if (mode == Open::Exclusive && !p->writable) throw file_error(path, "is read-only; it cannot be opened for exclusive use");
    p->lock(Impl::Lock::Open, 0, mode == Open::Exclusive,
            mode == Open::Exclusive ? "is in use by another user; it cannot be opened for exclusive use"
                                    : "is in exclusive use by another user");
    p->shape = parse_shape(p->fd, path);
    p->fields = p->shape.public_fields();
    p->field_slots = p->shape.public_slots();
    if (p->shape.memo != MemoKind::None) {
        p->memo_path = memo_path_for(path, p->shape.memo, true);
        p->memo_fd = ::open(p->memo_path.c_str(), p->writable ? O_RDWR | O_CLOEXEC : O_RDONLY | O_CLOEXEC);
        if (p->memo_fd < 0) throw file_error(path, ": its memo file " + p->memo_path.string() + " cannot be opened: " + os_error());
        uint64_t msize = file_size(p->memo_fd, p->memo_path);
        if (p->shape.memo == MemoKind::Fpt) {
            if (msize < 512) throw file_error(path, ": its memo file " + p->memo_path.string() + " is broken (too short for a header)");
            char h[8];
            read_at(p->memo_fd, p->memo_path, 0, h, 8);
            // The block size is stored with the high byte first, unlike the table header: 00 40
            // gives 64. This replaces whatever the shape held, as memo positions depend on the
            // real size.
            p->shape.memo_block = int(uint8_t(h[6])) << 8 | uint8_t(h[7]);
            if (p->shape.memo_block == 0) throw file_error(path, ": its memo file " + p->memo_path.string() + " is broken (block size 0)");
        } else {
            if (msize < 512) throw file_error(path, ": its memo file " + p->memo_path.string() + " is broken (too short for a header)");
            p->shape.memo_block = 512;
            if (p->shape.memo == MemoKind::Dbt4) {
                char h[2];
                read_at(p->memo_fd, p->memo_path, 20, h, 2);
                // A stored size of 0 keeps the 512 set above.
                if (int bs = le16(h)) p->shape.memo_block = bs;
            }
        }
    }
    return Table(std::move(p));
}

Table Table::create(const fs::path& path, const std::vector<Field>& fields, Layout layout) {
    Shape shape = Shape::make(fields, layout, path.string());
    return Table(build_table(path, shape, [](Impl&) {}));
}

const fs::path& Table::path() const { return p_->path; }
Open Table::mode() const { return p_->mode; }
Format Table::format() const { return p_->shape.format; }
int Table::codepage() const { return p_->shape.codepage; }
const std::vector<Field>& Table::fields() const { return p_->fields; }
// Also works on a Table that was moved from and holds no Impl, as close does. The other accessors
// need a live one.
bool Table::is_open() const { return p_ && p_->fd >= 0; }

void Table::close() {
    if (p_) p_->close();
}

// Returns the position among the visible fields, or -1 if the name is unknown. Case does not
// matter: stored names are in lower case, so only the argument is converted.
int Table::field_index(std::string_view name) const {
    std::string n = lower(name);
    for (size_t i = 0; i < p_->fields.size(); ++i)
        if (p_->fields[i].name == n) return int(i);
    return -1;
}

size_t Table::record_count() const {
    if (p_->fd < 0) throw p_->error("is closed");
    return p_->count_on_disk();
}

// For Hidden, reads the one flag byte of each row to leave out those marked '*'; otherwise no row
// is read at all. The count is taken once at the start, so rows appended by others during the loop
// are not included.
std::vector<size_t> Table::records(Deleted which) const {
    std::vector<size_t> out;
    size_t n = record_count();
    out.reserve(n);
    for (size_t r = 0; r < n; ++r) {
        if (which == Deleted::Hidden) {
            char flag = 0;
            read_at(p_->fd, p_->path, uint64_t(p_->shape.header_len) + uint64_t(r) * uint64_t(p_->shape.rec_len), &flag, 1);
            if (flag == '*') continue;
        }
        out.push_back(r);
    }
    return out;
}

bool Table::deleted(size_t rec) const { return p_->read_record(rec)[0] == '*'; }

namespace {
int checked_index(const Table& t, std::string_view name) {
    int i = t.field_index(name);
    if (i < 0) throw file_error(t.path(), "has no field " + std::string(name));
    return i;
}
}  // namespace

// Goes from the caller's field number through field_slots to the slot, because hidden fields take
// up slots but have no number. Each call reads the row afresh; row() reads it once for all its
// fields.
db::Value Table::get(size_t rec, int field) const {
    if (field < 0 || size_t(field) >= p_->fields.size()) throw p_->error("has no field number " + std::to_string(field + 1));
    return p_->decode(p_->read_record(rec), p_->shape.slots[size_t(p_->field_slots[size_t(field)])], rec);
}

db::Value Table::get(size_t rec, std::string_view field) const { return get(rec, checked_index(*this, field)); }

db::Row Table::row(size_t rec) const {
    std::string bytes = p_->read_record(rec);
    db::Row out;
    out.reserve(p_->fields.size());
    for (int s : p_->field_slots) out.push_back(p_->decode(bytes, p_->shape.slots[size_t(s)], rec));
    return out;
}

// Describes the columns first and then decodes each row. When deleted rows are hidden, a position
// in the result is no longer the row number in the table.
db::ResultSet Table::read_all(Deleted which) const {
    db::ResultSet rs;
    for (const Field& f : p_->fields) {
        db::Column c;
        c.name = f.name;
        c.width = f.width;
        c.scale = f.decimals;
        c.nullable = f.nullable;
        switch (f.type) {
            case 'C': c.type = db::ColType::Char; c.type_name = "char"; break;
            case 'M': c.type = db::ColType::Text; c.type_name = "text"; c.width = 0; break;
            case 'N':
            case 'F': c.type = db::ColType::Numeric; c.type_name = "numeric"; break;
            case 'I': c.type = db::ColType::Int; c.type_name = "int"; c.width = 10; break;
            case 'L': c.type = db::ColType::Bit; c.type_name = "bit"; break;
            case 'D': c.type = db::ColType::Date; c.type_name = "date"; break;
            case 'T': c.type = db::ColType::DateTime; c.type_name = "datetime"; break;
            case 'Y': c.type = db::ColType::Money; c.type_name = "money"; c.scale = 4; break;
            case 'B': c.type = db::ColType::Float; c.type_name = "float"; break;
            // Types that can be read but not created, such as 'G' or 'V', arrive here and keep
            // their type letter as the type name.
            default: c.type = db::ColType::Other; c.type_name = std::string(1, f.type); break;
        }
        rs.columns.push_back(c);
    }
    for (size_t r : records(which)) rs.rows.push_back(row(r));
    return rs;
}

// In Shared mode the header lock covers everything from reading the count to writing it back.
// Without it two users could both read a count of 5 and both write row 5. In Exclusive mode the
// Open lock already keeps everyone else out.
size_t Table::append(const db::Row& values) {
    Impl& t = *p_;
    t.require_writable("append a row");
    if (values.size() != t.fields.size())
        throw t.error(": a new row needs " + std::to_string(t.fields.size()) + " values, " + std::to_string(values.size()) + " given");
    bool locked = t.mode == Open::Shared;
    if (locked) t.lock(Impl::Lock::Header, 0, true, "is locked by another user; the row cannot be appended");
    try {
        size_t n = t.append_values(values, false);
        if (locked) t.unlock(Impl::Lock::Header, 0);
        return n;
    } catch (...) {
        if (locked) t.unlock(Impl::Lock::Header, 0);
        throw;
    }
}

// Rewrites the whole row to change one field, so the row has to be read after its lock is taken;
// otherwise another user's change to a neighbouring field would be written back to its old value.
// Locks are taken in the order row, then header, while append takes only the header lock, so the
// two cannot block each other for good.
void Table::set(size_t rec, int field, const db::Value& v) {
    Impl& t = *p_;
    t.require_writable("change a row");
    if (field < 0 || size_t(field) >= t.fields.size()) throw t.error("has no field number " + std::to_string(field + 1));
    const Slot& slot = t.shape.slots[size_t(t.field_slots[size_t(field)])];
    bool locked = t.mode == Open::Shared;
    // Stands outside the try block, since there is nothing to release if this lock is not
    // obtained.
    if (locked) t.lock(Impl::Lock::Record, rec, true, ("row " + std::to_string(rec + 1) + " is locked by another user").c_str());
    // Memo blocks are allocated under the header lock, as appends are.
    bool memo_locked = locked && slot.field.type == 'M';
    try {
        if (memo_locked) t.lock(Impl::Lock::Header, 0, true, "is locked by another user; the memo cannot be written");
        std::string bytes = t.read_record(rec);
        t.encode(bytes, slot, v, rec);
        t.write_record(rec, bytes);
    } catch (...) {
        // May run without the header lock being held, if waiting for it was what failed; unlock
        // tolerates that.
        if (memo_locked) t.unlock(Impl::Lock::Header, 0);
        if (locked) t.unlock(Impl::Lock::Record, rec);
        throw;
    }
    if (memo_locked) t.unlock(Impl::Lock::Header, 0);
    if (locked) t.unlock(Impl::Lock::Record, rec);
}

void Table::set(size_t rec, std::string_view field, const db::Value& v) { set(rec, checked_index(*this, field), v); }

// Changes only the flag byte. The row keeps its data and its number, so calling this with del
// false brings it back.
void Table::mark_deleted(size_t rec, bool del) {
    Impl& t = *p_;
    t.require_writable("mark a row deleted");
    bool locked = t.mode == Open::Shared;
    if (locked) t.lock(Impl::Lock::Record, rec, true, ("row " + std::to_string(rec + 1) + " is locked by another user").c_str());
    try {
        t.read_record(rec);  // range check
        char flag = del ? '*' : ' ';
        write_at(t.fd, t.path, uint64_t(t.shape.header_len) + uint64_t(rec) * uint64_t(t.shape.rec_len), &flag, 1);
    } catch (...) {
        if (locked) t.unlock(Impl::Lock::Record, rec);
        throw;
    }
    if (locked) t.unlock(Impl::Lock::Record, rec);
}

// Writes a new file with the wider rows and replaces the old one, which is why it needs exclusive
// use. Row numbers and deletion marks stay as they were. On success the old Impl is destroyed, so
// references obtained earlier from fields() or path() are no longer valid.
void Table::add_field(const Field& f, const db::Value& initial) {
    Impl& t = *p_;
    t.require_writable("add a field");
    if (t.mode != Open::Exclusive) throw t.error("must be open for exclusive use to add field " + describe(f));
    if (field_index(f.name) >= 0) throw t.error("has field " + lower(f.name) + " already");
    Format format = t.shape.format;
    // A dBase III table without memo takes the later fields by becoming a table of the later form:
    // its rows are the same bytes there.
    if (format == Format::DBase3 && (is_later_type(f.type) || f.nullable)) {
        if (t.shape.memo != MemoKind::None)
            throw t.error("is a dBase III table with a memo file; field " + describe(f) + " needs the later form");
        format = Format::FoxPro;
    }
    Field nf = checked_field(f, format, t.path.string());
    // A memo value would need its own block in the memo file for each row, so a new memo field has
    // to start out null.
    if (nf.type == 'M' && !initial.is_null()) throw t.error("cannot fill the new memo field " + describe(nf) + " as it is added");
    // The new shape keeps every existing field where it lies (system fields apart) and appends the new one.
    Shape s = t.shape;
    s.format = format;
    // A dBase III version byte changes to 0x30 here, which also makes lay_out reserve the longer
    // header. A table that is FoxPro already keeps its version.
    if (format == Format::FoxPro && !foxpro_version(s.version) && s.version != 0xF5 && s.version != 0xFB) s.version = 0x30;
    if (nf.type == 'M' && s.memo == MemoKind::None) {
        s.memo = format == Format::FoxPro ? MemoKind::Fpt : MemoKind::Dbt3;
        s.memo_block = format == Format::FoxPro ? 64 : 512;
        if (format == Format::DBase3) s.version = 0x83;
    }
    std::vector<Slot> old_slots = t.shape.slots;
    std::vector<Slot> slots;
    // Only the null flags are dropped. lay_out adds them again after the new field, with room for
    // one more bit if that field is nullable.
    for (const Slot& o : old_slots)
        if (!(o.system && o.field.type == '0')) slots.push_back(o);  // the null flags are laid out afresh
    slots.push_back(new_slot(nf));
    lay_out(s, std::move(slots), t.path.string());

    const fs::path* copy_memo = t.memo_fd >= 0 ? &t.memo_path : nullptr;
    auto fresh = build_table(t.path, s, [&](Impl& n) {
        std::string blank = n.blank_record();
        size_t count = t.count_on_disk();
        const Slot* old_nf = t.shape.nullflags_slot >= 0 ? &t.shape.slots[size_t(t.shape.nullflags_slot)] : nullptr;
        const Slot* new_nf = n.shape.nullflags_slot >= 0 ? &n.shape.slots[size_t(n.shape.nullflags_slot)] : nullptr;
        for (size_t r = 0; r < count; ++r) {
            std::string old = t.read_record(r);
            std::string rec = blank;
            // Carries the deletion mark over. Deleted rows are copied like the others, so row
            // numbers do not shift.
            rec[0] = old[0];
            size_t k = 0;
            for (const Slot& o : old_slots) {
                // Must skip exactly the slots left out of the new shape above, as k pairs old and
                // new slots by their order alone.
                if (o.system && o.field.type == '0') continue;
                const Slot& ns = n.shape.slots[k++];
                std::memcpy(&rec[size_t(1 + ns.offset)], &old[size_t(1 + o.offset)], size_t(o.field.width));
                if (o.null_bit >= 0 && old_nf && new_nf) {
                    // Bits count from the lowest one of each byte: null bit 10 is bit 2 of byte 1.
                    // The flag is read at its old place and set at its new one, since both the
                    // field's offset and the bit number may differ.
                    bool is_null = (uint8_t(old[size_t(1 + old_nf->offset + o.null_bit / 8)]) >> (o.null_bit % 8)) & 1;
                    if (is_null) rec[size_t(1 + new_nf->offset + ns.null_bit / 8)] |= char(1 << (ns.null_bit % 8));
                }
            }
            // The new field is the last visible one, so back() finds its slot even with the null
            // flags stored after it. With a null initial value the field keeps what blank_record
            // put there.
            if (!initial.is_null()) n.encode(rec, n.shape.slots[size_t(n.field_slots.back())], initial, r);
            n.append_record(rec);
        }
    }, copy_memo);
    fresh->lock_wait = t.lock_wait;
    // The old file is closed only once the new one is complete, so an exception during the build
    // leaves this Table open on its old file.
    t.close();
    p_ = std::move(fresh);
}

}  // namespace dbf
