// The clients a user may see (every user gets every client there is now) and the rights group of
// unpaid sales.
#include "toolkit/probes.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

const std::vector<ColumnDef> kUserKln = {
    {"uk_id", "int IDENTITY (1, 1)", NotNull},
    {"uk_user_pav", "char(10)", Null, "' '"},
    {"uk_kln_id", "char(10)"},
    {"uk_kln1_id", "char(10)"},
    {"uk_idata", "datetime"},
    {"uk_ivede", "char(10)"},
};

}  // namespace

void versija_226(Step& s) {
    s.begin("2011.08.31");
    s.register_group("npard", "Neapmokėti pardavimai", "");
    s.register_right("npard_ivede", "Neapmokėti pardavimai -> Įvedė", "npard");
    if (!s.create_table("user_kln", kUserKln)) return;  // a table that exists stays as it is
    // A creation that failed has had its dialog; keys and pairs would only fail after it.
    if (!tk::lentele(s, "user_kln")) return;
    s.add_primary_key("user_kln", "uk_id", {.line = lines::kPirminisRaktas});
    s.add_index("user_kln", "uk_user_pav");
    s.add_index("user_kln", "uk_kln_id");
    s.add_foreign_key("user_kln", "uk_kln_id", "klientai", "kln_id");
    s.add_index("user_kln", "uk_kln1_id");
    s.add_foreign_key("user_kln", "uk_kln1_id", "klientai", "kln_id");
    // Every user may see every client there is now: one statement per user, so that a user whose
    // pairs are refused loses only those and the others still get theirs.
    const db::DateTime today{s.session().clock().date, 0, 0, 0, 0};
    for (const db::Row& user : s.query("SELECT user_pav FROM useriai").rows)
        s.exec("INSERT INTO user_kln (uk_user_pav, uk_kln_id, uk_kln1_id, uk_idata, uk_ivede) "
               "SELECT ?user, kln_id, kln_id, ?today, ?ivede FROM klientai",
               {{"user", user[0]}, {"today", today}, {"ivede", s.session().system_user}});
    s.exec("UPDATE para SET para_105 = 3");
}

}  // namespace upgrade
