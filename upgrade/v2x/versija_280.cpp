// Invoices of two customer installations and their English forms, the spreadsheet of sold items,
// the service-order line that a sale-return line returns, the contract fields of customers'
// contact persons and the purchase-sale contract with its seven sections.
#include <string_view>

#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

// Registers report templates, then fills the texts of some of them with UPDATE statements on
// sablonai that match the same form and report name, so a template has to be registered before its
// text is written. The long texts are constants, and their <*...*> fields are stored as they
// stand, not expanded here. In the schema part each new column comes before the index and foreign
// key that name it. The contract text reads two contact columns added by this step, so their names
// and its wording must change together.
constexpr std::string_view kCarriageVat =
    "Krovinių vežimo paslaugoms taikomas 0 % PVM tarifas pagal Lietuvos Respublikos PVM įstatymo 45 "
    "straipsnį.";

// The contract's sections in order; the first names both parties and who represents them.
constexpr std::string_view kContract[7] = {
    "1. SUTARTIES ŠALYS\n"
    "<*alltrim(m.kln_pav)*>, atstovaujama <*alltrim(m.klnk_pareigos1)*> <*alltrim(m.klnk_pav1)*>, "
    "toliau vadinama Pirkėju, ir <*alltrim(m.rek_pav)*>, atstovaujama <*alltrim(m.par_pav1)*> "
    "<*alltrim(m.dar_pav1)*>, toliau vadinama Pardavėju, sudarė šią pirkimo-pardavimo sutartį.",
    "2. SUTARTIES DALYKAS\n"
    "Pardavėjas parduoda ir perduoda Pirkėjo nuosavybėn prekes ir paslaugas, o Pirkėjas jas priima ir "
    "už jas sumoka. Nuolatinių tiekimų kiekiai ir terminai nustatomi atskirais šalių susitarimais.",
    "3. PARDAVĖJO ĮSIPAREIGOJIMAI\n"
    "Pardavėjas įsipareigoja tiekti sutartas prekes ir paslaugas, šalių susitarimu jas pristatyti, "
    "kartu su prekėmis perduoti jų naudojimo dokumentus lietuvių kalba ir iš anksto pranešti Pirkėjui "
    "apie kainų pasikeitimus.",
    "4. PREKIŲ PRIĖMIMAS IR PRETENZIJOS\n"
    "Pirkėjas priima prekes pagal kiekį ir kokybę jų perdavimo metu. Pretenzijos dėl prekių kiekio ar "
    "kokybės pateikiamos raštu per ____ darbo dienų nuo prekių gavimo.",
    "5. ATSISKAITYMO TVARKA\n"
    "Pirkėjas sumoka už prekes ir paslaugas per ____ dienų nuo sąskaitos faktūros išrašymo dienos "
    "pavedimu į Pardavėjo sąskaitą, o nedideles sumas gali sumokėti grynaisiais pinigais. Už kiekvieną "
    "pavėluotą dieną Pirkėjas moka 0,05 % nesumokėtos sumos delspinigius.",
    "6. NETINKAMOS KOKYBĖS PREKĖS\n"
    "Netinkamos kokybės prekes ar paslaugas Pardavėjas pakeičia tinkamomis per ____ kalendorinių dienų "
    "nuo pagrįstos pretenzijos gavimo.",
    "7. KITOS SĄLYGOS\n"
    "Šalys įsipareigoja neatskleisti tretiesiems asmenims sutarties sąlygų. Sutartis sudaryta dviem "
    "egzemplioriais, po vieną kiekvienai šaliai, ir galioja iki ją nutrauks viena iš šalių, įspėjusi "
    "kitą raštu prieš 30 dienų. Sutarties pakeitimai galioja tik sudaryti raštu. Jei kuri nors "
    "sutarties nuostata tampa negaliojančia, kitos nuostatos lieka galioti. Ginčai sprendžiami "
    "derybomis, o nesutarus - Lietuvos Respublikos teismuose. Šalys nedelsdamos praneša viena kitai "
    "apie pasikeitusius adresus ir banko rekvizitus.",
};

}  // namespace

