// The VAT basis and the totals of the Arial page. Both print what the
// editor's recalculation left in the document, formatted; the totals block
// also puts the amount to pay into the work field Label43 for the payment
// information and the giro payment form.
//
// With öre rounding off the amount to pay is the exact total including VAT
// and the rounding row shows nothing rounded: the page never asks for the
// whole kronor alone.
#include "invoicing/print/arial_blocks.h"
#include "invoicing/print/page_blocks.h"
#include "invoicing/print/vat_basis.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

namespace zk::invoicing::arial {

namespace {

using printing::Tab;

// Tab positions of one VAT row: c0 for the heading, c1 for the first item, and c2 to c4 for those
// that follow.
struct VatColumns {
    int c0, c1, c2, c3, c4;
};

} // namespace

// Sorts the document's amounts into four VAT bases, stores each as a formatted cell in the work
// fields, and prints the ones that matter on a single row. A line whose figures can't be read is
// reported by name as skipped and does not stop the page.
void vatBasis(ArialPage& a)
{
    WorkFields& work = a.work;
    const std::string& defaultVat = a.company.Text4.text();
    const VatBases bases = vatBasesOf(a.doc, standardVatRate(defaultVat));
    for (int j : bases.unreadable)
        a.page.skip(lineName(j, a.doc.lines[static_cast<std::size_t>(j)]));
    work.Label45 = amountCell(bases.standard);
    work.Label50 = amountCell(bases.zero);
    work.Label51 = amountCell(bases.twelve);
    work.Label52 = amountCell(bases.six);

    // A default rate of 0, 6 or 12 already has an item of its own, so the standard item is then
    // labelled 25. With a default of "12" the row reads "25%: kr " and "12%: kr "; with "25" the
    // default itself is the label.
    const bool fixedStandard = defaultVat == "12" || defaultVat == "0" || defaultVat == "6";
    const char* kr = a.english ? "%: " : "%: kr ";
    const std::string standardLabel = (fixedStandard ? std::string("25") : defaultVat) + kr;
    const Row standardItem{standardLabel, work.Label45};
    const Row zeroItem{std::string("0") + kr, work.Label50};
    const Row twelveItem{std::string("12") + kr, work.Label51};
    const Row sixItem{std::string("6") + kr, work.Label52};

    const bool secondSet = a.twin.holePunch && a.standard;
    VatColumns c = secondSet ? VatColumns{10, 40, 69, 97, 121} : VatColumns{3, 37, 60, 93, 117};
    const rt::Currency none;
    const bool standardPresent = bases.standard != none, zeroPresent = bases.zero != none;
    const bool twelvePresent = bases.twelve != none, sixPresent = bases.six != none;
    // For example, an English page with default "12" and only a 6 % base moves its second item
    // from column 60 to 65. With both reduced rates present it stays at 60.
    if (!secondSet && a.english && fixedStandard && !(twelvePresent && sixPresent))
        c.c2 = 65;

    Row row{Tab(c.c0), a.english ? "VAT basis:" : "Beskattningsunderlag moms:", Tab(c.c1)};
    // Puts a tab in front of an item. The first item is inserted without it, because the row
    // already ends with Tab(c.c1).
    auto add = [&row](int tab, const Row& item) {
        row.emplace_back(Tab(tab));
        row.insert(row.end(), item.begin(), item.end());
    };
    // One reduced rate is enough to bring in the standard and zero items as well, even if their
    // bases are nothing.
    if (twelvePresent || sixPresent) {
        row.insert(row.end(), standardItem.begin(), standardItem.end());
        add(c.c2, zeroItem);
        if (twelvePresent && sixPresent) {
            // With both rates 6 % comes before 12 %. A single reduced rate takes c3, and c4 stays
            // unused.
            add(c.c3, sixItem);
            add(c.c4, twelveItem);
        } else {
            add(c.c3, twelvePresent ? twelveItem : sixItem);
        }
    } else if (standardPresent && zeroPresent) {
        row.insert(row.end(), standardItem.begin(), standardItem.end());
        add(c.c2, zeroItem);
    } else if (standardPresent || zeroPresent) {
        const Row& item = standardPresent ? standardItem : zeroItem;
        row.insert(row.end(), item.begin(), item.end());
    } else {
        // With no base at all the heading is dropped too, and printRow gets an empty row.
        row.clear();
    }
    a.p.printRow(row);
}

// Prints from Label38, Label41 and Label42, so rebateLine must have run first: until it refills
// them, Label38 and Label41 may hold the negated rebate.
void totals(ArialPage& a)
{
    printing::Printer& p = a.p;
    WorkFields& work = a.work;
    const bool rounding = settings::oreRounding(a.page.app());
    const bool en = a.english;
    if (a.standard) {
        const int* c = a.twin.vatRow;
        printStandardTotals(a, {en ? "Totally ex. VAT " : "Totalt exkl. moms kr ", en ? "VAT " : "Moms kr ",
                                en ? "Round off " : "Öresavrundning ", en ? "Totally incl. VAT " : "Totalt inkl. moms kr ",
                                {c[0], c[1], c[2], c[3]}});
        return;
    }

    emptyLine(p, 5);
    p.setFontSize(9);
    // This branch leaves Label43 alone; giroForm makes the same test of the rounding setting and
    // reads Label42 instead. The two tests have to stay in step.
    if (!rounding) {
        p.print(Tab(3), en ? "VAT: " : "Moms kr: ", work.Label38, Tab(60), en ? "Total ex. VAT: " : "Totalt exkl. moms kr ",
                work.Label41, Tab(98), en ? "Total to pay incl. VAT " : "Totalt att betala inkl. moms kr ",
                work.Label42);
    } else {
        // Stored before printing because the giro form reads the same text later, which keeps both
        // amounts on the page alike.
        const rt::Currency toPay = requiredAmount(a.doc.toPayKronor, "Att betala");
        work.Label43 = rt::format(toPay, "#####0.00");
        // From 10 000 000 the Swedish label becomes "Totalt kr ", four characters shorter, which
        // leaves the longer amount more room after column 117. An amount of 9 999 999 still gets
        // "Att betala kr ".
        const char* toPayLabel = en ? "To pay: "
                                    : toPay < rt::Currency::fromInt(10000000) ? "Att betala kr " : "Totalt kr ";
        p.print(Tab(3), en ? "VAT: " : "Moms kr ", work.Label38, Tab(27), en ? "Total ex. VAT: " : "Totalt exkl. moms ",
                work.Label41, Tab(60), en ? "Total incl. VAT: " : "Totalt inkl. moms ", work.Label42, Tab(93),
                en ? "Round off: " : "Öresavrundning ", a.doc.roundingWhenOn, Tab(117), toPayLabel, work.Label43);
    }
    p.setFontSize(10);
}

} // namespace zk::invoicing::arial
