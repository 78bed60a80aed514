-- c:\ZK_Kalk\calc.mdb: the calculation module's file (the product folder's
-- calc.mdb is this file). Conventions: data/schema/README.md.

-- The cost list: one record per cost, its numbers unscaled, as typed. Pris
-- is the price in the cost's currency for Antall units; Faktor the cost's
-- group and currency code.
CREATE TABLE Kostndb (
    Kostnad REQUIRED TEXT(30) NOT NULL DEFAULT '' UNIQUE COLLATE SWEDISH,
    leverandoer TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Pris TEXT(14) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Antall TEXT(14) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Enhet TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Rabatt TEXT(14) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Faktor INTEGER
);
INSERT INTO Kostndb VALUES ('Plywood 12 mm', 'Byggvaruhuset', '385', '1', 'skiva', '0', 1);
INSERT INTO Kostndb VALUES ('Träskruv 4x40', 'Järnhandeln', '189', '200', 'st', '0', 1);
INSERT INTO Kostndb VALUES ('Kartong 60x40', 'Förpackningar AB', '12.5', '1', 'st', '0', 2);
INSERT INTO Kostndb VALUES ('Montering', '', '450', '1', 'tim', '0', 3);
