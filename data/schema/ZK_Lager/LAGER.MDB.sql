-- c:\ZK_Lager\LAGER.MDB: the stock inventory's file. One item table per
-- stock location, Lager1 to Lager10, and the location names in Navn
-- (record N names location N). Conventions: data/schema/README.md.

CREATE TABLE Lager1 (
    Vare TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Info TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Beholdning DOUBLE,
    Pris CURRENCY,
    Antall DOUBLE,
    Enhet TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH
);

CREATE TABLE Lager2 (
    Vare TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Info TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Beholdning DOUBLE,
    Pris CURRENCY,
    Antall DOUBLE,
    Enhet TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH
);

CREATE TABLE Lager3 (
    Vare TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Info TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Beholdning DOUBLE,
    Pris CURRENCY,
    Antall DOUBLE,
    Enhet TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH
);

CREATE TABLE Lager4 (
    Vare TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Info TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Beholdning DOUBLE,
    Pris CURRENCY,
    Antall DOUBLE,
    Enhet TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH
);

CREATE TABLE Lager5 (
    Vare TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Info TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Beholdning DOUBLE,
    Pris CURRENCY,
    Antall DOUBLE,
    Enhet TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH
);

CREATE TABLE Lager6 (
    Vare TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Info TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Beholdning DOUBLE,
    Pris CURRENCY,
    Antall DOUBLE,
    Enhet TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH
);

CREATE TABLE Lager7 (
    Vare TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Info TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Beholdning DOUBLE,
    Pris CURRENCY,
    Antall DOUBLE,
    Enhet TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH
);

CREATE TABLE Lager8 (
    Vare TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Info TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Beholdning DOUBLE,
    Pris CURRENCY,
    Antall DOUBLE,
    Enhet TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH
);

CREATE TABLE Lager9 (
    Vare TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Info TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Beholdning DOUBLE,
    Pris CURRENCY,
    Antall DOUBLE,
    Enhet TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH
);

CREATE TABLE Lager10 (
    Vare TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Info TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Beholdning DOUBLE,
    Pris CURRENCY,
    Antall DOUBLE,
    Enhet TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH
);

CREATE TABLE Navn (
    Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH
);

-- The location names, in the order of the locations.
INSERT INTO Navn (Navn) VALUES ('Huvudlager');
INSERT INTO Navn (Navn) VALUES ('Butiken');
INSERT INTO Navn (Navn) VALUES ('Verkstaden');
INSERT INTO Navn (Navn) VALUES ('Förrådet');
INSERT INTO Navn (Navn) VALUES ('Servicebilen');
INSERT INTO Navn (Navn) VALUES ('Kontoret');
INSERT INTO Navn (Navn) VALUES ('Reservdelar');
INSERT INTO Navn (Navn) VALUES ('Utställningen');
INSERT INTO Navn (Navn) VALUES ('Källaren');
INSERT INTO Navn (Navn) VALUES ('Returer');

-- Huvudlager
INSERT INTO Lager1 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Skruv 4x40', 'Förzinkad, 200 st/förp', 12, 89, 1, 'förp');
INSERT INTO Lager1 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Spik 75 mm', 'Varmförzinkad', 8.5, 64.5, 1, 'kg');
INSERT INTO Lager1 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Vinkeljärn 90x90', 'Förzinkat stål', 40, 12.9, 1, 'st');
INSERT INTO Lager1 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Byggplast 0,2 mm', 'Rulle 2,6 x 25 m', 6, 349, 1, 'rle');
INSERT INTO Lager1 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Träskruv 5x80', '100 st/förp', 15, 119, 1, 'förp');

-- Butiken
INSERT INTO Lager2 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Arbetshandskar', 'Storlek 9, nitril', 24, 39.9, 1, 'par');
INSERT INTO Lager2 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Tumstock 2 m', 'Trä, gul', 10, 59, 1, 'st');
INSERT INTO Lager2 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Eltejp 19 mm', 'Svart, 20 m, pris per 10 rullar', 30, 129, 10, 'rle');
INSERT INTO Lager2 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Skyddsglasögon', 'Klar lins', 12, 79, 1, 'st');
INSERT INTO Lager2 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Öronproppar', 'Skum, 50 par/ask', 4, 149, 1, 'ask');

-- Verkstaden
INSERT INTO Lager3 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Borr 6 mm HSS', 'För metall', 20, 34.5, 1, 'st');
INSERT INTO Lager3 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Slippapper korn 120', 'Ark 230 x 280 mm', 50, 8.9, 1, 'ark');
INSERT INTO Lager3 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Skärolja', 'Flaska 1 l', 3, 119, 1, 'fl');
INSERT INTO Lager3 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Svetstråd 0,8 mm', 'Rulle 5 kg', 2, 289, 1, 'rle');
INSERT INTO Lager3 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Kapskiva 125 mm', 'För stål och rostfritt', 25, 19.9, 1, 'st');

