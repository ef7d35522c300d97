-- f_lik: the stock quantity of a product in a warehouse at the end of a date: what came in by
-- purchases, sale returns and transfers into the warehouse, less what went out by sales, purchase
-- returns, transfers out of it, write-offs and service orders, every document dated up to that day.
-- Service lines (kind 2) hold no stock. Null for a null date, product or warehouse.
-- The documents are read as the chain has them when the function is called; each kind is read by
-- its product and its header's warehouse and date.
CREATE OR REPLACE FUNCTION f_lik(p_data timestamp, p_pre_id text, p_san_id text) RETURNS numeric
LANGUAGE plpgsql STABLE STRICT AS $body$
DECLARE
    upto timestamp := date_trunc('day', p_data) + interval '1 day';
    pre bpchar := rtrim(p_pre_id)::bpchar;
    san bpchar := rtrim(p_san_id)::bpchar;
    qty numeric := 0;
BEGIN
    qty := qty + coalesce((SELECT sum(d.pird_pirkta) FROM pirkimai_d d JOIN pirkimai_h h ON h.pirh_id = d.pird_pirh_id
                            WHERE d.pird_pre_id = pre AND h.pirh_san_id = san AND h.pirh_data < upto
                              AND coalesce(d.pird_tipas, 1) <> 2), 0);
    qty := qty + coalesce((SELECT sum(d.pargd_grazinta) FROM pardavimaig_d d JOIN pardavimaig_h h ON h.pargh_id = d.pargd_pargh_id
                            WHERE d.pargd_pre_id = pre AND h.pargh_san_id = san AND h.pargh_data < upto
                              AND coalesce(d.pargd_tipas, 1) <> 2), 0);
    qty := qty + coalesce((SELECT sum(d.perd_perkelta) FROM perkelimai_d d JOIN perkelimai_h h ON h.perh_id = d.perd_perh_id
                            WHERE d.perd_pre_id = pre AND h.perh_san2_id = san AND h.perh_data < upto
                              AND coalesce(d.perd_tipas, 1) <> 2), 0);
    qty := qty - coalesce((SELECT sum(d.pard_parduota) FROM pardavimai_d d JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id
                            WHERE d.pard_pre_id = pre AND h.parh_san_id = san AND h.parh_data < upto
                              AND coalesce(d.pard_tipas, 1) <> 2), 0);
    qty := qty - coalesce((SELECT sum(d.pirgd_grazinta) FROM pirkimaig_d d JOIN pirkimaig_h h ON h.pirgh_id = d.pirgd_pirgh_id
                            WHERE d.pirgd_pre_id = pre AND h.pirgh_san_id = san AND h.pirgh_data < upto
                              AND coalesce(d.pirgd_tipas, 1) <> 2), 0);
    qty := qty - coalesce((SELECT sum(d.perd_perkelta) FROM perkelimai_d d JOIN perkelimai_h h ON h.perh_id = d.perd_perh_id
                            WHERE d.perd_pre_id = pre AND h.perh_san1_id = san AND h.perh_data < upto
                              AND coalesce(d.perd_tipas, 1) <> 2), 0);
    qty := qty - coalesce((SELECT sum(d.nurd_kiekis) FROM nurasymai_d d JOIN nurasymai_h h ON h.nurh_id = d.nurd_nurh_id
                            WHERE d.nurd_pre_id = pre AND h.nurh_san_id = san AND h.nurh_data < upto), 0);
    qty := qty - coalesce((SELECT sum(d.serd_kiekis) FROM servisas_d d JOIN servisas_h h ON h.serh_id = d.serd_serh_id
                            WHERE d.serd_pre_id = pre AND h.serh_san_id = san AND h.serh_data < upto
                              AND coalesce(d.serd_tipas, 1) <> 2), 0);
    RETURN round(qty, 3);
END
$body$;
GO
