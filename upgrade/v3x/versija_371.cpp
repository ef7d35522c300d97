// Advance postings: the two templates that post an advance used to pay documents and the eight that
// post an advance received or paid out through each payment channel, the kinds and accounts of
// advances and their journal number; sale lines naming the production-order line they deliver,
// the orders' validity date and their sold statuses; the screen-settings value fields.
#include <string>
#include <string_view>
#include <utility>

#include "toolkit/probes.h"
#include "upgrade/v3x/screen_settings.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// A template that posts the use of an advance to pay goods documents, with the advance account its
// first line takes.
struct AdvanceUse {
    std::string_view id, kind, name, account;
};
const AdvanceUse kAdvanceUses[] = {
    {"op_avp", "mok13_22", "Operacijų apmokėjimas iš pirkėjų avanso", "444"},
    {"op_avt", "mok14_22", "Operacijų apmokėjimas iš tiekėjų avanso", "2021"},
};
constexpr std::string_view kAdvanceUseText1 = "Mokėjimas iš avanso, už operaciją Nr: <*m.bz_dok_nr*>    ";
constexpr std::string_view kAdvanceUseText2 = "Operacijos (Dok.Nr: <*m.bz_dok_nr*>) apmokėjimas iš avanso";

// A template that posts an advance received from a customer (13) or paid to a supplier (14) through
// one payment channel, with the text of its counter-side line.
struct Channel {
    std::string_view id, kind, name, text;
};
const Channel kChannels[] = {
    {"avp_kasa", "mok1_13", "Pirkėjo avansas per kasą", "Iš pirkėjo gautas avansas į kasą"},
    {"avt_kasa", "mok1_14", "Tiekėjo avansas per kasą", "Tiekėjui išmokėtas avansas iš kasos"},
    {"avp_ban", "mok2_13", "Pirkėjo avansas per banką", "Iš pirkėjo gautas avansas į banką"},
    {"avt_ban", "mok2_14", "Tiekėjo avansas per banką", "Tiekėjui išmokėtas avansas iš banko"},
    {"avp_darb", "mok3_13", "Pirkėjo avansas per darb.skolas", "Iš pirkėjo gautas avansas į darb.skolas"},
    {"avt_darb", "mok3_14", "Tiekėjo avansas per darb.skolas", "Tiekėjui išmokėtas avansas iš darb.skolos"},
    {"avp_eka", "mok4_13", "Pirkėjo avansas per EKA(POS)", "Iš pirkėjo gautas avansas į EKA(POS)"},
    {"avt_eka", "mok4_14", "Tiekėjo avansas per EKA(POS)", "Tiekėjui išmokėtas avansas iš EKA(POS)"},
};

// The customer-advance template names written again at the end, by kind (the bank one with its
// capital letter).
const std::pair<std::string_view, std::string_view> kCustomerAdvanceNames[] = {
    {"mok1_13", "Pirkėjo avansas per kasą"},
    {"mok2_13", "Pirkėjo avansas per Banką"},
    {"mok3_13", "Pirkėjo avansas per darb.skolas"},
    {"mok4_13", "Pirkėjo avansas per EKA(POS)"},
};

void insert_header(Step& s, std::string_view id, std::string_view kind, std::string_view name) {
    s.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus) "
           "VALUES (?id, ?kas, ?pav, 1, 1)",
           {{"id", id}, {"kas", kind}, {"pav", name}});
}

bool kind_exists(Step& s, std::string_view kind) {
    return s.count("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_kas = ?kas", {{"kas", kind}}) != 0;
}

void delete_lines(Step& s, std::string_view id) {
    s.exec("DELETE FROM autooperacijos_d WHERE aopd_aoph_id = ?id", {{"id", id}});
}

// Made anew on every run: whatever a user changed in them is undone. A header of the kind under
// another id that still has lines cannot be deleted; it is then found and kept.
void advance_use_templates(Step& s) {
    for (const AdvanceUse& t : kAdvanceUses) {
        delete_lines(s, t.id);
        s.exec("DELETE FROM autooperacijos_h WHERE aoph_kas = ?kas", {{"kas", t.kind}});
        if (kind_exists(s, t.kind)) continue;
        insert_header(s, t.id, t.kind, t.name);
        // The second amount is left to the column's default.
        const char* line =
            "INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_spl_id, aopd_suma1, aopd_numeris, "
            "aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav) "
            "VALUES (?id, ?side, ?grup, ?spl, 1, ?numeris, ?teig, ?neig, 3, ?text)";
        s.exec(line, {{"id", t.id}, {"side", 1}, {"grup", 2}, {"spl", t.account}, {"numeris", 1},
                      {"teig", 1}, {"neig", 2}, {"text", kAdvanceUseText1}});
        s.exec(line, {{"id", t.id}, {"side", 2}, {"grup", 1}, {"spl", db::Value()}, {"numeris", 2},
                      {"teig", 2}, {"neig", 1}, {"text", kAdvanceUseText2}});
    }
}

