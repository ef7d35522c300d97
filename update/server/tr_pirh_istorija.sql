-- tr_pirh_istorija: the change-history trigger of purchases (pirkimai_h); what it records in istorija
-- is told in the stand-in's compat.history_trigger.
DO $$ BEGIN PERFORM compat.history_trigger('pirkimai_h', 'pirh'); END $$;
GO
