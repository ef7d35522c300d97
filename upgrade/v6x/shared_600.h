#pragma once
// What several steps of versions 6.00 to 6.46 do alike: the ten tables of stock lines with their
// line date and header, the scripts of the server triggers named after a line's product column, a
// header's date column and a header's product column, the stored average prices of every product,
// the trimming of bar codes, the completion percentages of orders and the re-pairing of the journal
// entries on the employees' account.
#include <string>
#include <string_view>
#include <vector>

#include "upgrade/step/step.h"

namespace upgrade::v6 {

// One table of stock lines: its line date, the header it belongs to with the header's date, and
// the link of the line to its header.
struct StockLines {
    const char* table;
    const char* date;
    const char* header;
    const char* header_date;
    const char* link;
    const char* header_key;
};

// The ten tables in the order in which the line dates are added and filled.
inline constexpr StockLines kStockLines[] = {
    {"nurasymai_d", "nurd_data", "nurasymai_h", "nurh_data", "nurd_nurh_id", "nurh_id"},
    {"inventorizacija_d", "invd_data", "inventorizacija_h", "invh_data", "invd_invh_id", "invh_id"},
    {"perkelimai_d", "perd_data", "perkelimai_h", "perh_data", "perd_perh_id", "perh_id"},
    {"pirkimai_d", "pird_data", "pirkimai_h", "pirh_data", "pird_pirh_id", "pirh_id"},
    {"pirkimaig_d", "pirgd_data", "pirkimaig_h", "pirgh_data", "pirgd_pirgh_id", "pirgh_id"},
    {"pardavimai_d", "pard_data", "pardavimai_h", "parh_data", "pard_parh_id", "parh_id"},
    {"pardavimaig_d", "pargd_data", "pardavimaig_h", "pargh_data", "pargd_pargh_id", "pargh_id"},
    {"servisas_d", "serd_data", "servisas_h", "serh_data", "serd_serh_id", "serh_id"},
    {"gamyba_z", "gamz_data", "gamyba_h", "gamh_data", "gamz_gamh_id", "gamh_id"},
    {"gamyba_p", "gamp_data", "gamyba_h", "gamh_data", "gamp_gamh_id", "gamh_id"},
};

// Runs `\sql\<name>.sql` for each name, in order, printing each result.
void run_scripts(Step& s, std::initializer_list<std::string_view> names);

// The orders in which the steps run the scripts of the ten line triggers `tr_<prefix>_pre_id`.
enum class LineTriggerOrder {
    ByLineDate,  // the order of the line dates (6.16, 6.18)
    ByStock,     // inventories first, service lines last (6.22, 6.31, 6.34)
};
// The ten line-trigger scripts `\sql\tr_<prefix>_pre_id_<version>.sql`.
void line_trigger_scripts(Step& s, LineTriggerOrder order, std::string_view version);
// The nine header-date trigger scripts `\sql\tr_<prefix>_data_<version>.sql` (6.24, 6.25).
void header_date_trigger_scripts(Step& s, std::string_view version);
// The nine header product-trigger scripts `\sql\tr_<prefix>_pre_id_<version>.sql` (6.29 to 6.31).
void header_product_trigger_scripts(Step& s, std::string_view version);

// The four stored average prices of every product from the server's average-price functions, as
// of the day of the run in every warehouse, in one statement (6.22, 6.34).
void average_prices(Step& s);

// Leading blanks off the unit and package bar codes of every product that has them (6.24 to 6.28).
void trim_bar_codes(Step& s);

// The day of the run: the workstation's date, without time.
db::Value day_of_run(Step& s);

// A completion percentage of the orders of one kind, recomputed from the lines of each order.
struct OrderPercentage {
    const char* header;       // the order headers
    const char* key;          // their key
    const char* column;       // the percentage, numeric(8,2)
    const char* lines;        // the order lines
    const char* line_header;  // a line's order
    const char* done;         // what is done of line d, a server function of its key
    const char* ordered;      // the line's ordered quantity
};
inline constexpr OrderPercentage kSold{"uzsakymaip_h", "uzsph_id", "uzsph_procp", "uzsakymaip_d", "uzspd_uzsph_id",
                                       "dbo.f_uzspd_parduota(d.uzspd_id)", "uzspd_uzsakyta"};
inline constexpr OrderPercentage kOrderedFromSuppliers{"uzsakymaip_h", "uzsph_id", "uzsph_proct", "uzsakymaip_d",
                                                       "uzspd_uzsph_id", "dbo.f_uzspd_uzsakytat(d.uzspd_id)",
                                                       "uzspd_uzsakyta"};
inline constexpr OrderPercentage kPurchased{"uzsakymait_h", "uzsth_id", "uzsth_proct", "uzsakymait_d", "uzstd_uzsth_id",
                                            "dbo.f_uzstd_nupirkta(d.uzstd_id)", "uzstd_uzsakyta"};
// Sets the percentage of every order to what is done of its lines over what they order, times 100,
// to the cent: a line of which nothing is known to be done counts 0, an order whose lines order no
// quantity at all counts 0.001, and an order without lines gets none. An order whose lines' ordered
// quantities add up to 0 gets none either (null), where the division would fail. Every order in
// one statement; a percentage beyond what the column holds is written order by order, so that its
// order shows its own dialog and no other order fails with it; when the statement fails, order by
// order again. With `progress`, the count of orders and the current one at column 43.
void order_percentages(Step& s, const OrderPercentage& p, bool progress);

// The entries of the journal since 2018 that book on the employees' account (para_darbuotojai,
// a prefix of the account; blank: every entry), paired anew one after another in the order of their
// dates, each entry's pairing one unit; an entry whose pairing stops is named on the console.
void repair_employee_pairing(Step& s);

// A change made only in the run that adds `column` to `table` (the column probe alone): the
// addition and `body` one unit. Gives true when the column was missing.
bool with_new_column(Step& s, std::string_view table, std::string_view column, const std::function<void()>& body);

}  // namespace upgrade::v6
