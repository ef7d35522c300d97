-- Base schema: indexes of the base tables. Several keep names of an older rule (IX_PRE_KAINA_A,
-- teigrupes_idx ...) that the chain replaces by indexes named like their column.

CREATE INDEX pre_pav ON prekes (pre_pav) ON [PRIMARY]
GO

CREATE INDEX IX_barkodas_vnt ON prekes (pre_barkodas_vnt) ON [PRIMARY]
GO

CREATE INDEX pre_barkodas_pak ON prekes (pre_barkodas_pak) ON [PRIMARY]
GO

CREATE INDEX IX_PRE_KAINA_A ON prekes (pre_kaina_a) ON [PRIMARY]
GO

CREATE INDEX IX_PRE_KAINA_AP ON prekes (pre_kaina_ap) ON [PRIMARY]
GO

CREATE INDEX IX_lik_kaina_a ON likuciai (lik_kaina_a) ON [PRIMARY]
GO

CREATE INDEX IX_lik_kaina_ap ON likuciai (lik_kaina_ap) ON [PRIMARY]
GO

CREATE INDEX teigrupes_idx ON teigrupes (tgr_tgr_id) ON [PRIMARY]
GO

CREATE INDEX teif_tgr_id ON teisiu_formos (teif_tgr_id) ON [PRIMARY]
GO

CREATE INDEX pard_id1 ON pardavimai_d (pard_id1) ON [PRIMARY]
GO

CREATE INDEX IX_turinys_1 ON turinys (tur_pav) ON [PRIMARY]
GO

CREATE INDEX Bzurnalas_IDX11 ON bzurnalas (bz_dok_nr) ON [PRIMARY]
GO

-- The old journal's links to its source documents, by which a document's journal rows are found
-- (step 3.53 drops them with the link columns).
CREATE INDEX Bzurnalas_IDX3 ON bzurnalas (bz_pirh_id) ON [PRIMARY]
GO

CREATE INDEX Bzurnalas_IDX4 ON bzurnalas (bz_parh_id) ON [PRIMARY]
GO

CREATE INDEX Bzurnalas_IDX5 ON bzurnalas (bz_pirgh_id) ON [PRIMARY]
GO

CREATE INDEX Bzurnalas_IDX6 ON bzurnalas (bz_pargh_id) ON [PRIMARY]
GO

CREATE INDEX Bzurnalas_IDX7 ON bzurnalas (bz_mokh_id) ON [PRIMARY]
GO

CREATE INDEX ix_bzurnalas ON bzurnalas (bz_mav_id) ON [PRIMARY]
GO

-- A product's row in a warehouse: the application looks it up by product and warehouse.
CREATE INDEX IX_lik_pre_san ON likuciai (lik_pre_id, lik_san_id) ON [PRIMARY]
GO

-- The product columns of the FIFO layers and the purchase lines (the chain replaces the first by
-- the clustered fif_pre_id): the FIFO recompute and the price functions look a product's rows up
-- once per product of the firm. The purchase lines' product index keeps a name the key conversion
-- does not drop: it drops the older-rule names of indexes on reference columns, and the price
-- functions are called per product long after it.
CREATE INDEX fifas_idx7 ON fifas (fif_pre_id) ON [PRIMARY]
GO

CREATE INDEX IX_pirkimai_d_pre ON pirkimai_d (pird_pre_id) ON [PRIMARY]
GO

-- A purchase's lines, under the older name that the key conversion drops with the other indexes
-- on the reference columns it rewrites.
CREATE INDEX pirkimai_d_idx ON pirkimai_d (pird_pirh_id) ON [PRIMARY]
GO

-- The document number of payment lines, indexed twice as installations of that age had it (once
-- under the name the server's tuning wizard gave): a later version widens the column and drops
-- both first.
CREATE INDEX IX_MOKEJIMAI_D_7 ON mokejimai_d (mokd_dok_nr) ON [PRIMARY]
GO

CREATE INDEX mokd_dok_nr ON mokejimai_d (mokd_dok_nr) ON [PRIMARY]
GO
