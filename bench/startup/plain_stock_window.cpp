// The later start's baseline (bench/startup_bench.cpp): the stock window as
// the user sees it, made with plain Qt in a program of its own, linked to Qt
// alone, and run until the window stands idle: the same caption and menu,
// the client area of the same size with the background picture drawn from
// its top left corner (only the part the window shows decoded, by Qt's own
// reader), the title, the ten location buttons, "Avsluta", "Support" and the
// version, in the same fonts and colours. Nothing else: no data file, no
// hidden window.
//
//   zk_plain_stock_window PICTURE
//
// Exits 0 when the window was shown with its picture, 3 when it was not, 2
// on a wrong call.
#include "plain_picture.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <string>

namespace {

QFont arial(double size = 8.25, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

QLabel* label(QWidget* parent, const QString& text, QRect twips, const QFont& font, QColor colour,
              Qt::Alignment alignment)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
    l->setFont(font);
    l->setAlignment(alignment | Qt::AlignTop);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

QPushButton* button(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(px(left), px(top), px(width), px(height));
    b->setFont(arial());
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, QColor(168, 190, 255));
    b->setPalette(pal);
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    QApplication qt(argc, argv);
    // Menus in the font the program gives them.
    QApplication::setFont(arial(9));

    QWidget window;
    window.setWindowTitle(QStringLiteral("ZK Zazid Erudiziduze"));
    auto* menus = new QMenuBar(&window);
    menus->setNativeMenuBar(false);
    menus->addMenu(QStringLiteral("&Moduler"))->addAction(QStringLiteral("&Huvudmeny"));
    const int top = menus->sizeHint().height();
    const QSize client(px(12135), px(8325));
    menus->setGeometry(0, 0, client.width(), top);
    window.setFixedSize(client.width(), top + client.height());

    auto* picture = new Picture(QString::fromLocal8Bit(argv[1]), client, &window);
    picture->setGeometry(QRect(QPoint(0, top), client));
    label(picture, QStringLiteral("ZK Zazid Erudiziduze"), {15, 45, 11670, 1230}, arial(48, true), QColor(192, 0, 0),
          Qt::AlignHCenter);
    const int lefts[] = {280, 2585, 4890, 7195, 9500};
    for (int n = 1; n <= 10; ++n) {
        QPushButton* b =
            button(picture, QStringLiteral("Lager %1").arg(n), lefts[(n - 1) % 5], n <= 5 ? 2500 : 4000, 2025, 765);
        if (n == 1)
            b->setFocus();   // the first in the tab order
    }
    button(picture, QStringLiteral("Avsluta"), 9500, 5500, 2025, 765);
    button(picture, QStringLiteral("Support"), 2585, 7050, 2025, 450);
    label(picture, QStringLiteral("Version 15.1"), {9600, 7170, 1395, 270}, arial(), QColor(0, 0, 255),
          Qt::AlignLeft);

    window.show();
    // exit(), unlike quit(), leaves the window open for the check.
    QTimer::singleShot(0, &qt, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    return window.isVisible() && picture->loaded() ? 0 : 3;
}
