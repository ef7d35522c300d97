/*
 * Builds the data of an invented trading firm as a list of SQL statements, without touching a
 * database itself. The steps of one class run in a fixed order and share a seeded generator, a set
 * of key counters and the lists of products, customers, sales and purchases made so far, so later
 * documents can refer to earlier ones. Rows gather as ready SQL literals in table objects, which
 * become multi-row INSERTs in the order in which the tables were opened. After them come
 * statements that read the inserted rows back and one UPDATE that stores the last keys used. The
 * public function at the end checks the scale and appends the statements of further row builders.
 * Since the draws come from one sequence, an added, dropped or moved draw changes the random
 * values after it.
 */
#include "upgrade/base/demo_firm.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <map>
#include <stdexcept>
#include <string_view>

#include "platform/db/datetime.h"
#include "platform/db/decimal.h"

namespace base {
namespace {

using db::Date;
using db::DateTime;
using db::Decimal;

// splitmix64: a fixed, portable sequence (the standard distributions differ between libraries).
class Rng {
public:
    // Equal seeds give equal sequences of next(), so a run can be repeated.
    explicit Rng(uint64_t seed) : s_(seed) {}
    // The state only moves on by a constant, wrapping modulo 2^64, and the mixing works on the
    // copy in z. Because the constant is odd, the state passes through all 2^64 values before it
    // repeats.
    uint64_t next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Needs hi >= lo: with hi one below lo the divisor would be zero. For range(8, 18) the
    // remainder modulo 11 is 0 to 10, so the result is 8 to 18. A draw is used up even when lo
    // equals hi.
    int range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }  // inclusive
    // True for the draws 1 to percent: chance(25) holds for 1 to 25 out of 100. Calls behind a &&
    // that fails early use no draw, which shifts the values that follow.
    bool chance(int percent) { return range(1, 100) <= percent; }
    // The vector must not be empty, since range(0, -1) has no valid result. The result is a
    // reference into v and lives only as long as that element stays in place. On goods_, buyers_
    // and the like it gives an index, not the product or customer itself.
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[size_t(range(0, int(v.size()) - 1))]; }

private:
    // The whole state of the generator; each next() changes it.
    uint64_t s_;
};

// SQL literals. The demo's texts are our own; quotes are doubled all the same, and texts with
// Lithuanian letters go as Unicode literals so they reach the non-Unicode columns converted.
std::string lit(std::string_view s) {
    // The cast matters where char is signed: a byte such as 0xC5 would be negative there, pass the
    // test and lose the N prefix.
    bool ascii = std::all_of(s.begin(), s.end(), [](char c) { return (unsigned char)c < 0x80; });
    std::string out = ascii ? "'" : "N'";
    // Working byte by byte is sound for UTF-8, where the bytes of a multi-byte letter are all 0x80
    // or above and cannot be taken for a quote. O'Brien becomes 'O''Brien'.
    for (char c : s) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}
// Numbers go out bare. The type of the argument decides this: lit(1) gives 1, while lit("1") gives
// '1', which is how the text keys are written.
std::string lit(const Decimal& d) { return d.str(); }
std::string lit(int n) { return std::to_string(n); }
// Dates as 'yyyymmdd' and date-times as ISO with a 'T': both read the same under every DATEFORMAT.
std::string lit(const Date& d) { return "'" + d.ymd() + "'"; }
// The date part yyyy-mm-dd fills positions 0 to 9, so position 10 is the separator that becomes
// the T. The rest of the text stays as iso() gives it.
std::string lit(const DateTime& t) {
    std::string iso = t.iso();
    iso[10] = 'T';
    return "'" + iso + "'";
}
// Goes into a row as it stands; passed through lit() it would become the text 'NULL'. Callers with
// a pointer that may be null test it first and use this, because a string_view cannot be made from
// a null pointer.
const std::string kNull = "NULL";

// Takes whole cents: money(1250) is 12.50. Drawing integers keeps random amounts exact.
Decimal money(int64_t cents) { return Decimal::from_units(cents, 2); }
// Line amounts pass through here before they are added, so a document total is the sum of its
// rounded lines and not a rounded sum.
Decimal r2(const Decimal& d) { return d.round(2); }
// Adds the pvm percentage to a net amount and keeps two decimals: 10.00 at 18 gives 10.00 * 118 /
// 100 = 11.80. With a rate of 0 the gross equals the net.
Decimal gross_of(const Decimal& net, const Decimal& pvm) { return Decimal::divide(net * (Decimal(100) + pvm), Decimal(100), 2); }
// Quantities carry three decimals, so qty(5) is written with the scale of a quantity and not as a
// bare integer.
Decimal qty(int n) { return Decimal(n).with_scale(3); }

// Rows of one table, sent as multi-row INSERTs.
class Table {
public:
    // The order of the columns given here is the order in which row() expects its values.
    Table(std::string name, std::vector<std::string> columns) : name_(std::move(name)), columns_(std::move(columns)) {}
    void row(std::vector<std::string> values) {
        // Values meet their columns by position alone, so this finds a missing or surplus value
        // while the data is being built. Two swapped values pass unnoticed.
        if (values.size() != columns_.size())
            throw std::logic_error("demo firm: " + name_ + " row has " + std::to_string(values.size()) + " values for " +
                                   std::to_string(columns_.size()) + " columns");
        rows_.push_back(std::move(values));
    }
    size_t size() const { return rows_.size(); }
    // Splits the rows over as many statements as the two limits ask for: 2500 short rows give
    // statements of 1000, 1000 and 500. A table without rows gives none. The rows stay in the
    // table, as the method is const.
    void emit(std::vector<DemoStatement>& out) const {
        constexpr size_t kMaxRows = 1000;         // the server's limit for one VALUES list
        constexpr size_t kMaxBytes = 256 * 1024;  // keeps one statement a moderate text
        // Each statement needs the full head again, so it is built once and copied.
        std::string head = "INSERT INTO " + name_ + " (";
        for (size_t i = 0; i < columns_.size(); ++i) head += (i ? ", " : "") + columns_[i];
        head += ") VALUES\n";
        std::string sql;
        // Rows in the statement now being built; zero means that none is open.
        size_t n = 0;
        for (const auto& r : rows_) {
            // Assigns rather than appends, because after the std::move below the content of sql is
            // unspecified.
            if (n == 0) sql = head;
            else sql += ",\n";
            sql += "(";
            for (size_t i = 0; i < r.size(); ++i) sql += (i ? ", " : "") + r[i];
            sql += ")";
            // The size is tested after a row has gone in, so a statement may pass kMaxBytes by
            // part of one row, but a row is never split and a single huge row still goes out.
            if (++n == kMaxRows || sql.size() > kMaxBytes) {
                out.push_back({name_, std::move(sql)});
                n = 0;
            }
        }
        // Sends the incomplete last statement. If the last row has just closed one, n is 0 and
        // nothing more follows.
        if (n) out.push_back({name_, std::move(sql)});
    }

private:
    std::string name_;
    std::vector<std::string> columns_;
    std::vector<std::vector<std::string>> rows_;
};

// Counters of nraktai: the keys and numbers handed out, as decimal text without leading zeros.
class Counters {
public:
    // A name not seen before starts at 0 in the map, so its first result is "1". Some names are
    // tables and count their keys; others, such as pardavimai_nr, count document numbers apart
    // from the keys.
    std::string next(const std::string& name) { return std::to_string(++last_[name]); }
    int64_t last(const std::string& name) const {
        auto it = last_.find(name);
        return it == last_.end() ? 0 : it->second;
    }
    // Must run after the last next(), since it writes the values as they stand then. One CASE
    // covers all the counters, and the ELSE branch keeps the other rows of nraktai as they are.
    // Being an UPDATE, it adds no row for a name that nraktai lacks. At least one counter must
    // exist, as a CASE without WHEN is not valid SQL.
    DemoStatement update() const {
        std::string sql = "UPDATE nraktai SET nr_reiksme = CASE nr_lentele";
        for (const auto& [name, value] : last_) sql += "\n    WHEN " + lit(name) + " THEN " + std::to_string(value);
        sql += "\n    ELSE nr_reiksme END";
        return {"nraktai", sql};
    }

private:
    // The last value handed out per name, not the next free one. The map is sorted, so the text of
    // the UPDATE does not depend on the order of use.
    std::map<std::string, int64_t> last_;
};

// pvm is a percentage. price and pirk are net, and gross and pirkp are the same two amounts with
// pvm added by gross_of(). The rows of the documents take their prices from here.
struct Product {
    std::string id;
    int tipas;  // 1 goods, 2 service
    Decimal pvm, price, gross, pirk, pirkp;
    // Filled by purchases() from confirmed purchases alone; empty for services and for goods that
    // none of them brought in.
    std::vector<std::string> purchase_lines;  // lines that brought it in, for FIFO layers
};
// A vat_payer here is always a company. A customer with buyer false counts as a supplier, so
// nobody is both.
struct Customer {
    std::string id;
    bool company, vat_payer, buyer;
};
// Keeps the prices really charged, after a discount, so that returns and receipts repeat the
// amounts of the sale. pre is the id of the product.
struct SaleLine {
    std::string id, pre;
    Decimal qty, price, gross;
};
// What later steps need to know of a sale. sf_nr is empty while confirmed is false. vat_payer is
// wider than the field of the same name in Customer: it is also true for private persons.
struct Sale {
    std::string id, nr, sf_nr, kln, san;
    Date date;
    bool confirmed, vat_payer;
    // net and gross are sums of rounded lines, and moketi is one of the two, chosen by vat_payer.
    Decimal net, gross, moketi;
    std::vector<SaleLine> lines;
};

// pick() takes a draw modulo the length of a list, so a name added to or taken from any of these
// lists changes what later draws select.
const std::vector<std::string> kNouns = {
    "Kava", "Arbata", "Sūris", "Duona", "Pienas", "Šokoladas", "Obuolių sultys", "Mineralinis vanduo", "Muilas",
    "Skalbimo milteliai", "Dantų pasta", "Lemputė", "Kabelis", "Varžtas", "Dažai", "Glaistas", "Plaktukas", "Grąžtas",
    "Žirklės", "Ąsotis", "Kėdė", "Šluota", "Česnakai", "Uogienė"};
const std::vector<std::string> kKinds = {"juoda", "žalia", "ekologiška", "didelė", "maža", "lietuviška", "šviesi",
                                         "tamsi", "klasikinė", "naujoji"};
const std::vector<std::string> kServices = {"Pristatymas", "Montavimas", "Konsultacija", "Remontas", "Įrengimas",
                                            "Priežiūros paslauga"};
const std::vector<std::string> kFirmNames = {"Žalgiris", "Šviesa", "Ąžuolas", "Vėjas", "Gintaras", "Nemunas", "Rūta",
                                             "Baltija", "Jūratė", "Čiurlionis", "Ūkininkas", "Šaltinis"};
const std::vector<std::string> kFirmForms = {"UAB", "AB", "IĮ", "MB", "ŽŪB"};
const std::vector<std::string> kFirstNames = {"Jonas", "Ona", "Žydrūnas", "Rūta", "Petras", "Aušra", "Vytautas", "Eglė"};
const std::vector<std::string> kSurnames = {"Petraitis", "Kazlauskienė", "Šimkus", "Jankauskaitė", "Žukauskas",
                                            "Butkienė", "Paulauskas", "Čepulienė"};
const std::vector<std::string> kStreets = {"Gedimino pr.", "Laisvės al.", "Vilniaus g.", "Žalgirio g.", "Šeimyniškių g.",
                                           "Ąžuolyno g.", "Tilžės g.", "Kęstučio g."};
