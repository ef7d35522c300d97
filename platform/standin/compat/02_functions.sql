-- SQL Server's built-in functions and operators with its rules. Regular expressions and substring
-- searches are not allowed on the case-insensitive collation, so the functions below compare
-- under an explicit deterministic collation: "C" for byte rules, "und-x-icu" for letter case.

-- SQL Server compares varchar (and nvarchar) ignoring trailing blanks, as char: so does the stand-in,
-- for varchar and for the texts that expressions give (PostgreSQL's text, compared with varchar or
-- char). PostgreSQL's own comparisons of char do the same, so these operators are those of char
-- (the same functions, on the same form of value), declared for the other types. varchar gets them
-- as its default order and hashing, so that GROUP BY, DISTINCT, joins, IN, keys and indexes of
-- varchar columns follow them too.
CREATE OPERATOR FAMILY compat.varchar_ops USING btree;
CREATE OPERATOR FAMILY compat.varchar_ops USING hash;
DO $$
DECLARE
    pairs text[][] := ARRAY[['varchar', 'varchar', 'vv'], ['varchar', 'text', 'vt'], ['text', 'varchar', 'tv'],
                            ['varchar', 'bpchar', 'vb'], ['bpchar', 'varchar', 'bv'], ['text', 'bpchar', 'tb'],
                            ['bpchar', 'text', 'bt']];
    -- operator, name, function of char, commutator, negator, estimators, btree strategy
    ops text[][] := ARRAY[['=', 'eq', 'bpchareq', '=', '<>', 'eqsel', 'eqjoinsel', '3'],
                          ['<>', 'ne', 'bpcharne', '<>', '=', 'neqsel', 'neqjoinsel', ''],
                          ['<', 'lt', 'bpcharlt', '>', '>=', 'scalarltsel', 'scalarltjoinsel', '1'],
                          ['<=', 'le', 'bpcharle', '>=', '>', 'scalarlesel', 'scalarlejoinsel', '2'],
                          ['>', 'gt', 'bpchargt', '<', '<=', 'scalargtsel', 'scalargtjoinsel', '5'],
                          ['>=', 'ge', 'bpcharge', '<=', '<', 'scalargesel', 'scalargejoinsel', '4']];
    p text[];
    o text[];
    t text;
BEGIN
    FOREACH p SLICE 1 IN ARRAY pairs LOOP
        FOREACH o SLICE 1 IN ARRAY ops LOOP
            EXECUTE format('CREATE FUNCTION compat.%I(%s, %s) RETURNS boolean LANGUAGE internal IMMUTABLE STRICT PARALLEL SAFE AS %L',
                           'vc_' || o[2] || '_' || p[3], p[1], p[2], o[3]);
            EXECUTE format('CREATE OPERATOR public.%s (LEFTARG = %s, RIGHTARG = %s, FUNCTION = compat.%I, '
                           'COMMUTATOR = OPERATOR(public.%s), NEGATOR = OPERATOR(public.%s), RESTRICT = %s, JOIN = %s%s)',
                           o[1], p[1], p[2], 'vc_' || o[2] || '_' || p[3], o[4], o[5], o[6], o[7],
                           CASE WHEN o[1] = '=' THEN ', HASHES, MERGES' ELSE '' END);
        END LOOP;
        EXECUTE format('CREATE FUNCTION compat.%I(%s, %s) RETURNS integer LANGUAGE internal IMMUTABLE STRICT PARALLEL SAFE AS %L',
                       'vc_cmp_' || p[3], p[1], p[2], 'bpcharcmp');
    END LOOP;
    FOREACH t IN ARRAY ARRAY['varchar', 'text', 'bpchar'] LOOP
        EXECUTE format('CREATE FUNCTION compat.vc_hash(%s) RETURNS integer LANGUAGE internal IMMUTABLE STRICT PARALLEL SAFE '
                       'AS ''hashbpchar''', t);
        EXECUTE format('CREATE FUNCTION compat.vc_hash(%s, bigint) RETURNS bigint LANGUAGE internal IMMUTABLE STRICT PARALLEL SAFE '
                       'AS ''hashbpcharextended''', t);
    END LOOP;
    CREATE FUNCTION compat.vc_sortsupport(internal) RETURNS void LANGUAGE internal IMMUTABLE STRICT PARALLEL SAFE
        AS 'bpchar_sortsupport';
    CREATE OPERATOR CLASS compat.varchar_ops DEFAULT FOR TYPE varchar USING btree FAMILY compat.varchar_ops AS
        OPERATOR 1 public.< (varchar, varchar), OPERATOR 2 public.<= (varchar, varchar), OPERATOR 3 public.= (varchar, varchar),
        OPERATOR 4 public.>= (varchar, varchar), OPERATOR 5 public.> (varchar, varchar),
        FUNCTION 1 compat.vc_cmp_vv(varchar, varchar), FUNCTION 2 compat.vc_sortsupport(internal),
        FUNCTION 4 btvarstrequalimage(oid);
    CREATE OPERATOR CLASS compat.varchar_ops DEFAULT FOR TYPE varchar USING hash FAMILY compat.varchar_ops AS
        OPERATOR 1 public.= (varchar, varchar), FUNCTION 1 compat.vc_hash(varchar), FUNCTION 2 compat.vc_hash(varchar, bigint);
    FOREACH p SLICE 1 IN ARRAY pairs[2:] LOOP
        EXECUTE format('ALTER OPERATOR FAMILY compat.varchar_ops USING btree ADD '
                       'OPERATOR 1 public.< (%1$s, %2$s), OPERATOR 2 public.<= (%1$s, %2$s), OPERATOR 3 public.= (%1$s, %2$s), '
                       'OPERATOR 4 public.>= (%1$s, %2$s), OPERATOR 5 public.> (%1$s, %2$s), FUNCTION 1 compat.%3$I(%1$s, %2$s)',
                       p[1], p[2], 'vc_cmp_' || p[3]);
        EXECUTE format('ALTER OPERATOR FAMILY compat.varchar_ops USING hash ADD OPERATOR 1 public.= (%s, %s)', p[1], p[2]);
    END LOOP;
    -- A family that compares across types holds each type's own comparisons too: char's (which
    -- already ignore trailing blanks), and for text ones of its own under the schema compat, where
    -- no statement finds them by name (text's comparisons stay PostgreSQL's).
    FOREACH o SLICE 1 IN ARRAY ops LOOP
        EXECUTE format('CREATE FUNCTION compat.%I(text, text) RETURNS boolean LANGUAGE internal IMMUTABLE STRICT PARALLEL SAFE AS %L',
                       'vc_' || o[2] || '_tt', o[3]);
        EXECUTE format('CREATE OPERATOR compat.%s (LEFTARG = text, RIGHTARG = text, FUNCTION = compat.%I, '
                       'COMMUTATOR = OPERATOR(compat.%s), NEGATOR = OPERATOR(compat.%s), RESTRICT = %s, JOIN = %s%s)',
                       o[1], 'vc_' || o[2] || '_tt', o[4], o[5], o[6], o[7], CASE WHEN o[1] = '=' THEN ', HASHES, MERGES' ELSE '' END);
    END LOOP;
    CREATE FUNCTION compat.vc_cmp_tt(text, text) RETURNS integer LANGUAGE internal IMMUTABLE STRICT PARALLEL SAFE AS 'bpcharcmp';
    ALTER OPERATOR FAMILY compat.varchar_ops USING btree ADD
        OPERATOR 1 compat.< (text, text), OPERATOR 2 compat.<= (text, text), OPERATOR 3 compat.= (text, text),
        OPERATOR 4 compat.>= (text, text), OPERATOR 5 compat.> (text, text), FUNCTION 1 compat.vc_cmp_tt(text, text),
        OPERATOR 1 pg_catalog.< (bpchar, bpchar), OPERATOR 2 pg_catalog.<= (bpchar, bpchar), OPERATOR 3 pg_catalog.= (bpchar, bpchar),
        OPERATOR 4 pg_catalog.>= (bpchar, bpchar), OPERATOR 5 pg_catalog.> (bpchar, bpchar), FUNCTION 1 bpcharcmp(bpchar, bpchar);
    ALTER OPERATOR FAMILY compat.varchar_ops USING hash ADD
        OPERATOR 1 compat.= (text, text), OPERATOR 1 pg_catalog.= (bpchar, bpchar);
    FOREACH t IN ARRAY ARRAY['text', 'bpchar'] LOOP
        EXECUTE format('ALTER OPERATOR FAMILY compat.varchar_ops USING hash ADD '
                       'FUNCTION 1 (%1$s, %1$s) compat.vc_hash(%1$s), FUNCTION 2 (%1$s, %1$s) compat.vc_hash(%1$s, bigint)', t);
    END LOOP;
