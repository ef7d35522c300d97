// The FIFO key layout once more; the VAT classifier with its first four classes, and a VAT class
// on the headers of purchases, purchase returns, sales, service orders and sale returns.
#include <string>

#include "platform/db/connection.h"
#include "upgrade/v4x/integer_keys.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

constexpr const char* kClassifier =
    "CREATE TABLE pvm_klasif (pvmk_id char(10) COLLATE Lithuanian_CI_AS NOT NULL, "
    "pvmk_pav char(120) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "pvmk_pastaba char(250) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "pvmk_tarifas char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "pvmk_idata datetime NULL, pvmk_rdata datetime NULL, pvmk_ivede char(10) NULL, pvmk_koregavo char(10) NULL) "
    "ON [PRIMARY]";

// A class: its code, its rate (sent as a number, kept as its text), name and note.
struct VatClass {
    const char* id;
    int rate;
    const char *name, *note;
};
constexpr VatClass kClasses[] = {
    {"PVM1", 21, "Šalies teritorijoje patiektos prekės ir / ar suteiktos paslaugos", ""},
    {"PVM12", 0, "Prekių eksportas (PVMĮ 41 straipsnis)", "Patiektos ir išgabentos iš ES teritorijos prekės"},
    {"PVM13", 0, "ES PVM mokėtojams patiektos prekės (PVMI 49 str.. 1,4 dalys)",
     "Patiektos ir i kitą valstybę narę išgabentos prekes. Pateikiama FR0564 forma"},
    {"PVM20", 21,
     "Iš užsienio valstybiu (išskyrus iš ES PVM moketoju) isigytos paslaugos, kuriu pardavimo PVM apskaičiuoja pirkėjas",
     "Paslaugos iš trečiuju valstybiu, kuriu teikimo vieta pagal PVM istatymo 13 str. 2 d. 1 p. – šalies teritorija"},
};

struct Header {
    const char *table, *column;
};

}  // namespace

void versija_479(Step& s) {
    s.begin("2016.11.01");
    fifo_key_layout(s);
    const bool vat_payer = s.scalar("SELECT rek_mokpvm FROM rekvizitai").integer() == 1;

    // The classes come with the table that holds them, once.
    s.unit([&] {
        if (!s.create_table("pvm_klasif", kClassifier)) return;
        for (const VatClass& c : kClasses)
            s.exec("INSERT INTO pvm_klasif (pvmk_id, pvmk_pav, pvmk_tarifas, pvmk_pastaba) VALUES (?id, ?pav, " +
                       std::to_string(c.rate) + ", ?pastaba)",
                   {{"id", std::string(c.id)}, {"pav", std::string(c.name)}, {"pastaba", std::string(c.note)}});
    });
    s.add_primary_key("pvm_klasif", "pvmk_id");

    for (Header h : {Header{"pirkimai_h", "pirh_pvmk_id"}, Header{"pirkimaig_h", "pirgh_pvmk_id"},
                     Header{"pardavimai_h", "parh_pvmk_id"}, Header{"servisas_h", "serh_pvmk_id"},
                     Header{"pardavimaig_h", "pargh_pvmk_id"}}) {
        s.add_column(h.table, h.column, "char(10)", "");
        s.add_index(h.table, h.column);
        s.add_foreign_key(h.table, h.column, "pvm_klasif", "pvmk_id");
        if (vat_payer)
            s.exec("UPDATE " + db::quote_ident(h.table) + " SET " + db::quote_ident(h.column) + " = 'PVM1' WHERE " +
                   db::quote_ident(h.column) + " IS NULL");
    }
}

}  // namespace upgrade