// Ids of the warehouses. The code counts on exactly three: catalogues() pairs them by index with
// three names, and other steps use % 3 or range(0, 2) as an index.
const std::vector<std::string> kWarehouses = {"A", "B", "C"};
const Date kStart{2004, 1, 2};
// Day 0 and day 700 are both possible, so the dates run from 2 January 2004 to 2 December 2005.
// Returns and payments of sales, at most 20 days later, still fall within 2005.
constexpr int kDays = 700;  // documents from January 2004 to the end of 2005

std::string address(Rng& rng) { return rng.pick(kStreets) + " " + std::to_string(rng.range(1, 120)); }
// Starting at 10000 gives five digits without padding.
std::string postcode(Rng& rng) { return "LT-" + std::to_string(rng.range(10000, 99999)); }
// A time between 8:00:00 and 18:59:59. The parts of a braced list are evaluated from left to
// right, so the three draws go to hour, minute and second in that order.
DateTime at(const Date& d, Rng& rng) { return {d, rng.range(8, 18), rng.range(0, 59), rng.range(0, 59), 0}; }

// Holds everything one build shares. It is made for a single build() call: a second one would add
// to the same tables, lists and counters.
class Firm {
public:
    // The seed is a constant, so the scale alone tells two firms apart. The scale must be 1 or
    // more, which demo_firm() checks; otherwise the lists that the steps draw from would stay
    // empty.
    Firm(int scale) : scale_(scale), rng_(0x6F78615F64656D6Full) {}

    // The order of the steps is a chain of needs: sales() draws from products and buyers,
    // returns() from sales, the stock layers in purchases() from sales and purchase lines, and the
    // payments from both sales and purchases.
    std::vector<DemoStatement> build() {
        catalogues();
        rights_and_users();
        products_and_customers();
        sales();
        returns();
        purchases();
        other_documents();
        payments_and_journal();
        rows_of_steps_117_to_133();
        std::vector<DemoStatement> out;
        // Tables go out in the order in which table() was called, so catalogues stand before the
        // documents that use their ids.
        for (const Table* t : tables_) t->emit(out);
        // The tail reads sablonai and useriai on the server, so it has to follow their INSERTs.
        out.insert(out.end(), tail_.begin(), tail_.end());
        // Comes last because by now each step has taken its numbers.
        out.push_back(counters_.update());
        return out;
    }

private:
    // Opens a table and returns a reference that stays good while more tables are opened, since a
    // std::list does not move its elements. A second call with the same name makes a separate
    // object with its own columns, sent at its own place in the order.
    Table& table(std::string name, std::vector<std::string> columns) {
        owned_.emplace_back(std::move(name), std::move(columns));
        tables_.push_back(&owned_.back());
        return owned_.back();
    }
    // Scales a basic count: n(40) is 40 at scale 1 and 80 at scale 2.
    int n(int base) const { return base * scale_; }
    Date some_day() { return kStart.plus_days(rng_.range(0, kDays)); }
    // Draws a new time on each call. Where two columns or rows must show the same moment, the
    // result has to be kept in a variable.
    DateTime stamp(const Date& d) { return at(d, rng_); }

    // For catalogues that need only a name. Their keys are not given, so other rows refer to them
    // by position counted from 1, and the order of the names matters.
    void named(const std::string& t, const std::string& col, const std::vector<std::string>& names) {
        auto& tab = table(t, {col});
        for (const auto& s : names) tab.row({lit(s)});
    }

    void catalogues() {
        // Customers refer to countries by position: 1 is Lietuva and 2 is Latvija, the one that
        // foreign customers get.
        auto& salys = table("salys", {"sal_pav", "sal_pav_en", "sal_kodas"});
        salys.row({lit("Lietuva"), lit("Lithuania"), lit("LT")});
        salys.row({lit("Latvija"), lit("Latvia"), lit("LV")});
        salys.row({lit("Lenkija"), lit("Poland"), lit("PL")});
        // Customers draw cities 1 to 5, and foreign ones get 6, Ryga, which belongs to country 2
        // above. A name put in before these would move them apart.
        named("miestai", "mie_pav", {"Vilnius", "Kaunas", "Klaipėda", "Šiauliai", "Panevėžys", "Ryga", "Varšuva"});
        // The kind of an account below is its position in this list: kind 5 is Pajamos and kind 6
        // is Sąnaudos.
        named("spl_rusys", "splr_pav", {"Ilgalaikis turtas", "Trumpalaikis turtas", "Nuosavas kapitalas",
                                        "Įsipareigojimai", "Pajamos", "Sąnaudos"});
        auto& spl = table("splanas", {"spl_id", "spl_pav", "spl_gylis", "spl_spl_id", "spl_splr_id", "spl_tipas"});
        // A null parent marks a top account, written at level 1 with NULL as its parent; the
        // others stand at level 2. The ids are used as literals in the document rows, so an
        // account renamed here must be renamed there.
        struct Acc { const char *id, *pav, *parent; int kind; };
        for (const Acc& a : std::vector<Acc>{{"2", "Trumpalaikis turtas", nullptr, 2},
                                             {"201", "Atsargos", "2", 2},
                                             {"2021", "Sumokėti avansai", "2", 2},
                                             {"241", "Pirkėjų įsiskolinimas", "2", 2},
                                             {"2441", "Gautinas PVM", "2", 2},
                                             {"271", "Kasa", "2", 2},
                                             {"272", "Sąskaitos bankuose", "2", 2},
                                             {"4", "Įsipareigojimai", nullptr, 4},
                                             {"443", "Skolos tiekėjams", "4", 4},
                                             {"444", "Gauti avansai", "4", 4},
                                             {"4492", "Mokėtinas PVM", "4", 4},
                                             {"5", "Pajamos", nullptr, 5},
                                             {"500", "Pardavimo pajamos", "5", 5},
                                             {"6", "Sąnaudos", nullptr, 6},
                                             {"600", "Parduotų prekių savikaina", "6", 6},
                                             {"63", "Veiklos sąnaudos", "6", 6}})
            spl.row({lit(a.id), lit(a.pav), lit(a.parent ? 2 : 1), a.parent ? lit(a.parent) : kNull, lit(a.kind),
                     lit(a.parent ? 2 : 1)});
        // Customers use these by position: 1 for companies that buy, 2 for private buyers, 3 for
        // suppliers.
        named("kgrupes", "kgr_pav", {"Didmeninai pirkėjai", "Mažmeniniai pirkėjai", "Tiekėjai"});
        named("rizgrupes", "riz_pav", {"Maža rizika", "Vidutinė rizika", "Didelė rizika"});
        // Products draw a maker from 1 to 5, so the number of names must match that range.
        named("gamintojai", "gam_pav", {"Švyturys", "Rokiškio sūris", "Vilniaus duona", "Žalvaris", "Ąžuolo baldai"});
        auto& ser = table("sertifikatai", {"ser_nr", "ser_pav"});
        ser.row({lit("LT-0012"), lit("Atitikties sertifikatas")});
        ser.row({lit("LT-0345"), lit("Kokybės sertifikatas")});
        ser.row({lit("EU-7781"), lit("Europos atitikties deklaracija")});
        // The positions 1 to 4 are the job numbers of the employees further down.
        auto& par = table("pareigos", {"par_pav", "par_pav1"});
        par.row({lit("Direktorius"), lit("direktoriaus")});
        par.row({lit("Vyr. buhalterė"), lit("vyr. buhalterės")});
        par.row({lit("Vadybininkas"), lit("vadybininko")});
        par.row({lit("Sandėlininkas"), lit("sandėlininko")});
        auto& vez = table("vezejai", {"vez_id", "vez_pav"});
        vez.row({lit("1"), lit("UAB „Greiti ratai“")});
        vez.row({lit("2"), lit("Kurjerių tarnyba")});
        // Bank accounts refer to these three by position; customers draw from 1 to 3.
        auto& ban = table("bankai", {"ban_pav", "ban_kodas"});
        ban.row({lit("AB „Šiaulių bankas“"), lit("71800")});
        ban.row({lit("AB SEB bankas"), lit("70440")});
        ban.row({lit("Swedbank, AB"), lit("73000")});
        named("filialai", "fil_pav", {"Vilniaus filialas", "Kauno filialas"});
        named("sgrupes", "sgr_pav", {"Didmeniniai sandėliai", "Parduotuvės"});
        // The one cash register. The receipts name it by its id "1" and use the same account, 271.
        auto& eka = table("eka", {"eka_id", "eka_pav", "eka_san_id", "eka_spl_id"});
        eka.row({lit("1"), lit("Kasos aparatas Nr. 1"), lit("C"), lit("271")});
        // The first account is the main one, and payments made through the bank refer to it as
        // number 1.
        auto& rekb = table("rek_bankai", {"rekb_ban_id", "rekb_saskaita", "rekb_spl_id", "rekb_pagrindinis"});
        rekb.row({lit(1), lit("LT717180000012345678"), lit("272"), lit(1)});
        rekb.row({lit(2), lit("LT127044000087654321"), lit("272"), lit(0)});
        named("vadybininkai", "vad_pav", {"Tomas Vaitkus", "Jūratė Šalnienė"});
        named("asmenys", "asm_pav", {"Antanas Žemaitis", "Laima Čėsnienė"});
        named("dvietos", "dv_pav", {"Biuras", "Sandėlis"});
        named("itipai", "itip_pav", {"Kompiuteris", "Spausdintuvas"});
        named("rusys", "rus_pav", {"Prekės", "Paslaugos", "Tara"});
        named("priezastys", "priez_pav", {"Sugadinta", "Pasibaigė galiojimas", "Trūkumas"});
        // The third value marks 2004 as closed and 2005 as open. The two years together cover the
        // documents dated by some_day().
        auto& per = table("periodai", {"per_nuo", "per_iki", "per_uzdarytas"});
        per.row({lit(Date{2004, 1, 1}), lit(Date{2004, 12, 31}), lit(1)});
        per.row({lit(Date{2005, 1, 1}), lit(Date{2005, 12, 31}), lit(0)});

        auto& san = table("sandeliai", {"san_id", "san_pav", "san_adresas", "san_dar_id", "san_fil_id", "san_sgr_id"});
        const std::vector<std::string> san_names = {"Centrinis sandėlis", "Kauno sandėlis", "Klaipėdos parduotuvė"};
        // Warehouse and name are paired by index. The employee ids "1" to "3" are written before
        // the employees exist, counting on their counter to start at 1. The branch alternates: A
        // gets 1, B gets 2 and C gets 1.
        for (size_t i = 0; i < kWarehouses.size(); ++i)
            san.row({lit(kWarehouses[i]), lit(san_names[i]), lit(address(rng_)), lit(std::to_string(i + 1)),
                     lit(int(i % 2) + 1), lit(i < 2 ? 1 : 2)});
        auto& dar = table("darbuotojai", {"dar_id", "dar_pav", "dar_pav1", "dar_loginas", "dar_par_id", "dar_spl_id",
                                          "dar_san_id", "dar_fil_id", "dar_email", "dar_parasas", "dar_aktyvus",
                                          "dar_mater_ats", "dar_idata", "dar_ivede"});
        // par is a position in pareigos. It also picks the warehouse by par % 3, so job 3 gives A,
        // jobs 1 and 4 give B, and job 2 gives C. Only job 4 gets 1 in dar_mater_ats.
        struct Emp { const char *pav, *pav1, *login; int par; };
        for (const Emp& e : std::vector<Emp>{{"Algirdas Žemaitis", "Algirdo Žemaičio", "admin", 1},
                                             {"Jolanta Šimkienė", "Jolantos Šimkienės", "jolanta", 2},
                                             {"Jonas Petraitis", "Jono Petraičio", "jonas", 3},
                                             {"Ona Kazlauskienė", "Onos Kazlauskienės", "ona", 3},
                                             {"Rimas Čepulis", "Rimo Čepulio", "rimas", 4}}) {
            std::string id = counters_.next("darbuotojai");
            // Kept for payments_and_journal(), which hands out cash advances to the employees in
            // turn.
            employees_.push_back(id);
            dar.row({lit(id), lit(e.pav), lit(e.pav1), lit(e.login), lit(e.par), lit("241"),
                     lit(kWarehouses[size_t(e.par % 3)]), lit(1), lit(std::string(e.login) + "@prekyba.lt"),
                     lit(std::string("Pagarbiai,\n") + e.pav), lit(1), lit(e.par == 4 ? 1 : 0),
                     lit(DateTime{Date{2003, 12, 1}, 9, 0, 0, 0}), lit("admin")});
        }
        auto& rek = table("rekvizitai", {"rek_pav", "rek_kodasi", "rek_adresas", "rek_indeksas", "rek_mie_id",
                                         "rek_sal_id", "rek_tel", "rek_email", "rek_www", "rek_mokpvm", "rek_vad_id"});
        rek.row({lit("UAB „Šiaurės prekyba“"), lit("123456789"), lit("Žalgirio g. 12"), lit("LT-09300"), lit(1), lit(1),
                 lit("+370 5 212 3456"), lit("info@prekyba.lt"), lit("www.prekyba.lt"), lit(1), lit("1")});
    }

