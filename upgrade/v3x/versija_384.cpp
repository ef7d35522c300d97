// Exchange rates with six decimals and, where the books are now kept in euro, the litas at its fixed
// rate (1 EUR = 3.4528 LTL); correction amounts of purchase invoices, document series of warehouses
// and four invoice layouts.
#include <string>

#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// One litas in euro.
constexpr const char* kLitasInEuro = "0.289620";

void litas_rate(Step& s) {
    const std::string base(tk::trim(s.setting("para_21").text()));
    if (base != "EUR" && base != "EU") return;
    // Rates entered from the changeover on are corrected alone; without them every litas rate is.
    constexpr const char* kFromChangeover = "kur_val_id = 'LTL' AND kur_galioja >= '20150101'";
    if (s.count(std::string("SELECT COUNT(*) FROM kursas WHERE ") + kFromChangeover) > 0) {
        s.say("Pakoreguojamas LTL kursas po 2015.01.01");
        s.exec(std::string("UPDATE kursas SET kur_kursas = ") + kLitasInEuro + " WHERE " + kFromChangeover);
    } else {
        s.say("Pakoreguojamas LTL kursas");
        s.exec(std::string("UPDATE kursas SET kur_kursas = ") + kLitasInEuro + " WHERE kur_val_id = 'LTL'");
    }
}

}  // namespace

void versija_384(Step& s) {
    s.begin("2015.01.22");
    // The rate is corrected only in the run that widens the column.
    if (s.change_width("kursas", "kur_kursas", 6, "numeric(12,6)", {.probe = WidthProbe::Scale})) litas_rate(s);
    s.add_column("pirkimai_h", "pirh_korekcija_suma", "numeric(10,4)", "0");
    s.add_column("pirkimai_h", "pirh_korekcija_sumap", "numeric(10,4)", "0");
    tk::prideti_sab(s, "pard_dok", "pard_sf53", "Sąskaita faktūra (individuali 1)");
    tk::prideti_sab(s, "pardk_dok", "pard_sf53", "Sąskaita faktūra (individuali 1)");
    s.add_column("sandeliai", "san_serija_pard", "char(8)", "''");
    s.add_column("sandeliai", "san_serija_pardg", "char(8)", "''");
    tk::prideti_sab(s, "pard_dok", "pard_sf54", "Sąskaita faktūra (individuali 2)");
    tk::prideti_sab(s, "pardk_dok", "pard_sf54", "Sąskaita faktūra (individuali 2)");
}

}  // namespace upgrade
