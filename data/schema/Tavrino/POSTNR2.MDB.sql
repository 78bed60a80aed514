-- c:\Tavrino\POSTNR2.MDB: a copy of the post-code book, read only; each
-- window that completes addresses opens a copy of its own. The rows are the
-- Swedish and Norwegian post codes of data/postcodes, loaded at install.
-- Conventions: data/schema/README.md.
CREATE TABLE Postnrba (
    Postnr TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Sted TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH
);
CREATE INDEX PostnrbaPostnr ON Postnrba (Postnr);
CREATE INDEX PostnrbaSted ON Postnrba (Sted);
