-- f_uzspd_uzsakytat as version 5.86 made it: given the supplier-order line that a customer-order
-- line was ordered on (the customer-order line's link uzspd_uzstd_id), the quantity ordered from
-- the supplier on that line. Null for no line, or none of that key. It looks the line up as the
-- order-progress functions look theirs, through f_uzs_eiga_suma, which the scripts of those
-- functions make (the steps run them first).
CREATE OR REPLACE FUNCTION f_uzspd_uzsakytat(p_id text) RETURNS numeric LANGUAGE plpgsql STABLE AS $body$
BEGIN
    RETURN f_uzs_eiga_suma('uzsakymait_d', 'uzstd_id', 'd.uzstd_uzsakyta', p_id);
END
$body$;
GO
