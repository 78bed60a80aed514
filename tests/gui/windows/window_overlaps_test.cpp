// Every window of the program on screen, in the real front end: no control,
// whether shown at the opening or later, lies under a frame or another
// control that does not hold it. A control hidden at the opening is shown
// in its turn, alone, as the program would show it, and checked against the
// controls shown with it.
//
// What is seen of a control is its box; of a label, its text. A frame,
// picture box, shape or line lying beneath others is their backdrop. Help
// boxes are shown over the window on purpose. Controls that the windows
// keep hidden for good are not shown: the data controls, the carriers of
// a record's fields (bound and out of the tab order), and the controls left
// unplaced in the window's corner. Edges that meet within two pixels (the
// design's twips rounded to the screen) do not count.
//
// The overlaps the windows make on purpose are listed below with their
// reason; every other one fails.
#include "gui/control_view.h"
#include "gui/form_window.h"
#include "gui/front_end.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"
#include "platform/data/install.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/window_registry.h"
#include "support/temp_drive.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace zk;

namespace {

// Two groups of controls of some windows that may lie over each other, in
// either order. "name(*)" stands for every element of a control array,
// "*" for every control.
struct Intended {
    std::vector<std::string> windows;
    std::vector<std::string> these;
    std::vector<std::string> those;
    const char* reason;
};

const std::vector<std::string> kCards = {"Form1001", "Form2003"};

const std::vector<Intended> kIntended = {
    {kCards,
     {"Label1", "Text10", "Text11", "Text13", "Text14"},
     {"Label19", "Label20", "Label21", "Text28", "Text27", "Text30", "Text29", "Text32", "Text31", "Text34", "Text33",
      "Text36", "Text35", "Text38", "Text37", "Text20", "Text19", "Text23", "Text21", "Label22", "Text18", "Command16",
      "Command3"},
     "the notes, the document list and the address block take turns at one place"},
    {kCards,
     {"Label19", "Label20", "Label21", "Text28", "Text27", "Text30", "Text29", "Text32", "Text31", "Text34", "Text33",
      "Text36", "Text35", "Text38", "Text37", "Text20", "Text19", "Text23", "Text21"},
     {"Label22", "Text18", "Command16", "Command3"},
     "the document list and the address block take turns at one place"},
    {kCards, {"Command6", "Command12", "Command14"}, {"Command7", "Command11", "Command13"},
     "each panel's show and hide buttons share one place, one of them shown"},
    {kCards, {"MonthView1"}, {"*"}, "the calendar opens over the card's fields until a date is picked or Avbryt"},
    {{"Form1012"},
     {"Command32", "MonthView1"},
     {"Command31", "Command26", "Command10", "Command29", "MonthView2", "DBGrid1"},
     "Spara and the calendar of a new entry take the place of the browse row, the browse calendar and the grid"},
    {{"Form515"},
     {"Text50", "Text30", "Text49", "Text31", "Text12", "Text14", "Text7", "Text25", "Text26", "Text13"},
     {"Text1", "Text17", "Text10", "Text11", "Text6", "Text23", "Text18", "Text22", "Text19", "Text21"},
     "the costs per piece and in total share their places, one of them shown"},
    {{"Form515"}, {"frute(*)"}, {"Samlingscroll"}, "the factor column is shown with the scroll bar moved beside it"},
    {{"Form515"}, {"Label9(0)", "Label9(1)"}, {"Check1"}, "the labour-factor line, which nothing shows"},
    {{"Form7"}, {"Command1"}, {"Command3"}, "the Swedish and the Norwegian fetch button share one place"},
    {{"Form8"}, {"Command6"}, {"Command1", "Command4"}, "Spara moves below the button column before it is shown"},
};

bool names(const std::vector<std::string>& list, const forms::Control& c)
{
    return std::any_of(list.begin(), list.end(), [&](const std::string& n) {
        return n == "*" || n == c.fullName() || (c.index() >= 0 && n == c.name() + "(*)");
    });
}

bool intended(const std::string& window, const forms::Control& lower, const forms::Control& upper)
{
    return std::any_of(kIntended.begin(), kIntended.end(), [&](const Intended& i) {
        return std::find(i.windows.begin(), i.windows.end(), window) != i.windows.end() &&
               ((names(i.these, lower) && names(i.those, upper)) || (names(i.those, lower) && names(i.these, upper)));
    });
}

// The chain of widgets from w up to (not including) top, nearest first.
std::vector<QWidget*> chainTo(QWidget* w, QWidget* top)
{
    std::vector<QWidget*> chain;
    for (QWidget* x = w; x && x != top; x = x->parentWidget())
        chain.push_back(x);
    return chain;
}

// Where the widget shows on the client area: its box within every widget
// that holds it.
QRect shownRect(QWidget* w, QWidget* client)
{
    QRect r(w->mapTo(client, QPoint(0, 0)), w->size());
    for (QWidget* x = w->parentWidget(); x && x != client; x = x->parentWidget())
        r &= QRect(x->mapTo(client, QPoint(0, 0)), x->size());
    return r;
}

// Whether b is painted over a, neither holding the other.
bool paintedOver(QWidget* a, QWidget* b, QWidget* client)
{
    std::vector<QWidget*> ca = chainTo(a, client);
    std::vector<QWidget*> cb = chainTo(b, client);
    auto ia = ca.rbegin();
    auto ib = cb.rbegin();
    while (ia != ca.rend() && ib != cb.rend() && *ia == *ib) {
        ++ia;
        ++ib;
    }
    if (ia == ca.rend() || ib == cb.rend())
        return false;
    const QObjectList& siblings = (*ia)->parentWidget()->children();
    return siblings.indexOf(*ib) > siblings.indexOf(*ia);
}

QRect textArea(QLabel* label, QWidget* client)
{
    if (label->text().isEmpty())
        return {};
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect text =
        label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()) & label->contentsRect();
    return text.translated(label->mapTo(client, QPoint(0, 0))) & shownRect(label, client);
}

