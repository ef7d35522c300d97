-- tr_bz_istorija: the change-history trigger of the old journal (bzurnalas); what it records in
-- istorija is told in the stand-in's compat.history_trigger.
DO $$ BEGIN PERFORM compat.history_trigger('bzurnalas', 'bz'); END $$;
GO
