#pragma once
// The customs-code catalogue filled from the update's local table `tmp\kpn`, and the items of one
// installation given their customs codes, unit weights and (from 3.76) countries from `tmp\ppp`.
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/dbf.h"
#include "toolkit/text.h"
#include "upgrade/step/step.h"
#include "upgrade/v1x/shipped_tables.h"

namespace upgrade::customs {

// The installation whose items the update classifies.
inline constexpr std::string_view kItemsInstallation = "3412";

inline const Shipped kCodes{"tmp\\kpn", {"kodas", "pavadinima"}};
inline const Shipped kItems{"tmp\\ppp", {"pre_id", "muit_id", "svoris", "svorisb"}};
inline const Shipped kItemsWithCountry{"tmp\\ppp", {"pre_id", "muit_id", "svoris", "svorisb", "sal_id"}};

// A text field trimmed on both sides; a null field is empty.
inline std::string trimmed(const dbf::Table& t, size_t rec, const char* field) {
    return std::string(tk::trim(t.get(rec, field).text()));
}

// A number field; null counts as 0.
inline db::Decimal number(const dbf::Table& t, size_t rec, const char* field) {
    db::Value v = t.get(rec, field);
    return v.is_null() ? db::Decimal() : v.decimal();
}

// Every code of the table that the catalogue lacks is inserted with its description; a code it
// holds stays as it is. A code listed twice is inserted once, with the first row's description.
inline void add_missing_codes(Step& s, const dbf::Table& codes) {
    for (size_t rec : codes.records())
        s.exec("INSERT INTO muitines (muit_id, muit_pav) SELECT ?id, ?pav "
               "WHERE NOT EXISTS (SELECT 1 FROM muitines WHERE muit_id = ?id)",
               {{"id", trimmed(codes, rec, "kodas")}, {"pav", trimmed(codes, rec, "pavadinima")}});
}

// Each row names an item: it takes the row's customs code when the catalogue holds it (replacing
// its own), the row's weights where its own are still 0, and with `countries` the row's country
// when `salys` holds it. Rows of items that do not exist change nothing.
inline void classify_items(Step& s, const dbf::Table& items, bool countries) {
    for (size_t rec : items.records()) {
        const std::string item = trimmed(items, rec, "pre_id");
        if (item.empty()) continue;
        const std::string code = trimmed(items, rec, "muit_id");
        if (!code.empty())
            s.exec("UPDATE prekes SET pre_muit_id = ?code WHERE pre_id = ?pre "
                   "AND EXISTS (SELECT 1 FROM muitines WHERE muit_id = ?code)",
                   {{"code", code}, {"pre", item}});
        for (auto [field, column] : {std::pair{"svoris", "pre_svoris_vnt"}, {"svorisb", "pre_svorisb_vnt"}}) {
            db::Decimal weight = number(items, rec, field);
            if (weight == db::Decimal()) continue;
            const std::string col(column);
            s.exec("UPDATE prekes SET " + col + " = ?w WHERE pre_id = ?pre AND " + col + " = 0",
                   {{"w", weight}, {"pre", item}});
        }
        if (!countries) continue;
        db::Decimal country = number(items, rec, "sal_id");
        if (country == db::Decimal()) continue;
        s.exec("UPDATE prekes SET pre_sal_id = ?sal WHERE pre_id = ?pre AND EXISTS (SELECT 1 FROM salys WHERE sal_id = ?sal)",
               {{"sal", country}, {"pre", item}});
    }
}

}  // namespace upgrade::customs
