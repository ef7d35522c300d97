-- p_likp: records the stock reservation of one line of an unconfirmed document in lik_panaudotas.
-- Arguments: kind ('pard', 'serv', 'perk', 'pirkg'), header id, line id, warehouse, product,
-- document date, line quantity, package flag, quantity per package, login.
-- A line keeps one reservation per product: an earlier one of the same line and product is
-- replaced, so that registering a line again never counts its stock twice. The row is provisional
-- (likp_ivesta 0); the fixers mark the rows they register as entered.
-- Values reach the table converted to the columns' own types as their texts would be read: the
-- document keys are texts before the key conversion and integers after it (a caller's integer key
-- arrives as text, as SQL Server converts a call's arguments), and the login columns exist only
-- from version 1.63 on. A value goes in as it is where the column is of its type, else read from
-- its text (a text into a char column as an assignment, so that a text too long fails as it would
-- when read, and is not cut short as a cast would cut it).
-- The fixers call it once for every line of every unconfirmed document, so its two statements are
-- written once a session for each kind, kept planned under names made from their text, and then
-- only run. Each call still checks the table's form, the one thing their text depends on: a key
-- retyped or a column added, dropped or renamed within the session has them written again for the
-- table's new form (a kept plan of the same text whose table changed is planned again by the server
-- itself). The form is told by the table's file and its column names, both read without a
-- catalogue query: a key changes its type only with the table written anew into a new file (the
-- one exception, text to char of no length, compares the same rows in either form), and every
-- other change that matters changes the names.
CREATE OR REPLACE PROCEDURE p_likp(p_kind text, p_head text, p_line text, p_san text, p_pre text,
    p_data timestamp, p_kiekis numeric, p_pakuote integer, p_pakuoteje numeric, p_login text)
LANGUAGE plpgsql AS $body$
DECLARE
    head_col text;
    line_col text;
    cols text;
    vals_of text;
    match text;
    vals text;
    layout text;
    kept text[];
    del text;
    ins text;
