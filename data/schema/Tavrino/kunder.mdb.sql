-- c:\Tavrino\kunder.mdb: the customer register. Conventions:
-- data/schema/README.md.

-- One record per invoicing customer, found by its unique name Navn. The ten
-- address fields stand first, in the order the register transfers copy them;
-- then the customer number Felt1 (text: "007" is not "7"), the delivery
-- address (an emptied delivery post code or town is kept as one blank), the
-- payment days and the customer's document numbers a0 to a99, filled from a0
-- upward by every save of a document or quote for the customer.
CREATE TABLE Kunde (
    Navn REQUIRED TEXT(50) NOT NULL DEFAULT '' UNIQUE COLLATE SWEDISH,
    Adr1 TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Adr2 TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Postnr TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Sted TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Tlf TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Fax TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Mob TEXT(15) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Email TEXT(40) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Kontakt TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Felt1 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Ladr TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Lpostnr TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Lsted TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Betbet LONG,
    a0 LONG,
    a1 LONG,
    a2 LONG,
    a3 LONG,
    a4 LONG,
    a5 LONG,
    a6 LONG,
    a7 LONG,
    a8 LONG,
    a9 LONG,
    a10 LONG,
    a11 LONG,
    a12 LONG,
    a13 LONG,
    a14 LONG,
    a15 LONG,
    a16 LONG,
    a17 LONG,
    a18 LONG,
    a19 LONG,
    a20 LONG,
    a21 LONG,
    a22 LONG,
    a23 LONG,
    a24 LONG,
    a25 LONG,
    a26 LONG,
    a27 LONG,
    a28 LONG,
    a29 LONG,
    a30 LONG,
    a31 LONG,
    a32 LONG,
    a33 LONG,
    a34 LONG,
    a35 LONG,
    a36 LONG,
    a37 LONG,
    a38 LONG,
    a39 LONG,
    a40 LONG,
    a41 LONG,
    a42 LONG,
    a43 LONG,
    a44 LONG,
    a45 LONG,
    a46 LONG,
    a47 LONG,
    a48 LONG,
    a49 LONG,
    a50 LONG,
    a51 LONG,
    a52 LONG,
    a53 LONG,
    a54 LONG,
    a55 LONG,
    a56 LONG,
    a57 LONG,
    a58 LONG,
    a59 LONG,
    a60 LONG,
    a61 LONG,
    a62 LONG,
    a63 LONG,
    a64 LONG,
    a65 LONG,
    a66 LONG,
    a67 LONG,
    a68 LONG,
    a69 LONG,
    a70 LONG,
    a71 LONG,
    a72 LONG,
    a73 LONG,
    a74 LONG,
    a75 LONG,
    a76 LONG,
    a77 LONG,
    a78 LONG,
    a79 LONG,
    a80 LONG,
    a81 LONG,
    a82 LONG,
    a83 LONG,
    a84 LONG,
    a85 LONG,
    a86 LONG,
    a87 LONG,
    a88 LONG,
    a89 LONG,
    a90 LONG,
    a91 LONG,
    a92 LONG,
    a93 LONG,
    a94 LONG,
    a95 LONG,
    a96 LONG,
    a97 LONG,
    a98 LONG,
    a99 LONG
);
-- The customer number search and the first free number look customers up
-- by number.
CREATE INDEX KundeFelt1 ON Kunde (Felt1);

-- The customers of the four demonstration documents and one more: the
-- register keeps at least three, so one can be deleted at once.
INSERT INTO Kunde (Navn, Adr1, Adr2, Postnr, Sted, Tlf, Fax, Mob, Email, Kontakt, Felt1, Ladr, Lpostnr, Lsted, Betbet, a0)
    VALUES ('Andersson Bygg AB', 'Storgatan 12', '', '111 22', 'Stockholm', '08-123 45 67', '', '070-123 45 67', 'erik@anderssonbygg.se', 'Erik Andersson', '1', '', '', '', 30, 1);
INSERT INTO Kunde (Navn, Adr1, Adr2, Postnr, Sted, Tlf, Fax, Mob, Email, Kontakt, Felt1, Ladr, Lpostnr, Lsted, Betbet, a0)
    VALUES ('Berg & Söner HB', 'Kvarngatan 4', '', '411 05', 'Göteborg', '031-22 33 44', '', '', '', 'Lars Berg', '2', 'Hamnen 7', '411 04', 'Göteborg', 30, 2);
INSERT INTO Kunde (Navn, Adr1, Adr2, Postnr, Sted, Tlf, Fax, Mob, Email, Kontakt, Felt1, Ladr, Lpostnr, Lsted, Betbet, a0)
    VALUES ('Café Solrosen', 'Torget 3', '', '753 20', 'Uppsala', '018-55 66 77', '', '', '', 'Anna Lind', '3', ' ', ' ', ' ', 30, 3);
INSERT INTO Kunde (Navn, Adr1, Adr2, Postnr, Sted, Tlf, Fax, Mob, Email, Kontakt, Felt1, Ladr, Lpostnr, Lsted, Betbet, a0)
    VALUES ('Nilssons Måleri', 'Verkstadsvägen 8', '', '211 19', 'Malmö', '040-98 76 54', '', '', '', 'Per Nilsson', '4', ' ', ' ', ' ', 30, 4);
INSERT INTO Kunde (Navn, Adr1, Adr2, Postnr, Sted, Tlf, Fax, Mob, Email, Kontakt, Felt1, Ladr, Lpostnr, Lsted, Betbet, a0)
    VALUES ('Ödmans Trädgård', 'Parkvägen 21', 'Box 12', '582 22', 'Linköping', '013-44 55 66', '', '073-111 22 33', 'info@odmanstradgard.se', 'Karin Ödman', '5', ' ', ' ', ' ', 20, NULL);
