// The documents get integer keys: after the question whether to stop for a backup, the keys of
// purchase returns, write-offs, inventories, purchases, sale returns, sales, service orders and
// production become int identities with every reference following its row; the line numbers of
// purchases and sales and the production scratch columns become int; carriers get their company
// code, address and place.
#include <filesystem>
#include <string>
#include <system_error>

#include "toolkit/check.h"
#include "toolkit/session.h"
#include "upgrade/v4x/integer_keys.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

namespace fs = std::filesystem;

constexpr const char* kBackupQuestion =
    "Prieš šitą atnaujinimą rekomenduojama pasidaryti duomenų kopiją. Ar nutraukti atnaujinimą, kad pasidarytumėte "
    "kopiją, o vėliau vėl galėsite tęsti atnaujinimą?";

// The user stops for a backup: the previous program, when its copy oxa_old.exe lies in the
// program folder, takes the place of oxa.exe, and the run ends; the step stays due. The new file
// is written under a name of its own and renamed over oxa.exe only once it is whole, so a copy
// that fails (a full disk, a locked file) leaves oxa.exe as it was.
[[noreturn]] void stop_for_backup(Step& s) {
    tk::Session& ss = s;
    const std::string stopped = "Atnaujinimas nutrauktas duomenų kopijai pasidaryti; paleidus jį vėl, bus tęsiama nuo "
                                "versijos " + s.version();
    auto old = tk::find_entry(ss.workdir, "oxa_old.exe");
    std::error_code ec;
    if (!old || !fs::is_regular_file(*old, ec)) throw ui::Stop(stopped);
    fs::path target = tk::find_entry(ss.workdir, "oxa.exe").value_or(ss.workdir / "oxa.exe");
    fs::path part = ss.workdir / ("oxa" + ss.unique_id() + ".tmp");
    try {
        fs::copy_file(*old, part, fs::copy_options::overwrite_existing);
        fs::rename(part, target);
    } catch (const fs::filesystem_error& e) {
        fs::remove(part, ec);
        throw ui::Stop(stopped + ". oxa.exe paliktas toks, koks buvo: nepavyko jo pakeisti oxa_old.exe kopija (" +
                       e.code().message() + ")");
    }
    throw ui::Stop(stopped + ". oxa.exe pakeistas oxa_old.exe kopija");
}

struct Key {
    const char *table, *column;
};
// A column with the table and key it refers to.
struct Ref {
    const char *column, *table, *key;
};

}  // namespace

void versija_475(Step& s) {
    s.begin("2016.10.13");
    if (tk::taipne(s, kBackupQuestion)) stop_for_backup(s);
    s.reset_journal_counter();

    for (Key k : {Key{"pirkimaig_d", "pirgd_id"}, Key{"pirkimaig_h", "pirgh_id"}, Key{"nurasymai_d", "nurd_id"},
                  Key{"nurasymai_h", "nurh_id"}, Key{"inventorizacija_d", "invd_id"}, Key{"inventorizacija_h", "invh_id"},
                  Key{"pirkimai_d", "pird_id"}, Key{"pirkimai_h", "pirh_id"}})
        convert_key(s, k.table, k.column);
    retype_in_place(s, "pirkimai_d", "pird_id1", {"pird_id1"}, false);
    for (Key k : {Key{"pardavimaig_d", "pargd_id"}, Key{"pardavimaig_h", "pargh_id"}, Key{"pardavimai_d", "pard_id"},
                  Key{"pardavimai_h", "parh_id"}})
        convert_key(s, k.table, k.column);
    retype_in_place(s, "pardavimai_d", "pard_id1", {"pard_id1"}, false);
    convert_key(s, "servisas_d", "serd_id");
    convert_key(s, "servisas_h", "serh_id");

    // The production scratch columns hold nothing worth keeping across the conversion.
    const Key scratch[] = {{"gamyba_p", "gamp_id_tmp"}, {"gamyba_p", "gamp_gamz_id_tmp"}, {"gamyba_z", "gamz_id_tmp"},
                           {"gamyba_z", "gamz_gamp_id_tmp"}};
    for (Key k : scratch)
        s.exec("UPDATE " + db::quote_ident(k.table) + " SET " + db::quote_ident(k.column) + " = 0");
    convert_key(s, "gamyba_z", "gamz_id");
    convert_key(s, "gamyba_p", "gamp_id");
    convert_key(s, "gamyba_h", "gamh_id");
    for (Key k : scratch) retype_in_place(s, k.table, k.column, {k.column}, false);

    // Carriers: the company code is added without a test of the table; its index and the place
    // columns' indexes and keys are tried on every run.
    s.add_column("vezejai", "vez_kodasi", "char(15)", "(' ')", {.table_test = false, .fill = "''"});
    s.add_index("vezejai", "vez_kodasi", {.line = lines::kIndelsas});
    s.add_column("vezejai", "vez_adresas", "char(80)", "(' ')", {.table_test = false, .fill = "''"});
    s.add_column("vezejai", "vez_indeksas", "char(20)", "(' ')", {.table_test = false, .fill = "''"});
    for (Ref r : {Ref{"vez_mie_id", "miestai", "mie_id"}, Ref{"vez_sal_id", "salys", "sal_id"}}) {
        s.add_column("vezejai", r.column, "int", "");
        s.add_index("vezejai", r.column, {.line = lines::kIndelsas});
        s.add_foreign_key("vezejai", r.column, r.table, r.key);
    }

    for (const char* f : {"\\sql\\p_fifas1_475.sql", "\\sql\\p_likp_475.sql", "\\sql\\f_isduota_475.sql",
                          "\\sql\\f_pardg_mok_475.sql", "\\sql\\f_pard_mok_475.sql", "\\sql\\f_pirkg_mok_475.sql",
                          "\\sql\\f_pirk_mok_475.sql", "\\sql\\f_gauta_475.sql", "\\sql\\f_gauta_parduota_475.sql",
                          "\\sql\\f_gauta_nupirkta_475.sql", "\\sql\\p_isduotos_prekes_475.sql",
                          "\\sql\\p_isduotos_prekes2_475.sql", "\\sql\\f_graz_pirk_kiekis_475.sql",
                          "\\sql\\f_graz_serv_kiekis_475.sql", "\\sql\\f_graz_pard_kiekis_475.sql"})
        s.run_script(f);
}

}  // namespace upgrade
