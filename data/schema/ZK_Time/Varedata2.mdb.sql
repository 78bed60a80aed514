-- c:\Tavrino\Varedata2.mdb (kept in c:\ZK_Time\): the time registration's
-- settings, one vardat record that the settings windows edit and every time
-- window reads. The typed texts are as long as the settings windows let them
-- be; the hourly prices of the three work types (mva, farge, skriver) are
-- numbers; the switches hold "Ja" or "Nei", Dager the standard work type
-- "1" to "3"; res1 "Ja" shows the help texts of the time registration's main
-- window. The head-office lines are edited only by the Norwegian settings
-- window. Conventions: data/schema/README.md.

CREATE TABLE vardat (
    Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Adr1 TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Adr2 TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Postnr TEXT(12) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Sted TEXT(35) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Tlf TEXT(18) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Fax TEXT(18) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Konto TEXT(35) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Org TEXT(25) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Email TEXT(40) NOT NULL DEFAULT '' COLLATE SWEDISH,
    itext TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    ptext TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    ftext TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    ktext TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    ttext TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    otext TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    mva DOUBLE,
    farge DOUBLE,
    skriver DOUBLE,
    mvainst TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    knr TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Dager TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Freg TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    skriadrhk TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    res1 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    res7 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    res8 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    hnavn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    hadr1 TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    hadr2 TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    hadr3 TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH
);

INSERT INTO vardat (Navn, Adr1, Adr2, Postnr, Sted, Tlf, Fax, Konto, Org, Email, itext, ptext, ftext, ktext, ttext, otext, mva, farge, skriver, mvainst, knr, Dager, Freg, skriadrhk, res1, res7, res8)
VALUES ('Ditt Företag AB', 'Storgatan 12', '', '111 22', 'Stockholm', '08-123 456 70', '08-123 456 79', '123-4567', '556677-8899', 'info@dittforetag.se', 'www.dittforetag.se', '', '', 'Arbete på kontoret', 'Arbete hos kund', 'Resa', 500, 650, 300, 'Nei', 'Nei', '1', 'Nei', 'Nei', 'Ja', 'Ja', 'Nei');
