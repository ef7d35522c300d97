-- tr_pirgh_istorija: the change-history trigger of purchase returns (pirkimaig_h); what it records in istorija
-- is told in the stand-in's compat.history_trigger.
DO $$ BEGIN PERFORM compat.history_trigger('pirkimaig_h', 'pirgh'); END $$;
GO
