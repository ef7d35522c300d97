-- f_uzsed_uzsakytat: the quantity ordered from a supplier for a service-order line, given the id
-- of the supplier-order line (uzsakymait_d.uzstd_id) that the service-order line is linked to: the
-- ordered quantity of that line. Null for a line without a link (a null id) or one that is gone.
CREATE OR REPLACE FUNCTION f_uzsed_uzsakytat(p_uzstd_id text) RETURNS numeric LANGUAGE plpgsql STABLE AS $body$
BEGIN
    -- The key is compared as the column it is (char or, after the key conversion, int), so that its
    -- index finds the line: the function is called for every service-order line.
    IF (SELECT a.atttypid FROM pg_attribute a
         WHERE a.attrelid = 'uzsakymait_d'::regclass AND a.attname = 'uzstd_id' AND NOT a.attisdropped) = 'bpchar'::regtype THEN
        RETURN (SELECT sum(d.uzstd_uzsakyta) FROM uzsakymait_d d WHERE d.uzstd_id = rtrim(p_uzstd_id)::bpchar);
    END IF;
    RETURN (SELECT sum(d.uzstd_uzsakyta) FROM uzsakymait_d d
             WHERE d.uzstd_id = (CASE WHEN rtrim(p_uzstd_id) ~ '^-?[0-9]{1,18}$' THEN rtrim(p_uzstd_id)::bigint END)
               AND d.uzstd_id::text = rtrim(p_uzstd_id));
END
$body$;
GO
