#pragma once
// The old character keys that step 5.20 drops: those the key conversion kept of sales, sale
// returns, transfers, purchases, purchase returns, POS receipts, payments and FIFO layers and of the
// references to them, table by table in the order they go. Those of the other converted tables
// (write-offs, inventories, service orders, production, the old journal, the payments' own key)
// stay.
#include <initializer_list>

namespace upgrade::v5 {

struct OldKeys {
    const char* table;
    std::initializer_list<const char*> columns;
};

inline const OldKeys kOldKeys520[] = {
    {"pardavimai_d", {"pard_id_old", "pard_parh_id_old"}},
    {"pardavimai_h", {"parh_id_old", "parh_mokh_id_old"}},
    {"pardavimaig_d", {"pargd_id_old", "pargd_pargh_id_old", "pargd_pard_id_old", "pargd_serd_id_old"}},
    {"pardavimaig_h", {"pargh_id_old", "pargh_mokh_id_old"}},
    {"perkelimai_d", {"perd_perh_id_old", "perd_id_old"}},
    {"perkelimai_h", {"perh_id_old"}},
    {"pirkimai_d", {"pird_id_old", "pird_pirh_id_old"}},
    {"pirkimai_h", {"pirh_id_old", "pirh_mokh_id_old"}},
    {"pirkimaig_d", {"pirgd_pird_id_old"}},
    {"pirkimaig_h", {"pirgh_mokh_id_old"}},
    {"pos_d",
     {"posd_posh_id_old", "posd_pird_id_old", "posd_pirgd_id_old", "posd_pard_id_old", "posd_pargd_id_old",
      "posd_serd_id_old"}},
    {"pos_h",
     {"posh_id_old", "posh_pirh_id_old", "posh_pirgh_id_old", "posh_parh_id_old", "posh_pargh_id_old",
      "posh_serh_id_old"}},
    {"mokejimai_d",
     {"mokd_id_old", "mokd_pirh_id_old", "mokd_pirgh_id_old", "mokd_parh_id_old", "mokd_pargh_id_old",
      "mokd_serh_id_old", "mokd_mokh_id_old"}},
    {"mokejimai_h", {"mokh_pirh_id_old", "mokh_pirgh_id_old", "mokh_parh_id_old", "mokh_pargh_id_old", "mokh_serh_id_old"}},
    {"fifas", {"fif_id_old"}},
};

}  // namespace upgrade::v5
