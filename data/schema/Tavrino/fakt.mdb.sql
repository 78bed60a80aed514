-- c:\Tavrino\fakt.mdb: the documents and the work table of the unpaid-invoice
-- list. Conventions: data/schema/README.md.

-- The documents: orders, invoices, reminders, collection notices, credit notes.
-- The first seven fields stand first: lists that show the table's fields in
-- their order begin with them. Dates, totals and the per-document flags are
-- kept as the text the editor writes; the line fields i0-i17 (text), d0-d17
-- (quantity), c0-c17 (unit price), b0-b17 (rebate or mark-up percent) and
-- d20-d37 (VAT percent) hold the 18 lines.
CREATE TABLE fakt (
    Fakturanr LONG,
    Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    "Pris inkl" TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Forfallsdato TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Betalt TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Fakturadato TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Status TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Betdato TEXT(15) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Kundnr TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Adresse TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Adresse2 TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Postnr TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Sted TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Kontakt TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Email TEXT(40) NOT NULL DEFAULT '' COLLATE SWEDISH,
    vref TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Ladr TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Lpostnr TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Lsted TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Levdato TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Betbet TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Purredato TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Ladr2 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Rabatt TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    "Pris eks" TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Moms TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    "Rabatt inkl" TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    "Rabatt eks" TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i0 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i1 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i2 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i3 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i4 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i5 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i6 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i7 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i8 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i9 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i10 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i11 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i12 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i13 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i14 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i15 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i16 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    i17 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    d0 DOUBLE,
    d1 DOUBLE,
    d2 DOUBLE,
    d3 DOUBLE,
    d4 DOUBLE,
    d5 DOUBLE,
    d6 DOUBLE,
    d7 DOUBLE,
    d8 DOUBLE,
    d9 DOUBLE,
    d10 DOUBLE,
    d11 DOUBLE,
    d12 DOUBLE,
    d13 DOUBLE,
    d14 DOUBLE,
    d15 DOUBLE,
    d16 DOUBLE,
    d17 DOUBLE,
    c0 CURRENCY,
    c1 CURRENCY,
    c2 CURRENCY,
    c3 CURRENCY,
    c4 CURRENCY,
    c5 CURRENCY,
    c6 CURRENCY,
    c7 CURRENCY,
    c8 CURRENCY,
    c9 CURRENCY,
    c10 CURRENCY,
    c11 CURRENCY,
    c12 CURRENCY,
    c13 CURRENCY,
    c14 CURRENCY,
    c15 CURRENCY,
    c16 CURRENCY,
    c17 CURRENCY,
    b0 DOUBLE,
    b1 DOUBLE,
    b2 DOUBLE,
    b3 DOUBLE,
    b4 DOUBLE,
    b5 DOUBLE,
    b6 DOUBLE,
    b7 DOUBLE,
    b8 DOUBLE,
    b9 DOUBLE,
    b10 DOUBLE,
    b11 DOUBLE,
    b12 DOUBLE,
    b13 DOUBLE,
    b14 DOUBLE,
    b15 DOUBLE,
    b16 DOUBLE,
    b17 DOUBLE,
    d20 DOUBLE,
    d21 DOUBLE,
    d22 DOUBLE,
    d23 DOUBLE,
    d24 DOUBLE,
    d25 DOUBLE,
    d26 DOUBLE,
    d27 DOUBLE,
    d28 DOUBLE,
    d29 DOUBLE,
    d30 DOUBLE,
    d31 DOUBLE,
    d32 DOUBLE,
    d33 DOUBLE,
    d34 DOUBLE,
    d35 DOUBLE,
    d36 DOUBLE,
    d37 DOUBLE
);

-- Documents are found by their number: when a document is saved, searched
-- or opened from a list, and when a new one is numbered.
CREATE INDEX fakt_Fakturanr ON fakt (Fakturanr);

-- Four demonstration documents, numbered 1 to 4; the values stand in the
-- order of the fields: the first seven, the other header fields, then the
-- lines' texts, quantities, unit prices, percents and VAT percents.
INSERT INTO fakt VALUES (
    1, 'Andersson Bygg AB', '7062,50', '2026-02-11', 'Nej', '2026-01-12', 'F',
    '', '', 'Storgatan 12', '', '111 22', 'Stockholm', 'Erik Andersson', 'erik@anderssonbygg.se', '', '', '', '', ' ', '30', '', '', '', '5650,00', '1412,50', '0', '0',
    'Konsulttimmar', 'Resekostnad', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '',
    8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    650, 450, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    25, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO fakt VALUES (
    2, 'Berg & Söner HB', '8000,00', '2026-02-19', 'Ja', '2026-01-20', 'F',
    '2026-02-16', '', 'Kvarngatan 4', '', '411 05', 'Göteborg', 'Lars Berg', '', '', '', '', '', ' ', '30', '', '', '', '6400,00', '1600,00', '0', '0',
    'Skrivbord ek', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '',
    2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    3200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO fakt VALUES (
    3, 'Café Solrosen', '3437,50', '2026-03-04', 'Nej', '2026-02-02', 'O',
    '', '', 'Torget 3', '', '753 20', 'Uppsala', 'Anna Lind', '', '', '', '', '', ' ', '30', '', '', '', '2750,00', '687,50', '0', '0',
    'Kaffebryggare', 'Filterpapper', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '',
    1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    2400, 35, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    25, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO fakt VALUES (
    4, 'Nilssons Måleri', '3337,50', '2026-02-04', 'Nej', '2026-01-05', 'P',
    '', '', 'Verkstadsvägen 8', '', '211 19', 'Malmö', 'Per Nilsson', '', '', '', '', '', ' ', '30', '2026-02-20', '2026-03-06', '', '2670,00', '667,50', '0', '0',
    'Målarfärg 10 l', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '',
    3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    890, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Work table of the unpaid-invoice list: refilled for each use, always one row.
CREATE TABLE Forfallet (
    Fakturanr TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Sum TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Forfallsdato TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Fakturadato TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Status TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH
);
INSERT INTO Forfallet VALUES ('', '', '', '', '', '');

-- The price list: one record per product or service, every field text as
-- typed (prices and stock are numbers written as text; an empty stock is 0).
-- Delivered with four products, one more than the fewest the price list
-- keeps.
CREATE TABLE Produkter (
    Produkt TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Innpris TEXT(15) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Pris TEXT(15) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Antall TEXT(15) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Informasjon TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH
);
INSERT INTO Produkter (Produkt, Innpris, Pris, Antall, Informasjon) VALUES ('Konsultation', '0', '650', '', 'Per timme');
INSERT INTO Produkter (Produkt, Innpris, Pris, Antall, Informasjon) VALUES ('Målarfärg 10 l', '520', '890', '12', 'Vit, matt');
INSERT INTO Produkter (Produkt, Innpris, Pris, Antall, Informasjon) VALUES ('Pensel 50 mm', '35', '69', '40', 'Syntetborst');
INSERT INTO Produkter (Produkt, Innpris, Pris, Antall, Informasjon) VALUES ('Täckpapp', '89', '149', '8', 'Rulle 1 x 25 m');

-- Work table of the sales statistics: one row per product of a run, the
-- figures as the two-decimal texts the run shows; refilled for each run,
-- always one row.
CREATE TABLE Statistikk (
    Produkt TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Antall TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Pris TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Innpris TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Fortjeneste TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Totalsalg TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Totalkostnad TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Totalfortjeneste TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH
);
INSERT INTO Statistikk VALUES ('', '', '', '', '', '', '', '');
