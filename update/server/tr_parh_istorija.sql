-- tr_parh_istorija: the change-history trigger of sales (pardavimai_h); what it records in istorija
-- is told in the stand-in's compat.history_trigger.
DO $$ BEGIN PERFORM compat.history_trigger('pardavimai_h', 'parh'); END $$;
GO
