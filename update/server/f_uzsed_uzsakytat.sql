-- f_uzsed_uzsakytat: the quantity ordered from a supplier for a service-order line, given the id
-- of the supplier-order line (uzsakymait_d.uzstd_id) that the service-order line is linked to: the
-- ordered quantity of that line. Null for a line without a link (a null id) or one that is gone.
CREATE OR REPLACE FUNCTION f_uzsed_uzsakytat(p_uzstd_id text) RETURNS numeric LANGUAGE plpgsql STABLE AS $body$
BEGIN
    RETURN (SELECT sum(d.uzstd_uzsakyta) FROM uzsakymait_d d WHERE d.uzstd_id::text = rtrim(p_uzstd_id));
END
$body$;
GO
