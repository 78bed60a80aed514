// The other kinds of control on screen: option buttons in a frame, check
// box, drop-down list, scroll bar, month calendar, picture box and menus.
// Each is drawn from the model and the user's input on it reaches the model.
#include "gui/form_window.h"
#include "gui/front_end.h"
#include "gui/conversions.h"
#include "gui/simple_views.h"
#include "platform/forms/application.h"
#include "platform/system/runtime.h"
#include "qt_test_app.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>

#include <gtest/gtest.h>

using namespace zk;

namespace {

// A form with a handful of different controls is shown through the front end, and the tests then
// work it from both ends. One way, they send mouse, keys or Qt signals to a widget and read the
// form's controls; the other way, they set a control and read the widget. Handlers on the form
// append to a log, so a test can check which event came, how often and with what value. The
// fixture needs the Qt application first, then the model, then the front end, and it shows the
// form before asking for its window. Positions on the form are in twips, 15 to a pixel.
class Gallery : public forms::Form {
public:
    explicit Gallery(forms::Application& a) : Form(a, "Gallery")
    {
        setCaption("Gallery");
        setClientSize(9000, 6000);
        Frame1.move(150, 150, 3000, 1500);
        Frame1.setCaption("Val");
        // Positions of contained controls count from the container's corner, so Option1 at 150,
        // 300 lands at pixel 10, 20 inside the frame, not inside the window.
        for (forms::OptionButton* o : {&Option1, &Option2})
            o->setContainer(&Frame1);
        Option1.move(150, 300, 2000, 300);
        Option1.setCaption("Ja");
        Option2.move(150, 750, 2000, 300);
        Option2.setCaption("Nej");
        // Option1 logs nothing, so counting this entry is enough to tell a real change to Option2
        // from a repeated click on it.
        Option2.Click.set([this] { log.push_back("Option2.Click"); });
        Check1.move(3300, 150, 2000, 300);
        Check1.setCaption("Visa");
        Combo1.move(3300, 600, 2000, 300);
        for (const char* item : {"Kontant", "Faktura", "Kort"})
            Combo1.addItem(item);
        // The text is read while the handler runs, which shows that the new choice is already in
        // the model when Click is raised.
        Combo1.Click.set([this] { log.push_back("Combo1.Click:" + Combo1.text()); });
        VScroll1.move(8500, 0, 255, 3000);
        VScroll1.setRange(0, 10);
        VScroll1.Change.set([this] { log.push_back("VScroll1.Change:" + std::to_string(VScroll1.value())); });
        Month1.move(150, 2000, 4000, 3000);
        Picture1.move(4500, 2000, 3000, 2000);
        Label1.setContainer(&Picture1);
        Label1.move(100, 100, 2000, 300);
        Label1.setCaption("Logga");
        Line1.setPoints(100, 5500, 4000, 5500);
        Shape1.move(4500, 4200, 1000, 600);
        mnuNy.setShortcut("Ctrl+N");
        mnuNy.Click.set([this] { log.push_back("mnuNy.Click"); });
        mnuDold.setVisible(false);
    }
    forms::Frame Frame1{*this, "Frame1"};
    forms::OptionButton Option1{*this, "Option1"};
    forms::OptionButton Option2{*this, "Option2"};
    forms::CheckBox Check1{*this, "Check1"};
    forms::ComboBox Combo1{*this, "Combo1"};
    forms::VScrollBar VScroll1{*this, "VScroll1"};
    forms::MonthView Month1{*this, "Month1"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::Label Label1{*this, "Label1"};
    forms::Line Line1{*this, "Line1"};
    forms::Shape Shape1{*this, "Shape1"};
    // Declared before its two entries, which take its address as their parent, because members are
    // built in the order they stand here.
    forms::Menu mnuFil{*this, "mnuFil", "&Fil"};
    forms::Menu mnuNy{*this, "mnuNy", "&Ny", &mnuFil};
    forms::Menu mnuDold{*this, "mnuDold", "Dold", &mnuFil};
    std::vector<std::string> log;
};

class ControlViews : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use the window
    // without checking it for null.
    void SetUp() override
    {
        app.dispatch([&] { app.show<Gallery>(); });
        window = frontEnd.windowFor(gallery());
        ASSERT_NE(window, nullptr);
    }
    Gallery& gallery() { return app.form<Gallery>(); }
    template <typename T>
    T* widget(const QString& text)
    {
        return test::childWithText<T>(window, text);
    }

    // Built first because Qt needs its application object before any widget is made; the front end
    // comes after the model it is given.
    QApplication& qt = test::qtTestApp();
    forms::Application app;
    gui::FrontEnd frontEnd{app};
    gui::FormWindow* window = nullptr;
};

} // namespace

