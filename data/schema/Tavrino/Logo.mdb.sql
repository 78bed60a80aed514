-- c:\Tavrino\Logo.mdb: every company logo ever chosen. Records are only
-- added; the one with the highest id is the current logo. pic holds the
-- picture file's bytes as chosen (or as converted to JPEG), title the name of
-- the file the logo is written back to in the logo folder, SizeFrom the print
-- size: "1" at the screen's density, "2" at the picture's own. Delivered
-- empty. Conventions: data/schema/README.md.

CREATE TABLE picture (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    pic BLOB,
    title TEXT(255) NOT NULL DEFAULT '' COLLATE SWEDISH,
    SizeFrom TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH
);
