// Building blocks the page layouts share: address columns, the
// column rule of right-aligned numbers and the cell formats, amounts read
// from the document, and the company logo.
//
// Layouts place everything through rows of Tab items and empty lines (the
// printer's conventions, printer.h); these blocks do the same and leave the
// printer's settings as they say.
#pragma once

#include "common/printouts.h"
#include "platform/printing/printer.h"
#include "platform/system/runtime.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zk::forms { class Application; }
namespace zk::settings { class Form6; }

namespace zk::invoicing {

class PrintPage;
struct DocumentTexts;
struct DocumentLine;
struct WorkFields;

// What the blocks of a page layout read at every turn: the page, its
// printer, document, company and work fields, and the settings every block
// asks about, read once when the page starts.
struct LayoutPage {
    LayoutPage(PrintPage& page, bool english);

    // The Norwegian or Swedish text, or the English one with English texts.
    const char* text(const char* own, const char* en) const { return english ? en : own; }

    PrintPage& page;
    printing::Printer& p;
    const DocumentTexts& doc;
    settings::Form6& company;
    WorkFields& work;
    const bool english;
    const bool standard;       // skriver reads 1: the standard page
    const double layout;       // skriver read as a number
    const double kind;         // dokumenttype read as a number
};

using Row = std::vector<printing::Item>;

// Empty lines at a size, and the straight and boxed rules under a heading:
// the printouts' own.
using common::emptyLine;
using common::rule;
using common::ruleBox;

// A text of no characters, or of blanks only, prints nothing: such a field
// counts as empty wherever a layout asks whether it is there.
bool isBlank(std::string_view text);
// A document line as a print names it when it leaves the line out:
// "rad 3 (Konsulttimmar)", its text shortened to what a message can show.
std::string lineName(int slot, const DocumentLine& line);

// Post code and town as one item: "12345 Ort".
std::string postAndTown(const std::string& postCode, const std::string& town);

// Address rows: columns of lines side by side. A column puts its lines on
// consecutive rows from firstRow on, each behind Tab tab; a row prints its
// items in the order the columns were added.
class AddressRows {
public:
    explicit AddressRows(int rows) : rows_(static_cast<std::size_t>(rows)) {}
    void addColumn(int tab, int firstRow, const std::vector<std::string>& lines);
    // One more item on a row, after what it holds.
    void append(int row, printing::Item item) { rows_.at(static_cast<std::size_t>(row)).push_back(std::move(item)); }
    // Prints every row; a row without items is an empty line.
    void print(printing::Printer& p) const;
    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

// The column rule for right-aligned numbers: the Tab column at which a cell
// starts so that it ends at column rightEdge, counting one column for each
// character, without measuring any text. For a value with n whole digits
// (1 below 10, up to 7 for a million and more):
//     rightEdge - (n - 1) - (1 when negative) - (3 with two decimals)
// Values of eight digits and more reach past the edge.
int hoyreKolumn(rt::Currency value, int rightEdge, bool decimals);

// The column of a percent cell: the rule above for one or two whole digits,
// longColumn for three and more.
int percentColumn(rt::Currency value, int rightEdge, int longColumn, bool decimals);

bool isWhole(rt::Currency value);

// Cell texts of the line tables, without grouping, with the regional
// decimal sign. Quantities and prices: "#####0" when whole, otherwise
// "#####0.00"; percents: "######" when whole (a zero percent is an empty
// cell), otherwise "#####0.00"; amounts: "#####0.00".
std::string quantityCell(rt::Currency value);
std::string percentCell(rt::Currency value);
std::string amountCell(rt::Currency value);

// The currency value of an amount of the document that the page cannot do
// without (a total, the amount to pay). A text that is no amount stops the
// page: the error names what was read ("Summa exkl. moms") and the text.
rt::Currency requiredAmount(std::string_view text, std::string_view what);
// An amount that may be left out: its currency value, or nothing when the
// text is no amount. Empty texts read as no amount too.
bool readAmount(std::string_view text, rt::Currency& value);

// The one amount a giro form asks for, on every row: the amount to pay as
// the recalculation split it into kronor (Label31) and öre (Label33), that
// is the whole kronor with öre rounding and the exact total without it.
// Texts that are no amount stop the page.
rt::Currency amountToPay(const DocumentTexts& document);
// The same as the giro forms print it: "######.00".
std::string amountToPayText(const DocumentTexts& document);

// The one due date a document asks to be paid by, whatever the layout: a
// reminder's or collection notice's new due date (kind 2 or 3; its own due
// date when it has none), every other document's due date.
const std::string& dueDateToPay(const DocumentTexts& document, double kind);

// The giro height adjustment (just, Form6.Text30) at the top of a page:
// when its numeric value is a whole number n from -11 to 11, one empty line
// at 12 + n points, which moves everything below it (down to a giro form at
// the foot of the page) by that height; otherwise no line. The size is 12
// afterwards.
void giroHeightLine(printing::Printer& p, const std::string& just);

// The empty lines above a title, by the page-layout number (skriver): 1 a
// line at 12 points; 2 a line at 5 and one at 12; 3 a line at 5; any other
// value none. The size is 12 afterwards.
void titleSpacing(printing::Printer& p, double layoutNumber);

// The head-office block at the top right of the Norwegian and English
// pages, when the settings ask for it (skriadrhk, settings::headOfficeBlock):
// at 7 points, not bold, at Tab 140, the heading and the head office's name,
// address and second address line as the settings window holds them
// (Text37, Text36, Text35), a fourth line kept empty, then a 2-point line;
// afterwards 12 points and bold. An empty head-office line prints as an
// empty line, so the block keeps its height. Without the block, three empty
// lines at the size in force.
void headOfficeBlock(PrintPage& page, const char* heading);

// The standard text line of the document's kind, as the settings hold it,
// at Tab tab: invoices, cash invoices and cash-on-delivery invoices ftext
// (engtext instead with englishText), reminders ptext and collection
// notices itext, two blanks and the due date, both in red (black when all
// prints black). With allKinds also order confirmations otext, delivery
// notes patext, credit notes ktext and quotes ttext; work orders and other
// kinds have no text line.
void documentTextLine(PrintPage& page, int tab, bool englishText, bool allKinds);

// Four address rows of the Norwegian and English pages: the customer's
// lines at customerTab, the delivery address (its label, address, and
// post code and town) on rows 2 to 4 at deliveryTab when the document has a
// delivery town, and the company's lines at companyTab, each column from
// the first row on.
void printAddressColumns(PrintPage& page, int customerTab, const std::vector<std::string>& customer, int deliveryTab,
                         const char* deliveryLabel, int companyTab, const std::vector<std::string>& company);

// The Tab column of the kronor on a giro form's amount line, so that the
// kronor end near the öre: columns[0] below 100 (negative amounts
// included), [1] below 1 000, [2] below 10 000, [3] below 100 000, [4] below
// 1 000 000, [5] from 1 000 000 on. The kronor text is read by its leading
// number, an empty text as 0.
int kronerColumn(const std::string& kronor, const std::array<int, 6>& columns);

// The top of the Norwegian and English pages: bold, in blue (black when all
// prints black), the font at 12 points, the giro height line and the
// head-office block under its heading.
void pageTop(LayoutPage& page, const char* fontName, const char* headOfficeHeading);

// The light green rule under a heading or a table (black when all prints
// black): not bold, line width 1, a box rule width twips wide from left,
// and the 1 point line that brings printing below it. The colour is left
// as it is.
void tableRule(PrintPage& page, double width = 12100, double left = 0);

// The document has a rebate: the rebate it holds reads as an amount above 0.
bool hasDocumentRebate(const DocumentTexts& document);

// The document's totals as the work fields hand them to the totals rows:
// Label38 the VAT, Label41 the total excluding and Label42 the total
// including VAT, in format. Totals that are no amounts stop the page.
void totalsToWorkFields(PrintPage& page, const char* format);

// The totals of the standard Arial pages, after a 6 point line, at 10
// points: the total excluding VAT (bold), the VAT with the öre rounding,
// and the total to pay (bold), the amounts placed by the size of the amount
// to pay. With öre rounding the amount to pay is the rounded kronor,
// without it the exact total including VAT, with nothing rounded; it is
// left in Label43. Reads Label38 and Label41 (totalsToWorkFields).
struct StandardTotals {
    const char* exVat;
    const char* vat;
    const char* rounding;
    const char* incVat;
    int vatRow[4];             // columns of the VAT label and amount, the rounding label and amount
};
void printStandardTotals(LayoutPage& page, const StandardTotals& texts);

// Draws the current logo of the company at left x, top 0, at its print
// size, without moving the print position. The logo window is loaded anew
// first, so the newest stored logo is drawn; with no logo stored nothing is
// drawn.
void printLogo(forms::Application& app, printing::Printer& p, double x);

} // namespace zk::invoicing
