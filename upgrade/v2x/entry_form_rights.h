/*
 * Holds, as plain data, the access rights of seven document entry forms; nothing here touches the
 * database, and the code that walks the table does the writing. Each group names the group it
 * hangs under, and each of its rights carries the action that decides how an existing database is
 * treated. Because the action is stored per right, one pass can both create new rights and carry
 * old ones over from the parent group. The table is a vector, so it is filled at program start
 * rather than compile time, and another static initializer should not count on it being ready.
 */
#pragma once
// The rights groups of the document entry forms and their rights, one table: each group under the
// document's own group, its rights in the order the step writes them.
#include <string_view>
#include <vector>

namespace upgrade {

// Add: registered unless its id is there. Move: taken from the parent group into the new one with
// the new title, only while it still sits in the parent group. MoveThenAdd: both.
enum class RightAction { Add, Move, MoveThenAdd };

// One right of a form. Both texts are views that own nothing, so they must point at storage that
// outlives the table, as the string literals here do; a temporary std::string would leave them
// dangling. Rows are filled by position, and id and title have the same type, so swapping them
// still compiles. The id is what decides whether a right exists already, so it must be unique
// across all groups, not just its own: serv_iv_1+ and serv_iv_1++ both end their titles in (1+),
// and only the extra plus in the id keeps the goods right and the service right apart.
struct EntryFormRight {
    std::string_view id, title;
    RightAction action;
};

// One group and the place it hangs. The parent has two uses: the new group goes under it, and it
// is where Move looks for a right. Take serv_sf, a MoveThenAdd: found under serv, it goes to
// serv.iv and the add then finds its id present; missing altogether, the move does nothing and the
// add creates it; sitting in some third group, it stays there untouched. A plain Move such as
// pard_sf is not created when missing. Choose the action per row instead of copying a similar one:
// pard_mok is Move, while serv_mok is Add.
struct EntryFormGroup {
    std::string_view id, parent, title;
    std::vector<EntryFormRight> rights;
};

// clang-format off
inline const std::vector<EntryFormGroup> kEntryFormRights = {
    {"pirk.iv", "pirk", "Pirkimo įvedimas",
     {
         {"pirk_iv_1+", "Pirkimo įvedime, pridėti tuščia įraša (1+)", RightAction::Add},
         {"pirk_iv_2+", "Pirkimo įvedime, pridėti prekę iš prekių kortelių (2+)", RightAction::Add},
         {"pirk_iv_3+", "Pirkimo įvedime, pridėti paslaugą (3+)", RightAction::Add},
         {"pirk_iv_4+", "Pirkimo įvedime, pridėti prekes iš užsakymų (4+)", RightAction::Add},
         {"pirk_iv_x", "Pirkimo įvedime, trinti prekės įraša", RightAction::Add},
         {"pirk_iv_suv", "Pirkimo įvedime, mygtukas GERAI(įvesti), kai patvirtinta", RightAction::Add},
         {"pirk_iv_bev", "Pirkimo įvedime, mygtukas GERAI(įvesti), kai nepatvirtinta", RightAction::Add},
         {"pirk_iv_tvirt", "Pirkimo įvedime, varnelė: tvirtinti įvedimą", RightAction::Add},
         {"pirk_iv_bz", "Pirkimo įvedime, varnelė: perkelti į BŽ", RightAction::Add},
         {"pirk_mok", "Pirkimo įvedime, mokėjimo kortelės pasirinkimas", RightAction::Move},
     }},
    {"pard.iv", "pard", "Pardavimo įvedimas",
     {
         {"pard_iv", "Pardavimo įvedime, mygtukas GERAI(įvesti), Taisyti", RightAction::Move},
         {"pard_ivmok", "Pardavimo įvedime, mygtukas GERAI(įvesti), kai apmokėta", RightAction::Move},
         {"pard_ivsf", "Pardavimo įvedime, mygtukas GERAI(įvesti), kai yra SF Nr.", RightAction::Move},
         {"pard_mok", "Pardavimo įvedime, mokėjimo kortelės pasirinkimas", RightAction::Move},
         {"pard_nuol", "Pardavimo įvedime, suteikti nuolaidą", RightAction::Move},
         {"pard_sf", "Pardavimo įvedime, suteikti SF Nr.", RightAction::Move},
         {"pard_iv_1+", "Pardavimo įvedime, pridėti tuščia įraša (1+)", RightAction::Add},
         {"pard_iv_2+", "Pardavimo įvedime, pridėti prekę iš prekių kortelių (2+)", RightAction::Add},
         {"pard_iv_3+", "Pardavimo įvedime, pridėti paslaugą (3+)", RightAction::Add},
         {"pard_iv_4+", "Pardavimo įvedime, pridėti prekes iš užsakymų (4+)", RightAction::Add},
         {"pard_iv_x", "Pardavimo įvedime, trinti prekės įraša", RightAction::Add},
         {"pard_iv_suv", "Pardavimo įvedime, mygtukas GERAI(įvesti), kai patvirtinta", RightAction::Add},
         {"pard_iv_bev", "Pardavimo įvedime, mygtukas GERAI(įvesti), kai nepatvirtinta", RightAction::Add},
         {"pard_iv_tvirt", "Pardavimo įvedime, varnelė: tvirtinti įvedimą", RightAction::Add},
         {"pard_iv_bz", "Pardavimo įvedime, varnelė: perkelti į BŽ", RightAction::Add},
     }},
    {"pardk.iv", "pardk", "Konsigac.išdav. įvedimas",
     {
         {"pardk_iv", "Konsigac.išdav. įvedime, mygtukas GERAI(įvesti), Taisyti", RightAction::MoveThenAdd},
         {"pardk_ivmok", "Konsigac.išdav. įvedime, mygtukas GERAI(įvesti), kai apmokėta", RightAction::MoveThenAdd},
         {"pardk_ivsf", "Konsigac.išdav. įvedime, mygtukas GERAI(įvesti), kai yra SF Nr.", RightAction::MoveThenAdd},
         {"pardk_mok", "Konsigac.išdav. įvedime, mokėjimo kortelės pasirinkimas", RightAction::Move},
         {"pardk_nuol", "Konsigac.išdav. įvedime, suteikti nuolaidą", RightAction::MoveThenAdd},
         {"pardk_sf", "Konsigac.išdav. įvedime, suteikti SF Nr.", RightAction::MoveThenAdd},
         {"pardk_iv_1+", "Konsigac.išdav. įvedime, pridėti tuščia įraša (1+)", RightAction::Add},
         {"pardk_iv_2+", "Konsigac.išdav. įvedime, pridėti prekę iš prekių kortelių (2+)", RightAction::Add},
         {"pardk_iv_3+", "Konsigac.išdav. įvedime, pridėti paslaugą (3+)", RightAction::Add},
         {"pardk_iv_x", "Konsigac.išdav. įvedime, trinti prekės įraša", RightAction::Add},
         {"pardk_iv_suv", "Konsigac.išdav. įvedime, mygtukas GERAI(įvesti), kai patvirtinta", RightAction::Add},
         {"pardk_iv_bev", "Konsigac.išdav. įvedime, mygtukas GERAI(įvesti), kai nepatvirtinta", RightAction::Add},
         {"pardk_iv_tvirt", "Konsigac.išdav. įvedime, varnelė: tvirtinti įvedimą", RightAction::Add},
         {"pardk_iv_bz", "Konsignac.išdav. įvedime, varnelė: perkelti į BŽ", RightAction::Add},
     }},
    {"pirkg.iv", "pirkg", "Pirkimo grąžinimo įvedimas",
     {
         {"pirkg_mok", "Pirkimo graž. įvedime, mokėjimo kortelės pasirinkimas", RightAction::Move},
         {"pirkg_iv_2+", "Pirkimo graž. įvedime, pridėti prekę iš prekių kortelių (2+)", RightAction::Add},
         {"pirkg_iv_3+", "Pirkimo graž. įvedime, pridėti paslaugą (3+)", RightAction::Add},
         {"pirkg_iv_x", "Pirkimo graž. įvedime, trinti prekės įraša", RightAction::Add},
         {"pirkg_iv_suv", "Pirkimo graž. įvedime, mygtukas GERAI(įvesti), kai patvirtinta", RightAction::Add},
         {"pirkg_iv_bev", "Pirkimo graž. įvedime, mygtukas GERAI(įvesti), kai nepatvirtinta", RightAction::Add},
         {"pirkg_iv_tvirt", "Pirkimo graž. įvedime, varnelė: tvirtinti įvedimą", RightAction::Add},
         {"pirkg_iv_bz", "Pirkimo graž. įvedime, varnelė: perkelti į BŽ", RightAction::Add},
     }},
    {"pardg.iv", "pardg", "Pardavimo grąžinimo įvedimas",
     {
         {"pardg_mok", "Pardavimo graž. įvedime, mokėjimo kortelės pasirinkimas", RightAction::Move},
         {"pardg_iv_2+", "Pardavimo graž. įvedime, pridėti prekę iš prekių kortelių (2+)", RightAction::Add},
         {"pardg_iv_3+", "Pardavimo graž. įvedime, pridėti paslaugą (3+)", RightAction::Add},
         {"pardg_iv_x", "Pardavimo graž. įvedime, trinti prekės įraša", RightAction::Add},
         {"pardg_iv_suv", "Pardavimo graž. įvedime, mygtukas GERAI(įvesti), kai patvirtinta", RightAction::Add},
         {"pardg_iv_bev", "Pardavimo graž. įvedime, mygtukas GERAI(įvesti), kai nepatvirtinta", RightAction::Add},
         {"pardg_iv_tvirt", "Pardavimo graž. įvedime, varnelė: tvirtinti įvedimą", RightAction::Add},
         {"pardg_iv_bz", "Pardavimo graž. įvedime, varnelė: perkelti į BŽ", RightAction::Add},
     }},
    {"perk.iv", "perk", "Perkėlimo įvedimas",
     {
         {"perk_iv_1+", "Perkėlimo įvedime, pridėti tuščia įraša (1+)", RightAction::Add},
         {"perk_iv_2+", "Perkėlimo įvedime, pridėti prekę iš prekių kortelių (2+)", RightAction::Add},
         {"perk_iv_x", "Perkėlimo įvedime, trinti prekės įraša", RightAction::Add},
         {"perk_iv_suv", "Perkėlimo įvedime, mygtukas GERAI(įvesti), kai patvirtinta", RightAction::Add},
         {"perk_iv_bev", "Perkėlimo įvedime, mygtukas GERAI(įvesti), kai nepatvirtinta", RightAction::Add},
         {"perk_iv_tvirt", "Perkėlimo įvedime, varnelė: tvirtinti įvedimą", RightAction::Add},
     }},
    {"serv.iv", "serv", "Serviso įvedimas",
     {
         {"serv_iv", "Serviso įvedime, mygtukas GERAI(įvesti), Taisyti", RightAction::Move},
         {"serv_ivmok", "Serviso įvedime, mygtukas GERAI(įvesti), kai apmokėta", RightAction::Move},
         {"serv_ivsf", "Serviso įvedime, mygtukas GERAI(įvesti), kai yra SF Nr.", RightAction::Move},
         {"serv_nuol", "Serviso įvedime, suteikti nuolaidą", RightAction::Move},
         {"serv_sf", "Serviso įvedime, suteikti SF Nr.", RightAction::MoveThenAdd},
         {"serv_iv_1+", "Serviso įvedime, pridėti prekės tuščia įraša (1+)", RightAction::Add},
         {"serv_iv_2+", "Serviso įvedime, pridėti prekę iš prekių kortelių (2+)", RightAction::Add},
         {"serv_iv_x", "Serviso įvedime, trinti prekės įraša", RightAction::Add},
         {"serv_iv_1++", "Serviso įvedime, pridėti paslaugos tuščia įraša (1+)", RightAction::Add},
         {"serv_iv_2++", "Serviso įvedime, pridėti paslaugą iš pasl. kortelių (2+)", RightAction::Add},
         {"serv_iv_xx", "Serviso įvedime, trinti paslaugos įraša", RightAction::Add},
         {"serv_iv_baig", "Serviso įvedime, mygtukas GERAI(įvesti), kai statusas BAIGTA", RightAction::Add},
         {"serv_iv_nebaig", "Serviso įvedime, mygtukas GERAI(įvesti), kai statusas NEBAIGTA", RightAction::Add},
         {"serv_iv_stat", "Serviso įvedime, keisti statusą", RightAction::Add},
         {"serv_iv_bz", "Serviso įvedime, varnelė: perkelti į BŽ", RightAction::Add},
         {"serv_mok", "Serviso įvedime, mokėjimo kortelės pasirinkimas", RightAction::Add},
     }},
};
// clang-format on

}  // namespace upgrade
