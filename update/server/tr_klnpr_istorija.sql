-- tr_klnpr_istorija: the change history of the clients' special goods (kln_prekes) in istorija.
-- One row per changed column of every changed row: on update where the old and the new text differ
-- while the row names who changed it, or where a value became null; on delete every value that was
-- there. Values are compared and stored as text, cut to 150 characters. A statement changing many
-- rows records each of them.
DO $$
DECLARE o record;
BEGIN
    FOR o IN SELECT g.tgname, g.tgrelid::regclass AS rel FROM pg_trigger g JOIN pg_class c ON c.oid = g.tgrelid
             WHERE NOT g.tgisinternal AND c.relnamespace = 'public'::regnamespace
               AND g.tgname IN ('tr_klnpr_istorija', 'tr_klnpr_istorija_del') LOOP
        EXECUTE format('DROP TRIGGER %I ON %s', o.tgname, o.rel);
    END LOOP;
END
$$;
GO
CREATE OR REPLACE FUNCTION tr_klnpr_istorija_fn() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'DELETE' THEN
        INSERT INTO istorija (ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_rdata, ist_koregavo)
        SELECT 'kln_prekes', left(rpad(d.klnpr_id::text, 10), 10), v.pav, left(v.old, 150), NULL, compat.getdate(),
               left(rpad(d.klnpr_koregavo::text, 10), 10)
        FROM deleted d CROSS JOIN LATERAL (VALUES
            (1, 'klnpr_id', rpad(d.klnpr_id::text, 10)),
            (2, 'klnpr_kln_id', rpad(d.klnpr_kln_id::text, 10)),
            (3, 'klnpr_pre_id', rpad(d.klnpr_pre_id::text, 10)),
            (4, 'klnpr_kaina', compat.to_text(d.klnpr_kaina)),
            (5, 'klnpr_kainap', compat.to_text(d.klnpr_kainap)),
            (6, 'klnpr_nuolaida', compat.to_text(d.klnpr_nuolaida)),
            (7, 'klnpr_pastaba', rpad(d.klnpr_pastaba::text, 239)),
            (8, 'klnpr_rdata', compat.to_text(d.klnpr_rdata::timestamp)),
            (9, 'klnpr_idata', compat.to_text(d.klnpr_idata::timestamp)),
            (10, 'klnpr_ivede', rpad(d.klnpr_ivede::text, 10)),
            (11, 'klnpr_koregavo', rpad(d.klnpr_koregavo::text, 10))) AS v(n, pav, old)
        WHERE v.old IS NOT NULL
        ORDER BY d.klnpr_id, v.n;
    ELSE
        INSERT INTO istorija (ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_rdata, ist_koregavo)
        SELECT 'kln_prekes', left(rpad(i.klnpr_id::text, 10), 10), v.pav, left(v.old, 150), left(v.new, 150),
               compat.getdate(), left(rpad(i.klnpr_koregavo::text, 10), 10)
        -- Old and new rows pair by key; a statement of one row pairs them whatever its key became.
        FROM deleted d JOIN inserted i ON d.klnpr_id = i.klnpr_id
                                       OR ((SELECT count(*) FROM deleted) = 1 AND (SELECT count(*) FROM inserted) = 1)
        CROSS JOIN LATERAL (VALUES
            (1, 'klnpr_id', rpad(d.klnpr_id::text, 10), rpad(i.klnpr_id::text, 10)),
            (2, 'klnpr_kln_id', rpad(d.klnpr_kln_id::text, 10), rpad(i.klnpr_kln_id::text, 10)),
            (3, 'klnpr_pre_id', rpad(d.klnpr_pre_id::text, 10), rpad(i.klnpr_pre_id::text, 10)),
            (4, 'klnpr_kaina', compat.to_text(d.klnpr_kaina), compat.to_text(i.klnpr_kaina)),
            (5, 'klnpr_kainap', compat.to_text(d.klnpr_kainap), compat.to_text(i.klnpr_kainap)),
            (6, 'klnpr_nuolaida', compat.to_text(d.klnpr_nuolaida), compat.to_text(i.klnpr_nuolaida)),
            (7, 'klnpr_pastaba', rpad(d.klnpr_pastaba::text, 239), rpad(i.klnpr_pastaba::text, 239)),
            (8, 'klnpr_rdata', compat.to_text(d.klnpr_rdata::timestamp), compat.to_text(i.klnpr_rdata::timestamp)),
            (9, 'klnpr_idata', compat.to_text(d.klnpr_idata::timestamp), compat.to_text(i.klnpr_idata::timestamp)),
            (10, 'klnpr_ivede', rpad(d.klnpr_ivede::text, 10), rpad(i.klnpr_ivede::text, 10)),
            (11, 'klnpr_koregavo', rpad(d.klnpr_koregavo::text, 10), rpad(i.klnpr_koregavo::text, 10))
        ) AS v(n, pav, old, new)
        WHERE (rtrim(v.old) COLLATE compat."Lithuanian_CI_AS" <> rtrim(v.new) AND i.klnpr_koregavo IS NOT NULL)
           OR (v.new IS NULL AND v.old IS NOT NULL)
        ORDER BY i.klnpr_id, v.n;
    END IF;
    RETURN NULL;
END
$$;
CREATE TRIGGER tr_klnpr_istorija AFTER UPDATE ON kln_prekes
    REFERENCING OLD TABLE AS deleted NEW TABLE AS inserted FOR EACH STATEMENT EXECUTE FUNCTION tr_klnpr_istorija_fn();
CREATE TRIGGER tr_klnpr_istorija_del AFTER DELETE ON kln_prekes
    REFERENCING OLD TABLE AS deleted FOR EACH STATEMENT EXECUTE FUNCTION tr_klnpr_istorija_fn();
GO
SET QUOTED_IDENTIFIER OFF
GO
SET ANSI_NULLS ON
GO
