-- Base schema: purchases, purchase returns, transfers and stock-takes.
-- Character columns take the database collation explicitly; text defaults are ' ' and number
-- defaults 0; reference columns have no default so that an unset reference stays NULL.
-- Where no statement of the upgrade fixes a type it is chosen here by use: kinds, flags and counts
-- int; amounts and totals numeric(14,2); prices numeric(12,4) (the price-precision step widens them
-- to six decimals); quantities numeric(12,3); currency rates numeric(10,4); VAT percents
-- numeric(5,2); dates and times datetime; document keys char(10), account references char(15).
-- Widths that later steps widen start narrower (kln_pav char(50), pre_pav char(60) ...).

-- Purchase invoice headers.
CREATE TABLE pirkimai_h (
    pirh_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    pirh_data datetime NULL,
    pirh_data_dok datetime NULL,
    pirh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pirh_serija char(5) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pirh_sf_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pirh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirh_san_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirh_val_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirh_kln_mokpvm int NULL DEFAULT (0),
    pirh_mokh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pirh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirh_pir_pirk numeric(14,2) NULL DEFAULT (0),
    pirh_pir_pirkp numeric(14,2) NULL DEFAULT (0),
    pirh_pir_savik numeric(14,2) NULL DEFAULT (0),
    pirh_pir_savikp numeric(14,2) NULL DEFAULT (0),
    pirh_antkainis numeric(8,2) NULL DEFAULT (0),
    pirh_papildomos numeric(14,2) NULL DEFAULT (0),
    pirh_patvirtinta int NULL DEFAULT (0),
    pirh_skola int NULL DEFAULT (0),
    pirh_tipas char(2) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pirh_idata datetime NULL,
    pirh_rdata datetime NULL,
    pirh_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    pirh_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT pirh_id PRIMARY KEY CLUSTERED (pirh_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Purchase invoice lines.
CREATE TABLE pirkimai_d (
    pird_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    pird_pirh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pird_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pird_pirkta numeric(12,3) NULL DEFAULT (0),
    pird_pirk numeric(12,4) NULL DEFAULT (0),
    pird_pirkp numeric(12,4) NULL DEFAULT (0),
    pird_savik numeric(12,4) NULL DEFAULT (0),
    pird_savikp numeric(12,4) NULL DEFAULT (0),
    pird_pvm numeric(5,2) NULL DEFAULT (0),
    pird_kursas numeric(10,4) NULL DEFAULT (0),
    pird_kaina_a numeric(12,4) NULL DEFAULT (0),
    pird_kaina_ap numeric(12,4) NULL DEFAULT (0),
    pird_kaina_b numeric(12,4) NULL DEFAULT (0),
    pird_kaina_bp numeric(12,4) NULL DEFAULT (0),
    pird_kaina_c numeric(12,4) NULL DEFAULT (0),
    pird_kaina_cp numeric(12,4) NULL DEFAULT (0),
    pird_kaina_p numeric(12,4) NULL DEFAULT (0),
    pird_kaina_pp numeric(12,4) NULL DEFAULT (0),
    pird_kaina_s numeric(12,4) NULL DEFAULT (0),
    pird_kaina_sp numeric(12,4) NULL DEFAULT (0),
    pird_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pird_tipas int NULL DEFAULT (0),
    pird_sn_id int NULL,
    pird_idata datetime NULL,
    pird_rdata datetime NULL,
    pird_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    pird_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT pird_id PRIMARY KEY CLUSTERED (pird_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Purchase-return headers.
CREATE TABLE pirkimaig_h (
    pirgh_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    pirgh_data datetime NULL,
    pirgh_data_dok datetime NULL,
    pirgh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pirgh_serija char(5) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pirgh_sf_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pirgh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirgh_san_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirgh_val_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirgh_mokh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirgh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pirgh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirgh_gra_gkaina numeric(14,2) NULL DEFAULT (0),
    pirgh_gra_gkainap numeric(14,2) NULL DEFAULT (0),
    pirgh_patvirtinta int NULL DEFAULT (0),
    pirgh_skola int NULL DEFAULT (0),
    pirgh_idata datetime NULL,
    pirgh_rdata datetime NULL,
    pirgh_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    pirgh_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT pirgh_id PRIMARY KEY CLUSTERED (pirgh_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Purchase-return lines.
CREATE TABLE pirkimaig_d (
    pirgd_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    pirgd_pirgh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirgd_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pirgd_grazinta numeric(12,3) NULL DEFAULT (0),
    pirgd_gkaina numeric(12,4) NULL DEFAULT (0),
    pirgd_gkainap numeric(12,4) NULL DEFAULT (0),
    pirgd_pirk numeric(12,4) NULL DEFAULT (0),
    pirgd_pirkp numeric(12,4) NULL DEFAULT (0),
    pirgd_savik numeric(12,4) NULL DEFAULT (0),
    pirgd_savikp numeric(12,4) NULL DEFAULT (0),
    pirgd_pvm numeric(5,2) NULL DEFAULT (0),
    pirgd_kursas numeric(10,4) NULL DEFAULT (0),
    pirgd_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pirgd_tipas int NULL DEFAULT (0),
    pirgd_pakuote int NULL DEFAULT (0),
    pirgd_pakuoteje numeric(12,3) NULL DEFAULT (0),
    pirgd_idata datetime NULL,
    pirgd_rdata datetime NULL,
    pirgd_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    pirgd_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT pirgd_id PRIMARY KEY CLUSTERED (pirgd_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Transfers between warehouses.
CREATE TABLE perkelimai_h (
    perh_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    perh_data datetime NULL,
    perh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    perh_san1_id char(10) COLLATE Lithuanian_CI_AS NULL,
    perh_san2_id char(10) COLLATE Lithuanian_CI_AS NULL,
    perh_patvirtinta int NULL DEFAULT (0),
    perh_idata datetime NULL,
    perh_rdata datetime NULL,
    perh_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    perh_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT perh_id PRIMARY KEY CLUSTERED (perh_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Transfer lines.
CREATE TABLE perkelimai_d (
    perd_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    perd_perh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    perd_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,
    perd_perkelta numeric(12,3) NULL DEFAULT (0),
    perd_pakuote int NULL DEFAULT (0),
    perd_pakuoteje numeric(12,3) NULL DEFAULT (0),
    perd_tipas int NULL DEFAULT (0),
    perd_pirk numeric(12,4) NULL DEFAULT (0),
    perd_pirkp numeric(12,4) NULL DEFAULT (0),
    perd_savik numeric(12,4) NULL DEFAULT (0),
    perd_savikp numeric(12,4) NULL DEFAULT (0),
    perd_idata datetime NULL,
    perd_rdata datetime NULL,
    perd_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    perd_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT perd_id PRIMARY KEY CLUSTERED (perd_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Stock-take headers.
CREATE TABLE inventorizacija_h (
    invh_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    invh_data datetime NULL,
    invh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    invh_san_id char(10) COLLATE Lithuanian_CI_AS NULL,
    invh_idata datetime NULL,
    invh_rdata datetime NULL,
    invh_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    invh_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT invh_id PRIMARY KEY CLUSTERED (invh_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Stock-take lines: counted quantity and book balance.
CREATE TABLE inventorizacija_d (
    invd_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    invd_invh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    invd_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,
    invd_kiekis numeric(12,3) NULL DEFAULT (0),
    invd_likutis_inv numeric(12,3) NULL DEFAULT (0),
    invd_pirk numeric(12,4) NULL DEFAULT (0),
    invd_pirkp numeric(12,4) NULL DEFAULT (0),
    invd_savik numeric(12,4) NULL DEFAULT (0),
    invd_savikp numeric(12,4) NULL DEFAULT (0),
    invd_idata datetime NULL,
    invd_rdata datetime NULL,
    invd_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    invd_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT invd_id PRIMARY KEY CLUSTERED (invd_id) ON [PRIMARY]
) ON [PRIMARY]
GO
