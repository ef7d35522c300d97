-- p_fifas_mini: brings the FIFO data of one stock movement up to date, the per-movement counterpart
-- of p_fifas1 for installations whose FIFO mode is 0.
-- Arguments, positional: product id, movement date, movement kind ('SST' the goods leaving the
-- sending warehouse of a transfer, 'SSG' the goods entering the receiving one), the line id, the
-- warehouse id, the quantity, then the purchase price without and with VAT and the cost price
-- without and with VAT.
-- A movement is one row of fifas, of the transfer kind 'PK': a leaving one is consumed by its line
-- (fif_kur 'PK', fif_kur_id the line, the quantity in fif_kiekis4), an entering one is a layer
-- that came in by its line (fif_iskur 'PK', fif_iskur_id the line, the quantity in fif_kiekis3).
-- A call for a movement that has its row already writes that row again, so that calling it again
-- for the same line leaves the same rows. Another kind, or a call without a product or a line,
-- changes nothing. The line ids are compared and stored as the layer's link columns hold them.
CREATE OR REPLACE PROCEDURE p_fifas_mini(p_pre_id text, p_data timestamp, p_kas text, p_id text, p_san_id text,
    p_kiekis numeric, p_pirk numeric, p_pirkp numeric, p_savik numeric, p_savikp numeric)
LANGUAGE plpgsql AS $body$
DECLARE
    kind text := upper(rtrim(coalesce(p_kas, '')));
    leaving boolean := kind = 'SST';
    line_out fifas.fif_kur_id%TYPE;
    line_in fifas.fif_iskur_id%TYPE;
    layer fifas.fif_id%TYPE;
BEGIN
    IF p_pre_id IS NULL OR p_id IS NULL OR kind NOT IN ('SST', 'SSG') THEN
        RETURN;
    END IF;
    IF leaving THEN
        line_out := rtrim(p_id);
        SELECT f.fif_id INTO layer FROM fifas f
         WHERE f.fif_kur = 'PK' AND f.fif_kur_id = line_out AND f.fif_pre_id = rtrim(p_pre_id)::bpchar
         ORDER BY f.fif_id LIMIT 1;
    ELSE
        line_in := rtrim(p_id);
        SELECT f.fif_id INTO layer FROM fifas f
         WHERE f.fif_iskur = 'PK' AND f.fif_iskur_id = line_in AND f.fif_pre_id = rtrim(p_pre_id)::bpchar
         ORDER BY f.fif_id LIMIT 1;
    END IF;
    IF layer IS NULL THEN
        INSERT INTO fifas (fif_pre_id, fif_kur, fif_kur_id, fif_iskur, fif_iskur_id, fif_idata)
        VALUES (rtrim(p_pre_id), CASE WHEN leaving THEN 'PK' ELSE ' ' END, line_out,
                CASE WHEN leaving THEN ' ' ELSE 'PK' END, line_in, now())
        RETURNING fif_id INTO layer;
    END IF;
    UPDATE fifas f
       SET fif_san_id = rtrim(p_san_id), fif_data = p_data,
           fif_kiekis3 = CASE WHEN leaving THEN 0 ELSE coalesce(p_kiekis, 0) END,
           fif_kiekis4 = CASE WHEN leaving THEN coalesce(p_kiekis, 0) ELSE 0 END,
           fif_pirk = coalesce(p_pirk, 0), fif_pirkp = coalesce(p_pirkp, 0),
           fif_savik = coalesce(p_savik, 0), fif_savikp = coalesce(p_savikp, 0), fif_rdata = now()
     WHERE f.fif_id = layer;
END
$body$;
GO
