// Both check boxes of the repricing screen ticked by default for every user, the inventory count
// sheet by storage places, the act of taking a kit apart and a further list of goods sold.
#include <string>

#include "platform/dbf/dbf.h"
#include "toolkit/check.h"
#include "toolkit/fixers/fixers.h"
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

// Adds, ticked, the settings `check7` and `check8` of the repricing screen that a user lacks in the
// local table `system_p`; a setting a user has keeps its value. The table stays open and current.
// Without the users (a failed read shows nothing) no row is written; a table that is missing or
// broken is reported once and nothing is written.
void tick_repricing_boxes(Step& s) {
    tk::Session& ss = s.session();
    if (ss.sqlexec("SELECT user_pav FROM useriai", {}, "c_useriai_268") <= 0) {
        ss.close("c_useriai_268");
        return;
    }
    const db::ResultSet* read = ss.rows("c_useriai_268");
    const db::ResultSet users = read ? *read : db::ResultSet{};
    ss.close("c_useriai_268");
    for (size_t i = 0; i < users.size(); ++i) {
        try {
            tk::use1(ss, "system_p");
            const tk::Cursor* c = ss.cursor("system_p");
            const dbf::Table* t = c ? c->table() : nullptr;
            if (!t) throw dbf::Error("system_p: not a local table");
            for (const char* field : {"forma", "objektas", "useris", "reiksme"})
                if (!t->has_field(field)) throw dbf::Error(t->path().string() + ": no field " + field);
        } catch (const dbf::Error& e) {
            tk::taip(ss, e.what());
            return;
        }
        const std::string user = users.at(i, "user_pav").text();
        for (const char* box : {"check7", "check8"}) tk::system_p(ss, "at_pre3", box, user, true);
    }
}

}  // namespace

void versija_268(Step& s) {
    s.begin("2012.05.09");
    tick_repricing_boxes(s);
    tk::prideti_sab(s, "at_pard5", "at_pard5a", "Parduotos prekės per periodą (2)");
    s.run_script("v_vietos_prekes_268.sql");
    tk::prideti_sab(s, "inv_dok", "inv_saras3", "Inventorizacijos sąrašas pagal sandėlio vietas");
    tk::prideti_sab(s, "gam_dok", "gam_dok3", "Komplekto išskaidymo aktas");
}

}  // namespace upgrade