    // The group ids are fixed texts repeated in the users and the rights, so a change to one of
    // them has to be made in all three places.
    void rights_and_users() {
        auto& grupe = table("grupe", {"grup_id", "grup_pav", "grup_lygis", "grup_pastaba", "grup_ivede", "grup_idata"});
        // One fixed moment for all these rows, so this step uses no draw and can change without
        // moving the random data after it.
        const DateTime made{Date{2003, 12, 1}, 9, 30, 0, 0};
        grupe.row({lit("_A7K2M9Q4X"), lit("Administratoriai"), lit(9), lit("Visos teisės"), lit("admin"), lit(made)});
        grupe.row({lit("_B3N8R5T1Z"), lit("Buhalterija"), lit(5), lit("Apskaitos darbuotojai"), lit("admin"), lit(made)});
        auto& users = table("useriai", {"user_id", "user_pav", "user_vardas", "user_grup_id", "user_idata", "user_ivede"});
        // The second value matches the login of an employee in catalogues(); three of the five
        // employees get a user.
        users.row({lit("_C4P7W2E6Y"), lit("admin"), lit("Algirdas Žemaitis"), lit("_A7K2M9Q4X"), lit(made), lit("admin")});
        users.row({lit("_D9H3J6L8V"), lit("jolanta"), lit("Jolanta Šimkienė"), lit("_B3N8R5T1Z"), lit(made), lit("admin")});
        users.row({lit("_E2F5G8K1U"), lit("jonas"), lit("Jonas Petraitis"), lit("_B3N8R5T1Z"), lit(made), lit("admin")});
        // The older rights tree with ten-character group ids; the rights restructuring rebuilds it.
        auto& tgr = table("teigrupes", {"tgr_id", "tgr_pav", "tgr_tgr_id", "tgr_ivede", "tgr_idata"});
        // The root has an empty text as its parent, not NULL, unlike the accounts in splanas.
        struct G { const char *id, *pav, *parent; };
        for (const G& g : std::vector<G>{{"menu", "Meniu", ""}, {"menu.pard", "Meniu -> Pardavimai", "menu"},
                                         {"menu.pirk", "Meniu -> Pirkimai", "menu"}, {"pard", "Pardavimai", "menu.pard"},
                                         {"pirk", "Pirkimai", "menu.pirk"}})
            tgr.row({lit(g.id), lit(g.pav), lit(g.parent), lit("admin"), lit(made)});
        auto& teif = table("teisiu_formos", {"teif_id", "teif_pav", "teif_tgr_id", "teif_ivede", "teif_idata"});
        // The beginning of each id decides its group below, so a new right has to start with one
        // of the known prefixes.
        const std::vector<std::pair<std::string, std::string>> rights = {
            {"menu_pard_pard", "Menu->Pardavimai->Pardavimai"}, {"menu_pirk_pirk", "Menu->Pirkimai->Pirkimai"},
            {"pard_na", "Pardavimai -> Naujas"}, {"pard_ta", "Pardavimai -> Taisyti"}, {"pard_tr", "Pardavimai -> Trinti"},
            {"pard_sp", "Pardavimai -> Spausdinti"}, {"pirk_na", "Pirkimai -> Naujas"}, {"pirk_ta", "Pirkimai -> Taisyti"}};
        for (const auto& [id, pav] : rights) {
            // The two menu prefixes are tested first, because the first four letters of
            // menu_pard_pard would give the group "menu". For the others the four letters are the
            // group: pard_na gives "pard".
            std::string group = id.rfind("menu_pard", 0) == 0 ? "menu.pard"
                                : id.rfind("menu_pirk", 0) == 0 ? "menu.pirk"
                                : id.substr(0, 4);
            teif.row({lit(id), lit(pav), lit(group), lit("admin"), lit(made)});
        }
        auto& tei = table("teises", {"tei_id", "tei_forma", "tei_usergrup_id", "tei_tipas", "tei_visible", "tei_enable",
                                     "tei_ivede", "tei_idata"});
        // Runs on through both kinds of row below, so ids stay unique across the two user groups.
        int k = 0;
        for (const auto& [id, pav] : rights) {
            // Adding 100000000 and cutting off the leading 1 pads the number to eight digits: k =
            // 3 gives 100000003 and then _T00000003, ten characters in all.
            tei.row({lit("_T" + std::to_string(100000000 + k++).substr(1)), lit(id), lit("_A7K2M9Q4X"), lit("G"), lit(1),
                     lit(1), lit("admin"), lit(made)});
            // The second group gets the rights whose id does not begin with pirk; menu_pirk_pirk
            // begins with menu and is kept. That makes 8 + 6 = 14 rows. Its right pard_tr is
            // visible but has 0 in tei_enable.
            if (id.rfind("pirk", 0) != 0)
                tei.row({lit("_T" + std::to_string(100000000 + k++).substr(1)), lit(id), lit("_B3N8R5T1Z"), lit("G"),
                         lit(1), lit(id == "pard_tr" ? 0 : 1), lit("admin"), lit(made)});
        }
        auto& sab = table("sablonai", {"sab_pav", "sab_text1", "sab_ivede", "sab_idata", "sab_pastaba", "sab_rep_forma",
                                       "sab_rep_reportas"});
        // forma and rep are carried over by the grants below, which find the first template by its
        // rep value, pard_sf1.
        struct S { const char *pav, *forma, *rep; };
        for (const S& s : std::vector<S>{{"PVM sąskaita faktūra", "pard_dok", "pard_sf1"},
                                         {"Sąskaita faktūra (be PVM)", "pard_dok", "pard_sf2"},
                                         {"Kasos pajamų orderis", "mok_dok", "mok_dok1"},
                                         {"Prekių sąrašas", "at_prekes", "at_prekes1"},
                                         {"Pardavimų ataskaita", "at_pard", "at_pard1"}})
            sab.row({lit(s.pav), lit(""), lit("admin"), lit(made), lit(s.pav), lit(s.forma), lit(s.rep)});
        // Grants by the template keys the server gave; the older form id "pard_sf" too.
        tail_.push_back({"reportai_user",
                         "INSERT INTO reportai_user (repu_forma, repu_user, repu_sab_id)\n"
                         "SELECT s.sab_rep_forma, u.user_pav, s.sab_id FROM sablonai s CROSS JOIN useriai u"});
        // Adds a second grant per user for the first template only. The five templates and three
        // users above give 15 grants in the first statement and 3 in this one.
        tail_.push_back({"reportai_user",
                         "INSERT INTO reportai_user (repu_forma, repu_user, repu_sab_id)\n"
                         "SELECT 'pard_sf', u.user_pav, s.sab_id FROM sablonai s CROSS JOIN useriai u\n"
                         "WHERE s.sab_rep_reportas = 'pard_sf1'"});

        auto& aoph = table("autooperacijos_h", {"aoph_id", "aoph_kas", "aoph_pav", "aoph_pagrindinis", "aoph_aktyvus",
                                                "aoph_ivede", "aoph_idata"});
        auto& aopd = table("autooperacijos_d", {"aopd_aoph_id", "aopd_hiddet", "aopd_grup", "aopd_spl_id", "aopd_suma1",
                                                "aopd_pvm1", "aopd_teig_debkre", "aopd_neig_debkre", "aopd_turinys",
                                                "aopd_turinys_pav", "aopd_ivede", "aopd_idata"});
        // A null spl leaves the account open and is written as NULL. side is 1 or 2, and nothing
        // else fits the 3 - side used below.
        struct L { int hiddet, grup; const char* spl; int suma, pvm, side; };
        struct T { const char *id, *kas, *pav; int main; std::vector<L> lines; };
        // The documents name these templates by id: Pard on sales, Pard.POS on receipts, Pardg on
        // sale returns and Pirk on purchases. The ids here and there must stay the same.
        const std::vector<T> templates = {
            {"Pard", "pard", "Prekių pardavimas", 1, {{1, 1, nullptr, 1, 1, 1}, {2, 1, nullptr, 1, 0, 2}, {1, 2, "4492", 0, 1, 2}}},
            {"Pard.POS", "pardpos", "Pardavimas per kasos aparatą", 1, {{1, 2, "271", 1, 1, 1}, {2, 1, nullptr, 1, 0, 2}, {1, 2, "4492", 0, 1, 2}}},
            {"Pardg", "pardg", "Prekių grąžinimas", 1, {{1, 1, nullptr, 1, 1, 2}, {2, 1, nullptr, 1, 0, 1}, {1, 2, "4492", 0, 1, 1}}},
            {"Pirk", "pirk", "Prekių pirkimas", 1, {{2, 1, nullptr, 1, 0, 1}, {1, 2, "2441", 0, 1, 1}, {1, 1, nullptr, 1, 1, 2}}},
            {"Pirk.G!PVM", "pirkg", "Grąžinimas tiekėjui be PVM", 0, {{2, 1, nullptr, 1, 0, 2}, {1, 1, nullptr, 1, 0, 1}}},
        };
        for (const T& t : templates) {
            aoph.row({lit(t.id), lit(t.kas), lit(t.pav), lit(t.main), lit(1), lit("admin"), lit(made)});
            // The second side column is always the opposite of the first, as 3 - 1 = 2 and 3 - 2 =
            // 1. The group of the line decides both its text code and its text.
            for (const L& l : t.lines)
                aopd.row({lit(t.id), lit(l.hiddet), lit(l.grup), l.spl ? lit(l.spl) : kNull, lit(l.suma), lit(l.pvm),
                          lit(l.side), lit(3 - l.side), lit(l.grup == 1 ? 2 : 3),
                          lit(l.grup == 1 ? "" : "PVM {m.dok_nr}"), lit("admin"), lit(made)});
        }
    }

