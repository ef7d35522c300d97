// Stock reservations of unconfirmed documents (`lik_panaudotas`, written by the server procedure
// `p_likp`) and the per-warehouse product rows `likuciai`.
#include <string>
#include <vector>

#include "toolkit/check.h"
#include "toolkit/fixers/fixers.h"
#include "toolkit/fixers/internal.h"

namespace tk {

namespace {

// One kind of document that reserves stock: where its lines are and what `p_likp` is given.
struct Kind {
    const char* name;          // the kind text `p_likp` takes
    const char* header;        // header table
    const char* lines;         // line table
    const char* head_id;       // header key
    const char* line_id;       // line key
    const char* line_head;     // the line's header column
    const char* confirmed;     // confirmed flag of the header
    const char* warehouse;     // header's warehouse (for transfers the one the goods leave)
    const char* product;       // line's product
    const char* date;          // header's date
    const char* quantity;      // line's quantity
    const char* package;       // line's package flag
    const char* per_package;   // line's quantity per package
    const char* line_kind;     // line's kind: 1 goods, 2 service, 3 tare
    const char* likp_head;     // reservation's header column of this kind
    const char* likp_line;     // reservation's line column of this kind
};

constexpr Kind kPard{"pard", "pardavimai_h", "pardavimai_d", "parh_id", "pard_id", "pard_parh_id",
                     "parh_patvirtinta", "parh_san_id", "pard_pre_id", "parh_data", "pard_parduota",
                     "pard_pakuote", "pard_pakuoteje", "pard_tipas", "likp_parh_id", "likp_pard_id"};
constexpr Kind kServ{"serv", "servisas_h", "servisas_d", "serh_id", "serd_id", "serd_serh_id",
                     "serh_patvirtinta", "serh_san_id", "serd_pre_id", "serh_data", "serd_kiekis",
                     "serd_pakuote", "serd_pakuoteje", "serd_tipas", "likp_serh_id", "likp_serd_id"};
constexpr Kind kPerk{"perk", "perkelimai_h", "perkelimai_d", "perh_id", "perd_id", "perd_perh_id",
                     "perh_patvirtinta", "perh_san1_id", "perd_pre_id", "perh_data", "perd_perkelta",
                     "perd_pakuote", "perd_pakuoteje", "perd_tipas", "likp_perh_id", "likp_perd_id"};
constexpr Kind kPirkg{"pirkg", "pirkimaig_h", "pirkimaig_d", "pirgh_id", "pirgd_id", "pirgd_pirgh_id",
                      "pirgh_patvirtinta", "pirgh_san_id", "pirgd_pre_id", "pirgh_data", "pirgd_grazinta",
                      "pirgd_pakuote", "pirgd_pakuoteje", "pirgd_tipas", "likp_pirgh_id", "likp_pirgd_id"};

// Calls `p_likp` for every line of every unconfirmed document of the kind; `line_kinds`, when not
// empty, limits the lines to those kinds (an SQL list such as "1, 3").
void register_lines(Session& s, const Kind& k, std::string_view line_kinds = {}) {
    std::string sql = std::string("SELECT h.") + k.head_id + " AS head_id, d." + k.line_id + " AS line_id, h." +
                      k.warehouse + " AS san, d." + k.product + " AS pre, h." + k.date + " AS data, d." +
                      k.quantity + " AS kiekis, d." + k.package + " AS pak, d." + k.per_package +
                      " AS pakuoteje FROM " + k.header + " h JOIN " + k.lines + " d ON d." + k.line_head +
                      " = h." + k.head_id + " WHERE h." + k.confirmed + " = 0";
    if (!line_kinds.empty()) sql += std::string(" AND d.") + k.line_kind + " IN (" + std::string(line_kinds) + ")";
    std::optional<db::ResultSet> r = fixers::select(s, sql, {}, "c_likp_lines");
    if (!r) return;
    for (size_t i = 0; i < r->size(); ++i) {
        db::Params p{{"kind", std::string(k.name)}};
        for (const char* c : {"head_id", "line_id", "san", "pre", "data", "kiekis", "pak", "pakuoteje"})
            p.emplace_back(c, r->at(i, c));
        p.emplace_back("login", s.system_user);
        exec(s, "EXEC p_likp ?kind, ?head_id, ?line_id, ?san, ?pre, ?data, ?kiekis, ?pak, ?pakuoteje, ?login", p,
             "c_likp_call");
        use0(s, "c_likp_call");
    }
}

// The entered reservation's quantity becomes that of its line in a still unconfirmed document (0
// when there is none), and the other entered reservations of that line and product go.
void refresh_reservation(Session& s, const Kind& k, const db::Value& likp_id, const db::Value& head,
                         const db::Value& line, const db::Value& product) {
    db::Params p{{"id", likp_id}, {"h", head}, {"d", line}, {"p", product}};
    exec(s,
         std::string("UPDATE lik_panaudotas SET likp_kiekis_out = (SELECT ISNULL(SUM(d.") + k.quantity + "), 0) FROM " +
             k.lines + " d JOIN " + k.header + " h ON h." + k.head_id + " = d." + k.line_head + " WHERE h." +
             k.head_id + " = ?h AND h." + k.confirmed + " = 0 AND d." + k.line_id + " = ?d AND d." + k.product +
             " = ?p) WHERE likp_id = ?id",
         p);
    exec(s,
         std::string("DELETE FROM lik_panaudotas WHERE likp_ivesta = 1 AND likp_id <> ?id AND ") + k.likp_head +
             " = ?h AND " + k.likp_line + " = ?d AND likp_pre_id = ?p",
         p);
}

}  // namespace

void ideti_likp_tmp(Session& s) {
    for (const Kind* k : {&kPard, &kServ, &kPerk, &kPirkg}) register_lines(s, *k);
}

void tvarkyti_likp(Session& s) {
    std::optional<db::ResultSet> ids =
        fixers::select(s, "SELECT likp_id FROM lik_panaudotas WHERE likp_ivesta = 1", {}, "c_likp_ids");
    if (!ids) return;
    for (size_t i = 0; i < ids->size(); ++i) {
        std::optional<db::ResultSet> row = fixers::select(
            s,
            "SELECT likp_id, likp_serh_id, likp_serd_id, likp_parh_id, likp_pard_id, likp_pre_id "
            "FROM lik_panaudotas WHERE likp_id = ?id",
            {{"id", ids->at(i, "likp_id")}}, "c_likp_row");
        // Gone: a duplicate removed while an earlier reservation was handled.
        if (!row || row->empty()) continue;
        const db::Value& id = row->at(0, "likp_id");
        const db::Value& product = row->at(0, "likp_pre_id");
        if (!fixers::empty_value(row->at(0, "likp_serh_id")))
            refresh_reservation(s, kServ, id, row->at(0, "likp_serh_id"), row->at(0, "likp_serd_id"), product);
        if (!fixers::empty_value(row->at(0, "likp_parh_id")))
            refresh_reservation(s, kPard, id, row->at(0, "likp_parh_id"), row->at(0, "likp_pard_id"), product);
    }
}

void tvarkyti_likp1(Session& s) {
    exec(s, "DELETE FROM lik_panaudotas WHERE likp_ivesta = 0 AND likp_data < DATEADD(day, -1, GETDATE())");
    exec(s, "DELETE FROM lik_panaudotas WHERE likp_pre_id IN (SELECT pre_id FROM prekes WHERE pre_tipas = 2)");
    for (const Kind* k : {&kServ, &kPard, &kPerk, &kPirkg}) {
        std::string of_kind = std::string(k->likp_head) + " IS NOT NULL AND " + k->likp_line + " IS NOT NULL";
        exec(s, "DELETE FROM lik_panaudotas WHERE likp_ivesta = 1 AND " + of_kind);
        register_lines(s, *k, "1, 3");
        exec(s, "UPDATE lik_panaudotas SET likp_ivesta = 1 WHERE " + of_kind);
    }
}

bool f_pre_lik_ins(Session& s, const db::Value& product_id) {
    std::optional<db::ResultSet> stores = fixers::select(
        s,
        "SELECT s.san_id, ISNULL(g.sgr_priskirti_pk, 0) AS priskirti FROM sandeliai s "
        "LEFT JOIN sgrupes g ON g.sgr_id = s.san_sgr_id ORDER BY s.san_id",
        {}, "c_lik_san");
    // A read that fails leaves rows missing as surely as a failing insert does.
    if (!stores) return false;
    std::optional<db::ResultSet> product;
    for (size_t i = 0; i < stores->size(); ++i) {
        db::Params key{{"p", product_id}, {"s", stores->at(i, "san_id")}};
        std::optional<db::ResultSet> has =
            fixers::select(s, "SELECT COUNT(*) AS n FROM likuciai WHERE lik_pre_id = ?p AND lik_san_id = ?s", key,
                           "c_lik_kiek");
        if (!has || has->empty()) return false;
        if (has->at(0, "n").integer() > 0) continue;
        if (!product) {
            product = fixers::select(
                s,
                "SELECT ISNULL(pre_kaina_a, 0) AS a, ISNULL(pre_kaina_ap, 0) AS ap, ISNULL(pre_kaina_b, 0) AS b, "
                "ISNULL(pre_kaina_bp, 0) AS bp, ISNULL(pre_kaina_c, 0) AS c, ISNULL(pre_kaina_cp, 0) AS cp, "
                "ISNULL(pre_kaina_s, 0) AS s, ISNULL(pre_kaina_sp, 0) AS sp, ISNULL(pre_kaina_p, 0) AS p, "
                "ISNULL(pre_kaina_pp, 0) AS pp, pre_likutis_signal FROM prekes WHERE pre_id = ?p",
                {{"p", product_id}}, "c_lik_pre");
            if (!product) return false;
        }
        // An id that names no product gets no rows: a row of a product that does not exist is no
        // stock figure of anything.
        if (product->empty()) return true;
        db::Params p = key;
        for (const char* c : {"a", "ap", "b", "bp", "c", "cp", "s", "sp", "pp"})
            p.emplace_back(std::string("k") + c, product->at(0, c));
        p.emplace_back("kp", product->at(0, "p"));
        p.emplace_back("signal", product->at(0, "pre_likutis_signal"));
        p.emplace_back("yra", stores->at(i, "priskirti"));
        if (exec(s,
                 "INSERT INTO likuciai (lik_pre_id, lik_san_id, lik_kaina_a, lik_kaina_ap, lik_kaina_b, lik_kaina_bp, "
                 "lik_kaina_c, lik_kaina_cp, lik_kaina_s, lik_kaina_sp, lik_kaina_p, lik_kaina_pp, "
                 "lik_likutis_signal, lik_yra_sandelyje) VALUES (?p, ?s, ?ka, ?kap, ?kb, ?kbp, ?kc, ?kcp, ?ks, ?ksp, "
                 "?kp, ?kpp, ?signal, ?yra)",
                 p, "c_lik_ins"))
            return false;
    }
    return true;
}

void tvarkyti_likuciai(Session& s) {
    std::optional<db::ResultSet> pairs = fixers::select(
        s,
        "SELECT lik_pre_id, lik_san_id, COUNT(*) AS n FROM likuciai GROUP BY lik_pre_id, lik_san_id "
        "HAVING COUNT(*) > 1 ORDER BY lik_pre_id, lik_san_id",
        {}, "c_lik_dvi");
    if (!pairs || pairs->empty()) return;
    s.say("Tvarkomas failas LIKUCIAI (>1)");
    for (size_t i = 0; i < pairs->size(); ++i) {
        const db::Value& product = pairs->at(i, "lik_pre_id");
        // The product's rows are deleted before they are made again; one transaction, so that a
        // failing insert gives the product its old rows back instead of leaving it without any.
        if (exec(s, "BEGIN TRANSACTION")) return;
        bool ok = !exec(s, "DELETE FROM likuciai WHERE lik_pre_id = ?p", {{"p", product}}) &&
                  f_pre_lik_ins(s, product);
        exec(s, ok ? "COMMIT TRANSACTION" : "ROLLBACK TRANSACTION");
        if (!ok) return;
    }
}

void tvarkyti_nepatvirtintas_operacijas(Session& s) {
    db::Date today = s.clock ? s.clock().date : workstation_now().date;
    db::DateTime cut{today.plus_days(-50), 0, 0, 0, 0};
    db::Params p{{"cut", cut}};
    exec(s, "DELETE FROM lik_panaudotas WHERE likp_data <= ?cut", p);
    struct Doc {
        const char *header, *lines, *confirmed, *date, *id, *line_head;
    };
    constexpr Doc kDocs[] = {
        {"pardavimai_h", "pardavimai_d", "parh_patvirtinta", "parh_data", "parh_id", "pard_parh_id"},
        {"pardavimaig_h", "pardavimaig_d", "pargh_patvirtinta", "pargh_data", "pargh_id", "pargd_pargh_id"},
        {"servisas_h", "servisas_d", "serh_patvirtinta", "serh_data", "serh_id", "serd_serh_id"},
        {"pirkimai_h", "pirkimai_d", "pirh_patvirtinta", "pirh_data", "pirh_id", "pird_pirh_id"},
        {"pirkimaig_h", "pirkimaig_d", "pirgh_patvirtinta", "pirgh_data", "pirgh_id", "pirgd_pirgh_id"},
        {"perkelimai_h", "perkelimai_d", "perh_patvirtinta", "perh_data", "perh_id", "perd_perh_id"},
    };
    for (const Doc& d : kDocs)
        exec(s, std::string("DELETE FROM ") + d.header + " WHERE " + d.confirmed + " = 0 AND " + d.date +
                    " <= ?cut AND NOT EXISTS (SELECT 1 FROM " + d.lines + " WHERE " + d.lines + "." + d.line_head +
                    " = " + d.header + "." + d.id + ")",
             p);
}

}  // namespace tk
