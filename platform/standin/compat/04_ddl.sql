-- SQL Server's DDL semantics for the statements the translation hands over: dependency checks with
-- SQL Server's messages, named defaults, table-scoped index names, renames. Names arrive as written
-- (in their internal form when longer than PostgreSQL's names) and are looked up in lower case, as
-- PostgreSQL keeps them; every name is spliced with %I.

CREATE FUNCTION compat.rel(t text) RETURNS regclass LANGUAGE plpgsql STABLE AS $$
DECLARE
    r regclass := to_regclass(format('%I', compat.bare_name(t)));
BEGIN
    IF r IS NULL THEN
        RAISE EXCEPTION USING ERRCODE = '42P01',
            MESSAGE = format('Cannot find the object "%s" because it does not exist or you do not have permissions.', t);
    END IF;
    RETURN r;
END
$$;

-- This helper and find_index are called once or twice by every DDL procedure. A function of
-- LANGUAGE sql whose body reads a table is planned again on each call (a third of a millisecond
-- for find_index); the query of a plpgsql function keeps its plan for the session.
CREATE FUNCTION compat.attnum(r regclass, c text) RETURNS smallint LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT a.attnum FROM pg_attribute a
            WHERE a.attrelid = r AND a.attname = compat.bare_name(c) AND a.attnum > 0 AND NOT a.attisdropped);
END
$$;

-- What SQL Server names as depending on a column: default constraints, constraints (also foreign
-- keys of other tables that reference it) and indexes that no constraint owns (contype 'i').
CREATE FUNCTION compat.column_dependents(r regclass, n smallint)
RETURNS TABLE (kind text, name text, contype "char") LANGUAGE sql STABLE AS $$
    SELECT 'object', d.name, 'd'::"char" FROM compat.default_constraints d WHERE d.relid = r AND d.attnum = n
    UNION ALL
    SELECT 'object', coalesce(m.name, compat.display_name(k.conname)), k.contype FROM pg_constraint k
    LEFT JOIN compat.names m ON m.cls = 'k' AND m.oid = k.oid
    WHERE (k.conrelid = r AND n = ANY (k.conkey)) OR (k.confrelid = r AND n = ANY (k.confkey) AND k.contype = 'f')
    UNION ALL
    SELECT 'index', coalesce(m.name, compat.display_name(ic.relname)), 'i'::"char" FROM pg_index i
    JOIN pg_class ic ON ic.oid = i.indexrelid
    LEFT JOIN compat.index_meta m ON m.relid = i.indrelid AND m.internal = ic.relname
    WHERE i.indrelid = r AND n = ANY (i.indkey::smallint[])
      AND NOT EXISTS (SELECT 1 FROM pg_constraint k WHERE k.conindid = i.indexrelid AND k.conrelid = r)
$$;

CREATE FUNCTION compat.dependent_message(deps text[], what text, col text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT array_to_string(deps, E'\n') || E'\n' ||
           format('%s %s failed because one or more objects access this column.', what, col)
$$;

-- Records the name of a default constraint. Before the default is set (ADD CONSTRAINT .. DEFAULT
-- .. FOR) `check_free` refuses a column that has a default already, as SQL Server does.
CREATE PROCEDURE compat.note_default(t text, c text, n text, check_free boolean DEFAULT false) LANGUAGE plpgsql AS $$
DECLARE
    r regclass := compat.rel(t);
    a smallint := compat.attnum(r, c);
BEGIN
    IF a IS NULL THEN
        RAISE EXCEPTION USING ERRCODE = '42703', MESSAGE = format('Invalid column name ''%s''.', c);
    END IF;
    IF check_free THEN
        IF EXISTS (SELECT 1 FROM pg_attrdef d WHERE d.adrelid = r AND d.adnum = a) THEN
            RAISE EXCEPTION USING ERRCODE = '42710', MESSAGE = format(
                'Column already has a DEFAULT bound to it.' || E'\n' || 'Could not create constraint or index. See previous errors.');
        END IF;
        IF n IS NOT NULL AND EXISTS (SELECT 1 FROM compat.sysobjects o WHERE o.name = n) THEN
            RAISE EXCEPTION USING ERRCODE = '42710', MESSAGE = format(
                'There is already an object named ''%s'' in the database.' || E'\n' ||
                'Could not create constraint or index. See previous errors.', n);
        END IF;
    END IF;
    DELETE FROM compat.default_names WHERE relid = r AND attnum = a;
    IF n IS NOT NULL THEN
        INSERT INTO compat.default_names
        VALUES (r, a, n, (SELECT d.oid FROM pg_attrdef d WHERE d.adrelid = r AND d.adnum = a));
    END IF;
END
$$;

-- Marks the index of a constraint as (non-)clustered.
-- An unnamed primary key (t_pkey) has its system-made name by now; an unnamed unique key (n null)
-- is found by its columns, the last one made on them.
CREATE PROCEDURE compat.note_index(t text, n text, clustered boolean, cols text[] DEFAULT NULL) LANGUAGE sql AS $$
    INSERT INTO compat.index_meta (relid, internal, name, clustered)
    SELECT i.indrelid, ic.relname, NULL, clustered FROM pg_index i JOIN pg_class ic ON ic.oid = i.indexrelid
    WHERE i.indrelid = compat.rel(t)
      AND (ic.relname = n OR (n = t || '_pkey' AND i.indisprimary)
           OR (n IS NULL AND i.indexrelid = (
               SELECT k.conindid FROM pg_constraint k
               WHERE k.conrelid = i.indrelid AND k.contype = 'u'
                 AND k.conkey = ARRAY(SELECT compat.attnum(i.indrelid, c) FROM unnest(cols) WITH ORDINALITY AS x(c, o) ORDER BY o)
               ORDER BY k.oid DESC LIMIT 1)))
    ON CONFLICT (relid, internal) DO UPDATE SET clustered = excluded.clustered;
$$;

CREATE FUNCTION compat.find_index(r regclass, n text) RETURNS oid LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT i.indexrelid FROM pg_index i JOIN pg_class ic ON ic.oid = i.indexrelid
            LEFT JOIN compat.index_meta m ON m.relid = i.indrelid AND m.internal = ic.relname
            WHERE i.indrelid = r
              AND (coalesce(m.name, ic.relname::text) COLLATE compat."Lithuanian_CI_AS") = (n COLLATE compat."Lithuanian_CI_AS")
            LIMIT 1);
END
$$;

CREATE PROCEDURE compat.create_index(t text, n text, is_unique boolean, clustered boolean, cols text[], descs boolean[])
LANGUAGE plpgsql AS $$
DECLARE
    r regclass := compat.rel(t);
    base text := lower(t || '$' || n);
    internal text;
    list text;
BEGIN
    IF compat.find_index(r, n) IS NOT NULL THEN
        RAISE EXCEPTION USING ERRCODE = '42P07', MESSAGE = format(
            'The operation failed because an index or statistics with name ''%s'' already exists on table ''%s''.', n, t);
    END IF;
    -- A table has one clustered index at most (a clustered primary key is one).
    IF clustered THEN
        SELECT coalesce(m.name, ic.relname::text) INTO list FROM pg_index i JOIN pg_class ic ON ic.oid = i.indexrelid
        LEFT JOIN compat.index_meta m ON m.relid = i.indrelid AND m.internal = ic.relname
        WHERE i.indrelid = r AND coalesce(m.clustered, i.indisprimary) LIMIT 1;
        IF list IS NOT NULL THEN
            RAISE EXCEPTION USING ERRCODE = '42P16', MESSAGE = format(
                'Cannot create more than one clustered index on table ''%s''. Drop the existing clustered index ''%s'' '
                'before creating another.', t, list);
        END IF;
    END IF;
    internal := CASE WHEN octet_length(base) <= 63 THEN base ELSE left(base, 50) || '_' || left(md5(base), 8) END;
    WHILE to_regclass(format('%I', internal)) IS NOT NULL LOOP
        internal := left(internal, 54) || '_' || left(md5(internal || clock_timestamp()::text), 8);
    END LOOP;
    -- Null is the lowest value, as SQL Server sorts it, so that the index serves the orders that the
    -- translation writes.
    SELECT string_agg(format('%I', lower(c)) || CASE WHEN descs[k] THEN ' DESC NULLS LAST' ELSE ' NULLS FIRST' END, ', ' ORDER BY k)
      INTO list FROM unnest(cols) WITH ORDINALITY AS x(c, k);
    EXECUTE format('CREATE %s INDEX %I ON %s (%s)', CASE WHEN is_unique THEN 'UNIQUE' ELSE '' END, internal, r, list);
    INSERT INTO compat.index_meta VALUES (r, internal, n, clustered);
END
$$;

