-- What the batch programs' demo (scripts/batch_demo) adds to the seeded demo firm so that both
-- programs have work: a customer's car, two finished service orders of the series VORP dated today
-- with their lines, the print template of the invoice layout serv_sf1, and the mail server of the
-- Vilnius branch, whose employee jonas sends the reminders (the port of the demo's mail sink is set
-- by the script). The firm's customers in Lithuania with an address and sales long overdue get the
-- reminders. T-SQL through the stand-in, batches separated by GO lines.

-- The car of the first customer.
INSERT INTO auto_markes (autma_pav) VALUES ('Volvo')
GO
INSERT INTO auto_modeliai (autmo_autma_id, autmo_pav) SELECT MAX(autma_id), 'V70' FROM auto_markes
GO
INSERT INTO kln_auto (klnau_kln_id, klnau_vnr, klnau_autma_id, klnau_autmo_id)
SELECT '1', 'ABC 123', MAX(autmo_autma_id), MAX(autmo_id) FROM auto_modeliai
GO

-- Two finished orders (status 10) of today, not exported yet, each with a labour line and a part.
INSERT INTO servisas_h (serh_kln_id, serh_val_id, serh_kln_mokpvm, serh_nr, serh_serija, serh_sf_nr, serh_data,
                        serh_vnr, serh_klnau_id, serh_stat_id, serh_rekb_id, serh_san_id, serh_km, serh_pastaba,
                        serh_poz1)
SELECT '1', 'EUR', 1, 'SU-1001', 'VORP', '000101', CONVERT(date, GETDATE()), 'ABC 123', MAX(klnau_id), 10,
       (SELECT MIN(rekb_id) FROM rek_bankai), 'A', 120500, N'Kita techninė apžiūra po 15 000 km', 0
FROM kln_auto
GO
INSERT INTO servisas_h (serh_kln_id, serh_val_id, serh_kln_mokpvm, serh_nr, serh_serija, serh_sf_nr, serh_data,
                        serh_vnr, serh_klnau_id, serh_stat_id, serh_rekb_id, serh_san_id, serh_km, serh_poz1)
SELECT '1', 'EUR', 1, 'SU-1002', 'VORP', '000102', CONVERT(date, GETDATE()), 'ABC 123', MAX(klnau_id), 10,
       (SELECT MIN(rekb_id) FROM rek_bankai), 'A', 121020, 0
FROM kln_auto
GO
INSERT INTO servisas_d (serd_serh_id, serd_pre_id, serd_kiekis, serd_pard, serd_pardp, serd_pard_k, serd_pardp_k,
                        serd_pvm, serd_tipas, serd_eilnr)
SELECT serh_id, '24', 1.5, 30, 35.4, 30, 35.4, 18, 2, 1 FROM servisas_h WHERE serh_serija = 'VORP'
GO
INSERT INTO servisas_d (serd_serh_id, serd_pre_id, serd_kiekis, serd_pard, serd_pardp, serd_pard_k, serd_pardp_k,
                        serd_pvm, serd_tipas, serd_eilnr)
SELECT serh_id, '1', 4, 2.5, 2.95, 2.5, 2.95, 18, 1, 2 FROM servisas_h WHERE serh_serija = 'VORP'
GO

-- The invoice template of service orders on the layout serv_sf1.
INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas, sab_text0, sab_text1)
VALUES (N'Paslaugų PVM sąskaita faktūra', 'serv_dok', 'serv_sf1', N'Užsakymas <*alltrim(m.serh_nr)*>',
        N'Ačiū, kad naudojatės mūsų paslaugomis')
GO

-- The Vilnius branch sends its mail through the demo's sink on this machine, without a login.
UPDATE filialai SET fil_smtp = '127.0.0.1', fil_smtp_ssl = 0, fil_smtp_user = '', fil_smtp_slap = '', fil_cc = '',
                    fil_bcc = ''
WHERE fil_id = 1
GO
