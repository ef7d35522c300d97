// The issued and returned totals of consignment issues before 2019; service-order lines linked with
// supplier-order lines both ways and service lines with production-order lines; the product's
// supplier on service-order lines; the supplier orders' numbers and two percentages of service
// orders; the status of a prepared lift; the debit note of a purchase return.
#include <string>

#include "platform/db/connection.h"
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

namespace {

// The four totals of every consignment issue dated before 2019 from its lines, by the price mode:
// mode 1 unrounded, mode 2 from the net prices rounded to the cent, modes 3 and 4 from the gross
// ones; a mode of no rule of its own (0 among them) counts as 1. A customer who pays no VAT has gross
// totals equal to the net ones; an issue without lines gets 0. All issues in one statement; when the
// server refuses it, issue by issue, so that only the issues refused show their dialog.
void consignment_totals(Step& s) {
    const std::string issues = "parh_tipas = 'KK' AND parh_data < '20190101'";
    if (s.count("SELECT COUNT(*) FROM pardavimai_h WHERE " + issues) == 0) return;
    s.say("Tvarko konsignaciniu isdavimu sumas");
    const db::Value setting = s.setting("para_6");
    const long long mode = setting.is_null() ? 1 : setting.integer();
    // The net and gross totals of quantity q.
    auto totals = [&](const std::string& q) -> std::pair<std::string, std::string> {
        const std::string vat = "(d.pard_pvm / 100 + 1)";
        if (mode == 2) {
            const std::string line = "ROUND(d." + q + " * ROUND(d.pard_kursas * d.pard_pard, 2), 2)";
            return {"ROUND(ISNULL(SUM(" + line + "), 0), 2)", "ROUND(ISNULL(SUM(" + line + " * " + vat + "), 0), 2)"};
        }
        if (mode == 3 || mode == 4) {
            const std::string line = "ROUND(d." + q + " * ROUND(d.pard_kursas * d.pard_pardp, 2), 2)";
            return {"ROUND(ISNULL(SUM(" + line + " / " + vat + "), 0), 2)", "ROUND(ISNULL(SUM(" + line + "), 0), 2)"};
        }
        return {"ISNULL(SUM(d." + q + " * d.pard_kursas * d.pard_pard), 0)",
                "ISNULL(SUM(d." + q + " * d.pard_kursas * d.pard_pardp), 0)"};
    };
    const auto [issued, issued_gross] = totals("pard_isduota");
    const auto [returned, returned_gross] = totals("pard_grazinta");
    auto gross = [](const std::string& column) {
        return "ROUND(CASE WHEN pardavimai_h.parh_kln_mokpvm = 1 THEN t." + column + "p ELSE t." + column + " END, 2)";
    };
    const std::string update =
        "UPDATE pardavimai_h SET parh_isd_pard = ROUND(t.isd, 2), parh_isd_pardp = " + gross("isd") +
        ", parh_gra_pard = ROUND(t.gra, 2), parh_gra_pardp = " + gross("gra") + " FROM (SELECT h.parh_id AS id, " + issued +
        " AS isd, " + issued_gross + " AS isdp, " + returned + " AS gra, " + returned_gross +
        " AS grap FROM pardavimai_h h LEFT JOIN pardavimai_d d ON d.pard_parh_id = h.parh_id WHERE h.parh_tipas = 'KK' "
        "AND h.parh_data < '20190101'"
        " GROUP BY h.parh_id) t WHERE t.id = pardavimai_h.parh_id";
    if (!s.exec_unchecked(update)) return;
    db::ResultSet ids = s.query("SELECT parh_id FROM pardavimai_h WHERE " + issues + " ORDER BY parh_id");
    for (size_t i = 0; i < ids.size(); ++i) s.exec(update + " AND pardavimai_h.parh_id = ?id", {{"id", ids.rows[i][0]}});
}

// A link column of lines with its index and its reference, each behind its own probe.
void link(Step& s, const char* table, const char* column, const char* ref_table, const char* ref_column) {
    s.add_column(table, column, "char(10)", "");
    s.add_index(table, column);
    s.add_foreign_key(table, column, ref_table, ref_column);
}

// A percentage of service orders, worked out only in the run that adds its column, with it: for
// every order with lines, what is done of them over what they order, times 100, to the cent (a sum
// of nothing done counts 0, no ordered quantity at all 0.001). An order without lines keeps none, and
// so does one whose ordered quantities add up to 0, where the division would fail. A percentage
// beyond what the column holds is written order by order after the unit, with its dialog.
void service_percentage(Step& s, const char* column, const char* done) {
    if (!tk::lentele(s, "uzsakymaie_h") || tk::laukas(s, "uzsakymaie_h", column)) return;
    const std::string col = db::quote_ident(column);
    const std::string percentages = std::string("SELECT h.uzseh_id AS id, ROUND(ISNULL(SUM(") + done +
                                    "), 0) / NULLIF(ISNULL(SUM(d.uzsed_uzsakyta), 0.001), 0) * 100, 2) AS proc "
                                    "FROM uzsakymaie_h h JOIN uzsakymaie_d d ON d.uzsed_uzseh_id = h.uzseh_id "
                                    "GROUP BY h.uzseh_id";
    const std::string fits = "ABS(p.proc) < 1000000";
    db::ResultSet beyond;
    s.unit([&] {
        if (!s.add_column("uzsakymaie_h", column, "numeric(8,2)", "0", {.fill_nulls = false})) return;
        s.exec("UPDATE uzsakymaie_h SET " + col + " = p.proc FROM (" + percentages +
               ") p WHERE p.id = uzsakymaie_h.uzseh_id AND " + fits);
        beyond = s.query("SELECT p.id, p.proc FROM (" + percentages + ") p WHERE NOT " + fits);
    });
    for (size_t i = 0; i < beyond.size(); ++i)
        s.exec("UPDATE uzsakymaie_h SET " + col + " = ?p WHERE uzseh_id = ?id",
               {{"p", beyond.at(i, "proc")}, {"id", beyond.at(i, "id")}});
}

}  // namespace

