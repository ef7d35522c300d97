-- sp_getapplock as SQL Server answers it, on the server's advisory locks: 0 granted, -1 not granted
-- within @LockTimeout milliseconds (0: do not wait; negative or null: wait as long as it takes).
-- A session lock lasts until sp_releaseapplock or the end of the session, a transaction lock until
-- the end of the transaction. Only the modes Exclusive and Shared are there.
CREATE FUNCTION compat.sp_getapplock(resource text, lockmode text, lockowner text DEFAULT 'Transaction',
                                     locktimeout integer DEFAULT NULL, dbprincipal text DEFAULT 'public')
RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
    k bigint := hashtextextended('applock:' || lower(resource), 0);
    shared boolean;
    session boolean;
    got boolean;
    deadline timestamptz;
BEGIN
    IF lower(lockmode) NOT IN ('exclusive', 'shared') THEN
        RAISE EXCEPTION USING ERRCODE = '0A000',
            MESSAGE = format('sp_getapplock with @LockMode = ''%s'' is not supported by the stand-in.', lockmode);
    END IF;
    IF lower(coalesce(lockowner, 'transaction')) NOT IN ('session', 'transaction') THEN
        RAISE EXCEPTION USING ERRCODE = '22023',
            MESSAGE = format('The parameter @LockOwner has an invalid value ''%s''.', lockowner);
    END IF;
    shared := lower(lockmode) = 'shared';
    session := lower(coalesce(lockowner, 'transaction')) = 'session';
    IF locktimeout IS NOT NULL AND locktimeout >= 0 THEN
        deadline := clock_timestamp() + locktimeout * interval '1 millisecond';
    END IF;
    LOOP
        got := CASE
            WHEN session AND shared THEN pg_try_advisory_lock_shared(k)
            WHEN session THEN pg_try_advisory_lock(k)
            WHEN shared THEN pg_try_advisory_xact_lock_shared(k)
            ELSE pg_try_advisory_xact_lock(k) END;
        IF got THEN RETURN 0; END IF;
        IF deadline IS NOT NULL AND clock_timestamp() >= deadline THEN RETURN -1; END IF;
        PERFORM pg_sleep(0.05);
    END LOOP;
END
$$;
