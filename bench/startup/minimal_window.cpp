// The start-up figures' baseline (bench/startup_bench.cpp): a minimal Qt
// window in a program of its own, linked to Qt alone, started as a fresh
// process and run until the window stands idle. Exits 0 when the window
// was shown, 3 when it was not.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Fönster"));
    window.resize(800, 600);
    window.show();
    // exit(), unlike quit(), leaves the window open for the check.
    QTimer::singleShot(0, &qt, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    return window.isVisible() ? 0 : 3;
}
