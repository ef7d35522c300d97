// Numeric document numbers: invoice, contract and payment numbers as plain numerals, indexes of
// every number and series column; cash-order flags of payments, the firm's registration data,
// expenses of sales, package counts of goods, an invoice with its stored texts and two payment
// operations.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/texts_17x.h"

namespace upgrade {

namespace {

// The number in a column as a plain numeral: digits, possibly after blanks and leading zeros, lose
// the blanks and zeros ('015' and ' 15' become '15'); a zero or blank number becomes ''; null
// stays null. A number that is not all digits ('B-12', '15.5') is kept as it is rather than cut to
// the numeral it begins with.
std::string numeral(const std::string& column) {
    std::string c = db::quote_ident(column);
    std::string t = "LTRIM(RTRIM(" + c + "))";
    return "CASE WHEN " + c + " IS NULL THEN NULL WHEN " + t + " = '' THEN '' WHEN " + t +
           " LIKE '%[^0-9]%' THEN " + c + " WHEN " + t + " NOT LIKE '%[^0]%' THEN '' ELSE SUBSTRING(" + t +
           ", PATINDEX('%[^0]%', " + t + "), 50) END";
}

// Only the rows in which a number changes are written: most are plain numerals already, and on a
// second run all of them. The numeral is a number's own text trimmed of blanks and zeros, or the
// text as it is, so it never differs from the number in letter case only, and the columns are
// fixed-width texts whose trailing blanks are padding: the server's comparison, which ignores
// both, tells exactly which rows would change.
void renumber(Step& s, std::string_view table, const std::vector<std::string>& columns) {
    std::string sql = "UPDATE " + db::quote_ident(table) + " SET ", changed;
    for (size_t i = 0; i < columns.size(); ++i) {
        sql += (i ? ", " : "") + db::quote_ident(columns[i]) + " = " + numeral(columns[i]);
        changed += (i ? " OR " : "") + db::quote_ident(columns[i]) + " <> " + numeral(columns[i]);
    }
    s.exec(sql + " WHERE " + changed);
}

}  // namespace

void versija_178(Step& s) {
    s.begin("2011.01.20");

    s.add_column("rekvizitai", "rek_reg_nr", "char(25)", "''");
    s.add_column("rekvizitai", "rek_reg_vieta", "char(80)", "''");
    s.add_column("prekes", "pre_pakuociu", "int", "1", {.table_test = false});
    for (const char* column : {"parh_islaidos_kitos", "parh_islaidos_transp", "parh_islaidos_montav"})
        s.add_column("pardavimai_h", column, "numeric(14,4)", "0.0000", {.table_test = false});

    tk::prideti_sab(s, "pard_dok", "pard_sf14", "PVM sąskaita faktūra (pakrovimo vieta)");
    write_texts(s, "pard_dok", "pard_sf14", 0,
                {"Pakrovimo ir išdavimo vieta: <*alltrim(m.rek_pav)*>, <*pav([rekvizitai_adresas], m.rek_id)*>",
                 "Prekės lieka pardavėjo nuosavybe, kol už jas visiškai atsiskaitoma.",
                 "Prekės supakuotos gamintojo pakuotėje; pakuotė negrąžinama.",
                 "Kokybiškos prekės grąžinamos per 14 dienų.\nGrąžinamos tik nepažeistos pakuotės prekės.",
                 "Daugiau prekių rasite <*alltrim(m.rek_www)*>"});

    // The flags are set from the numbered cash payments only in the run that adds them.
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (s.add_column("mokejimai_h", "mokh_kpo", "int", "0"))
            s.exec("UPDATE mokejimai_h SET mokh_kpo = 1 WHERE mokh_tipas = 1 AND mokh_nr <> '' AND mokh_pajamos > 0");
    });
    s.unit([&] {
        if (s.add_column("mokejimai_h", "mokh_kio", "int", "0"))
            s.exec("UPDATE mokejimai_h SET mokh_kio = 1 WHERE mokh_tipas = 1 AND mokh_nr <> '' AND mokh_islaidos > 0");
    });
    for (const char* column : {"mokh_serija", "mokh_nr", "mokh_kio", "mokh_kpo"}) s.add_index("mokejimai_h", column);

    // Every run, one statement per table in place of one per row: the rows that result are the same.
    renumber(s, "pardavimai_h", {"parh_sf_nr", "parh_sut_nr"});
    renumber(s, "servisas_h", {"serh_sf_nr", "serh_sut_nr"});
    renumber(s, "mokejimai_h", {"mokh_nr"});

    for (auto [table, column] : {std::pair{"pardavimai_h", "parh_sf_nr"}, {"pardavimai_h", "parh_serija"},
                                 {"servisas_h", "serh_sf_nr"}, {"servisas_h", "serh_serija"},
                                 {"pardavimai_h", "parh_sut_nr"}, {"servisas_h", "serh_sut_nr"},
                                 {"pirkimai_h", "pirh_sut_nr"}, {"pardavimaig_h", "pargh_sf_nr"},
                                 {"pardavimaig_h", "pargh_serija"}, {"pirkimaig_h", "pirgh_sf_nr"},
                                 {"pirkimaig_h", "pirgh_serija"}})
        s.add_index(table, column);

    for (const char* script : {"\\sql\\f_pard_sut_nr_178.sql", "\\sql\\f_sf_nr_178.sql", "\\sql\\f_serv_sut_nr_178.sql",
                               "\\sql\\f_pirk_sut_nr_178.sql", "\\sql\\f_mok_nr_178.sql",
                               "\\sql\\f_pardg_ksf_nr_178.sql", "\\sql\\f_pirkg_gsf_nr_178.sql",
                               "\\sql\\f_avansasp_178.sql", "\\sql\\f_avansast_178.sql"})
        s.run_script(script);

    // The operations are looked for by the ids the server is expected to give them: later steps
    // re-point payments to operation 20, and the base rows 17 and 18 carry the same names.
    if (s.count("SELECT COUNT(*) FROM mok_operacijos WHERE moko_id = 20") == 0) {
        s.say("Pridedamas laukas irasas i mok_operacijos- kitos_islaidos");
        s.exec("INSERT INTO mok_operacijos (moko_pav) VALUES (?pav)", {{"pav", std::string("Kitos išlaidos")}});
    }
    if (s.count("SELECT COUNT(*) FROM mok_operacijos WHERE moko_id = 21") == 0)
        s.exec("INSERT INTO mok_operacijos (moko_pav) VALUES (?pav)", {{"pav", std::string("Kitos pajamos")}});
}

}  // namespace upgrade