void versija_646(Step& s) {
    s.begin("2020.05.13");
    consignment_totals(s);
    link(s, "uzsakymait_d", "uzstd_uzsed_id", "uzsakymaie_d", "uzsed_id");
    // The supplier-order line a service-order line names names it back, on every run. Where several
    // name one, the last of them in key order.
    if (tk::laukas(s, "uzsakymaie_d", "uzsed_uzstd_id"))
        s.exec("UPDATE t SET uzstd_uzsed_id = e.uzsed_id FROM uzsakymait_d t JOIN (SELECT uzsed_uzstd_id, "
               "MAX(uzsed_id) AS uzsed_id FROM uzsakymaie_d WHERE uzsed_uzstd_id IS NOT NULL GROUP BY uzsed_uzstd_id) e "
               "ON e.uzsed_uzstd_id = t.uzstd_id WHERE t.uzstd_uzsed_id IS NULL OR t.uzstd_uzsed_id <> e.uzsed_id");
    // The index and the reference come only with the column, and with it.
    v6::with_new_column(s, "servisas_d", "serd_uzsgd_id", [&] {
        if (!s.add_column("servisas_d", "serd_uzsgd_id", "char(10)", "", {.table_test = false})) return;
        s.add_index("servisas_d", "serd_uzsgd_id");
        s.add_foreign_key("servisas_d", "serd_uzsgd_id", "uzsakymaig_d", "uzsgd_id");
    });
    v6::run_scripts(s, {"f_uzsed_uzsakytat_646", "f_uzsak_operac_646", "f_uzsed_parduota_646"});
    link(s, "uzsakymaie_d", "uzsed_uzstd_id", "uzsakymait_d", "uzstd_id");
    // The product's supplier, copied once into the lines there are, with the index of the column.
    v6::with_new_column(s, "uzsakymaie_d", "uzsed_pre_kln_id", [&] {
        if (!s.add_column("uzsakymaie_d", "uzsed_pre_kln_id", "char(10)", "", {.table_test = false})) return;
        s.say(on_table(text::kAddIndex, "uzsed_pre_kln_id", "uzsakymaie_d"));
        s.exec("CREATE NONCLUSTERED INDEX uzsed_pre_kln_id ON uzsakymaie_d (uzsed_pre_kln_id) ON [PRIMARY]");
        s.exec("UPDATE e SET uzsed_pre_kln_id = p.pre_kln_id FROM uzsakymaie_d e JOIN prekes p ON p.pre_id = e.uzsed_pre_id");
    });
    s.add_foreign_key("uzsakymaie_d", "uzsed_pre_kln_id", "klientai", "kln_id");
    s.add_column("uzsakymaie_h", "uzseh_uzsth_nr", "char(100)", "' '");
    service_percentage(s, "uzseh_proce", "dbo.f_uzsed_parduota(d.uzsed_id)");
    service_percentage(s, "uzseh_proct", "dbo.f_uzsed_uzsakytat(d.uzsed_uzstd_id)");
    if (s.count("SELECT COUNT(*) FROM statusai WHERE stat_uzse = 63") == 0)
        s.insert("statusai", {{"stat_id", 32}, {"stat_pav", "Paruošta pakyra"}, {"stat_uzse", 63}});
    v6::run_scripts(s, {"f_llik_646", "f_uzsgd_parduota_646", "p_fifas1_1_646"});
    tk::prideti_sab(s, "pirkg_dok", "pirkg_dok8", "Debetinis dokumentas pirkimo grąžinimui");
}

}  // namespace upgrade
