-- f_repl: the text with every occurrence of each character of the list removed, the others kept in
-- their order. A null text gives null; a null or empty list leaves the text as it is.
CREATE OR REPLACE FUNCTION f_repl(p_text text, p_chars text) RETURNS text
LANGUAGE sql IMMUTABLE AS $body$
    SELECT translate(p_text, COALESCE(p_chars, ''), '')
$body$;
GO
