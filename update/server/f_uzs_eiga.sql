-- The order-progress functions of one order line: f_uzspd_parduota (a customer-order line, sold),
-- f_uzsgd_parduota (a production-order line, sold) and f_uzsgd_pagaminta (a production-order line,
-- made, in base units). Each of their scripts makes all three.
-- Sold counts every sale line that draws on the order line, confirmed or not; made counts the
-- production lines (gamyba_p) made for it. Null when there is none.
-- Line keys are texts before the key conversion of version 6.92 and integers after it: a caller's
-- integer key arrives as text (SQL Server converts a call's arguments to the parameter types), and
-- the columns are read when a function is called, not when it is made. The line is compared as the
-- column it is, so that the column's index serves: a char key trimmed, an integer key only as the
-- id written as it prints.
-- What the three sum over the rows of `tbl` that name the order line in `col`.
CREATE OR REPLACE FUNCTION f_uzs_eiga_suma(tbl text, col text, expr text, p_id text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $body$
DECLARE
    is_char boolean := (SELECT a.atttypid = 'bpchar'::regtype FROM pg_attribute a
                         WHERE a.attrelid = tbl::regclass AND a.attname = col COLLATE "C" AND NOT a.attisdropped);
    total numeric;
BEGIN
    IF is_char THEN
        EXECUTE format('SELECT %s FROM %I x WHERE x.%I = rtrim($1)::bpchar', expr, tbl, col) INTO total USING p_id;
    ELSE
        EXECUTE format('SELECT %s FROM %I x WHERE x.%I = (CASE WHEN rtrim($1) ~ ''^-?[0-9]{1,18}$'' THEN rtrim($1)::bigint END) '
                       'AND x.%I::text = rtrim($1)', expr, tbl, col, col) INTO total USING p_id;
    END IF;
    RETURN total;
END
$body$;
GO
CREATE OR REPLACE FUNCTION f_uzspd_parduota(p_id text) RETURNS numeric LANGUAGE sql STABLE AS $body$
    SELECT f_uzs_eiga_suma('pardavimai_d', 'pard_uzspd_id', 'sum(x.pard_parduota)', p_id)
$body$;
GO
CREATE OR REPLACE FUNCTION f_uzsgd_parduota(p_id text) RETURNS numeric LANGUAGE sql STABLE AS $body$
    SELECT f_uzs_eiga_suma('pardavimai_d', 'pard_uzsgd_id', 'sum(x.pard_parduota)', p_id)
$body$;
GO
CREATE OR REPLACE FUNCTION f_uzsgd_pagaminta(p_id text) RETURNS numeric LANGUAGE sql STABLE AS $body$
    SELECT f_uzs_eiga_suma('gamyba_p', 'gamp_uzsgd_id',
                           'sum(CASE WHEN x.gamp_pakuote = 1 AND x.gamp_pakuoteje <> 0 THEN x.gamp_kiekis * x.gamp_pakuoteje '
                           'ELSE x.gamp_kiekis END)', p_id)
$body$;
GO
