-- SQL Server's DDL semantics for the statements the translation hands over: dependency checks with
-- SQL Server's messages, named defaults, table-scoped index names, renames. Names arrive in their
-- stored form (lower case) from the translation; every name is spliced with %I.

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

CREATE FUNCTION compat.attnum(r regclass, c text) RETURNS smallint LANGUAGE sql STABLE AS $$
    SELECT a.attnum FROM pg_attribute a
    WHERE a.attrelid = r AND a.attname = compat.bare_name(c) AND a.attnum > 0 AND NOT a.attisdropped
$$;

-- What SQL Server names as depending on a column: default constraints, constraints (also foreign
-- keys of other tables that reference it) and indexes that no constraint owns (contype 'i').
CREATE FUNCTION compat.column_dependents(r regclass, n smallint)
RETURNS TABLE (kind text, name text, contype "char") LANGUAGE sql STABLE AS $$
    SELECT 'object', d.name, 'd'::"char" FROM compat.default_constraints d WHERE d.relid = r AND d.attnum = n
    UNION ALL
    SELECT 'object', compat.display_name(k.conname), k.contype FROM pg_constraint k
    WHERE (k.conrelid = r AND n = ANY (k.conkey)) OR (k.confrelid = r AND n = ANY (k.confkey) AND k.contype = 'f')
    UNION ALL
    SELECT 'index', compat.display_name(coalesce(m.name, ic.relname::text)::name), 'i'::"char" FROM pg_index i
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

-- Records the declared type of a column that PostgreSQL keeps under another name (null: none).
CREATE PROCEDURE compat.note_type(t text, c text, declared text) LANGUAGE plpgsql AS $$
DECLARE
    r regclass := compat.rel(t);
    a smallint := compat.attnum(r, c);
BEGIN
    DELETE FROM compat.column_types WHERE relid = r AND attnum = a;
    IF declared IS NOT NULL AND a IS NOT NULL THEN
        INSERT INTO compat.column_types VALUES (r, a, declared);
    END IF;
END
$$;

-- Marks the index of a constraint as (non-)clustered.
-- An unnamed primary key (t_pkey) has its system-made name by now.
CREATE PROCEDURE compat.note_index(t text, n text, clustered boolean) LANGUAGE sql AS $$
    INSERT INTO compat.index_meta (relid, internal, name, clustered)
    SELECT i.indrelid, ic.relname, NULL, clustered FROM pg_index i JOIN pg_class ic ON ic.oid = i.indexrelid
    WHERE i.indrelid = compat.rel(t) AND (ic.relname = n OR (n = t || '_pkey' AND i.indisprimary))
    ON CONFLICT (relid, internal) DO UPDATE SET clustered = excluded.clustered;
$$;

CREATE FUNCTION compat.find_index(r regclass, n text) RETURNS oid LANGUAGE sql STABLE AS $$
    SELECT i.indexrelid FROM pg_index i JOIN pg_class ic ON ic.oid = i.indexrelid
    LEFT JOIN compat.index_meta m ON m.relid = i.indrelid AND m.internal = ic.relname
    WHERE i.indrelid = r
      AND (coalesce(m.name, ic.relname::text) COLLATE compat."Lithuanian_CI_AS") = (n COLLATE compat."Lithuanian_CI_AS")
    LIMIT 1
$$;

