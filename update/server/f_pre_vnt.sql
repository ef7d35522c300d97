-- f_pre_vnt: the unit a product line is counted in, as its printout shows it: the name in the
-- register of units (vnt) of the product's package unit (pre_pak_id) when the line is counted in
-- packages (the packaging flag 1), else of its unit (pre_vnt_id); trailing blanks dropped; null
-- for a product that does not exist or has no such unit. Arguments: the product's id, the line's
-- packaging flag.
CREATE OR REPLACE FUNCTION f_pre_vnt(p_pre_id text, p_pakuote integer) RETURNS text
LANGUAGE plpgsql STABLE AS $body$
BEGIN
    RETURN (SELECT rtrim(v.vnt_pav)
              FROM prekes p
              JOIN vnt v ON v.vnt_id = CASE WHEN p_pakuote = 1 THEN p.pre_pak_id ELSE p.pre_vnt_id END
             WHERE p.pre_id = rtrim(p_pre_id)::bpchar);
END
$body$;
GO
