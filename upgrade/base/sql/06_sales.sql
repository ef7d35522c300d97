-- Base schema: sales, sale returns and the consignment tables of old.
-- Character columns take the database collation explicitly; text defaults are ' ' and number
-- defaults 0; reference columns have no default so that an unset reference stays NULL.
-- Where no statement of the upgrade fixes a type it is chosen here by use: kinds, flags and counts
-- int; amounts and totals numeric(14,2); prices numeric(12,4) (the price-precision step widens them
-- to six decimals); quantities numeric(12,3); currency rates numeric(10,4); VAT percents
-- numeric(5,2); dates and times datetime; document keys char(10), account references char(15).
-- Widths that later steps widen start narrower (kln_pav char(50), pre_pav char(60) ...).

-- Sale headers.
CREATE TABLE pardavimai_h (
    parh_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    parh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    parh_serija char(5) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    parh_sf_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    parh_data datetime NULL,
    parh_data_dok datetime NULL,
    parh_apmoketi_iki datetime NULL,
    parh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    parh_san_id char(10) COLLATE Lithuanian_CI_AS NULL,
    parh_patvirtinta int NULL DEFAULT (0),
    parh_tipas char(2) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    parh_val_id char(10) COLLATE Lithuanian_CI_AS NULL,
    parh_kln_mokpvm int NULL DEFAULT (0),
    parh_par_pard numeric(14,2) NULL DEFAULT (0),
    parh_par_pardp numeric(14,2) NULL DEFAULT (0),
    parh_par_pard_k numeric(14,2) NULL DEFAULT (0),
    parh_par_pardp_k numeric(14,2) NULL DEFAULT (0),
    parh_isd_pard numeric(14,2) NULL DEFAULT (0),
    parh_isd_pardp numeric(14,2) NULL DEFAULT (0),
    parh_gra_pard numeric(14,2) NULL DEFAULT (0),
    parh_gra_pardp numeric(14,2) NULL DEFAULT (0),
    parh_moketi numeric(14,2) NULL DEFAULT (0),
    parh_skola numeric(14,2) NULL DEFAULT (0),
    parh_mokh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    parh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    parh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    parh_parkh_id char(10) COLLATE Lithuanian_CI_AS NULL,  -- old consignment header
    parh_idata datetime NULL,
    parh_rdata datetime NULL,
    parh_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    parh_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT parh_id PRIMARY KEY CLUSTERED (parh_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Sale lines.
CREATE TABLE pardavimai_d (
    pard_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    pard_parh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pard_id1 char(10) COLLATE Lithuanian_CI_AS NULL,  -- no default: step 4.75 makes it int in place
    pard_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pard_tipas int NULL DEFAULT (0),
    pard_parduota numeric(12,3) NULL DEFAULT (0),
    pard_isduota numeric(12,3) NULL DEFAULT (0),
    pard_grazinta numeric(12,3) NULL DEFAULT (0),
    pard_pakuote int NULL DEFAULT (0),
    pard_pakuoteje numeric(12,3) NULL DEFAULT (0),
    pard_kursas numeric(10,4) NULL DEFAULT (0),
    pard_pard numeric(12,4) NULL DEFAULT (0),
    pard_pardp numeric(12,4) NULL DEFAULT (0),
    pard_pard_k numeric(12,4) NULL DEFAULT (0),
    pard_pardp_k numeric(12,4) NULL DEFAULT (0),
    pard_pirk numeric(12,4) NULL DEFAULT (0),
    pard_pirkp numeric(12,4) NULL DEFAULT (0),
    pard_savik numeric(12,4) NULL DEFAULT (0),
    pard_savikp numeric(12,4) NULL DEFAULT (0),
    pard_pvm numeric(5,2) NULL DEFAULT (0),
    pard_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pard_parkd_id char(10) COLLATE Lithuanian_CI_AS NULL,  -- old consignment line
    pard_idata datetime NULL,
    pard_rdata datetime NULL,
    pard_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    pard_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT pard_id PRIMARY KEY CLUSTERED (pard_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Sale-return headers (credit notes).
CREATE TABLE pardavimaig_h (
    pargh_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    pargh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pargh_serija char(5) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pargh_sf_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    pargh_data datetime NULL,
    pargh_data_dok datetime NULL,
    pargh_apmoketi_iki datetime NULL,
    pargh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pargh_san_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pargh_patvirtinta int NULL DEFAULT (0),
    pargh_val_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pargh_gra_pard numeric(14,2) NULL DEFAULT (0),
    pargh_gra_pardp numeric(14,2) NULL DEFAULT (0),
    pargh_moketi numeric(14,2) NULL DEFAULT (0),
    pargh_skola numeric(14,2) NULL DEFAULT (0),
    pargh_mokh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pargh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pargh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pargh_idata datetime NULL,
    pargh_rdata datetime NULL,
    pargh_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    pargh_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT pargh_id PRIMARY KEY CLUSTERED (pargh_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Sale-return lines.
CREATE TABLE pardavimaig_d (
    pargd_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    pargd_pargh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pargd_pard_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pargd_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,
    pargd_tipas int NULL DEFAULT (0),
    pargd_grazinta numeric(12,3) NULL DEFAULT (0),
    pargd_kursas numeric(10,4) NULL DEFAULT (0),
    pargd_gkaina numeric(12,4) NULL DEFAULT (0),
    pargd_gkainap numeric(12,4) NULL DEFAULT (0),
    pargd_pirk numeric(12,4) NULL DEFAULT (0),
    pargd_pirkp numeric(12,4) NULL DEFAULT (0),
    pargd_savik numeric(12,4) NULL DEFAULT (0),
    pargd_savikp numeric(12,4) NULL DEFAULT (0),
    pargd_pvm numeric(5,2) NULL DEFAULT (0),
    pargd_spl_id char(15) COLLATE Lithuanian_CI_AS NULL,
    pargd_idata datetime NULL,
    pargd_rdata datetime NULL,
    pargd_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    pargd_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT pargd_id PRIMARY KEY CLUSTERED (pargd_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Consignment headers of old; nothing reads them and the chain removes them.
CREATE TABLE pardavimaik_h (
    parkh_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    parkh_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    parkh_data datetime NULL,
    parkh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    parkh_idata datetime NULL,
    parkh_rdata datetime NULL,
    parkh_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    parkh_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT parkh_id PRIMARY KEY CLUSTERED (parkh_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Their lines.
CREATE TABLE pardavimaik_d (
    parkd_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    parkd_parkh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    parkd_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,
    parkd_san_id char(10) COLLATE Lithuanian_CI_AS NULL,
    parkd_kiekis numeric(12,3) NULL DEFAULT (0),
    parkd_idata datetime NULL,
    parkd_rdata datetime NULL,
    parkd_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    parkd_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT parkd_id PRIMARY KEY CLUSTERED (parkd_id) ON [PRIMARY]
) ON [PRIMARY]
GO
