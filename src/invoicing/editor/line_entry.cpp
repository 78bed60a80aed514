// Entry in the 18 document lines. Each row is a text cell g, then the number
// cells quantity d, unit price c, percent b and VAT a; Enter walks text,
// quantity, price, percent and on to the next row's text, while the VAT
// cells form a chain of their own down their column.
//
// A number cell takes digits, backspace, Enter, "," "-" and "."; any other
// key opens the key notice FormMsgF53a and still goes into the cell ("|" and
// "'" excepted, which never go in), so the cell is tested again when it is
// left: a text that is no number opens FormMsgF53b and the document is not
// recalculated; otherwise leaving recalculates. The key press that follows
// Ctrl+A, C, V, X, Y or Z passes untested, so the clipboard works; pasted
// text is tested on leaving. Leaving a line text always recalculates and
// then reports a text of more than 50 characters. A double click on a line
// text asks whether to delete the line (FormMsgF56).
#include "invoicing/editor/invoice_editor.h"

#include "common/key_filters.h"
#include "common/length_check.h"
#include "invoicing/editor/line_deletion.h"
#include "messages/number_only_notices.h"

#include <exception>

namespace zk::invoicing {

namespace {

constexpr int kLineTextLimit = 50;

} // namespace

void Form5::wireLines()
{
    for (int row = 0; row < kLines; ++row) {
        const bool lastRow = row == kLines - 1;
        struct NumberCell {
            forms::TextBox& cell;
            const char* code;
            forms::Control* next;
        };
        const NumberCell cells[] = {
            {d[row], "5-d", &c[row]},
            {c[row], "5-c", &b[row]},
            {b[row], "5-b", lastRow ? nullptr : &g[row + 1]},
            {a[row], "5-a", lastRow ? nullptr : &a[row + 1]},
        };
        for (const NumberCell& n : cells) {
            forms::TextBox& cell = n.cell;
            const char* code = n.code;
            common::applyKeys(cell, {.accepts = common::Accepts::Number,
                                     .shortcuts = &ctrlKeys_,
                                     .next = n.next,
                                     .refused = [this, code, row] {
                                         messages::reportNumberCell<messages::FormMsgF53a>(app(), code, row);
                                     }});
            cell.LostFocus.set([this, &cell, code, row] {
                if (!messages::reportIfNotNumber(app(), cell, code, row))
                    regne();
            });
        }

        common::applyKeys(g[row], {.next = &d[row]});
        g[row].LostFocus.set([this, row] {
            regne();
            common::checkLength(g[row], {kLineTextLimit, "Fältet Produkt / Tjänst kan ha 50 tecken inkl. mellanslag.", "G"});
        });
        g[row].DblClick.set([this, row] {
            try {
                FormMsgF56& question = app().show<FormMsgF56>();
                question.Label2.setCaption(std::to_string(row));
            } catch (const std::exception&) {
            }
        });
    }
}

} // namespace zk::invoicing
