/*
 * Turns the values of a document and the settings into printed rows for the page layouts: texts
 * are placed by Tab columns, amounts are read, formatted and right-aligned by counting characters,
 * and fixed blocks go straight to the printer. Printing runs from the top down, and font size,
 * weight and colour carry over from one block to the next, so the order of calls matters. Totals
 * travel through the page's work fields: totalsToWorkFields has to run before printStandardTotals,
 * which prints what it left there. A required amount that cannot be read throws a RuntimeError,
 * which ends the page.
 */
#include "invoicing/print/page_blocks.h"

#include "common/stored_document.h"
#include "invoicing/print/document_texts.h"
#include "invoicing/print/print_page.h"
#include "platform/forms/application.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"
#include "settings/company_settings.h"
#include "settings/logo_window.h"
#include "settings/settings_window.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace zk::invoicing {

// Only the space character counts as blank, so a tab or a line break makes a text count as
// present.
bool isBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string postAndTown(const std::string& postCode, const std::string& town)
{
    return postCode + " " + town;
}

void AddressRows::addColumn(int tab, int firstRow, const std::vector<std::string>& lines)
{
    // at() throws when the column runs past the last row, so firstRow plus the number of lines
    // must not exceed the row count given to the constructor.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Row& row = rows_.at(static_cast<std::size_t>(firstRow) + i);
        row.emplace_back(printing::Tab(tab));
        row.emplace_back(lines[i]);
    }
}

void AddressRows::print(printing::Printer& p) const
{
    for (const Row& row : rows_)
        p.printRow(row);
}

namespace {

// The characters of a value a message quotes: what a message box shows.
constexpr int kQuoted = 40;

// The size of an amount in ten-thousandths, also of the smallest one, whose
// negation has no 64-bit value.
std::uint64_t magnitude(rt::Currency value)
{
    const std::int64_t raw = value.raw();
    // The negation is done unsigned, where it wraps instead of overflowing: the smallest raw
    // value, -2^63, comes out as 2^63.
    return raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
}

} // namespace

// Slots count from 0 and printed rows from 1, so slot 2 is "rad 3".
std::string lineName(int slot, const DocumentLine& line)
{
    return "rad " + std::to_string(slot + 1) + " (" + text::shortened(line.text, kQuoted) + ")";
}

int hoyreKolumn(rt::Currency value, int rightEdge, bool decimals)
{
    // For 1234.50 with decimals and rightEdge 100 there are four whole digits, so the cell starts
    // at 100 - 3 - 0 - 3 = 94 and its seven characters fill columns 94 to 100. The count stops at
    // seven digits, which also keeps limit from growing past ten million.
    std::uint64_t whole = magnitude(value) / 10000;
    int digits = 1;
    for (std::uint64_t limit = 10; digits < 7 && whole >= limit; limit *= 10)
        ++digits;
    return rightEdge - (digits - 1) - (value.raw() < 0 ? 1 : 0) - (decimals ? 3 : 0);
}

int percentColumn(rt::Currency value, int rightEdge, int longColumn, bool decimals)
{
    // The size decides, not the sign: 100 and -100 both take longColumn, while 99.5 goes through
    // hoyreKolumn with two whole digits.
    if (magnitude(value) >= 100 * 10000)
        return longColumn;
    return hoyreKolumn(value, rightEdge, decimals);
}

bool isWhole(rt::Currency value)
{
    return value.raw() % 10000 == 0;
}

std::string quantityCell(rt::Currency value)
{
    return rt::format(value, isWhole(value) ? "#####0" : "#####0.00");
}

std::string percentCell(rt::Currency value)
{
    return rt::format(value, isWhole(value) ? "######" : "#####0.00");
}

std::string amountCell(rt::Currency value)
{
    return rt::format(value, "#####0.00");
}

rt::Currency requiredAmount(std::string_view text, std::string_view what)
{
    rt::Currency value;
    if (!readAmount(text, value)) {
        const std::string message = std::string(what) + " är inget belopp: \"" + text::shortened(text, kQuoted) + "\".";
        throw RuntimeError(err::TypeMismatch, message, message);
    }
    return value;
}

bool readAmount(std::string_view text, rt::Currency& value) { return common::readStoredTotal(text, value); }

rt::Currency amountToPay(const DocumentTexts& document)
{
    const rt::Currency kronor = requiredAmount(document.toPayKronor, "Att betala");
    const rt::Currency ore = requiredAmount(document.toPayOre, "Att betala, öre");
    // The öre text counts öre, not kronor: 50 has the raw value 500000, and a hundredth of that,
    // 5000, is 0.50 kronor. With 1234 kronor the sum is 1234.50.
    return kronor + rt::Currency::fromRaw(ore.raw() / 100);
}

