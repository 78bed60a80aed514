-- c:\Tavrino\Medlem.mdb: the member register. Conventions:
-- data/schema/README.md.

-- One member per row, found by the unique name Navn; the member card
-- presents them in the order of the names. The table has the follow-up
-- card's layout: the first six fields are the columns the overview's
-- headings name (Namn, Adress, Postnr, Ort, Kontakt, Telefon), and every
-- field is text. The two dates hold a date as the user typed it or the
-- calendar wrote it; member invoicing selects members by the exact text of
-- Kontaktdato, Fakturedato, Kundetype or Felt1 ... Felt4.
CREATE TABLE kund (
    Navn REQUIRED TEXT(50) NOT NULL DEFAULT '' UNIQUE COLLATE SWEDISH,
    Adresse TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Postnr TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Sted TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Kontakt TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Telefon TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Adresse2 TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Fax TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Mobil TEXT(15) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Over TEXT(40) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Kontaktdato TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Fakturedato TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Kundetype TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Felt1 TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Felt2 TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Felt3 TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Felt4 TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Huske1 TEXT(250) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Huske2 TEXT(250) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Huske3 TEXT(250) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Huske4 TEXT(250) NOT NULL DEFAULT '' COLLATE SWEDISH,
    d1 TEXT(13) NOT NULL DEFAULT '' COLLATE SWEDISH,
    d2 TEXT(13) NOT NULL DEFAULT '' COLLATE SWEDISH,
    d3 TEXT(13) NOT NULL DEFAULT '' COLLATE SWEDISH,
    d4 TEXT(13) NOT NULL DEFAULT '' COLLATE SWEDISH,
    d5 TEXT(13) NOT NULL DEFAULT '' COLLATE SWEDISH,
    d6 TEXT(13) NOT NULL DEFAULT '' COLLATE SWEDISH,
    d7 TEXT(13) NOT NULL DEFAULT '' COLLATE SWEDISH,
    d8 TEXT(13) NOT NULL DEFAULT '' COLLATE SWEDISH,
    e1 TEXT(25) NOT NULL DEFAULT '' COLLATE SWEDISH,
    e2 TEXT(25) NOT NULL DEFAULT '' COLLATE SWEDISH,
    e3 TEXT(25) NOT NULL DEFAULT '' COLLATE SWEDISH,
    e4 TEXT(25) NOT NULL DEFAULT '' COLLATE SWEDISH,
    e5 TEXT(25) NOT NULL DEFAULT '' COLLATE SWEDISH,
    e6 TEXT(25) NOT NULL DEFAULT '' COLLATE SWEDISH,
    e7 TEXT(25) NOT NULL DEFAULT '' COLLATE SWEDISH,
    e8 TEXT(25) NOT NULL DEFAULT '' COLLATE SWEDISH
);
-- The searches on the fields that several members share.
CREATE INDEX kundSted ON kund (Sted);
CREATE INDEX kundPostnr ON kund (Postnr);
CREATE INDEX kundKundetype ON kund (Kundetype);

-- A few members of an association, more than the three the register keeps
-- so that one can be deleted at once; three share the member type
-- "Senior" and two the next invoice date, for a list and a member run.
INSERT INTO kund (Navn, Adresse, Postnr, Sted, Kontakt, Telefon, Adresse2, Fax, Mobil, Over, Kontaktdato, Fakturedato,
                  Kundetype, Felt1, Huske1, d1, e1)
    VALUES ('Bergström, Karin', 'Skolgatan 4', '903 29', 'Umeå', '', '090-12 34 56', '', '', '070-234 56 78',
            'karin.bergstrom@exempel.se', '2026-05-01', '2026-04-01', 'Senior', 'Styrelse',
            'Kassör sedan 2024.', '2026-01-15', 'Faktura 10001');
INSERT INTO kund (Navn, Adresse, Postnr, Sted, Kontakt, Telefon, Adresse2, Fax, Mobil, Over, Kontaktdato, Fakturedato,
                  Kundetype, Felt1)
    VALUES ('Ekström, Lars', 'Storgatan 18', '903 26', 'Umeå', '', '090-65 43 21', '', '', '073-111 22 33',
            'lars.ekstrom@exempel.se', '', '2026-04-01', 'Senior', '');
INSERT INTO kund (Navn, Adresse, Postnr, Sted, Kontakt, Telefon, Adresse2, Fax, Mobil, Over, Kontaktdato, Fakturedato,
                  Kundetype, Felt1)
    VALUES ('Holm, Sara', 'Björkvägen 7', '904 22', 'Umeå', 'Anna Holm', '', 'Lgh 1102', '', '076-987 65 43',
            '', '', '', 'Junior', 'Fotboll');
INSERT INTO kund (Navn, Adresse, Postnr, Sted, Kontakt, Telefon, Adresse2, Fax, Mobil, Over, Kontaktdato, Fakturedato,
                  Kundetype, Felt1)
    VALUES ('Nyström, Erik', 'Hamngatan 2', '931 31', 'Skellefteå', '', '0910-77 88 99', '', '', '070-555 66 77',
            'erik.nystrom@exempel.se', '2026-06-15', '', 'Senior', 'Fotboll');
INSERT INTO kund (Navn, Adresse, Postnr, Sted, Kontakt, Telefon, Adresse2, Fax, Mobil, Over, Kontaktdato, Fakturedato,
                  Kundetype, Felt1)
    VALUES ('Öberg, Maja', 'Åvägen 11', '903 38', 'Umeå', 'Per Öberg', '090-22 11 00', '', '', '072-444 33 22',
            'maja.oberg@exempel.se', '', '', 'Junior', '');

-- The work table of "Sök och Lista": the matches of the last search, each
-- with the search text it matched and the member's mobile number in
-- Kontakt; between two searches it keeps one row.
CREATE TABLE Folgupp (
    Variabel TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Kontakt TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Telefon TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH
);
INSERT INTO Folgupp VALUES ('', '', '', '');
