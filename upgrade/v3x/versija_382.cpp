// Invoice and goods-issue layouts; on one installation the opening client balances booked into the
// old journal on the last day of 2014, each as an entry of its own; the payments' history trigger.
#include <optional>
#include <string>

#include "platform/db/connection.h"
#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

constexpr const char* kText = "Pradinė skola";

// One side of the opening balances: the client column it comes from, the account it is booked on,
// and whether a positive balance goes to the debit.
struct Side {
    const char *column, *account;
    bool positive_to_debit;
};
constexpr Side kSides[] = {{"kln_skolap", "2411", true}, {"kln_skolat", "4431", false}};

// The next number of a counter, as digits without blanks; nullopt when the call failed.
std::optional<std::string> next_number(Step& s, const char* key) {
    db::ResultSet r = s.query("EXECUTE p_nraktai ?key", {{"key", std::string(key)}});
    if (r.empty() || r.at(0, "nr_reiksme").is_null()) return std::nullopt;
    return std::string(tk::trim(r.at(0, "nr_reiksme").text()));
}

// An empty setting begins every account.
bool begins_with(std::string_view account, const db::Value& setting) {
    const std::string prefix(tk::trim(setting.text()));
    return account.substr(0, prefix.size()) == prefix;
}

void book_side(Step& s, const Side& side) {
    const std::string column = db::quote_ident(side.column);
    db::ResultSet clients = s.query("SELECT " + column + " AS balance, kln_id FROM klientai WHERE " + column + " <> 0");
    const int flag = begins_with(side.account, s.setting("para_skolap")) ||
                     begins_with(side.account, s.setting("para_skolat"));
    for (size_t i = 0; i < clients.size(); ++i) {
        const db::Decimal balance = clients.at(i, "balance").decimal();
        // A balance whose amount a row of that day already has for this client counts as booked;
        // another client's row of the same amount does not, or of two clients who owe one amount
        // only the first would have an opening balance.
        if (s.count("SELECT COUNT(*) FROM bzurnalas WHERE bz_data >= '20141231' AND bz_data < '20150101' "
                    "AND bz_kln_id = ?kln AND ABS(bz_kreditas) + ABS(bz_debetas) = ABS(?amount)",
                    {{"kln", clients.at(i, "kln_id")}, {"amount", balance}}) > 0)
            continue;
        // Without a number the row is not written (the failure has been shown).
        std::optional<std::string> id = next_number(s, "bzurnalas");
        std::optional<std::string> nr = next_number(s, "bz_nr");
        if (!id || !nr) continue;
        const db::Decimal amount = balance.sign() < 0 ? -balance : balance;
        const bool debit = (balance.sign() > 0) == side.positive_to_debit;
        s.exec("INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_kln_id, bz_turinys, bz_debetas, "
               "bz_kreditas, bz_idata, bz_ivede, bz_kln_poz) VALUES (?id, ?nr, '20141231', ?spl, ?kln, ?text, "
               "?debetas, ?kreditas, ?idata, ?ivede, ?poz)",
               {{"id", *id},
                {"nr", *nr},
                {"spl", std::string(side.account)},
                {"kln", clients.at(i, "kln_id")},
                {"text", std::string(kText)},
                {"debetas", debit ? amount : db::Decimal()},
                {"kreditas", debit ? db::Decimal() : amount},
                {"idata", s.session().clock()},
                {"ivede", s.session().system_user},
                {"poz", int64_t(flag)}});
    }
}

}  // namespace

void versija_382(Step& s) {
    s.begin("2015.01.02");
    tk::prideti_sab(s, "pard_dok", "pard_sf52", text::kInvoiceNonVatPayer);
    tk::prideti_sab(s, "pardk_dok", "pard_sf52", text::kInvoiceNonVatPayer);
    tk::prideti_sab(s, "serv_dok", "serv_sf17", text::kInvoiceNonVatPayer);
    tk::prideti_sab(s, "pard_dok", "pard_dok1", text::kGoodsIssueNote2);
    if (s.installation_is("JE9082"))
        for (const Side& side : kSides) book_side(s, side);
    s.run_script("\\sql\\tr_mokh_istorija_382.sql");
}

}  // namespace upgrade
