// Rows of the demo firm that the journal steps of versions 5.31 to 5.39 work on: a summary entry of
// the old journal that holds three sales of one customer under one number; a number used by two
// customers and a row without one; two numbers that differ as text but not as integers; a row
// without a number; the posting of a sale return, a purchase, a purchase return
// and a cash-register receipt under numbers of their own; and empty cash-register receipts, one of
// them with a line.
#include <string>

#include "upgrade/base/demo_firm.h"

namespace base {

namespace {

constexpr const char* kCustomer = "(SELECT MIN(kln_id) FROM klientai)";
constexpr const char* kOther = "(SELECT MAX(kln_id) FROM klientai)";

// One old journal row: id, number (a SQL expression), date, account, debit, credit, customer (SQL),
// and the link column with the document it names (SQL), or none.
std::string row(const char* id, const std::string& nr, const char* day, const char* spl, const char* debit,
                const char* credit, const std::string& kln, const char* link = nullptr, const std::string& doc = "NULL") {
    return std::string("INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_turinys, "
                       "bz_kln_id, bz_dok_nr, bz_idata, bz_ivede") +
           (link ? std::string(", ") + link : std::string()) + ") VALUES ('" + id + "', " + nr + ", '" + day + "', '" + spl +
           "', " + debit + ", " + credit + ", N'D531', " + kln + ", 'D531', '" + day + " 09:00', 'jolanta'" +
           (link ? ", " + doc : std::string()) + ")";
}

std::string sale(const char* id, const char* nr, const char* net, const char* gross) {
    return std::string("INSERT INTO pardavimai_h (parh_id, parh_nr, parh_serija, parh_sf_nr, parh_data, parh_data_dok, "
                       "parh_kln_id, parh_patvirtinta, parh_par_pard, parh_par_pardp, parh_moketi, parh_spl_id, parh_idata, "
                       "parh_ivede) VALUES ('") +
           id + "', '" + nr + "', 'DS', '" + nr + "', '20160301', '20160301', " + kCustomer + ", 1, " + net + ", " + gross +
           ", " + gross + ", '241', '20160301 09:00', 'jolanta')";
}

}  // namespace

std::vector<DemoStatement> demo_rows_531(int) {
    std::vector<DemoStatement> out;
    struct Sale {
        const char *id, *nr, *net, *gross;
    };
    for (const Sale& s : {Sale{"Z531A", "S531-1", "100", "121"}, Sale{"Z531B", "S531-2", "50", "60.5"},
                          Sale{"Z531C", "S531-3", "20", "24.2"}})
        out.push_back({"pardavimai_h", sale(s.id, s.nr, s.net, s.gross)});
    // The summary entry: the three sales of one customer on one day under number 5311.
    const char* sales[][4] = {{"Z531A", "121", "100", "21"}, {"Z531B", "60.5", "50", "10.5"}, {"Z531C", "24.2", "20", "4.2"}};
    int n = 0;
    for (const auto& s : sales) {
        const std::string doc = std::string("'") + s[0] + "'";
        std::string ids[3];
        for (std::string& i : ids) i = "95310" + std::to_string(++n);
        out.push_back({"bzurnalas", row(ids[0].c_str(), "'5311'", "20160301", "241", s[1], "0", kCustomer, "bz_parh_id", doc)});
        out.push_back({"bzurnalas", row(ids[1].c_str(), "'5311'", "20160301", "500", "0", s[2], "NULL", "bz_parh_id", doc)});
        out.push_back({"bzurnalas", row(ids[2].c_str(), "'5311'", "20160301", "4492", "0", s[3], "NULL", "bz_parh_id", doc)});
    }
    // Number 5312 of two customers and a row without one: the greater customer keeps the number,
    // the other takes a new one with the row without a customer.
    out.push_back({"bzurnalas", row("953201", "'5312'", "20160302", "241", "30", "0", kOther)});
    out.push_back({"bzurnalas", row("953202", "'5312'", "20160302", "241", "0", "20", kCustomer)});
    out.push_back({"bzurnalas", row("953203", "'5312'", "20160302", "500", "0", "10", "NULL")});
    // The same number with and without leading zeros: two entries numbered 5313.
    out.push_back({"bzurnalas", row("953301", "'5313'", "20160303", "271", "5", "0", "NULL")});
    out.push_back({"bzurnalas", row("953302", "'5313'", "20160303", "500", "0", "5", "NULL")});
    out.push_back({"bzurnalas", row("953303", "'05313'", "20160303", "271", "7", "0", "NULL")});
    out.push_back({"bzurnalas", row("953304", "'05313'", "20160303", "500", "0", "7", "NULL")});
    // A row without a number.
    out.push_back({"bzurnalas", row("953501", "NULL", "20160305", "271", "3", "3", "NULL")});
    // A sale return, a purchase and a purchase return, each posted under a number of its own, with
    // the customer or supplier on the debt row.
    // A confirmed return with lines: an unconfirmed empty one is what the stock fixers delete.
    const std::string sale_return =
        "(SELECT MAX(pargh_id) FROM pardavimaig_h WHERE pargh_patvirtinta = 1 AND EXISTS "
        "(SELECT 1 FROM pardavimaig_d WHERE pargd_pargh_id = pargh_id))";
    const std::string returner = "(SELECT pargh_kln_id FROM pardavimaig_h WHERE pargh_id = " + sale_return + ")";
    out.push_back({"bzurnalas", row("953601", "'5316'", "20160306", "241", "0", "12", returner, "bz_pargh_id", sale_return)});
    out.push_back({"bzurnalas", row("953602", "'5316'", "20160306", "500", "12", "0", "NULL", "bz_pargh_id", sale_return)});
    struct Purchase {
        const char *first, *second, *nr, *link, *doc, *supplier;
    };
    for (const Purchase& p :
         {Purchase{"953701", "953702", "'5317'", "bz_pirh_id", "(SELECT MAX(pirh_id) FROM pirkimai_h)",
                   "(SELECT pirh_kln_id FROM pirkimai_h WHERE pirh_id = (SELECT MAX(pirh_id) FROM pirkimai_h))"},
          Purchase{"953801", "953802", "'5318'", "bz_pirgh_id", "(SELECT MAX(pirgh_id) FROM pirkimaig_h)",
                   "(SELECT pirgh_kln_id FROM pirkimaig_h WHERE pirgh_id = (SELECT MAX(pirgh_id) FROM pirkimaig_h))"}}) {
        out.push_back({"bzurnalas", row(p.first, p.nr, "20160307", "443", "0", "40", p.supplier, p.link, p.doc)});
        out.push_back({"bzurnalas", row(p.second, p.nr, "20160307", "201", "40", "0", "NULL", p.link, p.doc)});
    }
    // A receipt of the summary entry's first sale, posted under number 5319.
    out.push_back({"pos_h", "INSERT INTO pos_h (posh_id, posh_tipas, posh_nr, posh_parh_id, posh_moketi, posh_grynais, "
                            "posh_kortele, posh_grazinti, posh_tikraspos, posh_pradetas, posh_baigtas, posh_eka_id, "
                            "posh_spl_id, posh_idata, posh_ivede) VALUES ('Z531P', 1, 'Z531P', 'Z531A', 121, 121, 0, 0, 1, "
                            "'20160301 10:00', '20160301 10:01', '1', '271', '20160301 10:00', 'ona')"});
    out.push_back({"bzurnalas", row("953901", "'5319'", "20160301", "271", "121", "0", kCustomer, "bz_posh_id", "'Z531P'")});
    out.push_back({"bzurnalas", row("953902", "'5319'", "20160301", "241", "0", "121", kCustomer, "bz_posh_id", "'Z531P'")});
    // Empty receipts: one that goes, one with a line and one with a start time, which stay.
    out.push_back({"pos_h", "INSERT INTO pos_h (posh_id, posh_tipas, posh_nr, posh_moketi, posh_grynais, posh_kortele, "
                            "posh_grazinti, posh_pradetas, posh_eka_id, posh_ivede) VALUES "
                            "('Z531E1', 1, 'Z531E1', 0, 0, 0, 0, NULL, '1', 'ona'), "
                            "('Z531E2', 1, 'Z531E2', 0, 0, 0, 0, NULL, '1', 'ona'), "
                            "('Z531E3', 1, 'Z531E3', 0, 0, 0, 0, '20160301 11:00', '1', 'ona')"});
    out.push_back({"pos_d", "INSERT INTO pos_d (posd_id, posd_posh_id, posd_kiekis, posd_kaina, posd_ivede) VALUES "
                            "('Z531E2', 'Z531E2', 1, 0, 'ona')"});
    // The journal's number counter stays above every number in use.
    out.push_back({"nraktai", "UPDATE nraktai SET nr_reiksme = 5319 WHERE nr_lentele = 'bz_nr' AND nr_reiksme < 5319"});
    return out;
}

}  // namespace base
