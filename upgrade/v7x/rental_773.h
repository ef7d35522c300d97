/*
 * Holds fixed text with embedded expressions: whatever stands between <* and *> is a field,
 * function call or calculation over the order, its customer and the lessor, and the rest is
 * literal Lithuanian wording. Nothing here evaluates them, so a misspelt field name compiles
 * without complaint. Each contract is cut into consecutive pieces whose clause numbers are typed
 * into the text and run on from one piece to the next, so the pieces must keep their order and an
 * inserted clause means renumbering those after it. The views point at string literals, which live
 * for the whole run and need no owner.
 */
#pragma once
// The stored texts of the rental service orders' templates of 2023 (form servn_dok): the vehicle
// contract (serv_sut4), the invoice with a customer firm's header (serv_sf13) and the trailer
// contract (serv_sut5). The steps write them into every template of their report on every run.
#include <string_view>

namespace upgrade::rental {

inline constexpr std::string_view kVehicleContract = "Transporto priemonės nuomos sutartis";
inline constexpr std::string_view kTrailerContract = "Priekabos nuomos sutartis";

// Position and name are both looked up by m.rek_vad_id, so they describe the same representative.
// Square brackets delimit the lookup names, which spares escaped quotes in the C++ literal.
inline constexpr std::string_view kVehicleParties =
    "<*alltrim(m.rek_pav)*>, įmonės kodas <*alltrim(m.rek_kodasi)*>, registracijos adresas <*alltrim(m.rek_reg_vieta)*>, "
    "buveinė <*alltrim(pav([rekvizitai_adresas], m.rek_id))*>, atstovaujama <*alltrim(pav([dar_pareigos1], m.rek_vad_id))*> "
    "<*alltrim(pav([darbuotojai1], m.rek_vad_id))*> (toliau – Nuomotojas), ir <*alltrim(m.kln_pav)*>, kodas "
    "<*alltrim(kln_kodasi_as())*> (toliau – Nuomininkas), sudarė šią transporto priemonės nuomos sutartį.";

// Clause 2 subtracts calendar dates, with ttod dropping the time of day: taken on the 10th at
// 18:00 and returned on the 13th at 08:00 is 3 days, so at 40.00 a day the total prints 120.00.
// str pads its result to 14 characters and alltrim removes the padding. Price and deposit come
// from the order, but the 300 km limit and the 0,15 Eur rate are literal and the same in every
// contract.
inline constexpr std::string_view kVehicleSpecial =
    "1. Nuomotojas išnuomoja Nuomininkui transporto priemonę <*alltrim(pav([rek_auto], m.serh_rekau_id))*>, kurios rida "
    "perdavimo metu <*alltrim(str(m.serh_km,14,0))*> km.\n"
    "2. Nuomos kaina už parą <*alltrim(str(m.serh_suma1,14,2))*> Eur; visa nuomos kaina "
    "<*alltrim(str((ttod(m.serh_atiduoti) - ttod(m.serh_priimta)) * m.serh_suma1,14,2))*> Eur.\n"
    "3. Užstatas <*alltrim(str(m.serh_suma2,14,2))*> Eur.\n"
    "4. Nuomos laikotarpis nuo <*ttoc(m.serh_priimta)*> iki <*ttoc(m.serh_atiduoti)*>; transporto priemonė perduodama "
    "<*alltrim(m.serh_adresas)*> ir grąžinama <*alltrim(m.serh_objektas)*>.\n"
    "5. Leistina rida per parą 300 km; už kiekvieną viršytą kilometrą mokama 0,15 Eur.";

// Numbering goes on from clause 5 of the special terms. Clauses 11 and 12 rely on the daily price
// and the deposit printed in clauses 2 and 3, so those must stay in the same contract.
inline constexpr std::string_view kVehicleGeneral =
    "6. Nuomininkas transporto priemonę naudoja tik pagal paskirtį ir jos neperduoda tretiesiems asmenims.\n"
    "7. Nuomininkas moka už degalus, stovėjimą, kelių mokesčius ir baudas, paskirtas nuomos laikotarpiu.\n"
    "8. Transporto priemonė grąžinama tokios pat būklės, kokios buvo perduota, atsižvelgiant į normalų nusidėvėjimą.\n"
    "9. Apie eismo įvykį ar gedimą Nuomininkas nedelsdamas praneša Nuomotojui ir policijai.\n"
    "10. Nuomininkas atlygina žalą, kurios neapmoka draudimas.\n"
    "11. Pavėlavus grąžinti transporto priemonę, už kiekvieną pradėtą parą mokama paros nuomos kaina.\n"
    "12. Užstatas grąžinamas per 5 darbo dienas po transporto priemonės grąžinimo, išskaičius Nuomininko skolas.\n"
    "13. Transporto priemonėje draudžiama rūkyti ir vežti gyvūnus be Nuomotojo sutikimo.\n"
    "14. Išvykti į užsienį galima tik raštu sutikus Nuomotojui.\n"
    "15. Nuomotojas atsako už transporto priemonės techninę būklę perdavimo metu.\n"
    "16. Sugedus transporto priemonei ne dėl Nuomininko kaltės, Nuomotojas ją pakeičia arba grąžina sumokėtą kainą.\n"
    "17. Nuomininkas negali taisyti ar keisti transporto priemonės be Nuomotojo sutikimo.\n"
    "18. Dingus dokumentams ar raktams, Nuomininkas atlygina jų atkūrimo išlaidas.\n"
    "19. Sutartis gali būti nutraukta Šalių susitarimu arba kitai Šaliai iš esmės pažeidus sutartį.\n"
    "20. Šalys neatsako už neįvykdymą dėl nenugalimos jėgos aplinkybių.\n"
    "21. Ginčai sprendžiami derybomis, nesusitarus – Lietuvos Respublikos teismuose.\n"
    "22. Sutarties pakeitimai galioja, jei sudaryti raštu.\n"
    "23. Šalys įsipareigoja neatskleisti sutarties sąlygų tretiesiems asmenims.\n"
    "24. Sutartis įsigalioja nuo pasirašymo ir galioja iki visiško įsipareigojimų įvykdymo.\n"
    "25. Sutartis sudaryta dviem egzemplioriais, po vieną kiekvienai Šaliai.";

// Three lines separated by carriage returns.
inline constexpr std::string_view kInvoiceHeader =
    "UAB, Vilniaus g. 1, LT-01100 Vilnius\r"
    "Tel. +370 5 200 0000, +370 600 00000, el. paštas info@nuoma.lt\r"
    "Įmonės kodas 300000000, PVM kodas LT100000000000";

// Unlike the vehicle contract, this one identifies the tenant by m.kln_ak and adds an address
// looked up by the customer's key.
inline constexpr std::string_view kTrailerParties =
    "<*alltrim(m.rek_pav)*>, įmonės kodas <*alltrim(m.rek_kodasi)*>, buveinė <*alltrim(pav([rekvizitai_adresas], m.rek_id))*>, "
    "atstovaujama <*alltrim(pav([dar_pareigos1], m.rek_vad_id))*> <*alltrim(pav([darbuotojai1], m.rek_vad_id))*> "
    "(toliau – Nuomotojas), ir <*alltrim(m.kln_pav)*>, asmens kodas <*alltrim(m.kln_ak)*>, gyvenantis "
    "<*alltrim(pav([klientai_adresas], m.kln_id))*> (toliau – Nuomininkas), sudarė šią priekabos nuomos sutartį.";

// Clause 1.2 uses the lessor's address for both handover and return, where the vehicle contract
// reads two places from the order.
inline constexpr std::string_view kTrailerSubject =
    "1. SUTARTIES DALYKAS\n"
    "1.1. Nuomotojas perduoda Nuomininkui laikinai naudotis priekabą, o Nuomininkas moka nuomos mokestį.\n"
    "1.2. Priekaba perduodama ir grąžinama adresu <*alltrim(pav([rekvizitai_adresas], m.rek_id))*>.\n"
    "1.3. Perduodant priekabą surašomas perdavimo ir priėmimo aktas.\n"
    "1.4. Priekaba perduodama techniškai tvarkinga ir švari.\n"
    "1.5. Nuomininkas priekabą grąžina tokios pat būklės.\n"
    "1.6. Pavėlavus grąžinti priekabą, už kiekvieną pradėtą parą mokama paros kaina.\n"
    "1.7. Priekabą grąžinti anksčiau galima suderinus su Nuomotoju.";

// The total in 2.3 is read from m.viso_pvm, not multiplied out from the days and the daily price
// as in the vehicle contract. The agreed value in 2.4 is literal text.
inline constexpr std::string_view kTrailerTerm =
    "2. PRIEKABA IR NUOMOS TERMINAS\n"
    "2.1. Priekaba <*alltrim(pav([rek_auto], m.serh_rekau_id))*>, valstybinis numeris "
    "<*alltrim(pav([rek_auto_vnr], m.serh_rekau_id))*>, identifikavimo numeris <*alltrim(pav([rek_auto_knr], m.serh_rekau_id))*>.\n"
    "2.2. Nuomos terminas nuo <*men2(m.serh_priimta)*> iki <*men2(m.serh_atiduoti)*>.\n"
    "2.3. Nuomos kaina iš viso <*alltrim(str(m.viso_pvm,14,2))*> Eur.\n"
    "2.4. Šalių sutarta priekabos vertė 3000 Eur.";

inline constexpr std::string_view kTrailerInsurance =
    "3. DRAUDIMAS\n"
    "3.1. Priekaba apdrausta privalomuoju civilinės atsakomybės draudimu.\n"
    "3.2. Žalą, kurios neapmoka draudimas, atlygina Nuomininkas.";

// The daily price here is the one clause 1.6 charges for each started day of delay; it and the
// deposit come from the same two order fields as in the vehicle contract.
inline constexpr std::string_view kTrailerPayment =
    "4. MOKĖJIMAI\n"
    "4.1. Nuomos kaina už parą su PVM <*alltrim(str(m.serh_suma1,14,2))*> Eur.\n"
    "4.2. Užstatas <*alltrim(str(m.serh_suma2,14,2))*> Eur grąžinamas grąžinus priekabą.\n"
    "4.3. Nuomininkas taip pat moka baudas ir mokesčius, susijusius su priekabos naudojimu nuomos laikotarpiu.";

inline constexpr std::string_view kTrailerLiability =
    "5. ATSAKOMYBĖ\n"
    "5.1. Nuomininkas atsako už priekabos praradimą ar sugadinimą nuomos laikotarpiu.\n"
    "5.2. Nuomotojas atsako už priekabos techninę būklę perdavimo metu.";

inline constexpr std::string_view kTrailerFinal =
    "6. BAIGIAMOSIOS NUOSTATOS\n"
    "6.1. Šalys neatsako už neįvykdymą dėl nenugalimos jėgos aplinkybių.\n"
    "6.2. Ginčai sprendžiami derybomis, nesusitarus – Lietuvos Respublikos teismuose.\n"
    "6.3. Sutartis sudaryta dviem egzemplioriais, po vieną kiekvienai Šaliai.";

}  // namespace upgrade::rental
