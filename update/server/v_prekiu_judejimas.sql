-- v_prekiu_judejimas: one row per stock movement of a product, with its kind, quantity and unit
-- prices (purchase without and with VAT, cost without and with VAT):
--   'TS' received from a supplier (a purchase line),
--   'IS' a surplus found by a stock-take (counted over the book balance, the difference),
--   'IN' a shortage found by a stock-take (the difference, as a positive quantity),
--   'GS' made by production (a product line of a production document),
--   'SP' sold (a sale line).
-- The rows come from a function that reads the lines when the view is read, so that the view holds
-- no column of theirs: a later change of those columns is not refused for it.
CREATE OR REPLACE FUNCTION f_prekiu_judejimas_eilutes()
RETURNS TABLE (v_pre_id text, v_kas text, v_kiekis numeric, v_pirk numeric, v_pirkp numeric, v_savik numeric,
               v_savikp numeric)
LANGUAGE plpgsql STABLE AS $body$
BEGIN
    RETURN QUERY
    SELECT rtrim(d.pird_pre_id::text), 'TS'::text, d.pird_pirkta::numeric, d.pird_pirk::numeric, d.pird_pirkp::numeric,
           d.pird_savik::numeric, d.pird_savikp::numeric
      FROM pirkimai_d d
    UNION ALL
    SELECT rtrim(i.invd_pre_id::text), CASE WHEN i.invd_kiekis >= i.invd_likutis_inv THEN 'IS' ELSE 'IN' END,
           abs(i.invd_kiekis - i.invd_likutis_inv)::numeric, i.invd_pirk::numeric, i.invd_pirkp::numeric,
           i.invd_savik::numeric, i.invd_savikp::numeric
      FROM inventorizacija_d i
     WHERE i.invd_kiekis IS DISTINCT FROM i.invd_likutis_inv
    UNION ALL
    SELECT rtrim(g.gamp_pre_id::text), 'GS'::text, g.gamp_kiekis::numeric, g.gamp_pirk::numeric, g.gamp_pirkp::numeric,
           g.gamp_savik::numeric, g.gamp_savikp::numeric
      FROM gamyba_p g
    UNION ALL
    SELECT rtrim(s.pard_pre_id::text), 'SP'::text, s.pard_parduota::numeric, s.pard_pirk::numeric, s.pard_pirkp::numeric,
           s.pard_savik::numeric, s.pard_savikp::numeric
      FROM pardavimai_d s;
END
$body$;
GO
-- The view is made in PostgreSQL's form, as the function it reads is; its columns carry the
-- widths and scales of the lines', which the function's own result cannot.
DO $do$
BEGIN
    DROP VIEW IF EXISTS v_prekiu_judejimas;
    CREATE VIEW v_prekiu_judejimas AS
    SELECT CAST(v_pre_id AS varchar(10)) AS v_pre_id, CAST(v_kas AS varchar(2)) AS v_kas,
           CAST(v_kiekis AS numeric(14,3)) AS v_kiekis, CAST(v_pirk AS numeric(14,4)) AS v_pirk,
           CAST(v_pirkp AS numeric(14,4)) AS v_pirkp, CAST(v_savik AS numeric(14,4)) AS v_savik,
           CAST(v_savikp AS numeric(14,4)) AS v_savikp
      FROM f_prekiu_judejimas_eilutes();
END
$do$
GO
