// Step 1.43: the service-order tables and what the step leaves on the demo firm; its guards and
// the cases where a posting template or the payment operation cannot go in as the step expects.
#include <gtest/gtest.h>

#include <filesystem>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"
#include "upgrade/step/texts.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// Looks through the recorded dialogs for one whose text contains the part; with no dialogs the
// answer is false.
bool has_dialog_with(const Bench& b, const std::string& part) {
    for (const auto& d : b.rec.dialogs())
        if (d.text.find(part) != std::string::npos) return true;
    return false;
}

// Works on the state after step 1.43. It inserts minimal rows to see the defaults, then probes
// keys, indexes and counters, and last looks at what the step did to tables that already held
// rows.
TEST(V1x143, ServiceOrderTablesWithTheirDefaultsKeysAndCounters) {
    Bench b(Before{"1.44"});
    tk::Session& s = b.s;
    std::string kln = b.value("SELECT MIN(kln_id) FROM klientai");
    // Only ids and links are given, so the remaining columns show their defaults. The client must
    // be a real one because serh_kln_id is a foreign key, and the header goes in before the two
    // rows that refer to it.
    b.exec("INSERT INTO servisas_h (serh_id, serh_kln_id) VALUES ('1', '" + kln + "')");
    b.exec("INSERT INTO servisas_d (serd_id, serd_serh_id) VALUES ('1', '1')");
    b.exec("INSERT INTO servisas_dar (serdar_id, serdar_serh_id) VALUES ('1', '1')");
    // An empty text prints as nothing between the bars and a null as NULL. The row thus begins
    // with an empty serh_tipas, then 0 and 1, and ends with two columns that have no default.
    EXPECT_EQ(b.rows("SELECT serh_tipas, serh_kln_mokpvm, serh_skubumas, serh_nr, serh_serija, serh_abc, serh_nuolaida, "
                     "serh_pard, serh_moketi, serh_vnr, serh_km, serh_skundas, serh_pastaba, serh_skola, "
                     "serh_patvirtinta, serh_stat_id, serh_data FROM servisas_h"),
              Rows{"|0|1|||0|0.00|0.0000|0.0000||0|||1|1|NULL|NULL"});
    EXPECT_EQ(b.rows("SELECT serd_pvm, serd_kiekis, serd_pard, serd_kursas, serd_pakuote, serd_tipas, serd_eilnr, "
                     "serd_pastaba, serd_pre_id FROM servisas_d"),
              Rows{"0.00|0.000|0.0000|1.00000|0|1|0||NULL"});
    EXPECT_EQ(b.rows("SELECT serdar_koef, serdar_dar_id FROM servisas_dar"), Rows{"0.00|NULL"});
    EXPECT_EQ(tk::plotis_c(s, "servisas_d", "serd_pastaba"), db::Value(int64_t(239)));
    // A result of 0 or less means that the server took no row. This insert names a header that
    // does not exist, and the next one repeats the primary key '1'.
    EXPECT_LE(b.conn().execute("INSERT INTO servisas_d (serd_id, serd_serh_id) VALUES ('2', 'nera')"), 0);
    EXPECT_LE(b.conn().execute("INSERT INTO servisas_h (serh_id) VALUES ('1')"), 0);

    for (auto [t, k] : {std::pair{"servisas_h", "serh_id"}, {"servisas_d", "serd_id"}, {"servisas_dar", "serdar_id"}})
        EXPECT_TRUE(tk::indeksaspk(s, t, k)) << t;
    // Column c of table t refers to column rc of table rt.
    struct Fk { const char *t, *c, *rt, *rc; };
    // The rows for servisas_h, servisas_d and servisas_dar are links out of the new tables. Those
    // from bzurnalas on are columns in older tables that point back at the new ones.
    for (const Fk& f : std::vector<Fk>{{"servisas_h", "serh_san_id", "sandeliai", "san_id"},
                                       {"servisas_h", "serh_kln_id", "klientai", "kln_id"},
                                       {"servisas_h", "serh_val_id", "valiuta", "val_id"},
                                       {"servisas_h", "serh_mokh_id", "mokejimai_h", "mokh_id"},
                                       {"servisas_h", "serh_spl_id", "splanas", "spl_id"},
                                       {"servisas_h", "serh_aoph_id", "autooperacijos_h", "aoph_id"},
                                       {"servisas_h", "serh_klnau_id", "kln_auto", "klnau_id"},
                                       {"servisas_h", "serh_klnk_id", "kln_kontaktai", "klnk_id"},
                                       {"servisas_h", "serh_stat_id", "statusai", "stat_id"},
                                       {"servisas_d", "serd_pre_id", "prekes", "pre_id"},
                                       {"servisas_d", "serd_serh_id", "servisas_h", "serh_id"},
                                       {"servisas_d", "serd_spl_id", "splanas", "spl_id"},
                                       {"servisas_dar", "serdar_serh_id", "servisas_h", "serh_id"},
                                       {"servisas_dar", "serdar_dar_id", "darbuotojai", "dar_id"},
                                       {"bzurnalas", "bz_serh_id", "servisas_h", "serh_id"},
                                       {"pos_h", "posh_serh_id", "servisas_h", "serh_id"},
                                       {"pos_d", "posd_serd_id", "servisas_d", "serd_id"},
                                       {"mok_avansas", "mav_serh_id", "servisas_h", "serh_id"},
                                       {"mokejimai_h", "mokh_serh_id", "servisas_h", "serh_id"},
                                       {"mokejimai_d", "mokd_serh_id", "servisas_h", "serh_id"},
                                       {"serijiniai", "sn_serd_id_out", "servisas_d", "serd_id"}}) {
        EXPECT_TRUE(tk::forenkey(s, f.t, f.c, f.rt, f.rc)) << f.c;
        // Each link column needs an index of its own besides the foreign key.
        EXPECT_TRUE(tk::indeksas(s, f.t, f.c)) << f.c;
    }
    for (const char* ix : {"serh_nr", "serh_data", "serh_data_dok", "serh_tipas"}) EXPECT_TRUE(tk::indeksas(s, "servisas_h", ix));
    EXPECT_TRUE(tk::indeksas(s, "servisas_d", "serd_tipas"));
    // The counters still read 0 although rows with id '1' exist, because the inserts above gave
    // their ids directly and did not draw a number.
    EXPECT_EQ(b.rows("SELECT nr_lentele, nr_reiksme FROM nraktai WHERE nr_lentele LIKE 'servisas%' ORDER BY nr_lentele"),
              (Rows{"servisas_d|0", "servisas_dar|0", "servisas_h|0", "servisas_nr|0", "servisas_sf_nr|0"}));

    // Rows that were there keep null in the links; the statuses of the service list.
    for (auto [t, c] : {std::pair{"bzurnalas", "bz_serh_id"}, {"pos_h", "posh_serh_id"}, {"pos_d", "posd_serd_id"},
                        {"mok_avansas", "mav_serh_id"}, {"mokejimai_h", "mokh_serh_id"}, {"mokejimai_d", "mokd_serh_id"},
                        {"serijiniai", "sn_serd_id_out"}}) {
        // The table must hold rows, or the zero count of filled links below would prove nothing.
        EXPECT_NE(b.value(std::string("SELECT COUNT(*) FROM ") + t), "0") << t;
        EXPECT_EQ(b.value(std::string("SELECT COUNT(*) FROM ") + t + " WHERE " + c + " IS NOT NULL"), "0") << c;
    }
    // The service statuses follow the demo firm's own with ids 7 to 10, and stat_serv rises in
    // tens in the same order.
    EXPECT_EQ(b.rows("SELECT stat_id, stat_pav, stat_uzsg, stat_gam, stat_serv FROM statusai WHERE stat_serv <> 0 "
                     "ORDER BY stat_serv"),
              (Rows{"7|Ruošiama|0|0|10", "8|Priimta|0|0|20", "9|Remontuojama|0|0|30", "10|Baigta|0|0|40"}));
    // Statuses that are not for service hold 0 and not null, which is what lets the query above
    // pick the service ones with stat_serv <> 0.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM statusai WHERE stat_serv IS NULL"), "0");
    EXPECT_EQ(b.rows("SELECT para_80, para_85, para_89 FROM para"), Rows{"||"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM darbuotojai WHERE dar_gamyb <> 0 OR dar_serv <> 0 OR dar_pos <> 0 "
                      "OR dar_pos IS NULL"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM kln_auto WHERE klnau_spalva IS NULL"), "0");
    // 19 is the number the operation gets on the demo firm; where that number is taken it gets
    // another, as PaymentOperationIsMadeOnceWhateverNumberItGets shows.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mok_operacijos WHERE moko_id = 19 AND moko_pav = 'Serviso paskyros apmokėjimas'"),
              "1");
    // Only the older of the two inventory keys was there: it stays.
    EXPECT_TRUE(tk::fk(s, "inventorizacija_d_fk2"));
}

// Runs step 1.43 on the demo firm and follows the posting templates: those the step writes itself,
// those from the seed tables, and the one that changes its id. Rights, groups and stored texts are
// checked at the end.
TEST(V1x143, PostingTemplatesRenameAndSeed) {
    Bench b(Before{"1.43"});
    // Counted before the run, since the seed must add nothing to a template the firm already has.
    std::string pard = b.rows("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'Pard'").at(0);
    std::string cash = b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_aoph_id = 'kas_pard'");
    // Without payments on the old id, the later checks that they moved and that the reference is
    // enforced would pass without testing anything.
    ASSERT_NE(cash, "0");
    b.run("1.43");
    // Ends with IN, so each caller adds its list of ids and the order. Sorting by aopd_id gives
    // the order in which the lines were numbered.
    const char* lines =
        "SELECT h.aoph_id, h.aoph_kas, h.aoph_pav, h.aoph_pagrindinis, h.aoph_aktyvus, d.aopd_hiddet, d.aopd_grup, "
        "d.aopd_spl_id, d.aopd_suma1, d.aopd_suma2 + d.aopd_suma8, d.aopd_pvm1, d.aopd_pvm4, d.aopd_teig_debkre, "
        "d.aopd_neig_debkre, d.aopd_turinys, d.aopd_turinys_pav, d.aopd_ivede FROM autooperacijos_h h "
        "JOIN autooperacijos_d d ON d.aopd_aoph_id = h.aoph_id WHERE h.aoph_id IN ";
    // The two templates use the same accounts and debkre values. They differ in the header, where
    // only Serv has aoph_pagrindinis = 1, and in aopd_grup, which is 1, 2, 2 for Serv and 1, 0, 0
    // for Serv.POS.
    EXPECT_EQ(b.rows(std::string(lines) + "('Serv', 'Serv.POS') ORDER BY d.aopd_id"),
              (Rows{"Serv|serv|Servisas pardavimas|1|1|1|1|NULL|1|0|1|0|1|1|3|Pirkėjų įsiskolinimas|tester",
                    "Serv|serv|Servisas pardavimas|1|1|2|2|4484|0|0|1|0|2|2|3|Mokėtinas PVM|tester",
                    "Serv|serv|Servisas pardavimas|1|1|2|2|50|1|0|0|0|2|2|3|Parduotos prekės ir paslaugos|tester",
                    "Serv.POS|servpos|Servisas pardavimas per POS|0|1|1|1|NULL|1|0|1|0|1|1|3|Pirkėjų įsiskolinimas|tester",
                    "Serv.POS|servpos|Servisas pardavimas per POS|0|1|2|0|4484|0|0|1|0|2|2|3|Mokėtinas PVM|tester",
                    "Serv.POS|servpos|Servisas pardavimas per POS|0|1|2|0|50|1|0|0|0|2|2|3|Parduotos prekės ir paslaugos "
                    "per POSą|tester"}));
    EXPECT_EQ(b.value("SELECT aoph_idata FROM autooperacijos_h WHERE aoph_id = 'Serv'"), "2026.01.15 10:30:00");

    // The seed: its new templates with their lines in the table's order, dated by the server; the
    // ids that were there (Serv of this step, Pard of the firm) keep their own lines only, and a
    // seed line of no seed header goes nowhere.
    EXPECT_EQ(b.rows(std::string(lines) + "('Pirk.K', 'Pirk.POS', 'Ban.Ban') ORDER BY d.aopd_id"),
              (Rows{"Pirk.K|pirkk|Konsignacinių prekių gavimas|1|1|2|1|NULL|1|0|0|0|1|1|3|Konsignacinės prekės|tester",
                    "Pirk.K|pirkk|Konsignacinių prekių gavimas|1|1|1|2|443|1|0|0|0|2|2|3|Skolos tiekėjams (konsignacija)|tester",
                    "Pirk.POS|pirkpos|Pirkimas per kasos aparatą|1|1|2|1|NULL|1|0|0|0|1|1|3|Prekės ir paslaugos(pirkimas)|tester",
                    "Pirk.POS|pirkpos|Pirkimas per kasos aparatą|1|1|1|2|2441|0|0|1|0|1|1|3|Gautinas PVM|tester",
                    "Pirk.POS|pirkpos|Pirkimas per kasos aparatą|1|1|1|2|271|1|0|1|0|2|2|3|Sumokėta kasoje|tester",
                    "Ban.Ban|ban_ban|Pervedimai tarp banko sąskaitų|1|1|1|2|272|1|0|0|0|1|1|2||tester",
                    "Ban.Ban|ban_ban|Pervedimai tarp banko sąskaitų|1|1|1|1|NULL|1|0|0|0|2|2|1||tester"}));
    // Only the presence of the date is checked: it comes from the server's clock, not from the
    // fixed time that the Serv header above carries.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_id = 'Pirk.K' AND aoph_idata IS NOT NULL "
                      "AND aoph_ivede = 'tester'"),
              "1");
    // Three lines are the step's own; lines taken over from the seed for the same id would raise
    // the count.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'Serv'"), "3");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'Pard'"), pard);
    // 'Nuras' is the header id of the seed line that has no seed header. The line may be found
    // neither under that id nor under a null one.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'Nuras' OR aopd_aoph_id IS NULL"), "0");

    // The cash-sale template under its new id, with its lines and payments; the references made
    // again under the idiom's names.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_id = 'kas_pard'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'pard_kas'"), "2");
    // The same number as before the run: the payments moved with the template and none was lost.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_aoph_id = 'pard_kas'"), cash);
    EXPECT_FALSE(tk::fk(b.s, "FK_autooperacijos_d_autooperacijos_h"));
    // The new name is the old one with the column added: FK_autooperacijos_d_autooperacijos_h
    // followed by _aopd_aoph_id.
    EXPECT_TRUE(tk::forenkey1(b.s, "FK_autooperacijos_d_autooperacijos_h_aopd_aoph_id"));
    EXPECT_TRUE(tk::forenkey1(b.s, "FK_mokejimai_h_autooperacijos_h_mokh_aoph_id"));
    // Shows that the new reference is enforced and not merely present: no header kas_pard exists
    // any more, so the server must refuse to send the payments back to it.
    EXPECT_LE(b.conn().execute("UPDATE mokejimai_h SET mokh_aoph_id = 'kas_pard' WHERE mokh_aoph_id = 'pard_kas'"), 0);

    // Rights and groups; the stored texts of the service templates and the invoice with terms.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id LIKE 'serv%' OR teif_id LIKE 'menu_serv%'"), "11");
    EXPECT_EQ(b.rows("SELECT teif_pav, teif_tgr_id FROM teisiu_formos WHERE teif_id = 'menu_serv_atask'"),
              Rows{"Menu ->Servisas->Ataskaitos|menu.serv.atask"});
    // The group serv is a top-level one, and its parent is stored as an empty text, so nothing
    // follows the bar; a null would print as NULL.
    EXPECT_EQ(b.rows("SELECT tgr_id, tgr_tgr_id FROM teigrupes WHERE tgr_id LIKE '%serv%' ORDER BY tgr_id"),
              (Rows{"menu.serv|menu", "menu.serv.atask|menu.serv", "menu.serv.serv|menu.serv", "serv|"}));
    EXPECT_NE(b.value("SELECT sab_text0 FROM sablonai WHERE sab_rep_reportas = 'serv_dok1'").find("vairuoti"),
              std::string::npos);
    EXPECT_NE(b.value("SELECT sab_text1 FROM sablonai WHERE sab_rep_reportas = 'serv_dok2'").find("atsiėmiau"),
              std::string::npos);
    // Compared with the shared constants, so a change of wording in texts.h needs no change here.
    EXPECT_EQ(b.rows("SELECT sab_pav, sab_text2 FROM sablonai WHERE sab_rep_reportas = 'pard_sf7'"),
              Rows{std::string(upgrade::text::kInvoiceWithTerms) + "|" + std::string(upgrade::text::kInvoiceWithTermsText2)});
}