CREATE PROCEDURE compat.create_index(t text, n text, is_unique boolean, clustered boolean, cols text[], descs boolean[])
LANGUAGE plpgsql AS $$
DECLARE
    r regclass := compat.rel(t);
    base text := t || '$' || n;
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
    SELECT string_agg(format('%I', c) || CASE WHEN descs[k] THEN ' DESC' ELSE '' END, ', ' ORDER BY k)
      INTO list FROM unnest(cols) WITH ORDINALITY AS x(c, k);
    EXECUTE format('CREATE %s INDEX %I ON %s (%s)', CASE WHEN is_unique THEN 'UNIQUE' ELSE '' END, internal, r, list);
    INSERT INTO compat.index_meta VALUES (r, internal, n, clustered);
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
BEGIN
    FOR k IN 1 .. cardinality(cols) LOOP
        c := cols[k];
        newtype := newtypes[k];
        a := compat.attnum(r, c);
        IF a IS NULL THEN
            RAISE EXCEPTION USING ERRCODE = '42703', MESSAGE = format(
                'ALTER TABLE ALTER COLUMN failed because column ''%s'' does not exist in table ''%s''.', c, t);
        END IF;
        SELECT atttypid, atttypmod INTO old_typ, old_mod FROM pg_attribute WHERE attrelid = r AND attnum = a;
        EXECUTE format('SELECT %L::regtype::oid', newtype) INTO new_typ;
        new_mod := CASE
            WHEN newtype ~ '^(char|varchar)\(([0-9]+)\)$' THEN substring(newtype from '\(([0-9]+)\)')::integer + 4
            WHEN newtype ~ '^numeric\(' THEN ((substring(newtype from '\(([0-9]+),')::integer << 16)
                                               | substring(newtype from ',([0-9]+)\)')::integer) + 4
            ELSE -1 END;
        same_base := old_typ = new_typ;
        grows := same_base AND (new_mod < 0 AND old_mod >= 0 OR (old_mod >= 0 AND new_mod >= old_mod));
        SELECT array_agg(format('The %s ''%s'' is dependent on column ''%s''.', d.kind, d.name, c)) INTO deps
        FROM compat.column_dependents(r, a) d
        WHERE NOT (
            (d.contype = 'd' AND same_base)                                             -- size of a defaulted column
            OR (d.contype IN ('i', 'u', 'c') AND grows AND old_typ IN ('varchar'::regtype, 'bytea'::regtype))
            OR (d.contype <> 'i' AND old_typ = new_typ AND old_mod = new_mod));        -- nullability or collation only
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
            ELSE format('%I::%s', c, newtype) END;
        IF same_base THEN conv := format('%I', c); END IF;
        changes := changes || CASE WHEN k > 1 THEN ', ' ELSE '' END ||
                   format('ALTER COLUMN %I TYPE %s%s USING %s', c, newtype,
                          CASE WHEN colls[k] IS NULL THEN '' ELSE format(' COLLATE compat.%I', colls[k]) END, conv);
        nulls := nulls || CASE WHEN k > 1 THEN ', ' ELSE '' END ||
                 format('ALTER COLUMN %I %s NOT NULL', c, CASE WHEN not_nulls[k] THEN 'SET' ELSE 'DROP' END);
        attnums := attnums || a;
    END LOOP;
    -- The views that read the columns, and those that read them, in the order they can be made again.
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
                                             'made', (SELECT m.crdate FROM compat.created m WHERE m.id = views.view));
    END LOOP;
    FOR views IN SELECT x.value->>'name' AS name FROM jsonb_array_elements(saved) x
                 ORDER BY (x.value->>'depth')::integer DESC LOOP
        EXECUTE format('DROP VIEW %s', views.name);
    END LOOP;
    -- The change makes the columns' defaults and the table's constraints again: they keep their
    -- creation times.
    SELECT jsonb_object_agg(k.conname, m.crdate) INTO made
    FROM pg_constraint k JOIN compat.created m ON m.id = k.oid WHERE k.conrelid = r;
    SELECT jsonb_object_agg(d.adnum::text, m.crdate) INTO made_defaults
    FROM pg_attrdef d JOIN compat.created m ON m.id = d.oid WHERE d.adrelid = r AND d.adnum = ANY (attnums);
    EXECUTE format('ALTER TABLE %s %s', r, changes);
    UPDATE compat.created m SET crdate = (made->>k.conname)::timestamp
    FROM pg_constraint k WHERE m.id = k.oid AND k.conrelid = r AND made ? k.conname;
    UPDATE compat.created m SET crdate = (made_defaults->>d.adnum::text)::timestamp
    FROM pg_attrdef d WHERE m.id = d.oid AND d.adrelid = r AND made_defaults ? d.adnum::text;
    FOR views IN SELECT x.value->>'name' AS name, x.value->>'def' AS def, x.value->>'made' AS made
                 FROM jsonb_array_elements(saved) x ORDER BY (x.value->>'depth')::integer LOOP
        EXECUTE format('CREATE VIEW %s AS %s', views.name, views.def);
        UPDATE compat.created SET crdate = views.made::timestamp WHERE id = views.name::regclass AND views.made IS NOT NULL;
    END LOOP;
    EXECUTE format('ALTER TABLE %s %s', r, nulls);
    DELETE FROM compat.column_types WHERE relid = r AND attnum = ANY (attnums);
    INSERT INTO compat.column_types
    SELECT r, attnums[k], declared[k] FROM generate_subscripts(attnums, 1) AS k WHERE declared[k] IS NOT NULL;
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

