// The pieces that several steps of versions 6.47 to 6.99 run alike.
#include "upgrade/v6x/shared_647.h"

#include <string>

#include "platform/db/datetime.h"

namespace upgrade::v647 {

void fifo_from_start(Step& s, const db::Value& product) {
    s.exec("EXEC p_fifas1 ?pre, '1900.01.01', ?today, 1",
           {{"pre", product}, {"today", db::DateTime{s.session().clock().date, 0, 0, 0, 0}}});
}

void quantity_repairs(Step& s) {
    s.exec("UPDATE pirkimai_d SET pird_kiekis = pird_pirkta WHERE pird_kiekis = 0 AND pird_pirkta <> 0");
    s.exec("UPDATE pre_susije SET pres_norma = 1 WHERE pres_norma = 0");
    // A line that hangs under another takes the norm of any relation naming its product.
    for (const char* p : {"pard", "pird", "serd"}) {
        const std::string t = p == std::string("pard") ? "pardavimai_d" : p == std::string("pird") ? "pirkimai_d"
                                                                                                     : "servisas_d";
        const std::string P = p;
        s.exec("UPDATE " + t + " SET " + P + "_kiekis_susije = (SELECT TOP 1 r.pres_norma FROM pre_susije r WHERE "
               "r.pres_pre_id_susije = " + t + "." + P + "_pre_id) WHERE " + P + "_eilnr_susije <> 0 AND (" + P +
               "_kiekis_susije = 0 OR " + P + "_kiekis_susije IS NULL)");
    }
}

namespace {

constexpr const char* kNoWarehouse = "SELECT parh_id FROM pardavimai_h WHERE parh_san_id IS NULL";
constexpr const char* kLinesOfNoWarehouse =
    "SELECT d.pard_id FROM pardavimai_d d JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id WHERE h.parh_san_id IS NULL";

}  // namespace

void purge_sales_without_warehouse(Step& s) {
    const long long headers = s.count(std::string("SELECT COUNT(*) FROM (") + kNoWarehouse + ") x");
    if (headers == 0) return;
    s.say("Tvarko pardavimus be sandelio");
    s.say("");
    const db::ResultSet products = s.query(
        "SELECT DISTINCT d.pard_pre_id FROM pardavimai_d d JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id "
        "WHERE h.parh_san_id IS NULL AND d.pard_pre_id IS NOT NULL");
    // The sales go all together or not at all: a reference that cannot be cleared leaves every sale,
    // line and link as it was, so nothing points at a deleted row. Each product is recomputed once
    // after its lines are gone, which leaves the layers a recompute after each line would.
    s.unit([&] {
        const std::string lines = kLinesOfNoWarehouse;
        for (const auto& [table, column] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"pos_d", "posd_pard_id"}, {"serijiniai", "sn_pard_id"}, {"serijiniai", "sn_parkd_id_in"},
                 {"serijiniai", "sn_parkd_id_out"}, {"serijiniai", "sn_pard_id_out"}, {"vietos_d", "vied_pard_id"},
                 {"pardavimaig_d", "pargd_pard_id"}})
            s.exec(std::string("UPDATE ") + table + " SET " + column + " = NULL WHERE " + column + " IN (" + lines + ")");
        s.exec(std::string("DELETE FROM pardavimai_d WHERE pard_parh_id IN (") + kNoWarehouse + ")");
        long long done = 0;
        for (const db::Row& r : products.rows) {
            s.progress(static_cast<long long>(products.rows.size()), ++done);
            fifo_from_start(s, r[0]);
        }
        for (const auto& [table, column] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"pos_h", "posh_parh_id"}, {"pirkimai_h", "pirh_parh_id"}, {"lik_panaudotas", "likp_parh_id"},
                 {"mok_avansas", "mav_parh_id"}, {"mokejimai_d", "mokd_parh_id"}, {"mokejimai_h", "mokh_parh_id"},
                 {"bzurnalas_d", "bzd_parh_id"}})
            s.exec(std::string("UPDATE ") + table + " SET " + column + " = NULL WHERE " + column + " IN (" +
                   kNoWarehouse + ")");
        s.exec("DELETE FROM pardavimai_h WHERE parh_san_id IS NULL");
    });
    s.end_progress();
}

