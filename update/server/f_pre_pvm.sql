-- f_pre_pvm: the VAT rate of a product in percent (21 for 21 %), a decimal number, so that a caller
-- dividing it by 100 keeps the fraction. A product without a rate, an id that no product has and a
-- null id give 0: a price derived with it stays as it is.
CREATE OR REPLACE FUNCTION f_pre_pvm(p_pre_id text) RETURNS numeric
LANGUAGE sql STABLE AS $body$
    SELECT COALESCE((SELECT p.pre_pvm::numeric FROM prekes p WHERE p.pre_id = rtrim(p_pre_id)::bpchar), 0)
$body$;
GO
