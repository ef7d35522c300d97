// Statuses of their own for customer and supplier orders: the ordering columns of the two lists,
// the new statuses, each order's status derived from its state; the order functions.
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

struct NewStatus {
    int id;
    std::string_view pav;
    int uzsp, uzst, uzsg, gam;  // 0: the column keeps its default
};

// Inserted when no status has the id; the columns of a 0 keep their defaults.
void insert_status(Step& s, const NewStatus& st) {
    if (s.count("SELECT COUNT(*) FROM statusai WHERE stat_id = ?id", {{"id", st.id}}) > 0) return;
    std::string cols = "stat_id, stat_pav", vals = "?id, ?pav";
    db::Params p = {{"id", st.id}, {"pav", std::string(st.pav)}};
    for (auto [col, v] : {std::pair{"stat_uzsp", st.uzsp}, {"stat_uzst", st.uzst}, {"stat_uzsg", st.uzsg}, {"stat_gam", st.gam}}) {
        if (v == 0) continue;
        cols += std::string(", ") + col;
        vals += std::string(", ?") + col;
        p.emplace_back(col, v);
    }
    s.exec("INSERT INTO statusai (" + cols + ") VALUES (" + vals + ")", p);
}

// The status of an order: 1, then the confirmed one, then the one of an order that became a
// document, in this order, so that a confirmed order that became one ends at the last.
void order_status(Step& s, std::string_view table, std::string_view prefix, std::string_view document, int done) {
    std::string t(table), p(prefix), col = p + "_stat_id";
    // The statuses go with the addition, in one unit: the next run looks for the column alone.
    s.unit([&] {
        if (!s.add_column(table, col, "int", {})) return;
        s.exec("UPDATE " + t + " SET " + col + " = 1 WHERE " + col + " IS NULL");
        s.exec("UPDATE " + t + " SET " + col + " = 14 WHERE " + p + "_patvirtinta = 1");
        s.exec("UPDATE " + t + " SET " + col + " = " + std::to_string(done) + " WHERE " + p + "_" +
               std::string(document) + " IS NOT NULL");
    });
    s.add_index(table, col);
    s.add_foreign_key(table, col, "statusai", "stat_id");
}

}  // namespace

void versija_153(Step& s) {
    s.begin("2010.09.28");
    for (const char* col : {"stat_uzst", "stat_uzsp"})
        s.unit([&] {
            if (s.add_column("statusai", col, "int", "(0)")) s.add_index("statusai", col);
        });

    insert_status(s, {11, "Gaminama", 0, 0, 35, 25});
    s.exec("UPDATE statusai SET stat_uzsp = 10, stat_uzst = 10 WHERE stat_id = 1");
    insert_status(s, {12, "Paruoštas", 20, 20, 0, 0});
    s.exec("UPDATE statusai SET stat_uzsp = 30 WHERE stat_id = 2");
    for (const NewStatus& st : std::vector<NewStatus>{{13, "Išsiųstas", 40, 30, 0, 0},
                                                      {14, "Patvirtintas", 50, 40, 0, 0},
                                                      {15, "Apmokėtas", 60, 50, 0, 0},
                                                      {16, "Parduotas", 70, 0, 0, 0},
                                                      {17, "Nupirktas", 0, 60, 0, 0},
                                                      {18, "Atšauktas", 80, 70, 50, 0}})
        insert_status(s, st);

    order_status(s, "uzsakymaip_h", "uzsph", "parh_id", 16);
    order_status(s, "uzsakymait_h", "uzsth", "pirh_id", 17);

    s.exec("UPDATE para SET para_91 = 1, para_92 = 1");
    for (const char* script : {"\\sql\\f_uzsakt_153.sql", "\\sql\\f_uzsakp_153.sql", "\\sql\\f_uzsakg_153.sql"})
        s.run_script(script);
}

}  // namespace upgrade
