-- c:\Tavrino\POSTNR1.MDB ... POSTNR7.MDB: the post-code book, read only,
-- in seven copies of this one script; each window that completes addresses
-- opens a copy of its own. The rows are the Swedish and Norwegian post codes
-- of data/postcodes (a Swedish code written "111 22", a Norwegian one
-- "0010"). Conventions: data/schema/README.md.
CREATE TABLE Postnrba (
    Postnr TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Sted TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH
);
INSERT INTO Postnrba (Postnr, Sted)
    SELECT value ->> 0, value ->> 1 FROM json_each(delivered_csv('postcodes/se.csv'));
INSERT INTO Postnrba (Postnr, Sted)
    SELECT value ->> 0, value ->> 1 FROM json_each(delivered_csv('postcodes/no.csv'));
CREATE INDEX PostnrbaPostnr ON Postnrba (Postnr);
CREATE INDEX PostnrbaSted ON Postnrba (Sted);
