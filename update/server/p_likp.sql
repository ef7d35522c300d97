-- p_likp: records the stock reservation of one line of an unconfirmed document in lik_panaudotas.
-- Arguments: kind ('pard', 'serv', 'perk', 'pirkg'), header id, line id, warehouse, product,
-- document date, line quantity, package flag, quantity per package, login.
-- A line keeps one reservation per product: an earlier one of the same line and product is
-- replaced, so that registering a line again never counts its stock twice. The row is provisional
-- (likp_ivesta 0); the fixers mark the rows they register as entered.
-- Values reach the table through json_populate_record, which converts them to the columns' own
-- types: the document keys are texts before the key conversion and integers after it (a caller's
-- integer key arrives as text, as SQL Server converts a call's arguments), and the login columns
-- exist only from version 1.63 on.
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
    match text;
    vals jsonb;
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
    vals := jsonb_build_object(head_col, p_head, line_col, p_line, 'likp_san_id', p_san, 'likp_pre_id', p_pre,
        'likp_data', p_data, 'likp_kiekis_out', coalesce(p_kiekis, 0), 'likp_pakuote', coalesce(p_pakuote, 0),
        'likp_pakuoteje', coalesce(p_pakuoteje, 0), 'likp_ivesta', 0, 'likp_ivede', p_login,
        'likp_idata', localtimestamp(3));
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
               string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum)
          INTO match, cols
          FROM (SELECT attname, atttypid, attnum FROM pg_attribute
                 WHERE attrelid = 'lik_panaudotas'::regclass AND attnum > 0 AND NOT attisdropped
                   AND attname = ANY (ARRAY(SELECT jsonb_object_keys(vals))::name[])) a
          FULL JOIN (VALUES (head_col, 1), (line_col, 2), ('likp_pre_id', 3)) k(col, n)
            ON a.attname = k.col COLLATE "C";
        kept := ARRAY[layout, 'DELETE FROM lik_panaudotas WHERE ' || match,
                      format('INSERT INTO lik_panaudotas (%s) SELECT %s FROM jsonb_populate_record(NULL::lik_panaudotas, $1)',
                             cols, cols)];
        PERFORM set_config('p_likp.' || head_col, array_to_string(kept, E'\n'), false);
    END IF;
    del := 'p_likp_' || md5(kept[2]);
    ins := 'p_likp_' || md5(kept[3]);
    -- Run first and made when missing: the list of the session's plans also holds every statement
    -- the client keeps, and is no quicker to ask on every call.
    BEGIN
        EXECUTE format('EXECUTE %I(%L, %L, %L)', del, p_head, p_line, p_pre);
        EXECUTE format('EXECUTE %I(%L)', ins, vals::text);
    EXCEPTION WHEN invalid_sql_statement_name THEN
        -- The first call of the session for this form of the table: what is missing is made, and
        -- both run again (the block undid what had run of them).
        IF NOT EXISTS (SELECT 1 FROM pg_prepared_statements WHERE name = del) THEN
            EXECUTE format('PREPARE %I(text, text, text) AS %s', del, kept[2]);
        END IF;
        IF NOT EXISTS (SELECT 1 FROM pg_prepared_statements WHERE name = ins) THEN
            EXECUTE format('PREPARE %I(jsonb) AS %s', ins, kept[3]);
        END IF;
        EXECUTE format('EXECUTE %I(%L, %L, %L)', del, p_head, p_line, p_pre);
        EXECUTE format('EXECUTE %I(%L)', ins, vals::text);
    END;
END
$body$;
GO
