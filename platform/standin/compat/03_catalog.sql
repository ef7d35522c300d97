-- SQL Server's catalogue views, built on pg_catalog directly (probes are sent thousands of times).
-- Objects made in the database have ids from 16384 on: a scan of pg_proc asks its oid index for
-- those rather than reading the thousands of built-in functions.
-- Ids are PostgreSQL object ids, so they agree across all views. Names compare ignoring case and,
-- being of type bpchar, trailing blanks (SQL Server pads the shorter side of a comparison).

-- Defaults as SQL Server's default constraints, under their recorded names (the given one, or the
-- system-made one in SQL Server's form). A plain join, so that a probe's condition on the id, the
-- column or the name reaches the indexes of both sides.
CREATE VIEW compat.default_constraints AS
SELECT d.oid AS id, d.adrelid AS relid, d.adnum AS attnum, n.name
FROM compat.default_names n
JOIN pg_attrdef d ON d.adrelid = n.relid AND d.adnum = n.attnum;

-- Names come from compat.names: a probe by name reaches its index, one by id or by table its keys.
-- Each row is checked against the catalogue row of its id, and the check is a column (`current`)
-- rather than a condition of the view, so that the rows of all kinds stay one relation whose indexes
-- also serve a probe's join. A table's name is checked by the name look-up of the catalogue's cache
-- (the name in the schema still gives the id), a constraint's by its id, and a routine's or a
-- trigger's by a function: these are seldom asked for, and as scans of the view they would be set
-- up and taken down again by every probe of sysobjects.
CREATE FUNCTION compat.routine_raw(cls "char", id oid) RETURNS name LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF cls = 'p' THEN
        RETURN (SELECT p.proname FROM pg_proc p WHERE p.oid = id AND p.pronamespace = 'public'::regnamespace);
    END IF;
    RETURN (SELECT t.tgname FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid
            WHERE t.oid = id AND c.relnamespace = 'public'::regnamespace);
END
$$;
CREATE VIEW compat.checked_names AS
SELECT m.*,
       CASE m.cls
           WHEN 'r' THEN to_regclass('public.' || quote_ident(m.raw)) = m.oid
           WHEN 'k' THEN m.raw = (SELECT k.conname FROM pg_constraint k
                                  WHERE k.oid = m.oid AND k.connamespace = 'public'::regnamespace)
           WHEN 'p' THEN m.raw = compat.routine_raw('p', m.oid)
           WHEN 't' THEN m.raw = compat.routine_raw('t', m.oid) END AS current
FROM compat.names m;
-- The defaults whose recorded id is still their column's, likewise.
CREATE VIEW compat.checked_defaults AS
SELECT n.*, n.id = (SELECT d.oid FROM pg_attrdef d WHERE d.adrelid = n.relid AND d.adnum = n.attnum) AS current
FROM compat.default_names n;

CREATE VIEW compat.sysobjects AS
SELECT o.id, o.name,
       CAST(o.xtype AS char(2)) COLLATE compat."Lithuanian_CI_AS" AS xtype,
       CAST(o.xtype AS char(2)) COLLATE compat."Lithuanian_CI_AS" AS type,
       o.parent AS parent_obj,
       1 AS uid, 0 AS status, 0 AS category,
       CAST(coalesce((SELECT m.crdate FROM compat.created m WHERE m.id = o.id), timestamp '2000-01-01') AS compat.datetime)
           AS crdate
FROM (
    SELECT m.oid AS id, m.name, m.xtype, m.parent, m.xtype IS NOT NULL AND m.current AS shown
    FROM compat.checked_names m
    UNION ALL
    SELECT n.id, CAST(n.name AS bpchar) COLLATE compat."Lithuanian_CI_AS", 'D', n.relid, n.current
    FROM compat.checked_defaults n
) o
WHERE o.shown;

