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

-- One column value (as the changed row gives it in JSON) as the history records it.
CREATE FUNCTION compat.history_text(form text, width integer, v text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE form
        WHEN 'char' THEN rpad(v, width)
        WHEN 'datetime' THEN compat.to_text(v::timestamp)
        WHEN 'date' THEN compat.to_text(v::date)
        WHEN 'money' THEN compat.to_text(v::numeric::compat.money)
        WHEN 'decimal' THEN compat.to_text(v::numeric)
        WHEN 'float' THEN compat.float_text(v::double precision, 0)
        ELSE v END
$$;

-- The trigger function; its argument is the table's column prefix (<prefix>_id the key,
-- <prefix>_koregavo who changed the row). The columns are read once per statement and each row
-- is turned into JSON once. An updated row whose text is as it was, and a value whose text did not
-- change, are passed over before any history text is made: equal texts give equal history texts,
-- so nothing that would be recorded is lost (a price derived again in every row changes none).
-- The recording statement is planned anew each time (the rows' columns are those of that moment),
-- so it is not compiled to machine code, which costs more than the statement itself.
CREATE FUNCTION compat.history_rows() RETURNS trigger LANGUAGE plpgsql SET jit = off AS $$
DECLARE
    id_col text := lower(TG_ARGV[0]) || '_id';
    by_col text := lower(TG_ARGV[0]) || '_koregavo';
    pairing text;
    changed text := 'o::text IS DISTINCT FROM n::text';
BEGIN
    -- A statement that changed no row records nothing: the server fires the trigger all the same,
    -- and planning the recording statement costs some milliseconds each time (the steps' guarded
    -- fixes update the catalogue's prices where they are null, a dozen times a step).
    IF NOT EXISTS (SELECT 1 FROM deleted) THEN
        RETURN NULL;
    END IF;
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
    ELSE
        -- Old and new rows pair by key; a statement of one row pairs them whatever its key became.
        -- The key's JSON text, as the pairing compares it, taken from the key column alone; a
        -- table whose key column is gone pairs no rows of a larger statement.
        pairing := CASE WHEN (SELECT count(*) FROM (SELECT FROM deleted LIMIT 2) x) = 1
                             AND (SELECT count(*) FROM (SELECT FROM inserted LIMIT 2) x) = 1 THEN 'true'
                        WHEN EXISTS (SELECT 1 FROM pg_attribute WHERE attrelid = TG_RELID AND attname = id_col
                                                                  AND NOT attisdropped)
                        THEN format($f$to_jsonb(o.%1$I) #>> '{}' = to_jsonb(n.%1$I) #>> '{}'$f$, id_col)
                        ELSE 'false' END;
        -- Rows of a larger statement are passed over unless a recorded value may have changed, tested
        -- on the values, which is cheaper than the rows' texts: equal integers and dates give equal
        -- texts, equal decimals of equal scale too; texts compare byte for byte and the rest as
        -- texts. A value that was null records nothing.
        IF pairing <> 'true' THEN
            SELECT coalesce(string_agg(format('(o.%1$I IS NOT NULL AND (' || CASE
                       WHEN form IN ('whole', 'datetime', 'date') THEN 'o.%1$I IS DISTINCT FROM n.%1$I'
                       WHEN form IN ('decimal', 'money') THEN 'n.%1$I IS NULL OR o.%1$I <> n.%1$I OR scale(o.%1$I) <> scale(n.%1$I)'
                       WHEN form IN ('char', 'varchar') THEN 'o.%1$I::text COLLATE "C" IS DISTINCT FROM n.%1$I::text COLLATE "C"'
                       ELSE 'o.%1$I::text IS DISTINCT FROM n.%1$I::text' END || '))', name), ' OR '), 'false')
              INTO changed FROM compat.history_columns(TG_RELID);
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
    END IF;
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
