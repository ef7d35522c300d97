#include <array>

#include "platform/db/connection.h"
#include "toolkit/check.h"
#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"

namespace tk {

std::string fk_rule_name(std::string_view table, std::string_view referenced_table, std::string_view column) {
    return "FK_" + std::string(table) + "_" + std::string(referenced_table) + "_" + std::string(column);
}

bool add_foreign_key(Session& s, std::string_view table, std::string_view column, std::string_view ref_table,
                     std::string_view ref_column, std::string_view name) {
    s.say("Pridedamas FK_key " + std::string(name) + " , lentelei:" + std::string(table));
    return exec(s, foreign_key_sql(table, column, ref_table, ref_column, name));
}

std::string foreign_key_sql(std::string_view table, std::string_view column, std::string_view ref_table,
                            std::string_view ref_column, std::string_view name, bool on_update_cascade) {
    return "ALTER TABLE " + db::quote_ident(table) + " ADD CONSTRAINT " + db::quote_ident(name) + " FOREIGN KEY (" +
           db::quote_ident(column) + ") REFERENCES " + db::quote_ident(ref_table) + " (" +
           db::quote_ident(ref_column) + ")" + (on_update_cascade ? " ON UPDATE CASCADE" : "");
}

namespace {

struct Rebuilt {
    const char* table;
    const char* column;
    const char* ref_table;
    const char* ref_column;
    const char* old_name;
};

// The keys of the base schema in the order they are handled; the new name follows the rule.
constexpr std::array<Rebuilt, 24> kRebuilt{{
    {"fifas", "fif_san_id", "sandeliai", "san_id", "fifas_fk2"},
    {"likuciai", "lik_san_id", "sandeliai", "san_id", "FK_likuciai_sandeliai"},
    {"serijiniai", "sn_san_id", "sandeliai", "san_id", "FK_serijiniai_sandeliai"},
    {"uzsakymaip_h", "uzsph_san_id", "sandeliai", "san_id", "FK_uzsakymaip_h_sandeliai_uzsph_san_id"},
    {"uzsakymait_h", "uzsth_san_id", "sandeliai", "san_id", "FK_uzsakymait_h_sandeliai_uzsth_san_id"},
    {"sandeliai", "san_fil_id", "filialai", "fil_id", "FK_sandeliai_filialai"},
    {"sandeliai", "san_sgr_id", "sgrupes", "sgr_id", "FK_sandeliai_sgrupes"},
    {"bzurnalas", "bz_kln_id", "klientai", "kln_id", "FK_bzurnalas_klientai"},
    {"klientai", "kln_kgr_id", "kgrupes", "kgr_id", "FK_klientai_kgrupes"},
    {"klientai", "kln_vez_id", "vezejai", "vez_id", "FK_klientai_vezejai"},
    {"kln_adresai", "klna_kln_id", "klientai", "kln_id", "FK_kln_adresai_klientai"},
    {"kln_kontaktai", "klnk_kln_id", "klientai", "kln_id", "FK_kln_kontaktai_klientai"},
    {"pirkimai_h", "pirh_kln_id", "klientai", "kln_id", "FK_pirkimai_h_klientai"},
    {"uzsakymaip_h", "uzsph_kln_id", "klientai", "kln_id", "FK_uzsakymaip_h_klientai_uzsph_kln_id"},
    {"uzsakymait_h", "uzsth_kln_id", "klientai", "kln_id", "FK_uzsakymait_h_klientai_uzsth_kln_id"},
    {"mok_avansas", "mav_kln_id", "klientai", "kln_id", "mok_avansas_fk"},
    {"pardavimai_h", "parh_kln_id", "klientai", "kln_id", "pardavimai_h_fk"},
    {"pardavimaig_h", "pargh_kln_id", "klientai", "kln_id", "pardavimaig_h_fk2"},
    {"pirkimaig_h", "pirgh_kln_id", "klientai", "kln_id", "pirkimaig_h_fk2"},
    {"likuciai", "lik_pre_id", "prekes", "pre_id", "FK_likuciai_prekes"},
    {"prekes", "pre_gam_id", "gamintojai", "gam_id", "FK_prekes_gamintojai"},
    {"prekes", "pre_pgr_id", "pgrupes", "pgr_id", "FK_prekes_pgrupes"},
    {"prekes", "pre_ser_id", "sertifikatai", "ser_id", "FK_prekes_sertifikatai"},
    {"prekes", "pre_spl_id", "splanas", "spl_id", "FK_prekes_splanas"},
}};

}  // namespace

void perkurti_fk(Session& s) {
    for (const Rebuilt& k : kRebuilt) {
        if (fk(s, k.old_name))
            exec(s, "ALTER TABLE " + db::quote_ident(k.table) + " DROP CONSTRAINT " + db::quote_ident(k.old_name));
        if (lentele(s, k.table) && !forenkey(s, k.table, k.column, k.ref_table, k.ref_column))
            add_foreign_key(s, k.table, k.column, k.ref_table, k.ref_column,
                            fk_rule_name(k.table, k.ref_table, k.column));
    }
}

}  // namespace tk
