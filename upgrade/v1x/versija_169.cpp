// The warehouses a user may use (every user gets every warehouse), times of day of documents, the
// supplier's contact, note and the firm's bank account of purchases, registration data of goods,
// money vouchers and vehicle contracts with their stored texts.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/texts_17x.h"

namespace upgrade {

namespace {

const std::vector<ColumnDef> kUserSan = {
    {"us_id", "int IDENTITY (1, 1)", NotNull},
    {"us_user_pav", "char(10)", Null, "' '"},
    {"us_san_id", "char(10)"},
    {"us_idata", "datetime"},
    {"us_ivede", "char(10)"},
};

}  // namespace

void versija_169(Step& s) {
    s.begin("2010.11.18");

    // One unit with the table: the next run looks for the table alone.
    s.unit([&] {
        if (!s.create_table("user_san", kUserSan)) return;
        s.add_primary_key("user_san", "us_id", {.line = lines::kPirminisRaktas});
        s.add_index("user_san", "us_user_pav");
        s.add_index("user_san", "us_san_id");
        s.add_foreign_key("user_san", "us_san_id", "sandeliai", "san_id");
        // Every user may use every warehouse there is now; one statement for the pairs.
        db::DateTime today{s.session().clock().date, 0, 0, 0, 0};
        s.exec("INSERT INTO user_san (us_user_pav, us_san_id, us_idata, us_ivede) "
               "SELECT u.user_pav, w.san_id, ?today, ?user FROM useriai u CROSS JOIN sandeliai w",
               {{"today", today}, {"user", s.session().system_user}});
    });

    tk::prideti_sab(s, "servit_dok", "servit_dok3", "Įrenginio priėmimo-perdavimo aktas");
    write_texts(s, "servit_dok", "servit_dok3", 0,
                {"Patvirtinu, kad ....................................................",
                 "Įrenginio savininkas pareiškia, kad ....................................",
                 "Diagnozė: ..............................................................",
                 "Atsiimant įrenginį būtina turėti ........................................"});
    tk::prideti_sab(s, "pard_dok", "pard_ppk1", "Pinigų priėmimo kvitas");
    tk::prideti_sab(s, "pirk_dok", "pirk_pik1", "Pinigų išmokėjimo kvitas");

    for (auto [table, column] :
         {std::pair{"pardavimai_h", "parh_laikas"}, {"pirkimai_h", "pirh_laikas"}, {"servisas_h", "serh_laikas"}})
        s.add_column(table, column, "char(5)", "''");

    s.add_column("pirkimai_h", "pirh_klnk_id", "int", "");
    s.add_index("pirkimai_h", "pirh_klnk_id");
    s.add_foreign_key("pirkimai_h", "pirh_klnk_id", "kln_kontaktai", "klnk_id");

    s.add_column("pirkimai_h", "pirh_pastaba", "text", "");

    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (!s.add_column("pirkimai_h", "pirh_rekb_id", "int", "")) return;
        s.add_index("pirkimai_h", "pirh_rekb_id");
        s.add_foreign_key("pirkimai_h", "pirh_rekb_id", "rek_bankai", "rekb_id");
        // The firm's main account; without one there is nothing to fill in (0 would only be
        // refused by the key just added).
        db::Value main = s.scalar("SELECT rekb_id FROM rek_bankai WHERE rekb_pagrindinis = 1");
        if (!main.is_null())
            s.exec("UPDATE pirkimai_h SET pirh_rekb_id = ?id WHERE pirh_rekb_id IS NULL", {{"id", main}});
    });

    s.add_column("prekes", "pre_reg_data", "datetime", "");
    s.add_column("prekes", "pre_reg_nr", "char(50)", "''");

    tk::prideti_sab(s, "pard_dok", "pard_sut1", "Transporto priemonės pardavimo sutartis");
    write_texts(s, "pard_dok", "pard_sut1", 0,
                {"1. Pardavėjas parduoda, o pirkėjas perka naudotą transporto priemonę, nurodytą šioje sutartyje.",
                 "2. Transporto priemonė yra naudota, jai garantija nesuteikiama.",
                 "3. Pardavėjas patvirtina, kad transporto priemonė priklauso jam nuosavybės teise, niekam kitam "
                 "neparduota, neįkeista, ir kad tretieji asmenys neturi į ją jokių teisių ar",
                 "4. Sandoriui taikoma speciali PVM apmokestinimo schema pagal PVM įstatymo 106-110 straipsnius.",
                 "5. Pirkėjas susipažino su transporto priemonės technine būkle ir jai pretenzijų neturi.",
                 "6. Pirkėjas privalo transporto priemonę įregistruoti teisės aktų nustatyta tvarka per"});
    tk::prideti_sab(s, "pirk_dok", "pirk_sut1", "Transporto priemonės pirkimo sutartis");
    write_texts(s, "pirk_dok", "pirk_sut1", 0,
                {"1. Pardavėjas parduoda, o pirkėjas perka transporto priemonę, nurodytą šioje sutartyje.",
                 "2. Pardavėjas patvirtina, kad transporto priemonė priklauso jam nuosavybės teise ir niekam "
                 "kitam neparduota, neįkeista.",
                 "3. Pardavėjas per 3 darbo dienas privalo deklaruoti pardavimą transporto priemonių registrui; "
                 "to nepadaręs, atlygina dėl to atsiradusius nuostolius."});
}

}  // namespace upgrade
