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

-- Names longer than PostgreSQL's 63 bytes: the internal short form and the full name as written.
CREATE TABLE compat.long_names (
    internal name PRIMARY KEY,
    full_name text NOT NULL
);

-- The names of the objects that sysobjects and INFORMATION_SCHEMA show, as they show them: in the
-- letter case they were written in (PostgreSQL keeps names in lower case), and whole where they are
-- longer than PostgreSQL's names. A probe by name finds its object by an index of these instead of
-- comparing the name of every object of the database (the catalogue's own indexes know only
-- PostgreSQL's names). Kept by the end of each DDL statement (compat.on_ddl) for the objects it
-- made, changed or renamed. The views take a row only while the catalogue row of its id still has
-- the name the row was made from, in the schema dbo stands for, so a row that outlived a rename, a
-- drop or a move answers nothing.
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
    cols text[],             -- a constraint's columns as shown, in the order of the table
    -- A relation's columns whose shown name differs from PostgreSQL's (written in another letter
    -- case), by column number; null for the others.
    colnames text[],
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
-- A column's name as shown: as written (`colnames` of its table's row of compat.names), else PostgreSQL's.
CREATE FUNCTION compat.column_name(colnames text[], attnum smallint, attname name) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT coalesce(colnames[attnum], compat.display_name(attname))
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
-- The shown names of a constraint's columns `keys` of the table `tab`, in the order of the table's columns.
CREATE FUNCTION compat.key_columns(tab oid, keys smallint[]) RETURNS text[] LANGUAGE plpgsql STABLE AS $$
DECLARE
    shown text[] := (SELECT m.colnames FROM compat.names m WHERE m.cls = 'r' AND m.oid = tab);
BEGIN
    IF keys IS NULL THEN RETURN NULL; END IF;
    RETURN array(SELECT compat.column_name(shown, a.attnum, a.attname) FROM pg_attribute a
                 WHERE a.attrelid = tab AND a.attnum = ANY (keys) ORDER BY a.attnum);
END
$$;

-- Metadata follows the objects it describes when they are dropped. Every DROP (a trigger, an index,
-- a column) comes here, so each delete reaches its rows by an index: compat.created holds a row for
-- every object of the database and is looked up one dropped id at a time, which the planner would
-- otherwise read whole against the hundred rows it supposes the dropped objects to be.
CREATE FUNCTION compat.on_drop() RETURNS event_trigger LANGUAGE plpgsql AS $$
DECLARE
    ids oid[];
    indexes name[];
    relations boolean;
    x oid;
BEGIN
    -- A dropped column is its table's id with the column's number: the table keeps its creation time.
    SELECT array_agg(d.objid) FILTER (WHERE d.objsubid = 0), array_agg(d.object_name) FILTER (WHERE d.classid = 'pg_class'::regclass AND d.object_type = 'index'),
           bool_or(d.classid = 'pg_class'::regclass)
      INTO ids, indexes, relations
    FROM pg_event_trigger_dropped_objects() d;
    FOREACH x IN ARRAY coalesce(ids, '{}') LOOP
        DELETE FROM compat.created c WHERE c.id = x;
    END LOOP;
    DELETE FROM compat.names m USING pg_event_trigger_dropped_objects() d
    WHERE m.oid = d.objid AND m.cls = compat.name_class(d.classid) AND d.objsubid = 0;
    -- The rest is kept per relation and column: nothing of it goes with a trigger, a routine or a constraint.
    IF NOT coalesce(relations, false) THEN RETURN; END IF;
    -- Of a relation dropped whole, its indexes' names and clustering; of an index, its own.
    DELETE FROM compat.index_meta m USING pg_event_trigger_dropped_objects() d
    WHERE d.classid = 'pg_class'::regclass AND d.objsubid = 0 AND m.relid = d.objid;
    IF indexes IS NOT NULL THEN
        DELETE FROM compat.index_meta m WHERE m.internal = ANY (indexes);
    END IF;
    -- Of a relation dropped whole, the names and declared types of all its columns; of a column, its own.
    DELETE FROM compat.default_names n USING pg_event_trigger_dropped_objects() d
    WHERE d.classid = 'pg_class'::regclass AND n.relid = d.objid AND (d.objsubid = 0 OR n.attnum = d.objsubid);
    DELETE FROM compat.column_types n USING pg_event_trigger_dropped_objects() d
    WHERE d.classid = 'pg_class'::regclass AND n.relid = d.objid AND (d.objsubid = 0 OR n.attnum = d.objsubid);
END
$$;
CREATE EVENT TRIGGER compat_on_drop ON sql_drop EXECUTE FUNCTION compat.on_drop();

CREATE PROCEDURE compat.note_long_name(internal text, full_name text) LANGUAGE sql AS $$
    INSERT INTO compat.long_names VALUES (internal, full_name)
        ON CONFLICT (internal) DO UPDATE SET full_name = excluded.full_name;
    UPDATE compat.names SET name = full_name WHERE raw = internal::name AND cls IN ('r', 'k');
    UPDATE compat.names SET parent_name = full_name WHERE parent_raw = internal::name;
$$;
