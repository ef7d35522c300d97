// Six decimals for every price and cost column, each sale-price pair re-derived from the master
// price of the price mode; the cost and purchase-price functions of this version; the series of
// cash payments.
#include <optional>

#include "toolkit/probes.h"
#include "platform/db/connection.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

// A converted column; a gross twin names the net column of its pair, which is converted just
// before it, and so is recomputed with it.
struct PriceColumn {
    std::string name;
    std::string net = {};  // of the pair whose gross twin this column is
};

struct PriceTable {
    std::string_view table;
    std::string_view vat;   // the VAT percent of the row, as the recompute reads it
    std::string_view from;  // after SET ..., for a table that takes the rate of its product
    std::vector<PriceColumn> columns;
};

// The pairs of the price levels: each net column followed by its gross twin.
std::vector<PriceColumn> levels(std::string_view prefix, std::initializer_list<std::string_view> suffixes) {
    std::vector<PriceColumn> out;
    for (std::string_view l : suffixes) {
        std::string net = std::string(prefix) + std::string(l);
        out.push_back(PriceColumn{net});
        out.push_back(PriceColumn{net + "p", net});
    }
    return out;
}

std::vector<PriceColumn> plain(std::initializer_list<std::string_view> names) {
    std::vector<PriceColumn> out;
    for (std::string_view n : names) out.push_back(PriceColumn{std::string(n)});
    return out;
}