std::string amountToPayText(const DocumentTexts& document)
{
    return rt::format(amountToPay(document), "######.00");
}

// The result refers to a field of the document, so it must not be kept longer than the document
// itself.
const std::string& dueDateToPay(const DocumentTexts& document, double kind)
{
    if ((kind == 2 || kind == 3) && !isBlank(document.newDueDate))
        return document.newDueDate;
    return document.dueDate;
}

// The struct holds references, so the page has to outlive it. The layout number and the kind are
// copied as numbers here and do not follow later changes.
LayoutPage::LayoutPage(PrintPage& page, bool english)
    : page(page),
      p(page.printer()),
      doc(page.document()),
      company(page.company()),
      work(page.work()),
      english(english),
      standard(page.layoutNumber() == 1),
      layout(page.layoutNumber()),
      kind(page.kind())
{
}

void pageTop(LayoutPage& a, const char* fontName, const char* headOfficeHeading)
{
    printing::Printer& p = a.p;
    // Bold holds for everything after the page top: headOfficeBlock either leaves the weight alone
    // or sets it back to bold after its small lines.
    p.setFontBold(true);
    p.setForeColor(a.page.colour(1));
    p.setFontName(fontName);
    p.setFontSize(12);
    giroHeightLine(p, a.company.Text30.text());
    headOfficeBlock(a.page, headOfficeHeading);
}

void tableRule(PrintPage& page, double width, double left)
{
    printing::Printer& p = page.printer();
    p.setForeColor(page.colour(10));
    p.setFontBold(false);
    p.setDrawWidth(1);
    ruleBox(p, width, left);
    emptyLine(p, 1);
}

bool hasDocumentRebate(const DocumentTexts& document)
{
    rt::Currency rebate;
    return readAmount(document.rebate, rebate) && rebate > rt::Currency{};
}

void totalsToWorkFields(PrintPage& page, const char* format)
{
    WorkFields& work = page.work();
    const DocumentTexts& doc = page.document();
    // All three are emptied before the first amount is read, so a total that throws cannot leave
    // an earlier document's figures in the fields that were not reached.
    work.Label38 = work.Label41 = work.Label42 = "";
    work.Label38 = rt::format(requiredAmount(doc.vat, "Moms"), format);
    work.Label41 = rt::format(requiredAmount(doc.totalExVat, "Summa exkl. moms"), format);
    work.Label42 = rt::format(requiredAmount(doc.totalIncVat, "Summa inkl. moms"), format);
}

void printStandardTotals(LayoutPage& a, const StandardTotals& t)
{
    printing::Printer& p = a.p;
    WorkFields& work = a.work;
    const bool rounding = settings::oreRounding(a.page.app());
    emptyLine(p, 6);
    p.setFontSize(10);
    p.setFontBold(true);
    const rt::Currency toPay = rounding ? requiredAmount(a.doc.toPayKronor, "Att betala")
                                        : requiredAmount(a.doc.totalIncVat, "Summa inkl. moms");
    work.Label43 = rt::format(toPay, "##,###0.00");
    const rt::Currency thousand = rt::Currency::fromInt(1000), tenThousand = rt::Currency::fromInt(10000);
    // The amount to pay picks the columns for both bold rows, so the two totals start at the same
    // column: 850 gives 83 and 104, 1250 gives 81 and 103, 12500 gives 81 and 102. A negative
    // amount falls in the first group.
    const int label = toPay < thousand ? 83 : 81;
    const int value = toPay < thousand ? 104 : toPay < tenThousand ? 103 : 102;
    p.print(printing::Tab(label), t.exVat, printing::Tab(value), work.Label41);
    p.setFontBold(false);
    const int* c = t.vatRow;
    // Without öre rounding the row keeps its rounding label and shows a formatted zero, whatever
    // the document's own rounding text holds.
    p.print(printing::Tab(c[0]), t.vat, printing::Tab(c[1]), work.Label38, printing::Tab(c[2]), t.rounding,
            printing::Tab(c[3]), rounding ? a.doc.rounding : rt::format(rt::Currency{}, "##,###0.00"));
    p.setFontBold(true);
    p.print(printing::Tab(label), t.incVat, printing::Tab(value), work.Label43);
    p.setFontBold(false);
}

