// The one Qt application of the front end's tests, on the offscreen
// platform unless the environment chose another, and the helpers the tests
// use to find windows and controls on screen and to act on them as a user.
#pragma once

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zk::test {

inline QApplication& qtTestApp()
{
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

// A shown top-level widget with that title, or null. Pending events run
// first, so that what the last action opened or closed is seen.
inline QWidget* shownWindow(const QString& title)
{
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    }
    return nullptr;
}

// A child widget of the window whose text is exactly that, or null.
template <typename T>
T* childWithText(QWidget* window, const QString& text)
{
    for (T* w : window->findChildren<T*>()) {
        if (w->text() == text)
            return w;
    }
    return nullptr;
}

// A visible button with that caption, or null; a long caption is shown
// wrapped onto more lines and found all the same.
inline QPushButton* button(QWidget* window, const QString& caption)
{
    for (auto* b : window->findChildren<QPushButton*>()) {
        if (QString(b->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')) == caption && b->isVisible())
            return b;
    }
    return nullptr;
}

// Of the visible buttons with that caption, the one farthest to the right
// in the window, or null.
inline QPushButton* rightmostButton(QWidget* window, const QString& caption)
{
    QPushButton* found = nullptr;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == caption && b->isVisible() &&
            (!found || b->mapTo(window, QPoint(0, 0)).x() > found->mapTo(window, QPoint(0, 0)).x()))
            found = b;
    return found;
}

// Clicks the visible button with that caption; a test fails without it.
inline void click(QWidget* window, const char* caption)
{
    QPushButton* b = button(window, QString::fromUtf8(caption));
    ASSERT_NE(b, nullptr) << caption;
    QTest::mouseClick(b, Qt::LeftButton);
}

// The entry of a menu of the window's menu bar, or null.
inline QAction* menuEntry(QWidget* window, const QString& top, const QString& entry)
{
    auto* bar = window->findChild<QMenuBar*>();
    if (!bar)
        return nullptr;
    for (QAction* a : bar->actions()) {
        if (a->text() != top || !a->menu())
            continue;
        for (QAction* sub : a->menu()->actions())
            if (sub->text() == entry)
                return sub;
    }
    return nullptr;
}

// "Ja" clicked in the terms window of a program just started: the stock
// window it then shows, or null (a failure of the test when the terms
// window is not shown).
inline QWidget* acceptTerms()
{
    QWidget* terms = shownWindow(QString::fromUtf8("Välkommen till Tavrino"));
    if (!terms) {
        ADD_FAILURE() << "the terms window is not shown";
        return nullptr;
    }
    click(terms, "Ja");
    return shownWindow(QStringLiteral("ZK Zazid Erudiziduze"));
}

// The main menu "Tavrino", opened by Moduler, Huvudmeny of the stock
// window's menu bar; null when it is not shown (a failure of the test when
// the stock window or its menu entry is missing).
inline QWidget* openMainMenu(QWidget* stockWindow)
{
    QAction* entry =
        stockWindow ? menuEntry(stockWindow, QStringLiteral("&Moduler"), QStringLiteral("&Huvudmeny")) : nullptr;
    if (!entry) {
        ADD_FAILURE() << "no stock window with Moduler, Huvudmeny";
        return nullptr;
    }
    entry->trigger();
    return shownWindow(QStringLiteral("Tavrino"));
}

// The button with that caption clicked in a window: the window with that
// title then shown, or null (a failure of the test when there is no window
// to click in or no such button).
inline QWidget* openWindow(QWidget* from, const char* caption, const QString& title)
{
    if (!from) {
        ADD_FAILURE() << "no window to click " << caption << " in";
        return nullptr;
    }
    click(from, caption);
    return shownWindow(title);
}

// A program just started, its terms accepted and its main menu opened:
// the window with that title that the menu's button with that caption
// shows, or null (a failure of the test when a step finds nothing).
inline QWidget* openFromMainMenu(const char* caption, const QString& title)
{
    return openWindow(openMainMenu(acceptTerms()), caption, title);
}

// The time list ("Tidlistor"), opened from the time registration's window.
inline QWidget* openTimeList()
{
    return openWindow(openFromMainMenu("Tids Registrering", "ZK Time"), "Tidlistor", "Tidlistor");
}

// A window larger than the screen is shown scrolled: the widget is
// scrolled into sight, as the user scrolls to it.
inline void scrollIntoView(QWidget* w)
{
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            area->ensureWidgetVisible(w, 0, 0);
            QCoreApplication::processEvents();
            return;
        }
}

// The mouse moved over a widget, 5 pixels in from its top left corner.
inline void moveMouseOver(QWidget* w)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// The open cell editor of a table, or null.
inline QLineEdit* cellEditor(QTableView* table)
{
    for (auto* editor : table->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

// Answers the program's real message boxes while it lives, as a user
// would: each box's text is kept and its default button pressed. A program
// that ended in an earlier test has told Qt to leave its event loops, which
// makes a modal box return at once; running the loop once undoes that.
class MessageBoxAnswers {
public:
    MessageBoxAnswers()
    {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts_ << box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        timer_.start(5);
    }
    const QStringList& texts() const { return texts_; }

private:
    QTimer timer_;
    QStringList texts_;
};

// Saves the window as a picture, and keeps a copy of a printed file, when
// ZK_SCREENSHOTS names a folder: for looking at what a test showed.
inline void screenshot(QWidget* window, const char* name)
{
    const char* folder = std::getenv("ZK_SCREENSHOTS");
    if (!folder || !window)
        return;
    QCoreApplication::processEvents();
    window->grab().save(QString::fromUtf8(folder) + QLatin1Char('/') + QString::fromUtf8(name) + ".png");
}
inline void keepPrinted(const std::filesystem::path& file)
{
    if (const char* folder = std::getenv("ZK_SCREENSHOTS"))
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

// What a shell command of the test prints on standard output.
inline std::string commandOutput(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The text of a PDF file as pdftotext reads it, its pages parted by form
// feeds.
inline std::string pdfText(const std::filesystem::path& pdf)
{
    return commandOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
}

} // namespace zk::test
