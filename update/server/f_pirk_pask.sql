-- f_pirk_pask and f_pirkp_pask: the last purchase price of a product as of a date, without VAT and
-- with VAT. Both are made by each of their scripts, from one lookup of the last purchase line.
-- Arguments: date, product id, warehouse id; an empty or blank warehouse means every warehouse.
-- Null when the product was not purchased by that date. The ids compare as the char columns they
-- are (trailing blanks do not count), so the purchase's header is found by its key.
CREATE OR REPLACE FUNCTION f_pirk_paskutine(p_data timestamp, p_pre_id text, p_san_id text, p_su_pvm boolean)
RETURNS numeric LANGUAGE sql STABLE AS $body$
    SELECT CASE WHEN p_su_pvm THEN d.pird_pirkp ELSE d.pird_pirk END
      FROM pirkimai_d d JOIN pirkimai_h h ON h.pirh_id = d.pird_pirh_id
     WHERE d.pird_pre_id = p_pre_id::bpchar
       AND h.pirh_data <= p_data
       AND (coalesce(trim(p_san_id), '') = '' OR h.pirh_san_id = p_san_id::bpchar)
     ORDER BY h.pirh_data DESC, d.pird_id DESC
     LIMIT 1
$body$;
GO
CREATE OR REPLACE FUNCTION f_pirk_pask(p_data timestamp, p_pre_id text, p_san_id text)
RETURNS numeric LANGUAGE sql STABLE AS $body$ SELECT f_pirk_paskutine(p_data, p_pre_id, p_san_id, false) $body$;
GO
CREATE OR REPLACE FUNCTION f_pirkp_pask(p_data timestamp, p_pre_id text, p_san_id text)
RETURNS numeric LANGUAGE sql STABLE AS $body$ SELECT f_pirk_paskutine(p_data, p_pre_id, p_san_id, true) $body$;
GO
