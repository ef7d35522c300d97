// The customer name widened, the rights tables restructured, and the whole rights tree rebuilt
// from the local tables shipped with the update (every grant is deleted).
#include "toolkit/probes.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/shipped_tables.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

const Shipped kGroups{"teigr_tmp", {"tgr_id", "tgr_pav", "tgr_tgr_id"}};
// The last field is teif_tgr_id cut to ten characters, the longest field name a dBASE table
// allows.
const Shipped kRights{"teisiu_formos_tmp", {"teif_id", "teif_pav", "teif_tgr_i"}};
const Shipped kGrants{"user_teises_tmp", {"teif_id", "visible", "enable"}};
// The rebuild deletes every right, group and grant before it reads them.
constexpr std::string_view kRebuild = "rebuild the rights";

// A grant flag as the server's int column takes it, whether the table keeps it as a number or a
// logical.
long long flag(const db::Value& v) { return v.is<bool>() ? (v.as<bool>() ? 1 : 0) : v.integer(); }

}  // namespace

// The three tables are opened before anything is changed. If one is missing or lacks a listed
// field, the step stops with the database as it was; opened later, it could stop after the
// deletes.
void versija_115(Step& s) {
    s.begin();
    dbf::Table& groups = open_shipped(s, kGroups, kRebuild);
    dbf::Table& rights = open_shipped(s, kRights, kRebuild);
    dbf::Table& grants = open_shipped(s, kGrants, kRebuild);

    s.change_width("klientai", "kln_pav", 100, "char(100)",
                   {.line = "Prapleciamas lenteles KLIENTAI laukas KLN_PAV iki 100 simboliu"});

    // The reference has to go first, since SQL Server does not drop a primary key that a foreign
    // key uses. The probe goes by columns and is repeated for each name, so once the first drop
    // has removed the reference, the second name is not tried.
    for (const char* name : {"FK_teisiu_formos_teigrupes", "FK_teisiu_formos_teigrupes_teif_tgr_id"})
        if (tk::forenkey(s, "teisiu_formos", "teif_tgr_id", "teigrupes", "tgr_id"))
            s.drop_by_name("teisiu_formos", name, Found::Constraint);
    // Keys and indexes on the three columns are dropped before the widths change and built again
    // afterwards.
    s.drop_by_name("teigrupes", "PK_teigrupes", Found::PrimaryKey, {.line = lines::kTrinamasPk});
    s.drop_by_name("teigrupes", "teigrupes_idx", Found::Index, {.line = lines::kTrinamasIndeksas});
    // This name and the two after it are the ones the step itself gives below, so a repeated run
    // finds and drops its own work.
    s.drop_by_name("teigrupes", "tgr_id", Found::PrimaryKey, {.line = lines::kTrinamasIndeksas});
    s.drop_by_name("teigrupes", "tgr_tgr_id", Found::Index, {.line = lines::kTrinamasIndeksas});
    s.drop_by_name("teisiu_formos", "teif_tgr_id", Found::Index, {.line = lines::kTrinamasIndeksas});

    // teif_tgr_id and tgr_id must keep the same type, length and collation, or the foreign key
    // between them cannot be made.
    s.change_width("teisiu_formos", "teif_tgr_id", 15, "char(15) COLLATE Lithuanian_CI_AS",
                   {.line = "Prapleciamas lenteles TEISIU_FORMOS laukas TEIF_TGR_ID iki 15 simboliu"});
    // NOT NULL is repeated because altering a column without it would let the column take nulls,
    // and a primary key does not accept such a column.
    s.change_width("teigrupes", "tgr_id", 15, "char(15) COLLATE Lithuanian_CI_AS NOT NULL",
                   {.line = "Prapleciamas lenteles TEIGRUPES laukas TGR_ID iki 15 simboliu"});
    s.change_width("teigrupes", "tgr_tgr_id", 15, "char(15) COLLATE Lithuanian_CI_AS",
                   {.line = "Prapleciamas lenteles TEIGRUPES laukas TGR_TGR_ID iki 15 simboliu"});

    s.add_primary_key("teigrupes", "tgr_id", {.line = lines::kPkIndeksas});
    s.add_index("teigrupes", "tgr_tgr_id");
    s.add_index("teisiu_formos", "teif_tgr_id");
    // Must follow the primary key it refers to. With the cascade, a changed group id is carried
    // into teif_tgr_id instead of being refused.
    s.add_foreign_key("teisiu_formos", "teif_tgr_id", "teigrupes", "tgr_id",
                      {.table_test = false, .on_update_cascade = true});

    s.say("trina lentele teises");
    s.exec("DELETE FROM teises");
    s.say("trina lentele teisiu_formos");
    // Rights go before groups: a group that a right still refers to cannot be deleted. The filling
    // below runs the other way round, groups first.
    s.exec("DELETE FROM teisiu_formos");
    s.say("trina lentele teigrupes");
    s.exec("DELETE FROM teigrupes");

    s.say("Uzpildoma lentele teigrupes");
    for (size_t r : groups.records())
        s.register_group(text_of(groups, r, "tgr_id"), text_of(groups, r, "tgr_pav"), text_of(groups, r, "tgr_tgr_id"));

    s.say("Uzpildoma lentele teisiu_formos");
    for (size_t r : rights.records())
        s.register_right(text_of(rights, r, "teif_id"), text_of(rights, r, "teif_pav"), text_of(rights, r, "teif_tgr_i"));

    const std::string sellers(text::kSellersGroup);
    const std::string& user = s.session().system_user;
    // If several groups have this title, the first one returned is used. The id comes padded from
    // the server, so it is trimmed; an empty result means there is no such group.
    std::string group(tk::rtrim(s.scalar("SELECT grup_id FROM grupe WHERE grup_pav = ?pav", {{"pav", sellers}}).text()));
    if (group.empty()) {
        s.say("Sukuriama nauja teisiu grupė: " + sellers);
        // Kept in group, because the grants below are written to this id whether the group was
        // found or made.
        group = s.session().unique_id();
        s.exec("INSERT INTO grupe (grup_id, grup_pav, grup_lygis, grup_pastaba, grup_ivede, grup_idata) "
               "VALUES (?id, ?pav, 0, ?pastaba, ?user, GETDATE())",
               {{"id", group}, {"pav", sellers}, {"pastaba", "Gali tik pardavinėti prekes"}, {"user", user}});
    }

    s.say("Uzpildoma Pardavėjų grupei teisės");
    for (size_t r : grants.records()) {
        std::string right = text_of(grants, r, "teif_id");
        // teises was emptied above, so a match can only come from an earlier record of this loop,
        // and the first record for a right wins. For pard_na listed as T, F and then F, T, the
        // stored flags are 1 and 0.
        if (s.count("SELECT COUNT(*) FROM teises WHERE tei_forma = ?f AND tei_usergrup_id = ?g",
                    {{"f", right}, {"g", group}}) > 0)
            continue;
        s.exec("INSERT INTO teises (tei_id, tei_forma, tei_usergrup_id, tei_tipas, tei_visible, tei_enable, "
               "tei_ivede, tei_idata) VALUES (?id, ?f, ?g, 'G', ?v, ?e, ?user, GETDATE())",
               {{"id", s.session().unique_id()},
                {"f", right},
                {"g", group},
                {"v", flag(grants.get(r, "visible"))},
                {"e", flag(grants.get(r, "enable"))},
                {"user", user}});
    }
}

}  // namespace upgrade
