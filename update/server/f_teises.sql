-- f_teises: a user's ten-character rights string for one right: the first character "1" when the
-- right is shown to the user's group, the second "1" when it is enabled, the other eight "0".
-- Null when the user or the group's grant of that right is not known. The login and the right are
-- compared as the char columns they are (trailing blanks aside), so that an index on them can serve.
CREATE OR REPLACE FUNCTION f_teises(p_user text, p_obj text)
RETURNS varchar LANGUAGE sql STABLE AS $body$
    SELECT (CASE WHEN t.tei_visible = 1 THEN '1' ELSE '0' END || CASE WHEN t.tei_enable = 1 THEN '1' ELSE '0' END
            || '00000000')::varchar
      FROM useriai u JOIN teises t ON t.tei_usergrup_id = u.user_grup_id
     WHERE u.user_pav = rtrim(p_user)::bpchar AND t.tei_forma = rtrim(p_obj)::bpchar
     ORDER BY t.tei_enable DESC, t.tei_visible DESC
     LIMIT 1
$body$;
GO
