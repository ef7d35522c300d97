// Contact persons and notes of sales, payment codes, spare settings, the wider personal code,
// line numbers of orders, the counters of cash orders and the sale templates without VAT.
#include <algorithm>
#include <cctype>
#include <limits>

#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/posting_templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

struct Numbered {
    const char *lines, *column, *head, *head_id, *line_head, *line_id;
};
const std::vector<Numbered> kNumbered = {
    {"uzsakymaip_d", "uzspd_eilnr", "uzsakymaip_h", "uzsph_id", "uzspd_uzsph_id", "uzspd_id"},
    {"uzsakymait_d", "uzstd_eilnr", "uzsakymait_h", "uzsth_id", "uzstd_uzsth_id", "uzstd_id"},
    {"uzsakymaig_d", "uzsgd_eilnr", "uzsakymaig_h", "uzsgh_id", "uzsgd_uzsgh_id", "uzsgd_id"},
};

const PostingTemplate kSale{"Pardbepvm", "pard", "Pardavimai BE PVM", 0, 1,
                            {seed_line(1, 1, std::nullopt, 1, 1, 1, 1, 3, "Pirkėjų įsiskolinimas "),
                             seed_line(2, 2, "50", 1, 0, 2, 2, 3, "Prekių ir paslaugų pardavimas")}};
const PostingTemplate kSaleReturn{"Pard.G!PVM", "pardg", "Pardavimų grąž.BE PVM", 0, 1,
                                  {seed_line(1, 1, std::nullopt, 1, 1, 2, 2, 3, "Pirkėjų įsiskolinimas"),
                                   seed_line(2, 2, "50", 1, 0, 1, 1, 3, "Parduotos prekės ir paslaugos")}};

// The value of a document number's leading numeral ("0007" 7, "12/A" 12); 0 without one.
long long leading_number(std::string_view nr) {
    size_t i = nr.find_first_not_of(' ');
    long long v = 0;
    for (; i < nr.size() && std::isdigit(static_cast<unsigned char>(nr[i])); ++i)
        v = v > (std::numeric_limits<long long>::max() - 9) / 10 ? std::numeric_limits<long long>::max()
                                                                  : v * 10 + (nr[i] - '0');
    return v;
}

// A counter of cash orders that starts after the largest number the cash payments of that side
// (a non-zero `amount` column) carry.
void cash_order_counter(Step& s, const std::string& key, const char* amount) {
    if (s.count("SELECT COUNT(*) FROM nraktai WHERE nr_lentele = ?key", {{"key", key}}) > 0) return;
    s.say(std::string(text::kAddCounter) + key + "  ");
    long long last = 0;
    for (const db::Row& r : s.query("SELECT mokh_nr FROM mokejimai_h WHERE mokh_tipas = 1 AND " +
                                    db::quote_ident(amount) + " <> 0")
                             .rows)
        if (!r[0].is_null()) last = std::max(last, leading_number(r[0].text()));
    s.exec("INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES (?key, ?value)", {{"key", key}, {"value", last}});
}

}  // namespace

void versija_145(Step& s) {
    s.begin();
    s.add_column("pardavimai_h", "parh_klnk_id", "int", "", {.fill_nulls = false});
    s.add_index("pardavimai_h", "parh_klnk_id");
    s.add_foreign_key("pardavimai_h", "parh_klnk_id", "kln_kontaktai", "klnk_id");
    s.add_column("pardavimai_h", "parh_pastaba", "text", "", {.fill_nulls = false});

    tk::prideti_sab(s, "pard_dok", "pard_sf8", "PVM sąskaita faktūra (forma 8)");
    tk::prideti_sab(s, "pard_dok", "pard_sf9", "PVM sąskaita faktūra lietuvių ir anglų kalbomis");

    s.add_column("mokejimai_h", "mokh_sifras", "char(25)", "''");
    s.add_column("mokejimai_h", "mokh_priedelis", "char(254)", "''");

    tk::prideti_sab(s, "iorderis", "kiorderis1", "Kasos išlaidų orderis");

    for (int n = 90; n <= 99; ++n) s.add_column("para", "para_" + std::to_string(n), "int", "0");

    s.run_script("\\sql\\f_uzsakp_145.sql");
    s.run_script("\\sql\\f_uzsakt_145.sql");

    // The column's default constraint stays as it is: a change of the length alone keeps it.
    s.change_width("klientai", "kln_ak", 25, collated("char(25)"), {.probe = WidthProbe::Chars});

    tk::prideti_sab(s, "prekes", "pre_saras2", "Prekių sąrašas su kainomis");

    // The lines of each order numbered 1, 2, 3 ... in the order of their keys, in the run that
    // adds the column and in one unit with it (the next run looks for the column alone); lines of
    // no order keep null.
    for (const Numbered& n : kNumbered) s.unit([&] {
        if (!s.add_column(n.lines, n.column, "int", "0", {.fill_nulls = false})) return;
        const std::string lines = db::quote_ident(n.lines), column = db::quote_ident(n.column),
                          id = db::quote_ident(n.line_id), line_head = db::quote_ident(n.line_head);
        s.exec("UPDATE d SET " + column + " = n.nr FROM " + lines + " d JOIN (SELECT x." + id +
               " AS id, ROW_NUMBER() OVER (PARTITION BY x." + line_head + " ORDER BY x." + id + ") AS nr FROM " + lines +
               " x JOIN " + db::quote_ident(n.head) + " h ON h." + db::quote_ident(n.head_id) + " = x." + line_head +
               ") n ON n.id = d." + id);
    });

    cash_order_counter(s, "kasai_nr", "mokh_islaidos");
    cash_order_counter(s, "kasap_nr", "mokh_pajamos");

    s.run_script("\\sql\\p_nraktai_145.sql");
    s.run_script("\\sql\\p_nraktai2_145.sql");

    for (auto [t, line] : {std::pair{&kSale, "pridedami autooperacijos irasai: pard be PVM"},
                           {&kSaleReturn, "pridedami autooperacijos irasai: Pard.GbePVM"}}) {
        if (s.count("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_id = ?id AND aoph_kas = ?kas",
                    {{"id", t->id}, {"kas", t->kas}}) > 0)
            continue;
        s.say(line);
        insert_posting_template(s, *t, Stamp::Workstation);
    }
}

}  // namespace upgrade
