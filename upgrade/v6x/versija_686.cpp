// The stock fixer; the picking list with storage places on three forms; the stock reservations of
// unconfirmed service orders, sales and transfers registered again.
#include "toolkit/fixers/fixers.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

namespace {

struct ReservingKind {
    const char* kind;      // the kind `p_likp` takes
    const char* likp_line; // the reservation's line column
    const char* heading;   // the console line before its lines
    const char* select;    // its unconfirmed lines: kind, product, date, header, line, warehouse,
                           // quantity, packaging, per package, entered by
};

constexpr ReservingKind kKinds[] = {
    {"serv", "likp_serd_id", "Tvarko serviso panaudotus likucius",
     "SELECT d.serd_tipas, d.serd_pre_id, h.serh_data, h.serh_id, d.serd_id, h.serh_san_id, d.serd_kiekis, "
     "d.serd_pakuote, d.serd_pakuoteje, d.serd_ivede FROM servisas_d d JOIN servisas_h h ON h.serh_id = d.serd_serh_id "
     "WHERE h.serh_patvirtinta <> 1"},
    {"pard", "likp_pard_id", "Tvarko pardavimu panaudotus likucius",
     "SELECT d.pard_tipas, d.pard_pre_id, h.parh_data, h.parh_id, d.pard_id, h.parh_san_id, d.pard_parduota, "
     "d.pard_pakuote, d.pard_pakuoteje, d.pard_ivede FROM pardavimai_d d JOIN pardavimai_h h ON h.parh_id = "
     "d.pard_parh_id WHERE h.parh_patvirtinta <> 1"},
    {"perk", "likp_perd_id", "Tvarko perkelimu panaudotus likucius",
     "SELECT d.perd_tipas, d.perd_pre_id, h.perh_data, h.perh_id, d.perd_id, h.perh_san1_id, d.perd_perkelta, "
     "d.perd_pakuote, d.perd_pakuoteje, d.perd_ivede FROM perkelimai_d d JOIN perkelimai_h h ON h.perh_id = "
     "d.perd_perh_id WHERE h.perh_patvirtinta <> 1"},
};

// One kind's reservations go and come again together: a failing registration leaves the old ones.
void rebuild(Step& s, const ReservingKind& k) {
    s.unit([&] {
        s.exec(std::string("DELETE FROM lik_panaudotas WHERE ") + k.likp_line + " IS NOT NULL");
        const db::ResultSet lines = s.query(k.select);
        if (lines.rows.empty()) return;
        s.say(k.heading);
        s.say("");
        long long at = 0;
        for (const db::Row& r : lines.rows) {
            ++at;
            if (s.session().env.console)
                s.session().console.progress({{0, std::to_string(lines.rows.size())}, {20, std::to_string(at)}});
            const int64_t kind = r[0].is_null() ? 0 : r[0].integer();
            if (kind != 1 && kind != 3) continue;
            s.exec("EXEC p_likp ?kind, ?head, ?line, ?san, ?pre, ?data, ?kiekis, ?pak, ?pakuoteje, ?login",
                   {{"kind", std::string(k.kind)}, {"head", r[3]}, {"line", r[4]}, {"san", r[5]}, {"pre", r[1]},
                    {"data", r[2]}, {"kiekis", r[6]}, {"pak", r[7]}, {"pakuoteje", r[8]}, {"login", r[9]}});
        }
        s.end_progress();
        // Every reservation of the kind now is one just registered: all are entered.
        s.exec(std::string("UPDATE lik_panaudotas SET likp_ivesta = 1 WHERE ") + k.likp_line + " IS NOT NULL");
    });
}

}  // namespace

void versija_686(Step& s) {
    s.begin("2021.07.09");
    tk::tvarkyti_likuciai(s);
    for (const char* form : {"pard_dok", "pard_iv", "pardk_dok"})
        tk::prideti_sab(s, form, "pard_alapas2", text::kPickingListWithStoragePlaces);
    for (const ReservingKind& k : kKinds) rebuild(s, k);
}

}  // namespace upgrade
