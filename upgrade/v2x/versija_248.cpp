// The entry forms of seven document kinds get a rights group of their own, under the document's
// group: the rights of their buttons and check boxes, and the older entry-form rights moved in.
#include <vector>

#include "toolkit/templates.h"
#include "upgrade/v2x/entry_form_rights.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {
namespace {

void move_right(Step& s, std::string_view id, std::string_view from, std::string_view to, std::string_view title) {
    // Only a right still in its old group moves: one that sits elsewhere, or is missing, stays so.
    s.exec("UPDATE teisiu_formos SET teif_tgr_id = ?to, teif_pav = ?pav WHERE teif_id = ?id AND teif_tgr_id = ?from",
           {{"to", std::string(to)}, {"pav", std::string(title)}, {"id", std::string(id)}, {"from", std::string(from)}});
}

void register_entry_form(Step& s, const EntryFormGroup& g) {
    s.register_group(g.id, g.title, g.parent);
    // The registration half of a right that is moved and then registered comes after the group's
    // last move: a right that was moved keeps the moved title, one that was missing is added.
    size_t last_move = 0;
    for (size_t i = 0; i < g.rights.size(); ++i)
        if (g.rights[i].action != RightAction::Add) last_move = i;
    std::vector<const EntryFormRight*> deferred;
    for (size_t i = 0; i < g.rights.size(); ++i) {
        const EntryFormRight& r = g.rights[i];
        if (r.action == RightAction::Add) s.register_right(r.id, r.title, g.id);
        if (r.action != RightAction::Add) move_right(s, r.id, g.parent, g.id, r.title);
        if (r.action == RightAction::MoveThenAdd) deferred.push_back(&r);
        if (i == last_move)
            for (const EntryFormRight* d : deferred) s.register_right(d->id, d->title, g.id);
    }
}

}  // namespace

void versija_248(Step& s) {
    s.begin("2012.01.19");
    tk::prideti_sab(s, "user_tei", "user_tei1", "Vartotojo teisių sąrašas");
    for (const EntryFormGroup& g : kEntryFormRights) register_entry_form(s, g);
}

}  // namespace upgrade
