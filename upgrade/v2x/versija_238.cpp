// Delivery terms and ordering settings of customers and products, production line numbers and
// cost shares, the stock-chart report and its local tables, issue and FIFO functions refreshed.
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/db/connection.h"
#include "toolkit/check.h"
#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {
namespace {

// Numbers the lines of every production document 1, 2, 3 ... (in the order of their keys); lines
// whose document is gone keep null.
void number_lines(Step& s, const char* lines, const char* id, const char* head_link, const char* column) {
    using db::quote_ident;
    const std::string t = quote_ident(lines), k = quote_ident(id), h = quote_ident(head_link);
    s.exec("UPDATE d SET " + quote_ident(column) + " = n.nr FROM " + t + " d JOIN (SELECT x." + k +
           " AS id, ROW_NUMBER() OVER (PARTITION BY x." + h + " ORDER BY x." + k + ") AS nr FROM " + t +
           " x JOIN gamyba_h g ON g.gamh_id = x." + h + ") n ON n.id = d." + k);
}

bool same_name(const std::string& a, std::string_view b) { return tk::lower(a) == tk::lower(b); }

// The stock chart's local tables are laid fresh from their shipped copy: every regular file
// graph1.<ext> of the working folder replaces graph.<ext>. Only plain files of the folder itself
// take part: a link, a folder or anything else of those names is left alone.
void lay_chart_tables(Step& s) {
    tk::Session& session = s.session();
    tk::use0(session, "graph1");
    tk::use0(session, "graph");
    namespace fs = std::filesystem;
    std::error_code walk, ec;
    for (fs::directory_iterator it(session.workdir, walk), end; !walk && it != end; it.increment(walk)) {
        const fs::path from = it->path();
        const std::string ext = from.extension().string();
        if (ext.size() < 2 || !same_name(from.stem().string(), "graph1")) continue;
        if (!fs::is_regular_file(fs::symlink_status(from, ec))) continue;
        fs::path to = session.workdir / ("graph" + ext);
        if (auto existing = tk::find_entry(session.workdir, "graph" + ext)) to = *existing;
        const fs::file_status target = fs::symlink_status(to, ec);
        if (fs::exists(target) && !fs::is_regular_file(target)) continue;
        // Written beside the target and moved over it whole: a failed copy leaves the old table.
        const fs::path part = session.workdir / ("graph" + ext + ".part");
        fs::remove(part, ec);  // a leftover, or a link there, is never written through
        std::error_code copy_ec;
        if (fs::copy_file(from, part, fs::copy_options::overwrite_existing, copy_ec))
            fs::rename(part, to, copy_ec);
        if (copy_ec) {
            fs::remove(part, ec);
            session.dialogs.message("Nepavyko nukopijuoti " + from.filename().string() + ": " + copy_ec.message(), true);
        }
    }
}

}  // namespace

void versija_238(Step& s) {
    s.begin("2011.10.27");
    s.add_column("klientai", "kln_prist_term", "int", "0");
    s.add_columns("prekes", {{"pre_prist_rezerv", "int", Null, "0"},
                             {"pre_prist_term", "int", Null, "0"},
                             {"pre_neuzsakyti_tiek", "int", Null, "0"}});
    s.add_column("servisas_h", "serh_nerodyti_sf", "int", "0");
    s.run_script("\\sql\\f_isl_238.sql");
    s.run_script("\\sql\\f_isl_savik_238.sql");
    s.add_index("fifas", "fif_kiekis5");
    tk::prideti_sab(s, "graph", "grafikas", "Prekės likučio grafikas");
    s.add_column("gamyba_h", "gamh_savik_proc", "numeric(7,2)", "", {.fill = "0.00"});
    s.run_script("\\sql\\p_fifas1_238.sql");
    s.add_index("uzsakymaip_d", "uzspd_tipas");
    s.add_index("uzsakymait_d", "uzstd_tipas");
    s.add_index("uzsakymaig_d", "uzsgd_tipas");
    s.add_index("lik_panaudotas", "likp_data");
    s.add_index("lik_panaudotas", "likp_pre_id");
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (s.add_column("gamyba_p", "gamp_eilnr", "int", "0", {.fill_nulls = false}))
            number_lines(s, "gamyba_p", "gamp_id", "gamp_gamh_id", "gamp_eilnr");
    });
    s.unit([&] {
        if (s.add_column("gamyba_z", "gamz_eilnr", "int", "0", {.fill_nulls = false}))
            number_lines(s, "gamyba_z", "gamz_id", "gamz_gamh_id", "gamz_eilnr");
    });
    s.add_columns("gamyba_p", {{"gamp_eilnr_susije", "int"}, {"gamp_kiekis_susije", "numeric(10,3)", Null, "0"}});
    s.add_columns("gamyba_z", {{"gamz_eilnr_susije", "int"}, {"gamz_kiekis_susije", "numeric(10,3)", Null, "0"}});
    lay_chart_tables(s);
}

}  // namespace upgrade
