// The debt lists. Each is one statement: the server computes every document's open balance with
// its payment function and sums them per customer, so the program reads one row per customer.
#include <string>

#include "batch/debt_mailer/debt_mailer.h"
#include "toolkit/check.h"
#include "toolkit/text.h"

namespace debt {
namespace {

// The documents of one kind, each row with its customer, its dates, the amount to pay and the
// amount paid up to the run date, rounded to cents; returns negated.
struct DocumentKind {
    const char* table;
    const char* prefix;
    const char* paid;  // the payment function of the kind
    const char* sign;
};
constexpr DocumentKind kKinds[] = {
    {"pardavimai_h", "parh", "f_pard_mok", ""},
    {"pardavimaig_h", "pargh", "f_pardg_mok", "-"},
    {"servisas_h", "serh", "f_serv_mok", ""},
};

// One row per overdue document of a customer in "LT". Every row carries its document's kind and
// key, so two documents with the same dates and amounts are two debts. A payment function giving
// null counts as nothing paid.
std::string general_statement() {
    std::string rows;
    for (const DocumentKind& k : kKinds) {
        std::string h = std::string("h.") + k.prefix;
        if (!rows.empty()) rows += "  UNION ALL\n";
        rows += std::string("  SELECT '") + k.prefix + "' AS rusis, CAST(" + h + "_id AS varchar(20)) AS dok_id, " + h +
                "_data_dok AS data_dok, " + h + "_apmoketi_iki AS apmoketi_iki, k.kln_id, k.kln_pav, k.kln_email, " +
                k.sign + "ROUND(" + h + "_moketi, 2) AS moketi, " + k.sign + "ROUND(ISNULL(dbo." + k.paid +
                "(?data, " + h + "_id), 0), 2) AS apmoketa\n" + "  FROM " + k.table + " h\n" +
                "  JOIN klientai k ON k.kln_id = " + h + "_kln_id\n" +
                "  JOIN salys s ON s.sal_id = k.kln_sal_id\n" + "  WHERE s.sal_kodas = 'LT' AND " + h +
                "_apmoketi_iki < ?data\n";
    }
    return "SELECT d.kln_id, d.kln_pav, d.kln_email, SUM(d.moketi - d.apmoketa) AS skola\nFROM (\n" + rows +
           ") d\nWHERE d.moketi <> d.apmoketa\nGROUP BY d.kln_id, d.kln_pav, d.kln_email\nORDER BY d.kln_id";
}

// Installation 81264: underpaid sales with a series or an invoice number, of any country.
constexpr const char* kOwnInstallation = R"(SELECT d.kln_id, d.kln_pav, d.kln_email, SUM(d.moketi - d.apmoketa) AS skola
FROM (
  SELECT CAST(h.parh_id AS varchar(20)) AS dok_id, k.kln_id, k.kln_pav, k.kln_email,
         ROUND(h.parh_moketi, 2) AS moketi,
         ROUND(ISNULL(dbo.f_pard_mok(?data, h.parh_id), 0), 2) AS apmoketa
  FROM pardavimai_h h
  JOIN klientai k ON k.kln_id = h.parh_kln_id
  WHERE h.parh_apmoketi_iki < ?data
    AND (LTRIM(RTRIM(ISNULL(h.parh_serija, ''))) <> '' OR LTRIM(RTRIM(ISNULL(h.parh_sf_nr, ''))) <> '')
) d
WHERE d.moketi > d.apmoketa
GROUP BY d.kln_id, d.kln_pav, d.kln_email
ORDER BY d.kln_id)";

std::vector<Debtor> read_list(tk::Session& s, const std::string& statement, const db::Date& run_date) {
    std::vector<Debtor> out;
    if (tk::exec(s, statement, {{"data", db::Value(run_date)}}, "c_skola")) return out;
    const db::ResultSet* rows = s.rows("c_skola");
    if (!rows) return out;
    int id = rows->index("kln_id"), pav = rows->index("kln_pav"), email = rows->index("kln_email"),
        skola = rows->index("skola");
    for (const auto& r : rows->rows) {
        Debtor d;
        d.kln_id = std::string(tk::trim(r[id].text()));
        d.kln_pav = std::string(tk::trim(r[pav].text()));
        d.kln_email = r[email].is_null() ? "" : std::string(tk::trim(r[email].text()));
        d.skola = r[skola].decimal().round(2);
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace

std::vector<Debtor> pskola(tk::Session& s, const db::Date& run_date) {
    static const std::string statement = general_statement();
    return read_list(s, statement, run_date);
}

std::vector<Debtor> pskola_zeb(tk::Session& s, const db::Date& run_date) {
    return read_list(s, kOwnInstallation, run_date);
}

}  // namespace debt