void align_warehouse_codes(Step& s) {
    // Only a code that names a warehouse is rewritten: one that names none keeps its text, so that
    // a sale whose warehouse is written in a way the catalogue does not know is not taken for one
    // without a warehouse and purged by the next run. A code written as the catalogue writes it,
    // letter for letter, is left alone (nearly every document, and on a second run all of them):
    // the binary comparison tells apart the codes that differ in letter case alone, which are written.
    for (const auto& [table, column] : std::initializer_list<std::pair<const char*, const char*>>{
             {"pardavimai_h", "parh_san_id"}, {"servisas_h", "serh_san_id"}, {"pirkimai_h", "pirh_san_id"},
             {"pardavimaig_h", "pargh_san_id"}, {"pirkimaig_h", "pirgh_san_id"}}) {
        const std::string code = std::string(table) + "." + column;
        s.exec(std::string("UPDATE ") + table + " SET " + column + " = w.san_id FROM " + table +
               " JOIN sandeliai w ON LOWER(w.san_id) = LOWER(" + code + ") WHERE " + code +
               " COLLATE Lithuanian_BIN2 <> w.san_id");
    }
}

void price_tag_promotion(Step& s) {
    s.add_column("kainozenkliai", "knz_akcd_id", "char(10)", "", {.fill_nulls = false});
    s.add_index("kainozenkliai", "knz_akcd_id");
    s.add_foreign_key("kainozenkliai", "knz_akcd_id", "akcijos_d", "akcd_id");
}

void sales_without_warehouse(Step& s) {
    quantity_repairs(s);
    purge_sales_without_warehouse(s);
    align_warehouse_codes(s);
    price_tag_promotion(s);
}

void pos_receipt_closing(Step& s) {
    // A sale receipt that is linked to no sale has no amount to take and keeps its own.
    s.exec("UPDATE pos_h SET posh_moketi = h.parh_moketi FROM pos_h JOIN pardavimai_h h ON h.parh_id = "
           "pos_h.posh_parh_id WHERE pos_h.posh_tipas = 1 AND pos_h.posh_moketi = 0 AND pos_h.posh_grynais + "
           "pos_h.posh_kortele + pos_h.posh_kreditu <> 0");
    s.exec("UPDATE pos_h SET posh_moketi = 0 WHERE posh_tipas = 7 AND (posh_moketi <> 0 OR posh_moketi IS NULL)");
    s.exec("UPDATE pos_h SET posh_grynais = posh_grazinti WHERE posh_tipas = 7 AND posh_grazinti <> 0 AND "
           "posh_grynais + posh_kortele + posh_kreditu <> posh_grazinti");
}

void payment_operation_20(Step& s) {
    s.say("Mokejimai  MOKO_ID=20  ");
    s.exec("UPDATE mokejimai_h SET mokh_moko_id = 20 WHERE mokh_moko_id IS NULL");
    s.exec("UPDATE mokejimai_d SET mokd_moko_id = 20 WHERE mokd_moko_id IS NULL");
    s.run_script(kPurchaseAverage672);
}

void pos_main_account(Step& s) {
    s.exec("UPDATE pos_h SET posh_spl_id = posh_spl_id2 WHERE posh_spl_id IS NULL AND posh_spl_id2 IS NOT NULL");
    s.exec("UPDATE pos_h SET posh_spl_id = posh_spl_id3 WHERE posh_spl_id IS NULL AND posh_spl_id3 IS NOT NULL");
}

void templates_664(Step& s, bool with_english_list) {
    tk::prideti_sab(s, "prekes", "csv_pre2", text::kItemCardsForDataCollector2);
    tk::prideti_sab(s, "prekes", "xls_pre11", text::kItemListSpreadsheet11);
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok13", text::kSoldGoodsForCustomsSpreadsheet);
    tk::prideti_sab(s, "at_perk1", "at_perk1", text::kGoodsTransferredInPeriod);
    if (with_english_list) tk::prideti_sab(s, "prekes", "xls_pre12", text::kItemListInEnglishSpreadsheet);
}

}  // namespace upgrade::v647