// Two headers are refused for different reasons, a duplicate key and a check constraint, one from
// the step's own templates and one from the seed. Both must lose their lines while the other
// templates go in whole.
TEST(V1x143, LinesNeverJoinATemplateWhoseHeaderDidNotGoIn) {
    Bench b(Before{"1.43"});
    // A template "Serv" of another kind: no template of kind "serv" exists, so the step tries to
    // insert its own and the key refuses it; its three lines must not join the other template.
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('Serv', 'pard', 'Kitas')");
    // A seed header that the server refuses: its lines stay out as well.
    b.exec("ALTER TABLE autooperacijos_h ADD CONSTRAINT ck_bandymas CHECK (aoph_id <> 'Pirk.K')");
    b.run("1.43");
    // For 'Serv' the foreign key gives no protection, as a header of that id exists; the step has
    // to know that its own insert failed.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id IN ('Serv', 'Pirk.K')"), "0");
    // Serv.POS is written by the step itself and Pirk.POS comes from the seed, so a refusal in
    // either group does not end that group.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'Serv.POS'"), "3");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'Pirk.POS'"), "3");
    EXPECT_TRUE(has_dialog_with(b, "ck_bandymas"));
    size_t refused = 0;
    // Dialogs that mention f_teises are set aside, and the others are counted. An attempt to
    // insert lines for the refused Pirk.K would break the foreign key and raise further dialogs,
    // so the exact count matters.
    for (const auto& d : b.rec.dialogs()) refused += d.text.find("f_teises") == std::string::npos ? 1 : 0;
    EXPECT_EQ(refused, 2u);  // the two headers, and no line after them
}

