-- p_fifas1: recomputes the FIFO layers of one product from a date on.
-- Arguments: product id, from date ('1900.01.01' or '1900-01-01' for the very beginning, or a
-- document's date), and from version 6.23 on the day of the run and a mode (1, the full recompute).
-- This stand-in keeps the layers that still have their documents: it removes the product's sale
-- layers (fif_kur 'SP') from the from date on whose sale line is gone, and takes the purchase and
-- cost prices of the remaining layers again from the purchase lines they came from.
-- The ids are compared as the char columns they are (not as text), so that the keys of the sale
-- and purchase lines are used. The call runs once for every product of a firm, so each change is
-- one plain statement through the product's index: the orphan sale layers go first, and the
-- repricing then finds only the layers that stay (one statement of both, reading the layers once
-- and keeping them aside, costs more to start than it saves on a product's few layers).
-- A layer names the purchase line it came from in fif_pird_id until the origin columns take its
-- place: then in fif_gime_iskur_id, where its kind fif_gime_iskur is 'TS' (received from a
-- supplier). Each layout has its own repricing, written out rather than built per call, so that
-- a connection plans it once for all its calls; the one for the columns the table has runs.

CREATE OR REPLACE PROCEDURE p_fifas1(p_pre_id text, p_nuo timestamp, p_iki timestamp DEFAULT NULL,
    p_mode integer DEFAULT 1)
LANGUAGE plpgsql AS $body$
DECLARE
    since timestamp := coalesce(p_nuo, timestamp '1900-01-01');
BEGIN
    -- Most products of a firm have no layers, and the two statements would find none: one look
    -- through the product's index is all such a call needs.
    IF p_pre_id IS NULL OR NOT EXISTS (SELECT 1 FROM fifas f WHERE f.fif_pre_id = rtrim(p_pre_id)::bpchar) THEN
        RETURN;
    END IF;
    DELETE FROM fifas f
     WHERE f.fif_pre_id = rtrim(p_pre_id)::bpchar
       AND (f.fif_data IS NULL OR f.fif_data >= since)
       AND f.fif_kur = 'SP'
       AND NOT EXISTS (SELECT 1 FROM pardavimai_d d WHERE d.pard_id = f.fif_kur_id);
    IF EXISTS (SELECT 1 FROM pg_attribute
                WHERE attrelid = 'fifas'::regclass AND attname = 'fif_pird_id' AND NOT attisdropped) THEN
    UPDATE fifas f
       SET fif_pirk = d.pird_pirk, fif_pirkp = d.pird_pirkp, fif_savik = d.pird_savik, fif_savikp = d.pird_savikp
      FROM pirkimai_d d
     WHERE f.fif_pre_id = rtrim(p_pre_id)::bpchar
       AND (f.fif_data IS NULL OR f.fif_data >= since)
       AND d.pird_id = f.fif_pird_id
       AND (f.fif_pirk IS DISTINCT FROM d.pird_pirk OR f.fif_pirkp IS DISTINCT FROM d.pird_pirkp
            OR f.fif_savik IS DISTINCT FROM d.pird_savik OR f.fif_savikp IS DISTINCT FROM d.pird_savikp);
    ELSE
    UPDATE fifas f
       SET fif_pirk = d.pird_pirk, fif_pirkp = d.pird_pirkp, fif_savik = d.pird_savik, fif_savikp = d.pird_savikp
      FROM pirkimai_d d
     WHERE f.fif_pre_id = rtrim(p_pre_id)::bpchar
       AND (f.fif_data IS NULL OR f.fif_data >= since)
       AND d.pird_id = (CASE WHEN f.fif_gime_iskur = 'TS' THEN f.fif_gime_iskur_id END)
       AND (f.fif_pirk IS DISTINCT FROM d.pird_pirk OR f.fif_pirkp IS DISTINCT FROM d.pird_pirkp
            OR f.fif_savik IS DISTINCT FROM d.pird_savik OR f.fif_savikp IS DISTINCT FROM d.pird_savikp);
    END IF;
END
$body$;
GO
