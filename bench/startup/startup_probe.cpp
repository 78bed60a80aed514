// One start of the program, in a process of its own, for the start-up
// figures (bench/startup_bench.cpp):
//   zk_startup_probe program DRIVE   a later start on drive C DRIVE, until the
//                                    stock window stands idle
//   zk_startup_probe first DRIVE     the first start on an empty DRIVE: the
//                                    installation laid out, until the terms
//                                    window stands idle
// Exits 0 when the window was shown, 3 when it was not. Their baseline is
// a program of its own (minimal_window.cpp).
#include "gui/program.h"
#include "platform/forms/application.h"

#include <QApplication>
#include <QTimer>
#include <QString>
#include <QWidget>

#include <cstring>

namespace {

// Runs the event loop until everything the start queued is done.
void runUntilIdle()
{
    // exit(), unlike quit(), leaves the windows open for the check.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

bool shown(const QString& title)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const bool later = argc == 3 && std::strcmp(argv[1], "program") == 0;
    const bool first = argc == 3 && std::strcmp(argv[1], "first") == 0;
    if (later || first) {
        QApplication qt(argc, argv);
        zk::gui::setUpApplication();
        zk::gui::Program program(argv[2]);
        if (!program.start())
            return 3;
        runUntilIdle();
        return shown(later ? QStringLiteral("ZK Zazid Erudiziduze") : QString::fromUtf8("Välkommen till Tavrino")) ? 0
                                                                                                                   : 3;
    }
    return 2;
}
