// The follow-up card and the member card, wider than a small screen, and
// the way the main menu opens each.
#pragma once

#include "gui/qt_test_app.h"

#include <QString>
#include <QWidget>

namespace zk::test {

struct WideCard {
    const char* module;        // the main menu's button
    const char* opens;         // a button of the module's window, or ""
    const char* moduleTitle;   // the module's window, when it opens the card
    const char* title;
    const char* form;          // the card's model
};

inline const WideCard kWideCards[] = {
    {"Kund Uppföljning", "", "", "Kund Uppföljning", "Form1001"},
    {"Medlems Fakturering", "Medlems Register", "Medlems Register och Fakturering", "Medlems Register", "Form2003"}};

// The card opened from the main menu, or null (a failure of the test when a
// step finds nothing).
inline QWidget* openWideCard(QWidget* menu, const WideCard& c)
{
    QWidget* card = openWindow(menu, c.module, QString::fromUtf8(*c.opens ? c.moduleTitle : c.title));
    if (*c.opens)
        card = openWindow(card, c.opens, QString::fromUtf8(c.title));
    return card;
}

} // namespace zk::test
