// Second templates on the English invoice layouts, each with its own note of a supply within the
// Union and granted to every user; the English proforma invoice and the inventory documents;
// indexes on who entered the document headers; list prices before discount on sale-return lines.
#include <string>
#include <utility>

#include "platform/db/connection.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

struct EnglishInvoice {
    const char* report;
    const char* title;  // other than the one the layout got first, or the older row is found
    const char* note;   // Lithuanian, a carriage return, English
};

const EnglishInvoice kEnglishInvoices[] = {
    {"pard_sf20a", "PVM sąskaita faktūra anglų kalba (kopija, ES tiekimas)",
     "Prekių tiekimas į kitą ES valstybę narę, PVM neapmokestinama pagal PVM direktyvos 138 straipsnio 1 dalį.\r"
     "Intra-Community supply of goods, VAT exempt under Article 138(1) of the EU VAT Directive."},
    {"pard_sf20", "PVM sąskaita faktūra anglų kalba (ES tiekimas)",
     "Prekės tiekiamos į kitą ES valstybę narę pagal ES PVM direktyvos 138 straipsnio 1 dalį.\r"
     "Goods supplied to another EU Member State under Article 138(1) of the EU VAT Directive."},
};

// The headers whose entered-by login gets an index.
const std::pair<const char*, const char*> kEnteredBy[] = {
    {"pardavimai_h", "parh_ivede"}, {"pirkimai_h", "pirh_ivede"}, {"pardavimaig_h", "pargh_ivede"},
    {"pirkimaig_h", "pirgh_ivede"}, {"servisas_h", "serh_ivede"}, {"perkelimai_h", "perh_ivede"},
};

// Registered here rather than through the toolkit: every user gets the template, whatever his
// rights, and only when its row went in.
void register_for_everyone(Step& s, const EnglishInvoice& t) {
    const db::Params key = {{"forma", std::string("pard_dok")}, {"reportas", std::string(t.report)},
                            {"pav", std::string(t.title)}};
    if (s.count("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = ?forma AND sab_rep_reportas = ?reportas "
                "AND sab_pav = ?pav",
                key) > 0)
        return;
    db::Params row = key;
    row.emplace_back("ivede", s.session().system_user);
    row.emplace_back("idata", s.session().clock());
    // The template and its grants are one unit: the next run looks for the template alone.
    s.unit([&] {
        db::Value id = s.scalar("INSERT INTO sablonai (sab_pav, sab_pastaba, sab_text1, sab_ivede, sab_idata, "
                                "sab_rep_forma, sab_rep_reportas) VALUES (?pav, ?pav, '', ?ivede, ?idata, ?forma, "
                                "?reportas)\nSELECT SCOPE_IDENTITY() AS sab_id",
                                row);
        if (!id.is_null())
            s.exec("INSERT INTO reportai_user (repu_forma, repu_user, repu_sab_id) "
                   "SELECT ?forma, user_pav, ?id FROM useriai",
                   {{"forma", std::string("pard_dok")}, {"id", id.integer()}});
    });
    s.say("Pridetas spausdinimo sablonas: " + std::string(t.title));
}

}  // namespace

void versija_316(Step& s) {
    s.begin("2013.03.25");
    for (const EnglishInvoice& t : kEnglishInvoices) {
        register_for_everyone(s, t);
        // Templates entered from the release on take the note; older ones keep their own.
        s.exec("UPDATE sablonai SET sab_text1 = ?note WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = ?r "
               "AND sab_idata > '20130318'",
               {{"note", std::string(t.note)}, {"r", std::string(t.report)}});
    }
    tk::prideti_sab(s, "pard_dok", "pard_sf20c", "Išankstinė sąskaita anglų kalba");
    for (const auto& [table, column] : kEnteredBy) s.add_index(table, column);
    s.add_column("pardavimaig_d", "pargd_gkaina_k", "numeric(14,4)", "(0.00)");
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (!s.add_column("pardavimaig_d", "pargd_gkainap_k", "numeric(14,4)", "(0.00)")) return;
        // Once, from the line each return line returns: the sale line first, then the service
        // line, so that a line with both links ends with the service line's prices.
        s.exec("UPDATE pardavimaig_d SET pargd_gkaina_k = pard_pard_k, pargd_gkainap_k = pard_pardp_k "
               "FROM pardavimaig_d JOIN pardavimai_d ON pard_id = pargd_pard_id "
               "WHERE pargd_pard_id <> '' AND pard_pard_k IS NOT NULL AND pard_pardp_k IS NOT NULL");
        s.exec("UPDATE pardavimaig_d SET pargd_gkaina_k = serd_pard_k, pargd_gkainap_k = serd_pardp_k "
               "FROM pardavimaig_d JOIN servisas_d ON serd_id = pargd_serd_id "
               "WHERE pargd_serd_id <> '' AND serd_pard_k IS NOT NULL AND serd_pardp_k IS NOT NULL");
    });
    tk::prideti_sab(s, "inventorizacija", "invent1", text::kInventoryDocuments);
}

}  // namespace upgrade
