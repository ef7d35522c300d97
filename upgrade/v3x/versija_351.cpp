// Payments that settle documents against each other: the settled part of every payment line, the
// payment templates of the goods operation taught to post it, and the payments whose journal entry
// offsets customers' against suppliers' debts re-posted, each in a transaction of its own. Besides:
// the employees of service lines, the texts of journal rows of cash-register payments and of
// advances, the sides of the transfer templates and the advance templates' line for advances paid
// back.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/decimal.h"
#include "toolkit/check.h"
#include "toolkit/session.h"
#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/journal/journal.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// A payment template of the goods operation with its channel's texts.
struct PaymentTemplate {
    std::string_view id;
    std::string_view paid_for;   // the header-level line: what the payment paid
    std::string_view paid_by;    // the line-level lines: which payment paid the operations
};
const std::vector<PaymentTemplate> kPaymentTemplates = {
    {"op_kasa", "Apmokėta per kasą už operacijas: <*doknr(m.mokh_id,5)*>",
     "Operacijos apmokėtos kasos mokėjimu Nr. <*m.mokh_nr*>"},
    {"op_bank", "Apmokėta per banką už operacijas: <*doknr(m.mokh_id,5)*>",
     "Operacijos apmokėtos banko mokėjimu Nr. <*m.mokh_nr*>"},
    {"op_darb", "Apmokėta per darbuot.skolas už operacijas: <*doknr(m.mokh_id,5)*>",
     "Operacijos apmokėtos darbuot.skolų mokėjimu Nr. <*m.mokh_nr*>"},
};

// The settlement lines: template, amount selector and the documents that its text names.
struct SettlementLine {
    std::string_view id, selector, text;
};
const std::vector<SettlementLine> kSettlementLines = {
    {"op_kasa", "aopd_suma3", "Operacijos sudengtos su dokumentais: <*doknr(m.mokh_id,2)*>"},
    {"op_kasa", "aopd_suma4", "Operacijos sudengtos su dokumentais: <*doknr(m.mokh_id,1)*>"},
    {"op_bank", "aopd_suma3", "Operacijos sudengtos su dokumentais: <*doknr(m.mokh_id,2)*>"},
    {"op_bank", "aopd_suma4", "Operacijos sudengtos su dokumentais: <*doknr(m.mokh_id,1)*>"},
    {"op_darb", "aopd_suma3", "Operacijos sudengtos su dokumentais: <*doknr(m.mokh_id,2)*>"},
    {"op_darb", "aopd_suma4", "Operacijos sudengtos su dokumentais: <*doknr(m.mokh_id,1)*>"},
};

const std::vector<std::string_view> kTransferTemplates = {"kas_ban", "kas_dar", "kas_pos", "kitisl120",
                                                          "ban_kas", "ban_dar", "ban_pos", "kitisl220",
                                                          "dar_ban", "dar_kas", "dar_pos", "kitisl320"};

// Advance texts by payment type: paid in by the customer, paid back to the customer.
struct AdvanceTexts {
    int type;
    std::string_view template_id, paid_in, paid_back;
};
const std::vector<AdvanceTexts> kAdvances = {
    {1, "avp_kasa", "Kliento sumokėtas avansas į kasą", "Klientui sumokėtas avansas iš kasos"},
    {2, "avp_ban", "Kliento sumokėtas avansas į banką", "Klientui sumokėtas avansas iš banko"},
    {3, "avp_darb", "Kliento sumokėtas avansas į darb.skolas", "Klientui sumokėtas avansas iš darb.skolų"},
};

void add_columns(Step& s) {
    s.add_column("prekes", "pre_max_proc", "numeric(8,2)", "999");
    s.add_column("useriai", "user_max_proc", "numeric(8,2)", "999");
    s.add_column("mokejimai_d", "mokd_sudengta", "numeric(14,4)", "0");
    s.add_column("bzurnalas", "bz_sudengimas", "int", "0");
    s.add_index("bzurnalas", "bz_sudengimas");
}

