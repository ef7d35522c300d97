// The password of the server administrator login sa, replaced on the server and in the local
// credentials table that the batch programs read, on an installation that still has the old one.
#include <string>

#include "platform/dbf/dbf.h"
#include "toolkit/check.h"
#include "toolkit/text.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

namespace {

constexpr std::string_view kSection = "[ATNAUJINIMAS]";
constexpr std::string_view kOldKey = "sa_senas_slaptazodis";
constexpr std::string_view kNewKey = "sa_naujas_slaptazodis";
constexpr std::string_view kNotChanged = "Serverio vartotojo sa slaptažodis nekeičiamas: ";

// A T-SQL string literal: ALTER LOGIN takes its passwords as literals only, never as bound values.
std::string literal(std::string_view text) {
    std::string out = "N'";
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

std::string doubled_quotes(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out;
}

}  // namespace

void versija_752(Step& s) {
    s.begin("2023.02.09");
    s.close_local_tables();
    // Both passwords are the installation's own; the code holds neither and the step prints neither.
    const std::string old_password = s.installation_setting(kSection, kOldKey);
    const std::string new_password = s.installation_setting(kSection, kNewKey);
    if (old_password.empty() || new_password.empty()) {
        s.say(std::string(kNotChanged) + "oxa.INI skyriuje " + std::string(kSection) + " nenurodyti " +
              std::string(kOldKey) + " ir " + std::string(kNewKey));
        return;
    }
    tk::Session& ss = s.session();
    dbf::Table* logins = nullptr;
    size_t first = 0;
    try {
        tk::use1(ss, "db_login");
        logins = ss.cursor("db_login")->table();
        if (logins == nullptr) return;
        auto rows = logins->records();
        if (rows.empty()) return;
        first = rows.front();
        if (!tk::exact_equal(logins->get(first, "p").text(), old_password)) return;
        // A password the field cannot hold would leave the batch programs locked out once the
        // server has it: nothing changes then.
        int field = logins->field_index("p");
        if (tk::left_chars(new_password, logins->fields()[field].width) != new_password) {
            s.say(std::string(kNotChanged) + "naujas slaptažodis netelpa į lentelės db_login lauką p (" +
                  std::to_string(logins->fields()[field].width) + " simbolių)");
            return;
        }
    } catch (const dbf::Error& e) {
        s.say(std::string(kNotChanged) + "nepavyko perskaityti lentelės db_login: " + e.what());
        return;
    }
    // The server first, checking the old password itself; the credentials table follows only once
    // the server took the new one, so that the two never disagree and lock the batch programs out.
    const std::vector<std::string> secrets = {new_password, old_password, doubled_quotes(new_password),
                                              doubled_quotes(old_password)};
    if (s.exec_with_secrets("ALTER LOGIN sa WITH PASSWORD = " + literal(new_password) +
                                " OLD_PASSWORD = " + literal(old_password),
                            {}, secrets))
        return;
    try {
        logins->set(first, "p", new_password);
    } catch (const dbf::Error& e) {
        s.say("Serverio vartotojo sa slaptažodis pakeistas, bet neįrašytas į lentelę db_login: " + std::string(e.what()));
    }
}

}  // namespace upgrade
