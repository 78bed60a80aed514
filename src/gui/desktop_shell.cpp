#include "gui/desktop_shell.h"

#include "gui/conversions.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace zk::gui {

bool DesktopShell::openUrl(const std::string& url)
{
    // The links arrive percent-encoded (mailto links are built so); they are
    // taken as they stand, not encoded again.
    QUrl link = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
    if (!link.isValid())
        return false;
    return QDesktopServices::openUrl(link);
}

bool DesktopShell::startProgram(const std::string& program, const std::vector<std::string>& args)
{
    QStringList arguments;
    for (const std::string& a : args)
        arguments << qs(a);
    return QProcess::startDetached(qs(program), arguments);
}

} // namespace zk::gui
