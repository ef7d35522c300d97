-- v_bzurnal: the rows of the two-level journal with their entry's number and date, one row per
-- journal row; the sums of bz_debetas and bz_kreditas over one bz_nr are the debit and credit
-- totals of the rows of every entry with that number.
DROP VIEW IF EXISTS v_bzurnal
GO
CREATE VIEW v_bzurnal AS
SELECT d.bzd_id AS bz_id, h.bzh_id AS bz_bzh_id, h.bzh_nr AS bz_nr, h.bzh_data AS bz_data, d.bzd_spl_id AS bz_spl_id,
       d.bzd_kln_id AS bz_kln_id, d.bzd_dar_id AS bz_dar_id, d.bzd_rekb_id AS bz_rekb_id, d.bzd_eka_id AS bz_eka_id,
       d.bzd_obj_id AS bz_obj_id, d.bzd_dok_nr AS bz_dok_nr, d.bzd_turinys AS bz_turinys, d.bzd_debetas AS bz_debetas,
       d.bzd_kreditas AS bz_kreditas, d.bzd_tipas AS bz_tipas, d.bzd_sudengimas AS bz_sudengimas
  FROM bzurnalas_d d JOIN bzurnalas_h h ON h.bzh_id = d.bzd_bzh_id
GO
