// The sides of the templates of payments that settle documents, the reminder of an unpaid invoice
// and the notice of a credited payment with their texts, the list of goods missing from an
// inventory, and the rights of the payment reports.
#include <string_view>

#include "toolkit/templates.h"
#include "upgrade/v2x/posting_sides.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

// Gives each letter a template whose heading goes to sab_text0 and whose body goes to sab_text1,
// both passed through one helper. The bodies carry merge fields, such as the debt or the date,
// which are stored unexpanded, so their names must survive any rewording. Around the letters, the
// step resets the sides of a list of posting templates and registers menu rights, the new group
// before the rights placed in it.
constexpr std::string_view kReminderHeading = "Primename, kad baigiasi sąskaitos apmokėjimo terminas.";
constexpr std::string_view kReminderBody =
    "Gerbiamas kliente,\n\n"
    "pranešame, kad už šį mėnesį Jūsų mokėjimas dar negautas (Jūsų skola <*m.skola_viso*>Lt).\n\n"
    "Sąskaitos apmokėjimo terminas baigiasi šio mėnesio paskutinę dieną. Laiku nesumokėjus, pirmiausia "
    "ekrane bus rodomas priminimas, o vėliau paslauga bus sustabdyta; jai atnaujinti taikomas "
    "atnaujinimo mokestis.\n\n"
    "Jei norite mokėjimą atidėti, užpildykite prašymo formą mūsų interneto svetainėje.\n\n"
    "Patikima apskaita kiekvieną dieną - Jūsų paslaugų teikėjas";
constexpr std::string_view kCreditedHeading = "Informuojame, kad Jūsų mokėjimas įskaitytas.";
constexpr std::string_view kCreditedBody =
    "Gerbiamas kliente,\n\n"
    "dėkojame, kad mokate laiku.\n\n"
    "Pranešame, kad <*m.data*> Jūsų mokėjimas įskaitytas mūsų sistemoje:\n"
    "- mokėjimas gautas,\n"
    "- sąskaita pažymėta kaip apmokėta,\n"
    "- paslauga teikiama toliau.\n\n"
    "Dalis kiekvieno mokėjimo skiriama įmonės garantiniam fondui, iš kurio užtikrinamas paslaugos "
    "tęstinumas.\n\n"
    "Patikima apskaita kiekvieną dieną - Jūsų paslaugų teikėjas";

// A letter template and its two texts, written on every run over a user's changes.
void letter(Step& s, std::string_view id, std::string_view title, std::string_view heading, std::string_view body) {
    // The id serves as both form and report name, which is why the updates below compare both
    // columns with one ?id. Registration comes first because an UPDATE that finds no row changes
    // nothing and would leave the letter without its texts.
    tk::prideti_sab(s, id, id, title);
    s.exec("UPDATE sablonai SET sab_text0 = ?t WHERE sab_rep_forma = ?id AND sab_rep_reportas = ?id",
           {{"t", std::string(heading)}, {"id", std::string(id)}});
    s.exec("UPDATE sablonai SET sab_text1 = ?t WHERE sab_rep_forma = ?id AND sab_rep_reportas = ?id",
           {{"t", std::string(body)}, {"id", std::string(id)}});
}

}  // namespace

void versija_290(Step& s) {
    s.begin("2012.11.13");
    // These ids do not overlap with the six that versija_286 passes to the same helper. Their
    // spelling is uneven, parg_kasa beside pardg_pos, so copy an id exactly and do not derive it
    // from a neighbour.
    set_standard_sides(s, {"pard_ban",  "pard_avans", "pard_eka",  "pard_darb", "pard_kas",  "kasa_pirk",
                           "pirk_darb", "eka_pirk",   "pirk_ban",  "avt_pirk",  "parg_kasa", "pardg_pos",
                           "pardg_avp", "parg_bank",  "parg_darb", "pirg_kasa", "pirg_ban",  "pirg_dar",
                           "serv_avans", "serv_eka",  "serv_ban",  "serv_darb", "serv_kas"});
    letter(s, "at_pskolos100", "Priminimas apie neapmokėtą sąskaitą", kReminderHeading, kReminderBody);
    letter(s, "at_mok100", "Pranešimas apie įskaitytą mokėjimą", kCreditedHeading, kCreditedBody);
    tk::prideti_sab(s, "inv_dok", "inv_pre_viet2", "Prekės, kurių nėra inventorizacijoje");
    // Registered ahead of the two rights below that name menu.mok.atask as their group.
    s.register_group("menu.mok.atask", "Mokėjimų ataskaitos", "menu.mok");
    s.register_right("menu_mok_atask", "Meniu->Mokėjimai->Ataskaitos", "menu.mok.atask");
    s.register_right("menu_mok_atask1", "Meniu->Mokėjimai->Atask.->Gauti mokėjimai(Siųsti)", "menu.mok.atask");
    // This right goes into menu.pard.atask, a group that this step does not register itself, so it
    // relies on the group being there already.
    s.register_right("menu_pard_atask10", "Meniu->Pardavimai->Atask.->Klientų skolos(Siųsti)", "menu.pard.atask");
}

}  // namespace upgrade
