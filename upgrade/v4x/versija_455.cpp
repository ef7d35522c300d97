// The built-in administrator login root, with every print template, client and warehouse there is;
// the lines of the employee-advance posting template; the quotation and a service acceptance sheet.
#include <string>

#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

constexpr std::string_view kLogin = "root";

// The lines of a customer's advance received through employee debts, while the template has none:
// the payment header's amounts on its account, then the payment's lines by their accounts.
void employee_advance_lines(Step& s) {
    if (s.count("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'avp_darb'") > 0) return;
    struct Row {
        int hiddet, numeris, teig, neig, turinys;
        const char* text;
    };
    s.unit([&] {
        for (const Row& r : {Row{1, 1, 1, 2, 1, ""}, Row{2, 2, 2, 1, 3, "Iš pirkėjo gautas avansas į darb.skolas"}})
            s.insert("autooperacijos_d", {{"aopd_aoph_id", "avp_darb"},
                                          {"aopd_hiddet", r.hiddet},
                                          {"aopd_grup", 1},
                                          {"aopd_spl_id", db::Value()},
                                          {"aopd_suma1", 1},
                                          {"aopd_suma2", 1},
                                          {"aopd_numeris", r.numeris},
                                          {"aopd_teig_debkre", r.teig},
                                          {"aopd_neig_debkre", r.neig},
                                          {"aopd_turinys", r.turinys},
                                          {"aopd_turinys_pav", r.text}});
    });
}

// The login and every grant of it go in together: a run that fails or stops in between leaves no
// login, so that the next run, finding none, makes it whole; grants are never written for a login
// whose row is not there. The password goes only as a bound value and is masked in a failure's text.
void administrator(Step& s) {
    if (s.count("SELECT COUNT(*) FROM useriai WHERE user_pav = ?u", {{"u", kLogin}}) > 0) return;
    // The installation's own (the code holds none); the step never prints it.
    const std::string password = s.installation_setting("[ATNAUJINIMAS]", "root_slaptazodis");
    if (password.empty()) {
        s.say("Vartotojas root nekuriamas: oxa.INI skyriuje [ATNAUJINIMAS] nenurodytas root_slaptazodis");
        return;
    }
    tk::Session& ss = s.session();
    const std::string id = ss.unique_id();
    s.unit([&] {
        s.insert("useriai", {{"user_id", id}, {"user_ivede", ss.system_user}, {"user_idata", db::DateTime{ss.clock().date}}});
        s.exec_with_secret("UPDATE useriai SET user_pav = ?u, user_slap = ?p, user_keisti = 0, user_drausti = 0, "
                           "user_dienos = 0, user_poz = 1, user_max_proc = 999, user_savikaina = 1 WHERE user_id = ?id",
                           {{"u", kLogin}, {"p", password}, {"id", id}}, password);
        if (s.unit_failed()) return;
        s.routine_failed(tk::user_sablonai(ss, kLogin));
        s.exec("INSERT INTO user_kln (uk_kln_id, uk_kln1_id, uk_user_pav) SELECT kln_id, kln_id, ?u FROM klientai",
               {{"u", kLogin}});
        s.exec("INSERT INTO user_san (us_san_id, us_san1_id, us_user_pav) SELECT san_id, san_id, ?u FROM sandeliai",
               {{"u", kLogin}});
    });
}

}  // namespace

void versija_455(Step& s) {
    s.begin("2016.05.17");
    tk::prideti_sab(s, "pardk_dok", "pardk_isd6", text::kQuotation);
    employee_advance_lines(s);
    administrator(s);
    tk::prideti_sab(s, "serv_dok", "serv_dok9", "Serviso užsakymo priėmimo lapas (2)");
}

}  // namespace upgrade