END
$$;
-- A name (the type of PostgreSQL's catalogue names and of session_user) against varchar, which
-- could otherwise go either way.
DO $$
DECLARE
    o text[];
BEGIN
    FOREACH o SLICE 1 IN ARRAY ARRAY[['=', 'eq'], ['<>', 'ne'], ['<', 'lt'], ['<=', 'le'], ['>', 'gt'], ['>=', 'ge']] LOOP
        EXECUTE format('CREATE FUNCTION compat.%I(a varchar, b name) RETURNS boolean LANGUAGE sql IMMUTABLE STRICT '
                       'AS $f$ SELECT a %s b::text $f$', 'vc_' || o[2] || '_vn', o[1]);
        EXECUTE format('CREATE FUNCTION compat.%I(a name, b varchar) RETURNS boolean LANGUAGE sql IMMUTABLE STRICT '
                       'AS $f$ SELECT a::text %s b $f$', 'vc_' || o[2] || '_nv', o[1]);
        EXECUTE format('CREATE OPERATOR public.%s (LEFTARG = varchar, RIGHTARG = name, FUNCTION = compat.%I)', o[1], 'vc_' || o[2] || '_vn');
        EXECUTE format('CREATE OPERATOR public.%s (LEFTARG = name, RIGHTARG = varchar, FUNCTION = compat.%I)', o[1], 'vc_' || o[2] || '_nv');
    END LOOP;
END
$$;

-- '+' joins texts; char values keep their padding, as on SQL Server. A null gives null.
CREATE FUNCTION compat.join_tt(a text, b text) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT a || b $$;
CREATE FUNCTION compat.join_cc(a bpchar, b bpchar) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT concat(a, b) $$;
CREATE FUNCTION compat.join_ct(a bpchar, b text) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT concat(a, b) $$;
CREATE FUNCTION compat.join_tc(a text, b bpchar) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT concat(a, b) $$;
CREATE OPERATOR public.+ (LEFTARG = text, RIGHTARG = text, FUNCTION = compat.join_tt);
CREATE OPERATOR public.+ (LEFTARG = bpchar, RIGHTARG = bpchar, FUNCTION = compat.join_cc);
CREATE OPERATOR public.+ (LEFTARG = bpchar, RIGHTARG = text, FUNCTION = compat.join_ct);
CREATE OPERATOR public.+ (LEFTARG = text, RIGHTARG = bpchar, FUNCTION = compat.join_tc);

-- datetime + n and - n: days (fractions are parts of a day).
CREATE FUNCTION compat.add_days(d timestamp, n numeric) RETURNS timestamp LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT d + n * interval '1 day' $$;
CREATE FUNCTION compat.sub_days(d timestamp, n numeric) RETURNS timestamp LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT d - n * interval '1 day' $$;
CREATE OPERATOR public.+ (LEFTARG = timestamp, RIGHTARG = numeric, FUNCTION = compat.add_days);
CREATE OPERATOR public.- (LEFTARG = timestamp, RIGHTARG = numeric, FUNCTION = compat.sub_days);

CREATE FUNCTION compat.getdate() RETURNS timestamp(3) LANGUAGE sql STABLE
    AS $$ SELECT statement_timestamp()::timestamp(3) $$;

-- LEN ignores trailing blanks; DATALENGTH counts bytes (a char value with its padding).
CREATE FUNCTION compat.len(s text) RETURNS integer LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT length(rtrim(s COLLATE "C", ' ')) $$;
CREATE FUNCTION compat.len(n numeric) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT length(n::text) $$;
CREATE FUNCTION compat.datalength(s text) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT octet_length(s) $$;
CREATE FUNCTION compat.datalength(s bpchar) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT octet_length(concat(s)) $$;
CREATE FUNCTION compat.datalength(b bytea) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT octet_length(b) $$;

CREATE FUNCTION compat.fold(s text) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT lower(s COLLATE "und-x-icu") $$;

-- CHARINDEX compares ignoring letter case, as the database collation does.
CREATE FUNCTION compat.charindex(needle text, hay text, start integer DEFAULT 1) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN needle IS NULL OR hay IS NULL THEN NULL
                WHEN needle = '' COLLATE "C" THEN 0
                ELSE coalesce(nullif(strpos(compat.fold(substr(hay COLLATE "C", greatest(coalesce(start, 1), 1))) COLLATE "C",
                                            compat.fold(needle) COLLATE "C"), 0) + greatest(coalesce(start, 1), 1) - 1, 0) END
$$;

-- A LIKE pattern ('%', '_', '[a-c]', '[^x]', an optional escape character) as an anchored regular expression.
CREATE FUNCTION compat.like_regex(p text, esc text DEFAULT NULL) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    -- The pattern may arrive under the case-insensitive collation; work on it under "C".
    q text COLLATE "C" := p;
    e text COLLATE "C" := esc;
    r text COLLATE "C" := '';
    c text COLLATE "C";
    i integer := 1;
    n integer := length(p);
    cls boolean;
BEGIN
    IF q IS NULL THEN RETURN NULL; END IF;
    WHILE i <= n LOOP
        c := substr(q, i, 1);
        IF e IS NOT NULL AND c = e AND i < n THEN
            i := i + 1;
            r := r || regexp_replace(substr(q, i, 1), '([.^$*+?()\[\]{}|\\-])', '\\\1', 'g');
        ELSIF c = '%' THEN r := r || '.*';
        ELSIF c = '_' THEN r := r || '.';
        ELSIF c = '[' AND strpos(substr(q, i + 1), ']') > 0 THEN
            r := r || '[';
            i := i + 1;
            IF substr(q, i, 1) = '^' THEN r := r || '^'; i := i + 1; END IF;
            cls := true;
            WHILE cls AND i <= n LOOP
                c := substr(q, i, 1);
                IF c = ']' THEN cls := false;
                ELSIF c = '\' THEN r := r || '\\'; i := i + 1;
                ELSE r := r || c; i := i + 1;
                END IF;
            END LOOP;
            r := r || ']';
        ELSE
            r := r || regexp_replace(c, '([.^$*+?()\[\]{}|\\])', '\\\1', 'g');
        END IF;
        i := i + 1;
    END LOOP;
    RETURN r;
END
$$;

-- The shape of a LIKE pattern without an escape character, for the forms that need no regular
-- expression: 'p' a text and one '%' after it, 'c' a text between two, 'e' a text alone; 'r' any
-- other (a '_' or '[' anywhere, '%' inside, nothing but '%').
CREATE FUNCTION compat.like_form(p text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p IS NULL OR p COLLATE "C" ~ '[_[]' THEN 'r'
                WHEN p COLLATE "C" ~ '^[^%]+%$' THEN 'p'
                WHEN p COLLATE "C" ~ '^%[^%]+%$' THEN 'c'
                WHEN p COLLATE "C" ~ '^[^%]+$' THEN 'e'
                ELSE 'r' END
$$;

-- LIKE: letter case ignored, trailing blanks of the value ignored. A constant pattern is looked at
-- once, when the statement is planned: a text then '%' (the commonest) is a prefix of the folded
-- value, a text between two '%' a part of it, a text alone the whole of it; any other pattern
-- becomes a regular expression.
CREATE FUNCTION compat.like(s text, p text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE compat.like_form(p)
        WHEN 'p' THEN starts_with(compat.fold(rtrim(s COLLATE "C", ' ')) COLLATE "C",
                                  compat.fold(left(p COLLATE "C", -1)) COLLATE "C")
        WHEN 'c' THEN strpos(compat.fold(rtrim(s COLLATE "C", ' ')) COLLATE "C",
                             compat.fold(substr(p COLLATE "C", 2, length(p) - 2)) COLLATE "C") > 0
        WHEN 'e' THEN compat.fold(rtrim(s COLLATE "C", ' ')) COLLATE "C" = compat.fold(p) COLLATE "C"
        ELSE compat.fold(rtrim(s COLLATE "C", ' ')) ~ ('^' || compat.like_regex(compat.fold(p)) || '$') COLLATE "C" END
$$;
CREATE FUNCTION compat.like(s text, p text, esc text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
    SELECT compat.fold(rtrim(s COLLATE "C", ' ')) ~ ('^' || compat.like_regex(compat.fold(p), esc) || '$') COLLATE "C"
$$;

CREATE FUNCTION compat.patindex(p text, s text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p IS NULL OR s IS NULL THEN NULL ELSE
        regexp_instr(compat.fold(s) COLLATE "C",
            (CASE WHEN left(p, 1) = '%' THEN '' ELSE '^' END) ||
            compat.like_regex(compat.fold(CASE WHEN left(p, 1) = '%' THEN substr(p, 2) ELSE p END)) ||
            (CASE WHEN right(p, 1) = '%' THEN '' ELSE '$' END)) END
$$;

-- REPLACE matches ignoring letter case, as under the database collation.
CREATE FUNCTION compat.replace(s text, a text, b text) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE WHEN a = '' COLLATE "C" THEN s ELSE
        regexp_replace(s COLLATE "und-x-icu",
                       regexp_replace(a COLLATE "C", '([.^$*+?()\[\]{}|\\])', '\\\1', 'g') COLLATE "und-x-icu",
                       replace(replace(b COLLATE "C", '\', '\\'), '&', '\&') COLLATE "und-x-icu", 'gi') END
$$;

CREATE FUNCTION compat.space(n integer) RETURNS text LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT CASE WHEN n < 0 THEN NULL ELSE repeat(' ', n) END $$;
CREATE FUNCTION compat.replicate(s text, n integer) RETURNS text LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT CASE WHEN n < 0 THEN NULL ELSE repeat(s, n) END $$;
CREATE FUNCTION compat.stuff(s text, start integer, n integer, r text) RETURNS text LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT CASE WHEN start < 1 OR start > length(s) OR n < 0 THEN NULL
                      ELSE overlay(s placing r from start for n) END $$;

-- STR: right-aligned in `len` characters with `dec` decimals; '*' filled when it does not fit.
CREATE FUNCTION compat.str(x numeric, len integer DEFAULT 10, decimals integer DEFAULT 0) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE WHEN length(round(x, least(decimals, 16))::text) > len THEN repeat('*', len)
                ELSE lpad(round(x, least(decimals, 16))::text, len) END
$$;

-- ISNUMERIC: what converts to any numeric type, money included ('$1', '1,000', '1e5', '.', '-').
CREATE FUNCTION compat.isnumeric(s text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN s IS NULL THEN 0
                WHEN s COLLATE "C" ~ '^\s*[-+]?\s*[$£€¥]?\s*[-+]?\s*([0-9][0-9,]*\.?[0-9]*|\.[0-9]*)?\s*$'
                     AND s COLLATE "C" ~ '[0-9.$£€¥+-]' THEN 1
                WHEN s COLLATE "C" ~ '^\s*[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)[eEdD][-+]?[0-9]+\s*$' THEN 1
                ELSE 0 END
$$;
CREATE FUNCTION compat.isnumeric(n numeric) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 1 $$;

CREATE FUNCTION compat.isdate(s text) RETURNS integer LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF s IS NULL OR btrim(s) = '' THEN RETURN 0; END IF;
    PERFORM s::timestamp;
    RETURN 1;
EXCEPTION WHEN others THEN
    RETURN 0;
END
$$;

CREATE FUNCTION compat.year(d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT extract(year FROM d)::integer $$;
CREATE FUNCTION compat.month(d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT extract(month FROM d)::integer $$;
CREATE FUNCTION compat.day(d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT extract(day FROM d)::integer $$;

-- ROUND half away from zero, keeping the scale of its argument; a third argument other than 0 cuts instead.
CREATE FUNCTION compat.round(x numeric, n integer, f integer DEFAULT 0) RETURNS numeric LANGUAGE sql IMMUTABLE
    AS $$ SELECT round(CASE WHEN coalesce(f, 0) <> 0 THEN trunc(x, n) ELSE round(x, n) END, scale(x)) $$;
CREATE FUNCTION compat.round(x double precision, n integer, f integer DEFAULT 0) RETURNS double precision
    LANGUAGE sql IMMUTABLE AS $$ SELECT compat.round(x::numeric, n, f)::double precision $$;

-- Conversions. Text to int: blanks give 0, leading zeros drop, anything else fails.
CREATE FUNCTION compat.text_to_integer(s text, type_name text) RETURNS bigint LANGUAGE plpgsql IMMUTABLE STRICT AS $$
BEGIN
    IF s COLLATE "C" ~ '^\s*$' THEN RETURN 0; END IF;
    IF s COLLATE "C" ~ '^\s*[-+]?[0-9]+\s*$' THEN RETURN btrim(s, E' \t\r\n')::bigint; END IF;
    RAISE EXCEPTION USING ERRCODE = '22018',
        MESSAGE = format('Conversion failed when converting the varchar value ''%s'' to data type %s.', s, type_name);
END
$$;
CREATE FUNCTION compat.to_int(s text) RETURNS integer LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT compat.text_to_integer(s, 'int')::integer $$;
CREATE FUNCTION compat.to_int(n numeric) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT trunc(n)::integer $$;
CREATE FUNCTION compat.to_int(n double precision) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT trunc(n)::integer $$;
CREATE FUNCTION compat.to_int(n integer) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT n $$;
CREATE FUNCTION compat.to_int(n bigint) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT n::integer $$;
CREATE FUNCTION compat.to_int(b boolean) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT b::integer $$;
CREATE FUNCTION compat.to_bigint(s text) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT compat.text_to_integer(s, 'bigint') $$;
CREATE FUNCTION compat.to_bigint(n numeric) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT trunc(n)::bigint $$;
CREATE FUNCTION compat.to_bigint(n double precision) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT trunc(n)::bigint $$;
CREATE FUNCTION compat.to_bigint(n bigint) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT n $$;

CREATE FUNCTION compat.to_bit(s text) RETURNS compat.bit LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE WHEN lower(btrim(s COLLATE "C")) = 'true' THEN 1 WHEN lower(btrim(s COLLATE "C")) = 'false' THEN 0
                WHEN btrim(s)::numeric <> 0 THEN 1 ELSE 0 END::compat.bit
$$;
CREATE FUNCTION compat.to_bit(n numeric) RETURNS compat.bit LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT (CASE WHEN n <> 0 THEN 1 ELSE 0 END)::compat.bit $$;
CREATE FUNCTION compat.to_bit(b boolean) RETURNS compat.bit LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT (CASE WHEN b THEN 1 ELSE 0 END)::compat.bit $$;

CREATE FUNCTION compat.unknown_style(style integer) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    RAISE EXCEPTION USING ERRCODE = '22007', MESSAGE = format('%s is not a valid style number when converting to or from date and time.', style);
END
$$;
CREATE FUNCTION compat.unknown_datepart(p text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    RAISE EXCEPTION USING ERRCODE = '42000', MESSAGE = format('''%s'' is not a recognized datepart option.', p);
END
$$;

-- Date-time to text by SQL Server's style numbers; 0 (the default) is 'Mon dd yyyy hh:miAM'.
CREATE FUNCTION compat.to_text(d timestamp, style integer DEFAULT 0) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE coalesce(style, 0)
        WHEN 0 THEN to_char(d, 'Mon ') || lpad(extract(day FROM d)::text, 2) || to_char(d, ' YYYY ') ||
                    lpad(to_char(d, 'FMHH12'), 2) || to_char(d, ':MIAM')
        WHEN 100 THEN to_char(d, 'Mon ') || lpad(extract(day FROM d)::text, 2) || to_char(d, ' YYYY ') ||
                    lpad(to_char(d, 'FMHH12'), 2) || to_char(d, ':MIAM')
        WHEN 1 THEN to_char(d, 'MM/DD/YY')     WHEN 101 THEN to_char(d, 'MM/DD/YYYY')
        WHEN 2 THEN to_char(d, 'YY.MM.DD')     WHEN 102 THEN to_char(d, 'YYYY.MM.DD')
        WHEN 3 THEN to_char(d, 'DD/MM/YY')     WHEN 103 THEN to_char(d, 'DD/MM/YYYY')
        WHEN 4 THEN to_char(d, 'DD.MM.YY')     WHEN 104 THEN to_char(d, 'DD.MM.YYYY')
        WHEN 5 THEN to_char(d, 'DD-MM-YY')     WHEN 105 THEN to_char(d, 'DD-MM-YYYY')
        WHEN 8 THEN to_char(d, 'HH24:MI:SS')   WHEN 108 THEN to_char(d, 'HH24:MI:SS')
        WHEN 10 THEN to_char(d, 'MM-DD-YY')    WHEN 110 THEN to_char(d, 'MM-DD-YYYY')
        WHEN 11 THEN to_char(d, 'YY/MM/DD')    WHEN 111 THEN to_char(d, 'YYYY/MM/DD')
        WHEN 12 THEN to_char(d, 'YYMMDD')      WHEN 112 THEN to_char(d, 'YYYYMMDD')
        WHEN 13 THEN to_char(d, 'DD Mon YYYY HH24:MI:SS:MS') WHEN 113 THEN to_char(d, 'DD Mon YYYY HH24:MI:SS:MS')
        WHEN 20 THEN to_char(d, 'YYYY-MM-DD HH24:MI:SS')  WHEN 120 THEN to_char(d, 'YYYY-MM-DD HH24:MI:SS')
        WHEN 23 THEN to_char(d, 'YYYY-MM-DD')
        WHEN 21 THEN to_char(d, 'YYYY-MM-DD HH24:MI:SS.MS') WHEN 121 THEN to_char(d, 'YYYY-MM-DD HH24:MI:SS.MS')
        WHEN 126 THEN to_char(d, 'YYYY-MM-DD"T"HH24:MI:SS.MS')
        ELSE compat.unknown_style(style) END
$$;
CREATE FUNCTION compat.to_text(d date) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT to_char(d, 'YYYY-MM-DD') $$;
CREATE FUNCTION compat.to_text(d date, style integer) RETURNS text LANGUAGE sql IMMUTABLE
    AS $$ SELECT compat.to_text(d::timestamp, style) $$;
CREATE FUNCTION compat.to_text(s text, style integer DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT s $$;
CREATE FUNCTION compat.to_text(n numeric, style integer DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT n::text $$;
CREATE FUNCTION compat.to_text(n integer, style integer DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT n::text $$;
CREATE FUNCTION compat.to_text(n bigint, style integer DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT n::text $$;
CREATE FUNCTION compat.to_text(n double precision, style integer DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE
    AS $$ SELECT compat.float_text(n, style) $$;
CREATE FUNCTION compat.to_text(n compat.money, style integer DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE
    AS $$ SELECT compat.money_text(n, style) $$;
CREATE FUNCTION compat.to_text(n compat.smallmoney, style integer DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE
    AS $$ SELECT compat.money_text(n, style) $$;
CREATE FUNCTION compat.to_text(u uuid, style integer DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT upper(u::text) $$;

-- Text to date-time: blank is 1900-01-01 as on SQL Server; styles as above.
CREATE FUNCTION compat.to_datetime(s text, style integer DEFAULT NULL) RETURNS timestamp LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN s IS NULL THEN NULL
        WHEN btrim(s COLLATE "C") = '' THEN timestamp '1900-01-01'
        WHEN style IN (101, 1) THEN to_timestamp(btrim(s), CASE WHEN style = 1 THEN 'MM/DD/YY' ELSE 'MM/DD/YYYY' END)::timestamp
        WHEN style IN (102, 2) THEN to_timestamp(btrim(s), CASE WHEN style = 2 THEN 'YY.MM.DD' ELSE 'YYYY.MM.DD' END)::timestamp
        WHEN style IN (103, 3) THEN to_timestamp(btrim(s), CASE WHEN style = 3 THEN 'DD/MM/YY' ELSE 'DD/MM/YYYY' END)::timestamp
        WHEN style IN (104, 4) THEN to_timestamp(btrim(s), CASE WHEN style = 4 THEN 'DD.MM.YY' ELSE 'DD.MM.YYYY' END)::timestamp
        WHEN style IN (105, 5) THEN to_timestamp(btrim(s), CASE WHEN style = 5 THEN 'DD-MM-YY' ELSE 'DD-MM-YYYY' END)::timestamp
        WHEN style IN (110, 10) THEN to_timestamp(btrim(s), CASE WHEN style = 10 THEN 'MM-DD-YY' ELSE 'MM-DD-YYYY' END)::timestamp
        WHEN style IN (111, 11) THEN to_timestamp(btrim(s), CASE WHEN style = 11 THEN 'YY/MM/DD' ELSE 'YYYY/MM/DD' END)::timestamp
        WHEN style IN (112, 12) THEN to_timestamp(btrim(s), CASE WHEN style = 12 THEN 'YYMMDD' ELSE 'YYYYMMDD' END)::timestamp
        WHEN style IN (113, 13) THEN to_timestamp(btrim(s), 'DD Mon YYYY HH24:MI:SS:MS')::timestamp
        WHEN style = 23 THEN to_timestamp(btrim(s), 'YYYY-MM-DD')::timestamp
        WHEN btrim(s COLLATE "C") ~ '^[0-9]{4}\.[0-9]{1,2}\.[0-9]{1,2}' THEN
            to_timestamp(btrim(s), 'YYYY.MM.DD HH24:MI:SS')::timestamp
        ELSE btrim(s)::timestamp END
$$;
CREATE FUNCTION compat.to_datetime(d timestamp, style integer DEFAULT NULL) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$ SELECT d $$;
CREATE FUNCTION compat.to_datetime(d date, style integer DEFAULT NULL) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$ SELECT d::timestamp $$;
-- A number is days since 1900-01-01, the fraction a part of the day; a date-time to a number gives
-- the same count (the usual way to cut the time from a date is FLOOR(CAST(d AS float))).
CREATE FUNCTION compat.to_datetime(n numeric, style integer DEFAULT NULL) RETURNS timestamp LANGUAGE sql IMMUTABLE
    AS $$ SELECT timestamp '1900-01-01' + n * interval '1 day' $$;
CREATE FUNCTION compat.to_datetime(n double precision, style integer DEFAULT NULL) RETURNS timestamp LANGUAGE sql
    IMMUTABLE AS $$ SELECT timestamp '1900-01-01' + n * interval '1 day' $$;
CREATE FUNCTION compat.to_float(d timestamp) RETURNS double precision LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT extract(epoch FROM d - timestamp '1900-01-01')::double precision / 86400 $$;
CREATE FUNCTION compat.to_float(n double precision) RETURNS double precision LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT n $$;
CREATE FUNCTION compat.to_float(s text) RETURNS double precision LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT btrim(s COLLATE "C")::double precision $$;
CREATE FUNCTION compat.to_float(b boolean) RETURNS double precision LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT b::integer::double precision $$;

-- Date parts by SQL Server's names and abbreviations.
CREATE FUNCTION compat.datepart_name(p text) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE lower(p COLLATE "C")
        WHEN 'year' THEN 'year' WHEN 'yy' THEN 'year' WHEN 'yyyy' THEN 'year'
        WHEN 'quarter' THEN 'quarter' WHEN 'qq' THEN 'quarter' WHEN 'q' THEN 'quarter'
        WHEN 'month' THEN 'month' WHEN 'mm' THEN 'month' WHEN 'm' THEN 'month'
        WHEN 'dayofyear' THEN 'dayofyear' WHEN 'dy' THEN 'dayofyear' WHEN 'y' THEN 'dayofyear'
        WHEN 'day' THEN 'day' WHEN 'dd' THEN 'day' WHEN 'd' THEN 'day'
        WHEN 'week' THEN 'week' WHEN 'wk' THEN 'week' WHEN 'ww' THEN 'week'
        WHEN 'weekday' THEN 'weekday' WHEN 'dw' THEN 'weekday' WHEN 'w' THEN 'weekday'
        WHEN 'hour' THEN 'hour' WHEN 'hh' THEN 'hour'
        WHEN 'minute' THEN 'minute' WHEN 'mi' THEN 'minute' WHEN 'n' THEN 'minute'
        WHEN 'second' THEN 'second' WHEN 'ss' THEN 'second' WHEN 's' THEN 'second'
        WHEN 'millisecond' THEN 'millisecond' WHEN 'ms' THEN 'millisecond'
        ELSE compat.unknown_datepart(p) END
$$;

CREATE FUNCTION compat.dateadd(p text, n numeric, d timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE compat.datepart_name(p)
        WHEN 'year' THEN d + make_interval(years => trunc(n)::integer)
        WHEN 'quarter' THEN d + make_interval(months => 3 * trunc(n)::integer)
        WHEN 'month' THEN d + make_interval(months => trunc(n)::integer)
        WHEN 'week' THEN d + make_interval(days => 7 * trunc(n)::integer)
        WHEN 'hour' THEN d + make_interval(hours => trunc(n)::integer)
        WHEN 'minute' THEN d + make_interval(mins => trunc(n)::integer)
        WHEN 'second' THEN d + make_interval(secs => trunc(n))
        WHEN 'millisecond' THEN d + trunc(n) * interval '1 millisecond'
        ELSE d + make_interval(days => trunc(n)::integer) END
$$;

-- DATEDIFF counts the boundaries crossed between the two values (weeks start on Sunday).
CREATE FUNCTION compat.datediff(p text, a timestamp, b timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE compat.datepart_name(p)
        WHEN 'year' THEN extract(year FROM b)::integer - extract(year FROM a)::integer
        WHEN 'quarter' THEN (extract(year FROM b)::integer * 4 + extract(quarter FROM b)::integer)
                          - (extract(year FROM a)::integer * 4 + extract(quarter FROM a)::integer)
        WHEN 'month' THEN (extract(year FROM b)::integer * 12 + extract(month FROM b)::integer)
                        - (extract(year FROM a)::integer * 12 + extract(month FROM a)::integer)
        WHEN 'week' THEN ((b::date - extract(dow FROM b)::integer) - (a::date - extract(dow FROM a)::integer)) / 7
        WHEN 'hour' THEN (extract(epoch FROM date_trunc('hour', b) - date_trunc('hour', a)) / 3600)::integer
        WHEN 'minute' THEN (extract(epoch FROM date_trunc('minute', b) - date_trunc('minute', a)) / 60)::integer
        WHEN 'second' THEN extract(epoch FROM date_trunc('second', b) - date_trunc('second', a))::integer
        WHEN 'millisecond' THEN (extract(epoch FROM date_trunc('milliseconds', b) - date_trunc('milliseconds', a)) * 1000)::integer
        ELSE b::date - a::date END
$$;

CREATE FUNCTION compat.datepart(p text, d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE compat.datepart_name(p)
        WHEN 'year' THEN extract(year FROM d)::integer
        WHEN 'quarter' THEN extract(quarter FROM d)::integer
        WHEN 'month' THEN extract(month FROM d)::integer
        WHEN 'dayofyear' THEN extract(doy FROM d)::integer
        WHEN 'day' THEN extract(day FROM d)::integer
        WHEN 'week' THEN ((extract(doy FROM d)::integer - 1 + extract(dow FROM date_trunc('year', d))::integer) / 7) + 1
        WHEN 'weekday' THEN extract(dow FROM d)::integer + 1
        WHEN 'hour' THEN extract(hour FROM d)::integer
        WHEN 'minute' THEN extract(minute FROM d)::integer
        WHEN 'second' THEN trunc(extract(second FROM d))::integer
        ELSE (extract(milliseconds FROM d)::integer % 1000) END
$$;

CREATE FUNCTION compat.datename(p text, d timestamp) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE compat.datepart_name(p)
        WHEN 'month' THEN to_char(d, 'FMMonth')
        WHEN 'weekday' THEN to_char(d, 'FMDay')
        ELSE compat.datepart(p, d)::text END
$$;

-- Identity values: the last one made on this connection (triggers included, as @@IDENTITY).
CREATE FUNCTION compat.scope_identity() RETURNS numeric LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    RETURN lastval();
EXCEPTION WHEN object_not_in_prerequisite_state THEN
    RETURN NULL;
END
$$;

-- Text to numeric (decimal) as SQL Server converts it: blanks around an optional sign and digits with
-- an optional decimal point; anything else fails, also what ISNUMERIC takes for numeric ('1e5', '$1',
-- '1,000') and the empty text.
CREATE FUNCTION compat.to_numeric(s text) RETURNS numeric LANGUAGE plpgsql IMMUTABLE STRICT AS $$
BEGIN
    IF s COLLATE "C" ~ '^\s*[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)\s*$' THEN RETURN btrim(s, E' \t\r\n')::numeric; END IF;
    RAISE EXCEPTION USING ERRCODE = '22018', MESSAGE = 'Error converting data type varchar to numeric.';
END
$$;
CREATE FUNCTION compat.to_numeric(n numeric) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT n $$;
CREATE FUNCTION compat.to_numeric(n double precision) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT n::numeric $$;
CREATE FUNCTION compat.to_numeric(b boolean) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT b::integer::numeric $$;

-- Text compared with a number converts the text to the number, as SQL Server does (a parameter bound
-- as an integer against a char key column): blanks give 0 for integers, anything else not numeric fails.
CREATE FUNCTION compat.text_as_numeric(s text) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT compat.to_numeric(s) $$;
DO $$
DECLARE
    op text;
    fn text;
BEGIN
    FOREACH op IN ARRAY ARRAY['=', '<>', '<', '>', '<=', '>='] LOOP
        fn := CASE op WHEN '=' THEN 'eq' WHEN '<>' THEN 'ne' WHEN '<' THEN 'lt' WHEN '>' THEN 'gt' WHEN '<=' THEN 'le' ELSE 'ge' END;
        EXECUTE format('CREATE FUNCTION compat.%I(a text, b bigint) RETURNS boolean LANGUAGE sql IMMUTABLE STRICT '
                       'AS $f$ SELECT compat.text_to_integer(a, ''int'') %s b $f$', 'tb_' || fn, op);
        EXECUTE format('CREATE FUNCTION compat.%I(a bigint, b text) RETURNS boolean LANGUAGE sql IMMUTABLE STRICT '
                       'AS $f$ SELECT a %s compat.text_to_integer(b, ''int'') $f$', 'bt_' || fn, op);
        EXECUTE format('CREATE FUNCTION compat.%I(a text, b integer) RETURNS boolean LANGUAGE sql IMMUTABLE STRICT '
                       'AS $f$ SELECT compat.text_to_integer(a, ''int'') %s b $f$', 'ti_' || fn, op);
        EXECUTE format('CREATE FUNCTION compat.%I(a integer, b text) RETURNS boolean LANGUAGE sql IMMUTABLE STRICT '
                       'AS $f$ SELECT a %s compat.text_to_integer(b, ''int'') $f$', 'it_' || fn, op);
        EXECUTE format('CREATE FUNCTION compat.%I(a text, b numeric) RETURNS boolean LANGUAGE sql IMMUTABLE STRICT '
                       'AS $f$ SELECT compat.text_as_numeric(a) %s b $f$', 'tn_' || fn, op);
        EXECUTE format('CREATE FUNCTION compat.%I(a numeric, b text) RETURNS boolean LANGUAGE sql IMMUTABLE STRICT '
                       'AS $f$ SELECT a %s compat.text_as_numeric(b) $f$', 'nt_' || fn, op);
        EXECUTE format('CREATE OPERATOR public.%s (LEFTARG = text, RIGHTARG = bigint, FUNCTION = compat.%I)', op, 'tb_' || fn);
        EXECUTE format('CREATE OPERATOR public.%s (LEFTARG = bigint, RIGHTARG = text, FUNCTION = compat.%I)', op, 'bt_' || fn);
        EXECUTE format('CREATE OPERATOR public.%s (LEFTARG = text, RIGHTARG = integer, FUNCTION = compat.%I)', op, 'ti_' || fn);
        EXECUTE format('CREATE OPERATOR public.%s (LEFTARG = integer, RIGHTARG = text, FUNCTION = compat.%I)', op, 'it_' || fn);
        EXECUTE format('CREATE OPERATOR public.%s (LEFTARG = text, RIGHTARG = numeric, FUNCTION = compat.%I)', op, 'tn_' || fn);
        EXECUTE format('CREATE OPERATOR public.%s (LEFTARG = numeric, RIGHTARG = text, FUNCTION = compat.%I)', op, 'nt_' || fn);
    END LOOP;
END
$$;

-- Calls of the database's own routines: SQL Server converts each argument to the type of its
-- parameter by the conversion rules above (an int key to a char(10) parameter, a date text to a
-- datetime, a numeric to an int), so one signature serves every caller. The conversion of an
-- argument to a parameter of type t, as a template with %s for the argument.
CREATE FUNCTION compat.argument_conversion(t regtype) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT CASE t
        WHEN 'integer'::regtype THEN 'compat.to_int(%s)'
        WHEN 'smallint'::regtype THEN 'CAST(compat.to_int(%s) AS smallint)'
        WHEN 'bigint'::regtype THEN 'compat.to_bigint(%s)'
        WHEN 'compat.tinyint'::regtype THEN 'CAST(compat.to_int(%s) AS compat.tinyint)'
        WHEN 'compat.bit'::regtype THEN 'compat.to_bit(%s)'
        WHEN 'text'::regtype THEN 'compat.to_text(%s)'
        WHEN 'varchar'::regtype THEN 'CAST(compat.to_text(%s) AS varchar)'
        WHEN 'bpchar'::regtype THEN 'CAST(compat.to_text(%s) AS bpchar)'
        WHEN 'timestamp'::regtype THEN 'compat.to_datetime(%s)'
        WHEN 'compat.datetime'::regtype THEN 'CAST(compat.to_datetime(%s) AS compat.datetime)'
        WHEN 'compat.smalldatetime'::regtype THEN 'CAST(compat.to_datetime(%s) AS compat.smalldatetime)'
        WHEN 'date'::regtype THEN 'CAST(compat.to_datetime(%s) AS date)'
        WHEN 'numeric'::regtype THEN 'CAST(compat.to_numeric(%s) AS numeric)'
        WHEN 'compat.money'::regtype THEN 'CAST(compat.to_numeric(%s) AS compat.money)'
        WHEN 'double precision'::regtype THEN 'compat.to_float(%s)'
        WHEN 'real'::regtype THEN 'CAST(compat.to_float(%s) AS real)'
        ELSE '%s' END
$$;
-- The routines of that name among the database's own (schema public): the kind of the first ('p' a
-- procedure, 'f' a function), how many there are, and when there is one, a row per parameter with
-- its position from 0, its name and the conversion of its argument. No row when there is none.
CREATE FUNCTION compat.routine_params(n text)
RETURNS TABLE (kind text, routines integer, pos integer, name text, conversion text) LANGUAGE sql STABLE AS $$
    WITH r AS (SELECT p.oid, p.prokind, p.proargtypes, p.proargnames, count(*) OVER () AS k
                 FROM pg_proc p
                WHERE p.proname = n AND p.pronamespace = 'public'::regnamespace AND p.prokind IN ('p', 'f'))
    SELECT CASE WHEN r.prokind = 'p' THEN 'p' ELSE 'f' END, r.k::integer, (a.ord - 1)::integer,
           r.proargnames[a.ord], compat.argument_conversion(a.t::regtype)
      FROM r LEFT JOIN LATERAL unnest(r.proargtypes::oid[]) WITH ORDINALITY AS a(t, ord) ON r.k = 1
     WHERE r.k = 1 OR r.oid = (SELECT min(oid) FROM r)
     ORDER BY a.ord
$$;

-- SQL Server's text (the T-SQL type; PostgreSQL's own text stays what it is): stored as text, but
-- without comparisons, sorting and the string functions that SQL Server refuses on it, so that a
-- statement SQL Server would refuse is refused here too, when it is planned (the batch runner
-- gives the refusal SQL Server's words). What SQL Server allows on text is defined below: IS NULL,
-- LIKE, ISNULL, DATALENGTH, SUBSTRING, PATINDEX, CHARINDEX and conversion from and to the other
-- character types.
CREATE TYPE compat.sqltext;
CREATE FUNCTION compat.sqltext_in(cstring) RETURNS compat.sqltext LANGUAGE internal IMMUTABLE STRICT AS 'textin';
CREATE FUNCTION compat.sqltext_out(compat.sqltext) RETURNS cstring LANGUAGE internal IMMUTABLE STRICT AS 'textout';
CREATE FUNCTION compat.sqltext_recv(internal) RETURNS compat.sqltext LANGUAGE internal STABLE STRICT AS 'textrecv';
CREATE FUNCTION compat.sqltext_send(compat.sqltext) RETURNS bytea LANGUAGE internal STABLE STRICT AS 'textsend';
CREATE TYPE compat.sqltext (INPUT = compat.sqltext_in, OUTPUT = compat.sqltext_out, RECEIVE = compat.sqltext_recv,
    SEND = compat.sqltext_send, LIKE = text, CATEGORY = 'U', COLLATABLE = true);
-- Conversions on assignment and when written: never implicit, which would bring text's operators.
CREATE CAST (compat.sqltext AS text) WITHOUT FUNCTION AS ASSIGNMENT;
CREATE CAST (compat.sqltext AS varchar) WITHOUT FUNCTION AS ASSIGNMENT;
CREATE CAST (compat.sqltext AS bpchar) WITH INOUT AS ASSIGNMENT;
CREATE CAST (text AS compat.sqltext) WITHOUT FUNCTION AS ASSIGNMENT;
CREATE CAST (varchar AS compat.sqltext) WITHOUT FUNCTION AS ASSIGNMENT;
CREATE CAST (bpchar AS compat.sqltext) WITH INOUT AS ASSIGNMENT;
INSERT INTO compat.types VALUES ('compat.sqltext'::regtype, 'text', 35, 16, 2147483647, NULL, NULL, NULL);

CREATE FUNCTION compat.like(s compat.sqltext, p text) RETURNS boolean LANGUAGE sql IMMUTABLE
    AS $$ SELECT compat.like(s::text, p) $$;
CREATE FUNCTION compat.like(s compat.sqltext, p text, esc text) RETURNS boolean LANGUAGE sql IMMUTABLE
    AS $$ SELECT compat.like(s::text, p, esc) $$;
CREATE FUNCTION compat.datalength(s compat.sqltext) RETURNS integer LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT octet_length(s::text) $$;
CREATE FUNCTION compat.substring(s text, start integer, n integer) RETURNS text LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT substring(s, start, n) $$;
CREATE FUNCTION compat.substring(s bytea, start integer, n integer) RETURNS bytea LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT substring(s, start, n) $$;
CREATE FUNCTION compat.substring(s compat.sqltext, start integer, n integer) RETURNS varchar LANGUAGE sql IMMUTABLE
    STRICT AS $$ SELECT substring(s::text, start, n)::varchar $$;
CREATE FUNCTION compat.patindex(p text, s compat.sqltext) RETURNS integer LANGUAGE sql IMMUTABLE
    AS $$ SELECT compat.patindex(p, s::text) $$;
CREATE FUNCTION compat.charindex(needle text, hay compat.sqltext, start integer DEFAULT 1) RETURNS integer
    LANGUAGE sql IMMUTABLE AS $$ SELECT compat.charindex(needle, hay::text, start) $$;
CREATE FUNCTION compat.to_text(s compat.sqltext, style integer DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE
    AS $$ SELECT s::text $$;
