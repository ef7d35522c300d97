// Order lines linked from the document lines that fulfil them: each purchase, sale and production
// output line names its order line, and the order line keeps the quantity bought, sold or produced
// so far, with the statuses of partly fulfilled orders. The old links on the order lines go.
#include "platform/db/connection.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

struct OrderKind {
    const char* order_table;   // order lines
    const char* order_key;
    const char* progress;      // quantity fulfilled so far
    const char* doc_table;     // the document lines that fulfil them
    const char* doc_link;      // new: the order line a document line fulfils
    const char* old_link;      // old: the document line named by the order line
    const char* old_link_fk;
};

const OrderKind kKinds[] = {
    {"uzsakymait_d", "uzstd_id", "uzstd_nupirkta", "pirkimai_d", "pird_uzstd_id", "uzstd_pird_id",
     "FK_uzsakymait_d_pirkimai_d_uzstd_pird_id"},
    {"uzsakymaip_d", "uzspd_id", "uzspd_parduota", "pardavimai_d", "pard_uzspd_id", "uzspd_pard_id",
     "FK_uzsakymaip_d_pardavimai_d_uzspd_pard_id"},
    {"uzsakymaig_d", "uzsgd_id", "uzsgd_pagaminta", "gamyba_p", "gamp_uzsgd_id", "uzsgd_gamp_id",
     "FK_uzsakymaig_d_gamyba_p_uzsgd_gamp_id"},
};

}  // namespace

void versija_222(Step& s) {
    s.begin("2011.08.12");
    // Partly sold, bought and produced: each status in the list of its one order kind.
    struct Status {
        int id;
        const char* name;
        const char* order_column;
        int place;
    };
    for (const Status& st : {Status{24, "Dalinai parduotas", "stat_uzsp", 65}, Status{25, "Dalinai nupirktas", "stat_uzst", 55},
                             Status{26, "Dalinai pagaminta", "stat_uzsg", 37}}) {
        if (s.count("SELECT COUNT(*) FROM statusai WHERE stat_id = ?id", {{"id", st.id}}) > 0) continue;
        s.exec("INSERT INTO statusai (stat_id, stat_pav, " + db::quote_ident(st.order_column) + ") VALUES (?id, ?pav, ?place)",
               {{"id", st.id}, {"pav", std::string(st.name)}, {"place", st.place}});
    }
    for (const OrderKind& k : kKinds) {
        s.add_column(k.order_table, k.progress, "numeric(10,3)", "0");
        // One unit with the addition: the next run looks for the column alone.
        s.unit([&] {
            if (!s.add_column(k.doc_table, k.doc_link, "char(10)", "")) return;
            s.add_index(k.doc_table, k.doc_link);
            s.add_foreign_key(k.doc_table, k.doc_link, k.order_table, k.order_key);
        });
        // The old link's values are dropped with it: nothing carries them over to the new column.
        s.drop_column(k.order_table, k.old_link,
                      {.line = Line::none(), .drop_default = false, .constraint = std::string(k.old_link_fk)});
    }
    for (const char* script : {"\\sql\\f_uzsakt_222.sql", "\\sql\\f_uzsakp_222.sql", "\\sql\\f_uzsakg_222.sql"})
        s.run_script(script);
}

}  // namespace upgrade
