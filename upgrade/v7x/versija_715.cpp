// The accounting types of goods with their first nine types, a type on products, and for one
// installation the packaging materials merged into three.
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

namespace {

// The entered and changed columns come in this order, and the logins take the database's collation.
constexpr const char* kTypes =
    "CREATE TABLE atipai (atip_id int IDENTITY (1, 1) NOT NULL, "
    "atip_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), atip_idata datetime NULL, "
    "atip_rdata datetime NULL, atip_ivede char(10) NULL, atip_koregavo char(10) NULL) ON [PRIMARY]";

constexpr const char* kTypeNames[] = {"Elektronikos prekės", "Padangos", "Akumuliatoriai",
                                      "Galvaniniai elementai", "Tepalo filtrai VDV", "Oro filrai VDV",
                                      "Amortizatoriai", "Alyva", "Kuro filtrai VDV"};

struct Material {
    const char *name, *name_en, *search;
};
constexpr Material kMaterials[] = {
    {"Plastikas", "Plastikas EN", "plastik"},
    {"Metalas", "metalas EN", "metal"},
    {"Popierius", "popierius EN", "popier"},
};

// The columns that point to a packaging material, in the order they are re-pointed.
constexpr const char* kMaterialColumns[][2] = {
    {"prekes", "pre_pmedz_id"},   {"prekes", "pre_pmedz_id2"},   {"prekes", "pre_pmedz_id3"},
    {"prekes", "pre_p2medz_id"},  {"prekes", "pre_p2medz_id2"},  {"prekes", "pre_p2medz_id3"},
    {"pardavimai_h", "parh_medz_id"},
};

// Every material whose name holds the search text folds into one of that name. The material is made
// once: a run that finds a material of that very name (the one an earlier run made) keeps it, so a
// second run changes nothing. Without its id (the insert or the read failed) nothing is re-pointed
// and nothing deleted. Each material's merge is one unit: a run stopped in the middle leaves the
// products pointing to materials that still exist.
void merge_materials(Step& s) {
    s.say("Tvarko pakavimo medziagas");
    for (const Material& m : kMaterials) {
        const db::Params names{{"pav", std::string(m.name)}, {"pav_en", std::string(m.name_en)}};
        const std::string like = std::string("%") + m.search + "%";
        s.unit([&] {
            db::Value id = s.scalar("SELECT TOP 1 medz_id FROM medziagos WHERE medz_pav = ?pav ORDER BY medz_id", names);
            if (id.is_null()) {
                if (s.exec("INSERT INTO medziagos (medz_pav, medz_pav_en) VALUES (?pav, ?pav_en)", names)) return;
                id = s.scalar("SELECT TOP 1 medz_id FROM medziagos WHERE medz_pav = ?pav AND medz_pav_en = ?pav_en "
                              "ORDER BY medz_id",
                              names);
                if (id.is_null()) return;
            }
            const db::Params p{{"id", id}, {"like", like}};
            for (const auto& c : kMaterialColumns) {
                const std::string col = db::quote_ident(c[1]);
                s.exec("UPDATE " + db::quote_ident(c[0]) + " SET " + col + " = ?id WHERE " + col + " <> ?id AND " +
                           col + " IN (SELECT medz_id FROM medziagos WHERE medz_pav LIKE ?like)",
                       p);
            }
            s.exec("DELETE FROM medziagos WHERE medz_pav LIKE ?like AND medz_id <> ?id", p);
            s.exec("UPDATE medziagos SET medz_pav_en = '' WHERE medz_id = ?id AND medz_pav_en <> ''", p);
        });
    }
}

}  // namespace

void versija_715(Step& s) {
    s.begin("2022.01.05");
    // The types come with the table that holds them, once: a table that is there gets neither its
    // key nor the rows.
    s.unit([&] {
        if (!s.create_table("atipai", kTypes)) return;
        s.add_primary_key("atipai", "atip_id");
        // One statement: the ids 1 to 9 follow the order of the values.
        std::string sql = "INSERT INTO atipai (atip_pav) VALUES ";
        db::Params p;
        for (const char* name : kTypeNames) {
            const std::string key = "t" + std::to_string(p.size());
            sql += (p.empty() ? "(?" : ", (?") + key + ")";
            p.push_back({key, std::string(name)});
        }
        s.exec(sql, p);
    });
    s.add_column("prekes", "pre_atip_id", "int", "", {.table_test = false, .fill_nulls = false});
    s.add_index("prekes", "pre_atip_id");
    s.add_foreign_key("prekes", "pre_atip_id", "atipai", "atip_id");
    if (s.installation_is("OU213")) merge_materials(s);
}

}  // namespace upgrade
