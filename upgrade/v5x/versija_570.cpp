// Stock reservations repaired, the spare setting para_134 at its width again, the list prices,
// line numbers and kinds of promotions, and the promotion's gross price on sales and service lines.
#include "toolkit/fixers/fixers.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

// The gross price of the promotion line that a document line used; 0 for a line without one.
void promotion_gross_price(Step& s, std::string_view table, std::string_view column, std::string_view link) {
    const std::string t = db::quote_ident(table), c = db::quote_ident(column), l = db::quote_ident(link);
    s.add_column(table, column, "numeric(14,4)", "0.0000",
                 {.table_test = false, .then = [&] {
                      s.exec("UPDATE " + t + " SET " + c + " = ISNULL(a.akcd_kainap, 0) FROM akcijos_d a WHERE a.akcd_id = " +
                             t + "." + l);
                  }});
}

}  // namespace

void versija_570(Step& s) {
    s.begin("2018.11.23");
    s.say("Tvarko LIKP");
    tk::tvarkyti_likp(s);
    s.change_width("para", "para_134", 11, "char(11) COLLATE Lithuanian_CI_AS", {.probe = WidthProbe::Chars});

    // The list prices: lines there are take their product's price A (none when the product is gone).
    s.add_column("akcijos_d", "akcd_kaina_k", "numeric(14,4)", "0.0000", {.fill_nulls = false});
    s.add_column("akcijos_d", "akcd_kainap_k", "numeric(14,4)", "0.0000",
                 {.fill_nulls = false, .then = [&] {
                      s.exec("UPDATE akcijos_d SET akcd_kaina_k = (SELECT p.pre_kaina_a FROM prekes p WHERE p.pre_id = "
                             "akcijos_d.akcd_pre_id), akcd_kainap_k = (SELECT p.pre_kaina_ap FROM prekes p WHERE "
                             "p.pre_id = akcijos_d.akcd_pre_id)");
                  }});
    s.add_column("akcijos_d", "akcd_eilnr", "int", "0", {.table_test = false, .fill_nulls = false});

    // The kind from the flags: a barcode promotion is of kind 3 whatever its card flag; a promotion
    // whose flags give none of the kinds keeps none.
    s.add_column("akcijos_h", "akch_tipas", "int", "1",
                 {.table_test = false, .fill_nulls = false, .index = true, .then = [&] {
                      s.exec("UPDATE akcijos_h SET akch_tipas = CASE WHEN akch_subarkodu = 1 THEN 3 WHEN akch_kortele = 1 "
                             "THEN 2 ELSE 1 END WHERE akch_subarkodu = 1 OR akch_kortele = 1 OR (akch_kortele = 0 AND "
                             "akch_subarkodu = 0)");
                  }});

    promotion_gross_price(s, "pardavimai_d", "pard_akc_pardp", "pard_akcd_id");
    promotion_gross_price(s, "servisas_d", "serd_akc_pardp", "serd_akcd_id");
}

}  // namespace upgrade
