// The origin of every FIFO layer: the document line on which it came into stock and the kind of
// that line, in place of the purchase line it came from; the FIFO procedures made again and two
// spreadsheet layouts of orders and purchases.
#include "toolkit/probes.h"
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// A layer that came from a purchase line: received from a supplier.
constexpr std::string_view kFromSupplier = "TS";

// True when every layer that names a purchase line holds it, and its kind, in the new columns,
// so that dropping the old column loses no layer's origin. A failing check counts as not held.
bool origin_held(Step& s) {
    db::ResultSet r = s.query(
        "SELECT COUNT(*) FROM fifas WHERE fif_pird_id IS NOT NULL AND (fif_gime_iskur_id IS NULL OR "
        "fif_gime_iskur_id <> fif_pird_id OR fif_gime_iskur IS NULL OR fif_gime_iskur <> ?ts)",
        {{"ts", kFromSupplier}});
    return !r.rows.empty() && r.rows[0][0].is_number() && r.rows[0][0].integer() == 0;
}

void layer_origin(Step& s) {
    // Each column with its copy is one unit: the next run looks for the column alone.
    bool copied = true;
    s.unit([&] {
        if (s.add_column("fifas", "fif_gime_iskur_id", "char(10)", "", {.fill_nulls = false}))
            copied = !s.exec("UPDATE fifas SET fif_gime_iskur_id = fif_pird_id");
    });
    s.add_index("fifas", "fif_gime_iskur_id");
    s.unit([&] {
        if (s.add_column("fifas", "fif_gime_iskur", "char(2)", "", {.fill_nulls = false}))
            copied = !s.exec("UPDATE fifas SET fif_gime_iskur = ?ts WHERE fif_pird_id IS NOT NULL",
                             {{"ts", kFromSupplier}}) &&
                     copied;
    });
    s.add_index("fifas", "fif_gime_iskur");

    if (!tk::laukas(s, "fifas", "fif_pird_id")) return;
    // The purchase line of a layer goes only once it is held in the new columns.
    if (!copied || !origin_held(s)) {
        s.say("Laukas fif_pird_id , lentelei:fifas paliekamas: ne visu FIFO irasu kilme perkelta");
        return;
    }
    if (tk::lentele(s, "fifas")) {
        s.drop_by_name("fifas", "fifas_idx13", Found::Index, {.line = Line::none()});
        s.drop_by_name("fifas", "fif_pird_id", Found::Index, {.line = Line::none()});
    }
    s.drop_column("fifas", "fif_pird_id", {.line = Line::none(), .drop_index = false});
}

}  // namespace

void versija_335(Step& s) {
    s.begin("2013.10.13");
    layer_origin(s);
    s.run_script("\\sql\\p_fifas1_335.sql");
    s.run_script("\\sql\\p_fifas1_1_335.sql");
    layouts::register_all(s, {layouts::kSupplierOrder2, layouts::kPurchaseGoods});
}

}  // namespace upgrade
