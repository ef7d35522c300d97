-- p_bzh_suma: recomputes the debit and credit totals of one journal entry from its rows.
-- Arguments: the entry id, the mode (0 after a posting, 1 after a removal; both recompute), and the
-- login of the posting routine, written as the entry's changer when given (the migration steps
-- call it without one). An entry left without rows keeps itself with totals of 0.
CREATE OR REPLACE PROCEDURE p_bzh_suma(p_id bigint, p_mode bigint, p_login text DEFAULT NULL)
LANGUAGE plpgsql AS $body$
BEGIN
    UPDATE bzurnalas_h h
       SET bzh_debetas = COALESCE(t.deb, 0), bzh_kreditas = COALESCE(t.kred, 0),
           bzh_rdata = CASE WHEN p_login IS NULL THEN h.bzh_rdata ELSE localtimestamp(3) END,
           bzh_koregavo = COALESCE(left(p_login, 10), h.bzh_koregavo)
      FROM (SELECT SUM(bzd_debetas) AS deb, SUM(bzd_kreditas) AS kred FROM bzurnalas_d WHERE bzd_bzh_id = p_id) t
     WHERE h.bzh_id = p_id;
END
$body$;
GO
