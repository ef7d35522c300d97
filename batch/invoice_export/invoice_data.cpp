#include "batch/invoice_export/invoice_data.h"

#include <set>
#include <string_view>

#include "toolkit/check.h"
#include "toolkit/expr/text0.h"
#include "toolkit/text.h"

namespace invoice {

namespace {

using db::Decimal;

constexpr std::string_view kCursor = "c_sf_duomenys";
constexpr int kQuotientScale = 12;  // divisions inside the sums, well beyond the 6 decimals kept

Decimal R(const Decimal& d, int n) { return d.round(n); }
Decimal div(const Decimal& a, const Decimal& b) { return Decimal::divide(a, b, kQuotientScale); }
// P(x): x increased by the order's percentage.
Decimal with_percent(const Decimal& x, const Decimal& pct) {
    return x + Decimal::divide(x * pct, Decimal(100), x.scale() + pct.scale() + 2);
}

Decimal num(const db::Value& v) { return v.is_number() ? v.decimal() : Decimal(0); }
std::string text_of(const db::Value& v) { return v.is_null() ? std::string() : v.text(); }
bool blank(const db::Value& v) { return tk::trim(text_of(v)).empty(); }

db::Value var(const tk::Variables& vars, std::string_view name) {
    auto v = vars.variable(name);
    return v ? *v : db::Value();
}

// Runs one read of the gathering through the SQL check; nullptr when it failed (the dialog has been
// shown and the variables of the read keep what they had).
const db::ResultSet* read(tk::Session& s, std::string_view sql, const db::Params& params) {
    if (tk::exec(s, sql, params, kCursor)) return nullptr;
    return s.rows(kCursor);
}

// The first row's columns into variables; a missing row or a null (a partner that is not there)
// gives the column's blank value.
void load_first(tk::Variables& vars, const db::ResultSet& r) {
    for (size_t i = 0; i < r.columns.size(); ++i) {
        db::Value v = r.rows.empty() ? db::Value() : r.rows[0][i];
        vars.set(r.columns[i].name, v.is_null() ? tk::blank_of(r.columns[i]) : v);
    }
}

void read_into(tk::Session& s, tk::Variables& vars, std::string_view sql, const db::Params& params) {
    if (const db::ResultSet* r = read(s, sql, params)) load_first(vars, *r);
    tk::use0(s, kCursor);
}

// A result set whose columns repeat a name keeps the last column of each name, so that the
// computed column (the line's unit text) wins over the product's column of the same name.
db::ResultSet last_of_each_name(db::ResultSet in) {
    std::set<std::string> seen;
    std::vector<size_t> keep;
    for (size_t i = in.columns.size(); i-- > 0;)
        if (seen.insert(tk::lower(in.columns[i].name)).second) keep.insert(keep.begin(), i);
    if (keep.size() == in.columns.size()) return in;
    db::ResultSet out;
    for (size_t i : keep) out.columns.push_back(in.columns[i]);
    for (auto& row : in.rows) {
        db::Row r;
        for (size_t i : keep) r.push_back(std::move(row[i]));
        out.rows.push_back(std::move(r));
    }
    return out;
}

db::Column numeric_column(std::string name, int scale) {
    return db::Column{std::move(name), db::ColType::Numeric, "numeric", 20, scale, true};
}

}  // namespace

Totals sum_totals(const std::vector<TotalsLine>& lines, int mode, const Decimal& pct, const Decimal& eur,
                  int quantity_decimals) {
    if (mode < 1 || mode > 4) throw BadRoundingMode("the rounding mode para_6 is " + std::to_string(mode) + ", not 1 to 4");
    Totals t;
    for (const TotalsLine& l : lines) {
        Decimal f = Decimal(1) + Decimal::divide(l.vat, Decimal(100), l.vat.scale() + 2);
        t.vvv1 += l.q;
        t.vvv9 += l.weight;
        switch (mode) {
            case 1:
                t.vvv2 += R(l.q * l.r * l.n, 6);
                t.vvv3 += R(l.q * l.r * l.g, 6);
                t.vvv4 += R(l.q * l.n, 6);
                t.vvv5 += R(l.q * l.g, 6);
                t.vvv4b += R(l.q * l.nl, 6);
                t.vvv5b += R(l.q * l.gl, 6);
                // q x (r x n / E) to 6 decimals in one division: a quotient cut short before the
                // product would move a line that ends on a half by one in the last place.
                t.vvv4a += Decimal::divide(l.q * l.r * l.n, eur, 6);
                t.vvv5a += Decimal::divide(l.q * l.r * l.g, eur, 6);
                t.vvv7 += R(l.q * l.r * with_percent(l.n, pct), 6);
                break;
            case 2: {
                Decimal net = R(l.q * R(l.r * l.n, 2), 2);
                Decimal doc = R(l.q * l.n, 2);
                Decimal list = R(l.q * l.nl, 2);
                Decimal eur_net = R(l.q * Decimal::divide(l.r * l.n, eur, 2), 2);
                t.vvv2 += net;
                t.vvv3 += net * f;
                t.vvv4 += doc;
                t.vvv5 += doc * f;
                t.vvv4b += list;
                t.vvv5b += list * f;
                t.vvv4a += eur_net;
                t.vvv5a += eur_net * f;
                t.vvv7 += R(l.q * R(l.r * R(with_percent(l.n, pct), 4), 2), 2);
                break;
            }
            default: {
                // Modes 3 and 4 start from the gross prices; 4 brings each line to cents, 3 keeps 6 decimals.
                int keep = mode == 3 ? 6 : 2;
                Decimal gross = R(l.q * R(l.r * l.g, 2), keep);
                Decimal doc = R(l.q * l.g, keep);
                Decimal list = R(l.q * l.gl, keep);
                Decimal eur_gross = R(l.q * Decimal::divide(l.r * l.g, eur, 2), keep);
                t.vvv2 += div(gross, f);
                t.vvv3 += gross;
                t.vvv4 += div(doc, f);
                t.vvv5 += doc;
                t.vvv4b += div(list, f);
                t.vvv5b += list;
                t.vvv4a += div(eur_gross, f);
                t.vvv5a += eur_gross;
                t.vvv7 += div(R(l.q * R(l.r * with_percent(l.g, pct), 2), keep), f);
                break;
            }
        }
    }
    t.vvv1 = t.vvv1.round(quantity_decimals < 0 ? 0 : quantity_decimals);
    if (mode != 1)
        for (Decimal* d : {&t.vvv2, &t.vvv3, &t.vvv4, &t.vvv5, &t.vvv4b, &t.vvv5b, &t.vvv4a, &t.vvv5a, &t.vvv7})
            *d = d->round(6);
    return t;
}

Totals final_totals(const Totals& summed, bool customer_pays_no_vat) {
    Totals t = summed;
    for (Decimal* d : {&t.vvv2, &t.vvv3, &t.vvv4, &t.vvv5, &t.vvv4a, &t.vvv5a, &t.vvv4b, &t.vvv5b}) *d = d->round(2);
    if (customer_pays_no_vat) {
        t.vvv3 = t.vvv2;
        t.vvv5 = t.vvv4;
        t.vvv5a = t.vvv4a;
        t.vvv5b = t.vvv4b;
    }
    return t;
}

Decimal line_discount(const db::Value& pard, const db::Value& pardp, const db::Value& pard_k, const db::Value& pardp_k,
                      const db::Value& kursas, bool gross) {
    const Decimal none = Decimal::from_units(0, 4);
    Decimal n = num(pard), nl = num(pard_k);
    if (n.is_zero() || nl.is_zero()) return none;
    const db::Value& price = gross ? pardp : pard;
    const db::Value& list = gross ? pardp_k : pard_k;
    // A null among the formula's values makes its result null, and a null result gives 0 (not the
    // 100 % that a null taken as 0 would give).
    if (!price.is_number() || !list.is_number() || !kursas.is_number()) return none;
    if (list.decimal().is_zero()) return none;
    return Decimal::divide((list.decimal() - price.decimal() * kursas.decimal()) * Decimal(100), list.decimal(), 4);
}

// A read whose answer is the same for every order of the run: made once, then served from `slot`.
const db::ResultSet* cached(tk::Session& s, std::optional<db::ResultSet>& slot, std::string_view sql,
                            const db::Params& params = {}) {
    if (!slot) {
        if (const db::ResultSet* r = read(s, sql, params)) slot = *r;
        tk::use0(s, kCursor);
    }
    return slot ? &*slot : nullptr;
}

void gather_order(tk::Session& s, tk::Variables& vars, const tk::Functions& fns, RunCache& cache) {
    const db::Value id = var(vars, "serh_id");
    const db::Params by_id{{"id", id}};

    // 1. Contact person, vehicle, its make and model.
    // 2. The firm's account chosen on the order with its bank, the currency and the linked payment,
    // and for step 5 the payer of the order's customer (no column of steps 3 and 4 bears its name).
    // Two reads rather than one of ten tables: the server plans two small joins faster.
    read_into(s, vars,
              "SELECT k.*, a.*, ma.*, mo.* FROM servisas_h h "
              "LEFT JOIN kln_kontaktai k ON k.klnk_id = h.serh_klnk_id "
              "LEFT JOIN kln_auto a ON a.klnau_id = h.serh_klnau_id "
              "LEFT JOIN auto_markes ma ON ma.autma_id = a.klnau_autma_id "
              "LEFT JOIN auto_modeliai mo ON mo.autmo_id = a.klnau_autmo_id WHERE h.serh_id = ?id",
              by_id);
    read_into(s, vars,
              "SELECT ISNULL(rb.rekb_saskaita, '') AS rek_saskaita, ISNULL(b.ban_pav, '') AS rek_bankas, "
              "ISNULL(b.ban_kodas, '') AS rek_ban_kodas, ISNULL(b.ban_swift, '') AS rek_swift, v.*, m.*, "
              "c.kln_kln_id AS kln_kln_id FROM servisas_h h "
              "LEFT JOIN rek_bankai rb ON rb.rekb_id = h.serh_rekb_id "
              "LEFT JOIN bankai b ON b.ban_id = rb.rekb_ban_id "
              "LEFT JOIN valiuta v ON v.val_id = h.serh_val_id "
              "LEFT JOIN mokejimai_h m ON m.mokh_id = h.serh_mokh_id "
              "LEFT JOIN klientai c ON c.kln_id = h.serh_kln_id WHERE h.serh_id = ?id",
              by_id);
    db::Value payer = var(vars, "kln_kln_id");

    // 3. Two further accounts shown on invoices besides the order's own (none when the order names
    // no account of its own, as the comparison with a missing id finds none).
    if (const db::ResultSet* r = cached(s, cache.accounts,
                                        "SELECT rb.rekb_id, rb.rekb_saskaita, b.ban_pav, b.ban_kodas, b.ban_swift "
                                        "FROM rek_bankai rb LEFT JOIN bankai b ON b.ban_id = rb.rekb_ban_id "
                                        "WHERE rb.rekb_rodyti_sf = 1 ORDER BY rb.rekb_id")) {
        db::Value own = var(vars, "serh_rekb_id");
        std::vector<size_t> shown;
        for (size_t k = 0; k < r->size() && shown.size() < 2; ++k) {
            const db::Value& rid = r->at(k, "rekb_id");
            if (own.is_number() && rid.is_number() && rid.decimal() != own.decimal()) shown.push_back(k);
        }
        static constexpr std::pair<const char*, const char*> kFields[] = {
            {"rek_saskaita", "rekb_saskaita"}, {"rek_bankas", "ban_pav"}, {"rek_ban_kodas", "ban_kodas"},
            {"rek_swift", "ban_swift"}};
        for (size_t k = 0; k < 2; ++k)
            for (const auto& [name, column] : kFields) {
                db::Value v = k < shown.size() ? r->at(shown[k], column) : db::Value();
                vars.set(std::string(name) + std::to_string(k + 2), v.is_null() ? db::Value("") : v);
            }
    }

    // 4. The firm's own details with its city and country.
    if (const db::ResultSet* r =
            cached(s, cache.firm,
                   "SELECT TOP 1 r.*, ISNULL(mi.mie_pav, '') AS rek_mie_pav, ISNULL(sa.sal_pav, '') AS rek_sal_pav, "
                   "ISNULL(sa.sal_pav_en, '') AS rek_sal_pav_en FROM rekvizitai r "
                   "LEFT JOIN miestai mi ON mi.mie_id = r.rek_mie_id LEFT JOIN salys sa ON sa.sal_id = r.rek_sal_id "
                   "ORDER BY r.rek_id"))
        load_first(vars, *r);

    // 5. The billed customer: the payer of the order's customer when there is one.
    vars.set("kln_kln_id", payer);
    db::Value billed = blank(payer) ? var(vars, "serh_kln_id") : payer;
    read_into(s, vars,
              "SELECT TOP 1 k.*, ISNULL(mi.mie_pav, '') AS kln_mie_pav, ISNULL(sa.sal_pav, '') AS kln_sal_pav, "
              "ISNULL(sa.sal_pav_en, '') AS kln_sal_pav_en, ISNULL(kb.klnb_saskaita, '') AS kln_saskaita, "
              "ISNULL(b.ban_kodas, '') AS kln_ban_kodas, ISNULL(b.ban_pav, '') AS kln_bankas, "
              "ISNULL(b.ban_swift, '') AS kln_swift FROM klientai k "
              "LEFT JOIN miestai mi ON mi.mie_id = k.kln_mie_id LEFT JOIN salys sa ON sa.sal_id = k.kln_sal_id "
              "LEFT JOIN kln_bankai kb ON kb.klnb_kln_id = k.kln_id AND kb.klnb_pagrindinis = 1 "
              "LEFT JOIN bankai b ON b.ban_id = kb.klnb_ban_id WHERE k.kln_id = ?kln ORDER BY kb.klnb_id",
              {{"kln", billed}});

    // 6. The branch of the order's warehouse.
    vars.set("fil_adresas", "");
    vars.set("fil_mie_pav", "");
    {
        std::string san = std::string(tk::rtrim(text_of(var(vars, "serh_san_id"))));
        auto it = cache.branches.find(san);
        if (it == cache.branches.end()) {
            if (const db::ResultSet* r =
                    read(s,
                         "SELECT ISNULL(f.fil_adresas, '') AS fil_adresas, ISNULL(mi.mie_pav, '') AS fil_mie_pav "
                         "FROM sandeliai sa JOIN filialai f ON f.fil_id = sa.san_fil_id "
                         "LEFT JOIN miestai mi ON mi.mie_id = f.fil_mie_id WHERE sa.san_id = ?san",
                         {{"san", var(vars, "serh_san_id")}}))
                it = cache.branches.emplace(san, *r).first;
            tk::use0(s, kCursor);
        }
        if (it != cache.branches.end() && !it->second.empty()) load_first(vars, it->second);
    }

    // 7. The issuer: the employee of the run's login. A blank login names nobody.
    vars.set("dar_pav", "");
    vars.set("par_pav", "");
    if (db::Value login = var(vars, "system_user"); !blank(login)) {
        if (const db::ResultSet* r =
                cached(s, cache.issuer,
                       "SELECT TOP 1 d.dar_pav, ISNULL(p.par_pav, '') AS par_pav FROM darbuotojai d "
                       "LEFT JOIN pareigos p ON p.par_id = d.dar_par_id WHERE d.dar_loginas = ?login ORDER BY d.dar_id",
                       {{"login", login}});
            r && !r->empty())
            load_first(vars, *r);
    }

    // 8. and 10. All the order's lines in one read: the VAT-rate text counts every line, the
    // invoice lines are those of a quantity other than 0 whose product exists.
    db::ResultSet all;
    if (const db::ResultSet* r =
            read(s,
                 "SELECT d.*, p.*, dbo.f_pre_vnt(d.serd_pre_id, d.serd_pakuote) AS pre_vnt, "
                 "CASE WHEN p.pre_id IS NULL THEN 0 ELSE 1 END AS sf_yra_preke "
                 "FROM servisas_d d LEFT JOIN prekes p ON p.pre_id = d.serd_pre_id WHERE d.serd_serh_id = ?id "
                 "ORDER BY d.serd_tipas DESC, d.serd_eilnr",
                 by_id))
        all = last_of_each_name(*r);
    tk::use0(s, kCursor);
    vars.set("pvm", "");
    db::ResultSet lines;
    if (int flag = all.index("sf_yra_preke"); flag >= 0) {
        int vat = all.index("serd_pvm"), qty = all.index("serd_kiekis");
        std::optional<db::Value> rate;
        bool single = true;
        for (const auto& row : all.rows) {
            const db::Value& v = row[size_t(vat)];
            if (!rate) rate = v;
            else if (!(v.is_null() && rate->is_null()) &&
                     (v.is_null() || rate->is_null() || v.decimal() != rate->decimal()))
                single = false;
        }
        if (rate && single && rate->is_number()) vars.set("pvm", rate->decimal().round(0).str() + "%");
        lines.columns = all.columns;
        lines.columns.erase(lines.columns.begin() + flag);
        for (auto& row : all.rows) {
            bool keep = row[size_t(flag)].integer() == 1 && row[size_t(qty)].is_number() && !row[size_t(qty)].decimal().is_zero();
            if (!keep) continue;
            row.erase(row.begin() + flag);
            lines.rows.push_back(std::move(row));
        }
    }

    // 9. No cash register; the reverse-charge flag; the order's note expanded.
    vars.set("mokh_eka_id", 0);
    vars.set("pvm_atvirkstinis", var(vars, "serh_atvirkstinis"));
    {
        std::vector<std::string> problems;
        db::Value note = var(vars, "serh_pastaba");
        vars.set("serh_pastaba", tk::text0(note.is_null() ? db::Value("") : note, vars, fns, &problems));
        for (const auto& p : problems) s.console.host("serh_pastaba: " + p);
    }

    // 10. The invoice lines with the discount of each.
    bool gross_discount = num(var(vars, "para_37")) != Decimal(0) && num(var(vars, "serh_kln_mokpvm")) == Decimal(1);
    if (lines.columns.empty()) {
        // A failed read: an empty cursor of the columns the totals and the layouts name.
        for (const char* c : {"serd_kiekis", "serd_pard", "serd_pardp", "serd_pard_k", "serd_pardp_k", "serd_kursas",
                              "serd_pvm", "serd_pakuote", "pre_svoris_vnt", "pre_svoris_pak"})
            lines.columns.push_back(numeric_column(c, 6));
        lines.columns.push_back({"pre_vnt", db::ColType::Char, "char", 10, 0, true});
    }
    int discount_col = lines.index("serd_nuolaida");
    if (discount_col < 0) {
        lines.columns.push_back(numeric_column("serd_nuolaida", 4));
        for (auto& row : lines.rows) row.emplace_back();
        discount_col = int(lines.columns.size()) - 1;
    }
    std::vector<TotalsLine> tl;
    for (size_t i = 0; i < lines.rows.size(); ++i) {
        auto at = [&](const char* c) { return lines.at(i, c); };
        lines.rows[i][size_t(discount_col)] =
            line_discount(at("serd_pard"), at("serd_pardp"), at("serd_pard_k"), at("serd_pardp_k"), at("serd_kursas"),
                          gross_discount);
        TotalsLine l;
        l.q = num(at("serd_kiekis"));
        l.r = num(at("serd_kursas"));
        l.n = num(at("serd_pard"));
        l.g = num(at("serd_pardp"));
        l.nl = num(at("serd_pard_k"));
        l.gl = num(at("serd_pardp_k"));
        l.vat = num(at("serd_pvm"));
        bool package = num(at("serd_pakuote")) == Decimal(1);
        l.weight = (l.q * num(at(package ? "pre_svoris_pak" : "pre_svoris_vnt"))).round(3);
        tl.push_back(l);
    }
    vars.load(lines, 0);
    tk::Cursor lc;
    lc.data = lines;
    s.put(kLinesCursor, std::move(lc));

    // 11. The totals by the rounding mode.
    Decimal eur(1);
    if (const auto* k = fns.find("kursas")) {
        db::Value date = var(vars, "serh_data");
        int64_t day = date.is<db::DateTime>() ? date.as<db::DateTime>().date.days()
                      : date.is<db::Date>()   ? date.as<db::Date>().days()
                                              : INT64_MIN;
        auto it = cache.eur_rates.find(day);
        if (it == cache.eur_rates.end()) {
            tk::Args a{db::Value("EUR"), date};
            it = cache.eur_rates.emplace(day, k->fn(a, vars)).first;
        }
        if (it->second.is_number()) eur = it->second.decimal();
    }
    Totals summed = sum_totals(tl, int(num(var(vars, "para_6")).to_int64()), num(var(vars, "serh_nuolaida")), eur,
                               int(num(var(vars, "para_1")).to_int64()));
    db::ResultSet totals;
    const std::pair<const char*, const Decimal*> kTotals[] = {
        {"vvv1", &summed.vvv1},   {"vvv2", &summed.vvv2},   {"vvv3", &summed.vvv3}, {"vvv4", &summed.vvv4},
        {"vvv5", &summed.vvv5},   {"vvv4b", &summed.vvv4b}, {"vvv5b", &summed.vvv5b}, {"vvv4a", &summed.vvv4a},
        {"vvv5a", &summed.vvv5a}, {"vvv7", &summed.vvv7},   {"vvv9", &summed.vvv9}};
    totals.rows.emplace_back();
    for (const auto& [name, value] : kTotals) {
        totals.columns.push_back(numeric_column(name, value->scale()));
        totals.rows[0].push_back(*value);
    }
    tk::Cursor tc;
    tc.data = std::move(totals);
    s.put(kTotalsCursor, std::move(tc));

    db::Value pays = var(vars, "serh_kln_mokpvm");
    Totals t = final_totals(summed, pays.is_number() && pays.decimal().is_zero());
    const std::pair<const char*, const Decimal*> kFinal[] = {
        {"vvv1", &t.vvv1},   {"vvv2", &t.vvv2},   {"vvv3", &t.vvv3},   {"vvv4", &t.vvv4},
        {"vvv5", &t.vvv5},   {"vvv4a", &t.vvv4a}, {"vvv5a", &t.vvv5a}, {"vvv4b", &t.vvv4b},
        {"vvv5b", &t.vvv5b}, {"vvv7", &t.vvv7},   {"vvv9", &t.vvv9}};
    for (const auto& [name, value] : kFinal) vars.set(name, *value);
    for (const char* name : {"serh_rekomendacija", "serh_skundas"})
        if (var(vars, name).is_null()) vars.set(name, " ");
    s.cursor(kLinesCursor)->recno = 0;
    s.select(kLinesCursor);
}

}  // namespace invoice
