// The posting template of sale returns settled through the cash register, two return functions,
// the stock-presence flag of the per-warehouse product rows and three order functions.
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

struct TemplateLine {
    int hiddet, grup;
    const char* spl;  // null: the document's own account
    int suma1, pvm1, teig, neig;
    std::string_view text;
};

const TemplateLine kLines[] = {
    {1, 1, nullptr, 1, 1, 2, 2, "Pirkėjų įsiskolinimas "},
    {2, 2, "4484", 0, 1, 1, 1, "Mokėtinas PVM"},
    {2, 2, "50", 1, 0, 1, 1, "Parduotos prekės ir paslaugos"},
};

void cash_register_returns_template(Step& s) {
    if (s.count("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_kas = ?kas", {{"kas", "pardgpos"}}) > 0) return;
    s.say("pridedami autooperacijos irasai: Pard.G.POS");
    const db::Value now = s.session().clock();
    const std::string& user = s.session().system_user;
    bool failed = s.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus, "
                         "aoph_ivede, aoph_idata) VALUES (?id, ?kas, ?pav, 1, 1, ?user, ?now)",
                         {{"id", "Pard.G.POS"}, {"kas", "pardgpos"}, {"pav", "Pardavimų Grąžinimas per POS"},
                          {"user", user}, {"now", now}});
    // Without its header the lines would join a template of that id and another kind, or stand
    // without one.
    if (failed) return;
    for (const TemplateLine& l : kLines)
        s.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_spl_id, aopd_suma1, aopd_suma2, "
               "aopd_suma3, aopd_suma4, aopd_pvm1, aopd_pvm2, aopd_pvm3, aopd_pvm4, aopd_suma5, aopd_suma6, aopd_suma7, "
               "aopd_suma8, aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav, aopd_ivede, aopd_idata) "
               "VALUES (?id, ?hiddet, ?grup, ?spl, ?suma1, 0, 0, 0, ?pvm1, 0, 0, 0, 0, 0, 0, 0, ?teig, ?neig, 3, ?text, "
               "?user, ?now)",
               {{"id", "Pard.G.POS"}, {"hiddet", l.hiddet}, {"grup", l.grup},
                {"spl", l.spl ? db::Value(std::string(l.spl)) : db::Value()}, {"suma1", l.suma1}, {"pvm1", l.pvm1},
                {"teig", l.teig}, {"neig", l.neig}, {"text", std::string(l.text)}, {"user", user}, {"now", now}});
}

}  // namespace

void versija_121(Step& s) {
    s.begin();
    // The header and its lines are one unit: the next run looks for the header alone.
    s.unit([&] { cash_register_returns_template(s); });

    s.run_script("\\sql\\f_graz_pard_kiekis_121.sql");
    s.run_script("\\sql\\f_graz_pirk_kiekis_121.sql");

    // A product counts as stocked in a warehouse once anything came into it there: a purchase, a
    // transfer to it, a stock-take or a production output, whatever its date or state. Only the
    // run that adds the flag fills it, one statement for every row, in one unit with the addition.
    s.unit([&] {
        if (s.add_column("likuciai", "lik_yra_sandelyje", "int", "0"))
            s.exec("UPDATE likuciai SET lik_yra_sandelyje = 1 WHERE "
                   "EXISTS (SELECT 1 FROM pirkimai_d JOIN pirkimai_h ON pirh_id = pird_pirh_id "
                   "WHERE pird_pre_id = likuciai.lik_pre_id AND pirh_san_id = likuciai.lik_san_id) "
                   "OR EXISTS (SELECT 1 FROM perkelimai_d JOIN perkelimai_h ON perh_id = perd_perh_id "
                   "WHERE perd_pre_id = likuciai.lik_pre_id AND perh_san2_id = likuciai.lik_san_id) "
                   "OR EXISTS (SELECT 1 FROM inventorizacija_d JOIN inventorizacija_h ON invh_id = invd_invh_id "
                   "WHERE invd_pre_id = likuciai.lik_pre_id AND invh_san_id = likuciai.lik_san_id) "
                   "OR EXISTS (SELECT 1 FROM gamyba_p JOIN gamyba_h ON gamh_id = gamp_gamh_id "
                   "WHERE gamp_pre_id = likuciai.lik_pre_id AND gamh_san1_id = likuciai.lik_san_id)");
    });

    for (const char* script : {"\\sql\\f_uzsakt_121.sql", "\\sql\\f_uzsakp_121.sql", "\\sql\\f_uzsakg_121.sql"})
        s.run_script(script);
}

}  // namespace upgrade
