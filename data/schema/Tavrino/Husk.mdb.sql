-- c:\Tavrino\Husk.mdb: the to-do list of the customer follow-up.
-- Conventions: data/schema/README.md.

-- One entry per date: the date and three notes. The date must be one (the
-- window's walks read it as a date); the notes keep 250 characters each.
-- text1 is spelled with a small t.
CREATE TABLE Huske (
    Dato REQUIRED DATE TEXT NOT NULL DEFAULT '' COLLATE SWEDISH,
    text1 TEXT(250) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Text2 TEXT(250) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Text3 TEXT(250) NOT NULL DEFAULT '' COLLATE SWEDISH
);
-- More than the three entries the list keeps, so one can be deleted at once.
INSERT INTO Huske VALUES ('2026-01-15', 'Beställ nya fakturablanketter.', '', '');
INSERT INTO Huske VALUES ('2026-04-20', 'Gå igenom kundregistret inför sommaren.', 'Ring Café Solrosen.', '');
INSERT INTO Huske VALUES ('2026-05-29', 'Momsdeklaration.', '', '');
INSERT INTO Huske VALUES ('2026-09-01', 'Planera höstens kampanj.', '', '');
