-- Test fixture of the debt mailer: the tables, columns and server functions that it reads and that
-- later migration steps add to the base schema, laid over the empty base schema (T-SQL through the
-- stand-in). The step that adds each is named beside it. This file goes once the chain builds the
-- databases the tests run on.

-- The branch's mail settings. fil_smtp, fil_smtp_port and fil_smtp_slap belong to the base table
-- filialai (no step adds them); fil_smtp_user too, as char(30), made varchar(50) by step 5.27.
ALTER TABLE filialai ADD fil_smtp char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' ')
GO
ALTER TABLE filialai ADD fil_smtp_port char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (' ')
GO
ALTER TABLE filialai ADD fil_smtp_slap char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' ')
GO
-- step 5.27
ALTER TABLE filialai ADD fil_smtp_user varchar(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' ')
GO
-- step 3.72
ALTER TABLE filialai ADD fil_smtp_ssl int NULL DEFAULT (0)
GO
-- step 4.48
ALTER TABLE filialai ADD fil_cc char(80) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')
GO
ALTER TABLE filialai ADD fil_bcc char(80) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')
GO

-- step 1.43: the installation code, one of the spare settings para_80 .. para_89
ALTER TABLE para ADD para_82 char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')
GO
UPDATE para SET para_82 = '' WHERE para_82 IS NULL
GO

-- Steps 2.60 and 4.47 widen kln_email and dar_email to 50 characters; the mailer reads them
-- whatever their width, so they stay as the base schema has them.

-- step 1.43 creates the service orders; step 4.75 makes the key an int identity. Only the columns
-- that the mailer reads.
CREATE TABLE servisas_h (
    serh_id int IDENTITY (1, 1) NOT NULL,
    serh_nr char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    serh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    serh_data_dok datetime NULL,
    serh_moketi numeric(14,4) NULL DEFAULT (0),
    serh_apmoketi_iki datetime NULL,
    CONSTRAINT serh_id PRIMARY KEY CLUSTERED (serh_id) ON [PRIMARY]
) ON [PRIMARY]
GO
-- step 1.43 links payment lines to service orders (int from step 4.75)
ALTER TABLE mokejimai_d ADD mokd_serh_id int NULL
GO

-- The payment functions (scripts f_pard_mok, f_pardg_mok of step 1.79 and later, f_serv_mok of
-- step 1.43 and later): what was paid on a document up to the end of the given day, from the
-- payment lines linked to it; for a sale return what was paid back to the customer.
CREATE OR REPLACE FUNCTION f_pard_mok(p_data timestamp, p_id text) RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT COALESCE(SUM(d.mokd_pajamos - d.mokd_islaidos), 0)
    FROM mokejimai_d d JOIN mokejimai_h h ON h.mokh_id = d.mokd_mokh_id
    WHERE d.mokd_parh_id = p_id AND h.mokh_data < p_data::date + 1
$$
GO
CREATE OR REPLACE FUNCTION f_pardg_mok(p_data timestamp, p_id text) RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT COALESCE(SUM(d.mokd_islaidos - d.mokd_pajamos), 0)
    FROM mokejimai_d d JOIN mokejimai_h h ON h.mokh_id = d.mokd_mokh_id
    WHERE d.mokd_pargh_id = p_id AND h.mokh_data < p_data::date + 1
$$
GO
CREATE OR REPLACE FUNCTION f_serv_mok(p_data timestamp, p_id integer) RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT COALESCE(SUM(d.mokd_pajamos - d.mokd_islaidos), 0)
    FROM mokejimai_d d JOIN mokejimai_h h ON h.mokh_id = d.mokd_mokh_id
    WHERE d.mokd_serh_id = p_id AND h.mokh_data < p_data::date + 1
$$
GO
