-- f_pirk_vid: the average purchase price of a product without VAT as of a date, weighted by the
-- quantities purchased, to six decimals.
-- Arguments: date, product id, warehouse id; an empty or blank warehouse means every warehouse.
-- Null when nothing of the product was purchased by that date. Products and warehouses keep their
-- char(10) keys: the ids are compared as the columns they are, so that the product's purchase lines
-- are found by their index.
CREATE OR REPLACE FUNCTION f_pirk_vid(p_data timestamp, p_pre_id text, p_san_id text)
RETURNS numeric LANGUAGE sql STABLE AS $body$
    SELECT round(sum(d.pird_pirk * d.pird_pirkta) / nullif(sum(d.pird_pirkta), 0), 6)
      FROM pirkimai_d d JOIN pirkimai_h h ON h.pirh_id = d.pird_pirh_id
     WHERE d.pird_pre_id = rtrim(p_pre_id)::bpchar
       AND h.pirh_data <= p_data
       AND (coalesce(trim(p_san_id), '') = '' OR h.pirh_san_id = rtrim(p_san_id)::bpchar)
$body$;
GO
-- f_pirkp_vid, f_savik_vid, f_savikp_vid: the other three average prices of a product as of a date
-- in the same way, purchase price with VAT and cost price without and with VAT, through the one
-- function below. Each script of the four makes all four, which are read together (the stored
-- average prices of the products). They read the purchase lines when called, so that a script run
-- before a column of them exists still makes them. The ids are compared as the columns they are, as
-- above: each call is one product's purchase lines, not a read of all of them.
CREATE OR REPLACE FUNCTION f_vid_kaina(p_kind integer, p_data timestamp, p_pre_id text, p_san_id text)
RETURNS numeric LANGUAGE plpgsql STABLE AS $body$
BEGIN
    RETURN (SELECT round(sum(CASE p_kind WHEN 1 THEN d.pird_pirkp WHEN 2 THEN d.pird_savik ELSE d.pird_savikp END
                             * d.pird_pirkta) / nullif(sum(d.pird_pirkta), 0), 6)
              FROM pirkimai_d d JOIN pirkimai_h h ON h.pirh_id = d.pird_pirh_id
             WHERE d.pird_pre_id = rtrim(p_pre_id)::bpchar
               AND h.pirh_data <= p_data
               AND (coalesce(trim(p_san_id), '') = '' OR h.pirh_san_id = rtrim(p_san_id)::bpchar));
END
$body$;
GO
CREATE OR REPLACE FUNCTION f_pirkp_vid(p_data timestamp, p_pre_id text, p_san_id text)
RETURNS numeric LANGUAGE sql STABLE AS $body$ SELECT f_vid_kaina(1, p_data, p_pre_id, p_san_id) $body$;
GO
CREATE OR REPLACE FUNCTION f_savik_vid(p_data timestamp, p_pre_id text, p_san_id text)
RETURNS numeric LANGUAGE sql STABLE AS $body$ SELECT f_vid_kaina(2, p_data, p_pre_id, p_san_id) $body$;
GO
CREATE OR REPLACE FUNCTION f_savikp_vid(p_data timestamp, p_pre_id text, p_san_id text)
RETURNS numeric LANGUAGE sql STABLE AS $body$ SELECT f_vid_kaina(3, p_data, p_pre_id, p_san_id) $body$;
GO
