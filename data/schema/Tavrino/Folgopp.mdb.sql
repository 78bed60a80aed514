-- c:\Tavrino\Folgopp.mdb: the follow-up list, the diary of planned
-- contacts. Conventions: data/schema/README.md.

-- One planned contact per row, a copy of the card's contact data when it
-- was sent; no key, kept in the order of adding. Dato is the date as it
-- stood on the card (normally YYYY-MM-DD).
CREATE TABLE Folgopp (
    Dato TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Kontakt TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Telefon TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Mobil TEXT(15) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Email TEXT(40) NOT NULL DEFAULT '' COLLATE SWEDISH
);
-- More than the three entries the list keeps, so one can be deleted at once.
INSERT INTO Folgopp VALUES ('2026-04-15', 'Andersson Bygg AB', 'Erik Andersson', '08-123 45 67', '070-123 45 67',
                            'erik@anderssonbygg.se');
INSERT INTO Folgopp VALUES ('2026-04-15', 'Café Solrosen', 'Anna Lind', '018-55 66 77', '', '');
INSERT INTO Folgopp VALUES ('2026-05-04', 'Berg & Söner HB', 'Lars Berg', '031-22 33 44', '', '');
INSERT INTO Folgopp VALUES ('2026-06-01', 'Lindqvist Konsult AB', 'Maria Lindqvist', '08-765 43 21', '070-555 12 34',
                            'maria@lindqvistkonsult.se');