TEST_F(ControlViews, ContainedControlsSitInTheirContainer)
{
    auto* yes = widget<QRadioButton>(QStringLiteral("Ja"));
    ASSERT_NE(yes, nullptr);
    // The cast checks two things at once: the button's parent is not the window itself, and it is
    // the front end's own frame type.
    auto* frame = dynamic_cast<gui::FrameView*>(yes->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->caption(), QStringLiteral("Val"));
    EXPECT_EQ(yes->pos(), QPoint(10, 20));      // 150, 300 twips at 15 a pixel
    auto* logo = widget<QLabel>(QStringLiteral("Logga"));
    ASSERT_NE(logo, nullptr);
    // 4500 / 15 = 300 and 3000 / 15 = 200 come out whole; 2000 / 15 = 133.3 becomes 133 for both
    // the top and the height.
    EXPECT_EQ(logo->parentWidget()->geometry(), QRect(300, 133, 200, 133));
}

TEST_F(ControlViews, OptionAndCheckClicksAreTheModelsToDecide)
{
    auto* yes = widget<QRadioButton>(QStringLiteral("Ja"));
    auto* no = widget<QRadioButton>(QStringLiteral("Nej"));
    QTest::mouseClick(yes, Qt::LeftButton);
    QTest::mouseClick(no, Qt::LeftButton);
    // Model and widgets are both read, since choosing one option must clear the other on either
    // side.
    EXPECT_TRUE(gallery().Option2.value());
    EXPECT_FALSE(gallery().Option1.value());
    EXPECT_TRUE(no->isChecked());
    EXPECT_FALSE(yes->isChecked());
    // A selected option stays selected when clicked again, with no Click.
    QTest::mouseClick(no, Qt::LeftButton);
    EXPECT_TRUE(no->isChecked());
    // The single entry comes from the first click on "Nej"; the second click must add none.
    EXPECT_EQ(std::count(gallery().log.begin(), gallery().log.end(), "Option2.Click"), 1);
    // The arrow keys move within the group, selecting as they go.
    QTest::keyClick(no, Qt::Key_Down);
    // Option2 is the last of the two, so Down wraps round to Option1, and the focus goes with the
    // selection.
    EXPECT_TRUE(gallery().Option1.value());
    EXPECT_EQ(app.focused(), &gallery().Option1);
    EXPECT_TRUE(yes->isChecked());

    auto* check = widget<QCheckBox>(QStringLiteral("Visa"));
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(gallery().Check1.value(), 1);
    // Value 1 is the plain tick; 2 is the third state, which Qt calls partially checked. Here the
    // change starts in the model.
    gallery().Check1.setValue(2);
    EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);
}

TEST_F(ControlViews, ListChoicesAndScrollingReachTheModel)
{
    auto* combo = window->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    QTest::mouseClick(combo, Qt::LeftButton);     // focus; the list opens
    // With the popup closed, the arrow keys step the choice in the box itself.
    combo->hidePopup();
    QTest::keyClick(combo, Qt::Key_Down);
    // Down from no choice gives entry 0, "Kontant"; the next Down gives entry 1, "Faktura".
    EXPECT_EQ(gallery().Combo1.listIndex(), 0);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(gallery().Combo1.text(), "Faktura");
    EXPECT_EQ(combo->currentText(), QStringLiteral("Faktura"));
    EXPECT_EQ(gallery().log.back(), "Combo1.Click:Faktura");

    auto* bar = window->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    // Acts as a click on the bar's arrow would: one step, from 0 to 1.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(gallery().VScroll1.value(), 1);
    EXPECT_EQ(gallery().log.back(), "VScroll1.Change:1");
    // Now the other direction, from model to widget; 7 lies within the range 0 to 10, so there is
    // nothing to clamp.
    gallery().VScroll1.setValue(7);
    EXPECT_EQ(bar->value(), 7);
}

TEST_F(ControlViews, CalendarShowsTheModelsDateAndBoldDaysAndReportsClicks)
{
    auto* calendar = window->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    double leapDay = gui::serialFromDate(QDate(2024, 2, 29));
    gallery().Month1.setValue(leapDay);
    // 29 February less 15 days is the 14th. The 15th is checked as well, so a mark that spills
    // over to the next day would show.
    gallery().Month1.setDayBold(leapDay - 15, true);
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 2, 29));
    EXPECT_EQ(calendar->dateTextFormat(QDate(2024, 2, 14)).fontWeight(), QFont::Bold);
    EXPECT_NE(calendar->dateTextFormat(QDate(2024, 2, 15)).fontWeight(), QFont::Bold);

    std::vector<double> clicked;
    gallery().Month1.DateClick.set([&](double d) { clicked.push_back(d); });
    // Raises the widget's own signal in place of a mouse click, with a day outside the month of
    // the selected date.
    emit calendar->clicked(QDate(2024, 3, 1));
    ASSERT_EQ(clicked.size(), 1u);
    // Whole days are exact in a double, so plain equality works; the day after 29 February 2024 is
    // 1 March.
    EXPECT_EQ(clicked[0], leapDay + 1);
    EXPECT_EQ(gallery().Month1.value(), leapDay + 1);
}

