/*
 * Prints the invoice journal as a list with totals, for a period, a range of numbers or the whole
 * table. The ticked box picks one of three methods, and each hands print a Printout that holds its
 * wording and its test for choosing documents. For each copy, print walks the rows of the journal
 * window's data control, adds up and prints the chosen ones, and ends with the totals. A document
 * that cannot be read is left out of both list and sums and is named to the user afterwards. The
 * journal window is loaded for the printing if need be and unloaded again.
 */
#include "invoicing/journal/journal_printouts.h"

#include "common/look.h"
#include "common/printouts.h"
#include "common/stored_document.h"
#include "invoicing/journal/invoice_journal.h"
#include "platform/forms/window_registry.h"
#include "platform/printing/printer.h"
#include "platform/system/errors.h"

#include <exception>
#include <functional>

namespace zk::invoicing {

namespace {

using printing::Spc;
using printing::Tab;
using printing::Zone;

// The three colours are palette entries for forms::qbColor, not colour values; they go to the
// printer through colour().
constexpr int kDarkBlue = 1;
constexpr int kLightGreen = 10;
constexpr int kBlack = 0;
constexpr double kRuleLength = 12100;
// Row amounts are printed without grouping and totals with it: 1234.5 becomes 1234.50 in a row and
// 1,234.50 in a total.
constexpr const char* kAmountFormat = "######.00";
constexpr const char* kTotalFormat = "###,###,###.00";
// The documents left out that a message names one by one; more are counted.
constexpr std::size_t kNamedSkips = 20;

void colour(printing::Printer& p, int paletteEntry) { p.setForeColor(forms::qbColor(paletteEntry)); }

// Leaves the printer's colour at green, so text that follows must set its own colour first.
void greenRule(printing::Printer& p)
{
    p.setDrawWidth(1);
    colour(p, kLightGreen);
    common::ruleBox(p, kRuleLength);
    common::emptyLine(p, 1);
}

// What the user is told after a printout that left documents out; "" when
// there is nothing to tell.
std::string leftOutMessage(const std::vector<std::string>& skipped)
{
    std::string message;
    if (!skipped.empty()) {
        message = "Fakturajournalen är utskriven, men dessa dokument kunde inte läsas och finns inte med i "
                  "summorna: ";
        // With 23 documents left out, 20 are named and the text ends in " och 3 till".
        for (std::size_t i = 0; i < skipped.size() && i < kNamedSkips; ++i)
            message += (i ? ", " : "") + skipped[i];
        if (skipped.size() > kNamedSkips)
            message += " och " + std::to_string(skipped.size() - kNamedSkips) + " till";
        message += ".";
    }
    return message;
}


// The walk of a printout over the journal: every record it held when the
// walk began, in the table's order, each read as the hidden fields show
// it; the last becomes the journal's current record. The rows are read as
// they stand in the data control, without making each one current in turn.
template <typename Row, typename Visit>
void walkJournal(data::DataControl& data, Visit visit)
{
    // The data must hold at least one record, which print checks before each copy; with none, the
    // last index below would be -1.
    data.moveFirst();
    data::Recordset& rs = data.recordset();
    const auto& fields = rs.fields();
    // The columns are looked up by name once, before the first row. A missing field therefore
    // raises before a row has been visited, and the rows are then read by position.
    auto indexOf = [&](const char* name) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].name == name)
                return i;
        }
        throw RuntimeError(err::ObjectNotFound, std::string("Item not found in this collection: ") + name);
    };
    const std::size_t columns[] = {indexOf("Fakturanr"), indexOf("Navn"),        indexOf("Pris inkl"),
                                   indexOf("Forfallsdato"), indexOf("Betalt"), indexOf("Fakturadato"),
                                   indexOf("Status"),    indexOf("Pris eks")};
    // The count is taken once and bounds the walk.
    const int count = rs.recordCount();
    const int last = count - 1;
    for (int record = 0; record <= last; ++record) {
        std::vector<data::Value> values = rs.rowValues(record);
        // A string is moved out of the row's values, so each column can be read only once per
        // record. Other types are turned into text by displayText, according to their field.
        auto text = [&](int i) {
            data::Value& v = values[columns[i]];
            if (auto* s = std::get_if<std::string>(&v))
                return std::move(*s);
            return data::displayText(v, fields[columns[i]]);
        };
        // The texts are given by position and must follow the order of the columns above and of
        // JournalRow's members; the total excluding VAT comes last.
        visit(Row{text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7)});
    }
    rs.moveTo(last);
}

} // namespace

