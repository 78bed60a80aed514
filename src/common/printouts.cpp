/*
 * Runs the printer dialog and the copies, sets pens, draws rules and walks the records of a list.
 * Font, colour and draw width are state of the one printer and stay in force between calls. The
 * title and heading functions print their row first and then set the pen for the rule, so the
 * caller draws that rule directly after them.
 */
#include "common/printouts.h"

#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/system/errors.h"

namespace zk::common {

void printCopies(forms::Application& app, const std::function<void(printing::Printer&)>& document)
{
    auto& p = printing::printer();
    int copies = p.showDialog(app).copies;
    for (int copy = 1; copy <= copies; ++copy) {
        // The guard lives for one copy: a raise from document(p) leaves this scope before endDoc,
        // so only that copy is discarded. `document` runs anew each time and must start from its
        // own beginning.
        printing::DocumentGuard guard(p);
        document(p);
        p.endDoc();
    }
}

void printTitle(printing::Printer& p, const std::vector<printing::Item>& items)
{
    p.setFontName("Arial");
    p.setFontBold(true);
    p.setForeColor(forms::qbColor(1));
    p.setFontSize(18);
    p.printRow(items);
    p.setDrawWidth(10);
    p.setForeColor(forms::qbColor(4));
}

void printHeadings(printing::Printer& p, double size, const std::vector<printing::Item>& items)
{
    p.setForeColor(forms::qbColor(1));
    p.setFontBold(false);
    p.setFontSize(size);
    // Comes after setFontSize, so the height of this empty line follows the heading size.
    p.print();
    p.printRow(items);
    p.setForeColor(forms::qbColor(10));
    p.setDrawWidth(1);
}

void setPen(printing::Printer& p, int colour, int width)
{
    p.setForeColor(forms::qbColor(colour));
    p.setDrawWidth(width);
}

void rule(printing::Printer& p, double length, double below)
{
    // The second Step counts from the first point: from (x, 1000) with `below` 15 and `length`
    // 12100 the line runs at 1015 from x to x + 12100.
    p.line(printing::Step(0, below), printing::Step(length, 0));
}

void ruleBox(printing::Printer& p, double length, double left)
{
    // The corners lie 15 and 30 twips below the print position, since the second Step adds to the
    // first.
    p.box(printing::Step(left, 15), printing::Step(length, 15));
}

void emptyLine(printing::Printer& p, double size, int count)
{
    p.setFontSize(size);
    for (int i = 0; i < count; ++i)
        p.print();
}

void walkRecords(data::DataControl& data, const std::function<void()>& visit)
{
    data.moveFirst();
    data::Recordset& rs = data.recordset();
    // Counted before the first visit, so that records added by `visit` don't lengthen the walk:
    // with 5 held, one visit follows here and at most 4 in the loop.
    const int held = rs.recordCount();
    visit();
    for (int visited = 1; visited < held; ++visited) {
        data.moveNext();
        if (rs.eof()) {
            data.moveLast();
            return;
        }
        visit();
    }
}

void reportPrintFailure(forms::Application& app, const std::exception& e, const std::string& caption)
{
    // The pointer cast gives null for other exception types, which are then reported like any
    // failure.
    const auto* failure = dynamic_cast<const RuntimeError*>(&e);
    if (failure && failure->number() == err::CancelPressed)
        return;
    std::string what = messages::storageFailureText(e);
    if (what.empty())
        what = "Utskriften kunde inte göras.";
    messages::showMsgF54(app, caption, what, "Inget mer skrevs ut. Försök igen när felet är åtgärdat.");
}

} // namespace zk::common
