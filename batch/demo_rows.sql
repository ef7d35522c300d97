-- What the demo (scripts/demo, scripts/batch_demo) lays on the demo firm once the upgrade chain has
-- brought it to its last version, so that both batch programs have work, with the chain's own
-- columns: a customer's car, two finished service orders of the series VORP dated today with their
-- lines, the Vilnius branch's address and mail server (the port of the demo's mail sink is set by
-- the script; its employee jonas sends the reminders) and the banks' SWIFT codes. The invoices print
-- with the print templates that the chain registered for the layouts serv_sf1 and serv_dok2. The
-- firm's customers in Lithuania with an address and sales long overdue get the reminders. T-SQL
-- through the stand-in, batches separated by GO lines.

-- The car of the first customer.
INSERT INTO auto_markes (autma_pav) VALUES ('Volvo')
GO
INSERT INTO auto_modeliai (autmo_autma_id, autmo_pav) SELECT MAX(autma_id), 'V70' FROM auto_markes
GO
INSERT INTO kln_auto (klnau_kln_id, klnau_vnr, klnau_autma_id, klnau_autmo_id)
SELECT '1', 'ABC 123', MAX(autmo_autma_id), MAX(autmo_id) FROM auto_modeliai
GO

-- Two finished orders (status 10) of today in the central warehouse, not exported yet, each with a
-- labour line (hours) and a part (pieces).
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
SELECT serh_id, '24', 1.5, 30, 36.3, 30, 36.3, 21, 2, 1 FROM servisas_h WHERE serh_serija = 'VORP'
GO
INSERT INTO servisas_d (serd_serh_id, serd_pre_id, serd_kiekis, serd_pard, serd_pardp, serd_pard_k, serd_pardp_k,
                        serd_pvm, serd_tipas, serd_eilnr)
SELECT serh_id, '1', 4, 2.5, 3.025, 2.5, 3.025, 21, 1, 2 FROM servisas_h WHERE serh_serija = 'VORP'
GO

-- The Vilnius branch: its address, printed on the invoices of its warehouses' orders, and its mail
-- going through the demo's sink on this machine, without a login.
UPDATE filialai SET fil_adresas = N'Gedimino pr. 1', fil_mie_id = (SELECT MIN(mie_id) FROM miestai WHERE mie_pav = 'Vilnius'),
                    fil_smtp = '127.0.0.1', fil_smtp_ssl = 0, fil_smtp_user = '', fil_smtp_slap = '', fil_cc = '',
                    fil_bcc = ''
WHERE fil_id = 1
GO
UPDATE bankai SET ban_swift = 'DEMOLT21' WHERE ban_id = 1
GO
UPDATE bankai SET ban_swift = 'DEMOLT22' WHERE ban_id = 2
GO
