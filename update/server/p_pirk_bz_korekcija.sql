-- p_pirk_bz_korekcija: corrects the journal rows of a purchase after its posting: a row whose debit or
-- credit came out negative gets the amount, made positive, on its other side. Argument: the
-- document's id.
CREATE OR REPLACE PROCEDURE p_pirk_bz_korekcija(p_id bigint)
LANGUAGE plpgsql AS $body$
BEGIN
    UPDATE bzurnalas_d
       SET bzd_debetas = GREATEST(bzd_debetas, 0) + GREATEST(-bzd_kreditas, 0),
           bzd_kreditas = GREATEST(bzd_kreditas, 0) + GREATEST(-bzd_debetas, 0)
     WHERE bzd_pirh_id = p_id AND (bzd_debetas < 0 OR bzd_kreditas < 0);
END
$body$;
GO
