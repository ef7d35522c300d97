// Product dimensions and the register of cars: makes, models and the cars of customers.
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

constexpr const char* kAutoMarkes = R"(CREATE TABLE auto_markes (
    autma_id int IDENTITY (1, 1) NOT NULL,
    autma_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    autma_rdata datetime NULL,
    autma_idata datetime NULL,
    autma_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    autma_koregavo char(10) COLLATE Lithuanian_CI_AS NULL
) ON [PRIMARY])";

constexpr const char* kAutoModeliai = R"(CREATE TABLE auto_modeliai (
    autmo_id int IDENTITY (1, 1) NOT NULL,
    autmo_autma_id int NULL,
    autmo_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    autmo_rdata datetime NULL,
    autmo_idata datetime NULL,
    autmo_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    autmo_koregavo char(10) COLLATE Lithuanian_CI_AS NULL
) ON [PRIMARY])";

constexpr const char* kKlnAuto = R"(CREATE TABLE kln_auto (
    klnau_id int IDENTITY (1, 1) NOT NULL,
    klnau_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    klnau_vnr char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    klnau_knr char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    klnau_kubatura int NULL DEFAULT (0),
    klnau_galia int NULL DEFAULT (0),
    klnau_degalai char(2) COLLATE Lithuanian_CI_AS NULL,
    klnau_metai int NULL DEFAULT (0),
    klnau_autma_id int NULL,
    klnau_autmo_id int NULL,
    klnau_pastaba char(239) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    klnau_rdata datetime NULL,
    klnau_idata datetime NULL,
    klnau_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    klnau_koregavo char(10) COLLATE Lithuanian_CI_AS NULL
) ON [PRIMARY])";

}  // namespace

void versija_112(Step& s) {
    s.banner("Tikrinama versija v1.12");
    s.close_local_tables();
    s.read_settings();

    for (const char* col : {"pre_svoris", "pre_dydis_x", "pre_dydis_y", "pre_dydis_z"})
        s.add_column("prekes", col, "numeric(12,3)", "0.000");

    s.create_table("auto_markes", kAutoMarkes);
    s.add_primary_key("auto_markes", "autma_id", Silent);

    s.create_table("auto_modeliai", kAutoModeliai);
    s.add_primary_key("auto_modeliai", "autmo_id", Silent);
    s.add_index("auto_modeliai", "autmo_autma_id");
    s.add_foreign_key("auto_modeliai", "autmo_autma_id", "auto_markes", "autma_id");

    s.create_table("kln_auto", kKlnAuto);
    s.add_primary_key("kln_auto", "klnau_id", Silent);
    s.add_index("kln_auto", "klnau_kln_id");
    s.add_foreign_key("kln_auto", "klnau_kln_id", "klientai", "kln_id");
    s.add_index("kln_auto", "klnau_autma_id");
    s.add_foreign_key("kln_auto", "klnau_autma_id", "auto_markes", "autma_id");
    s.add_index("kln_auto", "klnau_autmo_id");
    s.add_foreign_key("kln_auto", "klnau_autmo_id", "auto_modeliai", "autmo_id");
    s.add_index("kln_auto", "klnau_vnr");
}

}  // namespace upgrade
