-- c:\ZK_Kalk\calc.mdb: the calculation module's file (the product folder's
-- calc.mdb is this file). Conventions: data/schema/README.md.

-- The cost list: one record per cost, its numbers unscaled, as typed (the
-- windows that write Pris, Antall and Rabatt take only a number). Pris is
-- the price in the cost's currency for Antall units; Faktor the cost's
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

-- The product calculations: one record per calculation, found by its unique
-- name. Every amount, quantity and percent is stored as a whole number, the
-- value times 10000 (25 % is 250000), Db_prosent times 1000000000; the three
-- print quantities and the comment are kept as typed. The price list's
-- cost-calculation line reads Produkt, Antall, Prstk, Salgxmva and
-- Moms_prosent.
CREATE TABLE Produkt (
    Produkt REQUIRED TEXT(30) NOT NULL DEFAULT '' UNIQUE COLLATE SWEDISH,
    Antall BIGINT,
    Printer1 TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Printer2 TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Printer3 TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Prstk BIGINT,
    Db_kr BIGINT,
    Db_prosent BIGINT,
    Salgxmva BIGINT,
    salginkmva BIGINT,
    Moms_prosent BIGINT,
    Avslag_prosent BIGINT,
    Komentar MEMO TEXT NOT NULL DEFAULT '' COLLATE SWEDISH,
    Svinn BIGINT
);
INSERT INTO Produkt VALUES ('Bokhylla ek', 10000, '0', '0', '0', 8500000, 6400000, 42953020134, 14900000, 18625000,
                            250000, 0, '', 0);
INSERT INTO Produkt VALUES ('Skåp vitt', 10000, '0', '0', '0', 12000000, 7500000, 38461538462, 19500000, 24375000,
                            250000, 0, '', 0);

-- The cost lines of the product calculations: the calculation's name, the
-- cost's name in Kostndb and the quantity for the whole produced quantity,
-- times 10000. No order column: the lines come back in the order they were
-- added.
CREATE TABLE Produktsamling (
    Produkt TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Produktlistedel TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Antall BIGINT
);
CREATE INDEX Produktsamling_Produkt ON Produktsamling (Produkt);
INSERT INTO Produktsamling VALUES ('Bokhylla ek', 'Plywood 12 mm', 10000);
INSERT INTO Produktsamling VALUES ('Bokhylla ek', 'Träskruv 4x40', 400000);
INSERT INTO Produktsamling VALUES ('Bokhylla ek', 'Kartong 60x40', 10000);
INSERT INTO Produktsamling VALUES ('Bokhylla ek', 'Montering', 10000);
INSERT INTO Produktsamling VALUES ('Skåp vitt', 'Plywood 12 mm', 20000);
INSERT INTO Produktsamling VALUES ('Skåp vitt', 'Träskruv 4x40', 600000);
INSERT INTO Produktsamling VALUES ('Skåp vitt', 'Kartong 60x40', 20000);
INSERT INTO Produktsamling VALUES ('Skåp vitt', 'Montering', 5000);

-- The product calculation window's display options, one record: fakt "2"
-- shows the factor column, salg2 "2" the sales price 2 panel, info the
-- decimals of quantities that are not whole ("1" or "3").
CREATE TABLE egne (
    fakt TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    salg2 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    info TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH
);
INSERT INTO egne VALUES ('1', '1', '1');

-- The free simulations: one record per simulation, found by its unique name,
-- with its base (cost, price and quantity per piece), and its scenario rows
-- (price, quantity and cost), every number times 10000. No order column:
-- the rows come back in the order they were written.
CREATE TABLE Samenligne_produkt (
    navn REQUIRED TEXT(30) NOT NULL DEFAULT '' UNIQUE COLLATE SWEDISH,
    innpris BIGINT,
    utpris BIGINT,
    antall BIGINT
);
INSERT INTO Samenligne_produkt VALUES ('Bokhylla ek', 8500000, 14900000, 2000000);
CREATE TABLE Samenligne_linjer (
    navn TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    utpris BIGINT,
    antall BIGINT,
    innpris BIGINT
);
CREATE INDEX Samenligne_linjer_navn ON Samenligne_linjer (navn);
INSERT INTO Samenligne_linjer VALUES ('Bokhylla ek', 13900000, 2370370, 8500000);
INSERT INTO Samenligne_linjer VALUES ('Bokhylla ek', 15900000, 1729730, 8500000);
INSERT INTO Samenligne_linjer VALUES ('Bokhylla ek', 13620000, 2500000, 8500000);

