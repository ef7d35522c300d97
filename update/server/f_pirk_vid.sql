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
