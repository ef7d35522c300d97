// What steps 2.00 to 2.48 leave on the demo firm (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "platform/dbf/dbf.h"
#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;

// A POS receipt on a sale (its amount against the sale's gross total) with one line.
void receipt(Bench& b, const std::string& id, const std::string& sale, const std::string& amount, int real) {
    // `sale` and `amount` go into the statement as raw SQL, so the caller quotes a sale id itself
    // and can pass NULL as the amount. `id` is quoted here.
    b.exec("INSERT INTO pos_h (posh_id, posh_parh_id, posh_moketi, posh_tikraspos) VALUES ('" + id + "', " + sale +
           ", " + amount + ", " + std::to_string(real) + ")");
    // The line takes the receipt's id as its own key, so each receipt made here has exactly one
    // line and lines can be counted by receipt.
    b.exec("INSERT INTO pos_d (posd_id, posd_posh_id, posd_kiekis) VALUES ('" + id + "', '" + id + "', 1)");
}

// Gives the id already quoted, as `receipt` expects it. It picks the lowest sale id each time, so
// a second call on the same bench would change the total of the same sale.
std::string sale_with_total(Bench& b, const std::string& total) {
    std::string id = b.value("SELECT MIN(parh_id) FROM pardavimai_h");
    b.exec("UPDATE pardavimai_h SET parh_par_pardp = " + total + " WHERE parh_id = '" + id + "'");
    return "'" + id + "'";
}

