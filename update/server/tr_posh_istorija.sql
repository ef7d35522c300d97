-- tr_posh_istorija: the change-history trigger of cash-register receipts (pos_h); what it records in
-- istorija is told in the stand-in's compat.history_trigger.
DO $$ BEGIN PERFORM compat.history_trigger('pos_h', 'posh'); END $$;
GO
