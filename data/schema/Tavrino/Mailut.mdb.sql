-- c:\Tavrino\Mailut.mdb: the stored e-mail texts of the document kinds, in
-- one record that every e-mail window reads and writes; nothing adds or
-- deletes a record. Each kind has its text and its flag: "0" while the text
-- is not the user's own (the window then writes its standard text, built
-- anew from the company's reference and name), "1" once the user has
-- changed it. A line break in a text is CR LF; the windows allow 1500
-- characters.
--
--   body,  sjekk    invoice              body4, sjekk4   collection notice
--   body2, Sjekk2   order confirmation   body5, sjekk5   credit note
--   body3, sjekk3   reminder
--
-- Delivered with every text empty and every flag "0".
-- Conventions: data/schema/README.md.

CREATE TABLE mail (
    body MEMO TEXT NOT NULL DEFAULT '' COLLATE SWEDISH,
    sjekk TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    body2 MEMO TEXT NOT NULL DEFAULT '' COLLATE SWEDISH,
    Sjekk2 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    body3 MEMO TEXT NOT NULL DEFAULT '' COLLATE SWEDISH,
    sjekk3 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    body4 MEMO TEXT NOT NULL DEFAULT '' COLLATE SWEDISH,
    sjekk4 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    body5 MEMO TEXT NOT NULL DEFAULT '' COLLATE SWEDISH,
    sjekk5 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH
);

INSERT INTO mail (body, sjekk, body2, Sjekk2, body3, sjekk3, body4, sjekk4, body5, sjekk5)
    VALUES ('', '0', '', '0', '', '0', '', '0', '', '0');
