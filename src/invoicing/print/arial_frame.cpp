// The Arial invoice page: its two twins, the order of its blocks, and the
// frame at its top (logo, first empty lines, title of the kind).
#include "invoicing/print/arial_blocks.h"
#include "invoicing/print/arial_page.h"
#include "invoicing/print/invoice_copy.h"
#include "invoicing/print/page_blocks.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

#include <exception>

namespace zk::invoicing {

namespace arial {

namespace {

// The texts of the fees and interest a reminder adds to the lines.
constexpr FeeTexts kFeeTexts{"Påminnelseavgift", "Ränta", "Minus delbetalat", "Reminderfee", "Interest", "Less paid"};

// The logo's left edge: far left, or clear of the punched holes.
constexpr double kLogoFarLeft = 56.7;
constexpr double kLogoIndented = 708.75;

// Returns null for a kind outside 1 to 10, and frameStart then prints no title row. Kind 9 reads
// kTitles[8] and gives KREDITFAKTURA, or CREDITNOTE in English.
const char* title(double kind, bool english, bool inkassovarsel)
{
    struct Title { const char* swedish; const char* english; };
    static const Title kTitles[] = {
        {"FAKTURA", "INVOICE"},
        {"PÅMINNELSE", "REMINDER"},
        {"SISTA PÅMINNELSE", "FINAL NOTICE"},
        {"KONTANTFAKTURA", "CASH INVOICE"},
        {"FAKTURA", "INVOICE"},
        {"ORDERBEKRÄFTELSE", "ORDERCONFIRMATION"},
        {"ARBETSORDER", "WORKORDER"},
        {"FÖLJESEDEL", "LIST OF CONTENTS"},
        {"KREDITFAKTURA", "CREDITNOTE"},
        {"OFFERT", "QUOTATION"},
    };
    // Comparing with whole numbers, instead of casting kind to an index, keeps a value such as 2.5
    // from matching a title or reading outside the table.
    for (int k = 1; k <= 10; ++k) {
        if (kind != k)
            continue;
        if (k == 3 && !english && inkassovarsel)
            return "INKASSOVARSEL";
        const Title& t = kTitles[k - 1];
        return english ? t.english : t.swedish;
    }
    return nullptr;
}

} // namespace

// The values go to Twin's members by position, so a new member needs its value at the same place
// in both twins.
const Twin kHolePunch{
    true,
    {10, 70, 80, 94, 105, 125, 73, 86, 98, 96, 115, 135, 720, 10450},
    10, 90, 115, 135,
    {9, 19, 40, 57},
    {9, 44, 62},
    1,
};

const Twin kFullWidth{
    false,
    {3, 64, 75, 90, 102, 122, 67, 82, 94, 92, 111, 131, 0, 12100},
    3, 75, 111, 131,
    {3, 13, 33, 50},
    {3, 38, 55},
    2,
};

ArialPage::ArialPage(PrintPage& page, const Twin& twin) : LayoutPage(page, page.english()), twin(twin) {}

// Outside the standard layout both twins draw from 0 over a width of 12100, the hole-punch twin
// included.
double ArialPage::barLeft() const
{
    return standard ? twin.table.ruleLeft : 0;
}

double ArialPage::barWidth() const
{
    return standard ? twin.table.ruleWidth : 12100;
}

void frameStart(ArialPage& a)
{
    printing::Printer& p = a.p;
    p.setForeColor(a.page.colour(1));
    p.setFontName("Arial");
    if (settings::logoPrinted(a.page.app())) {
        // A logo that throws is noted as skipped, and the rest of the page still prints.
        try {
            printLogo(a.page.app(), p, settings::logoFarLeft(a.page.app()) ? kLogoFarLeft : kLogoIndented);
        } catch (const std::exception&) {
            a.page.skip("loggan");
        }
    }
    emptyLine(p, 12, 5);
    const double layout = a.page.layoutNumber();
    if (layout == 1 || layout == 2)
        p.print();
    // Set before the return below, so the next block finds bold 18 point on pages without a title
    // too.
    p.setFontBold(true);
    p.setFontSize(18);
    if (layout != 1 && layout != 2)
        return;
    const char* text = title(a.kind, a.english, settings::collectionNoticeHeading(a.page.app()));
    if (!text)
        return;
    if (a.kind == 3)
        p.setForeColor(a.page.colour(4));
    p.print(printing::Tab(5), text);
}

namespace {

// The order carries data as well as position. rebateLine borrows Label38 and Label41 for the
// negated rebate and then refills the work fields; totals prints from them and leaves the amount
// to pay in Label43, which the payment information and the giro form read. A block moved ahead of
// its source would print stale values.
void printBlocks(PrintPage& page, const Twin& twin)
{
    ArialPage a(page, twin);
    frameStart(a);
    addressBlock(a);
    referenceBlock(a);
    tableSpacing(a);
    lineTable(a);
    rebateLine(a);
    if (a.kind == 7 || a.kind == 8) {
        // Work orders and delivery notes carry no amounts.
        a.p.print();
    } else {
        vatBasis(a);
        totals(a);
        paymentInformation(a);
    }
    documentText(a);
    footerOrGiroForm(a);
}

void printArialPage(PrintPage& page, const Twin& twin)
{
    // The twin may be captured by reference because both twins are namespace constants and outlive
    // the call.
    printDocumentOrCopy(page, kFeeTexts, [&twin](PrintPage& onPage) { printBlocks(onPage, twin); });
}

} // namespace

} // namespace arial

void FaktArialSEm(PrintPage& page)
{
    arial::printArialPage(page, arial::kHolePunch);
}

void FaktArialSEo(PrintPage& page)
{
    arial::printArialPage(page, arial::kFullWidth);
}

} // namespace zk::invoicing
