// Invoices in English and for advance payments, discounts given, price functions, and the
// calendar of the days from 2000 to 2099.
#include <algorithm>

#include "platform/db/datetime.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_220(Step& s) {
    s.begin("2011.08.04");
    tk::prideti_sab(s, "pard_dok", "pard_sf20", text::kInvoiceInEnglish);
    // Written on every run: the remark of a supply within the Union, in Lithuanian and in English.
    s.exec("UPDATE sablonai SET sab_text1 = ?t WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_sf20'",
           {{"t", std::string(text::kEuSupplyRemark)}});
    tk::prideti_sab(s, "pard_dok", "pard_sf21", "Išankstinio apmokėjimo sąskaita");
    tk::prideti_sab(s, "uzsakp_dok", "uzsakp_sf1", "Užsakymo išankstinio apmokėjimo sąskaita");
    for (const char* script : {"\\sql\\f_pard_abc_220.sql", "\\sql\\f_pardp_abc_220.sql", "\\sql\\f_pard_220.sql",
                               "\\sql\\f_pard_savik_220.sql", "\\sql\\f_greitis1_220.sql"})
        s.run_script(script);
    tk::prideti_sab(s, "at_pard5", "at_pard6", "Suteiktos nuolaidos per periodą");
    // One unit with the table: the next run looks for the table alone.
    s.unit([&] {
        if (!s.create_table("datos", {{"dat_id", "int IDENTITY (1, 1)", NotNull}, {"dat_data", "datetime", Null}}))
            return;
        s.add_primary_key("datos", "dat_id");
        s.add_index("datos", "dat_data");
        // One row a day from 2000-01-01 to 2099-12-30 (36,524 days), in date order, so that the
        // keys follow the dates: a thousand days a statement instead of a statement per day.
        const db::Date first{2000, 1, 1}, end{2099, 12, 31};
        const int64_t days = end.days() - first.days();
        for (int64_t from = 0; from < days; from += 1000) {
            std::string sql = "INSERT INTO datos (dat_data) VALUES ";
            for (int64_t d = from; d < std::min(days, from + 1000); ++d) {
                std::string iso = first.plus_days(d).iso();  // yyyy-mm-dd
                iso.erase(7, 1).erase(4, 1);                 // yyyymmdd, read alike in every date format
                sql += (d == from ? "('" : ", ('") + iso + "')";
            }
            s.exec(sql);
        }
    });
}

}  // namespace upgrade
