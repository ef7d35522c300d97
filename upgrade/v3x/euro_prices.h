#pragma once
// The sale documents whose line prices the euro changeover converts: sales, service orders and
// sale returns, each with its header's key, date and total and its lines' quantity, rate and prices.
#include <string_view>

namespace upgrade::euro {

inline constexpr std::string_view kConversionLine = "Perskaiciuoja tik pardavimo kainas LTL->EUR iki 2015.01.01";

struct PricedLines {
    const char* header;
    const char* key;
    const char* date;
    const char* total;
    const char* lines;
    const char* link;
    const char* quantity;
    const char* rate;
    const char* net;
    const char* gross;
    int litas_scale;  // places the litas-to-euro division rounds to
};

// In the order the conversions treat them.
inline constexpr PricedLines kDocuments[] = {
    {"pardavimai_h", "parh_id", "parh_data", "parh_par_pard", "pardavimai_d", "pard_parh_id", "pard_parduota",
     "pard_kursas", "pard_pard", "pard_pardp", 6},
    {"servisas_h", "serh_id", "serh_data", "serh_pard", "servisas_d", "serd_serh_id", "serd_kiekis", "serd_kursas",
     "serd_pard", "serd_pardp", 6},
    {"pardavimaig_h", "pargh_id", "pargh_data", "pargh_gra_pard", "pardavimaig_d", "pargd_pargh_id",
     "pargd_grazinta", "pargd_kursas", "pargd_gkaina", "pargd_gkainap", 4},
};

}  // namespace upgrade::euro