    void products_and_customers() {
        auto& pgr = table("pgrupes", {"pgr_id", "pgr_pav", "pgr_antkainis"});
        // Goods draw from the first five entries by index, and services use the sixth by its id. A
        // new group for goods therefore needs a place before PASLAUGOS and a wider draw.
        const std::vector<std::pair<std::string, std::string>> groups = {
            {"MAISTAS", "Maisto prekės"}, {"GERIMAI", "Gėrimai"}, {"BUITIS", "Buitinės prekės"},
            {"STATYBA", "Statybinės medžiagos"}, {"IRANKIAI", "Įrankiai"}, {"PASLAUGOS", "Paslaugos"}};
        // The markup grows by 5 with the index, from 10.00 for the first group to 35.00 for the
        // sixth.
        for (size_t i = 0; i < groups.size(); ++i)
            pgr.row({lit(groups[i].first), lit(groups[i].second), lit(Decimal::from_units(int64_t(10 + 5 * i) * 100, 2))});

        auto& pre = table("prekes", {"pre_id", "pre_pav", "pre_pav_en", "pre_code", "pre_gamkodas", "pre_barkodas_vnt",
                                     "pre_barkodas_pak", "pre_tipas", "pre_pvm", "pre_kaina_a", "pre_kaina_ap", "pre_kaina_b",
                                     "pre_kaina_bp", "pre_kaina_c", "pre_kaina_cp", "pre_kaina_p", "pre_kaina_pp",
                                     "pre_kaina_s", "pre_kaina_sp", "pre_pirk1", "pre_pirkp1", "pre_savik1", "pre_savikp1",
                                     "pre_vnt", "pre_pak", "pre_vnt_en", "pre_pak_en", "pre_svoris_vnt", "pre_svoris_pak",
                                     "pre_pgr_id", "pre_gam_id", "pre_ser_id", "pre_spl_id", "pre_kln_id", "pre_galioja_iki",
                                     "pre_aktyvus", "pre_idata", "pre_ivede"});
        auto& lik = table("likuciai", {"lik_pre_id", "lik_san_id", "lik_kaina_a", "lik_kaina_ap", "lik_kaina_b",
                                       "lik_kaina_bp", "lik_kaina_c", "lik_kaina_cp", "lik_kaina_p", "lik_kaina_pp",
                                       "lik_kaina_s", "lik_kaina_sp"});
        // Repeated values act as weights: of five equal chances three give 18, one gives 5 and one
        // gives 0.
        const std::vector<Decimal> rates = {Decimal(18), Decimal(18), Decimal(18), Decimal(5), Decimal(0)};
        for (int i = 0; i < n(40); ++i) {
            Product p;
            // Ids run 1, 2, 3 in step with the positions in products_, and product() relies on
            // this. No other code may take a number from this counter or skip the push_back below.
            p.id = counters_.next("prekes");
            // The eighth of every eight products is a service, which gives 35 goods and 5 services
            // at scale 1, so both lists have entries.
            p.tipas = i % 8 == 7 ? 2 : 1;
            // Services have a fixed rate and use no draw here.
            p.pvm = p.tipas == 2 ? Decimal(18) : rng_.pick(rates);
            // Between 0.30 and 400.00. The other prices follow from it: a pirk of 8.00 at rate 18
            // gives price 10.00, gross 11.80 and pirkp 9.44, and below that b = 9.50 and c = 9.00.
            p.pirk = money(rng_.range(30, 40000));
            p.price = r2(p.pirk * Decimal::of("1.25"));
            p.gross = gross_of(p.price, p.pvm);
            p.pirkp = gross_of(p.pirk, p.pvm);
            // Prices at 95 and 90 percent of the list price. They are not kept in Product:
            // purchases() and the supplier orders work them out again with the same factors, so a
            // change here belongs there too.
            Decimal b = r2(p.price * Decimal::of("0.95")), c = r2(p.price * Decimal::of("0.90"));
            // Nouns and kinds are drawn freely and may repeat; the number at the end keeps the
            // names distinct.
            std::string name = p.tipas == 2 ? rng_.pick(kServices) + " " + std::to_string(i + 1)
                                            : rng_.pick(kNouns) + ", " + rng_.pick(kKinds) + " " + std::to_string(i + 1);
            std::string group = p.tipas == 2 ? "PASLAUGOS" : groups[size_t(rng_.range(0, 4))].first;
            bool weighed = p.tipas == 1 && rng_.chance(60);
            // Optional columns depend on i, so that filled and empty cases both occur at any
            // scale: a certificate on each tenth product, an expiry date on goods with i divisible
            // by 4, and 0 in pre_aktyvus for each 25th. The day is 1 + i % 28, so it exists in
            // every month.
            pre.row({lit(p.id), lit(name), lit("Item " + std::to_string(i + 1)), lit("P" + std::to_string(1000 + i)),
                     lit("G-" + std::to_string(rng_.range(10000, 99999))),
                     p.tipas == 1 ? lit("477" + std::to_string(100000000 + i)) : lit(""), lit(""), lit(p.tipas), lit(p.pvm),
                     lit(p.price), lit(p.gross), lit(b), lit(gross_of(b, p.pvm)), lit(c), lit(gross_of(c, p.pvm)),
                     lit(p.pirk), lit(p.pirkp), lit(p.price), lit(p.gross), lit(p.pirk), lit(p.pirkp), lit(p.pirk),
                     lit(p.pirkp), lit(p.tipas == 2 ? "val." : "vnt."), lit(p.tipas == 2 ? "" : "dėž."),
                     lit(p.tipas == 2 ? "h" : "pcs"), lit(p.tipas == 2 ? "" : "box"),
                     weighed ? lit(Decimal::from_units(rng_.range(50, 25000), 3)) : lit(0),
                     weighed ? lit(Decimal::from_units(rng_.range(1000, 90000), 3)) : lit(0), lit(group),
                     p.tipas == 1 ? lit(rng_.range(1, 5)) : kNull, i % 10 == 0 ? lit(1 + i % 3) : kNull,
                     lit(p.tipas == 2 ? "500" : "201"), kNull,
                     p.tipas == 1 && i % 4 == 0 ? lit(Date{2006, 1 + i % 12, 1 + i % 28}) : kNull, lit(i % 25 == 24 ? 0 : 1),
                     lit(DateTime{Date{2003, 12, 15}, 10, i % 60, 0, 0}), lit("admin")});
            if (p.tipas == 1) {
                int first = rng_.range(0, 2), count = rng_.range(1, 3);
                // Walks on from a random start and wraps round: first = 2 with count = 2 gives C
                // and then A. As count is at most 3, no warehouse comes twice for one product. The
                // rows carry prices but no quantity.
                for (int w = 0; w < count; ++w) {
                    const std::string& san = kWarehouses[size_t((first + w) % 3)];
                    lik.row({lit(p.id), lit(san), lit(p.price), lit(p.gross), lit(b), lit(gross_of(b, p.pvm)), lit(c),
                             lit(gross_of(c, p.pvm)), lit(p.pirk), lit(p.pirkp), lit(p.price), lit(p.gross)});
                }
            }
            // The lists below store positions, not pointers, because products_ may move its
            // elements while it grows. The push has to come first so that size() - 1 is the
            // position of this product.
            products_.push_back(p);
            (p.tipas == 1 ? goods_ : services_).push_back(products_.size() - 1);
        }

        auto& kln = table("klientai", {"kln_id", "kln_pav", "kln_pav1", "kln_adresas", "kln_indeksas", "kln_mie_id",
                                       "kln_sal_id", "kln_ak", "kln_kodasi", "kln_kodasp", "kln_patento_nr", "kln_email",
                                       "kln_tel", "kln_faks", "kln_kln_id", "kln_mokpvm", "kln_pirkejas", "kln_skolap",
                                       "kln_skolat", "kln_antkainis", "kln_ap_term_pirk", "kln_kgr_id", "kln_vez_id",
                                       "kln_idata", "kln_ivede"});
        auto& klnk = table("kln_kontaktai", {"klnk_kln_id", "klnk_pav", "klnk_tel", "klnk_pareigos"});
        auto& klnb = table("kln_bankai", {"klnb_kln_id", "klnb_ban_id", "klnb_saskaita", "klnb_pagrindinis"});
        auto& klna = table("kln_adresai", {"klna_kln_id", "klna_adresas", "klna_indeksas", "klna_mie_id", "klna_sal_id",
                                           "klna_pagrindinis"});
        for (int i = 0; i < n(30); ++i) {
            Customer c;
            c.id = counters_.next("klientai");
            // Three of every four customers are companies. With the tests on i below this mixes
            // the cases in a fixed pattern, without using draws.
            c.company = i % 4 != 3;
            // At scale 1 this gives 24 buyers and 6 suppliers, so neither list that the documents
            // draw from is empty.
            c.buyer = i % 5 != 4;  // every fifth is a supplier
            c.vat_payer = c.company && i % 7 != 6;
            std::string name;
            if (i == 2) name = "O'Brien & Co";  // a quote in a name
            else if (c.company)
                name = rng_.pick(kFirmForms) + " „" + rng_.pick(kFirmNames) + "“" + (i % 3 == 0 ? " ir partneriai" : "");
            else
                name = rng_.pick(kFirstNames) + " " + rng_.pick(kSurnames);
            int city = rng_.range(1, 5);
            bool foreign = i % 13 == 12;
            // Companies fill kln_kodasi with nine digits, private persons fill kln_ak with eleven,
            // and the other column stays an empty text. kln_kln_id points three customers back and
            // only to a buyer: i = 16 refers to id 14, while i = 27 would meet the supplier at
            // index 24 and gets NULL. The current customer is not in customers_ yet, so it cannot
            // refer to itself. Only the debt column that fits the role is drawn; the other is
            // zero.
            kln.row({lit(c.id), lit(name), lit(i % 6 == 0 ? name + " (filialas)" : ""), lit(address(rng_)),
                     lit(postcode(rng_)), lit(foreign ? 6 : city), lit(foreign ? 2 : 1),
                     c.company ? lit("") : lit(std::to_string(rng_.range(3, 4)) + std::to_string(rng_.range(100000000, 999999999)) + "1"),
                     c.company ? lit(std::to_string(rng_.range(100000000, 399999999))) : lit(""),
                     c.vat_payer ? lit("LT" + std::to_string(rng_.range(100000000, 999999999))) : lit(""), lit(""),
                     i % 3 == 1 ? lit("") : lit("info" + std::to_string(i + 1) + "@pastas.lt"),
                     lit("+370 6" + std::to_string(rng_.range(1000000, 9999999))), lit(""),
                     i > 5 && i % 11 == 5 && customers_[size_t(i - 3)].buyer ? lit(customers_[size_t(i - 3)].id) : kNull,
                     lit(c.vat_payer ? 1 : 0), lit(c.buyer ? 1 : 0), lit(money(c.buyer ? rng_.range(0, 50000) : 0)),
                     lit(money(c.buyer ? 0 : rng_.range(0, 80000))), lit(Decimal::from_units(rng_.range(0, 3) * 500, 2)),
                     lit(c.company ? 30 : 14), lit(c.buyer ? (c.company ? 1 : 2) : 3), i % 9 == 0 ? lit(std::to_string(1 + i % 2)) : kNull,
                     lit(DateTime{Date{2003, 12, 20}, 11, i % 60, 0, 0}), lit("admin")});
            if (c.company && rng_.chance(60)) {
                int contacts = rng_.range(1, 2);
                for (int k = 0; k < contacts; ++k)
                    klnk.row({lit(c.id), lit(rng_.chance(15) ? "" : rng_.pick(kFirstNames) + " " + rng_.pick(kSurnames)),
                              lit("+370 5 " + std::to_string(rng_.range(2000000, 2999999))),
                              lit(k == 0 ? "Direktorius" : "Pirkimų vadybininkė")});
            }
            if (c.company && rng_.chance(70)) {
                // Drawn before the first row, because its main flag depends on whether a second
                // account follows. Either way exactly one account of the customer has the flag
                // set.
                bool two = rng_.chance(25);
                klnb.row({lit(c.id), lit(rng_.range(1, 3)), lit("LT" + std::to_string(rng_.range(10, 99)) + "7044000" +
                                                                std::to_string(rng_.range(100000000, 999999999))),
                          lit(two ? 0 : 1)});
                if (two)
                    klnb.row({lit(c.id), lit(rng_.range(1, 3)), lit("LT" + std::to_string(rng_.range(10, 99)) + "7300010" +
                                                                    std::to_string(rng_.range(100000000, 999999999))),
                              lit(1)});
            }
            // Open to private persons as well, unlike the contacts and bank accounts above.
            if (rng_.chance(30))
                klna.row({lit(c.id), lit(address(rng_)), lit(postcode(rng_)), lit(city), lit(1), lit(1)});
            // Stored last, after the row has looked back at earlier customers; the indices follow
            // the same scheme as for the products.
            customers_.push_back(c);
            (c.buyer ? buyers_ : suppliers_).push_back(customers_.size() - 1);
        }

        auto& prea = table("pre_analogai", {"prea_pre_id", "prea_pre_id_analog"});
        for (int i = 0; i < n(6); ++i) {
            // The references hold because products_ no longer grows. The two draws are
            // independent, so a may equal b here as well.
            const Product& a = products_[rng_.pick(goods_)];
            const Product& b = products_[rng_.pick(goods_)];
            prea.row({lit(a.id), lit(b.id)});
            // At i = 0 and i = 3 for scale 1, which with the self-pair below makes 6 + 2 + 1 = 9
            // rows.
            if (i % 3 == 0) prea.row({lit(a.id), lit(b.id)});  // the same pair entered twice
        }
        prea.row({lit(products_[goods_[0]].id), lit(products_[goods_[0]].id)});  // a product paired with itself
        auto& prek = table("pre_komplekt", {"prek_pre_id", "prek_pre_id_sud", "prek_kiekis"});
        for (int i = 0; i < n(3); ++i) {
            // Each kit gets two rows, each with its own product and a quantity of 1 to 4.
            const Product& kit = products_[rng_.pick(goods_)];
            for (int k = 0; k < 2; ++k) prek.row({lit(kit.id), lit(products_[rng_.pick(goods_)].id), lit(qty(rng_.range(1, 4)))});
        }
    }