void teach_payment_templates(Step& s) {
    for (const PaymentTemplate& t : kPaymentTemplates) {
        s.exec("UPDATE autooperacijos_d SET aopd_turinys = 3, aopd_suma3 = 1, aopd_suma4 = 1, aopd_turinys_pav = ?text "
               "WHERE aopd_aoph_id = ?id AND aopd_hiddet = 1",
               {{"id", std::string(t.id)}, {"text", std::string(t.paid_for)}});
        s.exec("UPDATE autooperacijos_d SET aopd_turinys = 3, aopd_turinys_pav = ?text WHERE aopd_aoph_id = ?id AND "
               "aopd_hiddet = 2 AND aopd_suma1 = 1 AND aopd_suma2 = 1 AND ISNULL(aopd_suma3, 0) <> 1 AND "
               "ISNULL(aopd_suma4, 0) <> 1",
               {{"id", std::string(t.id)}, {"text", std::string(t.paid_by)}});
    }
    for (const SettlementLine& l : kSettlementLines) {
        const std::string selector(l.selector);  // a fixed column name of the table above
        const db::Params p = {{"id", std::string(l.id)}, {"text", std::string(l.text)}};
        if (s.count("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = ?id AND aopd_hiddet = 2 AND " +
                        selector + " = 1",
                    p) != 0)
            continue;
        s.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, " + selector +
                   ", aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav) "
                   "VALUES (?id, 2, 1, 1, 2, 1, 3, ?text)",
               p);
    }
}

// An account matches a setting when its code begins with the setting's first three characters. A
// blank setting names no account, so it matches none (an empty prefix would match every row).
bool matches(const db::Value& account, const std::string& prefix) {
    if (prefix.empty() || account.is_null()) return false;
    const std::string code = account.text();
    return code.size() >= prefix.size() && tk::iequal(std::string_view(code).substr(0, prefix.size()), prefix);
}

std::string prefix_of(const Step& s, std::string_view setting) {
    const db::Value v = s.setting(setting);
    return tk::left_chars(tk::trim(v.is_null() ? std::string() : v.text()), 3);
}

void repost_settling_payments(Step& s) {
    s.say("Tvarko mokėjimus, kuriose yra sudengimai");
    db::ResultSet payments = s.query(
        "SELECT d.mokd_mokh_id FROM mokejimai_d d JOIN mokejimai_h h ON h.mokh_id = d.mokd_mokh_id "
        "WHERE d.mokd_sudengta = 0 GROUP BY d.mokd_mokh_id "
        "HAVING SUM(d.mokd_pajamos) > 0 AND SUM(d.mokd_islaidos) > 0");
    const std::string advances = prefix_of(s, "para_avansasp"), customers = prefix_of(s, "para_skolap"),
                      suppliers = prefix_of(s, "para_skolat");
    for (const db::Row& payment : payments.rows) {
        const db::Value id = payment[0];
        // The payment's transaction begins before its settled parts are worked out: they are what
        // the selection above looks at, so a run ended between them and the re-posting would
        // never re-post the payment. A payment that is not re-posted keeps its settled parts; one
        // whose re-posting is refused has them worked out again, in a transaction of their own.
        if (s.exec("BEGIN TRANSACTION")) continue;
        auto keep = [&] { s.exec("COMMIT TRANSACTION"); };
        journal::mok_sudengimai(s, id);
        // The rows of the entry that the payment's first journal row names.
        db::ResultSet entry = s.query(
            "SELECT bz_nr, bz_spl_id, bz_debetas, bz_kreditas FROM bzurnalas WHERE bz_nr = "
            "(SELECT TOP 1 bz_nr FROM bzurnalas WHERE bz_mokh_id = ?id)",
            {{"id", id}});
        if (entry.rows.empty() || entry.rows[0][0].is_null() || tk::trim(entry.rows[0][0].text()).empty()) {
            keep();
            continue;
        }
        const db::Value nr = entry.rows[0][0];
        db::Decimal debit, credit;
        bool advance = false, customer = false, supplier = false;
        for (const db::Row& r : entry.rows) {
            if (!r[2].is_null()) debit += r[2].decimal();
            if (!r[3].is_null()) credit += r[3].decimal();
            advance |= matches(r[1], advances);
            customer |= matches(r[1], customers);
            supplier |= matches(r[1], suppliers);
        }
        if (!customer || !supplier || advance) {
            keep();
            continue;
        }
        if (debit != credit) {
            s.say("NETINKA, kreditas su debetu........ " + std::string(tk::rtrim(nr.text())));
            keep();
            continue;
        }
        // The old posting goes and the new one comes in the same transaction: both or neither.
        db::Value bz_nr = nr;
        if (!journal::mok_bzurnalas_old(s, id, 0, bz_nr) || !journal::mok_bzurnalas_old(s, id, 1, bz_nr)) {
            s.exec("ROLLBACK TRANSACTION");
            if (!s.exec("BEGIN TRANSACTION")) {
                journal::mok_sudengimai(s, id);
                s.exec("COMMIT TRANSACTION");
            }
            continue;
        }
        s.exec("COMMIT TRANSACTION");
    }
}