-- Column facets in SQL Server's terms. The declared type (decimal, nchar, nvarchar) is joined by its
-- key, so that the planner drops the join from a probe that does not ask for the type.
CREATE VIEW compat.column_facets AS
SELECT a.attrelid AS relid, a.attnum, a.attname, a.attnotnull, a.atthasdef, a.attcollation, a.attidentity,
       coalesce(d.name, t.name, format_type(a.atttypid, NULL)) AS data_type,
       CASE d.name WHEN 'decimal' THEN 106 WHEN 'nchar' THEN 239 WHEN 'nvarchar' THEN 231 ELSE t.xtype END AS xtype,
       CASE WHEN t.name IN ('char', 'varchar') THEN CASE WHEN a.atttypmod < 0 THEN -1 ELSE a.atttypmod - 4 END
            ELSE t.max_len END AS char_len,
       CASE WHEN t.name = 'numeric' THEN ((a.atttypmod - 4) >> 16) & 65535 ELSE t.num_prec END AS num_prec,
       CASE WHEN t.name = 'numeric' THEN (a.atttypmod - 4) & 65535 ELSE t.num_scale END AS num_scale,
       t.dt_prec,
       CASE WHEN t.name IN ('char', 'varchar') THEN CASE WHEN a.atttypmod < 0 THEN -1
                                                         WHEN d.name IS NOT NULL THEN 2 * (a.atttypmod - 4)
                                                         ELSE a.atttypmod - 4 END
            WHEN t.name = 'numeric' THEN CASE WHEN ((a.atttypmod - 4) >> 16) & 65535 <= 9 THEN 5
                                              WHEN ((a.atttypmod - 4) >> 16) & 65535 <= 19 THEN 9
                                              WHEN ((a.atttypmod - 4) >> 16) & 65535 <= 28 THEN 13 ELSE 17 END
            ELSE coalesce(t.fixed_len, -1) END AS byte_len,
       CAST(CASE WHEN a.attcollation = 'compat."Lithuanian_CI_AS"'::regcollation THEN 'Lithuanian_CI_AS'
                 WHEN a.attcollation = 'compat."Cyrillic_General_CI_AS"'::regcollation THEN 'Cyrillic_General_CI_AS' END
            AS varchar(128)) AS collation_name
FROM pg_attribute a
LEFT JOIN compat.types t ON t.typid = a.atttypid
LEFT JOIN compat.column_types d ON d.relid = a.attrelid AND d.attnum = a.attnum
WHERE a.attnum > 0 AND NOT a.attisdropped;

-- A column's name in PostgreSQL's form (INFORMATION_SCHEMA.COLUMNS shows it as written): the name as
-- written is kept with its table's row of compat.names, and a probe's condition on the name would
-- then be worked out after a join with that row instead of on each column as it is read.
CREATE VIEW compat.syscolumns AS
SELECT c.oid AS id,
       CAST(compat.display_name(f.attname) AS bpchar) COLLATE compat."Lithuanian_CI_AS" AS name,
       f.attnum::smallint AS colid,
       coalesce((SELECT d.oid FROM pg_attrdef d WHERE d.adrelid = c.oid AND d.adnum = f.attnum), 0) AS cdefault,
       f.xtype::smallint AS xtype, f.xtype::smallint AS xusertype,
       f.byte_len::smallint AS length,
       f.num_prec::smallint AS prec, f.num_scale::smallint AS scale,
       CASE WHEN f.attnotnull THEN 0 ELSE 1 END AS isnullable,
       f.collation_name AS collation
FROM pg_class c
JOIN compat.column_facets f ON f.relid = c.oid
WHERE c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p', 'v', 'm');


