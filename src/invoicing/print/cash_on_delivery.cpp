/*
 * Prints the cash-on-delivery papers of an invoice, either as a letter in three parts or as a giro
 * form. The giro form is one routine driven by a table of gaps, columns and labels, with a variant
 * for each of three printer types and a simple one. Some entry points return a layout that carries
 * the reference until a page is printed, while oppkr and oppkrav print the copies themselves and
 * return the outcome. Rows follow one another from the current position, so a row added or dropped
 * shifts what is below it on the form.
 */
#include "invoicing/print/cash_on_delivery.h"

#include "invoicing/print/giro_form.h"
#include "invoicing/print/older_page.h"
#include "invoicing/print/page_blocks.h"
#include "platform/system/errors.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

#include <utility>
#include <vector>

namespace zk::invoicing {

// Serves both as the message box text in oppkr and as the text of the error thrown there during
// printing.
const char* const kNoPrinterTypeMessage =
    "Oppkravsblanketten skrevs inte ut, eftersom Faktura layout i Mitt Företag inte anger någon skrivartyp "
    "(1 Canon, 2 DeskJet eller 3 LaserJet).";

namespace {

using printing::Tab;

// Lines printed with the line left open: each next item at the same column
// goes to the next line, and an empty one leaves the position where it is.
void openLines(printing::Printer& p, int column, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        p.printStay(Tab(column), line);
}

// Prints one of the three parts at the position the previous one left. Part 1 has an extra empty
// row at the top and a slightly lower gap above the customer; the rest is the same in each part.
void letterPart(PrintPage& page, int part, const std::string& reference)
{
    printing::Printer& p = page.printer();
    const DocumentTexts& doc = page.document();
    const settings::Form6& company = page.company();
    const std::string companyPost = postAndTown(company.Text11.text(), company.Text10.text());
    const std::string customerPost = postAndTown(doc.postCode, doc.town);
    const std::string attention = "Att.: " + doc.contact;

    p.setFontSize(12);
    if (part == 1)
        p.print();
    // A missing address line is made up for by an empty row above, so both branches end on the
    // fourth line and the rows below keep their place.
    if (!isBlank(company.Text12.text())) {
        openLines(p, 11, {company.Text14.text(), company.Text13.text(), company.Text12.text(), companyPost});
    } else {
        p.print();
        openLines(p, 11, {company.Text14.text(), company.Text13.text(), companyPost});
    }
    p.setFontSize(11);
    p.print();
    emptyLine(p, 12, 2);
    p.print(Tab(10), reference);
    p.print();
    emptyLine(p, 6);

    // From 100 000 kronor the account moves to the right half of the form.
    const double kronor = rt::val(doc.toPayKronor);
    // The column steps left as the amount grows: 9 500 starts at 10, 25 000 at 9 and 1 200 000 at
    // 8. This keeps the kronor clear of the öre at column 18.
    const int kronorColumn = kronor < 10000 ? 10 : kronor < 1000000 ? 9 : 8;
    const int accountColumn = kronor < 100000 ? 26 : 76;
    p.setFontSize(16);
    p.print(Tab(kronorColumn), doc.toPayKronor, Tab(18), doc.toPayOre, Tab(accountColumn), company.Text9.text());
    emptyLine(p, 6);
    p.setFontSize(12);
    p.print(Tab(36), "Faktura nr.: " + doc.number);
    emptyLine(p, part == 1 ? 5 : 6);

    p.setFontSize(12);
    if (!isBlank(doc.address2)) {
        openLines(p, 10, {doc.customerName, doc.address1, doc.address2, customerPost, attention});
    } else {
        openLines(p, 10, {doc.customerName, doc.address1, customerPost});
        // Closing this line brings the position to the fifth line, where the branch with a second
        // address line also ends.
        p.print(Tab(10), attention);
    }
    // The gap leads to the next part, so the last part has none.
    if (part < 3) {
        emptyLine(p, 9);
        emptyLine(p, 12, 4);
    }
}

// The amount a giro form shows on every row: the amount to pay (with öre
// rounding the whole kronor, kept in Label43; without, the exact total).
std::string shownAmount(PrintPage& page)
{
    // Label43 is written only with rounding on; otherwise it keeps what it held before.
    const std::string amount = amountToPayText(page.document());
    if (settings::oreRounding(page.app()))
        page.work().Label43 = amount;
    return amount;
}

// Where the variants of the giro form differ.
struct GiroVariant {
    bool keepsAmount;                     // with öre rounding the amount goes to Label43
    std::vector<double> top;              // empty rows above the title row
    int amountColumns[2];                 // the amount on the title row
    double companyGap;                    // the empty row above the company
    const char* accountLabel;
    std::vector<double> middleGap;
    std::vector<double> lowerGap;         // bold, before the address pairs
    std::vector<double> bottomGap;
    std::array<int, 6> kronorColumns;     // the bottom row: kronor, öre and account
    int oreColumn, accountColumn;
    bool totalOnBottomRow;                // the bottom row: the total at 56, the account at 80
};

// Spells out runs of size and count as single rows: {{12, 5}, {5, 1}, {12, 3}} becomes nine sizes,
// five of 12, one of 5 and three of 12.
std::vector<double> rowsOf(std::initializer_list<std::pair<double, int>> runs)
{
    std::vector<double> sizes;
    for (const auto& [size, count] : runs)
        sizes.insert(sizes.end(), static_cast<std::size_t>(count), size);
    return sizes;
}

// Shared by the variants below except kLaserJet, which has its own columns, so a change here
// reaches more than the Canon form.
const std::array<int, 6> kCanonKronor{57, 56, 54, 53, 52, 50};

// The plain list for top holds sizes, not a size and a count: {12, 4} is one row of 12 and one of
// 4. Only the lists inside rowsOf pair a size with a count.
const GiroVariant kCanon{true,           {12, 4},         {47, 102}, 10, "Betales til Kontonr.: ",
                         rowsOf({{12, 5}, {5, 1}, {12, 3}}), rowsOf({{6, 1}, {12, 11}}),
                         rowsOf({{12, 4}, {2, 1}}),       kCanonKronor, 62, 79, false};
const GiroVariant kDeskJet{true,           {12, 7},         {47, 102}, 10, "Betales til Kontonr.: ",
                           rowsOf({{12, 5}, {5, 1}, {12, 3}}), rowsOf({{6, 1}, {12, 11}}),
                           rowsOf({{12, 4}}),               kCanonKronor, 62, 79, false};
const GiroVariant kLaserJet{true,           {6},             {45, 101}, 10, "Betales til Kontonr.: ",
                            rowsOf({{12, 5}, {5, 1}, {12, 3}}), rowsOf({{9, 1}, {12, 10}}),
                            rowsOf({{12, 4}, {2, 1}}),       {55, 54, 53, 52, 50, 49}, 61, 76, false};
// With the total on the bottom row, the kronor, öre and account columns given here are not used;
// that row has fixed columns.
const GiroVariant kSimple{false,          {12},            {47, 102}, 12, "Kontonr. ",
                          rowsOf({{12, 8}}), rowsOf({{12, 12}}),
                          rowsOf({{12, 4}}), kCanonKronor, 62, 79, true};

// Prints the whole form from top to bottom: company and customer side by side, then the middle
// part, and last the party rows with the amount and account. The variant decides only gaps,
// columns, the account label and how the amount is kept and split.
void giroForm(PrintPage& page, const GiroVariant& v, const std::string& reference)
{
    printing::Printer& p = page.printer();
    const DocumentTexts& doc = page.document();
    const settings::Form6& company = page.company();
    const std::string amount = v.keepsAmount ? shownAmount(page) : amountToPayText(doc);
    const GiroParty payer = payerOf(doc);
    const GiroParty payee = payeeOf(page);
    // Size 12 is set again after each gap row, so the text that follows does not take on the size
    // of the gap.
    auto spacers = [&p](const std::vector<double>& sizes) {
        for (double size : sizes) {
            emptyLine(p, size);
            p.setFontSize(12);
        }
    };
    // A party as four lines at two columns, or at one.
    auto party = [&p](const GiroParty& who, int left, int right) {
        const std::string post = postAndTown(who.postCode, who.town);
        // An empty address line still prints as a row, so a party takes four rows whatever is
        // filled in and the rows below stay put.
        for (const std::string& line : {who.name, who.address1, who.address2, post}) {
            if (left > 0)
                p.print(Tab(left), line, Tab(right), line);
            else
                p.print(Tab(right), line);
        }
    };

    p.setFontBold(true);
    p.setForeColor(forms::kBlack);
    p.setFontName("times new roman");
    p.setFontSize(12);
    spacers(v.top);
    p.print(Tab(v.amountColumns[0]), amount, Tab(v.amountColumns[1]), amount);
    spacers({v.companyGap});
    party(payee, 5, 75);
    p.print(Tab(75), v.accountLabel + company.Text9.text());
    p.print();
    party(payer, 5, 75);
    p.print(Tab(5), "Att.: " + doc.contact);
    spacers(v.middleGap);
    p.print(Tab(100), amount);
    p.print();
    p.print(Tab(60), payee.name);
    p.print(Tab(5), "Deres ref.: " + doc.contact, Tab(60), payee.address1);
    p.print(Tab(5), reference, Tab(60), payee.address2);
    emptyLine(p, 12, 2);
    party(payer, 0, 60);
    spacers(v.lowerGap);
    // Bold ends here; the party rows and the bottom row print in normal weight.
    p.setFontBold(false);
    emptyLine(p, 12, 2);
    printPartyRows(p, 15, 70, payer, payee, true);
    spacers(v.bottomGap);
    // The simple form shows the amount as one text, the others split it into kronor and öre, with
    // the kronor column chosen from the six by the amount.
    if (v.totalOnBottomRow)
        p.print(Tab(56), amount, Tab(80), company.Text9.text());
    else
        p.print(Tab(kronerColumn(doc.toPayKronor, v.kronorColumns)), doc.toPayKronor, Tab(v.oreColumn), doc.toPayOre,
                Tab(v.accountColumn), company.Text9.text());
}

// Returns a pointer to one of the constants above, or null for another value, which callers must
// test before use.
const GiroVariant* variantOf(double printerType)
{
    if (printerType == 1)
        return &kCanon;
    if (printerType == 2)
        return &kDeskJet;
    if (printerType == 3)
        return &kLaserJet;
    return nullptr;
}

// The layout runs after this call has returned. It therefore owns its reference text but only
// refers to the variant, so pass it one of the constants and not a local.
PageLayout giroLayout(const GiroVariant& v, std::string reference)
{
    return [&v, reference = std::move(reference)](PrintPage& page) { giroForm(page, v, reference); };
}

} // namespace

PageLayout OppkravLA(std::string reference)
{
    return [reference = std::move(reference)](PrintPage& page) {
        // Label43 is filled before the parts print, although letterPart takes its amount from the
        // document itself.
        if (settings::oreRounding(page.app()))
            page.work().Label43 = rt::format(requiredAmount(page.document().toPayKronor, "Att betala"), "######.00");
        printing::Printer& p = page.printer();
        p.setFontBold(true);
        p.setFontName("times new roman");
        p.setForeColor(forms::kBlack);
        p.setFontSize(12);
        // Font, weight and colour are set once above; letterPart changes only the size, so they
        // hold for the three parts.
        for (int part = 1; part <= 3; ++part)
            letterPart(page, part, reference);
    };
}

PageLayout oppkrcanon(std::string reference) { return giroLayout(kCanon, std::move(reference)); }
PageLayout oppkrdeskjet(std::string reference) { return giroLayout(kDeskJet, std::move(reference)); }
PageLayout oppkrlaserjet(std::string reference) { return giroLayout(kLaserJet, std::move(reference)); }

// Tests the printer type before printing starts, so a bad setting gives one message and no pages.
PrintOutcome oppkr(forms::Application& app, const std::string& reference)
{
    if (!variantOf(rt::val(app.form<settings::Form6>().Text18.text()))) {
        app.msgBox(kNoPrinterTypeMessage);
        return PrintOutcome::Failed;
    }
    // The printer type is read for each copy, as the form is printed.
    return printCopies(app, [reference](PrintPage& page) {
        const GiroVariant* v = variantOf(page.layoutNumber());
        // Needed besides the test above, because the type is read again here and may no longer
        // name a variant; dereferencing null would follow.
        if (!v)
            throw RuntimeError(err::InvalidCall, kNoPrinterTypeMessage, kNoPrinterTypeMessage);
        giroForm(page, *v, reference);
    });
}

// The simple variant does not depend on the printer type, so no test of the setting comes first.
PrintOutcome oppkrav(forms::Application& app, const std::string& reference)
{
    return printCopies(app, giroLayout(kSimple, reference));
}

} // namespace zk::invoicing
