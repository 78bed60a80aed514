-- c:\Tavrino\Varedata.mdb: the company settings, one vardat record per own
-- company. Record 1 is the standard company, current whenever the settings
-- window loads; the program never adds or deletes a record. Every field is
-- text: the switches hold "Ja" or "Nei", the page layout "1" or "2", res3 the
-- state of the invoice-number series ("0": nothing numbered yet) and res4 its
-- number. The typed fields are as long as the settings window lets them be.
-- Conventions: data/schema/README.md.

CREATE TABLE vardat (
    Navn TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Adr1 TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Adr2 TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Postnr TEXT(12) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Sted TEXT(35) NOT NULL DEFAULT '' COLLATE SWEDISH,
    varref TEXT(30) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Tlf TEXT(18) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Fax TEXT(18) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Email TEXT(40) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Konto TEXT(35) NOT NULL DEFAULT '' COLLATE SWEDISH,
    res7 TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Org TEXT(25) NOT NULL DEFAULT '' COLLATE SWEDISH,
    mva TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    dager TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    just TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    ftext TEXT(100) NOT NULL DEFAULT '' COLLATE SWEDISH,
    ptext TEXT(100) NOT NULL DEFAULT '' COLLATE SWEDISH,
    itext TEXT(100) NOT NULL DEFAULT '' COLLATE SWEDISH,
    ktext TEXT(100) NOT NULL DEFAULT '' COLLATE SWEDISH,
    ttext TEXT(100) NOT NULL DEFAULT '' COLLATE SWEDISH,
    otext TEXT(100) NOT NULL DEFAULT '' COLLATE SWEDISH,
    patext TEXT(100) NOT NULL DEFAULT '' COLLATE SWEDISH,
    engtext TEXT(60) NOT NULL DEFAULT '' COLLATE SWEDISH,
    mvainst TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    betbet TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    skriver TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    giro TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    ore TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    Freg TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    emfa TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    res6 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    knr TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    res8 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    res1 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    res9 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    eng TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    res10 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    hadr3 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    hadr2 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    skriadrhk TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    res2 TEXT(50) NOT NULL DEFAULT '' COLLATE SWEDISH,
    res3 TEXT(10) NOT NULL DEFAULT '' COLLATE SWEDISH,
    res4 TEXT(20) NOT NULL DEFAULT '' COLLATE SWEDISH
);

INSERT INTO vardat (Navn, Adr1, Adr2, Postnr, Sted, varref, Tlf, Fax, Email, Konto, res7, Org, mva, dager, just, ftext, ptext, itext, ktext, ttext, otext, patext, engtext, mvainst, betbet, skriver, giro, ore, Freg, emfa, res6, knr, res8, res1, res9, eng, res10, hadr3, hadr2, skriadrhk, res2, res3, res4)
VALUES ('Ditt Företag AB', 'Storgatan 12', '', '111 22', 'Stockholm', 'Anna Berg', '08-123 456 70', '08-123 456 79', 'info@dittforetag.se', '123-4567', '12 34 56-7', '556677-8899', '25', '30', '0', 'Betalning senast på förfallodagen. Vid försenad betalning debiteras dröjsmålsränta.', 'Vi har ännu inte fått betalt för fakturan nedan. Vänligen betala snarast.', 'Betalas inte fakturan lämnas ärendet till inkasso. Sista betalningsdag:', 'Kreditfaktura. Beloppet dras av från nästa betalning.', 'Offerten gäller i 30 dagar från offertdatum.', 'Tack för er beställning. Vi bekräftar härmed ordern.', 'Kontrollera varorna vid mottagandet.', 'Payment by the due date.', 'Nei', 'Ja', '1', 'Ja', 'Ja', 'Ja', 'Ja', 'Nei', 'Nei', 'Ja', 'Ja', 'Nei', 'Nei', 'Nei', 'Ja', 'Nei', 'Nei', '', '0', '');

INSERT INTO vardat (Navn, Adr1, Adr2, Postnr, Sted, varref, Tlf, Fax, Email, Konto, res7, Org, mva, dager, just, ftext, ptext, itext, ktext, ttext, otext, patext, engtext, mvainst, betbet, skriver, giro, ore, Freg, emfa, res6, knr, res8, res1, res9, eng, res10, hadr3, hadr2, skriadrhk, res2, res3, res4)
VALUES ('Företag 2', 'Hamngatan 3', '', '411 14', 'Göteborg', '', '031-12 34 50', '', '', '', '', '', '25', '30', '0', 'Betalning senast på förfallodagen. Vid försenad betalning debiteras dröjsmålsränta.', 'Vi har ännu inte fått betalt för fakturan nedan. Vänligen betala snarast.', 'Betalas inte fakturan lämnas ärendet till inkasso. Sista betalningsdag:', 'Kreditfaktura. Beloppet dras av från nästa betalning.', 'Offerten gäller i 30 dagar från offertdatum.', 'Tack för er beställning. Vi bekräftar härmed ordern.', 'Kontrollera varorna vid mottagandet.', 'Payment by the due date.', 'Nei', 'Ja', '1', 'Ja', 'Ja', 'Ja', 'Ja', 'Nei', 'Nei', 'Ja', 'Ja', 'Nei', 'Nei', 'Nei', 'Ja', 'Nei', 'Nei', '', '0', '');

