-- tr_pre_istorija: the change-history trigger of the goods catalogue (prekes); what it records in
-- istorija is told in the stand-in's compat.history_trigger.
DO $$ BEGIN PERFORM compat.history_trigger('prekes', 'pre'); END $$;
GO
