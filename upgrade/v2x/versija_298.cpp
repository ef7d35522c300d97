// Service orders get a phone number (from their contact person), a warranty period and code; the
// firm's details get its working hours; two repair acts of IT-service orders with their texts.
#include <string_view>

#include "toolkit/run_sql.h"
#include "toolkit/templates.h"
#include "upgrade/v1x/template_texts.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

constexpr std::string_view kRepairConditions =
    "1. Jei įrenginys turi mechaninių pažeidimų, UAB „Kompiuterių servisas“ jam garantijos nesuteikia.\n"
    "2. Pretenzijos dėl atlikto remonto priimamos per 14 dienų nuo įrenginio atsiėmimo.\n"
    "3. Atsiimdamas įrenginį klientas privalo patikrinti jo komplektiškumą.\n"
    "4. UAB „Kompiuterių servisas“ neatsako už įrenginyje įdiegtą programinę įrangą ir jos licencijas.\n"
    "5. UAB „Kompiuterių servisas“ neatsako už remonto metu prarastus duomenis.\n"
    "6. Klientui atsisakius remonto, jis sumoka už įrenginio apžiūrą pagal galiojančius įkainius.\n"
    "7. Suremontuotas ar neremontuotinas įrenginys saugomas ne ilgiau kaip 30 dienų nuo pranešimo klientui.\n"
    "8. Savo parašu klientas patvirtina, kad su šiomis sąlygomis susipažino ir jas priima.";
constexpr std::string_view kRepairActConfirmation =
    "Įrenginį gavau komplektišką, akto kopiją gavau, pretenzijų neturiu.\n"
    "Ar grąžintas įrenginio priėmimo aktas? (apibraukti)   Taip   Ne";

// Only in the run that adds the column: an order takes its contact person's phone where that is
// not blank. One statement for every order, the same rows as order by order.
void phones_from_contacts(Step& s) {
    s.exec("UPDATE servisas_h SET serh_tel = k.klnk_tel FROM servisas_h "
           "JOIN kln_kontaktai k ON k.klnk_id = servisas_h.serh_klnk_id WHERE k.klnk_tel <> ''");
}

}  // namespace

void versija_298(Step& s) {
    s.begin("2013.01.05");
    if (s.add_column("servisas_h", "serh_tel", "char(50)", "' '", {.table_test = false})) phones_from_contacts(s);
    s.add_column("servisas_h", "serh_garantija_men", "int", "0", {.table_test = false});
    s.add_column("servisas_h", "serh_garantinis_kodas", "char(20)", "' '", {.table_test = false});
    // The results of this step's scripts are not printed; a missing file is still shown.
    tk::run_sql(s, "\\sql\\f_serv_gar_nr_298.sql");
    s.add_column("rekvizitai", "rek_dlaikas", "char(150)", "' '", {.table_test = false});
    tk::prideti_sab(s, "servit_dok", "servit_dok4a", "Įrenginio priėmimo remontui aktas (2)");
    write_template_text(s, "sab_text0", "servit_dok", "servit_dok4a", kRepairConditions);
    tk::prideti_sab(s, "servit_dok", "servit_dok5a", "Remonto aktas (2)");
    write_template_text(s, "sab_text0", "servit_dok", "servit_dok5a", kRepairActConfirmation);
    tk::run_sql(s, "\\sql\\p_pre_viet_298.sql");
}

}  // namespace upgrade
