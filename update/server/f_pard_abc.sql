-- f_pard_abc and f_pardp_abc: the sale price of a product for a price level (one letter: a, b or
-- c) in a warehouse, without VAT and with VAT. The warehouse's own price of that level
-- (likuciai) stands where the product has a stock row there with a price above 0; otherwise the
-- catalogue's price of the level (prekes). Null for another level or an unknown product. Both are
-- made by each of their scripts, from one lookup. Arguments: level, product id, warehouse id.
-- Products and warehouses keep their char(10) keys through every version: the ids are compared as
-- the char columns they are, so that the stock row and the product are found by their indexes (the
-- functions are called once per inventory line).
CREATE OR REPLACE FUNCTION f_pard_kaina_lygio(p_lygis text, p_pre_id text, p_san_id text, p_su_pvm boolean)
RETURNS numeric LANGUAGE plpgsql STABLE AS $body$
DECLARE
    lvl text := lower(trim(coalesce(p_lygis, '')));
    own numeric;
    cat numeric;
BEGIN
    IF lvl NOT IN ('a', 'b', 'c') THEN
        RETURN NULL;
    END IF;
    IF p_su_pvm THEN
        lvl := lvl || 'p';
    END IF;
    SELECT CASE lvl
               WHEN 'a' THEN l.lik_kaina_a WHEN 'ap' THEN l.lik_kaina_ap
               WHEN 'b' THEN l.lik_kaina_b WHEN 'bp' THEN l.lik_kaina_bp
               WHEN 'c' THEN l.lik_kaina_c ELSE l.lik_kaina_cp END
      INTO own
      FROM likuciai l
     WHERE l.lik_pre_id = rtrim(p_pre_id)::bpchar AND l.lik_san_id = rtrim(coalesce(p_san_id, ''))::bpchar
     ORDER BY l.lik_id
     LIMIT 1;
    IF own > 0 THEN
        RETURN own;
    END IF;
    SELECT CASE lvl
               WHEN 'a' THEN p.pre_kaina_a WHEN 'ap' THEN p.pre_kaina_ap
               WHEN 'b' THEN p.pre_kaina_b WHEN 'bp' THEN p.pre_kaina_bp
               WHEN 'c' THEN p.pre_kaina_c ELSE p.pre_kaina_cp END
      INTO cat
      FROM prekes p
     WHERE p.pre_id = rtrim(p_pre_id)::bpchar;
    RETURN cat;
END
$body$;
GO
CREATE OR REPLACE FUNCTION f_pard_abc(p_lygis text, p_pre_id text, p_san_id text)
RETURNS numeric LANGUAGE sql STABLE AS $body$ SELECT f_pard_kaina_lygio(p_lygis, p_pre_id, p_san_id, false) $body$;
GO
CREATE OR REPLACE FUNCTION f_pardp_abc(p_lygis text, p_pre_id text, p_san_id text)
RETURNS numeric LANGUAGE sql STABLE AS $body$ SELECT f_pard_kaina_lygio(p_lygis, p_pre_id, p_san_id, true) $body$;
GO
