-- tr_serh_istorija: the change-history trigger of service orders (servisas_h); what it records in istorija
-- is told in the stand-in's compat.history_trigger.
DO $$ BEGIN PERFORM compat.history_trigger('servisas_h', 'serh'); END $$;
GO
