-- c:\Tavrino\arbeid.mdb: the labour-cost calculations. Conventions:
-- data/schema/README.md.

-- One record per calculation, found by its unique name: the time taken in
-- minutes (tidm) and hours (tidh), 17 cost lines with a description each
-- (a0 ... a16) and a cost, and the total (totkost), the cost per minute
-- (perh) and the cost per hour (permin), its numbers as the window shows
-- them (not scaled). The costs are not in the order of the lines: line 1
-- has b0, lines 2 to 16 have b2 to b16, and line 17 has b1.
CREATE TABLE arbe (
    Navn REQUIRED TEXT(50) NOT NULL DEFAULT '' UNIQUE COLLATE SWEDISH,
    tidm DOUBLE,
    tidh DOUBLE,
    a0 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a1 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a2 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a3 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a4 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a5 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a6 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a7 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a8 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a9 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a10 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a11 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a12 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a13 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a14 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a15 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    a16 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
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
    totkost DOUBLE,
    perh DOUBLE,
    permin DOUBLE
);
INSERT INTO arbe VALUES ('Montering bokhylla', 90, 1.5, 'Lön montör', 'Arbetsgivaravgift', '', '', '', '', '', '', '',
    '', '', '', '', '', '', '', '', 120, NULL, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
    NULL, NULL, NULL, 150, 1.67, 100);
INSERT INTO arbe VALUES ('Lackering skåp', 45, 0.75, 'Lack och slippapper', 'Lön lackerare', '', '', '', '', '', '',
    '', '', '', '', '', '', '', '', '', 85, NULL, 240, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, 325, 7.22, 433.33);
INSERT INTO arbe VALUES ('Leverans och uppsättning', 120, 2, 'Bil och bränsle', 'Lön två montörer', 'Fästmaterial',
    '', '', '', '', '', '', '', '', '', '', '', '', '', '', 350, NULL, 900, 75, NULL, NULL, NULL, NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1325, 11.04, 662.5);