// One document of the journal as the printouts read it: the texts of its
// fields as the journal's hidden fields show them.
struct Form46::JournalRow {
    // The order matters: walkJournal and skrivJournalrad fill the members by position.
    std::string number, name, including, dueDate, paid, invoiceDate, status, excluding;
};

// How the three printouts differ.
struct Form46::Printout {
    // The skriv methods fill this struct by position, so a new or moved member must be followed in
    // each of them. This number sets the spaces printed ahead of the title.
    int blanksBeforeTitle;
    std::string rangeLine;      // "" for the whole list
    const char* vatCaption;
    // Whether the document is chosen. Raises when what it reads cannot be
    // read; `unreadable` then names what that was.
    std::function<bool(const JournalRow&)> chosen;
    const char* unreadable;
};

Form46::Form46(forms::Application& app) : Form(app, "Form46")
{
    setCaption(" Välj vad du vill skriva ut");
    setClientSize(5565, 2520);
    borderStyle = 3;
    minButton = false;
    maxButton = false;

    Label1.move(400, 220, 4800, 255);
    Label1.setCaption("Välj vad du vill skriva ut:");
    Label1.setFont(common::arial(9.75, true));

    struct Row {
        forms::CheckBox* box;
        int top;
        forms::Label* fromLabel;
        const char* fromCaption;
        forms::TextBox* from;
        forms::Label* toLabel;
        const char* toCaption;
        forms::TextBox* to;
    };
    // Each row pairs a tick box with its two range fields. The fields get tab positions 0 to 3 in
    // table order, then come the three boxes and the two buttons.
    const Row rows[] = {
        {&Check6, 855, &Label3, "Från datum", &Text2, &Label4, "till datum", &Text4},
        {&Check5, 1395, &Label6, "Från nr", &Text3, &Label2, "till nr", &Text1},
    };
    int tab = 0;
    for (const Row& r : rows) {
        r.fromLabel->move(620, r.top + 30, 1000, 255);
        r.fromLabel->setCaption(r.fromCaption);
        r.from->move(1620, r.top, 1365, 315);
        r.from->setTabIndex(tab++);
        r.toLabel->move(3060, r.top + 30, 840, 255);
        r.toLabel->setCaption(r.toCaption);
        r.to->move(3900, r.top, 1365, 315);
        r.to->setTabIndex(tab++);
    }
    Check6.move(350, 875, 255, 255);
    Check5.move(350, 1415, 255, 255);
    Check1.move(350, 1955, 255, 255);
    Label5.move(620, 1955, 1500, 255);
    Label5.setCaption("Hela listan");
    for (forms::CheckBox* box : {&Check6, &Check5, &Check1}) {
        box->setTabIndex(tab++);
        // The pointer is captured by value, because the loop variable is gone when the click
        // comes; the box it points to is a member of the window.
        box->Click.set([this, box] { tick(*box); });
    }
    Check6.setValue(1);

    Command1.move(2496, 1980, 1230, 420);
    Command1.setCaption("Skriv ut");
    Command1.setTabIndex(tab++);
    Command1.Click.set([this] { Command1_Click(); });
    Command2.move(3830, 1980, 1230, 420);
    Command2.setCaption("Tillbaka");
    Command2.setCancel(true);
    Command2.setTabIndex(tab++);
    Command2.Click.set([this] { unload(); });

    // The casts give the list one element type, since it mixes text boxes and labels. These
    // controls only hold the last row's amounts and the totals of a printout.
    for (forms::Control* hidden : {static_cast<forms::Control*>(&Text5), static_cast<forms::Control*>(&Text6),
                                   static_cast<forms::Control*>(&Label7), static_cast<forms::Control*>(&Label8),
                                   static_cast<forms::Control*>(&Label9)}) {
        hidden->setVisible(false);
        hidden->setTabStop(false);
    }
}

void Form46::Form_Load()
{
    centre(0);
    // Both ends are preset to today, so with the period box ticked from the start an untouched
    // window prints today's documents.
    Text2.setText(rt::shortDate(rt::today()));
    Text4.setText(rt::shortDate(rt::today()));
}

