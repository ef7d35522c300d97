/*
 * Registers print templates in `sablonai` and grants them to users through rows of
 * `reportai_user`. `prideti_sab` makes sure the owner column exists, stops if the template is
 * already there, inserts it, and then asks `teises1` about each user before granting. Results
 * travel through named cursors of the session, and `exec` returns true when a statement failed.
 * `user_sablonai` works the other way round, giving one user all the templates.
 */
#include "toolkit/templates.h"

#include "toolkit/check.h"
#include "toolkit/probes.h"
#include "toolkit/text.h"

namespace tk {

void prideti_sab(Session& s, std::string_view form_id, std::string_view report_id, std::string_view title,
                 std::string_view owner, int no_grant) {
    // The column has to exist before the insert below, which names it. The table is checked first,
    // so a database without `sablonai` gets no ALTER.
    if (lentele(s, "sablonai") && !laukas(s, "sablonai", "sab_savininkas")) {
        s.say("Pridedamas laukas sab_savininkas , lentelei:sablonai");
        exec(s, "ALTER TABLE sablonai ADD sab_savininkas char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT ''");
        exec(s, "UPDATE sablonai SET sab_savininkas = '' WHERE sab_savininkas IS NULL");
    }

    const db::Params key = {{"forma", std::string(form_id)}, {"reportas", std::string(report_id)},
                            {"pav", std::string(title)}};
    exec(s,
         "SELECT sab_id FROM sablonai WHERE sab_rep_forma = ?forma AND sab_rep_reportas = ?reportas "
         "AND sab_pav = ?pav",
         key, "c_rep");
    if (const db::ResultSet* r = s.rows("c_rep"); r && !r->empty()) return;

    db::Params row = key;
    row.emplace_back("ivede", s.system_user);
    row.emplace_back("idata", s.clock());
    // Cut to the width of the char(30) column, counted in characters.
    row.emplace_back("savininkas", left_chars(owner, 30));
    // The key is read in the same batch: the identity of this insert, not of another template of
    // the same form id and report id.
    bool failed = exec(s,
                       "INSERT INTO sablonai (sab_pav, sab_text1, sab_ivede, sab_idata, sab_pastaba, sab_rep_forma, "
                       "sab_rep_reportas, sab_savininkas) "
                       "VALUES (?pav, '', ?ivede, ?idata, ?pav, ?forma, ?reportas, ?savininkas)\n"
                       "SELECT SCOPE_IDENTITY() AS sab_id",
                       row, "c_sab_id");
    // A failed insert has shown its dialog and the registration goes on; but without a template of
    // its own there is nothing to grant, and another template's key is never taken in its place.
    db::Value sab_id = failed ? db::Value() : s.first("c_sab_id", "sab_id");

    if (no_grant == 0 && !sab_id.is_null()) {
        exec(s, "SELECT user_pav FROM useriai", {}, "c_useriai");
        const db::ResultSet* users = s.rows("c_useriai");
        // A failed user query leaves no cursor and so an empty list: nobody is granted.
        db::ResultSet list = users ? *users : db::ResultSet{};
        for (size_t i = 0; i < list.size(); ++i) {
            const db::Value& user = list.at(i, "user_pav");
            std::string rights = teises1(s, user.text(), "sp_mod");
            // "1100000000" is granted, "1000000000" is not. The size test guards the indexing
            // against a shorter answer.
            if (rights.size() >= 2 && rights[0] == '1' && rights[1] == '1')
                exec(s,
                     "INSERT INTO reportai_user (repu_forma, repu_user, repu_sab_id) VALUES (?forma, ?user, ?id)",
                     {{"forma", std::string(form_id)}, {"user", user}, {"id", sab_id.integer()}});
        }
        // Each rights query made "v_teises" current; this puts the user list back.
        s.select("c_useriai");
    }
    s.say("Pridetas spausdinimo sablonas: " + std::string(title));
}

std::string teises1(Session& s, std::string_view login, std::string_view right_id) {
    if (!s.ss) return std::string(kDefaultRights);
    exec(s, "SELECT dbo.f_teises(?user, ?right) AS teises",
         {{"user", std::string(login)}, {"right", std::string(right_id)}}, "v_teises");
    db::Value v = s.first("v_teises", "teises");
    // A failed query leaves "v_teises" closed and so ends here as well. The default begins with
    // "11", so `prideti_sab` grants a user whose rights are unknown.
    if (v.is_null()) return std::string(kDefaultRights);
    return v.text();
}

// Existing grants are not looked up, so every call adds one more row per template for this user.
bool user_sablonai(Session& s, std::string_view login) {
    return exec(s,
         "INSERT INTO reportai_user (repu_forma, repu_user, repu_sab_id) "
         "SELECT sab_rep_forma, ?user, sab_id FROM sablonai",
         {{"user", std::string(login)}});
}

}  // namespace tk
