-- Base schema: print templates, their grants, rights and users.
-- Character columns take the database collation explicitly; text defaults are ' ' and number
-- defaults 0; reference columns have no default so that an unset reference stays NULL.
-- Where no statement of the upgrade fixes a type it is chosen here by use: kinds, flags and counts
-- int; amounts and totals numeric(14,2); prices numeric(12,4) (the price-precision step widens them
-- to six decimals); quantities numeric(12,3); currency rates numeric(10,4); VAT percents
-- numeric(5,2); dates and times datetime; document keys char(10), account references char(15).
-- Widths that later steps widen start narrower (kln_pav char(50), pre_pav char(60) ...).

-- Print templates; sab_savininkas is added by the template registration when missing.
CREATE TABLE sablonai (
    sab_id int IDENTITY (1, 1) NOT NULL,
    sab_pav char(100) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    sab_text0 text COLLATE Lithuanian_CI_AS NULL,
    sab_text1 text COLLATE Lithuanian_CI_AS NULL,
    sab_text2 text COLLATE Lithuanian_CI_AS NULL,
    sab_text3 text COLLATE Lithuanian_CI_AS NULL,
    sab_text4 text COLLATE Lithuanian_CI_AS NULL,
    sab_text5 text COLLATE Lithuanian_CI_AS NULL,
    sab_text6 text COLLATE Lithuanian_CI_AS NULL,
    sab_text7 text COLLATE Lithuanian_CI_AS NULL,
    sab_text8 text COLLATE Lithuanian_CI_AS NULL,
    sab_text9 text COLLATE Lithuanian_CI_AS NULL,
    sab_text10 text COLLATE Lithuanian_CI_AS NULL,
    sab_text11 text COLLATE Lithuanian_CI_AS NULL,
    sab_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    sab_idata datetime NULL,
    sab_pastaba char(100) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    sab_rep_forma char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    sab_rep_reportas char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    CONSTRAINT sab_id PRIMARY KEY CLUSTERED (sab_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Grants of templates to users; no key of its own.
CREATE TABLE reportai_user (
    repu_forma char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    repu_user char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    repu_sab_id int NULL
) ON [PRIMARY]
GO

-- Groups of rights, a tree (tgr_tgr_id is the parent, empty for a top-level group). The older
-- form: ten-character ids under the key PK_teigrupes; the rights restructuring widens them.
CREATE TABLE teigrupes (
    tgr_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    tgr_pav char(80) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    tgr_tgr_id char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    tgr_idata datetime NULL,
    tgr_rdata datetime NULL,
    tgr_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    tgr_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT PK_teigrupes PRIMARY KEY CLUSTERED (tgr_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Rights; teif_tgr_id is the group (foreign key FK_teisiu_formos_teigrupes).
CREATE TABLE teisiu_formos (
    teif_id char(30) COLLATE Lithuanian_CI_AS NOT NULL,
    teif_pav char(60) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    teif_tgr_id char(10) COLLATE Lithuanian_CI_AS NULL,
    teif_idata datetime NULL,
    teif_rdata datetime NULL,
    teif_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    teif_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT teif_id PRIMARY KEY CLUSTERED (teif_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Grants of rights to user groups.
CREATE TABLE teises (
    tei_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    tei_forma char(30) COLLATE Lithuanian_CI_AS NULL,
    tei_usergrup_id char(10) COLLATE Lithuanian_CI_AS NULL,
    tei_tipas char(1) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    tei_visible int NULL DEFAULT (0),
    tei_enable int NULL DEFAULT (0),
    tei_idata datetime NULL,
    tei_rdata datetime NULL,
    tei_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    tei_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT tei_id PRIMARY KEY CLUSTERED (tei_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- User groups.
CREATE TABLE grupe (
    grup_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    grup_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    grup_lygis int NULL DEFAULT (0),
    grup_pastaba char(100) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    grup_idata datetime NULL,
    grup_rdata datetime NULL,
    grup_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    grup_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT grup_id PRIMARY KEY CLUSTERED (grup_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Users of the application; user_pav is the login.
CREATE TABLE useriai (
    user_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    user_pav char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    user_vardas char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    user_grup_id char(10) COLLATE Lithuanian_CI_AS NULL,  -- the user's group (grupe), the membership the rights are read from
    user_slap char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),  -- the password the application checks at login
    user_keisti int NULL DEFAULT (0),  -- login settings of the application
    user_drausti int NULL DEFAULT (0),
    user_dienos int NULL DEFAULT (0),
    user_idata datetime NULL,
    user_rdata datetime NULL,
    user_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    user_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT user_id PRIMARY KEY CLUSTERED (user_id) ON [PRIMARY]
) ON [PRIMARY]
GO
