-- The stand-in's own schema: collations, SQL Server's types, and the metadata of names that SQL
-- Server keeps and PostgreSQL does not. Installed into every stand-in database before anything else.
CREATE SCHEMA compat;

-- Case-insensitive, accent-sensitive, as the database default of SQL Server. The strength is given
-- in ICU's own locale form: the same collator as the language tag lt-u-ks-level2, but a session
-- opens it in about 0.2 ms instead of 6 (the tag is resolved through ICU's locale data first).
CREATE COLLATION compat."Lithuanian_CI_AS" (provider = icu, locale = 'lt@colStrength=secondary', deterministic = false);
CREATE COLLATION compat."Cyrillic_General_CI_AS" (provider = icu, locale = 'ru@colStrength=secondary', deterministic = false);

CREATE DOMAIN compat.datetime AS timestamp(3)
    CHECK (VALUE >= '1753-01-01' AND VALUE < '10000-01-01');
CREATE DOMAIN compat.smalldatetime AS timestamp(0)
    CHECK (VALUE >= '1900-01-01' AND VALUE <= '2079-06-06 23:59:00');
CREATE DOMAIN compat.tinyint AS smallint CHECK (VALUE BETWEEN 0 AND 255);
CREATE DOMAIN compat.bit AS smallint CHECK (VALUE IN (0, 1));
CREATE DOMAIN compat.money AS numeric(19, 4);
CREATE DOMAIN compat.smallmoney AS numeric(10, 4);
CREATE DOMAIN compat.image AS bytea;
CREATE DOMAIN compat.ntext AS text;

-- SQL Server's text of a float by CONVERT style: 0 (and none) six significant digits, scientific
-- with a three-digit exponent below 1e-4 and from 1e6 on (1.23457e+006); 1 eight and 2 sixteen
-- digits, always scientific.
CREATE FUNCTION compat.float_text(x double precision, style integer) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    digits integer := CASE coalesce(style, 0) WHEN 0 THEN 6 WHEN 1 THEN 8 WHEN 2 THEN 16 END;
    sci text;
    m text;
    e integer;
    r text;
BEGIN
    IF x IS NULL THEN RETURN NULL; END IF;
    IF digits IS NULL THEN RETURN compat.unknown_style(style); END IF;
    IF x = 0 AND digits = 6 THEN RETURN '0'; END IF;
    sci := btrim(to_char(abs(x), '9.' || repeat('9', digits - 1) || 'EEEE'));
    m := substring(sci from '^([0-9.]+)e');
    e := substring(sci from 'e([-+][0-9]+)$')::integer;
    IF digits = 6 AND e >= -4 AND e < 6 THEN
        r := round(abs(x)::numeric, 5 - e)::text;
        IF position('.' in r) > 0 THEN r := rtrim(rtrim(r, '0'), '.'); END IF;
    ELSE
        IF digits = 6 THEN m := rtrim(rtrim(m, '0'), '.'); END IF;
        r := m || 'e' || CASE WHEN e < 0 THEN '-' ELSE '+' END || lpad(abs(e)::text, 3, '0');
    END IF;
    RETURN CASE WHEN x < 0 THEN '-' ELSE '' END || r;
END
$$;
-- SQL Server's text of money by CONVERT style: 0 (and none) two decimals, 1 two decimals with
-- commas every three digits, 2 four decimals.
CREATE FUNCTION compat.money_text(n numeric, style integer) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    RETURN CASE coalesce(style, 0)
        WHEN 0 THEN round(n, 2)::text
        WHEN 1 THEN btrim(to_char(round(n, 2), 'FM999,999,999,999,999,990.00'))
        WHEN 2 THEN round(n, 4)::text
        ELSE compat.unknown_style(style) END;
END
$$;

-- A logical value (the driver binds bit parameters as booleans) stores into a bit column as 0/1.
CREATE FUNCTION compat.bool_to_bit(b boolean) RETURNS smallint LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT CASE WHEN b THEN 1::smallint ELSE 0::smallint END $$;
CREATE CAST (boolean AS smallint) WITH FUNCTION compat.bool_to_bit(boolean) AS ASSIGNMENT;

-- SQL Server's view of each PostgreSQL type: its name, system type id, storage length and the
-- numeric facets that INFORMATION_SCHEMA.COLUMNS reports (null where SQL Server gives null).
CREATE TABLE compat.types (
    typid oid PRIMARY KEY,
    name text NOT NULL,
    xtype smallint NOT NULL,
    fixed_len smallint,        -- bytes, for types of one size
    max_len integer,           -- CHARACTER_MAXIMUM_LENGTH of types without a length of their own
    num_prec smallint,
    num_scale smallint,
    dt_prec smallint
);
INSERT INTO compat.types VALUES
    ('bpchar'::regtype, 'char', 175, NULL, NULL, NULL, NULL, NULL),
    ('varchar'::regtype, 'varchar', 167, NULL, NULL, NULL, NULL, NULL),
    ('text'::regtype, 'text', 35, 16, 2147483647, NULL, NULL, NULL),
    ('compat.ntext'::regtype, 'ntext', 99, 16, 1073741823, NULL, NULL, NULL),
    ('int4'::regtype, 'int', 56, 4, NULL, 10, 0, NULL),
    ('int2'::regtype, 'smallint', 52, 2, NULL, 5, 0, NULL),
    ('int8'::regtype, 'bigint', 127, 8, NULL, 19, 0, NULL),
    ('compat.tinyint'::regtype, 'tinyint', 48, 1, NULL, 3, 0, NULL),
    ('compat.bit'::regtype, 'bit', 104, 1, NULL, NULL, NULL, NULL),
    ('bool'::regtype, 'bit', 104, 1, NULL, NULL, NULL, NULL),
    ('numeric'::regtype, 'numeric', 108, NULL, NULL, NULL, NULL, NULL),
    ('compat.money'::regtype, 'money', 60, 8, NULL, 19, 4, NULL),
    ('compat.smallmoney'::regtype, 'smallmoney', 122, 4, NULL, 10, 4, NULL),
    ('float8'::regtype, 'float', 62, 8, NULL, 53, NULL, NULL),
    ('float4'::regtype, 'real', 59, 4, NULL, 24, NULL, NULL),
    ('compat.datetime'::regtype, 'datetime', 61, 8, NULL, NULL, NULL, 3),
    ('compat.smalldatetime'::regtype, 'smalldatetime', 58, 4, NULL, NULL, NULL, 0),
    ('timestamp'::regtype, 'datetime2', 42, 8, NULL, NULL, NULL, 7),
    ('date'::regtype, 'date', 40, 3, NULL, NULL, NULL, 0),
    ('time'::regtype, 'time', 41, 5, NULL, NULL, NULL, 7),
    ('compat.image'::regtype, 'image', 34, 16, 2147483647, NULL, NULL, NULL),
    ('bytea'::regtype, 'varbinary', 165, NULL, -1, NULL, NULL, NULL),
    ('uuid'::regtype, 'uniqueidentifier', 36, 16, NULL, NULL, NULL, NULL);

-- Names of default constraints: given by the statement (CONSTRAINT n DEFAULT ..) or, for the rest,
-- made by the system when the default is (compat.on_ddl), so that the catalogue compares stored
-- names rather than building one for every default of the database on each probe. A row may
-- outlive its default; the catalogue shows the rows whose default exists.
CREATE TABLE compat.default_names (
    relid oid NOT NULL,
    attnum smallint NOT NULL,
    name text NOT NULL,
    id oid,                 -- the default's id, as the end of each DDL statement on the table finds it
    PRIMARY KEY (relid, attnum)
);
CREATE INDEX default_names_name ON compat.default_names (lower(name));
CREATE INDEX default_names_id ON compat.default_names (id);
-- sysobjects compares names as SQL Server does (ignoring case and trailing blanks): a probe by name
-- finds the defaults' row by this index instead of reading all of them.
CREATE INDEX default_names_ci ON compat.default_names ((name::bpchar) COLLATE compat."Lithuanian_CI_AS");

-- Columns whose declared type PostgreSQL keeps under another name: decimal (numeric), nchar (char),
-- nvarchar (varchar). The catalogue views show the declared one.
CREATE TABLE compat.column_types (
    relid oid NOT NULL,
    attnum smallint NOT NULL,
    name text NOT NULL,
    PRIMARY KEY (relid, attnum)
);

-- Indexes: SQL Server scopes index names to their table, PostgreSQL to the schema, so an index
-- has an internal name and shows `name`; and the clustered flag.
CREATE TABLE compat.index_meta (
    relid oid NOT NULL,     -- the table
    internal name NOT NULL, -- the index's PostgreSQL name (kept when ALTER COLUMN rebuilds it)
    name text,              -- null: the PostgreSQL name
    clustered boolean NOT NULL,
    PRIMARY KEY (relid, internal)
);

-- When each object was made (sysobjects.crdate), by its PostgreSQL object id: relations,
-- constraints, column defaults, routines and triggers.
CREATE TABLE compat.created (
    id oid PRIMARY KEY,
    crdate timestamp(3) NOT NULL
);

-- Names longer than PostgreSQL's 63 bytes: the internal short form and the full name.
CREATE TABLE compat.long_names (
    internal name PRIMARY KEY,
    full_name text NOT NULL
);

-- The names of the objects that sysobjects and INFORMATION_SCHEMA show, as they show them, so that a
-- probe by name finds its object by an index instead of comparing the name of every object of the
-- database (the catalogue's own indexes know only PostgreSQL's names). Kept by the end of each DDL
-- statement (compat.on_ddl) for the objects it touched. The views take a row only while the
-- catalogue row of its id still has the name the row was made from, in the schema dbo stands for,
-- so a row that outlived a rename, a drop or a move answers nothing.
CREATE TABLE compat.names (
    cls "char" NOT NULL,     -- r relation, k constraint, p routine, t trigger
    oid oid NOT NULL,
    raw name NOT NULL,       -- the catalogue's name of the object
    name bpchar COLLATE compat."Lithuanian_CI_AS" NOT NULL,
    xtype text,              -- its type in sysobjects; null for objects sysobjects does not show
    parent oid NOT NULL,     -- the table of a constraint or trigger, and a constraint's table's two names
    parent_raw name,
    parent_name bpchar COLLATE compat."Lithuanian_CI_AS",
    refers oid NOT NULL,     -- the table a foreign key refers to
    cols name[],             -- a constraint's columns, in the order of the table
    PRIMARY KEY (cls, oid),
    -- Defaults are shown from compat.default_names only: stated, it lets the planner leave this
    -- table out of a query of sysobjects for defaults.
    CONSTRAINT names_no_defaults CHECK (CAST(xtype AS char(2)) COLLATE compat."Lithuanian_CI_AS" <> 'D')
) WITH (fillfactor = 10);  -- spread over enough pages that the planner reads it by its indexes
-- The class follows the name so that a view of one class (tables, constraints) finds its rows by one
-- index, whatever the planner estimates, instead of intersecting the name's index with the key's.
CREATE INDEX names_name ON compat.names (name, cls);
CREATE INDEX names_oid ON compat.names (oid);
CREATE INDEX names_parent ON compat.names (parent);
CREATE INDEX names_parent_name ON compat.names (parent_name, cls);
CREATE INDEX names_refers ON compat.names (refers) WHERE refers <> 0;

-- PL/pgSQL: the planner never tries to inline it, which would cost a parse of its body in every
-- catalogue query that names it.
CREATE FUNCTION compat.long_name(n name) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN coalesce((SELECT l.full_name FROM compat.long_names l WHERE l.internal = n), n::text);
END
$$;
-- Simple enough to be inlined into the catalogue views: only names near the length limit are looked up.
CREATE FUNCTION compat.display_name(n name) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN octet_length(n) < 55 THEN n::text ELSE compat.long_name(n) END
$$;

-- The class of compat.names of a catalogue; null for the others.
CREATE FUNCTION compat.name_class(classid oid) RETURNS "char" LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE classid WHEN 'pg_class'::regclass THEN 'r' WHEN 'pg_constraint'::regclass THEN 'k'
                        WHEN 'pg_proc'::regclass THEN 'p' WHEN 'pg_trigger'::regclass THEN 't' END::"char"
$$;
-- A constraint's type in sysobjects; null for the kinds it does not show.
CREATE FUNCTION compat.constraint_xtype(contype "char") RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE contype WHEN 'p' THEN 'PK' WHEN 'u' THEN 'UQ' WHEN 'f' THEN 'F' WHEN 'c' THEN 'C' END
$$;
-- The names of a constraint's columns `keys` of the table `tab`, in the order of the table's columns.
CREATE FUNCTION compat.key_columns(tab oid, keys smallint[]) RETURNS name[] LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF keys IS NULL THEN RETURN NULL; END IF;
    RETURN array(SELECT a.attname FROM pg_attribute a WHERE a.attrelid = tab AND a.attnum = ANY (keys) ORDER BY a.attnum);
END
$$;
-- Brings the rows of compat.names of the tables `tabs` with their constraints (and the ids of their
-- defaults in compat.default_names), of the triggers of
-- the tables `trigger_tabs` and of the routines `procs` to what the catalogue holds now (`renamed`: the
-- tables of which the statement renamed a column). It runs at
-- the end of every DDL statement, most of which change no name (a column added): the catalogue rows
-- are found by their keys and only rows that differ are written.
CREATE FUNCTION compat.refresh_names(tabs oid[], trigger_tabs oid[], procs oid[], renamed oid[]) RETURNS void
LANGUAGE plpgsql SET enable_seqscan = off SET enable_hashjoin = off SET enable_mergejoin = off AS $$
DECLARE
    -- PostgreSQL makes the foreign keys of other tables anew, under new ids, when it rebuilds the
    -- key of the table `tab` that they refer to.
    remade boolean;
    tab oid;
    -- A column of the table was renamed: the columns of its constraints are compared too.
    columns_renamed boolean;
BEGIN
    -- One table at a time (a statement touches one, as a rule): the catalogue's keys are compared
    -- with one value, which costs a fraction of a comparison with a list.
    FOREACH tab IN ARRAY ARRAY(SELECT DISTINCT u FROM unnest(tabs) u) LOOP
        columns_renamed := tab = ANY (renamed);
        UPDATE compat.default_names n SET id = d.oid
        FROM pg_attrdef d
        WHERE n.relid = tab AND d.adrelid = n.relid AND d.adnum = n.attnum AND n.id IS DISTINCT FROM d.oid;
        remade := EXISTS (SELECT 1 FROM compat.names m
                          WHERE m.refers = tab AND m.refers <> 0
                            AND NOT EXISTS (SELECT 1 FROM pg_constraint k WHERE k.oid = m.oid AND k.conname = m.raw));
        DELETE FROM compat.names m
        WHERE m.cls = 'k' AND (m.parent = tab OR (remade AND m.refers = tab AND m.refers <> 0))
          AND NOT EXISTS (SELECT 1 FROM pg_constraint k WHERE k.oid = m.oid);
        INSERT INTO compat.names AS m (cls, oid, raw, name, xtype, parent, parent_raw, parent_name, refers, cols)
        SELECT w.cls, w.oid, w.raw, compat.display_name(w.raw)::bpchar, w.xtype, w.parent, w.parent_raw,
               compat.display_name(w.parent_raw)::bpchar, w.refers, compat.key_columns(w.parent, w.keys)
        FROM (
            SELECT 'r'::"char" AS cls, c.oid, c.relname AS raw,
                   CASE WHEN c.relkind IN ('v', 'm') THEN 'V' WHEN c.relkind IN ('r', 'p') THEN 'U' END AS xtype,
                   0::oid AS parent, NULL::name AS parent_raw, 0::oid AS refers, NULL::smallint[] AS keys
            FROM pg_class c
            WHERE c.oid = tab AND c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p', 'v', 'm', 'f')
            UNION ALL
            SELECT 'k', k.oid, k.conname, compat.constraint_xtype(k.contype), k.conrelid,
                   (SELECT c.relname FROM pg_class c WHERE c.oid = k.conrelid), k.confrelid, k.conkey
            FROM pg_constraint k
            WHERE k.conrelid = tab AND k.connamespace = 'public'::regnamespace
            UNION ALL
            SELECT 'k', k.oid, k.conname, compat.constraint_xtype(k.contype), k.conrelid,
                   (SELECT c.relname FROM pg_class c WHERE c.oid = k.conrelid), k.confrelid, k.conkey
            FROM pg_constraint k
            WHERE remade AND k.confrelid = tab AND k.contype = 'f' AND k.conrelid <> tab
              AND k.connamespace = 'public'::regnamespace) w
        WHERE NOT EXISTS (SELECT 1 FROM compat.names o
                          WHERE o.cls = w.cls AND o.oid = w.oid AND o.raw = w.raw AND o.parent = w.parent
                            AND o.xtype IS NOT DISTINCT FROM w.xtype AND o.parent_raw IS NOT DISTINCT FROM w.parent_raw
                            AND o.refers = w.refers
                            AND (NOT columns_renamed OR o.cols IS NOT DISTINCT FROM compat.key_columns(w.parent, w.keys)))
        ON CONFLICT (cls, oid) DO UPDATE
            SET raw = excluded.raw, name = excluded.name, xtype = excluded.xtype, parent = excluded.parent,
                parent_raw = excluded.parent_raw, parent_name = excluded.parent_name, refers = excluded.refers,
                cols = excluded.cols;
    END LOOP;
    IF cardinality(trigger_tabs) > 0 THEN
        DELETE FROM compat.names m
        WHERE m.cls = 't' AND m.parent = ANY (trigger_tabs) AND NOT EXISTS (SELECT 1 FROM pg_trigger t WHERE t.oid = m.oid);
        INSERT INTO compat.names AS m (cls, oid, raw, name, xtype, parent, refers)
        SELECT 't', t.oid, t.tgname, t.tgname::text::bpchar, 'TR', t.tgrelid, 0
        FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid
        WHERE t.tgrelid = ANY (trigger_tabs) AND NOT t.tgisinternal AND c.relnamespace = 'public'::regnamespace
          AND NOT EXISTS (SELECT 1 FROM compat.names o WHERE o.cls = 't' AND o.oid = t.oid AND o.raw = t.tgname)
        ON CONFLICT (cls, oid) DO UPDATE SET raw = excluded.raw, name = excluded.name;
    END IF;
    IF cardinality(procs) > 0 THEN
        INSERT INTO compat.names AS m (cls, oid, raw, name, xtype, parent, refers)
        SELECT 'p', p.oid, p.proname, p.proname::text::bpchar, w.xtype, 0, 0 FROM pg_proc p
        CROSS JOIN LATERAL (
            SELECT CASE WHEN p.oid >= 16384 AND p.prokind IN ('p', 'f')
                             AND p.prorettype NOT IN ('trigger'::regtype, 'event_trigger'::regtype)
                        THEN CASE WHEN p.prokind = 'p' THEN 'P' WHEN p.proretset THEN 'TF' ELSE 'FN' END END AS xtype) w
        WHERE p.oid = ANY (procs) AND p.pronamespace = 'public'::regnamespace
          AND NOT EXISTS (SELECT 1 FROM compat.names o
                          WHERE o.cls = 'p' AND o.oid = p.oid AND o.raw = p.proname AND o.xtype IS NOT DISTINCT FROM w.xtype)
        ON CONFLICT (cls, oid) DO UPDATE SET raw = excluded.raw, name = excluded.name, xtype = excluded.xtype;
    END IF;
END
$$;

-- Metadata follows the objects it describes when they are dropped.
CREATE FUNCTION compat.on_drop() RETURNS event_trigger LANGUAGE plpgsql AS $$
DECLARE
    r record;
BEGIN
    DELETE FROM compat.created WHERE id IN (SELECT d.objid FROM pg_event_trigger_dropped_objects() d);
    DELETE FROM compat.names m USING pg_event_trigger_dropped_objects() d
    WHERE m.oid = d.objid AND m.cls = compat.name_class(d.classid) AND d.objsubid = 0;
    FOR r IN SELECT * FROM pg_event_trigger_dropped_objects() WHERE classid = 'pg_class'::regclass LOOP
        DELETE FROM compat.index_meta WHERE (relid = r.objid AND r.objsubid = 0)
                                         OR (r.object_type = 'index' AND internal = r.object_name);
        DELETE FROM compat.default_names WHERE relid = r.objid AND (r.objsubid = 0 OR attnum = r.objsubid);
        DELETE FROM compat.column_types WHERE relid = r.objid AND (r.objsubid = 0 OR attnum = r.objsubid);
    END LOOP;
END
$$;
CREATE EVENT TRIGGER compat_on_drop ON sql_drop EXECUTE FUNCTION compat.on_drop();

CREATE PROCEDURE compat.note_long_name(internal text, full_name text) LANGUAGE sql AS $$
    INSERT INTO compat.long_names VALUES (internal, full_name)
        ON CONFLICT (internal) DO UPDATE SET full_name = excluded.full_name;
    UPDATE compat.names SET name = full_name WHERE raw = internal::name AND cls IN ('r', 'k');
    UPDATE compat.names SET parent_name = full_name WHERE parent_raw = internal::name;
$$;