// The header of each kind is kept (given the template's id, name and flags again) or made; its
// lines are replaced.
void channel_templates(Step& s) {
    for (const Channel& t : kChannels) {
        const db::Params head = {{"id", t.id}, {"kas", t.kind}, {"pav", t.name}};
        delete_lines(s, t.id);
        if (!kind_exists(s, t.kind))
            insert_header(s, t.id, t.kind, t.name);
        else
            s.exec("UPDATE autooperacijos_h SET aoph_id = ?id, aoph_kas = ?kas, aoph_pav = ?pav, aoph_pagrindinis = 1, "
                   "aoph_aktyvus = 1 WHERE aoph_kas = ?kas",
                   head);
        const char* line =
            "INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_spl_id, aopd_suma1, aopd_suma2, "
            "aopd_numeris, aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav) "
            "VALUES (?id, ?side, 1, NULL, 1, 1, ?numeris, ?teig, ?neig, ?turinys, ?text)";
        s.exec(line, {{"id", t.id}, {"side", 1}, {"numeris", 1}, {"teig", 1}, {"neig", 2}, {"turinys", 1},
                      {"text", std::string()}});
        s.exec(line, {{"id", t.id}, {"side", 2}, {"numeris", 2}, {"teig", 2}, {"neig", 1}, {"turinys", 3},
                      {"text", t.text}});
    }
}

// Only advances without a kind get one, the customer kind first: an advance linked both to a sale
// and to a purchase is a customer's.
void advance_kinds(Step& s) {
    constexpr std::string_view no_kind = "(mav_tipas IS NULL OR RTRIM(mav_tipas) = '')";
    s.exec("UPDATE mok_avansas SET mav_tipas = 'AVP' WHERE " + std::string(no_kind) +
           " AND (mav_parh_id IS NOT NULL OR mav_pargh_id IS NOT NULL OR mav_serh_id IS NOT NULL)");
    s.exec("UPDATE mok_avansas SET mav_tipas = 'AVT' WHERE " + std::string(no_kind) +
           " AND (mav_pirh_id IS NOT NULL OR mav_pirgh_id IS NOT NULL)");
}

}  // namespace

void versija_371(Step& s) {
    s.begin("2014.09.29");
    s.add_column("uzsakymaig_d", "uzsgd_parduota", "numeric(10,3)", "0", {.table_test = false});
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (!s.add_column("pardavimai_d", "pard_uzsgd_id", "char(10)", "", {.table_test = false, .fill_nulls = false}))
            return;
        s.add_index("pardavimai_d", "pard_uzsgd_id");
        s.add_foreign_key("pardavimai_d", "pard_uzsgd_id", "uzsakymaig_d", "uzsgd_id");
    });
    // Orders of the time get their date plus 120 days; an order without a date stays without.
    s.unit([&] {  // the index only with the column, in one unit with it
        if (s.add_column("uzsakymaig_h", "uzsgh_galioja_iki", "datetime", "",
                         {.table_test = false, .fill = "DATEADD(day, 120, uzsgh_data)"}))
            s.add_index("uzsakymaig_h", "uzsgh_galioja_iki");
    });
    s.exec("UPDATE statusai SET stat_uzsg = 44 WHERE stat_id = 24");
    s.exec("UPDATE statusai SET stat_uzsg = 46 WHERE stat_id = 16");
    if (tk::lentele(s, "mok_avansas")) {
        s.add_column("mok_avansas", "mav_bz_nr", "char(20)", "", {.table_test = false, .fill = "''"});
        s.add_index("mok_avansas", "mav_bz_nr");
    }
    add_screen_setting_values(s);
    advance_use_templates(s);
    channel_templates(s);
    advance_kinds(s);
    s.exec("UPDATE para SET para_avansast = '2021', para_avansasp = '444'");
    s.exec("UPDATE mok_operacijos SET moko_pav = ?pav WHERE moko_id = 13", {{"pav", "Gautas avansas iš pirkėjo"}});
    s.exec("UPDATE mok_operacijos SET moko_pav = ?pav, moko_rodyti = 110 WHERE moko_id = 14",
           {{"pav", "Išmokėtas avansas tiekėjui"}});
    for (const auto& [kind, name] : kCustomerAdvanceNames)
        s.exec("UPDATE autooperacijos_h SET aoph_pav = ?pav WHERE aoph_kas = ?kas", {{"pav", name}, {"kas", kind}});
    for (const char* script : {"\\sql\\f_pardg_mok_371.sql", "\\sql\\f_avansasp_371.sql", "\\sql\\f_avansast_371.sql"})
        s.run_script(script);
}

}  // namespace upgrade
