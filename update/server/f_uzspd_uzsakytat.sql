-- f_uzspd_uzsakytat from version 5.94 on, when a supplier-order line names the customer-order line
-- it serves (uzstd_uzspd_id): given a customer-order line's key, the quantity ordered from
-- suppliers for it, the sum over the supplier-order lines that serve it. Null when none does.
-- It sums as the other order-progress functions do, through f_uzs_eiga_suma, which their scripts
-- (those of version 5.86 on) make.
CREATE OR REPLACE FUNCTION f_uzspd_uzsakytat(p_id text) RETURNS numeric LANGUAGE plpgsql STABLE AS $body$
BEGIN
    RETURN f_uzs_eiga_suma('uzsakymait_d', 'uzstd_uzspd_id', 'd.uzstd_uzsakyta', p_id);
END
$body$;
GO