void giroHeightLine(printing::Printer& p, const std::string& just)
{
    const double n = rt::val(just);
    // "-3" gives a line at 9 points and "11" one at 23, while "2.5" gives none. An empty setting
    // reads as 0 and still prints a line at 12 points. The lower bound keeps the size at 1 point
    // or more.
    if (n >= -11 && n <= 11 && n == std::floor(n))
        emptyLine(p, 12 + n);
    p.setFontSize(12);
}

void titleSpacing(printing::Printer& p, double layoutNumber)
{
    if (layoutNumber == 2 || layoutNumber == 3)
        emptyLine(p, 5);
    // The size has to be set before the plain print below, which takes its height from the size in
    // force.
    p.setFontSize(12);
    if (layoutNumber == 1 || layoutNumber == 2)
        p.print();
}

void headOfficeBlock(PrintPage& page, const char* heading)
{
    printing::Printer& p = page.printer();
    if (!settings::headOfficeBlock(page.app())) {
        p.print();
        p.print();
        p.print();
        return;
    }
    const settings::Form6& company = page.company();
    p.setFontBold(false);
    p.setFontSize(7);
    for (const std::string& line : {std::string(heading), company.Text37.text(), company.Text36.text(),
                                    company.Text35.text(), std::string()}) {
        // A blank line is printed without the Tab item but still printed, because skipping it
        // would pull up everything below the block.
        if (isBlank(line))
            p.print();
        else
            p.print(printing::Tab(140), line);
    }
    emptyLine(p, 2);
    p.setFontSize(12);
    p.setFontBold(true);
}

void documentTextLine(PrintPage& page, int tab, bool englishText, bool allKinds)
{
    printing::Printer& p = page.printer();
    const settings::Form6& company = page.company();
    const double kind = page.kind();
    const std::string* text = nullptr;
    if (kind == 1 || kind == 4 || kind == 5)
        text = englishText ? &company.Text29.text() : &company.Text17.text();
    else if (allKinds && kind == 6)
        text = &company.Text24.text();
    else if (allKinds && kind == 8)
        text = &company.Text25.text();
    else if (allKinds && kind == 9)
        text = &company.Text22.text();
    else if (allKinds && kind == 10)
        text = &company.Text23.text();
    // A kind that matches no case prints nothing at all, not even an empty line, so what follows
    // moves up by one line. Kinds 2 and 3 are kept out of the pointer because they need a colour
    // change around the print.
    if (text) {
        p.print(printing::Tab(tab), *text);
    } else if (kind == 2 || kind == 3) {
        p.setForeColor(page.colour(4));
        if (kind == 2)
            p.print(printing::Tab(tab), company.Text16.text());
        else
            p.print(printing::Tab(tab), company.Text15.text(), "  ", dueDateToPay(page.document(), kind));
        p.setForeColor(forms::kBlack);
    }
}

void printAddressColumns(PrintPage& page, int customerTab, const std::vector<std::string>& customer, int deliveryTab,
                         const char* deliveryLabel, int companyTab, const std::vector<std::string>& company)
{
    const DocumentTexts& doc = page.document();
    // Rows are only collected here and printed at the end, so a column of more than four lines
    // throws before anything reaches the paper. The three delivery lines start at row index 1 and
    // just fit.
    AddressRows rows(4);
    rows.addColumn(customerTab, 0, customer);
    if (!isBlank(doc.deliveryTown))
        rows.addColumn(deliveryTab, 1,
                       {deliveryLabel, doc.deliveryAddress, postAndTown(doc.deliveryPostCode, doc.deliveryTown)});
    rows.addColumn(companyTab, 0, company);
    rows.print(page.printer());
}

int kronerColumn(const std::string& kronor, const std::array<int, 6>& columns)
{
    const double value = rt::val(kronor);
    const double bounds[] = {100, 1000, 10000, 100000, 1000000};
    std::size_t band = 0;
    // A value on a bound belongs to the higher band: 100 gives columns[1], and 12500 passes three
    // bounds and gives columns[3]. The test of band comes first so that bounds is not read past
    // its end.
    while (band < 5 && value >= bounds[band])
        ++band;
    return columns[band];
}

void printLogo(forms::Application& app, printing::Printer& p, double x)
{
    // Unloading comes before the reference is taken, since the image belongs to the window that
    // form() then loads.
    app.unload<settings::Form61>();
    const forms::Image& logo = app.form<settings::Form61>().Image1;
    p.paintPicture(logo.picture(), x, 0, logo.width(), logo.height());
}

} // namespace zk::invoicing
