#include "upgrade/v2x/user_kln.h"

namespace upgrade {

bool create_user_kln(Step& s) {
    if (!s.create_table("user_kln", {
                                        {"uk_id", "int IDENTITY (1, 1)", NotNull},
                                        {"uk_user_pav", "char(10)", Null, "' '"},
                                        {"uk_kln_id", "char(10)"},
                                        {"uk_kln1_id", "char(10)"},
                                        {"uk_idata", "datetime"},
                                        {"uk_ivede", "char(10)"},
                                    }))
        return false;
    s.add_primary_key("user_kln", "uk_id", {.line = lines::kPirminisRaktas});
    s.add_index("user_kln", "uk_user_pav");
    s.add_index("user_kln", "uk_kln_id");
    s.add_foreign_key("user_kln", "uk_kln_id", "klientai", "kln_id");
    s.add_index("user_kln", "uk_kln1_id");
    s.add_foreign_key("user_kln", "uk_kln1_id", "klientai", "kln_id");

    // Every client of a user goes in one statement: the only thing that can refuse a pair is the
    // user's login (too long for the column), and that refuses every pair of the user alike.
    const db::DateTime now = s.session().clock();
    const db::Value today(db::DateTime{now.date, 0, 0, 0, 0});
    const db::ResultSet users = s.query("SELECT user_pav FROM useriai");
    tk::Tolerated a_user_loses_only_his_pairs(s);
    for (size_t i = 0; i < users.size(); ++i)
        s.exec("INSERT INTO user_kln (uk_user_pav, uk_kln_id, uk_kln1_id, uk_idata, uk_ivede) "
               "SELECT ?user, kln_id, kln_id, ?today, ?ivede FROM klientai",
               {{"user", users.at(i, "user_pav")}, {"today", today}, {"ivede", s.session().system_user}});
    s.exec("UPDATE para SET para_105 = 3");
    return true;
}

}  // namespace upgrade
