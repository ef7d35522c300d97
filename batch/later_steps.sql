-- Test fixture of the batch programs: the tables and columns of migration steps
-- after the base schema that invoice_export and debt_mailer read, as they stand at the last version,
-- laid over the base schema (T-SQL through the stand-in). The step that adds each is named beside it.
-- The upgrade chain does not reach these steps yet; this file goes once it does.

-- Step 1.12: car makes, car models and the customers' cars.
CREATE TABLE auto_markes (
    autma_id int IDENTITY (1, 1) NOT NULL,
    autma_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    autma_rdata datetime NULL,
    autma_idata datetime NULL,
    autma_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    autma_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT autma_id PRIMARY KEY CLUSTERED (autma_id) ON [PRIMARY]
) ON [PRIMARY]
GO
CREATE TABLE auto_modeliai (
    autmo_id int IDENTITY (1, 1) NOT NULL,
    autmo_autma_id int NULL,
    autmo_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    autmo_rdata datetime NULL,
    autmo_idata datetime NULL,
    autmo_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    autmo_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT autmo_id PRIMARY KEY CLUSTERED (autmo_id) ON [PRIMARY]
) ON [PRIMARY]
GO
CREATE TABLE kln_auto (
    klnau_id int IDENTITY (1, 1) NOT NULL,
    klnau_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    klnau_vnr char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    klnau_knr char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    klnau_metai int NULL DEFAULT (0),
    klnau_autma_id int NULL,
    klnau_autmo_id int NULL,
    klnau_pastaba char(239) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    klnau_rdata datetime NULL,
    klnau_idata datetime NULL,
    klnau_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    klnau_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT klnau_id PRIMARY KEY CLUSTERED (klnau_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Step 1.43: service orders and their lines. Keys are int identities since the key conversion of
-- step 4.75; prices numeric(14,6) from step 1.50; serh_rekb_id from step 1.60; serh_vnr char(20)
-- from step 2.44; serh_atvirkstinis from step 6.00; serh_serija char(8) from step 7.50; serh_poz1
-- from step 7.76 (rows existing then got 1).
CREATE TABLE servisas_h (
    serh_id int IDENTITY (1, 1) NOT NULL,
    serh_san_id char(10) COLLATE Lithuanian_CI_AS NULL,
    serh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    serh_val_id char(10) COLLATE Lithuanian_CI_AS NULL,
    serh_mokh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    serh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    serh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    serh_kln_mokpvm int NULL DEFAULT (0),
    serh_nr char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    serh_serija char(8) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    serh_sf_nr char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    serh_nuolaida numeric(8,2) NULL DEFAULT (0),
    serh_data datetime NULL,
    serh_data_dok datetime NULL,
    serh_pard numeric(14,4) NULL DEFAULT (0),
    serh_pardp numeric(14,4) NULL DEFAULT (0),
    serh_moketi numeric(14,4) NULL DEFAULT (0),
    serh_apmoketi_iki datetime NULL,
    serh_vnr char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    serh_klnau_id int NULL,
    serh_klnk_id int NULL,
    serh_km int NULL DEFAULT (0),
    serh_skundas text COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    serh_pastaba text COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    serh_rekomendacija text COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    serh_rdata datetime NULL,
    serh_idata datetime NULL,
    serh_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    serh_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    serh_stat_id int NULL,
    serh_rekb_id int NULL,
    serh_atvirkstinis int NULL DEFAULT (0),
    serh_poz1 int NULL DEFAULT (0),
    CONSTRAINT serh_id PRIMARY KEY CLUSTERED (serh_id) ON [PRIMARY]
) ON [PRIMARY]
GO
CREATE INDEX serh_data ON servisas_h (serh_data) ON [PRIMARY]
GO
CREATE TABLE servisas_d (
    serd_id int IDENTITY (1, 1) NOT NULL,
    serd_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,
    serd_serh_id int NULL,
    serd_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    serd_pvm numeric(6,2) NULL DEFAULT (0),
    serd_kiekis numeric(10,3) NULL DEFAULT (0),
    serd_pard numeric(14,6) NULL DEFAULT (0),
    serd_pardp numeric(14,6) NULL DEFAULT (0),
    serd_pard_k numeric(14,6) NULL DEFAULT (0),
    serd_pardp_k numeric(14,6) NULL DEFAULT (0),
    serd_kursas numeric(10,5) NULL DEFAULT (1),
    serd_pakuote int NULL DEFAULT (0),
    serd_tipas int NULL DEFAULT (1),
    serd_eilnr int NULL DEFAULT (0),
    serd_pastaba char(239) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    CONSTRAINT serd_id PRIMARY KEY CLUSTERED (serd_id) ON [PRIMARY]
) ON [PRIMARY]
GO
CREATE INDEX serd_serh_id ON servisas_d (serd_serh_id) ON [PRIMARY]
GO

-- Step 1.50: mokh_serija (char(8) from step 2.15); step 1.78: mokh_kpo, mokh_kio; step 3.22:
-- mokh_ppk, mokh_pik.
ALTER TABLE mokejimai_h ADD mokh_serija char(8) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')
GO
ALTER TABLE mokejimai_h ADD mokh_kpo int NULL DEFAULT (0)
GO
ALTER TABLE mokejimai_h ADD mokh_kio int NULL DEFAULT (0)
GO
ALTER TABLE mokejimai_h ADD mokh_ppk int NULL DEFAULT (0)
GO
ALTER TABLE mokejimai_h ADD mokh_pik int NULL DEFAULT (0)
GO

-- Step 1.78: where the firm is registered.
ALTER TABLE rekvizitai ADD rek_reg_vieta char(80) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')
GO
-- Step 3.17: the customer's individual activity certificate number.
ALTER TABLE klientai ADD kln_indv_nr char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')
GO
-- Step 2.79: the cent unit of a currency, five characters wide.
ALTER TABLE valiuta ALTER COLUMN val_ct char(5) COLLATE Lithuanian_CI_AS
GO
-- Step 2.94: accounts shown on invoices beside the order's own.
ALTER TABLE rek_bankai ADD rekb_rodyti_sf int NULL DEFAULT (1)
GO
-- Steps of versions 3 (the banks' SWIFT codes, the branches' address and city, rates of six decimals).
ALTER TABLE bankai ADD ban_swift char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')
GO
ALTER TABLE filialai ADD fil_adresas char(60) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')
GO
ALTER TABLE filialai ADD fil_mie_id int NULL
GO
-- Step 3.84: exchange rates with six decimals.
ALTER TABLE kursas ALTER COLUMN kur_kursas numeric(12,6)
GO

-- Step 1.67 (script f_pre_vnt_167.sql, replaced by later versions): the unit text of a line, the
-- product's package unit when the line is counted in packages, else its unit. In the stand-in's own
-- form, as the update's server objects are.
CREATE OR REPLACE FUNCTION f_pre_vnt(p_pre_id text, p_pakuote integer) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT rtrim(CASE WHEN p_pakuote = 1 THEN pre_pak ELSE pre_vnt END) FROM prekes WHERE pre_id = p_pre_id);
END
$$
GO

-- What the debt mailer reads besides.

-- The branch's mail settings. fil_smtp, fil_smtp_port, fil_smtp_user and fil_smtp_slap belong to
-- the base table filialai; step 5.27 makes fil_smtp_user varchar(50), which the mailer reads
-- whatever its width, so it stays as the base schema has it.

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

-- step 1.43 links payment lines to service orders (int from step 4.75)
ALTER TABLE mokejimai_d ADD mokd_serh_id int NULL
GO