-- Indexes: clustered (indid 1) are the primary keys unless made NONCLUSTERED, and indexes made CLUSTERED.
-- The table's id is the index's own column and the schema that of the index (always its table's),
-- and the metadata is looked up per index: a probe's condition on the id (OBJECT_ID(..)) then
-- reaches pg_index alone and is worked out once, rather than again for every index of the table.
CREATE VIEW compat.sysindexes AS
SELECT x.id, CASE WHEN x.clustered THEN 1
                  ELSE 1 + row_number() OVER (PARTITION BY x.id, x.clustered ORDER BY x.indexrelid) END::smallint AS indid,
       x.name, x.keycnt, x.is_unique
FROM (
    SELECT i.indrelid AS id, i.indexrelid,
           coalesce(m.clustered, i.indisprimary) AS clustered,
           CAST(coalesce(m.name, compat.display_name(ic.relname)) AS bpchar) COLLATE compat."Lithuanian_CI_AS" AS name,
           i.indnkeyatts::smallint AS keycnt, i.indisunique AS is_unique
    FROM pg_index i
    JOIN pg_class ic ON ic.oid = i.indexrelid
    LEFT JOIN LATERAL (SELECT m.clustered, m.name FROM compat.index_meta m
                       WHERE m.relid = i.indrelid AND m.internal = ic.relname OFFSET 0) m ON true
    WHERE ic.relnamespace = 'public'::regnamespace
) x;

-- As sysobjects, one relation per kind, each row's condition a column of its own.
CREATE VIEW compat.sysconstraints AS
SELECT s.constid, s.id, s.colid, s.status
FROM (
    SELECT k.oid AS constid, k.conrelid AS id,
           CASE WHEN array_length(k.conkey, 1) = 1 THEN k.conkey[1] ELSE 0 END::smallint AS colid,
           (CASE k.contype WHEN 'p' THEN 1 WHEN 'u' THEN 2 WHEN 'f' THEN 3 ELSE 4 END)::integer AS status,
           k.connamespace = 'public'::regnamespace AND k.contype IN ('p', 'u', 'f', 'c') AND k.conrelid <> 0 AS shown
    FROM pg_constraint k
    UNION ALL
    SELECT n.id, n.relid, n.attnum, 5, n.current FROM compat.checked_defaults n
) s
WHERE s.shown;

CREATE VIEW compat.sysforeignkeys AS
SELECT k.oid AS constid, k.conrelid AS fkeyid, k.confrelid AS rkeyid,
       k.conkey[n.i]::smallint AS fkey, k.confkey[n.i]::smallint AS rkey, n.i::smallint AS keyno
FROM pg_constraint k, generate_subscripts(k.conkey, 1) AS n(i)
WHERE k.contype = 'f' AND k.connamespace = 'public'::regnamespace;

-- INFORMATION_SCHEMA with SQL Server's columns and values.
CREATE VIEW compat.is_tables AS
SELECT CAST(current_database() AS varchar(128)) AS table_catalog,
       CAST('dbo' AS varchar(128)) AS table_schema,
       m.name AS table_name,
       -- Of PostgreSQL's type name rather than varchar: the probe of a table compares it with a
       -- constant, which varchar's comparison (one of the compat schema's, without trailing blanks)
       -- would make some microseconds dearer on every probe.
       CAST(CASE m.xtype WHEN 'V' THEN 'VIEW' ELSE 'BASE TABLE' END AS name) AS table_type
FROM compat.checked_names m
WHERE m.cls = 'r' AND m.xtype IS NOT NULL AND m.current;

CREATE VIEW compat.is_columns AS
SELECT CAST(current_database() AS varchar(128)) AS table_catalog,
       CAST('dbo' AS varchar(128)) AS table_schema,
       m.name AS table_name,
       CAST(compat.column_name(m.colnames, f.attnum, f.attname) AS bpchar) COLLATE compat."Lithuanian_CI_AS" AS column_name,
       f.attnum::integer AS ordinal_position,
       CAST(CASE WHEN f.atthasdef THEN '(' || (SELECT pg_get_expr(d.adbin, d.adrelid) FROM pg_attrdef d
                                               WHERE d.adrelid = f.relid AND d.adnum = f.attnum) || ')' END
            AS varchar(4000)) AS column_default,
       CAST(CASE WHEN f.attnotnull THEN 'NO' ELSE 'YES' END AS varchar(3)) AS is_nullable,
       CAST(f.data_type AS varchar(128)) COLLATE compat."Lithuanian_CI_AS" AS data_type,
       f.char_len AS character_maximum_length,
       CASE WHEN f.data_type IN ('nchar', 'nvarchar') AND f.char_len > 0 THEN 2 * f.char_len ELSE f.char_len END
           AS character_octet_length,
       f.num_prec::smallint AS numeric_precision,
       CASE WHEN f.num_prec IS NULL THEN NULL ELSE 10 END::smallint AS numeric_precision_radix,
       f.num_scale::integer AS numeric_scale,
       f.dt_prec::smallint AS datetime_precision,
       f.collation_name
FROM compat.checked_names m
JOIN compat.column_facets f ON f.relid = m.oid
WHERE m.cls = 'r' AND m.xtype IS NOT NULL AND m.current;

-- Constraints with the names and columns that the INFORMATION_SCHEMA views below share. The names of
-- a constraint's columns are kept with its name (the end of a DDL statement that renames a column
-- brings them up to date) rather than looked up column by column for every probe. Names of
-- other objects are looked up by key rather than joined, so that the probes that join these views
-- by name have few relations to plan.
CREATE VIEW compat.constraints AS
SELECT k.oid, k.contype, k.conrelid, k.confrelid, k.conkey, k.conindid, k.confupdtype, k.confdeltype,
       CAST(current_database() AS varchar(128)) AS catalog,
       CAST('dbo' AS varchar(128)) AS schema,
       m.name AS constraint_name, m.parent_name AS table_name, m.cols
