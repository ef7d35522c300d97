-- Change-history triggers that the update ships as fixed scripts (tr_<prefix>_istorija of one table):
-- what they record is what the generated history triggers record (one row of istorija per changed
-- column: table, key, column, old and new value as text cut to 150, server time, the row's
-- changed-by login), but the columns are read from the changed rows when the trigger fires, so a
-- column added or dropped after the script ran neither breaks the trigger nor goes unrecorded.
-- A generated trigger of the same name replaces these, and these replace a generated one.

-- The recorded columns of a table in table order with the text form of each: long texts are left
-- out, as the generator leaves them out.
CREATE FUNCTION compat.history_columns(rel oid)
RETURNS TABLE (n integer, name text, form text, width integer) LANGUAGE sql STABLE AS $$
    SELECT a.attnum::integer, a.attname::text, f.form, a.atttypmod - 4
      FROM pg_attribute a
      JOIN pg_type t ON t.oid = a.atttypid
      JOIN pg_type b ON b.oid = CASE WHEN t.typtype = 'd' THEN t.typbasetype ELSE t.oid END
     CROSS JOIN LATERAL (SELECT CASE
            WHEN t.typnamespace = 'compat'::regnamespace AND t.typname IN ('money', 'smallmoney') THEN 'money'
            WHEN t.typnamespace = 'compat'::regnamespace AND t.typname IN ('ntext', 'image', 'sqltext') THEN NULL
            WHEN b.typname = 'bpchar' AND a.atttypmod - 4 BETWEEN 1 AND 254 THEN 'char'
            WHEN b.typname = 'varchar' AND a.atttypmod - 4 BETWEEN 1 AND 254 THEN 'varchar'
            WHEN b.typname IN ('bpchar', 'varchar', 'text', 'bytea') THEN NULL
            WHEN b.typname IN ('int2', 'int4', 'int8', 'bool') THEN 'whole'
            WHEN b.typname IN ('timestamp', 'timestamptz') THEN 'datetime'
            WHEN b.typname = 'date' THEN 'date'
            WHEN b.typname = 'numeric' THEN 'decimal'
            WHEN b.typname IN ('float4', 'float8') THEN 'float'
            ELSE 'other' END AS form) f
     WHERE a.attrelid = rel AND a.attnum > 0 AND NOT a.attisdropped AND f.form IS NOT NULL
$$;

