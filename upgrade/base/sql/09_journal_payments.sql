-- Base schema: the old journal, cash-register receipts, payments, advances and posting templates.
-- Character columns take the database collation explicitly; text defaults are ' ' and number
-- defaults 0; reference columns have no default so that an unset reference stays NULL.
-- Where no statement of the upgrade fixes a type it is chosen here by use: kinds, flags and counts
-- int; amounts and totals numeric(14,2); prices numeric(12,4) (the price-precision step widens them
-- to six decimals); quantities numeric(12,3); currency rates numeric(10,4); VAT percents
-- numeric(5,2); dates and times datetime; document keys char(10), account references char(15).
-- Widths that later steps widen start narrower (kln_pav char(50), pre_pav char(60) ...).

-- The old general journal, one row per posting line; an entry's rows share bz_nr.
CREATE TABLE bzurnalas (
    bz_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    bz_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    bz_data datetime NULL,
    bz_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    bz_debetas numeric(14,2) NULL DEFAULT (0),
    bz_kreditas numeric(14,2) NULL DEFAULT (0),
    bz_turinys char(100) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    bz_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    bz_dar_id char(10) COLLATE Lithuanian_CI_AS NULL,
    bz_dok_nr char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    bz_parh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    bz_pargh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    bz_pirh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    bz_pirgh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    bz_mokh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    bz_mokh_mokh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    bz_posh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    bz_mav_id char(10) COLLATE Lithuanian_CI_AS NULL,
    bz_idata datetime NULL,
    bz_rdata datetime NULL,
    bz_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    bz_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT bz_id PRIMARY KEY CLUSTERED (bz_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- The pool of journal numbers free to be given out again; the upgrade only removes from it the
-- numbers that the old journal uses.
CREATE TABLE bz_nr (
    bznr_nr char(15) COLLATE Lithuanian_CI_AS NULL
) ON [PRIMARY]
GO

-- Cash-register receipts with their payment split.
CREATE TABLE pos_h (
    posh_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    posh_tipas int NULL DEFAULT (0),  -- 1 sale, 2 sale return, 7 purchase
    posh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    posh_parh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    posh_pargh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    posh_pirgh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    posh_moketi numeric(12,2) NULL DEFAULT (0),
    posh_grynais numeric(12,2) NULL DEFAULT (0),
    posh_kortele numeric(12,2) NULL DEFAULT (0),
    posh_grazinti numeric(12,2) NULL DEFAULT (0),
    posh_ideti_pinigai numeric(12,2) NULL DEFAULT (0),
    posh_isimti_pinigai numeric(12,2) NULL DEFAULT (0),
    posh_tikraspos int NULL DEFAULT (0),
    posh_pradetas datetime NULL,
    posh_baigtas datetime NULL,
    posh_eka_id char(20) COLLATE Lithuanian_CI_AS NULL,
    posh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    posh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    posh_idata datetime NULL,
    posh_rdata datetime NULL,
    posh_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    posh_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT posh_id PRIMARY KEY CLUSTERED (posh_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Cash-register receipt lines.
CREATE TABLE pos_d (
    posd_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    posd_posh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    posd_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,
    posd_kiekis numeric(9,2) NULL DEFAULT (0),
    posd_kaina numeric(12,2) NULL DEFAULT (0),
    posd_pard_id char(10) COLLATE Lithuanian_CI_AS NULL,
    posd_pargd_id char(10) COLLATE Lithuanian_CI_AS NULL,
    posd_pirgd_id char(10) COLLATE Lithuanian_CI_AS NULL,
    posd_idata datetime NULL,
    posd_rdata datetime NULL,
    posd_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    posd_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT posd_id PRIMARY KEY CLUSTERED (posd_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Payment documents.
CREATE TABLE mokejimai_h (
    mokh_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    mokh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    mokh_tipas int NULL DEFAULT (0),  -- 1 cash desk, 2 bank, 3 an employee's account
    mokh_data datetime NULL,
    mokh_pajamos numeric(14,2) NULL DEFAULT (0),
    mokh_islaidos numeric(14,2) NULL DEFAULT (0),
    mokh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokh_dar_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokh_rekb_id int NULL,
    mokh_eka_id char(20) COLLATE Lithuanian_CI_AS NULL,
    mokh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    mokh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokh_moko_id int NULL,
    mokh_turinys char(100) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    mokh_mokh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokh_parh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokh_pargh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokh_pirh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokh_pirgh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokh_idata datetime NULL,
    mokh_rdata datetime NULL,
    mokh_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    mokh_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT mokh_id PRIMARY KEY CLUSTERED (mokh_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Payment lines, one settled document or account each.
CREATE TABLE mokejimai_d (
    mokd_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    mokd_mokh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokd_pajamos numeric(14,2) NULL DEFAULT (0),
    mokd_islaidos numeric(14,2) NULL DEFAULT (0),
    mokd_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    mokd_dok_nr char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    mokd_parh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokd_pargh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokd_pirh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokd_pirgh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mokd_tipas char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    mokd_idata datetime NULL,
    mokd_rdata datetime NULL,
    mokd_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    mokd_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT mokd_id PRIMARY KEY CLUSTERED (mokd_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Advances and their application to documents; the key keeps its older name Pk_mok_avansas.
CREATE TABLE mok_avansas (
    mav_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    mav_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    mav_data datetime NULL,
    mav_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mav_tipas char(3) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    mav_parh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mav_pargh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mav_pirh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mav_pirgh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mav_suma numeric(14,2) NULL DEFAULT (0),
    mav_psuma_in numeric(14,2) NULL DEFAULT (0),
    mav_psuma_out numeric(14,2) NULL DEFAULT (0),
    mav_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    mav_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    mav_idata datetime NULL,
    mav_rdata datetime NULL,
    mav_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    mav_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT Pk_mok_avansas PRIMARY KEY CLUSTERED (mav_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Payment operations, numbered by the server in the order they are inserted.
CREATE TABLE mok_operacijos (
    moko_id int IDENTITY (1, 1) NOT NULL,
    moko_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    CONSTRAINT moko_id PRIMARY KEY CLUSTERED (moko_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Posting templates.
CREATE TABLE autooperacijos_h (
    aoph_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    aoph_kas char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    aoph_pav char(60) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    aoph_pagrindinis int NULL DEFAULT (0),
    aoph_aktyvus int NULL DEFAULT (1),
    aoph_idata datetime NULL,
    aoph_rdata datetime NULL,
    aoph_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    aoph_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT aoph_id PRIMARY KEY CLUSTERED (aoph_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Posting-template lines.
CREATE TABLE autooperacijos_d (
    aopd_id int IDENTITY (1, 1) NOT NULL,
    aopd_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    aopd_hiddet int NULL DEFAULT (0),
    aopd_grup int NULL DEFAULT (0),
    aopd_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    aopd_suma1 int NULL DEFAULT (0),
    aopd_suma2 int NULL DEFAULT (0),
    aopd_suma3 int NULL DEFAULT (0),
    aopd_suma4 int NULL DEFAULT (0),
    aopd_pvm1 int NULL DEFAULT (0),
    aopd_pvm2 int NULL DEFAULT (0),
    aopd_pvm3 int NULL DEFAULT (0),
    aopd_pvm4 int NULL DEFAULT (0),
    aopd_suma5 int NULL DEFAULT (0),
    aopd_suma6 int NULL DEFAULT (0),
    aopd_suma7 int NULL DEFAULT (0),
    aopd_suma8 int NULL DEFAULT (0),
    aopd_teig_debkre int NULL DEFAULT (0),
    aopd_neig_debkre int NULL DEFAULT (0),
    aopd_turinys int NULL DEFAULT (0),
    aopd_turinys_pav char(100) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    aopd_idata datetime NULL,
    aopd_rdata datetime NULL,
    aopd_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    aopd_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT aopd_id PRIMARY KEY CLUSTERED (aopd_id) ON [PRIMARY]
) ON [PRIMARY]
GO
