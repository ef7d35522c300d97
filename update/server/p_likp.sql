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
CREATE OR REPLACE PROCEDURE p_likp(p_kind text, p_head text, p_line text, p_san text, p_pre text,
    p_data timestamp, p_kiekis numeric, p_pakuote integer, p_pakuoteje numeric, p_login text)
LANGUAGE plpgsql AS $body$
DECLARE
    head_col text;
    line_col text;
    cols text;
    match text;
    vals jsonb;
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
    -- A char key is compared as the column it is, so that its index can serve, and so is an integer
    -- key, with the text that is its own written form (any other text is no integer key's text);
    -- other keys as text.
    SELECT string_agg(CASE WHEN a.atttypid = 'bpchar'::regtype THEN format('%I = rtrim($%s)::bpchar', k.col, k.n)
                           WHEN a.atttypid IN ('int2'::regtype, 'int4'::regtype, 'int8'::regtype) THEN
                               format('%I = CASE WHEN rtrim($%s) ~ ''^(0|-?[1-9][0-9]{0,17})$'' THEN rtrim($%s)::bigint END',
                                      k.col, k.n, k.n)
                           ELSE format('%I::text = rtrim($%s)', k.col, k.n) END, ' AND ' ORDER BY k.n)
      INTO match
      FROM (VALUES (head_col, 1), (line_col, 2), ('likp_pre_id', 3)) k(col, n)
      LEFT JOIN pg_attribute a ON a.attrelid = 'lik_panaudotas'::regclass AND a.attname = k.col COLLATE "C" AND NOT a.attisdropped;
    EXECUTE 'DELETE FROM lik_panaudotas WHERE ' || match
        USING p_head, p_line, p_pre;
    SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) INTO cols
      FROM pg_attribute a
     WHERE a.attrelid = 'lik_panaudotas'::regclass AND a.attnum > 0 AND NOT a.attisdropped
       AND vals ? a.attname::text;
    EXECUTE format('INSERT INTO lik_panaudotas (%s) SELECT %s FROM jsonb_populate_record(NULL::lik_panaudotas, $1)',
                   cols, cols)
        USING vals;
END
$body$;
GO
