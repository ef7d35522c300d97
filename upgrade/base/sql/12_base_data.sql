-- Base data that every database holds, with or without a firm's documents: the settings row,
-- the number counters of the document tables, the payment operations 1 to 18 and the currencies.

-- The one settings row. Price mode 2 (net price master, amounts rounded to cents), VAT 18 %, home
-- currency LTL. The flags that later steps fill where they are null start null.
INSERT INTO para (para_1, para_6, para_11, para_21, para_35, para_36, para_37, para_43, para_51, para_56, para_58,
    para_kasa, para_skolap, para_skolat, para_avansasp, para_avansast, para_eka, para_atsargos, para_pajamos)
VALUES (2, 2, 18, 'LTL', 0, NULL, 0, NULL, 0, NULL, NULL,
    '271', '241', '443', '', '', '272', '201', '500')
GO

-- Counters of the char(10) keys and of the document numbers; the demo firm raises them to the
-- largest value it uses.
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('prekes', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('klientai', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('darbuotojai', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pardavimai_h', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pardavimai_d', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pardavimai_nr', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pardavimai_sf_nr', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pardavimaig_h', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pardavimaig_d', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pardavimaig_nr', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pirkimai_h', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pirkimai_d', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pirkimai_nr', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pirkimaig_h', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pirkimaig_d', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pirkimaig_nr', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('perkelimai_h', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('perkelimai_d', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('perkelimai_nr', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('inventorizacija_h', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('inventorizacija_d', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('inventorizacija_nr', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('uzsakymaip_h', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('uzsakymaip_d', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('uzsakymaip_nr', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('uzsakymait_h', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('uzsakymait_d', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('uzsakymait_nr', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('bzurnalas', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('bz_nr', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pos_h', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pos_d', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pos_nr', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('mokejimai_h', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('mokejimai_d', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('mok_avansas', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('mok_avansas_nr', 0)
INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('fifas', 0)
GO

-- Payment operations: one statement each, so that the server numbers them 1 to 18 in this order;
-- the steps that add operations expect the next numbers to follow.
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Grynieji pinigai (kasa)')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Grynieji pinigai (kasa), grąžinimas')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Bankas')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Bankas, grąžinimas')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Darbuotojų skolos')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Darbuotojų skolos, grąžinimas')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Kasos aparatas (EKA)')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Kasos aparatas (EKA), grąžinimas')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Pirkėjo skolos apmokėjimas')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Tiekėjo skolos apmokėjimas')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Pirkėjui grąžinti pinigai')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Tiekėjo grąžinti pinigai')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Gautas avansas')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Sumokėtas avansas')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Sumokėto avanso įskaitymas')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Gauto avanso įskaitymas')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Kitos išlaidos')
INSERT INTO mok_operacijos (moko_pav) VALUES (N'Kitos pajamos')
GO

INSERT INTO valiuta (val_id, val_pav) VALUES ('LTL', N'Litas')
INSERT INTO valiuta (val_id, val_pav) VALUES ('EUR', N'Euras')
INSERT INTO valiuta (val_id, val_pav) VALUES ('USD', N'JAV doleris')
GO