void versija_280(Step& s) {
    s.begin("2012.08.23");
    // A template is identified by form and report together. The numbered invoices are therefore
    // registered twice under one report name and title, once for pard_dok and once for pardk_dok;
    // a change to one usually concerns its twin.
    tk::prideti_sab(s, "pard_dok", "pard_sf32", "PVM sąskaita faktūra su nuolaida (32)");
    tk::prideti_sab(s, "pardk_dok", "pard_sf32", "PVM sąskaita faktūra su nuolaida (32)");
    tk::prideti_sab(s, "pard_dok", "pard_sf33", "PVM sąskaita faktūra (33)");
    tk::prideti_sab(s, "pardk_dok", "pard_sf33", "PVM sąskaita faktūra (33)");
    tk::prideti_sab(s, "pard_dok", "pard_sf34", "PVM sąskaita faktūra / VAT invoice (34)");
    tk::prideti_sab(s, "pardk_dok", "pard_sf34", "PVM sąskaita faktūra / VAT invoice (34)");
    tk::prideti_sab(s, "at_pard5", "xls_pard5", "Parduotos prekės per laikotarpį (Excel)");
    tk::prideti_sab(s, "pard_dok", "pard_sf35", "PVM sąskaita faktūra / VAT invoice (35)");
    tk::prideti_sab(s, "pardk_dok", "pard_sf35", "PVM sąskaita faktūra / VAT invoice (35)");
    // Only report pard_sf35 gets the carriage text, and it has a row under each of the two forms,
    // hence one UPDATE per form. There is no check of the old value, so a text edited by a user is
    // overwritten whenever this step runs.
    for (std::string_view form : {"pard_dok", "pardk_dok"})
        s.exec("UPDATE sablonai SET sab_text1 = ?t WHERE sab_rep_forma = ?f AND sab_rep_reportas = 'pard_sf35'",
               {{"t", std::string(kCarriageVat)}, {"f", std::string(form)}});
    tk::prideti_sab(s, "pard_dok", "pard_sf36", "PVM sąskaita faktūra (36)");
    tk::prideti_sab(s, "pardk_dok", "pard_sf36", "PVM sąskaita faktūra (36)");

    // Existing return lines stay NULL, meaning that no service-order line is linked. The foreign
    // key below accepts NULL but would refuse a filler such as an empty text that matches no
    // serd_id, so the nulls must not be filled.
    s.add_column("pardavimaig_d", "pargd_serd_id", "char(10)", "", {.fill_nulls = false});
    s.add_index("pardavimaig_d", "pargd_serd_id", {.line = Line::none()});
    s.add_foreign_key("pardavimaig_d", "pargd_serd_id", "servisas_d", "serd_id");
    s.run_script("f_graz_serv_kiekis_280.sql");
    s.run_script("p_fifas1_280.sql");

    // Contacts already in the table get blank text instead of NULL in this field and the next.
    // Section 1 of the contract prints both through alltrim, which also cuts the padding of
    // char(50).
    s.add_column("kln_kontaktai", "klnk_pav1", "char(50)", "", {.fill = "''"});
    s.add_column("kln_kontaktai", "klnk_pareigos1", "char(50)", "", {.fill = "''"});
    s.add_column("kln_kontaktai", "klnk_sut", "int", "0");
    tk::prideti_sab(s, "kln_dok", "kln_sut1", "Pirkimo-pardavimo sutartis");
    db::Params sections;
    // Parameter names count from 1 and the array from 0: i = 0 gives t1 with the parties, i = 6
    // gives t7 with the closing terms. The 7 here, the array size and the ?t1 to ?t7 list below
    // must agree, so another section means changing all three.
    for (int i = 0; i < 7; ++i) sections.push_back({"t" + std::to_string(i + 1), std::string(kContract[i])});
    // All seven sections go into one template row in a single statement, replacing whatever those
    // fields held; sab_text0 is left alone.
    s.exec("UPDATE sablonai SET sab_text1 = ?t1, sab_text2 = ?t2, sab_text3 = ?t3, sab_text4 = ?t4, "
           "sab_text5 = ?t5, sab_text6 = ?t6, sab_text7 = ?t7 "
           "WHERE sab_rep_forma = 'kln_dok' AND sab_rep_reportas = 'kln_sut1'",
           sections);
}

}  // namespace upgrade