struct Shown {
    forms::Control* control;
    QWidget* widget;
};

// What is seen of a control that lies beneath others.
QRect seenArea(const Shown& s, QWidget* client)
{
    using K = forms::ControlKind;
    switch (s.control->kind()) {
    case K::Frame:
    case K::PictureBox:
    case K::Shape:
    case K::Line:
        return {};
    case K::Label:
        return textArea(static_cast<QLabel*>(s.widget), client);
    default:
        return shownRect(s.widget, client);
    }
}

// What a control hides of what lies beneath it: an opaque label its box, a
// transparent one its text, a line or an empty shape nothing.
QRect hiddenArea(const Shown& s, QWidget* client)
{
    using K = forms::ControlKind;
    if (s.control->inputTransparent())
        return {};
    switch (s.control->kind()) {
    case K::Line:
        return {};
    case K::Shape:
        return static_cast<forms::Shape*>(s.control)->filled() ? shownRect(s.widget, client) : QRect();
    case K::Label:
        return s.widget->autoFillBackground() ? shownRect(s.widget, client)
                                              : textArea(static_cast<QLabel*>(s.widget), client);
    default:
        return shownRect(s.widget, client);
    }
}

// Controls that the windows keep hidden for good.
bool neverShown(const forms::Control& c)
{
    return c.kind() == forms::ControlKind::Data || (c.binding() && !c.tabStop()) || (c.left() == 0 && c.top() == 0);
}

// The overlaps of one window, as "Form1001: Label24 under Frame3".
std::set<std::string> overlapsOf(const forms::WindowEntry& entry)
{
    std::set<std::string> found;
    forms::Application app;
    app.setDialogs(std::make_shared<forms::ScriptedDialogs>());
    gui::FrontEnd front(app);
    app.dispatch([&] { entry.show(app); });
    QCoreApplication::processEvents();
    forms::Form* form = app.findLoaded(entry.name);
    gui::FormWindow* window = form ? front.windowFor(*form) : nullptr;
    if (!window) {
        found.insert(entry.name + ": not shown");
        return found;
    }
    QWidget* client = window->clientArea();
    auto shownControls = [&] {
        std::vector<Shown> out;
        for (forms::Control* c : form->controls()) {
            gui::ControlView* v = window->viewFor(c);
            if (v && v->widget()->isVisibleTo(client))
                out.push_back({c, v->widget()});
        }
        return out;
    };
    auto check = [&](const std::vector<Shown>& lower, const std::vector<Shown>& upper) {
        for (const Shown& a : lower) {
            const QRect seen = seenArea(a, client);
            if (seen.isEmpty())
                continue;
            for (const Shown& b : upper) {
                if (a.widget == b.widget || !paintedOver(a.widget, b.widget, client) ||
                    intended(entry.name, *a.control, *b.control))
                    continue;
                const QRect both = seen & hiddenArea(b, client);
                if (both.width() > 2 && both.height() > 2)
                    found.insert(entry.name + ": " + a.control->fullName() + " under " + b.control->fullName());
            }
        }
    };

    const std::vector<Shown> atOpening = shownControls();
    check(atOpening, atOpening);
    for (forms::Control* c : form->controls()) {
        gui::ControlView* v = window->viewFor(c);
        if (!v || c->visible() || neverShown(*c))
            continue;
        // The control shown, with the frames that hold it.
        std::vector<forms::Control*> shown;
        for (forms::Control* x = c; x; x = x->container())
            if (!x->visible())
                shown.push_back(x);
        app.dispatch([&] {
            for (forms::Control* x : shown)
                x->setVisible(true);
        });
        QCoreApplication::processEvents();
        const Shown turn{c, v->widget()};
        const std::vector<Shown> now = shownControls();
        check({turn}, now);
        check(now, {turn});
        app.dispatch([&] {
            for (forms::Control* x : shown)
                x->setVisible(false);
        });
    }
    app.dispatch([&] {
        for (forms::Form* f : app.loadedForms())
            app.unloadForm(*f);
    });
    return found;
}

} // namespace

TEST(WindowsOnScreen, NoControlLiesUnderAnotherThatDoesNotHoldIt)
{
    test::qtTestApp();
    test::TempDrive drive;
    data::installIfMissing(drive.root());
    ASSERT_FALSE(forms::registeredWindows().empty());
    std::vector<std::string> found;
    for (const forms::WindowEntry& entry : forms::registeredWindows()) {
        for (const std::string& overlap : overlapsOf(entry))
            found.push_back(overlap);
        data::closeAll();
    }
    std::string list;
    for (const std::string& f : found)
        list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << found.size() << " controls lie under others:" << list;
}