-- The budget periods, found by their unique name, with their numbers as the
-- budget window shows them (not scaled): costs, other expenses, their sum,
-- the wished profit, the total and the TB percent needed.
CREATE TABLE budget (
    Period REQUIRED TEXT(50) NOT NULL DEFAULT '' UNIQUE COLLATE SWEDISH,
    Cost DOUBLE,
    Expenses DOUBLE,
    Sum DOUBLE,
    Profit DOUBLE,
    Tot DOUBLE,
    profpr DOUBLE
);
INSERT INTO budget VALUES ('2024', 300000, 100000, 400000, 100000, 500000, 40);
INSERT INTO budget VALUES ('2025 kvartal 1', 80000, 30000, 110000, 25000, 135000, 40.7);
INSERT INTO budget VALUES ('2025 kvartal 2', 90000, 30000, 120000, 30000, 150000, 40);

-- The simulation of a product calculation: its own figures (one record per
-- product calculation) and its scenario lines, every number times 10000.
-- Deleting a product calculation deletes both.
CREATE TABLE Samenligne_kalk (
    Produkt REQUIRED TEXT(30) NOT NULL DEFAULT '' UNIQUE COLLATE SWEDISH,
    price BIGINT,
    Amount BIGINT,
    our_cost BIGINT
);
CREATE TABLE sam_kalk_linjer (
    navn TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    our_cost BIGINT,
    price BIGINT,
    amount BIGINT
);

-- The calculation sheets. kalk: one record per calculation, found by its
-- unique name, with the totals of its lines (cost and price, whole kronor
-- times 10000) as the sheet last stored them. kalk_produkt: its product
-- lines, each with its source Type ("k" another calculation, "o" a product
-- calculation, "p" the product list, "e" typed by hand) and quantity, unit
-- cost and unit price times 10000; no order column, the lines come back in
-- the order they were added. kalk_kostnad: its fixed costs, one per name,
-- the amount times 10000.
CREATE TABLE kalk (
    navn REQUIRED TEXT(30) NOT NULL DEFAULT '' UNIQUE COLLATE SWEDISH,
    totcost BIGINT,
    totprice BIGINT
);
INSERT INTO kalk VALUES ('Inredning kontor', 73500000, 113900000);
INSERT INTO kalk VALUES ('Monteringsjobb', 36000000, 52000000);
CREATE TABLE kalk_produkt (
    navn TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    produkt TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    amount BIGINT,
    Type TEXT(1) NOT NULL DEFAULT '' COLLATE SWEDISH,
    cost BIGINT,
    price BIGINT
);
CREATE INDEX kalk_produkt_navn ON kalk_produkt (navn);
INSERT INTO kalk_produkt VALUES ('Inredning kontor', 'Monteringsjobb', 10000, 'k', 36000000, 52000000);
INSERT INTO kalk_produkt VALUES ('Inredning kontor', 'Bokhylla ek', 10000, 'o', 8500000, 14900000);
INSERT INTO kalk_produkt VALUES ('Inredning kontor', 'Skrivbord ek', 10000, 'p', 24000000, 39000000);
INSERT INTO kalk_produkt VALUES ('Inredning kontor', 'Frakt', 10000, 'e', 5000000, 8000000);
INSERT INTO kalk_produkt VALUES ('Monteringsjobb', 'Montör', 80000, 'e', 4500000, 6500000);
CREATE TABLE kalk_kostnad (
    navn TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    kostnad TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    price BIGINT,
    UNIQUE (navn, kostnad)
);
INSERT INTO kalk_kostnad VALUES ('Inredning kontor', 'Projektledning', 20000000);

-- The calculation sheet's product list: one product per record, found by
-- its unique name; cost and price kept as typed (not scaled), and the
-- windows that write them take only a number.
CREATE TABLE produktliste (
    produkt REQUIRED TEXT(30) NOT NULL DEFAULT '' UNIQUE COLLATE SWEDISH,
    innpris TEXT(14) NOT NULL DEFAULT '' COLLATE SWEDISH,
    utpris TEXT(14) NOT NULL DEFAULT '' COLLATE SWEDISH,
    infor TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH
);
INSERT INTO produktliste VALUES ('Skrivbord ek', '2400', '3900', '140 x 80 cm');
INSERT INTO produktliste VALUES ('Kontorsstol', '1200', '1995', 'Svart, med armstöd');
INSERT INTO produktliste VALUES ('Hyllplan', '85', '149', '');
INSERT INTO produktliste VALUES ('Lampa', '320', '549', 'LED, 40 cm');
