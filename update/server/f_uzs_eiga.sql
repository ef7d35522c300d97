-- The order-progress functions of one order line: f_uzspd_parduota (a customer-order line, sold),
-- f_uzsgd_parduota (a production-order line, sold) and f_uzsgd_pagaminta (a production-order line,
-- made, in base units). Each of their scripts makes all three.
-- Sold counts every sale line that draws on the order line, confirmed or not; made counts the
-- production lines (gamyba_p) made for it. Null when there is none.
-- Line keys are texts before the key conversion of version 6.92 and integers after it: a caller's
-- integer key arrives as text (SQL Server converts a call's arguments to the parameter types), and
-- the columns are read when a function is called, not when it is made.
CREATE OR REPLACE FUNCTION f_uzspd_parduota(p_id text) RETURNS numeric LANGUAGE plpgsql STABLE AS $body$
BEGIN
    RETURN (SELECT sum(d.pard_parduota) FROM pardavimai_d d WHERE d.pard_uzspd_id::text = rtrim(p_id));
END
$body$;
GO
CREATE OR REPLACE FUNCTION f_uzsgd_parduota(p_id text) RETURNS numeric LANGUAGE plpgsql STABLE AS $body$
BEGIN
    RETURN (SELECT sum(d.pard_parduota) FROM pardavimai_d d WHERE d.pard_uzsgd_id::text = rtrim(p_id));
END
$body$;
GO
CREATE OR REPLACE FUNCTION f_uzsgd_pagaminta(p_id text) RETURNS numeric LANGUAGE plpgsql STABLE AS $body$
BEGIN
    RETURN (SELECT sum(CASE WHEN g.gamp_pakuote = 1 AND g.gamp_pakuoteje <> 0 THEN g.gamp_kiekis * g.gamp_pakuoteje
                            ELSE g.gamp_kiekis END)
              FROM gamyba_p g WHERE g.gamp_uzsgd_id::text = rtrim(p_id));
END
$body$;
GO
