-- f_perkelta: the number of the journal entry under which a document is posted, 0 when it is not.
-- Kinds: mok, pard, pardg, serv, pirk, pirkg, nuras, amort, pos, mav. The two-level journal is asked
-- through the document's link to its entry once the document has one; before that the old
-- single-table journal, through its rows' link to the document (an entry number that is not a
-- whole number counts as not posted). A link column the database does not have yet gives 0.
-- The condition that a key column equals the id in $1, comparing them as the column is, so that its
-- index serves: a char key trimmed, an integer key (after the key conversion) only where $1 is the
-- id as it prints.
CREATE OR REPLACE FUNCTION f_perkelta_key_match(p_table text, p_column text, p_alias text) RETURNS text
LANGUAGE sql STABLE AS $body$
    SELECT CASE WHEN a.atttypid = 'bpchar'::regtype THEN format('%I.%I = rtrim($1)::bpchar', p_alias, p_column)
                WHEN a.atttypid IN ('int2'::regtype, 'int4'::regtype, 'int8'::regtype)
                THEN format('%I.%I = (CASE WHEN rtrim($1) ~ ''^-?[0-9]{1,18}$'' THEN rtrim($1)::bigint END) AND %I.%I::text = rtrim($1)',
                            p_alias, p_column, p_alias, p_column)
                ELSE format('rtrim(%I.%I::text) = rtrim($1)', p_alias, p_column) END
      FROM pg_attribute a
     WHERE a.attrelid = to_regclass(p_table) AND a.attname = p_column COLLATE "C" AND NOT a.attisdropped
$body$;
GO
-- Runs a lookup of f_perkelta with the id in $1 and gives its one value. A document table is asked
-- once a row, so the lookup is planned once a session and then only run: the session keeps it
-- under a name made from its text, and a lookup whose tables changed since is planned again by the
-- server itself. (Keeping a plan is a change of the session, which a function marked stable may not
-- make: these two are volatile, as a function reading tables is on SQL Server too.)
CREATE OR REPLACE FUNCTION f_perkelta_lookup(p_query text, p_id text) RETURNS text
LANGUAGE plpgsql VOLATILE AS $body$
DECLARE
    stmt text := 'f_perkelta_' || md5(p_query);
    v text;
BEGIN
    -- Tried first and made when missing: the list of the session's plans is no quicker to ask,
    -- and grows with every plan the session keeps.
    BEGIN
        EXECUTE format('EXECUTE %I(%L)', stmt, p_id) INTO v;
    EXCEPTION
        WHEN invalid_sql_statement_name THEN
            EXECUTE format('PREPARE %I(text) AS %s', stmt, p_query);
            EXECUTE format('EXECUTE %I(%L)', stmt, p_id) INTO v;
        -- A column it gives that took another type since: the server will not plan the kept
        -- lookup again under another result type, so it is made anew.
        WHEN feature_not_supported THEN
            EXECUTE format('DEALLOCATE %I', stmt);
            EXECUTE format('PREPARE %I(text) AS %s', stmt, p_query);
            EXECUTE format('EXECUTE %I(%L)', stmt, p_id) INTO v;
    END;
    RETURN v;
END
$body$;
GO
CREATE OR REPLACE FUNCTION f_perkelta(p_kind text, p_id text) RETURNS integer
LANGUAGE plpgsql VOLATILE AS $body$
DECLARE
    -- Names compared with the catalogue's own (collation "C"): a caller that passes a column of
    -- the Lithuanian collation would otherwise give them that one, and the comparison none.
    tbl text COLLATE "C";
    pre text COLLATE "C";
    old_link text COLLATE "C";
    nr integer;
    txt text;
BEGIN
    CASE lower(trim(p_kind))
        WHEN 'mok' THEN tbl := 'mokejimai_h'; pre := 'mokh';
        WHEN 'pard' THEN tbl := 'pardavimai_h'; pre := 'parh';
        WHEN 'pardg' THEN tbl := 'pardavimaig_h'; pre := 'pargh';
        WHEN 'serv' THEN tbl := 'servisas_h'; pre := 'serh';
        WHEN 'pirk' THEN tbl := 'pirkimai_h'; pre := 'pirh';
        WHEN 'pirkg' THEN tbl := 'pirkimaig_h'; pre := 'pirgh';
        WHEN 'nuras' THEN tbl := 'nurasymai_h'; pre := 'nurh';
        WHEN 'amort' THEN tbl := 'amortizacija_h'; pre := 'amoh';
        WHEN 'pos' THEN tbl := 'pos_h'; pre := 'posh';
        WHEN 'mav' THEN tbl := 'mok_avansas'; pre := 'mav';
        ELSE RETURN 0;
    END CASE;
    old_link := 'bz_' || pre || '_id';
    IF to_regclass('bzurnalas_h') IS NOT NULL AND EXISTS (
        SELECT 1 FROM pg_attribute WHERE attrelid = to_regclass(tbl) AND attname = pre || '_bzh_id' AND NOT attisdropped) THEN
        nr := f_perkelta_lookup(format('SELECT h.bzh_nr FROM %I x JOIN bzurnalas_h h ON h.bzh_id = x.%I WHERE %s',
                                       tbl, pre || '_bzh_id', f_perkelta_key_match(tbl, pre || '_id', 'x')), p_id);
        RETURN COALESCE(nr, 0);
    END IF;
    IF EXISTS (SELECT 1 FROM pg_attribute WHERE attrelid = to_regclass('bzurnalas') AND attname = old_link AND NOT attisdropped) THEN
        txt := f_perkelta_lookup(format('SELECT max(rtrim(bz_nr)) FROM bzurnalas j WHERE %s',
                                        f_perkelta_key_match('bzurnalas', old_link, 'j')), p_id);
        IF trim(txt) ~ '^[0-9]{1,9}$' THEN
            RETURN trim(txt)::integer;
        END IF;
    END IF;
    RETURN 0;
END
$body$;
GO
CREATE OR REPLACE FUNCTION f_perkelta(p_kind text, p_id bigint) RETURNS integer
LANGUAGE sql VOLATILE AS $body$ SELECT f_perkelta(p_kind, p_id::text) $body$;
GO
