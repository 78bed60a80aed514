-- c:\Tavrino\Mailut2.mdb: the stored e-mail texts of member invoices and
-- quotes. Conventions: data/schema/README.md.

-- One record, never more: body and sjekk are the member invoices' text and
-- its flag, body2 and Sjekk2 the quotes'. A flag of "0" means the text is
-- the standard one, which the e-mail window builds anew from the company
-- settings each time it opens; any other value (the window writes "1")
-- means the user has written the text, which is then offered as stored.
CREATE TABLE mail (
    body MEMO TEXT NOT NULL DEFAULT '' COLLATE SWEDISH,
    sjekk TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    body2 MEMO TEXT NOT NULL DEFAULT '' COLLATE SWEDISH,
    Sjekk2 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH
);
INSERT INTO mail (body, sjekk, body2, Sjekk2) VALUES ('', '0', '', '0');
