#pragma once
// Posting templates that steps seed: a header of autooperacijos_h with its lines of
// autooperacijos_d. The lines go in only when the header did: after a failed header insert (a
// template of that id and another kind is there already) they would join that other template.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "upgrade/step/step.h"

namespace upgrade {

struct PostingLine {
    int hiddet = 0;  // 1 the header's totals, 2 the document's lines
    int grup = 0;    // 1 the document's account, otherwise the line's own
    std::optional<std::string> spl;  // the line's own account; null when it takes the document's
    std::array<int, 8> suma{};       // which of amounts 1 to 8 make the row
    std::array<int, 4> pvm{};        // which of VATs 1 to 4 make the row
    int teig = 0, neig = 0;          // side for a positive and for a negative total: 1 debit, 2 credit
    int turinys = 0;                 // 1 no text, 2 the account's name, 3 the fixed text
    std::string text;
};

struct PostingTemplate {
    std::string id, kas, pav;
    int pagrindinis = 0, aktyvus = 1;
    std::vector<PostingLine> lines;
};

// When the header and lines are dated: the workstation's clock or the server's.
enum class Stamp { Workstation, Server };

// A line of a seed table: amount 1 and VAT 1 selected or not, the other amounts and VATs 0.
inline PostingLine seed_line(int hiddet, int grup, std::optional<std::string> spl, int suma1, int pvm1, int teig,
                             int neig, int turinys, std::string text) {
    PostingLine l;
    l.hiddet = hiddet;
    l.grup = grup;
    l.spl = std::move(spl);
    l.suma[0] = suma1;
    l.pvm[0] = pvm1;
    l.teig = teig;
    l.neig = neig;
    l.turinys = turinys;
    l.text = std::move(text);
    return l;
}

// Inserts the template's header and, when that went in, its lines in order; entered by
// `system_user`. Gives true when the header went in.
inline bool insert_header_and_lines(Step& s, const PostingTemplate& t, Stamp stamp) {
    const std::string& user = s.session().system_user;
    const bool server = stamp == Stamp::Server;
    db::Value when = server ? db::Value() : db::Value(s.session().clock());
    const std::string at = server ? "GETDATE()" : "?idata";

    db::Params head{{"id", t.id},       {"kas", t.kas},   {"pav", t.pav}, {"pagr", t.pagrindinis},
                    {"akt", t.aktyvus}, {"user", user}};
    if (!server) head.emplace_back("idata", when);
    if (s.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus, aoph_ivede, "
               "aoph_idata) VALUES (?id, ?kas, ?pav, ?pagr, ?akt, ?user, " + at + ")",
               head))
        return false;

    const std::string line_sql =
        "INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_spl_id, aopd_suma1, aopd_suma2, "
        "aopd_suma3, aopd_suma4, aopd_suma5, aopd_suma6, aopd_suma7, aopd_suma8, aopd_pvm1, aopd_pvm2, aopd_pvm3, "
        "aopd_pvm4, aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav, aopd_ivede, aopd_idata) "
        "VALUES (?id, ?hiddet, ?grup, ?spl, ?s1, ?s2, ?s3, ?s4, ?s5, ?s6, ?s7, ?s8, ?p1, ?p2, ?p3, ?p4, ?teig, ?neig, "
        "?turinys, ?text, ?user, " + at + ")";
    for (const PostingLine& l : t.lines) {
        db::Params p{{"id", t.id}, {"hiddet", l.hiddet}, {"grup", l.grup},
                     {"spl", l.spl ? db::Value(*l.spl) : db::Value()}};
        for (size_t i = 0; i < l.suma.size(); ++i) p.emplace_back("s" + std::to_string(i + 1), l.suma[i]);
        for (size_t i = 0; i < l.pvm.size(); ++i) p.emplace_back("p" + std::to_string(i + 1), l.pvm[i]);
        p.insert(p.end(), {{"teig", l.teig}, {"neig", l.neig}, {"turinys", l.turinys}, {"text", l.text}, {"user", user}});
        if (!server) p.emplace_back("idata", when);
        s.exec(line_sql, p);
    }
    return true;
}

// The same as one unit: the steps look for a template by its header alone, so a run ended between
// the header and its lines would leave the template without them for good. Gives true when it
// went in.
inline bool insert_posting_template(Step& s, const PostingTemplate& t, Stamp stamp) {
    bool header = false;
    bool committed = s.unit([&] { header = insert_header_and_lines(s, t, stamp); });
    return committed && header;
}

}  // namespace upgrade
