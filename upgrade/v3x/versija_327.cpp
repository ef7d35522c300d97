// The cash-register department of product groups, with the groups of tare goods given the
// department of tare (para_107); the invoices without product codes and a further sale invoice.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

constexpr std::string_view kTareGroup = "taraxxx";

void tare_department(Step& s) {
    if (!s.add_column("pgrupes", "pgr_posskyrius", "int", "1")) return;
    const db::Value department = s.setting("para_107");
    if (department.integer() <= 1) return;
    // Tare goods without a group go into a group of their own, made with the tare department.
    if (s.count("SELECT COUNT(*) FROM prekes WHERE pre_tara = 1 AND pre_pgr_id IS NULL") > 0) {
        {
            tk::Tolerated a_group_there_already_takes_the_goods(s);
            s.exec("INSERT INTO pgrupes (pgr_id, pgr_pav, pgr_posskyrius) VALUES (?id, 'Tara_xxx', ?dep)",
                   {{"id", kTareGroup}, {"dep", department}});
        }
        s.exec("UPDATE prekes SET pre_pgr_id = ?id WHERE pre_tara = 1 AND pre_pgr_id IS NULL", {{"id", kTareGroup}});
    }
    // Every group that holds tare goods sells under the tare department, its other goods too.
    s.exec("UPDATE pgrupes SET pgr_posskyrius = ?dep WHERE pgr_id IN (SELECT pre_pgr_id FROM prekes WHERE pre_tara = 1)",
           {{"dep", department}});
}

}  // namespace

void versija_327(Step& s) {
    s.begin("2013.07.03");
    s.run_script("\\sql\\f_pirk_mok_324.sql");
    layouts::register_all(s, {layouts::kPurchasedGoods});
    s.unit([&] { tare_department(s); });  // the column with the tare group: the next run looks for the column alone
    layouts::register_all(s, {layouts::kSaleNoCodes, layouts::kServiceNoCodes, layouts::kSale39});
}

}  // namespace upgrade
