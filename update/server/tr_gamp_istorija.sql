-- tr_gamp_istorija: the change-history trigger of the output lines of production (gamyba_p);
-- what it records in istorija is told in the stand-in's compat.history_trigger.
DO $$ BEGIN PERFORM compat.history_trigger('gamyba_p', 'gamp'); END $$;
GO