std::vector<PriceColumn> operator+(std::vector<PriceColumn> a, const std::vector<PriceColumn>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<PriceTable>& price_tables() {
    static const std::vector<PriceTable> tables = {
        {"pardavimai_d", "pard_pvm", {},
         std::vector<PriceColumn>{{"pard_pard"}, {"pard_pardp", "pard_pard"}, {"pard_pard_k"}, {"pard_pardp_k", "pard_pard_k"}} +
             plain({"pard_pirk", "pard_pirkp", "pard_savik", "pard_savikp"})},
        {"fifas", {}, {}, plain({"fif_savik", "fif_savikp", "fif_pirk", "fif_pirkp"})},
        {"prekes", "pre_pvm", {},
         levels("pre_kaina_", {"a", "b", "c", "p", "s"}) +
             std::vector<PriceColumn>{{"pre_pirk1"}, {"pre_pirkp1", "pre_pirk1"}, {"pre_savik1"}, {"pre_savikp1", "pre_savik1"}}},
        {"likuciai", "prekes.pre_pvm", " FROM likuciai JOIN prekes ON prekes.pre_id = likuciai.lik_pre_id",
         levels("lik_kaina_", {"a", "b", "c", "p", "s"})},
        {"pirkimai_d", "pird_pvm", {},
         plain({"pird_pirk", "pird_pirkp", "pird_savik", "pird_savikp"}) + levels("pird_kaina_", {"a", "b", "c", "p", "s"})},
        {"inventorizacija_d", {}, {}, plain({"invd_pirk", "invd_pirkp", "invd_savik", "invd_savikp"})},
        {"nurasymai_d", {}, {}, plain({"nurd_pirk", "nurd_pirkp", "nurd_savik", "nurd_savikp"})},
        {"pirkimaig_d", "pirgd_pvm", {},
         plain({"pirgd_pirk", "pirgd_pirkp", "pirgd_savik", "pirgd_savikp"}) +
             std::vector<PriceColumn>{{"pirgd_gkaina"}, {"pirgd_gkainap", "pirgd_gkaina"}}},
        {"perkelimai_d", {}, {}, plain({"perd_pirk", "perd_pirkp", "perd_savik", "perd_savikp"})},
        {"pardavimaig_d", "pargd_pvm", {},
         plain({"pargd_pirk", "pargd_pirkp", "pargd_savik", "pargd_savikp"}) +
             std::vector<PriceColumn>{{"pargd_gkaina"}, {"pargd_gkainap", "pargd_gkaina"}}},
        {"servisas_d", "serd_pvm", {},
         plain({"serd_pirk", "serd_pirkp", "serd_savik", "serd_savikp"}) +
             std::vector<PriceColumn>{{"serd_pard"}, {"serd_pardp", "serd_pard"}, {"serd_pard_k"}, {"serd_pardp_k", "serd_pard_k"}}},
        {"gamyba_p", "gamp_pvm", {},
         plain({"gamp_pirk", "gamp_pirkp", "gamp_savik", "gamp_savikp"}) +
             std::vector<PriceColumn>{{"gamp_kaina_a"}, {"gamp_kaina_ap", "gamp_kaina_a"}}},
        {"gamyba_z", {}, {}, plain({"gamz_pirk", "gamz_pirkp", "gamz_savik", "gamz_savikp"})},
        {"uzsakymaig_d", "uzsgd_pvm", {},
         std::vector<PriceColumn>{{"uzsgd_pard"}, {"uzsgd_pardp", "uzsgd_pard"}, {"uzsgd_pard_k"}, {"uzsgd_pardp_k", "uzsgd_pard_k"}}},
        {"uzsakymaip_d", "uzspd_pvm", {},
         std::vector<PriceColumn>{{"uzspd_pard"}, {"uzspd_pardp", "uzspd_pard"}, {"uzspd_pard_k"}, {"uzspd_pardp_k", "uzspd_pard_k"}}},
        {"uzsakymait_d", "uzstd_pvm", {},
         plain({"uzstd_pirk", "uzstd_pirkp"}) +
             std::vector<PriceColumn>{{"uzstd_pard_a"}, {"uzstd_pardp_a", "uzstd_pard_a"}, {"uzstd_pard_b"},
                                      {"uzstd_pardp_b", "uzstd_pard_b"}, {"uzstd_pard_c"}, {"uzstd_pardp_c", "uzstd_pard_c"}}},
    };
    return tables;
}

// The indexes of the base schema on four price columns, replaced by indexes named like them.
std::string_view old_index(const std::string& column) {
    if (column == "pre_kaina_a") return "IX_PRE_KAINA_A";
    if (column == "pre_kaina_ap") return "IX_PRE_KAINA_AP";
    if (column == "lik_kaina_a") return "IX_lik_kaina_a";
    if (column == "lik_kaina_ap") return "IX_lik_kaina_ap";
    return {};
}

// A pair's twin re-derived from its master price by the price mode, over every row (a row without a
// VAT percent, a per-warehouse row without its product, keeps its value): the target column, the
// column it is derived from and the value. Nothing for a mode that derives nothing.
struct Derivation {
    std::string target, source, value;
};
std::optional<Derivation> derivation(const PriceTable& t, const PriceColumn& twin, const db::Value& mode) {
    if (mode.is_null() || !mode.is_number()) return std::nullopt;
    long long m = mode.integer();
    std::string table(t.table), vat(t.vat), n = table + "." + twin.net, g = table + "." + twin.name;
    if (m == 1 || m == 2) return Derivation{twin.name, n, "ROUND(" + n + " * (" + vat + " / 100 + 1), 6)"};
    if (m == 3) return Derivation{twin.net, g, "ROUND(" + g + " / (" + vat + " / 100 + 1), 6)"};
    return std::nullopt;
}

// The update that re-derives `derived` over the rows of `t` with a VAT percent. A row whose twins
// hold their derived values already is not written: the price arithmetic is the same for it, so an
// error of it still shows, and a value beyond the column differs from what the column holds.
std::string update_of(const PriceTable& t, const std::vector<Derivation>& derived) {
    std::string set, changed;
    for (const Derivation& d : derived) {
        set += (set.empty() ? "" : ", ") + d.target + " = " + d.value;
        changed += (changed.empty() ? "" : " OR ") + differs(std::string(t.table) + "." + d.target, d.value);
    }
    return "UPDATE " + std::string(t.table) + " SET " + set + std::string(t.from) + " WHERE " + std::string(t.vat) +
           " IS NOT NULL AND (" + changed + ")";
}

// The columns of a table not at six decimals yet are widened and the pairs of the widened twins
// re-derived, with the step's console lines, as if column by column in the table's order: each
// widened, its index replaced, its pair re-derived. Where a table has several columns to widen, the
// table is one unit: its columns are sent in one batch (a server rewrites the table once for them
// where it can), then its pairs in one statement (each row written once, not once per pair). Where
// either fails, the unit leaves nothing of it, and each column is then its own unit: widened, its
// index replaced and its pair re-derived, each failing on its own as the step describes it. Either
// way the next run looks at the scales alone, so a column is never left widened without its index
// or its pair.
void widen_and_derive(Step& s, const PriceTable& t, const db::Value& mode) {
    std::vector<const PriceColumn*> due;
    for (const PriceColumn& c : t.columns)
        if (tk::plotis_n2(s, t.table, c.name) != db::Value(6)) due.push_back(&c);
    if (due.empty()) return;
    auto alter = [&](const PriceColumn& c) {
        return "ALTER TABLE " + db::quote_ident(t.table) + " ALTER COLUMN " + db::quote_ident(c.name) + " numeric(14,6)";
    };
    // The base schema's indexes on four price columns, replaced by indexes named like them.
    auto drop_old_index = [&](const PriceColumn& c) {
        if (std::string_view old = old_index(c.name); !old.empty())
            s.drop_by_name(t.table, old, Found::Index, {.line = Line::none()});
    };
    auto add_new_index = [&](const PriceColumn& c) {
        if (!old_index(c.name).empty()) s.add_index(t.table, c.name);
    };
    if (due.size() > 1 && s.unit([&] {
            for (const PriceColumn* c : due) drop_old_index(*c);
            std::string batch;
            for (const PriceColumn* c : due) batch += alter(*c) + "\n";
            // Failures of the batches show nothing: the columns one by one below show theirs.
            s.routine_failed(s.exec_unchecked(batch));
            std::vector<Derivation> derived;
            for (const PriceColumn* c : due)
                if (!c->net.empty())
                    if (auto d = derivation(t, *c, mode)) derived.push_back(*d);
            if (!derived.empty()) s.routine_failed(s.exec_unchecked(update_of(t, derived)));
            if (s.unit_failed()) return;
            for (const PriceColumn* c : due) {
                s.say(on_table(text::kWiden, c->name, t.table));
                add_new_index(*c);
            }
        }))
        return;
    for (const PriceColumn* c : due) s.unit([&] {
        if (tk::plotis_n2(s, t.table, c->name) == db::Value(6)) return;
        drop_old_index(*c);
        // A missing column answers no scale: its alteration is tried and fails into the dialog, and
        // the rest is tried all the same.
        s.say(on_table(text::kWiden, c->name, t.table));
        {
            tk::Tolerated the_rest_is_tried(s);
            s.exec(alter(*c));
        }
        add_new_index(*c);
        if (!c->net.empty())
            if (auto d = derivation(t, *c, mode)) s.exec(update_of(t, {*d}));
    });
}

}  // namespace

