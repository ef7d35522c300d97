// The warehouse on every stock line, taken from its header; the lines' product triggers; the FIFO
// of fixed-asset goods recomputed.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

namespace {

struct LineWarehouse {
    const char* table;   // the line table
    const char* column;  // its new warehouse column
    const char* header;  // the header table
    const char* key;     // the header's key
    const char* link;    // the line's header column
    const char* source;  // the header's warehouse column
};

constexpr LineWarehouse kColumns[] = {
    {"nurasymai_d", "nurd_san_id", "nurasymai_h", "nurh_id", "nurd_nurh_id", "nurh_san_id"},
    {"inventorizacija_d", "invd_san_id", "inventorizacija_h", "invh_id", "invd_invh_id", "invh_san_id"},
    {"perkelimai_d", "perd_san1_id", "perkelimai_h", "perh_id", "perd_perh_id", "perh_san1_id"},
    {"perkelimai_d", "perd_san2_id", "perkelimai_h", "perh_id", "perd_perh_id", "perh_san2_id"},
    {"pirkimai_d", "pird_san_id", "pirkimai_h", "pirh_id", "pird_pirh_id", "pirh_san_id"},
    {"pirkimaig_d", "pirgd_san_id", "pirkimaig_h", "pirgh_id", "pirgd_pirgh_id", "pirgh_san_id"},
    {"pardavimai_d", "pard_san_id", "pardavimai_h", "parh_id", "pard_parh_id", "parh_san_id"},
    {"pardavimaig_d", "pargd_san_id", "pardavimaig_h", "pargh_id", "pargd_pargh_id", "pargh_san_id"},
    {"servisas_d", "serd_san_id", "servisas_h", "serh_id", "serd_serh_id", "serh_san_id"},
    {"gamyba_z", "gamz_san1_id", "gamyba_h", "gamh_id", "gamz_gamh_id", "gamh_san1_id"},
    {"gamyba_z", "gamz_san2_id", "gamyba_h", "gamh_id", "gamz_gamh_id", "gamh_san2_id"},
    {"gamyba_p", "gamp_san1_id", "gamyba_h", "gamh_id", "gamp_gamh_id", "gamh_san1_id"},
    {"gamyba_p", "gamp_san2_id", "gamyba_h", "gamh_id", "gamp_gamh_id", "gamh_san2_id"},
};

}  // namespace

void versija_668(Step& s) {
    s.begin("2021.02.22");
    v647::spare_parts_write_off(s);
    // Each column and its fill are one change: a run killed between them adds and fills it next time.
    for (const LineWarehouse& c : kColumns)
        s.unit([&] {
            const std::string fill = std::string("(SELECT h.") + c.source + " FROM " + c.header + " h WHERE h." + c.key +
                                     " = " + c.table + "." + c.link + ")";
            s.add_column(c.table, c.column, "char(10)", "", {.fill = fill});
        });
    for (const char* p : {"nurd", "invd", "perd", "pird", "pirgd", "pard", "serd", "pargd", "gamz", "gamp"})
        s.run_script(std::string("\\sql\\tr_") + p + "_pre_id_668.sql");
    s.say("IT perskaiciuoja fifo");
    const db::ResultSet assets = s.query("SELECT pre_id, pre_tipas FROM prekes WHERE pre_ilgalaikis = 1");
    for (const db::Row& r : assets.rows)
        if (!r[1].is_null() && r[1].integer() == 1) v647::fifo_from_start(s, r[0]);
}

}  // namespace upgrade
