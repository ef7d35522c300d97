-- f_pardg_mok: the amount paid on a sale return up to the end of a day: what was paid back to the customer, summed over the
-- payment lines linked to it (mokd_pargh_id) whose payment is dated on or before that day; 0 when
-- none. Arguments: the day, the document's id (a text key before the key conversion; an integer
-- after it reaches the text parameter by the call's conversion).
CREATE OR REPLACE FUNCTION f_pardg_mok(p_data timestamp, p_id text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $body$
DECLARE
    paid numeric;
BEGIN
    -- The link is compared as the column it is (char or, after the key conversion, int), so that an
    -- index on it can serve; an integer link matches only the id written as it prints.
    IF (SELECT a.atttypid FROM pg_attribute a
         WHERE a.attrelid = 'mokejimai_d'::regclass AND a.attname = 'mokd_pargh_id' AND NOT a.attisdropped) = 'bpchar'::regtype THEN
        SELECT COALESCE(SUM(d.mokd_islaidos - d.mokd_pajamos), 0) INTO paid
          FROM mokejimai_d d JOIN mokejimai_h h ON h.mokh_id = d.mokd_mokh_id
         WHERE d.mokd_pargh_id = rtrim(p_id)::bpchar AND h.mokh_data < p_data::date + 1;
    ELSE
        SELECT COALESCE(SUM(d.mokd_islaidos - d.mokd_pajamos), 0) INTO paid
          FROM mokejimai_d d JOIN mokejimai_h h ON h.mokh_id = d.mokd_mokh_id
         WHERE d.mokd_pargh_id = (CASE WHEN rtrim(p_id) ~ '^-?[0-9]{1,18}$' THEN rtrim(p_id)::bigint END)
           AND d.mokd_pargh_id::text = rtrim(p_id) AND h.mokh_data < p_data::date + 1;
    END IF;
    RETURN paid;
END
$body$;
GO
