-- p_fifas1: recomputes the FIFO layers of one product from a date on.
-- Arguments: product id, from date ('1900.01.01' or '1900-01-01' for the very beginning, or a
-- document's date), and from version 6.23 on the day of the run and a mode (1, the full recompute).
-- This stand-in keeps the layers that still have their documents: it removes the product's sale
-- layers (fif_kur 'SP') from the from date on whose sale line is gone, and takes the purchase and
-- cost prices of the remaining layers again from the purchase lines they came from.
CREATE OR REPLACE PROCEDURE p_fifas1(p_pre_id text, p_nuo timestamp, p_iki timestamp DEFAULT NULL,
    p_mode integer DEFAULT 1)
LANGUAGE plpgsql AS $body$
DECLARE
    since timestamp := coalesce(p_nuo, timestamp '1900-01-01');
BEGIN
    IF p_pre_id IS NULL THEN
        RETURN;
    END IF;
    DELETE FROM fifas f
     WHERE f.fif_pre_id::text = rtrim(p_pre_id)
       AND f.fif_kur = 'SP'
       AND (f.fif_data IS NULL OR f.fif_data >= since)
       AND NOT EXISTS (SELECT 1 FROM pardavimai_d d WHERE d.pard_id::text = rtrim(f.fif_kur_id::text));
    UPDATE fifas f
       SET fif_pirk = d.pird_pirk, fif_pirkp = d.pird_pirkp, fif_savik = d.pird_savik, fif_savikp = d.pird_savikp
      FROM pirkimai_d d
     WHERE d.pird_id::text = rtrim(f.fif_pird_id::text)
       AND f.fif_pre_id::text = rtrim(p_pre_id)
       AND (f.fif_data IS NULL OR f.fif_data >= since)
       AND (f.fif_pirk IS DISTINCT FROM d.pird_pirk OR f.fif_pirkp IS DISTINCT FROM d.pird_pirkp
            OR f.fif_savik IS DISTINCT FROM d.pird_savik OR f.fif_savikp IS DISTINCT FROM d.pird_savikp);
END
$body$;
GO