FROM compat.names m
-- Only the columns the views read: every column of a scan is set up again at each probe.
CROSS JOIN LATERAL (SELECT k.oid, k.contype, k.conrelid, k.confrelid, k.conkey, k.conindid, k.confupdtype, k.confdeltype
                    FROM pg_constraint k
                    WHERE k.oid = m.oid AND k.conname = m.raw AND k.conrelid = m.parent
                      AND k.connamespace = 'public'::regnamespace AND k.contype IN ('p', 'u', 'f', 'c') AND k.conrelid <> 0
                    OFFSET 0) k
WHERE m.cls = 'k' AND to_regclass('public.' || quote_ident(m.parent_raw)) = m.parent;

CREATE VIEW compat.is_table_constraints AS
SELECT k.catalog AS constraint_catalog, k.schema AS constraint_schema, k.constraint_name,
       k.catalog AS table_catalog, k.schema AS table_schema, k.table_name,
       CAST(CASE k.contype WHEN 'p' THEN 'PRIMARY KEY' WHEN 'u' THEN 'UNIQUE' WHEN 'f' THEN 'FOREIGN KEY' ELSE 'CHECK' END
            AS varchar(11)) AS constraint_type,
       CAST('NO' AS varchar(2)) AS is_deferrable,
       CAST('NO' AS varchar(2)) AS initially_deferred
FROM compat.constraints k;

CREATE VIEW compat.is_constraint_column_usage AS
SELECT k.catalog AS table_catalog, k.schema AS table_schema, k.table_name,
       CAST(a.name AS bpchar) COLLATE compat."Lithuanian_CI_AS" AS column_name,
       k.catalog AS constraint_catalog, k.schema AS constraint_schema, k.constraint_name
FROM compat.constraints k
CROSS JOIN LATERAL unnest(k.cols) AS a(name);

CREATE VIEW compat.is_key_column_usage AS
SELECT k.catalog AS constraint_catalog, k.schema AS constraint_schema, k.constraint_name,
       k.catalog AS table_catalog, k.schema AS table_schema, k.table_name,
       CAST(compat.column_name((SELECT t.colnames FROM compat.names t WHERE t.cls = 'r' AND t.oid = k.conrelid),
                               a.attnum, a.attname) AS bpchar) COLLATE compat."Lithuanian_CI_AS" AS column_name,
       n.i::integer AS ordinal_position
FROM compat.constraints k
CROSS JOIN LATERAL generate_subscripts(k.conkey, 1) AS n(i)
JOIN pg_attribute a ON a.attrelid = k.conrelid AND a.attnum = k.conkey[n.i]
WHERE k.contype IN ('p', 'u', 'f');

-- The name of a unique index without a constraint that a foreign key refers to. A function, being
-- seldom needed: as a subquery of the view it would be set up for every probe.
CREATE FUNCTION compat.index_key_name(idx oid, tab oid) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT coalesce(m.name, compat.display_name(ic.relname)) FROM pg_class ic
            LEFT JOIN compat.index_meta m ON m.relid = tab AND m.internal = ic.relname
            WHERE ic.oid = idx);
END
$$;
CREATE VIEW compat.is_referential_constraints AS
SELECT k.catalog AS constraint_catalog, k.schema AS constraint_schema, k.constraint_name,
       k.catalog AS unique_constraint_catalog, k.schema AS unique_constraint_schema,
       -- In PostgreSQL's form: the name as written would cost the probe that joins by it a look-up
       -- of compat.names, and the planner the estimate that keeps the join a look-up by name.
       CAST(coalesce((SELECT compat.display_name(u.conname) FROM pg_constraint u
                      WHERE u.conindid = k.conindid AND u.conrelid = k.confrelid AND u.contype IN ('p', 'u')),
                     compat.index_key_name(k.conindid, k.confrelid)) AS bpchar)
           COLLATE compat."Lithuanian_CI_AS" AS unique_constraint_name,
       CAST('SIMPLE' AS varchar(7)) AS match_option,
       CAST(CASE k.confupdtype WHEN 'c' THEN 'CASCADE' WHEN 'n' THEN 'SET NULL' WHEN 'd' THEN 'SET DEFAULT' ELSE 'NO ACTION' END
            AS varchar(11)) AS update_rule,
       CAST(CASE k.confdeltype WHEN 'c' THEN 'CASCADE' WHEN 'n' THEN 'SET NULL' WHEN 'd' THEN 'SET DEFAULT' ELSE 'NO ACTION' END
            AS varchar(11)) AS delete_rule