// At most one box is ticked: ticking one unticks the others.
void Form46::tick(forms::CheckBox& box)
{
    // A box that was just cleared stops here. Clearing the others therefore cannot clear the
    // ticked one, even if setting a value raises Click again.
    if (box.value() != 1)
        return;
    for (forms::CheckBox* other : {&Check6, &Check5, &Check1}) {
        if (other != &box)
            other->setValue(0);
    }
}

// Prints for the ticked box and closes the window; with no box ticked it just closes. The window
// is only hidden while printing, because print still writes to its hidden fields, so the unload
// has to come last.
void Form46::Command1_Click()
{
    forms::Application& program = app();
    program.setMousePointer(forms::kPointerHourglass);
    hide();
    if (Check5.value() == 1)
        skrivNummer();
    if (Check6.value() == 1)
        skrivPeriod();
    if (Check1.value() == 1)
        skrivHelaListan();
    program.setMousePointer(forms::kPointerDefault);
    unload();
}

void Form46::skrivHelaListan()
{
    // This test accepts each document and cannot raise, so the name for an unreadable value stays
    // empty.
    print({6, "", "Moms denna period: ", [](const JournalRow&) { return true; }, ""});
}

void Form46::skrivPeriod()
{
    rt::DateSerial from = 0, to = 0;
    // Both dates are checked before the printer dialog appears. The first text that is no date is
    // quoted to the user and nothing is printed; the caller still restores the pointer and closes
    // the window.
    for (auto [box, date] : {std::pair{&Text2, &from}, std::pair{&Text4, &to}}) {
        if (!rt::isDate(box->text())) {
            app().msgBox("Fakturajournalen skrevs inte ut, eftersom \"" + box->text() + "\" inte är ett datum.");
            return;
        }
        *date = rt::cdate(box->text());
    }
    print({8, "Gäller Period:  " + Text2.text() + "  till  " + Text4.text(), "Moms denna period:  ",
           [from, to](const JournalRow& row) {
               // Raises for an invoice date that cannot be read, and print then lists the document
               // with "fakturadatum" as the reason. Both ends belong to the period; ends typed in
               // reverse order choose nothing.
               const rt::DateSerial d = rt::cdate(row.invoiceDate);
               return from <= d && d <= to;
           },
           "fakturadatum"});
}

void Form46::skrivNummer()
{
    const double from = rt::val(Text3.text());
    const double to = rt::val(Text1.text());
    print({8, "Gäller Faktura nr:  " + Text3.text() + "  till  " + Text1.text(), "Moms denna period: ",
           [from, to](const JournalRow& row) {
               // Numbers are compared by value, not as text, so a range from 9 to 10 holds both.
               // Both ends are included.
               const double n = rt::val(row.number);
               return from <= n && n <= to;
           },
           ""});
}

void Form46::skrivJournalrad()
{
    const Form29& journal = app().form<Form29>();
    // The row comes from the journal's hidden fields, so it is the journal's current document. The
    // amounts come from this window's Text5 and Text6 instead, already formatted.
    printRow({journal.Text1.text(), journal.Text2.text(), journal.Text3.text(), journal.Text4.text(),
              journal.Text5.text(), journal.Text6.text(), journal.Text7.text(), journal.Text8.text()},
             Text5.text(), Text6.text());
}

void Form46::printRow(const JournalRow& row, const std::string& excluding, const std::string& including)
{
    // The tab stops belong with the headings in print and must be changed together with them. The
    // amounts are passed separately, because the row holds them as read, not in the print format.
    printing::printer().print(Tab(4), row.number, Tab(15), row.name, Tab(64), excluding, Tab(82), including, Tab(97),
                              row.dueDate, Tab(111), row.paid, Tab(120), row.invoiceDate, Tab(135), row.status);
}

