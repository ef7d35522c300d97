// Service orders open to kinds other than car service: the kind, the serviced item, the register
// of customer devices, the stopped status and the IT-service invoices.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/texts_16x.h"

namespace upgrade {

namespace {

const std::vector<ColumnDef> kKlnIrenginiai = {
    {"klnir_id", "int IDENTITY (1, 1)", NotNull},
    {"klnir_kln_id", "char(10)"},
    {"klnir_sn", "char(80)", Null, "('')"},
    {"klnir_modelis", "char(80)", Null, "('')"},
    {"klnir_pav", "char(80)", Null, "('')"},
    {"klnir_pgr_id", "char(15)"},
    {"klnir_pastaba", "char(239)", Null, "(' ')"},
    {"klnir_rdata", "datetime"},
    {"klnir_idata", "datetime"},
    {"klnir_ivede", "char(10)"},
    {"klnir_koregavo", "char(10)"},
};

}  // namespace

void versija_167(Step& s) {
    s.begin("2010.11.17");
    for (const char* script : {"\\sql\\f_pre_vnt_167.sql", "\\sql\\f_pirk_vid_167.sql", "\\sql\\f_savik_vid_167.sql"})
        s.run_script(script);
    s.exec("UPDATE para SET para_76 = 0");

    // Every order there is now is a car-service order.
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (s.add_column("servisas_h", "serh_subtipas", "char(4)", "('')", {.fill = "'AUTO'"}))
            s.add_index("servisas_h", "serh_subtipas");
    });
    s.add_column("servisas_h", "serh_sn", "char(80)", "('')");
    s.add_column("servisas_h", "serh_komplektacija", "text", {});
    s.add_column("servisas_h", "serh_pazeidimai", "text", {});

    s.create_table("kln_irenginiai", kKlnIrenginiai);
    s.add_primary_key("kln_irenginiai", "klnir_id");
    s.add_index("kln_irenginiai", "klnir_kln_id");
    s.add_foreign_key("kln_irenginiai", "klnir_kln_id", "klientai", "kln_id");
    s.add_index("kln_irenginiai", "klnir_pgr_id");
    s.add_foreign_key("kln_irenginiai", "klnir_pgr_id", "pgrupes", "pgr_id");

    s.add_column("servisas_h", "serh_klnir_id", "int", {});
    s.add_index("servisas_h", "serh_klnir_id");
    s.add_foreign_key("servisas_h", "serh_klnir_id", "kln_irenginiai", "klnir_id");

    if (s.count("SELECT COUNT(*) FROM statusai WHERE stat_pav = 'Sustabdyta'") == 0)
        s.exec("INSERT INTO statusai (stat_id, stat_pav, stat_serv) VALUES (23, 'Sustabdyta', 35)");

    tk::prideti_sab(s, "servit_dok", "servit_sf1", text::kItInvoice);
    tk::prideti_sab(s, "servit_dok", "servit_sf2", text::kItInvoiceOneLine);
    s.exec("UPDATE sablonai SET sab_text0 = ?text WHERE sab_rep_forma = 'servit_dok' AND sab_rep_reportas = 'servit_sf2'",
           {{"text", std::string(text::kItInvoiceOneLineText)}});
}

}  // namespace upgrade
