-- tr_klnpr_istorija: the change-history trigger of the clients' special goods (kln_prekes); what it
-- records in istorija is told in the stand-in's compat.history_trigger.
DO $$ BEGIN PERFORM compat.history_trigger('kln_prekes', 'klnpr'); END $$;
GO