// Of the six receipts added, only R_DIFFER may go: it is real, its sale exists, and 99.99 is not
// 100.00. The others each miss one condition: equal amounts, not real, no such sale, a null
// amount, or a null total on the sale.
TEST(V2x, Step201TakesOutTheRealReceiptsThatDisagreeWithTheirSale) {
    Bench b(Before{"2.01"});
    std::string sale = sale_with_total(b, "100.00");
    receipt(b, "R_AGREE", sale, "100.00", 1);
    receipt(b, "R_DIFFER", sale, "99.99", 1);
    receipt(b, "R_NOTREAL", sale, "50.00", 0);
    receipt(b, "R_NOSALE", "'NERA'", "1.00", 1);
    receipt(b, "R_NULL", sale, "NULL", 1);
    // The highest sale id, so that clearing its total leaves alone the sale of 100.00, which has
    // the lowest. This needs at least two sales in the demo firm.
    std::string null_sale = "'" + b.value("SELECT MAX(parh_id) FROM pardavimai_h") + "'";
    b.exec("UPDATE pardavimai_h SET parh_par_pardp = NULL WHERE parh_id = " + null_sale);
    receipt(b, "R_NULLSALE", null_sale, "5.00", 1);
    // Counts the demo firm's own receipts, without those added here. The brackets in `R[_]%` make
    // the underscore literal, since a bare one in LIKE matches any character. The query ends open
    // so that 1 (real) or 0 (training) can be appended.
    const std::string disagreeing = "SELECT COUNT(*) FROM pos_h h JOIN pardavimai_h p ON p.parh_id = h.posh_parh_id "
                                    "WHERE p.parh_par_pardp <> h.posh_moketi AND h.posh_id NOT LIKE 'R[_]%' AND h.posh_tikraspos = ";
    // The demo firm's own: a real receipt and a training one that disagree with their sale.
    EXPECT_NE(b.value(disagreeing + "1"), "0");
    // Kept from before the run, to show afterwards that the step left the number of disagreeing
    // training receipts unchanged.
    std::string training = b.value(disagreeing + "0");
    EXPECT_NE(training, "0");
    b.run("2.01");
    EXPECT_EQ(b.value(disagreeing + "1"), "0");
    EXPECT_EQ(b.value(disagreeing + "0"), training);
    EXPECT_EQ(b.rows("SELECT RTRIM(posh_id) FROM pos_h WHERE posh_id LIKE 'R[_]%' ORDER BY posh_id"),
              (std::vector<std::string>{"R_AGREE", "R_NOSALE", "R_NOTREAL", "R_NULL", "R_NULLSALE"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pos_d WHERE posd_posh_id = 'R_DIFFER'"), "0");
    // Six receipts with one line each, less the line of R_DIFFER, leave five: lines go only with
    // their receipt.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pos_d WHERE posd_posh_id LIKE 'R[_]%'"), "5");
    EXPECT_EQ(tk::plotis_n2(b.s, "pos_d", "posd_kiekis"), db::Value(3));
    EXPECT_EQ(tk::plotis_c(b.s, "darbuotojai", "dar_pav"), db::Value(50));
}

TEST(V2x, Step210FindsTheReceiptsThatDisagreeNowAndLeavesTheWideColumns) {
    Bench b(Before{"2.10"});
    std::string sale = sale_with_total(b, "10.00");
    // Real, and 12.00 against a total of 10.00, so the step has to compare the amounts itself and
    // remove both the receipt and its line.
    receipt(b, "R_LATE", sale, "12.00", 1);
    std::vector<std::string> lines = b.run("2.10");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pos_h WHERE posh_id = 'R_LATE'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pos_d WHERE posd_posh_id = 'R_LATE'"), "0");
    // A console line with this word would mean that the step widened a column again.
    for (const std::string& l : lines) EXPECT_EQ(l.find("Prapleciamas"), std::string::npos) << l;
}

// The step runs twice with a user's text written in between. The remark must be back on
// pard_sf19b, and a count of 1 for each report shows that the second run added no second row
// carrying it. In LIKE the last underscore of `pard_sf19_` stands for the letters a, b and c.
TEST(V2x, Step211WritesTheVatRemarkOverWhatTheUsersEntered) {
    Bench b(Before{"2.11"});
    b.run("2.11");
    b.exec("UPDATE sablonai SET sab_text0 = 'savo tekstas' WHERE sab_rep_reportas = 'pard_sf19b'");
    b.run("2.11");
    EXPECT_EQ(b.rows("SELECT sab_rep_reportas, COUNT(*) FROM sablonai WHERE sab_rep_forma = 'pard_dok' AND "
                     "sab_rep_reportas LIKE 'pard_sf19_' AND sab_text0 LIKE 'Pastaba: transporto paslaugos %45-1%' "
                     "GROUP BY sab_rep_reportas ORDER BY sab_rep_reportas"),
              (std::vector<std::string>{"pard_sf19a|1", "pard_sf19b|1", "pard_sf19c|1"}));
}

// The local table `user` of the bench's working folder.
dbf::Table user_table(Bench& b, dbf::Open mode = dbf::Open::Shared) {
    // Changing the table needs `Exclusive`; the shared default is enough for reading.
    return dbf::Table::open(b.workdir / "user.dbf", mode);
}

TEST(V2x, Step212AddsTheFolderFieldsOfTheWorkstation) {
    Bench b(Before{"2.12"});
    {
        // The block ends before the step runs, because the step opens the same file exclusively
        // and would be refused while this handle lives. The appended row makes the fill text get
        // checked on more than one record.
        dbf::Table t = user_table(b, dbf::Open::Exclusive);
        t.append({db::Value("srv2"), db::Value("db2")});
    }
    b.run("2.12");
    dbf::Table t = user_table(b);
    ASSERT_TRUE(t.has_field("foto_kel") && t.has_field("tmp_kel"));
    EXPECT_EQ(t.fields()[size_t(t.field_index("foto_kel"))].width, 254);
    for (size_t rec : t.records()) {
        EXPECT_EQ(t.get(rec, "foto_kel").text(), "C:\\oxa\\foto\\");
        EXPECT_EQ(t.get(rec, "tmp_kel").text(), "");
        // Adding a field rewrites the table, so the values of the older columns are checked as
        // well.
        EXPECT_NE(t.get(rec, "serv").text(), "");
    }
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_foto IS NULL"), "0");
}

TEST(V2x, Step212KeepsAPhotoFolderThatIsThereAndAddsOnlyTheMissingField) {
    Bench b(Before{"2.12"});
    {
        dbf::Table t = user_table(b, dbf::Open::Exclusive);
        // Narrower than the step's 254 and named in capitals. The field counts as present by its
        // name alone, so the step neither widens it nor writes its fill text over the folder set
        // below.
        t.add_field({.name = "FOTO_KEL", .type = 'C', .width = 100});
        t.set(0, "foto_kel", db::Value("D:\\nuotraukos\\"));
    }
    std::vector<std::string> lines = b.run("2.12");
    EXPECT_EQ(lines.back(), "Pridedamas laukas TMP_KEL lenteleje USER");
    dbf::Table t = user_table(b);
    EXPECT_EQ(t.get(0, "foto_kel").text(), "D:\\nuotraukos\\");
    EXPECT_TRUE(t.has_field("tmp_kel"));
}

TEST(V2x, Step212LeavesAUserTableOpenElsewhereAsItIsWithADialog) {
    Bench b(Before{"2.12"});
    // The step hands this to the table open as its retry time, so the refusal comes without a
    // wait.
    b.s.env.lock_retry_seconds = 0;
    std::vector<std::string> lines;
    {
        // A shared handle is enough to refuse the step's exclusive open. It has to live until
        // `run` returns, and the block then releases it for the reads below.
        dbf::Table other = user_table(b);  // another program has it open
        lines = b.run("2.12");
    }
    for (const std::string& l : lines) EXPECT_EQ(l.find("lenteleje USER"), std::string::npos) << l;
    bool shown = false;
    for (const auto& e : b.rec.dialogs()) shown = shown || e.text.find("USER") != std::string::npos;
    EXPECT_TRUE(shown);
    dbf::Table t = user_table(b);
    EXPECT_FALSE(t.has_field("foto_kel"));
    // The two fields the table had at the start: neither of the folder fields was added.
    EXPECT_EQ(t.fields().size(), 2u);
    // Missing altogether: the same dialog, and nothing is made.
    t.close();
    // The step opens the table and never creates it, so a missing file must still be missing after
    // the run.
    std::filesystem::remove(b.workdir / "user.dbf");
    b.run("2.12");
    EXPECT_FALSE(std::filesystem::exists(b.workdir / "user.dbf"));
}

TEST(V2x, Step214DerivesTheDependentPriceByThePriceMode) {
    struct Case {
        int mode;
        const char* set;    // the master price written before the step
        const char* check;  // the dependent price it derives
        const char* want;
    };
    // With VAT at 21, mode 3 derives the price without VAT, 12.10 / 1.21 = 10, and mode 2 the one
    // with it, 10 * 1.21 = 12.10. Under modes 1 and 4 the checked column must keep what was
    // written, 7 and 9, though its partner would give another figure.
    const Case cases[] = {
        {3, "pre_kaina_pp = 12.10, pre_kaina_p = 0", "pre_kaina_p", "10.000000"},
        {2, "pre_kaina_sp = 0, pre_kaina_s = 10", "pre_kaina_sp", "12.100000"},
        {1, "pre_kaina_pp = 12.10, pre_kaina_p = 7", "pre_kaina_p", "7.000000"},
        {4, "pre_kaina_sp = 9, pre_kaina_s = 10", "pre_kaina_sp", "9.000000"},
    };
    for (const Case& c : cases) {
        Bench b(Before{"2.14"});
        std::string pre = b.value("SELECT MIN(pre_id) FROM prekes WHERE pre_tipas = 1");
        // A second product with a rate of 5 and a stock row of its own. If the step took that rate
        // for the first product's stock, mode 3 would give 12.10 / 1.05 = 11.523810 instead of
        // 10.000000.
        std::string other = b.value("SELECT MAX(pre_id) FROM prekes WHERE pre_tipas = 1");
        b.exec("UPDATE para SET para_6 = " + std::to_string(c.mode));
        b.exec("UPDATE prekes SET pre_pvm = 21, " + std::string(c.set) + " WHERE pre_id = '" + pre + "'");
        b.exec("UPDATE prekes SET pre_pvm = 5 WHERE pre_id = '" + other + "'");
        // A stock row takes the rate of its own product.
        std::string lik = std::string(c.set);
        // Turns the product columns into those of the stock table, so `pre_kaina_p = 0` becomes
        // `lik_kaina_p = 0`. The loop ends because the replacement does not contain the text
        // searched for.
        for (std::string::size_type at; (at = lik.find("pre_")) != std::string::npos;) lik.replace(at, 4, "lik_");
        // Clears the stock of both products first, so that the query by product at the end finds
        // just the one row inserted here.
        b.exec("DELETE FROM likuciai WHERE lik_pre_id IN ('" + pre + "', '" + other + "')");
        std::string san = b.value("SELECT MIN(san_id) FROM sandeliai");
        b.exec("INSERT INTO likuciai (lik_pre_id, lik_san_id) VALUES ('" + pre + "', '" + san + "'), ('" + other + "', '" +
               san + "')");
        b.exec("UPDATE likuciai SET " + lik + " WHERE lik_pre_id = '" + pre + "'");
        b.run("2.14");
        std::string col = c.check;
        // The cast fixes six decimals, so the text compares equal whatever scale the column has.
        EXPECT_EQ(b.value("SELECT CAST(" + col + " AS numeric(14,6)) FROM prekes WHERE pre_id = '" + pre + "'"), c.want) << c.mode;
        // Drops the four characters of `pre_` and puts the stock prefix in their place:
        // `pre_kaina_sp` gives `lik_kaina_sp`.
        std::string lcol = "lik_" + col.substr(4);
        EXPECT_EQ(b.value("SELECT CAST(" + lcol + " AS numeric(14,6)) FROM likuciai WHERE lik_pre_id = '" + pre + "'"), c.want) << c.mode;
    }
}

TEST(V2x, Step214WritesOnlyTheRowsWhosePriceChanges) {
    Bench b(Before{"2.14"});
    b.exec("UPDATE para SET para_6 = 2");
    std::vector<std::string> ids = b.rows("SELECT TOP 3 pre_id FROM prekes WHERE pre_tipas = 1 ORDER BY pre_id");
    ASSERT_EQ(ids.size(), 3u);
    // In place already; without a rate (its twin becomes null, as the derivation gives); without a twin.
    b.exec("UPDATE prekes SET pre_pvm = 21, pre_kaina_s = 10, pre_kaina_sp = 12.1 WHERE pre_id = '" + ids[0] + "'");
    // This row and the next have null on one side of the comparison: 5 against a derived null,
    // then null against 12.1. A plain `<>` gives unknown for both, so a step that relied on it
    // would leave them as they were.
    b.exec("UPDATE prekes SET pre_pvm = NULL, pre_kaina_s = 10, pre_kaina_sp = 5 WHERE pre_id = '" + ids[1] + "'");
    b.exec("UPDATE prekes SET pre_pvm = 21, pre_kaina_s = 10, pre_kaina_sp = NULL WHERE pre_id = '" + ids[2] + "'");
    b.exec("UPDATE likuciai SET lik_kaina_s = 10, lik_kaina_sp = 12.1 WHERE lik_pre_id = '" + ids[0] + "'");
    b.run("2.14");
    // Runs the text as native SQL, since `xmin`, `::` and `string_agg` belong to PostgreSQL.
    // `xmin` is the transaction that wrote the row version, so it changes even when an update
    // writes the same values.
    auto version = [&](const std::string& sql) {
        std::vector<db::ResultSet> out;
        b.s.ss->execute_native(sql, {}, &out);
        return out.at(0).rows.empty() ? std::string() : out.at(0).rows.at(0).at(0).text();
    };
    std::string row = "SELECT xmin::text FROM prekes WHERE pre_id = '" + ids[0] + "'";
    std::string stock = "SELECT string_agg(xmin::text, ',' ORDER BY lik_id) FROM likuciai WHERE lik_pre_id = '" + ids[0] + "'";
    // Taken after one run has settled the prices, so the next run has nothing to derive anew and
    // any change of version means a needless write.
    std::string before = version(row), stock_before = version(stock);
    b.run("2.14");
    EXPECT_EQ(version(row), before);
    EXPECT_EQ(version(stock), stock_before);
    EXPECT_EQ(b.rows("SELECT ISNULL(CAST(pre_kaina_sp AS varchar(20)), 'null') FROM prekes WHERE pre_id IN ('" + ids[0] +
                     "', '" + ids[1] + "', '" + ids[2] + "') ORDER BY pre_id"),
              (std::vector<std::string>{"12.100000", "null", "12.100000"}));
}

// The first run adds the right and the second meets a title changed by hand. The title has to stay
// 'Savas', so the step adds the right only where it is missing.
TEST(V2x, Step219KeepsARightThatIsThereAndWidensTheTitles) {
    Bench b(Before{"2.19"});
    b.run("2.19");
    EXPECT_EQ(tk::plotis_c(b.s, "teisiu_formos", "teif_pav"), db::Value(80));
    EXPECT_EQ(b.rows("SELECT teif_pav, teif_tgr_id, teif_ivede FROM teisiu_formos WHERE teif_id = 'menu_pard_atask6a'"),
              (std::vector<std::string>{"Meniu->Pardavim->Atask->Parduotos prekes per periodą|menu.pard.atask|tester"}));
    b.exec("UPDATE teisiu_formos SET teif_pav = 'Savas' WHERE teif_id = 'menu_pard_atask6a'");
    b.run("2.19");
    EXPECT_EQ(b.rows("SELECT teif_pav, teif_tgr_id FROM teisiu_formos WHERE teif_id = 'menu_pard_atask6a'"),
              (std::vector<std::string>{"Savas|menu.pard.atask"}));
}

TEST(V2x, Step220FillsTheCalendarOnceAndWritesTheUnionRemark) {
    Bench b(Before{"2.20"});
    b.run("2.20");
    // Day 1 is 2000.01.01, so day 36524 is 36523 days later, 2099.12.30. The century has 36525
    // days with its 25 leap days, so its last day is not in the table.
    EXPECT_EQ(b.rows("SELECT COUNT(*), MIN(dat_id), MAX(dat_id), CONVERT(char(10), MIN(dat_data), 102), "
                     "CONVERT(char(10), MAX(dat_data), 102) FROM datos"),
              (std::vector<std::string>{"36524|1|36524|2000.01.01|2099.12.30"}));
    // Keys follow the dates, and every day is at midnight.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM datos WHERE DATEADD(day, dat_id - 1, CAST('20000101' AS datetime)) <> dat_data"),
              "0");
    // Ten rows are left, so the table is not empty. The second run must not fill the calendar up
    // again, yet it must write the invoice remark over the 'x'.
    b.exec("DELETE FROM datos WHERE dat_id > 10");
    b.exec("UPDATE sablonai SET sab_text1 = 'x' WHERE sab_rep_reportas = 'pard_sf20'");
    b.run("2.20");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM datos"), "10");
    // Every row of the invoice, under whichever title (the demo firm holds two besides the new one).
    EXPECT_EQ(b.rows("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_sf20' "
                     "AND sab_text1 LIKE 'Pastaba*:%' + CHAR(13) + 'Note*:%2006/112/EC.'"),
              (std::vector<std::string>{"3"}));
}

TEST(V2x, Step215StoragePlacesSeriesOfEightAndTheFifoOfGoodsOnly) {
    Bench b(Before{"2.15"});
    tk::Session& s = b.s;
    // An index on the series column that is to be widened. The checks below expect this name gone
    // and an index named after the column in its place.
    b.exec("CREATE INDEX pardavimai_h_idx11 ON pardavimai_h (parh_serija) ON [PRIMARY]");
    // A series already of 8 keeps its indexes as they are.
    b.exec("ALTER TABLE pirkimai_h ALTER COLUMN pirh_serija char(8) COLLATE Lithuanian_CI_AS NULL");
    b.exec("CREATE INDEX pirkimai_h_old ON pirkimai_h (pirh_serija) ON [PRIMARY]");
    std::string service = b.value("SELECT MIN(pre_id) FROM prekes WHERE pre_tipas = 2");
    std::string tare = b.value("SELECT MIN(pre_id) FROM prekes WHERE pre_tipas = 1");
    // Makes one of the goods a product of type 3. Its FIFO lots must outlive the step, while those
    // of type 2 are removed.
    b.exec("UPDATE prekes SET pre_tipas = 3 WHERE pre_id = '" + tare + "'");
    std::string san = b.value("SELECT MIN(san_id) FROM sandeliai");
    for (const std::string& pre : {service, tare})
        b.exec("INSERT INTO fifas (fif_id, fif_pre_id, fif_san_id) VALUES ('T" + pre + "', '" + pre + "', '" + san + "')");
    // Counted after the insert above, so it covers the new lot together with those the product had
    // before.
    std::string tare_lots = b.value("SELECT COUNT(*) FROM fifas WHERE fif_pre_id = '" + tare + "'");
    // The debit note of purchase returns, as the earlier step registers it.
    if (b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'pirkg_dok1'") == "0")
        b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas, sab_text1) "
               "VALUES ('Debetinė sąskaita', 'pirkg_dok', 'pirkg_dok1', '')");
    b.run("2.15");
    EXPECT_TRUE(tk::indeksaspk(s, "vietos_h", "vieh_id"));
    EXPECT_TRUE(tk::forenkey(s, "vietos_h", "vieh_san_id", "sandeliai", "san_id"));
    EXPECT_TRUE(tk::indeksaspk(s, "vietos_d", "vied_id"));
    for (auto [column, table, key] : {std::tuple{"vied_vieh_id", "vietos_h", "vieh_id"}, {"vied_perd_id_g", "perkelimai_d", "perd_id"},
                                      {"vied_serd_id", "servisas_d", "serd_id"}}) {
        EXPECT_TRUE(tk::indeksas(s, "vietos_d", column)) << column;
        EXPECT_TRUE(tk::forenkey(s, "vietos_d", column, table, key)) << column;
    }
    // The loop above checks three of the references by name; the total covers the rest, so a
    // reference added to or taken from the table changes this number.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sysforeignkeys WHERE fkeyid = OBJECT_ID('vietos_d')"), "13");
    EXPECT_FALSE(tk::indeksas(s, "pardavimai_h", "pardavimai_h_idx11"));
    EXPECT_TRUE(tk::indeksas(s, "pardavimai_h", "parh_serija"));
    EXPECT_EQ(tk::plotis_c(s, "pardavimai_h", "parh_serija"), db::Value(8));
    EXPECT_TRUE(tk::indeksas(s, "pirkimai_h", "pirkimai_h_old"));
    EXPECT_EQ(tk::plotis_c(s, "mokejimai_h", "mokh_serija"), db::Value(8));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas f JOIN prekes p ON p.pre_id = f.fif_pre_id WHERE p.pre_tipas = 2"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas WHERE fif_pre_id = '" + tare + "'"), tare_lots);
    EXPECT_EQ(b.rows("SELECT sab_rep_reportas FROM sablonai WHERE sab_rep_forma = 'pirkg_dok' AND sab_text1 LIKE '%LT12%' "
                     "ORDER BY 1"),
              (std::vector<std::string>{"pirkg_dok1"}));
}

