#include "gui/calendar_view.h"

#include "gui/conversions.h"
#include "gui/form_window.h"
#include "platform/forms/driver.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextCharFormat>

namespace zk::gui {

CalendarView::CalendarView(FormWindow& window, forms::MonthView& month, QWidget* parent)
    : QCalendarWidget(parent), ControlView(window, month)
{
    setLocale(QLocale(QLocale::Swedish, QLocale::Sweden));
    setFirstDayOfWeek(Qt::Monday);
    // One letter a day ("M T O T F L S"): the calendars of the windows are
    // too narrow for "mån" in its column.
    setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(false);
    connect(this, &QCalendarWidget::clicked, this, [this](QDate date) {
        clickedDay_ = date;
        auto* m = static_cast<forms::MonthView*>(control_);
        double serial = serialFromDate(date);
        if (m)
            input([m, serial](forms::Driver& d) { d.clickDate(*m, serial); });
    });
    // Paging is the user's: the model's date follows the page and its Click
    // runs (which may mark the days now shown), then the view shows the
    // model's bold days for the page.
    connect(this, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        auto* m = static_cast<forms::MonthView*>(control_);
        if (m)
            input([m, year, month](forms::Driver& d) { d.pageMonth(*m, year, month); });
        markBoldDays();
    });
    // The days lie in a table of their own; its double clicks are taken here.
    if (auto* days = findChild<QTableView*>())
        days->viewport()->installEventFilter(this);
}

bool CalendarView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && clickedDay_.isValid()) {
        auto* m = static_cast<forms::MonthView*>(control_);
        double serial = serialFromDate(clickedDay_);
        if (m)
            input([m, serial](forms::Driver& d) { d.dblClickDate(*m, serial); });
    }
    return QCalendarWidget::eventFilter(watched, event);
}

void CalendarView::syncContent()
{
    auto& m = static_cast<forms::MonthView&>(*control_);
    if (m.value() != appliedValue_) {
        appliedValue_ = m.value();
        QSignalBlocker block(this);
        QDate date = dateFromSerial(m.value());
        setSelectedDate(date);
        setCurrentPage(date.year(), date.month());
    }
    markBoldDays();
}

// Bold for the model's bold days among the 42 shown.
void CalendarView::markBoldDays()
{
    auto* m = static_cast<forms::MonthView*>(control_);
    if (!m)
        return;
    setDateTextFormat(QDate(), QTextCharFormat());
    QDate start = dateFromSerial(forms::MonthView::firstShownDay(yearShown(), monthShown()));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int i = 0; i < 42; ++i) {
        QDate day = start.addDays(i);
        if (m->dayBold(serialFromDate(day)))
            setDateTextFormat(day, bold);
    }
}

} // namespace zk::gui
