// What the suite's list and card printouts share: one document per copy the
// printer dialog asks for, a copy cut short by a failure discarded rather
// than printed in part, and the rules and spacer lines they draw with.
//
//     common::printCopies(app, [&](printing::Printer& p) {
//         p.print(Zone, Spc(10), "Kundregister");
//         common::rule(p, 12100);
//         common::emptyLine(p, 10);
//         ...
//     });
//
// A cancelled printer dialog raises RuntimeError(err::CancelPressed) before
// anything is printed; a failure while printing raises after discarding the
// copy it cut short; the copies printed before it stay printed.
#pragma once

#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace zk::common {

// Shows the printer dialog and prints `document` once per copy chosen, each
// copy ended as a document of its own.
void printCopies(forms::Application& app, const std::function<void(printing::Printer&)>& document);

// The title line of a list or card printout: `items` in Arial, bold, 18
// points, QBColor 1; then the pen of the rule under it is set, 10 twips wide
// in QBColor 4.
void printTitle(printing::Printer& p, const std::vector<printing::Item>& items);
// The column headings of a list printout: an empty line, then `items`, not
// bold, at `size` points in QBColor 1; then the pen of the rule under them
// is set, 1 twip wide in QBColor 10.
void printHeadings(printing::Printer& p, double size, const std::vector<printing::Item>& items);

// The pen of the rules and text that follow: QBColor `colour`, `width`
// twips wide.
void setPen(printing::Printer& p, int colour, int width);

// A rule `length` twips long from the left edge, `below` twips below the
// print position, in the pen width and colour in force; printing goes on
// below it.
void rule(printing::Printer& p, double length, double below = 15);
// The same as an outline box 15 twips high, starting `left` twips right of
// the print position.
void ruleBox(printing::Printer& p, double length, double left = 0);
// `count` empty lines at `size` points: the printouts' vertical spacer. The
// size stays in force.
void emptyLine(printing::Printer& p, double size, int count = 1);

// The walk of a list printout over its data control: every record the
// register held when the walk began is visited, from the first on, one
// move each; past the last record the last is current again (a register
// that grows under the walk ends it on the last record it held). Raises
// when a move fails; `visit` may raise too.
void walkRecords(data::DataControl& data, const std::function<void()>& visit);

// Tells the user that a printout did not come out, or not whole: nothing
// for a cancelled printer dialog; otherwise FormMsgF54 with the caption,
// what went wrong (the disk, the file or the printer) and that nothing more
// was printed.
void reportPrintFailure(forms::Application& app, const std::exception& e, const std::string& caption);

} // namespace zk::common
