-- tr_mokh_istorija: the change-history trigger of payments (mokejimai_h); what it records in
-- istorija is told in the stand-in's compat.history_trigger.
DO $$ BEGIN PERFORM compat.history_trigger('mokejimai_h', 'mokh'); END $$;
GO