-- Called before an identity column is added to the table: SQL Server numbers the rows a table
-- holds in the order of its clustered index (a table without one in an order of its own), while
-- PostgreSQL numbers them in the order the rewrite reads them, the order they are stored in. So the
-- rows are stored in the clustered index's order first. The reordering changes no value and fires
-- no trigger; the index is the one before the addition (a clustered key the same ADD makes does
-- not order the rows it numbers). Keys compare as the index does, nulls lowest as on SQL Server:
-- an index that sorts the nulls of a column that may hold them otherwise (a unique constraint's)
-- gives its order through a temporary index that sorts them so.
CREATE PROCEDURE compat.order_by_clustered_key(t text) LANGUAGE plpgsql AS $$
DECLARE
    r regclass := to_regclass(format('%I', compat.bare_name(t)));
    ix record;
    list text;
    nulls_high boolean;
    by_index text;
    in_order boolean;
    never_null boolean;
    as_indexed text;
    sort_was text;
    seqscan_was text;
    out_of_place constant text :=
        'SELECT NOT EXISTS (SELECT FROM (SELECT ctid < lag(ctid) OVER (ORDER BY %s) AS back FROM %s) x WHERE back)';
BEGIN
    IF r IS NULL THEN RETURN; END IF;  -- the addition itself says that the table is missing
    SELECT i.indexrelid, ic.relname, i.indnkeyatts, i.indkey, i.indoption, i.indisunique INTO ix
    FROM pg_index i JOIN pg_class ic ON ic.oid = i.indexrelid
    LEFT JOIN compat.index_meta m ON m.relid = i.indrelid AND m.internal = ic.relname
    WHERE i.indrelid = r AND coalesce(m.clustered, i.indisprimary) LIMIT 1;
    IF NOT FOUND THEN RETURN; END IF;
    -- indoption: 1 descending, 2 nulls first. Nulls are lowest when they come first ascending.
    SELECT bool_or(NOT a.attnotnull AND ((ix.indoption[k] & 1 = 1) = (ix.indoption[k] & 2 = 2))),
           string_agg(format('%I', a.attname) ||
                      CASE WHEN ix.indoption[k] & 1 = 1 THEN ' DESC NULLS LAST' ELSE ' NULLS FIRST' END, ', ' ORDER BY k),
           bool_and(a.attnotnull),
           string_agg(format('%I', a.attname) || CASE WHEN ix.indoption[k] & 1 = 1 THEN ' DESC' ELSE ' ASC' END ||
                      CASE WHEN ix.indoption[k] & 2 = 2 THEN ' NULLS FIRST' ELSE ' NULLS LAST' END, ', ' ORDER BY k)
      INTO nulls_high, list, never_null, as_indexed
    FROM generate_series(0, ix.indnkeyatts - 1) AS k
    JOIN pg_attribute a ON a.attrelid = r AND a.attnum = ix.indkey[k];
    -- Rows stored in that order already (as rows inserted by key are, and no rows) need no rewrite.
    -- A unique key without nulls puts the rows in one order, the same whichever way nulls would
    -- sort: the index itself reads them in it, without a sort, and the look stops at the first row
    -- stored out of its place.
    IF ix.indisunique AND never_null THEN
        sort_was := current_setting('enable_sort');
        seqscan_was := current_setting('enable_seqscan');
        PERFORM set_config('enable_sort', 'off', true), set_config('enable_seqscan', 'off', true);
        EXECUTE format(out_of_place, as_indexed, r) INTO in_order;
        PERFORM set_config('enable_sort', sort_was, true), set_config('enable_seqscan', seqscan_was, true);
    ELSE
        EXECUTE format(out_of_place, list, r) INTO in_order;
    END IF;
    IF in_order THEN RETURN; END IF;
    by_index := ix.relname;
    IF nulls_high THEN
        by_index := left('compat_order_' || ix.relname, 63);
        EXECUTE format('CREATE INDEX %I ON %s (%s)', by_index, r, list);
    END IF;
    EXECUTE format('CLUSTER %s USING %I', r, by_index);
    IF nulls_high THEN EXECUTE format('DROP INDEX %I', by_index); END IF;
END
$$;

CREATE PROCEDURE compat.drop_index(t text, n text, if_exists boolean DEFAULT false) LANGUAGE plpgsql AS $$
DECLARE
    r regclass := to_regclass(format('%I', compat.bare_name(t)));
    ix oid := CASE WHEN r IS NULL THEN NULL ELSE compat.find_index(r, n) END;
    k record;
BEGIN
    IF ix IS NULL THEN
        IF if_exists THEN RETURN; END IF;
        RAISE EXCEPTION USING ERRCODE = '42704', MESSAGE = format(
            'Cannot drop the index ''%s.%s'', because it does not exist or you do not have permission.', t, n);
    END IF;
    SELECT contype INTO k FROM pg_constraint WHERE conindid = ix AND conrelid = r AND contype IN ('p', 'u');
    IF FOUND THEN
        RAISE EXCEPTION USING ERRCODE = '2BP01', MESSAGE = format(
            'An explicit DROP INDEX is not allowed on index ''%s.%s''. It is being used for %s constraint enforcement.',
            t, n, CASE WHEN k.contype = 'p' THEN 'PRIMARY KEY' ELSE 'UNIQUE KEY' END);
    END IF;
    EXECUTE format('DROP INDEX %s', ix::regclass);
END
$$;

CREATE PROCEDURE compat.drop_constraint(t text, n text) LANGUAGE plpgsql AS $$
DECLARE
    r regclass := compat.rel(t);
    d record;
BEGIN
    SELECT dc.attnum, a.attname INTO d FROM compat.default_constraints dc
    JOIN pg_attribute a ON a.attrelid = dc.relid AND a.attnum = dc.attnum
    WHERE dc.relid = r AND (dc.name COLLATE compat."Lithuanian_CI_AS") = (n COLLATE compat."Lithuanian_CI_AS");
    IF FOUND THEN
        EXECUTE format('ALTER TABLE %s ALTER COLUMN %I DROP DEFAULT', r, d.attname);
        DELETE FROM compat.default_names WHERE relid = r AND attnum = d.attnum;
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM pg_constraint WHERE conrelid = r AND conname = n) THEN
        EXECUTE format('ALTER TABLE %s DROP CONSTRAINT %I', r, n);
        RETURN;
    END IF;
    RAISE EXCEPTION USING ERRCODE = '42704', MESSAGE = format(
        '''%s'' is not a constraint.' || E'\n' || 'Could not drop constraint. See previous errors.', n);
END
$$;

CREATE PROCEDURE compat.drop_column(t text, c text) LANGUAGE plpgsql AS $$
DECLARE
    r regclass := compat.rel(t);
    a smallint := compat.attnum(r, c);
    deps text[];
BEGIN
    IF a IS NULL THEN
        RAISE EXCEPTION USING ERRCODE = '42703', MESSAGE = format(
            'ALTER TABLE DROP COLUMN failed because column ''%s'' does not exist in table ''%s''.', c, t);
    END IF;
    SELECT array_agg(format('The %s ''%s'' is dependent on column ''%s''.', kind, name, c))
      INTO deps FROM compat.column_dependents(r, a);
    IF deps IS NOT NULL THEN
        RAISE EXCEPTION USING ERRCODE = '2BP01', MESSAGE = compat.dependent_message(deps, 'ALTER TABLE DROP COLUMN', c);
    END IF;
    EXECUTE format('ALTER TABLE %s DROP COLUMN %I', r, c);
END
$$;

-- ALTER COLUMN with SQL Server's rules: refused while a key, constraint, default or index uses the
-- column. Under an index that no key owns only a varchar or varbinary column may grow; under a
-- check or unique constraint the same; under a default the size may change while the type stays;
-- under a key nothing but the nullability or the collation. Views that read the column (SQL Server's
-- views without schema binding let it change) are dropped and made again around the change. Text to
-- int turns blanks into 0 and fails on anything but digits; no NULL/NOT NULL means NULL. `declared`
-- is the T-SQL type name where PostgreSQL's type shows another (decimal, nchar, nvarchar).
-- compat.change_columns makes the changes of several columns of one table at once: each column is
-- checked as alone, in the order given, and the table is rewritten once for all of them.
CREATE FUNCTION compat.change_columns(t text, cols text[], newtypes text[], colls text[], not_nulls boolean[],
                                      declared text[]) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    r regclass := compat.rel(t);
    c text;
    newtype text;
    a smallint;
    attnums smallint[] := '{}';
    old_typ oid;
    old_mod integer;
    was_not_null boolean;
    new_typ oid;
    new_mod integer;
    same_base boolean;
    grows boolean;
    deps text[];
    conv text;
    changes text := '';
    nulls text := '';
    views record;
    saved jsonb := '[]';
    made jsonb;
    made_defaults jsonb;
    depended_on boolean;
    read_by_rule boolean;
    read_by_views boolean := false;
    any_depended boolean := false;
    digits text;
BEGIN
    FOR k IN 1 .. cardinality(cols) LOOP
        c := cols[k];
        newtype := newtypes[k];
        -- The column, and whether anything of the server depends on it: every default, constraint
        -- (also another table's foreign key) and index that the check below names is recorded as
        -- depending on the column, so a column that nothing depends on skips that check, and one
        -- that no view's rule reads skips the search for views.
        SELECT x.attnum, x.atttypid, x.atttypmod, x.attnotnull,
               EXISTS (SELECT 1 FROM pg_depend dp
                       WHERE dp.refclassid = 'pg_class'::regclass AND dp.refobjid = r AND dp.refobjsubid = x.attnum
                         AND dp.classid <> 'pg_rewrite'::regclass),
               EXISTS (SELECT 1 FROM pg_depend dp
                       WHERE dp.refclassid = 'pg_class'::regclass AND dp.refobjid = r AND dp.refobjsubid = x.attnum
                         AND dp.classid = 'pg_rewrite'::regclass)
          INTO a, old_typ, old_mod, was_not_null, depended_on, read_by_rule
        FROM pg_attribute x
        WHERE x.attrelid = r AND x.attname = compat.bare_name(c) AND x.attnum > 0 AND NOT x.attisdropped;
        IF a IS NULL THEN
            RAISE EXCEPTION USING ERRCODE = '42703', MESSAGE = format(
                'ALTER TABLE ALTER COLUMN failed because column ''%s'' does not exist in table ''%s''.', c, t);
        END IF;
        read_by_views := read_by_views OR read_by_rule;
        any_depended := any_depended OR depended_on;
        EXECUTE format('SELECT %L::regtype::oid', newtype) INTO new_typ;
        new_mod := CASE
            WHEN newtype ~ '^(char|varchar)\(([0-9]+)\)$' THEN substring(newtype from '\(([0-9]+)\)')::integer + 4
            WHEN newtype ~ '^numeric\(' THEN ((substring(newtype from '\(([0-9]+),')::integer << 16)
                                               | substring(newtype from ',([0-9]+)\)')::integer) + 4
            ELSE -1 END;
        same_base := old_typ = new_typ;
        grows := same_base AND (new_mod < 0 AND old_mod >= 0 OR (old_mod >= 0 AND new_mod >= old_mod));
        deps := NULL;
        IF depended_on THEN
            SELECT array_agg(format('The %s ''%s'' is dependent on column ''%s''.', d.kind, d.name, c)) INTO deps
            FROM compat.column_dependents(r, a) d
            WHERE NOT (
                (d.contype = 'd' AND same_base)                                             -- size of a defaulted column
                OR (d.contype IN ('i', 'u', 'c') AND grows AND old_typ IN ('varchar'::regtype, 'bytea'::regtype))
                OR (d.contype <> 'i' AND old_typ = new_typ AND old_mod = new_mod));        -- nullability or collation only
        END IF;
        IF deps IS NOT NULL THEN
            RAISE EXCEPTION USING ERRCODE = '2BP01', MESSAGE = compat.dependent_message(deps, 'ALTER TABLE ALTER COLUMN', c);
        END IF;
        conv := CASE
            WHEN new_typ IN ('int4'::regtype, 'int2'::regtype, 'compat.tinyint'::regtype) THEN format('compat.to_int(%I)', c)
            WHEN new_typ = 'int8'::regtype THEN format('compat.to_bigint(%I)', c)
            WHEN new_typ IN ('bpchar'::regtype, 'varchar'::regtype, 'text'::regtype, 'compat.ntext'::regtype)
                THEN format('compat.to_text(%I)', c)
            WHEN new_typ IN ('compat.datetime'::regtype, 'compat.smalldatetime'::regtype, 'timestamp'::regtype)
                THEN format('compat.to_datetime(%I)', c)
            WHEN new_typ = 'compat.bit'::regtype THEN format('compat.to_bit(%I)', c)
            WHEN new_typ IN ('numeric'::regtype, 'compat.money'::regtype, 'compat.smallmoney'::regtype)
                THEN format('compat.to_numeric(%I)::%s', c, newtype)
            ELSE format('%I::%s', c, newtype) END;
        -- A text of digits alone (the common case: keys kept as text) is read by the server's own
        -- cast, which gives the same number; any other text goes through the full conversion, with
        -- its blanks, signs and errors.
        IF old_typ IN ('bpchar'::regtype, 'varchar'::regtype, 'text'::regtype)
           AND new_typ IN ('int4'::regtype, 'int2'::regtype, 'compat.tinyint'::regtype, 'int8'::regtype) THEN
            digits := format('%I::text', c);
            conv := format('CASE WHEN octet_length(%1$s) BETWEEN 1 AND %2$s AND octet_length(ltrim(%1$s, ''0123456789'')) = 0 '
                           'THEN %1$s::%3$s ELSE %4$s END', digits,
                           CASE WHEN new_typ = 'int8'::regtype THEN 18 ELSE 9 END,
                           CASE WHEN new_typ = 'int8'::regtype THEN 'bigint' ELSE 'integer' END, conv);
        END IF;
        -- char to a varying type keeps each value's padding, as SQL Server does.
        IF old_typ = 'bpchar'::regtype AND new_typ IN ('varchar'::regtype, 'text'::regtype, 'compat.ntext'::regtype) THEN
            conv := format('CASE WHEN %1$I IS NOT NULL THEN concat(%1$I) END', c);
        END IF;
        IF same_base THEN conv := format('%I', c); END IF;
        changes := changes || CASE WHEN k > 1 THEN ', ' ELSE '' END ||
                   format('ALTER COLUMN %I TYPE %s%s USING %s', c, newtype,
                          CASE WHEN colls[k] IS NULL THEN '' ELSE format(' COLLATE compat.%I', colls[k]) END, conv);
        -- A column that keeps its nullability needs no statement for it (nor the upkeep at its end).
        IF was_not_null IS DISTINCT FROM coalesce(not_nulls[k], false) THEN
            nulls := nulls || CASE WHEN nulls <> '' THEN ', ' ELSE '' END ||
                     format('ALTER COLUMN %I %s NOT NULL', c, CASE WHEN not_nulls[k] THEN 'SET' ELSE 'DROP' END);
        END IF;
        attnums := attnums || a;
    END LOOP;
    -- The views that read the columns, and those that read them, in the order they can be made again.
    IF read_by_views THEN
    FOR views IN
        WITH RECURSIVE v(oid, depth) AS (
            SELECT DISTINCT rw.ev_class, 1 FROM pg_depend dp JOIN pg_rewrite rw ON rw.oid = dp.objid
            WHERE dp.classid = 'pg_rewrite'::regclass AND dp.refclassid = 'pg_class'::regclass
              AND dp.refobjid = r AND dp.refobjsubid = ANY (attnums) AND rw.ev_class <> r
            UNION
            SELECT rw.ev_class, v.depth + 1 FROM v JOIN pg_depend dp ON dp.refobjid = v.oid
            JOIN pg_rewrite rw ON rw.oid = dp.objid
            WHERE dp.classid = 'pg_rewrite'::regclass AND dp.refclassid = 'pg_class'::regclass
              AND rw.ev_class <> v.oid AND v.depth < 50)
        SELECT v.oid::regclass AS view, max(v.depth) AS depth FROM v GROUP BY v.oid ORDER BY max(v.depth)
    LOOP
        saved := saved || jsonb_build_object('name', views.view::text, 'depth', views.depth,
                                             'def', pg_get_viewdef(views.view),
                                             'made', (SELECT m.crdate FROM compat.created m WHERE m.id = views.view),
                                             'shown', (SELECT m.name FROM compat.names m WHERE m.cls = 'r' AND m.oid = views.view),
                                             'colnames', (SELECT m.colnames::text FROM compat.names m
                                                          WHERE m.cls = 'r' AND m.oid = views.view));
    END LOOP;
    FOR views IN SELECT x.value->>'name' AS name FROM jsonb_array_elements(saved) x
                 ORDER BY (x.value->>'depth')::integer DESC LOOP
        EXECUTE format('DROP VIEW %s', views.name);
    END LOOP;
    END IF;
    -- The change makes the columns' defaults and the table's constraints again: they keep their
    -- creation times. It makes again only what depends on a changed column, so a change of columns
    -- that nothing depends on leaves them as they are.
    IF any_depended THEN
        SELECT jsonb_object_agg(k.conname, m.crdate) INTO made
        FROM pg_constraint k JOIN compat.created m ON m.id = k.oid WHERE k.conrelid = r;
        SELECT jsonb_object_agg(d.adnum::text, m.crdate) INTO made_defaults
        FROM pg_attrdef d JOIN compat.created m ON m.id = d.oid WHERE d.adrelid = r AND d.adnum = ANY (attnums);
    END IF;
    EXECUTE format('ALTER TABLE %s %s', r, changes);
    IF made IS NOT NULL THEN
        UPDATE compat.created m SET crdate = (made->>k.conname)::timestamp
        FROM pg_constraint k WHERE m.id = k.oid AND k.conrelid = r AND made ? k.conname;
    END IF;
    IF made_defaults IS NOT NULL THEN
        UPDATE compat.created m SET crdate = (made_defaults->>d.adnum::text)::timestamp
        FROM pg_attrdef d WHERE m.id = d.oid AND d.adrelid = r AND made_defaults ? d.adnum::text;
    END IF;
    IF read_by_views THEN
    FOR views IN SELECT x.value->>'name' AS name, x.value->>'def' AS def, x.value->>'made' AS made,
                        x.value->>'shown' AS shown, x.value->>'colnames' AS colnames
                 FROM jsonb_array_elements(saved) x ORDER BY (x.value->>'depth')::integer LOOP
        EXECUTE format('CREATE VIEW %s AS %s', views.name, views.def);
        UPDATE compat.created SET crdate = views.made::timestamp WHERE id = views.name::regclass AND views.made IS NOT NULL;
        -- The view made again shows its name and columns as before.
        UPDATE compat.names SET name = coalesce(views.shown, name),
                                colnames = views.colnames::text[]
        WHERE cls = 'r' AND oid = views.name::regclass;
    END LOOP;
    END IF;
    IF nulls <> '' THEN EXECUTE format('ALTER TABLE %s %s', r, nulls); END IF;
    DELETE FROM compat.column_types WHERE relid = r AND attnum = ANY (attnums);
    IF cardinality(array_remove(declared, NULL)) > 0 THEN
        INSERT INTO compat.column_types
        SELECT r, attnums[k], declared[k] FROM generate_subscripts(attnums, 1) AS k WHERE declared[k] IS NOT NULL;
    END IF;
END
$$;

CREATE PROCEDURE compat.alter_column(t text, c text, newtype text, coll text, not_null boolean, declared text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM compat.change_columns(t, ARRAY[c], ARRAY[newtype], ARRAY[coll], ARRAY[not_null], ARRAY[declared]);
END
$$;

-- A run of ALTER COLUMN statements of one table in a batch, made at once where that is possible:
-- false when any of them fails, and then nothing of them is made (the batch runner makes them one
-- by one, each with its own outcome, as SQL Server runs them).
CREATE FUNCTION compat.alter_columns(t text, cols text[], newtypes text[], colls text[], not_nulls boolean[],
                                     declared text[]) RETURNS boolean
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM compat.change_columns(t, cols, newtypes, colls, not_nulls, declared);
    RETURN true;
EXCEPTION WHEN OTHERS THEN
    RETURN false;
END
$$;

-- A name as written, without its [dbo]. prefix and its brackets: the form the catalogue shows.
CREATE FUNCTION compat.written_form(n text) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT regexp_replace(regexp_replace(btrim(n COLLATE "C"), '^(\[?dbo\]?\.)', '', 'i'), '^\[(.*)\]$', '\1')
$$;

-- sp_rename 'table.column', 'new', 'COLUMN'; sp_rename 'table.index', 'new', 'INDEX';
-- sp_rename 'object', 'new' for tables, views, constraints, defaults and routines. The new name is
-- shown as written.
CREATE PROCEDURE compat.sp_rename(objname text, newname text, objtype text DEFAULT NULL) LANGUAGE plpgsql AS $$
DECLARE
    kind text := upper(coalesce(btrim(objtype), 'OBJECT'));
    parts text[];
    target text := compat.bare_name(newname);
    shown text := compat.written_form(newname);
    r regclass;
    o record;
    ix oid;
    a smallint;
    old name;
BEGIN
    parts := string_to_array(lower(replace(replace(btrim(objname COLLATE "C"), '[', ''), ']', '')), '.');
    IF array_length(parts, 1) = 3 AND parts[1] = 'dbo' THEN parts := parts[2:3]; END IF;
    IF kind IN ('COLUMN', 'INDEX') THEN
        IF array_length(parts, 1) <> 2 OR to_regclass(format('%I', parts[1])) IS NULL THEN
            RAISE EXCEPTION USING ERRCODE = '42704', MESSAGE = format(
                'Either the parameter @objname is ambiguous or the claimed @objtype (%s) is wrong.', kind);
        END IF;
        r := to_regclass(format('%I', parts[1]));
        IF kind = 'COLUMN' THEN
            a := compat.attnum(r, parts[2]);
            IF a IS NULL THEN
                RAISE EXCEPTION USING ERRCODE = '42704', MESSAGE = format(
                    'Either the parameter @objname is ambiguous or the claimed @objtype (%s) is wrong.', kind);
            END IF;
            -- A new name that differs in letter case only changes what the catalogue shows.
            IF parts[2] <> target THEN
                EXECUTE format('ALTER TABLE %s RENAME COLUMN %I TO %I', r, parts[2], target);
            END IF;
            UPDATE compat.names SET colnames[a] = CASE WHEN shown <> target THEN shown END WHERE cls = 'r' AND oid = r;
            UPDATE compat.names m SET cols = compat.key_columns(k.conrelid, k.conkey)
            FROM pg_constraint k WHERE m.cls = 'k' AND m.parent = r AND k.oid = m.oid;
        ELSE
            ix := compat.find_index(r, parts[2]);
            IF ix IS NULL THEN
                RAISE EXCEPTION USING ERRCODE = '42704', MESSAGE = format(
                    'Either the parameter @objname is ambiguous or the claimed @objtype (%s) is wrong.', kind);
            END IF;
            INSERT INTO compat.index_meta
            SELECT r, ic.relname, shown, i.indisprimary FROM pg_index i JOIN pg_class ic ON ic.oid = i.indexrelid
            WHERE i.indexrelid = ix
                ON CONFLICT (relid, internal) DO UPDATE SET name = excluded.name;
        END IF;
    ELSE
        SELECT s.id, s.xtype, s.parent_obj INTO o FROM compat.sysobjects s WHERE s.name = parts[array_length(parts, 1)] LIMIT 1;
        IF NOT FOUND THEN
            RAISE EXCEPTION USING ERRCODE = '42704', MESSAGE = format(
                'Either the parameter @objname is ambiguous or the claimed @objtype (%s) is wrong.', kind);
        END IF;
        IF o.xtype IN ('U', 'V') THEN
            IF (SELECT relname FROM pg_class WHERE oid = o.id::oid) <> target THEN
                EXECUTE format('ALTER %s %s RENAME TO %I', CASE WHEN o.xtype = 'U' THEN 'TABLE' ELSE 'VIEW' END,
                               o.id::oid::regclass, target);
            END IF;
            UPDATE compat.names SET name = shown WHERE cls = 'r' AND oid = o.id;
            UPDATE compat.names SET parent_name = shown WHERE cls = 'k' AND parent = o.id;
        ELSIF o.xtype IN ('PK', 'UQ', 'F', 'C') THEN
            old := (SELECT conname FROM pg_constraint WHERE oid = o.id::oid);
            IF old <> target THEN
                EXECUTE format('ALTER TABLE %s RENAME CONSTRAINT %I TO %I', o.parent_obj::oid::regclass, old, target);
            END IF;
            UPDATE compat.names SET name = shown WHERE cls = 'k' AND oid = o.id;
            -- The index of a key takes the key's new name.
            UPDATE compat.index_meta SET internal = target, name = shown WHERE relid = o.parent_obj AND internal = old;
            IF NOT FOUND AND o.xtype IN ('PK', 'UQ') AND shown <> target THEN
                INSERT INTO compat.index_meta (relid, internal, name, clustered)
                SELECT o.parent_obj, target, shown, i.indisprimary FROM pg_index i JOIN pg_constraint k ON k.conindid = i.indexrelid
                WHERE k.oid = o.id;
            END IF;
        ELSIF o.xtype = 'D' THEN
            INSERT INTO compat.default_names
            SELECT adrelid, adnum, shown, oid FROM pg_attrdef WHERE oid = o.id::oid
            ON CONFLICT (relid, attnum) DO UPDATE SET name = excluded.name, id = excluded.id;
        ELSIF o.xtype IN ('P', 'FN', 'TF') THEN
            IF (SELECT proname FROM pg_proc WHERE oid = o.id::oid) <> target THEN
                EXECUTE format('ALTER ROUTINE %s RENAME TO %I', o.id::oid::regprocedure, target);
            END IF;
            UPDATE compat.names SET name = shown WHERE cls = 'p' AND oid = o.id;
        ELSE
            RAISE EXCEPTION USING ERRCODE = '0A000', MESSAGE = format('sp_rename of ''%s'' is not supported by the stand-in.', objname);
        END IF;
    END IF;
    RAISE NOTICE 'Caution: Changing any part of an object name could break scripts and stored procedures.';
END
$$;

-- DROP PROCEDURE / FUNCTION / TRIGGER by name alone.
CREATE PROCEDURE compat.drop_routine(n text, kind text, if_exists boolean DEFAULT false) LANGUAGE plpgsql AS $$
DECLARE
    o record;
    found_one boolean := false;
BEGIN
    IF kind = 'TR' THEN
        FOR o IN SELECT t.tgname, t.tgrelid::regclass AS rel FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid
                 WHERE NOT t.tgisinternal AND c.relnamespace = 'public'::regnamespace AND t.tgname = compat.bare_name(n) LOOP
            EXECUTE format('DROP TRIGGER %I ON %s', o.tgname, o.rel);
            found_one := true;
        END LOOP;
    ELSE
        FOR o IN SELECT p.oid::regprocedure AS sig, p.prokind FROM pg_proc p
                 WHERE p.pronamespace = 'public'::regnamespace AND p.proname = compat.bare_name(n)
                   AND (kind = 'P') = (p.prokind = 'p') LOOP
            EXECUTE format('DROP %s %s', CASE WHEN o.prokind = 'p' THEN 'PROCEDURE' ELSE 'FUNCTION' END, o.sig);
            found_one := true;
        END LOOP;
    END IF;
    IF NOT found_one AND NOT if_exists THEN
        RAISE EXCEPTION USING ERRCODE = '42883', MESSAGE = format(
            'Cannot drop the %s ''%s'', because it does not exist or you do not have permission.',
            CASE kind WHEN 'TR' THEN 'trigger' WHEN 'FN' THEN 'function' ELSE 'procedure' END, n);
    END IF;
END
$$;

-- Logins are roles of the stand-in cluster, checked by their passwords when they are members of
-- standin_logins (the cluster's client authentication says so). A password is kept as the cluster
-- keeps it (SCRAM-SHA-256) and made here, so that no password in the clear reaches the text of a
-- statement or the server's log.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'standin_logins') THEN
        CREATE ROLE standin_logins NOLOGIN;
    END IF;
EXCEPTION WHEN duplicate_object OR unique_violation THEN
    NULL;  -- made meanwhile by a database created in parallel
END
$$;

-- Bytes of a bit string whose length is a multiple of 64.
CREATE FUNCTION compat.bit_bytes(b bit varying) RETURNS bytea LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT decode(string_agg(lpad(to_hex(substring(b FROM k FOR 64)::bit(64)::bigint), 16, '0'), '' ORDER BY k), 'hex')
    FROM generate_series(1, length(b), 64) k
$$;
CREATE FUNCTION compat.hex_bits(b bytea) RETURNS bit varying LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT ('x' || encode(b, 'hex'))::bit varying
$$;
-- HMAC-SHA-256 with a key already padded and xor-ed with ipad (`ik`) and opad (`ok`).
CREATE FUNCTION compat.hmac_keys(k bytea, OUT ik bytea, OUT ok bytea) LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    kk bytea := CASE WHEN length(k) > 64 THEN sha256(k) ELSE k END;
    bits bit varying;
BEGIN
    kk := kk || decode(repeat('00', 64 - length(kk)), 'hex');
    bits := compat.hex_bits(kk);
    ik := compat.bit_bytes(bits # compat.hex_bits(decode(repeat('36', 64), 'hex')));
    ok := compat.bit_bytes(bits # compat.hex_bits(decode(repeat('5c', 64), 'hex')));
END
$$;
CREATE FUNCTION compat.hmac(k bytea, m bytea) RETURNS bytea LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT sha256(h.ok || sha256(h.ik || m)) FROM compat.hmac_keys(k) h
$$;
-- PBKDF2 with HMAC-SHA-256, one block: SCRAM's salted password.
CREATE FUNCTION compat.salted_password(password text, salt bytea, iterations integer) RETURNS bytea
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    p bytea := convert_to(CASE WHEN password ~ '^[\x01-\x7f]*$' THEN password ELSE normalize(password, NFKC) END, 'UTF8');
    h record;
    u bytea;
    acc bit(256);
BEGIN
    SELECT * INTO h FROM compat.hmac_keys(p);
    u := sha256(h.ok || sha256(h.ik || salt || '\x00000001'::bytea));
    acc := compat.hex_bits(u);
    FOR i IN 2 .. iterations LOOP
        u := sha256(h.ok || sha256(h.ik || u));
        acc := acc # compat.hex_bits(u);
    END LOOP;
    RETURN compat.bit_bytes(acc);
END
$$;
-- The verifier of a password as the cluster keeps it.
CREATE FUNCTION compat.password_secret(password text) RETURNS text LANGUAGE plpgsql VOLATILE STRICT AS $$
DECLARE
    salt bytea := decode(replace(gen_random_uuid()::text, '-', ''), 'hex');
    salted bytea := compat.salted_password(password, salt, 4096);
BEGIN
    RETURN 'SCRAM-SHA-256$4096:' || encode(salt, 'base64') || '$' ||
           encode(sha256(compat.hmac(salted, convert_to('Client Key', 'UTF8'))), 'base64') || ':' ||
           encode(compat.hmac(salted, convert_to('Server Key', 'UTF8')), 'base64');
END
$$;
-- Whether `password` is the role's password; a role without one has the empty password.
CREATE FUNCTION compat.password_matches(role name, password text) RETURNS boolean LANGUAGE plpgsql STABLE AS $$
DECLARE
    secret text := (SELECT a.rolpassword FROM pg_authid a WHERE a.rolname = role);
    parts text[];
BEGIN
    IF password IS NULL THEN RETURN false; END IF;
    IF secret IS NULL THEN RETURN password = ''; END IF;
    IF starts_with(secret, 'md5') THEN RETURN secret = 'md5' || md5(password || role); END IF;
    parts := regexp_match(secret, '^SCRAM-SHA-256\$([0-9]+):([^$]+)\$([^:]+):(.+)$');
    IF parts IS NULL THEN RETURN false; END IF;
    RETURN sha256(compat.hmac(compat.salted_password(password, decode(parts[2], 'base64'), parts[1]::integer),
                              convert_to('Client Key', 'UTF8'))) = decode(parts[3], 'base64');
END
$$;

-- ALTER LOGIN .. WITH PASSWORD = .. [OLD_PASSWORD = ..]: a login that does not exist and a wrong old
-- password are refused alike, as SQL Server refuses them (error 15151).
CREATE PROCEDURE compat.alter_login(login text, password text, old_password text DEFAULT NULL, check_old boolean DEFAULT false)
LANGUAGE plpgsql AS $$
DECLARE
    role name := (SELECT r.rolname FROM pg_roles r WHERE lower(r.rolname) = lower(login) ORDER BY r.rolname = login DESC LIMIT 1);
BEGIN
    IF role IS NULL OR (check_old AND NOT compat.password_matches(role, old_password)) THEN
        RAISE EXCEPTION USING ERRCODE = '28P01', MESSAGE = format(
            'Cannot alter the login ''%s'', because it does not exist or you do not have permission.', login);
    END IF;
    IF password IS NULL THEN
        RAISE EXCEPTION USING ERRCODE = '22004', MESSAGE = 'The password cannot be NULL.';
    END IF;
    EXECUTE format('ALTER ROLE %I PASSWORD %L', role, compat.password_secret(password));
END
$$;
-- sp_password @old, @new[, @loginame]: the old password is checked when it is given.
CREATE PROCEDURE compat.sp_password(old text, new text, loginame text DEFAULT NULL) LANGUAGE plpgsql AS $$
BEGIN
    CALL compat.alter_login(coalesce(loginame, session_user::text), new, old, old IS NOT NULL);
END
$$;

-- SQL Server's administrator login, whose password a step changes. Roles belong to the cluster, so
-- the first database made creates it; it has no password until one is given.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'sa') THEN
        CREATE ROLE sa LOGIN IN ROLE standin_logins;
    END IF;
EXCEPTION WHEN duplicate_object OR unique_violation THEN
    NULL;  -- made meanwhile by a database created in parallel
END
$$;

-- SQL Server's name for a constraint that the statement left unnamed: PK__/UQ__ + the table cut to 8
-- + 16 hex digits; CK__/FK__ + the table cut to 9 + the column cut so that both take at most 14
-- + 8 hex digits (the object id). `shown`: in the letter case SQL Server shows it (the prefix and the
-- digits in capitals, the table and the column as written); otherwise in lower case, as PostgreSQL
-- keeps it.
CREATE FUNCTION compat.system_name(kind "char", tab text, col text, id oid, shown boolean DEFAULT false)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN shown THEN upper(prefix) ELSE prefix END || left(tab, cut) || '__' ||
           CASE WHEN kind IN ('p', 'u') THEN ''
                WHEN col IS NULL THEN ''
                ELSE left(col, 14 - least(char_length(tab), 9)) || '__' END ||
           CASE WHEN shown THEN upper(digits) ELSE digits END
    FROM (SELECT CASE kind WHEN 'p' THEN 'pk__' WHEN 'u' THEN 'uq__' WHEN 'f' THEN 'fk__' ELSE 'ck__' END AS prefix,
                 CASE WHEN kind IN ('p', 'u') THEN 8 ELSE 9 END AS cut,
                 CASE WHEN kind IN ('p', 'u') THEN left(md5(lower(tab) || ':' || id::text), 16)
                      ELSE lpad(to_hex(id::bigint), 8, '0') END AS digits) x
$$;

-- The names a statement defines, as written, where PostgreSQL's form of them does not show them so:
-- the translation notes them in a comment at the end of the statement's text,
-- "/*compat.names on=<table> t=<table> c=<column> k=<constraint> p=<routine> d=<column>:<default>
-- y=<column>:<type> a=<column>*/" (`on` the table whose columns c, d, y and a are, t its name as
-- written, d a named default, y a declared type that PostgreSQL keeps under another name, a a
-- column whose default the statement sets: with `on`, the only ones), every byte of a name but
-- letters, digits and _ as %XX. Null when the statement has no such note.
CREATE FUNCTION compat.written_names() RETURNS text[] LANGUAGE plpgsql STABLE AS $$
DECLARE
    q text := current_query();
    at integer := strpos(q, '/*compat.names ');
    items text[];
    i integer;
    x text;
BEGIN
    IF at = 0 THEN RETURN NULL; END IF;
    q := substr(q, at + 15);
    items := string_to_array(left(q, strpos(q, '*/') - 1), ' ');
    FOR i IN 1 .. coalesce(cardinality(items), 0) LOOP
        x := items[i];
        IF strpos(x, '%') > 0 THEN
            items[i] := (SELECT string_agg(CASE WHEN p ~ '^%[0-9A-F]{2}$' THEN convert_from(decode(substr(p, 2), 'hex'), 'UTF8')
                                                ELSE p END, '' ORDER BY k)
                         FROM regexp_matches(x, '%[0-9A-F]{2}|[^%]+|%', 'g') WITH ORDINALITY AS m(g, k), LATERAL (SELECT g[1] AS p) v);
        END IF;
    END LOOP;
    RETURN items;
END
$$;
-- The name of role `role` in the note whose stored form is `raw` ("<raw-part>:" first for the roles
-- d and y), as written; null when the note has none.
CREATE FUNCTION compat.written_name(written text[], role text, raw text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    w text;
    v text;
BEGIN
    IF written IS NULL THEN RETURN NULL; END IF;
    FOREACH w IN ARRAY written LOOP
        CONTINUE WHEN NOT starts_with(w, role || '=');
        v := substr(w, length(role) + 2);
        IF translate(CASE WHEN role IN ('d', 'y') THEN split_part(v, ':', 1) ELSE v END,
                     'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz') = raw THEN
            RETURN v;
        END IF;
    END LOOP;
    RETURN NULL;
END
$$;

-- Whether a name of the schema is taken by another object than the table `tab` itself, its
-- constraint `con` or its default of column `col`: tables and views, constraints, named defaults and
-- routines share one namespace (error 2714).
CREATE FUNCTION compat.name_taken(n text, tab oid, con oid, col smallint) RETURNS boolean LANGUAGE plpgsql STABLE AS $$
DECLARE
    l name := lower(n);
BEGIN
    RETURN EXISTS (SELECT 1 FROM pg_class c WHERE c.relname = l AND c.relnamespace = 'public'::regnamespace
                                              AND c.relkind IN ('r', 'p', 'v', 'm') AND c.oid <> tab)
        OR EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conname = l AND c.connamespace = 'public'::regnamespace
                                                   AND c.contype IN ('p', 'u', 'f', 'c') AND c.oid <> con)
        OR EXISTS (SELECT 1 FROM pg_proc p WHERE p.proname = l AND p.pronamespace = 'public'::regnamespace AND p.oid >= 16384)
        OR EXISTS (SELECT 1 FROM compat.default_names d JOIN pg_attrdef ad ON ad.adrelid = d.relid AND ad.adnum = d.attnum
                   WHERE lower(d.name) = lower(n) AND NOT (d.relid = tab AND d.attnum = col));
END
$$;
CREATE FUNCTION compat.name_taken_error(n text, own boolean) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION USING ERRCODE = '42P07', MESSAGE = format('There is already an object named ''%s'' in the database.', n) ||
        CASE WHEN own THEN '' ELSE E'\nCould not create constraint or index. See previous errors.' END;
END
$$;

-- The text that last made or changed each routine, by the hash that the translation notes at the
-- end of the statement that makes it ("/*compat.text <32 hex digits>*/"), with the search path it was
-- read under (which names its types) and the version of the routine's catalogue row it left. The
-- scripts make their routines again and again from the same text (a step's history triggers, the
-- server's bodies): a CREATE OR REPLACE of exactly that text over the row it left would change
-- nothing, and the server's check of a long body costs milliseconds, so the batch runner asks
-- compat.routine_kept first and passes over such a statement.
CREATE TABLE compat.routine_texts (id oid PRIMARY KEY, made xid NOT NULL, hash text NOT NULL, path text NOT NULL);
CREATE INDEX ON compat.routine_texts (hash);
-- Whether the statement of that hash would leave a routine as it is: the routine of the current
-- schema that it made last is unchanged since, and the session may replace it (it acts for the
-- routine's owner and may create in the schema). Only where making it again could not fail now when
-- it passed then: a PL/pgSQL body, whose statements the server checks for their syntax alone (the
-- translation leaves out the texts that declare variables, whose types it would look up), with
-- parameters and result of the server's own types (one of ours may have been renamed since). A body
-- in SQL is checked against the tables as they are now.
CREATE FUNCTION compat.routine_kept(statement_hash text) RETURNS boolean LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM compat.routine_texts r JOIN pg_proc p ON p.oid = r.id AND p.xmin = r.made
                   WHERE r.hash = statement_hash AND r.path = current_setting('search_path')
                     AND p.pronamespace = (SELECT n.oid FROM pg_namespace n WHERE n.nspname = current_schema())
                     AND p.prolang = (SELECT l.oid FROM pg_language l WHERE l.lanname = 'plpgsql')
                     AND p.prorettype < 16384
                     AND NOT EXISTS (SELECT 1 FROM unnest(coalesce(p.proallargtypes, p.proargtypes::oid[])) a(t) WHERE a.t >= 16384)
                     AND pg_has_role(p.proowner, 'USAGE') AND has_schema_privilege(p.pronamespace, 'CREATE'));
END
$$;
-- A routine that a statement made or changed: the statement's hash when it ends with one, else
-- nothing (a change by ALTER, or by a text without its hash, is not passed over).
CREATE FUNCTION compat.keep_routine_text(routine oid) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    h text := substring(right(current_query(), 80) FROM '/\*compat\.text ([0-9a-f]{32})\*/\s*;?\s*$');
BEGIN
    IF h IS NULL THEN
        DELETE FROM compat.routine_texts t WHERE t.id = routine;
        RETURN;
    END IF;
    INSERT INTO compat.routine_texts AS t
    SELECT p.oid, p.xmin, h, current_setting('search_path') FROM pg_proc p WHERE p.oid = routine
    ON CONFLICT (id) DO UPDATE SET made = excluded.made, hash = excluded.hash, path = excluded.path;
END
$$;

-- A routine or trigger that a statement made or changed: its creation time, its row of compat.names
-- (under its name as written) and, for a routine, its name against the tables and constraints.
CREATE FUNCTION compat.keep_routine(which "char", id oid, written text[], stamp timestamp) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    r record;
    o record;
BEGIN
    IF which = 'p' THEN
        SELECT p.proname AS raw, 0::oid AS parent,
               CASE WHEN p.oid >= 16384 AND p.prokind IN ('p', 'f')
                         AND p.prorettype NOT IN ('trigger'::regtype, 'event_trigger'::regtype)
                    THEN CASE WHEN p.prokind = 'p' THEN 'P' WHEN p.proretset THEN 'TF' ELSE 'FN' END END AS xtype
        INTO r FROM pg_proc p WHERE p.oid = id AND p.pronamespace = 'public'::regnamespace;
    ELSE
        SELECT t.tgname AS raw, t.tgrelid AS parent, 'TR'::text AS xtype INTO r
        FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid
        WHERE t.oid = id AND NOT t.tgisinternal AND c.relnamespace = 'public'::regnamespace;
    END IF;
    IF NOT FOUND THEN RETURN; END IF;
    INSERT INTO compat.created VALUES (id, stamp) ON CONFLICT DO NOTHING;
    IF which = 'p' AND (EXISTS (SELECT 1 FROM pg_class c WHERE c.relname = r.raw AND c.relnamespace = 'public'::regnamespace
                                                         AND c.relkind IN ('r', 'p', 'v', 'm'))
                      OR EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conname = r.raw AND c.connamespace = 'public'::regnamespace)) THEN
        PERFORM compat.name_taken_error(coalesce(compat.written_name(written, 'p', r.raw), r.raw), true);
    END IF;
    SELECT m.raw, m.xtype INTO o FROM compat.names m WHERE m.cls = $1 AND m.oid = id;
    IF FOUND AND o.raw = r.raw AND o.xtype IS NOT DISTINCT FROM r.xtype AND compat.written_name(written, 'p', r.raw) IS NULL THEN
        RETURN;
    END IF;
    INSERT INTO compat.names AS m (cls, oid, raw, name, xtype, parent, refers)
    VALUES (which, id, r.raw, coalesce(compat.written_name(written, 'p', r.raw), compat.display_name(r.raw))::bpchar, r.xtype,
            r.parent, 0)
    ON CONFLICT (cls, oid) DO UPDATE SET raw = excluded.raw, name = excluded.name, xtype = excluded.xtype;
END
$$;

-- A constraint that a statement made, changed, renamed or (with the key it refers to) made anew:
-- a name of SQL Server's form when PostgreSQL named it (T-SQL never names them so: t_pkey, t_c_fkey,
-- t_c_check, t_c_key), its creation time, its row of compat.names and its name against the other
-- objects. Its shown name is the one written, else the one shown before under the same name (a key
-- that a change of its column made anew), else PostgreSQL's. Gives true for a key made anew so.
-- Two statements as a rule (a third checks a new name): each is planned again after DDL.
CREATE FUNCTION compat.keep_constraint(id oid, tab_shown text, colnames text[], written text[], stamp timestamp,
                                       cols_changed boolean) RETURNS boolean LANGUAGE plpgsql AS $$
DECLARE
    k record;
    shown text;
    col text;
    con_name name;
BEGIN
    SELECT c.conname, c.contype, c.conrelid, c.confrelid, c.conkey, c.conindid, t.relname,
           NOT EXISTS (SELECT 1 FROM compat.created m WHERE m.id = c.oid) AS made,
           o.oid IS NOT NULL AS known, o.raw, o.name, o.parent_raw, o.parent_name, o.xtype, o.refers,
           (SELECT b.name FROM compat.names b
            WHERE b.parent = c.conrelid AND b.cls = 'k' AND b.raw = c.conname AND b.oid <> c.oid LIMIT 1) AS before
    INTO k
    FROM pg_constraint c JOIN pg_class t ON t.oid = c.conrelid
    LEFT JOIN compat.names o ON o.cls = 'k' AND o.oid = c.oid
    WHERE c.oid = id AND c.connamespace = 'public'::regnamespace;
    IF NOT FOUND THEN RETURN false; END IF;
    con_name := k.conname;
    IF k.made AND starts_with(con_name, left(k.relname, 5))
       AND (con_name ~ (CASE k.contype WHEN 'p' THEN '_pkey[0-9]*$' WHEN 'u' THEN '_key[0-9]*$'
                                       WHEN 'f' THEN '_fkey[0-9]*$' ELSE '_check[0-9]*$' END)) THEN
        col := (SELECT compat.column_name(colnames, a.attnum, a.attname) FROM pg_attribute a
                WHERE a.attrelid = k.conrelid AND a.attnum = k.conkey[1] AND array_length(k.conkey, 1) = 1);
        shown := compat.system_name(k.contype, tab_shown, col, id, true);
        -- The rename is this call's own statement: the end of it has nothing to keep.
        PERFORM set_config('compat.naming', 'on', true);
        EXECUTE format('ALTER TABLE %s RENAME CONSTRAINT %I TO %I', k.conrelid::regclass, con_name, lower(shown));
        PERFORM set_config('compat.naming', '', true);
        con_name := lower(shown)::name;
    END IF;
    shown := coalesce(shown, compat.written_name(written, 'k', con_name));
    IF k.known AND k.raw = con_name AND shown IS NULL AND k.parent_raw = k.relname AND k.parent_name = tab_shown
       AND k.xtype IS NOT DISTINCT FROM compat.constraint_xtype(k.contype) AND k.refers = k.confrelid AND NOT cols_changed THEN
        RETURN false;
    END IF;
    -- A name new in the schema (not a key made anew under its name) is checked against the others.
    IF NOT (k.known AND k.raw = con_name) AND k.before IS NULL AND compat.name_taken(con_name, 0, id, 0::smallint) THEN
        PERFORM compat.name_taken_error(coalesce(shown, compat.display_name(con_name)), false);
    END IF;
    shown := coalesce(shown, CASE WHEN k.known AND k.raw = con_name THEN k.name END, k.before, compat.display_name(con_name));
    WITH stale AS (
        DELETE FROM compat.names m WHERE m.parent = k.conrelid AND m.cls = 'k' AND m.raw = con_name AND m.oid <> id),
    stamped AS (
        INSERT INTO compat.created SELECT id, stamp WHERE k.made ON CONFLICT DO NOTHING),
    -- The index of a key shows the key's name.
    ix AS (
        INSERT INTO compat.index_meta (relid, internal, name, clustered)
        SELECT k.conrelid, ic.relname, shown, i.indisprimary FROM pg_index i JOIN pg_class ic ON ic.oid = i.indexrelid
        WHERE k.contype IN ('p', 'u') AND shown <> con_name::text AND i.indexrelid = k.conindid
        ON CONFLICT (relid, internal) DO UPDATE SET name = excluded.name)
    INSERT INTO compat.names AS m (cls, oid, raw, name, xtype, parent, parent_raw, parent_name, refers, cols)
    VALUES ('k', id, con_name, shown::bpchar, compat.constraint_xtype(k.contype), k.conrelid, k.relname, tab_shown::bpchar,
            k.confrelid,
            array(SELECT compat.column_name(colnames, a.attnum, a.attname) FROM pg_attribute a
                  WHERE a.attrelid = k.conrelid AND a.attnum = ANY (k.conkey) ORDER BY a.attnum))
    ON CONFLICT (cls, oid) DO UPDATE
        SET raw = excluded.raw, name = excluded.name, xtype = excluded.xtype, parent = excluded.parent,
            parent_raw = excluded.parent_raw, parent_name = excluded.parent_name, refers = excluded.refers,
            cols = excluded.cols;
    RETURN k.before IS NOT NULL AND k.contype IN ('p', 'u');
END
$$;

-- SQL Server's name of a default that the statement left unnamed, from the table's and the column's
-- shown names.
CREATE FUNCTION compat.default_name(tab oid, tab_shown text, col_shown text, attnum smallint) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT 'DF__' || left(tab_shown, 9) || '__' || left(col_shown, 14 - least(char_length(tab_shown), 9)) || '__' ||
           upper(lpad(to_hex(((tab::bigint * 4099 + attnum) % 4294967291)::bigint), 8, '0'))
$$;

-- A column of a type with a check of its values (datetime, smalldatetime, tinyint, bit) that an
-- ADD makes without a default and without NOT NULL comes as the type underneath, and takes its own
-- type here (the note's item m=column:type). PostgreSQL reads and writes the whole table (and its
-- indexes) to add a column of such a type, only to check the null that every row gets; a null
-- passes each of these checks and both types are stored alike, so the column's type is set in the
-- catalogue instead, with the dependency on the type that the addition makes. A column that is not
-- as the ADD left it (or a session that may not write the catalogue) takes its type by ALTER COLUMN.
CREATE FUNCTION compat.take_checked_types(tab oid, written text[]) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    d record;
    direct boolean := (SELECT r.rolsuper FROM pg_roles r WHERE r.rolname = current_user)
                      AND NOT EXISTS (SELECT 1 FROM pg_inherits h WHERE h.inhparent = tab OR h.inhrelid = tab);
BEGIN
    FOR d IN SELECT a.attnum, a.attname, t.oid AS typ,
                    a.atttypid = t.typbasetype AND a.atttypmod = t.typtypmod AND NOT a.attnotnull AND NOT a.atthasdef
                        AND NOT a.atthasmissing AND a.attgenerated = '' AND a.attidentity = '' AND age(a.xmin) <= 0
                        AS fresh
             FROM unnest(written) v
             JOIN pg_attribute a ON a.attrelid = tab AND a.attnum > 0 AND NOT a.attisdropped
              AND a.attname = translate(split_part(substr(v, 3), ':', 1), 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz')::name
             JOIN pg_type t ON t.typnamespace = 'compat'::regnamespace AND t.typtype = 'd'
              AND t.typname = split_part(substr(v, 3), ':', 2)
             WHERE starts_with(v, 'm=') AND a.atttypid <> t.oid LOOP
        IF direct AND d.fresh THEN
            UPDATE pg_attribute SET atttypid = d.typ, atttypmod = -1 WHERE attrelid = tab AND attnum = d.attnum;
            INSERT INTO pg_depend (classid, objid, objsubid, refclassid, refobjid, refobjsubid, deptype)
            VALUES ('pg_class'::regclass, tab, d.attnum, 'pg_type'::regclass, d.typ, 0, 'n');
        ELSE
            PERFORM set_config('compat.naming', 'on', true);
            EXECUTE format('ALTER TABLE %s ALTER COLUMN %I TYPE %s', tab::regclass, d.attname, d.typ::regtype);
            PERFORM set_config('compat.naming', '', true);
        END IF;
    END LOOP;
END
$$;

-- A table or view that a statement made, changed or renamed (`renamed`: a column of it was renamed).
-- Only what the statement's transaction made or changed is looked at (catalogue rows whose xmin is
-- this transaction's or one of its subtransactions'), and of the defaults only those of the columns
-- that the statement's note names, when it has one, so that the cost follows the change and not the
-- size of the table. A column added makes the server plan every kept query again, so the common
-- case (a column with or without a default added to a table that exists) takes three queries here.
CREATE FUNCTION compat.keep_table(tab oid, renamed boolean, written text[], stamp timestamp) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    r record;
    x text;
    shown text;
    shown_cols text[];
    subject boolean := false;
    with_columns boolean := false;
    with_types boolean := false;
    with_names boolean := false;
    with_checked boolean := false;
    default_cols name[] := '{}';  -- the columns of the defaults that the note names
    every_default boolean;
    w text;
    k record;
    d record;
    given text;
    remade boolean := false;
BEGIN
    -- The table, its row of compat.names and whether the transaction changed a constraint of it.
    SELECT c.relname, c.relkind, m.raw, m.name, m.xtype, m.colnames, m.oid IS NOT NULL AS known,
           c.relkind IN ('r', 'p') AND EXISTS (SELECT 1 FROM pg_constraint g WHERE g.conrelid = c.oid AND age(g.xmin) <= 0)
               AS constraints_changed
    INTO r
    FROM pg_class c LEFT JOIN compat.names m ON m.cls = 'r' AND m.oid = c.oid
    WHERE c.oid = tab AND c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p', 'v', 'm', 'f');
    IF NOT FOUND THEN RETURN; END IF;
    x := CASE WHEN r.relkind IN ('v', 'm') THEN 'V' WHEN r.relkind IN ('r', 'p') THEN 'U' END;
    IF written IS NOT NULL THEN
        subject := compat.written_name(written, 'on', r.relname) IS NOT NULL;
        FOREACH w IN ARRAY written LOOP
            with_columns := with_columns OR starts_with(w, 'c=');
            with_types := with_types OR starts_with(w, 'y=');
            with_names := with_names OR starts_with(w, 'd=');
            with_checked := with_checked OR starts_with(w, 'm=');
            IF starts_with(w, 'a=') OR starts_with(w, 'd=') THEN
                default_cols := default_cols ||
                    translate(split_part(substr(w, 3), ':', 1), 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz')::name;
            END IF;
        END LOOP;
    END IF;
    every_default := NOT r.known OR NOT subject;
    IF NOT r.known THEN
        -- A new table: its name against the other objects.
        INSERT INTO compat.created VALUES (tab, stamp) ON CONFLICT DO NOTHING;
        shown := coalesce(compat.written_name(written, 't', r.relname), compat.display_name(r.relname));
        IF compat.name_taken(r.relname, tab, 0, 0::smallint) THEN
            PERFORM compat.name_taken_error(shown, true);
        END IF;
        INSERT INTO compat.names (cls, oid, raw, name, xtype, parent, refers)
        VALUES ('r', tab, r.relname, shown::bpchar, x, 0, 0);
    ELSE
        shown_cols := r.colnames;
        shown := r.name;
        IF r.raw <> r.relname OR r.xtype IS DISTINCT FROM x THEN
            IF r.raw <> r.relname THEN
                shown := coalesce(compat.written_name(written, 't', r.relname), compat.display_name(r.relname));
            END IF;
            UPDATE compat.names SET raw = r.relname, name = shown::bpchar, xtype = x WHERE cls = 'r' AND oid = tab;
            UPDATE compat.names SET parent_raw = r.relname, parent_name = shown::bpchar WHERE cls = 'k' AND parent = tab;
        END IF;
    END IF;
    IF subject AND with_checked AND r.relkind IN ('r', 'p') THEN
        PERFORM compat.take_checked_types(tab, written);
    END IF;
    -- The columns it defines as written, and the types they were declared with.
    IF subject AND with_columns THEN
        FOR d IN SELECT a.attnum, a.attname, compat.written_name(written, 'c', a.attname) AS shown
                 FROM pg_attribute a
                 WHERE a.attrelid = tab AND a.attnum > 0 AND NOT a.attisdropped
                   AND a.attname IN (SELECT translate(substr(v, 3), 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz')::name
                                     FROM unnest(written) v WHERE starts_with(v, 'c=')) LOOP
            shown_cols[d.attnum] := d.shown;
        END LOOP;
        IF shown_cols IS DISTINCT FROM r.colnames THEN
            UPDATE compat.names SET colnames = shown_cols WHERE cls = 'r' AND oid = tab;
        END IF;
    END IF;
    IF subject AND with_types THEN
        INSERT INTO compat.column_types
        SELECT tab, a.attnum, substr(v, strpos(v, ':') + 1)
        FROM unnest(written) v
        JOIN pg_attribute a ON a.attrelid = tab AND NOT a.attisdropped AND a.attnum > 0
         AND a.attname = translate(split_part(substr(v, 3), ':', 1), 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz')::name
        WHERE starts_with(v, 'y=')
        ON CONFLICT (relid, attnum) DO UPDATE SET name = excluded.name;
    END IF;
    IF r.relkind NOT IN ('r', 'p') THEN RETURN; END IF;
    -- Its constraints that the transaction made or changed, and all of them when a column was renamed.
    IF r.constraints_changed OR renamed THEN
        FOR k IN SELECT c.oid FROM pg_constraint c
                 WHERE c.conrelid = tab AND (renamed OR age(c.xmin) <= 0) LOOP
            IF compat.keep_constraint(k.oid, shown, shown_cols, written, stamp, renamed) THEN remade := true; END IF;
        END LOOP;
    END IF;
    -- A key of the table made anew makes the foreign keys that refer to it anew, under new ids.
    IF remade THEN
        FOR k IN SELECT c.oid, c.conrelid FROM compat.names m
                 JOIN pg_constraint c ON c.conrelid = m.parent AND c.conname = m.raw AND c.oid <> m.oid
                 WHERE m.refers = tab AND m.refers <> 0 AND m.cls = 'k'
                   AND NOT EXISTS (SELECT 1 FROM pg_constraint g WHERE g.oid = m.oid) LOOP
            -- The shown name is passed without its collation: a routine's text parameters take the
            -- collation of its arguments.
            PERFORM compat.keep_constraint(k.oid, (SELECT t.name::text COLLATE "default" FROM compat.names t
                                                   WHERE t.cls = 'r' AND t.oid = k.conrelid),
                                           (SELECT t.colnames FROM compat.names t WHERE t.cls = 'r' AND t.oid = k.conrelid),
                                           NULL, stamp, false);
        END LOOP;
    END IF;
    -- Its defaults that the transaction made or made anew: the creation time, and the name, made by the
    -- system when the column has none yet: DF__<table cut to 9>__<column cut so that both take at most
    -- 14>__<8 hex digits>, the digits the same for the column whenever it gets one. The defaults of a
    -- new table, or of a statement without a note, are looked for among all of the table's; those of
    -- a noted statement (a column or two) by their columns, in statements simple to plan.
    IF every_default THEN
        WITH defs AS (
            SELECT ad.oid, ad.adnum, a.attname FROM pg_attrdef ad
            JOIN pg_attribute a ON a.attrelid = ad.adrelid AND a.attnum = ad.adnum AND a.attgenerated = ''
            WHERE ad.adrelid = tab AND age(ad.xmin) <= 0),
        stamped AS (INSERT INTO compat.created SELECT f.oid, stamp FROM defs f ON CONFLICT DO NOTHING)
        INSERT INTO compat.default_names AS n (relid, attnum, name, id)
        SELECT tab, f.adnum, compat.default_name(tab, shown, compat.column_name(shown_cols, f.adnum, f.attname), f.adnum), f.oid
        FROM defs f
        ON CONFLICT (relid, attnum) DO UPDATE SET id = excluded.id WHERE n.id IS DISTINCT FROM excluded.id;
    ELSIF cardinality(default_cols) > 0 THEN
        FOR d IN SELECT ad.oid, ad.adnum, a.attname FROM pg_attribute a
                 JOIN pg_attrdef ad ON ad.adrelid = a.attrelid AND ad.adnum = a.attnum
                 WHERE a.attrelid = tab AND a.attname = ANY (default_cols) AND age(ad.xmin) <= 0 LOOP
            INSERT INTO compat.created VALUES (d.oid, stamp) ON CONFLICT DO NOTHING;
            INSERT INTO compat.default_names AS n (relid, attnum, name, id)
            VALUES (tab, d.adnum, compat.default_name(tab, shown, compat.column_name(shown_cols, d.adnum, d.attname), d.adnum),
                    d.oid)
            ON CONFLICT (relid, attnum) DO UPDATE SET id = excluded.id WHERE n.id IS DISTINCT FROM excluded.id;
        END LOOP;
    END IF;
    -- Defaults named by the statement (CONSTRAINT n DEFAULT ..): their names against the other objects.
    IF subject AND with_names THEN
        FOR d IN SELECT ad.oid, ad.adnum, substr(v, strpos(v, ':') + 1) AS given
                 FROM unnest(written) v
                 JOIN pg_attribute a ON a.attrelid = tab AND a.attnum > 0 AND NOT a.attisdropped
                  AND a.attname = translate(split_part(substr(v, 3), ':', 1), 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz')::name
                 JOIN pg_attrdef ad ON ad.adrelid = tab AND ad.adnum = a.attnum
                 WHERE starts_with(v, 'd=') AND age(ad.xmin) <= 0 LOOP
            IF compat.name_taken(d.given, tab, 0, d.adnum) THEN
                PERFORM compat.name_taken_error(d.given, false);
            END IF;
            UPDATE compat.default_names SET name = d.given, id = d.oid WHERE relid = tab AND attnum = d.adnum;
        END LOOP;
    END IF;
END
$$;

-- What SQL Server does at the end of each DDL statement of the database's own objects: every object
-- made gets its creation time; constraints that PostgreSQL named itself get SQL Server's system-made
-- names; defaults get their names; one name serves one object of the schema, tables, views,
-- constraints, defaults and routines together (error 2714); and compat.names follows what the
-- statement made, changed or renamed, under the names as written.
CREATE FUNCTION compat.on_ddl() RETURNS event_trigger LANGUAGE plpgsql AS $$
DECLARE
    c record;
    written text[];
    stamp timestamp(3);
    tabs oid[] := '{}';
    renamed oid[] := '{}';
    tab oid;
BEGIN
    IF current_setting('compat.naming', true) = 'on' THEN RETURN; END IF;
    -- A trigger has no schema of its own: keep_routine looks at its table's.
    FOR c IN SELECT d.classid, d.objid, d.object_type FROM pg_event_trigger_ddl_commands() d
             WHERE d.schema_name = 'public' OR d.classid = 'pg_trigger'::regclass LOOP
        IF stamp IS NULL THEN
            stamp := clock_timestamp()::timestamp(3);
            written := compat.written_names();
        END IF;
        IF c.classid = 'pg_class'::regclass THEN
            IF c.object_type = 'table column' THEN
                renamed := renamed || c.objid;
            ELSIF c.object_type NOT IN ('table', 'view', 'materialized view', 'foreign table') THEN
                CONTINUE;
            END IF;
            IF NOT c.objid = ANY (tabs) THEN tabs := tabs || c.objid; END IF;
        ELSIF c.classid = 'pg_constraint'::regclass THEN
            tab := (SELECT k.conrelid FROM pg_constraint k WHERE k.oid = c.objid);
            IF tab IS NOT NULL AND NOT tab = ANY (tabs) THEN tabs := tabs || tab; END IF;
        ELSIF c.classid = 'pg_proc'::regclass THEN
            PERFORM compat.keep_routine('p', c.objid, written, stamp);
            PERFORM compat.keep_routine_text(c.objid);
        ELSIF c.classid = 'pg_trigger'::regclass THEN
            PERFORM compat.keep_routine('t', c.objid, written, stamp);
        END IF;
    END LOOP;
    FOREACH tab IN ARRAY tabs LOOP
        PERFORM compat.keep_table(tab, tab = ANY (renamed), written, stamp);
    END LOOP;
END
$$;
CREATE EVENT TRIGGER compat_on_ddl ON ddl_command_end EXECUTE FUNCTION compat.on_ddl();
