-- tr_pargh_istorija: the change-history trigger of sale returns (pardavimaig_h); what it records in istorija
-- is told in the stand-in's compat.history_trigger.
DO $$ BEGIN PERFORM compat.history_trigger('pardavimaig_h', 'pargh'); END $$;
GO
