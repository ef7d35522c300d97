-- Base schema: the settings row, the number counters and the firm's own requisites.
-- Character columns take the database collation explicitly; text defaults are ' ' and number
-- defaults 0; reference columns have no default so that an unset reference stays NULL.
-- Where no statement of the upgrade fixes a type it is chosen here by use: kinds, flags and counts
-- int; amounts and totals numeric(14,2); prices numeric(12,4) (the price-precision step widens them
-- to six decimals); quantities numeric(12,3); currency rates numeric(10,4); VAT percents
-- numeric(5,2); dates and times datetime; document keys char(10), account references char(15).
-- Widths that later steps widen start narrower (kln_pav char(50), pre_pav char(60) ...).

-- One row of database-wide settings; no audit columns (the later steps add them). para_id is the
-- key of the one row, which the change-history trigger of the table names the row by.
-- para_21, para_23 and para_29 are codes kept as text, para_11 the standard VAT percent; the
-- account settings hold account-number prefixes.
CREATE TABLE para (
    para_id int IDENTITY (1, 1) NOT NULL CONSTRAINT para_id PRIMARY KEY CLUSTERED,
    para_1 int NULL DEFAULT (0),
    para_2 int NULL DEFAULT (0),
    para_3 int NULL DEFAULT (0),
    para_4 int NULL DEFAULT (0),
    para_5 int NULL DEFAULT (0),
    para_6 int NULL DEFAULT (0),
    para_7 int NULL DEFAULT (0),
    para_8 int NULL DEFAULT (0),
    para_9 int NULL DEFAULT (0),
    para_10 int NULL DEFAULT (0),
    para_11 numeric(5,2) NULL DEFAULT (0),
    para_12 int NULL DEFAULT (0),
    para_13 int NULL DEFAULT (0),
    para_14 int NULL DEFAULT (0),
    para_15 int NULL DEFAULT (0),
    para_16 int NULL DEFAULT (0),
    para_17 int NULL DEFAULT (0),
    para_18 int NULL DEFAULT (0),
    para_19 int NULL DEFAULT (0),
    para_20 int NULL DEFAULT (0),
    para_21 char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    para_22 int NULL DEFAULT (0),
    para_23 char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    para_24 int NULL DEFAULT (0),
    para_25 int NULL DEFAULT (0),
    para_26 int NULL DEFAULT (0),
    para_27 int NULL DEFAULT (0),
    para_28 int NULL DEFAULT (0),
    para_29 char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    para_30 int NULL DEFAULT (0),
    para_31 int NULL DEFAULT (0),
    para_32 int NULL DEFAULT (0),
    para_33 int NULL DEFAULT (0),
    para_34 int NULL DEFAULT (0),
    para_35 int NULL DEFAULT (0),
    para_36 int NULL DEFAULT (0),
    para_37 int NULL DEFAULT (0),
    para_38 int NULL DEFAULT (0),
    para_39 int NULL DEFAULT (0),
    para_40 int NULL DEFAULT (0),
    para_41 int NULL DEFAULT (0),
    para_42 int NULL DEFAULT (0),
    para_43 int NULL DEFAULT (0),
    para_44 int NULL DEFAULT (0),
    para_45 int NULL DEFAULT (0),
    para_46 int NULL DEFAULT (0),
    para_47 int NULL DEFAULT (0),
    para_48 int NULL DEFAULT (0),
    para_49 int NULL DEFAULT (0),
    para_50 int NULL DEFAULT (0),
    para_51 int NULL DEFAULT (0),
    para_52 int NULL DEFAULT (0),
    para_53 int NULL DEFAULT (0),
    para_54 int NULL DEFAULT (0),
    para_55 int NULL DEFAULT (0),
    para_56 int NULL DEFAULT (0),
    para_57 int NULL DEFAULT (0),
    para_58 int NULL DEFAULT (0),
    para_59 int NULL DEFAULT (0),
    para_60 int NULL DEFAULT (0),
    para_61 int NULL DEFAULT (0),
    para_62 int NULL DEFAULT (0),
    para_63 int NULL DEFAULT (0),
    para_64 int NULL DEFAULT (0),
    para_65 int NULL DEFAULT (0),
    para_66 int NULL DEFAULT (0),
    para_67 int NULL DEFAULT (0),
    para_68 int NULL DEFAULT (0),
    para_69 int NULL DEFAULT (0),
    para_kasa char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    para_skolap char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    para_skolat char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    para_avansasp char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    para_avansast char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    para_eka char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    para_atsargos char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''),
    para_pajamos char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')
) ON [PRIMARY]
GO

-- Number counters: one row per counter name, nr_reiksme is the last value handed out.
CREATE TABLE nraktai (
    nr_lentele char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    nr_reiksme int NULL DEFAULT (0)
) ON [PRIMARY]
GO

-- The firm's own requisites, one row; rek_id is an integer register key.
CREATE TABLE rekvizitai (
    rek_id int IDENTITY (1, 1) NOT NULL,
    rek_pav char(100) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    rek_kodasi char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    rek_adresas char(60) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    rek_indeksas char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    rek_mie_id int NULL,
    rek_sal_id int NULL,
    rek_tel char(30) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    rek_email char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    rek_www char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (' '),
    rek_mokpvm int NULL DEFAULT (0),
    rek_vad_id char(10) COLLATE Lithuanian_CI_AS NULL,
    rek_idata datetime NULL,
    rek_rdata datetime NULL,
    rek_ivede char(10) COLLATE Lithuanian_CI_AS NULL,
    rek_koregavo char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT rek_id PRIMARY KEY CLUSTERED (rek_id) ON [PRIMARY]
) ON [PRIMARY]
GO