-- sp_rename 'table.column', 'new', 'COLUMN'; sp_rename 'table.index', 'new', 'INDEX';
-- sp_rename 'object', 'new' for tables, views, constraints, defaults and routines.
CREATE PROCEDURE compat.sp_rename(objname text, newname text, objtype text DEFAULT NULL) LANGUAGE plpgsql AS $$
DECLARE
    kind text := upper(coalesce(btrim(objtype), 'OBJECT'));
    parts text[];
    target text := compat.bare_name(newname);
    r regclass;
    o record;
    ix oid;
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
            IF compat.attnum(r, parts[2]) IS NULL THEN
                RAISE EXCEPTION USING ERRCODE = '42704', MESSAGE = format(
                    'Either the parameter @objname is ambiguous or the claimed @objtype (%s) is wrong.', kind);
            END IF;
            EXECUTE format('ALTER TABLE %s RENAME COLUMN %I TO %I', r, parts[2], target);
        ELSE
            ix := compat.find_index(r, parts[2]);
            IF ix IS NULL THEN
                RAISE EXCEPTION USING ERRCODE = '42704', MESSAGE = format(
                    'Either the parameter @objname is ambiguous or the claimed @objtype (%s) is wrong.', kind);
            END IF;
            INSERT INTO compat.index_meta
            SELECT r, ic.relname, target, i.indisprimary FROM pg_index i JOIN pg_class ic ON ic.oid = i.indexrelid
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
            EXECUTE format('ALTER %s %s RENAME TO %I', CASE WHEN o.xtype = 'U' THEN 'TABLE' ELSE 'VIEW' END,
                           o.id::oid::regclass, target);
        ELSIF o.xtype IN ('PK', 'UQ', 'F', 'C') THEN
            EXECUTE format('ALTER TABLE %s RENAME CONSTRAINT %I TO %I', o.parent_obj::oid::regclass,
                           (SELECT conname FROM pg_constraint WHERE oid = o.id::oid), target);
        ELSIF o.xtype = 'D' THEN
            INSERT INTO compat.default_names
            SELECT adrelid, adnum, target FROM pg_attrdef WHERE oid = o.id::oid
            ON CONFLICT (relid, attnum) DO UPDATE SET name = excluded.name;
        ELSIF o.xtype IN ('P', 'FN', 'TF') THEN
            EXECUTE format('ALTER ROUTINE %s RENAME TO %I', o.id::oid::regprocedure, target);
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

-- Logins are roles of the stand-in cluster.
CREATE PROCEDURE compat.alter_login(login text, password text) LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = login) THEN
        RAISE EXCEPTION USING ERRCODE = '42704', MESSAGE = format(
            'Cannot alter the login ''%s'', because it does not exist or you do not have permission.', login);
    END IF;
    EXECUTE format('ALTER ROLE %I PASSWORD %L', login, password);
END
$$;
CREATE PROCEDURE compat.sp_password(old_password text, new_password text, login text DEFAULT NULL) LANGUAGE plpgsql AS $$
BEGIN
    CALL compat.alter_login(coalesce(login, session_user::text), new_password);
END
$$;

-- SQL Server's administrator login, whose password a step changes. Roles belong to the cluster, so
-- the first database made creates it; it cannot log in.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'sa') THEN
        CREATE ROLE sa NOLOGIN;
    END IF;
EXCEPTION WHEN duplicate_object THEN
    NULL;  -- made meanwhile by a database created in parallel
END
$$;