    // Line prices with an occasional discount off the list price.
    void sales() {
        auto& h = table("pardavimai_h", {"parh_id", "parh_nr", "parh_serija", "parh_sf_nr", "parh_data", "parh_data_dok",
                                         "parh_apmoketi_iki", "parh_kln_id", "parh_san_id", "parh_patvirtinta", "parh_tipas",
                                         "parh_val_id", "parh_kln_mokpvm", "parh_par_pard", "parh_par_pardp",
                                         "parh_par_pard_k", "parh_par_pardp_k", "parh_isd_pard", "parh_isd_pardp",
                                         "parh_moketi", "parh_skola", "parh_aoph_id", "parh_spl_id", "parh_idata",
                                         "parh_ivede"});
        auto& d = table("pardavimai_d", {"pard_id", "pard_parh_id", "pard_pre_id", "pard_tipas", "pard_parduota",
                                         "pard_isduota", "pard_pakuote", "pard_pakuoteje", "pard_kursas", "pard_pard",
                                         "pard_pardp", "pard_pard_k", "pard_pardp_k", "pard_pvm", "pard_pirk", "pard_pirkp",
                                         "pard_savik", "pard_savikp", "pard_spl_id", "pard_idata", "pard_ivede"});
        // The header row is written after its lines, since it holds their totals, but its id is
        // drawn first because the lines need it.
        for (int i = 0; i < n(25); ++i) {
            Sale s;
            s.id = counters_.next("pardavimai_h");
            s.nr = counters_.next("pardavimai_nr");
            // Leaves out i = 5, 13, 21 and so on, so 22 of the 25 sales at scale 1 are confirmed,
            // the first one among them. Steps after this one test the flag before they build on a
            // sale.
            s.confirmed = i % 8 != 5;
            // Has its own counter, used for confirmed sales alone, so these numbers have no gaps
            // while nr counts every sale.
            s.sf_nr = s.confirmed ? counters_.next("pardavimai_sf_nr") : "";
            const Customer& c = customers_[rng_.pick(buyers_)];
            s.kln = c.id;
            // False only for a company that does not pay VAT; private persons are charged the
            // gross amount.
            s.vat_payer = c.vat_payer || !c.company;
            s.san = rng_.pick(kWarehouses);
            s.date = some_day();
            // Totals at list prices, kept beside the charged ones so that the header shows what
            // the discounts took off.
            Decimal list_net, list_gross;
            int lines = rng_.range(1, 4);
            for (int k = 0; k < lines; ++k) {
                // Only a fourth line can be a service; the first three are goods. returns()
                // touches the first two lines at most.
                const Product& p = products_[k == 3 && !services_.empty() ? rng_.pick(services_) : rng_.pick(goods_)];
                SaleLine l{counters_.next("pardavimai_d"), p.id, qty(rng_.range(1, 20)), p.price, p.gross};
                // One line in four on average gets 10 percent off. The gross price is worked out
                // anew from the reduced net: 10.00 becomes 9.00, and at rate 18 the gross is
                // 10.62. The list price stays in p for the _k columns.
                if (rng_.chance(25)) {
                    l.price = r2(p.price * Decimal::of("0.9"));
                    l.gross = gross_of(l.price, p.pvm);
                }
                // The gross total adds quantity times unit gross price per line and is not derived
                // from the net total, so by rounding it may differ slightly from net plus rate.
                s.net += r2(l.qty * l.price);
                s.gross += r2(l.qty * l.gross);
                list_net += r2(l.qty * p.price);
                list_gross += r2(l.qty * p.gross);
                // Marks the line as packed, 12 to a pack; the quantity itself stays the same.
                // Services do not reach the draw.
                bool pack = p.tipas == 1 && rng_.chance(20);
                // A line of an unconfirmed sale gets 0 as the issued quantity. The header matches
                // this with zero issued totals and no posting template.
                d.row({lit(l.id), lit(s.id), lit(p.id), lit(p.tipas), lit(l.qty), lit(s.confirmed ? l.qty : qty(0)),
                       lit(pack ? 1 : 0), lit(qty(pack ? 12 : 1)), lit(Decimal(1)), lit(l.price), lit(l.gross), lit(p.price),
                       lit(p.gross), lit(p.pvm), lit(p.pirk), lit(p.pirkp), lit(p.pirk), lit(p.pirkp),
                       lit(p.tipas == 2 ? "500" : "500"), lit(stamp(s.date)), lit("jonas")});
                s.lines.push_back(l);
            }
            // The amount to pay, on which the receipts, payments and journal entries build.
            s.moketi = s.vat_payer ? s.gross : s.net;
            h.row({lit(s.id), lit(s.nr), lit(s.confirmed ? "PRK" : ""), lit(s.sf_nr), lit(s.date), lit(s.date),
                   lit(s.date.plus_days(c.company ? 30 : 14)), lit(s.kln), lit(s.san), lit(s.confirmed ? 1 : 0),
                   lit(i % 15 == 7 ? "KK" : ""), lit("LTL"), lit(s.vat_payer ? 1 : 0), lit(s.net), lit(s.gross),
                   lit(list_net), lit(list_gross), lit(s.confirmed ? s.net : Decimal()), lit(s.confirmed ? s.gross : Decimal()),
                   lit(s.moketi), lit(s.moketi), s.confirmed ? lit("Pard") : kNull, lit("241"), lit(stamp(s.date)),
                   lit("jonas")});
            // Unconfirmed sales are stored too, so positions in sales_ stay equal to i.
            sales_.push_back(s);
        }
    }

    void returns() {
        auto& h = table("pardavimaig_h", {"pargh_id", "pargh_nr", "pargh_serija", "pargh_sf_nr", "pargh_data",
                                          "pargh_data_dok", "pargh_apmoketi_iki", "pargh_kln_id", "pargh_san_id",
                                          "pargh_patvirtinta", "pargh_val_id", "pargh_gra_pard", "pargh_gra_pardp",
                                          "pargh_moketi", "pargh_skola", "pargh_aoph_id", "pargh_spl_id", "pargh_idata",
                                          "pargh_ivede"});
        auto& d = table("pardavimaig_d", {"pargd_id", "pargd_pargh_id", "pargd_pard_id", "pargd_pre_id", "pargd_tipas",
                                          "pargd_grazinta", "pargd_kursas", "pargd_gkaina", "pargd_gkainap", "pargd_pvm",
                                          "pargd_pirk", "pargd_pirkp", "pargd_savik", "pargd_savikp", "pargd_spl_id",
                                          "pargd_idata", "pargd_ivede"});
        // purchases() adds to the same table later, so both share one run of fif_id.
        auto& fif = fifo();
        for (int i = 0; i < n(5); ++i) {
            const Sale& s = sales_[size_t(rng_.range(0, int(sales_.size()) - 1))];
            // Leaves before any counter moves. There may be fewer returns than n(5), but their
            // keys run without gaps.
            if (!s.confirmed) continue;
            std::string id = counters_.next("pardavimaig_h");
            Date day = s.date.plus_days(rng_.range(1, 20));
            Decimal net, gross;
            // Returns at most the first two lines, at the prices of the sale line and not the list
            // price.
            for (size_t k = 0; k < s.lines.size() && k < 2; ++k) {
                const SaleLine& l = s.lines[k];
                const Product& p = product(l.pre);
                // Never more than was sold on the line: 2 sold and 3 drawn gives 2.
                Decimal q = qty(std::min(int(l.qty.to_int64()), rng_.range(1, 3)));
                std::string line = counters_.next("pardavimaig_d");
                net += r2(q * l.price);
                gross += r2(q * l.gross);
                d.row({lit(line), lit(id), lit(l.id), lit(p.id), lit(p.tipas), lit(q), lit(Decimal(1)), lit(l.price),
                       lit(l.gross), lit(p.pvm), lit(p.pirk), lit(p.pirkp), lit(p.pirk), lit(p.pirkp), lit("500"),
                       lit(stamp(day)), lit("ona")});
                // Only goods have stock layers. The layer names the return line as its source with
                // code PS, and its consumer columns are empty or NULL, as nothing has been taken
                // from it.
                if (p.tipas == 1)
                    fif.row({lit(counters_.next("fifas")), lit(p.id), lit(s.san), lit(day), lit("PS"), lit(line), lit(""),
                             kNull, kNull, lit(q), lit(q), lit(qty(0)), lit(p.pirk), lit(p.pirkp), lit(p.pirk), lit(p.pirkp)});
            }
            // The credit-note numbers are plain numerals kept as text, so the largest in text order
            // ("9" after "12") is not the largest number.
            std::string sf = std::to_string(i + 1);
            h.row({lit(id), lit(counters_.next("pardavimaig_nr")), lit("GRK"), lit(sf), lit(day), lit(day),
                   lit(day.plus_days(14)), lit(s.kln), lit(s.san), lit(1), lit("LTL"), lit(net), lit(gross),
                   lit(s.vat_payer ? gross : net), lit(s.vat_payer ? gross : net), lit("Pardg"), lit("241"),
                   lit(stamp(day)), lit("ona")});
        }
    }

    // Opens the table on first use, so whichever step comes first fixes its place in the output;
    // in build() that is returns().
    Table& fifo() {
        if (!fifas_)
            fifas_ = &table("fifas", {"fif_id", "fif_pre_id", "fif_san_id", "fif_data", "fif_iskur", "fif_iskur_id",
                                      "fif_kur", "fif_kur_id", "fif_pird_id", "fif_kiekis3", "fif_kiekis4", "fif_kiekis5",
                                      "fif_pirk", "fif_pirkp", "fif_savik", "fif_savikp"});
        return *fifas_;
    }
    // Turns an id back into a position: "1" is index 0. This holds only while the ids in products_
    // run without gaps from 1. A text that is no number makes stoi throw.
    Product& product(const std::string& id) { return products_[size_t(std::stoi(id) - 1)]; }