INSERT INTO vardat (Navn, Adr1, Adr2, Postnr, Sted, varref, Tlf, Fax, Email, Konto, res7, Org, mva, dager, just, ftext, ptext, itext, ktext, ttext, otext, patext, engtext, mvainst, betbet, skriver, giro, ore, Freg, emfa, res6, knr, res8, res1, res9, eng, res10, hadr3, hadr2, skriadrhk, res2, res3, res4)
VALUES ('Företag 3', 'Södra Förstadsgatan 8', '', '211 43', 'Malmö', '', '040-12 34 50', '', '', '', '', '', '25', '30', '0', 'Betalning senast på förfallodagen. Vid försenad betalning debiteras dröjsmålsränta.', 'Vi har ännu inte fått betalt för fakturan nedan. Vänligen betala snarast.', 'Betalas inte fakturan lämnas ärendet till inkasso. Sista betalningsdag:', 'Kreditfaktura. Beloppet dras av från nästa betalning.', 'Offerten gäller i 30 dagar från offertdatum.', 'Tack för er beställning. Vi bekräftar härmed ordern.', 'Kontrollera varorna vid mottagandet.', 'Payment by the due date.', 'Nei', 'Ja', '1', 'Ja', 'Ja', 'Ja', 'Ja', 'Nei', 'Nei', 'Ja', 'Ja', 'Nei', 'Nei', 'Nei', 'Ja', 'Nei', 'Nei', '', '0', '');

INSERT INTO vardat (Navn, Adr1, Adr2, Postnr, Sted, varref, Tlf, Fax, Email, Konto, res7, Org, mva, dager, just, ftext, ptext, itext, ktext, ttext, otext, patext, engtext, mvainst, betbet, skriver, giro, ore, Freg, emfa, res6, knr, res8, res1, res9, eng, res10, hadr3, hadr2, skriadrhk, res2, res3, res4)
VALUES ('Företag 4', 'Kungsgatan 21', '', '753 21', 'Uppsala', '', '018-12 34 50', '', '', '', '', '', '25', '30', '0', 'Betalning senast på förfallodagen. Vid försenad betalning debiteras dröjsmålsränta.', 'Vi har ännu inte fått betalt för fakturan nedan. Vänligen betala snarast.', 'Betalas inte fakturan lämnas ärendet till inkasso. Sista betalningsdag:', 'Kreditfaktura. Beloppet dras av från nästa betalning.', 'Offerten gäller i 30 dagar från offertdatum.', 'Tack för er beställning. Vi bekräftar härmed ordern.', 'Kontrollera varorna vid mottagandet.', 'Payment by the due date.', 'Nei', 'Ja', '1', 'Ja', 'Ja', 'Ja', 'Ja', 'Nei', 'Nei', 'Ja', 'Ja', 'Nei', 'Nei', 'Nei', 'Ja', 'Nei', 'Nei', '', '0', '');

INSERT INTO vardat (Navn, Adr1, Adr2, Postnr, Sted, varref, Tlf, Fax, Email, Konto, res7, Org, mva, dager, just, ftext, ptext, itext, ktext, ttext, otext, patext, engtext, mvainst, betbet, skriver, giro, ore, Freg, emfa, res6, knr, res8, res1, res9, eng, res10, hadr3, hadr2, skriadrhk, res2, res3, res4)
VALUES ('Företag 5', 'Drottninggatan 5', '', '702 10', 'Örebro', '', '019-12 34 50', '', '', '', '', '', '25', '30', '0', 'Betalning senast på förfallodagen. Vid försenad betalning debiteras dröjsmålsränta.', 'Vi har ännu inte fått betalt för fakturan nedan. Vänligen betala snarast.', 'Betalas inte fakturan lämnas ärendet till inkasso. Sista betalningsdag:', 'Kreditfaktura. Beloppet dras av från nästa betalning.', 'Offerten gäller i 30 dagar från offertdatum.', 'Tack för er beställning. Vi bekräftar härmed ordern.', 'Kontrollera varorna vid mottagandet.', 'Payment by the due date.', 'Nei', 'Ja', '1', 'Ja', 'Ja', 'Ja', 'Ja', 'Nei', 'Nei', 'Ja', 'Ja', 'Nei', 'Nei', 'Nei', 'Ja', 'Nei', 'Nei', '', '0', '');
