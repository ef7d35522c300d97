-- p_nraktai: hands out the next value of a counter of nraktai (EXECUTE p_nraktai 'servisas_dar').
-- Gives one row whose nr_reiksme is the new value; every call hands out a new one. The key is the
-- counter's nr_lentele (compared as the char column it is); a key that has no row yet starts a row at 1.
CREATE OR REPLACE FUNCTION p_nraktai(p_key text) RETURNS TABLE (nr_reiksme integer)
LANGUAGE plpgsql AS $body$
DECLARE
    next_value integer;
BEGIN
    UPDATE nraktai n SET nr_reiksme = coalesce(n.nr_reiksme, 0) + 1
     WHERE n.ctid = (SELECT c.ctid FROM nraktai c WHERE c.nr_lentele = rtrim(p_key)::bpchar LIMIT 1 FOR UPDATE)
    RETURNING n.nr_reiksme INTO next_value;
    IF next_value IS NULL THEN
        INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES (rtrim(p_key), 1);
        next_value := 1;
    END IF;
    RETURN QUERY SELECT next_value;
END
$body$;
GO
