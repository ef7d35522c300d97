#pragma once
// What several steps of versions 7.10 to 7.60 run or register alike: the FIFO recompute of a list
// of products, the move of fixed-asset items to one account, the registrations a later step repeats
// (adding nothing where the earlier one ran) and the script lists run twice.
#include <string>
#include <vector>

#include "toolkit/fixers/fixers.h"
#include "toolkit/templates.h"
#include "upgrade/step/step.h"
#include "upgrade/step/texts.h"

namespace upgrade::v7 {

// How recompute_fifo runs.
struct FifoRecompute {
    db::Date from = tk::kFifoFromStart;  // the first day recomputed
    // The products' layers deleted first, all of them in one statement (each recompute touches its
    // own product's layers only, so this ends as a delete before each recompute would).
    bool delete_first = false;
    // The deletion and the recomputes one unit: the first recompute that fails shows its dialog and
    // all of it is undone. Otherwise each recompute stands on its own: a failing one shows its
    // dialog and the others go on.
    bool one_unit = true;
    // An empty line first, then the progress line of the loop: the count at column 0, the running
    // number at 15.
    bool progress = false;
};

// Recomputes the FIFO layers of each product from `from` up to the day of the run (mode 1, the full
// recompute), in the order given. A recompute may run twice and ends the same: the products go to
// the server many to a batch.
void recompute_fifo(Step& s, const std::vector<db::Value>& products, const FifoRecompute& o = {});

// The products of a query's first column, in the order it gives them.
std::vector<db::Value> products_of(Step& s, const std::string& sql);

// Fixed-asset items (pre_ilgalaikis = 1) onto `account`: the account an item held, when it is
// neither `account` nor `also_kept` (and not null), goes to the second account pre_spl2_id first.
// Prints "Tvarko IT korteles ->  SPL". Both writes one unit.
void fixed_assets_to_account(Step& s, const db::Value& account, const db::Value& also_kept);

// The rights of the customers menu and the two document rights (7.25, again 7.26), then their
// three templates.
void rights_and_templates_725(Step& s);

// The commercial offer of a customer order (7.26, again 7.27 and 7.28).
inline void commercial_offer(Step& s) { tk::prideti_sab(s, "uzsakp_dok", "uzsakp_sf63", text::kCommercialOffer); }

// The scripts and templates of 7.17, run again by 7.18.
void scripts_and_templates_717(Step& s);

// The ten document-number functions of 7.24, run again by 7.35.
void number_functions_724(Step& s);

// The list of sales for shipping (7.41, again 7.42).
inline void sales_for_shipping(Step& s) { tk::prideti_sab(s, "at_pard17", "xls_pard17a", text::kSalesForShipping); }

// The FIFO script of 7.45 and the recompute of the fixed-asset items written off (7.45, again 7.46).
void fixed_assets_written_off_fifo(Step& s);

}  // namespace upgrade::v7
