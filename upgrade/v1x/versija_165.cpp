// Default currencies of customers; default warehouses and customers of employees; the
// single-line service invoice with its text and the single-line report of the staff's work.
#include "platform/db/connection.h"
#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/texts_16x.h"

namespace upgrade {

namespace {

// A reference column: added when missing and then filled where null with `value`, when that is
// not blank and names a row of the referenced table (a setting that holds something else, an
// installation code in place of a customer id, would reach every row and keep the key from
// being made); then its index and its key, each when missing.
void reference(Step& s, std::string_view table, std::string_view column, std::string_view ref_table,
               std::string_view ref_key, const db::Value& value, std::string_view where = {}) {
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (!s.add_column(table, column, "char(10)", {}) || value.is_null() || tk::trim(value.text()).empty()) return;
        std::string t = db::quote_ident(table), c = db::quote_ident(column);
        std::string rt = db::quote_ident(ref_table), rk = db::quote_ident(ref_key);
        s.exec("UPDATE " + t + " SET " + c + " = ?v WHERE " + c + " IS NULL" + std::string(where) +
                   " AND EXISTS (SELECT * FROM " + rt + " WHERE " + rk + " = ?v)",
               {{"v", db::Value(std::string(tk::trim(value.text())))}});
    });
    s.add_index(table, column);
    s.add_foreign_key(table, column, ref_table, ref_key);
}

}  // namespace

void versija_165(Step& s) {
    s.begin("2010.11.14");
    const db::Value currency = s.setting("para_21");
    reference(s, "klientai", "kln_val_id_tiek", "valiuta", "val_id", currency);
    reference(s, "klientai", "kln_val_id_pirk", "valiuta", "val_id", currency);

    // The general warehouse starts as the employee's own.
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (s.add_column("darbuotojai", "dar_san_id_all", "char(10)", {}))
            s.exec("UPDATE darbuotojai SET dar_san_id_all = dar_san_id "
                   "WHERE dar_san_id_all IS NULL AND dar_san_id IS NOT NULL");
    });
    s.add_index("darbuotojai", "dar_san_id_all");
    s.add_foreign_key("darbuotojai", "dar_san_id_all", "sandeliai", "san_id");
    reference(s, "darbuotojai", "dar_san_id_gamz", "sandeliai", "san_id", s.setting("para_83"));
    reference(s, "darbuotojai", "dar_san_id_gamp", "sandeliai", "san_id", s.setting("para_84"));
    reference(s, "darbuotojai", "dar_kln_id_pard", "klientai", "kln_id", db::Value());
    reference(s, "darbuotojai", "dar_kln_id_serv", "klientai", "kln_id", s.setting("para_82"));
    db::Value pos_customer = s.scalar("SELECT eka_kln_id FROM eka WHERE eka_kln_id IS NOT NULL");
    reference(s, "darbuotojai", "dar_kln_id_pardpos", "klientai", "kln_id", pos_customer);

    tk::prideti_sab(s, "serv_dok", "serv_sf2", text::kServiceInvoiceOneLine);
    s.exec("UPDATE sablonai SET sab_text0 = ?text WHERE sab_rep_forma = 'serv_dok' AND sab_rep_reportas = 'serv_sf2'",
           {{"text", std::string(text::kServiceInvoiceOneLineText)}});
    tk::prideti_sab(s, "at_serv_dar", "at_serv_dar2", text::kStaffOutputOneLine);
}

}  // namespace upgrade