    void purchases() {
        auto& h = table("pirkimai_h", {"pirh_id", "pirh_data", "pirh_data_dok", "pirh_nr", "pirh_serija", "pirh_sf_nr",
                                       "pirh_kln_id", "pirh_san_id", "pirh_val_id", "pirh_kln_mokpvm", "pirh_spl_id",
                                       "pirh_aoph_id", "pirh_pir_pirk", "pirh_pir_pirkp", "pirh_pir_savik",
                                       "pirh_pir_savikp", "pirh_antkainis", "pirh_papildomos", "pirh_patvirtinta",
                                       "pirh_skola", "pirh_tipas", "pirh_idata", "pirh_ivede"});
        auto& d = table("pirkimai_d", {"pird_id", "pird_pirh_id", "pird_pre_id", "pird_pirkta", "pird_pirk", "pird_pirkp",
                                       "pird_savik", "pird_savikp", "pird_pvm", "pird_kursas", "pird_kaina_a",
                                       "pird_kaina_ap", "pird_kaina_b", "pird_kaina_bp", "pird_kaina_c", "pird_kaina_cp",
                                       "pird_kaina_p", "pird_kaina_pp", "pird_kaina_s", "pird_kaina_sp", "pird_spl_id",
                                       "pird_tipas", "pird_idata", "pird_ivede"});
        auto& fif = fifo();
        for (int i = 0; i < n(12); ++i) {
            std::string id = counters_.next("pirkimai_h");
            const Customer& c = customers_[rng_.pick(suppliers_)];
            std::string san = rng_.pick(kWarehouses);
            Date day = some_day();
            // Leaves out i = 4, 13 and so on, one in nine.
            bool confirmed = i % 9 != 4;
            Decimal net, gross;
            std::string first_line;
            int lines = rng_.range(1, 4);
            for (int k = 0; k < lines; ++k) {
                // Not const, because the line id is recorded in the product below.
                Product& p = products_[rng_.pick(goods_)];
                Decimal q = qty(rng_.range(5, 60));
                std::string line = counters_.next("pirkimai_d");
                // Remembered for the serial numbers that refer to a purchase line. There is at
                // least one line, so it is never empty.
                if (k == 0) first_line = line;
                net += r2(q * p.pirk);
                gross += r2(q * p.pirkp);
                Decimal b = r2(p.price * Decimal::of("0.95")), cc = r2(p.price * Decimal::of("0.90"));
                d.row({lit(line), lit(id), lit(p.id), lit(q), lit(p.pirk), lit(p.pirkp), lit(p.pirk), lit(p.pirkp), lit(p.pvm),
                       lit(Decimal(1)), lit(p.price), lit(p.gross), lit(b), lit(gross_of(b, p.pvm)), lit(cc),
                       lit(gross_of(cc, p.pvm)), lit(p.pirk), lit(p.pirkp), lit(p.price), lit(p.gross), lit("201"), lit(1),
                       lit(stamp(day)), lit("rimas")});
                // Lines of unconfirmed purchases stay out, so no stock layer can rest on them.
                if (confirmed) p.purchase_lines.push_back(line);
            }
            // Every fifth purchase carries extra costs of 5.00 to 50.00, the others zero. They
            // stand in their own column and are not added to net or gross.
            Decimal extra = i % 5 == 0 ? money(rng_.range(500, 5000)) : Decimal();
            // The date of the supplier's document lies 0 to 3 days before the date of entry.
            h.row({lit(id), lit(day), lit(day.plus_days(-rng_.range(0, 3))), lit(counters_.next("pirkimai_nr")), lit("TSF"),
                   lit(std::to_string(rng_.range(100000, 999999))), lit(c.id), lit(san), lit("LTL"), lit(c.vat_payer ? 1 : 0),
                   lit("443"), confirmed ? lit("Pirk") : kNull, lit(net), lit(gross), lit(net), lit(gross),
                   lit(Decimal::from_units(2500, 2)), lit(extra), lit(confirmed ? 1 : 0), lit(i % 3 == 0 ? 0 : 1),
                   lit(i % 4 == 0 ? "TK" : ""), lit(stamp(day)), lit("rimas")});
            purchases_.push_back({id, c.id, san, day, first_line});
        }
        // FIFO layers: each goods line of a confirmed sale consumes a layer that a purchase line brought in.
        for (const Sale& s : sales_) {
            // A loop of its own after all the purchases, because a sale can only be given a layer
            // once the purchase lines of its products are known.
            if (!s.confirmed) continue;
            for (const SaleLine& l : s.lines) {
                const Product& p = product(l.pre);
                // Services have no stock, and goods that no confirmed purchase brought in have no
                // line to refer to, so neither gets a layer.
                if (p.tipas != 1 || p.purchase_lines.empty()) continue;
                // The line recorded first serves all the sales of the product. The order is that
                // of generation, not of dates.
                const std::string& pird = p.purchase_lines.front();
                // PP with the purchase line is the source and SP with the sale line is the
                // consumer. fif_kiekis5 is filled only for sales with more than two lines, so both
                // a zero and a full quantity occur.
                fif.row({lit(counters_.next("fifas")), lit(p.id), lit(s.san), lit(s.date), lit("PP"), lit(pird), lit("SP"),
                         lit(l.id), lit(pird), lit(l.qty), lit(l.qty), lit(s.lines.size() > 2 ? l.qty : qty(0)), lit(p.pirk),
                         lit(p.pirkp), lit(p.pirk), lit(p.pirkp)});
            }
        }
    }

    void other_documents() {
        auto& pgh = table("pirkimaig_h", {"pirgh_id", "pirgh_data", "pirgh_data_dok", "pirgh_nr", "pirgh_serija",
                                          "pirgh_sf_nr", "pirgh_kln_id", "pirgh_san_id", "pirgh_val_id", "pirgh_spl_id",
                                          "pirgh_gra_gkaina", "pirgh_gra_gkainap", "pirgh_patvirtinta", "pirgh_skola",
                                          "pirgh_idata", "pirgh_ivede"});
        auto& pgd = table("pirkimaig_d", {"pirgd_id", "pirgd_pirgh_id", "pirgd_pre_id", "pirgd_grazinta", "pirgd_gkaina",
                                          "pirgd_gkainap", "pirgd_pirk", "pirgd_pirkp", "pirgd_savik", "pirgd_savikp",
                                          "pirgd_pvm", "pirgd_kursas", "pirgd_spl_id", "pirgd_tipas", "pirgd_pakuote",
                                          "pirgd_pakuoteje", "pirgd_idata", "pirgd_ivede"});
        for (int i = 0; i < n(3); ++i) {
            // The purchase gives the supplier, the warehouse and the starting date; the products
            // of the return are drawn independently of it.
            const Purchase& pu = purchases_[size_t(rng_.range(0, int(purchases_.size()) - 1))];
            std::string id = counters_.next("pirkimaig_h");
            Date day = pu.date.plus_days(rng_.range(1, 10));
            Decimal net, gross;
            for (int k = 0; k < 2; ++k) {
                const Product& p = products_[rng_.pick(goods_)];
                Decimal q = qty(rng_.range(1, 5));
                net += r2(q * p.pirk);
                gross += r2(q * p.pirkp);
                pgd.row({lit(counters_.next("pirkimaig_d")), lit(id), lit(p.id), lit(q), lit(p.pirk), lit(p.pirkp), lit(p.pirk),
                         lit(p.pirkp), lit(p.pirk), lit(p.pirkp), lit(p.pvm), lit(Decimal(1)), lit("201"), lit(1), lit(0),
                         lit(qty(1)), lit(stamp(day)), lit("rimas")});
            }
            // The third of every three is unconfirmed and therefore also gets 0 in pirgh_skola.
            bool confirmed = i % 3 != 2;
            pgh.row({lit(id), lit(day), lit(day), lit(counters_.next("pirkimaig_nr")), lit("GRT"), lit(std::to_string(i + 1)),
                     lit(pu.kln), lit(pu.san), lit("LTL"), lit("443"), lit(net), lit(gross), lit(confirmed ? 1 : 0),
                     lit(confirmed ? 1 : 0), lit(stamp(day)), lit("rimas")});
        }

        auto& perh = table("perkelimai_h", {"perh_id", "perh_data", "perh_nr", "perh_san1_id", "perh_san2_id",
                                            "perh_patvirtinta", "perh_idata", "perh_ivede"});
        auto& perd = table("perkelimai_d", {"perd_id", "perd_perh_id", "perd_pre_id", "perd_perkelta", "perd_pakuote",
                                            "perd_pakuoteje", "perd_tipas", "perd_pirk", "perd_pirkp", "perd_savik",
                                            "perd_savikp", "perd_idata", "perd_ivede"});
        for (int i = 0; i < n(4); ++i) {
            std::string id = counters_.next("perkelimai_h");
            Date day = some_day();
            // Adding 1 or 2 modulo 3 can never lead back to the start, so the two warehouses
            // differ: from 2 a step of 1 gives 0.
            int from = rng_.range(0, 2), to = (from + rng_.range(1, 2)) % 3;
            // Counts down so that the number of lines is drawn once, in the initializer. A draw in
            // the condition would be repeated on every pass.
            for (int k = rng_.range(1, 3); k > 0; --k) {
                const Product& p = products_[rng_.pick(goods_)];
                perd.row({lit(counters_.next("perkelimai_d")), lit(id), lit(p.id), lit(qty(rng_.range(1, 30))), lit(0),
                          lit(qty(1)), lit(1), lit(p.pirk), lit(p.pirkp), lit(p.pirk), lit(p.pirkp), lit(stamp(day)),
                          lit("rimas")});
            }
            perh.row({lit(id), lit(day), lit(counters_.next("perkelimai_nr")), lit(kWarehouses[size_t(from)]),
                      lit(kWarehouses[size_t(to)]), lit(i % 4 == 3 ? 0 : 1), lit(stamp(day)), lit("rimas")});
        }

        auto& invh = table("inventorizacija_h", {"invh_id", "invh_data", "invh_nr", "invh_san_id", "invh_idata",
                                                 "invh_ivede"});
        auto& invd = table("inventorizacija_d", {"invd_id", "invd_invh_id", "invd_pre_id", "invd_kiekis",
                                                 "invd_likutis_inv", "invd_pirk", "invd_pirkp", "invd_savik",
                                                 "invd_savikp", "invd_idata", "invd_ivede"});
        for (int i = 0; i < n(2); ++i) {
            std::string id = counters_.next("inventorizacija_h");
            // Alternates between 30 December 2004 and 30 December 2005.
            Date day{2004 + i % 2, 12, 30};
            for (int k = rng_.range(3, 6); k > 0; --k) {
                const Product& p = products_[rng_.pick(goods_)];
                // The second quantity lies within 3 of this one but never below zero: 1 with a
                // draw of -3 gives 0 and not -2.
                int counted = rng_.range(0, 40);
                invd.row({lit(counters_.next("inventorizacija_d")), lit(id), lit(p.id), lit(qty(counted)),
                          lit(qty(std::max(0, counted + rng_.range(-3, 3)))), lit(p.pirk), lit(p.pirkp), lit(p.pirk),
                          lit(p.pirkp), lit(stamp(day)), lit("rimas")});
            }
            invh.row({lit(id), lit(day), lit(counters_.next("inventorizacija_nr")), lit(kWarehouses[size_t(i % 3)]),
                      lit(stamp(day)), lit("rimas")});
        }

        auto& uph = table("uzsakymaip_h", {"uzsph_id", "uzsph_nr", "uzsph_data", "uzsph_san_id", "uzsph_kln_id",
                                           "uzsph_patvirtinta", "uzsph_parh_id", "uzsph_idata", "uzsph_ivede"});
        auto& upd = table("uzsakymaip_d", {"uzspd_id", "uzspd_uzsph_id", "uzspd_pre_id", "uzspd_tipas", "uzspd_uzsakyta",
                                           "uzspd_pakuote", "uzspd_pakuoteje", "uzspd_pvm", "uzspd_pard", "uzspd_pardp",
                                           "uzspd_pard_k", "uzspd_pardp_k", "uzspd_kursas", "uzspd_idata", "uzspd_ivede"});
        for (int i = 0; i < n(6); ++i) {
            std::string id = counters_.next("uzsakymaip_h");
            const Sale& s = sales_[size_t(rng_.range(0, int(sales_.size()) - 1))];
            // Every third order is tied to the sale drawn above, provided that it is confirmed. A
            // tied order takes the customer and warehouse of the sale and a date two days before
            // it; a free one draws its own. The sale is drawn in both cases, and the products of
            // the order are not those of the sale.
            bool linked = i % 3 == 0 && s.confirmed;
            Date day = linked ? s.date.plus_days(-2) : some_day();
            for (int k = rng_.range(1, 3); k > 0; --k) {
                const Product& p = products_[rng_.pick(goods_)];
                upd.row({lit(counters_.next("uzsakymaip_d")), lit(id), lit(p.id), lit(p.tipas), lit(qty(rng_.range(1, 15))),
                         lit(0), lit(qty(1)), lit(p.pvm), lit(p.price), lit(p.gross), lit(p.price), lit(p.gross),
                         lit(Decimal(1)), lit(stamp(day)), lit("jonas")});
            }
            uph.row({lit(id), lit(counters_.next("uzsakymaip_nr")), lit(day), lit(linked ? s.san : rng_.pick(kWarehouses)),
                     lit(linked ? s.kln : customers_[rng_.pick(buyers_)].id), lit(i % 4 == 1 ? 0 : 1),
                     linked ? lit(s.id) : kNull, lit(stamp(day)), lit("jonas")});
        }
        auto& uth = table("uzsakymait_h", {"uzsth_id", "uzsth_nr", "uzsth_san_id", "uzsth_kln_id", "uzsth_data",
                                           "uzsth_patvirtinta", "uzsth_pirh_id", "uzsth_antkainis", "uzsth_idata",
                                           "uzsth_ivede"});
        auto& utd = table("uzsakymait_d", {"uzstd_id", "uzstd_uzsth_id", "uzstd_pre_id", "uzstd_tipas", "uzstd_uzsakyta",
                                           "uzstd_pakuote", "uzstd_pakuoteje", "uzstd_pvm", "uzstd_pirk", "uzstd_pirkp",
                                           "uzstd_pard_a", "uzstd_pardp_a", "uzstd_pard_b", "uzstd_pardp_b",
                                           "uzstd_pard_c", "uzstd_pardp_c", "uzstd_idata", "uzstd_ivede"});
        for (int i = 0; i < n(4); ++i) {
            std::string id = counters_.next("uzsakymait_h");
            const Purchase& pu = purchases_[size_t(rng_.range(0, int(purchases_.size()) - 1))];
            // Every second order leads to a purchase and is dated five days before it, with its
            // supplier and warehouse. The purchase need not be confirmed.
            bool linked = i % 2 == 0;
            Date day = linked ? pu.date.plus_days(-5) : some_day();
            for (int k = rng_.range(1, 3); k > 0; --k) {
                const Product& p = products_[rng_.pick(goods_)];
                Decimal b = r2(p.price * Decimal::of("0.95")), c = r2(p.price * Decimal::of("0.90"));
                utd.row({lit(counters_.next("uzsakymait_d")), lit(id), lit(p.id), lit(1), lit(qty(rng_.range(10, 100))), lit(0),
                         lit(qty(1)), lit(p.pvm), lit(p.pirk), lit(p.pirkp), lit(p.price), lit(p.gross), lit(b),
                         lit(gross_of(b, p.pvm)), lit(c), lit(gross_of(c, p.pvm)), lit(stamp(day)), lit("rimas")});
            }
            uth.row({lit(id), lit(counters_.next("uzsakymait_nr")), lit(linked ? pu.san : rng_.pick(kWarehouses)),
                     lit(linked ? pu.kln : customers_[rng_.pick(suppliers_)].id), lit(day), lit(1),
                     linked ? lit(pu.id) : kNull, lit(Decimal::from_units(2500, 2)), lit(stamp(day)), lit("rimas")});
        }

        auto& sn = table("serijiniai", {"sn_pav", "sn_san_id", "sn_pard_id", "sn_pird_id_graz", "sn_idata", "sn_ivede"});
        for (int i = 0; i < n(6); ++i) {
            const Sale& s = sales_[size_t(i) % sales_.size()];
            // Even positions are sold and name the first line of their sale; odd ones are in stock
            // with NULL. The unconfirmed sales stand at 5, 13, 21, all odd, so a sold serial
            // number always refers to a confirmed sale. A change to either pattern can break this.
            bool sold = i % 2 == 0;
            sn.row({lit("SN" + std::to_string(700000 + i * 37)), lit(sold ? s.san : rng_.pick(kWarehouses)),
                    sold ? lit(s.lines.front().id) : kNull, kNull, lit(stamp(s.date)), lit("rimas")});
        }
    }

