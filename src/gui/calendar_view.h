// The view of a month calendar: the days of the model's month, weeks from
// Monday under one-letter weekday headings, the model's bold days in bold. A day clicked is the calendar's
// DateClick through the driver, a day double-clicked then its DateDblClick.
// Paging to another month moves the model's date to that month and raises
// its Click.
#pragma once

#include "gui/control_view.h"

#include <QCalendarWidget>

namespace zk::gui {

class CalendarView : public QCalendarWidget, public ControlView {
public:
    CalendarView(FormWindow& window, forms::MonthView& month, QWidget* parent);
    QWidget* widget() override { return this; }

protected:
    void syncContent() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markBoldDays();
    double appliedValue_ = -1;
    QDate clickedDay_;      // the day of the last click, which a double click repeats
};

} // namespace zk::gui
