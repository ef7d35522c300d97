-- Base schema: products, customers and what hangs on them.
-- Character columns take the database collation explicitly; text defaults are ' ' and number
-- defaults 0; reference columns have no default so that an unset reference stays NULL.
-- Where no statement of the upgrade fixes a type it is chosen here by use: kinds, flags and counts
-- int; amounts and totals numeric(14,2); prices numeric(12,4) (the price-precision step widens them
-- to six decimals); quantities numeric(12,3); currency rates numeric(10,4); VAT percents
-- numeric(5,2); dates and times datetime; document keys char(10), account references char(15).
-- Widths that later steps widen start narrower (kln_pav char(50), pre_pav char(60) ...).

-- Product groups by a code the user enters.
CREATE TABLE pgrupes (
    pgr_id char(15) COLLATE Lithuanian_CI_AS NOT NULL,
    pgr_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pgr_antkainis numeric(8,2) NULL CONSTRAINT DF_pgrupes_prg_antkainis DEFAULT (0),  -- the name the markup step drops
    pgr_idata datetime NULL,
    pgr_rdata datetime NULL,
    pgr_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    pgr_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT pgr_id PRIMARY KEY CLUSTERED (pgr_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Products and services; prices keep four decimals until the price-precision step.
CREATE TABLE prekes (
    pre_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    pre_pav char(60) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pre_pav_en char(60) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pre_code char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pre_gamkodas char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pre_barkodas_vnt char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pre_barkodas_pak char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pre_tipas int NULL DEFAULT (0),  -- 1 goods, 2 service
    pre_pvm numeric(5,2) NULL DEFAULT (0),
    pre_kaina_a numeric(12,4) NULL DEFAULT (0),
    pre_kaina_ap numeric(12,4) NULL DEFAULT (0),
    pre_kaina_b numeric(12,4) NULL DEFAULT (0),
    pre_kaina_bp numeric(12,4) NULL DEFAULT (0),
    pre_kaina_c numeric(12,4) NULL DEFAULT (0),
    pre_kaina_cp numeric(12,4) NULL DEFAULT (0),
    pre_kaina_p numeric(12,4) NULL DEFAULT (0),
    pre_kaina_pp numeric(12,4) NULL DEFAULT (0),
    pre_kaina_s numeric(12,4) NULL DEFAULT (0),
    pre_kaina_sp numeric(12,4) NULL DEFAULT (0),
    pre_pirk1 numeric(12,4) NULL DEFAULT (0),
    pre_pirkp1 numeric(12,4) NULL DEFAULT (0),
    pre_savik1 numeric(12,4) NULL DEFAULT (0),
    pre_savikp1 numeric(12,4) NULL DEFAULT (0),
    pre_vnt char(10) COLLATE Lithuanian_CI_AS NULL CONSTRAINT DF_prekes_pre_vnt DEFAULT (' '),
    pre_pak char(10) COLLATE Lithuanian_CI_AS NULL CONSTRAINT DF_prekes_pre_pak DEFAULT (' '),
    pre_vnt_en char(10) COLLATE Lithuanian_CI_AS NULL CONSTRAINT DF_prekes_pre_vnt_en DEFAULT (' '),
    pre_pak_en char(10) COLLATE Lithuanian_CI_AS NULL CONSTRAINT DF_prekes_pre_pak_en DEFAULT (' '),  -- the unit texts' defaults carry the names the units step drops
    pre_svoris_vnt numeric(12,3) NULL DEFAULT (0),
    pre_svoris_pak numeric(12,3) NULL DEFAULT (0),
    pre_pgr_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pre_gam_id int NULL,
    pre_ser_id int NULL,
    pre_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pre_muit_id char(12) COLLATE Lithuanian_CI_AS NULL,  -- customs code
    pre_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pre_galioja_iki datetime NULL,
    pre_aktyvus int NULL DEFAULT (1),
    pre_idata datetime NULL,
    pre_rdata datetime NULL,
    pre_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    pre_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT pre_id PRIMARY KEY CLUSTERED (pre_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Customers and suppliers.
CREATE TABLE klientai (
    kln_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    kln_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    kln_pav1 char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    kln_adresas char(60) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    kln_indeksas char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    kln_mie_id int NULL,
    kln_sal_id int NULL,
    kln_ak char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    kln_kodasi char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    kln_kodasp char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    kln_patento_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    kln_email char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    kln_tel char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    kln_faks char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    kln_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    kln_mokpvm int NULL DEFAULT (0),
    kln_pirkejas int NULL DEFAULT (0),
    kln_skolap numeric(14,2) NULL DEFAULT (0),
    kln_skolat numeric(14,2) NULL DEFAULT (0),
    kln_antkainis numeric(8,2) NULL DEFAULT (0),
    kln_ap_term_pirk int NULL DEFAULT (0),
    kln_kgr_id int NULL,
    kln_vez_id char(10) COLLATE Lithuanian_CI_AS NULL,
    kln_idata datetime NULL,
    kln_rdata datetime NULL,
    kln_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    kln_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT kln_id PRIMARY KEY CLUSTERED (kln_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Contact persons of customers.
CREATE TABLE kln_kontaktai (
    klnk_id int IDENTITY (1, 1) NOT NULL,
    klnk_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    klnk_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    klnk_tel char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    klnk_pareigos char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    klnk_idata datetime NULL,
    klnk_rdata datetime NULL,
    klnk_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    klnk_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT klnk_id PRIMARY KEY CLUSTERED (klnk_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Bank accounts of customers; klnb_pagrindinis 1 marks the main one.
CREATE TABLE kln_bankai (
    klnb_id int IDENTITY (1, 1) NOT NULL,
    klnb_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    klnb_ban_id int NULL,
    klnb_saskaita char(40) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    klnb_pagrindinis int NULL DEFAULT (0),
    klnb_idata datetime NULL,
    klnb_rdata datetime NULL,
    klnb_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    klnb_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT klnb_id PRIMARY KEY CLUSTERED (klnb_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Further addresses of customers; klna_id is an integer register key.
CREATE TABLE kln_adresai (
    klna_id int IDENTITY (1, 1) NOT NULL,
    klna_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    klna_adresas char(60) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    klna_indeksas char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    klna_mie_id int NULL,
    klna_sal_id int NULL,
    klna_pagrindinis int NULL DEFAULT (0),
    klna_idata datetime NULL,
    klna_rdata datetime NULL,
    klna_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    klna_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT klna_id PRIMARY KEY CLUSTERED (klna_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Pairs of analogue products.
CREATE TABLE pre_analogai (
    prea_id int IDENTITY (1, 1) NOT NULL,
    prea_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,
    prea_pre_id_analog char(10) COLLATE Lithuanian_CI_AS NULL,
    prea_idata datetime NULL,
    prea_rdata datetime NULL,
    prea_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    prea_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT prea_id PRIMARY KEY CLUSTERED (prea_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Goods kits.
CREATE TABLE pre_komplekt (
    prek_id int IDENTITY (1, 1) NOT NULL,
    prek_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,  -- the kit
    prek_pre_id_sud char(10) COLLATE Lithuanian_CI_AS NULL,  -- a component
    prek_kiekis numeric(12,3) NULL DEFAULT (0),
    prek_idata datetime NULL,
    prek_rdata datetime NULL,
    prek_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    prek_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT prek_id PRIMARY KEY CLUSTERED (prek_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Product relations: a product and a related product that goes with it on a document, with the
-- quantity of the related product per unit of the main one.
CREATE TABLE pre_susije (
    pres_id int IDENTITY (1, 1) NOT NULL,
    pres_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,  -- the main product
    pres_pre_id_susije char(10) COLLATE Lithuanian_CI_AS NULL,  -- the related product
    pres_norma numeric(10,3) NULL DEFAULT (0),
    pres_idata datetime NULL,
    pres_rdata datetime NULL,
    pres_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    pres_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT pres_id PRIMARY KEY CLUSTERED (pres_id) ON [PRIMARY]
) ON [PRIMARY]
GO