// A read whose failure shows nothing.
db::ResultSet read_quietly(Step& s, std::string_view sql) {
    tk::Session& session = s.session();
    db::ResultSet out;
    if (session.sqlexec(sql, {}, "c_v351") > 0)
        if (const db::ResultSet* r = session.rows("c_v351")) out = *r;
    tk::use0(session, "c_v351");
    return out;
}

// Links each service line that names exactly one employee to that employee. False when linking a
// line failed: the step ends there.
bool link_service_employees(Step& s) {
    s.say("Tikrina serviso darbuotojus");
    db::ResultSet employees = read_quietly(s, "SELECT dar_id FROM darbuotojai");
    db::ResultSet lines = read_quietly(
        s,
        "SELECT d.serd_id, d.serd_serh_id, d.serd_dar_pav FROM servisas_d d WHERE d.serd_tipas = 2 AND "
        "LTRIM(RTRIM(ISNULL(d.serd_dar_pav, ''))) <> '' AND NOT EXISTS (SELECT 1 FROM servisas_dar x WHERE "
        "x.serdar_serd_id = d.serd_id)");
    for (const db::Row& line : lines.rows) {
        const std::string text = line[2].is_null() ? "" : line[2].text();
        db::Value found;
        int matched = 0;
        for (const db::Row& e : employees.rows) {
            if (e[0].is_null()) continue;
            if (text.find(std::string(tk::trim(e[0].text())) + "(") == std::string::npos) continue;
            found = e[0];
            ++matched;
        }
        if (matched != 1) continue;
        // The counter, the new row and its fields: one transaction for the line.
        if (s.exec("BEGIN TRANSACTION")) return false;
        db::Value next = s.scalar("EXECUTE p_nraktai 'servisas_dar'");
        bool ok = !next.is_null();
        const std::string key = ok ? std::to_string(next.integer()) : "";
        ok = ok && !s.exec("INSERT INTO servisas_dar (serdar_id) VALUES (?id)", {{"id", key}});
        ok = ok && !s.exec("UPDATE servisas_dar SET serdar_dar_id = ?dar, serdar_serh_id = ?serh, serdar_serd_id = ?serd, "
                           "serdar_koef = 1, serdar_idata = GETDATE(), serdar_ivede = ?user WHERE serdar_id = ?id",
                           {{"dar", found}, {"serh", line[1]}, {"serd", line[0]}, {"id", key},
                            {"user", s.session().system_user}});
        if (!ok) {
            s.exec("ROLLBACK TRANSACTION");
            return false;
        }
        s.exec("COMMIT TRANSACTION");
    }
    return true;
}

// The journal rows of cash-register payments whose text is rewritten.
constexpr const char* kReceiptRows =
    "bz_data >= '20140101' AND bz_posh_id IS NOT NULL AND bz_spl_id IN (SELECT eka_spl_id FROM eka)";

