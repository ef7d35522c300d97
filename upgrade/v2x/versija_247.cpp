// Posting templates for other income and other expenses on each payment channel, the customer
// price-list report with its right and layouts, a production batch number, spare settings.
#include <string>

#include "toolkit/templates.h"
#include "upgrade/v1x/posting_templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {
namespace {

// Both templates of a kind book the payment's own text: the header's row on the debit side, the
// lines' rows on the credit side, whatever the sign.
PostingTemplate other_payment(std::string id, std::string kas, std::string pav) {
    return {std::move(id), std::move(kas), std::move(pav), 1, 1,
            {seed_line(1, 1, std::nullopt, 1, 0, 1, 1, 1, ""), seed_line(2, 1, std::nullopt, 1, 0, 2, 2, 1, "")}};
}

}  // namespace

void versija_247(Step& s) {
    s.begin("2012.01.14");
    const PostingTemplate templates[] = {
        other_payment("kitpaj121", "mok1_21", "Kitos pajamos"), other_payment("kitpaj221", "mok2_21", "Kitos pajamos"),
        other_payment("kitpaj321", "mok3_21", "Kitos pajamos"), other_payment("kitisl120", "mok1_20", "Kitos išlaidos"),
        other_payment("kitisl220", "mok2_20", "Kitos išlaidos"), other_payment("kitisl320", "mok3_20", "Kitos išlaidos"),
    };
    for (const PostingTemplate& t : templates) {
        // A kind with a template of any id keeps it; a count that could not be read adds nothing.
        db::Value n = s.scalar("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_kas = ?kas", {{"kas", t.kas}});
        if (n.is_null() || n.integer() != 0) continue;
        s.say("pridedami autooperacijos irasai: " + t.kas);
        insert_posting_template(s, t, Stamp::Workstation);
    }

    s.register_right("menu_pard_atask8", "Meniu->Pardavimai->Atask.->Klientų kainynai", "menu.pard.atask");
    tk::prideti_sab(s, "at_pard10", "at_pre5", "Kliento kainynas su mažmeninėmis kainomis");
    tk::prideti_sab(s, "at_pard10", "at_pre5a", "Kliento kainynas su prekių likučiais");
    tk::prideti_sab(s, "at_pard10", "at_pre5b", "Kliento kainynas");

    s.add_column("gamyba_h", "gamh_part_nr", "char(20)", "''");
    s.add_index("gamyba_h", "gamh_part_nr");
    for (int n = 110; n <= 119; ++n) s.add_column("para", "para_" + std::to_string(n), "int", "0");
}

}  // namespace upgrade
