-- c:\Tavrino\Kunde.mdb: the customer follow-up register. Conventions:
-- data/schema/README.md.

-- One follow-up card per customer, found by its unique name Navn; the card
-- window presents them in the order of the names. The first six fields are
-- the columns the overview's headings name (Namn, Adress, Postnr, Ort,
-- Kontakt, Telefon); every field is text. The two dates hold a date as the
-- user typed it or the calendar wrote it (the card tests them, the table
-- does not); d1 ... d8 and e1 ... e8 are the card's document list.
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
-- The searches on the fields that several cards share.
CREATE INDEX kundSted ON kund (Sted);
CREATE INDEX kundPostnr ON kund (Postnr);
CREATE INDEX kundKontaktdato ON kund (Kontaktdato);

-- The customers of the customer register, with follow-up data, and one card
-- of the follow-up alone: more than the three the register keeps, so one
-- can be deleted at once.
INSERT INTO kund (Navn, Adresse, Postnr, Sted, Kontakt, Telefon, Adresse2, Fax, Mobil, Over, Kontaktdato, Fakturedato,
                  Kundetype, Felt1, Huske1, d1, e1)
    VALUES ('Andersson Bygg AB', 'Storgatan 12', '111 22', 'Stockholm', 'Erik Andersson', '08-123 45 67', '', '',
            '070-123 45 67', 'erik@anderssonbygg.se', '2026-04-15', '2026-04-30', 'Bygg', 'Stockholm',
            'Vill ha offert på takarbete i vår.', '2026-02-10', 'Faktura 10001');
INSERT INTO kund (Navn, Adresse, Postnr, Sted, Kontakt, Telefon, Adresse2, Fax, Mobil, Over, Kontaktdato, Fakturedato,
                  Kundetype, Felt1)
    VALUES ('Berg & Söner HB', 'Kvarngatan 4', '411 05', 'Göteborg', 'Lars Berg', '031-22 33 44', '', '', '', '',
            '2026-05-04', '', 'Bygg', 'Göteborg');
INSERT INTO kund (Navn, Adresse, Postnr, Sted, Kontakt, Telefon, Adresse2, Fax, Mobil, Over, Kontaktdato, Fakturedato,
                  Kundetype, Felt1, Huske1)
    VALUES ('Café Solrosen', 'Torget 3', '753 20', 'Uppsala', 'Anna Lind', '018-55 66 77', '', '', '', '',
            '2026-04-15', '', 'Restaurang', 'Uppsala', 'Ringer om catering till sommaren.');
INSERT INTO kund (Navn, Adresse, Postnr, Sted, Kontakt, Telefon, Adresse2, Fax, Mobil, Over, Kontaktdato, Fakturedato,
                  Kundetype, Felt1)
    VALUES ('Lindqvist Konsult AB', 'Drottninggatan 50', '111 21', 'Stockholm', 'Maria Lindqvist', '08-765 43 21', '',
            '', '070-555 12 34', 'maria@lindqvistkonsult.se', '2026-06-01', '', 'Konsult', 'Stockholm');
INSERT INTO kund (Navn, Adresse, Postnr, Sted, Kontakt, Telefon, Adresse2, Fax, Mobil, Over, Kontaktdato, Fakturedato,
                  Kundetype, Felt1)
    VALUES ('Nilssons Måleri', 'Verkstadsvägen 8', '211 19', 'Malmö', 'Per Nilsson', '040-98 76 54', '', '', '', '',
            '', '', 'Måleri', 'Malmö');
INSERT INTO kund (Navn, Adresse, Postnr, Sted, Kontakt, Telefon, Adresse2, Fax, Mobil, Over, Kontaktdato, Fakturedato,
                  Kundetype, Felt1)
    VALUES ('Ödmans Trädgård', 'Parkvägen 21', '582 22', 'Linköping', 'Karin Ödman', '013-44 55 66', 'Box 12', '',
            '073-111 22 33', 'info@odmanstradgard.se', '', '', 'Trädgård', 'Linköping');

-- The work table of "Sök och Lista": the matches of the last search, each
-- with the search text it matched; between two searches it keeps one row.
CREATE TABLE Folgupp (
    Variabel TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Kontakt TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Telefon TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH
);
INSERT INTO Folgupp VALUES ('', '', '', '');