-- SQL Server's name for a constraint that the statement left unnamed: PK__/UQ__ + the table cut to 8
-- + 16 hex digits; CK__/FK__ + the table cut to 9 + the column cut so that both take at most 14
-- + 8 hex digits (the object id). Stored in lower case, as every name.
CREATE FUNCTION compat.system_name(kind "char", tab name, col name, id oid) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN kind IN ('p', 'u')
                THEN CASE kind WHEN 'p' THEN 'pk__' ELSE 'uq__' END || left(tab, 8) || '__' ||
                     left(md5(tab || ':' || id::text), 16)
                ELSE CASE kind WHEN 'f' THEN 'fk__' ELSE 'ck__' END || left(tab, 9) || '__' ||
                     CASE WHEN col IS NULL THEN '' ELSE left(col, 14 - least(char_length(tab), 9)) || '__' END ||
                     lpad(to_hex(id::bigint), 8, '0') END
$$;

-- What SQL Server does at the end of each DDL statement of the database's own objects: every object
-- made gets its creation time; constraints that PostgreSQL named itself (t_pkey, t_c_fkey, t_c_check,
-- t_c_key: T-SQL never names them so) get SQL Server's system-made names; and one name serves one
-- object of the schema, tables, views, constraints, defaults and routines together (error 2714).
CREATE FUNCTION compat.on_ddl() RETURNS event_trigger LANGUAGE plpgsql AS $$
DECLARE
    r record;
    k record;
    stamp timestamp(3) := clock_timestamp()::timestamp(3);
    taken text;
    own boolean;
