/*
 * Builds the database rows and the working folder that the invoice export's tests and benchmark
 * run on. insert_catalogue lays the customers, accounts, products and vehicle once, and
 * insert_order then hangs service orders on them, so the catalogue has to come first. Statements
 * go through must and scalar, which turn a failed one into an exception, so a test does not go on
 * with half its rows. New keys are read back as the highest id of the table, which holds while ids
 * rise and one connection inserts at a time. Workdir takes a connection string apart and writes
 * its pieces into the local tables and oxa.INI.
 */
#include "batch/invoice_export/test_support.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "batch/upgraded_firm.h"
#include "platform/db/connstr_parse.h"
#include "platform/dbf/dbf.h"
#include "testing/text_files.h"

namespace invoice::testing {

namespace fs = std::filesystem;

namespace {

using testing_support::read_file;

// Binary mode keeps the \r\n that write_ini spells out as they are on every platform.
void write_file(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

// Creates a table of a single record; the values of `row` stand in the order of `fields`.
void table(const fs::path& file, const std::vector<dbf::Field>& fields, const db::Row& row) {
    dbf::Table t = dbf::Table::create(file, fields);
    t.append(row);
}

}  // namespace

// A result of 0 counts as failure too, not only a negative one. The statement is added to the
// message, since the server's text alone seldom tells which insert it was.
void must(db::Connection& c, const std::string& sql, const db::Params& params) {
    if (c.execute(sql, params) <= 0) throw std::runtime_error(c.last_error() + "\nin: " + sql);
}

// Gives the first column of the first row. A query without rows gives a null value and does not
// throw, so a caller can't tell that from a NULL in the column.
db::Value scalar(db::Connection& c, const std::string& sql, const db::Params& params) {
    std::vector<db::ResultSet> r;
    if (c.execute(sql, params, &r) <= 0) throw std::runtime_error(c.last_error() + "\nin: " + sql);
    if (r.empty() || r[0].rows.empty()) return db::Value();
    return r[0].rows[0][0];
}

testing_support::StandinDb::Template database() { return batch_testing::upgraded_firm("invoice", insert_catalogue); }

void lay_database(db::Connection& c, int scale) {
    batch_testing::lay_upgraded_firm(c, scale);
    insert_catalogue(c);
}

void insert_catalogue(db::Connection& c) {
    must(c, "INSERT INTO miestai (mie_pav) VALUES (N'Kaunas')");
    db::Value city = scalar(c, "SELECT MAX(mie_id) FROM miestai");
    must(c, "INSERT INTO bankai (ban_pav, ban_kodas, ban_swift) VALUES (N'Bankas Ąžuolas', '70440', 'AZUOLT2X')");
    db::Value bank = scalar(c, "SELECT MAX(ban_id) FROM bankai");
    // Takes the demo firm's own accounts off the invoice, which leaves LT...0002 below as the one
    // flagged account. Tests that expect certain further accounts on an invoice depend on this.
    must(c, "UPDATE rek_bankai SET rekb_rodyti_sf = 0");
    // The account that insert_order puts on its orders. Its flag is 0, so it can reach an invoice
    // as the order's own account but not as a further one.
    must(c, "INSERT INTO rek_bankai (rekb_ban_id, rekb_saskaita, rekb_rodyti_sf) VALUES (?b, 'LT017044000000000001', 0)",
         {{"b", bank}});
    must(c, "INSERT INTO rek_bankai (rekb_ban_id, rekb_saskaita, rekb_rodyti_sf) VALUES (?b, 'LT017044000000000002', 1)",
         {{"b", bank}});
    must(c,
         "INSERT INTO klientai (kln_id, kln_pav, kln_adresas, kln_mie_id, kln_kodasi, kln_kodasp, kln_mokpvm) "
         "VALUES ('K-INV1', N'UAB Ąžuolynė', N'Laisvės al. 1', ?m, '300123456', 'LT100001234567', 1)",
         {{"m", city}});
    // Linked to K-INV1 through kln_kln_id but with a company code of its own, 999999999 against
    // 300123456, so a text shows which of the two customers was read.
    must(c,
         "INSERT INTO klientai (kln_id, kln_pav, kln_kln_id, kln_kodasi, kln_mokpvm) "
         "VALUES ('K-INV2', N'Filialas Šiauliuose', 'K-INV1', '999999999', 1)");
    must(c,
         "INSERT INTO kln_bankai (klnb_kln_id, klnb_ban_id, klnb_saskaita, klnb_pagrindinis) "
         "VALUES ('K-INV1', ?b, 'LT557044000000009999', 1)",
         {{"b", bank}});
    // Units of the register of units that the products name.
    auto unit = [&](const std::string& name) {
        must(c, "INSERT INTO vnt (vnt_pav) VALUES (?p)", {{"p", name}});
        return scalar(c, "SELECT MAX(vnt_id) FROM vnt");
    };
    // The three initialisers run from left to right, each insert followed by its own read of the
    // highest id, so every name gets its own unit.
    db::Value piece = unit("vnt"), box = unit("dėž"), hour = unit("val");
    // Unit and package differ in name and weight, so a mix-up shows: 2 packages weigh 2 × 5.000 =
    // 10.000, while 2 pieces would weigh 0.500.
    must(c,
         "INSERT INTO prekes (pre_id, pre_pav, pre_code, pre_tipas, pre_pvm, pre_vnt_id, pre_pak_id, pre_svoris_vnt, "
         "pre_svoris_pak) VALUES ('P-INV1', N'Tepalo filtras', 'TF-01', 1, 21, ?v, ?p, 0.250, 5.000)",
         {{"v", piece}, {"p", box}});
    // Kind 2, a service: unit and package are the same, and no weight is given, so it adds none to
    // an order's total.
    must(c,
         "INSERT INTO prekes (pre_id, pre_pav, pre_code, pre_tipas, pre_pvm, pre_vnt_id, pre_pak_id) "
         "VALUES ('P-INV2', N'Stabdžių kaladėlių keitimas', 'DARB-2', 2, 21, ?h, ?h)",
         {{"h", hour}});
    must(c, "INSERT INTO auto_markes (autma_pav) VALUES ('Volvo')");
    must(c, "INSERT INTO auto_modeliai (autmo_autma_id, autmo_pav) SELECT MAX(autma_id), 'V70' FROM auto_markes");
    // The two maxima are taken separately, yet belong together: the model inserted last was given
    // the make inserted last.
    must(c,
         "INSERT INTO kln_auto (klnau_kln_id, klnau_vnr, klnau_autma_id, klnau_autmo_id) "
         "SELECT 'K-INV1', 'ABC123', MAX(autmo_autma_id), MAX(autmo_id) FROM auto_modeliai");
    must(c, "INSERT INTO pareigos (par_pav) VALUES (N'Serviso vadovas')");
    must(c,
         "INSERT INTO darbuotojai (dar_id, dar_pav, dar_loginas, dar_par_id) "
         "SELECT 'D-INV1', N'Jonas Petraitis', 'vorp', MAX(par_id) FROM pareigos");
}

// The account and the vehicle come from the catalogue whatever the order says: `plate` fills
// serh_vnr and does not choose the vehicle. A test that needs an order without either sets the
// column to NULL afterwards.
long long insert_order(db::Connection& c, const Order& o) {
    db::Value rekb = scalar(c, "SELECT MIN(rekb_id) FROM rek_bankai WHERE rekb_saskaita = 'LT017044000000000001'");
    db::Value car = scalar(c, "SELECT MAX(klnau_id) FROM kln_auto");
    // poz1 becomes part of the statement's text and is not a parameter, so it has to be a valid
    // SQL literal such as 0 or NULL.
    must(c,
         "INSERT INTO servisas_h (serh_kln_id, serh_val_id, serh_kln_mokpvm, serh_nr, serh_serija, serh_data, serh_vnr, "
         "serh_klnau_id, serh_stat_id, serh_rekb_id, serh_pastaba, serh_poz1) "
         "VALUES (?kln, 'EUR', ?pvm, ?nr, ?serija, ?data, ?vnr, ?car, ?stat, ?rekb, ?pastaba, " +
             (o.poz1 == "NULL" ? std::string("NULL") : o.poz1) + ")",
         {{"kln", o.customer},
          {"pvm", o.pays_vat},
          {"nr", o.nr},
          {"serija", o.series},
          {"data", o.date},
          {"vnr", o.plate},
          {"car", car},
          {"stat", o.status},
          {"rekb", rekb},
          {"pastaba", o.note}});
    long long id = scalar(c, "SELECT MAX(serh_id) FROM servisas_h").integer();
    // An empty list price repeats the selling price, which means no discount: net 20 with no list
    // price stores 20 and 20. With gross 10.89 and list gross 12.1 the line carries (12.1 - 10.89)
    // / 12.1 = 10 %. Amounts are parsed from text as decimals, so no binary rounding gets in.
    for (const auto& l : o.lines)
        must(c,
             "INSERT INTO servisas_d (serd_serh_id, serd_pre_id, serd_kiekis, serd_pard, serd_pardp, serd_pard_k, "
             "serd_pardp_k, serd_pvm, serd_tipas, serd_eilnr) VALUES (?h, ?p, ?q, ?n, ?g, ?nl, ?gl, ?vat, ?t, ?e)",
             {{"h", id},
              {"p", l.product},
              {"q", db::Decimal::of(l.qty)},
              {"n", db::Decimal::of(l.net)},
              {"g", db::Decimal::of(l.gross)},
              {"nl", db::Decimal::of(l.list_net.empty() ? l.net : l.list_net)},
              {"gl", db::Decimal::of(l.list_gross.empty() ? l.gross : l.list_gross)},
              {"vat", db::Decimal::of(l.vat)},
              {"t", l.type},
              {"e", l.line_no}});
    return id;
}

// The layout name is stored as sab_rep_reportas and also ends the template's title; the form is
// fixed at 'serv_dok'.
long long insert_template(db::Connection& c, const std::string& layout, const std::string& text0,
                          const std::string& text1) {
    must(c,
         "INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas, sab_text0, sab_text1) "
         "VALUES (?pav, 'serv_dok', ?rep, ?t0, ?t1)",
         {{"pav", "Paslaugų sąskaita " + layout}, {"rep", layout}, {"t0", text0}, {"t1", text1}});
    return scalar(c, "SELECT MAX(sab_id) FROM sablonai").integer();
}

Workdir::Workdir(const std::string& connstr) {
    // Keys are compared in upper case, so "Server" and "SERVER" both match. A repeated key keeps
    // its last value, and an absent one leaves its member empty.
    for (const auto& a : db::parse_connection_string(connstr)) {
        std::string k = a.key;
        // The cast matters because std::toupper is undefined for a negative char, which a byte
        // beyond ASCII may be.
        for (auto& ch : k) ch = char(std::toupper((unsigned char)ch));
        if (k == "DRIVER") driver_ = a.value;
        if (k == "SERVER") server_ = a.value;
        if (k == "DATABASE") database_ = a.value;
        if (k == "UID") user_ = a.value;
    }
    table(path() / "user.dbf", {{"serv", 'C', 100}, {"db", 'C', 60}}, {server_, database_});
    write_login(user_, "");
    fs::create_directories(tmp());
    fs::create_directories(path() / "report");
    // The layouts are copied, so write_layout can replace one without touching the source tree.
    // copy_file throws when a source file is missing.
    for (const char* f : {"serv_sf1", "serv_dok2", "logo.png"})
        fs::copy_file(fs::path(OXA_SOURCE_ROOT) / "update/report" / f, path() / "report" / f);
    // Has to follow the loop over the connection string, because the file takes its driver from
    // driver_.
    write_ini("");
}

// Writes the local table alone: no login is created on the server, and user_ keeps the name from
// the connection string.
void Workdir::write_login(const std::string& user, const std::string& password) {
    table(path() / "db_login.dbf", {{"u", 'C', 30}, {"p", 'C', 30}}, {user, password});
}

// The whole file is written anew, so lines of an earlier call are gone and `vorp_section` must
// hold all that the test needs, each line with its own line end.
void Workdir::write_ini(const std::string& vorp_section) {
    write_file(path() / "oxa.INI", "[ODBC]\r\ndriver=" + driver_ + "\r\n[VORP]\r\n" + vorp_section);
}

// A name already in report/, such as serv_sf1, is overwritten; another name adds a layout.
void Workdir::write_layout(const std::string& name, const std::string& text) {
    write_file(path() / "report" / name, text);
}

}  // namespace invoice::testing