TEST(V2x, Step216ReplacesTheSingleTransferReference) {
    Bench b(Before{"2.16"});
    tk::Session& s = b.s;
    // The earlier form of the storage lots: one transfer reference.
    for (const char* c : {"vied_perd_id_t", "vied_perd_id_g"}) {
        // Constraint, then index, then column: SQL Server refuses to drop a column while either of
        // the others still uses it.
        b.exec(std::string("ALTER TABLE vietos_d DROP CONSTRAINT FK_vietos_d_perkelimai_d_") + c);
        b.exec(std::string("DROP INDEX vietos_d.") + c);
        b.exec(std::string("ALTER TABLE vietos_d DROP COLUMN ") + c);
    }
    b.exec("ALTER TABLE vietos_d ADD vied_perd_id char(10) COLLATE Lithuanian_CI_AS NULL");
    b.exec("CREATE INDEX vied_perd_id ON vietos_d (vied_perd_id) ON [PRIMARY]");
    b.exec("ALTER TABLE vietos_d ADD CONSTRAINT FK_vietos_d_perkelimai_d_vied_perd_id FOREIGN KEY (vied_perd_id) "
           "REFERENCES perkelimai_d (perd_id)");
    std::string perd = b.value("SELECT MIN(perd_id) FROM perkelimai_d");
    // A lot that uses the old reference, to show what becomes of its value. The row and its
    // quantity stay, but the reference is carried into neither new column: both read NULL
    // afterwards.
    b.exec("INSERT INTO vietos_d (vied_kiekis, vied_perd_id) VALUES (2, '" + perd + "')");
    std::vector<std::string> lines = b.run("2.16");
    EXPECT_FALSE(tk::laukas(s, "vietos_d", "vied_perd_id"));
    EXPECT_FALSE(tk::fk(s, "FK_vietos_d_perkelimai_d_vied_perd_id"));
    for (const char* c : {"vied_perd_id_t", "vied_perd_id_g"}) {
        EXPECT_TRUE(tk::forenkey(s, "vietos_d", c, "perkelimai_d", "perd_id")) << c;
        // The step gives the new columns foreign keys but no index, unlike 2.15, which also
        // indexes `vied_perd_id_g` when it creates the table.
        EXPECT_FALSE(tk::indeksas(s, "vietos_d", c)) << c;
    }
    EXPECT_EQ(b.rows("SELECT vied_kiekis, vied_perd_id_t, vied_perd_id_g FROM vietos_d"),
              (std::vector<std::string>{"2.000|NULL|NULL"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Pridedamas laukas vied_perd_id_t , lentelei:vietos_d"), lines.end());
}

TEST(V2x, Step217RussianNamesStartEmpty) {
    Bench b(Before{"2.17"});
    b.run("2.17");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_pav_ru IS NULL OR pre_pav_ru <> ''"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM vnt WHERE vnt_pav_ru IS NULL OR vnt_pav_ru <> ''"), "0");
    // Without units in the table the zero count above would hold even if the step did nothing.
    EXPECT_NE(b.value("SELECT COUNT(*) FROM vnt"), "0");
}

TEST(V2x, Step221LeavesALabelPrinterThatIsThere) {
    Bench b(Before{"2.21"});
    {
        dbf::Table t = user_table(b, dbf::Open::Exclusive);
        t.add_field({.name = "prn_lipd", .type = 'C', .width = 50});
        t.set(0, "prn_lipd", db::Value("Zebra"));
    }
    // A single console line leaves no room for one about an added field: the printer column was
    // found and passed over.
    EXPECT_EQ(b.run("2.21").size(), 1u);
    EXPECT_EQ(user_table(b).get(0, "prn_lipd").text(), "Zebra");
    std::filesystem::remove(b.workdir / "user.dbf");
    // A second bench whose table lacks the field, for the opposite case: the step adds it, names
    // it on its last console line and leaves it blank, as its fill text is empty.
    Bench fresh(Before{"2.21"});
    EXPECT_EQ(fresh.run("2.21").back(), "Pridedamas laukas prn_lipd lenteleje USER");
    EXPECT_EQ(user_table(fresh).get(0, "prn_lipd").text(), "");
}

}  // namespace