void versija_150(Step& s) {
    s.begin();
    tk::prideti_sab(s, "porderis", "porderis1", "Kasos pajamų orderis (LT/EN)");
    for (const char* script :
         {"\\sql\\p_fifas1_150.sql", "\\sql\\p_fifas1_1_150.sql", "\\sql\\f_isd_savik_150.sql",
          "\\sql\\f_isduot_savik_150.sql", "\\sql\\f_isl_savik_150.sql", "\\sql\\f_lik_savik_150.sql",
          "\\sql\\f_nuras_savik_150.sql", "\\sql\\f_paj_savik_150.sql", "\\sql\\f_pard_savik_150.sql",
          "\\sql\\f_pardg_savik_150.sql", "\\sql\\f_perkel_savik_150.sql", "\\sql\\f_pirk_pask_150.sql",
          "\\sql\\f_pirk_savik_150.sql", "\\sql\\f_pirk_vid_150.sql", "\\sql\\f_pirkg_savik.sql",
          "\\sql\\f_pirkp_pask_150.sql", "\\sql\\f_pirkp_vid_150.sql", "\\sql\\f_savik_pask_150.sql",
          "\\sql\\f_savik_vid_150.sql", "\\sql\\f_savikp_pask_150.sql", "\\sql\\f_savikp_vid_150.sql",
          "\\sql\\f_serv_savik_150.sql"})
        s.run_script(script);

    const db::Value mode = s.setting("para_6");
    for (const PriceTable& t : price_tables()) widen_and_derive(s, t, mode);

    // Cash receipts take the receipts' series, then those still blank with an expense the
    // expenses' series. A series that is not set leaves the payments blank (never null).
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (!s.add_column("mokejimai_h", "mokh_serija", "char(4)", "''")) return;
        for (auto [setting, amount] : {std::pair{"para_85", "mokh_pajamos"}, {"para_86", "mokh_islaidos"}}) {
            db::Value series = s.setting(setting);
            if (series.is_null()) continue;
            s.exec("UPDATE mokejimai_h SET mokh_serija = ?serija WHERE mokh_tipas = 1 AND mokh_serija = '' AND " +
                       std::string(amount) + " > 0",
                   {{"serija", series}});
        }
    });
}

}  // namespace upgrade
