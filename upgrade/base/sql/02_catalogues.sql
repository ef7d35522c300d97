-- Base schema: catalogues of accounts, currencies, places, banks, makers and other names.
-- Character columns take the database collation explicitly; text defaults are ' ' and number
-- defaults 0; reference columns have no default so that an unset reference stays NULL.
-- Where no statement of the upgrade fixes a type it is chosen here by use: kinds, flags and counts
-- int; amounts and totals numeric(14,2); prices numeric(12,4) (the price-precision step widens them
-- to six decimals); quantities numeric(12,3); currency rates numeric(10,4); VAT percents
-- numeric(5,2); dates and times datetime; document keys char(10), account references char(15).
-- Widths that later steps widen start narrower (kln_pav char(50), pre_pav char(60) ...).

-- Chart of accounts; spl_id is the account number, the natural key.
CREATE TABLE splanas (
    spl_id char(15) COLLATE Lithuanian_CI_AS NOT NULL,
    spl_pav char(100) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    spl_gylis int NULL DEFAULT (0),
    spl_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    spl_splr_id int NULL,
    spl_tipas int NULL DEFAULT (0),  -- account type, a small whole number
    spl_idata datetime NULL,
    spl_rdata datetime NULL,
    spl_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    spl_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT spl_id PRIMARY KEY CLUSTERED (spl_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE spl_rusys (
    splr_id int IDENTITY (1, 1) NOT NULL,
    splr_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    splr_idata datetime NULL,
    splr_rdata datetime NULL,
    splr_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    splr_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT splr_id PRIMARY KEY CLUSTERED (splr_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Currencies by their code ('LTL' is the home currency).
CREATE TABLE valiuta (
    val_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    val_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    val_ct char(3) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),  -- the cent unit's short name
    val_idata datetime NULL,
    val_rdata datetime NULL,
    val_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    val_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT val_id PRIMARY KEY CLUSTERED (val_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Exchange rates: the value of one unit of a currency in the home currency from a date on.
CREATE TABLE kursas (
    kur_id int IDENTITY (1, 1) NOT NULL,
    kur_val_id char(10) COLLATE Lithuanian_CI_AS NULL,
    kur_galioja datetime NULL,
    kur_kursas numeric(10,4) NULL DEFAULT (0),
    kur_idata datetime NULL,
    kur_rdata datetime NULL,
    kur_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    kur_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT kur_id PRIMARY KEY CLUSTERED (kur_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE salys (
    sal_id int IDENTITY (1, 1) NOT NULL,
    sal_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    sal_pav_en char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    sal_kodas char(2) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    sal_idata datetime NULL,
    sal_rdata datetime NULL,
    sal_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    sal_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT sal_id PRIMARY KEY CLUSTERED (sal_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE miestai (
    mie_id int IDENTITY (1, 1) NOT NULL,
    mie_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    mie_idata datetime NULL,
    mie_rdata datetime NULL,
    mie_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    mie_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT mie_id PRIMARY KEY CLUSTERED (mie_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Carriers keep a text key, as documents do; the key conversions leave it a text.
CREATE TABLE vezejai (
    vez_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    vez_pav char(100) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    vez_idata datetime NULL,
    vez_rdata datetime NULL,
    vez_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    vez_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT vez_id PRIMARY KEY CLUSTERED (vez_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- The carriers' vehicles: name, vehicle and its plate, shown by the catalogue name lookup.
CREATE TABLE vezejai_auto (
    veza_id int IDENTITY (1, 1) NOT NULL,
    veza_pav char(100) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    veza_auto char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    veza_vnr char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    veza_idata datetime NULL,
    veza_rdata datetime NULL,
    veza_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    veza_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT veza_id PRIMARY KEY CLUSTERED (veza_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE bankai (
    ban_id int IDENTITY (1, 1) NOT NULL,
    ban_pav char(100) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    ban_kodas char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    -- The bank's SWIFT code, which the invoice export prints beside the account.
    ban_swift char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    ban_idata datetime NULL,
    ban_rdata datetime NULL,
    ban_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    ban_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT ban_id PRIMARY KEY CLUSTERED (ban_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE filialai (
    fil_id int IDENTITY (1, 1) NOT NULL,
    fil_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    fil_email char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    -- The branch's street address and city (miestai), which the invoice export prints.
    fil_adresas char(60) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    fil_mie_id int NULL,
    -- The branch's mail server, which the debt mailer sends through: server, port (a number as text,
    -- blank for 25), login and password.
    fil_smtp char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    fil_smtp_port char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    fil_smtp_user char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    fil_smtp_slap char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    fil_idata datetime NULL,
    fil_rdata datetime NULL,
    fil_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    fil_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT fil_id PRIMARY KEY CLUSTERED (fil_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Categories of goods.
CREATE TABLE pkategorijos (
    kateg_id int IDENTITY (1, 1) NOT NULL,
    kateg_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    kateg_idata datetime NULL,
    kateg_rdata datetime NULL,
    kateg_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    kateg_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT kateg_id PRIMARY KEY CLUSTERED (kateg_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE sgrupes (
    sgr_id int IDENTITY (1, 1) NOT NULL,
    sgr_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    sgr_idata datetime NULL,
    sgr_rdata datetime NULL,
    sgr_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    sgr_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT sgr_id PRIMARY KEY CLUSTERED (sgr_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE eka (
    eka_id char(20) COLLATE Lithuanian_CI_AS NOT NULL,  -- the register's code, as the journal names it
    eka_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    eka_san_id char(10) COLLATE Lithuanian_CI_AS NULL,
    eka_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    eka_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,  -- the customer under whom the register's sales go
    eka_idata datetime NULL,
    eka_rdata datetime NULL,
    eka_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    eka_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT eka_id PRIMARY KEY CLUSTERED (eka_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- The firm's own bank accounts.
CREATE TABLE rek_bankai (
    rekb_id int IDENTITY (1, 1) NOT NULL,
    rekb_ban_id int NULL,
    rekb_saskaita char(40) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    rekb_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    rekb_pagrindinis int NULL DEFAULT (0),
    rekb_idata datetime NULL,
    rekb_rdata datetime NULL,
    rekb_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    rekb_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT rekb_id PRIMARY KEY CLUSTERED (rekb_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE kgrupes (
    kgr_id int IDENTITY (1, 1) NOT NULL,
    kgr_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    kgr_idata datetime NULL,
    kgr_rdata datetime NULL,
    kgr_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    kgr_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT kgr_id PRIMARY KEY CLUSTERED (kgr_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Risk groups of customers; the accounting application keeps their names.
CREATE TABLE rizgrupes (
    riz_id int IDENTITY (1, 1) NOT NULL,
    riz_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    riz_idata datetime NULL,
    riz_rdata datetime NULL,
    riz_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    riz_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT riz_id PRIMARY KEY CLUSTERED (riz_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE gamintojai (
    gam_id int IDENTITY (1, 1) NOT NULL,
    gam_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    gam_idata datetime NULL,
    gam_rdata datetime NULL,
    gam_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    gam_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT gam_id PRIMARY KEY CLUSTERED (gam_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE pareigos (
    par_id int IDENTITY (1, 1) NOT NULL,
    par_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    par_pav1 char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    par_idata datetime NULL,
    par_rdata datetime NULL,
    par_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    par_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT par_id PRIMARY KEY CLUSTERED (par_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE sertifikatai (
    ser_id int IDENTITY (1, 1) NOT NULL,
    ser_nr char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    ser_pav char(60) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    ser_idata datetime NULL,
    ser_rdata datetime NULL,
    ser_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    ser_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT ser_id PRIMARY KEY CLUSTERED (ser_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE vadybininkai (
    vad_id int IDENTITY (1, 1) NOT NULL,
    vad_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    vad_idata datetime NULL,
    vad_rdata datetime NULL,
    vad_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    vad_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT vad_id PRIMARY KEY CLUSTERED (vad_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE asmenys (
    asm_id int IDENTITY (1, 1) NOT NULL,
    asm_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    asm_idata datetime NULL,
    asm_rdata datetime NULL,
    asm_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    asm_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT asm_id PRIMARY KEY CLUSTERED (asm_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE dvietos (
    dv_id int IDENTITY (1, 1) NOT NULL,
    dv_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    dv_idata datetime NULL,
    dv_rdata datetime NULL,
    dv_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    dv_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT dv_id PRIMARY KEY CLUSTERED (dv_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE itipai (
    itip_id int IDENTITY (1, 1) NOT NULL,
    itip_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    itip_idata datetime NULL,
    itip_rdata datetime NULL,
    itip_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    itip_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT itip_id PRIMARY KEY CLUSTERED (itip_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE rusys (
    rus_id int IDENTITY (1, 1) NOT NULL,
    rus_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    rus_idata datetime NULL,
    rus_rdata datetime NULL,
    rus_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    rus_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT rus_id PRIMARY KEY CLUSTERED (rus_id) ON [PRIMARY]
) ON [PRIMARY]
GO

CREATE TABLE priezastys (
    priez_id int IDENTITY (1, 1) NOT NULL,
    priez_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    priez_idata datetime NULL,
    priez_rdata datetime NULL,
    priez_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    priez_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT priez_id PRIMARY KEY CLUSTERED (priez_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Accounting periods; per_nuo and per_iki hold dates at midnight.
CREATE TABLE periodai (
    per_id int IDENTITY (1, 1) NOT NULL,
    per_nuo datetime NULL,
    per_iki datetime NULL,
    per_uzdarytas int NULL DEFAULT (0),
    per_idata datetime NULL,
    per_rdata datetime NULL,
    per_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    per_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT per_id PRIMARY KEY CLUSTERED (per_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Content texts offered when a text is typed (tur_pav widened to 254 by a later step).
CREATE TABLE turinys (
    tur_id int IDENTITY (1, 1) NOT NULL,
    tur_pav char(100) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    tur_idata datetime NULL,
    tur_rdata datetime NULL,
    tur_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    tur_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT tur_id PRIMARY KEY CLUSTERED (tur_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Customs tariff codes that items are classified under (pre_muit_id of prekes); the code is stored
-- trimmed, as wide as the items' column.
CREATE TABLE muitines (
    muit_id char(12) COLLATE Lithuanian_CI_AS NOT NULL,
    muit_pav char(254) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    muit_idata datetime NULL,
    muit_rdata datetime NULL,
    muit_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    muit_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT muit_id PRIMARY KEY CLUSTERED (muit_id) ON [PRIMARY]
) ON [PRIMARY]
GO
