// The activity lines of the time-list editor: Enter along a line and on to
// the next, today's date in a started line, the checks as a cell is left,
// the defaults of a line whose activity was typed, copying a line to
// another list (a double click on its times, type or hours) and deleting it
// (a double click on its activity).
#include "timereg/time_list_editor.h"

#include "common/key_filters.h"
#include "common/length_check.h"
#include "common/text_selection.h"
#include "messages/field_too_long_notice.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "timereg/time_list_pickers.h"
#include "timereg/time_settings.h"

#include <exception>

namespace zk::timereg {

// A default just written into a cell: selected when the focus is there, so
// that typing replaces it; for a cell the focus reaches later (the times and
// type given as the activity is left for the from time), as it gets there,
// while it still holds the default.
void Form105::selectGivenDefault(forms::TextBox& cell)
{
    if (app().focused() == &cell)
        common::selectEntryDefault(cell);
    else
        givenDefaults_[&cell] = cell.text();
}

// A line cell gets the focus: an untouched default in it is selected, and
// what it holds is kept, so that leaving it emptied is told apart from
// passing through an empty cell.
void Form105::lineCellEntered(forms::TextBox& cell)
{
    auto given = givenDefaults_.find(&cell);
    if (given != givenDefaults_.end()) {
        if (cell.text() == given->second)
            common::selectEntryDefault(cell);
        givenDefaults_.erase(given);
    }
    enteredCell_ = &cell;
    enteredText_ = cell.text();
}

bool Form105::leftEmptied(const forms::TextBox& cell) const
{
    return cell.text().empty() && enteredCell_ == &cell && !enteredText_.empty();
}

// The check of a date, time, type or hours cell as it is left: a text that
// is none is told; one that is, and a cell the user emptied, recompute the
// list (the date cell excepted), so that the sums follow the lines.
void Form105::checkOnLeave(forms::TextBox& cell, const LineCellCheck& check)
{
    cell.LostFocus.set([this, &cell, check] {
        if (cell.text().empty()) {
            if (check.recompute && leftEmptied(cell))
                regne5();
            return;
        }
        // A cell with text must hold a date or time of day, or a number.
        const bool passes = check.test == LineCellCheck::Test::Date ? rt::isDate(cell.text())
                                                                    : rt::isNumeric(cell.text());
        if (!passes) {
            messages::reportNotNumber(app(), check.notice, check.code);
            return;
        }
        if (check.recompute)
            regne5();
    });
}

void Form105::wireLines()
{
    const LineCellCheck date{LineCellCheck::Test::Date, "Fältet Datum måste vara ett datum.", "105-C", false};
    const LineCellCheck from{LineCellCheck::Test::Date, "Fältet Från kl måste vara ett klockslag.", "105-D", true};
    const LineCellCheck to{LineCellCheck::Test::Date, "Fältet Till kl måste vara ett klockslag.", "105-B", true};
    const LineCellCheck type{LineCellCheck::Test::Number, "Fältet Typ måste vara ett tal", "105-E", true};
    const LineCellCheck hours{LineCellCheck::Test::Date, "Fältet Timmar måste vara ett klockslag", "105-A", true};
    for (int j = 0; j < kTimeLines; ++j) {
        common::applyKeys(c[j], {.next = &g[j]});
        common::applyKeys(g[j], {.next = &d[j]});
        common::applyKeys(d[j], {.next = &b[j]});
        common::applyKeys(b[j], {.next = &e[j]});
        common::applyKeys(e[j], {.next = &a[j]});
        common::applyKeys(a[j], {.next = j + 1 < kTimeLines ? &g[j + 1] : nullptr});

        auto startLine = [this, j] {
            tryEach([this, j] {
                if (c[j].text().empty()) {
                    c[j].setText(todayText());
                    givenDates_[&c[j]] = c[j].text();
                    selectGivenDefault(c[j]);
                }
            });
        };
        for (forms::TextBox* cell : {&c[j], &g[j], &d[j], &b[j], &e[j], &a[j]}) {
            const bool starts = cell == &c[j] || cell == &g[j];
            cell->GotFocus.set([this, cell, starts, startLine] {
                if (starts)
                    startLine();
                lineCellEntered(*cell);
            });
        }

        checkOnLeave(c[j], date);
        checkOnLeave(d[j], from);
        checkOnLeave(b[j], to);
        checkOnLeave(e[j], type);
        checkOnLeave(a[j], hours);
        common::checkPastedLength(g[j], {50, "Fältet Aktivitet kan ha 50 tecken inkl. mellanslag.", "105-G"});
        g[j].LostFocus.set([this, j] {
            common::checkLength(g[j], {50, "Fältet Aktivitet kan ha 50 tecken inkl. mellanslag.", "105-G"});
            // An activity emptied takes its line out of the sums.
            if (leftEmptied(g[j]))
                regne5();
            else
                lineDefaults(j);
        });

        g[j].DblClick.set([this, j] {
            auto& question = app().show<FormMsgF56b>();
            question.Label2.setCaption(std::to_string(j));
        });
        for (forms::TextBox* cell : {&d[j], &b[j], &e[j], &a[j]})
            cell->DblClick.set([this, j] { copyLine(j); });
    }
}

// A line whose activity was typed: the empty from and to times get the time
// of day, an empty type the standard work type of the time settings; then
// the list is recomputed. An empty activity does nothing.
void Form105::lineDefaults(int j)
{
    if (g[j].text().empty())
        return;
    try {
        if (d[j].text().empty()) {
            d[j].setText(timeOfDayText());
            selectGivenDefault(d[j]);
        }
        if (b[j].text().empty()) {
            b[j].setText(timeOfDayText());
            selectGivenDefault(b[j]);
        }
        if (e[j].text().empty()) {
            e[j].setText(app().form<Form106>().Text19.text());
            selectGivenDefault(e[j]);
        }
        regne5();
    } catch (const std::exception&) {
    }
}

// The line, as it stands, into the copy window, which then shows.
void Form105::copyLine(int j)
{
    Form142& copy = app().form<Form142>();
    copy.c[0].setText(c[j].text());
    copy.g[0].setText(g[j].text());
    copy.b[0].setText(b[j].text());
    copy.d[0].setText(d[j].text());
    copy.e[0].setText(e[j].text());
    copy.a[0].setText(a[j].text());
    app().showForm(copy);
}

void closeLineGaps(Form105& editor)
{
    forms::ControlArray<forms::TextBox>* cells[] = {&editor.g, &editor.d, &editor.c,
                                                    &editor.b, &editor.e, &editor.a};
    for (int i = 0; i + 1 < kTimeLines; ++i) {
        // A line is free only when its date and its activity both are
        // empty: an activity whose date was emptied by hand stays.
        if (!editor.c[i].text().empty() || !editor.g[i].text().empty() || editor.c[i + 1].text().empty())
            continue;
        for (auto* column : cells) {
            (*column)[i].setText((*column)[i + 1].text());
            (*column)[i + 1].setText("");
        }
    }
}

// ---------------------------------------------------------------- FormMsgF56b

FormMsgF56b::FormMsgF56b(forms::Application& app) : LineDeleteQuestion(app, "FormMsgF56b")
{
    Label7.setCaption("Vill du ta bort aktiviteten ?");
}

// "Ja": the line emptied, the lines below closed up, the list recomputed.
// With the editor closed meanwhile nothing is touched.
void FormMsgF56b::deleteLine(int row)
{
    forms::Application& program = app();
    if (!program.isLoaded<Form105>() || row < 0 || row >= kTimeLines)
        return;
    Form105& editor = program.form<Form105>();
    for (auto* column : {&editor.g, &editor.d, &editor.c, &editor.b, &editor.e, &editor.a})
        (*column)[row].setText("");
    closeLineGaps(editor);
    editor.regne5();
}

ZK_WINDOW(FormMsgF56b);

} // namespace zk::timereg
