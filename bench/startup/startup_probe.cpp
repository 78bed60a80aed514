// One start, in a process of its own, for the start-up figure
// (bench/startup_bench.cpp):
//   zk_startup_probe program DRIVE   the program's own start on drive C DRIVE,
//                                    until the stock window stands idle
//   zk_startup_probe window          the baseline: a minimal Qt window, until idle
// Exits 0 when the window was shown, 3 when it was not.
#include "gui/program.h"
#include "platform/forms/application.h"

#include <QApplication>
#include <QTimer>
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
    if (argc == 2 && std::strcmp(argv[1], "window") == 0) {
        QApplication qt(argc, argv);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Fönster"));
        window.resize(800, 600);
        window.show();
        runUntilIdle();
        return shown(QStringLiteral("Fönster")) ? 0 : 3;
    }
    if (argc == 3 && std::strcmp(argv[1], "program") == 0) {
        QApplication qt(argc, argv);
        zk::gui::setUpApplication();
        zk::gui::Program program(argv[2]);
        if (!program.start())
            return 3;
        runUntilIdle();
        return shown(QStringLiteral("ZK Zazid Erudiziduze")) ? 0 : 3;
    }
    return 2;
}