TEST_F(ControlViews, PagingTheCalendarRaisesClickAndShowsTheDaysItMarks)
{
    auto* calendar = window->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    // February has no 31st, so paging from this date must fall back to the month's last day, the
    // 29th in 2024.
    gallery().Month1.setValue(gui::serialFromDate(QDate(2024, 1, 31)));
    int clicks = 0;
    gallery().Month1.Click.set([&] {
        ++clicks;
        // This gives the expected date only if the model has already moved to February when Click
        // is raised. The days on view then begin on Monday 29 January, and day 20, 19 days later,
        // is 17 February.
        gallery().Month1.setDayBold(gallery().Month1.visibleDay(20), true);
    });
    calendar->showNextMonth();
    // The month and the selected date both change, yet Click may come only once.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gallery().Month1.value(), gui::serialFromDate(QDate(2024, 2, 29)));
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 2, 29));
    EXPECT_EQ(calendar->monthShown(), 2);
    EXPECT_EQ(calendar->dateTextFormat(QDate(2024, 2, 17)).fontWeight(), QFont::Bold);
}

TEST_F(ControlViews, CalendarDoubleClickOnADayIsItsClickThenDateDblClick)
{
    auto* calendar = window->findChild<QCalendarWidget*>();
    auto* days = calendar->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    gallery().Month1.setValue(gui::serialFromDate(QDate(2024, 2, 1)));
    std::vector<std::string> log;
    gallery().Month1.DateClick.set([&](double d) { log.push_back("DateClick:" + rt::shortDate(d)); });
    gallery().Month1.DateDblClick.set([&](double d) { log.push_back("DateDblClick:" + rt::shortDate(d)); });
    // Row 0 holds the names of the days; the 1st of February 2024 is a Thursday.
    QPoint thursday = days->visualRect(days->model()->index(1, 3)).center();
    // As the window system delivers a double click: click, press, double click, release.
    QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, thursday);
    QTest::mousePress(days->viewport(), Qt::LeftButton, Qt::NoModifier, thursday);
    QTest::mouseDClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, thursday);
    QTest::mouseRelease(days->viewport(), Qt::LeftButton, Qt::NoModifier, thursday);
    // The first click accounts for the DateClick; the second press, the double click and the
    // release together add just the DateDblClick.
    EXPECT_EQ(log, (std::vector<std::string>{"DateClick:2024-02-01", "DateDblClick:2024-02-01"}));
}

TEST_F(ControlViews, CalendarShowsTheSixWeeksTheModelCountsAsShown)
{
    auto* calendar = window->findChild<QCalendarWidget*>();
    auto* days = calendar->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    // June 2026 begins on a Monday: the week before is shown first.
    gallery().Month1.setValue(gui::serialFromDate(QDate(2026, 6, 10)));
    // Places on view count from 1 to 42, six weeks of seven days. Here they run from 25 May to 5
    // July 2026.
    double first = gallery().Month1.visibleDay(1), last = gallery().Month1.visibleDay(42);
    gallery().Month1.setDayBold(first, true);
    gallery().Month1.setDayBold(last, true);
    // The weeks fill rows 1 to 6 below the day names, so the first cell reads 25 and the last one
    // 5.
    EXPECT_EQ(days->model()->index(1, 0).data().toString(), QString::number(gui::dateFromSerial(first).day()));
    EXPECT_EQ(days->model()->index(6, 6).data().toString(), QString::number(gui::dateFromSerial(last).day()));
    // Both days lie outside June, so bold marks must reach the neighbouring months' days too.
    EXPECT_EQ(calendar->dateTextFormat(gui::dateFromSerial(first)).fontWeight(), QFont::Bold);
    EXPECT_EQ(calendar->dateTextFormat(gui::dateFromSerial(last)).fontWeight(), QFont::Bold);
}

TEST_F(ControlViews, MenusFollowTheModel)
{
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // Only mnuFil has no parent menu, so the bar holds a single entry.
    ASSERT_EQ(bar->actions().size(), 1);
    QAction* fil = bar->actions().front();
    EXPECT_EQ(fil->text(), QStringLiteral("&Fil"));
    QList<QAction*> entries = fil->menu()->actions();
    // The hidden entry counts as well: it has an action in the menu, only not a visible one.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_FALSE(entries[1]->isVisible());
    entries[0]->trigger();
    EXPECT_EQ(gallery().log.back(), "mnuNy.Click");
    // The actions fetched above are read again, so a change in the model has to update them in
    // place; replacing them would leave these pointers behind.
    gallery().mnuNy.setCaption("&Ny faktura");
    EXPECT_EQ(entries[0]->text(), QStringLiteral("&Ny faktura"));
    gallery().mnuNy.setEnabled(false);
    EXPECT_FALSE(entries[0]->isEnabled());
}
