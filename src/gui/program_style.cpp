/*
 * Supplies the program's widget style on top of Fusion. standardIcon paints the two tool bar
 * extension arrows into a transparent 16-pixel pixmap through drawPrimitive, and passes other
 * icons on to the base class.
 */
#include "gui/program_style.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

namespace zk::gui {

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    const int size = 16;
    QPixmap arrow(size, size);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    QStyleOption drawn;
    drawn.rect = arrow.rect();
    drawn.palette = option ? option->palette : (widget ? widget->palette() : QPalette());
    drawn.state = State_Enabled;
    drawPrimitive(icon == SP_ToolBarHorizontalExtensionButton ? PE_IndicatorArrowRight : PE_IndicatorArrowDown,
                  &drawn, &painter, widget);
    // Painting has to be finished before the pixmap is handed to the icon.
    painter.end();
    return QIcon(arrow);
}

} // namespace zk::gui
