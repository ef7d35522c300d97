-- Test fixture of the journal routines: the tables and columns they read and write, as they stand
-- at version 7.55, laid over the empty base schema (T-SQL through the stand-in). The documents
-- that the routines post are re-created with the integer identity keys of the key conversion
-- (4.75 to 4.81); the other tables get the columns later steps add. The step that adds each column
-- is named beside it. The chain replaces this file once it reaches 7.55.

-- Settings: money account prefixes (2.86, 3.99, 6.99), posting date (1.93), object split (4.13).
ALTER TABLE para ADD para_104 int NULL DEFAULT (0)
GO
ALTER TABLE para ADD para_141 int NULL DEFAULT (0)
GO
ALTER TABLE para ADD para_gryni char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')
GO
ALTER TABLE para ADD para_bankai char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' ')
GO
ALTER TABLE para ADD para_darbuotojai char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' ')
GO
ALTER TABLE para ADD para_sudengimas char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')
GO

-- Cash registers: the card account (3.96).
ALTER TABLE eka ADD eka_spl_id_kortele char(15) COLLATE Lithuanian_CI_AS NULL
GO

-- Cost objects (4.34).
CREATE TABLE objektai (
    obj_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    obj_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    CONSTRAINT obj_id PRIMARY KEY CLUSTERED (obj_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- The old journal: own bank account and cash register (2.86).
ALTER TABLE bzurnalas ADD bz_rekb_id int NULL
GO
ALTER TABLE bzurnalas ADD bz_eka_id char(20) COLLATE Lithuanian_CI_AS NULL
GO

-- Posting templates: summing flags (3.53, 3.74), number modes (3.53), line numbers and
-- self-assessed VAT selectors (7.55).
ALTER TABLE autooperacijos_h ADD aoph_sumuoti int NULL DEFAULT (0)
GO
ALTER TABLE autooperacijos_h ADD aoph_nesumuoti_sf int NULL DEFAULT (0)
GO
ALTER TABLE autooperacijos_d ADD aopd_numeris int NULL DEFAULT (0)
GO
ALTER TABLE autooperacijos_d ADD aopd_numeris_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')
GO
ALTER TABLE autooperacijos_d ADD aopd_eilnr int NULL DEFAULT (0)
GO
ALTER TABLE autooperacijos_d ADD aopd_mpvm1 int NULL DEFAULT (0)
GO
ALTER TABLE autooperacijos_d ADD aopd_mpvm2 int NULL DEFAULT (0)
GO
ALTER TABLE autooperacijos_d ADD aopd_mpvm3 int NULL DEFAULT (0)
GO
ALTER TABLE autooperacijos_d ADD aopd_mpvm4 int NULL DEFAULT (0)
GO

-- The documents, re-created at their later shape; the old journal's keys to them went with its
-- link columns (3.53) and its advances' key with 2.65.
ALTER TABLE serijiniai DROP CONSTRAINT FK_serijiniai_pirkimai_d1
GO
ALTER TABLE bzurnalas DROP CONSTRAINT bzurnalas_fk
GO
ALTER TABLE bzurnalas DROP CONSTRAINT bzurnalas_fk2
GO
ALTER TABLE bzurnalas DROP CONSTRAINT bzurnalas_fk3
GO
ALTER TABLE bzurnalas DROP CONSTRAINT fk_bzurnalas_pirkimai_h
GO
ALTER TABLE bzurnalas DROP CONSTRAINT fk_bzurnalas_mokejimai_h
GO
ALTER TABLE bzurnalas DROP CONSTRAINT FK_bzurnalas_mok_avansas
GO
DROP TABLE pardavimai_d
GO
DROP TABLE pardavimaig_d
GO
DROP TABLE pardavimai_h
GO
DROP TABLE pardavimaig_h
GO
DROP TABLE pirkimai_d
GO
DROP TABLE pirkimai_h
GO
DROP TABLE pirkimaig_d
GO
DROP TABLE pirkimaig_h
GO
DROP TABLE mokejimai_d
GO
DROP TABLE mokejimai_h
GO
DROP TABLE mok_avansas
GO
DROP TABLE pos_h
GO

-- Two-level journal (5.35), entry client moved aside (5.37), row client (5.37), covered numbers
-- (5.38), pairing link (5.51), template line number (7.55).
CREATE TABLE bzurnalas_h (
    bzh_id int IDENTITY (1, 1) NOT NULL,
    bzh_nr int NULL DEFAULT (0),
    bzh_data datetime NULL,
    bzh_kln_id_old char(10) COLLATE Lithuanian_CI_AS NULL,
    bzh_spl_d char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    bzh_debetas numeric(14,4) NULL DEFAULT (0),
    bzh_spl_k char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    bzh_kreditas numeric(14,4) NULL DEFAULT (0),
    bzh_sys2015 char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    bzh_idata datetime NULL,
    bzh_rdata datetime NULL,
    bzh_ivede char(10) NULL,
    bzh_koregavo char(10) NULL,
    CONSTRAINT bzh_id PRIMARY KEY CLUSTERED (bzh_id) ON [PRIMARY]
) ON [PRIMARY]
GO
CREATE INDEX bzh_nr ON bzurnalas_h (bzh_nr) ON [PRIMARY]
GO
CREATE INDEX bzh_data ON bzurnalas_h (bzh_data) ON [PRIMARY]
GO
CREATE INDEX bzh_sys2015 ON bzurnalas_h (bzh_sys2015) ON [PRIMARY]
GO

CREATE TABLE bzurnalas_d (
    bzd_id int IDENTITY (1, 1) NOT NULL,
    bzd_bzh_id int NOT NULL,
    bzd_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    bzd_dar_id char(10) COLLATE Lithuanian_CI_AS NULL,
    bzd_eka_id char(20) COLLATE Lithuanian_CI_AS NULL,
    bzd_rekb_id int NULL,
    bzd_obj_id char(10) COLLATE Lithuanian_CI_AS NULL,
    bzd_dok_nr char(80) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    bzd_turinys char(254) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    bzd_debetas numeric(14,4) NULL DEFAULT (0),
    bzd_kreditas numeric(14,4) NULL DEFAULT (0),
    bzd_sudengimas int NULL DEFAULT (0),
    bzd_tipas char(3) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    bzd_kln_poz int NULL DEFAULT (0),
    bzd_parh_id int NULL,
    bzd_pargh_id int NULL,
    bzd_serh_id int NULL,
    bzd_pirh_id int NULL,
    bzd_pirgh_id int NULL,
    bzd_nurh_id int NULL,
    bzd_amoh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    bzd_mokh_id int NULL,
    bzd_posh_id int NULL,
    bzd_mav_id int NULL,
    bzd_sys2015 char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    bzd_idata datetime NULL,
    bzd_rdata datetime NULL,
    bzd_ivede char(10) NULL,
    bzd_koregavo char(10) NULL,
    bzd_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    bzd_dengiamas_dok_nr char(80) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    bzd_bzd_id int NULL,
    bzd_eilnr int NULL DEFAULT (0),
    CONSTRAINT bzd_id PRIMARY KEY CLUSTERED (bzd_id) ON [PRIMARY]
) ON [PRIMARY]
GO
CREATE INDEX bzd_bzh_id ON bzurnalas_d (bzd_bzh_id) ON [PRIMARY]
GO
CREATE INDEX bzd_spl_id ON bzurnalas_d (bzd_spl_id) ON [PRIMARY]
GO
CREATE INDEX bzd_tipas ON bzurnalas_d (bzd_tipas) ON [PRIMARY]
GO
CREATE INDEX bzd_sys2015 ON bzurnalas_d (bzd_sys2015) ON [PRIMARY]
GO
CREATE INDEX bzd_parh_id ON bzurnalas_d (bzd_parh_id) ON [PRIMARY]
GO
CREATE INDEX bzd_pargh_id ON bzurnalas_d (bzd_pargh_id) ON [PRIMARY]
GO
CREATE INDEX bzd_serh_id ON bzurnalas_d (bzd_serh_id) ON [PRIMARY]
GO
CREATE INDEX bzd_pirh_id ON bzurnalas_d (bzd_pirh_id) ON [PRIMARY]
GO
CREATE INDEX bzd_pirgh_id ON bzurnalas_d (bzd_pirgh_id) ON [PRIMARY]
GO
CREATE INDEX bzd_mokh_id ON bzurnalas_d (bzd_mokh_id) ON [PRIMARY]
GO
CREATE INDEX bzd_posh_id ON bzurnalas_d (bzd_posh_id) ON [PRIMARY]
GO
CREATE INDEX bzd_mav_id ON bzurnalas_d (bzd_mav_id) ON [PRIMARY]
GO
CREATE INDEX bzd_kln_id ON bzurnalas_d (bzd_kln_id) ON [PRIMARY]
GO
CREATE INDEX bzd_bzd_id ON bzurnalas_d (bzd_bzd_id) ON [PRIMARY]
GO
CREATE INDEX bzd_eilnr ON bzurnalas_d (bzd_eilnr) ON [PRIMARY]
GO
ALTER TABLE bzurnalas_d ADD CONSTRAINT FK_bzurnalas_d_bzurnalas_h_bzd_bzh_id FOREIGN KEY (bzd_bzh_id) REFERENCES bzurnalas_h (bzh_id)
GO

CREATE TABLE pardavimai_h (
    parh_id int IDENTITY (1, 1) NOT NULL,
    parh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    parh_serija char(8) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    parh_sf_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    parh_data datetime NULL,
    parh_data_dok datetime NULL,
    parh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    parh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    parh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    parh_obj_id char(10) COLLATE Lithuanian_CI_AS NULL,
    parh_par_pard numeric(14,4) NULL DEFAULT (0),
    parh_par_pardp numeric(14,4) NULL DEFAULT (0),
    parh_isd_pard numeric(14,4) NULL DEFAULT (0),
    parh_isd_pardp numeric(14,4) NULL DEFAULT (0),
    parh_gra_pard numeric(14,4) NULL DEFAULT (0),
    parh_gra_pardp numeric(14,4) NULL DEFAULT (0),
    parh_mokh_id int NULL,
    parh_bz_nr char(20) COLLATE Lithuanian_CI_AS NULL,
    parh_bzh_id int NULL,
    parh_sys2015 char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT parh_id PRIMARY KEY CLUSTERED (parh_id) ON [PRIMARY]
) ON [PRIMARY]
GO
CREATE TABLE pardavimai_d (
    pard_id int IDENTITY (1, 1) NOT NULL,
    pard_parh_id int NULL,
    pard_tipas int NULL DEFAULT (1),
    pard_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pard_obj_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pard_parduota numeric(12,3) NULL DEFAULT (0),
    pard_isduota numeric(12,3) NULL DEFAULT (0),
    pard_grazinta numeric(12,3) NULL DEFAULT (0),
    pard_kursas numeric(10,5) NULL DEFAULT (1),
    pard_pard numeric(14,6) NULL DEFAULT (0),
    pard_pardp numeric(14,6) NULL DEFAULT (0),
    pard_pvm numeric(5,2) NULL DEFAULT (0),
    CONSTRAINT pard_id PRIMARY KEY CLUSTERED (pard_id) ON [PRIMARY]
) ON [PRIMARY]
GO
CREATE INDEX pard_parh_id ON pardavimai_d (pard_parh_id) ON [PRIMARY]
GO

CREATE TABLE pardavimaig_h (
    pargh_id int IDENTITY (1, 1) NOT NULL,
    pargh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pargh_serija char(8) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pargh_sf_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pargh_data datetime NULL,
    pargh_data_dok datetime NULL,
    pargh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pargh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pargh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pargh_gra_pard numeric(14,4) NULL DEFAULT (0),
    pargh_gra_pardp numeric(14,4) NULL DEFAULT (0),
    pargh_bz_nr char(20) COLLATE Lithuanian_CI_AS NULL,
    pargh_bzh_id int NULL,
    CONSTRAINT pargh_id PRIMARY KEY CLUSTERED (pargh_id) ON [PRIMARY]
) ON [PRIMARY]
GO
CREATE TABLE pardavimaig_d (
    pargd_id int IDENTITY (1, 1) NOT NULL,
    pargd_pargh_id int NULL,
    pargd_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pargd_obj_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pargd_grazinta numeric(12,3) NULL DEFAULT (0),
    pargd_kursas numeric(10,5) NULL DEFAULT (1),
    pargd_gkaina numeric(14,6) NULL DEFAULT (0),
    pargd_gkainap numeric(14,6) NULL DEFAULT (0),
    pargd_pvm numeric(5,2) NULL DEFAULT (0),
    CONSTRAINT pargd_id PRIMARY KEY CLUSTERED (pargd_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE servisas_h (
    serh_id int IDENTITY (1, 1) NOT NULL,
    serh_nr char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    serh_serija char(8) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    serh_sf_nr char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    serh_data datetime NULL,
    serh_data_dok datetime NULL,
    serh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    serh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    serh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    serh_obj_id char(10) COLLATE Lithuanian_CI_AS NULL,
    serh_pard numeric(14,4) NULL DEFAULT (0),
    serh_pardp numeric(14,4) NULL DEFAULT (0),
    serh_bz_nr char(20) COLLATE Lithuanian_CI_AS NULL,
    serh_bzh_id int NULL,
    CONSTRAINT serh_id PRIMARY KEY CLUSTERED (serh_id) ON [PRIMARY]
) ON [PRIMARY]
GO
CREATE TABLE servisas_d (
    serd_id int IDENTITY (1, 1) NOT NULL,
    serd_serh_id int NULL,
    serd_tipas int NULL DEFAULT (1),
    serd_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    serd_obj_id char(10) COLLATE Lithuanian_CI_AS NULL,
    serd_kiekis numeric(10,3) NULL DEFAULT (0),
    serd_kursas numeric(10,5) NULL DEFAULT (1),
    serd_pard numeric(14,6) NULL DEFAULT (0),
    serd_pardp numeric(14,6) NULL DEFAULT (0),
    serd_pvm numeric(6,2) NULL DEFAULT (0),
    CONSTRAINT serd_id PRIMARY KEY CLUSTERED (serd_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE pirkimai_h (
    pirh_id int IDENTITY (1, 1) NOT NULL,
    pirh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pirh_serija char(8) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pirh_sf_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pirh_data datetime NULL,
    pirh_data_dok datetime NULL,
    pirh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pirh_obj_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirh_pir_pirk numeric(14,4) NULL DEFAULT (0),
    pirh_pir_pirkp numeric(14,4) NULL DEFAULT (0),
    pirh_pir_savik numeric(14,4) NULL DEFAULT (0),
    pirh_pir_savikp numeric(14,4) NULL DEFAULT (0),
    pirh_gau_pirk numeric(10,3) NULL DEFAULT (0),
    pirh_gau_pirkp numeric(10,3) NULL DEFAULT (0),
    pirh_gra_pirk numeric(14,4) NULL DEFAULT (0),
    pirh_gra_pirkp numeric(14,4) NULL DEFAULT (0),
    pirh_bz_nr char(20) COLLATE Lithuanian_CI_AS NULL,
    pirh_bzh_id int NULL,
    CONSTRAINT pirh_id PRIMARY KEY CLUSTERED (pirh_id) ON [PRIMARY]
) ON [PRIMARY]
GO
CREATE TABLE pirkimai_d (
    pird_id int IDENTITY (1, 1) NOT NULL,
    pird_pirh_id int NULL,
    pird_tipas int NULL DEFAULT (1),
    pird_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pird_obj_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pird_kiekis numeric(12,3) NULL DEFAULT (0),
    pird_kursas numeric(10,5) NULL DEFAULT (1),
    pird_pirk numeric(14,6) NULL DEFAULT (0),
    pird_pirkp numeric(14,6) NULL DEFAULT (0),
    pird_savik numeric(14,6) NULL DEFAULT (0),
    pird_savikp numeric(14,6) NULL DEFAULT (0),
    pird_gauta numeric(10,3) NULL DEFAULT (0),
    pird_grazinta numeric(10,3) NULL DEFAULT (0),
    CONSTRAINT pird_id PRIMARY KEY CLUSTERED (pird_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE pirkimaig_h (
    pirgh_id int IDENTITY (1, 1) NOT NULL,
    pirgh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pirgh_serija char(8) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pirgh_sf_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pirgh_data datetime NULL,
    pirgh_data_dok datetime NULL,
    pirgh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirgh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirgh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pirgh_gra_gkaina numeric(14,4) NULL DEFAULT (0),
    pirgh_gra_gkainap numeric(14,4) NULL DEFAULT (0),
    pirgh_bz_nr char(20) COLLATE Lithuanian_CI_AS NULL,
    pirgh_bzh_id int NULL,
    CONSTRAINT pirgh_id PRIMARY KEY CLUSTERED (pirgh_id) ON [PRIMARY]
) ON [PRIMARY]
GO
CREATE TABLE pirkimaig_d (
    pirgd_id int IDENTITY (1, 1) NOT NULL,
    pirgd_pirgh_id int NULL,
    pirgd_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pirgd_obj_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirgd_grazinta numeric(12,3) NULL DEFAULT (0),
    pirgd_kursas numeric(10,5) NULL DEFAULT (1),
    pirgd_gkaina numeric(14,6) NULL DEFAULT (0),
    pirgd_gkainap numeric(14,6) NULL DEFAULT (0),
    pirgd_pirk numeric(14,6) NULL DEFAULT (0),
    pirgd_pirkp numeric(14,6) NULL DEFAULT (0),
    pirgd_savik numeric(14,6) NULL DEFAULT (0),
    pirgd_savikp numeric(14,6) NULL DEFAULT (0),
    CONSTRAINT pirgd_id PRIMARY KEY CLUSTERED (pirgd_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE mokejimai_h (
    mokh_id int IDENTITY (1, 1) NOT NULL,
    mokh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    mokh_serija char(8) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    mokh_data datetime NULL,
    mokh_pajamos numeric(14,4) NULL DEFAULT (0),
    mokh_islaidos numeric(14,4) NULL DEFAULT (0),
    mokh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokh_dar_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokh_rekb_id int NULL,
    mokh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    mokh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokh_turinys char(100) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    mokh_mokh_id int NULL,
    mokh_bz_nr char(20) COLLATE Lithuanian_CI_AS NULL,
    mokh_bzh_id int NULL,
    CONSTRAINT mokh_id PRIMARY KEY CLUSTERED (mokh_id) ON [PRIMARY]
) ON [PRIMARY]
GO
CREATE TABLE mokejimai_d (
    mokd_id int IDENTITY (1, 1) NOT NULL,
    mokd_mokh_id int NULL,
    mokd_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    mokd_moko_id int NULL,
    mokd_obj_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokd_pajamos numeric(14,4) NULL DEFAULT (0),
    mokd_islaidos numeric(14,4) NULL DEFAULT (0),
    mokd_sudengta numeric(14,4) NULL DEFAULT (0),
    mokd_dok_nr varchar(35) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    mokd_parh_id int NULL,
    mokd_pargh_id int NULL,
    mokd_pirh_id int NULL,
    mokd_pirgh_id int NULL,
    mokd_serh_id int NULL,
    CONSTRAINT mokd_id PRIMARY KEY CLUSTERED (mokd_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE mok_avansas (
    mav_id int IDENTITY (1, 1) NOT NULL,
    mav_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    mav_data datetime NULL,
    mav_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mav_tipas char(3) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    mav_parh_id int NULL,
    mav_serh_id int NULL,
    mav_pirh_id int NULL,
    mav_pargh_id int NULL,
    mav_pirgh_id int NULL,
    mav_suma numeric(14,4) NULL DEFAULT (0),
    mav_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    mav_bz_nr char(20) COLLATE Lithuanian_CI_AS NULL,
    mav_bzh_id int NULL,
    CONSTRAINT Pk_mok_avansas PRIMARY KEY CLUSTERED (mav_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE pos_h (
    posh_id int IDENTITY (1, 1) NOT NULL,
    posh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    posh_parh_id int NULL,
    posh_pargh_id int NULL,
    posh_serh_id int NULL,
    posh_pirh_id int NULL,
    posh_moketi numeric(14,4) NULL DEFAULT (0),
    posh_grynais numeric(14,4) NULL DEFAULT (0),
    posh_kortele numeric(14,4) NULL DEFAULT (0),
    posh_kreditu numeric(14,4) NULL DEFAULT (0),
    posh_grazinti numeric(14,4) NULL DEFAULT (0),
    posh_pradetas datetime NULL,
    posh_baigtas datetime NULL,
    posh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    posh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    posh_bz_nr char(20) COLLATE Lithuanian_CI_AS NULL,
    posh_bzh_id int NULL,
    CONSTRAINT posh_id PRIMARY KEY CLUSTERED (posh_id) ON [PRIMARY]
) ON [PRIMARY]
GO
