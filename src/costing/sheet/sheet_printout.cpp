// Form502's printouts: the open calculation (skriv) with its lines, sums,
// TB, fixed costs, totals and profit, once per copy the printer dialog asks
// for; and the summary skrivall, which nothing calls. They print the line
// and fixed-cost stores and the totals as the labels show them; they read
// no table and write nothing.
#include "costing/sheet/calculation_sheet.h"

#include "common/printouts.h"
#include "platform/system/errors.h"

#include <exception>

namespace zk::costing {

namespace {

using printing::Printer;
using printing::Spc;
using printing::Tab;
using printing::Zone;

// A size-1 blank line under a rule, then the size named.
void gap(Printer& p, double size)
{
    // The size stays in force until it is changed, so the blank line needs its own setting before
    // it and the caller's size put back after it. Without the last call the text that follows
    // would print at size 1.
    p.setFontSize(1);
    p.print();
    p.setFontSize(size);
}

// Sets size, weight and colour together, so the bold or colour of a heading does not carry over
// into the text after it. The font name is left alone, as each printout sets it once at its start.
void penFont(Printer& p, double size, bool bold, int colour)
{
    p.setFontSize(size);
    p.setFontBold(bold);
    p.setForeColor(forms::qbColor(colour));
}

} // namespace

// The page is a lambda handed to printCopies, which supplies the printer. Lines and fixed costs
// come from the stores, but the sums are label captions and print as they stand, so räkna has to
// have run over the current stores for the two to agree.
void Form502::skriv()
{
    try {
        common::printCopies(app(), [this](Printer& p) {
            p.setFontName("Arial");
            penFont(p, 24, true, 1);
            p.print(Zone, Spc(6), "Kalkyl");
            common::setPen(p, 4, 10);
            common::ruleBox(p, 12100);
            gap(p, 9);
            p.print();
            penFont(p, 11, false, 1);
            p.print(Zone, Zone, Zone, Zone, Zone, Zone, "Datum:", Zone, rt::shortDate(rt::today()));
            penFont(p, 11, true, 1);
            p.print(Tab(13), "Namn:  ", current_prod);
            penFont(p, 8, false, 1);
            p.print();
            p.print(Tab(12), Zone, Zone, Zone, "Kostnad", Zone, "Kostnad", Zone, Zone, Zone, "Pris    ", Zone,
                    "Pris   ");
            p.print(Tab(12), "Produkt", Zone, Zone, "Antal  ", Zone, "Per/st.", Zone, "Totalt ", Zone, Zone,
                    "Per/st.", Zone, "Totalt");
            common::setPen(p, 10, 1);
            common::ruleBox(p, 12100);
            gap(p, 8);
            penFont(p, 8, false, 0);
            for (int i = 0; i < kSheetLines; ++i) {
                // An empty place is stepped over rather than ending the loop, so lines after a gap
                // still print. A quantity of 0 prints; only one below 0, such as -1, drops the
                // line from the paper.
                if (linje_produkt[i].empty() || linje_antall[i] < rt::Currency{})
                    continue;
                // The amounts are passed as Currency values, without the patterns that the cells
                // on screen are formatted with, so paper and window can show different decimals
                // for the same line.
                p.print(Tab(12), linje_produkt[i], Zone, Tab(45), linje_antall[i], Zone, Tab(59), linje_kost[i],
                        Zone, linje_totkost[i], Zone, Zone, linje_pris[i], Zone, linje_totpris[i]);
            }
            common::setPen(p, 10, 1);
            common::ruleBox(p, 12100);
            gap(p, 9);
            penFont(p, 9, false, 1);
            p.print(Tab(11), "Summa Kostnader:", Tab(65), Label7.caption(), Zone);
            p.print(Tab(11), "Summa Försäljningspris:", Tab(103), Label10.caption());
            common::emptyLine(p, 11, 2);
            // Index 1 of Label35 is the amount in kronor and index 0 the percentage, so the
            // indexes run against the printed order.
            p.print(Tab(15), "Tb i kr:", Zone, Label35[1].caption(), Zone);
            p.print(Tab(15), "Tb i %: ", Zone, Label35[0].caption(), Zone);
            common::emptyLine(p, 11, 2);
            penFont(p, 11, true, 0);
            p.print(Tab(14), "Fasta Kostnader");
            penFont(p, 10, false, 0);
            // Only the name decides whether a fixed cost prints: a named one with amount 0 is
            // still listed.
            for (int i = 0; i < kSheetFixedCosts; ++i)
                if (!fast_kostnad[i].empty())
                    p.print(Tab(16), fast_kostnad[i], Zone, Tab(50), fast_pris[i]);
            p.print();
            penFont(p, 11, false, 4);
            p.print(Tab(14), "Summa Fasta Kostnader:", Tab(46), Label4.caption());
            common::emptyLine(p, 11, 3);
            p.print(Tab(14), "Totala Kostnader:", Tab(46), Label28.caption());
            p.print(Tab(14), "Totala Inkomster:", Tab(46), Label32.caption());
            p.print(Tab(14), "Förtjänst:     ", Tab(46), Label30.caption());
            p.print();
            common::setPen(p, 10, 1);
            common::ruleBox(p, 12100);
            gap(p, 9);
        });
    } catch (const std::exception&) {
        // Cancelled or failed: nothing more is printed.
    }
}

// The summary of the open calculation, without the printer dialog.
void Form502::skrivall()
{
    try {
        Printer& p = printing::printer();
        // The guard stands before the first print, so its destructor runs on every way out of the
        // block, also when a print throws.
        printing::DocumentGuard guard(p);
        p.setFontName("times new roman");
        penFont(p, 18, true, 1);
        p.print(Zone, Spc(6), "Utskrift av Kalkyl");
        common::setPen(p, 4, 10);
        common::rule(p, 12100, 50);
        penFont(p, 12, false, 1);
        p.print();
        p.print(Zone, Zone, Zone, Zone, Zone, Zone, "Datum:", Zone, rt::shortDate(rt::today()));
        p.print(Tab(13), "Kalkyl:", Zone, current_prod);
        p.print();
        p.print(Tab(15), "Total Kostnad:", Tab(50), Label7.caption());
        p.print(Tab(15), "Total Inkomst:", Tab(50), Label10.caption());
        p.print(Tab(15), "Täckningsbidrag i kr:", Tab(50), Label35[1].caption());
        p.print(Tab(15), "Täckningsbidrag i %:", Tab(50), Label35[0].caption());
        p.print();
        p.print(Tab(13), "Fasta Kostnader");
        p.print(Tab(15), "Totala Fasta Kostnader:", Tab(50), Label4.caption());
        p.print(Tab(15), "Totala Kostnader:", Tab(50), Label28.caption());
        p.print(Tab(15), "Totala Inkomster:", Tab(50), Label32.caption());
        p.print(Tab(15), "Vinst:", Tab(50), Label30.caption());
        // Reached only when every print above went through; after an exception the document is
        // left to the guard.
        p.endDoc();
    } catch (const std::exception&) {
    }
}

} // namespace zk::costing