FROM compat.constraints k
WHERE k.contype = 'f';

CREATE VIEW compat.is_views AS
SELECT CAST(current_database() AS varchar(128)) AS table_catalog,
       CAST('dbo' AS varchar(128)) AS table_schema,
       m.name AS table_name,
       CAST(pg_get_viewdef(m.oid) AS varchar(4000)) AS view_definition
FROM compat.checked_names m
WHERE m.cls = 'r' AND m.xtype = 'V' AND m.current;

CREATE VIEW compat.is_routines AS
SELECT CAST(current_database() AS varchar(128)) AS routine_catalog,
       CAST('dbo' AS varchar(128)) AS routine_schema,
       m.name AS routine_name,
       CAST(CASE WHEN m.xtype = 'P' THEN 'PROCEDURE' ELSE 'FUNCTION' END AS varchar(20)) AS routine_type
FROM compat.checked_names m
WHERE m.cls = 'p' AND m.xtype IS NOT NULL AND m.current;

-- OBJECT_ID('[dbo].[name]') and OBJECTPROPERTY on the ids above.
CREATE FUNCTION compat.bare_name(n text) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT lower(regexp_replace(regexp_replace(btrim(n COLLATE "C"), '^(\[?dbo\]?\.)', '', 'i'), '^\[(.*)\]$', '\1'))
$$;
-- Looks the name up by the catalogue indexes (stored names are lower case) rather than through
-- sysobjects; its plans stay cached for the session. The kinds of object are asked one after the
-- other and the first one found answers, so a table name costs one index probe.
CREATE FUNCTION compat.object_id(n text, kind text DEFAULT NULL) RETURNS oid LANGUAGE plpgsql STABLE AS $$
DECLARE
    b text := compat.bare_name(n);
    r oid;
BEGIN
    IF b IS NULL THEN RETURN NULL; END IF;
    IF octet_length(b) > 63 THEN
        b := coalesce((SELECT l.internal::text FROM compat.long_names l WHERE lower(l.full_name) = b), b);
    END IF;
    IF kind IS NULL THEN
        SELECT c.oid INTO r FROM pg_class c
        WHERE c.relname = b AND c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p', 'v', 'm');
        IF FOUND THEN RETURN r; END IF;
        SELECT k.oid INTO r FROM pg_constraint k
        WHERE k.conname = b AND k.connamespace = 'public'::regnamespace AND k.contype IN ('p', 'u', 'f', 'c');
        IF FOUND THEN RETURN r; END IF;
        SELECT p.oid INTO r FROM pg_proc p WHERE p.proname = b AND p.pronamespace = 'public'::regnamespace;
        IF FOUND THEN RETURN r; END IF;
        SELECT t.oid INTO r FROM pg_trigger t WHERE t.tgname = b AND NOT t.tgisinternal;
        IF FOUND THEN RETURN r; END IF;
        SELECT ad.oid INTO r FROM compat.default_names dn JOIN pg_attrdef ad ON ad.adrelid = dn.relid AND ad.adnum = dn.attnum
        WHERE lower(dn.name) = b;
        IF FOUND THEN RETURN r; END IF;
        RETURN NULL;
    END IF;
    -- Of a given kind: the first object of the name that is of that kind.
    FOR r IN
        SELECT c.oid FROM pg_class c
        WHERE c.relname = b AND c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p', 'v', 'm')
        UNION ALL
        SELECT k.oid FROM pg_constraint k
        WHERE k.conname = b AND k.connamespace = 'public'::regnamespace AND k.contype IN ('p', 'u', 'f', 'c')
        UNION ALL
        SELECT p.oid FROM pg_proc p WHERE p.proname = b AND p.pronamespace = 'public'::regnamespace
        UNION ALL
        SELECT t.oid FROM pg_trigger t WHERE t.tgname = b AND NOT t.tgisinternal
        UNION ALL
        SELECT ad.oid FROM compat.default_names dn JOIN pg_attrdef ad ON ad.adrelid = dn.relid AND ad.adnum = dn.attnum
        WHERE lower(dn.name) = b
    LOOP
        IF EXISTS (SELECT 1 FROM compat.sysobjects o WHERE o.id = r AND o.xtype = kind) THEN
            RETURN r;
        END IF;
    END LOOP;
    RETURN NULL;
