-- Base schema: the foreign keys of the base tables, under the names of the older naming rule that
-- the chain drops or rebuilds by name. Laid after every table exists, since some point both ways
-- (serial numbers and purchase lines).

ALTER TABLE prekes ADD CONSTRAINT FK_prekes_pgrupes FOREIGN KEY (pre_pgr_id) REFERENCES pgrupes (pgr_id)
GO

ALTER TABLE prekes ADD CONSTRAINT FK_prekes_gamintojai FOREIGN KEY (pre_gam_id) REFERENCES gamintojai (gam_id)
GO

ALTER TABLE prekes ADD CONSTRAINT FK_prekes_sertifikatai FOREIGN KEY (pre_ser_id) REFERENCES sertifikatai (ser_id)
GO

ALTER TABLE prekes ADD CONSTRAINT FK_prekes_splanas FOREIGN KEY (pre_spl_id) REFERENCES splanas (spl_id)
GO

ALTER TABLE klientai ADD CONSTRAINT FK_klientai_kgrupes FOREIGN KEY (kln_kgr_id) REFERENCES kgrupes (kgr_id)
GO

ALTER TABLE klientai ADD CONSTRAINT FK_klientai_vezejai FOREIGN KEY (kln_vez_id) REFERENCES vezejai (vez_id)
GO

ALTER TABLE teisiu_formos ADD CONSTRAINT FK_teisiu_formos_teigrupes FOREIGN KEY (teif_tgr_id) REFERENCES teigrupes (tgr_id)
GO

ALTER TABLE autooperacijos_d ADD CONSTRAINT FK_autooperacijos_d_autooperacijos_h FOREIGN KEY (aopd_aoph_id) REFERENCES autooperacijos_h (aoph_id)
GO

ALTER TABLE likuciai ADD CONSTRAINT FK_likuciai_prekes FOREIGN KEY (lik_pre_id) REFERENCES prekes (pre_id)
GO

ALTER TABLE likuciai ADD CONSTRAINT FK_likuciai_sandeliai FOREIGN KEY (lik_san_id) REFERENCES sandeliai (san_id)
GO

ALTER TABLE serijiniai ADD CONSTRAINT FK_serijiniai_sandeliai FOREIGN KEY (sn_san_id) REFERENCES sandeliai (san_id)
GO

ALTER TABLE serijiniai ADD CONSTRAINT FK_serijiniai_pirkimai_d1 FOREIGN KEY (sn_pird_id_graz) REFERENCES pirkimai_d (pird_id)
GO

ALTER TABLE pirkimai_d ADD CONSTRAINT FK_pirkimai_d_serijiniai FOREIGN KEY (pird_sn_id) REFERENCES serijiniai (sn_id)
GO

ALTER TABLE pirkimai_h ADD CONSTRAINT FK_pirkimai_h_klientai FOREIGN KEY (pirh_kln_id) REFERENCES klientai (kln_id)
GO

ALTER TABLE pirkimaig_h ADD CONSTRAINT pirkimaig_h_fk2 FOREIGN KEY (pirgh_kln_id) REFERENCES klientai (kln_id)
GO

ALTER TABLE kln_adresai ADD CONSTRAINT FK_kln_adresai_klientai FOREIGN KEY (klna_kln_id) REFERENCES klientai (kln_id)
GO

ALTER TABLE sandeliai ADD CONSTRAINT FK_sandeliai_filialai FOREIGN KEY (san_fil_id) REFERENCES filialai (fil_id)
GO

ALTER TABLE sandeliai ADD CONSTRAINT FK_sandeliai_sgrupes FOREIGN KEY (san_sgr_id) REFERENCES sgrupes (sgr_id)
GO

ALTER TABLE inventorizacija_d ADD CONSTRAINT inventorizacija_d_fk2 FOREIGN KEY (invd_invh_id) REFERENCES inventorizacija_h (invh_id)
GO

ALTER TABLE uzsakymaip_h ADD CONSTRAINT FK_uzsakymaip_h_sandeliai_uzsph_san_id FOREIGN KEY (uzsph_san_id) REFERENCES sandeliai (san_id)
GO

ALTER TABLE uzsakymaip_h ADD CONSTRAINT FK_uzsakymaip_h_klientai_uzsph_kln_id FOREIGN KEY (uzsph_kln_id) REFERENCES klientai (kln_id)
GO

ALTER TABLE uzsakymait_h ADD CONSTRAINT FK_uzsakymait_h_sandeliai_uzsth_san_id FOREIGN KEY (uzsth_san_id) REFERENCES sandeliai (san_id)
GO

ALTER TABLE uzsakymait_h ADD CONSTRAINT FK_uzsakymait_h_klientai_uzsth_kln_id FOREIGN KEY (uzsth_kln_id) REFERENCES klientai (kln_id)
GO

ALTER TABLE pardavimai_h ADD CONSTRAINT pardavimai_h_fk5 FOREIGN KEY (parh_parkh_id) REFERENCES pardavimaik_h (parkh_id)
GO

ALTER TABLE pardavimai_d ADD CONSTRAINT pardavimai_d_fk3 FOREIGN KEY (pard_parkd_id) REFERENCES pardavimaik_d (parkd_id)
GO

ALTER TABLE pardavimaik_d ADD CONSTRAINT pardavimaik_d_fk FOREIGN KEY (parkd_parkh_id) REFERENCES pardavimaik_h (parkh_id)
GO

ALTER TABLE pardavimaik_d ADD CONSTRAINT pardavimaik_d_fk2 FOREIGN KEY (parkd_pre_id) REFERENCES prekes (pre_id)
GO

ALTER TABLE pardavimaik_d ADD CONSTRAINT pardavimaik_d_fk3 FOREIGN KEY (parkd_san_id) REFERENCES sandeliai (san_id)
GO

-- The old journal's links to its source documents, under the names a database of that age carries
-- (step 3.53 drops them with the link columns; 2.65 replaces the advances' key by one of the
-- current rule).
ALTER TABLE bzurnalas ADD CONSTRAINT bzurnalas_fk FOREIGN KEY (bz_parh_id) REFERENCES pardavimai_h (parh_id)
GO

ALTER TABLE bzurnalas ADD CONSTRAINT bzurnalas_fk3 FOREIGN KEY (bz_pargh_id) REFERENCES pardavimaig_h (pargh_id)
GO

ALTER TABLE bzurnalas ADD CONSTRAINT fk_bzurnalas_pirkimai_h FOREIGN KEY (bz_pirh_id) REFERENCES pirkimai_h (pirh_id)
GO

ALTER TABLE bzurnalas ADD CONSTRAINT bzurnalas_fk2 FOREIGN KEY (bz_pirgh_id) REFERENCES pirkimaig_h (pirgh_id)
GO

ALTER TABLE bzurnalas ADD CONSTRAINT fk_bzurnalas_mokejimai_h FOREIGN KEY (bz_mokh_id) REFERENCES mokejimai_h (mokh_id)
GO

ALTER TABLE bzurnalas ADD CONSTRAINT FK_bzurnalas_mok_avansas FOREIGN KEY (bz_mav_id) REFERENCES mok_avansas (mav_id)
GO
