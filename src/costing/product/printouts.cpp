// Form515's printouts: the product calculation (skriv) and the production
// cost calculation with three alternative volumes (skrivprod). Both print
// what the window holds (its fields as shown, the cost-line store) once per
// copy the printer dialog asks for; a cancelled dialog or a failure prints
// nothing more and says nothing.
#include "costing/product/product_calculation.h"

#include "common/printouts.h"
#include "platform/system/errors.h"

#include <exception>

namespace zk::costing {

namespace {

using printing::Printer;
using printing::Spc;
using printing::Tab;
using printing::Zone;

// A box rule of the product calculation printout, then the print position
// back at the left margin under it and the size at 10 points.
void boxRule(Printer& p)
{
    common::ruleBox(p, 12100);
    common::emptyLine(p, 1);
    p.setFontSize(10);
}

} // namespace

// The lambda lays out one complete copy and sets colours, sizes and pen as it goes. Result figures
// are the texts of the boxes, whether visible or not, so both the per-piece and the total column
// are printed whichever view is chosen. Cost lines come from the store, so all of them are printed
// and not just the twenty rows on screen.
void Form515::skriv()
{
    try {
        common::printCopies(app(), [this](Printer& p) {
            common::printTitle(p, {Zone, Spc(11), "Produkt Kalkyl"});
            boxRule(p);
            p.setForeColor(forms::qbColor(1));
            p.setFontBold(false);
            p.setFontSize(12);
            // The date is that of the printing, not one kept with the calculation.
            p.print(Zone, Zone, Zone, Zone, Zone, "Datum:", Zone, rt::shortDate(rt::today()));
            p.print(Tab(13), "Namn:   ", current_prod);
            p.print(Tab(13), "Antal:", Zone, Text2.text(), Zone, "Svinn:", Zone, Text29.text(), " %");
            p.setFontSize(10);
            p.print();

            // The factor column goes with the window's.
            const bool factor = Text4.text() == "1";
            // The headings and the line loop below test the same flag and use the same sequence of
            // Tab and Zone. A column added or moved in one has to be changed in the other, in both
            // branches.
            if (factor)
                p.print(Tab(15), "Kostnad  ", Zone, Tab(47), "Antal", Zone, "Enhet ", Zone, "Pris  ", Zone, Zone,
                        "Summa", Zone, "Faktor  ");
            else
                p.print(Tab(15), "Kostnad  ", Zone, Tab(47), "Antal", Zone, "Enhet ", Zone, "Pris   ", Zone, Zone,
                        "Summa");
            common::setPen(p, 10, 1);
            boxRule(p);
            p.setForeColor(forms::qbColor(0));
            // Goes through the whole store and skips empty names instead of stopping at the first,
            // so a gap would not cut the list short. Lines with a negative quantity are printed
            // too, unlike in skrivprod, which leaves their figures blank.
            for (int j = 0; j < kMaxLines; ++j) {
                if (kost_navn[j].empty())
                    continue;
                if (factor)
                    p.print(Tab(15), kost_navn[j], Zone, Tab(47), kost_antall[j], Zone, kost_enhet[j], Zone,
                            kost_pris[j], Zone, Zone, kost_sum[j], Zone, kost_faktor[j]);
                else
                    p.print(Tab(15), kost_navn[j], Zone, Tab(47), kost_antall[j], Zone, kost_enhet[j], Zone,
                            kost_pris[j], Zone, Zone, kost_sum[j]);
            }
            common::setPen(p, 10, 1);
            boxRule(p);
            p.setForeColor(forms::qbColor(1));
            p.print();

            p.setForeColor(forms::qbColor(4));
            p.setFontSize(12);
            p.print(Tab(13), "Produktions Kostnad och Försäljningspris:");
            p.setFontSize(10);
            p.setForeColor(forms::qbColor(1));
            p.print(Tab(45), "Per st.", Tab(75), "Totalt");
            // Prints one result row under the "Per st." and "Totalt" headings; its Tab positions
            // 45 and 75 must stay equal to those of the heading line above.
            auto both = [&p](const char* caption, const forms::TextBox& perPiece, const forms::TextBox& total) {
                p.print(Tab(15), caption, Tab(45), perPiece.text(), Tab(75), total.text());
            };
            // Each call pairs a per-piece box with the total box of the same figure, the pairs
            // byttVisning switches between. Waste comes right after material on paper.
            both("Material:", Text50, Text1);
            both("Svinn:", Text31, Text11);
            both("Emballage:", Text30, Text17);
            both("Arbete:", Text49, Text10);
            both("Summa produktions Kostnad:", Text12, Text6);
            p.print();
            both("Tb i kr:", Text14, Text23);
            both("Tb i %:", Text7, Text18);
            p.print();
            both("Försäljningspris exkl. moms:", Text25, Text22);
            both("Försäljningspris inkl. moms:", Text13, Text21);
            common::emptyLine(p, 12, 3);

            // This section is printed whether or not the sales price 2 panel is shown in the
            // window; hiding the panel leaves the texts in its boxes.
            p.setForeColor(forms::qbColor(4));
            p.print(Tab(13), "Försäljningspris 2:");
            common::emptyLine(p, 10);
            p.setForeColor(forms::qbColor(1));
            p.print(Tab(15), "Avslag i %:        ", Tab(45), Text35.text(), Zone);
            p.print(Tab(15), "Tb i kr:          ", Tab(45), Text34.text(), Zone);
            p.print(Tab(15), "Tb i %:          ", Tab(45), Text32.text(), Zone);
            p.print(Tab(15), "Försäljningspris exkl. moms:", Tab(45), Text33.text(), Zone);
            p.print("");
            p.print();

            p.setFontSize(12);
            common::setPen(p, 10, 1);
            boxRule(p);
            p.setForeColor(forms::qbColor(0));
            p.print(Tab(15), "Kommentarer:");
            p.setFontSize(10);
            // The comment is printed as it stands in the box, without looking at Check1.
            p.print(Tab(2), Text9.text());
            common::emptyLine(p, 10, 2);
            common::setPen(p, 10, 1);
            boxRule(p);
        });
    } catch (const std::exception&) {
        // Cancelled or failed: nothing more is printed.
    }
}

// Prints what each cost line needs for the present quantity and for the three volumes in Text46,
// Text47 and Text48. The figures are worked out for the paper only: the cost-line store and the
// quantity stay unchanged, while the hidden labels Label53 to Label56 serve as scratch cells.
void Form515::skrivprod()
{
    try {
        common::printCopies(app(), [this](Printer& p) {
            // Font name, weight, colour and size are set at the top of the lambda because it runs
            // anew for each copy, and the previous copy ended with other settings.
            p.setFontName("times new roman");
            p.setFontBold(true);
            p.setForeColor(forms::qbColor(1));
            p.setFontSize(18);
            p.print(Zone, Spc(6), "Utskrift av Kostnads Kalkyl");
            common::setPen(p, 4, 10);
            common::rule(p, 12100, 50);
            p.setForeColor(forms::qbColor(1));
            p.setFontBold(false);
            p.setFontSize(12);
            p.print();
            p.print(Zone, Zone, Zone, Zone, Zone, Zone, "Ajour datum:", Zone, rt::shortDate(rt::today()));
            p.setFontSize(16);
            p.print(Tab(13), "Kalkylnamn:", Zone, Zone, current_prod);
            p.print(Tab(13), "Antal produkter:", Zone, Text2.text());
            p.setFontSize(14);
            p.print();
            p.print(Tab(32), "Antal produkter", Zone, "Alternativa volumer");
            // The doubled Zone after the present quantity leaves room for the unit, which the cost
            // lines print between their first and second figure. Dropping it would shift the
            // alternative volumes one column to the left of their figures.
            p.print(Tab(32), Text2.text(), Zone, Zone, Text46.text(), Zone, Text47.text(), Zone, Text48.text());
            p.print(Tab(15), "Råvara", Zone, Tab(32), "Volum", Zone, Zone, "Volum", Zone, "Volum", Zone, "Volum");
            p.setFontSize(10);
            common::setPen(p, 10, 1);
            common::rule(p, 12100, 20);
            p.setFontSize(14);
            p.setForeColor(forms::qbColor(0));

            // Read once before the loop, so all lines of a copy are scaled by the same quantities.
            const double produced = rt::val(Text2.text());
            const double volume1 = rt::val(Text46.text());
            const double volume2 = rt::val(Text47.text());
            const double volume3 = rt::val(Text48.text());
            for (int j = 0; j < kMaxLines; ++j) {
                // The cells are emptied for every line, since a line that fails the test below
                // would otherwise print the figures of the line before it.
                for (forms::Label* cell : {&Label53, &Label54, &Label55, &Label56})
                    cell->setCaption("");
                // A quantity of 0 passes and is scaled like any other. A named line with a
                // negative quantity still gets its row, with name and unit but empty figures.
                if (!kost_navn[j].empty() && kost_antall[j] >= rt::Currency{}) {
                    // The share per piece is kept as an unrounded double and rounding happens only
                    // in the results. For example, 50 units for 100 pieces give 0.5, and a volume
                    // of 250 then shows 125.000.
                    const double perPiece = rt::divide(kost_antall[j].toDouble(), produced);
                    Label53.setCaption(rt::format(kost_antall[j], "####.000"));
                    Label54.setCaption(rt::format(perPiece * volume1, "####.000"));
                    Label55.setCaption(rt::format(perPiece * volume2, "####.000"));
                    // The last volume passes through Currency, with its four decimals, before it
                    // is formatted to three; the two before it are formatted straight from the
                    // double.
                    Label56.setCaption(rt::format(rt::Currency::fromDouble(perPiece * volume3), "####.000"));
                }
                // This test comes after the cells were cleared, so unused lines at the end of the
                // store leave the labels empty.
                if (kost_navn[j].empty())
                    continue;
                p.print(Tab(15), kost_navn[j], Zone, Tab(32), Label53.caption(), Zone, kost_enhet[j], Zone,
                        Label54.caption(), Zone, Label55.caption(), Zone, Label56.caption());
                // A thin rule closes each row. Size 14 and colour 0 are then set again, the same
                // state the rule under the headings left, so every row starts alike.
                p.setFontSize(10);
                common::setPen(p, 10, 1);
                common::rule(p, 12100, 20);
                p.setFontSize(14);
                p.setForeColor(forms::qbColor(0));
            }
            // Under the table: the step of the rule that would start right of
            // the paper, without the rule.
            p.setFontSize(10);
            common::setPen(p, 10, 1);
            // The step of 20 equals the last argument given to common::rule for the row rules,
            // which keeps the spacing below the table the same as between rows.
            p.setCurrentY(p.currentY() + 20);
            p.setForeColor(forms::qbColor(1));
            p.print();
            p.setFontSize(12);
            common::setPen(p, 10, 1);
            common::rule(p, 12100, 20);
            p.setForeColor(forms::qbColor(0));
            // From here on the layout no longer depends on the lines: the comment is printed as
            // typed and a last rule closes the copy.
            p.print(Tab(15), "Kommentar :");
            p.setFontSize(10);
            p.print(Text9.text());
            common::emptyLine(p, 10, 2);
            common::setPen(p, 10, 1);
            common::rule(p, 12100, 20);
        });
    } catch (const std::exception&) {
    }
}

} // namespace zk::costing
