#include "gui/calendar_view.h"

#include "gui/conversions.h"
#include "gui/form_window.h"
#include "platform/forms/driver.h"

#include <QSignalBlocker>
#include <QTextCharFormat>

namespace zk::gui {

CalendarView::CalendarView(FormWindow& window, forms::MonthView& month, QWidget* parent)
    : QCalendarWidget(parent), ControlView(window, month)
{
    setLocale(QLocale(QLocale::Swedish, QLocale::Sweden));
    setFirstDayOfWeek(Qt::Monday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(false);
    connect(this, &QCalendarWidget::clicked, this, [this](QDate date) {
        auto* m = static_cast<forms::MonthView*>(control_);
        double serial = serialFromDate(date);
        if (m)
            input([m, serial](forms::Driver& d) { d.clickDate(*m, serial); });
    });
    connect(this, &QCalendarWidget::currentPageChanged, this, [this](int, int) { markBoldDays(); });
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
    QDate first(yearShown(), monthShown(), 1);
    QDate start = first.addDays(-(first.dayOfWeek() - 1));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int i = 0; i < 42; ++i) {
        QDate day = start.addDays(i);
        if (m->dayBold(serialFromDate(day)))
            setDateTextFormat(day, bold);
    }
}

} // namespace zk::gui
