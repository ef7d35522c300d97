// FIFO recomputes through `p_fifas1`, the purchase-price wrappers, the fiscal printer programming
// and the status of the orders a sale draws on.
#include <string>
#include <vector>

#include "toolkit/check.h"
#include "toolkit/fixers/fixers.h"
#include "toolkit/fixers/internal.h"

namespace tk {

namespace {

// Each product's FIFO layers recomputed from the beginning, in the order given. A recompute from
// the beginning may run twice: the products go to the server many at a time.
void recompute_from_start(Session& s, const std::vector<db::Value>& products) {
    exec_each(s, "EXEC p_fifas1 ?pre, ?nuo", "pre", products, {{"nuo", kFifoFromStart}}, "c_fifas1");
}

std::vector<db::Value> column(const db::ResultSet& r, std::string_view name) {
    std::vector<db::Value> out;
    for (size_t i = 0; i < r.size(); ++i) out.push_back(r.at(i, name));
    return out;
}

db::Value price_function(Session& s, std::string_view function, const db::Value& date, const db::Value& product,
                         std::string_view warehouse) {
    std::optional<db::ResultSet> r =
        fixers::select(s, "SELECT dbo." + std::string(function) + "(?data, ?pre, ?san) AS kaina",
                       {{"data", date}, {"pre", product}, {"san", std::string(warehouse)}}, "c_pirk_kaina");
    if (!r || r->empty()) return db::Value();
    return r->rows[0][0];
}

// One row of an order's status table: a line with one sale line drawing on it (or none).
struct StatusRow {
    db::Decimal sold, remaining;
    bool confirmed = false;
};

// 16 when everything is sold by confirmed sales, `partly` when some confirmed sale draws on the
// order, `none` when nothing is sold (or nothing confirmed).
int order_status(const std::vector<StatusRow>& rows, int none) {
    bool nothing_sold = true, all_done = true, any_confirmed = false;
    for (const StatusRow& r : rows) {
        nothing_sold = nothing_sold && r.sold.is_zero();
        all_done = all_done && r.remaining.sign() <= 0 && r.confirmed;
        any_confirmed = any_confirmed || r.confirmed;
    }
    if (nothing_sold) return none;
    if (all_done) return 16;
    return any_confirmed ? 24 : none;
}

// The order kinds a sale line draws on.
struct OrderKind {
    const char* header;      // order header table
    const char* head_id;     // its key
    const char* status;      // status column
    const char* percent;     // sold percentage column
    const char* lines;       // order line table
    const char* line_id;     // line key
    const char* line_head;   // line's order column
    const char* ordered;     // ordered quantity
    const char* sale_link;   // the sale line's column that names the order line
    const char* sold_fn;     // server function: quantity of the line sold
    const char* line_filter; // which lines count
    int none;                // status when nothing is sold
};

constexpr OrderKind kCustomer{"uzsakymaip_h", "uzsph_id", "uzsph_stat_id", "uzsph_procp", "uzsakymaip_d",
                              "uzspd_id", "uzspd_uzsph_id", "uzspd_uzsakyta", "pard_uzspd_id",
                              "f_uzspd_parduota", " AND d.uzspd_atsaukta = 0", 14};
constexpr OrderKind kProduction{"uzsakymaig_h", "uzsgh_id", "uzsgh_stat_id", "uzsgh_procp", "uzsakymaig_d",
                                "uzsgd_id", "uzsgd_uzsgh_id", "uzsgd_uzsakyta", "pard_uzsgd_id",
                                "f_uzsgd_parduota", "", 5};

void order_statuses(Session& s, const OrderKind& k, const db::Value& sale_id) {
    bool production = &k == &kProduction;
    std::optional<db::ResultSet> orders = fixers::select(
        s,
        std::string("SELECT DISTINCT d.") + k.line_head + " AS uzs_id FROM pardavimai_d p JOIN " + k.lines +
            " d ON d." + k.line_id + " = p." + k.sale_link + " WHERE p.pard_parh_id = ?sale",
        {{"sale", sale_id}}, "c_uzs");
    if (!orders) return;
    for (size_t i = 0; i < orders->size(); ++i) {
        db::Params order{{"o", orders->at(i, "uzs_id")}};
        std::string sql = std::string("SELECT dbo.") + k.sold_fn + "(d." + k.line_id + ") AS sold, d." + k.ordered +
                          " AS ordered, ISNULL(h.parh_patvirtinta, 0) AS confirmed";
        if (production) sql += ", dbo.f_uzsgd_pagaminta(d.uzsgd_id) AS made, d.uzsgd_pakuote, d.uzsgd_pakuoteje";
        sql += std::string(" FROM ") + k.lines + " d LEFT JOIN pardavimai_d p ON p." + k.sale_link + " = d." +
               k.line_id + " LEFT JOIN pardavimai_h h ON h.parh_id = p.pard_parh_id WHERE d." + k.line_head +
               " = ?o" + k.line_filter;
        std::optional<db::ResultSet> r = fixers::select(s, sql, order, "c_uzs_eil");
        if (!r) continue;
        std::vector<StatusRow> rows;
        for (size_t j = 0; j < r->size(); ++j) {
            // A function that knows of nothing sold or made gives null: nothing.
            StatusRow row{r->at(j, "sold").decimal(), {}, r->at(j, "confirmed").integer() == 1};
            db::Decimal base = r->at(j, "ordered").decimal();
            if (production) {
                base = r->at(j, "made").decimal();
                db::Decimal per = r->at(j, "uzsgd_pakuoteje").decimal();
                // A line counted in packages of no stated size is taken in units, not divided by 0.
                if (r->at(j, "uzsgd_pakuote").integer() == 1 && !per.is_zero())
                    base = db::Decimal::divide(base, per, 6);
            }
            row.remaining = base - row.sold;
            rows.push_back(row);
        }
        order.emplace_back("st", order_status(rows, k.none));
        exec(s, std::string("UPDATE ") + k.header + " SET " + k.status + " = ?st WHERE " + k.head_id + " = ?o", order);
        // Ordered quantities that add up to 0 make this fail; the order keeps its percentage.
        std::string lines = std::string(" FROM ") + k.lines + " d WHERE d." + k.line_head + " = ?o" + k.line_filter;
        exec(s,
             std::string("UPDATE ") + k.header + " SET " + k.percent + " = (SELECT SUM(ISNULL(dbo." + k.sold_fn +
                 "(d." + k.line_id + "), 0))" + lines + ") / ISNULL((SELECT SUM(d." + k.ordered + ")" + lines +
                 "), 0.001) * 100 WHERE " + k.head_id + " = ?o",
             order);
    }
}

}  // namespace

void fix_118(Session& s) {
    // Only stock goods have layers; the server picks them rather than sending the whole catalogue.
    std::optional<db::ResultSet> r = fixers::select(s, "SELECT pre_id FROM prekes WHERE pre_tipas = 1", {}, "c_prekes");
    if (r) recompute_from_start(s, column(*r, "pre_id"));
}

void fifo_perskaiciavimas1(Session& s) {
    std::optional<db::ResultSet> r = fixers::select(
        s,
        "SELECT fif_pre_id FROM fifas WHERE fif_kur = 'SP' AND NOT EXISTS "
        "(SELECT 1 FROM pardavimai_d WHERE pardavimai_d.pard_id = fifas.fif_kur_id)",
        {}, "c_fifas");
    if (r) recompute_from_start(s, column(*r, "fif_pre_id"));
}

db::Value f_pirk_pask(Session& s, const db::Value& date, const db::Value& product, std::string_view warehouse) {
    return price_function(s, "f_pirk_pask", date, product, warehouse);
}
db::Value f_pirkp_pask(Session& s, const db::Value& date, const db::Value& product, std::string_view warehouse) {
    return price_function(s, "f_pirkp_pask", date, product, warehouse);
}
db::Value f_pirk_vid(Session& s, const db::Value& date, const db::Value& product, std::string_view warehouse) {
    return price_function(s, "f_pirk_vid", date, product, warehouse);
}

void pos_programuoti(Session& s, std::shared_ptr<fiscal::CallLog> log) {
    std::unique_ptr<fiscal::Printer> fp;
    try {
        fp = fiscal::create(fiscal::kFp550, std::move(log));
    } catch (const fiscal::Error& e) {
        s.say(e.what());
        return;
    }
    // The calls go to the object just created: nothing else here answers to the printer's name.
    s.say(std::to_string(fp->init()));
    s.say(std::to_string(fp->open(1, "19200,n,8,1")));
    s.say(std::to_string(fp->cmdline(85, "B-,TAROS SUPIRKIMAS[IŠĖMIMAS]")));
}

void statusas_uzsakp(Session& s, const db::Value& sale_id) {
    order_statuses(s, kCustomer, sale_id);
    order_statuses(s, kProduction, sale_id);
}

}  // namespace tk
