-- The order-progress functions of one order line, each given the line's key: f_uzspd_parduota (a
-- customer-order line, sold), f_uzstd_nupirkta (a supplier-order line, purchased), f_uzsgd_parduota
-- (a production-order line, sold), f_uzsgd_pagaminta (a production-order line, made, in base
-- units), f_uzsed_parduota (a service-order line, done by service documents) and f_uzssd_perkelta
-- (a transfer-order line, transferred). Each of their scripts makes all six.
-- Every document line that names the order line counts, confirmed or not, as the order lines'
-- stored quantities counted them. Null when there is none.
-- Line keys are texts before the key conversion of version 6.92 and integers after it: a caller's
-- integer key arrives as text (SQL Server converts a call's arguments to the parameter types). The
-- key is cast to the type of the document line's link, so that it compares as the link's own values
-- do (texts by the link's collation, trailing blanks aside) and the link's index finds the lines;
-- a key that is no number names no line of an integer link. The columns are read when a function is
-- called, not when it is made, and a link column the database does not have gives null.
-- The catalogue and the key's form are compared under the collation "C": the functions' arguments
-- bring the collation of the key column they are called with.
CREATE OR REPLACE FUNCTION f_uzs_eiga_suma(p_table text, p_link text, p_amount text, p_id text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $body$
DECLARE
    link_type text;
    key_type text;
    id text := rtrim(p_id);
    result numeric;
BEGIN
    IF id IS NULL THEN
        RETURN NULL;
    END IF;
    SELECT format_type(a.atttypid, NULL) INTO link_type FROM pg_attribute a
     WHERE a.attrelid = to_regclass(p_table COLLATE "C") AND a.attname::text COLLATE "C" = p_link COLLATE "C"
       AND NOT a.attisdropped;
    IF link_type IS NULL THEN
        RETURN NULL;
    END IF;
    key_type := CASE WHEN link_type COLLATE "C" IN ('integer', 'bigint', 'smallint') THEN link_type
                     WHEN link_type COLLATE "C" = 'character' THEN 'bpchar'
                     ELSE 'text' END;
    IF key_type COLLATE "C" <> 'bpchar' AND key_type COLLATE "C" <> 'text' AND id COLLATE "C" !~ '^-?[0-9]+$' THEN
        RETURN NULL;
    END IF;
    EXECUTE format('SELECT sum(%s) FROM %I d WHERE d.%I = $1::%s', p_amount, p_table, p_link, key_type)
       INTO result USING id;
    RETURN result;
END
$body$;
GO
CREATE OR REPLACE FUNCTION f_uzspd_parduota(p_id text) RETURNS numeric LANGUAGE sql STABLE AS $body$
    SELECT f_uzs_eiga_suma('pardavimai_d', 'pard_uzspd_id', 'd.pard_parduota', p_id)
$body$;
GO
CREATE OR REPLACE FUNCTION f_uzstd_nupirkta(p_id text) RETURNS numeric LANGUAGE sql STABLE AS $body$
    SELECT f_uzs_eiga_suma('pirkimai_d', 'pird_uzstd_id', 'd.pird_pirkta', p_id)
$body$;
GO
CREATE OR REPLACE FUNCTION f_uzsgd_parduota(p_id text) RETURNS numeric LANGUAGE sql STABLE AS $body$
    SELECT f_uzs_eiga_suma('pardavimai_d', 'pard_uzsgd_id', 'd.pard_parduota', p_id)
$body$;
GO
CREATE OR REPLACE FUNCTION f_uzsgd_pagaminta(p_id text) RETURNS numeric LANGUAGE sql STABLE AS $body$
    SELECT f_uzs_eiga_suma('gamyba_p', 'gamp_uzsgd_id',
                           'CASE WHEN d.gamp_pakuote = 1 AND d.gamp_pakuoteje <> 0 THEN d.gamp_kiekis * d.gamp_pakuoteje '
                           'ELSE d.gamp_kiekis END', p_id)
$body$;
GO
CREATE OR REPLACE FUNCTION f_uzsed_parduota(p_id text) RETURNS numeric LANGUAGE sql STABLE AS $body$
    SELECT f_uzs_eiga_suma('servisas_d', 'serd_uzsed_id', 'd.serd_kiekis', p_id)
$body$;
GO
CREATE OR REPLACE FUNCTION f_uzssd_perkelta(p_id text) RETURNS numeric LANGUAGE sql STABLE AS $body$
    SELECT f_uzs_eiga_suma('perkelimai_d', 'perd_uzssd_id', 'd.perd_perkelta', p_id)
$body$;
GO