-- Förrådet
INSERT INTO Lager4 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Kopieringspapper A4', '80 g, 500 ark/paket', 20, 59, 1, 'paket');
INSERT INTO Lager4 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Städhandduk', 'Mikrofiber', 15, 24.9, 1, 'st');
INSERT INTO Lager4 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Diskmedel', 'Flaska 500 ml', 6, 22.5, 1, 'fl');
INSERT INTO Lager4 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Toalettpapper', '24 rullar/balpack', 4, 129, 1, 'balpack');
INSERT INTO Lager4 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Soppåsar 125 l', 'Rulle med 10 st', 10, 39, 1, 'rle');

-- Servicebilen
INSERT INTO Lager5 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Säkring 10 A', 'Diazed, 10 st/ask', 5, 49, 1, 'ask');
INSERT INTO Lager5 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Kabelskor 6 mm²', 'Blå, 100 st/förp', 3, 89, 1, 'förp');
INSERT INTO Lager5 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Buntband 200 mm', 'Svart, 100 st/påse', 8, 35, 1, 'påse');
INSERT INTO Lager5 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Isoleringstejp', 'Blandade färger', 12, 15.9, 1, 'rle');
INSERT INTO Lager5 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Glödlampa E27', 'LED 8 W', 20, 29.9, 1, 'st');

-- Kontoret
INSERT INTO Lager6 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Pärm A4', 'Blå, 50 mm rygg', 12, 32, 1, 'st');
INSERT INTO Lager6 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Häftklamrar 24/6', '1000 st/ask', 10, 12.5, 1, 'ask');
INSERT INTO Lager6 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Kuvert C5', 'Vita, 500 st/kartong', 2, 239, 1, 'kartong');
INSERT INTO Lager6 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Whiteboardpenna', 'Sorterade färger, 4 st', 6, 54, 1, 'förp');
INSERT INTO Lager6 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Notisblock', 'Självhäftande, 76 x 76 mm', 24, 9.5, 1, 'st');

-- Reservdelar
INSERT INTO Lager7 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Kilrem A-38', 'Klassisk profil', 6, 98, 1, 'st');
INSERT INTO Lager7 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Kullager 6204', 'Tätat 2RS', 10, 45, 1, 'st');
INSERT INTO Lager7 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('O-ring 20x2', 'Nitrilgummi, 10 st', 15, 29, 10, 'st');
INSERT INTO Lager7 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Packning DN25', 'Gummi', 30, 6.5, 1, 'st');
INSERT INTO Lager7 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Tryckfjäder 10 mm', 'Rostfri', 40, 4.75, 1, 'st');

-- Utställningen
INSERT INTO Lager8 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Ekbänk', 'Massiv ek, 180 cm', 1, 8900, 1, 'st');
INSERT INTO Lager8 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Golvlampa', 'Mässing med skärm', 2, 1495, 1, 'st');
INSERT INTO Lager8 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Ryamatta', 'Handknuten, 170 x 240', 1, 4500, 1, 'st');
INSERT INTO Lager8 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Blomkruka', 'Glaserad, 30 cm', 6, 249, 1, 'st');
INSERT INTO Lager8 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Vitrinskåp', 'Glas och björk', 1, 6750, 1, 'st');

-- Källaren
INSERT INTO Lager9 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Äppelmust', 'Flaska 75 cl', 24, 32, 1, 'fl');
INSERT INTO Lager9 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Lingonsylt', 'Burk 400 g', 12, 28.5, 1, 'burk');
INSERT INTO Lager9 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Inlagda rödbetor', 'Burk 570 g', 8, 19.9, 1, 'burk');
INSERT INTO Lager9 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Potatis', 'Fast, säck 10 kg', 3, 79, 1, 'säck');
INSERT INTO Lager9 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Ölglas', '40 cl, 6 st/kartong', 4, 199, 1, 'kartong');

-- Returer
INSERT INTO Lager10 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Borrmaskin 18 V', 'Återlämnad, oöppnad', 1, 1299, 1, 'st');
INSERT INTO Lager10 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Stege 3 m', 'Skadad fot', 1, 899, 1, 'st');
INSERT INTO Lager10 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Ångtvätt', 'Saknar munstycke', 1, 1190, 1, 'st');
INSERT INTO Lager10 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Kakelplattor 15x15', 'Överblivna, vita', 4.5, 189, 1, 'm²');
INSERT INTO Lager10 (Vare, Info, Beholdning, Pris, Antall, Enhet) VALUES ('Åkerspade', 'Nytt skaft behövs', 2, 329, 1, 'st');
