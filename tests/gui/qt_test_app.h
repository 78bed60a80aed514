// The one Qt application of the front end's tests, on the offscreen
// platform unless the environment chose another.
#pragma once

#include <QApplication>
#include <QByteArray>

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

} // namespace zk::test
