// Product dimensions and the register of cars: makes, models and the cars of customers.
#include "upgrade/v1x/steps.h"

namespace upgrade {

// The order of the tables matters: makes, then models, then cars, because a foreign key can only
// refer to a table that already has its key.
void versija_112(Step& s) {
    s.begin();

    // The last value is the default and also fills the products already there. A column that
    // exists is passed over together with its fill, so its nulls stay.
    s.add_columns("prekes", {
                                {"pre_svoris", "numeric(12,3)", Null, "0.000"},
                                {"pre_dydis_x", "numeric(12,3)", Null, "0.000"},
                                {"pre_dydis_y", "numeric(12,3)", Null, "0.000"},
                                {"pre_dydis_z", "numeric(12,3)", Null, "0.000"},
                            });

    // The audit option adds the columns for who wrote the row and when, such as autma_ivede, which
    // are therefore not in the list.
    s.create_table("auto_markes",
                   {
                       {"autma_id", "int IDENTITY (1, 1)", NotNull},
                       {"autma_pav", "char(50)", Null, "(' ')"},
                   },
                   {.audit = true});
    s.add_primary_key("auto_markes", "autma_id");

    s.create_table("auto_modeliai",
                   {
                       {"autmo_id", "int IDENTITY (1, 1)", NotNull},
                       {"autmo_autma_id", "int"},
                       {"autmo_pav", "char(50)", Null, "(' ')"},
                   },
                   {.audit = true});
    s.add_primary_key("auto_modeliai", "autmo_id");
    // SQL Server makes no index for a foreign key by itself, so the referring columns get their
    // own, here and in kln_auto.
    s.add_index("auto_modeliai", "autmo_autma_id");
    s.add_foreign_key("auto_modeliai", "autmo_autma_id", "auto_markes", "autma_id");

    // klnau_kln_id is char(10) because a foreign key column must have the type and length of the
    // key it refers to. klnau_degalai has no default and stays NULL until it is set.
    s.create_table("kln_auto",
                   {
                       {"klnau_id", "int IDENTITY (1, 1)", NotNull},
                       {"klnau_kln_id", "char(10)"},
                       {"klnau_vnr", "char(50)", Null, "('')"},
                       {"klnau_knr", "char(50)", Null, "('')"},
                       {"klnau_kubatura", "int", Null, "(0)"},
                       {"klnau_galia", "int", Null, "(0)"},
                       {"klnau_degalai", "char(2)"},
                       {"klnau_metai", "int", Null, "(0)"},
                       {"klnau_autma_id", "int"},
                       {"klnau_autmo_id", "int"},
                       {"klnau_pastaba", "char(239)", Null, "(' ')"},
                   },
                   {.audit = true});
    s.add_primary_key("kln_auto", "klnau_id");
    s.add_index("kln_auto", "klnau_kln_id");
    s.add_foreign_key("kln_auto", "klnau_kln_id", "klientai", "kln_id");
    s.add_index("kln_auto", "klnau_autma_id");
    s.add_foreign_key("kln_auto", "klnau_autma_id", "auto_markes", "autma_id");
    s.add_index("kln_auto", "klnau_autmo_id");
    s.add_foreign_key("kln_auto", "klnau_autmo_id", "auto_modeliai", "autmo_id");
    // The one index here that serves no foreign key.
    s.add_index("kln_auto", "klnau_vnr");
}

}  // namespace upgrade
