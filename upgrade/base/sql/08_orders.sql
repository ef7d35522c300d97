-- Base schema: customer and supplier orders.
-- Character columns take the database collation explicitly; text defaults are ' ' and number
-- defaults 0; reference columns have no default so that an unset reference stays NULL.
-- Where no statement of the upgrade fixes a type it is chosen here by use: kinds, flags and counts
-- int; amounts and totals numeric(14,2); prices numeric(12,4) (the price-precision step widens them
-- to six decimals); quantities numeric(12,3); currency rates numeric(10,4); VAT percents
-- numeric(5,2); dates and times datetime; document keys char(10), account references char(15).
-- Widths that later steps widen start narrower (kln_pav char(50), pre_pav char(60) ...).

-- Customer orders.
CREATE TABLE uzsakymaip_h (
    uzsph_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    uzsph_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    uzsph_data datetime NULL,
    uzsph_san_id char(10) COLLATE Lithuanian_CI_AS NULL,
    uzsph_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    uzsph_patvirtinta int NULL DEFAULT (0),
    uzsph_parh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    uzsph_idata datetime NULL,
    uzsph_rdata datetime NULL,
    uzsph_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    uzsph_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT uzsph_id PRIMARY KEY CLUSTERED (uzsph_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Customer order lines.
CREATE TABLE uzsakymaip_d (
    uzspd_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    uzspd_uzsph_id char(10) COLLATE Lithuanian_CI_AS NULL,
    uzspd_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,
    uzspd_tipas int NULL DEFAULT (0),
    uzspd_uzsakyta numeric(12,3) NULL DEFAULT (0),
    uzspd_pakuote int NULL DEFAULT (0),
    uzspd_pakuoteje numeric(12,3) NULL DEFAULT (0),
    uzspd_pvm numeric(5,2) NULL DEFAULT (0),
    uzspd_pard numeric(12,4) NULL DEFAULT (0),
    uzspd_pardp numeric(12,4) NULL DEFAULT (0),
    uzspd_pard_k numeric(12,4) NULL DEFAULT (0),
    uzspd_pardp_k numeric(12,4) NULL DEFAULT (0),
    uzspd_kursas numeric(10,4) NULL DEFAULT (0),
    uzspd_pard_id char(10) COLLATE Lithuanian_CI_AS NULL,
    uzspd_idata datetime NULL,
    uzspd_rdata datetime NULL,
    uzspd_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    uzspd_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT uzspd_id PRIMARY KEY CLUSTERED (uzspd_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Supplier orders.
CREATE TABLE uzsakymait_h (
    uzsth_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    uzsth_nr char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    uzsth_san_id char(10) COLLATE Lithuanian_CI_AS NULL,
    uzsth_kln_id char(10) COLLATE Lithuanian_CI_AS NULL,
    uzsth_data datetime NULL,
    uzsth_patvirtinta int NULL DEFAULT (0),
    uzsth_pirh_id char(10) COLLATE Lithuanian_CI_AS NULL,
    uzsth_antkainis numeric(8,2) NULL DEFAULT (0),
    uzsth_idata datetime NULL,
    uzsth_rdata datetime NULL,
    uzsth_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    uzsth_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT uzsth_id PRIMARY KEY CLUSTERED (uzsth_id) ON [PRIMARY]
) ON [PRIMARY]
GO

-- Supplier order lines.
CREATE TABLE uzsakymait_d (
    uzstd_id char(10) COLLATE Lithuanian_CI_AS NOT NULL,
    uzstd_uzsth_id char(10) COLLATE Lithuanian_CI_AS NULL,
    uzstd_pre_id char(10) COLLATE Lithuanian_CI_AS NULL,
    uzstd_tipas int NULL DEFAULT (0),
    uzstd_uzsakyta numeric(12,3) NULL DEFAULT (0),
    uzstd_pakuote int NULL DEFAULT (0),
    uzstd_pakuoteje numeric(12,3) NULL DEFAULT (0),
    uzstd_pvm numeric(5,2) NULL DEFAULT (0),
    uzstd_pirk numeric(12,4) NULL DEFAULT (0),
    uzstd_pirkp numeric(12,4) NULL DEFAULT (0),
    uzstd_pard_a numeric(12,4) NULL DEFAULT (0),
    uzstd_pardp_a numeric(12,4) NULL DEFAULT (0),
    uzstd_pard_b numeric(12,4) NULL DEFAULT (0),
    uzstd_pardp_b numeric(12,4) NULL DEFAULT (0),
    uzstd_pard_c numeric(12,4) NULL DEFAULT (0),
    uzstd_pardp_c numeric(12,4) NULL DEFAULT (0),
    uzstd_pird_id char(10) COLLATE Lithuanian_CI_AS NULL,
    uzstd_idata datetime NULL,
    uzstd_rdata datetime NULL,
    uzstd_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    uzstd_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT uzstd_id PRIMARY KEY CLUSTERED (uzstd_id) ON [PRIMARY]
) ON [PRIMARY]
GO