// The operation is recognised by something other than a fixed number: it goes in although 19 is in
// use, and the next run finds it under 20.
TEST(V1x143, PaymentOperationIsMadeOnceWhateverNumberItGets) {
    Bench b(Before{"1.43"});
    // With 19 held by another operation, a guard that asked only for that number would take the
    // new one as already present and never add it.
    b.exec("INSERT INTO mok_operacijos (moko_pav) VALUES ('Kita operacija')");  // takes 19
    const std::string line = "Pridedamas laukas irasas i mok_operacijos- apmokejimas serviso paskyros";
    auto first = b.run("1.43");
    EXPECT_EQ(std::count(first.begin(), first.end(), line), 1);
    auto second = b.run("1.43");
    // The message belongs to the insert, so its absence on the second run shows that the guard
    // held.
    EXPECT_EQ(std::count(second.begin(), second.end(), line), 0);
    // One row in the result also rules out a duplicate under a later number.
    EXPECT_EQ(b.rows("SELECT moko_id FROM mok_operacijos WHERE moko_pav = 'Serviso paskyros apmokėjimas'"), Rows{"20"});
}

// Prepares the two situations that the demo firm does not have: both inventory keys present at
// once, and a stat_serv column that exists before the step.
TEST(V1x143, GuardsOfTheOlderInventoryKeyAndOfTheServiceStatuses) {
    Bench b(Before{"1.43"});
    // The demo firm has only inventorizacija_d_fk2. With this second key beside it the older one
    // is superfluous, and the step drops it and keeps this one.
    b.exec("ALTER TABLE inventorizacija_d ADD CONSTRAINT FK_inventorizacija_d_inventorizacija_h "
           "FOREIGN KEY (invd_invh_id) REFERENCES inventorizacija_h (invh_id)");
    // Added as nullable and left unfilled, so a later value in it could only come from the step.
    b.exec("ALTER TABLE statusai ADD stat_serv int NULL");
    auto lines = b.run("1.43");
    EXPECT_FALSE(tk::fk(b.s, "inventorizacija_d_fk2"));
    EXPECT_TRUE(tk::fk(b.s, "FK_inventorizacija_d_inventorizacija_h"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pridedamas indeksas stat_serv , lentelei:statusai"), 0);
    // An existing column makes the step pass over the whole block, not just the ALTER: the
    // statuses 7 to 10 are not inserted.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM statusai WHERE stat_id >= 7"), "0");
    // The rows keep their nulls, as setting the others to 0 belongs to the same skipped block.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM statusai WHERE stat_serv IS NOT NULL"), "0");
}

// The seed tables are needed late in the step's work but must be checked first, since a stop
// halfway would leave the firm partly changed.
TEST(V1x143, StopsBeforeAnyChangeWithoutTheSeedTables) {
    for (const char* missing : {"aop_h_1", "aop_d_1"}) {
        // A fresh bench for each table, so exactly one of the two is missing each time.
        Bench b(Before{"1.43"});
        std::filesystem::remove(b.workdir / (std::string(missing) + ".dbf"));
        try {
            b.run("1.43");
            // Reached only if the run returns normally, which would otherwise let the test pass
            // without a stop.
            ADD_FAILURE() << "no stop without " << missing;
        } catch (const ui::Stop& e) {
            // The reason must name the table, so that the user knows which file the update lacks;
            // open_shipped builds such a text.
            EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
        }
        // Nothing but the version line was reported, and the check after it confirms that the
        // first of the new tables was not created.
        EXPECT_EQ(b.rec.lines(), Rows{"Tikrinama versija v1.43"});
        EXPECT_FALSE(tk::lentele(b.s, "servisas_h"));
    }
}

}  // namespace
