#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/db/connection.h"
#include "toolkit/check.h"
#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"
#include "toolkit/run_sql.h"
#include "toolkit/text.h"

namespace tk {

namespace {

using Form = HistoryColumn::Form;

// A name that becomes part of a T-SQL variable name must be a plain word as well as a valid identifier.
std::string checked(std::string_view name) {
    db::quote_ident(name);
    if (name.find(' ') != std::string_view::npos)
        throw db::Error("the name '" + std::string(name) + "' cannot name a trigger variable");
    return std::string(name);
}

std::string trigger_name(std::string_view prefix) { return "tr_" + std::string(prefix) + "_istorija"; }

constexpr const char* kIstorijaFields =
    "(ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_rdata, ist_koregavo)";

// Joins lines with CR LF after each.
struct Script {
    std::string text;
    void line(const std::string& l) { text += l + "\r\n"; }
    // Ends the create batch; the last two batches leave the connection's options as the server's
    // own scripts do.
    void end_with_settings() {
        for (const char* l : {"GO", "SET QUOTED_IDENTIFIER OFF", "GO", "SET ANSI_NULLS ON", "GO"}) line(l);
    }
};

std::string tsql_value(const HistoryColumn& c) {
    std::string col = db::quote_ident(c.name);
    if (c.form == Form::Char || c.form == Form::VarChar) return col;
    return "convert(varchar(" + std::to_string(c.width) + "), " + col + ")";
}

// PostgreSQL identifiers as the stand-in stores them: ASCII letters lowered, double-quoted.
std::string pg_ident(std::string_view name) {
    db::quote_ident(name);
    return "\"" + lower(name) + "\"";
}

std::string pg_text(const HistoryColumn& c, const std::string& row) {
    std::string col = row + "." + pg_ident(c.name);
    switch (c.form) {
        case Form::Char: return "rpad(" + col + "::text, " + std::to_string(c.width) + ")";
        case Form::DateTime: return "compat.to_text(" + col + "::timestamp)";
        case Form::Date: return "compat.to_text(" + col + "::date)";
        // A money column reaches the generator as numeric (the driver shows a domain as its base
        // type): the conversion picks money's text by the column's own type.
        case Form::Decimal: case Form::Money: return "compat.to_text(" + col + ")";
        case Form::Float: return "compat.float_text(" + col + ", 0)";
        default: return col + "::text";
    }
}

// Whether a value's history text may differ between the old row and the new one: its plain text
// compared byte for byte (cheaper than the collation, which the recording compare applies; bytes
// that are equal are equal under it). The column's type may have changed since the trigger was
// made, so the test holds for any type. A value that was null records nothing, whatever it became.
std::string pg_changed(const HistoryColumn& c) {
    const std::string o = "d." + pg_ident(c.name), n = "i." + pg_ident(c.name);
    return "(" + o + " IS NOT NULL AND " + o + "::text COLLATE \"C\" IS DISTINCT FROM " + n + "::text COLLATE \"C\")";
}

// The text of a key or login column as a varchar(10) variable of the T-SQL trigger holds it.
std::string pg_word(const std::vector<HistoryColumn>& columns, const std::string& name, const std::string& row) {
    for (const HistoryColumn& c : columns)
        if (iequal(c.name, name)) return "left(" + pg_text(c, row) + ", 10)";
    return "left(" + row + "." + pg_ident(name) + "::text, 10)";
}

}  // namespace

std::vector<HistoryColumn> history_columns(const std::vector<db::Column>& columns) {
    std::vector<HistoryColumn> out;
    for (const db::Column& c : columns) {
        HistoryColumn h{c.name, Form::Other, 0};
        switch (c.type) {
            case db::ColType::Char:
            case db::ColType::VarChar:
                if (c.width <= 0 || c.width > 254) continue;  // long text
                h.form = c.type == db::ColType::Char ? Form::Char : Form::VarChar;
                h.width = c.width;
                break;
            case db::ColType::Text: continue;
            case db::ColType::Int: case db::ColType::BigInt: case db::ColType::SmallInt: case db::ColType::TinyInt:
            case db::ColType::Bit:
                h.form = Form::Whole;
                h.width = 20;
                break;
            case db::ColType::DateTime: h.form = Form::DateTime; h.width = 20; break;
            case db::ColType::Date: h.form = Form::Date; h.width = 20; break;
            case db::ColType::Numeric:
                // Digits, sign, point and the zero before the point of a value below one.
                h.form = Form::Decimal;
                h.width = c.width + 3;
                break;
            case db::ColType::Money: h.form = Form::Money; h.width = 22; break;
            case db::ColType::Float: h.form = Form::Float; h.width = 30; break;
            case db::ColType::Binary:
                if (c.width <= 0 || c.width > 254) continue;
                h.width = 2 * c.width + 2;
                break;
            case db::ColType::Other: h.width = std::max(c.width, 40); break;
        }
        out.push_back(std::move(h));
    }
    return out;
}

std::string history_trigger_tsql(std::string_view table, std::string_view prefix,
                                 const std::vector<HistoryColumn>& columns) {
    const std::string tr = checked(trigger_name(prefix));
    const std::string t = checked(table);
    const std::string id = checked(std::string(prefix) + "_id");
    const std::string by = checked(std::string(prefix) + "_koregavo");
    Script s;
    s.line("if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[" + tr +
           "]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)");
    s.line("drop trigger [dbo].[" + tr + "]");
    s.line("GO");
    s.line("CREATE TRIGGER [" + tr + "] ON [dbo].[" + t + "]");
    s.line("FOR INSERT, UPDATE, DELETE");
    s.line("AS");
    s.line("declare @" + id + " varchar(10), @" + by + " varchar(10)");
    for (const HistoryColumn& c : columns) {
        std::string w = "varchar(" + std::to_string(c.width) + ")";
        std::string n = checked(c.name);
        s.line("declare @" + n + "_old " + w + ", @" + n + "_new " + w);
    }
    for (const char* side : {"old", "new"}) {
        std::string sel = "select ";
        for (const HistoryColumn& c : columns) sel += "@" + c.name + "_" + side + " = " + tsql_value(c) + ", ";
        sel += "@" + id + " = [" + id + "], @" + by + " = [" + by + "] from " +
               (std::string_view(side) == "old" ? "deleted" : "inserted");
        s.line(sel);
    }
    for (const HistoryColumn& c : columns) {
        const std::string o = "@" + c.name + "_old", n = "@" + c.name + "_new";
        s.line("if (" + o + " <> " + n + " and @" + by + " is not null) or (" + n + " is null and " + o +
               " is not null)");
        s.line("    insert into istorija " + std::string(kIstorijaFields));
        s.line("    values ('" + t + "', @" + id + ", '" + c.name + "', left(" + o + ", 150), left(" + n +
               ", 150), getdate(), @" + by + ")");
    }
    s.end_with_settings();
    return s.text;
}

std::string history_trigger_standin(std::string_view table, std::string_view prefix,
                                    const std::vector<HistoryColumn>& columns) {
    const std::string tr = lower(checked(trigger_name(prefix)));
    const std::string fn = pg_ident(tr + "_fn");
    const std::string t = pg_ident(checked(table));
    const std::string id = checked(std::string(prefix) + "_id");
    const std::string by = checked(std::string(prefix) + "_koregavo");
    // A row pair whose recorded values are all as they were, byte for byte, is passed over before
    // its values are spread into one row a column (a statement that changed only other columns).
    std::string old_row, new_row;
    for (const HistoryColumn& c : columns) {
        old_row += (old_row.empty() ? "d." : ", d.") + pg_ident(c.name);
        new_row += (new_row.empty() ? "i." : ", i.") + pg_ident(c.name);
    }
    const std::string any_changed = columns.empty() ? "false" : "NOT (ROW(" + old_row + ")::record *= ROW(" + new_row + ")::record)";
    // One row a column, spread from arrays: the server compiles the rows of a VALUES list anew
    // for every row it is joined to, the arguments of a function once.
    auto values = [&](bool with_new) {
        std::string n, pav, old, now;
        for (size_t k = 0; k < columns.size(); ++k) {
            const HistoryColumn& c = columns[k];
            const std::string sep = k ? ", " : "";
            n += sep + std::to_string(k + 1);
            pav += sep + "'" + checked(c.name) + "'";
            if (with_new) {
                // A value that cannot have changed records nothing: its history texts are not made.
                const std::string changed = "CASE WHEN " + pg_changed(c) + " THEN ";
                old += sep + changed + pg_text(c, "d") + " END";
                now += sep + changed + pg_text(c, "i") + " END";
            } else {
                old += sep + pg_text(c, "d");
            }
        }
        std::string v = "unnest(ARRAY[" + n + "]::integer[], ARRAY[" + pav + "]::text[], ARRAY[" + old + "]::text[]";
        if (with_new) v += ", ARRAY[" + now + "]::text[]";
        return v + (with_new ? ") AS v(n, pav, old, new)" : ") AS v(n, pav, old)");
    };
    Script s;
    s.line("DO $$");
    s.line("DECLARE o record;");
    s.line("BEGIN");
    s.line("    FOR o IN SELECT g.tgname, g.tgrelid::regclass AS rel FROM pg_trigger g JOIN pg_class c ON c.oid = g.tgrelid");
    s.line("             WHERE NOT g.tgisinternal AND c.relnamespace = 'public'::regnamespace");
    s.line("               AND g.tgname IN ('" + tr + "', '" + tr + "_del') LOOP");
    s.line("        EXECUTE format('DROP TRIGGER %I ON %s', o.tgname, o.rel);");
    s.line("    END LOOP;");
    s.line("END");
    s.line("$$;");
    s.line("GO");
    // A table without the key or the changed-by column fails here, as the T-SQL trigger fails to
    // be created, and is left without a history trigger. A T-SQL statement: its names in brackets,
    // which stay names after a script has set QUOTED_IDENTIFIER OFF.
    s.line("SELECT " + db::quote_ident(id) + ", " + db::quote_ident(by) + " FROM " + db::quote_ident(table) + " WHERE 1 = 0;");
    // The recording statement is planned anew each time: machine code for it costs more than it.
    s.line("CREATE OR REPLACE FUNCTION " + fn + "() RETURNS trigger LANGUAGE plpgsql SET jit = off AS $$");
    s.line("BEGIN");
    // A statement that changed no row records nothing (the guarded fixes of the steps update the
    // catalogues where a value is null, a dozen times a step).
    s.line("    IF NOT EXISTS (SELECT 1 FROM deleted) THEN");
    s.line("        RETURN NULL;");
    s.line("    END IF;");
    s.line("    IF TG_OP = 'DELETE' THEN");
    s.line("        INSERT INTO istorija " + std::string(kIstorijaFields));
    s.line("        SELECT '" + std::string(table) + "', " + pg_word(columns, id, "d") +
           ", v.pav, left(v.old, 150), NULL, compat.getdate(), " + pg_word(columns, by, "d"));
    s.line("        FROM deleted d CROSS JOIN LATERAL " + values(false));
    s.line("        WHERE v.old IS NOT NULL");
    s.line("        ORDER BY d." + pg_ident(id) + ", v.n;");
    // Old and new rows pair by key; a statement of one row pairs them whatever its key became. The
    // two are separate statements so that the pairing by key is a join the server can hash, not a
    // comparison of every old row with every new one.
    for (bool single : {true, false}) {
        s.line(single ? "    ELSIF (SELECT count(*) FROM (SELECT FROM deleted LIMIT 2) x) = 1"
                        " AND (SELECT count(*) FROM (SELECT FROM inserted LIMIT 2) x) = 1 THEN"
                      : "    ELSE");
        s.line("        INSERT INTO istorija " + std::string(kIstorijaFields));
        s.line("        SELECT '" + std::string(table) + "', " + pg_word(columns, id, "i") +
               ", v.pav, left(v.old, 150), left(v.new, 150), compat.getdate(), " + pg_word(columns, by, "i"));
        s.line("        FROM deleted d JOIN inserted i ON " +
               (single ? std::string("true") : "d." + pg_ident(id) + " = i." + pg_ident(id)) +
               " AND (" + any_changed + ")");
        s.line("        CROSS JOIN LATERAL " + values(true));
        s.line("        WHERE (rtrim(v.old) COLLATE compat.\"Lithuanian_CI_AS\" <> rtrim(v.new) AND i." + pg_ident(by) +
               " IS NOT NULL)");
        s.line("           OR (v.new IS NULL AND v.old IS NOT NULL)");
        s.line("        ORDER BY i." + pg_ident(id) + ", v.n;");
    }
    s.line("    END IF;");
    s.line("    RETURN NULL;");
    s.line("END");
    s.line("$$;");
    s.line("CREATE TRIGGER " + pg_ident(tr) + " AFTER UPDATE ON " + t +
           " REFERENCING OLD TABLE AS deleted NEW TABLE AS inserted FOR EACH STATEMENT EXECUTE FUNCTION " + fn + "();");
    s.line("CREATE TRIGGER " + pg_ident(tr + "_del") + " AFTER DELETE ON " + t +
           " REFERENCING OLD TABLE AS deleted FOR EACH STATEMENT EXECUTE FUNCTION " + fn + "();");
    s.end_with_settings();
    return s.text;
}

void kurti_trigeri(Session& s, std::string_view _lentele, std::string_view _pref) {
    constexpr std::string_view kCursor = "c_trigeris";
    const std::string table(trim(_lentele)), prefix(trim(_pref));
    std::vector<HistoryColumn> columns;
    std::string text;
    try {
        int code = s.sqlexec("SELECT * FROM " + db::quote_ident(table) + " WHERE " +
                                 db::quote_ident(prefix + "_id") + " = '-1'",
                             {}, kCursor);
        if (aa(s, code)) {
            use0(s, kCursor);
            return;
        }
        columns = history_columns(s.rows(kCursor)->columns);
        use0(s, kCursor);
        text = s.ss && s.ss->is_standin() ? history_trigger_standin(table, prefix, columns)
                                          : history_trigger_tsql(table, prefix, columns);
    } catch (const db::Error& e) {
        // A name that cannot be written into the trigger's text: shown like the server's refusal.
        use0(s, kCursor);
        s.console.flush();
        s.dialogs.sqlklaida(std::string(kSqlErrorLead) + "\r" + e.what());
        return;
    }
    const std::string file = table + s.unique_id() + ".SQL";
    const std::filesystem::path path = s.workdir / file;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        std::string_view body = trim(text);
        if (out) out.write(body.data(), std::streamsize(body.size()));
        if (!out) s.dialogs.notice("Cannot open or create output file", std::chrono::seconds(2));
    }
    run_sql(s, file);
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

const std::vector<WatchedTable>& watched_tables() {
    static const std::vector<WatchedTable> kTables{
        {"pirkimai_h", "pirh"},       {"pirkimai_d", "pird"},          {"pirkimaig_h", "pirgh"},
        {"pirkimaig_d", "pirgd"},     {"pardavimai_h", "parh"},        {"pardavimai_d", "pard"},
        {"pardavimaig_h", "pargh"},   {"pardavimaig_d", "pargd"},      {"perkelimai_h", "perh"},
        {"perkelimai_d", "perd"},     {"servisas_h", "serh"},          {"servisas_d", "serd"},
        {"servisas_dar", "serdar"},   {"gamyba_h", "gamh"},            {"gamyba_p", "gamp"},
        {"gamyba_z", "gamz"},         {"gamyba_dar", "gamdar"},        {"inventorizacija_h", "invh"},
        {"inventorizacija_d", "invd"}, {"akcijos_h", "akch"},          {"akcijos_d", "akcd"},
        {"amortizacija_h", "amoh"},   {"amortizacija_d", "amod"},      {"autooperacijos_h", "aoph"},
        {"autooperacijos_d", "aopd"}, {"mokejimai_h", "mokh"},         {"mokejimai_d", "mokd"},
        {"nurasymai_h", "nurh"},      {"nurasymai_d", "nurd"},         {"pos_h", "posh"},
        {"pos_d", "posd"},            {"uzsakymait_h", "uzsth"},       {"uzsakymait_d", "uzstd"},
        {"uzsakymaip_h", "uzsph"},    {"uzsakymaip_d", "uzspd"},       {"uzsakymais_h", "uzssh"},
        {"uzsakymais_d", "uzssd"},    {"uzsakymaie_h", "uzseh"},       {"uzsakymaie_d", "uzsed"},
        {"uzsakymaig_h", "uzsgh"},    {"uzsakymaig_d", "uzsgd"},       {"vietos_h", "vieh"},
        {"vietos_d", "vied"},         {"klientai", "kln"},             {"prekes", "pre"},
        {"darbuotojai", "dar"},       {"bankai", "ban"},               {"bzurnalas", "bz"},
        {"gamintojai", "gam"},        {"kursas", "kur"},               {"pareigos", "par"},
        {"sandeliai", "san"},         {"splanas", "spl"},              {"teises", "tei"},
        {"kln_auto", "klnau"},        {"auto_markes", "autma"},        {"auto_modeliai", "autmo"},
        {"kln_kontaktai", "klnk"},    {"kln_adresai", "klna"},         {"kln_prekes", "klnpr"},
        {"para", "para"},
    };
    return kTables;
}

const std::vector<WatchedTable>& watched_tables_when_present() {
    static const std::vector<WatchedTable> kTables{{"bzurnalas_d", "bzd"}, {"bzurnalas_h", "bzh"}};
    return kTables;
}

void pakeitimo_trigeriai(Session& s) {
    for (const WatchedTable& w : watched_tables()) kurti_trigeri(s, w.table, w.prefix);
    for (const WatchedTable& w : watched_tables_when_present())
        if (lentele(s, w.table)) kurti_trigeri(s, w.table, w.prefix);
}

}  // namespace tk