    void payments_and_journal() {
        auto& posh = table("pos_h", {"posh_id", "posh_tipas", "posh_nr", "posh_parh_id", "posh_moketi", "posh_grynais",
                                     "posh_kortele", "posh_grazinti", "posh_ideti_pinigai", "posh_isimti_pinigai",
                                     "posh_tikraspos", "posh_pradetas", "posh_baigtas", "posh_eka_id", "posh_spl_id",
                                     "posh_aoph_id", "posh_idata", "posh_ivede"});
        auto& posd = table("pos_d", {"posd_id", "posd_posh_id", "posd_pre_id", "posd_kiekis", "posd_kaina", "posd_pard_id",
                                     "posd_idata", "posd_ivede"});
        auto& mh = table("mokejimai_h", {"mokh_id", "mokh_nr", "mokh_tipas", "mokh_data", "mokh_pajamos", "mokh_islaidos",
                                         "mokh_kln_id", "mokh_dar_id", "mokh_rekb_id", "mokh_spl_id", "mokh_moko_id",
                                         "mokh_turinys", "mokh_parh_id", "mokh_pirh_id", "mokh_idata", "mokh_ivede"});
        auto& md = table("mokejimai_d", {"mokd_id", "mokd_mokh_id", "mokd_pajamos", "mokd_islaidos", "mokd_spl_id",
                                         "mokd_dok_nr", "mokd_parh_id", "mokd_pirh_id", "mokd_idata", "mokd_ivede"});
        auto& bz = table("bzurnalas", {"bz_id", "bz_nr", "bz_data", "bz_spl_id", "bz_debetas", "bz_kreditas", "bz_turinys",
                                       "bz_kln_id", "bz_dar_id", "bz_dok_nr", "bz_parh_id", "bz_mokh_id", "bz_posh_id",
                                       "bz_idata", "bz_ivede"});
        // One run of numbers for all cash documents: payments by customers, payments to suppliers
        // and advances. Each takes its number with ++cash_no, so none comes twice.
        int cash_no = 0;
        // Writes one line of the journal. Lines of one entry share nr, and their debits and
        // credits must balance, which is up to the caller. An empty kln, parh or mokh means that
        // there is no reference and becomes NULL.
        auto journal = [&](const std::string& nr, const Date& day, const std::string& spl, const Decimal& debit,
                           const Decimal& credit, const std::string& text, const std::string& kln, const std::string& dok,
                           const std::string& parh, const std::string& mokh) {
            bz.row({lit(counters_.next("bzurnalas")), lit(nr), lit(day), lit(spl), lit(debit), lit(credit), lit(text),
                    kln.empty() ? kNull : lit(kln), kNull, lit(dok), parh.empty() ? kNull : lit(parh),
                    mokh.empty() ? kNull : lit(mokh), kNull, lit(stamp(day)), lit("jolanta")});
        };
        int k = 0;
        for (const Sale& s : sales_) {
            // Counted before the test, so k is the position of the sale and the choices below do
            // not shift when an unconfirmed one is passed over.
            ++k;
            if (!s.confirmed) continue;
            std::string dok = "PRK" + s.sf_nr;
            // A few entries of the old journal carry numbers that are not numerals.
            std::string nr = k % 17 == 3 ? "S-" + std::to_string(k) : counters_.next("bz_nr");
            // Debits the customer with the full amount and credits income and tax: with moketi
            // 118.00 and net 100.00 the lines are 118.00 against 100.00 and 18.00.
            journal(nr, s.date, "241", s.moketi, Decimal(), "Pardavimas " + dok, s.kln, dok, s.id, "");
            journal(nr, s.date, "500", Decimal(), s.net, "Pardavimo pajamos " + dok, "", dok, s.id, "");
            // Without tax the two lines above already balance, and a third would carry zero. This
            // is so for companies that pay the net amount and for sales with only zero-rated
            // goods.
            if (s.moketi != s.net)
                journal(nr, s.date, "4492", Decimal(), s.moketi - s.net, "PVM " + dok, "", dok, s.id, "");
            // k decides how a sale is paid: multiples of 4 at the register, other values not
            // divisible by 3 by a payment document, and the rest not at all. So 4 and 8 go to the
            // register, 1, 2, 5 and 7 get a document, and 3 and 9 stay unpaid.
            if (k % 4 == 0) {  // paid at the cash register
                std::string id = counters_.next("pos_h");
                // Every second register sale is paid wholly by card, which leaves no cash part.
                Decimal card = k % 8 == 0 ? s.moketi : Decimal();
                Decimal cash = s.moketi - card;
                // The customer hands over up to 9.99 more than the cash part, and the difference
                // is the change: 47.20 with a draw of 280 gives 50.00 and 2.80 back. A card
                // payment has neither.
                Decimal given = cash.is_zero() ? Decimal() : r2(cash + money(rng_.range(0, 999)));
                // Drawn once and kept, so the receipt and its lines carry the same time.
                DateTime started = stamp(s.date);
                posh.row({lit(id), lit(1), lit(counters_.next("pos_nr")), lit(s.id), lit(s.moketi), lit(given), lit(card),
                          lit(given.is_zero() ? Decimal() : given - cash), lit(Decimal()), lit(Decimal()), lit(1),
                          lit(started), lit(DateTime{s.date, started.hour, std::min(59, started.minute + 2), 0, 0}),
                          lit("1"), lit("271"), lit("Pard.POS"), lit(started), lit("ona")});
                for (const SaleLine& l : s.lines)
                    posd.row({lit(counters_.next("pos_d")), lit(id), lit(l.pre), lit(l.qty.round(2)), lit(l.gross),
                              lit(l.id), lit(started), lit("ona")});
            } else if (k % 3 != 0) {  // paid by a payment document, cash or bank
                bool cash = k % 2 == 0;
                std::string id = counters_.next("mokejimai_h");
                // Bank payments are numbered by k, behind a letter, so they cannot meet the cash
                // numbers.
                std::string no = cash ? std::to_string(++cash_no) : "B-" + std::to_string(k);
                // Where k is divisible by 5 only half is paid, so partly paid sales occur too,
                // such as k = 5 and k = 10.
                Decimal paid = k % 5 == 0 ? r2(s.moketi * Decimal::of("0.5")) : s.moketi;
                Date day = s.date.plus_days(rng_.range(0, 20));
                mh.row({lit(id), lit(no), lit(cash ? 1 : 2), lit(day), lit(paid), lit(Decimal()), lit(s.kln), kNull,
                        cash ? kNull : lit(1), lit(cash ? "271" : "272"), lit(9), lit("Apmokėta už " + dok), lit(s.id),
                        kNull, lit(stamp(day)), lit("jolanta")});
                md.row({lit(counters_.next("mokejimai_d")), lit(id), lit(paid), lit(Decimal()), lit("241"), lit(dok), lit(s.id),
                        kNull, lit(stamp(day)), lit("jolanta")});
                // The payment is an entry of its own with two lines of equal amount: money in on
                // 271 or 272, and the debt of the customer down on 241. It refers to the payment
                // and not to the sale.
                std::string pnr = counters_.next("bz_nr");
                journal(pnr, day, cash ? "271" : "272", paid, Decimal(), "Apmokėjimas " + dok, s.kln, no, "", id);
                journal(pnr, day, "241", Decimal(), paid, "Apmokėjimas " + dok, s.kln, no, "", id);
            }
        }
        // Two receipts whose amount disagrees with their sale: a real one, which the upgrade takes
        // out with its line, and a training one (not real), which stays.
        for (const Sale& s : sales_) {
            if (!s.confirmed) continue;
            // First the real receipt, then the training one. Both repeat only the first line of
            // the sale, while the amount is set apart from it.
            for (int real : {1, 0}) {
                std::string id = counters_.next("pos_h");
                // 1.00 more than the sale for the real receipt and 2.50 more for the training one,
                // so the two can also be told apart by amount.
                Decimal amount = s.moketi + Decimal::from_units(real ? 100 : 250, 2);
                DateTime started = stamp(s.date);
                posh.row({lit(id), lit(1), lit(counters_.next("pos_nr")), lit(s.id), lit(amount), lit(amount), lit(Decimal()),
                          lit(Decimal()), lit(Decimal()), lit(Decimal()), lit(real), lit(started), lit(started), lit("1"),
                          lit("271"), lit("Pard.POS"), lit(started), lit("ona")});
                const SaleLine& l = s.lines.front();
                posd.row({lit(counters_.next("pos_d")), lit(id), lit(l.pre), lit(l.qty.round(2)), lit(l.gross), lit(l.id),
                          lit(started), lit("ona")});
            }
            // One confirmed sale is enough, and the first sale is confirmed, so this adds exactly
            // two receipts at any scale.
            break;
        }
        // Payments to suppliers and the cash advances of employees: money out of the cash desk.
        for (size_t i = 0; i < purchases_.size(); i += 2) {
            const Purchase& pu = purchases_[i];
            std::string id = counters_.next("mokejimai_h");
            // Drawn freely between 50.00 and 3000.00 and not tied to the total of the purchase.
            Decimal paid = money(rng_.range(5000, 300000));
            bool cash = i % 4 == 0;
            // The prefix B-T keeps these numbers apart from the B- numbers of the customers'
            // payments.
            mh.row({lit(id), lit(cash ? std::to_string(++cash_no) : "B-T" + std::to_string(i)), lit(cash ? 1 : 2),
                    lit(pu.date.plus_days(7)), lit(Decimal()), lit(paid), lit(pu.kln), kNull, cash ? kNull : lit(1),
                    lit(cash ? "271" : "272"), lit(10), lit("Apmokėjimas tiekėjui"), kNull, lit(pu.id),
                    lit(stamp(pu.date.plus_days(7))), lit("jolanta")});
            md.row({lit(counters_.next("mokejimai_d")), lit(id), lit(Decimal()), lit(paid), lit("443"), lit("TSF"), kNull,
                    lit(pu.id), lit(stamp(pu.date.plus_days(7))), lit("jolanta")});
        }
        for (int i = 0; i < n(2); ++i) {
            Date day = some_day();
            // An advance names an employee in place of a customer; the employees take turns, and
            // the remainder starts them over at larger scales.
            mh.row({lit(counters_.next("mokejimai_h")), lit(std::to_string(++cash_no)), lit(1), lit(day), lit(Decimal()),
                    lit(money(rng_.range(2000, 20000))), kNull, lit(employees_[size_t(i) % employees_.size()]), kNull,
                    lit("271"), lit(5), lit("Avansas ūkio išlaidoms"), kNull, kNull, lit(stamp(day)), lit("jolanta")});
        }
        auto& mav = table("mok_avansas", {"mav_id", "mav_nr", "mav_data", "mav_kln_id", "mav_parh_id", "mav_suma",
                                          "mav_psuma_in", "mav_psuma_out", "mav_spl_id", "mav_idata", "mav_ivede"});
        for (int i = 0; i < n(3); ++i) {
            // Takes the sales at 1, 6, 11 and so on, so the advances belong to different sales.
            const Sale& s = sales_[size_t(i * 5 + 1) % sales_.size()];
            // Odd rows are fully used and name their sale: 300.00 in and 300.00 out leave a sum of
            // 0. Even rows are still open: 300.00 in and nothing out give -300.00, with no sale.
            Decimal in = money(rng_.range(1000, 50000)), out = i % 2 ? in : Decimal();
            mav.row({lit(counters_.next("mok_avansas")), lit(counters_.next("mok_avansas_nr")), lit(s.date), lit(s.kln),
                     i % 2 ? lit(s.id) : kNull, lit(out - in), lit(in), lit(out), lit("444"), lit(stamp(s.date)),
                     lit("jolanta")});
        }
    }