BEGIN
    FOR r IN SELECT DISTINCT d.classid, d.objid FROM pg_event_trigger_ddl_commands() d
             WHERE d.schema_name = 'public' AND d.classid IN ('pg_class'::regclass, 'pg_proc'::regclass, 'pg_trigger'::regclass)
    LOOP
        INSERT INTO compat.created VALUES (r.objid, stamp) ON CONFLICT DO NOTHING;
        IF r.classid = 'pg_proc'::regclass THEN
            SELECT p.proname INTO taken FROM pg_proc p WHERE p.oid = r.objid
               AND (EXISTS (SELECT 1 FROM pg_class c WHERE c.relname = p.proname AND c.relnamespace = 'public'::regnamespace
                                                       AND c.relkind IN ('r', 'p', 'v', 'm'))
                    OR EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conname = p.proname AND c.connamespace = 'public'::regnamespace));
            own := true;
            EXIT WHEN taken IS NOT NULL;
        END IF;
        CONTINUE WHEN r.classid <> 'pg_class'::regclass
                      OR NOT EXISTS (SELECT 1 FROM pg_class c WHERE c.oid = r.objid AND c.relkind IN ('r', 'p'));
        FOR k IN SELECT c.oid, c.conname, c.contype, t.relname,
                        (SELECT a.attname FROM pg_attribute a WHERE a.attrelid = c.conrelid AND a.attnum = c.conkey[1]
                           AND array_length(c.conkey, 1) = 1) AS col
                 FROM pg_constraint c JOIN pg_class t ON t.oid = c.conrelid
                 WHERE c.conrelid = r.objid AND NOT EXISTS (SELECT 1 FROM compat.created m WHERE m.id = c.oid)
                   AND starts_with(c.conname, left(t.relname, 5))
                   AND c.conname ~ CASE c.contype WHEN 'p' THEN '_pkey[0-9]*$' WHEN 'u' THEN '_key[0-9]*$'
                                                  WHEN 'f' THEN '_fkey[0-9]*$' ELSE '_check[0-9]*$' END
        LOOP
            EXECUTE format('ALTER TABLE %s RENAME CONSTRAINT %I TO %I', r.objid::regclass, k.conname,
                           compat.system_name(k.contype, k.relname, k.col, k.oid));
        END LOOP;
        INSERT INTO compat.created SELECT c.oid, stamp FROM pg_constraint c WHERE c.conrelid = r.objid
            ON CONFLICT DO NOTHING;
        INSERT INTO compat.created SELECT d.oid, stamp FROM pg_attrdef d WHERE d.adrelid = r.objid
            ON CONFLICT DO NOTHING;
        -- A default without a name of its own: DF__<table cut to 9>__<column cut so that both take at
        -- most 14>__<8 hex digits>, the digits the same for the column whenever it gets one.
        INSERT INTO compat.default_names
        SELECT d.adrelid, d.adnum,
               'DF__' || left(c.relname, 9) || '__' || left(a.attname, 14 - least(char_length(c.relname), 9)) || '__' ||
               upper(lpad(to_hex(((c.oid::bigint * 4099 + a.attnum) % 4294967291)::bigint), 8, '0'))
        FROM pg_attrdef d JOIN pg_class c ON c.oid = d.adrelid
        JOIN pg_attribute a ON a.attrelid = d.adrelid AND a.attnum = d.adnum AND a.attgenerated = ''
        WHERE d.adrelid = r.objid
        ON CONFLICT (relid, attnum) DO NOTHING;
        -- The table's own name, its constraints' and its named defaults' against the other objects.
        SELECT n.name, n.oid = r.objid INTO taken, own FROM (
            SELECT t.oid, t.relname::text AS name, 0::smallint AS attnum FROM pg_class t WHERE t.oid = r.objid
            UNION ALL
            SELECT c.oid, c.conname::text, 0::smallint FROM pg_constraint c
            WHERE c.conrelid = r.objid AND c.contype IN ('p', 'u', 'f', 'c')
            UNION ALL
            SELECT 0::oid, lower(d.name), d.attnum FROM compat.default_constraints d WHERE d.relid = r.objid) n
        WHERE EXISTS (SELECT 1 FROM pg_class c WHERE c.relname = n.name::name AND c.relnamespace = 'public'::regnamespace
                                                 AND c.relkind IN ('r', 'p', 'v', 'm') AND c.oid <> n.oid)
           OR EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conname = n.name::name AND c.connamespace = 'public'::regnamespace
                                                      AND c.contype IN ('p', 'u', 'f', 'c') AND c.oid <> n.oid)
           OR EXISTS (SELECT 1 FROM compat.default_names d JOIN pg_attrdef ad ON ad.adrelid = d.relid AND ad.adnum = d.attnum
                      WHERE lower(d.name) = (n.name COLLATE "default") AND NOT (d.relid = r.objid AND d.attnum = n.attnum))
           OR EXISTS (SELECT 1 FROM pg_proc p WHERE p.proname = n.name::name AND p.pronamespace = 'public'::regnamespace
                                                AND p.oid >= 16384)
        LIMIT 1;
        EXIT WHEN taken IS NOT NULL;
    END LOOP;
    -- The names of what the statement made, changed or renamed (a constraint, a trigger: its table's;
    -- a column: its table's, for the constraints on it). Indexes and sequences carry none of them.
    PERFORM compat.refresh_names(
        array(SELECT CASE d.classid WHEN 'pg_class'::regclass THEN d.objid
                                    ELSE (SELECT cn.conrelid FROM pg_constraint cn WHERE cn.oid = d.objid) END
              FROM pg_event_trigger_ddl_commands() d
              WHERE d.classid = 'pg_constraint'::regclass
                 OR (d.classid = 'pg_class'::regclass
                     AND d.object_type IN ('table', 'view', 'materialized view', 'foreign table', 'table column'))),
        array(SELECT tg.tgrelid FROM pg_event_trigger_ddl_commands() d JOIN pg_trigger tg ON tg.oid = d.objid
              WHERE d.classid = 'pg_trigger'::regclass),
        array(SELECT d.objid FROM pg_event_trigger_ddl_commands() d WHERE d.classid = 'pg_proc'::regclass),
        array(SELECT d.objid FROM pg_event_trigger_ddl_commands() d
              WHERE d.classid = 'pg_class'::regclass AND d.object_type = 'table column'));
    IF taken IS NOT NULL THEN
        RAISE EXCEPTION USING ERRCODE = '42P07', MESSAGE = format('There is already an object named ''%s'' in the database.',
            compat.display_name(taken::name)) ||
            CASE WHEN own THEN '' ELSE E'\nCould not create constraint or index. See previous errors.' END;
    END IF;
END
$$;
CREATE EVENT TRIGGER compat_on_ddl ON ddl_command_end EXECUTE FUNCTION compat.on_ddl();
