-- Base schema: warehouses, employees, per-warehouse product rows, FIFO layers and serial numbers.
-- Character columns take the database collation explicitly; text defaults are ' ' and number
-- defaults 0; reference columns have no default so that an unset reference stays NULL.
-- Where no statement of the upgrade fixes a type it is chosen here by use: kinds, flags and counts
-- int; amounts and totals numeric(14,2); prices numeric(12,4) (the price-precision step widens them
-- to six decimals); quantities numeric(12,3); currency rates numeric(10,4); VAT percents
-- numeric(5,2); dates and times datetime; document keys char(10), account references char(15).
-- Widths that later steps widen start narrower (kln_pav char(50), pre_pav char(60) ...).

-- Warehouses by a text code.
CREATE TABLE sandeliai (
    san_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    san_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    san_adresas char(60) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    san_dar_id char(10) COLLATE Lithuanian_CI_AS NULL,
    san_fil_id int NULL,
    san_sgr_id int NULL,
    san_idata datetime NULL,
    san_rdata datetime NULL,
    san_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    san_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT san_id PRIMARY KEY CLUSTERED (san_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Employees.
CREATE TABLE darbuotojai (
    dar_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    dar_pav char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    dar_pav1 char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    dar_loginas char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    dar_par_id int NULL,
    dar_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    dar_san_id char(10) COLLATE Lithuanian_CI_AS NULL,
    dar_fil_id int NULL,
    dar_email char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    dar_parasas text COLLATE Lithuanian_CI_AS NULL,  -- signature of reminder letters
    dar_aktyvus int NULL DEFAULT (1),
    dar_mater_ats int NULL DEFAULT (0),
    dar_idata datetime NULL,
    dar_rdata datetime NULL,
    dar_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    dar_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT dar_id PRIMARY KEY CLUSTERED (dar_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- One row per product and warehouse: its price levels there.
CREATE TABLE likuciai (
    lik_id int IDENTITY (1, 1) NOT NULL,
    lik_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,
    lik_san_id char(10) COLLATE Lithuanian_CI_AS NULL,
    lik_kaina_a numeric(12,4) NULL DEFAULT (0),
    lik_kaina_ap numeric(12,4) NULL DEFAULT (0),
    lik_kaina_b numeric(12,4) NULL DEFAULT (0),
    lik_kaina_bp numeric(12,4) NULL DEFAULT (0),
    lik_kaina_c numeric(12,4) NULL DEFAULT (0),
    lik_kaina_cp numeric(12,4) NULL DEFAULT (0),
    lik_kaina_p numeric(12,4) NULL DEFAULT (0),
    lik_kaina_pp numeric(12,4) NULL DEFAULT (0),
    lik_kaina_s numeric(12,4) NULL DEFAULT (0),
    lik_kaina_sp numeric(12,4) NULL DEFAULT (0),
    lik_idata datetime NULL,
    lik_rdata datetime NULL,
    lik_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    lik_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT lik_id PRIMARY KEY CLUSTERED (lik_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- FIFO stock layers: a quantity from a source line to a consumer line.
CREATE TABLE fifas (
    fif_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    fif_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,
    fif_san_id char(10) COLLATE Lithuanian_CI_AS NULL,
    fif_data datetime NULL,
    fif_iskur char(2) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    fif_iskur_id char(10) COLLATE Lithuanian_CI_AS NULL,
    fif_kur char(2) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    fif_kur_id char(10) COLLATE Lithuanian_CI_AS NULL,
    fif_pird_id char(10) COLLATE Lithuanian_CI_AS NULL,
    fif_kiekis3 numeric(12,3) NULL DEFAULT (0),
    fif_kiekis4 numeric(12,3) NULL DEFAULT (0),
    fif_kiekis5 numeric(12,3) NULL DEFAULT (0),
    fif_pirk numeric(12,4) NULL DEFAULT (0),
    fif_pirkp numeric(12,4) NULL DEFAULT (0),
    fif_savik numeric(12,4) NULL DEFAULT (0),
    fif_savikp numeric(12,4) NULL DEFAULT (0),
    fif_fif_id char(10) COLLATE Lithuanian_CI_AS NULL,
    fif_idata datetime NULL,
    fif_rdata datetime NULL,
    fif_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    fif_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT fif_id PRIMARY KEY CLUSTERED (fif_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Serial numbers of serially tracked products.
CREATE TABLE serijiniai (
    sn_id int IDENTITY (1, 1) NOT NULL,  -- an integer, so that the self-reference of the serial-number step can be a foreign key
    sn_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    sn_san_id char(10) COLLATE Lithuanian_CI_AS NULL,
    sn_pard_id char(10) COLLATE Lithuanian_CI_AS NULL,
    sn_pird_id_graz char(10) COLLATE Lithuanian_CI_AS NULL,
    sn_idata datetime NULL,
    sn_rdata datetime NULL,
    sn_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    sn_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT sn_id PRIMARY KEY CLUSTERED (sn_id) ON [PRIMARY]
) ON [PRIMARY]
GO
