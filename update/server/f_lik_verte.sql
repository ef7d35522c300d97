-- f_lik_verte: the residual value of a fixed asset in a warehouse at a date, to four decimals: what
-- the purchases of the item into that warehouse dated up to that date cost (net of VAT), less the
-- depreciation of the item in that warehouse's depreciation documents whose period ended by then.
-- So the value at the start of a period leaves that period's own depreciation out and the value at
-- its end takes it in. An empty or blank warehouse means every warehouse. Null for a null date or
-- item, or a null warehouse, as the documents that lack one give.
CREATE OR REPLACE FUNCTION f_lik_verte(p_data timestamp, p_pre_id text, p_san_id text) RETURNS numeric
LANGUAGE plpgsql STABLE STRICT AS $body$
DECLARE
    bought numeric;
    depreciated numeric;
BEGIN
    SELECT sum(d.pird_pirkta * d.pird_pirk) INTO bought
      FROM pirkimai_d d JOIN pirkimai_h h ON h.pirh_id = d.pird_pirh_id
     WHERE d.pird_pre_id = p_pre_id::bpchar
       AND h.pirh_data <= p_data
       AND (trim(p_san_id) = '' OR h.pirh_san_id = p_san_id::bpchar);
    SELECT sum(d.amod_nverte) INTO depreciated
      FROM amortizacija_d d JOIN amortizacija_h h ON h.amoh_id = d.amod_amoh_id
     WHERE d.amod_pre_id = p_pre_id::bpchar
       AND h.amoh_iki <= p_data
       AND (trim(p_san_id) = '' OR h.amoh_san_id = p_san_id::bpchar);
    RETURN round(coalesce(bought, 0) - coalesce(depreciated, 0), 4);
END
$body$;
GO
