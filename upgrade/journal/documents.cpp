// The document postings: sales, sale returns, service orders, purchases and purchase returns. One
// frame serves all five; each kind brings its amounts, its posting date, its account rule and its
// texts.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/check.h"
#include "toolkit/expr/values.h"
#include "toolkit/text.h"
#include "upgrade/journal/journal.h"
#include "upgrade/journal/posting.h"

namespace journal {

namespace {

using namespace detail;

// Net values, their VAT and self-assessed VAT in four parallel slots. What a slot stands for
// depends on the document kind and on whether header or lines fill it. For sale lines slot 0 is
// goods, 1 services, 2 the issued and 3 the returned quantity. Slots that a kind leaves alone stay
// 0, so a template that selects them adds nothing.
struct Amounts {
    Decimal suma[4], pvm[4], mpvm[4];
};

// Adds up the slots that the template line has switched on. With suma[0] and pvm[0] selected over
// 100.00 and 21.00 the row's total is 121.00.
Decimal selected_total(const TemplateLine& t, const Amounts& a) {
    Decimal total;
    for (int i = 0; i < 4; ++i) {
        if (t.suma[i]) total += a.suma[i];
        if (t.pvm[i]) total += a.pvm[i];
        if (t.mpvm[i]) total += a.mpvm[i];
    }
    return total;
}

// What a kind's amount rules see.
struct Doc {
    // Borrowed from the result sets that post() holds, which have to outlive the Doc.
    const db::ResultSet* head = nullptr;
    const db::ResultSet* lines = nullptr;
    int mode = 0;          // para_6
    Decimal standard_vat;  // para_11
    std::string kind;      // the template's kind
    db::Value h(std::string_view c) const { return col(*head, c); }
    Decimal hd(std::string_view c) const { return dec_of(h(c)); }
    db::Value l(size_t row, std::string_view c) const { return col(*lines, c, row); }
    Decimal ld(size_t row, std::string_view c) const { return dec_of(l(row, c)); }
};

// Says when a blank account refuses the whole document. PostingOnly still lets such a document be
// removed, and Never books the row with a null account.
enum class AccountCheck { Always, PostingOnly, Never };

// Everything in which one document type differs from another; post() has no branch on the type
// itself. The kinds below are built with designated initializers, which C++ requires in
// declaration order, so moving a field here means moving it there.
struct Kind {
    const char* table;       // document header
    const char* p;           // its column prefix
    const char* line_table;  // document lines
    const char* lp;          // their column prefix
    const char* tipas;       // bzd_tipas of the rows
    const char* link;        // the rows' link column
    // Template kinds that this document accepts. A template of another kind yields no lines, and
    // so no rows.
    std::vector<std::string> template_kinds;
    const char* no_template;
    const char* receipt_link;  // the receipt's column for posting date 4; null: the document date
    const char* correction;    // the server procedure run after the link
    bool payer = false;        // the client's payer is the rows' client
    bool header_object = false;
    bool nolock = false;
    bool header_reads_lines = false;  // the header line's amounts sum the document's lines
    AccountCheck check = AccountCheck::Always;
    // When false, a zero amount still reaches the account check, and a blank account refuses the
    // document even though nothing would be written.
    bool zero_ends_row = true;           // an amount of 0 writes nothing before the account is looked at
    bool zero_takes_line_account = false;  // ... and still takes the line's own account into hand
    BalanceSource balance = BalanceSource::View;
    BalanceTexts texts;
    // These two only compute. They get the document and the rows concerned, and the template line
    // selects from the result afterwards.
    std::function<Amounts(const Doc&)> header_amounts;
    std::function<Amounts(const Doc&, const std::vector<size_t>&, const TemplateLine&, bool grouped)> line_amounts;
    // Builds full column names: for sales col("id") is parh_id and lcol("id") is pard_id. Inside
    // Kind the name hides the free function col that reads a value from a result set.
    std::string col(std::string_view c) const { return std::string(p) + "_" + std::string(c); }
    std::string lcol(std::string_view c) const { return std::string(lp) + "_" + std::string(c); }
};

// --- Amounts ----------------------------------------------------------------------------------------

std::vector<PricedLine> priced(const Doc& d, const std::vector<size_t>& rows, const std::string& q,
                               const std::string& r, const std::string& p, const std::string& g, const std::string& v,
                               const std::function<bool(size_t)>& take) {
    // The braces fill PricedLine by position as q, r, p, g, v. All five are decimals, so a swapped
    // pair would compile and give wrong amounts.
    std::vector<PricedLine> out;
    for (size_t i : rows)
        if (take(i)) out.push_back({d.ld(i, q), d.ld(i, r), d.ld(i, p), d.ld(i, g), d.ld(i, v)});
    return out;
}

// The VAT is the rounded gross less the rounded net, so the two parts add up exactly to the gross
// in cents. Net 1.02 and gross 1.2342 give 1.02 and 0.21.
void net_vat(const NetGross& ng, Decimal& suma, Decimal& pvm) {
    suma = r2(ng.net);
    pvm = r2(ng.gross) - r2(ng.net);
}

// Goods and tare (kinds 1 and 3) apart from services (kind 2), with the VAT pair rule: a line
// that takes both VAT amounts rounds the VAT of goods and services once.
void goods_services(const Doc& d, const std::vector<size_t>& rows, const TemplateLine& t, const std::string& q,
                    const std::string& lp, Amounts& a) {
    // A line of a type other than 1, 2 or 3 falls into neither set and adds nothing to slots 0 and
    // 1.
    auto kind_of = [&](size_t i) { return int_of(d.l(i, lp + "_tipas")); };
    auto args = [&](std::function<bool(size_t)> take) {
        return priced(d, rows, q, lp + "_kursas", lp + "_pard", lp + "_pardp", lp + "_pvm", take);
    };
    NetGross goods = net_gross(d.mode, args([&](size_t i) { return kind_of(i) == 1 || kind_of(i) == 3; }));
    NetGross services = net_gross(d.mode, args([&](size_t i) { return kind_of(i) == 2; }));
    net_vat(goods, a.suma[0], a.pvm[0]);
    net_vat(services, a.suma[1], a.pvm[1]);
    // Joint VAT goes whole into slot 0 and slot 1 is emptied, so their sum is right when both are
    // selected. Goods and services of net 0.502 and gross 0.607 each would give 0.11 + 0.11 = 0.22
    // apart; together 1.21 - 1.00 gives 0.21.
    if (t.pvm[0] && t.pvm[1]) {
        a.pvm[0] = r2(goods.gross + services.gross) - r2(goods.net + services.net);
        a.pvm[1] = Decimal();
    }
}

// Uses the totals stored on the header and leaves slot 1 at 0, as these totals don't part goods
// from services. Each VAT is the difference of two rounded values, so net plus VAT is the gross in
// cents.
Amounts sale_header(const Doc& d) {
    Amounts a;
    a.suma[0] = r2(d.hd("parh_par_pard"));
    a.pvm[0] = r2(d.hd("parh_par_pardp")) - a.suma[0];
    a.suma[2] = r2(d.hd("parh_isd_pard"));
    a.pvm[2] = r2(d.hd("parh_isd_pardp")) - a.suma[2];
    a.suma[3] = r2(d.hd("parh_gra_pard"));
    a.pvm[3] = r2(d.hd("parh_gra_pardp")) - a.suma[3];
    return a;
}

// Slots 2 and 3 price the issued and returned quantities of all given lines, whatever their type.
// The joint VAT rule in goods_services touches slots 0 and 1 alone.
Amounts sale_lines(const Doc& d, const std::vector<size_t>& rows, const TemplateLine& t, bool) {
    Amounts a;
    goods_services(d, rows, t, "pard_parduota", "pard", a);
    auto all = [](size_t) { return true; };
    net_vat(net_gross(d.mode, priced(d, rows, "pard_isduota", "pard_kursas", "pard_pard", "pard_pardp", "pard_pvm", all)),
            a.suma[2], a.pvm[2]);
    net_vat(net_gross(d.mode, priced(d, rows, "pard_grazinta", "pard_kursas", "pard_pard", "pard_pardp", "pard_pvm", all)),
            a.suma[3], a.pvm[3]);
    return a;
}

// The net value keeps its stored decimals while the VAT is taken between rounded values. A net of
// 10.004 with a gross of 12.105 gives 10.004 and 2.11, and the row's total of 12.114 is later kept
// to 4 decimals.
Amounts return_header(const Doc& d) {
    Amounts a;
    a.suma[0] = d.hd("pargh_gra_pard");  // as stored
    a.pvm[0] = r2(d.hd("pargh_gra_pardp")) - r2(d.hd("pargh_gra_pard"));
    return a;
}

// Fills a single slot, since a sale return doesn't part goods from services here.
Amounts return_lines(const Doc& d, const std::vector<size_t>& rows, const TemplateLine&, bool) {
    Amounts a;
    net_vat(net_gross(d.mode, priced(d, rows, "pargd_grazinta", "pargd_kursas", "pargd_gkaina", "pargd_gkainap", "pargd_pvm",
                                     [](size_t) { return true; })),
            a.suma[0], a.pvm[0]);
    return a;
}

Amounts service_header(const Doc& d) {
    Amounts a;
    a.suma[0] = r2(d.hd("serh_pard"));
    a.pvm[0] = r2(d.hd("serh_pardp")) - a.suma[0];
    return a;
}

// Goods and services go through the same split and joint VAT rule as sales; slots 2 and 3 stay 0.
Amounts service_lines(const Doc& d, const std::vector<size_t>& rows, const TemplateLine& t, bool) {
    Amounts a;
    goods_services(d, rows, t, "serd_kiekis", "serd", a);
    return a;
}

// The self-assessed VAT of each net value, taken before the selectors apply.
void self_assessed(const Doc& d, Amounts& a, int count) {
    // Works from the net slots, so it has to run after they are filled; count is the number of
    // slots the caller uses.
    for (int i = 0; i < count; ++i) a.mpvm[i] = self_assessed_vat(a.suma[i], d.standard_vat);
}

// Here the VAT is the difference rounded once, unlike on sales. Net 1.005 and gross 1.214 give
// 0.209 and so 0.21, where rounding both first would give 1.21 - 1.01 = 0.20.
Amounts purchase_header(const Doc& d) {
    Amounts a;
    a.suma[0] = r2(d.hd("pirh_pir_pirk"));
    a.pvm[0] = r2(d.hd("pirh_pir_pirkp") - d.hd("pirh_pir_pirk"));
    // The template's kind decides what the later slots mean: 'pirkk' fills 2 and 3 from the gau
    // and gra totals, other kinds fill 2 from the savik totals and leave 3 at 0.
    if (tk::iequal(d.kind, "pirkk")) {
        a.suma[2] = r2(d.hd("pirh_gau_pirk"));
        a.pvm[2] = r2(d.hd("pirh_gau_pirkp") - d.hd("pirh_gau_pirk"));
        a.suma[3] = r2(d.hd("pirh_gra_pirk"));
        a.pvm[3] = r2(d.hd("pirh_gra_pirkp") - d.hd("pirh_gra_pirk"));
    } else {
        a.suma[2] = r2(d.hd("pirh_pir_savik"));
        a.pvm[2] = r2(d.hd("pirh_pir_savikp") - d.hd("pirh_pir_savik"));
    }
    self_assessed(d, a, 4);
    return a;
}

// Slots 0 and 1 are goods and services at purchase price. Slots 2 and 3 depend on the template:
// for a 'pirkk' line grouped by account they are the pird_gauta and pird_grazinta quantities of
// all given lines, otherwise the cost values of goods and of services.
Amounts purchase_lines(const Doc& d, const std::vector<size_t>& rows, const TemplateLine& t, bool grouped) {
    auto set = [&](const std::function<bool(size_t)>& take, const char* q, const char* p) {
        std::vector<PurchaseLine> out;
        for (size_t i : rows)
            if (take(i)) out.push_back({d.ld(i, q), d.ld(i, "pird_kursas"), d.ld(i, p)});
        return out;
    };
    auto kind_of = [&](size_t i) { return int_of(d.l(i, "pird_tipas")); };
    auto goods = [&](size_t i) { return kind_of(i) == 1 || kind_of(i) == 3; };
    auto services = [&](size_t i) { return kind_of(i) == 2; };
    auto all = [](size_t) { return true; };
    Amounts a;
    // These four keep 6 decimals, because both the VAT amounts and the joint rule at the end need
    // the differences before they are rounded to cents.
    Decimal goods_net = purchase_value(set(goods, "pird_kiekis", "pird_pirk"));
    Decimal goods_gross = purchase_value(set(goods, "pird_kiekis", "pird_pirkp"));
    Decimal serv_net = purchase_value(set(services, "pird_kiekis", "pird_pirk"));
    Decimal serv_gross = purchase_value(set(services, "pird_kiekis", "pird_pirkp"));
    a.suma[0] = r2(goods_net);
    a.pvm[0] = r2(goods_gross - goods_net);
    a.suma[1] = r2(serv_net);
    a.pvm[1] = r2(serv_gross - serv_net);
    if (grouped && tk::iequal(d.kind, "pirkk")) {
        Decimal in_net = purchase_value(set(all, "pird_gauta", "pird_pirk"));
        Decimal in_gross = purchase_value(set(all, "pird_gauta", "pird_pirkp"));
        Decimal out_net = purchase_value(set(all, "pird_grazinta", "pird_pirk"));
        Decimal out_gross = purchase_value(set(all, "pird_grazinta", "pird_pirkp"));
        a.suma[2] = r2(in_net);
        a.pvm[2] = r2(in_gross - in_net);
        a.suma[3] = r2(out_net);
        a.pvm[3] = r2(out_gross - out_net);
    } else {
        // Cost values come back in cents and without the currency rate, so the net ones go into
        // their slots as they are.
        Decimal gc_net = cost_value(set(goods, "pird_kiekis", "pird_savik"));
        Decimal gc_gross = cost_value(set(goods, "pird_kiekis", "pird_savikp"));
        Decimal sc_net = cost_value(set(services, "pird_kiekis", "pird_savik"));
        Decimal sc_gross = cost_value(set(services, "pird_kiekis", "pird_savikp"));
        a.suma[2] = gc_net;
        a.pvm[2] = r2(gc_gross - gc_net);
        a.suma[3] = sc_net;
        a.pvm[3] = r2(sc_gross - sc_net);
    }
    self_assessed(d, a, 4);
    // The VAT difference rule: the larger of the two VAT amounts takes the rounding difference, so
    // that together they make the VAT of the joint values rounded once.
    if (t.pvm[0] && t.pvm[1] && !a.pvm[0].is_zero() && !a.pvm[1].is_zero()) {
        // Say goods carry VAT of 0.104 and services 0.064. Rounded apart they are 0.10 and 0.06,
        // together 0.16, while the joint 0.168 rounds to 0.17. Goods have the larger amount and
        // become 0.17 - 0.06 = 0.11.
        Decimal joint = r2((goods_gross + serv_gross) - (goods_net + serv_net));
        if (joint != a.pvm[0] + a.pvm[1]) {
            // On equal amounts the services take the difference.
            if (a.pvm[0] > a.pvm[1]) a.pvm[0] = joint - a.pvm[1];
            else a.pvm[1] = joint - a.pvm[0];
        }
    }
    return a;
}

// Sums over the lines of a purchase return: of q*price, or of q*rate*price.
Decimal return_sum(const Doc& d, const std::vector<size_t>& rows, const char* price, bool with_rate) {
    // Nothing is rounded inside the sum; callers round the result, or the difference of two
    // results.
    Decimal sum;
    for (size_t i : rows) {
        Decimal v = d.ld(i, "pirgd_grazinta") * d.ld(i, price);
        sum += with_rate ? v * d.ld(i, "pirgd_kursas") : v;
    }
    return sum;
}

std::vector<size_t> all_rows(const Doc& d) {
    std::vector<size_t> out;
    for (size_t i = 0; i < d.lines->size(); ++i) out.push_back(i);
    return out;
}

// Slot 0 comes from the header, slots 1 and 2 from all lines of the document at the pirk and savik
// prices without the rate. For this the lines must be loaded even when the template has header
// lines only.
Amounts purchase_return_header(const Doc& d) {
    Amounts a;
    std::vector<size_t> all = all_rows(d);
    a.suma[0] = r2(d.hd("pirgh_gra_gkaina"));
    a.pvm[0] = r2(d.hd("pirgh_gra_gkainap") - d.hd("pirgh_gra_gkaina"));
    a.suma[1] = r2(return_sum(d, all, "pirgd_pirk", false));
    a.pvm[1] = r2(return_sum(d, all, "pirgd_pirkp", false) - return_sum(d, all, "pirgd_pirk", false));
    a.suma[2] = r2(return_sum(d, all, "pirgd_savik", false));
    a.pvm[2] = r2(return_sum(d, all, "pirgd_savikp", false) - return_sum(d, all, "pirgd_savik", false));
    self_assessed(d, a, 3);
    return a;
}

// Only slot 0 applies the currency rate. Each VAT is the difference of two rounded sums, whereas
// the header version rounds the difference, so the two can part by a cent on the same document:
// 1.214 less 1.005 is 0.20 here and 0.21 there.
Amounts purchase_return_lines(const Doc& d, const std::vector<size_t>& rows, const TemplateLine&, bool) {
    Amounts a;
    a.suma[0] = r2(return_sum(d, rows, "pirgd_gkaina", true));
    a.pvm[0] = r2(return_sum(d, rows, "pirgd_gkainap", true)) - a.suma[0];
    a.suma[1] = r2(return_sum(d, rows, "pirgd_pirk", false));
    a.pvm[1] = r2(return_sum(d, rows, "pirgd_pirkp", false)) - a.suma[1];
    a.suma[2] = r2(return_sum(d, rows, "pirgd_savik", false));
    a.pvm[2] = r2(return_sum(d, rows, "pirgd_savikp", false)) - a.suma[2];
    self_assessed(d, a, 3);
    return a;
}

// --- The kinds ----------------------------------------------------------------------------------------

constexpr const char* kNoTemplate = "Nenurodyta autooperacija, perkelti negalima";
constexpr const char* kBalance = "Bendram žurnale netinka debeto ir kredito balansas";

// A function-local static: built on the first call and valid to the end of the program, so the
// reference can be held. Sales are the one kind that books on the client's payer and checks the
// balance from Totals.
const Kind& sale() {
    static const Kind k{.table = "pardavimai_h", .p = "parh", .line_table = "pardavimai_d", .lp = "pard", .tipas = "PAR",
                        .link = "bzd_parh_id", .template_kinds = {"pard", "pardk", "pardpos"}, .no_template = kNoTemplate,
                        .receipt_link = "posh_parh_id", .correction = "p_pard_bz_korekcija", .payer = true,
                        .header_object = true, .balance = BalanceSource::Totals,
                        .texts = {std::string(kBalance) + " (Pardavimas (1))", std::string(kBalance) + " (Pardavimas (2))"},
                        .header_amounts = sale_header, .line_amounts = sale_lines};
    return k;
}

// No account check applies, so a row may be booked with a null account. A template line whose
// amount is 0 still passes its own account on to the lines after it.
const Kind& sale_return() {
    static const Kind k{.table = "pardavimaig_h", .p = "pargh", .line_table = "pardavimaig_d", .lp = "pargd",
                        .tipas = "PAG", .link = "bzd_pargh_id", .template_kinds = {"pardg", "pardgpos"},
                        .no_template = kNoTemplate, .receipt_link = "posh_pargh_id", .correction = "p_pardg_bz_korekcija",
                        .check = AccountCheck::Never, .zero_takes_line_account = true,
                        .texts = {std::string(kBalance) + " (Pardavimo grąžinimas)", std::string(kBalance) + " (Pardavimo grąžinimas)"},
                        .header_amounts = return_header, .line_amounts = return_lines};
    return k;
}

// A blank account stops a posting but not a removal, so a service order whose accounts were
// emptied later can still be taken out of the journal.
const Kind& service() {
    static const Kind k{.table = "servisas_h", .p = "serh", .line_table = "servisas_d", .lp = "serd", .tipas = "SER",
                        .link = "bzd_serh_id", .template_kinds = {"serv", "servpos"}, .no_template = kNoTemplate,
                        .receipt_link = "posh_serh_id", .correction = "p_serv_bz_korekcija", .header_object = true,
                        .check = AccountCheck::PostingOnly, .zero_takes_line_account = true,
                        .texts = {std::string(kBalance) + " (Servisas (1))", std::string(kBalance) + " (Servisas (2))"},
                        .header_amounts = service_header, .line_amounts = service_lines};
    return k;
}

// Zero amounts don't end a row early, so a template line that lacks an account refuses the
// purchase even when it would book nothing.
const Kind& purchase() {
    static const Kind k{.table = "pirkimai_h", .p = "pirh", .line_table = "pirkimai_d", .lp = "pird", .tipas = "PIR",
                        .link = "bzd_pirh_id", .template_kinds = {"pirk", "pirkpos", "pirkk"},
                        .no_template = "nenurodyta autooperacija, perkelti negalima", .receipt_link = "posh_pirh_id",
                        .correction = "p_pirk_bz_korekcija", .header_object = true, .nolock = true,
                        .zero_ends_row = false,
                        .texts = {std::string(kBalance) + " (pirkimas)", std::string(kBalance) + " (pirkimas)", true},
                        .header_amounts = purchase_header, .line_amounts = purchase_lines};
    return k;
}

// There is no receipt column, so posting by the receipt's date falls back to the document date.
// The header amounts need the document's lines as well.
const Kind& purchase_return() {
    static const Kind k{.table = "pirkimaig_h", .p = "pirgh", .line_table = "pirkimaig_d", .lp = "pirgd", .tipas = "PIG",
                        .link = "bzd_pirgh_id", .template_kinds = {"pirkg"}, .no_template = kNoTemplate,
                        .receipt_link = nullptr, .correction = "p_pirkg_bz_korekcija", .nolock = true,
                        .header_reads_lines = true,
                        .zero_ends_row = false, .texts = {kBalance, kBalance},
                        .header_amounts = purchase_return_header, .line_amounts = purchase_return_lines};
    return k;
}

// --- The frame ----------------------------------------------------------------------------------------

std::string key_of(const db::Value& v) { return v.is_null() ? std::string() : tk::lower(tk::rtrim(v.text())); }
// Compares without regard to case and trailing blanks, so 'K1 ' matches 'k1'. Null and blank also
// come out equal here; callers that must keep them apart test is_null themselves.
bool same(const db::Value& a, const db::Value& b) { return key_of(a) == key_of(b); }

// The rows are indexes into the document's lines, in their order.
struct Group {
    db::Value account, object;
    std::vector<size_t> rows;
};

// The groups of a document-line template line: per account (and object with the split), per object,
// or one of all lines. A line without an account joins no account's group.
std::vector<Group> groups_of(const Doc& d, const Kind& k, bool by_account, bool by_object) {
    // The first pass collects the distinct keys in order of appearance, the second hands each
    // group its lines. Lines on 500, 5001, 500 give the group 500 with rows 0 and 2 and the group
    // 5001 with row 1.
    std::vector<Group> out;
    std::string acc = k.lcol("spl_id"), obj = k.lcol("obj_id");
    size_t n = d.lines->size();
    if (!by_account && !by_object) {
        // A document without lines gives no group at all, so the template line books nothing.
        if (n == 0) return out;
        Group g;
        g.rows = all_rows(d);
        out.push_back(std::move(g));
        return out;
    }
    for (size_t i = 0; i < n; ++i) {
        db::Value a = by_account ? d.l(i, acc) : db::Value(), o = by_object ? d.l(i, obj) : db::Value();
        // Blank and missing objects are made one group. Accounts aren't treated so: a blank
        // account is a group apart from a null one.
        if (blank(o)) o = db::Value();
        bool known = false;
        for (const Group& g : out)
            if ((!by_account || (a.is_null() == g.account.is_null() && same(a, g.account))) &&
                (!by_object || (o.is_null() == g.object.is_null() && same(o, g.object))))
                known = true;
        if (!known) out.push_back({a, o, {}});
    }
    for (Group& g : out)
        for (size_t i = 0; i < n; ++i) {
            // The group of lines with a null account exists but stays without rows, so its amounts
            // are 0. For sales that writes nothing; for purchases, where 0 doesn't end the row, it
            // refuses the document for want of an account.
            if (by_account && (g.account.is_null() || d.l(i, acc).is_null() || !same(d.l(i, acc), g.account))) continue;
            if (by_object) {
                db::Value o = d.l(i, obj);
                // Group objects were normalised in the first pass, so a blank object on the line
                // has to match a null one on the group.
                if (blank(o) != g.object.is_null() || (!g.object.is_null() && !same(o, g.object))) continue;
            }
            g.rows.push_back(i);
        }
    return out;
}

// Series 'B' and number '17' give "B 17". With both empty just the separating space is left, and
// the document's own nr column is used instead.
std::string document_number(const db::ResultSet& head, const Kind& k) {
    std::string n = trimmed(col(head, k.col("serija"))) + " " + trimmed(col(head, k.col("sf_nr")));
    if (tk::exact_equal(n, " ")) n = trimmed(col(head, k.col("nr")));
    return n;
}

// Posts a document with mode 1 and removes it with any other mode. Settings, document, template
// and lines are read at once, the date is checked, and all rows are worked out in memory; only
// then does it write. A refusal up to that point leaves the database untouched, and later failures
// are undone step by step. False means refused or failed, and on a posting bz_nr receives the
// number of the chosen entry.
bool post(tk::Session& s, const Kind& k, const db::Value& id, int mode, db::Value& bz_nr) {
    // Copied because bz_nr is the caller's variable and is overwritten further down.
    const db::Value given = bz_nr;
    // Removing without a journal number has nothing to do and counts as done.
    if (mode == 0 && !number_given(given)) return true;
    const bool posting = mode == 1;

    // The settings, the document, its template and its lines in one request.
    std::string nolock = k.nolock ? " WITH (NOLOCK)" : "";
    // Becomes "?k0, ?k1, ?k2" for three kinds, with parameters of the same names.
    std::string kinds;
    db::Params params{{"id", id}};
    for (size_t i = 0; i < k.template_kinds.size(); ++i) {
        kinds += (i ? ", ?k" : "?k") + std::to_string(i);
        params.emplace_back("k" + std::to_string(i), k.template_kinds[i]);
    }
    // Four statements in one request: settings, header, template lines, document lines. The
    // results are picked by position below, so the order must hold. Template lines are sorted
    // because an account can carry over from one line to the next.
    std::string sql = "SELECT * FROM para" + nolock + "\nSELECT h.*, " + rows_count_column(k.link, k.col("id")) +
                      (k.payer ? ", k.kln_kln_id AS bz_moketojas" : "") + " FROM " + k.table + " h" + nolock +
                      (k.payer ? " LEFT JOIN klientai k ON k.kln_id = h." + k.col("kln_id") : std::string()) + " WHERE h." +
                      k.col("id") + " = ?id\n"
                      "SELECT d.*, h.aoph_kas, h.aoph_sumuoti, h.aoph_nesumuoti_sf FROM autooperacijos_d d" + nolock +
                      " JOIN autooperacijos_h h" + nolock + " ON h.aoph_id = d.aopd_aoph_id WHERE h.aoph_id = (SELECT " +
                      k.col("aoph_id") + " FROM " + k.table + nolock + " WHERE " + k.col("id") + " = ?id) AND h.aoph_kas IN (" +
                      kinds + ") ORDER BY d.aopd_eilnr\n"
                      "SELECT * FROM " + k.line_table + nolock + " WHERE " + k.lcol(std::string(k.p) + "_id") + " = ?id ORDER BY " +
                      k.lcol("id");
    std::optional<std::vector<db::ResultSet>> read = query_all(s, sql, params);
    if (!read || read->size() != 4) return false;
    const Para para_row = para_of((*read)[0]);
    const Para* para = &para_row;
    const db::ResultSet* head = &(*read)[1];
    db::Value aoph = col(*head, k.col("aoph_id"));
    if (aoph.is_null()) {
        notice(s, k.no_template);
        return false;
    }
    Template tmpl = template_of((*read)[2]);

    // Posting date and the open-period check.
    std::optional<db::Date> date;
    // 2 takes the document date, 3 the data column, 4 the time the receipt was finished, anything
    // else the session's today. Choice 4 falls back to the document date when the kind has no
    // receipt column or no finished receipt is found.
    switch (int_of(setting(*para, "para_104"))) {
    case 2: date = date_of(col(*head, k.col("data_dok"))); break;
    case 3: date = date_of(col(*head, k.col("data"))); break;
    case 4:
        if (k.receipt_link) {
            std::optional<db::ResultSet> r = query(s,
                                                   std::string("SELECT TOP 1 posh_baigtas FROM pos_h") + nolock + " WHERE " +
                                                       k.receipt_link + " = ?id AND posh_baigtas IS NOT NULL",
                                                   {{"id", id}});
            if (!r) return false;
            date = date_of(col(*r, "posh_baigtas"));
        }
        if (!date) date = date_of(col(*head, k.col("data_dok")));
        break;
    default: date = s.clock().date;
    }
    // Applies to removals too, so a document can't be taken out when its posting date fails the
    // check. A missing date is refused with the same message.
    if (!date || !tk::data1(s, *date)) {
        tk::taip(s, kClosedPeriod);
        return false;
    }

    // Every row is worked out before anything is written.
    Doc d;
    d.head = &*head;
    d.mode = int(int_of(setting(*para, "para_6")));
    d.standard_vat = dec_of(setting(*para, "para_11"));
    d.kind = tmpl.kas;
    d.lines = &(*read)[3];
    const bool split = int_of(setting(*para, "para_141")) == 1;

    db::Value client = col(*head, k.col("kln_id"));
    // The payer replaces the client on the rows when the client record names one.
    if (k.payer && !blank(col(*head, "bz_moketojas"))) client = col(*head, "bz_moketojas");
    std::string number = document_number(*head, k);
    db::Value skolap = setting(*para, "para_skolap"), skolat = setting(*para, "para_skolat");

    Rows rows;
    // The order has to match the values given to rows.add below, fourteen of each.
    rows.columns = {"bzd_spl_id", "bzd_dok_nr", "bzd_turinys", "bzd_debetas", "bzd_kreditas", "bzd_idata", "bzd_ivede",
                    "bzd_tipas", "bzd_kln_poz", "bzd_obj_id", k.link, "bzd_sys2015", "bzd_kln_id", "bzd_eilnr"};
    AccountNames names(s);
    bool removes = false;
    // Kept across template lines on purpose: an ungrouped document-line template line without an
    // account of its own books on the account last used.
    db::Value account, object;  // in hand
    // Works out one journal row from a template line. It returns false only to refuse the
    // document; an amount that books nothing returns true.
    auto row = [&](const TemplateLine& t, const Amounts& a) -> bool {
        Decimal total = selected_total(t, a);
        if (k.zero_ends_row && total.is_zero()) {
            if (k.zero_takes_line_account && t.grup != 1 && !t.spl_id.is_null()) account = t.spl_id;
            return true;
        }
        Decimal debit, credit;
        sides(t, total, debit, credit);
        // A line grouped by account keeps the group's account, even if the template names another.
        if (t.grup != 1 && !t.spl_id.is_null()) account = t.spl_id;
        bool check = k.check == AccountCheck::Always || (k.check == AccountCheck::PostingOnly && posting);
        if (check && blank(account)) {
            tk::taip(s, kNoAccount);
            return false;
        }
        // Amounts are stored to 4 decimals, so one that rounds to 0 there makes no row.
        debit = r4(debit);
        credit = r4(credit);
        if (debit.is_zero() && credit.is_zero()) return true;
        // A removal needs to know just whether the document books anything; the rows themselves
        // are not built.
        if (!posting) {
            removes = true;
            return true;
        }
        // Text choice 2 is the account's name and 3 the template's own text; number choice 1 is
        // the document's number and 3 the template's. Other choices leave the column empty, and
        // long values are cut to 80 and 254 characters.
        std::string text = t.turinys == 2 ? names.name(account) : t.turinys == 3 ? rtrimmed(t.turinys_pav) : std::string();
        std::string dok = t.numeris == 1 ? number : t.numeris == 3 ? rtrimmed(t.numeris_pav) : std::string();
        bool position = tk::inline1(account, skolap, 1) || tk::inline1(account, skolat, 1);
        // A fresh id per row, stored with the row and also kept in rows, so that this call's rows
        // can be told from others of the same document.
        std::string tag = s.unique_id();
        rows.add({blank(account) ? db::Value() : account, tk::left_chars(dok, 80), tk::left_chars(text, 254),
                               debit, credit, s.clock(), s.system_user, k.tipas, position ? 1 : 0,
                               blank(object) ? db::Value() : object, id, tag, client, t.eilnr}, tag, debit, credit);
        return true;
    };
    // Header lines start again from the header's account and object. A template line with any
    // other hiddet than 1 or 2 is passed over.
    for (const TemplateLine& t : tmpl.lines) {
        if (t.hiddet == 1) {
            account = col(*head, k.col("spl_id"));
            object = k.header_object ? col(*head, k.col("obj_id")) : db::Value();
            if (!row(t, k.header_amounts(d))) return false;
        } else if (t.hiddet == 2) {
            // With the split setting on, lines not grouped by account are still divided by object,
            // one row for each.
            for (const Group& g : groups_of(d, k, t.grup == 1, split)) {
                if (t.grup == 1) account = g.account;
                object = split ? g.object : db::Value();
                if (!row(t, k.line_amounts(d, g.rows, t, t.grup == 1))) return false;
            }
        }
    }

    // The writes. The balance is checked first, on what the entries of the number will hold, so that
    // a refusal leaves the journal as it was; a failure undoes what this call wrote before it.
    const std::string update = std::string("UPDATE ") + k.table + " SET " + k.col("bzh_id");
    const std::string where = " WHERE " + k.col("id") + " = ?id";
    // Writes back the entry id and number as they were read at the start.
    auto restore_link = [&] {
        run(s, update + " = ?e, " + k.col("bz_nr") + " = ?nr" + where,
            {{"e", col(*head, k.col("bzh_id"))}, {"nr", col(*head, k.col("bz_nr"))}, {"id", id}});
    };
    if (!posting) {
        // A removal takes the document's rows out of whatever entries hold them, recomputes the
        // totals of each and creates no entry.
        std::optional<Balance> b = projected_balance(s, k.balance, given, k.link, id, 0, removes, nullptr);
        if (!b || !balance_ok(s, *b, k.texts, posting)) return false;
        // Clears the entry id but leaves the number. The link goes before the rows do, and is put
        // back if taking the rows out fails.
        if (!run(s, update + " = NULL" + where, {{"id", id}})) return false;
        // No amount means no rows to take out, so clearing the link is all there is.
        if (!removes) return true;
        std::optional<std::vector<int64_t>> held = remove_document_rows(s, k.link, id);
        if (!held) {
            restore_link();
            return false;
        }
        return recompute_totals(s, *held, 1);
    }
    EntryChoice rule;
    // The template has to ask for summing, and it may exempt documents with an invoice number:
    // with nesumuoti_sf at 1, a document numbered '17' isn't summed while one without a number is.
    rule.summing = tmpl.sumuoti == 1 &&
                   (tmpl.nesumuoti_sf == 0 || (tmpl.nesumuoti_sf == 1 && blank(col(*head, k.col("sf_nr")))));
    rule.summing_kind = k.tipas;
    rule.own_number = col(*head, k.col("bz_nr"));
    rule.link = k.link;
    rule.doc_id = id;
    rule.own_entry = col(*head, k.col("bzh_id"));
    bz_nr = given;
    // May create an entry and sets bz_nr to its number. Each failure after this has to pass
    // through drop_created_entry, or an empty entry could stay behind.
    std::optional<Entry> entry = choose_entry(s, given, *date, rule, bz_nr);
    if (!entry) return false;
    // Asked for the chosen number rather than the given one, with the new rows counted in although
    // they aren't stored yet.
    std::optional<Balance> b = projected_balance(s, k.balance, bz_nr, k.link, id, entry->id, true, &rows);
    if (!b || !balance_ok(s, *b, k.texts, posting)) {
        drop_created_entry(s, *entry);
        return false;
    }
    // New rows go in before the earlier ones are taken out, so a failed insert leaves the previous
    // posting in place.
    if (!insert_rows(s, entry->id, rows)) {
        drop_created_entry(s, *entry);
        return false;
    }
    // Takes back this call's rows, then the link if it was already written, and last the entry,
    // which the rows hang on.
    auto undo = [&](bool linked) {
        delete_rows(s, entry->id, rows);
        if (linked) restore_link();
        drop_created_entry(s, *entry);
    };
    // Posting again replaces what the document had booked. Old and new rows carry the same link
    // value, so the call is given the new rows as well.
    if (int_of(col(*head, "bz_eilutes")) > 0 && !replace_earlier_rows(s, k.link, id, entry->id, rows)) {
        undo(false);
        return false;
    }
    if (!run(s, update + " = ?e, " + k.col("bz_nr") + " = ?nr" + where, {{"e", entry->id}, {"nr", trimmed(bz_nr)}, {"id", id}})) {
        undo(false);
        return false;
    }
    // Runs before the totals, so that whatever it changes is summed. Its result doesn't decide the
    // posting.
    run(s, std::string("EXEC ") + k.correction + " ?id", {{"id", id}});
    // A failing totals procedure takes the posting back.
    if (!p_bzh_suma(s, entry->id, 0)) {
        undo(true);
        // An entry that existed before now lacks the rows just deleted, so its totals are computed
        // again; a created one has been dropped.
        if (!entry->created) p_bzh_suma(s, entry->id, 0);
        return false;
    }
    return true;
}

}  // namespace

// The five entry points differ only in the Kind they pass on. bz_nr goes in as the wanted number
// and may come back changed from a posting; a removal leaves it as given.
bool pard_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr) { return post(s, sale(), id, mode, bz_nr); }
bool pardg_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr) {
    return post(s, sale_return(), id, mode, bz_nr);
}
bool serv_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr) { return post(s, service(), id, mode, bz_nr); }
bool pirk_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr) { return post(s, purchase(), id, mode, bz_nr); }
bool pirkg_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr) {
    return post(s, purchase_return(), id, mode, bz_nr);
}

}  // namespace journal