void rewrite_cash_register_texts(Step& s) {
    s.say("Perraso i BZ POS mokejimu turini");
    const std::string receipts = std::string("SELECT bz_posh_id FROM bzurnalas WHERE ") + kReceiptRows;
    db::ResultSet ids = s.query("SELECT DISTINCT bz_posh_id FROM bzurnalas WHERE " + std::string(kReceiptRows));
    if (ids.rows.empty()) return;
    std::optional<std::map<std::string, std::string>> documents = journal::eka_doknr_of(s, receipts);
    if (!documents) return;
    // Each receipt's rows get the text of its document; a hundred receipts a statement.
    constexpr size_t kChunk = 100;
    for (size_t from = 0; from < ids.rows.size(); from += kChunk) {
        db::Params p;
        std::string cases, list;
        for (size_t i = from; i < std::min(ids.rows.size(), from + kChunk); ++i) {
            const db::Value& posh = ids.rows[i][0];
            auto found = documents->find(std::string(tk::trim(posh.text())));
            std::string k = std::to_string(i - from);
            cases += " WHEN ?r" + k + " THEN ?t" + k;
            list += std::string(list.empty() ? "" : ", ") + "?r" + k;
            p.emplace_back("r" + k, posh);
            p.emplace_back("t" + k, tk::left_chars("Mokėjimas per POS(EKA) už:" +
                                                       (found == documents->end() ? "" : found->second),
                                                   100));
        }
        s.exec("UPDATE bzurnalas SET bz_turinys = CASE bz_posh_id" + cases + " END WHERE bz_posh_id IN (" + list +
                   ") AND " + kReceiptRows,
               p);
    }
}

void rewrite_advance_texts(Step& s) {
    s.say(" Updeitina bzurnalo mokejimus-> avanso turini");
    for (const AdvanceTexts& a : kAdvances)
        for (auto [side, text] : {std::pair{"bz_kreditas", a.paid_in}, std::pair{"bz_debetas", a.paid_back}})
            s.exec("UPDATE bzurnalas SET bz_turinys = ?text WHERE bz_spl_id = '277' AND " + std::string(side) +
                       " > 0 AND bz_mokh_id IN (SELECT mokh_id FROM mokejimai_h WHERE mokh_tipas = ?type)",
                   {{"text", std::string(text)}, {"type", int64_t(a.type)}});
}

void set_transfer_sides(Step& s) {
    s.say("Tvarko aotooperacijas");
    for (std::string_view id : kTransferTemplates) {
        const db::Params p = {{"id", std::string(id)}};
        s.exec("UPDATE autooperacijos_d SET aopd_suma2 = 1 WHERE aopd_aoph_id = ?id", p);
        s.exec("UPDATE autooperacijos_d SET aopd_teig_debkre = 1, aopd_neig_debkre = 2 WHERE aopd_aoph_id = ?id AND "
               "aopd_hiddet = 1",
               p);
        s.exec("UPDATE autooperacijos_d SET aopd_teig_debkre = 2, aopd_neig_debkre = 1 WHERE aopd_aoph_id = ?id AND "
               "aopd_hiddet = 2",
               p);
    }
}

void add_advance_paid_back_lines(Step& s) {
    for (const AdvanceTexts& a : kAdvances) {
        const db::Params p = {{"id", std::string(a.template_id)}, {"in", std::string(a.paid_in)},
                              {"back", std::string(a.paid_back)}};
        s.exec("UPDATE autooperacijos_d SET aopd_teig_debkre = 1, aopd_neig_debkre = 2 WHERE aopd_aoph_id = ?id AND "
               "aopd_hiddet = 1",
               p);
        s.exec("UPDATE autooperacijos_d SET aopd_turinys = 3, aopd_teig_debkre = 2, aopd_neig_debkre = 1, "
               "aopd_turinys_pav = ?in WHERE aopd_aoph_id = ?id AND aopd_hiddet = 2 AND aopd_suma1 = 1 AND "
               "aopd_suma2 = 0",
               p);
        if (s.count("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = ?id AND aopd_hiddet = 2 AND "
                    "aopd_suma1 = 0 AND aopd_suma2 = 1",
                    p) != 0)
            continue;
        s.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_suma1, aopd_suma2, "
               "aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav) VALUES (?id, 2, 1, 0, 1, 2, 1, 3, "
               "?back)",
               p);
    }
}

}  // namespace

void versija_351(Step& s) {
    s.begin("2014.04.10");
    add_columns(s);
    teach_payment_templates(s);
    repost_settling_payments(s);
    if (!link_service_employees(s)) return;
    rewrite_cash_register_texts(s);
    rewrite_advance_texts(s);
    set_transfer_sides(s);
    add_advance_paid_back_lines(s);
    tk::prideti_sab(s, "pard_dok", "pard_sf45", "Važtaraštis (2)");
    s.exec_unchecked("UPDATE pgrupes SET pgr_pav_en = '' WHERE pgr_pav_en IS NULL");
}

}  // namespace upgrade