BEGIN
    CASE lower(trim(p_kind))
        WHEN 'pard' THEN head_col := 'likp_parh_id'; line_col := 'likp_pard_id';
        WHEN 'serv' THEN head_col := 'likp_serh_id'; line_col := 'likp_serd_id';
        WHEN 'perk' THEN head_col := 'likp_perh_id'; line_col := 'likp_perd_id';
        WHEN 'pirkg' THEN head_col := 'likp_pirgh_id'; line_col := 'likp_pirgd_id';
        ELSE RAISE EXCEPTION 'p_likp: unknown reservation kind %', p_kind;
    END CASE;
    -- The insert's values in the order of its parameters (the list below).
    vals := format('%L, %L, %L, %L, %L, %L, %L, %L, %L, %L, %L', p_head, p_line, p_san, p_pre, p_data,
                   coalesce(p_kiekis, 0), coalesce(p_pakuote, 0), coalesce(p_pakuoteje, 0), 0, p_login,
                   localtimestamp(3));
    layout := pg_relation_filenode('lik_panaudotas'::regclass) || ' '
              || row_to_json(jsonb_populate_record(NULL::lik_panaudotas, '{}'))::text;
    -- The layout and the two statements written for it, one line each.
    kept := string_to_array(current_setting('p_likp.' || head_col, true), E'\n');
    IF kept[1] IS DISTINCT FROM layout THEN
        -- A char key is compared as the column it is, so that its index can serve, and so is an
        -- integer key, with the text that is its own written form (any other text is no integer
        -- key's text); other keys as text.
        SELECT string_agg(CASE WHEN a.atttypid = 'bpchar'::regtype THEN format('%I = rtrim($%s)::bpchar', k.col, k.n)
                               WHEN a.atttypid IN ('int2'::regtype, 'int4'::regtype, 'int8'::regtype) THEN
                                   format('%I = CASE WHEN rtrim($%s) ~ ''^(0|-?[1-9][0-9]{0,17})$'' THEN rtrim($%s)::bigint END',
                                          k.col, k.n, k.n)
                               ELSE format('%I::text = rtrim($%s)', k.col, k.n) END, ' AND ' ORDER BY k.n)
                    FILTER (WHERE k.n IS NOT NULL),
               string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) FILTER (WHERE v.n IS NOT NULL),
               -- A text is its own text; a number or a time is read from the text it would be written
               -- as, where it does not go in as it is.
               string_agg(CASE WHEN a.category = 'S' AND (a.base = v.type OR v.type = 'text'::regtype)
                                   THEN format('$%s', v.n)
                               WHEN a.base = v.type OR v.type = 'text'::regtype THEN format('CAST($%s AS %s)', v.n, a.type)
                               WHEN a.category = 'S' THEN format('to_jsonb($%s) #>> ''{}''', v.n)
                               ELSE format('CAST(to_jsonb($%s) #>> ''{}'' AS %s)', v.n, a.type) END,
                          ', ' ORDER BY a.attnum) FILTER (WHERE v.n IS NOT NULL)
          INTO match, cols, vals_of
          FROM (SELECT a.attname, a.atttypid, a.attnum, format_type(a.atttypid, a.atttypmod) AS type,
                       b.oid AS base, b.typcategory AS category
                  FROM pg_attribute a JOIN pg_type t ON t.oid = a.atttypid
                  JOIN pg_type b ON b.oid = CASE WHEN t.typtype = 'd' THEN t.typbasetype ELSE t.oid END
                 WHERE a.attrelid = 'lik_panaudotas'::regclass AND a.attnum > 0 AND NOT a.attisdropped) a
          LEFT JOIN (VALUES (head_col, 1, 'text'::regtype), (line_col, 2, 'text'), ('likp_san_id', 3, 'text'),
                            ('likp_pre_id', 4, 'text'), ('likp_data', 5, 'timestamp'),
                            ('likp_kiekis_out', 6, 'numeric'), ('likp_pakuote', 7, 'integer'),
                            ('likp_pakuoteje', 8, 'numeric'), ('likp_ivesta', 9, 'integer'), ('likp_ivede', 10, 'text'),
                            ('likp_idata', 11, 'timestamp')) v(col, n, type)
            ON a.attname = v.col COLLATE "C"
          FULL JOIN (VALUES (head_col, 1), (line_col, 2), ('likp_pre_id', 3)) k(col, n)
            ON a.attname = k.col COLLATE "C";
        kept := ARRAY[layout, 'DELETE FROM lik_panaudotas WHERE ' || match,
                      format('INSERT INTO lik_panaudotas (%s) VALUES (%s)', cols, vals_of)];
        PERFORM set_config('p_likp.' || head_col, array_to_string(kept, E'\n'), false);
    END IF;
    del := 'p_likp_' || md5(kept[2]);
    ins := 'p_likp_' || md5(kept[3]);
    -- Run first and made when missing: the list of the session's plans also holds every statement
    -- the client keeps, and is no quicker to ask on every call.
    BEGIN
        EXECUTE format('EXECUTE %I(%L, %L, %L)', del, p_head, p_line, p_pre);
        EXECUTE format('EXECUTE %I(%s)', ins, vals);
    EXCEPTION WHEN invalid_sql_statement_name THEN
        -- The first call of the session for this form of the table: what is missing is made, and
        -- both run again (the block undid what had run of them).
        IF NOT EXISTS (SELECT 1 FROM pg_prepared_statements WHERE name = del) THEN
            EXECUTE format('PREPARE %I(text, text, text) AS %s', del, kept[2]);
        END IF;
        IF NOT EXISTS (SELECT 1 FROM pg_prepared_statements WHERE name = ins) THEN
            EXECUTE format('PREPARE %I(text, text, text, text, timestamp, numeric, integer, numeric, integer, text, '
                           'timestamp) AS %s', ins, kept[3]);
        END IF;
        EXECUTE format('EXECUTE %I(%L, %L, %L)', del, p_head, p_line, p_pre);
        EXECUTE format('EXECUTE %I(%s)', ins, vals);
    END;
END
$body$;
GO
