// Search copies of the codes of products and of supplier price-list lines, without the separator
// characters of the settings, rebuilt for every row; the commercial offer from a customer order.
#include "toolkit/check.h"
#include "toolkit/fixers/fixers.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

void search_column(Step& s, std::string_view table, std::string_view column) {
    s.add_column(table, column, "char(25)", "' '", {.table_test = false, .fill = "''"});
    s.add_index(table, column);
}

// The search copies of every product, with the count and the position of each on the console.
void products(Step& s) {
    s.session().env.console = true;
    s.say("Perkuria prekiu paieskos laukus");
    tk::update_pre_paieska_all(s, [&](size_t count, size_t position) {
        s.progress({{0, std::to_string(count)}, {43, std::to_string(position)}, {60, ".T."}});
    });
    s.end_progress();
}

// The search copies of every supplier price-list line: its code and maker's code trimmed, the
// characters between the first and the last of para_87 taken out.
void price_list_lines(Step& s) {
    s.session().env.console = true;
    s.say("Perkuria tiekeju kainynu paieskos laukus");
    db::Value para_87 = s.setting("para_87");
    const std::string set = tk::removal_set(para_87.is_null() ? "" : para_87.text());
    db::ResultSet lines = s.query("SELECT kaitd_id, kaitd_code, kaitd_gamkodas FROM kainynai_tiek_d ORDER BY kaitd_id");
    std::vector<tk::KeyedRow> rows;
    rows.reserve(lines.size());
    auto text = [](const db::Value& v) { return v.is_null() ? std::string() : v.text(); };
    for (size_t i = 0; i < lines.size(); ++i) {
        s.progress({{0, std::to_string(lines.size())}, {50, std::to_string(i + 1)}});
        rows.push_back({lines.at(i, "kaitd_id"),
                        {db::Value(tk::strip_removals(text(lines.at(i, "kaitd_code")), set)),
                         db::Value(tk::strip_removals(text(lines.at(i, "kaitd_gamkodas")), set))}});
    }
    s.end_progress();
    tk::update_rows(s, "kainynai_tiek_d", "kaitd_id", {"kaitd_code_p", "kaitd_gamkodas_p"}, rows);
}

}  // namespace

void versija_573(Step& s) {
    s.begin("2018.12.10");
    search_column(s, "prekes", "pre_code_p");
    search_column(s, "prekes", "pre_gamkodas_p");
    products(s);
    search_column(s, "kainynai_tiek_d", "kaitd_code_p");
    search_column(s, "kainynai_tiek_d", "kaitd_gamkodas_p");
    price_list_lines(s);
    tk::prideti_sab(s, "uzsakp_dok", "uzsakp_sf62", text::kOfferFromOrder);
}

}  // namespace upgrade
