#pragma once
// Inside of the table store: the open table, its on-disk layout and the file primitives.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/dbf.h"

namespace dbf {

enum class MemoKind { None, Fpt, Dbt3, Dbt4 };

// A field as it lies in the record.
struct Slot {
    Field field;          // name lower case
    std::string disk_name;  // as stored (upper case when we write it)
    int offset = 0;       // in the record, after the deletion flag byte
    uint8_t flags = 0;    // descriptor byte 18
    int null_bit = -1;    // bit in _NullFlags, -1 when the field has none
    bool system = false;  // _NullFlags and other hidden fields
};

// Everything about a table that the header decides.
struct Shape {
    uint8_t version = 0x30;
    int codepage = 1257;
    Format format = Format::FoxPro;
    std::vector<Slot> slots;  // every field, system ones included
    int header_len = 0;
    int rec_len = 1;
    int nullflags_slot = -1;  // index into slots
    MemoKind memo = MemoKind::None;
    int memo_block = 64;      // block size of the memo file

    static Shape make(const std::vector<Field>&, const Layout&, const std::string& file);
    std::vector<Field> public_fields() const;
    std::vector<int> public_slots() const;  // slot index of each public field
    std::string header_bytes(uint32_t records) const;
};

// Reads the message text of errno.
std::string os_error();
Error file_error(const std::filesystem::path&, const std::string& what);

void read_at(int fd, const std::filesystem::path&, uint64_t pos, char* buf, size_t n);
void write_at(int fd, const std::filesystem::path&, uint64_t pos, const char* buf, size_t n);
uint64_t file_size(int fd, const std::filesystem::path&);

uint16_t le16(const char*);
uint32_t le32(const char*);
uint32_t be32(const char*);
void put_le16(char*, uint16_t);
void put_le32(char*, uint32_t);
void put_be32(char*, uint32_t);

// Field validation for new tables and added fields; throws Error naming the file.
Field checked_field(Field, Format, const std::string& file);
std::string lower(std::string_view);
bool iequal(std::string_view, std::string_view);

// The memo file beside a table: name with the memo ending, found in any letter case.
std::filesystem::path memo_path_for(const std::filesystem::path& table, MemoKind, bool must_exist);

struct Table::Impl {
    std::filesystem::path path;
    std::filesystem::path memo_path;
    int fd = -1;
    int memo_fd = -1;
    bool writable = false;
    Open mode = Open::Shared;
    std::chrono::milliseconds lock_wait = kLockWait;
    Shape shape;
    std::vector<Field> fields;
    std::vector<int> field_slots;

    // Filled while a new table is written in one go: records not yet on disk.
    bool bulk = false;
    uint32_t bulk_count = 0;
    std::string bulk_buffer;
    uint64_t bulk_flushed = 0;  // records already written

    ~Impl();
    void close();

    uint32_t count_on_disk() const;
    std::string read_record(size_t rec) const;
    void write_record(size_t rec, const std::string& bytes);
    size_t append_record(const std::string& bytes);
    // Encodes and appends a row; locking is the caller's.
    size_t append_values(const db::Row&, bool deleted);
    void flush_bulk();

    // Locks (per open file) with retries until lock_wait has passed.
    enum class Lock { Open, Header, Record };
    void lock(Lock, size_t rec, bool write, const char* what) const;
    void unlock(Lock, size_t rec) const;

    // Field values.
    db::Value decode(const std::string& record, const Slot&, size_t rec) const;
    void encode(std::string& record, const Slot&, const db::Value&, size_t rec);
    std::string blank_record() const;
    db::Value decode_text(std::string_view bytes) const;

    // Memo file.
    std::string read_memo(uint32_t block, const Slot&, size_t rec) const;
    uint32_t write_memo(const std::string& bytes, uint32_t old_block);
    void init_memo_file();

    void require_writable(const char* what) const;
    Error error(const std::string& what) const { return file_error(path, what); }
    std::string field_label(const Slot&) const;
};

// Writes a new table beside `path` and renames it over; `fill` appends the rows to the impl given.
// The impl comes back open, exclusively, on the final path.
template <class Fill>
std::unique_ptr<Table::Impl> build_table(const std::filesystem::path& path, const Shape& shape, Fill fill,
                                         const std::filesystem::path* copy_memo_from = nullptr);

// Non-template part of build_table.
struct Builder {
    std::unique_ptr<Table::Impl> impl;
    std::filesystem::path tmp, memo_tmp;
    Builder(const std::filesystem::path& path, const Shape& shape, const std::filesystem::path* copy_memo_from);
    ~Builder();
    std::unique_ptr<Table::Impl> finish();

private:
    void start(const std::filesystem::path& path, const Shape& shape, const std::filesystem::path* copy_memo_from);
    void discard();  // removes what was written; nothing of the old table is touched
};

template <class Fill>
std::unique_ptr<Table::Impl> build_table(const std::filesystem::path& path, const Shape& shape, Fill fill,
                                         const std::filesystem::path* copy_memo_from) {
    Builder b(path, shape, copy_memo_from);
    fill(*b.impl);
    return b.finish();
}

}  // namespace dbf
