// The trailer rental contract with its seven stored texts; the goods ordered and not yet sold.
#include <array>
#include <string>

#include "upgrade/v1x/template_texts.h"
#include "upgrade/v7x/rental_773.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_782(Step& s) {
    s.begin("2023.11.10");
    tk::prideti_sab(s, "servn_dok", "serv_sut5", rental::kTrailerContract);
    const std::array<std::string_view, 7> texts = {rental::kTrailerParties,   rental::kTrailerSubject, rental::kTrailerTerm,
                                                   rental::kTrailerInsurance, rental::kTrailerPayment, rental::kTrailerLiability,
                                                   rental::kTrailerFinal};
    for (size_t i = 0; i < texts.size(); ++i)
        write_template_text(s, "sab_text" + std::to_string(i), "servn_dok", "serv_sut5", texts[i]);
    tk::prideti_sab(s, "uzsakp", "xls_uzsakp1", text::kOrderedNotSold);
}

}  // namespace upgrade
