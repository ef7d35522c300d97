/*
 * Assembles a Lithuanian vehicle rental contract from constant text and stores it in print
 * templates. The work runs in three calls: payments_fixed or payments_of_order builds section 6,
 * texts puts it among the nine constant texts, and write_contract stores the resulting array
 * through the Step. Up to that last call nothing touches the database, and no state is kept
 * between calls. Sections refer to each other by clause numbers typed into the prose, so inserting
 * or renumbering a clause means checking the other sections too.
 */
#pragma once
// The vehicle rental contract of the rental-order form (servn_dok): a preamble naming the parties
// and nine sections, one stored text each (sab_text0 .. sab_text9), clauses one to a line. The
// rental steps write it into their contract templates on every run; the later form takes the
// daily rent and the deposit from the printed order instead of fixed amounts.
#include <array>
#include <string>
#include <string_view>

#include "upgrade/v1x/template_texts.h"

namespace upgrade::rental {

// write_contract passes this form together with the caller's report to pick the templates. The
// titles below play no part in that choice, so retitling a template does not change which texts it
// receives.
inline constexpr std::string_view kForm = "servn_dok";
// The contract's title when it was the only one, and the title of the minibus contract it became.
inline constexpr std::string_view kContractTitle = "Transporto priemonių nuomos sutartis";
inline constexpr std::string_view kMinibusContractTitle = "Mikroautobuso nuomos sutartis";

// The <*...*> marks are stored as they stand; nothing here fills them in, so the party names
// belong to the moment of printing. alltrim drops the padding of the fields, without which blanks
// would stand before the commas. The preamble also defines the words Nuomotojas, Nuomininkas,
// Šalys and Sutartis, which the nine sections use without explaining them again. It holds no line
// break and so forms one paragraph.
inline constexpr std::string_view kPreamble =
    "<*alltrim(m.rek_pav)*>, į. k. <*alltrim(m.rek_kodasi)*>, atstovaujama <*alltrim(m.par_pav1)*> "
    "<*alltrim(m.dar_pav1)*> (toliau – Nuomotojas), ir <*alltrim(m.kln_pav)*>, <*alltrim(kln_kodasi_as())*>, "
    "(toliau – Nuomininkas), toliau kartu vadinami Šalimis, sudarė šią transporto priemonių nuomos sutartį "
    "(toliau – Sutartis).";

// Clause 1.1 defines Transporto priemonė for all that follows. Two other clauses are relied on
// later: the driver's age and experience in 1.6 are what 2.3.2 points to by number, and the full
// tank of 1.3 is the state that 2.3.19 demands at return. Each clause but the last ends in a line
// break, while the breaks between the literals here are only source layout and need the blank at
// the end of each piece.
inline constexpr std::string_view kSubject =
    "1.1. Nuomotojas perduoda Nuomininkui laikinai valdyti ir naudoti perdavimo ir priėmimo aktuose nurodytas "
    "Nuomotojo transporto priemones (toliau – Transporto priemonė) be vairuotojo ir be techninės priežiūros "
    "paslaugų, o Nuomininkas įsipareigoja mokėti nuomos mokestį ir grąžinti Transporto priemonę Sutartyje "
    "nustatytomis sąlygomis.\n"
    "1.2. Transporto priemonė perduodama ir grąžinama Šalių suderintu grafiku, kuris nurodomas perdavimo ir "
    "priėmimo akte.\n"
    "1.3. Transporto priemonė perduodama techniškai tvarkinga, švari, su pilnu degalų baku ir visais jai "
    "naudoti reikalingais dokumentais; jos būklė ir rida įrašomos į perdavimo ir priėmimo aktą.\n"
    "1.4. Transporto priemonės vertė nurodoma perdavimo ir priėmimo akte.\n"
    "1.5. Transporto priemonė apdrausta privalomuoju transporto priemonių valdytojų civilinės atsakomybės "
    "draudimu; draudimas galioja Lietuvos Respublikoje ir kitose Europos Sąjungos valstybėse.\n"
    "1.6. Transporto priemonę vairuoti gali tik ne jaunesnis kaip 23 metų asmuo, turintis ne mažesnį kaip 3 metų "
    "vairavimo stažą; kitaip draudimas negalioja.\n"
    "1.7. Nuomininkui perdavus Transporto priemonę naudotis tretiesiems asmenims, draudimo apsauga negalioja.";

// The numbering has three levels: 2.1 and 2.2 are the owner's duties and rights, 2.3 and 2.4 the
// renter's, and 2.5 a ban on passing the vehicle on. Three references must stay true when clauses
// move: 2.1.5 names section 6 for the deposit, 2.3.2 names 1.6 for who may drive, and 2.4.5 names
// 6.7 for an early return. The 30 EUR cleaning charge in 2.3.19 is plain text, so it stays the
// same whichever form of section 6 is used.
inline constexpr std::string_view kDuties =
    "2.1. Nuomotojas įsipareigoja:\n"
    "2.1.1. perduoti Nuomininkui techniškai tvarkingą Transporto priemonę su jos registracijos liudijimu, "
    "draudimo liudijimu ir kitais naudoti reikalingais dokumentais;\n"
    "2.1.2. perduoti Transporto priemonę sutartu laiku ir sutartoje vietoje;\n"
    "2.1.3. supažindinti Nuomininką su Transporto priemonės valdymo ypatumais ir įrangos naudojimu;\n"
    "2.1.4. Transporto priemonei sugedus ne dėl Nuomininko kaltės, per protingą laiką ją suremontuoti arba, esant "
    "galimybei, pakeisti lygiaverte;\n"
    "2.1.5. grąžinti Nuomininkui užstatą Sutarties 6 dalyje nustatyta tvarka.\n"
    "2.2. Nuomotojas turi teisę:\n"
    "2.2.1. bet kuriuo metu pasidomėti, kaip Transporto priemonė naudojama, ir reikalauti laikytis Sutarties "
    "sąlygų;\n"
    "2.2.2. atsisakyti perduoti Transporto priemonę, jei Nuomininkas nesumokėjo nuomos mokesčio ar užstato arba "
    "jo atstovas neturi teisės vairuoti Transporto priemonės;\n"
    "2.2.3. nutraukti Sutartį ir susigrąžinti Transporto priemonę, jei Nuomininkas ją naudoja ne pagal paskirtį, "
    "gadina ar kitaip šiurkščiai pažeidžia Sutartį;\n"
    "2.2.4. iš užstato išskaičiuoti Nuomininko nesumokėtus mokesčius, baudas ir Transporto priemonei padarytos "
    "žalos atlyginimą;\n"
    "2.2.5. stebėti Transporto priemonės buvimo vietą jame įrengtu palydovinės sekimo įrenginiu, apie tai "
    "Nuomininką įspėjus pasirašant Sutartį;\n"
    "2.2.6. reikalauti, kad Nuomininkas pateiktų Transporto priemonę apžiūrai, jei Nuomotojas turi pagrindo "
    "manyti, kad ji sugadinta ar naudojama pažeidžiant Sutartį;\n"
    "2.2.7. pakeisti perduotą Transporto priemonę lygiaverte, jei to reikia jos techninei apžiūrai ar "
    "neatidėliotinam remontui atlikti, iš anksto suderinęs su Nuomininku laiką ir vietą.\n"
    "2.3. Nuomininkas įsipareigoja:\n"
    "2.3.1. naudoti Transporto priemonę pagal jos paskirtį, rūpestingai, laikantis Kelių eismo taisyklių ir "
    "gamintojo nurodymų;\n"
    "2.3.2. vairuoti Transporto priemonę tik pats arba leisti ją vairuoti tik perdavimo ir priėmimo akte "
    "nurodytiems asmenims, atitinkantiems Sutarties 1.6 punkto reikalavimus;\n"
    "2.3.3. nevairuoti Transporto priemonės ir neleisti jos vairuoti asmenims, apsvaigusiems nuo alkoholio, "
    "narkotinių, psichotropinių ar kitų psichiką veikiančių medžiagų;\n"
    "2.3.4. naudoti tik gamintojo nurodytos rūšies degalus ir tepalus, nuolat tikrinti padangų slėgį, tepalų ir "
    "aušinimo skysčio lygį;\n"
    "2.3.5. palikti Transporto priemonę tik užrakintą, su įjungta signalizacija, nepalikti joje dokumentų ir "
    "raktų;\n"
    "2.3.6. nevežti Transporto priemone krovinių, viršijančių leistiną masę, ir keleivių daugiau, nei nurodyta "
    "registracijos liudijime;\n"
    "2.3.7. nenaudoti Transporto priemonės lenktynėms, mokymui vairuoti, kitoms transporto priemonėms vilkti ir "
    "nevažiuoti ja bekele;\n"
    "2.3.8. neišvažiuoti Transporto priemone už Lietuvos Respublikos ribų be raštiško Nuomotojo sutikimo;\n"
    "2.3.9. nedelsdamas pranešti Nuomotojui apie Transporto priemonės gedimą, eismo įvykį, vagystę ar kitą "
    "įvykį, o eismo įvykio atveju iškviesti policiją ir užpildyti eismo įvykio deklaraciją;\n"
    "2.3.10. neremontuoti Transporto priemonės ir nekeisti jos dalių be Nuomotojo sutikimo;\n"
    "2.3.11. laiku mokėti nuomos mokestį ir kitas Sutartyje numatytas sumas;\n"
    "2.3.12. sumokėti už stovėjimą, kelių naudotojo mokesčius ir baudas už Kelių eismo taisyklių pažeidimus, "
    "padarytus nuomos laikotarpiu;\n"
    "2.3.13. nerūkyti Transporto priemonėje ir nevežti joje gyvūnų be Nuomotojo sutikimo; rūkius ar vežus "
    "gyvūnus, sumokėti salono cheminio valymo kainą;\n"
    "2.3.14. vežant vaikus, naudoti jų ūgį ir svorį atitinkančias saugos kėdutes, o vežant krovinius, juos "
    "tinkamai pritvirtinti, kad nebūtų pažeistas salonas ar krovinių skyrius;\n"
    "2.3.15. praradus Transporto priemonės raktelius, dokumentus ar valstybinio numerio ženklus, nedelsiant "
    "pranešti Nuomotojui ir policijai ir atlyginti jų atkūrimo išlaidas;\n"
    "2.3.16. neuždengti ir neišjungti Transporto priemonės sekimo įrenginio, neardyti plombų ir nekeisti "
    "Transporto priemonės konstrukcijos, išvaizdos ar įrangos;\n"
    "2.3.17. užsidegus prietaisų skydelio įspėjamajai lemputei, sustoti saugioje vietoje, susisiekti su "
    "Nuomotoju ir toliau važiuoti tik gavus jo nurodymus;\n"
    "2.3.18. naudojantis mokamais keliais, tiltais ar keltais ir stovint mokamose stovėjimo vietose, pačiam "
    "sumokėti visus su tuo susijusius mokesčius;\n"
    "2.3.19. grąžinti Transporto priemonę sutartu laiku, tokios pat būklės, kokios ji buvo perduota, atsižvelgiant "
    "į normalų nusidėvėjimą, švarią ir su pilnu degalų baku; grąžinus nešvarią Transporto priemonę, sumokėti "
    "Nuomotojui 30 EUR valymo mokestį, o grąžinus ją su nepilnu baku, – trūkstamų degalų kainą.\n"
    "2.4. Nuomininkas turi teisę:\n"
    "2.4.1. gauti Sutartį atitinkančią, techniškai tvarkingą Transporto priemonę;\n"
    "2.4.2. Transporto priemonei sugedus ne dėl Nuomininko kaltės, reikalauti ją suremontuoti arba pakeisti "
    "lygiaverte, o jei tai neįmanoma, – grąžinti už nepanaudotą nuomos laiką sumokėtą mokestį;\n"
    "2.4.3. pratęsti nuomos laikotarpį, apie tai ne vėliau kaip prieš 24 valandas pranešęs Nuomotojui ir gavęs "
    "jo sutikimą;\n"
    "2.4.4. gauti iš Nuomotojo informaciją apie Transporto priemonės techninę būklę, draudimo sąlygas ir "
    "veiksmus eismo įvykio ar gedimo atveju;\n"
    "2.4.5. grąžinti Transporto priemonę anksčiau sutarto laiko, apie tai pranešęs Nuomotojui, Sutarties 6.7 "
    "punkte nustatytomis sąlygomis.\n"
    "2.5. Nuomininkas neturi teisės subnuomoti Transporto priemonės, perduoti jos panaudai, įkeisti ar kitaip "
    "perleisti tretiesiems asmenims teisių į ją ar teisių pagal Sutartį.";

// Clause 5.1 sends the renter back to the place given in 3.2, so 3.2 must keep its number and go
// on naming a place. That place is fixed text and does not come from the order or the owner's
// record.
inline constexpr std::string_view kDelivery =
    "3.1. Transporto priemonė perduodama Šalių suderintu grafiku, nurodytu perdavimo ir priėmimo akte.\n"
    "3.2. Transporto priemonė perduodama ir grąžinama Nuomotojo patalpose adresu Savanorių pr. 100, Vilnius, jei "
    "Šalys raštu nesusitaria kitaip.\n"
    "3.3. Transporto priemonė perduodama Nuomininkui arba jo įgaliotam asmeniui, pateikusiam asmens tapatybę "
    "patvirtinantį dokumentą, vairuotojo pažymėjimą ir įgaliojimą.";

// What 4.2 has written down at handover (mileage, fuel, equipment, visible defects) is the
// baseline for the inspection in 5.2. An item dropped from one list loses its counterpart in the
// other.
inline constexpr std::string_view kHandover =
    "4.1. Transporto priemonės perdavimas ir priėmimas įforminamas perdavimo ir priėmimo aktu, kurį pasirašo abi "
    "Šalys.\n"
    "4.2. Akte nurodoma Transporto priemonės markė, modelis, valstybinis numeris, rida, degalų kiekis, "
    "komplektacija, matomi defektai ir perdavimo laikas.\n"
    "4.3. Pasirašydamas aktą, Nuomininkas patvirtina, kad Transporto priemonę apžiūrėjo, kad ji atitinka akte "
    "nurodytą būklę ir kad pretenzijų Nuomotojui neturi.";

// Clause 5.3 covers a renter who refuses the joint inspection of 5.2: the owner then draws up the
// report alone and it still binds the renter.
inline constexpr std::string_view kReturn =
    "5.1. Pasibaigus nuomos laikotarpiui, Nuomininkas grąžina Transporto priemonę Sutarties 3.2 punkte nurodytoje "
    "vietoje.\n"
    "5.2. Grąžinamą Transporto priemonę Šalys kartu apžiūri ir surašo apžiūros aktą, kuriame nurodo jos ridą, "
    "degalų kiekį, komplektaciją ir nustatytus pažeidimus.\n"
    "5.3. Nuomininkui atsisakius dalyvauti apžiūroje, aktą surašo Nuomotojas vienas, ir toks aktas Nuomininkui "
    "privalomas.";

// Section 6 is kept in three pieces because only clauses 6.3 and 6.8 differ between its two forms.
// This piece ends with a line break so that 6.3 starts on its own line. Under 6.2 a return 50
// minutes late adds nothing, while one 90 minutes late adds another day's rent.
inline constexpr std::string_view kPaymentsHead =
    "6.1. Nuomos mokestis skaičiuojamas už kiekvieną pradėtą parą (24 valandas) nuo Transporto priemonės "
    "perdavimo momento.\n"
    "6.2. Grąžinus Transporto priemonę vėliau kaip 60 minučių po sutarto laiko, skaičiuojamas papildomos paros "
    "nuomos mokestis.\n";
inline constexpr std::string_view kPaymentsTail =
    "6.4. Paros ridos limitas – 300 km; už kiekvieną limitą viršijantį kilometrą mokama 0,15 EUR.\n"
    "6.5. Nuomojant ilgiau kaip 7 paras, taikoma 10 procentų nuolaida nuomos mokesčiui.\n"
    "6.6. Nuomos mokestis už visą nuomos laikotarpį sumokamas iki Transporto priemonės perdavimo.\n"
    "6.7. Nuomininkui vėliau atsiėmus ar anksčiau grąžinus Transporto priemonę, nuomos mokestis nemažinamas.\n";
// Follows 6.8 and closes the section, so it has no line break at its end. The late-payment charge
// in 6.11 is a percentage per day: 600 EUR unpaid for 10 days gives 600 x 0.0005 x 10 = 3 EUR.
inline constexpr std::string_view kPaymentsEnd =
    "6.9. Užstatas grąžinamas Nuomininkui per 5 darbo dienas po Transporto priemonės grąžinimo, išskaičiavus "
    "Sutartyje numatytas sumas.\n"
    "6.10. Už papildomą įrangą (vaikiškas kėdutes, navigacijos įrenginį, grandines) mokamas papildomas mokestis "
    "pagal Nuomotojo kainoraštį.\n"
    "6.11. Pavėlavęs sumokėti, Nuomininkas moka 0,05 procento nesumokėtos sumos dydžio delspinigius už kiekvieną "
    "pavėluotą dieną.";

// Section 6 with the amounts fixed in its text.
inline std::string payments_fixed() {
    // Each amount stands twice, in figures and in words (60.00 and šešiasdešimt, 300.00 and trys
    // šimtai), and both must be changed together. The first piece is turned into a std::string
    // because two string_views, or a string_view and a literal, cannot be joined with +. The
    // inserted clauses bring their own line breaks, since the piece after them starts directly
    // with a clause number.
    return std::string(kPaymentsHead) +
           "6.3. Paros nuomos mokestis su PVM – 60.00 EUR (šešiasdešimt EUR 00 ct).\n" + std::string(kPaymentsTail) +
           "6.8. Iki Transporto priemonės perdavimo Nuomininkas sumoka 300.00 EUR (trys šimtai EUR 00 ct) užstatą už "
           "kiekvieną Transporto priemonę.\n" +
           std::string(kPaymentsEnd);
}

// Section 6 with the daily rent and the deposit of the printed rental order.
inline std::string payments_of_order() {
    // Same frame as payments_fixed, with expressions in place of the amounts: m.serh_suma1 is the
    // daily rent and m.serh_suma2 the deposit. str(...,14,2) pads the number to 14 places with two
    // decimals and alltrim removes the padding, so a rent of 60 prints as 60.00. The brackets that
    // hold the amount in words in the fixed form take the result of skai1 on the same field, so
    // figure and words cannot drift apart. A clause reworded here usually needs the same change in
    // payments_fixed.
    return std::string(kPaymentsHead) +
           "6.3. Paros nuomos mokestis su PVM – <*alltrim(str(m.serh_suma1,14,2))*> EUR "
           "(<*alltrim(skai1(m.serh_suma1))*>).\n" +
           std::string(kPaymentsTail) +
           "6.8. Iki Transporto priemonės perdavimo Nuomininkas sumoka <*alltrim(str(m.serh_suma2,14,2))*> EUR "
           "(<*alltrim(skai1(m.serh_suma2))*>) užstatą už kiekvieną Transporto priemonę.\n" +
           std::string(kPaymentsEnd);
}

// Clause 7.3 splits refunds by who ends the contract: a renter leaving for reasons unconnected
// with the owner gets nothing back, in line with 6.7, while an owner ending it without the
// renter's fault repays the unused time. Ending it for a breach under 2.2.3 therefore brings no
// refund by this clause.
inline constexpr std::string_view kTerm =
    "7.1. Sutartis galioja iki visiško Šalių įsipareigojimų įvykdymo.\n"
    "7.2. Kiekviena Šalis gali nutraukti Sutartį prieš terminą, apie tai raštu pranešusi kitai Šaliai ne vėliau "
    "kaip prieš 3 dienas.\n"
    "7.3. Nuomininkui nutraukus Sutartį dėl priežasčių, nesusijusių su Nuomotoju, sumokėtas nuomos mokestis "
    "negrąžinamas; Nuomotojui nutraukus Sutartį be Nuomininko kaltės, grąžinamas mokestis už nepanaudotą nuomos "
    "laiką.";

// Clause 8.4 sets its charge as twice the daily rent without giving a figure, so it follows 6.3 in
// either form: 120 EUR for each late day at a rent of 60. Clause 8.5 needs the vehicle's value in
// the handover act, which 1.4 requires. Clause 8.3 makes the renter pay what insurance does not
// cover, and that includes the cases where 1.6 and 1.7 say the cover lapses.
inline constexpr std::string_view kLiability =
    "8.1. Nuomotojas neatsako už Nuomininko ar trečiųjų asmenų daiktus, paliktus Transporto priemonėje, ir už "
    "nuostolius, patirtus dėl Transporto priemonės gedimo kelionės metu.\n"
    "8.2. Nuomininkas atsako už Transporto priemonės ir jos dokumentų praradimą ar sugadinimą nuo perdavimo iki "
    "grąžinimo.\n"
    "8.3. Nuomininkas atlygina Transporto priemonei padarytą žalą, kurios neatlygina draudimas, taip pat "
    "draudimo išskaitą.\n"
    "8.4. Už kiekvieną pavėluotą grąžinti parą Nuomininkas moka dvigubą paros nuomos mokestį.\n"
    "8.5. Praradęs Transporto priemonę dėl savo kaltės, Nuomininkas atlygina jos vertę, nurodytą perdavimo ir "
    "priėmimo akte.\n"
    "8.6. Šalys atleidžiamos nuo atsakomybės už Sutarties neįvykdymą, jei tai įvyko dėl nenugalimos jėgos "
    "(force majeure) aplinkybių.";

// Clause 9.6 makes the handover act part of the contract, which gives force to the details the
// other sections leave to it, such as the schedule (1.2), the value (1.4) and the permitted
// drivers (2.3.2).
inline constexpr std::string_view kFinal =
    "9.1. Sutartis įsigalioja nuo jos pasirašymo momento.\n"
    "9.2. Sutarties pakeitimai ir papildymai galioja, jei jie sudaryti raštu ir pasirašyti abiejų Šalių.\n"
    "9.3. Pranešimai pagal Sutartį siunčiami Sutartyje nurodytais Šalių adresais.\n"
    "9.4. Ginčai sprendžiami derybomis, o nesusitarus, – Lietuvos Respublikos teismuose.\n"
    "9.5. Sutartis sudaryta dviem vienodą teisinę galią turinčiais egzemplioriais, po vieną kiekvienai Šaliai.\n"
    "9.6. Transporto priemonės perdavimo ir priėmimo aktas yra neatskiriama Sutarties dalis.";

// The ten texts in field order; section 6 as given.
inline std::array<std::string, 10> texts(const std::string& payments) {
    // The position in the array is both the section number and the digit of the field: payments
    // stands at index 6 and ends up in sab_text6. Swapping two entries would compile and print the
    // sections in the wrong order. Leaving one out would compile as well, shifting the later
    // sections down and making the last text empty. The string_views are copied into strings, so
    // the result owns its text.
    return {std::string(kPreamble), std::string(kSubject),  std::string(kDuties),    std::string(kDelivery),
            std::string(kHandover), std::string(kReturn),   payments,                std::string(kTerm),
            std::string(kLiability), std::string(kFinal)};
}

// Writes the contract into every template of the rental-order form and the report.
inline void write_contract(Step& s, std::string_view report, const std::array<std::string, 10>& t) {
    // The index makes the field name, sab_text0 for the preamble up to sab_text9 for the final
    // terms. Each field is written by a call of its own, with the same form and report every time,
    // so all ten texts go to the same templates. The bound comes from the array, and a longer
    // contract would need a matching sab_text field for each added entry.
    for (size_t i = 0; i < t.size(); ++i)
        write_template_text(s, "sab_text" + std::to_string(i), kForm, report, t[i]);
}

}  // namespace upgrade::rental