END
$$;
-- The text that defines a routine or a view as the catalogue holds it now; null for any other
-- object and for an id of nothing. A routine's text changes with every CREATE OR REPLACE or ALTER of
-- it, and only then.
CREATE FUNCTION compat.object_definition(id oid) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT pg_get_functiondef(p.oid) FROM pg_proc p WHERE p.oid = object_definition.id AND p.prokind IN ('f', 'p')),
        (SELECT pg_get_viewdef(c.oid) FROM pg_class c WHERE c.oid = object_definition.id AND c.relkind IN ('v', 'm')))
$$;
CREATE FUNCTION compat.objectproperty(id oid, property text) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT CASE lower(property COLLATE "C")
        WHEN 'isusertable' THEN (o.xtype = 'U')::integer
        WHEN 'istable' THEN (o.xtype = 'U')::integer
        WHEN 'isview' THEN (o.xtype = 'V')::integer
        WHEN 'isprocedure' THEN (o.xtype = 'P')::integer
        WHEN 'istrigger' THEN (o.xtype = 'TR')::integer
        WHEN 'isscalarfunction' THEN (o.xtype = 'FN')::integer
        WHEN 'istablefunction' THEN (o.xtype = 'TF')::integer
        WHEN 'isprimarykey' THEN (o.xtype = 'PK')::integer
        WHEN 'isforeignkey' THEN (o.xtype = 'F')::integer
        WHEN 'isdefault' THEN 0
        WHEN 'isdefaultcnst' THEN (o.xtype = 'D')::integer
        WHEN 'isconstraint' THEN (o.xtype IN ('PK', 'F', 'UQ', 'C', 'D'))::integer
        WHEN 'ismsshipped' THEN 0
        ELSE NULL END
    FROM compat.sysobjects o WHERE o.id = objectproperty.id
$$;

CREATE FUNCTION compat.col_length(t text, c text) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT s.length::integer FROM compat.syscolumns s
    WHERE s.id = compat.object_id(t, 'U') AND s.name = compat.bare_name(c)
$$;

-- The identity column of a table and its sequence.
CREATE FUNCTION compat.identity_sequence(t text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT pg_get_serial_sequence(format('%I', compat.bare_name(t)), a.attname)
    FROM pg_attribute a
    WHERE a.attrelid = to_regclass(format('%I', compat.bare_name(t))) AND a.attidentity <> '' AND NOT a.attisdropped
$$;
CREATE FUNCTION compat.ident_current(t text) RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT pg_sequence_last_value(compat.identity_sequence(t)::regclass)::numeric
$$;
-- After explicit values went into an identity column: go on after the largest one.
CREATE FUNCTION compat.identity_sync(t text) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    seq text := compat.identity_sequence(t);
    col name;
    top bigint;
BEGIN
    IF seq IS NULL THEN RETURN; END IF;
    SELECT a.attname INTO col FROM pg_attribute a
    WHERE a.attrelid = to_regclass(format('%I', compat.bare_name(t))) AND a.attidentity <> '' AND NOT a.attisdropped;
    EXECUTE format('SELECT max(%I) FROM %I', col, compat.bare_name(t)) INTO top;
    IF top IS NOT NULL THEN PERFORM setval(seq, top); END IF;
END
$$;

-- What EXEC calls: 'p' for a procedure, 'f' for a function, null when there is none.
CREATE FUNCTION compat.routine_kind(n text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN p.prokind = 'p' THEN 'p' ELSE 'f' END FROM pg_proc p
    WHERE p.proname = n AND p.pronamespace = 'public'::regnamespace AND p.prokind IN ('p', 'f') LIMIT 1
$$;

-- For INSERT without a column list: the columns other than the identity column, when the table has one.
CREATE FUNCTION compat.insert_columns(t text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN bool_or(a.attidentity <> '') THEN
                string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) FILTER (WHERE a.attidentity = '') END
    FROM pg_attribute a
    WHERE a.attrelid = to_regclass(format('%I', t)) AND a.attnum > 0 AND NOT a.attisdropped
$$;
