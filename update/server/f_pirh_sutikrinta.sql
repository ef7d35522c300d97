-- f_pirh_sutikrinta: the verification state of a purchase, given its key: 1 when it has lines and
-- the received quantity of each (pird_kiekis) equals its purchased quantity (pird_pirkta), 0
-- otherwise (a purchase without lines, or with a line received short or over, or not counted).
-- Keys are texts before the key conversion of purchases and integers after it; the key arrives as
-- text either way and is cast to the type of the lines' link, so that its index finds them.
CREATE OR REPLACE FUNCTION f_pirh_sutikrinta(p_id text) RETURNS integer LANGUAGE plpgsql STABLE AS $body$
DECLARE
    lines integer;
    agreeing integer;
BEGIN
    IF p_id IS NULL THEN
        RETURN 0;
    END IF;
    IF (SELECT format_type(a.atttypid, NULL) COLLATE "C" FROM pg_attribute a
         WHERE a.attrelid = to_regclass('pirkimai_d') AND a.attname = 'pird_pirh_id' AND NOT a.attisdropped) = 'integer' THEN
        IF rtrim(p_id) COLLATE "C" !~ '^-?[0-9]+$' THEN
            RETURN 0;
        END IF;
        SELECT count(*), count(*) FILTER (WHERE d.pird_kiekis = d.pird_pirkta) INTO lines, agreeing
          FROM pirkimai_d d WHERE d.pird_pirh_id = rtrim(p_id)::integer;
    ELSE
        SELECT count(*), count(*) FILTER (WHERE d.pird_kiekis = d.pird_pirkta) INTO lines, agreeing
          FROM pirkimai_d d WHERE d.pird_pirh_id = rtrim(p_id)::bpchar;
    END IF;
    RETURN CASE WHEN lines > 0 AND agreeing = lines THEN 1 ELSE 0 END;
END
$body$;
GO