    // Rows that the production, return-invoice, markup, posting-line and serial-number
    // conversions of the early 1.x steps work on. The firm has no template for sale returns
    // settled through the cash register: the return step of the cash register makes it.
    void rows_of_steps_117_to_133() {
        // Two more credit notes whose numbers are the largest: the last but one is the largest in
        // text order ("9" beside "10" at scale 1), the last the largest as a number; and one
        // return whose credit-note number is still blank.
        auto& h = table("pardavimaig_h", {"pargh_id", "pargh_nr", "pargh_serija", "pargh_sf_nr", "pargh_data",
                                          "pargh_data_dok", "pargh_kln_id", "pargh_san_id", "pargh_patvirtinta",
                                          "pargh_val_id", "pargh_aoph_id", "pargh_spl_id", "pargh_idata", "pargh_ivede"});
        // The highest credit-note number that returns() can have given, so last + 4 and last + 5
        // are free at any scale.
        const int last = 5 * scale_;
        // The empty text stands for the return without a number; it also gets no series and stays
        // unconfirmed. None of the three gets lines.
        for (const std::string& sf : {std::to_string(last + 4), std::to_string(last + 5), std::string()}) {
            const Sale& s = sales_[size_t(rng_.range(0, int(sales_.size()) - 1))];
            Date day = s.date.plus_days(rng_.range(1, 20));
            h.row({lit(counters_.next("pardavimaig_h")), lit(counters_.next("pardavimaig_nr")), lit(sf.empty() ? "" : "GRK"),
                   lit(sf), lit(day), lit(day), lit(s.kln), lit(s.san), lit(sf.empty() ? 0 : 1), lit("LTL"), lit("Pardg"),
                   lit("241"), lit(stamp(day)), lit("ona")});
        }

        // A group whose markup has a fraction below a cent, and an account that only a line of
        // the sales template uses; the same account on a line of another template stays.
        auto& pgr = table("pgrupes", {"pgr_id", "pgr_pav", "pgr_antkainis"});
        pgr.row({lit("KITA"), lit("Kitos prekės"), lit(Decimal::of("12.5"))});
        auto& spl = table("splanas", {"spl_id", "spl_pav", "spl_gylis", "spl_spl_id", "spl_splr_id", "spl_tipas"});
        // The parents "2", "4" and "5" of these accounts come from catalogues(), whose rows are
        // sent earlier.
        spl.row({lit("2411a"), lit("Pirkėjų įsiskolinimas (avansinės sąskaitos)"), lit(2), lit("2"), lit(2), lit(2)});
        // The accounts that the posting template of cash-register returns names.
        spl.row({lit("4484"), lit("Mokėtinas PVM (kasos aparatas)"), lit(2), lit("4"), lit(4), lit(4)});
        spl.row({lit("50"), lit("Pardavimo pajamos (kasos aparatas)"), lit(2), lit("5"), lit(5), lit(5)});
        auto& aopd = table("autooperacijos_d", {"aopd_aoph_id", "aopd_hiddet", "aopd_grup", "aopd_spl_id", "aopd_suma1",
                                                "aopd_pvm1", "aopd_teig_debkre", "aopd_neig_debkre", "aopd_turinys",
                                                "aopd_turinys_pav", "aopd_ivede", "aopd_idata"});
        const DateTime made{Date{2004, 3, 1}, 10, 0, 0, 0};
        // Both ids must exist in the templates of rights_and_users(), as these lines only add to
        // them.
        for (const char* id : {"Pard", "Pard.POS"})
            aopd.row({lit(id), lit(1), lit(2), lit("2411a"), lit(1), lit(1), lit(1), lit(2), lit(3),
                      lit("Avansinė sąskaita"), lit("admin"), lit(made)});

        // Serial numbers that came back to a supplier through the old purchase link.
        auto& sn = table("serijiniai", {"sn_pav", "sn_san_id", "sn_pird_id_graz", "sn_idata", "sn_ivede"});
        for (int i = 0; i < 2; ++i) {
            // The first two purchases; first_line ties the serial number to the line through which
            // it came in.
            const Purchase& pu = purchases_[size_t(i) % purchases_.size()];
            sn.row({lit("SN-G" + std::to_string(100 + i)), lit(pu.san), lit(pu.first_line), lit(stamp(pu.date)),
                    lit("rimas")});
        }
    }

    // What later steps need to know of a purchase; kln is the supplier. The methods above can use
    // the type because their bodies see the whole class, but the purchases_ member has to be
    // declared after it.
    struct Purchase {
        std::string id, kln, san;
        Date date;
        std::string first_line;
    };

    int scale_;
    Rng rng_;
    Counters counters_;
    // Owns the tables. A list and not a vector, because tables_, fifas_ and the references in the
    // steps point at its elements while it grows.
    std::list<Table> owned_;
    // The order of output. The entries point into owned_ of this same object, so a copied Firm
    // would still point at the tables of the first.
    std::vector<const Table*> tables_;
    // Statements that need rows already on the server; sent after all the INSERTs.
    std::vector<DemoStatement> tail_;
    // Null until fifo() is first called, then a pointer into owned_.
    Table* fifas_ = nullptr;
    // Grows only in products_and_customers(); later steps hold references to its elements.
    std::vector<Product> products_;
    // Positions in products_; each product is in exactly one of the two.
    std::vector<size_t> goods_, services_;
    std::vector<Customer> customers_;
    // Positions in customers_; each customer is in exactly one of the two.
    std::vector<size_t> buyers_, suppliers_;
    std::vector<std::string> employees_;
    std::vector<Sale> sales_;
    std::vector<Purchase> purchases_;
};

}  // namespace

// Returns the statements in the order in which they are to be run. A larger scale multiplies the
// documents, while most catalogues keep their size.
std::vector<DemoStatement> demo_firm(int scale) {
    // Checked before anything is built, because a draw from an empty list has no valid result.
    if (scale < 1) throw std::invalid_argument("demo firm: the scale must be at least 1");
    std::vector<DemoStatement> out = Firm(scale).build();
    // These rows follow the UPDATE of nraktai that closes the list from Firm, so its values do not
    // count any keys used from here on. The texts are moved, not copied.
    for (auto& s : demo_rows_134_149(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_150_168(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_169_199(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_250_259(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_260_268(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_269_279(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_280_290(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_300_317(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_322(scale)) out.push_back(std::move(s));
    // The statements keep the order of these calls, which is not everywhere the order of the
    // numbers in the names: 222_226 comes after 322 here, and 344_351 before 338_343. Sorting the
    // calls would reorder the SQL.
    for (auto& s : demo_rows_222_226(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_344_351(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_338_343(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_352(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_351(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_385_388(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_371_376(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_377(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_400(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_435_474(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_475(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_500(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_531(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_540(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_570(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_600(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_647(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_710(scale)) out.push_back(std::move(s));
    for (auto& s : demo_rows_750(scale)) out.push_back(std::move(s));
    return out;
}

}  // namespace base