-- The expression of one value's history text, `v` the value as written in a statement and
-- `width` the column's width as written there: the one definition of each form, which both ways
-- of recording below use. The texts start from the value's own printed form: a char padded to
-- its width, a float read back from the digits it prints (a real as it prints, not as the double
-- it widens to), a value of no form listed as JSON prints it.
CREATE FUNCTION compat.history_text_sql(form text, width text, v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE form
        WHEN 'char' THEN format('rpad(%s::text, %s)', v, width)
        WHEN 'varchar' THEN format('%s::text', v)
        WHEN 'whole' THEN format('%s::text', v)
        WHEN 'datetime' THEN format('compat.to_text(%s::timestamp)', v)
        WHEN 'date' THEN format('compat.to_text(%s::date)', v)
        WHEN 'money' THEN format('compat.to_text(%s::numeric::compat.money)', v)
        WHEN 'decimal' THEN format('compat.to_text(%s::numeric)', v)
        WHEN 'float' THEN format('compat.float_text(%s::text::double precision, 0)', v)
        ELSE format($f$(to_jsonb(%s) #>> '{}')$f$, v) END
$$;

-- One value's history text from its JSON text (as a changed row turned into JSON gives it), for
-- the statement that reads rows as JSON: the forms above, made from the text; a value of no form
-- listed keeps its JSON text.
DO $$
BEGIN
    EXECUTE format('CREATE FUNCTION compat.history_text(form text, width integer, v text) RETURNS text '
                   'LANGUAGE sql STABLE AS %L',
                   (SELECT 'SELECT CASE form ' || string_agg(format('WHEN %L THEN %s', f, compat.history_text_sql(f, 'width', 'v')), ' ')
                           || ' ELSE v END'
                      FROM unnest(ARRAY['char', 'varchar', 'whole', 'datetime', 'date', 'money', 'decimal', 'float']) f));
END
$$;

-- Whether one value may be recorded, from the old row `o` and the new row `n`: a value that was
-- null records nothing; one that became null is recorded; one that changed otherwise only when
-- the row has a login (`login_set`, an expression), and only if its text may differ, tested on
-- the values, which is cheaper than the texts: equal integers and dates give equal texts, equal
-- decimals of equal scale too; texts compare byte for byte and the rest as texts.
CREATE FUNCTION compat.history_changed_sql(form text, name text, login_set text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT format('(o.%1$I IS NOT NULL AND (n.%1$I IS NULL OR (%2$s AND (' || CASE
               WHEN form IN ('whole', 'datetime', 'date') THEN 'o.%1$I <> n.%1$I'
               WHEN form IN ('decimal', 'money') THEN 'o.%1$I <> n.%1$I OR scale(o.%1$I) <> scale(n.%1$I)'
               WHEN form IN ('char', 'varchar') THEN 'o.%1$I::text COLLATE "C" <> n.%1$I::text COLLATE "C"'
               ELSE 'o.%1$I::text <> n.%1$I::text' END || '))))', name, login_set)
$$;

-- One recorded value of a row: its column's number and name, its old and new history texts.
CREATE TYPE compat.history_value AS (n integer, pav text, old text, new text);

-- The trigger function; its argument is the table's column prefix (<prefix>_id the key,
-- <prefix>_koregavo who changed the row). The columns are read when it fires, in one of two
-- ways that record the same rows. A statement of fewer than a hundred rows has each turned into
-- JSON and spread by a statement of the same text for every table, which is quickly planned. A
-- larger one is recorded by a statement written for the table's columns of that moment: the
-- rows' typed columns, one row a recorded value spread from an array of the row's values that may
-- be recorded, the others left out of it before it is spread (the server compiles the arguments
-- of a function once, the rows of a VALUES list anew for every row they are joined to), so that a
-- text is made only for a value that may be recorded. Writing and planning that statement costs
-- about what turning a hundred rows into JSON costs, whatever the table's width (both grow with
-- its columns).
-- Either way an updated row none of whose values may be recorded is passed over before it is
-- spread (a price derived again in every row changes none), and the recording statement is
-- planned anew each time (the rows' columns are those of that moment), so it is not compiled to
-- machine code, which costs more than the statement itself.
CREATE FUNCTION compat.history_rows() RETURNS trigger LANGUAGE plpgsql SET jit = off AS $$
DECLARE
    id_col text := lower(TG_ARGV[0]) || '_id';
    by_col text := lower(TG_ARGV[0]) || '_koregavo';
    has_id boolean;
    has_by boolean;
    few boolean;
    single boolean;
    n_list text;
    names text;
    spread text;
    gone text;
    changed text;
    key_form text;
    key_width integer;
    key_o text;
    key_n text;
    order_o text := 'NULL::text';
    order_n text := 'NULL::text';
    login_o text := 'NULL';
    login_n text := 'NULL';
    login_set text := 'false';
    pairing text;
BEGIN
    -- A statement that changed no row records nothing: the server fires the trigger all the same,
    -- and planning the recording statement costs some milliseconds each time (the steps' guarded
    -- fixes update the catalogue's prices where they are null, a dozen times a step).
    IF NOT EXISTS (SELECT 1 FROM deleted) THEN
        RETURN NULL;
    END IF;
    few := (SELECT count(*) FROM (SELECT FROM deleted LIMIT 100) x) < 100;
    SELECT coalesce(bool_or(attname = id_col), false), coalesce(bool_or(attname = by_col), false) INTO has_id, has_by
      FROM pg_attribute WHERE attrelid = TG_RELID AND attname IN (id_col, by_col) AND NOT attisdropped;
    -- Who changed the row as the row writes it, its JSON text; a row without one records only the
    -- values that became null, and a login column that is gone writes nothing.
    IF has_by THEN
        login_o := format($f$(to_jsonb(o.%I) #>> '{}')$f$, by_col);
        login_n := format($f$(to_jsonb(n.%I) #>> '{}')$f$, by_col);
        login_set := format('n.%I IS NOT NULL', by_col);
    END IF;
    -- Old and new rows pair by key; a statement of one row pairs them whatever its key became. A
    -- table whose key column is gone pairs no rows of a larger statement.
    IF TG_OP = 'UPDATE' THEN
        single := (SELECT count(*) FROM (SELECT FROM deleted LIMIT 2) x) = 1
                  AND (SELECT count(*) FROM (SELECT FROM inserted LIMIT 2) x) = 1;
        IF NOT single AND NOT has_id THEN
            RETURN NULL;
        END IF;
    END IF;
    IF few THEN
        IF TG_OP = 'DELETE' THEN
            EXECUTE $q$
                WITH c AS MATERIALIZED (SELECT * FROM compat.history_columns($4)),
                     k AS MATERIALIZED (SELECT form, width FROM c WHERE name = $2),
                     d AS MATERIALIZED (SELECT to_jsonb(x) AS r FROM deleted x)
                INSERT INTO istorija (ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_rdata, ist_koregavo)
                SELECT $1, left(compat.history_text(k.form, k.width, d.r ->> $2), 10), c.name,
                       left(compat.history_text(c.form, c.width, d.r ->> c.name), 150), NULL, compat.getdate(),
                       left(d.r ->> $3, 10)
                  FROM d CROSS JOIN c LEFT JOIN k ON true
                 WHERE d.r ->> c.name IS NOT NULL
                 ORDER BY d.r ->> $2, c.n
            $q$ USING TG_TABLE_NAME, id_col, by_col, TG_RELID;
            RETURN NULL;
        END IF;
        -- The keys pair as their JSON texts. A row of one is passed over when its text is as it
        -- was, rows of more when no value may be recorded.
        IF single THEN
            pairing := 'true';
            changed := 'o::text IS DISTINCT FROM n::text';
        ELSE
            pairing := format($f$to_jsonb(o.%1$I) #>> '{}' = to_jsonb(n.%1$I) #>> '{}'$f$, id_col);
            SELECT coalesce(string_agg(compat.history_changed_sql(form, name, login_set), ' OR '), 'false') INTO changed
              FROM compat.history_columns(TG_RELID);
        END IF;
        EXECUTE format($q$
            WITH c AS MATERIALIZED (SELECT * FROM compat.history_columns($4)),
                 k AS MATERIALIZED (SELECT form, width FROM c WHERE name = $2),
                 p AS MATERIALIZED (SELECT to_jsonb(o) AS old, to_jsonb(n) AS new
                                      FROM deleted o JOIN inserted n ON %s
                                     WHERE %s)
            INSERT INTO istorija (ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_rdata, ist_koregavo)
            SELECT $1, left(compat.history_text(k.form, k.width, p.new ->> $2), 10), c.name,
                   left(v.old, 150), left(v.new, 150), compat.getdate(), left(p.new ->> $3, 10)
              FROM p CROSS JOIN c LEFT JOIN k ON true
             CROSS JOIN LATERAL (SELECT compat.history_text(c.form, c.width, p.old ->> c.name) AS old,
                                        compat.history_text(c.form, c.width, p.new ->> c.name) AS new) v
             WHERE p.old ->> c.name IS DISTINCT FROM p.new ->> c.name
               AND ((rtrim(v.old) COLLATE compat."Lithuanian_CI_AS" <> rtrim(v.new) AND p.new ->> $3 IS NOT NULL)
                    OR (v.new IS NULL AND v.old IS NOT NULL))
             ORDER BY p.new ->> $2, c.n
        $q$, pairing, changed) USING TG_TABLE_NAME, id_col, by_col, TG_RELID;
        RETURN NULL;
    END IF;
    SELECT string_agg(c.n::text, ', ' ORDER BY c.n), string_agg(quote_literal(c.name), ', ' ORDER BY c.n),
           string_agg(format('CASE WHEN %s THEN ROW(%s, %L, %s, %s)::compat.history_value END', t.test, c.n, c.name,
                             compat.history_text_sql(c.form, c.width::text, 'o.' || quote_ident(c.name)),
                             compat.history_text_sql(c.form, c.width::text, 'n.' || quote_ident(c.name))), ', ' ORDER BY c.n),
           string_agg(compat.history_text_sql(c.form, c.width::text, 'o.' || quote_ident(c.name)), ', ' ORDER BY c.n),
           string_agg(t.test, ' OR ' ORDER BY c.n),
           max(c.form) FILTER (WHERE c.name = id_col), max(c.width) FILTER (WHERE c.name = id_col)
      INTO n_list, names, spread, gone, changed, key_form, key_width
      FROM compat.history_columns(TG_RELID) c
     CROSS JOIN LATERAL (SELECT compat.history_changed_sql(c.form, c.name, login_set) AS test) t;
    IF n_list IS NULL THEN
        RETURN NULL;  -- nothing the table holds is recorded
    END IF;
    -- The key as the row writes it: its history text when it is recorded, its JSON text when it is
    -- not; rows are recorded in the order of that JSON text. A key column that is gone writes
    -- nothing.
    IF has_id THEN
        key_o := CASE WHEN key_form IS NULL THEN format($f$(to_jsonb(o.%I) #>> '{}')$f$, id_col)
                      ELSE compat.history_text_sql(key_form, key_width::text, 'o.' || quote_ident(id_col)) END;
        key_n := CASE WHEN key_form IS NULL THEN format($f$(to_jsonb(n.%I) #>> '{}')$f$, id_col)
                      ELSE compat.history_text_sql(key_form, key_width::text, 'n.' || quote_ident(id_col)) END;
        order_o := format($f$(to_jsonb(o.%I) #>> '{}')$f$, id_col);
        order_n := format($f$(to_jsonb(n.%I) #>> '{}')$f$, id_col);
    END IF;
    IF TG_OP = 'DELETE' THEN
        EXECUTE format($q$
            INSERT INTO istorija (ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_rdata, ist_koregavo)
            SELECT $1, left(%s, 10), v.pav, left(v.old, 150), NULL, compat.getdate(), left(%s, 10)
              FROM deleted o
             CROSS JOIN LATERAL unnest(ARRAY[%s]::integer[], ARRAY[%s]::text[], ARRAY[%s]::text[]) AS v(n, pav, old)
             WHERE v.old IS NOT NULL
             ORDER BY %s, v.n
        $q$, coalesce(key_o, 'NULL'), login_o, n_list, names, gone, order_o) USING TG_TABLE_NAME;
        RETURN NULL;
    END IF;
    -- The keys pair as their JSON texts, whole numbers and texts compared as themselves, which is
    -- the same (a char's text is its padded value, all of one width). Rows are passed over when
    -- no value may be recorded.
    pairing := CASE WHEN key_form = 'whole' THEN format('o.%1$I = n.%1$I', id_col)
                    WHEN key_form IN ('char', 'varchar') THEN format('o.%1$I::text COLLATE "C" = n.%1$I::text COLLATE "C"', id_col)
                    ELSE format('%s = %s', order_o, order_n) END;
    EXECUTE format($q$
        INSERT INTO istorija (ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_rdata, ist_koregavo)
        SELECT $1, left(%s, 10), v.pav, left(v.old, 150), left(v.new, 150), compat.getdate(), left(%s, 10)
          FROM deleted o JOIN inserted n ON %s AND (%s)
         CROSS JOIN LATERAL unnest(array_remove(ARRAY[%s], NULL)) AS v
         WHERE (rtrim(v.old) COLLATE compat."Lithuanian_CI_AS" <> rtrim(v.new) AND %s)
            OR (v.new IS NULL AND v.old IS NOT NULL)
         ORDER BY %s, v.n
    $q$, key_n, login_n, pairing, changed, spread, login_set, order_n)
    USING TG_TABLE_NAME;
    RETURN NULL;
END
$$;

-- (Re)creates tr_<prefix>_istorija of a table: one statement trigger for updates, one for deletes.
-- A table that is missing or lacks its key or changed-by column is refused with the server's
-- message, as the T-SQL script fails there.
CREATE FUNCTION compat.history_trigger(p_table text, p_prefix text) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    rel regclass := to_regclass('public.' || quote_ident(lower(p_table)));
    tr text := lower('tr_' || p_prefix || '_istorija');
    col text;
    o record;
BEGIN
    IF rel IS NULL THEN
        RAISE EXCEPTION USING ERRCODE = '42P01', MESSAGE = format('Invalid object name ''%s''.', p_table);
    END IF;
    FOREACH col IN ARRAY ARRAY[lower(p_prefix) || '_id', lower(p_prefix) || '_koregavo'] LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_attribute WHERE attrelid = rel AND attname = col AND NOT attisdropped) THEN
            RAISE EXCEPTION USING ERRCODE = '42703', MESSAGE = format('Invalid column name ''%s''.', col);
        END IF;
    END LOOP;
    FOR o IN SELECT g.tgname, g.tgrelid::regclass AS r FROM pg_trigger g JOIN pg_class c ON c.oid = g.tgrelid
              WHERE NOT g.tgisinternal AND c.relnamespace = 'public'::regnamespace
                AND g.tgname IN (tr, tr || '_del') LOOP
        EXECUTE format('DROP TRIGGER %I ON %s', o.tgname, o.r);
    END LOOP;
    EXECUTE format('CREATE TRIGGER %I AFTER UPDATE ON %s REFERENCING OLD TABLE AS deleted NEW TABLE AS inserted '
                   'FOR EACH STATEMENT EXECUTE FUNCTION compat.history_rows(%L)', tr, rel, p_prefix);
    EXECUTE format('CREATE TRIGGER %I AFTER DELETE ON %s REFERENCING OLD TABLE AS deleted '
                   'FOR EACH STATEMENT EXECUTE FUNCTION compat.history_rows(%L)', tr || '_del', rel, p_prefix);
END
$$;
