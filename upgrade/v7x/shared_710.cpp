#include "upgrade/v7x/shared_710.h"

#include <string>

#include "toolkit/check.h"

namespace upgrade::v7 {

void recompute_fifo(Step& s, const std::vector<db::Value>& products, const FifoRecompute& o) {
    if (o.progress) s.say("");
    if (products.empty()) return;
    const long long count = static_cast<long long>(products.size());
    tk::EachOptions each{.params = {{"nuo", o.from}, {"iki", s.session().clock().date}},
                         .stop_at_failure = o.one_unit};
    if (o.progress)
        each.before_batch = [&](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i) s.progress(count, static_cast<long long>(i) + 1);
        };
    auto recompute = [&] {
        if (o.delete_first) {
            // The products go to the server as bound values, a thousand to a statement.
            std::string ids;
            db::Params p;
            for (size_t i = 0; i < products.size(); ++i) {
                ids += (ids.empty() ? "?p" : ", ?p") + std::to_string(i);
                p.push_back({"p" + std::to_string(i), products[i]});
                if (p.size() == 1000 || i + 1 == products.size()) {
                    s.exec("DELETE FROM fifas WHERE fif_pre_id IN (" + ids + ")", p);
                    ids.clear();
                    p.clear();
                }
            }
        }
        if (s.unit_failed()) return;
        s.routine_failed(tk::exec_each(s, "EXEC p_fifas1 ?pre, ?nuo, ?iki, 1", "pre", products, each));
    };
    // The layers deleted and the recomputes are one unit: a run stopped between them would leave
    // products without layers that the next run no longer finds to recompute.
    if (o.one_unit)
        s.unit(recompute);
    else
        recompute();
    if (o.progress) s.end_progress();
}

std::vector<db::Value> products_of(Step& s, const std::string& sql) {
    std::vector<db::Value> out;
    for (const db::Row& r : s.query(sql).rows) out.push_back(r[0]);
    return out;
}

void fixed_assets_to_account(Step& s, const db::Value& account, const db::Value& also_kept) {
    s.say("Tvarko IT korteles ->  SPL");
    // The item's own account is kept as its second one unless it is already one of the two
    // accounts that the move leaves alone; an item without an account keeps its second account.
    s.unit([&] {
        s.exec("UPDATE prekes SET pre_spl2_id = pre_spl_id WHERE pre_ilgalaikis = 1 AND pre_spl_id IS NOT NULL "
               "AND pre_spl_id <> ?a AND pre_spl_id <> ?b",
               {{"a", account}, {"b", also_kept}});
        s.exec("UPDATE prekes SET pre_spl_id = ?a WHERE pre_ilgalaikis = 1", {{"a", account}});
    });
}

void rights_and_templates_725(Step& s) {
    s.register_right("menu_kln", "Meniu->Klientai", "menu");
    s.register_group("menu.kln", "menu->Klientai", "menu");
    s.register_right("menu_kln_kln", "Meniu->Klientai->Klientai", "menu.kln");
    s.register_right("menu_kln_kgr", "Meniu->Klientai->Klientų grupės", "menu.kln");
    s.register_right("menu_kln_ivy", "Meniu->Klientai->Įvykiai", "menu.kln");
    s.register_right("kln_dok", "Klientai -> Dokumentas", "kln");
    s.register_right("pirk_dok", "Pirkimai -> Dokumentas", "pirk");
    tk::prideti_sab(s, "at_pre1", "lipdukas_30x20a", text::kProductLabel30x20);
    tk::prideti_sab(s, "at_pre1", "predok_k14", text::kPriceTag52x40);
    tk::prideti_sab(s, "perk_dok", "perk_dok7", text::kInternalWaybill);
}

void scripts_and_templates_717(Step& s) {
    for (const char* f : {"\\sql\\p_likp_717.sql", "\\sql\\p_kln_buh_skola_717.sql", "\\sql\\f_kln_buh_skola_717.sql",
                          "\\sql\\p_uzsakp1_sukurti_717.sql"})
        s.run_script(f);
    tk::prideti_sab(s, "at_tskolos", "xls_tskolos1", text::kSupplierDebtsPerSupplier);
    tk::prideti_sab(s, "at_pard12", "xls_pard12d", text::kGoodsSoldSheet);
}

void number_functions_724(Step& s) {
    for (const char* f : {"f_serv_gar_nr", "f_pirkg_gsf_nr", "f_pirk_sut_nr", "f_pardg_ksf_nr", "f_pard_sut_nr",
                          "f_mok_nr", "f_serv_sut_nr", "f_sf_nr", "f_sf_pirk_nr", "f_eka_nr"})
        s.run_script("\\sql\\" + std::string(f) + "_724.sql");
}

void fixed_assets_written_off_fifo(Step& s) {
    s.run_script("\\sql\\p_fifas1_745.sql");
    // Each item once, however many lines wrote it off, in the order of its key.
    recompute_fifo(s,
                   products_of(s, "SELECT DISTINCT d.nurd_pre_id FROM nurasymai_d d JOIN prekes p ON p.pre_id = "
                                  "d.nurd_pre_id WHERE p.pre_ilgalaikis = 1 ORDER BY d.nurd_pre_id"),
                   {.delete_first = true});
}

}  // namespace upgrade::v7
