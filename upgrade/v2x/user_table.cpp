/*
 * Adds missing columns to the workstation's local dBASE table `user`, opened exclusively and put
 * into the session as a cursor so the field probe finds it by name. Character fields go through a
 * path that turns table errors into a dialog, closes the table and selects the caller's work area
 * again. Number fields go through one that lets errors out and leaves the table open and selected.
 * The folder and label printer functions only hand field lists to the first path.
 */
#include "upgrade/v2x/user_table.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/dbf/dbf.h"
#include "toolkit/check.h"
#include "toolkit/probes.h"
#include "toolkit/text.h"

namespace upgrade {

namespace {
constexpr std::string_view kTable = "user";
constexpr std::string_view kCannotOpen = "Nepavyko atidaryti lentelės USER išimtiniam naudojimui: ";
constexpr std::string_view kCannotChange = "Nepavyko papildyti lentelės USER: ";
}  // namespace

void add_user_fields(Step& s, const std::vector<UserField>& fields) {
    tk::Session& ss = s.session();
    ss.close(kTable);
    // Selected again after the cursor is put in place and at the end, so the caller's work area
    // survives the change.
    std::string remembered = ss.current();
    tk::Cursor c;
    try {
        c.data = dbf::Table::open(ss.local_table_path(kTable), dbf::Open::Exclusive,
                                  std::chrono::seconds(ss.env.lock_retry_seconds));
    } catch (const dbf::Error& e) {
        // A table that is there but cannot be had (another program holds it) leaves the step due;
        // a workstation without the table has nothing a later run could change.
        if (std::filesystem::exists(ss.local_table_path(kTable))) ss.local_change_failed = true;
        tk::taip(ss, std::string(kCannotOpen) + e.what());
        return;
    }
    ss.put(std::string(kTable), std::move(c));
    ss.select(remembered);
    try {
        for (const UserField& f : fields) {
            if (tk::laukas_fox(ss, kTable, f.name)) continue;
            s.say("Pridedamas laukas " + std::string(f.name) + " lenteleje USER");
            dbf::Table& t = *ss.cursor(kTable)->table();
            std::string name = tk::lower(f.name);
            t.add_field(dbf::Field{.name = name, .type = 'C', .width = f.width});
            // The new field stays blank without a fill text. Rows marked deleted are filled too
            // unless the session hides them.
            if (!f.fill.empty())
                for (size_t rec : t.records(ss.env.deleted_hidden ? dbf::Deleted::Hidden : dbf::Deleted::Included)) t.set(rec, name, db::Value(std::string(f.fill)));
        }
    } catch (const dbf::Error& e) {
        // Fields added before the error stay in the table, and a later run passes over them by the
        // name check above.
        ss.local_change_failed = true;
        tk::taip(ss, std::string(kCannotChange) + e.what());
    }
    ss.close(kTable);
    ss.select(remembered);
}

void add_user_number_fields(Step& s, const std::vector<UserNumberField>& fields) {
    tk::Session& ss = s.session();
    ss.close(kTable);
    tk::Cursor c;
    // Not caught here: a failed open throws before `put`, so no cursor is registered.
    c.data = dbf::Table::open(ss.local_table_path(kTable), dbf::Open::Exclusive,
                              std::chrono::seconds(ss.env.lock_retry_seconds));
    ss.put(std::string(kTable), std::move(c));
    for (const UserNumberField& f : fields) {
        if (tk::laukas_fox(ss, kTable, f.name)) continue;
        s.say("Pridedamas laukas " + std::string(f.name) + " lenteleje USER");
        ss.cursor(kTable)->table()->add_field(dbf::Field{.name = tk::lower(f.name), .type = 'N', .width = 1}, f.fill);
    }
}

void add_user_folder_fields(Step& s) {
    add_user_fields(s, {{"FOTO_KEL", 254, "C:\\oxa\\foto\\"}, {"TMP_KEL", 254, ""}});
}

void add_user_label_printer_field(Step& s) { add_user_fields(s, {{"prn_lipd", 50, ""}}); }

}  // namespace upgrade
