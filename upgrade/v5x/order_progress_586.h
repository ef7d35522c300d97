#pragma once
// The move of the order lines' stored progress quantities into server functions (5.86 to 5.90): the
// stored column keeps its values under the name with "_old", the default that a server of that age
// named when it added the column dropped first; what step 5.87 does and 5.88 does again; and the
// completion percentages of the order headers that 5.89 computes and 5.90 looks for again.
#include <string>

#include "platform/db/connection.h"
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/step/step.h"
#include "upgrade/step/texts.h"

namespace upgrade {

// A stored progress column of order lines under its name with "_old"; its default, when it has
// the name of the table given, goes first. Nothing when the column is gone.
inline void keep_as_old_586(Step& s, std::string_view table, std::string_view column, std::string_view default_name) {
    s.rename_column(table, column, std::string(column) + "_old", {.constraint = std::string(default_name)});
}

// Steps 5.87 and 5.88 up to their trigger rebuild: the progress functions of service and transfer
// orders, the users' minimum percentage, the promotion links of production- and service-order
// lines, the residual values of depreciation lines and the stored sold quantity of service orders.
inline void service_and_transfer_progress_587(Step& s) {
    for (const char* script : {"\\sql\\f_uzsakt_586.sql", "\\sql\\f_uzsake_587.sql", "\\sql\\f_uzsaks_587.sql",
                               "\\sql\\f_uzssd_perkelta_587.sql", "\\sql\\f_uzsed_parduota_587.sql"})
        s.run_script(script);
    tk::prideti_sab(s, "uzsakt_dok", "xls_uzsakt_dok4", text::kSupplierOrderSpreadsheet);
    s.add_column("useriai", "user_min_proc", "numeric(8,2)", "-999");
    // The promotion of an order line and its kind, 0 for the lines that name none.
    for (const char* table : {"uzsakymaig_d", "uzsakymaie_d"}) {
        const std::string p = std::string(table) == "uzsakymaig_d" ? "uzsgd" : "uzsed";
        const std::string link = p + "_akcd_id", kind = p + "_akc_tipas";
        s.add_column(table, link, "char(10)", "");
        s.add_index(table, link);
        s.add_foreign_key(table, link, "akcijos_d", "akcd_id");
        s.add_column(table, kind, "int", "0",
                     {.table_test = false, .fill_nulls = false, .then = [&] {
                          s.exec("UPDATE " + db::quote_ident(table) + " SET " + db::quote_ident(kind) + " = 0 WHERE " +
                                 db::quote_ident(link) + " IS NULL OR " + db::quote_ident(link) + " = '0'");
                      }});
        s.add_index(table, kind);
    }
    // Residual values at the start and at the end of each document's period, in the document's
    // warehouse. The function reads no residual value of a line, so every document's lines at once
    // leave what one document after another does; when the server refuses that, document by
    // document again, so that only the documents that fail show their dialog.
    const std::string at_start =
        "UPDATE amortizacija_d SET amod_lik_verte_iki = dbo.f_lik_verte(h.amoh_nuo, amortizacija_d.amod_pre_id, "
        "h.amoh_san_id) FROM amortizacija_h h WHERE h.amoh_id = amortizacija_d.amod_amoh_id";
    const std::string at_end =
        "UPDATE amortizacija_d SET amod_lik_verte_po = dbo.f_lik_verte(h.amoh_iki, amortizacija_d.amod_pre_id, "
        "h.amoh_san_id) FROM amortizacija_h h WHERE h.amoh_id = amortizacija_d.amod_amoh_id";
    if (s.exec_unchecked(at_start) || s.exec_unchecked(at_end)) {
        db::ResultSet headers = s.query("SELECT amoh_id FROM amortizacija_h ORDER BY amoh_id");
        for (size_t i = 0; i < headers.size(); ++i) {
            const db::Params p{{"h", headers.at(i, "amoh_id")}};
            s.exec(at_start + " AND h.amoh_id = ?h", p);
            s.exec(at_end + " AND h.amoh_id = ?h", p);
        }
    }
    keep_as_old_586(s, "uzsakymaie_d", "uzsed_parduota", "DF__uzsakymai__uzsed__55B72E55");
}

// What step 5.89 does and 5.90 does again after its frame: two templates; the completion
// percentages of the order headers, each filled once, in the run that adds it: for every header
// with lines, the sum of its lines' progress over the sum of their ordered quantities, in percent to
// the cent (nothing done counts as 0, no ordered quantity at all as 0.001; an order whose ordered
// quantities sum to 0 has no percentage and keeps none); notes on order and purchase lines; the
// stored transferred quantity kept aside; the history triggers.
inline void order_headers_589(Step& s) {
    tk::prideti_sab(s, "uzsakp_dok", "uzsakp_sf7", text::kProFormaWithoutVat);
    tk::prideti_sab(s, "at_pard17", "at_pard171", text::kSalesList2);
    struct Percentage {
        const char* header;
        const char* column;
        const char* key;
        const char* lines;
        const char* line_header;
        const char* done;  // the progress of one line
        const char* ordered;
    };
    const Percentage all[] = {
        {"uzsakymait_h", "uzsth_proct", "uzsth_id", "uzsakymait_d", "uzstd_uzsth_id", "dbo.f_uzstd_nupirkta(d.uzstd_id)",
         "uzstd_uzsakyta"},
        {"uzsakymaip_h", "uzsph_procp", "uzsph_id", "uzsakymaip_d", "uzspd_uzsph_id", "dbo.f_uzspd_parduota(d.uzspd_id)",
         "uzspd_uzsakyta"},
        {"uzsakymaip_h", "uzsph_proct", "uzsph_id", "uzsakymaip_d", "uzspd_uzsph_id",
         "dbo.f_uzspd_uzsakytat(d.uzspd_uzstd_id)", "uzspd_uzsakyta"},
        {"uzsakymaig_h", "uzsgh_procp", "uzsgh_id", "uzsakymaig_d", "uzsgd_uzsgh_id", "dbo.f_uzsgd_parduota(d.uzsgd_id)",
         "uzsgd_uzsakyta"},
        {"uzsakymaig_h", "uzsgh_procg", "uzsgh_id", "uzsakymaig_d", "uzsgd_uzsgh_id", "dbo.f_uzsgd_pagaminta(d.uzsgd_id)",
         "uzsgd_uzsakyta"},
        {"uzsakymaie_h", "uzseh_proce", "uzseh_id", "uzsakymaie_d", "uzsed_uzseh_id", "dbo.f_uzsed_parduota(d.uzsed_id)",
         "uzsed_uzsakyta"},
        {"uzsakymais_h", "uzssh_procs", "uzssh_id", "uzsakymais_d", "uzssd_uzssh_id", "dbo.f_uzssd_perkelta(d.uzssd_id)",
         "uzssd_uzsakyta"},
    };
    auto q = [](std::string_view name) { return db::quote_ident(name); };
    for (const Percentage& c : all) {
        if (!tk::lentele(s, c.header) || tk::laukas(s, c.header, c.column)) continue;
        const std::string h = q(c.header), col = q(c.column), key = q(c.key);
        // One query over the headers and their lines, grouped by header; a zero sum of ordered
        // quantities gives null rather than failing the query for every order.
        const std::string percentages = "SELECT h." + key + " AS id, ROUND(ISNULL(SUM(" + c.done +
                                        "), 0) / NULLIF(ISNULL(SUM(d." + q(c.ordered) + "), 0.001), 0) * 100, 2) AS proc " +
                                        "FROM " + h + " h JOIN " + q(c.lines) + " d ON d." + q(c.line_header) + " = h." +
                                        key + " GROUP BY h." + key;
        // What numeric(8,2) takes goes in with the column; a percentage beyond it is refused by the
        // server for its header alone, with the dialog, after the unit.
        const std::string fits = "ABS(p.proc) < 1000000";
        db::ResultSet beyond;
        s.add_column(c.header, c.column, "numeric(8,2)", "0",
                     {.fill_nulls = false, .then = [&] {
                          s.exec("UPDATE " + h + " SET " + col + " = p.proc FROM (" + percentages + ") p WHERE p.id = " +
                                 h + "." + key + " AND " + fits);
                          beyond = s.query("SELECT p.id, p.proc FROM (" + percentages + ") p WHERE NOT " + fits);
                      }});
        for (size_t i = 0; i < beyond.size(); ++i)
            s.exec("UPDATE " + h + " SET " + col + " = ?p WHERE " + key + " = ?id",
                   {{"p", beyond.at(i, "proc")}, {"id", beyond.at(i, "id")}});
    }
    struct Note {
        const char* table;
        const char* column;
    };
    for (const Note& n : {Note{"uzsakymaig_d", "uzsgd_pastaba"}, Note{"uzsakymait_d", "uzstd_pastaba"},
                          Note{"uzsakymaie_d", "uzsed_pastaba"}, Note{"uzsakymais_d", "uzssd_pastaba"},
                          Note{"pirkimai_d", "pird_pastaba"}})
        s.add_column(n.table, n.column, "char(254)", "''");
    keep_as_old_586(s, "uzsakymais_d", "uzssd_perkelta", "DF__uzsakymai__uzssd__6A283B56");
    s.rebuild_history_triggers();
}

}  // namespace upgrade
