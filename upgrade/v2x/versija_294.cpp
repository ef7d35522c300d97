// The flag of the firm's bank accounts printed on invoices, a one-copy bank payment order and the
// rights of the three payment entry forms.
#include <vector>

#include "toolkit/templates.h"
#include "upgrade/v1x/rights.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

const std::vector<GroupDef> kEntryGroups = {
    {"mok1.iv", "mok1", "Mokėjimo (kasa) įvedimas"},
    {"mok2.iv", "mok2", "Mokėjimo (bankas) įvedimas"},
    {"mok3.iv", "mok3", "Mokėjimo (darb.skol) įvedimas"},
};

// Per form: the OK button when an entered payment is edited, the OK button when a payment is
// entered confirmed and not confirmed, the check boxes that confirm it and that post it to the
// general journal.
const std::vector<RightDef> kEntryRights = {
    {"mok1_iv", "mok1.iv", "Mokėjime(kasa) ivedime,  mygtukas GERAI   (taisyti)"},
    {"mok1_iv_suv", "mok1.iv", "Mokėjime(kasa) įvedime, mygtukas GERAI(įvesti), kai patvirtinta"},
    {"mok1_iv_bev", "mok1.iv", "Mokėjime(kasa) įvedime, mygtukas GERAI(įvesti), kai nepatvirtinta"},
    {"mok1_iv_tvirt", "mok1.iv", "Mokėjime(kasa) įvedime, varnelė: tvirtinti įvedimą"},
    {"mok1_iv_bz", "mok1.iv", "Mokėjime(kasa) įvedime, varnelė: perkelti į BŽ"},
    {"mok2_iv", "mok2.iv", "Mokėjime(bankas) ivedime,  mygtukas GERAI   (taisyti)"},
    {"mok2_iv_suv", "mok2.iv", "Mokėjime(bankas) įvedime, mygtukas GERAI(įvesti), kai patvirtinta"},
    {"mok2_iv_bev", "mok2.iv", "Mokėjime(bankas) įvedime, mygtukas GERAI(įvesti), kai nepatvirtinta"},
    {"mok2_iv_tvirt", "mok2.iv", "Mokėjime(bankas) įvedime, varnelė: tvirtinti įvedimą"},
    {"mok2_iv_bz", "mok2.iv", "Mokėjime(bankas) įvedime, varnelė: perkelti į BŽ"},
    {"mok3_iv", "mok3.iv", "Mokėjime(darb.skol) ivedime,  mygtukas GERAI   (taisyti)"},
    {"mok3_iv_suv", "mok3.iv", "Mokėjime(darb.skol) įvedime, mygtukas GERAI(įvesti), kai patvirtinta"},
    {"mok3_iv_bev", "mok3.iv", "Mokėjime(darb.skol) įvedime, mygtukas GERAI(įvesti), kai nepatvirtinta"},
    {"mok3_iv_tvirt", "mok3.iv", "Mokėjime(darb.skol) įvedime, varnelė: tvirtinti įvedimą"},
    {"mok3_iv_bz", "mok3.iv", "Mokėjime(darb.skol) įvedime, varnelė: perkelti į BŽ"},
};

}  // namespace

void versija_294(Step& s) {
    s.begin("2012.12.09");
    tk::prideti_sab(s, "pavedimas", "pavedim2a", "Mokėjimo pavedimas (vienas egz. lape)");
    // Every account, and every one entered later without a value, is printed until a user clears it.
    s.add_column("rek_bankai", "rekb_rodyti_sf", "int", "1");
    s.add_index("rek_bankai", "rekb_rodyti_sf");
    register_groups(s, kEntryGroups);
    register_rights(s, kEntryRights);
}

}  // namespace upgrade
