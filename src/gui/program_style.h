// The program's widget style: Qt's Fusion, with the menu bar's overflow
// button drawn as an arrow of the style's own instead of an icon read from
// Qt's image files. Every window with a menu bar builds that button, and
// reading its icon loads Qt's image plugins, which made the first window of
// the program noticeably slower to appear.
#pragma once

#include <QProxyStyle>

namespace zk::gui {

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace zk::gui