void Form46::print(const Printout& out)
{
    forms::Application& program = app();
    // Must be asked before the next line, which loads the journal if it is not open; the answer
    // decides whether it is unloaded at the end.
    const bool journalWasLoaded = program.isLoaded<Form29>();
    Form29& journal = program.form<Form29>();
    data::DataControl& data = journal.Data1;
    std::vector<std::string> skipped;
    bool finished = false;

    try {
        printing::Printer& p = printing::printer();
        // A cancelled dialog leaves through the catch below, so finished stays false and no
        // message follows.
        const int copies = p.showDialog(program).copies;
        for (int copy = 1; copy <= copies && data.recordset().recordCount() > 0; ++copy) {
            // The guard and the sums live inside the loop: each copy is a document of its own and
            // adds up from zero.
            printing::DocumentGuard guard(p);
            rt::Currency excluding, including;
            // The amounts of the row being printed, as Text5 and Text6 hold
            // them once the walk is done.
            std::string excludingText, includingText;
            auto examine = [&](const JournalRow& row) {
                // Names what is being read at the moment, for the list of skipped documents: first
                // what the test reads, then the amounts. A bad total in document 17 gives "nr 17
                // (belopp)".
                const char* what = out.unreadable;
                try {
                    if (!out.chosen(row))
                        return;
                    what = "belopp";
                    // Both amounts are read before either is added, so a document with one
                    // unreadable amount changes neither sum.
                    const rt::Currency rowExcluding = common::storedTotal(row.excluding);
                    const rt::Currency rowIncluding = common::storedTotal(row.including);
                    excluding += rowExcluding;
                    including += rowIncluding;
                    excludingText = rt::format(rowExcluding, kAmountFormat);
                    includingText = rt::format(rowIncluding, kAmountFormat);
                } catch (const RuntimeError&) {
                    // Each copy walks the journal again and meets the same unreadable documents;
                    // noting them on the first copy alone keeps them from being named twice.
                    if (copy == 1)
                        skipped.push_back("nr " + row.number + " (" + what + ")");
                    return;
                }
                // Stands outside the try, so a printer failure is not taken for an unreadable
                // document but ends the whole printout.
                printRow(row, excludingText, includingText);
            };

            common::printTitle(p, {Zone, Spc(out.blanksBeforeTitle), "Faktura Journal / Översikt"});
            common::ruleBox(p, kRuleLength);
            common::emptyLine(p, 1);
            common::emptyLine(p, 10);
            if (!out.rangeLine.empty()) {
                p.setFontSize(10);
                p.setFontBold(false);
                colour(p, kDarkBlue);
                p.print(Tab(14), out.rangeLine);
            }
            common::printHeadings(p, 9,
                                  {Tab(4), "Faktura", Tab(15), "Namn", Tab(64), "Pris exkl.", Tab(82), "Pris inkl.",
                                   Tab(97), "Förfall", Tab(110), "Betalad", Tab(120), "Fakturadatum", Tab(135),
                                   "Status"});
            greenRule(p);

            p.setFontSize(9);
            // Needed after the green rule, or the rows would be printed in green.
            colour(p, kBlack);
            walkJournal<JournalRow>(data, examine);
            // Keeps the amounts of the last row printed in this copy, for skrivJournalrad; both
            // are empty when no document was chosen.
            Text5.setText(excludingText);
            Text6.setText(includingText);

            if (!out.rangeLine.empty()) {
                p.setFontSize(9);
                p.print();
            }
            greenRule(p);
            common::emptyLine(p, 10);
            Label7.setCaption(rt::format(excluding, kTotalFormat));
            Label8.setCaption(rt::format(including, kTotalFormat));
            // The VAT is not read from the documents but is the difference of the sums: 1,250.00
            // including and 1,000.00 excluding give 250.00.
            Label9.setCaption(rt::format(including - excluding, kTotalFormat));
            p.setFontName("Arial");
            p.setFontSize(12);
            p.setFontBold(true);
            colour(p, kDarkBlue);
            p.printStay(Tab(11), "Totalt försäljning denna period");
            p.printStay(Tab(11), "Exkl. moms:  ", Tab(40), Label7.caption());
            p.printStay(Tab(11), "Inkl. moms: ", Tab(40), Label8.caption());
            p.printStay(Tab(11), out.vatCaption, Tab(40), Label9.caption());
            p.print();
            p.endDoc();
        }
        // Reached only when all copies went through; an empty journal gets here too, having
        // printed nothing.
        finished = true;
    } catch (const std::exception&) {
        // Cancelled, or a failure: what was printed stays, nothing is said.
    }
    // A journal the user had open stays open; one loaded just for this printout goes, also after a
    // failure.
    if (!journalWasLoaded)
        program.unload<Form29>();
    if (!finished)
        return;
    // Told last, once the printing is over, and only after a complete run.
    const std::string message = leftOutMessage(skipped);
    if (!message.empty())
        program.msgBox(message, forms::mb::Exclamation);
}

ZK_WINDOW(Form46);

} // namespace zk::invoicing
